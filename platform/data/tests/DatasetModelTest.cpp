// A grid over a dataset: headers from display labels, Boolean display texts, hidden fields
// left out, and further blocks fetched as the grid scrolls down.
#include "DataTestSupport.h"

#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"

#include <QApplication>
#include <QScrollBar>
#include <QHeaderView>
#include <QTableView>

namespace korv::data::testing {

namespace {

// Runs DatasetModel over a real Dataset on a test database and under a QTableView, so that titles,
// texts, fetching and resets are checked as a grid meets them. Data goes from the query into the
// dataset's fields and from there through the model; edits and closing come back to the model the
// same way. The dataset is opened before its fields are given display properties, and the model
// takes its columns from the visible fields.
TEST(DatasetModelTest, GridShowsLabelsTextsAndFetchesWhileScrolling)
{
    TestDatabase db;
    // Odd IDs are false, even ones true, and PREIS is ID * 1.5, so every expected text below
    // follows from the row number.
    db.exec({QStringLiteral("CREATE TABLE RAD (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20), LEIHBAR BOOLEAN, "
                            "PREIS DOUBLE PRECISION)"),
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 200) DO BEGIN "
                            "INSERT INTO RAD VALUES (:I, 'Rad ' || :I, MOD(:I, 2) = 0, :I * 1.5); I = I + 1; END END")});
    Dataset q(&db.connection());
    q.setSql(QStringLiteral("SELECT ID, NAME, LEIHBAR, PREIS FROM RAD ORDER BY ID"));
    q.open();
    q.fieldByName("NAME")->setDisplayLabel(QStringLiteral("Bezeichnung"));
    q.fieldByName("LEIHBAR")->setDisplayValues(QStringLiteral("ja;nein"));
    q.fieldByName("PREIS")->setCurrency(true);
    q.fieldByName("ID")->setVisible(false);

    DatasetModel model(&q);
    // With ID hidden the model columns are 0 NAME, 1 LEIHBAR and 2 PREIS.
    model.refreshColumns();
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Bezeichnung");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "LEIHBAR");
    EXPECT_EQ(model.rowCount(), 60);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Rad 1");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "nein");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "ja");
    // Model row 2 is ID 3: 3 * 1.5 = 4.5, written with a decimal comma, two places and the euro
    // sign because the field is a currency.
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), QStringLiteral("4,50 €"));

    QTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
    // The rows arrive as 60, 120, 180 and 200, so three rounds are enough; the limit of 20 ends
    // the loop should canFetchMore stay true.
    for (int i = 0; i < 20 && model.canFetchMore({}); ++i) {
        view.scrollToBottom();
        QApplication::processEvents();
    }
    EXPECT_EQ(model.rowCount(), 200);
    EXPECT_EQ(q.recordCount(), 200);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_EQ(model.data(model.index(199, 0)).toString(), "Rad 200");

    // An edit shows in the grid at once; closing empties it.
    q.moveTo(5);
    // Dataset positions count from 1 and model rows from 0, so position 5 is read as index 4.
    q.edit();
    q.fieldByName("NAME")->setAsString(QStringLiteral("Lastenrad"));
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), "Lastenrad");
    q.post();
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), "Lastenrad");
    q.close();
    EXPECT_EQ(model.rowCount(), 0);
}

// A new search closes the query and opens it again. With the same fields the view keeps what the
// user made of its columns; other fields give other columns; a query that lost its fields while
// closed shows nothing instead of reaching for them.
TEST(DatasetModelTest, SameColumnsKeepTheirWidthsOrderAndLabelsAcrossReopening)
{
    TestDatabase db;
    db.exec({QStringLiteral("CREATE TABLE RAD (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20), FARBE VARCHAR(20))"),
             QStringLiteral("INSERT INTO RAD VALUES (1, 'Stadtrad', 'rot')"),
             QStringLiteral("INSERT INTO RAD VALUES (2, 'Lastenrad', 'blau')"),
             QStringLiteral("INSERT INTO RAD VALUES (3, 'Tandem', 'grün')")});
    Dataset q(&db.connection());
    q.setSql(QStringLiteral("SELECT ID, NAME, FARBE FROM RAD ORDER BY ID"));
    q.open();
    DatasetModel model(&q);
    QTableView view;
    view.setModel(&model);
    view.show();
    QApplication::processEvents();
    int resets = 0;
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++resets; });
    // The header is addressed by model column: NAME gets a width, FARBE moves to the front, ID is
    // hidden. A model reset would lose this, hence the counter.
    view.horizontalHeader()->resizeSection(1, 177);
    view.horizontalHeader()->moveSection(2, 0);
    view.horizontalHeader()->hideSection(0);

    q.close();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "NAME");
    q.fieldByName("FARBE")->setDisplayLabel(QStringLiteral("Farbe"));
    q.setSql(QStringLiteral("SELECT ID, NAME, FARBE FROM RAD WHERE ID > 1 ORDER BY ID"));
    q.open();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "Lastenrad");
    // The label was set while the query was closed; it shows after the open without a reset.
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Farbe");
    EXPECT_EQ(view.horizontalHeader()->sectionSize(1), 177);
    EXPECT_EQ(view.horizontalHeader()->visualIndex(2), 0);
    EXPECT_TRUE(view.horizontalHeader()->isSectionHidden(0));

    q.close();
    // Three columns become one, which takes exactly one reset. Column 0 is now NAME, so the hiding
    // of the former column 0 must not stick to it.
    q.setSql(QStringLiteral("SELECT NAME FROM RAD ORDER BY NAME"));
    q.open();
    EXPECT_EQ(resets, 1);
    ASSERT_EQ(model.columnCount(), 1);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Lastenrad");
    EXPECT_FALSE(view.horizontalHeader()->isSectionHidden(0));

    q.close();
    q.removeFields();
    EXPECT_EQ(model.fieldAt(0), nullptr);
    // The title still answers although the field behind it is gone; the repaint then makes the
    // view draw in this state.
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "NAME");
    view.viewport()->repaint();
}

} // namespace
} // namespace korv::data::testing
