#include "platform/os/SystemService.h"

#include "platform/os/Command.h"

namespace korv::os {

QString systemdUnitState(const QString& unit, int timeoutMs)
{
    const QString name = unit.trimmed();
    if (name.isEmpty() || name.startsWith(u'-'))
        return {};
    // "is-active" prints the state and exits non-zero for every state but "active"; without a
    // running systemd it prints nothing on standard output.
    const CommandResult r = runCommand(QStringLiteral("systemctl"), {QStringLiteral("is-active"), QStringLiteral("--"), name},
                                       timeoutMs);
    if (!r.finished)
        return {};
    const QString state = QString::fromUtf8(r.output).section(u'\n', 0, 0).trimmed();
    if (state.isEmpty() || state.contains(u' '))
        return {};
    return state;
}

bool systemdUnitActive(const QString& unit, int timeoutMs)
{
    return systemdUnitState(unit, timeoutMs) == QLatin1String("active");
}

} // namespace korv::os
