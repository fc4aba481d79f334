/*
 * Translates between the names of the German states and their abbreviations by searching one fixed
 * table from the top, and lists the names in the table's order. Both the table and the name list
 * are built on first use and then shared.
 */
#include "core/Bundeslaender.h"

#include "core/TextVergleich.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

struct TBundesland {
    QString Name;
    QString Kuerzel;
};

const std::array<TBundesland, 16>& Tabelle()
{
    // The rows are sorted by abbreviation, which also sets the order of BundeslandNamen.
    static const std::array<TBundesland, 16> t = {{
        {u"Brandenburg"_s, u"BB"_s},
        {u"Berlin"_s, u"BE"_s},
        {u"Baden-Württemberg"_s, u"BW"_s},
        {u"Bayern"_s, u"BY"_s},
        {u"Bremen"_s, u"HB"_s},
        {u"Hessen"_s, u"HE"_s},
        {u"Hamburg"_s, u"HH"_s},
        {u"Mecklenburg-Vorpommern"_s, u"MV"_s},
        {u"Niedersachsen"_s, u"NI"_s},
        {u"Nordrhein-Westfalen"_s, u"NRW"_s},
        {u"Rheinland-Pfalz"_s, u"RP"_s},
        {u"Schleswig-Holstein"_s, u"SH"_s},
        {u"Saarland"_s, u"SL"_s},
        {u"Sachsen"_s, u"SN"_s},
        {u"Sachsen-Anhalt"_s, u"ST"_s},
        {u"Thüringen"_s, u"TH"_s},
    }};
    return t;
}

} // namespace

const QStringList& BundeslandNamen()
{
    static const QStringList namen = [] {
        QStringList l;
        for (const TBundesland& b : Tabelle())
            l << b.Name;
        return l;
    }();
    return namen;
}

void BundeslandZuKuerzel(const QString& Name, QString& Kuerzel)
{
    // Clearing first makes an unknown name end with an empty result. The two arguments must be
    // different strings, or the name would be lost before the search.
    Kuerzel.clear();
    for (const TBundesland& b : Tabelle())
        if (TextGleich(b.Name, Name)) {
            Kuerzel = b.Kuerzel;
            return;
        }
}

void KuerzelZuBundesland(const QString& Kuerzel, QString& Name)
{
    Name.clear();
    for (const TBundesland& b : Tabelle())
        if (TextGleich(b.Kuerzel, Kuerzel)) {
            Name = b.Name;
            return;
        }
}

} // namespace korv
