/*
 * Forms three statements for choosing articles and their groups. ArtikelgruppeLesen also runs its
 * own and hands back the fetched rows, while the other two leave the opening to the caller.
 */
#include "database/queries/ArtikelAbfragen.h"

#include "core/Feldnamen.h"
#include "database/sql/ArtikelSQL.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace korv {

std::unique_ptr<data::Dataset> ArtikelgruppeLesen(const QString& Text)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(tabelle::ARTIKELGRUPPEN);
    s.AddWhere(feld::AGR_Text, Text, u"="_s);
    const QString SQL = s.SQLausgeben();
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL, s.Parameter);
    q->fetchAll();
    return q;
}

SQLAnweisung EigenschaftsWerteAbfrage(const QStringList& Werte) { return ArtikelSQL::WerteListe(Werte); }

QString AuftragStartartikelAbfrage(data::Dataset* Abfrage)
{
    TSQL_Select s;
    s.AddJoin(feld::ART_ID, feld::ARTINIWSA_id);
    // NOT LIKE is not true for Null, so articles without properties need the second condition to
    // stay in the list.
    s.AddWhereOder(feld::ART_Eigenschaften, u"INAKTIV"_s, u"NOT LIKE"_s, feld::ART_Eigenschaften, SQLNull(),
                   u"IS"_s);
    return s.SQLausgeben(Abfrage);
}

} // namespace korv
