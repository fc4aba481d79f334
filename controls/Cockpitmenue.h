// The function tree in the cockpit's tree, the tool-bar menu and the area choices.
#pragma once

#include "core/ProgFuncs.h"

#include <functional>

class QAction;
class QObject;

namespace korv {

// Called with the clicked menu item; its text is "<chapter>|<topic>".
using CockpitKlick = std::function<void(QAction*)>;

// Fills a QTreeWidget, a QMenu or a QComboBox with the chapters and topics of the function tree;
// other objects receive nothing. Tree and menu list only the topics the user may see (and always
// "Benutzer-Rechte"); the menu only those with a picture, each a checkable item "<chapter>|<topic>"
// that calls klick. The combo box lists every topic, each chapter as "----- <chapter>".
void CockpitMenueAufbauen(QObject* komponente, bool ohneSystem, bool ohneEinstellungen, const CockpitKlick& klick = {});

} // namespace korv
