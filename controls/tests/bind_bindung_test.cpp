// The binding itself: slots and captions, the edit event that starts the window's change or new
// mode, missing and changed values, the description of search values, copies and emptying, and
// the dictionary routines the binding is built on.
#include "controls/tests/bind_fixture.h"
#include "controls/ControlAdapter.h"

#include "database/sql/DatenfelderDatasets.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QTextEdit>

using namespace korv;
using namespace korv::test;

namespace {

using Bindung = BindTest;

// Slot 0 of the array stays an empty record and real bindings start at index 1, so three calls
// leave n at 3 but the array at 4 entries. Index n is thus the slot added last, which the later
// checks on Recs[n] rely on.
TEST_F(Bindung, SlotsCaptionsAndInputLengthsComeFromTheDictionary)
{
    QWidget w;
    auto* E = new QLineEdit(&w);
    E->setObjectName("E_Name");
    auto* LE = new ui::LabeledEdit(&w);
    LE->setObjectName("LE_Ort");
    LE->setLabelText("Wohnort");
    LE->label()->setProperty("tag", 1);
    auto* M = new QPlainTextEdit(&w);
    M->setObjectName("M_Info");
    TDatContRecArray Recs{TDatControlRec{}};
    int n = 0;
    DatControlRecHinzufuegen(n, Recs, nullptr, E, "KT_Name");
    DatControlRecHinzufuegen(n, Recs, nullptr, LE, "KT_Ort");
    DatControlRecHinzufuegen(n, Recs, nullptr, M, "KT_Info");

    EXPECT_EQ(n, 3);
    EXPECT_EQ(Recs.size(), 4);
    EXPECT_TRUE(Recs[0].FeldName.isEmpty() && Recs[0].EditCtrl.isEmpty() && !Recs[0].Wert.isValid());
    // The preset "x" makes the test meaningful: only a lookup that overwrites its output can leave
    // the text empty. Searching for an empty field name must not return something left over from
    // the caller.
    QString Ctrl = "x";
    ControlRecEditCtrl(Recs, "", Ctrl);
    EXPECT_TRUE(Ctrl.isEmpty());
    EXPECT_EQ(Recs[1].Tabelle, "KONTAKTE");
    EXPECT_EQ(Recs[1].AnzeigeName, "Name");
    EXPECT_TRUE(Recs[1].AngabeNotwendig);
    EXPECT_EQ(Recs[1].Controltyp, TControltyp::e);
    EXPECT_EQ(Recs[3].Controltyp, TControltyp::mm);
    EXPECT_EQ(E->maxLength(), 80);
    EXPECT_EQ(LE->labelText(), "Wohnort"); // label tag 1 keeps the designed caption
    // A memo is held to its field's length too.
    M->setPlainText(QString(300, 'x'));
    EXPECT_EQ(M->toPlainText().size(), 250);

    // A field the dictionary lacks is a program fault; the window goes on with an empty slot.
    DatControlRecHinzufuegen(n, Recs, nullptr, E, "KT_Gibtsnicht");
    // The counter rises even when the field is unknown, so n and the array index stay in step and
    // later bindings do not land in the wrong slot.
    EXPECT_EQ(n, 4);
    EXPECT_TRUE(Recs[4].FeldName.isEmpty());
    // Stops the test here if no message came, because first() on an empty list is not allowed.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith("Das Tabellenfeld KT_Gibtsnicht ist im Feldrecord-Array"));
}

// The window is not shown, so its edits have no focus. AendernAnleiern must then ignore the edit
// unless the force flag is set, otherwise loading a record by code would look like user input.
TEST_F(Bindung, EditOfAnUnfocusedControlCountsOnlyWhenForced)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')"});
    KontaktFenster f(&conn());
    f.Oeffnen();

    f.E_Name->setText("Meise"); // put there by code, not typed
    AendernAnleiern(f.E_Name, f.Recs, false);
    EXPECT_EQ(f.Wert("KT_Name"), QVariant("Vogel"));
    EXPECT_EQ(f.AendernGestartet, 0);

