// Copying a file into place is whole or nothing: a full disk or a kill half-way leaves the old
// file as it was, and the next installation copies over what was left.
#include "setup/engine/tests/setup_fixture.h"

#include "platform/os/FileCopy.h"

#include <QElapsedTimer>
#include <QTest>
#include <csignal>
#include <sys/wait.h>

namespace korv::test {
namespace {

class Kopie : public SetupTest {};

TEST_F(Kopie, VolleFestplatteLaesstDieAlteDateiStehen)
{
    KleinerDatentraeger klein(Wurzel + QStringLiteral("/klein"));
    ASSERT_TRUE(klein.ok());
    const QString quelle = Wurzel + QStringLiteral("/gross");
    DateiSchreiben(quelle, QByteArray(klein.ZuViel(), 'x'), true);
    const QString ziel = Wurzel + QStringLiteral("/klein/Korvantis");
    DateiSchreiben(ziel, "altes Programm", true);

    EXPECT_FALSE(os::copyFileReplacing(quelle, ziel, 0755).isEmpty());
    EXPECT_EQ(DateiInhalt(ziel), "altes Programm");
    EXPECT_EQ(QDir(Wurzel + QStringLiteral("/klein")).entryList(QDir::Files | QDir::Hidden), QStringList{"Korvantis"});

    // The installation reports it with the reason and goes on.
    TAufzeichnung r;
    setup::TSetupLog log(SetupOrdner);
    setup::TInstallation inst(Auftrag(Wurzel + QStringLiteral("/klein")), r, log);
    EXPECT_FALSE(inst.DateiKopieren(quelle, ziel));
    ASSERT_EQ(r.Meldungen.size(), 1);
    EXPECT_TRUE(r.Meldungen.first().startsWith(QStringLiteral("Kopieren von  ") + quelle + QStringLiteral("  nicht erfolgreich\r(")))
        << r.Meldungen.first().toStdString();
    EXPECT_EQ(DateiInhalt(ziel), "altes Programm");
}

TEST_F(Kopie, AbbruchMittenImKopierenLaesstDieAlteDateiStehen)
{
    // The source is a pipe: the helper copies what it gets and waits for more, until it is killed.
    const QString quelle = Wurzel + QStringLiteral("/quelle");
    ASSERT_EQ(::mkfifo(QFile::encodeName(quelle).constData(), 0600), 0);
    const QString ziel = Wurzel + QStringLiteral("/ziel/Korvantis");
    DateiSchreiben(ziel, "altes Programm", true);
    const QString zwischen = Wurzel + QStringLiteral("/ziel/.Korvantis.korv-neu");

    QProcess helfer;
    helfer.start(QStringLiteral(KORV_KOPIERHELFER), {quelle, ziel});
    ASSERT_TRUE(helfer.waitForStarted());
    const int fd = ::open(QFile::encodeName(quelle).constData(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const QByteArray teil(1 << 20, 'n');
    ASSERT_EQ(::write(fd, teil.constData(), size_t(teil.size())), teil.size());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(zwischen).size() == teil.size(); }, 30000));
    helfer.kill();
    helfer.waitForFinished();
    ::close(fd);
    EXPECT_EQ(helfer.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(DateiInhalt(ziel), "altes Programm");

    // The next copy takes the left-over file's place and leaves nothing behind.
    const QString neu = Wurzel + QStringLiteral("/neu");
    DateiSchreiben(neu, "neues Programm", true);
    EXPECT_EQ(os::copyFileReplacing(neu, ziel, 0755), QString());
    EXPECT_EQ(DateiInhalt(ziel), "neues Programm");
    EXPECT_EQ(Modus(ziel), 0755u);
    EXPECT_FALSE(QFileInfo::exists(zwischen));
}

TEST_F(Kopie, DatenbankNamenWerdenNieErsetzt)
{
    const QString quelle = Wurzel + QStringLiteral("/leer.fdb");
    DateiSchreiben(quelle, "leere Datenbank");
    const QString ziel = Wurzel + QStringLiteral("/Korvantis.fdb");
    DateiSchreiben(ziel, "Bestand");
    // Even when the name was free at the check and is taken at the copy's end.
    EXPECT_FALSE(os::copyFileReplacing(quelle, ziel, os::CopyModes{0600, 0600}, std::nullopt, os::ExistingFile::Keep).isEmpty());
    EXPECT_EQ(DateiInhalt(ziel), "Bestand");
    EXPECT_EQ(QDir(Wurzel).entryList({QStringLiteral("*.korv-neu")}, QDir::Files | QDir::Hidden), QStringList());
    const QString frei = Wurzel + QStringLiteral("/Neu.fdb");
    EXPECT_EQ(os::copyFileReplacing(quelle, frei, os::CopyModes{0600, 0600}, std::nullopt, os::ExistingFile::Keep), QString());
    EXPECT_EQ(DateiInhalt(frei), "leere Datenbank");
    EXPECT_EQ(Modus(frei), 0600u);

    // A link left where the temporary copy goes is never written through.
    const QString fremd = Wurzel + QStringLiteral("/fremd");
    DateiSchreiben(fremd, "nicht anfassen");
    ASSERT_TRUE(QFile::link(fremd, Wurzel + QStringLiteral("/.Programm.korv-neu")));
    EXPECT_EQ(os::copyFileReplacing(quelle, Wurzel + QStringLiteral("/Programm"), 0644), QString());
    EXPECT_EQ(DateiInhalt(fremd), "nicht anfassen");
    EXPECT_EQ(DateiInhalt(Wurzel + QStringLiteral("/Programm")), "leere Datenbank");
}

TEST_F(Kopie, LaufendesProgrammWirdErsetzt)
{
    // A running program file cannot be written into; it can be replaced by a new one.
    const QString ziel = Wurzel + QStringLiteral("/laeuft");
    QFile::copy(QStringLiteral("/bin/sleep"), ziel);
    ::chmod(QFile::encodeName(ziel).constData(), 0755);
    QProcess laeuft;
    laeuft.start(ziel, {QStringLiteral("30")});
    ASSERT_TRUE(laeuft.waitForStarted());
    const QString neu = Wurzel + QStringLiteral("/neu");
    DateiSchreiben(neu, "neues Programm", true);
    EXPECT_EQ(os::copyFileReplacing(neu, ziel, 0755), QString());
    EXPECT_EQ(DateiInhalt(ziel), "neues Programm");
    laeuft.kill();
    laeuft.waitForFinished();
}

} // namespace
} // namespace korv::test
