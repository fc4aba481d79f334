// The main frame on real widgets over a database with the whole schema: the status bar's
// progress protocol and panels, the tool bar's buttons, menu handlers, pictures, Shift-drag and
// stored layout, the shutdown order and the swap of a downloaded version manager.
#include "shell/tests/schema_fixture.h"
#include "controls/FensterRegister.h"

#include "core/EinstellungsZugriff.h"
#include "controls/Komponenten.h"
#include "core/ProgFuncs.h"
#include "tests/support/TextAusgabe.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "database/datenfenster/Datenfenster.h"
#include "database/connection/Datensicherung.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/Rahmen.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Statusleiste.h"
#include "tests/support/TempDir.h"

#include <QCloseEvent>
#include <QDir>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QLabel>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace korv::test {
namespace {

// Each test gets a frame of its own over the schema fixture's database. Tests may close, delete or
// replace it; TearDown deletes whichever one the pointer holds at the end.
class RahmenTest : public SchemaTest {
protected:
    // Both settings are written before the frame is constructed, so whatever it reads from them,
    // while being built or while closing, is already in place.
    void SetUp() override
    {
        SchemaTest::SetUp();
        // The cockpit is not part of these tests.
        ShellUserConfigSchreiben(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), false, Tdatentyp::b);
        // No copy of the database is due when the frame closes, unless a test says so.
        Einstellungen().Schreiben(BereichBasis, SchluesselSichernAbStunden, QStringLiteral("1000000"));
        rahmen = new TFrahmen();
    }
    // The frame goes first, then a cockpit if one is registered as open, then the settings, and
    // the fixture's base last. Either pointer may be null by then, and deleting null does nothing.
    // The settings are emptied because they are reached through a shared instance and would
    // otherwise carry over into the next test.
    void TearDown() override
    {
        delete rahmen.data();
        delete FensterRegister::Offen<TFcockpit>();
        Einstellungen().Leeren();
        SchemaTest::TearDown();
    }
    // The cast to a reference throws std::bad_cast if another kind of store is installed, so a
    // wrong set-up stops the test instead of writing into the wrong store.
    static EinstellungenImSpeicher& Einstellungen()
    {
        return dynamic_cast<EinstellungenImSpeicher&>(EinstellungsZugriff::Instanz());
    }
    // The number sits on the button's default action, not on the button, so the button must have
    // one. Functions have tags from 1 up (10 for "Tagesgeschäft"), spacers -1, -2 and so on; an
    // action without the property reads as 0.
    static int Tag(const QToolButton* b) { return b->defaultAction()->property("tag").toInt(); }
    // The bar from first to last as plain strings. Spacers have an empty text, so their tag stands
    // for them: a bar with "Artikel" and one spacer reads {"Artikel", "-1"}.
    QStringList Beschriftungen() const
    {
        QStringList l;
        for (QToolButton* b : rahmen->ToolButtons())
            l << (Tag(b) < 1 ? QString::number(Tag(b)) : b->text());
        return l;
    }
    // Becomes null by itself when the frame is destroyed, so TearDown cannot delete it a second
    // time after a test has done so.
    QPointer<TFrahmen> rahmen;
};

// Runs without the fixture, since constructing RahmenTest's frame is just what has to be absent
// here.
TEST(StatusbarOhneRahmen, RoutinenTunNichtsUndWerfenNicht)
{
    // A frame left over from another test would receive the calls below, so the test stops here in
    // that case.
    ASSERT_FALSE(FensterRegister::Offen<TFrahmen>());
    // Set beforehand because FortschrittStarten resets it when there is a frame; finding it still
    // true at the end shows that the call had no effect.
    FortschrittAbbrechen = true;
    FortschrittStarten(10, 1, true);
    FortschrittSchritt(1, QStringLiteral("x"));
    FortschrittBeenden();
    StatusbarTextSetzen(QStringLiteral("x"), 3);
    EXPECT_TRUE(FortschrittAbbrechen) << "without the frame the flag is left alone";
    EXPECT_EQ(Shell().Rahmen(), nullptr);
}

