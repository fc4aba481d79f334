// Which printout the daily business makes of its cases, and the texts a printout shows of a case,
// as values: the design chosen for one case and for a list, the article and surcharge texts, the
// supplier's address block.
#include "database/business/TagesgeschaeftDruckwahl.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

using DD = TTGDruckDesign;

// Feeds hand-made cases to the function that picks a printout and compares the chosen design, its
// headings and whether the supplier must be asked for. This helper builds such a case from the few
// fields that matter, always leaving the first name empty, so a customer is known only by surname
// or by the customer-number flag. One test prints a single case out of a list, the next prints
// whole lists, and the last checks the text blocks for article, surcharge and supplier address.
TTGDruckFall Fall(const QString& Typ, const QString& Zustand, std::optional<qint64> Lieferant, const QString& Name,
                  bool KundenNr = false)
{
    return {.Typ = Typ, .Zustand = Zustand, .LieferantID = Lieferant, .Vorname = {}, .Name = Name, .MitKundenNr = KundenNr};
}

TEST(TagesgeschaeftDruckwahl, EinFall)
{
    // A "Bestellung" in state "angelegt" gets the order sheet, with or without customer or
    // supplier. Otherwise a customer name leads to the customer sheet, and without one the
    // overview is used. A customer number alone is not enough here, although it is for a list.
    const struct {
        const char* Name;
        TTGDruckFall Fall;
        DD Design;
    } Faelle[] = {
        {"Bestellung angelegt mit Kunde", Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Meier"_s), DD::Bestellung},
        {"Bestellung bestellt mit Kunde", Fall(u"Bestellung"_s, u"Bestellt"_s, 11, u"Meier"_s), DD::Kunde},
        {"Bestellung liegt bereit mit Kunde", Fall(u"Bestellung"_s, u"Liegt bereit"_s, 11, u"Meier"_s), DD::Kunde},
        {"Bestellung bestellt ohne Kundennamen", Fall(u"Bestellung"_s, u"Bestellt"_s, 11, {}, true), DD::Uebersicht},
        {"Bestellung angelegt ohne Kunde", Fall(u"Bestellung"_s, u"angelegt"_s, {}, {}), DD::Bestellung},
        {"Rückruf mit Kunde", Fall(u"Rückruf"_s, u"angelegt"_s, {}, u"Meier"_s), DD::Kunde},
        {"Rückruf ohne Kunde", Fall(u"Rückruf"_s, u"angelegt"_s, {}, {}), DD::Uebersicht},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        // The other shown cases do not matter for one case.
        const QList<TTGDruckFall> Liste{Fall(u"X"_s, u"Y"_s, 99, u"Berg"_s), c.Fall};
        // Index 1 with the last argument true prints only c.Fall. The case before it has another
        // type, supplier and customer, so the result would differ if the whole list were weighed.
        const TTGDruckWahl w = TG_DruckReportErmitteln(Liste, 1, true);
        EXPECT_EQ(w.Design, c.Design);
        EXPECT_FALSE(w.LieferantFragen);
        // The customer sheet names the case's type and state.
        if (c.Design == DD::Kunde) {
            EXPECT_EQ(w.Typ, c.Fall.Typ);
            EXPECT_EQ(w.Zustand, c.Fall.Zustand);
        }
    }
}

TEST(TagesgeschaeftDruckwahl, Liste)
{
    // A list of one type and one supplier gets the order sheet, even with different customers or
    // states. Failing that, a single customer leads to the customer sheet, and anything else to
    // the overview. Thema, Typ and Zustand hold a value only where the cases agree on it: two
    // orders of Berg in different states give the type "Bestellung" and an empty state.
    const struct {
        const char* Name;
        QList<TTGDruckFall> Faelle;
        DD Design;
        // The question comes up when a customer sheet was chosen but its cases also share one
        // supplier, so the order sheet would be possible too. A case without supplier next to one
        // with supplier 11 does not count as sharing it.
        bool Frage;
        const char *Thema, *Typ, *Zustand;
    } Faelle[] = {
        {"ein Typ, ein Lieferant, ohne Kunden",
         {Fall(u"Ersatzteil"_s, u"Bestellt"_s, 11, {}), Fall(u"Ersatzteil"_s, u"Liegt bereit"_s, 11, {})},
         DD::Bestellung, false, "Ersatzteil", "", ""},
        {"ein Typ, ein Lieferant, verschiedene Kunden",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Meier"_s), Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Berg"_s)},
         DD::Bestellung, false, "Bestellung", "", ""},
        {"ein Kunde, zwei Lieferanten",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Berg"_s), Fall(u"Bestellung"_s, u"Bestellt"_s, 12, u"Berg"_s)},
         DD::Kunde, false, "Bestellung", "Bestellung", ""},
        {"ein Kunde, einer mit und einer ohne Lieferant",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Berg"_s), Fall(u"Rückruf"_s, u"angelegt"_s, {}, u"Berg"_s)},
         DD::Kunde, false, "", "", "angelegt"},
        {"ein Kunde, ein Lieferant",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Berg"_s), Fall(u"Rückruf"_s, u"angelegt"_s, 11, u"Berg"_s)},
         DD::Kunde, true, "", "", "angelegt"},
        {"ein Kunde nur mit Nummer, ohne Lieferanten",
         {Fall(u"Rückruf"_s, u"angelegt"_s, {}, {}, true), Fall(u"Rückruf"_s, u"angelegt"_s, {}, {}, true)},
         DD::Kunde, false, "Rückruf", "Rückruf", "angelegt"},
        {"zwei Typen, zwei Kunden",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, u"Meier"_s), Fall(u"Rückruf"_s, u"angelegt"_s, 11, u"Berg"_s)},
         DD::Uebersicht, false, "", "", ""},
        {"zwei Typen ohne Kunden",
         {Fall(u"Bestellung"_s, u"angelegt"_s, 11, {}), Fall(u"Rückruf"_s, u"angelegt"_s, 11, {})},
         DD::Uebersicht, false, "", "", ""},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        const TTGDruckWahl w = TG_DruckReportErmitteln(c.Faelle, 0, false);
        EXPECT_EQ(w.Design, c.Design);
        EXPECT_EQ(w.LieferantFragen, c.Frage);
        // The table gives no meaningful Thema for the overview, so it is not compared there.
        if (c.Design != DD::Uebersicht) {
            EXPECT_EQ(w.Thema, QString::fromUtf8(c.Thema));
        }
        if (c.Design == DD::Kunde) {
            EXPECT_EQ(w.Typ, QString::fromUtf8(c.Typ));
            EXPECT_EQ(w.Zustand, QString::fromUtf8(c.Zustand));
        }
    }
    // Nothing printed: the overview.
    EXPECT_EQ(TG_DruckReportErmitteln({}, 0, false).Design, DD::Uebersicht);
}

