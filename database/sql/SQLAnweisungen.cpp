// Named statements of the SQL layer.
#include "database/sql/SQLAnweisungen.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv {

QString SQL_TabelleLeeren(const QString& Tabelle)
{
    return u"DELETE FROM "_s + SQLTabelle(Tabelle) + u";"_s;
}

QString SQL_SequenzZaehlen(const QString& Name)
{
    // The engine keeps the names of its objects in capitals.
    return u"SELECT COUNT(*) AS Anzahl FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "_s
        + WertQuoten(Name.toUpper()) + u";"_s;
}

QString SQL_SequenzAnlegen(const QString& Name, qint64 Start)
{
    return u"CREATE SEQUENCE "_s + SQLTabelle(Name) + u" START WITH "_s + QString::number(Start) + u";"_s;
}

QString SQL_SequenzWeiterzaehlen(const QString& Name)
{
    return u"SELECT GEN_ID("_s + SQLTabelle(Name) + u", 1) FROM RDB$DATABASE;"_s;
}

namespace {
const QString Belegnummern = u"BELEGNUMMERN"_s;
}

QString SQL_BelegnummernTabelleZaehlen()
{
    return u"SELECT COUNT(*) AS Anzahl FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "_s + WertQuoten(Belegnummern)
        + u";"_s;
}

QString SQL_BelegnummernTabelleAnlegen()
{
    return u"CREATE TABLE "_s + SQLTabelle(Belegnummern) + u" ("_s + SQLBezeichner(u"BN_Art"_s)
        + u" VARCHAR(30) NOT NULL, "_s + SQLBezeichner(u"BN_Jahr"_s) + u" INTEGER NOT NULL, "_s
        + SQLBezeichner(u"BN_Nr"_s) + u" INTEGER NOT NULL, PRIMARY KEY ("_s
        + SQLBezeichnerListe({u"BN_Art"_s, u"BN_Jahr"_s, u"BN_Nr"_s}) + u"));"_s;
}

QString SQL_BelegnummerHoechste()
{
    return u"SELECT MAX("_s + SQLBezeichner(u"BN_Nr"_s) + u") FROM "_s + SQLTabelle(Belegnummern) + u" WHERE "_s
        + SQLBezeichner(u"BN_Art"_s) + u" = ? AND "_s + SQLBezeichner(u"BN_Jahr"_s) + u" = ?;"_s;
}

QString SQL_BelegnummerBelegen()
{
    return u"INSERT INTO "_s + SQLTabelle(Belegnummern) + u" ("_s
        + SQLBezeichnerListe({u"BN_Art"_s, u"BN_Jahr"_s, u"BN_Nr"_s}) + u") VALUES (?, ?, ?);"_s;
}

} // namespace korv
