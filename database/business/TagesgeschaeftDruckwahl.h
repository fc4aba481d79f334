// Which printout the daily-business window makes of its cases, and the texts a printout shows of
// a case, as functions of values: the overview for internal use, the customer sheet (a letter to
// the customer with the amount to pay) or the supplier order (a letter to a supplier with an
// order table), chosen from the printed cases. The designs themselves and their data:
// database/queries/Tagesgeschaeftreports.h.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

enum class TTGDruckDesign { Uebersicht, Kunde, Bestellung };

// What the choice of the design looks at in a case.
struct TTGDruckFall {
    QString Typ = {};
    QString Zustand = {};
    // The supplier; none counts as a value of its own.
    std::optional<qint64> LieferantID = {};
    QString Vorname = {};
    QString Name = {};
    // The customer's contact number or own number, when the case has one.
    bool MitKundenNr = false;
};

struct TTGDruckWahl {
    TTGDruckDesign Design = TTGDruckDesign::Uebersicht;
    // The user is asked whether the supplier's data go into the letter head: "Ja" gives the
    // supplier order, "Nein" keeps the customer sheet.
    bool LieferantFragen = false;
    // The heading of the supplier order (empty: the design's "Bestellung"), and the type and the
    // state the customer sheet names (empty when the printed cases differ in them).
    QString Thema = {};
    QString Typ = {};
    QString Zustand = {};
    // Set only for a list: whether the cases name different suppliers or different customers.
    bool VerschiedeneLieferanten = false;
    bool VerschiedeneKunden = false;
};

inline const QString TGFrageLieferantenDaten =
    QStringLiteral("Soll der Report mit den Lieferanten-Daten im Briefkopft gedruckt werden?\r\n(andernfalls werden "
                   "die Kunden-Daten im Briefkopf gedruckt.)");

// The design for the printed cases. One case (NurAktuelleZeile): the customer sheet when it has a
// customer name, and over that the supplier order for a "Bestellung" neither "Bestellt" nor
// "Liegt bereit"; otherwise the overview. A list: the supplier order for one type and one
// supplier when no customer or different customers are named; for one customer the customer
// sheet, with the question about the supplier's letter head when every case names the same
// supplier; otherwise the overview. The current case gives the values compared with; in a list
// the states "Bestellt" and "Liegt bereit" do not matter.
TTGDruckWahl TG_DruckReportErmitteln(const QList<TTGDruckFall>& Faelle, qsizetype Aktuell, bool NurAktuelleZeile);

// The article text of the customer sheet: the official text, the article line ("Artikel-ID " +
// ID, " (" + own number + ")", manufacturer, its number and the three texts) and, with a deposit,
// "Bereits geleistete Anzahlung: " + the deposit as money text; each on its own line.
struct TTGArtikelDruck {
    QString TextOffiziell = {};
    std::optional<qint64> ArtikelID = {};
    QString EigeneNr = {};
    QString Hersteller = {};
    QString HerstellerNr = {};
    QStringList Texte = {};
    std::optional<double> Anzahlung = {};
};
QString TG_ArtikelInfo_Report(const TTGArtikelDruck& a);

// The surcharge text: its reason, or "-" for a negative and "+" for any other surcharge; with a
// surcharge and a surcharge type "(" + that + " " + type + " " + amount as money text + ")".
QString TG_AufpreisInfo_Report(const QString& AufpreisText, std::optional<double> Aufpreis, const QString& AufpreisTyp);

// The supplier's address block of the supplier order: salutation, first name and name in one
// line, the two address lines, postcode and town; each only when not blank.
QStringList TGLieferantAdressZeilen(const QString& Anrede, const QString& Vorname, const QString& Name,
                                    const QString& Adresse1, const QString& Adresse2, const QString& PLZ,
                                    const QString& Ort);

} // namespace korv
