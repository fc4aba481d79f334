// Each data window keeps its own state: the computed fields registered for it, the Shift flag of
// its search and its last search. Two open windows of the same kind share none of it.
#include "controls/tests/bind_fixture.h"

#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/FensterZustand.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "database/tests/query_rows.h"

using namespace korv;
using namespace korv::test;

namespace {

using Fensterzustand = BindTest;

// Two contact windows show the same computed field in different controls: each window finds its
// own control, whichever registered first.
TEST_F(Fensterzustand, TwoWindowsShowTheSameComputedFieldInTheirOwnControls)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')"});
    KontaktFenster A(&conn());
    KontaktFenster B(&conn());
    for (KontaktFenster* f : {&A, &B}) {
        f->FDQ->close();
        f->FDQ->addField("Umsatz", data::FieldType::Double, data::FieldKind::InternalCalc);
        f->FDQ->setOnCalcFields([](data::Dataset& d) { d.fieldByName("Umsatz")->setValue(12.5); });
    }
    auto* A_Summe = A.Control<QLineEdit>("E_Summe");
    auto* B_Summe = B.Control<QLineEdit>("E_Summe");
    auto* B_Umsatz = B.Control<QLineEdit>("E_Umsatz");
    IntCalcFeldEintragen(&A, A.FDQ, "Umsatz", "Umsatz", "E_Summe", false);
    IntCalcFeldEintragen(&B, B.FDQ, "Umsatz", "Umsatz", "E_Umsatz", false);

    ASSERT_EQ(IntCalcRegister(&A).size(), 1);
    ASSERT_EQ(IntCalcRegister(&B).size(), 1);
    EXPECT_EQ(IntCalcRegister(&A).first().Controlname, "E_Summe");
    EXPECT_EQ(IntCalcRegister(&B).first().Controlname, "E_Umsatz");

    A.Oeffnen();
    B.Oeffnen();
    EXPECT_EQ(A_Summe->text(), "12,50");
    EXPECT_EQ(B_Umsatz->text(), "12,50");
    EXPECT_TRUE(B_Summe->text().isEmpty()); // window A's control name means nothing in B

    // Emptying B's computed controls leaves A's alone.
    IntCalcControlsLeeren(&B, IntCalcRegister(&B), {});
    EXPECT_TRUE(B_Umsatz->text().isEmpty());
    EXPECT_EQ(A_Summe->text(), "12,50");
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
}

TEST_F(Fensterzustand, ShiftAndLastSearchBelongToOneWindow)
{
    KontaktFenster A(&conn());
    KontaktFenster B(&conn());
    // No state until a window needs one; the state is found from any of the window's controls.
    EXPECT_EQ(DatenfensterZustandVon(&A), nullptr);
    TDatenfensterZustand* ZA = DatenfensterZustandAnlegen(A.E_Name);
    TDatenfensterZustand* ZB = DatenfensterZustandAnlegen(&B);
    ASSERT_NE(ZA, nullptr);
    ASSERT_NE(ZB, nullptr);
    EXPECT_NE(ZA, ZB);
    EXPECT_EQ(DatenfensterZustandVon(A.CB_inaktiv), ZA);
    EXPECT_EQ(DatenfensterZustandAnlegen(&A), ZA); // made once

    ZA->SucheMitShift = true;
    ZA->LetzteSucheSQL = "SELECT * FROM KONTAKTE";
    ZA->LetzterDTsuchenOrEdit = 46003.5;
    EXPECT_FALSE(ZB->SucheMitShift);
    EXPECT_TRUE(ZB->LetzteSucheSQL.isEmpty());
    EXPECT_EQ(ZB->LetzterDTsuchenOrEdit, 0.0);

    // The printed filter of each window follows its own search: A keeps inactive contacts, B
    // leaves them out and says so.
    EXPECT_EQ(FilterBeschreibung(A.Recs, ZA->SucheMitShift).FilterWerte, "");
    EXPECT_EQ(FilterBeschreibung(B.Recs, ZB->SucheMitShift).FilterWerte, "Ohne inaktive\r\n");
}

// Shift held as one window's search starts keeps inactive contacts in that window's statements
// only; the other window, searching before and after it, still leaves them out.
TEST_F(Fensterzustand, SearchWithShiftInOneWindowLeavesTheOtherWindowsStatementsAlone)
{
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Vogel')",
          "INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_inaktiv\") VALUES (2, 'Vogelsang', TRUE)"});
    KontaktFenster A(&conn());
    KontaktFenster B(&conn());
    TDatenfensterZustand* ZA = DatenfensterZustandAnlegen(&A);
    TDatenfensterZustand* ZB = DatenfensterZustandAnlegen(&B);
    ASSERT_TRUE(ZA && ZB);
    ZA->SucheMitShift = true;

    const struct {
        const char* name;
        KontaktFenster* Fenster;
        QStringList erwartet;
    } Faelle[] = {
        {"B vor A", &B, {"1"}},
        {"A mit Shift", &A, {"1", "2"}},
        {"B nach A", &B, {"1"}},
    };
    for (const auto& f : Faelle) {
        const bool Shift = DatenfensterZustandVon(f.Fenster)->SucheMitShift;
        const SQLAnweisung Schnell = SchnellsucheAnweisung_ControlRecs(
            f.Fenster->Recs, "KONTAKTE", "vogel", "KT_ID", {}, {}, false, Shift);
        EXPECT_EQ(fieldValues(conn(), Schnell.SQL, "KT_ID", Schnell.Parameter), f.erwartet)
            << f.name << "\n" << Schnell.SQL.toStdString();

        TSQL_Select s;
        s.AddWhere_RecArr(f.Fenster->Recs, "KONTAKTE", Shift);
        const QString SQL = s.SQLausgeben();
        QStringList Ids = fieldValues(conn(), SQL, "KT_ID");
        Ids.sort();
        EXPECT_EQ(Ids, f.erwartet) << f.name << "\n" << SQL.toStdString();
    }
    EXPECT_TRUE(ZA->SucheMitShift);
    EXPECT_FALSE(ZB->SucheMitShift);
}

TEST_F(Fensterzustand, StateGoesWithItsWindow)
{
    auto B = std::make_unique<KontaktFenster>(&conn());
    {
        KontaktFenster A(&conn());
        auto* E = A.Control<QLineEdit>("E_Summe");
        A.FDQ->close();
        A.FDQ->addField("Umsatz", data::FieldType::Double, data::FieldKind::InternalCalc);
        IntCalcFeldEintragen(&A, A.FDQ, "Umsatz", "Umsatz", "E_Summe", false);
        EXPECT_EQ(IntCalcRegister(E).size(), 1);
    }
    // A window opened again starts with nothing registered; the other window never had any.
    KontaktFenster A2(&conn());
    EXPECT_TRUE(IntCalcRegister(&A2).isEmpty());
    EXPECT_TRUE(IntCalcRegister(B.get()).isEmpty());
    EXPECT_TRUE(IntCalcRegister(nullptr).isEmpty());
}

} // namespace
