// A list of items with check boxes. Checked items are drawn bold; in single-choice mode checking
// one item unchecks the others, and with exactly two items that mode is a yes/no choice.
#pragma once

#include <QListWidget>
#include <QStyle>

#include <functional>
#include <optional>

class QPainter;

namespace korv::ui {

class CheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit CheckListBox(QWidget* parent = nullptr);

    // Appends a checkable, unchecked item; returns its index.
    int addCheckItem(const QString& text);
    void setItems(const QStringList& texts);
    QStringList items() const;

    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    int checkedCount() const;

    void setSingleChoice(bool on);

    // Yes/no mode: single choice with exactly two items, the first meaning yes, the second no.
    bool isYesNo() const { return m_singleChoice && count() == 2; }
    // Nothing when neither item is checked (or the box is not in yes/no mode).
    std::optional<bool> yesNo() const;
    void setYesNo(std::optional<bool> value);

    // Draws an item's text area (the check mark is drawn by the style, left of it) in place of
    // the standard drawing; an empty function restores that. Called with the item's index, its
    // text rectangle and its state (selected, focused, enabled).
    using ItemPainter =
        std::function<void(QPainter& painter, int index, const QRect& rect, QStyle::State state)>;
    void setItemPainter(ItemPainter painter);
    bool hasItemPainter() const { return static_cast<bool>(m_painter); }

signals:
    // The user or the program changed the check mark of an item.
    void checkChanged(int index, bool checked);

private:
    void onItemChanged(QListWidgetItem* item);
    friend class CheckListBoxDelegate;
    ItemPainter m_painter;
    bool m_singleChoice = false;
    bool m_adjusting = false;
};

} // namespace korv::ui
