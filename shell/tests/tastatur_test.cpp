// The shared keys of a data window, pressed on the focused control of a real window: which
// action each key runs in each state and focus, what is left to the control, the page keys, the
// developer window, and the window picture of Ctrl+I with its file in the user's data folder.
#include "shell/tests/tastatur_fixture.h"
#include "controls/FensterRegister.h"

#include "core/Pfade.h"
#include "database/datenfenster/Tastenregeln.h"
#include "shell/EntwicklerInfo.h"
#include "shell/datenfenster/Tastatur.h"
#include "tests/support/FileMode.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

enum class Lage { Ruhe, KopfNeu, KopfAendern, KopfSuche, DialogNeu };

// Rows fill this struct by position, so the order of its fields is part of the table. The
// preparation stands behind the check although it runs before the key; a row that needs only a
// later field must pass {} for the ones in front of it.
struct Fall {
    const char* name;
    // Set after the head row was clicked and before the focus is placed.
    Lage lage;
    // The row of the head grid clicked first (the contact shown), the page shown, the focus.
    int kontaktZeile;
    // Page and focus are object names, not pointers, because the table is built before any of its
    // windows exists. The page is looked up below the page control, the focus in the whole window.
    const char* seite;
    const char* fokus;
    // Sent together with the modifiers as one key click to the focused control.
    Qt::Key taste;
    Qt::KeyboardModifiers mod;
    // The actions the key runs, in order.
    QStringList actions;
    // What else must hold afterwards.
    std::function<void(TF_Tastenfenster*)> pruefen;
    // Prepares the focused control (text, selection) after the state was set.
    std::function<void(TF_Tastenfenster*)> vorbereiten = {};
    // Decides whether KORVANTIS_ENTWICKLER is set or removed before the row's window is opened.
    bool entwickler = false;
    // The messages the key causes.
    QStringList meldungen = {};
};

// Adds to the shared window fixture the steps that bring a window into the state a table row asks
// for.
class TastaturTest : public TastenfensterTest {
protected:
    // Reaches a state through the window's own actions and then confirms it in the table's AQ, so
    // that a key is not judged in a state that never came about. The actions triggered here are
    // recorded like those of a key, which is why the caller empties the record afterwards. The
    // function has to return void, as ASSERT_EQ requires it.
    void LageHerstellen(TF_Tastenfenster* f, Lage l)
    {
        switch (l) {
        case Lage::Ruhe:
            break;
        case Lage::KopfNeu:
            f->A_Neu->trigger();
            ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
            break;
        case Lage::KopfAendern:
            f->A_Aendern->trigger();
            ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
            break;
        case Lage::KopfSuche:
            f->A_Suchen->trigger();
            ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
            break;
        // Puts the line table into its new state, while the other cases work on the head table.
        case Lage::DialogNeu:
            f->A_neu_Dialog->trigger();
            ASSERT_EQ(f->Dialog().AQ, AQ_Neu);
            break;
        }
    }
    QWidget* Seite(TF_Tastenfenster* f, const char* Name)
    {
        return f->PC->findChild<QWidget*>(QString::fromLatin1(Name));
    }
};

