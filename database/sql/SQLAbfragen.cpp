// The connection and the two shared queries of the SQL routines.
#include "database/sql/SQLAbfragen.h"

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"

#include <memory>
#include <stdexcept>

namespace korv {

namespace {

// Keeps one connection and two shared queries in a single static record and hands the queries out
// by reference. A query passed to SQLDatenbankSetzen takes precedence; without one, Abfrage makes
// its own on the connection at first use and keeps it there. SQLDatenbankSetzen therefore has to
// run before a query is asked for. Whoever sets a new text on a shared query closes what it held,
// so a routine that reads rows while others run takes a query of its own from SQLNeueAbfrage.
struct Abfragen {
    data::Connection* Verbindung = nullptr;
    data::Dataset* Qs1 = nullptr;
    data::Dataset* Editor = nullptr;
    std::unique_ptr<data::Dataset> EigeneQs1;
    std::unique_ptr<data::Dataset> EigeneEditor;
};

Abfragen& Stand()
{
    static Abfragen a;
    return a;
}

// Both pointers are references into the record behind Stand(), so a query made here stays there
// and the next call returns the same one.
data::Dataset& Abfrage(data::Dataset*& Fremd, std::unique_ptr<data::Dataset>& Eigen,
                       const char* Name)
{
    if (Fremd)
        return *Fremd;
    if (!Stand().Verbindung)
        throw std::logic_error("Die SQL-Schicht hat keine Datenbankverbindung.");
    if (!Eigen) {
        Eigen = std::make_unique<data::Dataset>(Stand().Verbindung);
        Eigen->setObjectName(QString::fromLatin1(Name));
    }
    return *Eigen;
}

} // namespace

void SQLDatenbankSetzen(data::Connection* Verbindung, data::Dataset* Qs1,
                        data::Dataset* SQLeditor)
{
    Abfragen& a = Stand();
    // The own queries were made on the previous connection, so they go before it is replaced.
    // References obtained earlier from FDQs1() or FDQ_SQLeditor() to such a query are invalid from
    // here on.
    a.EigeneQs1.reset();
    a.EigeneEditor.reset();
    a.Verbindung = Verbindung;
    a.Qs1 = Qs1;
    a.Editor = SQLeditor;
}

data::Connection* SQLVerbindung()
{
    return Stand().Verbindung;
}

data::Connection& SQLVerbindungOffen()
{
    data::Connection* c = SQLVerbindung();
    // A connection never set and one that is closed end in the same database error.
    if (!c || !c->isConnected())
        throw data::DbError(QStringLiteral("Keine Verbindung zur Datenbank."));
    return *c;
}

data::Dataset& FDQs1()
{
    return Abfrage(Stand().Qs1, Stand().EigeneQs1, "FDQs1");
}

data::Dataset& FDQ_SQLeditor()
{
    return Abfrage(Stand().Editor, Stand().EigeneEditor, "FDQ_SQLeditor");
}

std::unique_ptr<data::Dataset> SQLNeueAbfrage()
{
    if (!Stand().Verbindung)
        throw std::logic_error("Die SQL-Schicht hat keine Datenbankverbindung.");
    return std::make_unique<data::Dataset>(Stand().Verbindung);
}

std::unique_ptr<data::Dataset> SQLAbfrageOeffnen(const QString& SQL, const QVariantList& Parameter)
{
    auto q = SQLNeueAbfrage();
    q->setSql(SQL);
    q->setParams(Parameter);
    // If opening throws, q still owns the query and frees it.
    q->open();
    return q;
}

std::unique_ptr<data::Dataset> SQLAbfrageOeffnen(const SQLAnweisung& Anweisung)
{
    return SQLAbfrageOeffnen(Anweisung.SQL, Anweisung.Parameter);
}

void SQLTextSetzen(data::Dataset& FDQ, const SQLAnweisung& Anweisung)
{
    SQLTextSetzen(FDQ, Anweisung.SQL, Anweisung.Parameter);
}

void SQLTextSetzen(data::Dataset& FDQ, const QString& SQL, const QVariantList& Parameter)
{
    FDQ.close();
    FDQ.setSql(SQL);
    FDQ.setParams(Parameter);
}

void SQLAusfuehrenAufFDQs1(const QString& SQL)
{
    // Rows a caller is still reading from FDQs1 are lost here.
    data::Dataset& q = FDQs1();
    SQLTextSetzen(q, SQL);
    q.execute();
}

void DatenbankdateiEinfrieren()
{
    SQLVerbindungOffen().execute(QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
}

void DatenbankdateiAuftauen()
{
    SQLVerbindungOffen().execute(QStringLiteral("ALTER DATABASE END BACKUP"));
}

bool DatenbankdateiEingefroren()
{
    // 0: normal, 1: frozen, 2: being merged back (which the engine finishes itself).
    return SQLVerbindungOffen().selectValue(QStringLiteral("SELECT MON$BACKUP_STATE FROM MON$DATABASE")).toInt() == 1;
}

} // namespace korv
