// Copies a file into place whole or not at all: the content goes to a temporary file beside the
// destination, which then takes the destination's name. A crash, a full disk or a running
// program of that name leaves the old file as it was.
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace korv::os {

// Whether the file is executable by anyone (symbolic links followed); false when it is missing.
bool isExecutableFile(const QString& path);

// Copies source (links followed) to destination with the mode (permission bits) and, when given,
// the group. Empty on success, else the system's reason; the destination is then untouched.
QString copyFileReplacing(const QString& source, const QString& destination, mode_t mode,
                          std::optional<gid_t> group = std::nullopt);

} // namespace korv::os
