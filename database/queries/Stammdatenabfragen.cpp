/*
 * Builds simple selects with TSQL_Select and puts each on the dataset the caller passes in.
 */
#include "database/queries/Stammdatenabfragen.h"

#include "core/Feldnamen.h"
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
    // Bound as a parameter, an apostrophe in the text stays part of the value.
    s.WerteBinden = true;
    s.AddTable(tabelle::ARTIKELGRUPPEN);
    s.AddWhere(feld::AGR_Text, Text, u"="_s);
    s.SQLausgeben(Abfrage);
}

void DoppelteArbeitenAbfrage(data::Dataset* Abfrage)
{
    TSQL_Select s;
    s.AddTable(tabelle::WSAW);
    // The % stands for any run of characters: "Bremse#" matches, "#Bremse" does not.
    s.AddWhere(feld::WSAW_Text, u"%#"_s, u"like"_s);
    s.SQLausgeben(Abfrage);
}

} // namespace korv
