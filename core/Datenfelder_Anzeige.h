// The fields of the dictionary that hold a calendar day or an amount of money, by name: a list
// shows their stored numbers as dates and money (FeldAnzeigeArt).
#pragma once

#include "core/Datenfelder.h"

#include <QStringList>

namespace korv {

// The names of the dictionary's fields shown as the kind (Tag or Geld); empty for the others.
const QStringList& FelderMitAnzeige(TFeldAnzeige Art);

} // namespace korv
