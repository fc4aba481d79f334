// The client/server installation: the finish page waits for the database server, installs the
// distribution's package with administrator rights or tells what the administrator has to do,
// and lets the user go on without it.
#include "setup/wizard/tests/assistent_fixture.h"

#include "setup/engine/Datenbankserver.h"

#include <QTimer>

namespace korv::test {
namespace {

using setup::TFsetup;

// Each test sets its conditions first, then calls BisZumEnde to reach the finish page with the
// server option chosen, and from there works the Firebird panel. The fake apt-get links action and
// result: it notes its call in apt-get.txt and, unless the file apt-fehler exists, writes "active"
// to dienst.txt.
class Serverseite : public AssistentTest {
protected:
    void SetUp() override
    {
        AssistentTest::SetUp();
        // The package has to be on offer before the wizard opens, because BisZumEnde expects the
        // server option to be chosen already.
        ServerPaket("3.0.11.33637.ds4-2");
        // The package manager notes how it was called and the service runs afterwards.
        Befehl(QStringLiteral("apt-get"), "echo \"$DEBIAN_FRONTEND $@\" > \"" + QFile::encodeName(Wurzel)
                                              + "/apt-get.txt\"\n[ -f \"" + QFile::encodeName(Wurzel)
                                              + "/apt-fehler\" ] && exit 100\necho active > \"" + QFile::encodeName(Wurzel)
                                              + "/dienst.txt\"\n");
    }

    // The ASSERT in here leaves this helper alone, not the calling test; after such a failure the
    // timer also keeps its normal interval.
    void BisZumEnde()
    {
        PaketAnlegen();
        Oeffnen();
        EXPECT_TRUE(w->Installieren->RB_FirebirdServer->isChecked());
        EXPECT_FALSE(w->Installieren->RB_FirebirdServer->isEnabled());
        ZurInstallseite();
        Klicken("Binstallieren");
        ASSERT_EQ(Seite(), TFsetup::SeiteBeenden);
        // The page asks the service at this test's pace, not every three seconds.
        w->Beenden->Timer_FBrunning->setInterval(5);
    }
};

TEST_F(Serverseite, WartetAufDenServerUndInstalliertIhn)
{
    if (::geteuid() != 0)
        Befehl(QStringLiteral("pkexec"), "exec \"$@\"\n");
    BisZumEnde();
    EXPECT_TRUE(w->Beenden->PFirebird->isVisible());
    EXPECT_FALSE(w->Beenden->Pbeenden->isVisible());
    EXPECT_FALSE(Knopf("Bfertig")->isEnabled());
    // The page does not poll until the user asks for the installation.
    EXPECT_FALSE(w->Beenden->Timer_FBrunning->isActive());

    Klicken("B_FirebirdInstallieren");
    // qWaitFor keeps the event loop running, which the page's timer needs to tick; it gives up
    // after 30 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Knopf("Bfertig")->isEnabled(); }, 30000));
    EXPECT_FALSE(w->Beenden->PFirebird->isVisible());
    EXPECT_TRUE(w->Beenden->Pbeenden->isVisible());
    EXPECT_FALSE(w->Beenden->Timer_FBrunning->isActive());
    // The fake echoes DEBIAN_FRONTEND, a blank and its arguments, so this one line checks the
    // environment and the command line together.
    EXPECT_EQ(DateiInhalt(Wurzel + QStringLiteral("/apt-get.txt")), "noninteractive install -y firebird3.0-server\n");
    // The button is waited for separately, since "fertig" may be released before the installation
    // has wound up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->Beenden->B_FirebirdInstallieren->isEnabled(); }, 30000));
    EXPECT_EQ(Gezeigt(), QStringList());
}

TEST_F(Serverseite, ServerLaeuftSchon)
{
    // The state is set before the page is reached, so the panel must not appear at all.
    DienstZustand("active");
    BisZumEnde();
    EXPECT_FALSE(w->Beenden->PFirebird->isVisible());
    EXPECT_TRUE(w->Beenden->Pbeenden->isVisible());
    EXPECT_TRUE(Knopf("Bfertig")->isEnabled());
}

TEST_F(Serverseite, OhnePaketAnweisungFuerDenAdministratorUndWeiterOhneServer)
{
    BisZumEnde();
    // Meanwhile the package sources lost the server.
    ServerPaket("");
    Klicken("B_FirebirdInstallieren");
    EXPECT_FALSE(w->Beenden->Timer_FBrunning->isActive());
    // The fake writes this file on every call, so its absence shows that apt-get was not run.
    EXPECT_FALSE(QFileInfo::exists(Wurzel + QStringLiteral("/apt-get.txt")));
    EXPECT_EQ(Gezeigt(),
              QStringList{QStringLiteral("Das Paket firebird3.0-server des Firebird-Servers ist in den Paketquellen dieses "
                                         "Computers nicht vorhanden.\r\rBitte lassen Sie den Firebird-Server von Ihrem "
                                         "Administrator installieren, zum Beispiel mit dem Befehl\r\r    sudo apt-get install "
                                         "firebird3.0-server\r\rSie können auch Hilfe beim Entwickler anfordern.")});
    EXPECT_FALSE(Knopf("Bfertig")->isEnabled());

    // "abbrechen" of the panel: on without the server.
    Klicken("BFirebirdAbbrechen");
    EXPECT_FALSE(w->Beenden->PFirebird->isVisible());
    EXPECT_FALSE(w->Beenden->Pbeenden->isVisible());
    EXPECT_TRUE(Knopf("Bfertig")->isEnabled());
    Klicken("Bfertig");
    EXPECT_EQ(spy->size(), 1);
}

TEST_F(Serverseite, MisslungeneInstallationBringtDieAnweisung)
{
    if (::geteuid() != 0)
        Befehl(QStringLiteral("pkexec"), "exec \"$@\"\n");
    // With this marker the fake apt-get exits with 100 after noting its call and before writing
    // "active", so the service does not come up.
    DateiSchreiben(Wurzel + QStringLiteral("/apt-fehler"), "");
    BisZumEnde();
    Klicken("B_FirebirdInstallieren");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialoge->asked().size() == 1; }, 30000));
    EXPECT_EQ(Gezeigt(), QStringList{setup::FirebirdAnweisungNachFehler()});
    EXPECT_TRUE(Gezeigt().value(0).contains(QStringLiteral("sudo apt-get install firebird3.0-server")));
    // The user can try again, while "fertig" stays locked because there is still no server.
    EXPECT_TRUE(w->Beenden->B_FirebirdInstallieren->isEnabled());
    EXPECT_FALSE(Knopf("Bfertig")->isEnabled());
}

} // namespace
} // namespace korv::test
