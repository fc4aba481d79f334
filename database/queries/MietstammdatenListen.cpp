/*
 * Serves the rental master-data windows in two ways: the readers run a statement at once and
 * return finished lists, while the setters only close a dataset and give it a new statement,
 * leaving the opening to the caller.
 */
#include "database/queries/MietstammdatenListen.h"

#include "database/sql/EinsatzstellenSQL.h"
#include "database/sql/MietstammListenSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

namespace korv {

namespace {

// Opens the cursor itself, so parameters must be bound before the call; only the first column is
// used.
QStringList Texte(data::Statement& s)
{
    QStringList l;
    for (s.openCursor(); s.fetch();)
        l << s.value(0).toString();
    return l;
}

} // namespace

QStringList AktivePreislinienLesen()
{
    data::Statement s(SQLVerbindungOffen(), MietstammListenSQL::AktivePreislinien());
    return Texte(s);
}

QList<TMietobjektKurz> MietobjektGruppenLesen()
{
    data::Statement s(SQLVerbindungOffen(), MietstammListenSQL::Gruppen());
    QList<TMietobjektKurz> l;
    for (s.openCursor(); s.fetch();)
        l << TMietobjektKurz{s.value(0).toInt(), s.value(1).toString()};
    return l;
}

QStringList UStBezeichnungenLesen(int Heute)
{
    data::Statement s(SQLVerbindungOffen(), MietstammListenSQL::UStBezeichnungen());
    s.setInt(0, Heute);
    return Texte(s);
}

QString EinsatzstellenMitStandardtourenSetzen(data::Dataset& Abfrage)
{
    Abfrage.close();
    Abfrage.setSql(EinsatzstellenSQL::MitStandardtouren());
    return Abfrage.sql();
}

void MietobjektSucheSetzen(data::Dataset& Abfrage, const TMietobjektAbfrage& a)
{
    Abfrage.close();
    Abfrage.setSql(a.SQL);
    // Bound after setSql, as the values belong to the placeholders of the new statement.
    Abfrage.setParams(a.Parameter);
}

} // namespace korv
