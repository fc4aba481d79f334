// The list of open program windows in the frame's fixed order, and closing them all.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace korv {

using TKorvForms = QList<QPointer<QWidget>>;

// The component names of the listed program windows after the cockpit, in list order. The
// quotes window, the rental calendar, the version notes, the developer information and the
// modal dialogs are not among them.
extern const QStringList KorvFormNamen;

// The open top-level window with this component name (not one being deleted); nullptr when
// none is open. Each program window exists only while it is open, so this stands for the
// window's program-wide variable.
QWidget* OffenesFenster(const QString& Komponentenname);

// Empties the list and appends the open windows: the cockpit first (only with AuchCockpit),
// then the program windows in their fixed order. NurGeoeffnete changes nothing.
void KorvFormsErmitteln(TKorvForms& KorvForms, bool AuchCockpit, bool NurGeoeffnete);

// Asks each listed window in turn to close, then every other open window of the program (the
// quotes window, the calendar, notes; the frame and, without AuchCockpit, the cockpit stay);
// each asks its own question once. A window that refuses (its unsaved input kept) ends the loop
// there and gives false, so the close of the program stops with it. An exception while closing
// ends the loop as well, is logged and reported.
bool OffeneFensterSchliessen(bool AuchCockpit);

} // namespace korv
