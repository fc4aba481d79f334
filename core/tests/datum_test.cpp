// Day numbers, time texts, date texts and periods.
#include "core/Datum.h"
#include "core/WertFehler.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace korv;

namespace {

// The double lets a test add a time of day as a fraction; for a date that has no day number the
// conversion throws KonvertierungsFehler.
double tagDatum(int j, int m, int t)
{
    return DatumZuTagNummer(QDate(j, m, t));
}

} // namespace

TEST(Datum, TagNummernFesterTage)
{
    struct Fall {
        int nummer;
        QDate datum;
    };
    // Day 0 is 30.12.1899 and earlier days are negative. 1 January 1900 is 2, so 28 February is 2
    // + 58 = 60 and 1 March follows directly with 61. 2958465 is the last day that has a number.
    const Fall faelle[] = {
        {0, QDate(1899, 12, 30)},  {1, QDate(1899, 12, 31)},  {2, QDate(1900, 1, 1)},
        {-1, QDate(1899, 12, 29)}, {60, QDate(1900, 2, 28)},  {61, QDate(1900, 3, 1)}, // 1900 is no leap year
        {36526, QDate(2000, 1, 1)}, {45351, QDate(2024, 2, 29)}, {2958465, QDate(9999, 12, 31)},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(TagNummerZuDatum(f.nummer), f.datum) << f.nummer;
        EXPECT_EQ(DatumZuTagNummer(f.datum), f.nummer) << f.nummer;
    }
}

TEST(Datum, TagNummernLueckenlosUeberMonatsUndJahresgrenzen)
{
    // Every day from 1899 to 2101 once: consecutive numbers give consecutive dates, also across
    // month ends, year ends, 29 February of 2000 and 2024, and the missing one of 1900 and 2100.
    QDate erwartet(1899, 1, 1);
    // The loop starts at -363 and so also crosses day 0, where a conversion that cuts or rounds
    // differently for negative numbers would skip or repeat a day. ASSERT stops at the first gap,
    // since the days after it would fail as well.
    for (int n = DatumZuTagNummer(erwartet); n <= DatumZuTagNummer(QDate(2101, 1, 1)); ++n) {
        ASSERT_EQ(TagNummerZuDatum(n), erwartet) << n;
        ASSERT_EQ(DatumZuTagNummer(erwartet), n);
        erwartet = erwartet.addDays(1);
    }
    EXPECT_EQ(tagDatum(2024, 3, 1) - tagDatum(2024, 2, 28), 2);
    EXPECT_EQ(tagDatum(2100, 3, 1) - tagDatum(2100, 2, 28), 1);
    EXPECT_EQ(tagDatum(2024, 1, 1) - tagDatum(2023, 12, 31), 1);
}