    // With the force flag, the call copies the text into the slot, marks the slot changed and
    // triggers the window's change action. The fixture's handler counts that trigger and moves the
    // list to state 2, the change mode.
    AendernAnleiern(f.E_Name, f.Recs, true, f.E_Name);
    EXPECT_EQ(f.Wert("KT_Name"), QVariant("Meise"));
    EXPECT_TRUE(FeldGeaendert(f.Recs, "KT_Name"));
    EXPECT_EQ(f.AendernGestartet, 1);
    EXPECT_EQ(ActionListZustand(f.AL), 2);

    // A label never marks its binding changed without a second control.
    AendernAnleiern(f.L_ID, f.Recs, true);
    EXPECT_FALSE(FeldGeaendert(f.Recs, "KT_ID"));
}

// A second trigger of the change action would mean saving, because the fixture's handler saves
// when the list is already in change mode. The counter rises on both kinds of press, so a value of
// 1 after two edits proves that the second edit only updated the slot.
TEST_F(Bindung, FirstKeystrokeStartsTheChangeOnceTheNextOnlyUpdates)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')"});
    KontaktFenster f(&conn());
    f.Oeffnen();
    for (const char* Text : {"Vogelx", "Vogelxy"}) {
        KontaktFenster::Tippen(f.E_Name, Text);
        f.Bearbeitet(f.E_Name);
    }
    EXPECT_EQ(f.AendernGestartet, 1);
    EXPECT_EQ(ActionListZustand(f.AL), 2);
    EXPECT_EQ(f.Wert("KT_Name"), QVariant("Vogelxy"));
    EXPECT_TRUE(AenderungVorhanden(f.Recs, AQ_Aendern, "KONTAKTE"));
}

// Starting a new record runs NeuAktion, which empties the controls and the slots. The text that
// caused the start would be lost with them unless the binding puts it back, so both the control
// and the slot are checked afterwards.
TEST_F(Bindung, TypingIntoAnEmptyListStartsANewRecordWithoutLosingTheText)
{
    KontaktFenster f(&conn());
    f.Oeffnen();
    KontaktFenster::Tippen(f.E_Name, "Vogel");
    f.Bearbeitet(f.E_Name);
    EXPECT_EQ(ActionListZustand(f.AL), 1);
    EXPECT_EQ(f.E_Name->text(), "Vogel");
    EXPECT_EQ(f.Wert("KT_Name"), QVariant("Vogel"));
    // The typing already did the first press and left the list in state 1, so this trigger is the
    // second press and saves. The table was empty, and the record gets the key 1.
    f.A_Neu->trigger();
    EXPECT_EQ(rows("SELECT \"KT_ID\", \"KT_Name\" FROM KONTAKTE"), QStringList{"1|Vogel"});
}

// The fourth argument of Bindungen's result is not needed here: slots 1 to 3 hold KT_ID, KT_Name
// and KT_Ort in that order. KT_Ort is empty throughout and yet not reported, because it is not a
// required field.
TEST_F(Bindung, MissingValuesDependOnNewOrChangedRecord)
{
    TDatContRecArray r = Bindungen({"KT_ID", "KT_Name", "KT_Ort"});
    r[2].EditCtrl = "E_Name";
    QString Ctrl, Liste;
    // The 0 stands for a new record and the 1 further down for an existing one, where a missing
    // key is reported too. The lower-case table name must find the same fields as the upper-case
    // one.
    FehlendeAngabenErmitteln(r, "kontakte", 0, Ctrl, Liste);
    EXPECT_EQ(Liste, "Name\r\n"); // the empty key is numbered when saving
    EXPECT_EQ(Ctrl, "E_Name");
    FehlendeAngabenErmitteln(r, "KONTAKTE", 1, Ctrl, Liste);
    EXPECT_EQ(Liste, "ID\r\nName\r\n");
    r[1].Wert = 4;
    r[2].Wert = "Vogel";
    // Both outputs still hold the results of the call before, so the empty texts show that a
    // complete record clears them.
    FehlendeAngabenErmitteln(r, "KONTAKTE", 1, Ctrl, Liste);
    EXPECT_TRUE(Liste.isEmpty());
    EXPECT_TRUE(Ctrl.isEmpty());
}

