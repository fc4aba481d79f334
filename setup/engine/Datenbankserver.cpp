/*
 * Tells whether the Firebird service is active and plans how its server package gets installed.
 * FirebirdServerInstallationPlanen turns the package state and the root flag into either a command
 * or an instruction; running the command is left to the caller. The instructions share one ending,
 * and the texts use "\r" as their line break.
 */
#include "setup/engine/Datenbankserver.h"

#include "platform/os/SystemInfo.h"
#include "platform/os/SystemService.h"

namespace korv::setup {

namespace {

// Grund has to be a complete sentence, since the request to the administrator follows it as a
// paragraph of its own.
QString anweisung(const QString& Grund)
{
    return Grund + QStringLiteral("\r\rBitte lassen Sie den Firebird-Server von Ihrem Administrator installieren, ")
           + QStringLiteral("zum Beispiel mit dem Befehl\r\r    ") + os::administratorInstallCommand(FirebirdServerPaket)
           + QStringLiteral("\r\rSie können auch Hilfe beim Entwickler anfordern.");
}

} // namespace

void ComputerNameHolen(int maxLaenge, QString& Name)
{
    Name = os::computerNameOrEmpty(maxLaenge);
}

bool ServiceLaeuft(const QString& Computer, const QString& Dienst)
{
    const QString computer = Computer.trimmed();
    QString hier;
    ComputerNameHolen(0, hier);
    // The comparison ignores case but needs the whole name: on a computer named "kasse", "KASSE"
    // passes and "kasse.local" counts as another one.
    if (!computer.isEmpty() && computer.compare(hier, Qt::CaseInsensitive) != 0
        && computer.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0)
        return false;
    const QString dienst = Dienst.trimmed();
    // Translates the one service name that differs from its systemd unit; other names are passed
    // on trimmed but otherwise unchanged.
    const QString unit = dienst.compare(FirebirdDienstName, Qt::CaseInsensitive) == 0 ? FirebirdSystemdUnit : dienst;
    return os::systemdUnitActive(unit);
}

bool FirebirdDienstLaeuft()
{
    QString computer;
    // If the name cannot be found, it stays empty, which ServiceLaeuft takes as this computer, so
    // systemd is still asked.
    ComputerNameHolen(0, computer);
    return ServiceLaeuft(computer, FirebirdDienstName);
}

bool FirebirdServerVerfuegbar()
{
    return os::distributionPackageState(FirebirdServerPaket) != os::PackageState::Unavailable;
}

TServerInstallation FirebirdServerInstallationPlanen(os::PackageState Zustand, bool AlsRoot)
{
    TServerInstallation plan;
    // Decided before the rights, so AlsRoot plays no part when the package is unavailable.
    if (Zustand == os::PackageState::Unavailable) {
        plan.Anweisung = anweisung(QStringLiteral("Das Paket ") + FirebirdServerPaket
                                   + QStringLiteral(" des Firebird-Servers ist in den Paketquellen dieses Computers nicht "
                                                    "vorhanden."));
        return plan;
    }
    plan.Befehl = os::elevatedInstallCommand(FirebirdServerPaket, AlsRoot);
    // An empty command means that administrator rights cannot be obtained. The plan thus carries
    // either Befehl or Anweisung, and callers can tell the cases apart by testing Befehl.
    if (plan.Befehl.isEmpty())
        plan.Anweisung = anweisung(QStringLiteral("Zum Installieren des Firebird-Servers sind Administratorrechte nötig, "
                                                  "die das Setup nicht erhalten kann."));
    return plan;
}

QString FirebirdAnweisungNachFehler()
{
    return anweisung(QStringLiteral("Die Installation des Firebird-Servers (Paket ") + FirebirdServerPaket
                     + QStringLiteral(") ist nicht gelungen."));
}

QString FirebirdNichtEnthaltenMeldung()
{
    // The package name comes from the constant, but the version is written out in the text, so
    // both must be changed together.
    return QStringLiteral("Die Installationsdatei des Firebird-Servers ist nicht in dieser Setup-Routine enthalten.\r"
                          "Deshalb wird diese Korvantis-Version als Einplatz-Lösung installiert.\r\r"
                          "Es ist aber kein Problem, auch nachträglich die Client-/Server-Variante zu installieren.\r"
                          "Dazu können Sie natürlich wie immmer Hilfe vom Korvantis-Entwickler bekommen oder Sie "
                          "downloaden und installieren den Firebird-Server selbst von der Seite ")
           + QStringLiteral("https://firebirdsql.org") + QStringLiteral(".\rRichtig ist die Version 3.0 (Debian-Paket ")
           + FirebirdServerPaket + QStringLiteral(").");
}

} // namespace korv::setup
