// The context menu of a data grid, worked through with the mouse: its items, the inputs for
// column width and position with their messages, columns shown and hidden, the sort items and
// their rights, and the copy of all rows to the clipboard.
#include "core/Benutzerrechte.h"
#include "controls/ShellZuordnung.h"
#include "core/Programm.h"
#include "core/Varianten.h"
#include "shell/tests/dbgrid_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

using namespace korv;
using namespace korv::test;

// Checks the full item list in one comparison, so a missing, extra or moved item fails it. The
// blanks at the end of some texts are part of those texts, and the later tests use them in the
// same form.
TEST_F(DBGridTest, MenueHatSeinePunkteInDieserReihenfolge)
{
    auto f = FensterOeffnen();
    // The window is the parent and so deletes the action. The grid is just handed a pointer to it.
    auto* Zusatz = new QAction(QStringLiteral("Etikett drucken"), &f->w);
    // Set before the menu opens, because the extra action is expected as the last item of the very
    // first menu.
    f->g->ZusatzItem2 = Zusatz;
    QMenu* m = MenueOeffnen(*f->g, 2);
    ASSERT_NE(m, nullptr);
    // Opening the menu over a column records that column's index, and the column items then act on
    // it. Opened over column 0 further down, the value must follow to 0 and not stay at 2.
    EXPECT_EQ(f->g->ZuVeraenderndeSpalte(), 2);
    QStringList Punkte;
    for (const QAction* a : m->actions())
        Punkte << a->text();
    EXPECT_EQ(Punkte, (QStringList{"Neu", "Löschen     ", "Spaltenbreite", "Diese Spalte: Optimale Breite einstellen",
                                   "Alle Spalten: Optimale Breite einstellen", "Spaltenposition", "Verfügbare Spalten",
                                   "Aktuelle Sortierung löschen", "Standard-Sortierung löschen",
                                   "Aktuelle Sortierung als Standard", "Standard-Sortierung anwenden ",
                                   "Sortierung anzeigen ", "Daten in Zwischenablage kopieren", "Etikett drucken"}));
    MenueSchliessen(m);
    // Opened again, the extra item is not added twice.
    m = MenueOeffnen(*f->g, 0);
    ASSERT_NE(m, nullptr);
    // Still 14, the 13 standard items and the one extra. A second insertion on reopening would
    // give 15.
    EXPECT_EQ(m->actions().count(), 14);
    EXPECT_EQ(f->g->ZuVeraenderndeSpalte(), 0);
    MenueSchliessen(m);
}

