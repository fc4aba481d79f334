// The setup as a program, worked through its real dialogs: it puts them in place itself, so
// "abbrechen" and Esc ask the user, "Nein" keeps the wizard and "Ja" ends it; a copy that fails on
// a full disk is shown, and the finish page reports the installation as failed, naming what is
// missing. Its captions are the pages' own.
#include "setup/wizard/SetupProgramm.h"
#include "setup/wizard/tests/assistent_fixture.h"

#include "tests/support/Bedienung.h"

#include <QMessageBox>

namespace korv::test {
namespace {

using setup::TFsetup;

const QString VerlassenFrage = QStringLiteral("Wenn Sie jetzt das Setup verlassen, wird Korvantis nicht auf Ihrem "
                                              "Computer installiert.\nSie können es aber zu einem beliebigen späteren "
                                              "Zeitpunkt erneut ausführen.\nMöchten Sie das Setup jetzt verlassen?");

// Nobody answers through code here: every box opens for real and is worked by keys and clicks.
class EchteDialoge : public AssistentTest {
protected:
    void SetUp() override
    {
        AssistentTest::SetUp();
        dialoge.reset();
        ui::DialogService::setRealDialogsWhenHeadless(true);
    }
    void TearDown() override
    {
        ui::DialogService::setRealDialogsWhenHeadless(false);
        ui::installWidgetDialogs();
        QCoreApplication::setApplicationName(QString());
        AssistentTest::TearDown();
    }
};

// The program's own start: Esc asks, "Nein" keeps the wizard where it was; "abbrechen" asks
// again, and "Ja" ends the program.
TEST_F(EchteDialoge, AbbrechenFragtUndJaBeendetDasSetup)
{
    PaketAnlegen();
    ui::setDialogPresenter(nullptr);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QStringList fragen;
    Dialoge d;
    d.Bei([&](QWidget* box) {
         fragen << qobject_cast<QMessageBox*>(box)->text();
         Klicken(KnopfMitText(box, QStringLiteral("Nein")));
     })
        .Bei([&](QWidget* box) {
            fragen << qobject_cast<QMessageBox*>(box)->text();
            Klicken(KnopfMitText(box, QStringLiteral("Ja")));
        });
    bool gearbeitet = false;
    QTimer::singleShot(0, app, [&] {
        TFsetup* assistent = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<TFsetup*>(w); s && s->isVisible())
                assistent = s;
        ASSERT_TRUE(assistent);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(assistent));
        EXPECT_EQ(assistent->windowTitle(), "Setup - Korvantis");
        Klicken(assistent->findChild<QAbstractButton*>("Bweiter"));
        ASSERT_EQ(assistent->currentId(), TFsetup::SeiteLizenz);
        QTest::keyClick(assistent, Qt::Key_Escape);
        EXPECT_TRUE(assistent->isVisible());
        EXPECT_EQ(assistent->currentId(), TFsetup::SeiteLizenz);
        Klicken(assistent->findChild<QAbstractButton*>("Babbrechen"));
        gearbeitet = true;
    });
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, app, [app] {
        ADD_FAILURE() << "das Setup endet nicht";
        for (QWidget* w : QApplication::topLevelWidgets())
            w->hide();
        app->quit();
    });
    notbremse.start(30000);
    EXPECT_EQ(setup::SetupAusfuehren(*app, SetupOrdner), 0);
    EXPECT_TRUE(gearbeitet);
    EXPECT_EQ(d.Offen(), 0);
    EXPECT_EQ(fragen, (QStringList{VerlassenFrage, VerlassenFrage}));
    for (QWidget* w : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<TFsetup*>(w) && w->isVisible());
    }
    EXPECT_FALSE(QFileInfo::exists(Heim + QStringLiteral("/Korvantis")));
}

// The task name is set, the display name is not: the window system appends nothing to the
// captions, which stay as the pages name them.
TEST_F(EchteDialoge, DieTitelSindDieDerSeiten)
{
    setup::SetupAnwendungBenennen();
    EXPECT_EQ(QCoreApplication::applicationName(), "KorvAntis Setup");
    QCoreApplication::setApplicationName(QStringLiteral("anders"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), "anders");
}

// The disk fills up while the database is copied: the failed copy is shown with its reason, then
// what is missing, and the finish page says the installation failed, names the database and
// does not offer to start the program; a client/server installation does not offer the database
// server before that.
TEST_F(EchteDialoge, VolleFestplatteZeigtDenFehlgeschlagenenKopiervorgang)
{
    for (const bool clientServer : {false, true}) {
        SCOPED_TRACE(clientServer ? "Client/Server" : "Einzelplatz");
        ServerPaket(clientServer ? "3.0.11.33637.ds4-2" : "");
        PaketAnlegen();
        // More than either medium takes, written before the medium exists: its stand-in limits
        // every file.
        DateiSchreiben(Paket() + QStringLiteral("/Korvantis.fdb"), QByteArray(16 << 20, 'd'));
        const QString ziel = Heim + QStringLiteral("/Korvantis");
        // A new installation each time: where no medium can be mounted the folder stays.
        QDir(ziel).removeRecursively();
        KleinerDatentraeger platte(ziel);
        ASSERT_TRUE(platte.ok());
        Oeffnen();
        ZurInstallseite();
        EXPECT_EQ(w->Installieren->RB_FirebirdServer->isChecked(), clientServer);

        QStringList gezeigt;
        const auto bestaetigen = [&](QWidget* box) {
            gezeigt << qobject_cast<QMessageBox*>(box)->text();
            Taste(Qt::Key_Return);
        };
        Dialoge d;
        d.Bei(bestaetigen).Bei(bestaetigen);
        Klicken("Binstallieren");
        EXPECT_EQ(d.Offen(), 0);
        ASSERT_EQ(gezeigt.size(), 2);
        EXPECT_TRUE(gezeigt[0].startsWith(QStringLiteral("Kopieren von  ") + Paket()
                                          + QStringLiteral("/Korvantis.fdb  nicht erfolgreich\n(")))
            << gezeigt[0].toStdString();
        EXPECT_EQ(gezeigt[1], "Dateien konnten nicht vollständig kopiert werden.\nEs fehlen:\nKorvantis.fdb");

        ASSERT_EQ(Seite(), TFsetup::SeiteBeenden);
        EXPECT_FALSE(w->Beenden->PFirebird->isVisible());
        EXPECT_TRUE(w->Beenden->Pbeenden->isVisible());
        EXPECT_EQ(w->Beenden->L_Abgeschlossen->text(),
                  "Installation von  KorvAntis leider nicht erfolgreich!\nNicht installiert wurden: Korvantis.fdb");
        EXPECT_FALSE(w->Beenden->CBstarten->isEnabled());
        EXPECT_FALSE(w->Beenden->CBstarten->isChecked());
        EXPECT_FALSE(QFileInfo::exists(ziel + QStringLiteral("/Korvantis.fdb")));
        Klicken("Bfertig");
        EXPECT_EQ(Gestartet(), QStringList());
        w.reset();
    }
}

} // namespace
} // namespace korv::test