// One slot is marked changed throughout, so only the action source and the exclusion decide the
// result. An empty table name does not restrict the check, and the excluded field is matched
// without regard to case: "kt_ort" covers KT_Ort.
TEST_F(Bindung, UnsavedChangesOnlyInEditStatesAndNotInExcludedFields)
{
    TDatContRecArray r = Bindungen({"KT_Name", "KT_Ort"});
    r[2].WertGeaendert = true;
    const struct {
        TActionQuelle AQ;
        const char* Ausgenommen;
        bool Erwartet;
    } Faelle[] = {
        {AQ_GridClick, "", false},
        {AQ_ohneZiel, "", false},
        {AQ_Neu, "", true},
        {AQ_Aendern, "", true},
        {AQ_Aendern, "kt_ort", false},
    };
    for (const auto& c : Faelle)
        EXPECT_EQ(AenderungVorhanden(r, c.AQ, "", c.Ausgenommen), c.Erwartet) << int(c.AQ);
}

TEST_F(Bindung, FilterDescriptionHasOneValueLinePerFieldLine)
{
    auto Rec = [](const QString& Feld, const QString& Caption, Tdatentyp Typ, QVariant Wert,
                  QVariant Bis = {}) {
        TDatControlRec r;
        r.FeldName = Feld;
        r.AnzeigeName = Caption;
        r.Datentyp = Typ;
        r.Wert = Wert;
        r.Wert_Max = Bis;
        return r;
    };
    // An empty status or inactive field still gets a line, because the search leaves records out
    // by default; with Shift the status line disappears. Other empty fields, such as Ort, are
    // skipped. Dates arrive as day numbers: 43536 to 43540 becomes 12.03.2019 - 16.03.2019, and
    // the caption "Ab Datum" shrinks to "Datum". Without a caption the field name is used.
    const struct {
        const char* Fall;
        TDatContRecArray Recs;
        bool Shift;
        QString Felder;
        QString Werte;
    } Faelle[] = {
        {"leerer Zustand", {TDatControlRec{}, Rec("X_Zustand", "Zustand", Tdatentyp::s, {})}, false,
         "Zustand:\r\n", "Ohne Gebuchte\r\n"},
        {"leerer Zustand mit Shift", {Rec("X_Zustand", "Zustand", Tdatentyp::s, {})}, true, "", ""},
        {"Zustand und Name",
         {Rec("X_Zustand", "zustand", Tdatentyp::s, "ERLEDIGT"), Rec("KT_Name", "Name", Tdatentyp::s, "Vogel"),
          Rec("KT_Ort", "Ort", Tdatentyp::s, {})},
         false, "zustand:\r\nName:\r\n", "ERLEDIGT\r\nVogel\r\n"},
        {"inaktiv", {Rec("KT_inaktiv", "inaktiv", Tdatentyp::b, {})}, false, "inaktiv:\r\n",
         "Ohne inaktive\r\n"},
        {"Datumsbereich", {Rec("ARTVK_AbDatum", "Ab Datum", Tdatentyp::i, 43536, 43540)}, false,
         "Datum:\r\n", "12.03.2019 - 16.03.2019\r\n"},
        {"Bereich ohne Caption", {Rec("KT_PLZ", "", Tdatentyp::s, "07", "08")}, false, "KT_PLZ:\r\n",
         "07 - 08\r\n"},
    };
    for (const auto& c : Faelle) {
        const TSuchFilter f = FilterBeschreibung(c.Recs, c.Shift);
        EXPECT_EQ(f.FilterFelder, c.Felder) << c.Fall;
        EXPECT_EQ(f.FilterWerte, c.Werte) << c.Fall;
    }
}

