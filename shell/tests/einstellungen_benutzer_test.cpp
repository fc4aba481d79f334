// The user settings window worked as its user works it on a database with the whole schema: the
// values shown on a new workstation, each change saved where its binding keeps it and read back,
// the log level in force after saving, the close question and the keys.
#include "shell/tests/schema_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "core/Log.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/einstellungen/EinstellungenBenutzer.h"
#include "shell/einstellungen/LogLevelAuswahl.h"
#include "shell/fenster/ShellFenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Drives the user settings window with mouse clicks and key presses and compares three places
// afterwards: the controls, the stored settings and the log level in force. The fixture starts
// from an emptied settings table, with the records, the store and the loaded settings in place
// before a test opens the window. Saving or a confirmed close destroys the window, so a test
// fetches a fresh pointer with Oeffnen and treats the old one as gone. Dialogs are answered in
// advance and read back through the inherited dialoge. The log level texts are tested separately,
// without database or window.
class EinstellungenBenutzer : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        // The rows have to go before GlobaleConfigsLesen below, otherwise values already in the
        // table would be loaded in place of the defaults the first test expects.
        db().exec(uR"(DELETE FROM "CONFIGALL")"_s);
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
        GlobaleConfigsLesen();
        ShellFensterAnmelden();
        // The lambda keeps a pointer to this fixture, so TearDown has to reset the handler before
        // the fixture object is destroyed.
        HilfeKontextZeigen = [this](int id) { hilfe << id; };
        // The level is shared by the whole program and saving in a test changes it, to 1 for
        // example, so the value from before is kept for TearDown.
        LogLevelVorher = Programm().Log.GlobalLogLevel;
    }
    void TearDown() override
    {
        // Some tests end with the window still open, and so does one stopped by a failed
        // assertion. The changed flag is cleared first so that the window does not go as one with
        // unsaved input. The direct delete, not a deferred one, makes sure it is gone before the
        // store and the records are taken away below.
        if (FensterRegister::Offen<TFein_Benutzer>()) {
            FensterRegister::Offen<TFein_Benutzer>()->EinstellungenWurdenBearbeitet = false;
            delete FensterRegister::Offen<TFein_Benutzer>();
        }
        Programm().Log.GlobalLogLevel = LogLevelVorher;
        HilfeKontextZeigen = nullptr;
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRec.clear();
        SchemaTest::TearDown();
    }

    // Opens the window through the dispatcher, as the cockpit does.
    TFein_Benutzer* Oeffnen()
    {
        EXPECT_TRUE(ProgFunc_Ausfuehren(u"Einstellungen"_s, u"Benutzer-Einstellungen"_s, nullptr, false, false));
        TFein_Benutzer* f = FensterRegister::Offen<TFein_Benutzer>();
        if (f) {
            QApplication::setActiveWindow(f);
            // Keyboard focus exists only in the active window, so the focus waits in the tests
            // would time out without this.
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        }
        return f;
    }
    static bool Geschlossen()
    {
        // Closing leaves the deletion as a posted event, and the window stays registered until
        // that has run. Running it here makes the answer reliable both ways: true after a save,
        // false after a close the user refused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !FensterRegister::Offen<TFein_Benutzer>();
    }
    static void SeiteZeigen(TFein_Benutzer* f, QWidget* Blatt)
    {
        // Blatt has to be the page itself. For a control inside a page indexOf gives -1, and there
        // is no tab to click.
        QTabWidget* pc = f->ui.PC_Ein_Benutzer;
        QTest::mouseClick(pc->tabBar(), Qt::LeftButton, {}, pc->tabBar()->tabRect(pc->indexOf(Blatt)).center());
    }
    // A check box reacts only on its indicator and label, so the click goes to the left edge; the
    // middle of a wide box could miss both.
    static void Klicken(QCheckBox* cb) { QTest::mouseClick(cb, Qt::LeftButton, {}, QPoint(6, cb->height() / 2)); }
    // Picks an item with the keyboard, as a user does who tabs into the box.
    static void Waehlen(QComboBox* co, const QString& Text)
    {
        co->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([co] { return co->hasFocus(); }, 1000));
        // The whole item text has to match. The log level items are plain numbers such as "1",
        // while their meaning is added only for display, so callers pass the number. A failed
        // ASSERT leaves just this helper and the test goes on.
        const int Ziel = co->findText(Text);
        ASSERT_GE(Ziel, 0) << Text.toStdString();
        if (co->currentIndex() < 0)
            QTest::keyClick(co, Qt::Key_Down);
        // Each key press moves one item, so from index 0 to 3 the box passes 1 and 2 and reports
        // every one as a change, as it would for a user.
        while (co->currentIndex() < Ziel)
            QTest::keyClick(co, Qt::Key_Down);
        while (co->currentIndex() > Ziel)
            QTest::keyClick(co, Qt::Key_Up);
    }
    static QVariant UserWert(const QString& Key, Tdatentyp Typ)
    {
        QVariant w;
        // An invalid value stands for "no such row", which lets the tests tell a stored false from
        // a setting that is not stored.
        if (!SQL_Lesen_UserConfig(Key, w, Typ))
            return {};
        return w;
    }
    static QVariant AlleWert(const QString& Key, Tdatentyp Typ = Tdatentyp::b)
    {
        QVariant w;
        if (!SQL_Lesen_ConfigAll(BereichAktuellerBenutzer, Key, w, Typ))
            return {};
        return w;
    }

    QList<int> hilfe;
    quint16 LogLevelVorher = 0;
};

