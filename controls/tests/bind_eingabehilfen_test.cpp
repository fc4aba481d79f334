// Display-only fields opened for search input and closed again, the whole-value test of a short
// name in use, completion while typing, values that show controls, the holiday prefix of a
// remark, the first control of a new record, deployment sites and the quick-choice menu.
#include "controls/tests/bind_fixture.h"

#include "controls/binding/FensterZustand.h"
#include "controls/binding/Eingabehilfen.h"

#include <QMenu>

using namespace korv;
using namespace korv::test;

namespace {

using Eingabehilfen = BindTest;

// The search for display-only fields locks them and collects those that may be searched; the later
// switch works on that collection alone. A field that is locked but not collected therefore stays
// locked in both modes.
TEST_F(Eingabehilfen, DisplayOnlyFieldsOpenForSearchAndCloseAgain)
{
    QWidget w;
    w.setObjectName("FMitarbeiter");
    auto Edit = [&w](const char* Name, int Tag) {
        auto* e = new QLineEdit(&w);
        e->setObjectName(Name);
        e->setProperty("tag", Tag);
        return e;
    };
    QLineEdit* Suchbar = Edit("E_KontaktID", 0);      // display only, searchable
    QLineEdit* Gesperrt = Edit("E_USt", 4);           // display only, searchable, tag 4
    QLineEdit* NurAnzeige = Edit("E_AngelegtVon", 0); // display only
    QLineEdit* Normal = Edit("E_Kurzname", 0);
    QLineEdit* Summe = Edit("E_Summe", 0);
    TDatContRecArray Recs{TDatControlRec{}};
    int n = 0;
    DatControlRecHinzufuegen(n, Recs, nullptr, Suchbar, "MAB_Kontakt_ID");
    DatControlRecHinzufuegen(n, Recs, nullptr, Gesperrt, "ARTVK_UStBezeichnung");
    DatControlRecHinzufuegen(n, Recs, nullptr, NurAnzeige, "MAB_created_User");
    DatControlRecHinzufuegen(n, Recs, nullptr, Normal, "MAB_Kurzname");
    // The computed field has no slot in Recs and is known only through the state attached to the
    // window, so it must be registered before the controls are looked up.
    DatenfensterZustandAnlegen(&w)->IntCalcRecs
        << TIntCalcRec{"MITARBEITER", "Summe", "Summe", "E_Summe", false, true};

    TNurAnzeigeAberSuchControls Controls;
    NurAnzeigeControls_SuchenUndEinstellen(&w, Recs, Controls);
    // The two entries are E_KontaktID and E_USt. E_AngelegtVon is locked but left out.
    EXPECT_EQ(Controls.size(), 2);
    EXPECT_TRUE(Suchbar->isReadOnly());
    EXPECT_TRUE(NurAnzeige->isReadOnly());
    EXPECT_FALSE(Normal->isReadOnly());
    EXPECT_TRUE(Summe->isEnabled());
    EXPECT_FALSE(Summe->isReadOnly()); // may be enabled for input

    // Being collected is not enough to be opened: tag 4 keeps E_USt read-only during search entry
    // as well.
    NurAnzeigeControlsEinstellen(Controls, true); // search entry
    EXPECT_FALSE(Suchbar->isReadOnly());
    EXPECT_TRUE(Gesperrt->isReadOnly());
    EXPECT_TRUE(NurAnzeige->isReadOnly());
    NurAnzeigeControlsEinstellen(Controls, false); // a record is shown
    EXPECT_TRUE(Suchbar->isReadOnly());
}

// The characters % and _ are wildcards in an SQL LIKE but must count as plain text here: "5%" does
// not find "50%", and "abc" does not find "a_c". Upper and lower case differ, null and empty
// values are never in use, and the quote in "O'N" must not break the statement.
TEST_F(Eingabehilfen, ShortNameInUseMeansTheWholeValue)
{
    exec({"INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (1, 'AB')",
          "INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (2, '50%')",
          "INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\") VALUES (3, 'a_c')",
          "INSERT INTO KONTAKTAUFNAHME (\"KTA_KTID\", \"KTA_Zeile\", \"KTA_MitarbeiterZustaendig\") "
          "VALUES (1, 1, 'XY')"});
    // The two fields lie in different tables. "XY" exists only in KONTAKTAUFNAHME, so it is found
    // only if the second field is searched too.
    const QStringList Felder = {"MAB_Kurzname", "KTA_MitarbeiterZustaendig"};
    const struct {
        QVariant Wert;
        bool Erwartet;
    } Faelle[] = {
        {QVariant(), false}, {QString(), false}, {"AB", true},  {"A", false},  {"ABC", false},
        {"ab", false},       {"50%", true},      {"5%", false}, {"%", false},  {"a_c", true},
        {"abc", false},      {"_", false},       {"XY", true},  {"O'N", false},
    };
    for (const auto& c : Faelle)
        EXPECT_EQ(WertInTextListe(c.Wert, Felder), c.Erwartet) << c.Wert.toString().toStdString();
}

TEST_F(Eingabehilfen, CompletionAndBackspace)
{
    ui::ButtonedEdit e;
    const QStringList Liste = {"Rennrad", "Reparatur"};
    e.setText("x");
    // With the cursor in front of the text nothing has been typed before it, and no entry starts
    // with "x" either, so the edit must stay untouched.
    e.setCursorPosition(0);
    AutoVervollstaendigen(&e, Liste);
    EXPECT_EQ(e.text(), "x");

    e.setText("rep");
    e.setCursorPosition(3);
    AutoVervollstaendigen(&e, Liste);
    // The match ignores case and takes over the spelling of the entry, so "rep" becomes
    // "Reparatur". The six added letters are selected, which lets the next key overwrite them.
    EXPECT_EQ(e.text(), "Reparatur");
    EXPECT_EQ(e.selectedText(), "aratur");

    // The selection grows by one letter to the left, leaving "Re" before it. Deleting only the
    // added letters would leave "Rep", which would be completed to the same word again.
    AutoVervollstaendigenRuecktaste(&e, 8);
    EXPECT_EQ(e.selectedText(), "paratur");
    e.setText("R");
    e.setCursorPosition(1);
    AutoVervollstaendigenRuecktaste(&e, 8);
    EXPECT_EQ(e.text(), "");
}

TEST_F(Eingabehilfen, ValuesShowControlsAndKeysHaveNames)
{
    QWidget w;
    auto* Box = new QComboBox(&w);
    Box->setEditable(true);
    auto* Edit = new QLineEdit(&w);
    auto* Zusatz = new QLabel(&w);
    // Qt reports a child as visible only while its parent is shown, so without this call the
    // expected true cases would fail.
    w.show();
    // A blank counts as empty in the box. The edit counts only with a number other than zero, read
    // with a decimal comma: "1,5" shows the label, while "0,00" and "abc" do not.
    const struct {
        QString Box;
        QString Edit;
        bool Sichtbar;
    } Faelle[] = {{" ", "0,00", false}, {"", "1,5", true}, {"Rad", "", true}, {"", "abc", false}};
    for (const auto& c : Faelle) {
        Box->setEditText(c.Box);
        Edit->setText(c.Edit);
        ControlsZeigenWennWert(Box, Edit, nullptr, {Zusatz});
        EXPECT_EQ(Zusatz->isVisible(), c.Sichtbar) << c.Box.toStdString() << "/" << c.Edit.toStdString();
    }
    EXPECT_FALSE(ControlHatWert(Zusatz));

    // The name follows from the code minus 111: 116 gives F5 and 123 gives F12. The codes 115 and
    // 124 lie just outside the accepted range and give an empty name, and Qt's own key constants
    // are understood as well.
    const struct {
        int Taste;
        const char* Name;
    } Tasten[] = {{116, "F5"}, {123, "F12"}, {115, ""}, {124, ""}, {Qt::Key_F7, "F7"}};
    for (const auto& t : Tasten) {
        QString Name = "?";
        FunktionstastenName(t.Taste, Name);
        EXPECT_EQ(Name, t.Name) << t.Taste;
    }
}

TEST_F(Eingabehilfen, FirstControlOfANewRecordFollowsTheSetting)
{
    QWidget Angebot;
    Angebot.setObjectName("F_Angebot");
    auto* Zustaendig = new QComboBox(&Angebot);
    Zustaendig->setObjectName("Cob_Zustaendig");
    auto* Vorgabe = new QLineEdit(&Angebot);
    // The same setting leads to different controls depending on the window: "Datum" means
    // DTPstartdatum in FMiethead but DTPdeadline in F_Auftrag. A pair without a rule gives an
    // empty name.
    const struct {
        const char* Fenster;
        const char* Einstellung;
        const char* Erwartet;
    } Faelle[] = {
        {"F_Angebot", "Zuständig", "Cob_Zustaendig"},
        {"FMiethead", "Datum", "DTPstartdatum"},
        {"F_Auftrag", "Datum", "DTPdeadline"},
        {"FKontakte", "Zuständig", ""},
        {"F_Angebot", "Irgendwas", ""},
    };
    for (const auto& c : Faelle) {
        einstellungen_.Schreiben("Basis", "Basis_Angebot_FeldAktivNeu", c.Einstellung);
        QString Name = "?";
        FeldControlNameNachEinstellung(c.Fenster, "Basis_Angebot_FeldAktivNeu", Name);
        EXPECT_EQ(Name, c.Erwartet) << c.Fenster << " " << c.Einstellung;
    }
    einstellungen_.Schreiben("Basis", "Basis_Angebot_FeldAktivNeu", "Zuständig");
    // The object name of the window selects the rule, and the resulting name is then looked up
    // among its controls. If that fails, the caller's default control is returned, so there is a
    // control to focus either way.
    EXPECT_EQ(FeldControlNachEinstellung(&Angebot, "Basis_Angebot_FeldAktivNeu", Vorgabe), Zustaendig);
    einstellungen_.Schreiben("Basis", "Basis_Angebot_FeldAktivNeu", "Typ"); // the window lacks it
    EXPECT_EQ(FeldControlNachEinstellung(&Angebot, "Basis_Angebot_FeldAktivNeu", Vorgabe), Vorgabe);
}

TEST_F(Eingabehilfen, HolidayPrefixOfARemark)
{
    KontaktFenster f(&conn());
    auto* Start = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &f);
    auto* Ziel = new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &f);
    QLabel Hinweis;
    f.M_Info->setPlainText("Boote abholen");
    // The steps build on one another: each starts with the prefix left by the one before, which
    // must be replaced and not added to. Equal names appear once, different ones with "Start:" and
    // "Ziel:", a single one alone, and with none the remark returns to its original text.
    const struct {
        const char* Start;
        const char* Ziel;
        const char* Text;
    } Schritte[] = {
        {"Ostermontag", "Ostermontag", "Ostermontag.Boote abholen"},
        {"Ostermontag", "Pfingstmontag", "Start:Ostermontag Ziel:Pfingstmontag.Boote abholen"},
        {"", "Pfingstmontag", "Pfingstmontag.Boote abholen"},
        {"", "", "Boote abholen"},
    };
    for (const auto& s : Schritte) {
        // The holiday names are read from the tooltips of the two date pickers, so setting these
        // is enough to simulate a date on a holiday.
        Start->setToolTip(s.Start);
        Ziel->setToolTip(s.Ziel);
        StartUndZielAnzeigen(f.Recs, Start, Ziel, &Hinweis, f.M_Info);
        EXPECT_EQ(f.M_Info->toPlainText(), s.Text);
        // The remark is changed by code and not by typing, so the slot must be updated too or the
        // saved record would lack the prefix.
        EXPECT_EQ(f.Wert("KT_Info"), QVariant(s.Text));
    }
    EXPECT_TRUE(Hinweis.text().isEmpty());
}

