// The version manager as a program speaks to its user through the real dialogs, which it puts in
// place itself: without a network both of its messages are shown, one after the other, and the
// main program starts only once the user has acknowledged them. Where no user can see a dialog
// it answers nothing and ends.
#include "versionmanager/VersionsManager.h"
#include "versionmanager/tests/ManagerFixture.h"

#include "tests/support/Bedienung.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace korv::test {
namespace {

// The program's own start, with no dialogs in place beforehand and its log in a folder of the
// test's own; a run that does not end is cut off.
class ManagerAlsProgramm : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        qputenv("XDG_STATE_HOME", zustand.path().toUtf8());
        ui::setDialogPresenter(nullptr);
    }
    void TearDown() override
    {
        ui::installWidgetDialogs();
        ui::DialogService::setRealDialogsWhenHeadless(false);
        qunsetenv("XDG_STATE_HOME");
        ManagerTest::TearDown();
    }
    int Ausfuehren()
    {
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
        QTimer notbremse;
        notbremse.setSingleShot(true);
        QObject::connect(&notbremse, &QTimer::timeout, app, [app] {
            ADD_FAILURE() << "der Versions-Manager endet nicht";
            for (QWidget* w : QApplication::topLevelWidgets())
                w->close();
            app->quit();
        });
        notbremse.start(60000);
        return VersionsManagerAusfuehren(*app, ort);
    }
    test::TempDir zustand;
};

TEST_F(ManagerAlsProgramm, OfflineMessagesAreShownAndAcknowledgedBeforeTheProgramStarts)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    InfoDatei("5.1.0.0");
    ort.Server = QStringLiteral("https://127.0.0.1:%1").arg(HttpTestServer::closedPort());
    ui::DialogService::setRealDialogsWhenHeadless(true);

    struct Gezeigt {
        QString text;
        bool programmLief;
    };
    QList<Gezeigt> gezeigt;
    const auto bestaetigen = [&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_TRUE(box);
        gezeigt << Gezeigt{box->text(), QFileInfo::exists(Lokal("gestartet"))};
        // The user reads it and presses Enter on its one button.
        Taste(Qt::Key_Return);
    };
    Dialoge d;
    d.Bei(bestaetigen).Bei(bestaetigen);
    EXPECT_EQ(Ausfuehren(), 0);
    EXPECT_EQ(d.Offen(), 0);
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_EQ(gezeigt[0].text, "Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere Programmversion "
                               "erhältlich ist.");
    EXPECT_EQ(gezeigt[1].text, "Es besteht keine Internetverbindung oder es ist keine Ausnahme für \"127.0.0.1/downloads\" in "
                               "Ihrem Virenscanner eingetragen.\nDeshalb kann nicht geprüft werden ob auf dem "
                               "Korvantis-Server eine neuere Programmversion zum Download bereit liegt.");
    EXPECT_FALSE(gezeigt[0].programmLief);
    EXPECT_FALSE(gezeigt[1].programmLief);
    EXPECT_EQ(Gestartet(), QByteArray("alt"));
}

// On a platform without a screen nobody could answer: the version manager neither asks nor
// starts anything and ends with its exit code.
TEST_F(ManagerAlsProgramm, WithoutAScreenNothingIsAnsweredForTheUser)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    InfoDatei("5.1.0.0");
    ort.Server = QStringLiteral("https://127.0.0.1:%1").arg(HttpTestServer::closedPort());
    EXPECT_EQ(Ausfuehren(), ui::ExitNoDisplay);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_NE(w->objectName(), "F_Manager");
    }
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
    EXPECT_EQ(Gestartet(500), std::nullopt);
}

} // namespace
} // namespace korv::test
