// The database server as the setup sees it: the distribution's Firebird server package, its
// installation with administrator rights (or the instruction for an administrator), and the
// question whether its service runs on this computer.
#pragma once

#include "platform/os/SystemPackages.h"

#include <QString>
#include <QStringList>

namespace korv::setup {

inline const QString FirebirdServerPaket = QStringLiteral("firebird3.0-server");
inline const QString FirebirdDienstName = QStringLiteral("FirebirdServerDefaultInstance");
// The service's unit under systemd, as the distribution's package installs it.
inline const QString FirebirdSystemdUnit = QStringLiteral("firebird3.0.service");

// This computer's name, cut to maxLaenge when that is greater than 1; empty when the system
// cannot give it.
void ComputerNameHolen(int maxLaenge, QString& Name);

// Whether the service runs on the computer (empty, "localhost" or this computer's name): asked of
// systemd; false for another computer, which cannot be asked from here, and when systemd cannot
// be asked.
bool ServiceLaeuft(const QString& Computer, const QString& Dienst);

// ServiceLaeuft for the Firebird server on this computer.
bool FirebirdDienstLaeuft();

// Whether the distribution offers the server package (installed or installable): the setup then
// offers the client/server installation.
bool FirebirdServerVerfuegbar();

// How the server gets installed: the command that runs with administrator rights, or, when
// there is none, the instruction for the administrator.
struct TServerInstallation {
    QStringList Befehl;
    QString Anweisung;
};
TServerInstallation FirebirdServerInstallationPlanen(os::PackageState Zustand, bool AlsRoot);

// The instruction shown when an elevated installation ended without success.
QString FirebirdAnweisungNachFehler();

// The message when the client/server choice is made and the server cannot be installed by this
// setup.
QString FirebirdNichtEnthaltenMeldung();

} // namespace korv::setup
