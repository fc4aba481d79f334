// Action list: QActions grouped under a named container object.
#include "platform/ui/ActionList.h"

namespace korv::ui {

ActionList::ActionList(const QString& name, QObject* parent)
    : QObject(parent)
{
    setObjectName(name);
}

QList<QAction*> ActionList::actions() const
{
    return findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly);
}

QAction* ActionList::addAction(const QString& name, const QString& caption)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    return a;
}

} // namespace korv::ui
