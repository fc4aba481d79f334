#include "platform/ui/HeaderView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionHeader>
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

void HeaderView::initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const
{
    QHeaderView::initStyleOptionForIndex(option, logicalIndex);
    if (orientation() != Qt::Horizontal)
        return;
    // A title wider than its column shows its beginning and ends in "…", rather than a middle
    // part cut off on both sides.
    const int Rand = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, option, this);
    const int Pfeil = option->sortIndicator != QStyleOptionHeader::None
        ? style()->pixelMetric(QStyle::PM_HeaderMarkSize, option, this) + Rand
        : 0;
    const int Platz = sectionSize(logicalIndex) - Rand - Pfeil;
    const QFontMetrics fm(option->fontMetrics);
    if (Platz > 0 && fm.horizontalAdvance(option->text) > Platz) {
        option->text = fm.elidedText(option->text, Qt::ElideRight, Platz);
        option->textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    }
}

void HeaderView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizes_.clear();
    QHeaderView::changeEvent(event);
}

} // namespace korv::ui
