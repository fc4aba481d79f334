#include "database/queries/Stammdatenabfragen.h"

#include "database/sql/SQLeditor.h"

using namespace Qt::StringLiterals;

namespace korv {

void AlleZeilenAbfrage(data::Dataset* Abfrage, const QString& Tabelle)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.SQLausgeben(Abfrage);
}

void ArtikelgruppeMitTextAbfrage(data::Dataset* Abfrage, const QString& Text)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(u"ARTIKELGRUPPEN"_s);
    s.AddWhere(u"AGR_Text"_s, Text, u"="_s);
    s.SQLausgeben(Abfrage);
}

void DoppelteArbeitenAbfrage(data::Dataset* Abfrage)
{
    TSQL_Select s;
    s.AddTable(u"WSAW"_s);
    s.AddWhere(u"WSAW_Text"_s, u"%#"_s, u"like"_s);
    s.SQLausgeben(Abfrage);
}

} // namespace korv
