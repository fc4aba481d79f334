// Leaving the setup: "abbrechen" and Esc ask first; closing the window goes one page back, and
// ends the setup only on the welcome and the finish page.
#include "setup/wizard/tests/assistent_fixture.h"

#include "setup/wizard/Ordnertipps.h"

#include <QCloseEvent>

namespace korv::test {
namespace {

using setup::TFsetup;

// Watches the end of the setup through spy: it stays empty as long as the wizard is open and gets
// one entry when it ends.
class Verlassen : public AssistentTest {};

// The expected question for both ways out, the button and the Esc key; it is compared character by
// character, line breaks included.
const QString Frage = QStringLiteral("Wenn Sie jetzt das Setup verlassen, wird Korvantis nicht auf Ihrem Computer installiert.\r"
                                     "Sie können es aber zu einem beliebigen späteren Zeitpunkt erneut ausführen.\r"
                                     "Möchten Sie das Setup jetzt verlassen?");

TEST_F(Verlassen, AbbrechenFragtVorher)
{
    PaketAnlegen();
    Oeffnen();
    Klicken("Bweiter");
    // The answers are used up in this order: "no" for the click on "Babbrechen", "yes" for the Esc
    // key.
    dialoge->answer(ui::DialogButton::No).answer(ui::DialogButton::Yes);
    Klicken("Babbrechen");
    EXPECT_EQ(Seite(), TFsetup::SeiteLizenz);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(spy->size(), 0);
    QTest::keyClick(w.get(), Qt::Key_Escape);
    ASSERT_EQ(spy->size(), 1);
    EXPECT_EQ(spy->first().first().toInt(), int(QDialog::Rejected));
    EXPECT_FALSE(w->isVisible());
    ASSERT_EQ(dialoge->asked().size(), 2);
    // Both questions must be alike, and with "no" as the default a hasty Return does not end the
    // setup.
    for (const ui::DialogQuestion& q : dialoge->asked()) {
        EXPECT_EQ(q.text, Frage);
        EXPECT_EQ(q.buttons, ui::DialogButton::Yes | ui::DialogButton::No);
        EXPECT_EQ(q.defaultButton, ui::DialogButton::No);
    }
    // Leaving before the installation must not create the program folder.
    EXPECT_FALSE(QFileInfo::exists(Heim + QStringLiteral("/Korvantis")));
}

TEST_F(Verlassen, FensterSchliessenGehtZurueck)
{
    PaketAnlegen();
    Oeffnen();
    ZurOrdnerseite();
    // The window refuses to close and turns back one page instead, so the same call can be
    // repeated below.
    w->close();
    EXPECT_EQ(Seite(), TFsetup::SeiteLizenz);
    EXPECT_TRUE(w->isVisible());
    w->close();
    EXPECT_EQ(Seite(), TFsetup::SeiteWillkommen);
    // The licence opens again undecided.
    Klicken("Bweiter");
    // ZurOrdnerseite passed the licence page before, so its earlier acceptance must have been
    // dropped.
    EXPECT_FALSE(w->Lizenz->RBakzeptieren->isChecked());
    EXPECT_FALSE(Knopf("Bweiter")->isEnabled());
    // Back to the welcome page, from where the next close really ends the setup.
    Klicken("bzurueck");
    EXPECT_EQ(spy->size(), 0);
    // Closing the welcome page ends the setup without a question.
    w->close();
    EXPECT_EQ(spy->size(), 1);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(Gezeigt(), QStringList());
}

TEST_F(Verlassen, TippsFensterErklaertDieOrdnerwahl)
{
    PaketAnlegen();
    Oeffnen();
    setup::TFordnertipps tipps(w.get());
    // Shown with show() because exec() would block the test before it could click.
    tipps.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tipps));
    EXPECT_EQ(tipps.windowTitle(), "Tipps zur Wahl des richtigen Installationsordners");
    EXPECT_TRUE(tipps.findChild<QPlainTextEdit*>("MTipps")->toPlainText().contains("Korvantis.ini"));
    QTest::mouseClick(tipps.findChild<QAbstractButton*>("BOK"), Qt::LeftButton);
    // BOK has to close the dialog as accepted.
    EXPECT_EQ(tipps.result(), int(QDialog::Accepted));
    EXPECT_FALSE(w->Ordner->B_Tipps->isVisible());
}

} // namespace
} // namespace korv::test