TEST_F(EinstellungenBenutzer, ANewWorkstationSeesTheDefaultsWithoutAnyMessage)
{
    TFein_Benutzer* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();
    EXPECT_EQ(f->windowTitle(), u"Einstellungen Aktueller Benutzer"_s);
    EXPECT_EQ(f->ui.PC_Ein_Benutzer->currentIndex(), 0);
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
    // The boxes are collected from the window, so one added later is covered too and fails here if
    // it starts checked.
    for (QCheckBox* cb : f->findChildren<QCheckBox*>())
        EXPECT_FALSE(cb->isChecked()) << cb->objectName().toStdString();
    EXPECT_EQ(f->ui.Cob_HinweistexteAnzeigeSekunden->currentText(), u"4"_s);
    EXPECT_EQ(LogLevelAnzeigeText(f->ui.CoBLogLevel->currentText()), u"3  Nur Wichtiges loggen"_s);
    // No row and no default leaves the box without a selection and the field below empty, unlike
    // the "4" and "3" above, which are shown although nothing is stored.
    EXPECT_EQ(f->ui.CobAnzahlZuletztVerwendet->currentIndex(), -1);
    EXPECT_EQ(f->ui.E_AnzahlDSproAbruf->text(), QString());
    EXPECT_FALSE(f->ui.GBkurzhinweise->isVisible());
    // A second opening brings the same window to the front.
    ASSERT_TRUE(ProgFunc_Ausfuehren(u"Einstellungen"_s, u"Benutzer-Einstellungen"_s, nullptr, false, false));
    EXPECT_EQ(FensterRegister::Offen<TFein_Benutzer>(), f);
}