// Runs the two input items through a table of answers on one grid. The cases build on each other:
// a refused answer must leave the value as the case before left it, and an accepted one becomes
// the starting value of the next case, so their order matters.
TEST_F(DBGridTest, SpaltenbreiteUndPositionPruefenDieEingabe)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    const int Ort = g.ColIndex("KT_Ort");
    // Width takes whole numbers from 4 to 300, position from 0 to 4, the last index of the five
    // columns. The answers sit on and just beyond these limits: 3 and 301 are refused, 300 and 4
    // are taken, and blanks around the 4 do no harm. Width stays 100 through the four refusals and
    // position stays 3 until the 4 is taken.
    const struct {
        const char* punkt;
        const char* prompt;
        const char* antwort;
        const char* meldung; // none: the value is taken
        int breite;          // expected width, or -1
        int position;        // expected position, or -1
    } faelle[] = {
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", "breit", "Der Ausdruck breit konnte nicht ausgewertet werden.", 100, -1},
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", "3", "Der Wert 3 verletzt die untere Grenze 4 .", 100, -1},
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", "301", "Der Wert 301 verletzt die obere Grenze 300 .", 100, -1},
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", "12,5", "Der Ausdruck 12,5 konnte nicht ausgewertet werden.", 100, -1},
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", "300", nullptr, 300, -1},
        {"Spaltenbreite", "Gewünschte Spaltenbreite \"Ort\"", " 4 ", nullptr, 4, -1},
        {"Spaltenposition", "Gewünschte Spaltenposition \"Ort\"", "-1", "Der Wert -1 verletzt die untere Grenze 0 .", -1, 3},
        {"Spaltenposition", "Gewünschte Spaltenposition \"Ort\"", "5", "Der Wert 5 verletzt die obere Grenze 4 .", -1, 3},
        {"Spaltenposition", "Gewünschte Spaltenposition \"Ort\"", "x1", "Der Ausdruck x1 konnte nicht ausgewertet werden.", -1, 3},
        {"Spaltenposition", "Gewünschte Spaltenposition \"Ort\"", "4", nullptr, -1, 4},
        {"Spaltenposition", "Gewünschte Spaltenposition \"Ort\"", "0", nullptr, -1, 0},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.punkt) + " " + c.antwort);
        // Read before the menu opens, since the input has to offer the value in force at that
        // moment. For the answer " 4 " that is 300, left by the case before; for position "0" it
        // is 4.
        const QString Vorgabe = QString::number(QString::fromUtf8(c.punkt) == QStringLiteral("Spaltenbreite")
                                                    ? g.Spaltenbreite(Ort)
                                                    : g.Spaltenposition(Ort));
        dialoge->clear();
        // The answer is queued before the click, because the input dialog is asked for while the
        // click is being handled.
        dialoge->answerText(QString::fromUtf8(c.antwort));
        // The column is found where the mouse is, wherever it stands now.
        QMenu* m = MenueOeffnen(g, Ort);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(PunktKlicken(m, QString::fromUtf8(c.punkt)));
        const auto& Fragen = dialoge->asked();
        // A refused answer gives two dialogs, the input and then the error message, and an
        // accepted one gives the input alone. It is an ASSERT because the checks below index into
        // the list.
        ASSERT_EQ(Fragen.size(), c.meldung ? 2 : 1);
        EXPECT_EQ(Fragen[0].kind, ui::DialogKind::Input);
        EXPECT_EQ(Fragen[0].caption, QStringLiteral("Eingabe"));
        EXPECT_EQ(Fragen[0].text, QString::fromUtf8(c.prompt));
        EXPECT_EQ(Fragen[0].value, Vorgabe);
        if (c.meldung) {
            EXPECT_EQ(Fragen[1].kind, ui::DialogKind::Error);
            EXPECT_EQ(Fragen[1].text, QString::fromUtf8(c.meldung));
        }
        if (c.breite >= 0) {
            EXPECT_EQ(g.Spaltenbreite(Ort), c.breite);
        }
        // Compared with >= because 0 is a real position, the one the last case expects. Only -1
        // means that the case does not check the position.
        if (c.position >= 0) {
            EXPECT_EQ(g.Spaltenposition(Ort), c.position);
        }
        // The error message has no queued answer of its own and still must not count as
        // unforeseen.
        EXPECT_EQ(dialoge->unforeseen(), 0);
    }
    // Cancelled input changes nothing and says nothing more.
    dialoge->clear();
    dialoge->answer(ui::DialogAnswer::cancelled());
    QMenu* m = MenueOeffnen(g, Ort);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Spaltenbreite")));
    EXPECT_EQ(dialoge->asked().size(), 1);
    // The 4 comes from the last accepted width case. The position cases after it moved the column
    // and left its width alone.
    EXPECT_EQ(g.Spaltenbreite(Ort), 4);
}

