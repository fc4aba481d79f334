// The first key drawn from a table that has no key sequence yet starts beyond the largest key
// stored, whatever the stored keys look like: dense, sparse, far apart, none, or none above zero.
#include "database/datenfenster/NeueSchluessel.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv {
namespace {

TEST(NeueSchluessel, DerErsteSchluesselLiegtHinterDemGroesstenGespeicherten)
{
    struct Fall {
        const char* Name;
        const char* Typ;          // of the key column
        QList<qint64> Schluessel; // stored before the first draw
        qint64 Erwartet;
    };
    QList<qint64> Dicht, Luecken;
    for (qint64 i = 1; i <= 1000; ++i)
        Dicht << i;
    for (qint64 i = 1; i <= 200; ++i)
        Luecken << i * i * 37;
    const Fall Faelle[] = {
        {"leer", "INTEGER", {}, 1},
        {"nur die Null", "INTEGER", {0}, 1},
        {"ein Schluessel", "INTEGER", {5}, 6},
        {"dicht 1 bis 1000", "INTEGER", Dicht, 1001},
        {"Luecken wachsend", "INTEGER", Luecken, 200 * 200 * 37 + 1},
        {"Zweierpotenz", "INTEGER", {1, 2, 4, 8, 16, 32, 64}, 65},
        {"eine vor der Zweierpotenz", "INTEGER", {1, 2, 3, 127}, 128},
        // The search passes the range of the column's type on its way.
        {"nahe am groessten INTEGER", "INTEGER", {7, 1073741829}, 1073741830},
        {"weit auseinander", "BIGINT", {3, 1000, 1001, qint64(1) << 40}, (qint64(1) << 40) + 1},
        {"jenseits der Haelfte des BIGINT", "BIGINT", {2, qint64(1) << 62}, (qint64(1) << 62) + 1},
        {"negativ und positiv", "INTEGER", {-50, -3, 2, 9}, 10},
        // A sequence is never drawn below 1.
        {"nur negativ", "INTEGER", {-50, -3}, 1},
    };
    test::TestDatabase db;
    SQLDatenbankSetzen(&db.connection());
    int n = 0;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        const QString Tabelle = u"SCHLUESSEL_%1"_s.arg(++n);
        db.exec(u"CREATE TABLE %1 (\"ID\" %2 NOT NULL PRIMARY KEY, \"N\" INTEGER)"_s.arg(Tabelle, QString::fromLatin1(f.Typ)));
        {
            data::Transaction Tx(db.connection());
            data::Statement Neu(db.connection(), u"INSERT INTO %1 (\"ID\") VALUES (?)"_s.arg(Tabelle));
            for (qint64 k : f.Schluessel) {
                Neu.setInt64(0, k);
                Neu.run();
            }
            Tx.commit();
        }
        // A row removed is no longer stored: the key may be drawn again before a sequence exists.
        db.exec(u"INSERT INTO %1 (\"ID\") VALUES (%2)"_s.arg(Tabelle).arg(f.Erwartet + 5));
        db.exec(u"DELETE FROM %1 WHERE \"ID\" = %2"_s.arg(Tabelle).arg(f.Erwartet + 5));
        EXPECT_EQ(NeuenSchluesselZiehen(Tabelle, u"ID"_s), f.Erwartet);
        EXPECT_EQ(NeuenSchluesselZiehen(Tabelle, u"ID"_s), f.Erwartet + 1);
    }
    SQLDatenbankSetzen(nullptr);
}

} // namespace
} // namespace korv
