// Who and where the program runs: this computer's name and the login name of the process owner.
#pragma once

#include <QString>

namespace korv::os {

// The longest computer name the program keeps. Every place that stores or compares this
// computer's name uses the same cut, so a name written by one routine is found by another
// (the narrowest column that holds it has 30 characters).
inline constexpr int kComputerNameMaxLength = 30;

// The host name up to its first "." (a fully qualified name counts by its first label), cut to
// kComputerNameMaxLength. Throws std::system_error when the system cannot give it.
QString computerName();

// computerName cut further to maxLength when that is greater than 1; empty when the system
// cannot give it.
QString computerNameOrEmpty(int maxLength);

// The rule of computerName applied to a host name as the system gives it.
QString computerNameFromHostName(const QString& hostName);

// The login name of the user who owns this process. Throws std::system_error when the system
// knows no user for the process's user id.
QString loginName();

} // namespace korv::os
