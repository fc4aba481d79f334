// The mails of daily business: an order of the shown cases' articles to their one supplier, or a
// notice to their one customer, as a plain-text letter with a column table; and the follow-up
// after sending, which may move the mailed cases to a configured state and append a send note to
// their internal text. A booked case is left as it is by the follow-up, and counted.
#pragma once

#include "database/business/Tagesgeschaeft.h"
#include "database/business/Zustandswechsel.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QFontMetrics;

namespace korv {

inline const QString MeldungErstSpeichern = QStringLiteral("Bitte speichern Sie zunächst Ihre Änderungen.");
inline const QString MeldungKeineDatensaetze = QStringLiteral("Es werden keine Datensätze angezeigt.");
inline const QString MeldungWertEingeben = QStringLiteral("Bitte geben Sie einen Wert für \"@@\" ein.");
inline const QString MeldungGleicherEintrag =
    QStringLiteral("Um die Mail senden zu können muss bei jedem Vorfall der gleiche @@ eingetragen sein.");

// The four mail commands of the window; the numbers are the kinds its menu passes.
enum class TTGMailArt { BestellungAktuell = 1, BestellungAuswahl = 2, KundeAktuell = 3, KundeAuswahl = 4 };
bool TGMailAuswahl(TTGMailArt Art);
bool TGKundenmail(TTGMailArt Art);

// A case as the mails read it.
struct TTGMailVorfall {
    qint64 ID = 0;
    QString Typ = {}, Zustand = {};
    // 0: no supplier.
    qint64 LieferantID = 0;
    QString ArtNrLieferant = {};
    std::optional<qint64> ArtID = {};
    QString ArtNrEigen = {};
    std::optional<double> Menge = {};
    QString Einheit = {}, Text1 = {}, Hersteller = {}, ArtNrHersteller = {};
    std::optional<double> VK1Grund = {}, Aufpreis = {};
    // The computed gross total; empty for a case without quantity and price.
    std::optional<double> VKTotal = {};
    std::optional<qint64> KundeID = {};
    QString KundeAnrede = {}, KundeVorname = {}, KundeName = {}, KundeEMail = {};
};
// The cases with these keys, in the order of the keys; keys without a row are left out. A
// database error reaches the caller.
QList<TTGMailVorfall> TGMailVorfaelleLesen(const QList<qint64>& IDs);

// The settings of one kind of mail, texts already read.
struct TTGMailEinstellungen {
    // The type a case must have to be ordered; nothing when the setting is missing.
    std::optional<QString> BestellTyp = {};
    QString Zustand = {}, ZustandNachSenden = {}, SendeNotiz = {}, Betreff = {};
    QString TextVorArtikeln = {}, TextNachArtikeln = {};
};
TTGMailEinstellungen TGMailEinstellungenLesen(bool Kundenmail);

struct TTGMailPruefung {
    bool Erlaubt = false;
    QString Meldung = {};
    std::optional<TTGFehlendeEinstellung> Fehlend = {};
};
// The checks before a mail, in their order. Aktuell is the current case (nullptr: none shown).
TTGMailPruefung TGMailPruefen(TTGMailArt Art, bool Bearbeitet, int AnzahlAngezeigt, const TTGMailVorfall* Aktuell,
                              const TTGMailEinstellungen& E);

// The article table of a mail and the cases put into it, in table order.
struct TTGMailTabelle {
    QString Text = {};
    QList<qint64> IDs = {};
    // The cases do not share one supplier (or one customer): nothing is sent.
    bool Fehler = false;
    // The sum of the gross totals of the lines (customer mail).
    double PreisTotal = 0;
};
// Columns measured in the mail font (the metrics given). The walk over several cases stops at the
// first case without supplier or with another one than the case before; its line is still added.
TTGMailTabelle TGBestellTabelle(const QList<TTGMailVorfall>& Vorfaelle, const QFontMetrics& Metrik);
// The walk stops where the customer number (when the case before had one), the name or the mail
// address differs from the case before.
TTGMailTabelle TGKundenTabelle(const QList<TTGMailVorfall>& Vorfaelle, const QFontMetrics& Metrik);

// "Sehr geehrter Herr Meier, " or "Sehr geehrte Frau Meier, " (the first name without a name).
QString TGKundenAnrede(const QString& Anrede, const QString& Vorname, const QString& Name);

// The question after sending, and what a "Ja" does.
struct TTGNachfrage {
    bool ZustandAnbieten = false;
    bool NotizAnbieten = false;
    QString NeuerZustand = {}, Notiz = {};
    QString Frage = {};
    bool Fragen() const { return ZustandAnbieten || NotizAnbieten; }
};
TTGNachfrage TGNachfrageBauen(TTGMailArt Art, const TTGMailEinstellungen& E);
// "Ja": for each key in order the note (N + " " + the moment's text, after a line break when the
// text holds something) and the new state, by direct writes without state-change stamp, in one
// transaction. A booked case keeps its state and its text and is counted. A database error
// reaches the caller, and nothing is written then.
TZustandswechselErgebnis TGNachfrageAusfuehren(const QList<qint64>& IDs, const TTGNachfrage& N,
                                               const QString& Zeitstempel);

// A mail ready to hand over, or the refusal to show.
struct TTGMail {
    bool Senden = false;
    QString Meldung = {};
    std::optional<TTGFehlendeEinstellung> Fehlend = {};
    // The name=value lines "to1", "subject", "body" of the hand-off.
    QStringList Beschreibung = {};
    // Shown before the hand-off, which then goes without recipient: the supplier has no mail
    // address.
    QString Hinweis = {};
    QList<qint64> IDs = {};
    TTGNachfrage Nachfrage = {};
};
// The mail of that kind over the shown cases (in list order) with the current one; Bearbeitet
// when the window holds unsaved work. Reads settings, cases, supplier and shop data. A database
// error reaches the caller.
TTGMail TGMailBauen(TTGMailArt Art, bool Bearbeitet, const QList<qint64>& Angezeigt, qint64 AktuelleID,
                    const QFontMetrics& Metrik);
// Hands the mail to the mail program; the error text to show, empty when there is nothing to say.
QString TGMailUebergeben(const TTGMail& Mail);

} // namespace korv
