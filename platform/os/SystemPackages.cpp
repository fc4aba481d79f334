/*
 * Asks apt about a package and builds the command line that would install it; the installation
 * itself is left to the caller. The state query runs apt-cache and passes the output to a parser
 * that works on bytes alone and so needs no apt. The elevated command is put together from
 * programs found on this computer. Both paths check the package name before it reaches a command.
 */
#include "platform/os/SystemPackages.h"

#include "platform/os/Command.h"

#include <QRegularExpression>

namespace korv::os {

namespace {

// The first character must be a lower-case letter or digit, so a text such as "-y" cannot arrive
// at apt as an option. At least two characters are needed: "g++" passes, "a" does not.
bool validPackageName(const QString& package)
{
    static const QRegularExpression name(QStringLiteral("^[a-z0-9][a-z0-9+.-]+$"));
    return name.match(package).hasMatch();
}

// The value after "<key>:" on its own line of the policy output, trimmed.
QString policyValue(const QString& output, const QString& key)
{
    const QStringList lines = output.split(u'\n');
    for (const QString& line : lines) {
        const QString t = line.trimmed();
        // The colon is part of the comparison, so a longer word that starts like the key does not
        // match. "  Installed: 1.2-3" gives "1.2-3".
        if (t.startsWith(key + u':'))
            return t.mid(key.size() + 1).trimmed();
    }
    return {};
}

} // namespace

PackageState packageStateFromPolicy(const QByteArray& policyOutput)
{
    const QString output = QString::fromUtf8(policyOutput);
    const QString installed = policyValue(output, QStringLiteral("Installed"));
    // Installed is decided first, because an installed package usually has a candidate too.
    // "(none)" with a candidate "2.1" gives Installable; empty output falls through to
    // Unavailable.
    if (!installed.isEmpty() && installed != QLatin1String("(none)"))
        return PackageState::Installed;
    const QString candidate = policyValue(output, QStringLiteral("Candidate"));
    if (!candidate.isEmpty() && candidate != QLatin1String("(none)"))
        return PackageState::Installable;
    return PackageState::Unavailable;
}

PackageState distributionPackageState(const QString& package, int timeoutMs)
{
    if (!validPackageName(package))
        return PackageState::Unavailable;
    const CommandResult r = runCommand(QStringLiteral("apt-cache"), {QStringLiteral("policy"), package}, timeoutMs);
    if (!r.succeeded())
        return PackageState::Unavailable;
    return packageStateFromPolicy(r.output);
}

QStringList elevatedInstallCommand(const QString& package, bool runningAsRoot)
{
    if (!validPackageName(package))
        return {};
    const QString aptGet = findProgram(QStringLiteral("apt-get"));
    if (aptGet.isEmpty())
        return {};
    // No questions on the way: nobody would see them.
    const QStringList install = {QStringLiteral("DEBIAN_FRONTEND=noninteractive"), aptGet, QStringLiteral("install"),
                                 QStringLiteral("-y"), package};
    const QString env = findProgram(QStringLiteral("env"));
    if (env.isEmpty())
        return {};
    if (runningAsRoot)
        return QStringList{env} + install;
    const QString pkexec = findProgram(QStringLiteral("pkexec"));
    if (pkexec.isEmpty())
        return {};
    // pkexec starts its program with a reduced environment, so env has to stand behind it to set
    // the variable for apt-get.
    return QStringList{pkexec, env} + install;
}

QString administratorInstallCommand(const QString& package)
{
    return QStringLiteral("sudo apt-get install ") + package;
}

} // namespace korv::os
