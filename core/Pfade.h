// Folders and paths: the program folder, trailing separators, the test-and-create of a folder,
// the well-known folders of the desktop and the building of a file path.
#pragma once

#include <QString>

namespace korv {

// The folder of the running program file, with exactly one trailing "/".
QString ProgrammOrdner();

// The path trimmed, with one trailing "/" removed when there is one ("/" alone becomes empty).
QString OhneEndBackslash(const QString& pfad);
// OhneEndBackslash of the path followed by "/".
QString MitEndBackslash(const QString& pfad);

// Replaces `ordner` by its trimmed form without trailing "/". True when the folder exists or was
// created. With `fragen` the user is asked first, through the dialog service; any answer but "Ja"
// gives true with nothing created (the caller's own test then finds the folder missing).
bool OrdnerPruefenUndAnlegen(QString& ordner, const QString& beschreibung, bool fragen);

// Numbers of the well-known folders, as the callers name them.
inline constexpr int SO_Desktop = 0x0000;
inline constexpr int SO_Programme = 0x0002; // the user's application menu
inline constexpr int SO_Dokumente = 0x0005;
inline constexpr int SO_Autostart = 0x0007;
inline constexpr int SO_ProgrammeAlle = 0x0017; // the application menu of all users
inline constexpr int SO_AnwendungsDaten = 0x001A;
inline constexpr int SO_AnwendungsDatenAlle = 0x0023;
inline constexpr int SO_ProgrammDateien = 0x0026;
inline constexpr int SO_Benutzer = 0x0028;

// The path of a well-known folder; throws std::runtime_error for a number it does not know.
QString SpezialOrdnerHolen(int nummer);

// folder + "/" + [yyyyMMdd_hhmmss_]name + "." + extension; the "/" only with a folder, the "."
// only with an extension; one trailing "/" of the folder and one leading "." of the extension
// are dropped.
QString DateiPfadBilden(const QString& ordner, const QString& name, const QString& erweiterung, bool zeitStempel);

} // namespace korv