TEST_F(EinstellungenBenutzer, EachChangeIsKeptWhereItsBindingSaysAndReadBack)
{
    TFein_Benutzer* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    Klicken(f->ui.CB_Cockpit_Rechts);             // kept for all users
    Klicken(f->ui.CB_HinweistexteAusblenden);     // kept per user
    Waehlen(f->ui.CoBLogLevel, u"1"_s);
    Waehlen(f->ui.Cob_HinweistexteAnzeigeSekunden, u"7"_s);
    f->ui.E_AnzahlDSproAbruf->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(f->ui.E_AnzahlDSproAbruf, u"12a0"_s);
    EXPECT_EQ(f->ui.E_AnzahlDSproAbruf->text(), u"120"_s) << "a letter is refused";
    // This box lies on another page, which has to be shown before a click can reach it.
    SeiteZeigen(f, f->ui.TS_Vermietung);
    Klicken(f->ui.CB_MiKa_AutoUpdate);
    EXPECT_TRUE(f->EinstellungenWurdenBearbeitet);

    QTest::mouseClick(f->ui.Bspeichern, Qt::LeftButton);
    // From here on f points to a deleted window; the values are checked in the store and then in a
    // second window.
    EXPECT_TRUE(Geschlossen());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u'\n').toStdString();

    // Each of the two boxes is looked up in both places: present where it belongs, and absent in
    // the other.
    EXPECT_TRUE(EinstellungWahr(AlleWert(u"User_Cockpit_Rechts"_s)));
    EXPECT_FALSE(UserWert(u"User_Cockpit_Rechts"_s, Tdatentyp::b).isValid());
    EXPECT_TRUE(EinstellungWahr(UserWert(u"User_HinweistexteAusblenden"_s, Tdatentyp::b)));
    EXPECT_FALSE(AlleWert(u"User_HinweistexteAusblenden"_s).isValid());
    EXPECT_EQ(UserWert(u"User_GlobalLogLevel"_s, Tdatentyp::i).toInt(), 1);
    EXPECT_EQ(UserWert(u"User_HinweistexteAnzeigeSekunden"_s, Tdatentyp::i).toInt(), 7);
    EXPECT_EQ(UserWert(u"User_AnzahlDSproAbruf"_s, Tdatentyp::i).toInt(), 120);
    EXPECT_TRUE(EinstellungWahr(AlleWert(u"User_MiKa_AutoUpdate"_s)));
    // The settings are read again after saving, the low log level without its question.
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 1);

    TFein_Benutzer* g = Oeffnen();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->ui.CB_Cockpit_Rechts->isChecked());
    EXPECT_TRUE(g->ui.CB_HinweistexteAusblenden->isChecked());
    EXPECT_TRUE(g->ui.CB_MiKa_AutoUpdate->isChecked());
    // A box nobody touched is still unchecked, so saving the others did not change it.
    EXPECT_FALSE(g->ui.CB_Cockpit_DarfVerdecktWerden->isChecked());
    EXPECT_EQ(g->ui.CoBLogLevel->currentText(), u"1"_s);
    EXPECT_EQ(g->ui.Cob_HinweistexteAnzeigeSekunden->currentText(), u"7"_s);
    EXPECT_EQ(g->ui.E_AnzahlDSproAbruf->text(), u"120"_s);
    // Filling the controls from stored values must not count as an edit, or each opened window
    // would ask before closing.
    EXPECT_FALSE(g->EinstellungenWurdenBearbeitet);
}

TEST_F(EinstellungenBenutzer, UncheckingStoresFalseAndClearingTheRowsDeletesTheSetting)
{
    // Both rows are written before the window opens, because it fills its controls while opening.
    ASSERT_TRUE(SQL_update_UserConfig(u"User_ButtonsNichtAufblenden"_s, 1, Tdatentyp::b));
    ASSERT_TRUE(SQL_update_UserConfig(u"User_AnzahlDSproAbruf"_s, 80, Tdatentyp::i));
    TFein_Benutzer* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->ui.CB_ButtonsNichtAufblenden->isChecked());
    ASSERT_EQ(f->ui.E_AnzahlDSproAbruf->text(), u"80"_s);
    Klicken(f->ui.CB_ButtonsNichtAufblenden);
    f->ui.E_AnzahlDSproAbruf->setFocus(Qt::TabFocusReason);
    f->ui.E_AnzahlDSproAbruf->selectAll();
    QTest::keyClick(f->ui.E_AnzahlDSproAbruf, Qt::Key_Backspace);
    QTest::keyClicks(f->ui.E_AnzahlDSproAbruf, u"-"_s);
    EXPECT_EQ(f->ui.E_AnzahlDSproAbruf->text(), u"-"_s) << "a minus is allowed";
    // The lone minus is removed again so that the field is empty at the save. An empty number
    // deletes its row, while an unchecked box keeps its row with false.
    QTest::keyClick(f->ui.E_AnzahlDSproAbruf, Qt::Key_Backspace);
    QTest::mouseClick(f->ui.Bspeichern, Qt::LeftButton);
    EXPECT_TRUE(Geschlossen());
    const QVariant Blinken = UserWert(u"User_ButtonsNichtAufblenden"_s, Tdatentyp::b);
    EXPECT_TRUE(Blinken.isValid()) << "false is stored, not deleted";
    EXPECT_FALSE(EinstellungWahr(Blinken));
    EXPECT_FALSE(UserWert(u"User_AnzahlDSproAbruf"_s, Tdatentyp::i).isValid());
}

