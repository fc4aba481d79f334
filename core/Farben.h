// Stored colour numbers and the colours of widgets, both ways. A stored colour is a 32-bit value
// with red in the lowest byte (0x00BBGGRR); a value with 0xFF in its highest byte names a system
// colour by the role number in its lowest byte (window, window text, button face …), which a
// widget takes from its palette. Two further markers mean "no colour" and "the default colour".
#pragma once

#include <QColor>
#include <QPalette>

namespace korv {

// System colours by their stored numbers.
inline constexpr int clSystemFarbe = static_cast<int>(0xFF000000u);
inline constexpr int clMenu = static_cast<int>(0xFF000004u);
inline constexpr int clWindow = static_cast<int>(0xFF000005u);
inline constexpr int clMenuText = static_cast<int>(0xFF000007u);
inline constexpr int clWindowText = static_cast<int>(0xFF000008u);
inline constexpr int clHighlight = static_cast<int>(0xFF00000Du);
inline constexpr int clHighlightText = static_cast<int>(0xFF00000Eu);
inline constexpr int clBtnFace = static_cast<int>(0xFF00000Fu);
inline constexpr int clBtnShadow = static_cast<int>(0xFF000010u);
inline constexpr int clGrayText = static_cast<int>(0xFF000011u);
inline constexpr int clBtnText = static_cast<int>(0xFF000012u);
inline constexpr int clBtnHighlight = static_cast<int>(0xFF000014u);
inline constexpr int clInfoText = static_cast<int>(0xFF000017u);
inline constexpr int clInfoBk = static_cast<int>(0xFF000018u);
// "No colour" (nothing is painted) and "the control's own colour".
inline constexpr int clNone = 0x1FFFFFFF;
inline constexpr int clDefault = 0x20000000;

// True for the numbers of system colours (high byte 0xFF).
bool IstSystemFarbe(int Farbe);

// The colour a widget draws for a stored number. A system colour comes from the palette (its
// active group); "no colour" and "default" give an invalid QColor, so that the caller keeps the
// colour it would draw without one.
QColor FarbeAlsQColor(int Farbe, const QPalette& Palette = QPalette());

// The stored number of a colour: red in the lowest byte, the alpha channel dropped. An invalid
// colour gives "no colour".
int QColorAlsFarbe(const QColor& Farbe);

} // namespace korv
