// String grid: title rows drawn as such and kept out of editing.
#include "platform/ui/StringGrid.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korv::ui {

namespace {

// Draws fixed cells like headers: button colour, no selection.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    explicit FixedCellDelegate(StringGrid* grid)
        : QStyledItemDelegate(grid), m_grid(grid)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        // The fixed counts are read from the grid at each paint, so setFixedRows and setFixedCols
        // need only a repaint to take effect.
        if (!m_grid->isFixedCell(index.row(), index.column())) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The option is const, so the selection and focus bits are cleared in a copy.
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        opt.state &= ~QStyle::State_Selected;
        opt.state &= ~QStyle::State_HasFocus;
        opt.backgroundBrush = opt.palette.button();
        painter->fillRect(opt.rect, opt.palette.button());
        QStyledItemDelegate::paint(painter, opt, index);
    }

private:
    StringGrid* m_grid;
};

} // namespace

// With the one fixed row set by default, two rows leave one for data.
StringGrid::StringGrid(QWidget* parent)
    : StringGrid(2, 5, parent)
{
}

StringGrid::StringGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0); // widths are the windows' to choose
    verticalHeader()->hide();
    // A view does not own its delegate; the grid is given as its QObject parent and frees it.
    setItemDelegate(new FixedCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

void StringGrid::setFixedRows(int n)
{
    // A negative count becomes 0, but there is no upper limit: a count of rowCount() or more makes
    // every cell fixed.
    m_fixedRows = qMax(0, n);
    viewport()->update();
}

void StringGrid::setFixedCols(int n)
{
    m_fixedCols = qMax(0, n);
    viewport()->update();
}

QString StringGrid::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void StringGrid::setCell(int row, int column, const QString& text)
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return;
    if (QTableWidgetItem* it = item(row, column)) {
        it->setText(text);
        return;
    }
    // A cell without an item already reads as empty in cell(), so no item is made for it.
    if (text.isEmpty())
        return;
    setItem(row, column, new QTableWidgetItem(text));
}

QStringList StringGrid::rowTexts(int row) const
{
    QStringList l;
    // The list has one entry per column, even where cells have no item, so setRowTexts can write
    // it back to the same columns.
    for (int c = 0; c < columnCount(); ++c)
        l.append(cell(row, c));
    return l;
}

void StringGrid::setRowTexts(int row, const QStringList& texts)
{
    // In a grid of five columns, a list of two texts fills columns 0 and 1 and empties 2 to 4;
    // texts past the last column are dropped.
    for (int c = 0; c < columnCount(); ++c)
        setCell(row, c, c < texts.size() ? texts.at(c) : QString());
}

void StringGrid::clearRow(int row)
{
    setRowTexts(row, {});
}

int StringGrid::defaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Returning false keeps the editor from opening. setCell does not come through here, so the
    // program can still write titles.
    if (index.isValid() && isFixedCell(index.row(), index.column()))
        return false;
    return QTableWidget::edit(index, trigger, event);
}

} // namespace korv::ui
