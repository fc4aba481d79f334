// List, check list, tree and string grid routines on real widgets.
#include "controls/Baeume.h"
#include "controls/FensterDienste.h"
#include "controls/Listen.h"
#include "core/ShellDienste.h"
#include "controls/StringGrids.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/StringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace korv;
using korv::ui::CheckListBox;
using korv::ui::StringGrid;

// Matching trims the text and ignores letter case. Without the exact flag "bl" is enough for
// "Blau"; with it the same text finds nothing and stays in the edit field as free text. An empty
// text selects nothing, although as a part it would fit each entry.
TEST(Listen, ComboBoxChoosingAnItem)
{
    struct Fall {
        const char* text;
        bool exakt;
        int index;
        const char* editText;
    };
    const Fall faelle[] = {
        {"bl", false, 1, "Blau"},   {"grün", false, -1, "grün"}, {"XYZ ", true, 2, "xYz"},
        {" ROT", true, 0, "Rot"},   {"bl", true, -1, "bl"},      {"", false, -1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        QComboBox box;
        box.setEditable(true);
        box.addItems({"Rot", "Blau", "xYz"});
        // Starting on "Rot" makes an index of -1 a result of the call and not the state the box
        // began with.
        box.setCurrentIndex(0);
        ComboBoxEintragWaehlen(&box, f.text, f.exakt);
        EXPECT_EQ(box.currentIndex(), f.index);
        EXPECT_EQ(box.currentText(), f.editText);
    }
    // A list-style box keeps no free text.
    QComboBox liste;
    liste.addItems({"Rot", "Blau"});
    ComboBoxEintragWaehlen(&liste, "grün", false);
    EXPECT_EQ(liste.currentIndex(), -1);
    EXPECT_TRUE(ComboBoxLeer(&liste));
}

TEST(Listen, ComboBoxFillTextAndDropDownCount)
{
    QComboBox box; // list style
    box.addItems({"alt", "Blau"});
    box.setCurrentIndex(1);
    // Of entries that differ only in case the first spelling is kept, so the box holds "", "Rot",
    // "blau" and "Grün". The old choice "Blau" comes back as "blau".
    ComboBoxFuellen(&box, {"Rot", "blau", "Blau", "Grün"}, true, true);
    EXPECT_EQ(box.count(), 4); // empty first, "Blau" found once
    EXPECT_EQ(box.itemText(0), "");
    EXPECT_EQ(box.itemText(2), "blau");
    EXPECT_EQ(ComboBoxText(&box), "blau"); // reselected without regard to case
    // The number limits the length of the text returned.
    EXPECT_EQ(ComboBoxText(&box, 3), "bla");

    // With nothing to fill in, the leading empty entry is left out too.
    ComboBoxFuellen(&box, {}, true, true);
    EXPECT_EQ(box.count(), 0);

    QComboBox edit;
    edit.setEditable(true);
    edit.setEditText("  frei  ");
    EXPECT_EQ(ComboBoxText(&edit), "frei");

    // The drop-down shows as many rows as there are entries, but at least 10 and at most 25: 3
    // gives 10, 40 gives 25 and 17 stays 17.
    for (auto [n, erwartet] : {std::pair{3, 10}, {40, 25}, {17, 17}}) {
        QComboBox b;
        for (int i = 0; i < n; ++i)
            b.addItem(QString::number(i));
        DropDownAnzahlSetzen(&b);
        EXPECT_EQ(b.maxVisibleItems(), erwartet);
    }

    QComboBox r;
    r.addItems({"a-b-b", "c", "B"});
    // Replacing respects letter case and changes the first occurrence in an entry: "a-b-b" becomes
    // "a-x-b" and "B" is left alone.
    ComboBoxEintraegeErsetzen("b", "x", &r);
    EXPECT_EQ(r.itemText(0), "a-x-b");
    EXPECT_EQ(r.itemText(2), "B");
    // Removing compares the whole entry without letter case, so "B" goes while "a-x-b" stays
    // although it contains a b.
    ComboBoxEintragEntfernen(&r, "b");
    EXPECT_EQ(r.count(), 2);
}

// A separator closes a value and does not open another one: "1;0;;3;" gives four values, ";" gives
// one empty value and an empty text gives none. The flag nullLeer turns a value "0" into an empty
// one.
TEST(Listen, ListsFromTextAndNumberedText)
{
    struct Fall {
        const char* text;
        bool nullLeer;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {"1;0;;3;", true, {"1", "", "", "3"}},
        {"1;0;;3;", false, {"1", "0", "", "3"}},
        {"", false, {}},
        {";", false, {""}},
    };
    for (const Fall& f : faelle) {
        // The old entry shows that the list is replaced and not added to.
        QStringList l{"vorher"};
        WerteAusTextInListe(f.text, ';', l, f.nullLeer);
        EXPECT_EQ(l, f.erwartet) << f.text;
    }

    QStringList zwoelf;
    for (int i = 0; i < 12; ++i)
        zwoelf << QStringLiteral("e%1").arg(i);
    // Numbers count from 0 and are padded to three places, so the entries line up; each line
    // starts with the given prefix and ends in CR LF.
    const QString t = StringsAlsNummerierterText(zwoelf, false, "> ");
    EXPECT_TRUE(t.startsWith("> [  0] e0\r\n"));
    EXPECT_TRUE(t.endsWith("> [ 11] e11\r\n"));
    // With true as the second argument the numbers are left out.
    EXPECT_EQ(StringsAlsNummerierterText({"a"}, true, {}), "a\r\n");

    QStringList k{"Kette: neu", "  Ritzel  ", "Rahmen:x:y"};
    // The cut is at the first separator, so "Rahmen:x:y" keeps "Rahmen". Entries without a
    // separator are merely trimmed.
    ListeVorTrennerKuerzen(k, ":");
    EXPECT_EQ(k, QStringList({"Kette", "Ritzel", "Rahmen"}));
    EXPECT_EQ(AnzahlGleicherEintraege({"a", " A", "b"}, "a"), 2);
}

TEST(Listen, RemovingItemsTellsWhatWasMissing)
{
    // Has to be in place before the calls, because it records the dialogs they ask for.
    ui::ScriptedDialogs script;
    QStringList l{"Rot", "Blau", "rot"};
    // One text to remove takes out one entry, the first that matches without letter case. "Rot"
    // goes and "rot" stays.
    EintraegeAusListeEntfernen(l, {"ROT"}, true);
    EXPECT_EQ(l, QStringList({"Blau", "rot"}));
    EXPECT_TRUE(script.asked().isEmpty());

    EintraegeAusListeEntfernen(l, {"Grün"}, true);
    EintraegeAusListeEntfernen(l, {}, true);
    EintraegeAusListeEntfernen(l, {}, false);
    // Three calls, two messages: one for a text that is not in the list and one for having nothing
    // to remove. The third call passes false and stays silent.
    ASSERT_EQ(script.asked().size(), 2);
    // The message shows both lists in the numbered form with CR LF line ends and finishes with
    // four blanks, which belong to the expected text.
    EXPECT_EQ(script.asked()[0].text,
              "Keiner der Einträge [  0] Grün\r\n war enthalten in [  0] Blau\r\n[  1] rot\r\n."
                  + QString(4, ' '));
    EXPECT_EQ(script.asked()[1].text, "Es sind keine zu entfernenden Einträge vorhanden.");
    EXPECT_EQ(l.size(), 2);

    std::unique_ptr<QStringList> sl;
    // An empty pointer gets a new list here; the second call below empties the list that is
    // already there.
    StringListNeuOderLeeren(sl);
    ASSERT_TRUE(sl);
    sl->append("x");
    StringListNeuOderLeeren(sl);
    EXPECT_TRUE(sl->isEmpty());
    StringListFreigeben(sl);
    EXPECT_FALSE(sl);
}

TEST(Listen, ListBoxesAndDigits)
{
    QListWidget box;
    box.addItems({"a", "", "b", "  ", "c"});
    // Entries of blanks count as empty, so five entries become "a", "b", "c".
    LeereEintraegeEntfernen(&box);
    ASSERT_EQ(box.count(), 3);
    // True moves down, false up, and the current row follows the moved entry. "a" goes from row 0
    // to row 1.
    ListenEintragVerschieben(&box, 0, true);
    EXPECT_EQ(box.item(1)->text(), "a");
    EXPECT_EQ(box.currentRow(), 1);
    ListenEintragVerschieben(&box, 0, false); // first cannot move up
    ListenEintragVerschieben(&box, 2, true);  // last cannot move down
    // Row -1, which Qt gives when nothing is current, is ignored.
    ListenEintragVerschieben(&box, -1, true);
    EXPECT_EQ(box.item(0)->text(), "b");
    EXPECT_EQ(box.item(2)->text(), "c");

    QLineEdit e("a1b2 3€");
    // The digits keep their order and the cursor ends up behind the last one.
    EditNurZiffern(&e);
    EXPECT_EQ(e.text(), "123");
    EXPECT_EQ(e.cursorPosition(), 3);
    QComboBox c;
    c.setEditable(true);
    c.setEditText("0-8 15");
    ComboBoxNurZiffern(&c);
    // The result remains text, so the leading zero of "0815" is kept.
    EXPECT_EQ(c.currentText(), "0815");
}

TEST(Listen, CheckListTextForms)
{
    // The simple form separates names by commas, the other puts each in quotes with nothing
    // between. Letter case is ignored and unknown names such as "gelb" are skipped. Without
    // behalten the earlier checks are cleared first, so "rot, gelb" also unchecks "Blau"; with it
    // "blau" is added to the checked "Rot".
    struct Fall {
        const char* text;
        bool einfach;
        bool behalten;
        std::vector<bool> vorher;
        std::vector<bool> nachher;
    };
    // Items "Rot", "Blau", "a".
    const Fall faelle[] = {
        {"rot, gelb", true, false, {false, true, false}, {true, false, false}},
        {"\"blau\"\"A\"", false, false, {true, false, false}, {false, true, true}},
        {"\"blau\"", false, true, {true, false, false}, {true, true, false}},
        {"ba, c", true, false, {false, false, false}, {false, false, true}}, // "a" ends "ba"
        {"", true, false, {true, true, false}, {false, false, false}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        CheckListBox box;
        box.setItems({"Rot", "Blau", "a"});
        // The checks set beforehand tell whether the call cleared them or kept them.
        for (int i = 0; i < 3; ++i)
            box.setChecked(i, f.vorher[i]);
        CheckListeEintraegeAnhaken(&box, f.text, f.einfach, f.behalten);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(box.isChecked(i), f.nachher[i]) << i;
    }

    CheckListBox box;
    box.setItems({"a", "b", "c"});
    EXPECT_EQ(CheckListeAlsText(&box, true), "");
    box.setChecked(0, true);
    box.setChecked(2, true);
    EXPECT_EQ(CheckListeAlsText(&box, true), "a, c");
    // These are the two forms CheckListeEintraegeAnhaken reads, chosen by the same meaning of the
    // flag: true for commas, false for quotes.
    EXPECT_EQ(CheckListeAlsText(&box, false), "\"a\"\"c\"");
}

TEST(Listen, CheckListSingleChoiceAndColour)
{
    CheckListBox box;
    box.setItems({"a", "b", "c"});
    box.setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < 3; ++i)
        box.setChecked(i, true);
    CheckListeEinfachauswahl(&box); // nothing selected: the first checked stays
    EXPECT_EQ(box.checkedCount(), 1);
    EXPECT_TRUE(box.isChecked(0));

    box.setChecked(2, true);
    // Entry 0 is checked too and comes earlier, so this shows that the selected entry wins over
    // the first checked one.
    box.item(2)->setSelected(true);
    CheckListeEinfachauswahl(&box); // the selected one stays
    EXPECT_FALSE(box.isChecked(0));
    EXPECT_TRUE(box.isChecked(2));

    // The selection mode of the box decides whether checks are reduced at all.
    box.setSelectionMode(QAbstractItemView::MultiSelection);
    box.setChecked(0, true);
    CheckListeEinfachauswahl(&box); // several selections allowed: unchanged
    EXPECT_EQ(box.checkedCount(), 2);

    // The background follows the checks, not the selection: it is coloured while something is
    // checked and changes back once nothing is.
    CheckListeFarbeNachAuswahl(&box);
    EXPECT_EQ(box.palette().color(QPalette::Base), QColor(240, 248, 255));
    for (int i = 0; i < 3; ++i)
        box.setChecked(i, false);
    CheckListeFarbeNachAuswahl(&box);
    EXPECT_NE(box.palette().color(QPalette::Base), QColor(240, 248, 255));
}

namespace {
// Räder
//   Kette (Wechsel)
//     Kettenschloss
//   Bremse
// Zubehör
//   Kettenöl
QTreeWidget* BaumBauen()
{
    // The caller owns the tree; the nodes belong to it through their parents and are deleted with
    // it.
    auto* baum = new QTreeWidget;
    auto* raeder = new QTreeWidgetItem(baum, {"Räder"});
    auto* kette = new QTreeWidgetItem(raeder, {"Kette (Wechsel)"});
    new QTreeWidgetItem(kette, {"Kettenschloss"});
    new QTreeWidgetItem(raeder, {"Bremse"});
    auto* zubehoer = new QTreeWidgetItem(baum, {"Zubehör"});
    new QTreeWidgetItem(zubehoer, {"Kettenöl"});
    return baum;
}
} // namespace

TEST(Listen, TreeNodeLookupAndParents)
{
    std::unique_ptr<QTreeWidget> baum(BaumBauen());
    QTreeWidgetItem* k = nullptr;
    // The two texts together stand for "Kette (Wechsel)", the second one in brackets; both are
    // trimmed and compared without letter case.
    ASSERT_TRUE(TreeKnotenFinden(baum.get(), " Kette", "WECHSEL ", k));
    EXPECT_EQ(k->text(0), "Kette (Wechsel)");
    // The whole node text has to match, so "Kette" alone does not find "Kette (Wechsel)". On
    // failure k is set to null and the node from the call before is lost.
    EXPECT_FALSE(TreeKnotenFinden(baum.get(), "Kette", "", k));
    EXPECT_EQ(k, nullptr);

    QStringList eltern;
    // Ancestors come nearest first, without the node itself. A top-level node has none, so the
    // call for "Räder" empties the list filled here.
    KnotenPfadTexte(baum.get(), "kettenschloss", &eltern);
    EXPECT_EQ(eltern, QStringList({"Kette (Wechsel)", "Räder"}));
    KnotenPfadTexte(baum.get(), "Räder", &eltern);
    EXPECT_TRUE(eltern.isEmpty());
    // Null for the list or the tree has to be accepted; these two calls just have to return.
    KnotenPfadTexte(baum.get(), "Räder", nullptr);
    ElternKnotenTexte(nullptr, eltern);
}

TEST(Listen, TreeSearch)
{
    // "VergleichenBis" cuts the search text off, and "kette" as a whole text then fits no node, so
    // everything is collapsed. Giving a praefix lifts the whole-text restriction: "KETTE" with "x"
    // finds the same three nodes as the partial search.
    struct Fall {
        const char* suche;
        bool ganz;
        const char* praefix;
        bool mehrfach;
        bool ergebnis;
        QStringList ausgewaehlt;
        // The open nodes afterwards (all were open before): the matches' ancestors, and a match
        // whose ancestors all match keeps its state; every other node is collapsed. An empty
        // search changes nothing.
        QStringList offen;
    };
    // The nodes that have children. "Bremse" is missing from its own case below because its parent
    // "Räder" does not match, while "Zubehör", found as a top-level node, stays open.
    const QStringList alleOffen{"Räder", "Kette (Wechsel)", "Zubehör"};
    const Fall faelle[] = {
        {"Kette VergleichenBis 3", true, "", true, false, {}, {}},           // searches "kette"
        {"kette", false, "", true, true, {"Kette (Wechsel)", "Kettenschloss", "Kettenöl"}, alleOffen},
        {"KETTE", true, "x", true, true, {"Kette (Wechsel)", "Kettenschloss", "Kettenöl"}, alleOffen},
        {"bremse", true, "", true, true, {"Bremse"}, {"Räder"}},
        {"kette", false, "", false, true, {"Kettenöl"}, alleOffen}, // one selection: the last match
        {"zubehör", true, "", true, true, {"Zubehör"}, {"Zubehör"}},
        {"  ", false, "", true, false, {}, {"Räder", "Kette (Wechsel)", "Kettenschloss", "Bremse", "Zubehör", "Kettenöl"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.suche);
        std::unique_ptr<QTreeWidget> baum(BaumBauen());
        // Everything starts open, so a node that is closed afterwards was closed by the search.
        baum->expandAll();
        EXPECT_EQ(TreeSuchen(baum.get(), f.suche, f.ganz, f.praefix, f.mehrfach, true),
                  f.ergebnis);
        QStringList gewaehlt;
        for (QTreeWidgetItem* k : AlleKnoten(baum.get()))
            if (k->isSelected())
                gewaehlt << k->text(0);
        EXPECT_EQ(gewaehlt, f.ausgewaehlt);
        QStringList offen;
        for (QTreeWidgetItem* k : AlleKnoten(baum.get()))
            if (k->isExpanded())
                offen << k->text(0);
        EXPECT_EQ(offen, f.offen);
        if (!f.ergebnis)
            continue;
        for (QTreeWidgetItem* k : AlleKnoten(baum.get())) {
            // With single selection just the last match stays selected, but the earlier ones keep
            // their mark. They are therefore added by their common beginning "Kette".
            const bool treffer = f.ausgewaehlt.contains(k->text(0))
                                 || (!f.mehrfach && k->text(0).startsWith("Kette"));
            // Nodes that do not match give 0 here, whether the role holds 0 or was never set.
            EXPECT_EQ(k->data(0, AuswahlBildRolle).toInt(), treffer ? 1 : 0);
            if (!treffer)
                continue;
            for (auto* p = k->parent(); p; p = p->parent())
                EXPECT_TRUE(p->isExpanded());
        }
    }
    // Without the show flag nothing but the selection changes.
    std::unique_ptr<QTreeWidget> baum(BaumBauen());
    baum->expandAll();
    baum->topLevelItem(0)->setSelected(true);
    EXPECT_TRUE(TreeSuchen(baum.get(), "bremse", true, "", false, false));
    // The old selection is dropped even though "Räder" is the parent of the match.
    EXPECT_FALSE(baum->topLevelItem(0)->isSelected());
    EXPECT_TRUE(baum->topLevelItem(1)->isExpanded());
    EXPECT_FALSE(baum->topLevelItem(0)->data(0, AuswahlBildRolle).isValid());
}

// Texts are compared by character code and not as numbers or words: "10" comes before "9" because
// '1' is less than '9', and "B" before "a" because capitals have the lower codes.
TEST(Listen, StringGridSortByCharacterCodes)
{
    struct Fall {
        QStringList werte;
        bool aufsteigend;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {{"9", "10", "a", "B"}, true, {"10", "9", "B", "a"}},
        {{"9", "10", "a", "B"}, false, {"a", "B", "9", "10"}},
        {{"x", "x", "a"}, true, {"a", "x", "x"}},
    };
    for (const Fall& f : faelle) {
        StringGrid g(1 + int(f.werte.size()), 2);
        g.setRowTexts(0, {"Wert", "Nr"});
        // The second column records the original position, which makes the order of equal texts
        // visible.
        for (int i = 0; i < f.werte.size(); ++i)
            g.setRowTexts(i + 1, {f.werte[i], QString::number(i)});
        StringGridSortieren(&g, 0, f.aufsteigend, 5);
        QStringList sortiert;
        for (int r = 1; r < g.rowCount(); ++r)
            sortiert << g.cell(r, 0);
        EXPECT_EQ(sortiert, f.erwartet);
        EXPECT_EQ(g.cell(0, 0), "Wert"); // the title row stays
        if (f.werte[0] == "x") { // equal texts keep their order: whole rows move
            EXPECT_EQ(g.cell(2, 1), "0");
            EXPECT_EQ(g.cell(3, 1), "1");
        }
    }
    // Two rows or a missing column: nothing.
    StringGrid g(2, 1);
    g.setRowTexts(1, {"b"});
    StringGridSortieren(&g, 3, true, 0);
    EXPECT_EQ(g.cell(1, 0), "b");
}

TEST(Listen, StringGridProgressStepsWhileTheBarShows)
{
    // Steps are counted only through a bar that reports itself visible, hence the override that
    // returns true.
    struct Balken : FensterDienste {
        int schritte = 0;
        bool FortschrittSichtbar() const override { return true; }
        void FortschrittEinSchritt() override { ++schritte; }
    } shell;
    ShellDiensteSetzen(&shell);
    StringGrid g(4, 1);
    g.setRowTexts(1, {"c"});
    g.setRowTexts(2, {"b"});
    g.setRowTexts(3, {"a"});
    StringGridSortieren(&g, 0, true, 7);
    ShellDiensteSetzen(nullptr);
    // The sort makes exactly the number of steps asked for, seven, although there are just three
    // rows to sort.
    EXPECT_EQ(shell.schritte, 7);
    EXPECT_EQ(g.cell(1, 0), "a");
}

TEST(Listen, StringGridRowsKeepOneEmptyRow)
{
    StringGrid g(2, 3);
    g.setRowTexts(0, {"Prio", "Aktiv", "Zeit"});
    g.setRowTexts(1, {"1", "ja", "3"});
    // Row 1 has text beyond column 0, so a new row is added with "2" in column 0. Text in column 0
    // alone still counts as empty.
    StringGridLeerzeilePflegen(&g, "2");
    EXPECT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.cell(2, 0), "2");
    StringGridLeerzeilePflegen(&g, "2"); // nothing typed: still one empty row
    EXPECT_EQ(g.rowCount(), 3);

    g.setRowCount(6); // rows 2 … 5 without text outside column 0
    // Rows 2 to 5 shrink to one. The row that remains keeps its "2" and does not take the "x", as
    // the deletion further down shows.
    StringGridLeerzeilePflegen(&g, "x");
    EXPECT_EQ(g.rowCount(), 3);

    // The text is trimmed and compared without letter case, and the row found becomes the current
    // one. An unknown text and a column that does not exist both give -1.
    EXPECT_EQ(StringGridZeileFinden(&g, " JA ", 1), 1);
    EXPECT_EQ(g.currentRow(), 1);
    EXPECT_EQ(StringGridZeileFinden(&g, "nein", 1), -1);
    EXPECT_EQ(StringGridZeileFinden(&g, "ja", 9), -1);

    EXPECT_TRUE(StringGridZeileHatText(&g, 1, 0));
    // Row -1 means the last row, and the last argument names a column to leave out. That row holds
    // "2" in column 0, so it counts as empty without column 0 and as filled without column 1.
    EXPECT_FALSE(StringGridZeileHatText(&g, -1, 0)); // last row holds only column 0
    EXPECT_TRUE(StringGridZeileHatText(&g, -1, 1));

    StringGridZeileLoeschen(&g, 1);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 0), "2");
    // The last remaining data row is emptied instead of removed.
    StringGridZeileLoeschen(&g, 1); // never fewer than the title row and one row
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(1, 0), "");

    EXPECT_EQ(StringGridNeueZeile(&g), 1); // the last row is empty: no new row
    g.setCell(1, 2, "x");
    // Once the last row has text a row is added, and its index is returned.
    EXPECT_EQ(StringGridNeueZeile(&g), 2);

    // Two columns go in before column 1, so "Aktiv" moves from column 1 to column 3.
    StringGridSpaltenEinfuegen(&g, 1, 2);
    EXPECT_EQ(g.columnCount(), 5);
    EXPECT_EQ(g.cell(0, 3), "Aktiv");
    EXPECT_EQ(g.cell(0, 1), "");
    StringGridSpaltenEinfuegen(&g, 1, 0);
    EXPECT_EQ(g.columnCount(), 5);

    EXPECT_EQ(StringGridErsteDatenspalte(&g), 0);
    // All five columns are fixed now, so there is no data column left and the answer is -1.
    g.setFixedCols(5);
    EXPECT_EQ(StringGridErsteDatenspalte(&g), -1);

    g.setRowCount(7);
    // Seven rows go back to the title row and one row; the titles stay.
    StringGridLeeren(&g);
    EXPECT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(0, 0), "Prio");
    EXPECT_FALSE(StringGridZeileVorhanden(&g, 2));
    EXPECT_FALSE(StringGridZeileVorhanden(&g, -1));
}

