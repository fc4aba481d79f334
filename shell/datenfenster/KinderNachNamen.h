// Finding a window's components by the object names its description gives, compared as the
// windows compare names: trimmed and without case.
#pragma once

#include "core/TextVergleich.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace korv {

// The descendant of that object name (compared without case); nullptr when there is none or the
// name is empty.
template <typename T>
T* KindMitNamen(const QObject* Wurzel, const QString& Name)
{
    if (TextLeer(Name))
        return nullptr;
    for (T* k : Wurzel->findChildren<T*>())
        if (TextGleich(k->objectName(), Name))
            return k;
    return nullptr;
}

// The descendants by their names (trimmed, letter case aside) from one walk: a description names
// dozens of components, and a walk of the window's hundreds for each name cost more than all the
// rest of reading the description. Serves only while no named component is made or deleted.
class TKinderNachNamen {
public:
    explicit TKinderNachNamen(const QObject* Wurzel)
    {
        for (QObject* k : Wurzel->findChildren<QObject*>())
            if (const QStringView n = TextTrimmenAnsicht(k->objectName()); !n.isEmpty())
                Namen_[n.toString().toLower()].append(k);
    }
    // The first of that name and class in the order of findChildren, as KindMitNamen finds it.
    template <typename T>
    T* Kind(const QString& Name) const
    {
        if (TextLeer(Name))
            return nullptr;
        const auto i = Namen_.constFind(TextTrimmenAnsicht(Name).toString().toLower());
        if (i == Namen_.cend())
            return nullptr;
        for (QObject* k : *i)
            if (T* t = qobject_cast<T*>(k))
                return t;
        return nullptr;
    }

private:
    QHash<QString, QList<QObject*>> Namen_;
};

} // namespace korv
