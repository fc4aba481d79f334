// A material line of a workshop order ordered through daily business: a new case made for the
// line, or the case shown in the daily-business window tied to it. The link lives on the case
// only (origin "Auftrag", the order number and the line number); the rules are functions of
// values, the two writes are direct and take every value as a bound parameter.
#pragma once

#include "core/EinstellungsZugriff.h"
#include "database/business/Tagesgeschaeft.h"

#include <QString>

#include <optional>

namespace korv {

inline const QString MeldungTGBestellungVorhanden = QStringLiteral(
    "Für dieses Material gibt es im Tagesgeschäft bereits eine Bestellung. (ID: @@). Möchten Sie den Vorfall jetzt ansehen?");
inline const QString MeldungNichtMehrBestellbar =
    QStringLiteral("Dieser Artikel hat die Eigenschaft @@ und kann deshalb nicht mehr bestellt werden.");
inline const QString EigenschaftNichtBeschaffen = QStringLiteral("nicht beschaffen");
inline const QString MeldungFensterOeffnen =
    QStringLiteral("Bitte öffnen Sie das Fenster \"@@\" und versuchen es dann noch einmal.");
inline const QString MeldungZuordnungVorhanden = QStringLiteral("Bei diesem Datensatz gibt es bereits eine Zuordnung.");

// The origin areas under which a case belongs to an order's material line: "Auftrag", and
// "Werkstatt" in older data.
inline const QString TGHerkunftAuftrag = QStringLiteral("Auftrag");
inline const QString TGHerkunftWerkstatt = QStringLiteral("Werkstatt");
// The case ordered for the material line (AuftragID, Zeile): the one under "Auftrag", else the
// one under "Werkstatt"; nothing when there is none. A database error reaches the caller.
std::optional<qint64> TGVorfallZurMaterialzeile(qint64 AuftragID, qint64 Zeile);

// The material line as the order window holds it, with its order's customer name and, for a line
// with an article, the article's numbers and maker.
struct TTGMaterialzeile {
    qint64 AuftragID = 0;
    qint64 Zeile = 0;
    QString KundeName = {};
    // 0 or less: a line without article.
    qint64 ArtikelID = 0;
    QString USt = {}, Einheit = {}, ArtNrEigen = {}, Hersteller = {}, ArtNrHersteller = {};
    QString Text1 = {}, Text2 = {}, Text3 = {}, InfoIntern = {};
    std::optional<double> Menge = {};
    std::optional<double> Brutto1Einheit = {};
};

// The settings of a case made from material, read once per action.
struct TTGMaterialEinstellungen {
    std::optional<QString> Typ = {}, Bereich = {};
    QString Zustand = QStringLiteral("bestellen");
    std::optional<QString> Prio = {};
};
TTGMaterialEinstellungen TGMaterialEinstellungenLesen();

// A required setting that is missing or empty, on the page "Auftrag". The area first (for tying), or the type first (for ordering), as each action asks.
std::optional<TTGFehlendeEinstellung> TGMaterialEinstellungFehlt(const TTGMaterialEinstellungen& E,
                                                                 bool BereichZuerst);

// What ordering a line led to.
struct TTGMaterialBestellung {
    enum class Ausgang { Angelegt, Vorhanden, NichtBestellbar, EinstellungFehlt };
    Ausgang Ergebnis = Ausgang::Angelegt;
    // The new case, or the one already there.
    qint64 VorfallID = 0;
    // The question (Vorhanden) or the refusal (NichtBestellbar).
    QString Meldung = {};
    std::optional<TTGFehlendeEinstellung> Fehlend = {};
};

// Orders the line: a case already linked (under "Auftrag" or "Werkstatt") is only offered; an
// article with the property "nicht beschaffen" and a missing setting refuse; otherwise one case is
// written directly: customer first name "Auftrag" and the order customer's name, the settings'
// area, type, state and priority, the origin, the line's texts and numbers (the empty ones left
// Null), and for an article its best supplier with number and purchase price and its gross sale
// price on the day Heute; a line without article keeps its own gross price per unit. A database
// error reaches the caller.
TTGMaterialBestellung TGMaterialBestellen(const TTGMaterialzeile& Zeile, const TTGMaterialEinstellungen& E,
                                          double Heute);

// The case that the daily-business window shows when the order window ties it.
struct TTGZuordnungsVorfall {
    bool FensterOffen = false;
    // The window holds a new or changed case not yet saved: its combo boxes give area and type.
    bool Bearbeitet = false;
    qint64 ID = 0;
    QString HerkunftBereich = {}, Bereich = {}, Typ = {};
};

struct TTGZuordnung {
    bool Erlaubt = false;
    QString Meldung = {};
    std::optional<TTGFehlendeEinstellung> Fehlend = {};
    // Allowed: the origin goes into the window's controls only, and is written when the user
    // saves the case; otherwise TGVorfallZuordnen writes it now.
    bool NurInControls = false;
};
// The checks of tying, in their order: the window open, no origin yet, the settings there, the
// case's area and type those of the settings (trimmed, without case; the field's caption
// "Bereich" or "Typ" in the message).
TTGZuordnung TGZuordnungPruefen(const TTGZuordnungsVorfall& V, const TTGMaterialEinstellungen& E);

// Writes the origin ("Auftrag", order number, line) into a saved case that still has none, while
// the line has no other case; false when the case has an origin meanwhile (or is gone) or the
// line was ordered or tied meanwhile, and nothing is written then. The line is held from the
// look-up to the write, as for an order. A database error reaches the caller.
bool TGVorfallZuordnen(qint64 VorfallID, qint64 AuftragID, qint64 Zeile);

// The line as stored, with its order's customer name and its article's numbers; nothing when the
// line does not exist. A database error reaches the caller.
std::optional<TTGMaterialzeile> TGMaterialzeileLesen(qint64 AuftragID, qint64 Zeile);

} // namespace korv
