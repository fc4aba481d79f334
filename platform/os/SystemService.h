// The state of a service of this computer as its service manager (systemd) reports it.
#pragma once

#include <QString>

namespace korv::os {

// systemd's word for the unit ("active", "inactive", "failed", "activating", ...); empty when the
// service manager cannot be asked (no systemctl, no systemd running, no answer in time).
QString systemdUnitState(const QString& unit, int timeoutMs = 5000);

// True only when systemd reports the unit active.
bool systemdUnitActive(const QString& unit, int timeoutMs = 5000);

} // namespace korv::os
