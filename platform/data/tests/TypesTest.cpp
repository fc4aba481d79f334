// Values of every column type travel to the database file and back unchanged, and a character
// the WIN1250 database cannot hold is refused without storing anything.
#include "DataTestSupport.h"

#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"

namespace korv::data::testing {

namespace {

// Sends values through bound parameters into a scratch table with one column per type and reads
// them back, usually through a Dataset, so that writing and reading are tested together. The whole
// suite runs once for each mode that allModes() returns. SetUp recreates the table, so the tests
// start without rows and number their own IDs from 1. The refusal tests check the DbError and then
// count the rows, because an error alone does not prove that nothing was stored. The copy test
// adds a second table and moves values from a fetched row straight into another statement.
class TypesTest : public ModeTest {
protected:
    void SetUp() override
    {
        ModeTest::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the table
        // would still be created for a skipped mode.
        if (IsSkipped())
            return;
        // RECREATE drops a table of the same name first, so rows left by an earlier test cannot
        // collide with the IDs used again here.
        db->exec(QStringLiteral("RECREATE TABLE TYPEN (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(40), C CHAR(5), "
                                "I INTEGER, B BIGINT, SI SMALLINT, D DOUBLE PRECISION, N NUMERIC(12,2), BO BOOLEAN, "
                                "TS TIMESTAMP, BL BLOB SUB_TYPE 0, TX BLOB SUB_TYPE 1)"));
    }
};

// One value for one column. An invalid expected value means "as written", which also covers the
// NULL case, because there the value itself is invalid.
struct TypeCase {
    const char* column;
    QVariant value;
    QVariant expected; // invalid: same as value
};

TEST_P(TypesTest, ValuesRoundTripExactly)
{
    // The length is given because the data begins with a zero byte; without it QByteArray would
    // stop there and hold nothing.
    const QByteArray binary("\x00\x01\xff\xfe\x80zero\x00end", 13);
    // The numbers sit at the edges: 9007199254740993 is 2^53 + 1, which a detour through double
    // would turn into 9007199254740992. The smallest integer is written as -2147483647 - 1 because
    // 2147483648 does not fit an int. The blob of 200000 bytes is longer than one Firebird blob
    // segment can be.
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
        // A column name cannot be a parameter, so it is put into the text; the value itself is
        // bound.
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
        // NULL is tested first, since an invalid QVariant has no type for the branches below to go
        // by.
        if (!expected.isValid()) {
            EXPECT_TRUE(q.fieldByName(c.column)->isNull());
        } else if (expected.typeId() == QMetaType::Double) {
            // Compared without tolerance: NUMERIC(12,2) keeps 1234567.89 as the scaled integer
            // 123456789, and reading must give the same double again.
            EXPECT_EQ(got.toDouble(), expected.toDouble());
        } else if (expected.typeId() == QMetaType::QString && expected.toString().isEmpty()) {
            // A NULL would also read as empty text, so only isNull() tells the two apart.
            EXPECT_FALSE(q.fieldByName(c.column)->isNull());
            EXPECT_EQ(got.toString(), QString());
        } else {
            EXPECT_EQ(got, expected) << got.toString().left(60).toStdString();
        }
    }
}

TEST_P(TypesTest, CharacterOutsideWin1250IsRefusedAndNothingStored)
{
    // Row 1 is the one edited below. The refused inserts use ID 2, so a final count of 1 shows
    // that none of them got through.
    db->exec(QStringLiteral("INSERT INTO TYPEN (ID, S) VALUES (1, 'alt')"));
    // The bicycle takes two UTF-16 units in a QString, the second text just one; both must be
    // refused.
    const QString texts[] = {QStringLiteral("Fahrrad 🚲"), QStringLiteral("ĉ")};
    for (const QString& text : texts) {
        Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, S) VALUES (2, ?)"));
        ins.setString(0, text);
        try {
            ins.execute();
            // FAIL() returns from the test instead of throwing, so the handler below does not
            // catch it.
            FAIL() << "kein Fehler für " << text.toStdString();
        } catch (const DbError& e) {
            EXPECT_EQ(e.sqlState(), "22018");
            EXPECT_TRUE(e.message().contains(QStringLiteral("Zeichen, das die Datenbank nicht speichern kann")));
            EXPECT_TRUE(e.message().contains(QStringLiteral("transliterate"), Qt::CaseInsensitive)) << e.what();
        }
        // The same text now goes through a Dataset. The failed post() must leave it in Edit with
        // the typed text, so that the user can correct the entry.
        Dataset edit(&db->connection());
        edit.setSql(QStringLiteral("SELECT ID, S FROM TYPEN WHERE ID = 1"));
        edit.open();
        edit.edit();
        // Asked for as "s" here and as "S" below: the field lookup must ignore case.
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
    // One statement serves all three texts, so a refused execute() must leave it ready for the
    // next value.
    Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, I) VALUES (1, ?)"));
    // Empty text is refused like any other non-number; it does not become NULL or 0.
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

// A value copied from a fetched row into a parameter arrives as it was read: as it stands where
// both sides are of one kind, through its value where they differ (then cut, trimmed, converted
// as any value is).
TEST_P(TypesTest, ValuesCopiedFromAFetchedRowArriveAsRead)
{
    // Copies land here under the ID of their source row in TYPEN. S3 is shorter than any text
    // column there, to force cutting.
    db->exec(QStringLiteral("RECREATE TABLE ZIEL (ID INTEGER NOT NULL PRIMARY KEY, S VARCHAR(40), S3 VARCHAR(3), "
                            "I INTEGER, B BIGINT, SI SMALLINT, D DOUBLE PRECISION, N NUMERIC(12,2), BO BOOLEAN, "
                            "TS TIMESTAMP, TX BLOB SUB_TYPE 1)"));
    // One copy from column Quelle to column Ziel. LeerAlsNull is handed to setValueFrom() and
    // makes an empty source text arrive as Null.
    struct Fall {
        const char* Quelle;
        QVariant Wert;
        const char* Ziel;
        bool LeerAlsNull;
        QVariant Erwartet; // invalid: Null
    };
    const QString Text = QStringLiteral("Grüße, Straße € ÄÖÜ äöü ß ł");
    // With LeerAlsNull a single blank from the VARCHAR stays a blank, but the empty text in C
    // becomes Null: CHAR(5) pads it with blanks, and these are dropped before the test for empty.
    // 2.5 gives 3, so halves are not rounded to the even number.
    const Fall Faelle[] = {
        {"S", Text, "S", false, Text},
        {"S", Text, "S3", false, QStringLiteral("Grü")}, // longer than the target: cut as every text
        {"S", QString(), "S", false, QString()},
        {"S", QString(), "S", true, {}},
        {"S", QStringLiteral(" "), "S", true, QStringLiteral(" ")},
        {"S", QVariant(), "S", false, {}},
        {"C", QStringLiteral("ab"), "S", true, QStringLiteral("ab")}, // fixed length: blanks dropped
        {"C", QStringLiteral(""), "S", true, {}},
        {"I", -2147483647 - 1, "I", false, -2147483647 - 1},
        {"I", 42, "D", false, 42.0},
        {"I", QVariant(), "I", false, {}},
        {"B", qint64(9007199254740993LL), "B", false, qint64(9007199254740993LL)},
        {"SI", -32768, "SI", false, -32768},
        {"D", 46380.604166666664, "D", false, 46380.604166666664},
        {"D", 2.5, "I", false, 3}, // rounded as a double given to an integer is
        {"N", 1234567.89, "N", false, 1234567.89},
        {"BO", true, "BO", false, true},
        {"TS", 46380.5, "TS", false, 46380.5},
        {"TX", QStringLiteral("Zeile 1 €\nZeile 2"), "TX", false, QStringLiteral("Zeile 1 €\nZeile 2")},
    };
    int id = 0;
    for (const Fall& f : Faelle) {
        ++id;
        SCOPED_TRACE(std::string(f.Quelle) + " -> " + f.Ziel + " #" + std::to_string(id));
        Statement quelleSchreiben(db->connection(), QStringLiteral("INSERT INTO TYPEN (ID, %1) VALUES (?, ?)").arg(f.Quelle));
        quelleSchreiben.setInt(0, id);
        quelleSchreiben.setValue(1, f.Wert);
        quelleSchreiben.execute();

        Statement lesen(db->connection(), QStringLiteral("SELECT ID, %1 FROM TYPEN WHERE ID = ?").arg(f.Quelle));
        lesen.setInt(0, id);
        lesen.openCursor();
        // The copy takes the values of the current row, so a row must be fetched before
        // setValueFrom().
        ASSERT_TRUE(lesen.fetch());
        Statement schreiben(db->connection(), QStringLiteral("INSERT INTO ZIEL (ID, %1) VALUES (?, ?)").arg(f.Ziel));
        // A value set before is replaced by the copy, and the copy by a value set after it.
        schreiben.setValue(1, QVariant());
        // The key is copied as well, which is why the lookup below finds the row under the same
        // ID.
        schreiben.setValueFrom(0, lesen, 0);
        schreiben.setValueFrom(1, lesen, 1, f.LeerAlsNull);
        schreiben.execute();
        // Closed only after execute(), so the source row is still current while the copied values
        // are written.
        lesen.closeCursor();

        Dataset q(&db->connection());
        q.setSql(QStringLiteral("SELECT %1 FROM ZIEL WHERE ID = %2").arg(f.Ziel).arg(id));
        q.open();
        ASSERT_EQ(q.recordCount(), 1);
        const QVariant got = q.fieldByName(f.Ziel)->value();
        if (!f.Erwartet.isValid())
            EXPECT_TRUE(q.fieldByName(f.Ziel)->isNull()) << got.toString().toStdString();
        else if (f.Erwartet.typeId() == QMetaType::Double)
            EXPECT_EQ(got.toDouble(), f.Erwartet.toDouble());
        else if (f.Erwartet.typeId() == QMetaType::QString && f.Erwartet.toString().isEmpty())
            EXPECT_FALSE(q.fieldByName(f.Ziel)->isNull());
        else
            EXPECT_EQ(got, f.Erwartet) << got.toString().toStdString();
    }

    // The statement used again with a value set where a copy stood writes that value.
    Statement lesen(db->connection(), QStringLiteral("SELECT I FROM TYPEN WHERE ID = 9"));
    // Row 9 is the ninth entry of Faelle, the smallest integer. A new entry placed before it
    // shifts the number.
    lesen.openCursor();
    ASSERT_TRUE(lesen.fetch());
    Statement schreiben(db->connection(), QStringLiteral("INSERT INTO ZIEL (ID, I) VALUES (?, ?)"));
    // 100 and 101 lie beyond the IDs 1 to 19 taken by the loop.
    schreiben.setInt(0, 100);
    schreiben.setValueFrom(1, lesen, 0);
    schreiben.execute();
    schreiben.setInt(0, 101);
    schreiben.setInt(1, 7);
    schreiben.execute();
    lesen.closeCursor();
    // Row 100 holds the copy and row 101 the 7; had the copy survived setInt(), both would hold
    // the smallest integer.
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT I FROM ZIEL WHERE ID = 100")).toInt(), -2147483647 - 1);
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT I FROM ZIEL WHERE ID = 101")).toInt(), 7);
}

INSTANTIATE_TEST_SUITE_P(Modes, TypesTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing
