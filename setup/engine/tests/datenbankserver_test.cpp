// The database server as the setup sees it: its service through systemd, the distribution's
// package, and the way it gets installed (with administrator rights, or by an administrator).
#include "setup/engine/tests/setup_fixture.h"

#include "platform/os/SystemPackages.h"
#include "setup/engine/Datenbankserver.h"

namespace korv::test {
namespace {

// Checks how the setup asks systemd and the package tools about the database server, and which
// install command it plans from the answer. Small shell scripts take the place of systemctl and
// apt-cache, print a prepared answer and note their arguments in files under Wurzel, so a test can
// compare both the result and the exact call. Systemctl() and Aufrufe() share systemctl.txt, which
// grows with each call, so a test has to delete it before it counts. The install plan is only
// compared, not run.
class Datenbankserver : public SetupTest {
protected:
    // systemctl that prints the given state and exits with the code, noting its arguments.
    void Systemctl(const QByteArray& Ausgabe, int Code)
    {
        // An empty answer leaves the echo out, since echo without text would still print a blank
        // line. For "inactive" and 3 the script notes its arguments, prints inactive and exits
        // with 3.
        Befehl(QStringLiteral("systemctl"), "echo \"$@\" >> \"" + QFile::encodeName(Wurzel) + "/systemctl.txt\"\n"
                                            + (Ausgabe.isEmpty() ? QByteArray() : "echo " + Ausgabe + "\n")
                                            + "exit " + QByteArray::number(Code) + "\n");
    }
    QStringList Aufrufe() const
    {
        const QByteArray t = DateiInhalt(Wurzel + QStringLiteral("/systemctl.txt"));
        // DateiInhalt gives "<fehlt>" here when systemctl was not called since the file was
        // deleted; that counts as no calls, not as one odd line.
        return t == "<fehlt>" ? QStringList() : QString::fromLocal8Bit(t).split(u'\n', Qt::SkipEmptyParts);
    }
};

TEST_F(Datenbankserver, DienstZustandVonSystemd)
{
    struct Fall {
        QByteArray ausgabe;
        int code;
        bool laeuft;
    };
    // Only "active" with exit code 0 counts as running; a service still "activating" does not.
    const Fall faelle[] = {
        {"active", 0, true},
        {"inactive", 3, false},
        {"failed", 3, false},
        {"activating", 3, false},
        {"unknown", 4, false},
        {"", 1, false}, // no systemd running: nothing on standard output
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ausgabe.constData());
        QFile::remove(Wurzel + QStringLiteral("/systemctl.txt"));
        Systemctl(f.ausgabe, f.code);
        EXPECT_EQ(setup::FirebirdDienstLaeuft(), f.laeuft);
        // Comparing the whole list also proves that one query makes exactly one call. The "--"
        // ends the options, so a service name cannot be read as one.
        EXPECT_EQ(Aufrufe(), QStringList{QStringLiteral("is-active -- firebird3.0.service")});
    }

    // This computer by its name or as localhost; another computer cannot be asked from here.
    QString hier;
    setup::ComputerNameHolen(0, hier);
    Systemctl("active", 0);
    // The last row of the table left its call in the file; with it the count below would be 4.
    QFile::remove(Wurzel + QStringLiteral("/systemctl.txt"));
    EXPECT_TRUE(setup::ServiceLaeuft(hier.toUpper(), setup::FirebirdDienstName));
    EXPECT_TRUE(setup::ServiceLaeuft(QStringLiteral("localhost"), setup::FirebirdDienstName));
    EXPECT_TRUE(setup::ServiceLaeuft(QString(), setup::FirebirdDienstName));
    EXPECT_FALSE(setup::ServiceLaeuft(QStringLiteral("anderer-rechner"), setup::FirebirdDienstName));
    // Four queries but three calls: the other computer is answered with false without asking
    // systemctl, which would have said "active" here.
    EXPECT_EQ(Aufrufe().size(), 3);

