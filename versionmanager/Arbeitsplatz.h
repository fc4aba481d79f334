// The set-up of a new workstation, where the main program is not in the program folder yet: a
// single workstation gets the signed set-up archive from the download server and runs its setup;
// a client of a database server gets its settings file, once the Firebird client library is
// known to load.
#pragma once

#include <QString>

namespace korv {

class TManagerLauf;

// The set-up archive on the download server, and the folder it is unpacked into.
inline const QString SetupArchivName = QStringLiteral("KorvantisSetup.tar.gz");
inline const QString SetupOrdnerName = QStringLiteral("KorvantisSetup");
inline const QString SetupProgrammName = QStringLiteral("Setup");
inline const QString IniDateiName = QStringLiteral("Korvantis.ini");

// Asks for the kind of workstation and sets it up; nothing happens when the user cancels.
void ArbeitsplatzEinrichten(TManagerLauf& Lauf);
void EinzelplatzEinrichten(TManagerLauf& Lauf);
void ClientServerEinrichten(TManagerLauf& Lauf);

// Whether the client library loads: the copy in the program folder when there is one, else the
// system's, as the main program looks for it. False with the loader's reason.
bool ClientBibliothekLaedt(const QString& ProgrammOrdner, const QString& Name, QString& Fehler);

// The name that an existing settings file is moved to: its name, "_" and the date and time, with
// a running number when that name is taken.
QString IniSicherungsName(const QString& IniDatei);

} // namespace korv