TEST_F(RahmenTest, FortschrittLaeuftUmUndPanelsNachIndex)
{
    ASSERT_EQ(Shell().Rahmen(), rahmen.data());
    TStatusleiste* sb = rahmen->StatusBar;
    // Starts as true so that the reset by FortschrittStarten can be seen.
    FortschrittAbbrechen = true;
    FortschrittStarten(10, 1, true);
    EXPECT_FALSE(FortschrittAbbrechen);
    // isHidden is asked rather than isVisible: the frame is not shown in this test, and children
    // of an unshown window are never visible, whatever their own state.
    EXPECT_FALSE(sb->PB1()->isHidden());
    EXPECT_FALSE(sb->B_STB_abbrechen()->isHidden());
    QList<int> positionen;
    // With a maximum of 10 and a step of 1 the bar counts 1 to 9, then falls back to 0 on the
    // tenth step instead of showing 10; the eleventh gives 1 again.
    for (int i = 0; i < 11; ++i) {
        FortschrittSchritt(0, QString());
        positionen << sb->PB1()->value();
    }
    EXPECT_EQ(positionen, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));

    // An index passed to StatusbarTextSetzen and the panel in which its text must turn up.
    struct Fall {
        int index;
        int panel;
    };
    // Indices 0, 1 and 3 reach the panel of the same number; 7, -1 and 4 fall back to panel 1. The
    // text contains the index, so "Text 7" left in panel 1 cannot pass for "Text -1".
    for (const Fall f : {Fall{0, 0}, Fall{1, 1}, Fall{3, 3}, Fall{7, 1}, Fall{-1, 1}, Fall{4, 1}}) {
        const QString text = QStringLiteral("Text %1").arg(f.index);
        StatusbarTextSetzen(text, f.index);
        EXPECT_EQ(sb->PanelText(f.panel), text) << f.index;
    }
    // A step's text goes to panel 3, here replacing the "Text 3" written by the loop.
    FortschrittSchritt(2, QStringLiteral("Zeile 5"));
    EXPECT_EQ(sb->PanelText(3), QStringLiteral("Zeile 5"));
    FortschrittSchritt(0, QString());
    EXPECT_EQ(sb->PanelText(3), QStringLiteral("Zeile 5")) << "an empty text leaves panel 3";

    // Cancel: the flag is set, button and bar go; ending afterwards is harmless.
    sb->B_STB_abbrechen()->click();
    EXPECT_TRUE(FortschrittAbbrechen);
    EXPECT_TRUE(sb->B_STB_abbrechen()->isHidden());
    EXPECT_TRUE(sb->PB1()->isHidden());
    FortschrittBeenden();
    EXPECT_TRUE(FortschrittAbbrechen) << "only FortschrittStarten resets the flag";
    // Ending clears panel 3 even though the operation was cancelled before; "Zeile 5" would
    // otherwise stay on show.
    EXPECT_EQ(sb->PanelText(3), QString());

    // Without cancel button the bar alone is shown.
    FortschrittStarten(5, 1, false);
    EXPECT_TRUE(sb->B_STB_abbrechen()->isHidden());
    EXPECT_TRUE(Shell().FortschrittSichtbar());
    FortschrittBeenden();
}

