// Window and control routines on real offscreen widgets.
#include "controls/Fenster.h"
#include "controls/ShellZuordnung.h"
#include "core/Programm.h"
#include "controls/FensterDienste.h"
#include "core/Log.h"
#include "core/FirmenDaten.h"
#include "controls/Komponenten.h"
#include "core/ShellDienste.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/LabeledEdit.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

using namespace korv;
using korv::ui::DialogButton;
using korv::ui::ScriptedDialogs;

// The caption is the prefix "Korvantis - " followed by the company name, 36 characters at most. A
// name that does not fit is cut back to whole words, and the blank after the last word kept stays
// in the caption.
TEST(Fenster, MainFrameCaption)
{
    struct Fall {
        QString name;
        QString titel;
    };
    // The prefix takes 12 characters, which leaves 24 for the name. "Fahrradhaus am Markt " brings
    // the caption to 33 and "Zweirad" would make it 40, so the cut falls before that word. A
    // single word of 30 has no blank to cut at and drops out whole, leaving only the prefix.
    const Fall faelle[] = {
        {"Zweiradcenter Nord", "Korvantis - Zweiradcenter Nord"},
        {"Fahrradhaus am Markt Zweirad und Service", "Korvantis - Fahrradhaus am Markt "},
        {QString(30, 'X'), "Korvantis - "},
        {QString(24, 'X'), "Korvantis - " + QString(24, 'X')}, // exactly 36
        {"", "Korvantis - "},
        {"Radladen Abcdefghijklmnopqrstuvw xyz", "Korvantis - Radladen "},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(RahmenTitel(f.name), f.titel) << f.name.toStdString();
        // Checked apart from the expected text, so a new case whose expectation is itself too long
        // still fails.
        EXPECT_LE(RahmenTitel(f.name).size(), 36);
    }
    QWidget rahmen;
    // RahmenTitelSetzen is given no name and takes it from the global program data. That data
    // outlives the test, so it is emptied again at the end.
    Programm().FirmenDaten.Firma_Name1 = "Zweiradcenter Nord";
    RahmenTitelSetzen(&rahmen);
    EXPECT_EQ(rahmen.windowTitle(), "Korvantis - Zweiradcenter Nord");
    Programm().FirmenDaten = {};
}

namespace {

// The screen is handed to the placement as a rectangle, so the expected numbers do not depend on
// the real screen. Its right edge (900) and bottom edge (700) are also those of the cockpit below.
const QRect kBildschirm(0, 0, 900, 700);

// The offscreen platform draws no window frames of its own but reports margins that moves do not
// respect; frameless windows keep outer and inner geometry the same.
struct Fensterchen : QWidget {
    Fensterchen() { setWindowFlag(Qt::FramelessWindowHint); }
};

// A shell with a main frame across the top (x 0 to 800, y 0 to 100) and a cockpit below it (x 700
// to 900, y 100 to 700). It registers itself for its own lifetime, so a test only has to create it
// before placing a window.
struct RahmenUndCockpit : FensterDienste {
    Fensterchen rahmen;
    Fensterchen cockpit;
    // Off by default, so that the main frame's rule can be tested alone. The cockpit widget is
    // shown either way, but the placement is told of it only when this is set.
    bool mitCockpit = false;
    // Inside a const method the member is const, while the interface returns a plain pointer;
    // hence the cast here and in Cockpit().
    QWidget* Rahmen() const override { return const_cast<Fensterchen*>(&rahmen); }
    QWidget* Cockpit() const override
    {
        return mitCockpit ? const_cast<Fensterchen*>(&cockpit) : nullptr;
    }
    RahmenUndCockpit()
    {
        rahmen.setObjectName("Frahmen");
        rahmen.setGeometry(0, 0, 800, 100);
        rahmen.show();
        cockpit.setObjectName("Fcockpit");
        cockpit.setGeometry(700, 100, 200, 600);
        cockpit.show();
        ShellDiensteSetzen(this);
    }
    // The body runs before the members are destroyed, so the registration is gone while both
    // windows still exist, and later tests do not reach a dead shell.
    ~RahmenUndCockpit() override { ShellDiensteSetzen(nullptr); }
};

// The placement writes its reasoning into the daily log; it goes to a folder of the test's own.
class Platzierung : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        // The data folder is a global. Its old value is kept before the switch and put back in
        // TearDown, which runs before the temporary folder is deleted together with the fixture.
        m_alt = DatenOrdnerLokal;
        DatenOrdnerLokal = m_ordner.path();
    }
    void TearDown() override { DatenOrdnerLokal = m_alt; }
    // The whole log as text. A file that cannot be opened gives an empty string, which makes the
    // contains() checks fail rather than pass unnoticed.
    QString Log() const
    {
        QFile f(LogDateiName());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    QTemporaryDir m_ordner;
    QString m_alt;
};

} // namespace