// The key table: key × focus × state → the action it runs (or none) and what the control does.
TEST_F(TastaturTest, TastenTabelle)
{
    // Click counters for the buttons of E_Ort. Both the checks in the table and the slots
    // connected in the loop hold them by reference, so they must be declared outside both and
    // outlive each window.
    int links = 0, rechts = 0;
    // Builds a check that grid and dataset stand on the same row. Grid rows count from 0 and recNo
    // from 1: for zeile 1 the grid must report row 1 and the dataset record 2.
    const auto rowAufKopf = [](int zeile) {
        return [zeile](TF_Tastenfenster* f) {
            EXPECT_EQ(f->DBG_Kontakte->currentIndex().row(), zeile);
            EXPECT_EQ(f->DBG_Kontakte->FDQ()->recNo(), zeile + 1);
        };
    };
    // The rows run in this order against the same data. The change that is saved writes back the
    // name it found, and edited names such as "Me" or "eier" are dropped with their window, so
    // later rows can still expect "Meier" for the first contact.
    const QList<Fall> faelle = {
        {"Enter auf dem Kopfgrid mit Zeilen beginnt die Änderung", Lage::Ruhe, 0, "TS_Kontakt",
         "DBG_Kontakte", Qt::Key_Return, {}, {u"A_Aendern"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kopf().AQ, AQ_Aendern); }},
        {"Enter auf einem leeren Zeilengrid beginnt eine neue Zeile", Lage::Ruhe, 1,
         "TS_Kontaktaufnahme", "DBG_Kontaktaufnahme", Qt::Key_Enter, {}, {u"A_neu_Kontaktaufnahme"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kontaktaufnahme().AQ, AQ_Neu); }},
        {"Enter im Schnellsuchfeld sucht", Lage::Ruhe, 0, "TS_Kontakt", "Eschnellsuche", Qt::Key_Return,
         {}, {u"A_Suchen"_s}, [](TF_Tastenfenster* f) { EXPECT_FALSE(f->Eschnellsuche->hasFocus()); },
         [](TF_Tastenfenster* f) { f->Eschnellsuche->setText(u"Mei"_s); }},
        {"Enter in einem Feld während der Sucheingabe startet die Suche", Lage::KopfSuche, 0,
         "TS_Kontakt", "E_Name", Qt::Key_Return, {}, {u"A_Suchen"_s}, {}},
        {"Enter im Namensfeld eines neuen Kontakts speichert ihn (ohne Namen nicht)", Lage::KopfNeu,
         0, "TS_Kontakt", "E_Name", Qt::Key_Return, {}, {u"A_Neu"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kopf().AQ, AQ_Neu); },
         {}, false, {u"Es fehlen notwendige Angaben:\r\nName"_s}},
        // The save of a change ends through the cancel action (listed first: it finishes first).
        {"Enter im Namensfeld eines geänderten Kontakts speichert ihn", Lage::KopfAendern, 0,
         "TS_Kontakt", "E_Name", Qt::Key_Return, {}, {u"A_Abbrechen"_s, u"A_Aendern"_s},
         [](TF_Tastenfenster* f) {
             // The saved change must have ended the editing state, with the name still shown as it
             // was.
             EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
             EXPECT_EQ(f->E_Name->text(), u"Meier"_s);
         }},
        {"Enter im Namensfeld in Ruhe tut nichts", Lage::Ruhe, 0, "TS_Kontakt", "E_Name",
         Qt::Key_Return, {}, {}, [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel); }},
        {"Strg+Enter im Memo ist ein Zeilenumbruch", Lage::KopfAendern, 0, "TS_Kontakt", "M_Info",
         Qt::Key_Return, Qt::ControlModifier, {},
         [](TF_Tastenfenster* f) {
             // The break is inserted at the cursor, the memo keeps the focus and the change goes
             // on: had Enter been taken as a save, the state would no longer be AQ_Aendern.
             EXPECT_EQ(f->M_Info->toPlainText(), u"Zeile 1\nZeile 2"_s);
             EXPECT_TRUE(f->M_Info->hasFocus());
             EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
         },
         [](TF_Tastenfenster* f) {
             f->M_Info->setPlainText(u"Zeile 1Zeile 2"_s);
             QTextCursor c = f->M_Info->textCursor();
             // Position 7 lies just behind "Zeile 1", which has seven characters, so the break
             // falls between the two halves of the text.
             c.setPosition(7);
             f->M_Info->setTextCursor(c);
         }},
        {"Esc bei einem neuen Kontakt bricht ab", Lage::KopfNeu, 0, "TS_Kontakt", "E_Name",
         Qt::Key_Escape, {}, {u"A_Abbrechen"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel); }},
        {"Esc bei einer neuen Dialogzeile bricht die Zeile ab", Lage::DialogNeu, 0, "TS_Dialog",
         "E_Kurztext", Qt::Key_Escape, {}, {u"A_Abbrechen_Dialog"_s},
         [](TF_Tastenfenster* f) {
             // Esc ends the line's editing state, and the head table must be at rest as well.
             EXPECT_EQ(f->Dialog().AQ, AQ_ohneZiel);
             EXPECT_EQ(f->Kopf().AQ, AQ_ohneZiel);
         }},
        {"Entf mit markiertem Text löscht den Text", Lage::KopfAendern, 0, "TS_Kontakt", "E_Name",
         Qt::Key_Delete, {}, {}, [](TF_Tastenfenster* f) { EXPECT_EQ(f->E_Name->text(), u"Me"_s); },
         [](TF_Tastenfenster* f) { f->E_Name->setSelection(2, 3); }},
        {"Entf bei gesperrtem Grid bleibt beim Feld", Lage::KopfAendern, 0, "TS_Kontakt", "E_Name",
         Qt::Key_Delete, {}, {},
         [](TF_Tastenfenster* f) {
             // With the cursor at 0 and nothing selected, Delete takes the "M" of "Meier" and
             // leaves "eier". The contact stays in its change.
             EXPECT_EQ(f->E_Name->text(), u"eier"_s);
             EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
         },
         [](TF_Tastenfenster* f) {
             // Confirms the premise of this row: the lock has to come from the running change,
             // otherwise the key would be tested in the wrong situation.
             ASSERT_TRUE(GridGesperrt(f));
             f->E_Name->setCursorPosition(0);
         }},
        {"Entf auf dem Kopfgrid fragt nach dem Löschen", Lage::Ruhe, 0, "TS_Kontakt", "DBG_Kontakte",
         Qt::Key_Delete, {}, {u"A_Loeschen"_s}, {}},
        {"Entf im Feld einer Zeile löscht die Zeile", Lage::Ruhe, 0, "TS_Dialog", "E_Kurztext",
         Qt::Key_Delete, {}, {u"A_Loeschen_Dialog"_s}, {}},
        {"Strg+N im Zeilengrid legt eine Zeile an", Lage::Ruhe, 0, "TS_Dialog", "DBG_Dialog", Qt::Key_N,
         Qt::ControlModifier, {u"A_neu_Dialog"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Dialog().AQ, AQ_Neu); }},
        {"Strg+N im Namensfeld legt einen Kontakt an", Lage::Ruhe, 0, "TS_Kontakt", "E_Name", Qt::Key_N,
         Qt::ControlModifier, {u"A_Neu"_s},
         [](TF_Tastenfenster* f) { EXPECT_EQ(f->Kopf().AQ, AQ_Neu); }},
        {"Strg+N in einem ungebundenen Feld: die Liste des ersten Grids der Seite", Lage::Ruhe, 0,
         "TS_Dialog", "Eschnellsuche", Qt::Key_N, Qt::ControlModifier, {u"A_neu_Dialog"_s}, {}},
        {"Strg+N in einem ungebundenen Feld, Seite ohne Grid: die Liste des ersten Grids", Lage::Ruhe,
         0, "TS_Kontakt", "Eschnellsuche", Qt::Key_N, Qt::ControlModifier, {u"A_Neu"_s}, {}},
        {"F11 drückt den linken Knopf des Feldes", Lage::Ruhe, 0, "TS_Kontakt", "E_Ort", Qt::Key_F11, {},
         {}, [&](TF_Tastenfenster*) { EXPECT_EQ(links, 1); EXPECT_EQ(rechts, 0); }},
        {"F12 drückt den rechten Knopf des Feldes", Lage::Ruhe, 0, "TS_Kontakt", "E_Ort", Qt::Key_F12, {},
         {}, [&](TF_Tastenfenster*) { EXPECT_EQ(links, 0); EXPECT_EQ(rechts, 1); }},
        {"Bild ab im Kopfgrid blättert, die Zeile bleibt", Lage::Ruhe, 0, "TS_Kontakt", "DBG_Kontakte",
         Qt::Key_PageDown, {}, {},
         [&](TF_Tastenfenster* f) {
             // Paging moves the scroll bar but not the record: the view leaves 0 while grid and
             // dataset stay on the first row.
             EXPECT_GT(f->DBG_Kontakte->verticalScrollBar()->value(), 0);
             rowAufKopf(0)(f);
         }},
        {"Bild auf im Kopfgrid blättert zurück", Lage::Ruhe, 0, "TS_Kontakt", "DBG_Kontakte",
         Qt::Key_PageUp, {}, {},
         [&](TF_Tastenfenster* f) {
             // The preparation scrolled down by one page step, so one page up must arrive at
             // exactly 0.
             EXPECT_EQ(f->DBG_Kontakte->verticalScrollBar()->value(), 0);
             rowAufKopf(0)(f);
         },
         [](TF_Tastenfenster* f) {
             f->DBG_Kontakte->verticalScrollBar()->setValue(f->DBG_Kontakte->verticalScrollBar()->pageStep());
         }},
        {"Bild ab im Namensfeld blättert das Hauptgrid", Lage::Ruhe, 0, "TS_Kontakt", "E_Name",
         Qt::Key_PageDown, {}, {},
         [](TF_Tastenfenster* f) {
             // The key works on the grid although the name field has the focus, and the unchanged
             // text shows that the field still displays the first contact.
             EXPECT_GT(f->DBG_Kontakte->verticalScrollBar()->value(), 0);
             EXPECT_EQ(f->E_Name->text(), u"Meier"_s);
         }},
        {"Pfeil ab im Kopfgrid zeigt die nächste Zeile", Lage::Ruhe, 0, "TS_Kontakt", "DBG_Kontakte",
         Qt::Key_Down, {}, {},
         [&](TF_Tastenfenster* f) {
             // Unlike the page keys, the arrow moves the record: from row 0 to row 1, whose
             // contact is "Schulz", and the bound name field follows.
             rowAufKopf(1)(f);
             EXPECT_EQ(f->E_Name->text(), u"Schulz"_s);
         }},
        {"Strg+H außerhalb der Entwicklungsumgebung öffnet nichts", Lage::Ruhe, 0, "TS_Kontakt",
         "E_Name", Qt::Key_H, Qt::ControlModifier, {},
         [](TF_Tastenfenster*) { EXPECT_EQ(FensterRegister::Offen<TF_info>(), nullptr); }},
        {"Strg+H in der Entwicklungsumgebung öffnet die Entwicklerinformation", Lage::Ruhe, 0,
         "TS_Kontakt", "E_Name", Qt::Key_H, Qt::ControlModifier, {},
         [](TF_Tastenfenster* f) {
             ASSERT_NE(FensterRegister::Offen<TF_info>(), nullptr);
             EXPECT_TRUE(FensterRegister::Offen<TF_info>()->isVisible());
             // The information window must refer to the window in which the key was pressed.
             EXPECT_EQ(FensterRegister::Offen<TF_info>()->TestForm.data(), f);
             // Without a text of its own it lists the window's hints.
             EXPECT_TRUE(FensterRegister::Offen<TF_info>()->Minfo->toPlainText().startsWith(u"Form: TF_Tastenfenster"_s));
         },
         {}, true},
    };
    // A new window for each row keeps editing state, scroll position and focus from leaking into
    // the next one.
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.name);
        if (c.entwickler)
            qputenv("KORVANTIS_ENTWICKLER", "1");
        else
            qunsetenv("KORVANTIS_ENTWICKLER");
        TF_Tastenfenster* f = Oeffnen();
        // Set back for each row, because the checks for F11 and F12 expect exactly one click on
        // one side and none on the other.
        links = rechts = 0;
        // These connections have no receiver object of their own; they end when E_Ort is destroyed
        // together with its window.
        QObject::connect(f->E_Ort, &ui::ButtonedEdit::leftButtonClicked, [&] { ++links; });
        QObject::connect(f->E_Ort, &ui::ButtonedEdit::rightButtonClicked, [&] { ++rechts; });
        // The order matters. A control on a hidden page cannot take the focus, so the page comes
        // first. The contact is clicked before the state is set, since a running change locks the
        // grid. Row 1 selects the second contact, which has no follow-up and thus gives the empty
        // line grid that one case needs.
        f->PC->setCurrentWidget(Seite(f, c.seite));
        ZeileKlicken(f->DBG_Kontakte, c.kontaktZeile);
        LageHerstellen(f, c.lage);
        auto* w = f->findChild<QWidget*>(QString::fromLatin1(c.fokus));
        // A misspelt object name in the table ends the test here instead of sending the key to a
        // null pointer.
        ASSERT_TRUE(w);
        Fokussieren(w);
        if (c.vorbereiten)
            c.vorbereiten(f);
        // A deletion asks first; it is answered "Nein" so that nothing is lost.
        dialoge->whileAsked = [this](const ui::DialogQuestion& q) {
            // Questions that offer no "Nein" are not answered here, so a plain message, such as
            // the one about the missing name, still reaches the comparison of messages below.
            if (q.buttons.testFlag(ui::DialogButton::No))
                dialoge->answer(ui::DialogButton::No);
        };
        // Opening the window connects its actions to the record, and setting up the state has
        // already triggered some. From here on it holds what the key itself causes.
        gelaufen.clear();
        QTest::keyClick(w, c.taste, c.mod);
        EXPECT_EQ(gelaufen, c.actions);
        if (c.pruefen)
            c.pruefen(f);
        // A deletion may ask first (and is told "Nein"); no other key shows anything.
        if (!c.actions.isEmpty() && c.actions.first().startsWith(u"A_Loeschen"_s)) {
            for (const ui::DialogQuestion& q : dialoge->asked())
                EXPECT_TRUE(q.buttons.testFlag(ui::DialogButton::No)) << q.text.toStdString();
        } else {
            EXPECT_EQ(Meldungen(), c.meldungen);
        }
        // Asked here as well as in TearDown, while the trace still names the row it belongs to.
        EXPECT_EQ(dialoge->unforeseen(), 0);
        dialoge->clear();
        // No row may add or remove data: a refused deletion and an abandoned new record both leave
        // the 70 contacts and the 3 dialog lines (two of the first contact, one of the second).
        EXPECT_EQ(Anzahl("KONTAKTE"), Kontakte);
        EXPECT_EQ(Anzahl("DIALOG"), 3);
        dialoge->whileAsked = {};
        // Deleting null does nothing, so this also suits the rows that opened no information
        // window. The next row then starts without one.
        delete FensterRegister::Offen<TF_info>();
        delete f;
    }
    // The environment belongs to the whole process; without this, tests that run later would still
    // be in developer mode.
    qunsetenv("KORVANTIS_ENTWICKLER");
}

