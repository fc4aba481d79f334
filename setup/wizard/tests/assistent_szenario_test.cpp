// A first installation from the welcome page to the finish page, as a user clicks through it;
// then the program starts from the menu entry's command and from "fertig stellen".
#include "setup/wizard/tests/assistent_fixture.h"

namespace korv::test {
namespace {

using setup::TFsetup;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class Szenario : public AssistentTest {};

// The steps build on each other, so each page is checked with ASSERT_EQ: on a wrong page the
// following clicks would mean nothing and the test stops there.
TEST_F(Szenario, ErsteInstallationVomWillkommenBisZumStart)
{
    PaketAnlegen();
    Oeffnen();
    EXPECT_EQ(w->windowTitle(), "Setup - Korvantis");

    // Welcome.
    EXPECT_EQ(Seite(), TFsetup::SeiteWillkommen);
    EXPECT_EQ(w->Willkommen->LTitel->text(), "Korvantis  5");
    EXPECT_FALSE(w->Willkommen->LUpdate->isVisible());
    EXPECT_FALSE(Knopf("bzurueck")->isVisible());
    Klicken("Bweiter");

    // Licence: declined, then accepted.
    ASSERT_EQ(Seite(), TFsetup::SeiteLizenz);
    // Neither licence button is chosen yet, and that counts like a refusal.
    EXPECT_FALSE(Knopf("Bweiter")->isEnabled());
    Ankreuzen(w->Lizenz->RBablehnen);
    EXPECT_TRUE(w->Lizenz->RBablehnen->isChecked());
    EXPECT_FALSE(Knopf("Bweiter")->isEnabled());
    Ankreuzen(w->Lizenz->RBakzeptieren);
    EXPECT_TRUE(Knopf("Bweiter")->isEnabled());
    // Going back to the refusal must lock the button again; a release that happened once would not
    // be enough.
    Ankreuzen(w->Lizenz->RBablehnen);
    EXPECT_FALSE(Knopf("Bweiter")->isEnabled());
    Ankreuzen(w->Lizenz->RBakzeptieren);
    // The Return key has to work like "Bweiter"; the next assertion depends on it having turned
    // the page.
    QTest::keyClick(w.get(), Qt::Key_Return);

    // Folder: the default folder under the home folder.
    ASSERT_EQ(Seite(), TFsetup::SeiteOrdner);
    // The same folder is used below for the summary, the copied files and the working directory of
    // the started programs.
    const QString ziel = Heim + QStringLiteral("/Korvantis");
    EXPECT_EQ(w->Ordner->Eordner->text(), ziel);
    EXPECT_TRUE(w->Ordner->Eordner->isReadOnly());
    EXPECT_FALSE(w->Ordner->LBordnerBisherige->isVisible());
    Klicken("Bweiter");

    // Tasks: icon and menu entry, the whole package.
    ASSERT_EQ(Seite(), TFsetup::SeiteAufgaben);
    EXPECT_TRUE(w->Aufgaben->CBdesktopIcon->isChecked());
    EXPECT_TRUE(w->Aufgaben->CBstartmenueEintrag->isChecked());
    EXPECT_FALSE(w->Aufgaben->CBnurEXE->isChecked());
    // "Only the program" makes no sense without an existing installation, so the box is locked off
    // here; the update test sees it locked on.
    EXPECT_FALSE(w->Aufgaben->CBnurEXE->isEnabled());
    // Off and on again by the keyboard.
    w->Aufgaben->CBdesktopIcon->setFocus();
    // The space bar toggles a check box, so two presses must end in the checked state the summary
    // expects further down.
    QTest::keyClick(w->Aufgaben->CBdesktopIcon, Qt::Key_Space);
    EXPECT_FALSE(w->Aufgaben->CBdesktopIcon->isChecked());
    QTest::keyClick(w->Aufgaben->CBdesktopIcon, Qt::Key_Space);
    EXPECT_TRUE(w->Aufgaben->CBdesktopIcon->isChecked());
    Klicken("Bweiter");

    // Install: the summary, a single workstation (the package manager offers no server here).
    ASSERT_EQ(Seite(), TFsetup::SeiteInstallieren);
    // The summary is compared as a whole, so an additional line or a changed order of the tasks
    // fails as well.
    EXPECT_EQ(w->Installieren->M1->toPlainText(), QStringLiteral("Installationsverzeichnis\n") + ziel
                                                      + QStringLiteral("\n\nDesktop-Icon erstellen.\n\nStartmenü-Eintrag "
                                                                       "erstellen.\n"));
    // No server package was set up in this test, which leaves the embedded variant as the choice;
    // the server tests show the opposite case.
    EXPECT_TRUE(w->Installieren->RB_FirebirdEmbedded->isChecked());
    EXPECT_FALSE(w->Installieren->RB_FirebirdServer->isEnabled());
    EXPECT_FALSE(Knopf("Bweiter")->isVisible());
    Klicken("Binstallieren");

    // Finish.
    ASSERT_EQ(Seite(), TFsetup::SeiteBeenden);
    EXPECT_EQ(w->windowTitle(), "Installation beenden");
    EXPECT_FALSE(w->Beenden->PFirebird->isVisible());
    EXPECT_TRUE(w->Beenden->Pbeenden->isVisible());
    EXPECT_EQ(w->Beenden->L_Abgeschlossen->text(),
              "Das Setup hat die Installation von Korvantis auf Ihrem Computer abgeschlossen. Die Anwendung kann über das "
              "Desktop-Icon gestartet werden. ");
    EXPECT_TRUE(w->Beenden->CBstarten->isChecked());
    EXPECT_TRUE(Knopf("Bfertig")->isEnabled());
    EXPECT_FALSE(Knopf("bzurueck")->isVisible());
    EXPECT_FALSE(Knopf("Babbrechen")->isVisible());
    // The field that held the summary has meanwhile taken up the copy log.
    EXPECT_TRUE(w->Installieren->M1->toPlainText().contains(Paket() + QStringLiteral("/Korvantis kopiert.")));

    // The folder is complete, nothing was asked or told.
    for (const QString& d : QStringList{"KorvHelp.chm", "Korvantis", "KorvantisDBPruefung", "KorvantisSeitenleser", "KorvantisVersionsManager",
                                        "Korvantis.fdb", "Korvantis.ini", "libfbclient.so.2", "firebird.msg", "libib_util.so",
                                        "intl/fbintl.conf", "intl/libfbintl.so", "plugins/libEngine12.so"})
        EXPECT_EQ(DateiInhalt(ziel + u'/' + d), DateiInhalt(Paket() + u'/' + d)) << d.toStdString();
    // An empty list means that the whole run got by without a single message or question.
    EXPECT_EQ(Gezeigt(), QStringList());

    // The menu entry's command starts the version manager in the program folder.
    EXPECT_TRUE(QFileInfo::exists(Schreibtisch + QStringLiteral("/Korvantis.desktop")));
    // Takes the command and the working directory out of the menu entry, so that the test starts
    // what the desktop would start.
    const auto [befehl, pfad] = EintragAufruf(DatenHeim + QStringLiteral("/applications/Korvantis.desktop"));
    // One element means a program without arguments. It must be an ASSERT, since first() below
    // needs a list that is not empty.
    ASSERT_EQ(befehl.size(), 1);
    QProcess vm;
    vm.setWorkingDirectory(pfad);
    vm.start(befehl.first(), {});
    ASSERT_TRUE(vm.waitForFinished(30000));
    // An entry reads program name, blank, working directory, blank; nothing follows the last blank
    // because no argument was passed.
    EXPECT_EQ(Gestartet(), QStringList{QStringLiteral("KorvantisVersionsManager ") + ziel + u' '});

    // "fertig stellen" with "Korvantis starten": the program starts in its folder, the setup ends.
    Klicken("Bfertig");
    // The program runs as a process of its own, so its entry can appear some time after the click
    // has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Gestartet().size() == 2; }, 30000));
    EXPECT_EQ(Gestartet().value(1), QStringLiteral("Korvantis ") + ziel + u' ');
    ASSERT_EQ(spy->size(), 1);
    // The first argument of the recorded signal is the dialog's result code.
    EXPECT_EQ(spy->first().first().toInt(), int(QDialog::Accepted));
    EXPECT_FALSE(w->isVisible());
}

// An existing installation turns the wizard into an update: the choices are fixed, and the
// database, the settings and the version manager must keep their old content.
TEST_F(Szenario, UpdateErsetztNurProgrammUndHilfe)
{
    PaketAnlegen(false);
    const QString ziel = Heim + QStringLiteral("/Korvantis");
    // The old installation must be in place before Oeffnen, because the welcome page already shows
    // the update texts.
    AlteInstallation(ziel);
    // The answer is laid ready before the copying starts, as the question comes up in the middle
    // of the click on "Binstallieren".
    dialoge->answer(ui::DialogButton::YesToAll);
    Oeffnen();
    EXPECT_EQ(w->Willkommen->LTitel->text(), "Willkommen zum Korvantis Udate-Assistenten");
    EXPECT_EQ(w->Willkommen->LText->text(),
              "Dieser Assistent wird jetzt ein Update Ihrer Korvantis-Version auf Ihrem Computer durchführen. Korvantis muss "
              "dazu an allen Arbeitsplätzen beendet sein.");
    EXPECT_TRUE(w->Willkommen->LUpdate->isVisible());
    EXPECT_EQ(w->Willkommen->LUpdate->width(), 250);
    ZurOrdnerseite();
    Klicken("Bweiter");

    ASSERT_EQ(Seite(), TFsetup::SeiteAufgaben);
    // Checked and locked: an update cannot be widened to the whole package here.
    EXPECT_TRUE(w->Aufgaben->CBnurEXE->isChecked());
    EXPECT_FALSE(w->Aufgaben->CBnurEXE->isEnabled());
    EXPECT_FALSE(w->Aufgaben->L_NurEXEHinweis->isEnabled());
    EXPECT_FALSE(w->Aufgaben->CBdesktopIcon->isChecked());
    EXPECT_FALSE(w->Aufgaben->CBstartmenueEintrag->isChecked());
    Klicken("Bweiter");
    EXPECT_EQ(w->Installieren->M1->toPlainText(), QStringLiteral("Installationsverzeichnis\n") + ziel
                                                      + QStringLiteral("\n\nnur Programm und Hilfe installieren."));
    Klicken("Binstallieren");

    ASSERT_EQ(Seite(), TFsetup::SeiteBeenden);
    // One question is all that may be recorded, although the program file is replaced too: "yes to
    // all" must not lead to a second one.
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked().first().text,
              "Soll die vorhandene Datei  KorvHelp.chm  ersetzt werden ? \r(Hilfedatei)");
    EXPECT_EQ(dialoge->asked().first().buttons,
              ui::DialogButton::Yes | ui::DialogButton::No | ui::DialogButton::YesToAll);
    // "No" as the default keeps the existing file if the user just presses Return.
    EXPECT_EQ(dialoge->asked().first().defaultButton, ui::DialogButton::No);
    EXPECT_EQ(DateiInhalt(ziel + QStringLiteral("/Korvantis")), DateiInhalt(Paket() + QStringLiteral("/Korvantis")));
    // These three files hold the texts of the old installation, so any overwriting would show.
    EXPECT_EQ(DateiInhalt(ziel + QStringLiteral("/Korvantis.fdb")), "Bestand: fünf Jahre Aufträge");
    EXPECT_EQ(DateiInhalt(ziel + QStringLiteral("/Korvantis.ini")), "[DB]\nServer Name=kasse\n");
    EXPECT_EQ(DateiInhalt(ziel + QStringLiteral("/KorvantisVersionsManager")), "alter Versionsmanager");
    EXPECT_FALSE(QFileInfo::exists(Schreibtisch + QStringLiteral("/Korvantis.desktop")));