// A window overlapping the main frame moves down to the frame's lower edge at y 100, and its
// height is cut if it would then pass the bottom of the screen. An overlap of fewer than 10 pixels
// at the frame's lower or right edge is left alone.
TEST_F(Platzierung, BelowTheMainFrame)
{
    struct Fall {
        const char* name;
        QRect vorher;
        QRect nachher;
    };
    // Each case gives the geometry before and after. A top of 91 or a left of 791 lies just inside
    // the frame's edges at 100 and 800, so nothing moves. The window of height 650 goes to y 100
    // and keeps 600, because the screen ends at 700.
    const Fall faelle[] = {
        {"innen, weit vom Rand", {100, 50, 300, 200}, {100, 100, 300, 200}},
        {"in den letzten 10 Pixeln unten", {100, 91, 300, 200}, {100, 91, 300, 200}},
        {"in den letzten 10 Pixeln rechts", {791, 50, 100, 200}, {791, 50, 100, 200}},
        {"ausserhalb", {100, 150, 300, 200}, {100, 150, 300, 200}},
        {"zu hoch fuer den Bildschirm", {50, 20, 300, 650}, {50, 100, 300, 600}},
    };
    RahmenUndCockpit shell;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Fensterchen w;
        w.setGeometry(f.vorher);
        w.show();
        FensterPositionieren(&w, kBildschirm);
        EXPECT_EQ(w.frameGeometry(), f.nachher);
    }
    // Read once after the loop, so a line counts whichever case wrote it. In these lines -1 stands
    // for an overlap and 0 for none; overlapping in X alone is no overlap as a whole.
    const QString log = Log();
    EXPECT_TRUE(log.contains("AndereForm: Frahmen  top: 0  left: 0  height: 100  width: 800"));
    EXPECT_TRUE(log.contains("Überlappung: -1  Ueberlappung_X: -1  Ueberlappung_Y: -1"));
    EXPECT_TRUE(log.contains("Überlappung: 0  Ueberlappung_X: -1  Ueberlappung_Y: 0"));
}