// Every focus and state with its plan: what the keys decide before anything runs.
TEST(TastenRegeln, EnterEscEntfNachFokusUndZustand)
{
    // Starts from the common case, with a focus and a search list present, and lets the row change
    // what differs. The row's function runs last, so it can also take these two back, as "Enter
    // ohne Fokus" does.
    const auto lage = [](TTaste t, auto&& setzen) {
        TTastenLage l;
        l.Taste = t;
        l.FokusVorhanden = true;
        l.SuchlisteVorhanden = true;
        setzen(l);
        return TastenPlan(l);
    };
    using A = TTastenAktion;
    // Several rows set two conditions at once to fix which one wins: selected text and a locked
    // grid both beat a focused list for Entf, and a running search beats the change that Enter
    // would begin on a filled grid.
    const struct {
        const char* fall;
        // Worked out while the table is being built; the loop below merely compares.
        TTastenPlan plan;
        A aktion;
        // False leaves the key open to the control. It is also false in the rows with
        // ListeZurTaste, where the plan names no action itself and a matching list has yet to be
        // found.
        bool verbraucht;
        // True for Enter in a field, the quick search or a memo. It stays false in a grid, without
        // any focus, and for Ctrl+Enter, where the memo must remain focused to receive the break.
        bool fokusAbgeben;
    } faelle[] = {
        {"Enter im Grid mit Zeilen", lage(TTaste::Enter, [](TTastenLage& l) { l.FokusGrid = l.FokusGridHatZeilen = true; }),
         A::AendernImGrid, true, false},
        {"Enter im leeren Grid: das Grid behält den Fokus",
         lage(TTaste::Enter, [](TTastenLage& l) { l.FokusGrid = true; }), A::ListeZurTaste, false, false},
        {"Enter im Feld", lage(TTaste::Enter, [](TTastenLage&) {}), A::ListeZurTaste, false, true},
        {"Enter ohne Fokus", lage(TTaste::Enter, [](TTastenLage& l) { l.FokusVorhanden = false; }),
         A::ListeZurTaste, false, false},
        {"Enter in der Schnellsuche", lage(TTaste::Enter, [](TTastenLage& l) { l.FokusSchnellsuche = true; }),
         A::Suchen, true, true},
        {"Enter in der Schnellsuche ohne Suchliste",
         lage(TTaste::Enter, [](TTastenLage& l) { l.FokusSchnellsuche = true; l.SuchlisteVorhanden = false; }),
         A::ListeZurTaste, false, true},
        {"Enter im Grid während der Suche",
         lage(TTaste::Enter, [](TTastenLage& l) { l.AQ = AQ_Suchen; l.FokusGrid = l.FokusGridHatZeilen = true; }),
         A::Suchen, true, false},
        {"Enter im Memo", lage(TTaste::Enter, [](TTastenLage& l) { l.FokusMemo = true; }), A::ListeZurTaste,
         false, true},
        {"Strg+Enter im Memo", lage(TTaste::Enter, [](TTastenLage& l) { l.FokusMemo = l.Strg = true; }),
         A::Zeilenumbruch, true, false},
        {"Entf mit Markierung trotz Liste",
         lage(TTaste::Entf, [](TTastenLage& l) { l.MarkierterText = l.FokussierteListeVorhanden = true; }), A::Keine,
         false, false},
        {"Entf bei gesperrtem Grid",
         lage(TTaste::Entf, [](TTastenLage& l) { l.GridGesperrt = l.FokussierteListeVorhanden = true; }), A::Keine,
         false, false},
        {"Entf mit Liste", lage(TTaste::Entf, [](TTastenLage& l) { l.FokussierteListeVorhanden = true; }),
         A::LoeschenInFokussierterListe, true, false},
        {"Entf ohne Liste", lage(TTaste::Entf, [](TTastenLage&) {}), A::ListeZurTaste, false, false},
        {"Esc", lage(TTaste::Esc, [](TTastenLage&) {}), A::ListeZurTaste, false, false},
        {"Strg+H ohne Entwicklungsumgebung", lage(TTaste::H, [](TTastenLage& l) { l.Strg = true; }), A::Keine,
         false, false},
        {"F11 bleibt beim Feld mit Knöpfen",
         lage(TTaste::F11, [](TTastenLage& l) { l.FokusButtonedEdit = true; }), A::Keine, false, false},
        {"Pfeil ab bleibt beim Grid", lage(TTaste::Runter, [](TTastenLage& l) { l.FokusGrid = true; }), A::Keine,
         false, false},
        {"Bild auf ist immer verbraucht", lage(TTaste::BildAuf, [](TTastenLage& l) { l.FokusMemo = true; }),
         A::SeiteHoch, true, false},
        {"Strg+Bild ab im Grid wechselt die Seite",
         lage(TTaste::BildAb, [](TTastenLage& l) { l.Strg = l.FokusGrid = l.FokusGridHatZeilen = true; }),
         A::RegisterVor, true, false},
        {"Strg+Bild auf im Edit wechselt die Seite", lage(TTaste::BildAuf, [](TTastenLage& l) { l.Strg = true; }),
         A::RegisterZurueck, true, false},
        {"N ohne Strg ist eine Eingabe", lage(TTaste::N, [](TTastenLage&) {}), A::Keine, false, false},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        // Compared one by one, so a failure shows which part of the plan differs.
        EXPECT_EQ(c.plan.Aktion, c.aktion);
        EXPECT_EQ(c.plan.Verbraucht, c.verbraucht);
        EXPECT_EQ(c.plan.FokusAbgeben, c.fokusAbgeben);
    }
}

