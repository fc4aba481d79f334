// The article of a case chosen in its lookup, as the counter does it: the texts, the sale price of
// the day, the supplier with the best purchase price; an article that is no longer procured is
// refused for an order.
#include "documents/tests/tagesgeschaeft_fixture.h"

#include "shell/datenfenster/DBGrid_plus.h"

#include <QPushButton>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Drives the daily-business window through a new case against a real database, from the button
// that starts it to the row that is or isn't written. The fixture lays down two suppliers and two
// articles with dated prices before each test and deletes them after it. Both tests click Bneu to
// start the case, pick an article through ArtikelWaehlen and click Bneu again to save. They then
// compare the window's fields, the table TAGESGESCHAEFT and the collected messages.
class TagesgeschaeftArtikel : public TagesgeschaeftFensterTest {
protected:
    void SetUp() override
    {
        TagesgeschaeftFensterTest::SetUp();
        // Dates are stored as day numbers counted from 30 December 1899, so 1 January 1900 is 2.
        // The price rows below use this number less 10, which puts their start date ten days in
        // the past whenever the test runs.
        const int Heute = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
        db().exec(QStringList{
            u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s, u"DELETE FROM LIEFERANT"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (11, 'Radgross'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (12, 'Speiche'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", "ART_Hersteller", "ART_OriginalNr") VALUES (7, 'E-7', 'Kette', 'Shimano', 'CN-HG71'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Eigenschaften") VALUES (8, 'Altes Teil', 'nicht beschaffen'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_Preis") VALUES (7, 1, 'Voll', %1, 24.90))"_s.arg(Heute - 10),
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_Preis") VALUES (7, 1, 11, 'RG-7', %1, 12.5))"_s.arg(Heute - 10),
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_Lieferant", "ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_Preis") VALUES (7, 2, 12, 'SP-7', %1, 11))"_s.arg(Heute - 10)});
    }
    void TearDown() override
    {
        db().exec(QStringList{u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKEL"_s,
                              u"DELETE FROM LIEFERANT"_s});
        TagesgeschaeftFensterTest::TearDown();
    }
    // Chooses the article of that text in the lookup behind the article ID's right button.
    void ArtikelWaehlen(TFTagesgeschaeft* f, const QString& Text)
    {
        // The handler is registered before the click that opens the lookup. It captures the text
        // by value, so it doesn't depend on the caller's string.
        ImDialog([Text](QDialog* d) { ImSuchergebnisNehmen(d, u"ART_Bezeichnung1"_s, Text); });
        RechtsKlicken(f->ui.E_Art_ID);
        EXPECT_EQ(DialogeBedient, 1);
    }
};

TEST_F(TagesgeschaeftArtikel, ArtikelMitPreisUndBestemLieferanten)
{
    Einstellen({{u"Basis_Prioritaeten"_s, u"normal\r\nhoch"_s},
                {u"Basis_TG_Zustand_Standard"_s, u"angelegt"_s},
                {u"Basis_Prioritaet_Standard"_s, u"normal"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
    // A new case starts with the shop's defaults.
    EXPECT_EQ(f->ui.CoB_Zustand->currentText(), u"angelegt"_s);
    EXPECT_EQ(f->ui.Cob_Prioritaet->currentText(), u"normal"_s);
    EXPECT_EQ(f->ui.Cob_UST_Bezeichnung->currentText(), u"Voll"_s);
    ArtikelWaehlen(f, u"Kette"_s);
    EXPECT_EQ(f->ui.E_Art_ID->text(), u"7"_s);
    EXPECT_EQ(f->ui.E_Art_EigeneNr->text(), u"E-7"_s);
    EXPECT_EQ(f->ui.E_Art_Hersteller->text(), u"Shimano"_s);
    EXPECT_EQ(f->ui.E_Art_HerstellerNr->text(), u"CN-HG71"_s);
    EXPECT_EQ(f->ui.M_Art_Text1->text(), u"Kette"_s);
    // The quantity comes from the window, as no article row holds one; with it the total below is
    // 1 × 24,90.
    EXPECT_EQ(f->ui.E_Art_Menge->text(), u"1,00"_s);
    EXPECT_EQ(f->ui.E_Art_Brutto_1Einheit->text(), u"24,90"_s);
    // Speiche sells it for 11,00, Radgross for 12,50.
    EXPECT_EQ(f->ui.E_Lieferant->text(), u"Speiche"_s);
    EXPECT_EQ(f->ui.E_Lieferant_ArtNr->text(), u"SP-7"_s);
    EXPECT_EQ(f->ui.E_Art_EK_1Einheit->text(), u"11,00"_s);
    EXPECT_EQ(f->ui.E_Art_Brutto_Total->text(), u"24,90 €"_s);
    // The same button that started the case now saves it, so the window must leave AQ_Neu.
    Klicken(f->ui.Bneu);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu);
    // The row keeps the supplier's ID 12 rather than the name, and plain numbers such as 24.9
    // where the window shows 24,90. Without a WHERE clause, the single expected line also proves
    // that just one case was written.
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Art_ID", "TG_LieferantID", "TG_ArtNr_Lieferant", "TG_VK1_Grund", "TG_EK1_Grund", "TG_Menge" FROM TAGESGESCHAEFT)"_s),
              QStringList{u"7|12|SP-7|24.9|11|1"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

TEST_F(TagesgeschaeftArtikel, NichtMehrBeschaffbarerArtikelWirdNichtBestellt)
{
    // With this default type the new case is an order from the start, the type for which the
    // article's property matters.
    Einstellen({{u"Basis_TG_Typ_Standard"_s, u"Bestellung"_s}});
    TFTagesgeschaeft* f = Oeffnen();
    Klicken(f->ui.Bneu);
    EXPECT_EQ(f->ui.CoB_Typ->currentText(), u"Bestellung"_s);
    ArtikelWaehlen(f, u"Altes Teil"_s);
    Klicken(f->ui.Bneu);
    // The refused save leaves the window in input mode with nothing written, so the case has to be
    // cancelled at the end.
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM TAGESGESCHAEFT"_s), QStringList{u"0"_s});
    EXPECT_EQ(Meldungen(), QStringList{u"Dieser Artikel hat die Eigenschaft \"nicht beschaffen\" und kann deshalb nicht mehr bestellt werden."_s});
    Klicken(f->ui.Babbrechen);
}

} // namespace
} // namespace korv::test
