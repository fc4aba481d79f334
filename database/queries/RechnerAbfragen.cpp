/*
 * Reads and writes catalogue tables whose table and field names come from the caller. The
 * statements are composed by the builders, and where all rows are read or one is inserted, an
 * empty statement text is turned into an exception before the database is asked.
 */
#include "database/queries/RechnerAbfragen.h"

#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

std::unique_ptr<data::Dataset> KatalogZeileLesen(const QString& Tabelle, const QString& Schluessel, qint64 Id)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(Tabelle);
    s.AddWhere(Schluessel, Id, u"="_s);
    const QString SQL = s.SQLausgeben();
    return SQLAbfrageOeffnen(SQL, s.Parameter);
}

QList<QVariantList> KatalogWerteLesen(const QString& Tabelle, const QStringList& Felder)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    for (const QString& f : Felder)
        s.AddFeld(f);
    const QString SQL = s.SQLausgeben();
    if (SQL.isEmpty())
        throw std::runtime_error("Die Abfrage des Katalogs konnte nicht gebildet werden.");
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    // All rows have to be fetched before recordCount is used as the loop's limit.
    q->fetchAll();
    QList<QVariantList> Zeilen;
    for (int Zeile = 0; Zeile < q->recordCount(); ++Zeile) {
        QVariantList Werte;
        // Column i belongs to Felder[i] because the fields were added to the statement in that
        // order.
        for (int i = 0; i < Felder.size(); ++i)
            Werte << q->value(Zeile, i);
        Zeilen << Werte;
    }
    return Zeilen;
}

void KatalogZeileEinfuegen(const QString& Tabelle, const QList<QPair<QString, QVariant>>& Werte)
{
    TSQL_Insert Insert;
    Insert.AddTable(Tabelle);
    for (const auto& [Feld, Wert] : Werte)
        Insert.AddSet(Feld, Wert);
    const QString SQL = Insert.SQLausgeben();
    if (SQL.isEmpty())
        throw std::runtime_error("Die Anweisung konnte nicht gebildet werden.");
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, SQL);
    q->execute();
}

} // namespace korv
