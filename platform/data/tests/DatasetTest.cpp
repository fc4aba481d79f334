// Reading and writing through a Dataset: block fetch, navigation, posts that touch exactly the
// edited row, text cut to the column length, errors with Firebird's message, client-side
// indexes, filter, calculated fields and the refresh of one row.
#include "DataTestSupport.h"

#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QSignalSpy>

#include <climits>

namespace korv::data::testing {

namespace {

// Exercises datasets, statements and transactions against a small Firebird table, once per run
// mode, and then further datasets on databases of their own. SetUp rebuilds the table with four
// known rows before each parameterised test. A test typically opens a dataset, moves to a row,
// calls edit or append, sets fields and posts. It then reads the table back through allRows or
// selectValue, so the outcome is judged by the database and not by the rows the dataset keeps.
class DatasetTest : public ModeTest {
protected:
    void SetUp() override
    {
        // The base class provides db, so it has to run first. A skip raised there only leaves the
        // base method, hence the check before db is used.
        ModeTest::SetUp();
        if (IsSkipped())
            return;
        // RECREATE replaces the table of the test before, together with its rows and any column
        // defaults that test set. The key has two parts, so NR alone does not identify a row.
        db->exec(QStringLiteral("RECREATE TABLE KUNDE (NR INTEGER NOT NULL, FILIALE INTEGER NOT NULL, "
                                "NAME VARCHAR(10), ORT VARCHAR(30), AKTIV BOOLEAN, PRIMARY KEY (NR, FILIALE))"));
        Transaction tx(db->connection());
        Statement ins(db->connection(), QStringLiteral("INSERT INTO KUNDE VALUES (?, ?, ?, ?, ?)"));
        // 1/1 and 1/2 share NR and NAME and differ in FILIALE, ORT and AKTIV: an update with too
        // weak a key would hit both. Exactly one row is inactive, which the filter tests count on.
        const struct {
            int nr, filiale;
            const char* name;
            const char* ort;
            bool aktiv;
        } rows[] = {{1, 1, "Anna", "Görlitz", true}, {1, 2, "Anna", "Zittau", false},
                    {2, 1, "Bernd", "Bautzen", true}, {3, 1, "carla", "Löbau", true}};
        for (const auto& r : rows) {
            ins.setInt(0, r.nr);
            ins.setInt(1, r.filiale);
            ins.setString(2, QString::fromUtf8(r.name));
            ins.setString(3, QString::fromUtf8(r.ort));
            ins.setBool(4, r.aktiv);
            ins.execute();
        }
        tx.commit();
    }

    // Gives each row as "NR/FILIALE NAME ORT", such as "1/1 Anna Görlitz", in key order. It opens
    // a dataset of its own each time, so it sees what is stored and not what the tested dataset
    // holds. A NULL ORT leaves a trailing space.
    QStringList allRows()
    {
        Dataset q(&db->connection());
        q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME, ORT FROM KUNDE ORDER BY NR, FILIALE"));
        q.open();
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << QStringLiteral("%1/%2 %3 %4").arg(q.fieldByName("NR")->asInteger()).arg(q.fieldByName("FILIALE")->asInteger())
                       .arg(q.fieldByName("NAME")->asString(), q.fieldByName("ORT")->asString());
        return out;
    }
};

TEST_P(DatasetTest, PostOfChangedRowUpdatesOnlyThatRowByItsKey)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT * FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    ASSERT_TRUE(q.moveTo(2)); // 1/2, shares NR and NAME with 1/1
    q.edit();
    // Names are looked up without case and without surrounding blanks, so " ort " finds ORT.
    q.fieldByName(" ort ")->setAsString(QStringLiteral("Neusalza-Spremberg"));
    q.post();
    EXPECT_EQ(q.state(), Dataset::State::Browse);
    EXPECT_EQ(allRows(), (QStringList{"1/1 Anna Görlitz", "1/2 Anna Neusalza-Spremberg", "2/1 Bernd Bautzen", "3/1 carla Löbau"}));

    // Changing a key field: the row is found by its old key.
    q.edit();
    // The dataset still stands on 1/2 after the post. The new FILIALE must go into the SET part
    // while the condition keeps 2, or no row would match.
    q.fieldByName("FILIALE")->setAsInteger(7);
    q.post();
    // 1/7 still sorts between 1/1 and 2/1, so it stays at index 1.
    EXPECT_EQ(allRows().at(1), "1/7 Anna Neusalza-Spremberg");
}

TEST_P(DatasetTest, KeysThatMatchSeveralRowsChangeNothing)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT * FROM KUNDE ORDER BY NR, FILIALE"));
    // The table and key are given by hand here, in lower case, and before the open.
    q.setUpdateTable(QStringLiteral("kunde"));
    q.setKeyFields(QStringLiteral("nr")); // not unique: 1/1 and 1/2
    q.open();
    // No move is needed: after the open the dataset stands on the first row, 1/1.
    q.edit();
    q.fieldByName("ORT")->setAsString(QStringLiteral("Kamenz"));
    try {
        q.post();
        FAIL() << "zwei Zeilen geändert";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("keinen einzelnen Datensatz"))) << e.what();
    }
    // A refused post leaves the dataset in Edit, so the user can correct the input or cancel.
    EXPECT_EQ(q.state(), Dataset::State::Edit);
    // Both rows are read back, since an update by NR = 1 would have reached 1/1 and 1/2 alike.
    EXPECT_EQ(allRows().at(0), "1/1 Anna Görlitz");
    EXPECT_EQ(allRows().at(1), "1/2 Anna Zittau");
}

TEST_P(DatasetTest, RowDeletedElsewhereIsReportedAndInputKept)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT * FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    q.last();
    // The row goes behind the dataset's back; q still shows 3/1 and can begin an edit on it.
    db->exec(QStringLiteral("DELETE FROM KUNDE WHERE NR = 3"));
    q.edit();
    q.fieldByName("NAME")->setAsString(QStringLiteral("Carla"));
    // The update finds no row for the key, and that counts as an error just as several rows do.
    EXPECT_THROW(q.post(), DbError);
    EXPECT_EQ(q.state(), Dataset::State::Edit);
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Carla");
    // A missing row is an ordinary answer here, false and not an exception, even with the edit
    // still open.
    EXPECT_FALSE(q.refreshRecord()) << "die Zeile gibt es nicht mehr";
}

