// German public holidays with Easter, and the weekday texts that mark them.
#include "core/Datum.h"
#include "core/Feiertage.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

// Returns the day number as a double, so that a test can add whole days or a fraction for the time
// of day to it.
double tag(int j, int m, int t)
{
    return DatumZuTagNummer(QDate(j, m, t));
}

} // namespace

TEST(DatumFeiertage, OstersonntagVielerJahre)
{
    // The table holds both ends of the possible range: 22 March in 1818 and 2285, and 25 April in
    // 2038.
    const QDate ostern[] = {
        QDate(1818, 3, 22), QDate(1961, 4, 2),  QDate(2000, 4, 23), QDate(2008, 3, 23), QDate(2011, 4, 24),
        QDate(2018, 4, 1),  QDate(2019, 4, 21), QDate(2024, 3, 31), QDate(2025, 4, 20), QDate(2038, 4, 25),
        QDate(2285, 3, 22),
    };
    for (const QDate& d : ostern) {
        EXPECT_EQ(OstersonntagBerechnen(d.year()), d) << d.year();
        EXPECT_EQ(d.dayOfWeek(), Qt::Sunday);
    }
    // Every year of four centuries: a Sunday between 22 March and 25 April.
    for (int jahr = 1900; jahr < 2300; ++jahr) {
        const QDate d = OstersonntagBerechnen(jahr);
        // ASSERT ends the test at the first wrong year, which the message names, instead of
        // repeating the failure for the years after it.
        ASSERT_EQ(d.dayOfWeek(), Qt::Sunday) << jahr;
        ASSERT_GE(d, QDate(jahr, 3, 22));
        ASSERT_LE(d, QDate(jahr, 4, 25));
    }
    // QDate knows no year 0, so the result is an invalid date, which a caller has to expect.
    EXPECT_FALSE(OstersonntagBerechnen(0).isValid());
}

TEST(DatumFeiertage, FeiertagNameEinigerJahre)
{
    struct Fall {
        QDate datum;
        QString name;
    };
    // The movable days hang on Easter: from 31 March 2024, minus 2 days is 29 March, plus 39 is 9
    // May, plus 50 is 20 May and plus 60 is 30 May. Buß- und Bettag is the Wednesday before 23
    // November; in 2022 the 23rd was itself a Wednesday, so the day falls on the 16th and the 23rd
    // stays without a name.
    const Fall faelle[] = {
        {QDate(2024, 3, 29), "Karfreitag"},     {QDate(2024, 3, 31), "Ostersonntag"},
        {QDate(2024, 4, 1), "Ostermontag"},     {QDate(2024, 5, 9), "Himmelfahrt"},
        {QDate(2024, 5, 19), "Pfingstsonntag"}, {QDate(2024, 5, 20), "Pfingstmontag"},
        {QDate(2024, 5, 30), "Fronleichnam"},   {QDate(2024, 11, 20), "Buß- und Bettag"},
        {QDate(2018, 3, 30), "Karfreitag"},     {QDate(2018, 4, 2), "Ostermontag"},
        {QDate(2008, 5, 1), "Tag der Arbeit"},  // also Ascension Day: the fixed holiday wins
        {QDate(2008, 5, 12), "Pfingstmontag"},  {QDate(2008, 5, 22), "Fronleichnam"},
        {QDate(2022, 11, 16), "Buß- und Bettag"}, {QDate(2022, 11, 23), ""},
        {QDate(2025, 1, 1), "Neujahr"},         {QDate(2025, 1, 6), "Heilige 3 Könige"},
        {QDate(2025, 4, 21), "Ostermontag"},    {QDate(2025, 6, 9), "Pfingstmontag"},
        {QDate(2025, 8, 15), "Mariä Himmelfahrt"}, {QDate(2025, 10, 3), "Tag der Deutschen Einheit"},
        {QDate(2025, 10, 31), "Reformationstag"},  {QDate(2025, 11, 1), "Allerheiligen"},
        {QDate(2025, 12, 25), "1.Weihnachstsfeiertag"}, {QDate(2025, 12, 26), "2.Weihnachstsfeiertag"},
        {QDate(2024, 7, 15), ""},               {QDate(2024, 12, 24), ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FeiertagName(true, DatumZuTagNummer(f.datum)), f.name) << f.datum.toString().toStdString();
    // With false the name keeps the list of states it applies to; with true that suffix is
    // dropped.
    EXPECT_EQ(FeiertagName(false, tag(2025, 8, 15)), "Mariä Himmelfahrt (BW,SL)");
    EXPECT_EQ(FeiertagName(false, tag(2022, 11, 16)), "Buß- und Bettag (SN)");
    EXPECT_EQ(FeiertagName(true, tag(2024, 4, 1) + 0.75), "Ostermontag"); // the time of day does not matter
}

TEST(DatumFeiertage, FeiertagNameSuchen)
{
    struct Fall {
        QString text;
        bool kuerzen;
        QString name;
    };
    // Upper and lower case do not matter, and a match may lie inside the name, as "könige" shows.
    // Empty or blank text has to be caught separately, because an empty search text is contained
    // in any name.
    const Fall faelle[] = {
        {"himmelfahrt", true, "Himmelfahrt"},
        {"mariä", true, "Mariä Himmelfahrt"},
        {"tag", true, "Tag der Arbeit"}, // first match in list order
        {"ostermontag", true, "Ostermontag"},
        {"könige", false, "Heilige 3 Könige (BW,BY,ST)"},
        {"", true, ""},
        {"  ", true, ""},
        {"Betriebsferien", true, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FeiertagNameSuchen(f.text, f.kuerzen), f.name) << f.text.toStdString();
}

TEST(DatumFeiertage, WochentagTextMarkiertFeiertageWieSonntage)
{
    // The text "So" therefore does not prove a Sunday; only the call with false gives the real
    // weekday.
    EXPECT_EQ(WochentagText(true, tag(2024, 10, 3)), "So");  // a Thursday and a holiday
    EXPECT_EQ(WochentagText(false, tag(2024, 10, 3)), "Do");
    EXPECT_EQ(WochentagText(true, tag(2024, 10, 2)), "Mi");
    EXPECT_EQ(WochentagText(true, tag(2024, 3, 31)), "So");  // Easter Sunday is a Sunday anyway
    const QStringList woche{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    // 14 July 2024 is a Sunday, so i runs through the list from "So" to "Sa".
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(WochentagText(false, tag(2024, 7, 14) + i), woche.at(i));
}
