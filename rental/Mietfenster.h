// The rental's windows (rental orders, objects, price lines, sites, calendar, vehicles, trips,
// cooperation) announce their show routines to the dispatcher here, so that the cockpit and every
// other caller open them by their topic.
#pragma once

namespace korv {

void MietfensterAnmelden();

} // namespace korv
