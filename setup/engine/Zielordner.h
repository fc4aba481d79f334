// The checks of an installation folder: the default folder, the refusals of a new target, the
// warning for a folder of the system, the write test and the rename test of a settings file.
// Each check hands back the text the user is shown (empty: passed); the wizard shows it.
#pragma once

#include <QString>

namespace korv::setup {

// The room a new installation needs on its disk.
inline constexpr qint64 MindestPlatzBytes = 30'000'000;

// The folder offered at first: "Korvantis" in the user's home folder.
QString StandardZielordner();

// Why a target folder that does not exist yet is refused, checked in this order: not an absolute
// path, free space unknown, less than MindestPlatzBytes free, a character not allowed in a folder
// name. Empty when it may be created.
QString ZielordnerAblehnung(const QString& Ordner);

// The character of the folder name that is not allowed (the last one), or a null character.
QChar VerbotenesZeichen(const QString& Ordner);

// The message when the folder could not be created.
QString OrdnerNichtErstelltMeldung(const QString& Ordner);

// Whether the folder lies among the system's own folders (programs, configuration, variable
// data), or in a folder that belongs to a system account other than this process's user: there
// a normal user can often write nothing.
bool SystemOrdner(const QString& Ordner);

// The question put when a system folder was chosen; "Ja" keeps the previous folder.
QString SystemOrdnerFrage(const QString& Ordner, const QString& BisherigerOrdner);

// Write test: writes the file "InstTest" with "1234" into the folder (it stays there) and tells
// whether it is there afterwards. For a folder that does not exist yet: whether a file can be
// written in the folder that will hold it (the trial file is removed again).
bool SchreibtestOrdner(const QString& Ordner);
QString SchreibtestMeldung(const QString& Ordner);

// Rename test: the first settings file "K*.ini" of the folder is renamed to its name + "temp" and
// back. True when that worked or there is no such file; otherwise DateiName is the file's name.
bool DateiAenderbar(const QString& Ordner, QString& DateiName);
// The refusal of a folder whose settings file cannot be changed.
QString NichtAenderbarMeldung(const QString& Ordner, const QString& DateiName);

} // namespace korv::setup