    // Without "Korvantis starten" the setup just ends.
    Ankreuzen(w->Beenden->CBstarten);
    Klicken("Bfertig");
    ASSERT_EQ(spy->size(), 1);
    // The check box was switched off before, so nothing may have been started.
    EXPECT_EQ(Gestartet(), QStringList());
}

// A missing file does not stop the installation: the finish page is reached, names what is missing
// and locks the start of the program.
TEST_F(Szenario, OhneProgrammImPaketKeinStart)
{
    PaketAnlegen();
    // Removed after the package was made and before the wizard opens, so the gap is found only
    // when the files are copied.
    QFile::remove(Paket() + QStringLiteral("/Korvantis"));
    Oeffnen();
    ZurInstallseite();
    Klicken("Binstallieren");
    ASSERT_EQ(Seite(), TFsetup::SeiteBeenden);
    // The order counts: first the message about the single file, then the summing-up after the
    // copying.
    EXPECT_EQ(Gezeigt(), (QStringList{Paket() + QStringLiteral("/Korvantis  nicht gefunden !"),
                                      QStringLiteral("Dateien konnten nicht vollständig kopiert werden.\rDas Programm kann "
                                                     "aber idR trotzdem ausgeführt werden.")}));
    EXPECT_EQ(w->Beenden->L_Abgeschlossen->text(),
              "Installation von  KorvAntis leider nicht erfolgreich!\nNicht installiert wurden: Korvantis");
    EXPECT_FALSE(w->Beenden->CBstarten->isEnabled());
    // The setup can still be finished; only the start of the program is left out.
    Klicken("Bfertig");
    EXPECT_EQ(spy->size(), 1);
    EXPECT_EQ(Gestartet(), QStringList());
}

} // namespace
} // namespace korv::test
