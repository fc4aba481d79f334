// An action list of a window: a named, invisible container whose QAction children are the
// window's actions for one table ("AL_Kontakte" holds "A_Neu", "A_Suchen" …).
#pragma once

#include <QAction>
#include <QList>
#include <QObject>

namespace korv::ui {

// Windows create their action lists as children of the window (objectName "AL_" + table) and
// their actions as children of the list; the order of creation is the order of the actions.
// Lookups by name find lists through QObject::findChildren<ActionList*>() on the window.
class ActionList : public QObject {
    Q_OBJECT
public:
    explicit ActionList(const QString& name, QObject* parent = nullptr);

    // The list's actions in the order they were created.
    QList<QAction*> actions() const;

    // Creates an action of the list; its caption is the text the shared record actions switch
    // between ("Neu" / "Speichern", "Suchen" / "Suche starten" …).
    QAction* addAction(const QString& name, const QString& caption);
};

} // namespace korv::ui