TEST_P(DatasetTest, OverlongTextIsCutToTheColumnLength)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME FROM KUNDE WHERE NR = 2"));
    q.open();
    // The size counts characters, not bytes; the umlauts further down depend on that.
    EXPECT_EQ(q.fieldByName("NAME")->size(), 10);
    q.edit();
    q.fieldByName("NAME")->setAsString(QStringLiteral("Bernhardine-Österreicher"));
    // The cut happens when the value is set, so the field shows the shortened text before anything
    // is posted.
    EXPECT_EQ(q.fieldByName("NAME")->asString(), QStringLiteral("Bernhardin"));
    q.post();
    q.append();
    q.fieldByName("NR")->setAsInteger(9);
    q.fieldByName("FILIALE")->setAsInteger(1);
    // Thirteen characters, the first ten of which take more than one byte each in UTF-8. All ten
    // must survive; a cut by bytes would keep fewer.
    q.fieldByName("NAME")->setAsString(QStringLiteral("ÄÖÜäöüß€łŁxyz"));
    q.post();

    // Bound parameters are cut the same way.
    Statement ins(db->connection(), QStringLiteral("INSERT INTO KUNDE (NR, FILIALE, NAME) VALUES (10, 1, ?)"));
    ins.setString(0, QStringLiteral("Zwölfzeichen!"));
    ins.execute();
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT NAME FROM KUNDE WHERE NR = 2")).toString(), "Bernhardin");
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT NAME FROM KUNDE WHERE NR = 9")).toString(), QStringLiteral("ÄÖÜäöüß€łŁ"));
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT NAME FROM KUNDE WHERE NR = 10")).toString(), QStringLiteral("Zwölfzeich"));
}

TEST_P(DatasetTest, ErrorsCarryFirebirdsMessage)
{
    // Each case names a statement, a piece of the text Firebird must give and the SQLSTATE. The
    // last one writes its long text as a literal, which is not cut as a bound value is, so the
    // server refuses it with 22001.
    struct Case {
        const char* sql;
        const char* firebirdText;
        const char* sqlState;
    } cases[] = {
        {"SELECT * FROM GIBT_ES_NICHT", "GIBT_ES_NICHT", "42S02"},
        {"SELEKT 1 FROM RDB$DATABASE", "Token unknown", "42000"},
        {"INSERT INTO KUNDE (NR, FILIALE) VALUES (1, 1)", "PRIMARY", "23000"},
        {"INSERT INTO KUNDE (NR, FILIALE, NAME) VALUES (5, 1, 'viel zu lang fuer zehn')", "string right truncation", "22001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        Dataset q(&db->connection());
        q.setSql(QString::fromUtf8(c.sql));
        try {
            // The INSERT statements return no rows and go through execute; the others fail on
            // open.
            if (QString::fromUtf8(c.sql).startsWith("INSERT"))
                q.execute();
            else
                q.open();
            FAIL() << "kein Fehler";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.firebirdMessage().contains(QString::fromUtf8(c.firebirdText), Qt::CaseInsensitive)) << e.what();
            // The full message contains Firebird's own words, while text() must at least not be
            // empty.
            EXPECT_TRUE(e.message().contains(e.firebirdMessage()));
            EXPECT_FALSE(e.text().isEmpty());
            EXPECT_EQ(e.sqlState(), c.sqlState) << e.what();
        }
    }
    // Neither of the two failed INSERT statements left a row behind.
    EXPECT_EQ(allRows().size(), 4);
}

TEST_P(DatasetTest, RowsAreFetchedInBlocks)
{
    db->exec(QStringLiteral("RECREATE TABLE VIELE (ID INTEGER NOT NULL PRIMARY KEY)"));
    db->exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 150) DO BEGIN "
                            "INSERT INTO VIELE VALUES (:I); I = I + 1; END END"));
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT ID FROM VIELE ORDER BY ID"));
    // The spy listens from before the open, yet the count below is 1: the first block is not
    // announced as appended, only the one from fetchMore.
    QSignalSpy appended(&q, &Dataset::rowsAppended);
    q.open();
    EXPECT_EQ(q.recordCount(), 60);
    EXPECT_FALSE(q.allFetched());
    EXPECT_TRUE(q.fetchMore());
    EXPECT_EQ(q.recordCount(), 120);
    ASSERT_EQ(appended.count(), 1);
    // The signal carries the first and last new row, counted from 0 and both inclusive: 60 to 119
    // for the second block.
    EXPECT_EQ(appended.at(0).at(0).toInt(), 60);
    EXPECT_EQ(appended.at(0).at(1).toInt(), 119);
    // Walking past the fetched rows fetches the next block.
    ASSERT_TRUE(q.moveTo(120));
    // Position 120 is the last fetched row, so this step has to read on. The 30 rows left make
    // 150, and with them the end of the query is known.
    q.next();
    EXPECT_EQ(q.recordCount(), 150);
    EXPECT_EQ(q.fieldByName("ID")->asInteger(), 121);
    EXPECT_TRUE(q.allFetched());
    EXPECT_FALSE(q.fetchMore());

    // The new size applies from the next open, which here starts over on a dataset that is still
    // open.
    q.setFetchBlockSize(25);
    q.open();
    EXPECT_EQ(q.recordCount(), 25);
    // Reaching the last row means fetching all the rest, from 25 to 150, in one call. It also sets
    // eof at once, without a further next().
    q.last();
    EXPECT_EQ(q.recordCount(), 150);
    EXPECT_EQ(q.fieldByName("ID")->asInteger(), 150);
    EXPECT_TRUE(q.eof());
}

TEST_P(DatasetTest, NavigationSetsBofAndEof)
{
    Dataset q(&db->connection());
    // Two rows remain, NR 2 and NR 3.
    q.setSql(QStringLiteral("SELECT NR FROM KUNDE WHERE NR > 1 ORDER BY NR"));
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    q.next();
    EXPECT_EQ(q.fieldByName("NR")->asInteger(), 3);
    // Stepping past the end sets eof but leaves the dataset on the last row, so the fields keep
    // their values.
    q.next();
    EXPECT_TRUE(q.eof());
    EXPECT_EQ(q.fieldByName("NR")->asInteger(), 3);
    q.prior();
    // The first prior() goes from row 2 to row 1; this second one finds no row before it and sets
    // bof, with the position still at 1.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.recNo(), 1);
    // A position beyond the last row is refused with false.
    EXPECT_FALSE(q.moveTo(3));

    Dataset empty(&db->connection());
    empty.setSql(QStringLiteral("SELECT NR FROM KUNDE WHERE NR < 0"));
    empty.open();
    // With no rows, bof and eof hold together. The fields exist all the same and read as NULL,
    // while an unknown name still throws.
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_TRUE(empty.fieldByName("NR")->isNull());
    EXPECT_THROW(empty.fieldByName("GIBTS_NICHT"), DbError);
}

