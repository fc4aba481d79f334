// The ready-made lists and the commands over the shown documents of the quote and the order
// window: all open documents, those without a responsible employee, those of the employee behind
// a function key, the orders with a task, the amounts of the shown orders, one new state for all
// shown orders and the closing of old pick-ups. The twins run the same code; what an order
// window alone offers is wired only there.
#pragma once

#include <QString>

#include <functional>
#include <optional>

class QAction;

namespace korv {

class TWerkstattbelegFenster;

// Makes the window's list entries of its menus work (they are described disabled) and adds one
// view entry per employee who holds a function key. Run once by the window's constructor.
void BeleglistenEinrichten(TWerkstattbelegFenster* F);

// The window's described menu item of that caption, given its object name, enabled and wired to
// the command; nullptr when the window has none.
QAction* BelegEintragAktivieren(TWerkstattbelegFenster* F, const QString& Text, const QString& Name,
                                std::function<void()> Befehl);
// The key of the shown head row; nothing without one.
std::optional<qint64> AktuellerBeleg(TWerkstattbelegFenster* F);
// Whether a table of the window holds a new or changed row not yet saved; the user is told so.
bool UngespeichertGemeldet(TWerkstattbelegFenster* F);
// Makes the head row with that key current, when the list holds it.
void BelegZeileSuchen(TWerkstattbelegFenster* F, qint64 ID);

} // namespace korv
