// Prepared statements kept by the connection for the next statement of the same text: a kept
// statement answers as a fresh one, is used by one statement at a time, and never stands in the
// way of a metadata change or outlives the attachment it was prepared on.
#include "DataTestSupport.h"

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace korv::data::testing {
namespace {

class StatementCacheTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        db = std::make_unique<TestDatabase>(GetParam());
        c().execute(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"));
        for (int i = 1; i <= 3; ++i)
            c().execute(QStringLiteral("INSERT INTO T VALUES (%1, 'n%1')").arg(i));
    }
    Connection& c() { return db->connection(); }
    QString nameOf(int id)
    {
        Statement s(c(), kByKey);
        s.setInt(0, id);
        s.openCursor();
        const QString n = s.fetch() ? s.value(0).toString() : QStringLiteral("(keine)");
        s.closeCursor();
        return n;
    }
    const QString kByKey = QStringLiteral("SELECT NAME FROM T WHERE ID = ?");
    std::unique_ptr<TestDatabase> db;
};

TEST_P(StatementCacheTest, KeptStatementAnswersAsAFreshOneAndServesOneUserAtATime)
{
    c().forgetPrepared();
    EXPECT_EQ(nameOf(1), "n1");
    EXPECT_EQ(c().keptPrepared(), 1u);
    EXPECT_EQ(nameOf(2), "n2") << "the kept statement with a new value";
    EXPECT_EQ(nameOf(9), "(keine)");
    EXPECT_EQ(c().keptPrepared(), 1u);

    // Two users of one text at once: the second prepares its own, both stay independent.
    {
        Statement a(c(), kByKey);
        EXPECT_EQ(c().keptPrepared(), 0u);
        Statement b(c(), kByKey);
        a.setInt(0, 1);
        b.setInt(0, 3);
        a.openCursor();
        b.openCursor();
        ASSERT_TRUE(a.fetch());
        ASSERT_TRUE(b.fetch());
        EXPECT_EQ(a.value(0).toString(), "n1");
        EXPECT_EQ(b.value(0).toString(), "n3");
    }
    EXPECT_EQ(c().keptPrepared(), 2u);

    // A statement destroyed with its cursor still open goes back closed.
    {
        Statement s(c(), QStringLiteral("SELECT ID FROM T ORDER BY ID"));
        s.openCursor();
        ASSERT_TRUE(s.fetch());
    }
    Statement s(c(), QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    EXPECT_EQ(s.execute(), 3);

    // Writes keep theirs too; a failed one leaves its statement usable.
    const QString ins = QStringLiteral("INSERT INTO T (ID, NAME) VALUES (?, ?)");
    for (const auto& [id, ok] : {std::pair{4, true}, {4, false}, {5, true}}) {
        Statement w(c(), ins);
        w.setInt(0, id);
        w.setString(1, QStringLiteral("w%1").arg(id));
        if (ok)
            EXPECT_EQ(w.execute(), 1);
        else
            EXPECT_THROW(w.execute(), DbError) << "the key exists";
    }
    EXPECT_EQ(nameOf(5), "w5");

    // A faulty text is not kept, and the cache stays bounded.
    EXPECT_THROW(Statement(c(), QStringLiteral("SELECT NOPE FROM T")), DbError);
    for (int i = 0; i < 80; ++i)
        Statement(c(), QStringLiteral("SELECT %1 FROM T").arg(i));
    EXPECT_LE(c().keptPrepared(), 64u);
}

// Metadata changed through this connection: the kept statements go first, so a table they name
// can be dropped, and a statement of the same text sees the new columns.
TEST_P(StatementCacheTest, AColumnBeyondTheRowIsAnErrorNotARead)
{
    Statement s(c(), kByKey);
    s.setInt(0, 1);
    s.openCursor();
    ASSERT_TRUE(s.fetch());
    EXPECT_EQ(s.value(0).toString(), "n1");
    for (int Spalte : {1, -1, 99})
        EXPECT_THROW(s.value(Spalte), DbError) << Spalte;
    s.closeCursor();
}

TEST_P(StatementCacheTest, MetadataChangesSeeNoKeptStatement)
{
    Dataset q(&c());
    q.setSql(QStringLiteral("SELECT * FROM T ORDER BY ID"));
    q.open();
    EXPECT_EQ(q.fieldCount(), 2);
    q.close();
    EXPECT_EQ(nameOf(1), "n1");
    ASSERT_GT(c().keptPrepared(), 0u);

    c().execute(QStringLiteral("ALTER TABLE T ADD EXTRA INTEGER"));
    EXPECT_EQ(c().keptPrepared(), 0u);
    q.open();
    EXPECT_EQ(q.fieldCount(), 3) << "prepared anew after the change";
    q.close();

    c().execute(QStringLiteral("CREATE TABLE U (ID INTEGER)"));
    EXPECT_EQ(c().selectValue(QStringLiteral("SELECT COUNT(*) FROM U")).toInt(), 0);
    EXPECT_NO_THROW(c().execute(QStringLiteral("DROP TABLE U")));
    EXPECT_THROW(c().selectValue(QStringLiteral("SELECT COUNT(*) FROM U")), DbError);
}

// Another workstation changing metadata: a statement kept here holds its table in use (a DROP
// there would wait for it); an idle program lets go of it, and the table is free.
TEST_P(StatementCacheTest, KeptStatementsAreLetGoWhileIdleSoAnotherAttachmentCanDropTheirTable)
{
    c().execute(QStringLiteral("CREATE TABLE U (ID INTEGER)"));
    c().setKeptIdleLimit(std::chrono::milliseconds(50));
    EXPECT_EQ(c().selectValue(QStringLiteral("SELECT COUNT(*) FROM U WHERE 1 = 1")).toInt(), 0);
    c().endIdleReadTransaction();
    ASSERT_EQ(c().keptPrepared(), 1u);
    Connection other;
    other.setParams(db->params());
    other.open();
    // The engine's own list of prepared statements, read in a fresh transaction each time.
    auto preparedHere = [&] {
        Transaction tx(other);
        return other
            .selectValue(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$SQL_TEXT "
                                        "CONTAINING 'FROM U WHERE 1 = 1' AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION"))
            .toInt();
    };
    EXPECT_EQ(preparedHere(), 1);
    // Wait for the idle timer (an event, not a measured time).
    for (int i = 0; i < 500 && c().keptPrepared() > 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(c().keptPrepared(), 0u);
    EXPECT_EQ(preparedHere(), 0);
    EXPECT_NO_THROW(other.execute(QStringLiteral("DROP TABLE U")));
}

// Closed and opened again: nothing of the old attachment is handed out, and statements that
// outlive the connection go quietly.
TEST_P(StatementCacheTest, NothingOutlivesTheAttachment)
{
    EXPECT_EQ(nameOf(1), "n1");
    auto late = std::make_unique<Statement>(c(), kByKey);
    c().close();
    EXPECT_EQ(c().keptPrepared(), 0u);
    late.reset();
    EXPECT_EQ(c().keptPrepared(), 0u);
    c().open();
    EXPECT_EQ(nameOf(2), "n2");
    auto older = std::make_unique<Statement>(c(), kByKey);
    c().close();
    c().open();
    older.reset();
    EXPECT_EQ(c().keptPrepared(), 0u) << "prepared on the attachment before";
    EXPECT_EQ(nameOf(3), "n3");

    // A statement outliving its connection object gives nothing back to it (under the address
    // sanitizer a give-back would be a use of the freed connection).
    auto eigene = std::make_unique<Connection>();
    eigene->setParams(db->params());
    eigene->open();
    auto verwaist = std::make_unique<Statement>(*eigene, kByKey);
    eigene.reset();
    EXPECT_NO_THROW(verwaist.reset());
}

INSTANTIATE_TEST_SUITE_P(Modes, StatementCacheTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing
