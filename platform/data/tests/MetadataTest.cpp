// What the schema upgrade reads about tables: names, column types and lengths, not-null and
// primary keys, over a real database.
#include "DataTestSupport.h"

#include "platform/data/Metadata.h"

namespace korv::data::testing {

namespace {

class MetadataTest : public korv::test::DatabaseTest {};

// One schema holds every case: a table with a two-column key, one without a key, and a view. The
// key names ART_FILIALE before ART_NR, the reverse of the column order, so a result in column
// order would fail.
TEST_F(MetadataTest, TablesColumnsAndKeys)
{
    db().exec({QStringLiteral("CREATE TABLE ARTIKEL (ART_NR INTEGER NOT NULL, ART_FILIALE SMALLINT NOT NULL, "
                            "ART_NAME VARCHAR(80), ART_KURZ CHAR(3), ART_EAN BIGINT, ART_PREIS DOUBLE PRECISION, "
                            "ART_BETRAG NUMERIC(12,2), ART_AKTIV BOOLEAN, ART_CREATED TIMESTAMP, ART_TAG DATE, "
                            "ART_BILD BLOB SUB_TYPE 0, ART_TEXT BLOB SUB_TYPE 1, PRIMARY KEY (ART_FILIALE, ART_NR))"),
             QStringLiteral("CREATE TABLE OHNEKEY (X FLOAT)"),
             QStringLiteral("CREATE VIEW SICHT AS SELECT ART_NR FROM ARTIKEL")});
    // The view SICHT must not be listed as a table.
    EXPECT_EQ(tableNames(db().connection()), (QStringList{"ARTIKEL", "OHNEKEY"}));
    // Lookups ignore case and surrounding blanks: " artikel " finds ARTIKEL.
    EXPECT_TRUE(tableExists(db().connection(), QStringLiteral(" artikel ")));
    EXPECT_FALSE(tableExists(db().connection(), QStringLiteral("KUNDE")));
    EXPECT_EQ(primaryKeyFields(db().connection(), QStringLiteral("Artikel")), (QStringList{"ART_FILIALE", "ART_NR"}));
    // A table without a key gives an empty list, not an error.
    EXPECT_TRUE(primaryKeyFields(db().connection(), QStringLiteral("OHNEKEY")).isEmpty());

    // Rows stand in the order of the CREATE TABLE, since they are compared by index. Length is set
    // for VARCHAR and CHAR alone; NUMERIC(12,2) expects 0 here.
    const struct {
        const char* name;
        ColumnType type;
        int length;
        bool notNull;
    } expected[] = {
        {"ART_NR", ColumnType::Integer, 0, true},     {"ART_FILIALE", ColumnType::SmallInt, 0, true},
        {"ART_NAME", ColumnType::VarChar, 80, false}, {"ART_KURZ", ColumnType::Char, 3, false},
        {"ART_EAN", ColumnType::BigInt, 0, false},    {"ART_PREIS", ColumnType::Double, 0, false},
        {"ART_BETRAG", ColumnType::Numeric, 0, false}, {"ART_AKTIV", ColumnType::Boolean, 0, false},
        {"ART_CREATED", ColumnType::Timestamp, 0, false}, {"ART_TAG", ColumnType::Date, 0, false},
        {"ART_BILD", ColumnType::Blob, 0, false},     {"ART_TEXT", ColumnType::TextBlob, 0, false},
    };
    const auto cols = tableColumns(db().connection(), QStringLiteral("artikel"));
    // Must stop the test on a mismatch: the loop runs to cols.size() and would read past expected
    // if there were more columns.
    ASSERT_EQ(cols.size(), std::size(expected));
    for (size_t i = 0; i < cols.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(cols[i].name, expected[i].name);
        EXPECT_EQ(cols[i].type, expected[i].type);
        EXPECT_EQ(cols[i].length, expected[i].length);
        EXPECT_EQ(cols[i].notNull, expected[i].notNull);
        // Positions count from 0.
        EXPECT_EQ(cols[i].position, static_cast<int>(i));
    }
    // Index 6 is ART_BETRAG, NUMERIC(12,2): its size is reported as precision 12 and scale 2.
    EXPECT_EQ(cols[6].scale, 2);
    EXPECT_EQ(cols[6].precision, 12);
    // An unknown table gives no columns and does not throw.
    EXPECT_TRUE(tableColumns(db().connection(), QStringLiteral("GIBTS_NICHT")).empty());
}

} // namespace
} // namespace korv::data::testing
