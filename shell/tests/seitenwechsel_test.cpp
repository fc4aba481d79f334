// The page change of a data window, done with clicks on its tabs: the open input of the page left
// is saved through its list's actions; when the save does not go through the window returns to
// that page and flashes the save button.
#include "shell/tests/tastatur_fixture.h"

#include "shell/datenfenster/Seitenwechsel.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

using SeitenwechselTest = TastenfensterTest;

TEST_F(SeitenwechselTest, OffenerNeuerKontaktHoltDieSeiteZurueckUndBlinkt)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    QTest::mouseClick(f->Bneu, Qt::LeftButton);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Fokussieren(f->E_Vorname);
    QTest::keyClicks(f->E_Vorname, u"Hanna"_s);
    gelaufen.clear();

    SeiteKlicken(f, f->TS_Dialog);
    // The page change ran the list's open save once; the record is not saved (its name is
    // missing, which the save says), so the window is back on the contact's page with the input
    // kept.
    EXPECT_EQ(gelaufen, QStringList{u"A_Neu"_s});
    EXPECT_EQ(f->PC->currentWidget(), f->TS_Kontakt);
    EXPECT_EQ(f->TabSheetVorWechsel().Seite.data(), f->TS_Kontakt);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->A_Neu->text(), u"Speichern"_s);
    EXPECT_EQ(f->E_Vorname->text(), u"Hanna"_s);
    // Five flashes of the save button, each in two halves.
    EXPECT_EQ(pausen, 10);
    EXPECT_EQ(Anzahl("KONTAKTE"), Kontakte);
    EXPECT_EQ(Meldungen(), QStringList{u"Es fehlen notwendige Angaben:\r\nName"_s});
}

TEST_F(SeitenwechselTest, VollstaendigerNeuerKontaktWirdGespeichertUndDieSeiteWechselt)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    QTest::mouseClick(f->Bneu, Qt::LeftButton);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    Fokussieren(f->E_Name);
    QTest::keyClicks(f->E_Name, u"Neumann"_s);
    gelaufen.clear();

    SeiteKlicken(f, f->TS_Dialog);
    EXPECT_EQ(gelaufen, QStringList{u"A_Neu"_s});
    EXPECT_EQ(f->PC->currentWidget(), f->TS_Dialog);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(f->A_Neu->text(), u"Neu"_s);
    EXPECT_EQ(pausen, 0);
    EXPECT_EQ(Anzahl("KONTAKTE"), Kontakte + 1);
    auto q = SQLAbfrageOeffnen(uR"(SELECT COUNT(*) FROM KONTAKTE WHERE "KT_Name" = 'Neumann')"_s);
    EXPECT_EQ(q->field(0)->value().toInt(), 1);
    EXPECT_EQ(Meldungen(), QStringList());
}

TEST_F(SeitenwechselTest, OhneOffeneEingabeWechseltDieSeiteEinfach)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    gelaufen.clear();
    SeiteKlicken(f, f->TS_Dialog);
    EXPECT_EQ(f->PC->currentWidget(), f->TS_Dialog);
    EXPECT_EQ(f->TabSheetVorWechsel().Seite.data(), f->TS_Kontakt);
    EXPECT_EQ(f->TabSheetVorWechsel().Index, 0);
    EXPECT_TRUE(gelaufen.isEmpty());
    EXPECT_EQ(pausen, 0);
    SeiteKlicken(f, f->TS_Kontaktaufnahme);
    EXPECT_EQ(f->PC->currentWidget(), f->TS_Kontaktaufnahme);
    EXPECT_EQ(f->TabSheetVorWechsel().Seite.data(), f->TS_Dialog);
    EXPECT_EQ(Meldungen(), QStringList());
}

// The table of a page is that of its first edit, else that of its first grid; a page without an
// edit has none.
TEST_F(SeitenwechselTest, TabelleDerSeite)
{
    TF_Tastenfenster* f = Oeffnen();
    const TDatContRecArray& recs = f->Kern().FormRecArr;
    EXPECT_EQ(TabelleDerSeite(f->TS_Kontakt, recs), u"KONTAKTE"_s);
    EXPECT_EQ(TabelleDerSeite(f->TS_Dialog, recs), u"DIALOG"_s);
    EXPECT_EQ(TabelleDerSeite(f->TS_Kontaktaufnahme, recs), u"KONTAKTAUFNAHME"_s);
    auto* leer = new QWidget;
    f->PC->addTab(leer, u"Leer"_s);
    EXPECT_EQ(TabelleDerSeite(leer, recs), QString());
    // An unbound edit before the grid: the grid's table.
    auto* seite = new QWidget;
    auto* frei = new QLineEdit(seite);
    frei->setObjectName(u"E_Frei"_s);
    auto* g = new QTableView(seite);
    g->setObjectName(u"DBG_Partner"_s);
    EXPECT_EQ(TabelleDerSeite(seite, recs), u"PARTNER"_s);
    delete seite;
    EXPECT_EQ(Meldungen(), QStringList());
}

} // namespace
} // namespace korv::test