// The role a key asks for carries from one list to the next; no role names no action.
TEST(TastenRegeln, ListeZurTaste)
{
    using R = TAktionsRolle;
    // A list at rest: it can search, but no search is running and no save is pending. Its active
    // roles contain neither Aendern nor Loeschen.
    TListenLage kopf;
    kopf.HatSchnellsuche = kopf.HatSuchAction = true;
    kopf.AktiveRollen = {R::Neu, R::Suchen, R::Abbrechen};
    TListenLage zeilen;
    zeilen.HatSchnellsuche = true;
    zeilen.AktiveRollen = {R::Neu, R::Abbrechen};
    // Passed to each call in turn and not reset in between, so the order of the calls below is
    // part of the test.
    std::optional<R> rolle;
    // Enter finds nothing to do in a list that has no focused grid, no running search and no
    // pending save, and it leaves the role empty.
    EXPECT_FALSE(ListePasstZurTaste(TTaste::Enter, kopf, rolle));
    EXPECT_FALSE(rolle.has_value());
    // A focused grid without rows turns Enter into Neu; once it has rows, the same key means
    // Aendern.
    zeilen.GridFokussiert = true;
    EXPECT_TRUE(ListePasstZurTaste(TTaste::Enter, zeilen, rolle));
    EXPECT_EQ(rolle, R::Neu);
    zeilen.GridHatZeilen = true;
    // Accepted although Aendern is missing from this list's active roles.
    EXPECT_TRUE(ListePasstZurTaste(TTaste::Enter, zeilen, rolle));
    EXPECT_EQ(rolle, R::Aendern);
    // Search mode wins over a pending save; the role stays for a list without quick search.
    kopf.SuchmodusAktiv = kopf.NeuZeigtSpeichern = true;
    EXPECT_TRUE(ListePasstZurTaste(TTaste::Enter, kopf, rolle));
    EXPECT_EQ(rolle, R::Suchen);
    // None of its flags is set, so Enter derives no role from this list itself. It matches because
    // the Suchen left by the previous call is among its active roles.
    TListenLage ohneSuchfeld;
    ohneSuchfeld.AktiveRollen = {R::Suchen};
    EXPECT_TRUE(ListePasstZurTaste(TTaste::Enter, ohneSuchfeld, rolle));
    EXPECT_EQ(rolle, R::Suchen);
    // The role is replaced even when the list does not match: Entf asks for Loeschen, which this
    // list does not have active, and the caller can carry that role to the next list.
    EXPECT_FALSE(ListePasstZurTaste(TTaste::Entf, kopf, rolle));
    EXPECT_EQ(rolle, R::Loeschen);
    EXPECT_TRUE(ListePasstZurTaste(TTaste::Esc, kopf, rolle));
    EXPECT_EQ(ZustandZuRolle(rolle), AQ_Abbrechen);
    EXPECT_EQ(ZustandZuRolle(std::nullopt), AQ_ohneZiel);
}