// All windows start at y 150, below the main frame, so only the cockpit's rule can move them.
TEST_F(Platzierung, BesideTheCockpit)
{
    struct Fall {
        const char* name;
        bool rechts;
        QRect vorher;
        QRect nachher;
        // Cases that name no screen use the common one. The cases with the cockpit on the left
        // need a wider one, because the space to its right begins only at x 900.
        QRect bildschirm = kBildschirm;
    };
    // With the cockpit on the right, a window of 300 must end at 700 and so starts at 400. One of
    // 750 would start at -50, so it is put at 0 and narrowed to 700. On the left, a window of 400
    // starting at 900 keeps 300, up to the screen's edge at 1200.
    const Fall faelle[] = {
        // Cockpit on the right: the window ends at the cockpit's left edge.
        {"rechts, ragt ueber das Cockpit", true, {600, 150, 300, 200}, {400, 150, 300, 200}},
        // That would put it off the screen: it starts at the left edge and is narrowed.
        {"rechts, zu breit", true, {100, 150, 750, 200}, {0, 150, 700, 200}},
        // Cockpit on the left: the window moves to its right and is narrowed to the screen.
        {"links", false, {750, 150, 100, 200}, {900, 150, 100, 200}, {0, 0, 1200, 700}},
        {"links, zu breit", false, {750, 150, 400, 200}, {900, 150, 300, 200}, {0, 0, 1200, 700}},
        {"rechts, ohne Ueberlappung", true, {100, 150, 300, 200}, {100, 150, 300, 200}},
    };
    RahmenUndCockpit shell;
    shell.mitCockpit = true;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Programm().Anzeige.CockpitRechts = f.rechts;
        Fensterchen w;
        w.setObjectName("F_Test");
        w.setGeometry(f.vorher);
        w.show();
        FensterPositionieren(&w, f.bildschirm);
        EXPECT_EQ(w.frameGeometry(), f.nachher);
    }
    Programm().Anzeige.CockpitRechts = false;

    // The cockpit may be covered: nothing is moved against it.
    Programm().Anzeige.CockpitDarfVerdecktWerden = true;
    Programm().Anzeige.CockpitRechts = true;
    Fensterchen w;
    w.setGeometry(600, 150, 300, 200);
    w.show();
    FensterPositionieren(&w, kBildschirm);
    EXPECT_EQ(w.frameGeometry(), QRect(600, 150, 300, 200));
    // Both switches belong to the global program data and would change the placements of later
    // tests if left on.
    Programm().Anzeige.CockpitDarfVerdecktWerden = false;
    Programm().Anzeige.CockpitRechts = false;
}

