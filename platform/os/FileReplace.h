// Putting a finished file in the place of another by renames only: at every moment the name holds
// the old file or the new one, each whole, never none. A kill between the steps leaves at most
// a spare copy beside it.
#pragma once

#include <QString>

namespace korv::os {

// Keeps the file under a second name (a hard link: the file itself is not moved). Never replaces
// what is there: false when the name is taken, the file is missing or the file system has no
// links, with the reason.
bool keepUnderSecondName(const QString& file, const QString& secondName, QString& reason);

// The finished file takes the target's name in one step, replacing a file of that name, and the
// change is written through to the folder. Empty on success, else the system's reason; the
// target is then as before.
QString renameIntoPlace(const QString& finished, const QString& target);

} // namespace korv::os