TEST(Datum, UhrzeitAnteilUndDatumZeit)
{
    EXPECT_EQ(ZeitwertZuUhrzeit(0.5), QTime(12, 0));
    // Before day 0 the time counts forward from the day's start: -1.25 is 29.12.1899 06:00.
    EXPECT_EQ(ZeitwertZuDatumZeit(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC));
    // Before day 0 the time is subtracted from the day number: -1 and 06:00 give -1 - 0.25. Adding
    // it would give -0.75, which reads as 30.12.1899 18:00.
    EXPECT_DOUBLE_EQ(DatumZeitZuZeitwert(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    // QDateTime compares moments, not clock faces. The expected values carry Qt::UTC like the
    // converted ones; in local time they would differ by the offset of the time zone.
    const QDateTime dt(QDate(2024, 2, 29), QTime(23, 45, 30), Qt::UTC);
    // 23:45:30 is 85530 of 86400 seconds, a fraction that no double holds exactly, so the way back
    // has to round to return the same second.
    EXPECT_EQ(ZeitwertZuDatumZeit(DatumZeitZuZeitwert(dt)), dt);
    // 02:30 on the night clocks go forward stays 02:30.
    const QDateTime nacht(QDate(2024, 3, 31), QTime(2, 30), Qt::UTC);
    EXPECT_EQ(ZeitwertZuDatumZeit(DatumZeitZuZeitwert(nacht)).time(), QTime(2, 30));
    // A hair before midnight rounds into the next day, never to "24:00"; before day 0 too, where
    // the day's time still counts forward from its start.
    EXPECT_EQ(ZeitwertZuDatumZeit(tagDatum(2024, 2, 29) + 0.9999999999), QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC));
    // The day is the part before the decimal point, here -1 for 29.12.1899. Its time rounds up to
    // a full day, and the carry goes forward in the calendar to 30.12., although the number -2
    // would mean 28.12.
    EXPECT_EQ(ZeitwertZuDatumZeit(-1.9999999999), QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(ZeitwertZuDatumZeit(-0.9999999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(ZeitwertZuDatumZeit(-118783.99999999999), QDateTime(QDate(1574, 10, 13), QTime(0, 0), Qt::UTC));
    // The last moment of the range stays on 31.12.9999.
    EXPECT_EQ(ZeitwertZuDatumZeit(std::nextafter(GroessteTagNummer + 1.0, 0.0)),
              QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    // Weekdays count from 1 for Sunday to 7 for Saturday, which leaves 0 free for values that name
    // no date.
    EXPECT_EQ(Wochentag(tagDatum(2024, 3, 31)), 1); // Sunday
    EXPECT_EQ(Wochentag(tagDatum(2024, 4, 1)), 2);
    EXPECT_EQ(Wochentag(0), 7);                // 30.12.1899 was a Saturday
}

TEST(Datum, ZeitTextZuMinuten)
{
    struct Fall {
        QString text;
        bool tagesende;
        int minuten;
    };
    // 8:30 is 8 * 60 + 30 = 510. Missing hours count as 0, but the minutes need two digits. The
    // result 0 stands for midnight as well as for refused text, so a caller cannot tell them
    // apart. With tagesende set, 0:00 means the end of the day and gives 1440, while empty text
    // still gives 0.
    const Fall faelle[] = {
        {"8:30", false, 510},  {"08:30", false, 510}, {" 23:59 ", false, 1439}, {":30", false, 30},
        {"24:00", false, 0},   {"7:60", false, 0},    {"0:00", false, 0},       {"0:00", true, 1440},
        {"00:00", true, 1440}, {"0830", false, 0},    {"8:3", false, 0},        {"123:45", false, 0},
        {"08:30:00", false, 0}, {"ab:cd", false, 0},  {"", true, 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZeitTextZuMinuten(f.text, f.tagesende), f.minuten) << f.text.toStdString();
}

TEST(Datum, ZeitTextZuZeit)
{
    EXPECT_DOUBLE_EQ(ZeitTextZuZeit("12:00"), 0.5);
    // Spaces around the colon are accepted.
    EXPECT_DOUBLE_EQ(ZeitTextZuZeit(" 8 : 30 "), 510 / 1440.0);
    // Text without a numeric hour quietly gives 0, whereas numbers outside the clock's range
    // throw, as the loop below checks.
    EXPECT_EQ(ZeitTextZuZeit("abc"), 0);
    EXPECT_EQ(ZeitTextZuZeit("x:30"), 0);
    for (const QString& text : {QStringLiteral("24:00"), QStringLiteral("7:60"), QStringLiteral("-1:00")}) {
        // The exception is caught by hand because its message is checked too; FAIL() is reached
        // only if nothing was thrown.
        try {
            ZeitTextZuZeit(text);
            FAIL() << text.toStdString();
        } catch (const KonvertierungsFehler& f) {
            EXPECT_EQ(f.meldung(), QStringLiteral("Die Uhrzeit \"%1\" ist ungültig.").arg(text));
        }
    }
}

TEST(Datum, ZeitTextAufDatum)
{
    const int d = DatumZuTagNummer(QDate(2024, 2, 29));
    // Both outputs start with values that no call below produces, so the checks can tell whether
    // they were written.
    double ergebnis = -1;
    QString text = "alt";

    // 23:30 is minute 1410; with 60 more it is 1470, which is 1440 + 30, so the result moves to
    // 00:30 of the next day.
    EXPECT_TRUE(ZeitTextAufDatum(d, "23:30", 60, ergebnis, text));
    EXPECT_EQ(ZeitwertZuDatumZeit(ergebnis), QDateTime(QDate(2024, 3, 1), QTime(0, 30), Qt::UTC));
    EXPECT_EQ(text, "00:30");

    // Text without a time returns false but still writes both outputs: the start of the day and
    // "0:00".
    EXPECT_FALSE(ZeitTextAufDatum(d, "frei", 0, ergebnis, text));
    EXPECT_DOUBLE_EQ(ergebnis, d);
    EXPECT_EQ(text, "0:00");

    // The call before wrote both outputs, so they are reset to show that the next one leaves them
    // alone. After false a caller can therefore not count on either behaviour.
    ergebnis = -1;
    text = "alt";
    EXPECT_FALSE(ZeitTextAufDatum(d, "x:15", 0, ergebnis, text));
    EXPECT_EQ(ergebnis, -1);
    EXPECT_EQ(text, "alt");

    // Minutes that are no number count as 0:00; the extra minutes still apply.
    EXPECT_TRUE(ZeitTextAufDatum(d, "8:xx", 15, ergebnis, text));
    EXPECT_EQ(ZeitwertZuDatumZeit(ergebnis), QDateTime(QDate(2024, 2, 29), QTime(0, 15), Qt::UTC));
    EXPECT_EQ(text, "00:15");

    // An hour that is a number but out of range is not answered with false; it throws.
    EXPECT_THROW(ZeitTextAufDatum(d, "25:00", 0, ergebnis, text), KonvertierungsFehler);
}

TEST(Datum, TexteUndTageRechnen)
{
    const double dt = DatumZeitZuZeitwert(QDateTime(QDate(2024, 4, 1), QTime(8, 30)));
    // With the weekday there are two spaces before the time, without it only one.
    EXPECT_EQ(DatumZeitText(true, dt), "Mo 01.04.2024  08:30");
    EXPECT_EQ(DatumZeitText(false, dt), "01.04.2024 08:30");
    // The value lies less than a microsecond before midnight, so rounding carries through day,
    // month and year.
    EXPECT_EQ(DatumZeitText(false, tagDatum(2024, 12, 31) + 0.99999999999), "01.01.2025 00:00");

    // With true the count of 5 is ignored: the result is the first day of the next month at 0:00,
    // so the 31st needs no counterpart in a shorter month.
    EXPECT_EQ(DatumPlusTageOderMonat(5, true, tagDatum(2024, 1, 31) + 0.5), tagDatum(2024, 2, 1));
    EXPECT_EQ(DatumPlusTageOderMonat(5, true, tagDatum(2024, 12, 15)), tagDatum(2025, 1, 1));
    // With false the days are added and the time stays: 26 February plus 5 passes the 29th and
    // ends on 2 March, still at 06:00.
    EXPECT_DOUBLE_EQ(DatumPlusTageOderMonat(5, false, tagDatum(2024, 2, 26) + 0.25), tagDatum(2024, 3, 2) + 0.25);
    EXPECT_DOUBLE_EQ(DatumPlusTageOderMonat(65535, false, 0), 65535);

    EXPECT_DOUBLE_EQ(MinutenAlsZeit(720), 0.5);
    EXPECT_DOUBLE_EQ(TageZuMinuten(1.5), 2160);
    EXPECT_DOUBLE_EQ(MinutenZuTage(2160), 1.5);
}

TEST(Datum, ZeitraeumeUeberschneiden)
{
    struct Fall {
        double s1, e1, s2, e2;
        bool ueberschneiden;
    };
    // Both ends belong to a period, so 1 to 5 and 5 to 9 share the point 5. The other cases put
    // either period first or inside the other, because the answer must not depend on their order.
    const Fall faelle[] = {
        {1, 5, 5, 9, true},  // touching periods overlap
        {1, 5, 6, 9, false},
        {1, 9, 3, 4, true},  // period 2 inside period 1
        {3, 4, 1, 9, true},  // period 1 inside period 2
        {6, 9, 1, 5, false},
        {5, 1, 2, 3, false}, // a start after its end contains no point
    };
    for (const auto& f : faelle)
        EXPECT_EQ(ZeitraeumeUeberschneiden(f.s1, f.e1, f.s2, f.e2), f.ueberschneiden)
            << f.s1 << "-" << f.e1 << " / " << f.s2 << "-" << f.e2;
    EXPECT_TRUE(ZeitpunktImZeitraum(5, 1, 5));
    EXPECT_FALSE(ZeitpunktImZeitraum(5.0001, 1, 5));
}

// Values that name no date (beyond the integer range, NaN, infinite, beyond the years 1 to 9999)
// are refused: no date, no time, no weekday, no text; the two ends of the range still convert.
TEST(Datum, AbwegigeWerteWerdenAbgelehnt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        const char* name;
        double wert;
        QDate datum; // invalid: refused
    };
    // NaN fails each ordinary comparison, so a check that only looks for too small or too large
    // would let it pass. Converting a double beyond the integer range is undefined in C++, so the
    // range has to be checked before the conversion; 2^63 is the first double above qint64. Near
    // the lower end the time is subtracted, so KleinsteTagNummer - 0.25 is still the first day at
    // 06:00, while - 1.0 is already out.
    const Fall faelle[] = {
        {"NaN", nan, {}},
        {"-NaN", -nan, {}},
        {"+inf", inf, {}},
        {"-inf", -inf, {}},
        {"größter double", std::numeric_limits<double>::max(), {}},
        {"kleinster double", std::numeric_limits<double>::lowest(), {}},
        {"über 2^63", 9.3e18, {}},
        {"genau 2^63", 9223372036854775808.0, {}},
        {"unter -2^63", -9.3e18, {}},
        {"über int", 3e9, {}},
        {"Jahr 10000", GroessteTagNummer + 1.0, {}},
        {"vor dem Jahr 1", KleinsteTagNummer - 1.0, {}},
        {"vor dem Jahr 1, mit Uhrzeit", KleinsteTagNummer - 1.5, {}},
        {"letzter Tag", GroessteTagNummer + 0.5, QDate(9999, 12, 31)},
        {"erster Tag", KleinsteTagNummer, QDate(1, 1, 1)},
        {"erster Tag, mit Uhrzeit", KleinsteTagNummer - 0.25, QDate(1, 1, 1)},
        {"kleinster positiver Wert", std::numeric_limits<double>::denorm_min(), QDate(1899, 12, 30)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The conversions have to agree with ZeitwertGueltig on each value; each signals refusal
        // in its own way, by an invalid object, the weekday 0 or an empty text.
        EXPECT_EQ(ZeitwertGueltig(f.wert), f.datum.isValid());
        EXPECT_EQ(TagNummerZuDatum(f.wert), f.datum);
        EXPECT_EQ(ZeitwertZuUhrzeit(f.wert).isValid(), f.datum.isValid());
        EXPECT_EQ(ZeitwertZuDatumZeit(f.wert).isValid(), f.datum.isValid());
        EXPECT_EQ(Wochentag(f.wert) != 0, f.datum.isValid());
        EXPECT_EQ(DatumZeitText(true, f.wert).isEmpty(), !f.datum.isValid());
        if (f.datum.isValid()) {
            // trunc drops the time towards zero, which matches how days before 0 are counted;
            // floor would turn the first day at 06:00 into the day before it.
            EXPECT_EQ(DatumZuTagNummer(f.datum), std::trunc(f.wert));
        } else {
            // This function returns a plain number and reports a refused value by throwing.
            EXPECT_THROW(DatumPlusTageOderMonat(1, true, f.wert), KonvertierungsFehler);
        }
    }
}

TEST(Datum, UngueltigeDatenHabenKeineTagNummer)
{
    struct Fall {
        const char* name;
        QDate datum;
    };
    // Some of these are already invalid as QDate, such as 31 February. The year 10000 is valid for
    // QDate but has no day number, so checking isValid() alone would not be enough.
    const Fall faelle[] = {
        {"leer", QDate()},
        {"31. Februar", QDate(2024, 2, 31)},
        {"Jahr 0", QDate(0, 6, 1)},
        {"Jahr 10000", QDate(10000, 1, 1)},
        {"Jahr -4713", QDate(-4713, 1, 2)},
        {"aus einem riesigen Julianischen Tag", QDate::fromJulianDay(std::numeric_limits<qint64>::max() / 2)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_THROW(DatumZuTagNummer(f.datum), KonvertierungsFehler);
        EXPECT_THROW(DatumZeitZuZeitwert(QDateTime(f.datum, QTime(12, 0), Qt::UTC)), KonvertierungsFehler);
    }
    EXPECT_THROW(DatumZeitZuZeitwert(QDateTime()), KonvertierungsFehler);
}
