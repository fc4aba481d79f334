// Rights and shortcuts after an installation: a private one stays its user's, a shared one
// belongs to its group (setgid folders, the group's default ACL); nothing is writable by others,
// the database and settings are closed to others; the .desktop entries are valid and start the
// version manager in the program folder.
#include "setup/engine/tests/setup_fixture.h"

#include "platform/os/DesktopEntry.h"
#include "platform/os/FolderRights.h"
#include "setup/engine/Verknuepfungen.h"

#include <QDirIterator>
#include <QSettings>
#include <grp.h>
#include <vector>

namespace korv::test {
namespace {

class Rechte : public SetupTest {
protected:
    // Runs the whole installation under a umask that would let everybody write: the rights must
    // not depend on the user's umask.
    setup::TInstallationsErgebnis Installieren(const QString& Ziel, TAufzeichnung& r)
    {
        auto a = Auftrag(Ziel);
        a.DesktopIcon = true;
        a.StartmenueEintrag = true;
        setup::TSetupLog log(SetupOrdner);
        setup::TInstallation inst(a, r, log);
        const mode_t alt = ::umask(0);
        const auto e = inst.InstallationDurchfuehren();
        ::umask(alt);
        return e;
    }

    // Every folder and file of the installation with its mode.
    static std::vector<std::pair<QString, struct stat>> Alles(const QString& Ziel)
    {
        std::vector<std::pair<QString, struct stat>> l;
        QDirIterator it(Ziel, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        QStringList pfade{Ziel};
        while (it.hasNext())
            pfade << it.next();
        for (const QString& p : pfade) {
            struct stat st {};
            EXPECT_EQ(::lstat(QFile::encodeName(p).constData(), &st), 0);
            l.emplace_back(p, st);
        }
        return l;
    }

    // desktop-file-validate's verdict on the file, and the program and folder of the entry.
    void EintragPruefen(const QString& Datei, const QString& Ziel)
    {
        ASSERT_TRUE(QFileInfo::exists(Datei)) << Datei.toStdString();
        QProcess p;
        p.start(QStringLiteral("desktop-file-validate"), {Datei});
        ASSERT_TRUE(p.waitForFinished(30000)) << "desktop-file-validate fehlt (Paket desktop-file-utils)";
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_EQ(p.readAll().trimmed().toStdString(), "");
        const auto [befehl, pfad] = EintragAufruf(Datei);
        EXPECT_EQ(befehl, QStringList{Ziel + QStringLiteral("/KorvantisVersionsManager")});
        EXPECT_EQ(pfad, Ziel);
    }
};

TEST_F(Rechte, EinzelinstallationBleibtDesBenutzers)
{
    PaketAnlegen();
    const QString ziel = Heim + QStringLiteral("/Mein Laden/Korvantis");
    TAufzeichnung r;
    const auto e = Installieren(ziel, r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_FALSE(e.Art.Gemeinsam);
    EXPECT_TRUE(r.Meldungen.isEmpty()) << r.Meldungen.join(u'|').toStdString();

    for (const auto& [pfad, st] : Alles(ziel)) {
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_EQ(st.st_mode & (S_IWGRP | S_IWOTH), 0u);
        EXPECT_EQ(st.st_mode & S_ISGID, 0u);
    }
    const std::pair<const char*, mode_t> modi[] = {
        {"", 0755},           {"Korvantis.fdb", 0600}, {"Korvantis.ini", 0600}, {"Korvantis", 0755},
        {"KorvHelp.chm", 0644}, {"plugins", 0755},     {"plugins/libEngine12.so", 0644},
    };
    for (const auto& [datei, modus] : modi)
        EXPECT_EQ(Modus(ziel + u'/' + QString::fromUtf8(datei)), modus) << datei;
    EXPECT_TRUE(os::defaultAclText(ziel).isEmpty());
    // The folder made on the way is the user's as well.
    EXPECT_EQ(Modus(Heim + QStringLiteral("/Mein Laden")), 0755u);

    EintragPruefen(Schreibtisch + QStringLiteral("/Korvantis.desktop"), ziel);
    EintragPruefen(DatenHeim + QStringLiteral("/applications/Korvantis.desktop"), ziel);
    EXPECT_FALSE(QFileInfo::exists(SystemDaten + QStringLiteral("/applications/Korvantis.desktop")));

    // An earlier folder that everybody could write is the user's again after the installation.
    const QString offen = Wurzel + QStringLiteral("/offen");
    QDir().mkpath(offen);
    ::chmod(QFile::encodeName(offen).constData(), 0777);
    TAufzeichnung r2;
    ASSERT_TRUE(Installieren(offen, r2).Installiert);
    EXPECT_EQ(Modus(offen), 0755u);
}

TEST_F(Rechte, GemeinsameInstallationGehoertDerGruppe)
{
    // A group this process may hand folders to, other than its own.
    gid_t gruppe = 0;
    if (::geteuid() == 0) {
        gruppe = ::getgrnam("users") ? ::getgrnam("users")->gr_gid : 100;
    } else {
        gid_t gruppen[64];
        const int n = ::getgroups(64, gruppen);
        for (int i = 0; i < n && !gruppe; ++i)
            if (gruppen[i] != ::getegid())
                gruppe = gruppen[i];
        if (!gruppe)
            GTEST_SKIP() << "Der Benutzer gehört zu keiner weiteren Gruppe.";
    }
    PaketAnlegen();
    const QString laden = Wurzel + QStringLiteral("/laden");
    QDir().mkpath(laden);
    ASSERT_EQ(::chown(QFile::encodeName(laden).constData(), uid_t(-1), gruppe), 0);
    ::chmod(QFile::encodeName(laden).constData(), 02775);
    const QString ziel = laden + QStringLiteral("/Korvantis");
    TAufzeichnung r;
    const auto e = Installieren(ziel, r);
    ASSERT_TRUE(e.Installiert);
    EXPECT_TRUE(e.Art.Gemeinsam);
    EXPECT_EQ(e.Art.Gruppe, gruppe);
    EXPECT_TRUE(r.Meldungen.isEmpty()) << r.Meldungen.join(u'|').toStdString();

    for (const auto& [pfad, st] : Alles(ziel)) {
        SCOPED_TRACE(pfad.toStdString());
        EXPECT_EQ(st.st_mode & S_IWOTH, 0u);
        EXPECT_EQ(st.st_gid, gruppe);
        if (S_ISDIR(st.st_mode)) {
            EXPECT_EQ(st.st_mode & 07777, mode_t(02775));
            const QString acl = os::defaultAclText(pfad);
            EXPECT_TRUE(acl.contains(QStringLiteral("g::rwx"))) << acl.toStdString();
            EXPECT_TRUE(acl.contains(QStringLiteral("g:%1:rwx").arg(gruppe))) << acl.toStdString();
            EXPECT_TRUE(acl.contains(QStringLiteral("o::r-x"))) << acl.toStdString();
        }
    }
    const std::pair<const char*, mode_t> modi[] = {
        {"Korvantis.fdb", 0660}, {"Korvantis.ini", 0660}, {"Korvantis", 0775}, {"KorvHelp.chm", 0664},
    };
    for (const auto& [datei, modus] : modi)
        EXPECT_EQ(Modus(ziel + u'/' + QString::fromUtf8(datei)), modus) << datei;

    // A file another member makes later with the usual umask is the group's to change too.
    const mode_t alt = ::umask(022);
    const QString spaeter = ziel + QStringLiteral("/plugins/spaeter.txt");
    const int fd = ::open(QFile::encodeName(spaeter).constData(), O_CREAT | O_WRONLY, 0666);
    ::umask(alt);
    ASSERT_GE(fd, 0);
    ::close(fd);
    EXPECT_EQ(Modus(spaeter), 0664u);

    // The menu entry is every user's.
    EintragPruefen(SystemDaten + QStringLiteral("/applications/Korvantis.desktop"), ziel);
    EXPECT_FALSE(QFileInfo::exists(DatenHeim + QStringLiteral("/applications/Korvantis.desktop")));
    EintragPruefen(Schreibtisch + QStringLiteral("/Korvantis.desktop"), ziel);
}

TEST_F(Rechte, OhneGemeinsamesMenueKommtDerEintragInsEigene)
{
    QDir(SystemDaten + QStringLiteral("/applications")).removeRecursively();
    EXPECT_EQ(setup::StartmenueEintragErstellen(Heim + QStringLiteral("/Korvantis"), true), QString());
    EXPECT_TRUE(QFileInfo::exists(DatenHeim + QStringLiteral("/applications/Korvantis.desktop")));

    // Without the desktop's helpers the user is told, with the reason.
    Setzen("PATH", Befehle);
    EXPECT_EQ(setup::DesktopIconErstellen(Heim + QStringLiteral("/Korvantis")),
              QStringLiteral("Das Desktop-Icon konnte nicht erstellt werden:\rxdg-desktop-icon fehlt (Paket xdg-utils)"));
}

TEST_F(Rechte, DerEintragStartetDenVersionsManagerImProgrammordner)
{
    PaketAnlegen();
    const QString ziel = Heim + QStringLiteral("/Laden $HOME 50% it's \\x/Korvantis");
    TAufzeichnung r;
    ASSERT_TRUE(Installieren(ziel, r).Installiert);
    const QString datei = DatenHeim + QStringLiteral("/applications/Korvantis.desktop");
    EintragPruefen(datei, ziel);
    const auto [befehl, pfad] = EintragAufruf(datei);
    ASSERT_EQ(befehl.size(), 1);
    QProcess p;
    p.setWorkingDirectory(pfad);
    p.start(befehl.first(), {});
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(Gestartet(), QStringList{QStringLiteral("KorvantisVersionsManager ") + ziel + u' '});
}

} // namespace
} // namespace korv::test
