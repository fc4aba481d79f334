// Making a widget together with its object name, the name by which the hint table, the layout
// store and the tests find it.
#pragma once

#include <QString>

#include <utility>

namespace korv {

template <class W, class... Argumente>
W* BenanntesWidget(const QString& Name, Argumente&&... a)
{
    auto* w = new W(std::forward<Argumente>(a)...);
    w->setObjectName(Name);
    return w;
}

} // namespace korv
