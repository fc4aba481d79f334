#include "core/Farben.h"

namespace korv {

namespace {

// The palette role that stands for a system colour's number; NoRole for numbers without one.
QPalette::ColorRole SystemRolle(unsigned Nummer)
{
    switch (Nummer) {
    case 0x00: return QPalette::Mid;             // scroll bar
    case 0x01: return QPalette::Dark;            // desktop
    case 0x02: return QPalette::Highlight;       // active title
    case 0x03: return QPalette::Mid;             // inactive title
    case 0x04: return QPalette::Window;          // menu
    case 0x05: return QPalette::Base;            // window
    case 0x06: return QPalette::Shadow;          // window frame
    case 0x07: return QPalette::WindowText;      // menu text
    case 0x08: return QPalette::Text;            // window text
    case 0x09: return QPalette::HighlightedText; // title text
    case 0x0A: return QPalette::Mid;             // active border
    case 0x0B: return QPalette::Midlight;        // inactive border
    case 0x0C: return QPalette::Dark;            // application work space
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;          // button face
    case 0x10: return QPalette::Dark;            // button shadow
    case 0x11: return QPalette::PlaceholderText; // grey text
    case 0x12: return QPalette::ButtonText;
    case 0x13: return QPalette::PlaceholderText; // inactive title text
    case 0x14: return QPalette::Light;           // button highlight
    case 0x15: return QPalette::Shadow;          // dark 3D shadow
    case 0x16: return QPalette::Midlight;        // 3D light
    case 0x17: return QPalette::ToolTipText;     // info text
    case 0x18: return QPalette::ToolTipBase;     // info background
    case 0x1A: return QPalette::Link;            // hot light
    case 0x1B: return QPalette::Highlight;       // gradient of the active title
    case 0x1C: return QPalette::Mid;             // gradient of the inactive title
    case 0x1D: return QPalette::Highlight;       // menu highlight
    case 0x1E: return QPalette::Window;          // menu bar
    default: return QPalette::NoRole;
    }
}

} // namespace

bool IstSystemFarbe(int Farbe)
{
    return (static_cast<unsigned>(Farbe) & 0xFF000000u) == 0xFF000000u;
}

QColor FarbeAlsQColor(int Farbe, const QPalette& Palette)
{
    if (Farbe == clNone || Farbe == clDefault)
        return QColor();
    const auto w = static_cast<unsigned>(Farbe);
    if (IstSystemFarbe(Farbe)) {
        const QPalette::ColorRole Rolle = SystemRolle(w & 0xFFu);
        return Rolle == QPalette::NoRole ? QColor() : Palette.color(QPalette::Active, Rolle);
    }
    return QColor(int(w & 0xFFu), int((w >> 8) & 0xFFu), int((w >> 16) & 0xFFu));
}

int QColorAlsFarbe(const QColor& Farbe)
{
    if (!Farbe.isValid())
        return clNone;
    const QColor c = Farbe.toRgb();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace korv
