// Versions of program files: read from a file's what-string, turned into numbers and compared
// part by part, so that no part can spill into its neighbour.
#pragma once

#include <QString>
#include <array>

namespace korv {

inline const QString KeineVersionsangabe = QStringLiteral("No version specification");

// The version "a.b.c.d" of a program file (empty name: the running program), or
// KeineVersionsangabe when the file carries none or cannot be read. Nothing is run.
QString DateiVersion(const QString& dateiName);
// The running program's version.
QString ProgrammVersion();

// The four parts of a version text: cut at each "." (a fifth part and beyond are ignored), each
// part trimmed; a part that is no whole number, or a missing part, counts 0.
std::array<quint32, 4> VersionsTeile(const QString& version);

// The one comparison of two version texts: negative when a is older than b, 0 when equal,
// positive when newer; the parts are compared one by one, the first counting most.
int VersionenVergleichen(const QString& a, const QString& b);

// A version as one number for log lines and sorting: each part takes 16 bits (a part above 65535
// counts 65535), so the numbers order as VersionenVergleichen does.
quint64 VersionAlsZahl(const QString& version);

// True when the web version is newer than the local one (empty local: the running program's
// version). Writes five log lines at level 1 about the comparison.
bool KorvVersion_WebJuengerAlsLokal(const QString& webVersion, const QString& lokaleVersion);

} // namespace korv