TEST_F(RahmenTest, SchliessenWaehrendLangerArbeitBrichtNurAb)
{
    rahmen->show();
    // A started progress display is what makes the frame treat an operation as running; closing
    // then sets the cancel flag and is refused. No answer is queued, because no question may come.
    FortschrittStarten(100, 1, true);
    EXPECT_FALSE(rahmen->close());
    EXPECT_TRUE(FortschrittAbbrechen);
    EXPECT_TRUE(rahmen->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << "no exit question while an operation runs: "
                                            << dialoge->asked().value(0).text.toStdString();
}

// Closes the same set of windows twice, first answered "Nein", then "Ja", so the second half also
// shows that the refused attempt left the frame able to close.
TEST_F(RahmenTest, NeinBeimBeendenLaesstAllesWieEsWar)
{
    rahmen->show();
    QPointer<QWidget> artikel = new QWidget(nullptr, Qt::Window);
    artikel->setObjectName(QStringLiteral("F_Artikel"));
    // With this attribute a closed window is deleted, so the QPointer turning null is the sign
    // that it was closed. The second window lacks it and is only hidden by closing.
    artikel->setAttribute(Qt::WA_DeleteOnClose);
    artikel->show();
    QPointer<QWidget> angebot = new QWidget(nullptr, Qt::Window); // not in the frame's list
    angebot->setObjectName(QStringLiteral("F_Angebot"));
    angebot->show();
    QPointer<TFcockpit> cockpit = TFcockpit::ErzeugenWennNoetig();
    cockpit->show();
    dialoge->answer(ui::DialogButton::No);
    EXPECT_FALSE(rahmen->close());
    QApplication::processEvents();
    // processEvents does not deliver deferred deletions. Sent explicitly, they make a window
    // closed by mistake show up as a null pointer in the checks below.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(artikel && artikel->isVisible()) << "Nein closes nothing";
    EXPECT_TRUE(cockpit && cockpit->isVisible()) << "the cockpit included";
    EXPECT_TRUE(angebot && angebot->isVisible());
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(), QStringLiteral("Möchten Sie  Korvantis  wirklich beenden?"));
    EXPECT_TRUE(rahmen->isVisible());
    // SetUp stored false and the cockpit is visible now, so a write during the refused close would
    // have turned the value to true.
    EXPECT_EQ(ShellUserConfigLesen(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), Tdatentyp::b)->toBool(), false)
        << "nothing stored on Nein";

    // "Ja": the windows close (the cockpit after the others, its visibility stored first), then
    // the due copy of the database is offered; declining it does not hold the close up.
    Einstellungen().Entfernen(BereichBasis, SchluesselSichernAbStunden);
    // With the hour limit from SetUp removed and this value at "0", the copy is due and is asked
    // about before it is made.
    Einstellungen().Schreiben(BereichBasis, SchluesselSichernOhneNachfrage, QStringLiteral("0"));
    dialoge->clear();
    // Answers are used up in the order of the questions: "Ja" to ending the program, "Nein" to the
    // copy. The clear before it drops the first attempt's question, so that Meldungen holds this
    // close alone.
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    EXPECT_TRUE(rahmen->close());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(artikel);
    EXPECT_FALSE(cockpit);
    // A window outside the frame's list closes with the program as well.
    EXPECT_TRUE(angebot && !angebot->isVisible());
    EXPECT_EQ(Meldungen(), QStringList({"Möchten Sie  Korvantis  wirklich beenden?", "Jetzt Datenbank-Kopie sichern?"}));
    // True although the cockpit is gone by now: the value was taken while it was still visible.
    EXPECT_EQ(ShellUserConfigLesen(QStringLiteral("User_Cockpit_zuletzt_Sichtbar"), Tdatentyp::b)->toBool(), true);
    // Closing only hid this window, so the test still owns it.
    delete angebot.data();
}

// A window that keeps its unsaved input ("Nein" to its own question) keeps the program open: its
// question is asked once, the frame and the cockpit stay; answered "Ja", everything closes.
TEST_F(RahmenTest, FensterMitUngespeichertemBleibtOffenUndFragtEinmal)
{
    // A window that puts its own question on closing. Ignoring the close event keeps it open and
    // makes its close() return false, which the frame has to respect.
    class Fragend : public QWidget {
    public:
        Fragend() : QWidget(nullptr, Qt::Window) { setObjectName(QStringLiteral("FTagesgeschaeft")); }
        int Fragen = 0;

    protected:
        void closeEvent(QCloseEvent* e) override
        {
            // Counted before the question is put, so each attempt to close counts, whatever the
            // answer.
            ++Fragen;
            if (ui::DialogService::ask(QStringLiteral("Verwerfen?"), ui::DialogButton::Yes | ui::DialogButton::No,
                                       ui::DialogKind::Confirmation, {}, ui::DialogButton::No)
                == ui::DialogButton::Yes)
                e->accept();
            else
                e->ignore();
        }
    };
    Einstellungen().Schreiben(BereichBasis, SchluesselSichernOhneNachfrage, QStringLiteral("0"));
    rahmen->show();
    // Lives on the stack, so it must not be deleted on closing; a plain QWidget is only hidden.
    Fragend fall;
    fall.show();
    QPointer<TFcockpit> cockpit = TFcockpit::ErzeugenWennNoetig();
    cockpit->show();
    // The first answer is for the frame's exit question, the second for the window's own.
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    EXPECT_FALSE(rahmen->close());
    QApplication::processEvents();
    // One close of the program may send the window only one close event, otherwise the user would
    // have to answer twice.
    EXPECT_EQ(fall.Fragen, 1);
    EXPECT_TRUE(fall.isVisible());
    EXPECT_TRUE(cockpit && cockpit->isVisible());
    EXPECT_TRUE(rahmen->isVisible());

    dialoge->clear();
    // Set back so that the second attempt is counted alone and must again give 1.
    fall.Fragen = 0;
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    EXPECT_TRUE(rahmen->close());
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fall.Fragen, 1);
    EXPECT_FALSE(fall.isVisible());
    EXPECT_FALSE(cockpit);
}

