#include "database/sql/EinsatzstellenSQL.h"

#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::EinsatzstellenSQL {

namespace {

const QString Von = u"EFG_Einsatzstelle_IDvon"_s;
const QString Bis = u"EFG_Einsatzstelle_IDbis"_s;

} // namespace

QString Alle()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"ES_ID"_s, u"ES_Name"_s, u"ES_Bereich"_s, u"ES_Koordinaten"_s, u"ES_Betriebssitz"_s,
                              u"ES_StandardEinsatzstelle"_s, u"ES_StandardAussatzstelle"_s})
        + u" FROM "_s + SQLTabelle(u"EINSATZSTELLEN"_s) + u" ORDER BY "_s + SQLBezeichner(u"ES_ID"_s);
}

QString Partner()
{
    return u"SELECT "_s + SQLBezeichnerListe({Von, Bis}) + u" FROM "_s + SQLTabelle(u"ENTFERNUNG"_s) + u" WHERE "_s
        + SQLBezeichner(Von) + u" = ? OR "_s + SQLBezeichner(Bis) + u" = ?"_s;
}

QString Richtung()
{
    return u"SELECT "_s + SQLBezeichner(Von) + u" FROM "_s + SQLTabelle(u"ENTFERNUNG"_s) + u" WHERE ("_s + SQLBezeichner(Von) + u" = ? AND "_s
        + SQLBezeichner(Bis) + u" = ?) OR ("_s + SQLBezeichner(Von) + u" = ? AND "_s + SQLBezeichner(Bis) + u" = ?)"_s;
}

QString EntfernungEinfuegen()
{
    return u"INSERT INTO "_s + SQLTabelle(u"ENTFERNUNG"_s) + u" ("_s
        + SQLBezeichnerListe({Von, Bis, u"EFG_Einsatzstelle_km"_s, u"EFG_Einsatzstelle_Minuten"_s,
                              u"EFG_LastChange_DT"_s})
        + u") VALUES (?, ?, ?, ?, ?)"_s;
}

QString MitStandardtouren()
{
    return u"SELECT E.*, S."_s + SQLBezeichner(u"ESS_Standardtour"_s) + u", S."_s + SQLBezeichner(u"ESS_StartZiel"_s)
        + u", S."_s + SQLBezeichner(u"ESS_Zeit"_s) + u" FROM "_s + SQLTabelle(u"EINSATZSTELLEN"_s) + u" E JOIN "_s
        + SQLTabelle(u"EINSATZSTELLENSTANDARD"_s) + u" S ON S."_s + SQLBezeichner(u"ESS_ID"_s) + u" = E."_s
        + SQLBezeichner(u"ES_ID"_s) + u" ORDER BY E."_s + SQLBezeichner(u"ES_ID"_s) + u", S."_s
        + SQLBezeichner(u"ESS_Standardtour"_s);
}

} // namespace korv::EinsatzstellenSQL
