// The German public holidays and weekday texts.
#include "core/Feiertage.h"
#include "core/Programm.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "core/Zahlformat.h"

namespace korv {

// For 2024, h is 4 and l is 5, so the sum is 123: month 123 / 31 = 3 and day 123 % 31 + 1 = 31, 31
// March. The integer divisions must keep cutting off their remainders.
QDate OstersonntagBerechnen(int jahr)
{
    if (jahr < 1)
        return QDate();
    const int a = jahr % 19;
    const int b = jahr / 100;
    const int c = jahr % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const int monat = (h + l - 7 * m + 114) / 31;
    const int tag = (h + l - 7 * m + 114) % 31 + 1;
    return QDate(jahr, monat, tag);
}

namespace {

QString kuerzen(const QString& name)
{
    const qsizetype pos = name.indexOf(QLatin1Char('('));
    return pos < 0 ? name : TextTrimmen(name.left(pos));
}

} // namespace

// Tries the fixed dates, then the days counted from Easter, then Buß- und Bettag; each step runs
// only while no name is found.
QString FeiertagName(bool kuerzenFlag, double datum)
{
    const QDate d = TagNummerZuDatum(datum);
    if (!d.isValid())
        return QString();
    struct Fest {
        int monat;
        int tag;
        int index;
    };
    // The third number is the position in Feiertagsliste, so reordering that list would give wrong
    // names here and in the tables below.
    static const Fest feste[] = {{1, 1, 0},   {1, 6, 1},   {5, 1, 2},   {8, 15, 3}, {10, 3, 4},
                                 {10, 31, 5}, {11, 1, 6},  {12, 25, 7}, {12, 26, 8}};
    QString name;
    for (const Fest& f : feste) {
        if (d.month() == f.monat && d.day() == f.tag) {
            name = Feiertagsliste.at(f.index);
            break;
        }
    }
    if (name.isEmpty()) {
        const QDate ostern = OstersonntagBerechnen(d.year());
        if (ostern.isValid()) {
            // Days from Easter Sunday with the list position: in 2024, 31 March plus 39 days is 9
            // May, "Himmelfahrt".
            static const std::pair<int, int> osterfeste[] = {{-2, 9},  {0, 10},  {1, 11}, {39, 12},
                                                             {49, 13}, {50, 14}, {60, 15}};
            for (const auto& [abstand, index] : osterfeste)
                if (d == ostern.addDays(abstand))
                    name = Feiertagsliste.at(index);
        }
    }
    // Buß- und Bettag: the Wednesday between 16 and 22 November.
    if (name.isEmpty() && d.month() == 11 && d.day() >= 16 && d.day() <= 22 && d.dayOfWeek() == Qt::Wednesday)
        name = Feiertagsliste.at(16);
    if (name.isEmpty())
        return QString();
    // The full name finds its own entry again, which is shortened there if asked. This relies on
    // the "himmelfahrt" exception, without which "Himmelfahrt" would come back as the Mariä entry,
    // which stands earlier.
    return FeiertagNameSuchen(name, kuerzenFlag);
}

QString FeiertagNameSuchen(const QString& text, bool kuerzenFlag)
{
    if (TextLeer(text))
        return QString();
    const bool nurHimmelfahrt = TextGleich(text, QStringLiteral("himmelfahrt"));
    // List order settles several matches: "oster" finds "Ostersonntag" before "Ostermontag".
    for (const QString& eintrag : Feiertagsliste) {
        if (nurHimmelfahrt && eintrag.contains(QStringLiteral("Mariä"), Qt::CaseInsensitive))
            continue;
        if (eintrag.contains(text, Qt::CaseInsensitive))
            return kuerzenFlag ? kuerzen(eintrag) : eintrag;
    }
    return QString();
}

QString WochentagText(bool feiertagWieSonntag, double datum)
{
    const int tag = Wochentag(datum);
    // Day 1 is Sunday, which needs no holiday lookup because its name would be the same. A holiday
    // kept by only some states counts too, such as 6 January.
    if (feiertagWieSonntag && tag != 1 && !FeiertagName(true, datum).isEmpty())
        return Programm().Formate.FormatDE.KurzeTagNamen[1];
    return Programm().Formate.FormatDE.KurzeTagNamen[tag];
}

} // namespace korv
