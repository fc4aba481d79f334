// A folder that a setting names must exist and take files: a missing one is created after a
// question, one that cannot be written is named in a message.
#pragma once

#include <QString>

namespace korv {

// True when the folder (trimmed; empty passes) exists, or was created on the user's "Ja", and a
// file can be created in it. Says what is wrong otherwise.
bool OrdnerPruefenOderAnlegen(const QString& Ordner);

} // namespace korv
