/*
 * Builds the SQL texts for the tables EINSATZSTELLEN, ENTFERNUNG and EINSATZSTELLENSTANDARD and
 * runs none of them. Table and column names pass through the helpers of SQLWerte, while values
 * stay as ? placeholders that the caller binds in the order of the text. The statements on
 * ENTFERNUNG share Von and Bis, the two ends of a stored pair.
 */
#include "database/sql/EinsatzstellenSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::EinsatzstellenSQL {

namespace {

const QString Von = feld::EFG_Einsatzstelle_IDvon;
const QString Bis = feld::EFG_Einsatzstelle_IDbis;

} // namespace

QString Alle()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::ES_ID, feld::ES_Name, feld::ES_Bereich, feld::ES_Koordinaten, feld::ES_Betriebssitz,
                              feld::ES_StandardEinsatzstelle, feld::ES_StandardAussatzstelle})
        + u" FROM "_s + SQLTabelle(tabelle::EINSATZSTELLEN) + u" ORDER BY "_s + SQLBezeichner(feld::ES_ID);
}

// The same ID is bound twice, so rows are found whichever end it stands at.
QString Partner()
{
    return u"SELECT "_s + SQLBezeichnerListe({Von, Bis}) + u" FROM "_s + SQLTabelle(tabelle::ENTFERNUNG) + u" WHERE "_s
        + SQLBezeichner(Von) + u" = ? OR "_s + SQLBezeichner(Bis) + u" = ?"_s;
}

// Bind a, b, b, a. The returned Von tells how the pair is stored: for 3 and 7, a result of 7 means
// the row runs from 7 to 3.
QString Richtung()
{
    return u"SELECT "_s + SQLBezeichner(Von) + u" FROM "_s + SQLTabelle(tabelle::ENTFERNUNG) + u" WHERE ("_s + SQLBezeichner(Von) + u" = ? AND "_s
        + SQLBezeichner(Bis) + u" = ?) OR ("_s + SQLBezeichner(Von) + u" = ? AND "_s + SQLBezeichner(Bis) + u" = ?)"_s;
}

QString EntfernungEinfuegen()
{
    return u"INSERT INTO "_s + SQLTabelle(tabelle::ENTFERNUNG) + u" ("_s
        + SQLBezeichnerListe({Von, Bis, feld::EFG_Einsatzstelle_km, feld::EFG_Einsatzstelle_Minuten,
                              feld::EFG_LastChange_DT})
        + u") VALUES (?, ?, ?, ?, ?)"_s;
}

// The inner join leaves out entries without a row in S and repeats those with several.
QString MitStandardtouren()
{
    return u"SELECT E.*, S."_s + SQLBezeichner(feld::ESS_Standardtour) + u", S."_s + SQLBezeichner(feld::ESS_StartZiel)
        + u", S."_s + SQLBezeichner(feld::ESS_Zeit) + u" FROM "_s + SQLTabelle(tabelle::EINSATZSTELLEN) + u" E JOIN "_s
        + SQLTabelle(tabelle::EINSATZSTELLENSTANDARD) + u" S ON S."_s + SQLBezeichner(feld::ESS_ID) + u" = E."_s
        + SQLBezeichner(feld::ES_ID) + u" ORDER BY E."_s + SQLBezeichner(feld::ES_ID) + u", S."_s
        + SQLBezeichner(feld::ESS_Standardtour);
}

} // namespace korv::EinsatzstellenSQL
