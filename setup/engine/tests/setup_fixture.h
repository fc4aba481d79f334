// A computer of its own for each setup test: a temporary home folder with its desktop, data,
// settings and state folders, a system data folder for the menu of all users, a folder of stand-in
// system commands at the front of the search path, and a setup package beside a setup folder.
// Everything the setup writes lands inside; the environment is restored afterwards.
#pragma once

#include "platform/os/DesktopEntry.h"
#include "setup/engine/Installation.h"
#include "setup/engine/SetupPaket.h"
#include "tests/support/TempDir.h"
#include "tests/support/TextAusgabe.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <deque>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <map>
#include <ostream>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korv::test {

inline void DateiSchreiben(const QString& Pfad, const QByteArray& Inhalt, bool Ausfuehrbar = false)
{
    QDir().mkpath(QFileInfo(Pfad).absolutePath());
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Pfad.toStdString();
    f.write(Inhalt);
    f.close();
    ::chmod(QFile::encodeName(Pfad).constData(), Ausfuehrbar ? 0755 : 0644);
}

// A file's bytes, or "<fehlt>" when it cannot be read (a program not started has written nothing).
inline QByteArray DateiInhalt(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

inline mode_t Modus(const QString& Pfad)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(Pfad).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The command of a .desktop entry (quoting and escapes undone) and the folder it starts in.
inline std::pair<QStringList, QString> EintragAufruf(const QString& Datei)
{
    QString exec, pfad;
    for (const QString& z : QString::fromUtf8(DateiInhalt(Datei)).split(u'\n')) {
        if (z.startsWith(QLatin1String("Exec=")))
            exec = z.mid(5);
        if (z.startsWith(QLatin1String("Path=")))
            pfad = z.mid(5);
    }
    return {os::parseExecValue(exec), os::unescapeDesktopString(pfad).value_or(QStringLiteral("<ungültig>"))};
}

// Makes a file or folder unchangeable for this process: for root through the immutable flag
// (root passes every permission check), for others by taking the write permission away.
class Unveraenderlich {
public:
    explicit Unveraenderlich(QString Pfad)
        : pfad_(std::move(Pfad))
    {
        if (::geteuid() == 0) {
            ok_ = flagSetzen(true);
        } else {
            alterModus_ = Modus(pfad_);
            ok_ = ::chmod(QFile::encodeName(pfad_).constData(), alterModus_ & ~0222) == 0;
        }
    }
    ~Unveraenderlich()
    {
        if (!ok_)
            return;
        if (::geteuid() == 0)
            flagSetzen(false);
        else
            ::chmod(QFile::encodeName(pfad_).constData(), alterModus_);
    }
    bool ok() const { return ok_; }

private:
    bool flagSetzen(bool an)
    {
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = an ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    QString pfad_;
    mode_t alterModus_ = 0;
    bool ok_ = false;
};

// What the engine told the user, and the answers the test gives to its questions in turn.
class TAufzeichnung : public setup::TSetupRueckmeldung {
public:
    QStringList Meldungen;
    QStringList Fragen;
    QStringList KopiertZeilen;
    std::deque<setup::TAntwort> Antworten;
    int Unvorhergesehen = 0;
    int Fortschritte = 0;

    void Meldung(const QString& Text) override { Meldungen << Text; }
    setup::TAntwort Frage(const QString& Text, const QList<setup::TAntwort>& Angeboten, setup::TAntwort Vorgabe) override
    {
        Fragen << Text;
        if (Antworten.empty()) {
            ++Unvorhergesehen;
            return Vorgabe;
        }
        const setup::TAntwort a = Antworten.front();
        Antworten.pop_front();
        EXPECT_TRUE(Angeboten.contains(a)) << Text.toStdString();
        return a;
    }
    void Fortschritt(int Schritte) override { Fortschritte += Schritte; }
    void Kopiert(const QString& Zeile) override { KopiertZeilen << Zeile; }
};

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wurzel.isValid());
        Wurzel = QDir::cleanPath(wurzel.path());
        Heim = Wurzel + QStringLiteral("/home");
        Schreibtisch = Heim + QStringLiteral("/Schreibtisch");
        DatenHeim = Heim + QStringLiteral("/.local/share");
        SystemDaten = Wurzel + QStringLiteral("/system/share");
        Befehle = Wurzel + QStringLiteral("/bin");
        SetupOrdner = Wurzel + QStringLiteral("/setup");
        StartProtokoll = Wurzel + QStringLiteral("/gestartet.txt");
        for (const QString& d : {Heim, Schreibtisch, DatenHeim, SystemDaten + QStringLiteral("/applications"),
                                 SystemDaten + QStringLiteral("/desktop-directories"), Befehle,
                                 Heim + QStringLiteral("/.config")})
            QDir().mkpath(d);
        Setzen("HOME", Heim);
        Setzen("XDG_DATA_HOME", DatenHeim);
        Setzen("XDG_CONFIG_HOME", Heim + QStringLiteral("/.config"));
        Setzen("XDG_STATE_HOME", Heim + QStringLiteral("/.local/state"));
        Setzen("XDG_DATA_DIRS", SystemDaten);
        Setzen("XDG_CONFIG_DIRS", Wurzel + QStringLiteral("/system/xdg"));
        Setzen("XDG_CURRENT_DESKTOP", QString());
        Setzen("KORV_SETUP_TEST_START", StartProtokoll);
        Setzen("PATH", Befehle + u':' + qEnvironmentVariable("PATH"));
        DateiSchreiben(Heim + QStringLiteral("/.config/user-dirs.dirs"), "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    }

    void TearDown() override
    {
        for (const auto& [name, wert] : alt_) {
            if (wert.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), wert);
        }
    }

    void Setzen(const char* Name, const QString& Wert)
    {
        if (!alt_.count(Name))
            alt_[Name] = qEnvironmentVariableIsSet(Name) ? qgetenv(Name) : QByteArray();
        if (Wert.isNull())
            qunsetenv(Name);
        else
            qputenv(Name, Wert.toLocal8Bit());
    }

    // A stand-in for a system command: a shell script in the front folder of the search path.
    void Befehl(const QString& Name, const QByteArray& Skript)
    {
        DateiSchreiben(Befehle + u'/' + Name, "#!/bin/sh\n" + Skript, true);
    }

    QString Paket() const { return setup::PaketOrdner(SetupOrdner); }

    // The package: every file of the install list, the engine's sub-folders, and as programs
    // small scripts that note their name, folder and arguments in the start record.
    void PaketAnlegen(bool MitDatenbank = true, const QByteArray& Fassung = "2")
    {
        const QString p = Paket();
        const QByteArray programm = "#!/bin/sh\necho \"$(basename \"$0\") $(pwd) $*\" >> \"$KORV_SETUP_TEST_START\"\n# " + Fassung + "\n";
        DateiSchreiben(p + QStringLiteral("/KorvHelp.chm"), "Hilfe " + Fassung);
        DateiSchreiben(p + QStringLiteral("/Korvantis"), programm, true);
        DateiSchreiben(p + QStringLiteral("/KorvantisDBPruefung"), programm, true);
        DateiSchreiben(p + QStringLiteral("/KorvantisSeitenleser"), programm, true);
        DateiSchreiben(p + QStringLiteral("/KorvantisVersionsManager"), programm, true);
        if (MitDatenbank)
            DateiSchreiben(p + QStringLiteral("/Korvantis.fdb"), "leere Datenbank " + Fassung);
        DateiSchreiben(p + QStringLiteral("/Korvantis.ini"), "[DB]\nServer Name=\n");
        DateiSchreiben(p + QStringLiteral("/libfbclient.so.2"), "Client " + Fassung);
        DateiSchreiben(p + QStringLiteral("/firebird.msg"), "Meldungen");
        DateiSchreiben(p + QStringLiteral("/libib_util.so"), "Hilfsroutinen");
        DateiSchreiben(p + QStringLiteral("/intl/fbintl.conf"), "intl " + Fassung);
        DateiSchreiben(p + QStringLiteral("/intl/libfbintl.so"), "intl-Bibliothek " + Fassung);
        DateiSchreiben(p + QStringLiteral("/plugins/libEngine12.so"), "Engine " + Fassung);
        DateiSchreiben(p + QStringLiteral("/plugins/.versteckt"), "versteckt");
        QDir().mkpath(p + QStringLiteral("/udf"));
    }

    // An existing installation of an earlier version.
    void AlteInstallation(const QString& Ordner)
    {
        DateiSchreiben(Ordner + QStringLiteral("/KorvHelp.chm"), "alte Hilfe");
        DateiSchreiben(Ordner + QStringLiteral("/Korvantis"), "altes Programm", true);
        DateiSchreiben(Ordner + QStringLiteral("/KorvantisVersionsManager"), "alter Versionsmanager", true);
        DateiSchreiben(Ordner + QStringLiteral("/Korvantis.fdb"), "Bestand: fünf Jahre Aufträge");
        DateiSchreiben(Ordner + QStringLiteral("/Korvantis.ini"), "[DB]\nServer Name=kasse\n");
        DateiSchreiben(Ordner + QStringLiteral("/libfbclient.so.2"), "alter Client");
    }

    setup::TInstallationsAuftrag Auftrag(const QString& Ziel) const
    {
        setup::TInstallationsAuftrag a;
        a.PaketOrdner = Paket();
        a.Zielordner = Ziel;
        a.DesktopIcon = false;
        a.StartmenueEintrag = false;
        return a;
    }

    // The lines of the start record: "<program> <folder> <arguments>".
    QStringList Gestartet() const
    {
        const QString t = QString::fromLocal8Bit(DateiInhalt(StartProtokoll));
        return t == QLatin1String("<fehlt>") ? QStringList() : t.split(u'\n', Qt::SkipEmptyParts);
    }

    TempDir wurzel;
    QString Wurzel, Heim, Schreibtisch, DatenHeim, SystemDaten, Befehle, SetupOrdner, StartProtokoll;

private:
    std::map<QByteArray, QByteArray> alt_;
};

} // namespace korv::test