TEST_F(RahmenTest, ToolButtonsStandardHinzufuegenTrennerEntfernen)
{
    rahmen->ToolButtonsEinlesen();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen", "Cockpit"}));

    // The entry is chapter and topic joined by "|"; the chapter may carry a menu's "&". "Aufträge"
    // is already on the bar, so only the message follows.
    rahmen->PM_Toolbar_AddButton(QStringLiteral("Auftrags&wesen|Aufträge"));
    EXPECT_EQ(dialoge->asked().last().text, QStringLiteral("Dieser Button ist bereits vorhanden."));
    rahmen->PM_Toolbar_AddButton(QStringLiteral("Stammdaten|Artikel"));
    // Without a "|" there is no topic to look up, and the bar stays as it is: the list below has
    // no entry for it.
    rahmen->PM_Toolbar_AddButton(QStringLiteral("ohne Strich"));
    // Spacers are numbered downwards from -1, so the second gets -2 and each can be told apart.
    rahmen->PM_Toolbar_AddSpacer();
    rahmen->PM_Toolbar_AddSpacer();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen",
                                             "Cockpit", "Artikel", "-1", "-2"}));
    EXPECT_EQ(rahmen->ToolButtons().at(5)->toolTip(), QStringLiteral("Stammdaten/Artikel"));

    // Buttons are removed by position, and their geometry is only settled once the frame has been
    // shown and laid out.
    rahmen->show();
    QApplication::processEvents();
    // Worked out anew at each call, since a removal moves the buttons behind it.
    auto mitte = [&](int i) { return rahmen->ToolButtons().at(i)->geometry().center(); };
    dialoge->clear();
    rahmen->Buttonentfernen(mitte(4)); // Cockpit cannot be deleted
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(), QStringLiteral("Der Button  Cockpit  kann nicht gelöscht werden."));
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes);
    // Index 6 is the spacer -1. The other one keeps its number -2 afterwards; the rest are not
    // renumbered.
    rahmen->Buttonentfernen(mitte(6));
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(),
              QStringLiteral("Möchten Sie den Button  (Trenner)  wirklich entfernen (Sie können ihn jederzeit wieder hinzufügen)?"));
    dialoge->answer(ui::DialogButton::Cancel);
    // Index 0 is "Tagesgeschäft"; with "Abbrechen" it stays.
    rahmen->Buttonentfernen(mitte(0));
    QApplication::processEvents();
    EXPECT_EQ(Beschriftungen(), QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen",
                                             "Cockpit", "Artikel", "-2"}));
    // The next reading brings removed default buttons back.
    rahmen->ToolButtonsEinlesen();
    // "Artikel" and the spacer -2 are gone too: the bar is stored when the frame closes, which has
    // not happened here, so reading returns to the five default buttons.
    EXPECT_EQ(Beschriftungen().size(), 5);
}

TEST_F(RahmenTest, UpdateErfolgUndDasMenueDerWerkzeugleiste)
{
    rahmen->UpdateErfolgMelden(false);
    EXPECT_TRUE(dialoge->asked().isEmpty());
    rahmen->UpdateErfolgMelden(true);
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text, QStringLiteral("Das Update der Datenbank war erfolgreich."));
    EXPECT_EQ(rahmen->StatusBar->PanelText(3), QStringLiteral("Das Update der Datenbank war erfolgreich."));

    // The menu is handed back without being run, and the caller owns it.
    std::unique_ptr<QMenu> m(rahmen->PM_ToolbarPopup(QPoint(5, 5)));
    QStringList oben;
    for (QAction* a : m->actions())
        oben << a->text();
    // A separator has an empty text, hence the "" between the commands and the heading.
    EXPECT_EQ(oben.mid(0, 5), QStringList({"Trenner hinzufügen", "Button oder Trenner entfernen",
                                           "Button oder Trenner verschieben", "", "Button hinzufügen. Verfügbar:"}));
    EXPECT_EQ(oben.at(5), QStringLiteral("System"));
    EXPECT_EQ(rahmen->MousePoint_PM, QPoint(5, 5));
}

