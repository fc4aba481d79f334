#include "platform/os/SystemInfo.h"

#include <cerrno>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace korv::os {

QString computerNameFromHostName(const QString& hostName)
{
    QString name = hostName.trimmed();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0)
        name.truncate(dot);
    return name.left(kComputerNameMaxLength);
}

QString computerName()
{
    char buffer[256] = {};
    if (::gethostname(buffer, sizeof buffer - 1) != 0)
        throw std::system_error(errno, std::generic_category(), "gethostname");
    return computerNameFromHostName(QString::fromLocal8Bit(buffer));
}

QString computerNameOrEmpty(int maxLength)
{
    QString name;
    try {
        name = computerName();
    } catch (const std::exception&) {
        return {};
    }
    if (maxLength > 1)
        name.truncate(maxLength);
    return name;
}

namespace {

QString loginNameLookedUp()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    if (size <= 0)
        size = 16384;
    std::vector<char> buffer(static_cast<std::size_t>(size));
    passwd entry {};
    passwd* found = nullptr;
    const int rc = ::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc != 0)
        throw std::system_error(rc, std::generic_category(), "getpwuid_r");
    if (found == nullptr)
        throw std::system_error(ENOENT, std::generic_category(), "getpwuid_r: no user for this process");
    return QString::fromLocal8Bit(found->pw_name);
}

} // namespace

QString loginName()
{
    // Looked up once: the user owning a running process does not change, and each lookup reads
    // the user database from its files, which every document written with its creator would pay.
    // A failed first lookup is not kept: every later call asks again.
    static const QString name = loginNameLookedUp();
    return name.isEmpty() ? loginNameLookedUp() : name;
}

} // namespace korv::os