TEST_F(EinstellungenBenutzer, NothingToSaveSaysSoAndAChangedWindowAsksBeforeClosing)
{
    TFein_Benutzer* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QTest::mouseClick(f->ui.Bspeichern, Qt::LeftButton);
    EXPECT_TRUE(Geschlossen());
    EXPECT_EQ(Meldungen(), QStringList{u"Es gab nichts zu speichern."_s});

    // Drops the message from the first half, so that the count of one below covers the close
    // question alone.
    dialoge->clear();
    f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // A change set back to its first value still counts.
    Klicken(f->ui.CB_FensterNurAufHauptmonitor);
    Klicken(f->ui.CB_FensterNurAufHauptmonitor);
    // The answer has to be queued before the click that raises the question. No keeps the window
    // and its edits.
    dialoge->answer(ui::DialogButton::No);
    QTest::mouseClick(f->ui.Babbrechen, Qt::LeftButton);
    EXPECT_FALSE(Geschlossen());
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].text.trimmed(), u"Sie haben Werte in den Bearbeitungsfeldern des Fensters  "
                                                  u"Benutzer-Einstellungen  geändert. Möchten Sie die Änderungen "
                                                  u"wirklich verwerfen?"_s);
    // The second way out, closing the window itself, raises the same question; Yes discards the
    // edits.
    dialoge->answer(ui::DialogButton::Yes);
    f->close();
    EXPECT_TRUE(Geschlossen());
    EXPECT_FALSE(AlleWert(u"User_FensterNurAufHauptmonitor"_s).isValid()) << "discarded, not saved";
}

TEST_F(EinstellungenBenutzer, F1OpensHelpContext220FromAnyControl)
{
    TFein_Benutzer* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    // A check box and a text field are tried because a field handles key presses itself, and F1
    // has to get past it as well.
    for (QWidget* w : {static_cast<QWidget*>(f->ui.CB_Cockpit_Rechts), static_cast<QWidget*>(f->ui.E_AnzahlDSproAbruf)}) {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([w] { return w->hasFocus(); }, 1000));
        QTest::keyClick(w, Qt::Key_F1);
    }
    EXPECT_EQ(hilfe, (QList<int>{220, 220}));
    EXPECT_FALSE(f->EinstellungenWurdenBearbeitet);
}

TEST(LogLevelAuswahl, ShowsTheMeaningOfEachLevel)
{
    // Levels 1 to 4 get their meaning and surrounding spaces are dropped, so " 2 " becomes "2
    // Normal". An unknown level such as "5" and an empty text come back unchanged.
    const struct {
        const char16_t* ein;
        const char16_t* aus;
    } faelle[] = {
        {u"1", u"1  Alles loggen. Verlangsamt das Programm"},
        {u" 2 ", u"2  Normal"},
        {u"3", u"3  Nur Wichtiges loggen"},
        {u"4", u"4  Nichts loggen"},
        {u"5", u"5"},
        {u"", u""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(LogLevelAnzeigeText(QString::fromUtf16(f.ein)), QString::fromUtf16(f.aus));
}

} // namespace
} // namespace korv::test