// Toggles columns from the sub-menu. A hidden column is one with width 0, so the widths tell
// whether a click worked, and the ticks recorded at each opening tell whether the menu shows the
// state correctly.
TEST_F(DBGridTest, VerfuegbareSpaltenBlendenAusUndEin)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    const int Vorname = g.ColIndex("KT_Vorname");
    // With true the column gets width 0, with false it is shown; KT_PLZ was visible already and
    // keeps its 100.
    g.Spaltenbreite0("KT_ID", true);
    g.Spaltenbreite0("KT_PLZ", false);
    EXPECT_EQ(g.Spaltenbreite(g.ColIndex("KT_ID")), 0);
    EXPECT_EQ(g.Spaltenbreite(g.ColIndex("KT_PLZ")), 100);

    QStringList Zustand;
    // Opens the menu, notes the ticks and clicks the given title. It returns false instead of
    // asserting, as an ASSERT cannot be used in a lambda that returns a value; the callers assert
    // on the result.
    auto Umschalten = [&](const QString& Titel) -> bool {
        QMenu* m = MenueOeffnen(g, Vorname);
        if (!m)
            return false;
        // The sub-menu opens when the mouse rests on its item.
        QAction* Eintrag = Punkt(m, QStringLiteral("Verfügbare Spalten"));
        QTest::mouseMove(m, m->actionGeometry(Eintrag).center());
        QMenu* Spalten = Eintrag->menu();
        // Qt opens a sub-menu after a short delay, so the test waits up to 5 seconds. Clicking
        // before it is visible would miss the item.
        if (!QTest::qWaitFor([Spalten] { return Spalten->isVisible(); }, 5000))
            return false;
        QStringList Haken;
        for (const QAction* a : Spalten->actions())
            Haken << a->text() + (a->isChecked() ? QStringLiteral("+") : QStringLiteral("-"));
        // Noted before the click, so each entry shows the state left by the previous call. The
        // effect of the third call is therefore not in the list and is seen from the width alone.
        Zustand << Haken.join(u' ');
        return PunktKlicken(Spalten, Titel);
    };
    ASSERT_TRUE(Umschalten(QStringLiteral("Vorname")));
    EXPECT_EQ(g.Spaltenbreite(Vorname), 0);
    ASSERT_TRUE(Umschalten(QStringLiteral("ID")));
    // A column shown again gets 80, not the 100 that columns have in a fresh grid.
    EXPECT_EQ(g.Spaltenbreite(g.ColIndex("KT_ID")), 80);
    ASSERT_TRUE(Umschalten(QStringLiteral("Vorname")));
    EXPECT_EQ(g.Spaltenbreite(Vorname), 80);
    // The ticks show which columns were shown as the menu opened.
    EXPECT_EQ(Zustand, (QStringList{"ID- Name+ Vorname+ Ort+ PLZ+", "ID- Name+ Vorname- Ort+ PLZ+",
                                    "ID+ Name+ Vorname- Ort+ PLZ+"}));
    EXPECT_FALSE(g.PopM()->isVisible());
}

// Columns that share a caption (the dictionary calls every number flag of a group "Zahl") are
// listed each on its own and switched each on its own.
TEST_F(DBGridTest, VerfuegbareSpaltenMitGleichemTitelEinzelnGeschaltet)
{
    // The table is emptied first, so the row with AGR_ID 1 cannot collide with one already there.
    db().exec(QStringList{QStringLiteral("DELETE FROM ARTIKELGRUPPEN"),
                          QStringLiteral(R"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Räder'))")});
    auto f = FensterOeffnen(QStringLiteral(R"(SELECT "AGR_ID", "AGR_Eigenschaft1_IstZahl", "AGR_Eigenschaft2_IstZahl" )"
                                           R"(FROM ARTIKELGRUPPEN)"));
    TDBGrid_plus& g = *f->g;
    // The columns are told apart by field name, since both carry the caption "Zahl".
    const int Erste = g.ColIndex("AGR_Eigenschaft1_IstZahl");
    const int Zweite = g.ColIndex("AGR_Eigenschaft2_IstZahl");
    QMenu* m = MenueOeffnen(g, 0);
    ASSERT_TRUE(m);
    QAction* Eintrag = Punkt(m, QStringLiteral("Verfügbare Spalten"));
    QTest::mouseMove(m, m->actionGeometry(Eintrag).center());
    QMenu* Spalten = Eintrag->menu();
    ASSERT_TRUE(QTest::qWaitFor([Spalten] { return Spalten->isVisible(); }, 5000));
    QStringList Titel;
    for (const QAction* a : Spalten->actions())
        Titel << a->text();
    EXPECT_EQ(Titel, (QStringList{"ID", "Zahl", "Zahl"}));
    // Picked by its place in the list, because a search by text could not tell the two "Zahl"
    // items apart. QList::value gives a null pointer if the index is out of range, which the next
    // line catches.
    QAction* Zweiter = Spalten->actions().value(2);
    ASSERT_TRUE(Zweiter);
    QTest::mouseClick(Spalten, Qt::LeftButton, {}, Spalten->actionGeometry(Zweiter).center());
    // The second column is hidden and the first keeps its width. Switching by caption would have
    // hit the wrong one or both.
    EXPECT_EQ(g.Spaltenbreite(Zweite), 0);
    EXPECT_EQ(g.Spaltenbreite(Erste), 100);
    db().exec(QStringLiteral("DELETE FROM ARTIKELGRUPPEN"));
}

