// One version manager per program folder, and no second main program beside a running one: a
// second version manager ends with its message before it asks the server anything, and a running
// main program is not started again.
#include "core/Downloads.h"
#include "platform/os/InstanceLock.h"
#include "platform/os/tests/LockHolder.h"
#include "versionmanager/VersionsManager.h"
#include "versionmanager/tests/ManagerFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>

namespace korv::test {
namespace {

const char* const HalterVariable = "KORV_VERSIONSMANAGER_SPERRE";

// Run as a child of the test below: the first version manager of the folder, holding its lock.
TEST(ManagerSperreKind, HaeltBisEingabeEndet)
{
    holdLockUntilInputEnds(HalterVariable, VersionsManagerDateiName);
}

TEST_F(ManagerTest, SecondVersionManagerEndsWithoutStartingAnything)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    // Any request to this server would hang until its time-out.
    auto stumm = HttpTestServer::silentServer();
    ASSERT_TRUE(stumm->isRunning());
    ort.Server = stumm->baseUrl();

    QProcess erster;
    ASSERT_TRUE(startLockHolder(erster, "ManagerSperreKind.HaeltBisEingabeEndet", HalterVariable, prog.path()));

    test::TempDir zustand;
    qputenv("XDG_STATE_HOME", zustand.path().toUtf8());
    // A user is there: the script answers in his place.
    ui::DialogService::setRealDialogsWhenHeadless(true);
    ui::ScriptedDialogs dialoge;
    QElapsedTimer uhr;
    uhr.start();
    const int code = VersionsManagerAusfuehren(*qobject_cast<QApplication*>(QCoreApplication::instance()), ort);
    ui::DialogService::setRealDialogsWhenHeadless(false);
    EXPECT_LT(uhr.elapsed(), 3000);
    EXPECT_EQ(code, VersionsManagerLaeuftBereits);
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(dialoge.asked().first().text, "Korvantis Versions-Manager läuft bereits");
    EXPECT_EQ(dialoge.asked().first().kind, ui::DialogKind::Information);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_NE(w->objectName(), "F_Manager");
    }
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
    // The log lies in the user's state folder, and no start was made.
    const QString log = QString::fromUtf8(
        Inhalt(zustand.path() + "/korvantis/versionsmanager/Log/" + QFileInfo(LogDateiName()).fileName())
            .value_or(QByteArray()));
    EXPECT_TRUE(log.contains("Korvantis Versions-Manager läuft bereits")) << log.toStdString();
    EXPECT_FALSE(log.contains("Korvantis starten"));
    EXPECT_FALSE(QFileInfo::exists(Lokal("gestartet")));

    erster.closeWriteChannel();
    EXPECT_TRUE(erster.waitForFinished(10000));
    qunsetenv("XDG_STATE_HOME");
}

// The main program holds its lock while it runs: the version manager says so and starts nothing.
TEST_F(ManagerTest, RunningMainProgramBlocksTheStart)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(1));
    InfoDatei("5.1.0.0");
    server.Datei("Korvantis", Stub("neu"), VorTagen(2));
    VersionAufServer("5.1.0.0", {"Korvantis"});
    os::InstanceLock hauptprogramm(ProgrammDateiName, prog.path());
    ASSERT_TRUE(hauptprogramm.tryLock());

    ui::ScriptedDialogs dialoge;
    auto f = Laufen();
    EXPECT_EQ(Texte(dialoge), QStringList{"Korvantis läuft bereits!"});
    EXPECT_TRUE(f->Beendet());
    const QString log = LogText();
    EXPECT_TRUE(log.contains("Korvantis starten 1"));
    EXPECT_FALSE(log.contains("Korvantis starten 2"));
    EXPECT_FALSE(QFileInfo::exists(Lokal("gestartet")));

    // Once it has ended, the next run starts it.
    hauptprogramm.unlock();
    ui::ScriptedDialogs danach;
    auto g = Laufen();
    EXPECT_TRUE(danach.asked().isEmpty());
    EXPECT_EQ(Gestartet(), QByteArray("alt"));
}

} // namespace
} // namespace korv::test