// Ctrl+I: the picture goes to the clipboard and into one file in the user's data folder, whatever
// the caption holds; nothing lands beside the program or outside the folder. The picture shows
// business data: readable by its owner only, whatever the user's umask.
TEST_F(TastaturTest, FensterbildImDatenordnerUndInDerZwischenablage)
{
    // With a strict umask such as 077 a newly created file would come out as 0600 anyway, and the
    // check of the file mode would prove nothing.
    OpenUmask offen;
    QTemporaryDir daten;
    ASSERT_TRUE(daten.isValid());
    // A null array means that the variable was not set, which differs from an empty value; the end
    // of the test relies on this to restore the right one.
    const QByteArray vorher = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", daten.path().toUtf8());
    const QString ordner = FormBildOrdner();
    // Stops before any picture is written if the folder does not follow the variable. The added
    // slash keeps a neighbouring folder whose name merely begins the same from passing.
    ASSERT_TRUE(ordner.startsWith(daten.path() + u'/'));
    // The folder may exist already, so the test can demand only that this does not change.
    const bool programmOrdnerHatteBilder = QDir(ProgrammOrdner() + u"FormImages"_s).exists();
    // Separators of both kinds, parent folders, a control character and an absolute path, beside
    // one plain caption. The slash after \x01 also ends the escape: a hex digit such as b standing
    // there would be read as part of the number.
    const char* titel[] = {"../x/..\\y", "Kontakte", "..", "a\x01/b\\c:d*e?", "/etc/passwd"};
    // Files from earlier captions stay in place, so the expected number grows by one each time, up
    // to 5. Two captions that ended in the same file name would leave the count behind.
    int dateien = 0;
    for (const char* t : titel) {
        SCOPED_TRACE(t);
        TF_Tastenfenster* f = Oeffnen();
        f->setWindowTitle(QString::fromLatin1(t));
        // Otherwise the picture from the previous caption could pass for the new one.
        QGuiApplication::clipboard()->clear();
        Fokussieren(f->E_Name);
        // Kept to show that the key types no "i" into the focused field.
        const QString name = f->E_Name->text();
        gelaufen.clear();
        QTest::keyClick(f->E_Name, Qt::Key_I, Qt::ControlModifier);
        EXPECT_TRUE(gelaufen.isEmpty());
        EXPECT_EQ(f->E_Name->text(), name);
        const QImage bild = QGuiApplication::clipboard()->image();
        EXPECT_FALSE(bild.isNull());
        // The window is rendered once more for comparison, so the expected size follows the window
        // and is not a fixed number.
        EXPECT_EQ(bild.size(), f->grab().size());
        // Every file below the data folder lies directly in the picture folder.
        QStringList gefunden;
        // Searches from the root of the data folder and not from the picture folder, so a file
        // that strayed elsewhere below it is found. Hidden files are included because a name
        // beginning with a dot would be skipped otherwise.
        QDirIterator it(daten.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            gefunden << it.next();
        ++dateien;
        // Has to hold before the files are looked at one by one, as an empty list would pass that
        // loop without a check.
        ASSERT_EQ(gefunden.size(), dateien);
        for (const QString& g : gefunden) {
            const QFileInfo fi(g);
            EXPECT_EQ(fi.absolutePath(), QFileInfo(ordner).absoluteFilePath()) << g.toStdString();
            EXPECT_TRUE(fi.fileName().startsWith(u"Form_"_s)) << g.toStdString();
            EXPECT_TRUE(fi.fileName().endsWith(u".png"_s)) << g.toStdString();
            EXPECT_EQ(fileMode(g), 0600u) << g.toStdString();
        }
        delete f;
    }
    // An ordinary caption goes into the file name unchanged, between "Form_" and ".png".
    EXPECT_TRUE(QFileInfo::exists(ordner + u"/Form_Kontakte.png"_s));
    // Loading the file shows that it holds a readable picture and not just the right name.
    EXPECT_FALSE(QImage(ordner + u"/Form_Kontakte.png"_s).isNull());
    EXPECT_EQ(QDir(ProgrammOrdner() + u"FormImages"_s).exists(), programmOrdnerHatteBilder);
    // Setting the variable to an empty value would not be the same as removing it, so the two
    // cases are kept apart.
    if (vorher.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", vorher);
}

} // namespace
} // namespace korv::test