// The slots are 1 KTA_KTID, 2 KTA_Zeile, 3 KTA_Text1 and 4 KT_Name; the last belongs to another
// table and shows how far the table argument reaches.
TEST_F(Bindung, CopyKeepsValuesButNotTheOwnKeyAndEmptyingSetsSearchDefaults)
{
    TDatContRecArray r = Bindungen({"KTA_KTID", "KTA_Zeile", "KTA_Text1", "KT_Name"});
    r[1].Wert = 4;
    r[2].Wert = 2;
    r[3].Wert = "Anruf";
    r[4].Wert = "Vogel";
    // The true asks for a copy: the line number is emptied so the copy can get its own, while the
    // text stays and is marked changed although nobody edited it.
    ControlRecWerteLeeren(r, "KONTAKTAUFNAHME", true);
    EXPECT_EQ(r[1].Wert, QVariant(4)); // a key that refers to the head stays
    EXPECT_FALSE(r[2].Wert.isValid());
    EXPECT_TRUE(r[3].WertGeaendert);
    EXPECT_FALSE(r[4].WertGeaendert); // another table
    // With false the values themselves are emptied, and the empty table name extends this to the
    // slots of both tables.
    ControlRecWerteLeeren(r, "", false);
    EXPECT_FALSE(r[3].Wert.isValid() || r[4].Wert.isValid());

    KontaktFenster f(&conn());
    f.CLB_Merkmal5->setItems({"Kunde", "Lieferant"});
    // Ticks the second entry so that the expected state, first entry ticked and second not, can
    // only come from the emptying.
    f.CLB_Merkmal5->setChecked(1, true);
    f.E_Name->setText("Vogel");
    ControlsLeeren(&f, f.Recs, "", nullptr, "");
    EXPECT_TRUE(f.CLB_Merkmal5->isChecked(0));
    EXPECT_FALSE(f.CLB_Merkmal5->isChecked(1));
    EXPECT_TRUE(f.E_Name->text().isEmpty());
    EXPECT_TRUE(f.DTP_Geburtstag->showsQuestionMark());
}

TEST_F(Bindung, DictionaryRoutinesOfDatasetsAndControls)
{
    QWidget w;
    const struct {
        QWidget* Control;
        TControltyp Erwartet;
    } Arten[] = {
        {new QPlainTextEdit(&w), TControltyp::mm},
        {new QTextEdit(&w), TControltyp::mm},
        {new ui::LabeledEdit(&w), TControltyp::e},
        {new ui::ButtonedEdit(&w), TControltyp::e},
        {new QPushButton(&w), TControltyp::ct_nix},
        {new ui::CheckListBox(&w), TControltyp::clb},
        {new QListWidget(&w), TControltyp::lb},
        {new QCalendarWidget(&w), TControltyp::mc},
        {new ui::DateTimePicker(ui::DateTimePicker::Kind::Date, &w), TControltyp::dtp},
        {new QGroupBox(&w), TControltyp::ct_nix},
    };
    for (const auto& a : Arten)
        EXPECT_EQ(ControltypVon(a.Control), a.Erwartet) << a.Control->metaObject()->className();

    TDatContRecArray Recs{TDatControlRec{}};
    // The key of LIEFERANT counts as a mere foreign key as long as no control is bound to it. Once
    // LFT_Kontakt_ID has an edit control the answer turns false, and for ARTIKELVK it is false
    // even without a binding.
    EXPECT_TRUE(PrimKeyNurFremdschluessel("LIEFERANT", Recs));
    Recs << korv::test::Bindung("LFT_Kontakt_ID");
    Recs.last().EditCtrl = "E_KontaktID";
    EXPECT_FALSE(PrimKeyNurFremdschluessel("LIEFERANT", Recs));
    EXPECT_FALSE(PrimKeyNurFremdschluessel("ARTIKELVK", {TDatControlRec{}}));

    data::Dataset q(&conn());
    // The alias hides the name of the first field, yet the table must still be found. The
    // aggregate has no table column behind it, so its type r has to come from the query field
    // itself.
    q.setSql("SELECT \"KTA_Text1\" AS \"Frei\", \"KTA_KTID\" FROM KONTAKTAUFNAHME");
    q.addField("Summe", data::FieldType::Double, data::FieldKind::Aggregate);
    q.open();
    QString Tabelle;
    TabelleZuQuery(&q, Tabelle);
    EXPECT_EQ(Tabelle, "KONTAKTAUFNAHME");
    EXPECT_EQ(DatentypZuQueryFeld(&q, "Summe"), Tdatentyp::r);
    EXPECT_EQ(DatentypZuQueryFeld(&q, "kta_ktid"), Tdatentyp::i);
    EXPECT_EQ(DatentypZuQueryFeld(&q, "Fehlt"), Tdatentyp::x);
}

} // namespace
