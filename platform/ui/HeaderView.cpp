#include "platform/ui/HeaderView.h"

#include <QEvent>
#include <QTableView>

namespace korv::ui {

HeaderView::HeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

void HeaderView::install(QTableView* table)
{
    for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
        auto* h = new HeaderView(o, table);
        h->setSectionsClickable(true);
        h->setHighlightSections(true);
        if (o == Qt::Horizontal)
            table->setHorizontalHeader(h);
        else
            table->setVerticalHeader(h);
    }
}

QSize HeaderView::sectionSizeFromContents(int logicalIndex) const
{
    // Only the title and the sort arrow shape a section here: the models of our grids give no
    // icons, fonts or alignments for their titles.
    if (!model())
        return QHeaderView::sectionSizeFromContents(logicalIndex);
    Key k{model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString(),
          isSortIndicatorShown() && sortIndicatorSection() == logicalIndex};
    const auto it = sizes_.constFind(k);
    if (it != sizes_.constEnd())
        return *it;
    const QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
    // A list's row numbers are titles too, each its own text: a list scrolled through 100,000 rows
    // would keep a size for every one of them. The titles of one display fit many times over.
    if (sizes_.size() >= MaxSizesKept)
        sizes_.clear();
    sizes_.insert(k, s);
    return s;
}

void HeaderView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizes_.clear();
    QHeaderView::changeEvent(event);
}

} // namespace korv::ui
