// The cash-register window opened from the dispatcher on a real database: its empty layout, the
// right to see it, closing that only hides it, help and typed SQL, the page change it records.
#include "shell/tests/fenster_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "shell/tests/cockpit_klick.h"

#include "core/Benutzerrechte.h"
#include "controls/Komponenten.h"
#include "platform/data/Dataset.h"
#include "platform/ui/ActionList.h"
#include "shell/Cockpit.h"
#include "shell/OffeneFenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Suchergebnis.h"
#include "shell/fenster/Kasse.h"
#include "shell/fenster/ShellFenster.h"

#include <QMenuBar>
#include <QTreeWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Drives the cash-register window through the program's own ways in: the dispatcher call, a double
// click in the cockpit, menu actions and keys. Each test starts with both receipt tables emptied
// and the shell windows registered as dispatcher targets, and most tests open the window with
// Oeffnen, which returns the instance found in FensterRegister. Dialogs are scripted: a test
// queues its answers on dialoge before the step that asks, then reads what was asked. Because a
// closed window stays registered, TearDown has to delete it and undo the global hooks, or one
// test's state would reach the next.
class KassenFenster : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM KASSELINE"_s);
        db().exec(u"DELETE FROM KASSEHEAD"_s);
        ShellFensterAnmelden();
    }
    void TearDown() override
    {
        // Deleting null does nothing, so this also holds for tests that never opened the window.
        delete FensterRegister::Offen<TFcockpit>();
        delete FensterRegister::Offen<TFKasse>();
        // An empty target for every topic in the table takes back what ShellFensterAnmelden set
        // up.
        for (const auto& z : ProgFuncTabelle())
            ProgFuncZielSetzen(z.Thema, {});
        // The help test installs a lambda holding a reference to its local list, so the hook must
        // not outlive that test.
        HilfeKontextZeigen = nullptr;
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }
    // Gives null when the dispatcher opened nothing. The EXPECT checks in here do not stop the
    // caller, so a test must assert the result before using it.
    static TFKasse* Oeffnen()
    {
        QWidget* form = nullptr;
        EXPECT_TRUE(ProgFunc_Ausfuehren(u"Auftragswesen"_s, u"Kasse"_s, &form, true, false));
        EXPECT_EQ(form, FensterRegister::Offen<TFKasse>());
        if (FensterRegister::Offen<TFKasse>()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(FensterRegister::Offen<TFKasse>()));
        }
        return FensterRegister::Offen<TFKasse>();
    }
    // A submenu is listed by its title with " >" added, so "Rechnung >" stands for a submenu and
    // plain "Suchen" for an item.
    static QStringList Menuepunkte(const QMenu* m)
    {
        QStringList l;
        for (const QAction* a : m->actions())
            l << (a->menu() ? a->menu()->title() + u" >"_s : a->text());
        return l;
    }
};

TEST_F(KassenFenster, OeffnetLeerSchliesstVerborgenUndKommtAlsDasselbeWieder)
{
    // Stored before opening, so that zero grid rows below mean the list was not loaded, not that
    // the table was empty.
    db().exec(u"INSERT INTO KASSEHEAD (\"KSH_ID\", \"KSH_Kassierer\") VALUES (1, 'Meier')"_s);
    TFKasse* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(dialoge->asked().isEmpty());
    EXPECT_EQ(f->windowTitle(), u"Kasse"_s);
    EXPECT_EQ(f->objectName(), u"FKasse"_s);

    // The empty layout: no list is opened, even with a stored receipt.
    EXPECT_FALSE(f->FDQ_KasseHead()->isOpen());
    EXPECT_FALSE(f->FDQ_KasseLine()->isOpen());
    EXPECT_EQ(K<TDBGrid_plus>(f, u"DBG_KasseHead"_s)->model()->rowCount(), 0);
    EXPECT_EQ(HauptGrid(f), K<TDBGrid_plus>(f, u"DBG_KasseHead"_s));
    QStringList seiten;
    for (int i = 0; i < K<QTabWidget>(f, u"PC_Kasse"_s)->count(); ++i)
        seiten << K<QTabWidget>(f, u"PC_Kasse"_s)->tabText(i);
    EXPECT_EQ(seiten, (QStringList{u"Kassieren"_s, u"Positionen"_s, u"Details"_s}));
    QStringList menues;
    for (const QAction* a : K<QMenuBar>(f, u"MM"_s)->actions())
        menues << a->text();
    EXPECT_EQ(menues, (QStringList{u"Datei"_s, u"Bearbeiten"_s, u"Suchen"_s, u"Report"_s, u"Hilfe"_s}));
    EXPECT_EQ(Menuepunkte(K<QMenu>(f, u"MI_Suchen"_s)),
              (QStringList{u"Suchen"_s, u"SQL ausführen"_s, u"Anzahl Datensätze pro Abruf festlegen"_s}));
    EXPECT_EQ(Menuepunkte(K<QMenu>(f, u"MI_Report"_s)), QStringList{u"Rechnung >"_s});

    // The receipt actions do nothing.
    for (QAction* a : f->AL_KasseHead()->actions())
        a->trigger();
    EXPECT_FALSE(f->FDQ_KasseHead()->isOpen());
    EXPECT_TRUE(dialoge->asked().isEmpty());

    // Closing hides: the window stays, listed among the open ones, and comes back as itself.
    EXPECT_TRUE(f->close());
    EXPECT_FALSE(f->isVisible());
    // A window that deletes itself on close goes only when deferred deletes are processed. Forcing
    // them here keeps the next check from passing too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Must stop the test on failure, as f would dangle in the lines below.
    ASSERT_EQ(FensterRegister::Offen<TFKasse>(), f);
    EXPECT_EQ(OffenesFenster(u"FKasse"_s), f);
    TKorvForms offen;
    KorvFormsErmitteln(offen, false, false);
    EXPECT_TRUE(offen.contains(QPointer<QWidget>(f)));
    EXPECT_EQ(Oeffnen(), f);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty());
}