TEST_F(RahmenTest, ButtonAufblendenNurFuerEinenFreigegebenenButton)
{
    // Shortened so that blinking does not hold up the test. The value is global and is put back to
    // 200 at the end for the tests that follow.
    ControlBlinkenPauseMs = 1;
    // A window whose engine holds a new record: both new-record actions wait for "Speichern".
    struct Fenster : QWidget, TKernTraeger {
    } fenster;
    auto* liste = new ui::ActionList(QStringLiteral("AL_Kontakte"), &fenster);
    auto* aktion = liste->addAction(QStringLiteral("A_Neu"), QStringLiteral("Speichern"));
    auto* knopf = new QToolButton(&fenster);
    // Ties a button to the first action only; the second keeps none.
    knopf->setDefaultAction(aktion);
    auto* ohneKnopf = liste->addAction(QStringLiteral("A_Neu_Zeile"), QStringLiteral("Speichern"));
    AktionsRolleFestlegen(aktion, TAktionsRolle::Neu);
    // Both actions get the same role in the same list, so the missing button alone explains the
    // different result below.
    AktionsRolleFestlegen(ohneKnopf, TAktionsRolle::Neu);
    ListenZustandMerken(liste, TListenZustand::Neu);
    ShellUserConfigSchreiben(QStringLiteral("User_ButtonsNichtAufblenden"), true, Tdatentyp::b);
    EXPECT_TRUE(Fensterdienste().ButtonAufblenden(&fenster, aktion, true));
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text, QStringLiteral("Bitte speichern Sie zunächst Ihre Änderungen."));
    // The last argument decides about the message only: with false the result is still true, but
    // the number of questions stays at 1.
    EXPECT_TRUE(Fensterdienste().ButtonAufblenden(&fenster, aktion, false));
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_FALSE(Fensterdienste().ButtonAufblenden(&fenster, ohneKnopf, true));
    // Disabling the button itself is enough to get false, with no message.
    knopf->setEnabled(false);
    EXPECT_FALSE(Fensterdienste().ButtonAufblenden(&fenster, aktion, true));
    EXPECT_EQ(dialoge->asked().size(), 1);
    ControlBlinkenPauseMs = 200;
}

// The user's arrangement of the bar survives the end of the program: buttons added, a spacer,
// a button moved with Shift held; the next start shows exactly that, without an empty button.
TEST_F(RahmenTest, WerkzeugleisteMitShiftZiehenGespeichertUndWiederhergestellt)
{
    rahmen->ToolButtonsEinlesen();
    rahmen->PM_Toolbar_AddButton(QStringLiteral("Stammdaten|Artikel"));
    rahmen->PM_Toolbar_AddSpacer();
    rahmen->show();
    QApplication::processEvents();
    // Finds a button by its text, null if there is none. Spacers cannot be found this way because
    // their text is empty.
    auto knopf = [&](const QString& text) -> QToolButton* {
        for (QToolButton* b : rahmen->ToolButtons())
            if (b->text() == text)
                return b;
        return nullptr;
    };
    // Without Shift a press and release is a click, not a move: "Tagesgeschäft" has no window in
    // this program yet, so the click is answered with the frame's message.
    QToolButton* tg = knopf(QStringLiteral("Tagesgeschäft"));
    ASSERT_TRUE(tg);
    QTest::mouseClick(tg, Qt::LeftButton, Qt::NoModifier, tg->rect().center());
    EXPECT_EQ(Meldungen(), QStringList{"Keine Funktion für Button   Kapitel:Verwaltung   Thema:TagesgeschäftTag:10"});
    EXPECT_EQ(Beschriftungen().first(), QStringLiteral("Tagesgeschäft"));

    // Shift-drag "Artikel" onto "Aufträge": it takes that place; no click, no message.
    dialoge->clear();
    QToolButton* artikel = knopf(QStringLiteral("Artikel"));
    QToolButton* auftraege = knopf(QStringLiteral("Aufträge"));
    ASSERT_TRUE(artikel && auftraege);
    // Events sent to a widget use its own coordinates, while the target's geometry is in those of
    // the bar, so the point has to be converted.
    const QPoint ziel = artikel->mapFrom(rahmen->Toolbar, auftraege->geometry().center());
    QTest::mousePress(artikel, Qt::LeftButton, Qt::ShiftModifier, artikel->rect().center());
    QTest::mouseMove(artikel, ziel);
    QTest::mouseRelease(artikel, Qt::LeftButton, Qt::ShiftModifier, ziel);
    QApplication::processEvents();
    // "Artikel" moves from index 5 to 1, and the buttons from "Aufträge" to "Cockpit" each shift
    // one place to the right.
    const QStringList erwartet = {"Tagesgeschäft", "Artikel", "Aufträge", "Mietauftrag", "Globale Einstellungen",
                                  "Cockpit", "-1"};
    EXPECT_EQ(Beschriftungen(), erwartet);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();

    // The spacer, dragged with Shift (it is disabled, so the bar sees the mouse), goes first.
    QToolButton* trenner = rahmen->ToolButtons().last();
    const QPoint trennerMitte = trenner->geometry().center();
    const QPoint anfang = rahmen->ToolButtons().first()->geometry().center();
    // The events go to the bar itself, so the points need no conversion. No move is sent in
    // between: the place of release alone decides where the spacer lands, here from index 6 to 0.
    QTest::mousePress(rahmen->Toolbar, Qt::LeftButton, Qt::ShiftModifier, trennerMitte);
    QTest::mouseRelease(rahmen->Toolbar, Qt::LeftButton, Qt::ShiftModifier, anfang);
    QApplication::processEvents();
    const QStringList mitTrenner = {"-1", "Tagesgeschäft", "Artikel", "Aufträge", "Mietauftrag",
                                    "Globale Einstellungen", "Cockpit"};
    EXPECT_EQ(Beschriftungen(), mitTrenner);

    // Closing stores the bar; a new frame reads it back as it was.
    dialoge->answer(ui::DialogButton::Yes);
    // One answer is enough, because SetUp's limit of 1000000 hours keeps the question about a copy
    // away.
    ASSERT_TRUE(rahmen->close());
    delete rahmen.data();
    rahmen = new TFrahmen();
    rahmen->ToolButtonsEinlesen();
    EXPECT_EQ(Beschriftungen(), mitTrenner);
    for (QToolButton* b : rahmen->ToolButtons()) {
        SCOPED_TRACE(b->text().toStdString());
        if (Tag(b) < 1) {
            EXPECT_FALSE(b->isEnabled());
            EXPECT_TRUE(b->text().isEmpty());
        } else {
            EXPECT_TRUE(b->isEnabled());
            EXPECT_FALSE(b->text().isEmpty()) << "no empty button";
            EXPECT_FALSE(b->icon().isNull());
        }
    }
}

