/*
 * Reads the effective user and two kernel settings, turns them into a reason text, and sets the
 * engine's environment variable when that text is not empty. Judging the facts is kept apart from
 * reading them, so the rule also works on made-up values.
 */
#include "platform/webengine/EngineSandbox.h"

#include <QFile>

#include <unistd.h>

namespace korv::web {

namespace {

QString firstLineOf(const char* path)
{
    QFile f(QString::fromLatin1(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // A missing file has returned an empty string above, and empty never equals "0", so it counts
    // as no obstacle.
    return QString::fromLatin1(f.readLine()).trimmed();
}

} // namespace

SandboxFacts currentSandboxFacts()
{
    return {geteuid() == 0, firstLineOf("/proc/sys/kernel/unprivileged_userns_clone"),
            firstLineOf("/proc/sys/user/max_user_namespaces")};
}

// Root is asked first: with several obstacles only the first one found is named.
QString sandboxUnusableReason(const SandboxFacts& facts)
{
    if (facts.runAsRoot)
        return QStringLiteral("the program runs as root");
    if (facts.unprivilegedUsernsClone == QLatin1String("0"))
        return QStringLiteral("the system forbids unprivileged user namespaces");
    if (facts.maxUserNamespaces == QLatin1String("0"))
        return QStringLiteral("the system allows no user namespaces");
    return {};
}

QString prepareEngineSandbox()
{
    // The user or the shop's start script decided already.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        return {};
    const QString reason = sandboxUnusableReason(currentSandboxFacts());
    if (!reason.isEmpty())
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return reason;
}

} // namespace korv::web
