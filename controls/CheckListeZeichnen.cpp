// Drawing of check list items.
#include "controls/CheckListeZeichnen.h"

#include "core/Log.h"
#include "platform/ui/CheckListBox.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace korv {

// Paints one row of a check list box: the row's text and check state come from the box, the
// colours from its palette, then background and caption are drawn. CLB_OwnerDrawEinrichten hooks
// this in as the box's item painter.
void CLB_OwnerDraw(QWidget* Control, int Index, QPainter& Maler, const QRect& Rechteck,
                   bool Enabled, QStyle::State Zustand)
{
    auto* Box = qobject_cast<ui::CheckListBox*>(Control);
    // item() gives null outside 0 to count() - 1, and the next line dereferences it.
    if (!Box || Index < 0 || Index >= Box->count())
        return;
    const QString Eintrag = Box->item(Index)->text();
    const bool Angehakt = Box->isChecked(Index);
    // Written on every draw, so each repaint adds a line per row; checked shows as -1.
    LogZeileSchreiben(u"-- -- -- CLB_OwnerDraw Item: "_s + Eintrag + u"  checked: "_s
                          + (Angehakt ? u"-1"_s : u"0"_s),
                      false, 1);
    const QPalette& p = Box->palette();
    const QColor Grund = p.color(QPalette::Base);
    // With the focus a selected item keeps the highlight of the selection.
    const bool Markiert = Box->hasFocus() && (Zustand & QStyle::State_Selected);
    // Disabled is tested first, so grey text wins over the selection colour.
    const QColor Schrift = !Enabled ? p.color(QPalette::Disabled, QPalette::Text)
        : Markiert                  ? p.color(QPalette::HighlightedText)
                                    : p.color(QPalette::WindowText);
    // A copy, so bold stays with this row and the box's own font is unchanged.
    QFont f = Box->font();
    f.setBold(Angehakt);
    Maler.setFont(f);
    Maler.setPen(Grund);
    // Has to precede drawText, or the fill would cover the caption.
    Maler.fillRect(Rechteck, Markiert ? p.color(QPalette::Highlight) : Grund);
    Maler.setPen(Schrift);
    Maler.drawText(Rechteck, Qt::AlignLeft | Qt::AlignTop, Eintrag);
}

void CLB_OwnerDrawEinrichten(QWidget* Control)
{
    auto* Box = qobject_cast<ui::CheckListBox*>(Control);
    if (!Box)
        return;
    Box->setItemPainter([Box](QPainter& Maler, int Index, const QRect& Rechteck,
                              QStyle::State Zustand) {
        CLB_OwnerDraw(Box, Index, Maler, Rechteck, Box->isEnabled(), Zustand);
    });
}

} // namespace korv
