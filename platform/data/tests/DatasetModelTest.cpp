// A grid over a dataset: headers from display labels, Boolean display texts, hidden fields
// left out, and further blocks fetched as the grid scrolls down.
#include "DataTestSupport.h"

#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>

namespace korv::data::testing {

namespace {

TEST(DatasetModelTest, GridShowsLabelsTextsAndFetchesWhileScrolling)
{
    TestDatabase db;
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
    model.refreshColumns();
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Bezeichnung");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "LEIHBAR");
    EXPECT_EQ(model.rowCount(), 60);
    EXPECT_EQ(model.data(model.index(0, 0)).toString(), "Rad 1");
    EXPECT_EQ(model.data(model.index(0, 1)).toString(), "nein");
    EXPECT_EQ(model.data(model.index(1, 1)).toString(), "ja");
    EXPECT_EQ(model.data(model.index(2, 2)).toString(), QStringLiteral("4,50 €"));

    QTableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    QApplication::processEvents();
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
    q.edit();
    q.fieldByName("NAME")->setAsString(QStringLiteral("Lastenrad"));
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), "Lastenrad");
    q.post();
    EXPECT_EQ(model.data(model.index(4, 0)).toString(), "Lastenrad");
    q.close();
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace korv::data::testing