TEST_P(DatasetTest, InsertAndDeleteThroughTheDataset)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT * FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    q.append();
    q.fieldByName("NR")->setAsInteger(4);
    q.fieldByName("FILIALE")->setAsInteger(1);
    q.fieldByName("NAME")->setAsString(QStringLiteral("Dörte"));
    q.fieldByName("AKTIV")->setAsBoolean(false);
    q.post();
    EXPECT_EQ(q.recordCount(), 5);
    // The new row becomes the current one, at the end of the list.
    EXPECT_EQ(q.recNo(), 5);

    // A second row with the same key is refused by the database; the input stays.
    q.append();
    q.fieldByName("NR")->setAsInteger(4);
    q.fieldByName("FILIALE")->setAsInteger(1);
    q.fieldByName("NAME")->setAsString(QStringLiteral("Doppelt"));
    try {
        q.post();
        FAIL();
    } catch (const DbError& e) {
        // 23000 is the SQLSTATE for a violated constraint; text() turns it into wording for the
        // user.
        EXPECT_EQ(e.sqlState(), "23000");
        EXPECT_TRUE(e.text().contains(QStringLiteral("schon vorhanden")));
    }
    EXPECT_EQ(q.state(), Dataset::State::Insert);
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Doppelt");
    // The refused row has to be dropped, as q is moved and used for a delete further down.
    q.cancel();

    // A query without the key columns can still add rows.
    Dataset part(&db->connection());
    part.setSql(QStringLiteral("SELECT NAME, ORT FROM KUNDE WHERE NR = 4"));
    part.open();
    db->exec(QStringLiteral("ALTER TABLE KUNDE ALTER FILIALE SET DEFAULT 3"));
    db->exec(QStringLiteral("ALTER TABLE KUNDE ALTER NR SET DEFAULT 4"));
    // NR and FILIALE are not among the query's columns, so the insert has to leave them to the
    // defaults just set. The row becomes 4/3, which the check below looks for.
    part.append();
    part.fieldByName("NAME")->setAsString(QStringLiteral("Ohne Nr"));
    part.post();
    EXPECT_EQ(db->connection().selectValue(QStringLiteral("SELECT NAME FROM KUNDE WHERE NR = 4 AND FILIALE = 3")).toString(),
              QStringLiteral("Ohne Nr"));
    // Takes 4/3 out again, so that the final list shows only what q itself did.
    db->exec(QStringLiteral("DELETE FROM KUNDE WHERE FILIALE = 3"));

    ASSERT_TRUE(q.moveTo(1));
    // After the delete the following row moves up: 1/1 goes and 1/2 becomes current, hence FILIALE
    // 2.
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 4);
    EXPECT_EQ(q.fieldByName("FILIALE")->asInteger(), 2);
    // ORT was never set for the appended row, so it is NULL and its entry ends in a space.
    EXPECT_EQ(allRows(), (QStringList{"1/2 Anna Zittau", "2/1 Bernd Bautzen", "3/1 carla Löbau", "4/1 Dörte "}));
}

TEST_P(DatasetTest, IndexesFilterAndCalculatedFields)
{
    Dataset q(&db->connection());
    q.setObjectName("FDQ_Kunde");
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME, ORT, AKTIV FROM KUNDE"));
    // The calculated field is added before the open, and the query's own columns join it there.
    // The returned pointer stays usable through the openings of this test.
    Field* label = q.addField(QStringLiteral("ANZEIGE"), FieldType::String, FieldKind::InternalCalc);
    int calls = 0;
    q.setOnCalcFields([&](Dataset& d) {
        ++calls;
        d.fieldByName("ANZEIGE")->setAsString(d.fieldByName("NAME")->asString() + " (" + d.fieldByName("ORT")->asString() + ")");
    });
    // An index is given as its name, its fields in order and those of them that sort downwards.
    // NAME rises and FILIALE falls, so of the two Annas 1/2 (Zittau) comes before 1/1 (Görlitz).
    q.addIndex({QStringLiteral("Aktuell"), QStringLiteral("NAME;FILIALE"), QStringLiteral("FILIALE")});
    // The index name is matched without case and may be chosen before the open.
    q.setIndexName(QStringLiteral("aktuell"));
    q.open();
    // The hook ran once for each of the four rows.
    EXPECT_EQ(calls, 4);
    auto names = [&] {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << label->asString();
        return out;
    };
    EXPECT_EQ(names(), (QStringList{"Anna (Zittau)", "Anna (Görlitz)", "Bernd (Bautzen)", "carla (Löbau)"}));

    q.addIndex({QStringLiteral("Standard"), QStringLiteral("ORT"), QString()});
    // Changing the index re-sorts the rows already read; no new open is needed.
    q.setIndexName(QStringLiteral("Standard"));
    EXPECT_EQ(names().first(), "Bernd (Bautzen)");

    q.setFilter([](Dataset& d) { return d.fieldByName("AKTIV")->asBoolean(); });
    // Setting a filter does nothing by itself; this switch applies it. The inactive 1/2 drops out
    // and the other three keep their order by ORT.
    q.setFiltered(true);
    EXPECT_EQ(q.recordCount(), 3);
    EXPECT_EQ(names(), (QStringList{"Bernd (Bautzen)", "Anna (Görlitz)", "carla (Löbau)"}));
    q.setFiltered(false);
    // The filtered row was kept aside and not lost, so all four are back without reading again.
    EXPECT_EQ(q.recordCount(), 4);

    // Display properties of a field survive a new search with the same columns.
    q.fieldByName("AKTIV")->setDisplayValues(QStringLiteral("ja;nein"));
    q.fieldByName("AKTIV")->setDisplayLabel(QStringLiteral("Aktiv"));
    // Opening again keeps the chosen index too: Bautzen is still first and Zittau last, with AKTIV
    // true and false.
    q.open();
    q.first();
    EXPECT_EQ(q.fieldByName("AKTIV")->displayLabel(), "Aktiv");
    EXPECT_EQ(q.fieldByName("ORT")->asString(), "Bautzen");
    EXPECT_EQ(q.fieldByName("AKTIV")->displayText(), "ja");
    q.last();
    EXPECT_EQ(q.fieldByName("ORT")->asString(), "Zittau");
    EXPECT_EQ(q.fieldByName("AKTIV")->displayText(), "nein");
}