TEST_F(Eingabehilfen, DeploymentSitesAndQuickChoiceMenu)
{
    exec({"INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Bereich\", \"ES_Name\", \"ES_Position\", "
          "\"ES_inaktiv\", \"ES_Betriebssitz\") VALUES (1, 'Saale', 'Jena Steg', 2, false, false)",
          "INSERT INTO EINSATZSTELLEN VALUES (2, 'Saale', 'Laden', 3, false, true, null, null, null, null, null, null, null)",
          "INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Bereich\", \"ES_Name\", \"ES_Position\", "
          "\"ES_inaktiv\") VALUES (3, 'Saale', 'Alt', 1, true)",
          "INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Bereich\", \"ES_Name\", \"ES_Position\", "
          "\"ES_inaktiv\") VALUES (4, 'Ilm', 'Weimar', 1, false)",
          "INSERT INTO EINSATZSTELLEN (\"ES_ID\", \"ES_Bereich\", \"ES_Name\", \"ES_Position\", "
          "\"ES_inaktiv\") VALUES (5, '', 'Ohne Bereich', 1, false)",
          "INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Kurzwahl\") VALUES (1, 'AB', 'F5')",
          "INSERT INTO MITARBEITER (\"MAB_Kontakt_ID\", \"MAB_Kurzname\", \"MAB_Kurzwahl\") VALUES (2, 'CD', 'F9')"});
    ui::CheckListBox Bereiche;
    Bereiche.setItems({"Saale", "Ilm"});
    QComboBox Start, Ziel;
    Start.setEditable(true);
    Ziel.setEditable(true);
    // Refilling an editable combo box can wipe its text, so this entry stands for input that must
    // survive the call.
    Start.setEditText("vorher");
    Bereiche.setChecked(0, true);
    EinsatzstellenEintragen(&Bereiche, &Start, &Ziel, true, true);
    EXPECT_EQ(Start.currentText(), "vorher");
    QStringList Items;
    for (int i = 0; i < Ziel.count(); ++i)
        Items << Ziel.itemText(i);
    // The company seat "Laden" comes first, then a blank, then the active sites of the ticked
    // region. "Alt" is inactive, "Weimar" belongs to the unticked region and "Ohne Bereich" has
    // none, so they are missing.
    EXPECT_EQ(Items, (QStringList{"Laden", " ", "Jena Steg"}));

    Bereiche.setChecked(0, false);
    EinsatzstellenEintragen(&Bereiche, &Start, &Ziel, false, false);
    Items.clear();
    for (int i = 0; i < Ziel.count(); ++i)
        Items << Ziel.itemText(i);
    // With no region ticked only the site with an empty region remains, and with both flags false
    // the company seat no longer leads the list.
    EXPECT_EQ(Items, (QStringList{" ", "Ohne Bereich"}));

    QMenu Ansicht;
    QWidget Fenster;
    QStringList Geklickt;
    // Both employees have a quick-choice key, so both get an action whose object name joins the
    // title and the key, as in "AufträgeF9". The shared callback can tell from that name which one
    // was chosen.
    MitarbeiterKurzwahlMenue(&Ansicht, "Aufträge", [&](QAction* a) { Geklickt << a->objectName(); }, &Fenster);
    ASSERT_EQ(Ansicht.actions().size(), 2);
    EXPECT_EQ(Ansicht.actions()[0]->text(), "Aufträge für AB");
    EXPECT_EQ(Ansicht.actions()[1]->shortcut(), QKeySequence(Qt::Key_F9));
    Ansicht.actions()[1]->trigger();
    EXPECT_EQ(Geklickt, QStringList{"AufträgeF9"});
}

} // namespace
