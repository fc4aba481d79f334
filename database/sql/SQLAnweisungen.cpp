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

} // namespace korv
