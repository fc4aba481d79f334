// Routines for the program's windows: the main frame's caption, showing a window, placing a data
// window beside the main frame and the cockpit, locking a window, the question before unsaved
// edits are discarded, the hit count label and two edits side by side.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/Programmwerte.h"

#include "core/ShellDienste.h"

#include <QRect>
#include <QString>

class QLineEdit;
class QWidget;

namespace korv::ui {
class ActionList;
}

namespace korv {

// A page of a page control with its index.
struct TTabSeite {
    QPointer<QWidget> Seite;
    int Index = -1;
};

// "Korvantis - " + shop name, cut back to its last whole word within 36 characters.
QString RahmenTitel(const QString& Firmenname);
// Sets the main frame's caption from FirmenDaten.Firma_Name1.
void RahmenTitelSetzen(QWidget* Rahmen);

void FormZeigen(QWidget* Fenster, bool Minimiert, const QString& Caption);

// The window rectangle moved (and, when larger, cut) so that it lies inside the area.
QRect RechteckImBereich(const QRect& Fenster, const QRect& Bereich);
// Keeps a top-level window with its frame inside the available area of the screen it stands on
// (the primary screen when it stands on none, as after a stored place from another screen): a
// window larger than the area is made smaller, as far as its minimum size allows, and moved so
// that its title bar can be reached. A maximised or full-screen window is left alone.
void FensterImArbeitsbereichHalten(QWidget* Fenster);
// Keeps a program window's title bar clear of the main frame, the strip across the top of the
// screen: a window whose top lies behind the frame (a place stored before, or the frame drawn
// over it at the start) is moved below it, and made shorter where the area ends. The frame, the
// cockpit, dialogs and a window beside the frame's strip are left alone.
void FensterUnterRahmenHalten(QWidget* Fenster);

// Places a data window beside the main frame and the cockpit within the work area (the screen's
// available area when none is given). Nothing while the left mouse button is down.
void FensterPositionieren(QWidget* Fenster, const QRect& Arbeitsbereich = {});
// Places window W against the other window O: mode 0 below and right of it, 1 right of it,
// 2 below it, 3 left of it (cockpit on the right). Geometry is the windows' outer frame.
void FensterNebenFensterSetzen(QWidget* W, QWidget* O, int Modus, const QRect& Arbeitsbereich);

// Disables every data grid and tree view of the window and the top-level items of its menu bar.
void FormSperren(QWidget* Fenster);

// Asks whether the changed values of the window really shall be discarded; on "Ja" runs the
// shared cancel action (when a window is given) and gives true.
bool AenderungenVerwerfenFragen(const QString& Fenstername, TDatContRecArray* ControlRecs,
                                QWidget* Fenster, TActionQuelle& AQ, ui::ActionList* AL);

// The window's label "L_Treffer" gets ">= 200  Treffer" (at least) or " 5  Treffer".
void TrefferAnzeigen(QWidget* Fenster, int Anzahl, bool Mindestens);

// Lays out two edits side by side up to the right edge; the first takes the percentage of the
// room (at least the minimum width), the second the rest after the gap.
void ZweiEditsAnordnen(QLineEdit* Erstes, QLineEdit* Zweites, int LinksAbstand, int RechterRand,
                       int MinBreite, int Prozent, int Luecke);

} // namespace korv