    // Without a service manager at all.
    QFile::remove(Befehle + QStringLiteral("/systemctl"));
    // With the script gone, a systemctl of the computer running the test must not be found
    // instead.
    Setzen("PATH", Befehle);
    EXPECT_FALSE(setup::FirebirdDienstLaeuft());
}

TEST_F(Datenbankserver, PaketZustandAusAptCache)
{
    struct Fall {
        const char* name;
        QByteArray ausgabe;
        os::PackageState zustand;
    };
    const Fall faelle[] = {
        {"installiert",
         "firebird3.0-server:\n  Installed: 3.0.11.33637.ds4-2\n  Candidate: 3.0.11.33637.ds4-2\n  Version table:\n",
         os::PackageState::Installed},
        {"installierbar", "firebird3.0-server:\n  Installed: (none)\n  Candidate: 3.0.11.33637.ds4-2\n",
         os::PackageState::Installable},
        {"ohne Kandidat", "firebird3.0-server:\n  Installed: (none)\n  Candidate: (none)\n", os::PackageState::Unavailable},
        {"unbekannt", "", os::PackageState::Unavailable},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(os::packageStateFromPolicy(f.ausgabe), f.zustand);
        // The answer goes through a file and cat, so its line breaks and parentheses need no shell
        // quoting.
        DateiSchreiben(Wurzel + QStringLiteral("/policy.txt"), f.ausgabe);
        // The single > keeps just the latest call, so the comparison below holds however often
        // apt-cache is asked.
        Befehl(QStringLiteral("apt-cache"), "echo \"$LC_ALL $@\" > \"" + QFile::encodeName(Wurzel) + "/apt.txt\"\ncat \""
                                                + QFile::encodeName(Wurzel) + "/policy.txt\"\n");
        EXPECT_EQ(os::distributionPackageState(setup::FirebirdServerPaket), f.zustand);
        EXPECT_EQ(setup::FirebirdServerVerfuegbar(), f.zustand != os::PackageState::Unavailable);
        // Asked in the C locale: its words are read.
        EXPECT_EQ(DateiInhalt(Wurzel + QStringLiteral("/apt.txt")), "C policy firebird3.0-server\n");
    }
    // A failing apt-cache without output counts as no package, like the empty answer above.
    Befehl(QStringLiteral("apt-cache"), "exit 100\n");
    EXPECT_EQ(os::distributionPackageState(setup::FirebirdServerPaket), os::PackageState::Unavailable);
}

TEST_F(Datenbankserver, InstallationMitRechtenOderAnweisungFuerDenAdministrator)
{
    // Only the stand-ins are on the search path.
    Setzen("PATH", Befehle);
    Befehl(QStringLiteral("apt-get"), "exit 0\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("/usr/bin/env"), Befehle + QStringLiteral("/env")));
    const QString env = Befehle + QStringLiteral("/env");
    const QString aptGet = Befehle + QStringLiteral("/apt-get");
    // env takes the assignment as its first argument and sets it for apt-get. It stands after
    // pkexec in the full command because pkexec does not pass on the caller's environment.
    const QStringList installieren = {QStringLiteral("DEBIAN_FRONTEND=noninteractive"), aptGet, QStringLiteral("install"),
                                      QStringLiteral("-y"), QStringLiteral("firebird3.0-server")};
    const QString keinPaket = QStringLiteral(
        "Das Paket firebird3.0-server des Firebird-Servers ist in den Paketquellen dieses Computers nicht vorhanden.\r\r"
        "Bitte lassen Sie den Firebird-Server von Ihrem Administrator installieren, zum Beispiel mit dem Befehl\r\r"
        "    sudo apt-get install firebird3.0-server\r\rSie können auch Hilfe beim Entwickler anfordern.");
    const QString keineRechte = QStringLiteral(
        "Zum Installieren des Firebird-Servers sind Administratorrechte nötig, die das Setup nicht erhalten kann.\r\r"
        "Bitte lassen Sie den Firebird-Server von Ihrem Administrator installieren, zum Beispiel mit dem Befehl\r\r"
        "    sudo apt-get install firebird3.0-server\r\rSie können auch Hilfe beim Entwickler anfordern.");

    struct Fall {
        const char* name;
        os::PackageState zustand;
        bool root;
        bool pkexec;
        QStringList befehl;
        QString anweisung;
    };
    // The package state goes first: without a package there is no command, even with root and
    // pkexec at hand. An installed package still gets the install command.
    const Fall faelle[] = {
        {"kein Serverpaket", os::PackageState::Unavailable, true, true, {}, keinPaket},
        {"als root", os::PackageState::Installable, true, false, QStringList{env} + installieren, {}},
        {"installiert, als root", os::PackageState::Installed, true, false, QStringList{env} + installieren, {}},
        {"mit pkexec", os::PackageState::Installable, false, true,
         QStringList{Befehle + QStringLiteral("/pkexec"), env} + installieren, {}},
        {"ohne Rechte", os::PackageState::Installable, false, false, {}, keineRechte},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The row before may have left pkexec behind; "ohne Rechte" follows "mit pkexec" and would
        // otherwise find it.
        QFile::remove(Befehle + QStringLiteral("/pkexec"));
        if (f.pkexec)
            Befehl(QStringLiteral("pkexec"), "exec \"$@\"\n");
        const setup::TServerInstallation plan = setup::FirebirdServerInstallationPlanen(f.zustand, f.root);
        // Each row fills either the command or the instruction and expects the other to be empty.
        EXPECT_EQ(plan.Befehl, f.befehl);
        EXPECT_EQ(plan.Anweisung, f.anweisung);
    }
}

} // namespace
} // namespace korv::test
