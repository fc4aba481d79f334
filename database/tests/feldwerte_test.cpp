// What the windows read from a field of the current row by its name and write into it: values as
// they stand, a null value and a missing field as nothing; without a list, an open list or a row,
// no value at all.
#include "database/datenfenster/Feldwerte.h"
#include "platform/data/Dataset.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(Feldwerte, LesenUndSetzenNachFeldname)
{
    TestDatabase db(TestDatabase::Mode::Embedded, u"feldwerte.fdb"_s);
    db.exec(u"CREATE TABLE T (ID BIGINT, BETRAG DOUBLE PRECISION, NAME VARCHAR(20), AKTIV BOOLEAN)"_s);
    db.exec(u"INSERT INTO T VALUES (9000000000, 12.25, 'Meier', TRUE)"_s);
    db.exec(u"INSERT INTO T VALUES (2, NULL, NULL, NULL)"_s);
    data::Dataset q(&db.connection());
    q.setSql(u"SELECT * FROM T ORDER BY ID DESC"_s);
    EXPECT_FALSE(ZeilenWert(nullptr, u"ID"_s).isValid());
    EXPECT_FALSE(ZeilenWert(&q, u"ID"_s).isValid()); // not open
    q.open();

    const struct {
        const char* Fall;
        QString Feld;
        QString Text;
        std::optional<double> Zahl;
        std::optional<qint64> Ganzzahl;
        bool Wahr;
        bool IstZahl; // a text is read as text only
    } Faelle[] = {
        {"große Zahl", u"ID"_s, u"9000000000"_s, 9e9, 9000000000LL, false, true},
        {"Betrag", u"BETRAG"_s, u"12.25"_s, 12.25, 12, false, true},
        {"Text", u"NAME"_s, u"Meier"_s, std::nullopt, std::nullopt, false, false},
        {"wahr", u"AKTIV"_s, u"True"_s, std::nullopt, std::nullopt, true, false},
        {"kein Feld", u"FEHLT"_s, QString(), std::nullopt, std::nullopt, false, true},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        EXPECT_EQ(DatensatzFeldText(q, c.Feld), c.Text);
        if (c.IstZahl) {
            EXPECT_EQ(DatensatzFeldZahl(q, c.Feld), c.Zahl);
            EXPECT_EQ(DatensatzFeldGanzzahl(q, c.Feld), c.Ganzzahl);
        }
        EXPECT_EQ(DatensatzFeldWahr(q, c.Feld), c.Wahr);
        EXPECT_EQ(ZeilenWert(&q, c.Feld).isValid(), !c.Text.isEmpty());
    }

    // The second row holds nulls: nothing, whatever is asked.
    q.next();
    for (const QString& Feld : {u"BETRAG"_s, u"NAME"_s, u"AKTIV"_s}) {
        SCOPED_TRACE(Feld.toStdString());
        EXPECT_EQ(DatensatzFeldText(q, Feld), QString());
        EXPECT_EQ(DatensatzFeldZahl(q, Feld), std::nullopt);
        EXPECT_EQ(DatensatzFeldGanzzahl(q, Feld), std::nullopt);
        EXPECT_FALSE(DatensatzFeldWahr(q, Feld));
    }

    // Written into the row being edited; a missing field is left alone.
    q.edit();
    DatensatzFeldSetzen(q, u"NAME"_s, u"Schulze"_s);
    DatensatzFeldSetzen(q, u"BETRAG"_s, 3.25);
    DatensatzFeldSetzen(q, u"FEHLT"_s, 1);
    EXPECT_EQ(DatensatzFeldText(q, u"NAME"_s), u"Schulze"_s);
    EXPECT_EQ(DatensatzFeldZahl(q, u"BETRAG"_s), 3.25);
    DatensatzFeldSetzen(q, u"NAME"_s, QVariant());
    EXPECT_EQ(DatensatzFeldText(q, u"NAME"_s), QString());
    q.cancel();

    // An open list without rows has no value.
    q.close();
    q.setSql(u"SELECT * FROM T WHERE ID < 0"_s);
    q.open();
    EXPECT_FALSE(ZeilenWert(&q, u"ID"_s).isValid());
}

} // namespace
} // namespace korv::test