// Pictures come from the desktop's icon theme under the functions' standard names; where the
// theme lacks one, a drawn picture stands in.
TEST_F(RahmenTest, BilderAusDemSymbolthemaMitGezeichnetemErsatz)
{
    TempDir thema;
    QDir(thema.path()).mkpath(QStringLiteral("probe/32x32/apps"));
    {
        // The block closes the file, so its content is on disk before the theme is loaded.
        QFile index(thema.filePath(QStringLiteral("probe/index.theme")));
        ASSERT_TRUE(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=probe\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\nType=Fixed\n");
        QPixmap p(32, 32);
        p.fill(Qt::red);
        ASSERT_TRUE(p.save(thema.filePath(QStringLiteral("probe/32x32/apps/x-office-calendar.png"))));
    }
    // Search paths and theme name apply to the whole process, so both are kept and restored at the
    // end.
    const QStringList altePfade = QIcon::themeSearchPaths();
    const QString altesThema = QIcon::themeName();
    QIcon::setThemeSearchPaths({thema.path()});
    QIcon::setThemeName(QStringLiteral("probe"));

    const int mietauftrag = ProgFunc_Bildindex(QStringLiteral("Vermietung"), QStringLiteral("Mietauftrag"));
    EXPECT_EQ(ProgFunc_BildName(mietauftrag), QStringLiteral("x-office-calendar"));
    // QIcon::name gives a name only for an icon taken from a theme, so this proves that the
    // picture was not drawn.
    EXPECT_EQ(ProgFuncBild(mietauftrag).name(), QStringLiteral("x-office-calendar"));
    // Every function has a name of its own standard set, and a picture whatever the theme holds.
    for (const TProgFunc& f : std::as_const(ProgFuncs)) {
        SCOPED_TRACE(f.Thema.toStdString());
        EXPECT_FALSE(ProgFunc_BildName(f.Bildindex).isEmpty());
        EXPECT_FALSE(ProgFuncBild(f.Bildindex).pixmap(32, 32).isNull());
    }
    // The drawn stand-ins of two functions differ.
    const int cockpit = ProgFunc_Bildindex(QStringLiteral("System"), QStringLiteral("Cockpit"));
    const int artikel = ProgFunc_Bildindex(QStringLiteral("Stammdaten"), QStringLiteral("Artikel"));
    // Compared as images, since QPixmap offers no comparison of its own.
    EXPECT_NE(ProgFuncBild(cockpit).pixmap(32, 32).toImage(), ProgFuncBild(artikel).pixmap(32, 32).toImage());
    EXPECT_TRUE(ProgFuncBild(0).isNull()) << "spacers carry no picture";

    rahmen->ToolButtonsEinlesen();
    for (QToolButton* b : rahmen->ToolButtons()) {
        if (b->text() == u"Mietauftrag") {
            EXPECT_EQ(b->icon().name(), QStringLiteral("x-office-calendar"));
        }
    }
    QIcon::setThemeSearchPaths(altePfade);
    QIcon::setThemeName(altesThema);
}

// The panels keep their widths as the least and share a wider window, so long texts are shown.
TEST_F(RahmenTest, StatusleistenfelderWachsenMitDemFenster)
{
    rahmen->show();
    rahmen->resize(1000, rahmen->height());
    QApplication::processEvents();
    TStatusleiste* sb = rahmen->StatusBar;
    // The widths at 1000 pixels, against which each panel is measured after widening to 2400.
    QList<int> schmal;
    for (int i = 0; i < TStatusleiste::PanelAnzahl; ++i) {
        EXPECT_GE(sb->Panel(i)->width(), TStatusleiste::PanelMindestbreite(i)) << i;
        schmal << sb->Panel(i)->width();
    }
    const QString pfad = QStringLiteral("|Korvantis|/home/werkstatt/Daten/Fahrradladen Sonnenschein/Datenbank/aktuell");
    StatusbarTextSetzen(pfad, 0);
    rahmen->resize(2400, rahmen->height());
    QApplication::processEvents();
    for (int i = 0; i < TStatusleiste::PanelAnzahl; ++i)
        EXPECT_GT(sb->Panel(i)->width(), schmal.at(i)) << i;
    // contentsRect leaves out frame and margins, so the whole path must fit into the space that is
    // really available for text.
    EXPECT_GE(sb->Panel(0)->contentsRect().width(), sb->Panel(0)->fontMetrics().horizontalAdvance(pfad));
    EXPECT_EQ(sb->Panel(0)->toolTip(), pfad);
    // Progress bar and cancel button follow their panels.
    FortschrittStarten(10, 1, true);
    EXPECT_EQ(sb->PB1()->geometry(), sb->Panel(2)->geometry());
    EXPECT_EQ(sb->B_STB_abbrechen()->geometry(), sb->Panel(1)->geometry());
    FortschrittBeenden();
    // Written after the progress has ended, because FortschrittBeenden empties panel 3.
    StatuszeileText3(QStringLiteral("Datensatz gespeichert"));
    EXPECT_EQ(sb->PanelText(3), QStringLiteral("Datensatz gespeichert"));
}

TEST(VersionsManager, TauschNurMitTempDatei)
{
    TempDir dir;
    const QString prog = dir.filePath(QStringLiteral("KorvantisVersionsManager"));
    // Returns nothing, as ASSERT_TRUE requires. The file is closed on leaving, so the bytes are on
    // disk before the swap.
    auto schreiben = [](const QString& p, const QByteArray& inhalt) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    // A file that cannot be opened reads as empty, which matches neither "alt" nor "neu" and so
    // fails the comparison.
    auto lesen = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    schreiben(prog, "alt");
    // There is no "_Temp" file yet, so the program must stay untouched. The folder is given with a
    // trailing slash here and without one in the second call.
    VersionsManagerTauschen(dir.path() + QStringLiteral("/"));
    EXPECT_EQ(lesen(prog), QByteArray("alt"));
    schreiben(prog + QStringLiteral("_Temp"), "neu");
    VersionsManagerTauschen(dir.path());
    EXPECT_EQ(lesen(prog), QByteArray("neu"));
    // The new file is moved rather than copied, so a later call finds nothing left to swap.
    EXPECT_FALSE(QFile::exists(prog + QStringLiteral("_Temp")));
    // On Unix a file created by QFile has no execute permission, so the swap has to grant it or
    // the new program could not be started.
    EXPECT_TRUE(QFileInfo(prog).isExecutable());
}

} // namespace
} // namespace korv::test
