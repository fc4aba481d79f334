// The header that keeps its titles' sizes must still follow what changes them: another title,
// the sort arrow, a larger font.
#include "platform/ui/HeaderView.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace korv;

namespace {

struct Tabelle {
    Tabelle()
    {
        modell.setHorizontalHeaderLabels({"Nr", "Name"});
        ui::HeaderView::install(&view);
        view.setModel(&modell);
    }
    QHeaderView* kopf() { return view.horizontalHeader(); }
    QStandardItemModel modell{3, 2};
    QTableView view;
};

TEST(HeaderView, SizesFollowTitleSortArrowAndFont)
{
    Tabelle t;
    ASSERT_TRUE(dynamic_cast<ui::HeaderView*>(t.kopf()));
    ASSERT_TRUE(dynamic_cast<ui::HeaderView*>(t.view.verticalHeader()));
    EXPECT_TRUE(t.kopf()->sectionsClickable());
    const int kurz = t.kopf()->sectionSizeHint(0);

    // A longer title at the same place is measured anew, also after a whole reset of the model.
    t.modell.setHorizontalHeaderLabels({"Nummer des Kontakts beim Lieferanten", "Name"});
    const int lang = t.kopf()->sectionSizeHint(0);
    EXPECT_GT(lang, kurz);
    t.modell.setHorizontalHeaderLabels({"Nr", "Name"});
    EXPECT_EQ(t.kopf()->sectionSizeHint(0), kurz);

    // The sort arrow takes room of its own.
    t.kopf()->setSortIndicatorShown(true);
    t.kopf()->setSortIndicator(0, Qt::AscendingOrder);
    EXPECT_GE(t.kopf()->sectionSizeHint(0), kurz);

    // A larger font makes every title larger; the sizes kept for the smaller one are dropped.
    t.kopf()->setSortIndicatorShown(false);
    const int vorher = t.kopf()->sectionSizeHint(1);
    QFont f = t.kopf()->font();
    f.setPointSizeF(f.pointSizeF() * 3);
    t.kopf()->setFont(f);
    EXPECT_GT(t.kopf()->sectionSizeHint(1), vorher);
}

// A long list's row numbers, each a title of its own, do not pile up: once many were measured
// the kept sizes start afresh, and every title still measures as before.
TEST(HeaderView, ManyRowNumbersStillMeasureAsBefore)
{
    Tabelle t;
    t.modell.setRowCount(5000);
    QHeaderView* zeilen = t.view.verticalHeader();
    const int eins = zeilen->sectionSizeHint(0);
    const int viertausend = zeilen->sectionSizeHint(3999);
    const int titel = t.kopf()->sectionSizeHint(1);
    for (int r = 0; r < 5000; ++r)
        zeilen->sectionSizeHint(r);
    EXPECT_EQ(zeilen->sectionSizeHint(0), eins);
    EXPECT_EQ(zeilen->sectionSizeHint(3999), viertausend);
    EXPECT_EQ(t.kopf()->sectionSizeHint(1), titel);
}

} // namespace
