// Check list box: bold checked items, single-choice and yes/no modes.
#include "platform/ui/CheckListBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyledItemDelegate>

namespace korv::ui {

// Lets the style draw the item without its text, then hands the text area to the item painter.
class CheckListBoxDelegate : public QStyledItemDelegate {
public:
    // The box is also the delegate's parent and deletes it, so the pointer kept here stays valid
    // for the delegate's lifetime.
    explicit CheckListBoxDelegate(CheckListBox* box)
        : QStyledItemDelegate(box)
        , m_box(box)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        if (!m_box->m_painter) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        // Fills in text, font and check state from the item; the style needs them to work out the
        // layout.
        initStyleOption(&opt, index);
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        // Measured before the text is cleared, because the layout depends on the text.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        // Pen, font or clipping set by the item painter must not carry over to the items drawn
        // next.
        painter->save();
        m_box->m_painter(*painter, index.row(), textRect, opt.state);
        painter->restore();
    }

private:
    CheckListBox* m_box;
};

CheckListBox::CheckListBox(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemChanged, this, &CheckListBox::onItemChanged);
    setItemDelegate(new CheckListBoxDelegate(this));
}

void CheckListBox::setItemPainter(ItemPainter painter)
{
    m_painter = std::move(painter);
    // The items are drawn on the viewport, so that is what needs repainting.
    viewport()->update();
}

int CheckListBox::addCheckItem(const QString& text)
{
    auto* item = new QListWidgetItem(text);
    // Flags and check state are set before the item joins the list, so adding it raises no
    // itemChanged and no checkChanged. The list then owns the item.
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    addItem(item);
    return count() - 1;
}

void CheckListBox::setItems(const QStringList& texts)
{
    clear();
    for (const QString& t : texts)
        addCheckItem(t);
}

QStringList CheckListBox::items() const
{
    QStringList l;
    for (int i = 0; i < count(); ++i)
        l.append(item(i)->text());
    return l;
}

bool CheckListBox::isChecked(int index) const
{
    // An index out of range gives a null item, which counts as unchecked.
    const QListWidgetItem* it = item(index);
    return it && it->checkState() == Qt::Checked;
}

void CheckListBox::setChecked(int index, bool checked)
{
    // Goes through itemChanged like a click, so the bold font, single choice and checkChanged
    // follow. An index out of range or an unchanged state does nothing.
    if (QListWidgetItem* it = item(index))
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

int CheckListBox::checkedCount() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        n += isChecked(i) ? 1 : 0;
    return n;
}

void CheckListBox::setSingleChoice(bool on)
{
    m_singleChoice = on;
    if (!on)
        return;
    // Keep the first checked item only.
    bool gefunden = false;
    // With items 0, 2 and 3 checked, 0 stays and 2 and 3 are unchecked, each raising checkChanged.
    for (int i = 0; i < count(); ++i) {
        if (!isChecked(i))
            continue;
        if (gefunden)
            setChecked(i, false);
        gefunden = true;
    }
}

std::optional<bool> CheckListBox::yesNo() const
{
    if (!isYesNo())
        return std::nullopt;
    if (isChecked(0))
        return true;
    if (isChecked(1))
        return false;
    return std::nullopt;
}

void CheckListBox::setYesNo(std::optional<bool> value)
{
    if (!isYesNo())
        return;
    // Going from yes to no, this unchecks item 0 first and the next line checks item 1. Going from
    // no to yes, checking item 0 already unchecks item 1 through single choice, and the next line
    // changes nothing. Without a value both end up unchecked.
    setChecked(0, value.has_value() && *value);
    setChecked(1, value.has_value() && !*value);
}

void CheckListBox::onItemChanged(QListWidgetItem* it)
{
    const bool checked = it->checkState() == Qt::Checked;
    // A changed check mark passes here twice: the first call only adjusts the font, and the nested
    // call it raises finds the font matching and does the rest. Going on after setFont would
    // report the change twice.
    if (it->font().bold() != checked) {
        QFont f = it->font();
        f.setBold(checked);
        it->setFont(f); // raises itemChanged again; the font then matches
        return;
    }
    // Reached when the loop below unchecks another item. The font is already adjusted by then, and
    // the loop itself reports the change.
    if (m_adjusting)
        return;
    const int index = row(it);
    if (m_singleChoice && checked) {
        m_adjusting = true;
        // The unchecked items are reported before the newly checked one: with 0 checked, checking
        // 2 emits (0, false) and then (2, true).
        for (int i = 0; i < count(); ++i)
            if (i != index && isChecked(i)) {
                setChecked(i, false);
                emit checkChanged(i, false);
            }
        m_adjusting = false;
    }
    emit checkChanged(index, checked);
}

} // namespace korv::ui