// Follows one standard sort order through its life: refused without the right, stored, found by a
// second window, shown, applied again, deleted, and still gone after reopening. Each stage starts
// from the state the one before left, so the blocks cannot be reordered.
TEST_F(DBGridTest, StandardSortierungPunkteUndRechte)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    // Opens a fresh menu for each question, because the items are enabled or disabled according to
    // the state at opening, and closes it again so that the next opening starts clean.
    auto Aktiv = [&](const char* Text) {
        QMenu* m = MenueOeffnen(g, 1);
        const bool a = Punkt(m, QString::fromUtf8(Text))->isEnabled();
        MenueSchliessen(m);
        return a;
    };
    // Without any index the sort items that need one are off.
    EXPECT_FALSE(Aktiv("Standard-Sortierung löschen"));
    EXPECT_FALSE(Aktiv("Standard-Sortierung anwenden "));
    EXPECT_FALSE(Aktiv("Aktuelle Sortierung löschen"));
    EXPECT_TRUE(Aktiv("Aktuelle Sortierung als Standard"));
    // Two clicks on Ort make it descending, then one click on Name puts Name in front, ascending.
    // The current order is thus KT_Name;KT_Ort with KT_Ort descending, which is what gets stored
    // below.
    TitelKlicken(g, g.ColIndex("KT_Ort"));
    TitelKlicken(g, g.ColIndex("KT_Ort"));
    TitelKlicken(g, g.ColIndex("KT_Name"));
    EXPECT_TRUE(Aktiv("Aktuelle Sortierung löschen"));
    // A current order exists now, but applying the standard needs a stored one, so this item stays
    // off.
    EXPECT_FALSE(Aktiv("Standard-Sortierung anwenden "));

    // Storing the standard order needs the right "a" on the user settings: refused, the question
    // for the administrator password is answered "Abbrechen" and nothing is stored.
    Programm().Rechte.UserRightsListe = {{QStringLiteral("Benutzer-Einstellungen"), {}, {}, false, {}, {}}};
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Cancel);
    QMenu* m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Aktuelle Sortierung als Standard")));
    ASSERT_EQ(dialoge->asked().size(), 1);
    EXPECT_TRUE(dialoge->asked()[0].text.startsWith(QStringLiteral("Sie haben keine ausreichenden Rechte")));
    // The refusal must leave both places untouched: the index in the query and the stored layout
    // value.
    EXPECT_EQ(f->q->findIndex("Standard"), nullptr);
    EXPECT_TRUE(Text("Sort_FDQ_Kontakte").isEmpty());

    // With the right: stored as the grid's layout, and the standard items come on.
    Programm().Rechte.UserRightsListe = {{QStringLiteral("Benutzer-Einstellungen"), {}, {}, true, {}, {}}};
    dialoge->clear();
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Aktuelle Sortierung als Standard")));
    EXPECT_TRUE(dialoge->asked().isEmpty());
    ASSERT_NE(f->q->findIndex("Standard"), nullptr);
    // The order is stored in two values, one with the fields in sort sequence and one naming the
    // descending ones. KT_Ort therefore appears in both.
    EXPECT_EQ(Text("Sort_FDQ_Kontakte"), QStringLiteral("KT_Name;KT_Ort"));
    EXPECT_EQ(Text("Sort_Desc_FDQ_Kontakte"), QStringLiteral("KT_Ort"));
    EXPECT_TRUE(Aktiv("Standard-Sortierung löschen"));
    EXPECT_TRUE(Aktiv("Standard-Sortierung anwenden "));
    {
        // A window opened later finds the stored standard order.
        auto Spaeter = FensterOeffnen();
        // The stored order reaches a new grid through this call, which turns the layout values
        // back into the query's "Standard" index.
        ReadUserConfig_DBGrid(Spaeter->g);
        ASSERT_NE(Spaeter->q->findIndex("Standard"), nullptr);
        EXPECT_EQ(Spaeter->q->findIndex("Standard")->fields, QStringLiteral("KT_Name;KT_Ort"));
    }

    // Shown as a message, by the fields' captions.
    dialoge->clear();
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Sortierung anzeigen ")));
    ASSERT_EQ(dialoge->asked().size(), 1);
    // The same part is expected twice because the current and the standard order are equal at this
    // point. It shows the captions Name and Ort, not the field names.
    const QString Teil = QStringLiteral("nach: \r\n- Name\r\n- Ort\r\ndavon absteigend sortiert: \r\n- Ort\r\n");
    EXPECT_EQ(dialoge->asked()[0].text,
              QStringLiteral("Aktuelle Sortierung ") + Teil + QStringLiteral("\r\nStandardsortierung ") + Teil);

    // The current order cleared: the rows come in the query's order, the standard stays and is
    // applied again from the menu.
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Aktuelle Sortierung löschen")));
    EXPECT_TRUE(f->q->indexName().isEmpty());
    // Column 0 is KT_ID, and the query itself delivers ID 1 first. With the sort still active an
    // Albers row would be on top.
    EXPECT_EQ(f->q->value(0, 0).toInt(), 1);
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Standard-Sortierung anwenden ")));
    // Applying the standard fills the index "Aktuell" with its fields. Name ascending brings
    // Albers to the top, and Ort descending puts Celle first among the Albers rows.
    EXPECT_EQ(f->q->findIndex("Aktuell")->fields, QStringLiteral("KT_Name;KT_Ort"));
    EXPECT_EQ(f->q->value(0, 1).toString(), QStringLiteral("Albers"));
    EXPECT_EQ(f->q->value(0, 3).toString(), QStringLiteral("Celle"));

    // Removing the standard needs the same right.
    Programm().Rechte.UserRightsListe = {{QStringLiteral("Benutzer-Einstellungen"), {}, {}, false, {}, {}}};
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Cancel);
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Standard-Sortierung löschen")));
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_NE(f->q->findIndex("Standard"), nullptr);
    // With an empty rights list the deletion goes through without a question, unlike the entry
    // above that denies the right.
    Programm().Rechte.UserRightsListe.clear();
    dialoge->clear();
    m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Standard-Sortierung löschen")));
    EXPECT_TRUE(dialoge->asked().isEmpty());
    EXPECT_EQ(f->q->findIndex("Standard"), nullptr);
    QVariant Std;
    // The value must exist and be false. A missing value would fail the read, so the deletion is
    // recorded and not merely left out.
    ASSERT_TRUE(LayoutWertLesen("SortStandard_FDQ_Kontakte", Std, Tdatentyp::b));
    EXPECT_FALSE(WertIstWahr(Std));
    EXPECT_FALSE(Aktiv("Standard-Sortierung anwenden "));

    // Closed and opened again, the deleted standard order stays deleted.
    WriteUserConfig_DBGrid(&g);
    auto Wieder = FensterOeffnen();
    ReadUserConfig_DBGrid(Wieder->g);
    EXPECT_EQ(Wieder->q->findIndex("Standard"), nullptr);
    QMenu* w = MenueOeffnen(*Wieder->g, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Punkt(w, QStringLiteral("Standard-Sortierung anwenden "))->isEnabled());
    MenueSchliessen(w);
}

