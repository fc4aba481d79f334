// Test fixture of the schema upgrade: a fresh database per test on the SQL layer's connection,
// the dictionary built, a fixed program version, scripted dialogs and the log in the test folder;
// plus readers of what the database holds.
#pragma once

#include "core/Datenfelder.h"
#include "core/Log.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/Suchtext.h"
#include "database/tests/query_rows.h"
#include "platform/data/Connection.h"
#include "platform/data/Metadata.h"
#include "platform/data/Statement.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/TextAusgabe.h"

#include <gtest/gtest.h>

#include <QMap>

#include <memory>
#include <ostream>

namespace korv::test {

class SchemaTest : public ::testing::Test {
protected:
    // The database of each test: embedded unless a test suite asks for the server.
    virtual TestDatabase::Mode modus() const { return TestDatabase::Mode::Embedded; }

    void SetUp() override
    {
        FeldRecordsErzeugen();
        if (modus() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "Kein Firebird-Server für Tests eingerichtet (KORVANTIS_TEST_SERVER).";
        db_ = std::make_unique<TestDatabase>(modus());
        SQLDatenbankSetzen(&db_->connection());
        DatenOrdnerLokal = db_->folder();
        DBupdateHooks = {};
        DBupdateHooks.ProgrammVersion = [this] { return programmVersion_; };
        DBupdateHooks.DatenbankKopieSichern = [this] {
            ++kopien_;
            return QStringLiteral("DB Kopie erstellt");
        };
    }
    void TearDown() override
    {
        DBupdateHooks = {};
        if (!db_)
            return;
        SQLDatenbankSetzen(nullptr);
        db_.reset();
        DatenOrdnerLokal.clear();
        FeldRecordsErzeugen();
    }

    data::Connection& conn() { return db_->connection(); }
    void exec(const QStringList& sql) { db_->exec(sql); }

    // The rows of a select as texts ("NULL" for null), columns joined by "|", in select order.
    QStringList rows(const QString& sql) { return queryRows(conn(), sql); }

    // Name -> "TYPE(len) NOT NULL?" of every column of a table.
    QMap<QString, QString> columns(const QString& table)
    {
        QMap<QString, QString> m;
        for (const auto& c : data::tableColumns(conn(), table))
            m.insert(c.name, QStringLiteral("%1(%2)%3").arg(int(c.type)).arg(c.length).arg(c.notNull ? "NN" : ""));
        return m;
    }

    // The tables of the database but the search-text tables the upgrade keeps beside them.
    QStringList tabellen()
    {
        QStringList Texte;
        for (const QString& t : DefinierteTabellenSammeln())
            Texte << SuchtextTabelle(t);
        QStringList t = data::tableNames(conn());
        t.removeIf([&](const QString& n) { return Texte.contains(n); });
        return t;
    }

    // Table name -> relation id: a table that was dropped and made anew gets a new id.
    QMap<QString, int> relationIds()
    {
        QMap<QString, int> m;
        for (const QString& r : rows(QStringLiteral(
                 "SELECT TRIM(RDB$RELATION_NAME), RDB$RELATION_ID FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG,0)=0")))
            m.insert(r.section(u'|', 0, 0), r.section(u'|', 1).toInt());
        return m;
    }

    QString upgrade(const QString& modus = DBupdateModusProgrammstart, bool fragen = false)
    {
        QString ergebnis = QStringLiteral("unberuehrt");
        DatenbankAktualisieren(modus, fragen, ergebnis);
        return ergebnis;
    }

    void setDbVersion(const QString& v) { ASSERT_TRUE(DBVersionSchreiben(v)); }

    std::unique_ptr<TestDatabase> db_;
    QString programmVersion_ = QStringLiteral("2.0.0.0");
    int kopien_ = 0;
};

} // namespace korv::test