// A list that reads what its calculated fields need per block: the hook sees the keys of each
// block before any of its rows is calculated, also where every row is fetched at once, and a
// filter still decides on the calculated values; a row re-read on its own calls only the row hook.
TEST_P(DatasetTest, BlockHookSeesEachBlockBeforeItsRowsAreCalculated)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME FROM KUNDE ORDER BY NR, FILIALE"));
    // Four rows in blocks of three give one full block and one with a single row.
    q.setFetchBlockSize(3);
    q.addField(QStringLiteral("BLOCK"), FieldType::String, FieldKind::InternalCalc);
    QStringList blocks;
    QString current;
    // The hook receives the values of the named field for the rows of one block, repeats included:
    // "1,1,2" for 1/1, 1/2 and 2/1. It leaves them in current, where the row hook picks them up,
    // so each row records the block it was calculated with.
    q.setOnCalcBlock(QStringLiteral("nr"), [&](const QVariantList& keys) {
        QStringList k;
        for (const QVariant& v : keys)
            k << v.toString();
        current = k.join(QLatin1Char(','));
        blocks << current;
    });
    q.setOnCalcFields([&](Dataset& d) { d.fieldByName("BLOCK")->setAsString(current); });
    // The filter reads the calculated field, so it can only decide after the hooks have run. It is
    // not switched on yet, and the counts 3 and 4 below are unfiltered.
    q.setFilter([](Dataset& d) { return d.fieldByName("BLOCK")->asString() != QStringLiteral("3"); });
    q.open();
    EXPECT_EQ(blocks, QStringList{"1,1,2"});
    EXPECT_EQ(q.recordCount(), 3);
    q.fetchAll();
    EXPECT_EQ(blocks, (QStringList{"1,1,2", "3"}));
    EXPECT_EQ(q.recordCount(), 4);
    q.setFiltered(true);
    // The second block held only 3/1, whose BLOCK is "3", so that one row is filtered out.
    EXPECT_EQ(q.recordCount(), 3);
    q.setFiltered(false);

    // Every row at once goes in blocks of the block size as well.
    blocks.clear();
    q.setFetchBlockSize(2);
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    q.fetchAll();
    // With a size of two the keys 1, 1, 2, 3 split into "1,1" and "2,3", although fetchAll asked
    // for everything at once.
    EXPECT_EQ(blocks, (QStringList{"1,1", "2,3"}));
    q.last();
    EXPECT_EQ(q.fieldByName("BLOCK")->asString(), "2,3");
    // The marker shows which hook runs for a single row: BLOCK takes "allein" from the row hook,
    // while the number of blocks stays at two.
    current = QStringLiteral("allein");
    ASSERT_TRUE(q.refreshRecord());
    EXPECT_EQ(blocks.size(), 2);
    EXPECT_EQ(q.fieldByName("BLOCK")->asString(), "allein");
}

TEST_P(DatasetTest, RefreshRecordReadsWhatAnotherWorkstationWrote)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    // Position 3 is 2/1, Bernd.
    q.moveTo(3);
    Connection other; // the second workstation, with an attachment of its own
    other.setParams(db->params());
    other.open();
    other.execute(QStringLiteral("UPDATE KUNDE SET NAME = 'Berndt' WHERE NR = 2"));
    // What the other connection wrote does not reach the kept row until it is refreshed.
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Bernd");
    EXPECT_TRUE(q.refreshRecord());
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Berndt");
    other.execute(QStringLiteral("UPDATE KUNDE SET NAME = 'B.' WHERE NR = 2"));
    // The row may also be re-read with a statement of the caller's own, which here brings just
    // NAME. The position in the list does not change.
    EXPECT_TRUE(q.refreshRecord(QStringLiteral("SELECT NAME FROM KUNDE WHERE NR = 2 AND FILIALE = 1")));
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "B.");
    EXPECT_EQ(q.recNo(), 3);

    // A row deleted there is not found any more; the list keeps what it showed.
    other.execute(QStringLiteral("DELETE FROM KUNDE WHERE NR = 2"));
    EXPECT_FALSE(q.refreshRecord());
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "B.");

    // A list read with parameters is read again with them, its row found by its key.
    Dataset p(&db->connection());
    p.setSql(QStringLiteral("SELECT NR, FILIALE, NAME FROM KUNDE WHERE FILIALE = ? ORDER BY NR"));
    p.setParams({1});
    p.open();
    // 2/1 is deleted by now, so FILIALE 1 leaves 1/1 and 3/1, and position 2 is NR 3.
    ASSERT_EQ(p.recordCount(), 2);
    p.moveTo(2);
    other.execute(QStringLiteral("UPDATE KUNDE SET NAME = 'Carla' WHERE NR = 3"));
    EXPECT_TRUE(p.refreshRecord());
    EXPECT_EQ(p.fieldByName("NAME")->asString(), "Carla");
    // The parameter alone matches two rows; NR 3 shows that the refresh took the current one and
    // not the first.
    EXPECT_EQ(p.fieldByName("NR")->asInteger(), 3);
}

TEST_P(DatasetTest, TransactionRollsBackWholeStepOnFailure)
{
    {
        // The inner block matters: the rollback happens when tx goes out of scope, which must be
        // before the table is read back.
        Transaction tx(db->connection());
        db->exec(QStringLiteral("UPDATE KUNDE SET ORT = 'Halb' WHERE NR = 1"));
        // 2/1 exists already, so the insert fails. The update before it had succeeded and is
        // undone only because the whole step is left without a commit.
        EXPECT_THROW(db->exec(QStringLiteral("INSERT INTO KUNDE (NR, FILIALE) VALUES (2, 1)")), DbError);
        // leaving without commit: everything of the step is undone
    }
    EXPECT_EQ(allRows().at(0), "1/1 Anna Görlitz");
    {
        Transaction tx(db->connection());
        db->exec(QStringLiteral("UPDATE KUNDE SET ORT = 'Ganz' WHERE NR = 1"));
        tx.commit();
    }
    EXPECT_EQ(allRows().at(0), "1/1 Anna Ganz");
}

TEST_P(DatasetTest, SameColumnNameTwiceIsNumbered)
{
    Dataset q(&db->connection());
    // For NR 1 table a has two rows and b only the one with FILIALE 2, so both result rows show
    // Anna and Zittau.
    q.setSql(QStringLiteral("SELECT a.NAME, b.NAME, b.ORT FROM KUNDE a JOIN KUNDE b ON b.NR = a.NR AND b.FILIALE = 2"));
    q.open();
    ASSERT_EQ(q.fieldCount(), 3);
    // The first NAME keeps its name and the second gets a suffix; ORT occurs once and stays as it
    // is.
    EXPECT_EQ(q.field(1)->fieldName(), "NAME_1");
    EXPECT_EQ(q.fieldByName("name_1")->asString(), "Anna");
    EXPECT_EQ(q.fieldByName("ORT")->asString(), "Zittau");
}

TEST_P(DatasetTest, DatasetOutlivingItsConnectionFailsCleanly)
{
    // Held by pointer so that the connection can be destroyed while q is still alive.
    auto conn = std::make_unique<Connection>();
    conn->setParams(db->params()); // a second attachment beside the fixture's
    conn->open();
    Dataset q(conn.get());
    q.setSql(QStringLiteral("SELECT * FROM KUNDE"));
    q.open();
    {
        // tx is still in scope when its connection goes, so its own end also has to cope with
        // that.
        Transaction tx(*conn);
        conn->execute(QStringLiteral("DELETE FROM KUNDE"));
        conn.reset(); // closing with an open step undoes it
    }
    // The dataset was closed along with its connection, and opening it again reports an error. The
    // four rows are counted through the fixture's connection, which shows that the DELETE was
    // undone.
    EXPECT_FALSE(q.isOpen());
    EXPECT_THROW(q.open(), DbError);
    EXPECT_EQ(allRows().size(), 4);
}

