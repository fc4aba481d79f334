// The rules of the old-generation import that need no database: which labour-rate setting is
// missing, the gross hourly rate every imported order takes, and the report of what could not be
// read or imported.
#include "database/business/AuftraegeAltImportSchreiben.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

TEST(AuftraegeAltRegeln, WhichLabourRateSettingIsMissing)
{
    using F = TStundensatzFehlt;
    const struct {
        QString USt, Betrag;
        F Fehlt;
    } Faelle[] = {
        {u"voll"_s, u"50"_s, F::Nichts},
        {u"voll"_s, u"49,50 €"_s, F::Nichts},
        {u"voll"_s, u"0"_s, F::Nichts},
        {u" voll "_s, u" 12.5 "_s, F::Nichts},
        {{}, u"50"_s, F::USt},
        {u"   "_s, u"50"_s, F::USt},
        // Both missing: the VAT name is asked for first.
        {{}, {}, F::USt},
        {u"voll"_s, {}, F::Betrag},
        {u"voll"_s, u"  "_s, F::Betrag},
        {u"voll"_s, u"fünfzig"_s, F::Betrag},
        {u"voll"_s, u"50 Euro"_s, F::Betrag},
    };
    for (const auto& f : Faelle)
        EXPECT_EQ(StundensatzFehlt({f.USt, f.Betrag, false}), f.Fehlt) << f.USt.toStdString() << "|" << f.Betrag.toStdString();
}

TEST(AuftraegeAltRegeln, TheGrossHourlyRateInWholeCents)
{
    const struct {
        double Betrag, Prozent;
        bool IstNetto;
        double Brutto;
    } Faelle[] = {
        {50.0, 19.0, true, 59.5},    // 50 x 1.19 is 59.4999… in binary
        {50.0, 19.0, false, 50.0},   // a gross amount stays as it is
        {42.0, 7.0, true, 44.94},
        {33.33, 19.0, true, 39.66},  // 39.6627
        {10.0, 0.0, true, 10.0},
        {0.0, 19.0, true, 0.0},
        {59.499, 19.0, false, 59.5},
    };
    for (const auto& f : Faelle)
        EXPECT_DOUBLE_EQ(StundensatzBrutto(f.Betrag, f.Prozent, f.IstNetto), f.Brutto) << f.Betrag << " " << f.Prozent;
}

TEST(AuftraegeAltRegeln, TheReportListsFailedRecordsThenUnreadLines)
{
    TAltImportErgebnis e;
    EXPECT_EQ(e.Bericht(), QString());

    e.Importiert = 4;
    e.Fehlerhaft = 2;
    e.Fehler = {{3, 47, u"Zeile 63: \"31.02.23\" ist kein Datum"_s}, {5, 93, u"Zeile 5\nabgelehnt\r\n-At trigger"_s}};
    EXPECT_EQ(e.Bericht(), u"Nicht importierte Datensätze:\r\nDatensatz 3 (ab Zeile 47): Zeile 63: \"31.02.23\" ist kein Datum\r\n"
                           u"Datensatz 5 (ab Zeile 93): Zeile 5 abgelehnt -At trigger"_s);

    // More than were kept: the rest is counted.
    e.Fehlerhaft = 7;
    e.ProblemZahl = 3;
    e.Probleme = {{40, u"Zeile enthält Steuerzeichen (1), nicht gelesen"_s}};
    EXPECT_EQ(e.Bericht(), u"Nicht importierte Datensätze:\r\nDatensatz 3 (ab Zeile 47): Zeile 63: \"31.02.23\" ist kein Datum\r\n"
                           u"Datensatz 5 (ab Zeile 93): Zeile 5 abgelehnt -At trigger\r\n… und 5 weitere\r\n\r\n"
                           u"Nicht gelesene Zeilen:\r\nZeile 40: Zeile enthält Steuerzeichen (1), nicht gelesen\r\n"
                           u"… und 2 weitere"_s);

    // Unread lines alone.
    TAltImportErgebnis n;
    n.ProblemZahl = 1;
    n.Probleme = {{12, u"Zeile länger als 65536 Zeichen, nicht gelesen"_s}};
    EXPECT_EQ(n.Bericht(), u"Nicht gelesene Zeilen:\r\nZeile 12: Zeile länger als 65536 Zeichen, nicht gelesen"_s);
}

} // namespace
} // namespace korv
