// What the price-line rules read: whether a price line's name is in use anywhere.
#pragma once

#include <QString>
#include <QStringList>

namespace korv {

// The fields that hold price-line names: those the dictionary links to MPL_Text, and the
// object's price line and its extra price lines per standard tour, which hold the name without
// such a link.
QStringList PreislinienNamensfelder();

// Whether a detail line, a surcharge, a rental-order line, an object or an object's extra price
// line names the price line: then its name may no longer be changed.
bool PreislinienNameVerwendet(const QString& Name);

} // namespace korv
