#include "database/queries/ArtikelAbfragen.h"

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
    s.AddTable(u"ARTIKELGRUPPEN"_s);
    s.AddWhere(u"AGR_Text"_s, Text, u"="_s);
    const QString SQL = s.SQLausgeben();
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL, s.Parameter);
    q->fetchAll();
    return q;
}

SQLAnweisung EigenschaftsWerteAbfrage(const QStringList& Werte) { return ArtikelSQL::WerteListe(Werte); }

QString AuftragStartartikelAbfrage(data::Dataset* Abfrage)
{
    TSQL_Select s;
    s.AddJoin(u"ART_ID"_s, u"ARTINIWSA_id"_s);
    s.AddWhereOder(u"ART_Eigenschaften"_s, u"INAKTIV"_s, u"NOT LIKE"_s, u"ART_Eigenschaften"_s, SQLNull(),
                   u"IS"_s);
    return s.SQLausgeben(Abfrage);
}

} // namespace korv