// The menu finds its actions by the role assigned to them. The actions differ in name and one is
// disabled, and the list of those that ran shows which were chosen and in what order.
TEST_F(DBGridTest, NeuUndLoeschenLaufenUeberDieActionsDerTabelle)
{
    auto f = FensterOeffnen();
    QStringList Gelaufen;
    const std::pair<const char*, TAktionsRolle> Aktionen[] = {{"A_Neu", TAktionsRolle::Neu},
                                                               {"A_neu_Lohn", TAktionsRolle::Neu},
                                                               {"A_Loeschen", TAktionsRolle::Loeschen},
                                                               {"A_Aendern", TAktionsRolle::Aendern}};
    for (const auto& [n, rolle] : Aktionen) {
        QAction* a = f->al->addAction(QString::fromLatin1(n), QString::fromLatin1(n));
        AktionsRolleFestlegen(a, rolle);
        QObject::connect(a, &QAction::triggered, [&Gelaufen, a] { Gelaufen << a->objectName(); });
    }
    // Also a disabled action runs, as the menu asks for it.
    f->al->actions().at(1)->setEnabled(false);
    QMenu* m = MenueOeffnen(*f->g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Neu")));
    // Both actions with the role Neu run, in the order they were added, the disabled second one
    // included. A_Aendern has another role and stays out.
    EXPECT_EQ(Gelaufen, (QStringList{"A_Neu", "A_neu_Lohn"}));
    Gelaufen.clear();
    m = MenueOeffnen(*f->g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Löschen     ")));
    EXPECT_EQ(Gelaufen, (QStringList{"A_Loeschen"}));
    EXPECT_FALSE(m->isVisible());
}

// Copies a small fixed result, so the clipboard text can be compared character by character.
TEST_F(DBGridTest, DatenInZwischenablage)
{
    auto f = FensterOeffnen(QStringLiteral(R"(SELECT "KT_ID", "KT_Name", "KT_Ort" FROM "KONTAKTE" WHERE "KT_ID" <= 3 ORDER BY "KT_ID")"));
    TDBGrid_plus& g = *f->g;
    f->q->fieldByName("KT_Ort")->setDisplayLabel(QStringLiteral("Wohnort"));
    // The label was changed after the grid had built its columns, so the model has to read them
    // again for the header to say "Wohnort".
    f->g->Modell()->refreshColumns();
    // In the order shown; a hidden column is copied too.
    g.SpaltenpositionSetzen(g.ColIndex("KT_Ort"), 0);
    g.Spaltenbreite0("KT_ID", true);
    // Emptied so that text left from earlier cannot make the comparison pass.
    QGuiApplication::clipboard()->clear();
    QMenu* m = MenueOeffnen(g, 1);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Daten in Zwischenablage kopieren")));
    // The header comes first, then one line per row. Every cell is followed by a tab, the last one
    // too, and each line ends in a carriage return and line feed. Ort was moved to position 0 and
    // so leads; the hidden ID still follows it.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("Wohnort\tID\tName\t\r\n"
                             "Aachen\t1\tBerger\t\r\n"
                             "Celle\t2\tCordes\t\r\n"
                             "Bremen\t3\tDietz\t\r\n"));
    // The query stays on its last row, and the grid shows it.
    EXPECT_EQ(f->q->recNo(), 3);
    // Record numbers count from 1 and grid rows from 0, so record 3 is row 2.
    EXPECT_EQ(g.currentIndex().row(), 2);
    EXPECT_TRUE(dialoge->asked().isEmpty());
}

