// Objects of the data layer that outlive their connection: a transaction or a dataset freed after
// the connection (a window closed after the database) must neither touch the freed connection nor
// keep work of the closed one. Run under AddressSanitizer this finds a read of the freed object.
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace korv::data::testing {
namespace {

using korv::test::TestDatabase;

class LifetimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<TestDatabase>();
        db->exec(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)"));
        conn = std::make_unique<Connection>();
        conn->setParams(db->params());
        conn->open();
    }
    int rows() { return db->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(); }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<Connection> conn;
};

// How the transaction ended before its connection went, and what is in the table afterwards.
TEST_F(LifetimeTest, TransactionOutlivingItsConnection)
{
    enum class Ende { Offen, Bestaetigt, Zurueckgesetzt };
    struct Fall {
        const char* name;
        Ende ende;
        int zeilen;
    };
    const Fall faelle[] = {
        {"offen: das Schließen setzt zurück", Ende::Offen, 0},
        {"bestätigt", Ende::Bestaetigt, 1},
        {"zurückgesetzt", Ende::Zurueckgesetzt, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        db->exec(QStringLiteral("DELETE FROM T"));
        if (!conn) {
            conn = std::make_unique<Connection>();
            conn->setParams(db->params());
            conn->open();
        }
        auto tx = std::make_unique<Transaction>(*conn);
        EXPECT_EQ(tx->connection(), conn.get());
        conn->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
        if (f.ende == Ende::Bestaetigt)
            tx->commit();
        else if (f.ende == Ende::Zurueckgesetzt)
            tx->rollback();
        conn.reset();
        EXPECT_FALSE(tx->isActive());
        EXPECT_EQ(tx->connection(), nullptr);
        EXPECT_THROW(tx->commit(), DbError);
        EXPECT_NO_THROW(tx->rollback());
        tx.reset();
        EXPECT_EQ(rows(), f.zeilen);
    }
}

// Closing (not freeing) the connection detaches the transaction too; the connection can then be
// opened again and take a new one.
TEST_F(LifetimeTest, ClosedConnectionTakesANewTransaction)
{
    Transaction first(*conn);
    conn->execute(QStringLiteral("INSERT INTO T VALUES (1)"));
    conn->close();
    EXPECT_FALSE(first.isActive());
    EXPECT_EQ(conn->activeTransaction(), nullptr);
    conn->open();
    Transaction second(*conn);
    EXPECT_EQ(conn->activeTransaction(), &second);
    conn->execute(QStringLiteral("INSERT INTO T VALUES (2)"));
    second.commit();
    EXPECT_EQ(conn->activeTransaction(), nullptr);
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT MAX(ID) FROM T")).toInt(), 2);
}

// A dataset with an open cursor and a pending transaction, both freed after the connection.
TEST_F(LifetimeTest, DatasetAndTransactionOutlivingTheirConnection)
{
    db->exec(QStringLiteral("INSERT INTO T VALUES (1)"));
    db->exec(QStringLiteral("INSERT INTO T VALUES (2)"));
    auto ds = std::make_unique<Dataset>(conn.get());
    ds->setSql(QStringLiteral("SELECT ID FROM T ORDER BY ID"));
    ds->open();
    ASSERT_TRUE(ds->isOpen());
    auto tx = std::make_unique<Transaction>(*conn);
    conn->execute(QStringLiteral("INSERT INTO T VALUES (3)"));
    conn.reset();
    EXPECT_FALSE(ds->isOpen());
    EXPECT_EQ(ds->connection(), nullptr);
    tx.reset();
    ds.reset();
    EXPECT_EQ(rows(), 2);
}

} // namespace
} // namespace korv::data::testing
