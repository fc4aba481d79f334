// The rental-order window's links and customer import as the shop works them: an order with two
// areas ticked gets the logistics price and place surcharge of its sites; the invoice number opens
// the invoice (refused while the invoice window holds a new entry) and its button follows the
// number; the contract saved as PDF makes the "pdf" button appear, which opens the copy; and the
// customer of a new order read from the clipboard, with what the clipboard lacked left as typed.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "rental/tests/miethead_fixture.h"

#include "controls/FensterRegister.h"
#include "database/business/Kontakte.h"
#include "database/tests/query_rows.h"
#include "documents/DebRechFenster.h"
#include "rental/Mietfenster.h"
#include "shell/ProgFuncAusfuehren.h"
#include "tests/support/Bedienung.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QTabBar>

#include <gtest/gtest.h>

namespace korv::test {
namespace {

class MietheadVerweiseTest : public MietheadTest {
protected:
    void TearDown() override
    {
        ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, {});
        MietheadTest::TearDown();
        db().exec(QStringList{u"DELETE FROM EINSATZLOGISTIK"_s, u"DELETE FROM MIETPREISLINIENAUFPREISORT"_s,
                              u"DELETE FROM UMSATZSTEUER"_s});
    }

    static void SeiteKlicken(TFmiethead* f, int Seite)
    {
        QTest::mouseClick(f->ui.PCmiethead->tabBar(), Qt::LeftButton, {},
                          f->ui.PCmiethead->tabBar()->tabRect(Seite).center());
    }
    static QString Gespeichert(const QString& SQL) { return queryRows(db().connection(), SQL).join(u"\n"_s); }
};

// The lake's shore ("Ufer", 40 a load) and the river's jetty ("Steg", 55 a load, 3,00 surcharge
// per bike on the day price line); the shop is the lake's "Laden". Order 120 goes from the shop to
// the shop in the lake's area. Ticking the river too and choosing shore to jetty, one bike (space
// 2, three places a load) gives one load at the higher 55, and the bike costs 15 + 3.
TEST_F(MietheadVerweiseTest, AuftragMitZweiBereichenFindetSeineEinsatzstellen)
{
    const QString Alt = QString::number(Heute - 400);
    db().exec(QStringList{
        uR"(UPDATE EINSATZSTELLEN SET "ES_Betriebssitz" = ("ES_ID" = 1))"_s,
        uR"(INSERT INTO EINSATZLOGISTIK ("ESL_Einsatzstelle_ID", "ESL_abDatum", "ESL_Preis") VALUES (2, %1, 40))"_s.arg(Alt),
        uR"(INSERT INTO EINSATZLOGISTIK ("ESL_Einsatzstelle_ID", "ESL_abDatum", "ESL_Preis") VALUES (3, %1, 55))"_s.arg(Alt),
        uR"(INSERT INTO MIETPREISLINIENAUFPREISORT ("MPLaufpreis_Text", "MPLaufpreis_Zeile", "MPLaufpreis_OrtID", "MPLaufpreis_AbDatum", "MPLaufpreis_BisDatum", "MPLaufpreis_Preis", "MPLaufpreis_NurStartOrt")
            VALUES ('Tagesrad', 1, 3, %1, 0, 3, FALSE))"_s.arg(Alt),
        uR"(UPDATE MIETOBJEKT SET "MIO_Anzahl" = 10, "MIO_Preislinie" = 'Tagesrad' WHERE "MIO_ID" = 1)"_s,
        uR"(INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Tour_Typ", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Start_Ort", "MIH_Ziel_Ort", "MIH_Kunde_Name", "MIH_created_DT")
            VALUES (120, 'See', 'angelegt', 'Auftrag', %1, %1, 'Laden', 'Laden', 'Gerber', %2))"_s.arg(Heute + 1).arg(Heute - 1)});
    Einstellen(u"Basis_Verleih_PlatzProFuhre"_s, u"3"_s);
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"120"_s);

    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    Ankreuzen(f->ui.CLBBereich, u"Fluss"_s);
    f->ui.CoBstartort->setFocus(); // leaving the areas refills the places
    Waehlen(f->ui.CoBstartort, u"Ufer"_s);
    Waehlen(f->ui.CoBzielort, u"Steg"_s);
    Klicken(f->ui.Baendern);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Aendern) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Gespeichert(uR"(SELECT "MIH_Bereich", "MIH_Start_Ort", "MIH_Ziel_Ort" FROM MIETHEAD WHERE "MIH_ID" = 120)"_s),
              u"Fluss, See|Ufer|Steg"_s);

    SeiteKlicken(f, 1);
    Klicken(f->ui.BzeileNeu);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    Waehlen(f->ui.CobPreislinie, u"Tagesrad"_s);
    Waehlen(f->ui.CobObjekt, u"Trekkingrad"_s);
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"1"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    Klicken(f->ui.BzeileNeu);
    ASSERT_NE(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();

    EXPECT_EQ(Gespeichert(uR"(SELECT "MIH_Anzahl_Fuhren", "MIH_Preis_Logistik", "MIH_Preis_Objekte" FROM MIETHEAD WHERE "MIH_ID" = 120)"_s),
              u"1|55|18"_s);
    EXPECT_EQ(f->ui.EpreisAuftrag_Logistik->text(), u"55,00 €"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// The invoice number on the page "Diverses": its button cannot be pressed for order 106 without an
// invoice and opens order 103's invoice 900 in the invoice window. While the invoice window holds
// a new entry, order 101's invoice 901 is not shown there, with that window's refusal; once the
// entry is cancelled it is.
TEST_F(MietheadVerweiseTest, RechnungsNrOeffnetDieRechnung)
{
    db().exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s);
    Einstellen(u"Basis_DebRech_FormShowDSvorHeute"_s, u"alle"_s);
    ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, [](bool ImHintergrund) { TFDebRech::Fensterzeigen(ImHintergrund); });
    db().exec(QStringList{
        uR"(INSERT INTO DEBRECHHEAD ("DRH_ID", "DRH_Zustand", "DRH_Kunde_Name2") VALUES (901, 'angelegt', 'Ruderclub'))"_s,
        uR"(UPDATE MIETHEAD SET "MIH_RECHNUNGSID" = 901 WHERE "MIH_ID" = 101)"_s});
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
    SeiteKlicken(f, 2);
    ASSERT_TRUE(f->ui.ERechnungsNr->leftButton()->isVisible());
    EXPECT_TRUE(f->ui.ERechnungsNr->text().isEmpty());
    EXPECT_FALSE(LinksKlicken(f->ui.ERechnungsNr));
    EXPECT_EQ(FensterRegister::Offen<TFDebRech>(), nullptr);

    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"103"_s);
    SeiteKlicken(f, 2);
    EXPECT_EQ(f->ui.ERechnungsNr->text(), u"900"_s);
    ASSERT_TRUE(LinksKlicken(f->ui.ERechnungsNr));
    TFDebRech* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Kopftabelle().FDQ->fieldByName(u"DRH_ID"_s)->asString(), u"900"_s);
    EXPECT_EQ(r->Kopftabelle().FDQ->recordCount(), 1);

    // Searching for orders empties the number: the button goes with it.
    Klicken(f->ui.Bsuchen);
    EXPECT_TRUE(f->ui.ERechnungsNr->text().isEmpty());
    EXPECT_FALSE(f->ui.ERechnungsNr->leftButton()->isEnabled());
    Klicken(f->ui.Babbrechen);

    // A new invoice being entered: the invoice window keeps it and says why.
    Klicken(r->ui.Bneu);
    ASSERT_EQ(r->Kopftabelle().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    SeiteKlicken(f, 2);
    EXPECT_EQ(f->ui.ERechnungsNr->text(), u"901"_s);
    dialoge->clear();
    ASSERT_TRUE(LinksKlicken(f->ui.ERechnungsNr));
    EXPECT_EQ(Meldungen(), QStringList{u"Der Datensatz im Fenster "_s + r->windowTitle()
                                       + u" kann nicht gezeigt werden, da dort ein Vorgang noch abgeschlossen oder "
                                         u"gespeichert werden muss."_s});
    EXPECT_EQ(r->Kopftabelle().AQ, AQ_Neu);
    Klicken(r->ui.Babbrechen);
    dialoge->clear();
    ASSERT_TRUE(LinksKlicken(f->ui.ERechnungsNr));
    EXPECT_EQ(r->Kopftabelle().FDQ->fieldByName(u"DRH_ID"_s)->asString(), u"901"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// "Als PDF speichern und anzeigen" (Ctrl+Alt+S) writes the contract's copy "MA_..." into the
// document folder and opens it; the "pdf" button appears with it and opens the copy; an order
// without a copy hides it.
TEST_F(MietheadVerweiseTest, PdfKopieZeigtDenPdfKnopf)
{
    TDruckUmgebung Druck;
    db().exec(QStringList{
        uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard") VALUES ('voll', 40000, 1900, TRUE))"_s,
        uR"(UPDATE MIETPREISLINIEN SET "MPL_UStBezeichnung" = 'voll')"_s});
    Einstellen(u"Basis_MIA_UStsatzTransportUndAufpreis"_s, u"voll"_s);
    Einstellen(u"Basis_OrdnerDokumente"_s, Druck.Dokumente());
    TFmiethead* f = Oeffnen();
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    EXPECT_FALSE(f->ui.B_PDFzeigen->isVisible());

    Taste(Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    const QStringList Dateien = QDir(Druck.Dokumente()).entryList(QDir::Files);
    ASSERT_EQ(Dateien.size(), 1);
    EXPECT_TRUE(Dateien[0].startsWith(u"MA_00000101_"_s)) << Dateien[0].toStdString();
    const QString Pfad = QDir(Druck.Dokumente()).filePath(Dateien[0]);
    EXPECT_EQ(Druck.Geoeffnet, QStringList{Pfad});
    EXPECT_TRUE(f->ui.B_PDFzeigen->isVisible());
    Klicken(f->ui.B_PDFzeigen);
    EXPECT_EQ(Druck.Geoeffnet, (QStringList{Pfad, Pfad}));

    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"106"_s);
    EXPECT_FALSE(f->ui.B_PDFzeigen->isVisible());
    ZeileKlicken(f, u"MIETHEAD"_s, u"MIH_ID"_s, u"101"_s);
    EXPECT_TRUE(f->ui.B_PDFzeigen->isVisible());
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

// "Kundendaten aus Zwischenablage lesen" (Ctrl+K) outside an entry is refused. In a new order it
// fills the customer, the river as the only area, the day and the note from the clipboard's marked
// lines; the name "Eva Neumann" without a first name gives both; the mobile number the clipboard
// lacks stays as typed. Saving stores them.
TEST_F(MietheadVerweiseTest, KundendatenAusDerZwischenablage)
{
    for (const auto& [Key, Marker] : {std::pair{"Anrede", "Anrede:"}, std::pair{"Name", "Name:"},
                                      std::pair{"Adresse", "Straße:"}, std::pair{"PLZ", "PLZ:"},
                                      std::pair{"Ort", "Ort:"}, std::pair{"Firma", "Firma:"},
                                      std::pair{"Mobil", "Handy:"}, std::pair{"Mail", "E-Mail:"},
                                      std::pair{"Bereich", "Revier:"}, std::pair{"Termin", "Datum:"},
                                      std::pair{"Bemerkung", "Notiz:"}})
        Einstellen(SchluesselClipboard + QString::fromLatin1(Key), QString::fromUtf8(Marker));
    const QDate Tag = TagNummerZuDatum(Heute + 10);
    QApplication::clipboard()->setText(u"Anrede: Frau\r\nName: Eva Neumann\r\nStraße: Seeweg 4\r\nPLZ: 29221\r\n"
                                       u"Ort: Celle\r\nFirma: Ruderclub\r\nE-Mail: eva@example.org\r\nRevier: Fluss\r\n"
                                       u"Datum: "_s
                                       + Tag.toString(u"dd.MM.yyyy"_s) + u"\r\nNotiz: zwei Kinder\r\n"_s);
    TFmiethead* f = Oeffnen();
    ASSERT_TRUE(MenueWaehlen(f, {u"Extras"_s, u"Kundendaten aus Zwischenablage lesen"_s}));
    EXPECT_EQ(Meldungen(), QStringList{u"Nur möglich, wenn ein Mietauftrag gerade neu angelegt oder geändert wird."_s});
    dialoge->clear();
    EXPECT_TRUE(f->ui.E_Kontaktname->text() != u"Neumann"_s);

    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu);
    Tippen(f->ui.E_KontaktMobil, u"0171 99"_s);
    QTest::keyClick(f->ui.E_KontaktMobil, Qt::Key_Tab);
    const QString Mobil = f->ui.E_KontaktMobil->text();
    Taste(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(f->ui.Cob_KontaktAnrede->currentText(), u"Frau"_s);
    EXPECT_EQ(f->ui.E_KontaktVorname->text(), u"Eva"_s);
    EXPECT_EQ(f->ui.E_Kontaktname->text(), u"Neumann"_s);
    EXPECT_EQ(f->ui.E_KontaktMobil->text(), Mobil);
    EXPECT_TRUE(Angekreuzt(f->ui.CLBBereich, u"Fluss"_s));
    EXPECT_FALSE(Angekreuzt(f->ui.CLBBereich, u"See"_s));
    EXPECT_EQ(static_cast<int>(f->ui.DTPstartdatum->value()), Heute + 10);
    EXPECT_EQ(static_cast<int>(f->ui.DTPzieldatum->value()), Heute + 10);
    Klicken(f->ui.Bneu);
    ASSERT_NE(f->Kopfzeilen().AQ, AQ_Neu) << Meldungen().join(u"|"_s).toStdString();
    EXPECT_EQ(Gespeichert(uR"(SELECT "MIH_Kunde_Anrede", "MIH_Kunde_Vorname", "MIH_Kunde_Adresse1", "MIH_Kunde_PLZ",
                                     "MIH_Kunde_Ort", "MIH_Kunde_RgName1", "MIH_Kunde_EMail", "MIH_Kunde_Mobil",
                                     "MIH_Bereich", "MIH_Start_Datum_Zahl", "MIH_Ziel_Datum_Zahl", "MIH_Info"
                              FROM MIETHEAD WHERE "MIH_Kunde_Name" = 'Neumann')"_s),
              u"Frau|Eva|Seeweg 4|29221|Celle|Ruderclub|eva@example.org|%1|Fluss|%2|%2|zwei Kinder"_s.arg(Mobil).arg(Heute + 10));
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"|"_s).toStdString();
}

} // namespace
} // namespace korv::test