// Fitting a width looks at the contents of many rows, and afterwards the query and the grid must
// stand on the row the user had chosen.
TEST_F(DBGridTest, OptimaleBreiteBehaeltDieZeile)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    const int Name = g.ColIndex("KT_Name");
    const int Id = g.ColIndex("KT_ID");
    QMenu* m = MenueOeffnen(g, Name, 40);
    // Opening the menu on row 40 also moves the query there. IDs count up from 1, hence 41.
    const int Gewaehlt = f->q->fieldByName("KT_ID")->asInteger();
    EXPECT_EQ(Gewaehlt, 41);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Diese Spalte: Optimale Breite einstellen")));
    // Fitted to the widest name of the rows shown (all five names occur there), with its margin.
    int Breiteste = g.fontMetrics().horizontalAdvance(QStringLiteral("Name"));
    for (const char* n : {"Albers", "Berger", "Cordes", "Dietz", "Ebert"})
        Breiteste = std::max(Breiteste, g.fontMetrics().horizontalAdvance(QString::fromLatin1(n)));
    // The widest text is limited to 20 to 300 pixels and the margin of 6 is added after that. A
    // text of 50 gives 56, one of 310 gives 306, and the smallest possible width is 26.
    EXPECT_EQ(g.Spaltenbreite(Name), std::clamp(Breiteste, 20, 300) + 6);
    EXPECT_EQ(g.Spaltenbreite(Id), 100);
    EXPECT_EQ(f->q->fieldByName("KT_ID")->asInteger(), Gewaehlt);
    EXPECT_EQ(g.currentIndex().row(), 40);
    EXPECT_TRUE(g.isVisible());

    m = MenueOeffnen(g, Name, 40);
    ASSERT_TRUE(PunktKlicken(m, QStringLiteral("Alle Spalten: Optimale Breite einstellen")));
    // The short ID numbers need less than the starting 100, so a smaller width proves that the
    // other columns were fitted as well.
    EXPECT_LT(g.Spaltenbreite(Id), 100);
    EXPECT_EQ(f->q->fieldByName("KT_ID")->asInteger(), Gewaehlt);
    EXPECT_TRUE(dialoge->asked().isEmpty());
}
