// The daily-business cases as values: their type and state lists, the colour of a state, the
// amounts of a case's article line with the deposit, the deadline text and when the moment of the
// last state change is stamped. Nothing of the amounts is stored; the list, the window and the
// printouts compute them here.
#pragma once

#include "database/business/Belegfarben.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

inline const QString TGTypBestellung = QStringLiteral("Bestellung");
// The states every list of cases offers, whatever the settings add.
inline const QStringList TGFesteZustaende = {QStringLiteral("angelegt"), QStringLiteral("Bestellt"),
                                             QStringLiteral("ERLEDIGT"), QStringLiteral("Liegt bereit"),
                                             QStringLiteral("Zahlung offen")};

inline const QString MeldungFeldwertFalsch =
    QStringLiteral("Der Wert im Feld \"@@\" muss \"@@\" sein, ist aber tatsächlich \"@@\".");

// A required setting that is missing: the missing-setting dialog names it with its control and
// caption on its page of the settings window.
struct TTGFehlendeEinstellung {
    QString Schluessel, Control, Beschriftung, Seite;
};

// The types: an empty first entry, then the lines of "Basis_TG_Typ", or "Bestellung" when the
// setting is missing or has no line.
QStringList TGTypListe(const std::optional<QString>& EinstellungTyp);
// The states: the fixed ones, then each line of "Basis_TG_Zustand" cut at its first "|" when not
// among them yet (trimmed, without case). "GEBUCHT" only when a line names it and the shop has
// not switched it off.
QStringList TGZustandsListe(const std::optional<QString>& EinstellungZustand, bool GebuchtNichtAnbieten);

// The state cell's colours by the daily-business state rules; the usual colours without a rule.
TZellfarbe TGZustandsfarbe(const TFarbArr& Regeln, const QString& Zustand);

// The article line of a case as stored (empty values as std::nullopt).
struct TTGPosition {
    std::optional<double> Menge = {};
    std::optional<double> Brutto1Einheit = {};
    std::optional<double> BruttoAufpreis = {};
    QString AufpreisTyp = {};
    std::optional<double> UStProzent = {};
    std::optional<double> Anzahlung = {};
};

struct TTGBetraege {
    double Netto1Einheit = 0;
    double NettoAufpreis = 0;
    double NettoTotal = 0;
    double BruttoTotal = 0;
    // The gross total less the deposit: what the customer still pays.
    double Zahlbetrag = 0;
};

// The surcharge counts per unit unless its type is "Gesamtmenge" (trimmed, without case); the net
// unit prices are rounded to cents, the totals are not.
TTGBetraege TGBetraegeBerechnen(const TTGPosition& Position);

// "ddd dd.MM.yyyy" of the deadline day; empty without a day (a day number of 0 or less).
QString TGDeadlineText(std::optional<double> ErledigenBisTag);

// The moment of the last state change to store with a save: now when the state differs from the
// stored one (exactly, as the combo box holds it), else the stored moment.
std::optional<double> TGZustandsWechselBeimSpeichern(const QString& ZustandGespeichert,
                                                     const QString& ZustandNeu,
                                                     std::optional<double> WechselGespeichert,
                                                     double Jetzt);

} // namespace korv
