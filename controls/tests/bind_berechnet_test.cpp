// Computed fields: registered once per field and control, shown as money or plain numbers,
// emptied when the list is empty, and typed numbers taken back into the query.
#include "controls/tests/bind_fixture.h"
#include "controls/ControlAdapter.h"

#include "controls/binding/BerechneteFelder.h"

using namespace korv;
using namespace korv::test;

namespace {

using Berechnet = BindTest;

// Takes computed fields through their whole course: registering them with their controls, showing
// them, emptying them and reading a typed number back.
TEST_F(Berechnet, RegisteredOnceShownByKindAndTakenBack)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')"});
    KontaktFenster f(&conn());
    f.FDQ->close();
    f.FDQ->addField("Umsatz", data::FieldType::Double, data::FieldKind::InternalCalc);
    f.FDQ->addField("Rabatt", data::FieldType::Double, data::FieldKind::InternalCalc);
    f.FDQ->addField("Stammkunde", data::FieldType::Boolean, data::FieldKind::InternalCalc);
    // Umsatz and Rabatt get the same 12.5, so a difference in what the edits show comes from the
    // currency mark alone.
    f.FDQ->setOnCalcFields([](data::Dataset& d) {
        d.fieldByName("Umsatz")->setValue(12.5);
        d.fieldByName("Rabatt")->setValue(12.5);
        d.fieldByName("Stammkunde")->setValue(true);
    });
    f.FDQ->fieldByName("Umsatz")->setCurrency(true);
    auto* E_Umsatz = f.Control<QLineEdit>("E_Umsatz");
    auto* E_Rabatt = f.Control<QLineEdit>("E_Rabatt");
    E_Rabatt->setProperty("tag", 33);
    auto* CB_Stamm = f.Control<QCheckBox>("CB_Stamm");

    for (int Mal = 0; Mal < 2; ++Mal) { // the window opened twice
        IntCalcFeldEintragen(&f, f.FDQ, "Umsatz", "Umsatz", "E_Umsatz", false);
        IntCalcFeldEintragen(&f, f.FDQ, "Rabatt", "Rabatt", "E_Rabatt", true);
        IntCalcFeldEintragen(&f, f.FDQ, "Stammkunde", "Stammkunde", "CB_Stamm", false);
    }
    // Three fields registered twice give three entries. The same field with no control counts as a
    // fourth, and its new caption replaces "Rabatt" as the display label.
    IntCalcFeldEintragen(&f, f.FDQ, "Rabatt", "Nachlass", "", false);
    // Held by reference, so the later size check sees the live register.
    const TIntCalcRecArr& IntCalcRecs = IntCalcRegister(&f);
    ASSERT_EQ(IntCalcRecs.size(), 4);
    EXPECT_EQ(IntCalcRecs[0].Tabelle, "KONTAKTE");
    EXPECT_TRUE(IntCalcRecs[0].IsCurrency);
    EXPECT_EQ(f.FDQ->fieldByName("Rabatt")->displayLabel(), "Nachlass");
    // The edit without a tag gets 3, while the 33 set beforehand on E_Rabatt is kept.
    EXPECT_EQ(ControlTag(E_Umsatz), 3);
    EXPECT_EQ(ControlTag(E_Rabatt), 33);
    EXPECT_TRUE(E_Umsatz->isReadOnly());
    EXPECT_EQ(E_Umsatz->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    IntCalcFeldEintragen(&f, f.FDQ, "Umsatz", "Umsatz", "E_Fehlt", false);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().contains("Im Fenster  FKontakte  wurde kein Control  E_Fehlt  gefunden."));
    // A control that does not exist gives one message and no new entry.
    EXPECT_EQ(IntCalcRecs.size(), 4);

    f.Oeffnen();
    EXPECT_EQ(E_Umsatz->text(), "12,50 €");
    EXPECT_EQ(E_Rabatt->text(), "12,50");

    // An empty list: the computed controls are emptied, a computed check box unchecked.
    CB_Stamm->setChecked(true);
    BerechneteFelderLeeren(&f, f.FDQ);
    EXPECT_TRUE(E_Umsatz->text().isEmpty());
    EXPECT_FALSE(CB_Stamm->isChecked());
    E_Umsatz->setText("1");
    // The last argument names no table or field of this test, and the edit is emptied all the
    // same.
    IntCalcControlsLeeren(&f, IntCalcRecs, "gleichgültig");
    EXPECT_TRUE(E_Umsatz->text().isEmpty());

    E_Rabatt->setText("7,25");
    // Reading back puts the query into Edit and turns the comma text "7,25" into 7.25. The cancel
    // below drops that edit, so that none stays open when the window goes.
    IntCalcFelderAusControls(&f, f.FDQ, QString());
    EXPECT_EQ(f.FDQ->state(), data::Dataset::State::Edit);
    EXPECT_DOUBLE_EQ(f.FDQ->fieldByName("Rabatt")->asFloat(), 7.25);
    f.FDQ->cancel();
}

} // namespace