TEST(Listen, StringGridColumnWidths)
{
    QWidget form;
    auto* g = new StringGrid(3, 2, &form);
    g->setRowTexts(0, {"T", "Titel"});
    g->setRowTexts(1, {"a", "b"});
    g->setRowTexts(2, {"ein sehr langer Text in Zeile zwei", "c"});
    const QFontMetrics fm(g->font());
    // True limits the measuring to the title and the first row, and -1 takes all columns. A column
    // gets at least 8 pixels before the margin of 4 is added.
    StringGridSpaltenbreitenAnpassen(g, true, -1, 4, 1000, 0, 0);
    EXPECT_EQ(g->columnWidth(0), qMax(8, fm.horizontalAdvance("a")) + 4); // row 2 not measured
    EXPECT_EQ(g->columnWidth(1), fm.horizontalAdvance("Titel") + 4);
    // Now row 2 is measured, for column 0 alone. Its text is wider than the limit, so the width is
    // 50 + 4 = 54.
    StringGridSpaltenbreitenAnpassen(g, false, 0, 4, 50, 0, 0);
    EXPECT_EQ(g->columnWidth(0), 54); // capped, then the margin
    // The long text needs more than 60 pixels, so the window around the grid is held at 60.
    StringGridSpaltenbreitenAnpassen(g, false, -1, 0, 1000, 60, 10);
    EXPECT_EQ(form.width(), 60);
}

TEST(Listen, TreeDrawingInstalledOnce)
{
    std::unique_ptr<QTreeWidget> baum(BaumBauen());
    TreeKnotenZeichnen(baum.get());
    // Compared by pointer: a second call must keep the delegate and not install another one.
    QAbstractItemDelegate* d = baum->itemDelegate();
    TreeKnotenZeichnen(baum.get());
    EXPECT_EQ(baum->itemDelegate(), d);
    TreeKnotenZeichnen(nullptr);
    baum->expandAll();
    baum->topLevelItem(0)->setSelected(true);
    baum->resize(200, 200);
    // Grabbing renders the tree without showing it, so the delegate really paints; the size set
    // above gives it room for the nodes.
    EXPECT_FALSE(baum->grab().isNull()); // draws selected and unselected nodes
}
