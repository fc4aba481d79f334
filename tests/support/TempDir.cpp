/*
 * Makes a uniquely named folder under the system's temp path and opens it to all users.
 */
#include "tests/support/TempDir.h"

#include <QFile>

namespace korv::test {

TempDir::TempDir()
    : dir_(QDir::tempPath() + "/korv-test-XXXXXX")
{
    // QTemporaryDir gives only the owner access, so the bits are widened afterwards.
    if (dir_.isValid())
        QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

} // namespace korv::test