TEST_P(DatasetTest, ParametersAreBoundAtOpenAndExecuteAndForgottenWithANewText)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR FROM KUNDE WHERE NAME = ? AND FILIALE = ?"));
    // Values belong to the question marks in order: NAME Anna with FILIALE 2 is the single row
    // 1/2.
    q.setParams({QStringLiteral("Anna"), 2});
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.fieldByName("NR")->asInteger(), 1);

    // A text that is data, not SQL.
    q.setParams({QStringLiteral("' OR ''='"), 1});
    // The text is still the one set above, only the values are new. The quote characters are
    // compared as part of a name, and no customer is called that.
    q.open();
    EXPECT_EQ(q.recordCount(), 0);

    q.setSql(QStringLiteral("UPDATE KUNDE SET ORT = ? WHERE NR = ?"));
    // A new text drops the old values, so they cannot be bound to question marks they were not
    // meant for.
    EXPECT_TRUE(q.params().isEmpty());
    q.setParams({QStringLiteral("Görlitz-Ost"), 2});
    // execute returns the number of rows changed, here the one with NR 2.
    EXPECT_EQ(q.execute(), 1);
    EXPECT_TRUE(allRows().contains(QStringLiteral("2/1 Bernd Görlitz-Ost")));

    // Too few or too many values are refused before anything runs.
    q.setParams({QStringLiteral("x")});
    EXPECT_THROW(q.execute(), DbError);
    q.setSql(QStringLiteral("SELECT NR FROM KUNDE WHERE NR = ?"));
    // One value is needed and none is set, as the new text has just cleared them.
    EXPECT_THROW(q.open(), DbError);
    EXPECT_FALSE(q.isOpen());
    q.setParams({1, 2});
    EXPECT_THROW(q.open(), DbError);
    EXPECT_EQ(allRows().size(), 4);
}

// A list read with parameters (the lines of one head) changes and deletes its rows by their
// keys alone; its parameters stay those of its reading.
TEST_P(DatasetTest, ListReadWithParametersChangesAndDeletesItsRowsByTheirKeys)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR, FILIALE, NAME, ORT FROM KUNDE WHERE FILIALE = ? ORDER BY NR"));
    q.setParams({1});
    q.open();
    // FILIALE 1 selects 1/1, 2/1 and 3/1; 1/2 must stay untouched throughout.
    ASSERT_EQ(q.recordCount(), 3);
    ASSERT_TRUE(q.moveTo(1));
    q.edit();
    q.fieldByName("ORT")->setAsString(QStringLiteral("Kamenz"));
    q.post();
    ASSERT_TRUE(q.moveTo(2));
    q.deleteRecord();
    EXPECT_EQ(q.recordCount(), 2);
    EXPECT_EQ(allRows(), (QStringList{"1/1 Anna Kamenz", "1/2 Anna Zittau", "3/1 carla Löbau"}));
    q.close();
    // No parameters are set again here. The value 1 has survived the post and the delete, or this
    // open would fail for want of a value.
    q.open();
    EXPECT_EQ(q.recordCount(), 2);
}