TEST_F(KassenFenster, DoppelklickImCockpitOeffnetOhneMeldung)
{
    TFcockpit* c = TFcockpit::ErzeugenWennNoetig();
    c->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c));
    // Drops whatever the cockpit asked while opening, so the final check covers the double click
    // alone.
    dialoge->clear();
    ImCockpitDoppelklicken(c, u"Kasse"_s);
    ASSERT_NE(FensterRegister::Offen<TFKasse>(), nullptr);
    EXPECT_TRUE(FensterRegister::Offen<TFKasse>()->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u" | "_s).toStdString();
}

TEST_F(KassenFenster, OhneRechtZumSehenKeinFenster)
{
    // Only the first of the five flags is false. The other rights are granted and still do not
    // open the window.
    Programm().Rechte.UserRightsListe = {TUserRights{u"Kasse"_s, false, true, true, true, true}};
    dialoge->answer(ui::DialogButton::Cancel);
    // The call returns true even when the right is missing, so only the register shows that no
    // window was made.
    EXPECT_TRUE(ProgFunc_Ausfuehren(QString(), u"Kasse"_s, nullptr, false, false));
    EXPECT_EQ(FensterRegister::Offen<TFKasse>(), nullptr);
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].startsWith(u"Sie haben keine ausreichenden Rechte"_s));
}

TEST_F(KassenFenster, HilfeSQLUndSeitenwechsel)
{
    TFKasse* f = Oeffnen();
    ASSERT_NE(f, nullptr);
    QList<int> hilfe;
    HilfeKontextZeigen = [&hilfe](int id) { hilfe << id; };
    K<TDBGrid_plus>(f, u"DBG_KasseHead"_s)->setFocus();
    QTest::keyClick(K<TDBGrid_plus>(f, u"DBG_KasseHead"_s), Qt::Key_F1);
    K<QAction>(f, u"KorvantisHilfe1"_s)->trigger();
    // One entry comes from F1 in the grid and one from the menu item, both with the same context.
    EXPECT_EQ(hilfe, (QList<int>{KasseHilfeKontext, KasseHilfeKontext}));

    // Typed SQL after the administrator password shows its rows in the receipt list.
    db().exec(u"INSERT INTO KASSEHEAD (\"KSH_ID\", \"KSH_Kassierer\") VALUES (7, 'Meier')"_s);
    // Answers are used in the order queued: the password first, then the statement, which makes
    // the two dialogs counted below.
    dialoge->answerText(StandardAdminPasswort).answerText(u"select * from KASSEHEAD"_s);
    K<QAction>(f, u"MI_SQLausfuehren"_s)->trigger();
    ASSERT_TRUE(f->FDQ_KasseHead()->isOpen());
    EXPECT_EQ(K<TDBGrid_plus>(f, u"DBG_KasseHead"_s)->model()->rowCount(), 1);
    EXPECT_EQ(dialoge->asked().size(), 2);

    // Leaving the lines page marks the line buttons as the active ones.
    K<QTabWidget>(f, u"PC_Kasse"_s)->setCurrentWidget(K<QWidget>(f, u"TS_Positionen"_s));
    // Entering the lines page sets no prefix yet.
    EXPECT_TRUE(f->AktiveSeitePraefix().isEmpty());
    K<QTabWidget>(f, u"PC_Kasse"_s)->setCurrentWidget(K<QWidget>(f, u"TS_Details"_s));
    EXPECT_EQ(f->TabSheetVorWechsel().Seite, K<QWidget>(f, u"TS_Positionen"_s));
    // Index 1 is the page just left, counted from 0: Kassieren, Positionen, Details.
    EXPECT_EQ(f->TabSheetVorWechsel().Index, 1);
    EXPECT_EQ(f->AktiveSeitePraefix(), u"Bzeile"_s);
}

} // namespace
} // namespace korv::test