TEST_F(Platzierung, NothingWhileTheLeftMouseButtonIsDown)
{
    RahmenUndCockpit shell;
    Fensterchen w;
    w.setGeometry(100, 50, 300, 200);
    w.show();
    // Pressed on the window handle and not on the widget, so that the press passes through Qt's
    // window system events, from which QGuiApplication::mouseButtons() is kept. The assertion
    // makes sure the button really counts as down.
    QTest::mousePress(w.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
    FensterPositionieren(&w, kBildschirm);
    EXPECT_EQ(w.frameGeometry(), QRect(100, 50, 300, 200));
    // The release matters beyond this test: a button left down would stop later placements too.
    // The same call then moves the window, which shows that the button alone held it back.
    QTest::mouseRelease(w.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
    FensterPositionieren(&w, kBildschirm);
    EXPECT_EQ(w.frameGeometry(), QRect(100, 100, 300, 200));
}

// Names are compared without case and without surrounding blanks. The lookup of components reaches
// every level below the window, while the child checks look at direct children only.
TEST(Fenster, ComponentsByNameAndClass)
{
    QWidget fenster;
    auto* seite = new QWidget(&fenster);
    seite->setObjectName("P_Kopf");
    auto* edit = new QLineEdit(seite);
    edit->setObjectName("E_Name");
    auto* label = new QLabel(&fenster);
    label->setObjectName("L_Treffer");
    // A component that is no widget: found by name, but not as a control. It stands on the stack
    // after its parent, so it is destroyed first and takes itself off the parent, which then does
    // not delete it.
    QObject nichtWidget(&fenster);
    nichtWidget.setObjectName("E_Ort");

    struct Fall {
        const char* name;
        QObject* komponente;
        QWidget* control;
    };
    const Fall faelle[] = {
        {"e_name", edit, edit},  {" E_NAME ", edit, edit},     {"E_ORT", &nichtWidget, nullptr},
        {"p_kopf", seite, seite}, {"unbekannt", nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(KomponenteNachName(f.name, &fenster), f.komponente) << f.name;
        EXPECT_EQ(WinControlNachName(f.name, &fenster), f.control) << f.name;
    }
    EXPECT_EQ(ErsteKomponenteDerKlasse(&fenster, "QLineEdit"), edit);
    // The last argument is the direct parent asked for. The edit lies on the page and not on the
    // window itself, so the window gives nothing and the page gives the edit.
    EXPECT_EQ(ControlDerKlasse(&fenster, "QLineEdit", &fenster), nullptr);
    EXPECT_EQ(ControlDerKlasse(&fenster, "QLineEdit", seite), edit);
    // Derived classes count as well: the page, the edit and the label make 3. The window itself
    // and the plain QObject are not counted.
    EXPECT_EQ(AnzahlKomponentenDerKlasse(&fenster, "QWidget"), 3);
    EXPECT_TRUE(IstKindControl(edit, seite));
    EXPECT_FALSE(IstKindControl(edit, &fenster));
    EXPECT_TRUE(KindControlMitNameVorhanden("l_treffer", &fenster));
    EXPECT_FALSE(KindControlMitNameVorhanden("E_Name", &fenster));
    EXPECT_EQ(FormVonControl(edit), &fenster);

    struct Treffer {
        int anzahl;
        bool mindestens;
        const char* text;
    };
    // An exact count has a blank where the other form has ">=", and both have two blanks before
    // the word.
    for (const Treffer& t : {Treffer{200, true, ">= 200  Treffer"}, {5, false, " 5  Treffer"}}) {
        TrefferAnzeigen(&fenster, t.anzahl, t.mindestens);
        EXPECT_EQ(label->text(), t.text);
    }
}

// The search goes into nested containers and compares class names without case; empty entries in
// the class list match nothing. The last argument says whether a read-only edit may be the result.
TEST(Fenster, FirstInputControl)
{
    QWidget eltern;
    auto* nurLesen = new QLineEdit(&eltern);
    nurLesen->setReadOnly(true);
    auto* gruppe = new QGroupBox(&eltern);
    auto* innen = new QLineEdit(gruppe);
    auto* combo = new QComboBox(&eltern);
    const QStringList klassen{"QLineEdit", "", "QComboBox", "", "", ""};

    EXPECT_EQ(ErstesEingabeControl(&eltern, klassen, true), nurLesen);
    EXPECT_EQ(ErstesEingabeControl(&eltern, klassen, false), innen);
    // With both edits read-only the search passes over them and goes on to the combo box.
    innen->setReadOnly(true);
    EXPECT_EQ(ErstesEingabeControl(&eltern, klassen, false), combo);
    EXPECT_EQ(ErstesEingabeControl(&eltern, {"qcombobox"}, false), combo);
    EXPECT_EQ(ErstesEingabeControl(&eltern, {"", "QSpinBox"}, false), nullptr);
}

TEST(Fenster, ValuesIntoControlsOfEveryKind)
{
    QWidget fenster;
    auto* edit = new QLineEdit(&fenster);
    auto* memo = new QPlainTextEdit(&fenster);
    auto* combo = new QComboBox(&fenster);
    combo->addItems({"Rot", "Blau"});
    auto* liste = new ui::CheckListBox(&fenster);
    liste->setItems({"Rot", "Blau", "Grün"});
    // Checked beforehand to show that setting a value replaces the old checks instead of adding to
    // them.
    liste->setChecked(2, true);
    auto* datum = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &fenster);

    ControlWertSetzen(edit, 42);
    ControlWertSetzen(memo, "Zeile 1\nZeile 2");
    ControlWertSetzen(combo, "blau");
    // The list takes its items each in double quotes, one directly after the other, here
    // "rot""blau". Case does not matter for them, nor for the combo box above.
    ControlWertSetzen(liste, "\"rot\"\"blau\"");
    ControlWertSetzen(datum, 46370.0);
    EXPECT_EQ(edit->text(), "42");
    EXPECT_EQ(memo->document()->blockCount(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_TRUE(liste->isChecked(0));
    EXPECT_TRUE(liste->isChecked(1));
    EXPECT_FALSE(liste->isChecked(2));
    EXPECT_DOUBLE_EQ(datum->value(), 46370.0);

    // Lines are counted from 0, so 1 marks the second.
    MemoZeileMarkieren(memo, 1);
    EXPECT_EQ(memo->textCursor().selectedText(), "Zeile 2");
}

TEST(Fenster, FocusOnAHiddenTabPageAndActiveControlTests)
{
    QWidget fenster;
    auto* reiter = new QTabWidget(&fenster);
    auto* seite1 = new QWidget;
    auto* seite2 = new QWidget;
    reiter->addTab(seite1, "Eins");
    reiter->addTab(seite2, "Zwei");
    auto* edit = new QLineEdit(seite2);
    edit->setObjectName("E_Zwei");
    auto* combo = new QComboBox(seite1);
    combo->setEditable(true);
    fenster.show();
    // Focus is given only within the active window; without this the questions about the active
    // control would find none.
    QApplication::setActiveWindow(&fenster);

    // The edit is on the second page while the first is showing, so its page has to be brought to
    // the front before it can take the focus.
    ControlFokussieren("e_zwei", &fenster, false);
    EXPECT_EQ(reiter->currentWidget(), seite2);
    EXPECT_TRUE(AktivesControlIstEdit(&fenster));
    EXPECT_FALSE(AktivesControlIstEditCombo(&fenster));
    edit->setText("  Text ");
    edit->selectAll();
    EXPECT_TRUE(MarkierterTextVorhanden(&fenster));
    edit->setSelection(0, 2); // blanks only
    EXPECT_FALSE(MarkierterTextVorhanden(&fenster));
    edit->selectAll();
    // The text is still selected, but in a read-only edit the selection does not count.
    edit->setReadOnly(true);
    EXPECT_FALSE(MarkierterTextVorhanden(&fenster));

    ControlAnzeigenUndFokussieren(combo);
    EXPECT_EQ(reiter->currentWidget(), seite1);
    EXPECT_TRUE(AktivesControlIstEditCombo(&fenster));
    combo->hidePopup();
}

// A picker's value is a day number whose fraction is the time of day. Near-empty values show "?",
// as does any value when showing is switched off.
TEST(Fenster, PickerFormats)
{
    struct Fall {
        ui::DateTimePicker::Kind art;
        double wert;
        bool zeigen;
        const char* text;
    };
    const double zwanzigSek = 20.0 / 86400.0;
    // Day numbers 0 and 1.5 still count as no date. For times, 20 seconds after midnight counts as
    // empty while 24 seconds shows as 00:00, so midnight itself can be shown by storing a few
    // seconds more.
    const Fall faelle[] = {
        {ui::DateTimePicker::Kind::Date, 0.0, true, "?"},
        {ui::DateTimePicker::Kind::Date, 1.5, true, "?"},
        {ui::DateTimePicker::Kind::Date, 46370.0, true, "Mo 14.12.2026"},
        {ui::DateTimePicker::Kind::Date, 46370.0, false, "?"},
        {ui::DateTimePicker::Kind::Time, zwanzigSek, true, "?"},
        {ui::DateTimePicker::Kind::Time, 24.0 / 86400.0, true, "00:00"},
        {ui::DateTimePicker::Kind::Time, 1.0 / 1440.0, true, "00:01"},
        {ui::DateTimePicker::Kind::Time, 1.0 / 1440.0, false, "?"},
    };
    for (const Fall& f : faelle) {
        ui::DateTimePicker p(f.art);
        p.setValue(f.wert);
        // Both routines are called whatever the kind; the one for times must leave a date picker
        // as the one for dates has set it.
        DatumsPickerFormatSetzen(&p, f.zeigen);
        ZeitPickerFormatSetzen(&p, f.zeigen);
        EXPECT_EQ(p.shownText(), f.text) << f.wert;
    }
    ui::DateTimePicker p;
    // Day number 1 counts as empty, so today's date is put in.
    p.setValue(1.0);
    DatumsPickerHeuteWennLeer(&p);
    EXPECT_EQ(ui::DateTimePicker::fromDayNumber(p.value()).date(), QDate::currentDate());
}

TEST(Fenster, ActionsByMenuCaption)
{
    QWidget fenster;
    auto* al = new ui::ActionList("AL_Kontakte", &fenster);
    QAction* neu = al->addAction("A_Neu", "Neu");
    QAction* aendern = al->addAction("A_Aendern", "Ändern");
    QAction* loeschen = al->addAction("A_Loeschen", "Löschen");
    AktionsRolleFestlegen(neu, TAktionsRolle::Neu);
    AktionsRolleFestlegen(aendern, TAktionsRolle::Aendern);
    AktionsRolleFestlegen(loeschen, TAktionsRolle::Loeschen);
    loeschen->setEnabled(false); // run directly, as the menu does
    struct Fall {
        const char* beschriftung;
        int neu, aendern, loeschen;
    };
    // The caption is searched for the words of the roles, not compared as a whole: one caption can
    // run two actions, and one without such a word runs none. The "&" before "Neu" does no harm.
    const Fall faelle[] = {
        {"&Neu anlegen", 1, 0, 0},
        {"Ändern / Löschen", 0, 1, 1},
        {"Spalten", 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        int n = 0, a = 0, l = 0;
        auto c1 = QObject::connect(neu, &QAction::triggered, [&] { ++n; });
        auto c2 = QObject::connect(aendern, &QAction::triggered, [&] { ++a; });
        auto c3 = QObject::connect(loeschen, &QAction::triggered, [&] { ++l; });
        ActionsAusBeschriftung(f.beschriftung, al);
        EXPECT_EQ(n, f.neu) << f.beschriftung;
        EXPECT_EQ(a, f.aendern) << f.beschriftung;
        EXPECT_EQ(l, f.loeschen) << f.beschriftung;
        // The handlers count into variables of this pass, so they must be cut off before those
        // end; otherwise the next case would write into dead variables.
        QObject::disconnect(c1);
        QObject::disconnect(c2);
        QObject::disconnect(c3);
    }
    // No action list means nothing to run, and the call must simply return.
    ActionsAusBeschriftung("Neu", nullptr);

    QMenu menue;
    QAction* m1 = menue.addAction("&Spalten einstellen");
    QAction* m2 = menue.addAction("Sortieren");
    MenuePunkteSchalten(&menue, false, "SPALTEN");
    EXPECT_FALSE(m1->isEnabled());
    EXPECT_TRUE(m2->isEnabled());
    // If "&" were dropped, "s" would also match "Sortieren" and switch it off. Taken literally,
    // "&s" fits only "&Spalten", which is already off.
    MenuePunkteSchalten(&menue, false, "&s"); // "&" counts as a character
    EXPECT_TRUE(m2->isEnabled());

    QStringList namen;
    ActionListNamen(&fenster, namen);
    EXPECT_EQ(namen, QStringList({"AL_Kontakte"}));
    auto* knopf = new QPushButton("Neu", &fenster);
    // A button is tied to its action through this property, held as a QObject pointer; equal
    // captions alone do not link them.
    knopf->setProperty("action", QVariant::fromValue<QObject*>(neu));
    EXPECT_EQ(ButtonZuAction(neu, &fenster), knopf);
    EXPECT_EQ(ButtonZuAction(aendern, &fenster), nullptr);
}

TEST(Fenster, DiscardQuestionRunsTheCancelAction)
{
    // Stands in for the shell's cancel action: it counts its calls and resets the source, so the
    // test can see both that it ran and that its change reached the caller.
    struct Abbruch : FensterDienste {
        int aufrufe = 0;
        void Action_Abbrechen(QWidget*, TDatContRecArray*, TActionQuelle& AQ, ui::ActionList*, bool) override
        {
            ++aufrufe;
            AQ = AQ_ohneZiel;
        }
    } shell;
    ShellDiensteSetzen(&shell);
    QWidget fenster;
    ScriptedDialogs script;
    // The answers are used up in order. "No" keeps the edit and its source; the first "Yes" runs
    // the cancel action; the second comes with no window, so discarding is agreed to but there is
    // nothing to cancel, and the count stays at 1.
    script.answer(DialogButton::No).answer(DialogButton::Yes).answer(DialogButton::Yes);
    TActionQuelle aq = AQ_Aendern;
    EXPECT_FALSE(AenderungenVerwerfenFragen("Kontakte", nullptr, &fenster, aq, nullptr));
    EXPECT_EQ(aq, AQ_Aendern);
    EXPECT_TRUE(AenderungenVerwerfenFragen("Kontakte", nullptr, &fenster, aq, nullptr));
    EXPECT_EQ(aq, AQ_ohneZiel);
    EXPECT_TRUE(AenderungenVerwerfenFragen("Kontakte", nullptr, nullptr, aq, nullptr));
    EXPECT_EQ(shell.aufrufe, 1);
    // The shell is a local variable and does not unregister itself, so this has to happen before
    // the test ends.
    ShellDiensteSetzen(nullptr);
    ASSERT_EQ(script.asked().size(), 3);
    EXPECT_EQ(script.asked()[0].kind, ui::DialogKind::Warning);
    EXPECT_EQ(script.asked()[0].buttons, DialogButton::Yes | DialogButton::No);
    EXPECT_EQ(script.asked()[0].text,
              "Sie haben Werte in den Bearbeitungsfeldern des Fensters  Kontakte  geändert. "
              "Möchten Sie die Änderungen wirklich verwerfen?"
                  + QString(6, ' ')); // the template routine's blanks for values not given
}

TEST(Fenster, LockingFlashingAndTwoEdits)
{
    QWidget fenster;
    auto* menue = new QMenuBar(&fenster);
    QAction* datei = menue->addAction("Datei");
    auto* grid = new QTableView(&fenster);
    auto* baum = new QTreeView(&fenster);
    auto* edit = new QLineEdit(&fenster);
    // Locking covers grids, trees and the entries of the menu bar; input fields stay usable.
    FormSperren(&fenster);
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(baum->isEnabled());
    EXPECT_FALSE(datei->isEnabled());
    EXPECT_TRUE(edit->isEnabled());

    // The pause between flashes is a global; 0 keeps the test from waiting, and 200 is set again
    // afterwards.
    ControlBlinkenPauseMs = 0;
    auto* le = new ui::LabeledEdit(&fenster);
    le->setLabelText("Name");
    le->resize(100, 20);
    auto* gruppe = new QGroupBox("Kunde", &fenster);
    const QFont vorher = gruppe->font();
    fenster.show();
    ControlBlinken(le, 2);
    ControlBlinken(gruppe, 1);
    // Flashing changes the look only for a moment: size and fonts must be back as they were once
    // the call returns.
    EXPECT_EQ(le->size(), QSize(100, 20));
    EXPECT_FALSE(le->label()->font().bold());
    EXPECT_EQ(gruppe->font(), vorher);
    ControlBlinkenPauseMs = 200;

    // The contact fields: offset 124, gap 1, 50 %, minimum 107, right edge panel width - 6.
    auto* a = new QLineEdit(&fenster);
    auto* b = new QLineEdit(&fenster);
    a->move(124, 10);
    b->move(300, 10);
    struct Fall {
        int rechts;
        int breiteA;
        int linksB;
    };
    // From 124 to 494 there are 370 pixels; half of them, less the gap, gives 184, and the second
    // edit starts at 124 + 184 + 1 = 309. Up to 300 the half would be only about 87, so the
    // minimum of 107 applies to the first edit and the second takes the 68 pixels left.
    for (const Fall& f : {Fall{494, 184, 309}, Fall{300, 107, 232}}) {
        ZweiEditsAnordnen(a, b, 124, f.rechts, 107, 50, 1);
        EXPECT_EQ(a->width(), f.breiteA);
        EXPECT_EQ(b->x(), f.linksB);
        EXPECT_EQ(b->x() + b->width(), f.rechts);
    }
}

// The main grid is found through the action list that holds a search action: AL_Partner leads to
// DBG_Partner by the shared end of the name. DBG_Kontakte was created earlier but has no such
// list, so it is passed over.
TEST(Fenster, MainGridHintsAndShowing)
{
    QWidget fenster;
    auto* kopf = new QTableView(&fenster);
    kopf->setObjectName("DBG_Kontakte");
    auto* zeilen = new QTableView(&fenster);
    zeilen->setObjectName("DBG_Partner");
    auto* al = new ui::ActionList("AL_Partner", &fenster);
    AktionsRolleFestlegen(al->addAction("A_Partner_Suchen", "Suchen"), TAktionsRolle::Suchen);
    auto* edit = new QLineEdit(&fenster);
    edit->setObjectName("E_PLZ");
    auto* edit2 = new QLineEdit(&fenster);
    edit2->setObjectName("e_plz_ort");
    auto* combo = new QComboBox(&fenster);
    combo->setObjectName("CB_Land");

    EXPECT_EQ(HauptGrid(&fenster), zeilen);
    fenster.show();
    QApplication::setActiveWindow(&fenster);
    edit->setFocus();
    HauptGridFokussieren(&fenster);
    EXPECT_EQ(fenster.focusWidget(), zeilen);
    kopf->setFocus(); // a grid already has the focus: it keeps it
    HauptGridFokussieren(&fenster);
    EXPECT_EQ(fenster.focusWidget(), kopf);

    QWidget ohne;
    EXPECT_EQ(HauptGrid(&ohne), nullptr);
    {
        ScriptedDialogs script; // a search list without its grid names the list
        new ui::ActionList("AL_Lieferant", &ohne);
        AktionsRolleFestlegen(ohne.findChild<ui::ActionList*>()->addAction("A_Lieferant_Suchen", "Suchen"),
                              TAktionsRolle::Suchen);
        EXPECT_EQ(HauptGrid(&ohne), nullptr);
        ASSERT_EQ(script.asked().size(), 1);
        EXPECT_EQ(script.asked()[0].text, "Kein DBG zu AL_Lieferant gefunden!");
    }

    // With the last argument set, the hint also goes to controls whose names begin with that of
    // the given one, ignoring case: E_PLZ reaches e_plz_ort but not CB_Land.
    HinweisSetzen(&fenster, edit, "Postleitzahl", true);
    EXPECT_EQ(edit2->toolTip(), "Postleitzahl");
    EXPECT_EQ(combo->toolTip(), "");
    HinweisFuerNamenspraefix(&fenster, "cb_", "Land wählen");
    EXPECT_EQ(combo->toolTip(), "Land wählen");
    EXPECT_EQ(edit->toolTip(), "Postleitzahl");

    QWidget daten;
    FormZeigen(&daten, false, "Kontakte");
    EXPECT_TRUE(daten.isVisible());
    EXPECT_EQ(daten.windowTitle(), "Kontakte");
    // An empty title leaves the one already set, and the flag shows the window minimized. A null
    // window is ignored.
    FormZeigen(&daten, true, "");
    EXPECT_TRUE(daten.isMinimized());
    EXPECT_EQ(daten.windowTitle(), "Kontakte");
    FormZeigen(nullptr, false, "x");
}