#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace korv::test {

// A small medium: a 10 MB tmpfs mounted on the folder where this process may mount, else a file
// size limit of 1 MB for the process (which the setup counts as the room left). Undone at the end.
class KleinerDatentraeger {
public:
    explicit KleinerDatentraeger(QString Ordner)
        : ordner_(std::move(Ordner))
    {
        QDir().mkpath(ordner_);
        gemountet_ = ::mount("tmpfs", QFile::encodeName(ordner_).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                             "size=10m,mode=0777")
                     == 0;
        if (gemountet_)
            return;
        ::getrlimit(RLIMIT_FSIZE, &alt_);
        rlimit neu = alt_;
        neu.rlim_cur = 1 << 20;
        begrenzt_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
        // A write beyond the limit fails with EFBIG instead of ending the process.
        altesSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~KleinerDatentraeger()
    {
        if (gemountet_)
            ::umount2(QFile::encodeName(ordner_).constData(), MNT_DETACH);
        if (begrenzt_) {
            ::setrlimit(RLIMIT_FSIZE, &alt_);
            std::signal(SIGXFSZ, altesSignal_);
        }
    }
    bool ok() const { return gemountet_ || begrenzt_; }
    // More bytes than the medium takes.
    qint64 ZuViel() const { return gemountet_ ? 12 << 20 : 2 << 20; }

private:
    QString ordner_;
    bool gemountet_ = false;
    bool begrenzt_ = false;
    rlimit alt_ {};
    void (*altesSignal_)(int) = SIG_DFL;
};

} // namespace korv::test
