// The folder page: another folder chosen in the dialog, the warning for a system folder, the
// search for earlier installations and its abort, the refusal of a folder whose settings file
// cannot be changed, and a target the installation refuses.
#include "setup/wizard/tests/assistent_fixture.h"

namespace korv::test {
namespace {

using setup::TFsetup;

// Brings each test to the folder page of a freshly opened wizard. Files a test needs from the
// start are written before BisZumOrdner(), those for a later step just before it.
class Ordnerseite : public AssistentTest {
protected:
    // The package has to exist before the wizard opens, because the wizard's constructor decides
    // from it between installation and update.
    void BisZumOrdner()
    {
        PaketAnlegen();
        Oeffnen();
        ZurOrdnerseite();
    }
    // The folder the page offers by itself; the tests compare the edit with it.
    QString Standard() const { return Heim + QStringLiteral("/Korvantis"); }
};

TEST_F(Ordnerseite, AndererOrdnerUndSystemordner)
{
    BisZumOrdner();
    const QString laden = Heim + QStringLiteral("/Laden");
    QDir().mkpath(laden);
    const QString system = QStringLiteral("/usr/local/KorvantisTest");
    // The answers are used up in this order, one for each dialog that wants one: three folder
    // choices, then the question about the system folder. The fixture fails the test if one is
    // left over.
    dialoge->answer(ui::DialogAnswer::cancelled())   // the folder dialog closed without a choice
        .answerText(laden)
        .answerText(system)
        .answer(ui::DialogButton::Yes);              // keep the previous folder

    Klicken("Bdurchsuchen");
    EXPECT_EQ(w->Ordner->Eordner->text(), Standard());
    Klicken("Bdurchsuchen");
    EXPECT_EQ(w->Ordner->Eordner->text(), laden);
    // Choosing a folder writes a small file into it as a trial, and that file is still there
    // afterwards.
    EXPECT_EQ(DateiInhalt(laden + QStringLiteral("/InstTest")), "1234");
    Klicken("Bdurchsuchen");
    EXPECT_EQ(w->Ordner->Eordner->text(), laden);

    const QList<ui::DialogQuestion>& q = dialoge->asked();
    // Five entries for four answers: the message after the cancelled choice is recorded too but
    // needs no scripted answer.
    ASSERT_EQ(q.size(), 5);
    EXPECT_EQ(q[0].kind, ui::DialogKind::Folder);
    EXPECT_EQ(q[0].text, "Bitte Ordner wählen");
    EXPECT_EQ(q[0].value, Standard());
    EXPECT_EQ(q[1].text, "Kein neues Zielverzeichnis gewählt.");
    // The dialog opens at the folder now in the edit: still the default after the cancelled
    // choice, "Laden" the next time.
    EXPECT_EQ(q[2].value, Standard());
    EXPECT_EQ(q[3].value, laden);
    EXPECT_EQ(q[4].text, QStringLiteral("Der Ordner ") + system
                             + QStringLiteral(" ist keine gute Wahl, da dort -was für den Betrieb von Korvantis notwendig "
                                              "ist- oft keine Dateien geschrieben/geändert werden können.\rMöchten Sie das "
                                              "bisherige Verzeichnis ")
                             + laden + QStringLiteral(" beibehalten?"));
    EXPECT_EQ(q[4].defaultButton, ui::DialogButton::None); // the affirmative answer is the default
    // A refused choice must leave no trace: the folder is not created just by being picked.
    EXPECT_FALSE(QFileInfo::exists(system));
    Klicken("Bweiter");
    EXPECT_EQ(Seite(), TFsetup::SeiteAufgaben);
}

TEST_F(Ordnerseite, SucheFindetFruehereInstallationen)
{
    // Two folders that hold a file "Korvantis" count as installations; only the second also has
    // the client library, which matters on the tasks page below.
    DateiSchreiben(Heim + QStringLiteral("/Korvantis-alt/Korvantis"), "Programm", true);
    DateiSchreiben(Heim + QStringLiteral("/Laden/Korvantis/Korvantis"), "Programm", true);
    DateiSchreiben(Heim + QStringLiteral("/Laden/Korvantis/libfbclient.so.2"), "Client");
    // The link leads back to the home folder. A search that followed it would go round in circles
    // or list the same installations again under longer paths, and the count of two would not
    // hold.
    ASSERT_TRUE(QFile::link(Heim, Heim + QStringLiteral("/Laden/schleife")));
    BisZumOrdner();

    Klicken("B_VorherigeInstallationenSuchen");
    // The click returns only when the search is over, so its result can be checked without
    // waiting.
    EXPECT_FALSE(w->Ordner->SucheLaeuft());
    EXPECT_FALSE(w->Ordner->PB_Suche->isVisible());
    EXPECT_FALSE(w->Ordner->B_SucheAbbrechen->isVisible());
    EXPECT_FALSE(w->Ordner->L_Status->isVisible());
    ASSERT_TRUE(w->Ordner->LBordnerBisherige->isVisible());
    ASSERT_EQ(w->Ordner->LBordnerBisherige->count(), 2);
    EXPECT_EQ(w->Ordner->LBordnerBisherige->item(0)->text(), Heim + QStringLiteral("/Korvantis-alt"));
    EXPECT_EQ(w->Ordner->LBordnerBisherige->item(1)->text(), Heim + QStringLiteral("/Laden/Korvantis"));
    // After a hit the list is in charge: its first entry is selected, and the edit's radio button
    // is disabled until another folder is chosen.
    EXPECT_EQ(w->Ordner->LBordnerBisherige->currentRow(), 0);
    EXPECT_FALSE(w->Ordner->RBordner1->isEnabled());
    EXPECT_TRUE(w->Ordner->RBordnerBisherigeInstallation->isChecked());
    EXPECT_TRUE(Knopf("Bweiter")->isEnabled());
    EXPECT_TRUE(Knopf("bzurueck")->isEnabled());

    // The second installation, by a click into the list.
    QListWidget* liste = w->Ordner->LBordnerBisherige;
    // visualItemRect() gives coordinates of the viewport, so the click has to go there and not to
    // the list itself.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(1)).center());
    EXPECT_EQ(w->Ordner->GewaehlterOrdner(), Heim + QStringLiteral("/Laden/Korvantis"));
    Klicken("Bweiter");
    ASSERT_EQ(Seite(), TFsetup::SeiteAufgaben);
    // An installation with its client library may be updated in program and help only.
    EXPECT_TRUE(w->Aufgaben->CBnurEXE->isEnabled());
    Ankreuzen(w->Aufgaben->CBnurEXE);
    Klicken("Bweiter");
    EXPECT_TRUE(w->Installieren->M1->toPlainText().startsWith(QStringLiteral("Installationsverzeichnis\n") + Heim
                                                              + QStringLiteral("/Laden/Korvantis\n")));
    // Two steps back: from the install page to the tasks, then to the folder page.
    Klicken("bzurueck");
    Klicken("bzurueck");

    // "Anderen Ordner wählen" after the search puts the edit's folder in charge again.
    dialoge->answerText(Heim);
    Klicken("Bdurchsuchen");
    EXPECT_TRUE(w->Ordner->RBordner1->isEnabled());
    EXPECT_TRUE(w->Ordner->RBordner1->isChecked());
    EXPECT_EQ(w->Ordner->GewaehlterOrdner(), Heim);
    // The colours show which input counts: the one in charge has the normal edit background, the
    // other the grey of a button.
    EXPECT_EQ(w->Ordner->Eordner->palette().color(QPalette::Base), w->Ordner->palette().color(QPalette::Base));
    EXPECT_EQ(liste->palette().color(QPalette::Base), w->Ordner->palette().color(QPalette::Button));
}

TEST_F(Ordnerseite, SucheOhneTrefferUndAbbruch)
{
    BisZumOrdner();
    Klicken("B_VorherigeInstallationenSuchen");
    EXPECT_EQ(w->Ordner->L_Status->text(), "Keine vorherigen Korvantis-Installationen gefunden.");
    EXPECT_TRUE(w->Ordner->L_Status->isVisible());
    EXPECT_FALSE(w->Ordner->LBordnerBisherige->isVisible());
    EXPECT_EQ(w->Ordner->GewaehlterOrdner(), Standard());

    // "Suche abbrechen" and the wizard's "abbrechen" while it runs only stop the search.
    DateiSchreiben(Heim + QStringLiteral("/z/Korvantis"), "Programm", true);
    for (const char* knopf : {"B_SucheAbbrechen", "Babbrechen"}) {
        SCOPED_TRACE(knopf);
        bool gesehen = false;
        // Set before the click that starts the search. The search handles events while it runs, so
        // the timer fires in the middle of it and can press the button there.
        QTimer::singleShot(0, w.get(), [&] {
            // The state is only noted here and checked after the click; the wizard must have
            // "weiter" and "zurück" blocked and the progress bar showing at this moment.
            gesehen = w->Ordner->SucheLaeuft() && !Knopf("Bweiter")->isEnabled() && !Knopf("bzurueck")->isEnabled()
                      && w->Ordner->PB_Suche->isVisible();
            Klicken(knopf);
        });
        Klicken("B_VorherigeInstallationenSuchen");
        EXPECT_TRUE(gesehen);
        EXPECT_FALSE(w->Ordner->SucheLaeuft());
        EXPECT_EQ(w->Ordner->LBordnerBisherige->count(), 0);
        EXPECT_EQ(w->Ordner->L_Status->text(), "Keine vorherigen Korvantis-Installationen gefunden.");
        EXPECT_TRUE(Knopf("Bweiter")->isEnabled());
        EXPECT_EQ(Seite(), TFsetup::SeiteOrdner);
    }
    // No finished signal and no question: during a search reject() returns before it gets to
    // either.
    EXPECT_EQ(spy->size(), 0);
    EXPECT_EQ(Gezeigt(), QStringList());
}

TEST_F(Ordnerseite, NichtAenderbareEinstellungsdateiHaeltDieSeite)
{
    // The settings file must exist before it is locked, and both before "weiter" is pressed, since
    // the check runs when the page is left.
    DateiSchreiben(Standard() + QStringLiteral("/Korvantis.ini"), "[DB]\n");
    DateiSchreiben(Standard() + QStringLiteral("/Korvantis"), "Programm", true);
    Unveraenderlich gesperrt(Standard() + QStringLiteral("/Korvantis.ini"));
    // Stops the test where the lock cannot be set; the page would rightly let the user pass there.
    ASSERT_TRUE(gesperrt.ok());
    BisZumOrdner();
    Klicken("Bweiter");
    EXPECT_EQ(Seite(), TFsetup::SeiteOrdner);
    EXPECT_EQ(Gezeigt(), QStringList{QStringLiteral("Im Ordner ") + Standard()
                                     + QStringLiteral(" sind bereits Dateien (z.B. Korvantis.ini) enthalten die (mit Ihren "
                                                      "Rechten) nicht änderbar sind. Da in dem gewählten Ordner offensichtlich "
                                                      "bereits Korvantis installiert ist, sollten Sie sich als Administrator "
                                                      "anmelden um die Installation durchführen zu können. ")});
}

TEST_F(Ordnerseite, AbgelehntesZielFuehrtZurOrdnerseiteZurueck)
{
    BisZumOrdner();
    // The folder page takes this name as it is, and so does the tasks page; the asterisk is
    // refused only when the installation starts.
    const QString falsch = Heim + QStringLiteral("/Kor*vantis");
    dialoge->answerText(falsch);
    Klicken("Bdurchsuchen");
    EXPECT_EQ(w->Ordner->Eordner->text(), falsch);
    Klicken("Bweiter");
    Klicken("Bweiter");
    Klicken("Binstallieren");
    // Waits up to 5 seconds, as the way back to the folder page and the focus in the edit need not
    // be finished when the click returns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Seite() == TFsetup::SeiteOrdner; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->Ordner->Eordner; }, 5000));
    // Entry 0 is the folder dialog, entry 1 the refusal. value() gives an empty string if there is
    // no second entry, so the test fails instead of crashing.
    EXPECT_EQ(Gezeigt().value(1), "Das Zeichen  *  darf in Verzeichnisnamen nicht verwendet werden !");
    EXPECT_FALSE(QFileInfo::exists(falsch));
    // The wizard must be usable again after the refusal, so that the user can correct the folder
    // and go on.
    EXPECT_TRUE(Knopf("Bweiter")->isEnabled());
}

} // namespace
} // namespace korv::test
