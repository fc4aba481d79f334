// Values of every column type travel to the database file and back unchanged, and a character
// the WIN1250 database cannot hold is refused without storing anything.
#include "DataTestSupport.h"

#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"

namespace korv::data::testing {

namespace {

class TypesTest : public ModeTest {
protected:
    void SetUp() override
    {
        ModeTest::SetUp();
        if (IsSkipped())
            return;
        db->exec(QStringLiteral("RECREATE TABLE TYPEN (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(40), C CHAR(5), "
                                "I INTEGER, B BIGINT, SI SMALLINT, D DOUBLE PRECISION, N NUMERIC(12,2), BO BOOLEAN, "
                                "TS TIMESTAMP, BL BLOB SUB_TYPE 0, TX BLOB SUB_TYPE 1)"));
    }
};

struct TypeCase {
    const char* column;
    QVariant value;
    QVariant expected; // invalid: same as value
};

TEST_P(TypesTest, ValuesRoundTripExactly)
{
    const QByteArray binary("\x00\x01\xff\xfe\x80zero\x00end", 13);
    const TypeCase cases[] = {
        {"S", QStringLiteral("Grüße, Straße € ÄÖÜ äöü ß ł"), {}},
        {"S", QString(), {}}, // empty, not NULL
        {"S", QVariant(), {}},
        {"C", QStringLiteral("ab"), QStringLiteral("ab")},
        {"I", 2147483647, {}},
        {"I", -2147483647 - 1, {}},
        {"B", qint64(9007199254740993LL), {}},
        {"B", qint64(-1), {}},
        {"SI", -32768, {}},
        {"D", 46380.604166666664, {}}, // a day number with a time of day
        {"D", -1.5e-300, {}},
        {"N", 1234567.89, {}},
        {"BO", true, {}},
        {"BO", false, {}},
        {"TS", 46380.5, {}},
        {"TS", 0.0, {}},
        {"BL", binary, {}},
        {"BL", QByteArray(200000, 'x'), {}},
        {"TX", QStringLiteral("Zeile 1 mit Ümlaut €\nZeile 2"), {}},
        {"I", QStringLiteral(" 42 "), 42},
    };
    int id = 0;
    for (const TypeCase& c : cases) {
        ++id;
        SCOPED_TRACE(std::string(c.column) + " #" + std::to_string(id));
        Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, %1) VALUES (?, ?)").arg(c.column));
        ins.setInt(0, id);
        ins.setValue(1, c.value);
        ASSERT_EQ(ins.execute(), 1);

        Dataset q(&db->connection());
        q.setSql(QStringLiteral("SELECT %1 FROM TYPEN WHERE ID = %2").arg(c.column).arg(id));
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        const QVariant expected = c.expected.isValid() ? c.expected : c.value;
        const QVariant got = q.fieldByName(c.column)->value();
        if (!expected.isValid()) {
            EXPECT_TRUE(q.fieldByName(c.column)->isNull());
        } else if (expected.typeId() == QMetaType::Double) {
            EXPECT_EQ(got.toDouble(), expected.toDouble());
        } else if (expected.typeId() == QMetaType::QString && expected.toString().isEmpty()) {
            EXPECT_FALSE(q.fieldByName(c.column)->isNull());
            EXPECT_EQ(got.toString(), QString());
        } else {
            EXPECT_EQ(got, expected) << got.toString().left(60).toStdString();
        }
    }
}

TEST_P(TypesTest, CharacterOutsideWin1250IsRefusedAndNothingStored)
{
    db->exec(QStringLiteral("INSERT INTO TYPEN (ID, S) VALUES (1, 'alt')"));
    const QString texts[] = {QStringLiteral("Fahrrad 🚲"), QStringLiteral("ĉ")};
    for (const QString& text : texts) {
        Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, S) VALUES (2, ?)"));
        ins.setString(0, text);
        try {
            ins.execute();
            FAIL() << "kein Fehler für " << text.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState(), "22018");
            EXPECT_TRUE(e.message().contains(QStringLiteral("Zeichen, das die Datenbank nicht speichern kann")));
            EXPECT_TRUE(e.message().contains(QStringLiteral("transliterate"), Qt::CaseInsensitive)) << e.what();
        }
        Dataset edit(&db->connection());
        edit.setSql(QStringLiteral("SELECT ID, S FROM TYPEN WHERE ID = 1"));
        edit.open();
        edit.edit();
        edit.fieldByName("s")->setAsString(text);
        EXPECT_THROW(edit.post(), DbError);
        EXPECT_EQ(edit.state(), Dataset::State::Edit) << "die Eingabe bleibt stehen";
        EXPECT_EQ(edit.fieldByName("S")->asString(), text);
    }
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM TYPEN")).toInt(), 1);
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT S FROM TYPEN WHERE ID = 1")).toString(), "alt");
}

TEST_P(TypesTest, BadNumberTextIsRefusedWithGermanMessage)
{
    Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, I) VALUES (1, ?)"));
    for (const QString& text : {QStringLiteral(""), QStringLiteral("zwölf"), QStringLiteral("1x")}) {
        ins.setString(0, text);
        try {
            ins.execute();
            FAIL() << "angenommen: " << text.toStdString();
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("keine gültige Ganzzahl"))) << e.what();
        }
    }
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT COUNT(*) FROM TYPEN")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, TypesTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing
