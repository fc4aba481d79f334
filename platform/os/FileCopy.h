// Copies a file into place whole or not at all: the content goes to a temporary file beside the
// destination, which then takes the destination's name. A crash, a full disk or a running
// program of that name leaves the old file as it was.
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace korv::os {

// The permission bits of the copy: one set for a source that anyone may execute, one for others.
struct CopyModes {
    mode_t plain = 0644;
    mode_t executable = 0755;
};

enum class ExistingFile {
    Replace,
    Keep, // an existing destination (or one that appears meanwhile) is never replaced
};

// Copies source (links followed) to destination with the modes and, when given, the group.
// Empty on success, else the system's reason; the destination is then untouched.
QString copyFileReplacing(const QString& source, const QString& destination, CopyModes modes,
                          std::optional<gid_t> group = std::nullopt, ExistingFile existing = ExistingFile::Replace);
QString copyFileReplacing(const QString& source, const QString& destination, mode_t mode,
                          std::optional<gid_t> group = std::nullopt);

} // namespace korv::os
