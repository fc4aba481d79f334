// Drawing the items of a check list box by the program's rule: checked items bold, disabled
// boxes in grey text, the box's own colour behind items when it has no focus.
#pragma once

#include <QRect>
#include <QStyle>

class QPainter;
class QWidget;

namespace korv {

// Draws item Index of a check list box into its text rectangle and writes its log line; nothing
// for another kind of control or an index out of range.
void CLB_OwnerDraw(QWidget* Control, int Index, QPainter& Maler, const QRect& Rechteck,
                   bool Enabled, QStyle::State Zustand);
// Makes the box draw its items through CLB_OwnerDraw, with its enabled state at drawing time.
void CLB_OwnerDrawEinrichten(QWidget* Control);

} // namespace korv