// Every column type as the client delivers it (Statement::value), compared with what the
// dataset keeps for it: read straight from the fetched row, through the calculated-fields hook,
// and after a post of another column of the same row.
TEST_P(DatasetTest, KeptRowsGiveBackEveryColumnTypeAsFetched)
{
    // One column per type, with both kinds of CHAR, VARCHAR and BLOB: text and plain bytes.
    db->exec(QStringLiteral(
        "RECREATE TABLE TYPEN (ID INTEGER NOT NULL PRIMARY KEY, S SMALLINT, I INTEGER, B BIGINT, N NUMERIC(10,2), "
        "N18 NUMERIC(18,4), F FLOAT, D DOUBLE PRECISION, BO BOOLEAN, TS TIMESTAMP, DA DATE, TI TIME, V VARCHAR(20), "
        "C CHAR(5), OC CHAR(4) CHARACTER SET OCTETS, VO VARCHAR(6) CHARACTER SET OCTETS, M BLOB SUB_TYPE TEXT, BL BLOB)"));
    {
        Transaction tx(db->connection());
        Statement ins(db->connection(), QStringLiteral("INSERT INTO TYPEN VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QByteArray big(100 * 1024, '\0'); // larger than a block of kept rows: a block of its own
        // As 7 is odd, the pattern runs through all 256 byte values, zero included, before it
        // repeats.
        for (int i = 0; i < big.size(); ++i)
            big[i] = static_cast<char>(i * 7);
        // Row 1 is NULL but for its key, row 2 has low limits and empty texts, row 3 high limits
        // and long content. The BIGINT values are 2^53 + 1 and its negative, which a detour
        // through a double would change. Dates are day numbers with the time as fraction: 46380.75
        // is 24 December 2026, 18:00.
        const QList<QVariant> rows[] = {
            {1, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
            {2, -32768, INT32_MIN, qint64(-9007199254740993LL), -12345678.91, 12345.6789, 1.5, -0.1, false, 46380.75,
             46380.0, 0.5, QString(), QString(), QByteArray(4, '\0'), QByteArray(), QString(), QByteArray()},
            {3, 32767, INT32_MAX, qint64(9007199254740993LL), 0.01, -0.0001, -3.25, 1e300, true, 2.5, -700.0, 0.999988426,
             QStringLiteral("Łódź € straße"), QStringLiteral("ab "), QByteArray("\x01\x02 ", 3), QByteArray("\x00\xff\x20", 3),
             QStringLiteral("Zeile 1\r\nZeile 2 ÄÖÜ"), big},
        };
        for (const auto& r : rows) {
            for (int i = 0; i < r.size(); ++i)
                ins.setValue(i, r[i]);
            ins.execute();
        }
        tx.commit();
    }
    // Reads the table directly through a Statement on every call, so after a post the comparison
    // uses the new contents.
    auto expected = [&] {
        std::vector<std::vector<QVariant>> out;
        Statement s(db->connection(), QStringLiteral("SELECT * FROM TYPEN ORDER BY ID"));
        s.openCursor();
        while (s.fetch()) {
            out.emplace_back();
            for (int i = 0; i < s.columnCount(); ++i)
                out.back().push_back(s.value(i));
        }
        return out;
    };
    // Walks the dataset beside the directly read rows, both in order of ID. Only the query's own
    // columns are compared; a calculated field comes after them and is not reached.
    auto compare = [&](Dataset& q, const char* how) {
        SCOPED_TRACE(how);
        const auto want = expected();
        ASSERT_EQ(q.recordCount(), static_cast<int>(want.size()));
        int r = 0;
        for (q.first(); !q.eof(); q.next(), ++r)
            for (size_t i = 0; i < want[static_cast<size_t>(r)].size(); ++i) {
                const QVariant& w = want[static_cast<size_t>(r)][i];
                Field* f = q.field(static_cast<int>(i));
                SCOPED_TRACE(QStringLiteral("Zeile %1 Feld %2").arg(r + 1).arg(f->fieldName()).toStdString());
                // The type is checked separately, since QVariant can find numbers of different
                // types equal.
                EXPECT_EQ(f->value().typeId(), w.typeId());
                EXPECT_EQ(f->value(), w);
                EXPECT_EQ(f->isNull(), !w.isValid());
                // The same value is also read by row and column, both counted from 0, without
                // going through the current row's field.
                EXPECT_EQ(q.value(r, static_cast<int>(i)), w);
            }
    };
    ASSERT_FALSE(QVariant(QStringLiteral("x")).isNull()); // an empty text must stay apart from NULL
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT * FROM TYPEN ORDER BY ID"));
    q.open();
    compare(q, "gelesen");

    Dataset calc(&db->connection());
    calc.setSql(q.sql());
    calc.addField(QStringLiteral("LAENGE"), FieldType::Integer, FieldKind::InternalCalc);
    // The hook reads the blob of each row as it is calculated, so the large one is also read on
    // this path.
    calc.setOnCalcFields([](Dataset& d) { d.fieldByName("LAENGE")->setAsInteger(static_cast<int>(d.fieldByName("BL")->asBytes().size())); });
    calc.open();
    compare(calc, "mit berechnetem Feld");
    calc.last();
    // The last row is ID 3, the one with the large blob.
    EXPECT_EQ(calc.fieldByName("LAENGE")->asInteger(), 100 * 1024);

    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        // A NULL text reads as empty, so row 1 gets "!" and is no longer NULL. All other columns
        // are left alone and must come out of the post unchanged.
        q.fieldByName("V")->setAsString(q.fieldByName("V")->asString() + "!");
        q.post();
    }
    compare(q, "nach dem Speichern");
    q.first();
    EXPECT_EQ(q.fieldByName("V")->asString(), "!");
    EXPECT_TRUE(q.fieldByName("M")->isNull());
    q.next();
    // Row 2 was stored with an empty text in M, row 1 with NULL; the post of V must not blur the
    // two.
    EXPECT_FALSE(q.fieldByName("M")->isNull()) << "ein leerer Text ist kein NULL";
    EXPECT_EQ(q.fieldByName("M")->asString(), "");
}

// Many rows over many blocks: every value stays with its row through sorting, filtering,
// editing (the changed row is kept anew) and the re-reading of one row.
TEST_P(DatasetTest, ManyKeptRowsStayWholeThroughSortFilterEditAndRefresh)
{
    constexpr int kRows = 3000; // some 600 KB of text: several blocks
    db->exec(QStringLiteral("RECREATE TABLE LANG (ID INTEGER NOT NULL PRIMARY KEY, T VARCHAR(300), W DOUBLE PRECISION)"));
    // The length depends on the ID, from 50 to 299 characters, and fits VARCHAR(300). ID 7 gives
    // 57, for example. A text that ended up with another row would differ in number or length.
    auto text = [](int id) { return QStringLiteral("Zeile %1 ").arg(id).leftJustified(50 + id % 250, QChar(u'ä')); };
    {
        Transaction tx(db->connection());
        Statement ins(db->connection(), QStringLiteral("INSERT INTO LANG VALUES (?, ?, ?)"));
        for (int id = 1; id <= kRows; ++id) {
            ins.setInt(0, id);
            ins.setString(1, text(id));
            // Every third row has no W, which makes 1000 of the 3000.
            ins.setValue(2, id % 3 ? QVariant(id * 0.5) : QVariant());
            ins.run();
        }
        tx.commit();
    }
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT ID, T, W FROM LANG"));
    q.open();
    q.fetchAll();
    ASSERT_EQ(q.recordCount(), kRows);
    // Sorted downwards by ID, position n holds ID 3000 - n + 1. The query itself has no ORDER BY.
    q.addIndex({QStringLiteral("Rueckwaerts"), QStringLiteral("ID"), QStringLiteral("ID")});
    q.setIndexName(QStringLiteral("Rueckwaerts"));
    // Checks that IDs strictly fall and that each row still has its own text and W. It expects
    // "geändert" for ID 1500, so it can only be used after that edit.
    auto checkAll = [&](int expectedCount) {
        int n = 0;
        int previous = INT_MAX;
        for (q.first(); !q.eof(); q.next(), ++n) {
            const int id = q.fieldByName("ID")->asInteger();
            ASSERT_LT(id, previous);
            previous = id;
            const QString want = id == 1500 ? QStringLiteral("geändert") : text(id);
            ASSERT_EQ(q.fieldByName("T")->asString(), want) << id;
            ASSERT_EQ(q.fieldByName("W")->isNull(), id % 3 == 0) << id;
            if (id % 3) {
                ASSERT_EQ(q.fieldByName("W")->asFloat(), id * 0.5) << id;
            }
        }
        EXPECT_EQ(n, expectedCount);
    };
    // 3000 - 1500 + 1 = 1501 is the position of ID 1500.
    ASSERT_TRUE(q.moveTo(kRows - 1500 + 1));
    ASSERT_EQ(q.fieldByName("ID")->asInteger(), 1500);
    q.edit();
    q.fieldByName("T")->setAsString(QStringLiteral("geändert"));
    q.post();
    checkAll(kRows);

    q.setFilter([](Dataset& d) { return d.fieldByName("W")->isNull(); });
    q.setFiltered(true);
    // 1500 is divisible by 3, so the edited row is among the 1000 filtered ones and is checked
    // again here.
    checkAll(kRows / 3);
    q.setFiltered(false);

    db->exec(QStringLiteral("UPDATE LANG SET W = 7 WHERE ID = 3"));
    // ID 3 stands at position 2998. Its W was NULL and is now 7, so checkAll would no longer hold
    // after this refresh.
    ASSERT_TRUE(q.moveTo(kRows - 3 + 1));
    ASSERT_TRUE(q.refreshRecord());
    EXPECT_EQ(q.fieldByName("W")->asFloat(), 7.0);
    EXPECT_EQ(q.fieldByName("T")->asString(), text(3));
    EXPECT_EQ(q.recNo(), kRows - 3 + 1);
}

// A query may drop all its fields: those added by hand and those kept from earlier searches
// with their display properties; the next open makes the query's own columns afresh.
TEST_P(DatasetTest, RemovedFieldsAreMadeAfreshFromTheNextOpen)
{
    Dataset q(&db->connection());
    q.setSql(QStringLiteral("SELECT NR, NAME FROM KUNDE ORDER BY NR"));
    q.addField(QStringLiteral("ANZEIGE"), FieldType::String, FieldKind::Calculated, 20);
    q.open();
    q.fieldByName("NAME")->setDisplayLabel(QStringLiteral("Kunde"));
    EXPECT_EQ(q.fieldCount(), 3);
    // With the query open the call is refused, and the checks after it show that no field was
    // lost.
    EXPECT_THROW(q.removeFields(), DbError) << "nur bei geschlossener Abfrage";
    EXPECT_EQ(q.fieldCount(), 3);
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Anna");

    q.close();
    q.removeFields();
    EXPECT_EQ(q.fieldCount(), 0);
    EXPECT_EQ(q.findField("NAME"), nullptr);
    EXPECT_EQ(q.findField("ANZEIGE"), nullptr);
    // A column of an earlier query that was kept aside is gone as well.
    q.setSql(QStringLiteral("SELECT NR, NAME FROM KUNDE ORDER BY NR"));
    q.open();
    ASSERT_EQ(q.fieldCount(), 2);
    // The label is the plain column name again: "Kunde" went with the field that carried it.
    EXPECT_EQ(q.fieldByName("NAME")->displayLabel(), "NAME");
    EXPECT_EQ(q.fieldByName("NAME")->asString(), "Anna");
    EXPECT_EQ(q.findField("ANZEIGE"), nullptr);
}

// Display properties are given to a field once, as an open makes it: a new search, another
// text or a filter keeps them (and what the program set later), and only fields made afresh
// meet the hook again. A grid over the dataset shows them as its column titles throughout.
TEST_P(DatasetTest, NewFieldsGetTheirDisplayPropertiesOnceAndKeepThemAcrossOpens)
{
    Dataset q(&db->connection());
    QStringList made;
    // The hook is called with a field as it is made, when its name and type are already known.
    // Boolean fields get the texts "aktiv" for true and an empty one for false.
    q.setOnFieldCreated([&made](Field& f) {
        made << f.fieldName();
        f.setDisplayLabel(QStringLiteral("Titel ") + f.fieldName().toLower());
        if (f.dataType() == FieldType::Boolean)
            f.setDisplayValues(QStringLiteral("aktiv;"));
    });
    q.addField(QStringLiteral("ANZEIGE"), FieldType::String, FieldKind::Calculated, 20);
    DatasetModel model(&q);
    // Asks the model and not the dataset, so each check also shows that the grid's columns
    // followed the open.
    auto titles = [&model] {
        QStringList out;
        for (int c = 0; c < model.columnCount(); ++c)
            out << model.headerData(c, Qt::Horizontal).toString();
        return out;
    };
    auto aktivTexts = [&q] {
        QStringList out;
        for (q.first(); !q.eof(); q.next())
            out << q.fieldByName("AKTIV")->displayText();
        return out;
    };

    q.setSql(QStringLiteral("SELECT NR, NAME, AKTIV FROM KUNDE ORDER BY NR, FILIALE"));
    q.open();
    EXPECT_EQ(made, (QStringList{"NR", "NAME", "AKTIV"})) << "the calculated field is the program's own";
    EXPECT_EQ(titles(), (QStringList{"Titel nr", "Titel name", "Titel aktiv", "ANZEIGE"}));
    EXPECT_EQ(aktivTexts(), (QStringList{"aktiv", "", "aktiv", "aktiv"}));
    // Set after the hook ran. Were the hook called again for this field, "Titel name" would
    // replace it in the steps below.
    q.fieldByName("NAME")->setDisplayLabel(QStringLiteral("Kunde"));

    // Each step gives the fields that must be newly made and the titles in the query's column
    // order, with the calculated field last. NAME is absent in the third step and returns in the
    // fourth still titled "Kunde", without being made again.
    struct Step {
        const char* what;
        const char* sql;
        QStringList made;
        QStringList titles;
    };
    const Step steps[] = {
        {"the same search again", "SELECT NR, NAME, AKTIV FROM KUNDE ORDER BY NR, FILIALE", {},
         {"Titel nr", "Kunde", "Titel aktiv", "ANZEIGE"}},
        {"another search", "SELECT NR, NAME, AKTIV FROM KUNDE WHERE NAME LIKE 'A%' ORDER BY NR, FILIALE", {},
         {"Titel nr", "Kunde", "Titel aktiv", "ANZEIGE"}},
        {"a text without NAME, with ORT", "SELECT NR, ORT, AKTIV FROM KUNDE ORDER BY NR, FILIALE", {"ORT"},
         {"Titel nr", "Titel ort", "Titel aktiv", "ANZEIGE"}},
        {"NAME back, as kept aside", "SELECT ORT, NAME, NR, AKTIV FROM KUNDE ORDER BY NR, FILIALE", {},
         {"Titel ort", "Kunde", "Titel nr", "Titel aktiv", "ANZEIGE"}},
    };
    for (const Step& s : steps) {
        made.clear();
        q.close();
        q.setSql(QString::fromLatin1(s.sql));
        q.open();
        EXPECT_EQ(made, s.made) << s.what;
        EXPECT_EQ(titles(), s.titles) << s.what;
        // 1/1 is active and comes first in every step, also with names limited to A.
        EXPECT_EQ(aktivTexts().first(), "aktiv") << s.what;
    }
    q.setFilter([](Dataset& d) { return !d.fieldByName("AKTIV")->asBoolean(); });
    q.setFiltered(true);
    // Only 1/2 is inactive, and its text is the empty one.
    EXPECT_EQ(aktivTexts(), QStringList{""});
    EXPECT_EQ(q.fieldByName("NAME")->displayLabel(), "Kunde");
    q.setFiltered(false);

    // Dropped fields are made afresh and meet the hook again; what the program set is gone.
    made.clear();
    q.close();
    q.removeFields();
    q.setSql(QStringLiteral("SELECT NR, NAME FROM KUNDE ORDER BY NR"));
    q.open();
    EXPECT_EQ(made, (QStringList{"NR", "NAME"}));
    // The program's own field went too, so ANZEIGE is missing from the titles.
    EXPECT_EQ(titles(), (QStringList{"Titel nr", "Titel name"}));
}

// Runs each TEST_P of the fixture once per mode, with the mode in the test's name. The plain tests
// further down are not part of this.
INSTANTIATE_TEST_SUITE_P(Modes, DatasetTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::data::testing

namespace korv::data::testing {
namespace {

TEST(FindDatasetTest, WindowsFindTheirDatasetsByNameWithoutCase)
{
    // The datasets need no connection to be found. One hangs directly on the window, the other one
    // level deeper on the panel, and their parents delete them.
    QObject window;
    QObject panel(&window);
    auto* a = new Dataset(nullptr, &window);
    a->setObjectName(QStringLiteral("FDQ_Kunde"));
    auto* b = new Dataset(nullptr, &panel);
    b->setObjectName(QStringLiteral("FDQ_Artikel"));
    // Blanks and case are ignored and nested children are searched; an unknown name or no window
    // at all gives a null pointer.
    EXPECT_EQ(findDataset(&window, QStringLiteral(" fdq_artikel ")), b);
    EXPECT_EQ(findDataset(&window, QStringLiteral("FDQ_KUNDE")), a);
    EXPECT_EQ(findDataset(&window, QStringLiteral("FDQ_Rad")), nullptr);
    EXPECT_EQ(findDataset(nullptr, QStringLiteral("FDQ_Kunde")), nullptr);
}

// A field is kept across openings by its name; what it says of its column follows the column of
// each opening, also when a statement of the same names brings other types, sizes or origins.
TEST(FieldReopenTest, KeptFieldsDescribeTheColumnsOfEachOpening)
{
    TestDatabase db;
    db.exec({QStringLiteral("CREATE TABLE SPALTEN (NR INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"),
             QStringLiteral("INSERT INTO SPALTEN (NR, NAME) VALUES (1, 'eins')")});
    Dataset q(&db.connection());
    // The first two cases are alike, for a plain reopening. After that a CAST changes the type of
    // NR, NULLIF makes it nullable and so no longer required, and a CAST of NAME changes its size
    // and takes away its table. The last case must bring every property back.
    const struct {
        const char* sql;
        FieldType nrType;
        bool nrRequired;
        int nameSize;
        const char* nameTable;
    } cases[] = {
        {"SELECT NR, NAME FROM SPALTEN", FieldType::Integer, true, 20, "SPALTEN"},
        {"SELECT NR, NAME FROM SPALTEN", FieldType::Integer, true, 20, "SPALTEN"},
        {"SELECT CAST(NR AS VARCHAR(5)) AS NR, NAME FROM SPALTEN", FieldType::String, true, 20, "SPALTEN"},
        {"SELECT NULLIF(NR, 0) AS NR, NAME FROM SPALTEN", FieldType::Integer, false, 20, "SPALTEN"},
        {"SELECT NR, CAST(NAME AS VARCHAR(40)) AS NAME FROM SPALTEN", FieldType::Integer, true, 40, ""},
        {"SELECT NR, NAME FROM SPALTEN", FieldType::Integer, true, 20, "SPALTEN"},
    };
    // Holds the field object of the previous round; from the second round on the same object must
    // come back.
    const Field* name = nullptr;
    for (const auto& c : cases) {
        q.close();
        q.setSql(QString::fromLatin1(c.sql));
        q.open();
        const Field* nr = q.fieldByName(QStringLiteral("NR"));
        EXPECT_EQ(nr->dataType(), c.nrType) << c.sql;
        EXPECT_EQ(nr->required(), c.nrRequired) << c.sql;
        EXPECT_EQ(nr->asString(), "1") << c.sql;
        const Field* n = q.fieldByName(QStringLiteral("NAME"));
        EXPECT_EQ(n->size(), c.nameSize) << c.sql;
        EXPECT_EQ(n->tableName(), QLatin1String(c.nameTable)) << c.sql;
        EXPECT_EQ(n->asString(), "eins") << c.sql;
        if (name) {
            EXPECT_EQ(n, name) << c.sql << ": the same field object";
        }
        name = n;
    }
}

TEST(FieldInputTest, EntriesTakeTheFieldsTypeOrAreRefusedWithoutChange)
{
    TestDatabase db;
    db.exec({QStringLiteral("CREATE TABLE EINGABE (ID INTEGER NOT NULL PRIMARY KEY, N SMALLINT, B BIGINT, "
                            "D DOUBLE PRECISION, BO BOOLEAN, TS TIMESTAMP, S VARCHAR(5))"),
             QStringLiteral("INSERT INTO EINGABE (ID, N, D, S) VALUES (1, 7, 1.5, 'alt')")});
    Dataset q(&db.connection());
    q.setSql(QStringLiteral("SELECT * FROM EINGABE"));
    q.open();
    // All cases share one edit, so each starts from what the accepted ones before it left.
    q.edit();
    // 40000 is beyond SMALLINT, which ends at 32767. For D a comma is the decimal sign and a dot
    // before it groups thousands, so "1.234,5" is 1234.5, while a lone dot in "2.5" is taken as
    // decimal. A date becomes its day number, and a number put into text is cut to five
    // characters.
    const struct {
        const char* field;
        QVariant input;
        QVariant stored;  // invalid: refused, the old value stays
    } cases[] = {
        {"N", QStringLiteral(" 12 "), 12},
        {"N", QStringLiteral("40000"), {}},
        {"N", QStringLiteral("zwölf"), {}},
        {"B", QStringLiteral("9007199254740993"), qint64(9007199254740993LL)},
        {"D", QStringLiteral("12,5"), 12.5},
        {"D", QStringLiteral("1.234,5"), 1234.5},
        {"D", QStringLiteral("2.5"), 2.5},
        {"D", QStringLiteral("abc"), {}},
        {"BO", QStringLiteral("ja"), true},
        {"BO", QStringLiteral("vielleicht"), {}},
        {"TS", QDate(2026, 12, 24), 46380.0},
        {"S", 12345678, QStringLiteral("12345")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.input.toString().toStdString());
        Field* f = q.fieldByName(c.field);
        // Taken anew for each case: when "40000" is refused, N holds the 12 entered just before
        // and no longer the 7 from the table.
        const QVariant before = f->value();
        if (c.stored.isValid()) {
            f->setValue(c.input);
            EXPECT_EQ(f->value(), c.stored);
        } else {
            try {
                f->setValue(c.input);
                FAIL() << "angenommen";
            } catch (const DbError& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("für das Feld %1").arg(c.field))) << e.what();
            }
            EXPECT_EQ(f->value(), before);
        }
    }
    // Blank input into a number field means NULL, not zero and not an error.
    q.fieldByName("N")->setAsString(QStringLiteral("  "));
    EXPECT_TRUE(q.fieldByName("N")->isNull());
    q.post();
    // 2.5 was the last value D accepted, as "abc" was refused after it. N comes back as an invalid
    // variant, which stands for NULL.
    EXPECT_EQ(db.connection().selectValue(QStringLiteral("SELECT D FROM EINGABE")).toDouble(), 2.5);
    EXPECT_FALSE(db.connection().selectValue(QStringLiteral("SELECT N FROM EINGABE")).isValid());
}

} // namespace
} // namespace korv::data::testing
