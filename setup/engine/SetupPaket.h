// The setup package: the folder "Programm" beside the setup program with every file to install,
// and the names of those files.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::setup {

inline const QString PaketOrdnerName = QStringLiteral("Programm");
inline const QString HauptprogrammName = QStringLiteral("Korvantis");
inline const QString VersionsManagerName = QStringLiteral("KorvantisVersionsManager");
// The damage check that the main program runs before the embedded engine opens the database.
inline const QString PruefprogrammName = QStringLiteral("KorvantisDBPruefung");
// The page reader through which the main program measures distances on route pages.
inline const QString SeitenleserName = QStringLiteral("KorvantisSeitenleser");
inline const QString HilfeDateiName = QStringLiteral("KorvHelp.chm");
inline const QString DatenbankName = QStringLiteral("Korvantis.fdb");
inline const QString IniDateiName = QStringLiteral("Korvantis.ini");
inline const QString ClientBibliothekName = QStringLiteral("libfbclient.so.2");
// The embedded engine's folders, copied whole (files only) in every mode.
inline const QStringList PaketUnterordner = {QStringLiteral("intl"), QStringLiteral("plugins"), QStringLiteral("udf")};

// The folder of the running setup program, without trailing "/".
QString SetupOrdnerErmitteln();

// The package folder beside the setup program.
QString PaketOrdner(const QString& SetupOrdner);

// A package without a database updates an existing installation.
bool UpdateModus(const QString& SetupOrdner);

} // namespace korv::setup