TEST(TagesgeschaeftDruckwahl, Drucktexte)
{
    // Empty parts leave no gap: the missing manufacturer number and the empty second text vanish.
    // The two blanks after the bracketed number and the blank before the line break belong to the
    // expected layout, so tidying them in the function breaks this test.
    EXPECT_EQ(TG_ArtikelInfo_Report({.TextOffiziell = u"Bitte bis Freitag"_s,
                                     .ArtikelID = 17,
                                     .EigeneNr = u"E-9"_s,
                                     .Hersteller = u"Schwalbe"_s,
                                     .HerstellerNr = {},
                                     .Texte = {u"Mantel"_s, {}, u"28 Zoll"_s},
                                     .Anzahlung = 5.0}),
              u"Bitte bis Freitag\r\nArtikel-ID 17   (E-9)  Schwalbe Mantel 28 Zoll \r\n"
              u"Bereits geleistete Anzahlung: 5,00 €"_s);
    // A deposit of zero prints no deposit line, and without other parts no line break is left
    // behind.
    EXPECT_EQ(TG_ArtikelInfo_Report({.Texte = {u"Klingel"_s}, .Anzahlung = 0.0}), u"Klingel"_s);
    EXPECT_EQ(TG_ArtikelInfo_Report({}), QString());

    // The amount appears only when it is above zero and a surcharge type is set; then text, type
    // and amount stand in brackets. Otherwise the text stands alone, so "Montage" with 2.00 but no
    // type stays "Montage". An empty text is replaced by a sign, "+" for a missing or zero amount
    // and "-" for a negative one.
    const struct {
        const char *Text, *Typ;
        std::optional<double> Aufpreis;
        const char* Ergebnis;
    } Aufpreise[] = {{"", "", std::nullopt, "+"},
                     {"", "Stück", 0.0, "+"},
                     {"", "", -2.0, "-"},
                     {"Montage", "", 2.0, "Montage"},
                     {"", "Stück", 2.0, "(+ Stück 2,00 €)"},
                     {"Montage", "Gesamtmenge", 4.5, "(Montage Gesamtmenge 4,50 €)"}};
    for (const auto& a : Aufpreise)
        EXPECT_EQ(TG_AufpreisInfo_Report(QString::fromUtf8(a.Text), a.Aufpreis, QString::fromUtf8(a.Typ)),
                  QString::fromUtf8(a.Ergebnis))
            << a.Ergebnis;

    // Parts of one line are joined by a blank and empty lines are dropped, so the missing second
    // address line leaves no hole.
    EXPECT_EQ(TGLieferantAdressZeilen(u"Firma"_s, {}, u"Radgross GmbH"_s, u"Hafenstr. 1"_s, {}, u"20095"_s,
                                      u"Hamburg"_s),
              (QStringList{u"Firma Radgross GmbH"_s, u"Hafenstr. 1"_s, u"20095 Hamburg"_s}));
    EXPECT_TRUE(TGLieferantAdressZeilen({}, {}, {}, {}, {}, {}, {}).isEmpty());
}

} // namespace
} // namespace korv
