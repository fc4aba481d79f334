// A shop's first rental from an empty rental database, worked through the windows only: the
// harbour as its site and head office, a price line by the day and a canoe entered in their
// windows; a rental order for two canoes; its contract and packing list printed to PDF and read
// back; the invoice and the trip made from the order by the order list's pop-up.
#include "documents/tests/belegdruck_fenster_fixture.h"
#include "rental/tests/mietstammfenster_fixture.h"

#include "controls/FensterRegister.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Mietrechnung.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/tests/query_rows.h"
#include "documents/DebRechFenster.h"
#include "rental/EinsatzstellenFenster.h"
#include "rental/MietheadFenster.h"
#include "rental/MietobjektFenster.h"
#include "rental/MietpreislinienFenster.h"
#include "platform/ui/DateTimePicker.h"
#include "tests/support/Bedienung.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Extends the rental fixture with what printing and invoicing need: a print environment, a
// settings store filled with the shop's basics, and a dispatcher target for the invoices window.
// TearDown takes all of this back, so the next test starts without it.
class VermietungSzenario : public MietstammFensterTest {
protected:
    void SetUp() override
    {
        MietstammFensterTest::SetUp();
        // Has to exist before the settings loop, which stores its documents folder, and before the
        // two printers are saved through it.
        Druck = std::make_unique<TDruckUmgebung>();
        // The base fixture does not empty these tables, so it is done here and again in TearDown.
        // The rate's start 40000 is a day number on the scale where 46023 is 01.01.2026, which
        // puts it in 2009, so it is in force for an order dated today.
        db().exec(QStringList{u"DELETE FROM DEBRECHLINE"_s, u"DELETE FROM DEBRECHHEAD"_s, u"DELETE FROM UMSATZSTEUER"_s,
                              uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent", "UST_Standard")
                                  VALUES ('voll', 40000, 1900, TRUE))"_s,
                              u"DELETE FROM CONFIGALL"_s});
        GlobConfRecordsErzeugen();
        EinstellungsSpeicherEinsetzen();
        for (const auto& [Key, Wert] :
             {std::pair{u"Basis_Verleih_TourTypen"_s, u"(Anfrage)\r\nAuftrag"_s},
              std::pair{u"Basis_Verleih_TourZustand"_s, u"angelegt\r\nbestätigt\r\nGEBUCHT\r\nERLEDIGT"_s},
              std::pair{u"Firma_Name1"_s, u"Kanuhaus am Fluss"_s}, std::pair{u"Firma_AbkuerzungIntern"_s, u"KH"_s},
              std::pair{SchluesselMietUStTransport, u"voll"_s},
              std::pair{SchluesselMietRgTextAllgemein, u"Wir berechnen Ihnen:"_s},
              std::pair{u"Basis_DebRech_FormShowDSvorHeute"_s, u"alle"_s},
              std::pair{u"Basis_FRT_Zustand_Standard"_s, u"angelegt"_s},
              std::pair{u"Basis_OrdnerDokumente"_s, Druck->Dokumente()}})
            EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, Key, Wert);
        // Comes after the loop so that this read finds the values just written.
        GlobaleConfigsLesen();
        // The file names given here are the ones the test later searches for with "vertrag*.pdf"
        // and "packliste*.pdf".
        Druck->DruckerSpeichern(u"Mietvertrag"_s, u"vertrag.pdf"_s);
        Druck->DruckerSpeichern(u"MietPackliste"_s, u"packliste.pdf"_s);
        // Making an invoice from an order is expected to leave this window open. TearDown replaces
        // the target with an empty function.
        ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, [](bool ImHintergrund) { TFDebRech::Fensterzeigen(ImHintergrund); });
    }
    void TearDown() override
    {
        ProgFuncZielSetzen(u"Debitoren-Rechnungen"_s, {});
        db().exec(QStringList{u"DELETE FROM CONFIGALL"_s, u"DELETE FROM DEBRECHLINE"_s, u"DELETE FROM DEBRECHHEAD"_s,
                              u"DELETE FROM UMSATZSTEUER"_s});
        EinstellungsZugriff::InstanzSetzen(nullptr);
        GlobConfRecordsErzeugen();
        MietstammFensterTest::TearDown();
        Druck.reset();
    }
    static QStringList Zeilen(const QString& SQL) { return queryRows(db().connection(), SQL); }
    // The same button begins a record and stores it, so a stored record shows by its table having
    // left AQ_Neu after the click. A refused save does not stop the test; the failure prints the
    // messages the window gave.
    void Speichern(QAbstractButton* b, const TDatenfensterTabelle& T)
    {
        Klicken(b);
        EXPECT_NE(T.AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    }
    // The texts of the files printed under the pattern since the last look, each as one line.
    QStringList Gedruckt(const QString& Muster)
    {
        // The folder is taken from the path of a made-up file name; no file "x" has to exist.
        const QDir Ordner = QFileInfo(Druck->Datei(u"x"_s)).dir();
        QStringList Texte;
        // Sorted by name, so the order of the texts is stable. Runs of blanks and line breaks
        // shrink to one blank, which lets a search such as "2 Kanu" match across a break in the
        // printed layout.
        for (const QString& n : Ordner.entryList({Muster}, QDir::Files, QDir::Name))
            Texte << Druck->Abholen(n).simplified();
        return Texte;
    }

    std::unique_ptr<TDruckUmgebung> Druck;
};

// Each stage feeds the next: the order names the site, the canoe names the price line, and the
// invoice and the trip come from the order. The assertions stop the test where later steps would
// have nothing to work on.
TEST_F(VermietungSzenario, VomLeerenBestandZuVertragRechnungUndFahrt)
{
    // The harbour: the site and the shop's head office.
    auto* es = Oeffnen<TFeinsatzstellen>(u"Einsatzstellen"_s);
    ASSERT_NE(es, nullptr);
    // Search entry has to be left first, so that the next click begins a new site.
    if (es->Kopf().AQ == AQ_Suchen)
        Klicken(es->ui.Babbrechen);
    Klicken(es->ui.Bneu);
    Tippen(es->ui.Ename, u"Hafen"_s);
    Tippen(es->ui.Eposition, u"1"_s);
    ComboTippen(es->ui.CobBereich, u"See"_s);
    Haken(es->ui.CBBetriebssitz, true);
    Speichern(es->ui.Bneu, es->Kopf());
    // There is no WHERE, so the comparison also proves that exactly one site was stored.
    EXPECT_EQ(Zeilen(uR"(SELECT "ES_Name", "ES_Bereich", "ES_Betriebssitz" FROM EINSATZSTELLEN)"_s),
              QStringList{u"Hafen|See|true"_s});

    // A price line of 30,00 a day.
    auto* pl = Oeffnen<TFmietpreislinien>(u"Mietpreislinien"_s);
    ASSERT_NE(pl, nullptr);
    Klicken(pl->ui.Babbrechen);
    Klicken(pl->ui.Bneu);
    Tippen(pl->ui.EBeschreibung, u"Tagesmiete"_s);
    Waehlen(pl->ui.Cob_UST_Bezeichnung, u"voll"_s);
    Speichern(pl->ui.Bneu, pl->Kopf());
    // The rule entered next belongs to the price line selected here; its own page is never given
    // the name.
    ZeileKlicken(pl, u"MIETPREISLINIEN"_s, u"MPL_Text"_s, u"Tagesmiete"_s);
    SeiteKlicken(pl->ui.PCpreislinien, pl->ui.TS_MietPreisliniendetails);
    Klicken(K<QPushButton>(pl, u"BzeileNeu"_s));
    Tippen(pl->ui.Epreis, u"30"_s);
    // From one day on, each day costs 30. The order below starts and ends today, so one canoe
    // comes to 30,00 and two to 60,00.
    Tippen(pl->ui.EabEinheiten, u"1"_s);
    Waehlen(pl->ui.CobEinheit, u"Tag"_s);
    Speichern(K<QPushButton>(pl, u"BzeileNeu"_s), pl->Details());

    // Three canoes by that price line.
    auto* mo = Oeffnen<TFMietobjekt>(u"Mietobjekte"_s);
    ASSERT_NE(mo, nullptr);
    Klicken(mo->ui.Babbrechen);
    Klicken(mo->ui.Bneu);
    Tippen(mo->ui.EBezeichnung, u"Kanu"_s);
    Tippen(mo->ui.Ekurzbezeichnung, u"KA"_s);
    Tippen(mo->ui.EAnzahl, u"3"_s);
    Tippen(mo->ui.EPlatzVerbrauch, u"1"_s);
    Waehlen(mo->ui.CobPreislinie, u"Tagesmiete"_s);
    Speichern(mo->ui.Bneu, mo->Kopf());
    EXPECT_EQ(Zeilen(uR"(SELECT "MIO_Bezeichnung", "MIO_Anzahl", "MIO_Preislinie" FROM MIETOBJEKT)"_s),
              QStringList{u"Kanu|3|Tagesmiete"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // The order: today from the harbour back to it, for Lena Lindner.
    auto* f = Oeffnen<TFmiethead>(u"Mietauftrag"_s);
    ASSERT_NE(f, nullptr);
    if (f->Kopfzeilen().AQ == AQ_Suchen)
        Klicken(f->ui.Babbrechen);
    Klicken(f->ui.Bneu);
    ASSERT_EQ(f->Kopfzeilen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Ankreuzen(f->ui.CLBBereich, u"See"_s);
    // The old date is selected first so that typing replaces it, and Tab leaves the field as a
    // user would.
    for (ui::DateTimePicker* p : {f->ui.DTPstartdatum, f->ui.DTPzieldatum}) {
        p->setFocus();
        p->selectAll();
        QTest::keyClicks(p, QDate::currentDate().toString(u"dd.MM.yyyy"_s));
        QTest::keyClick(p, Qt::Key_Tab);
    }
    ComboTippen(f->ui.CoBstartort, u"Hafen"_s);
    ComboTippen(f->ui.CoBzielort, u"Hafen"_s);
    Tippen(f->ui.E_KontaktVorname, u"Lena"_s);
    Tippen(f->ui.E_Kontaktname, u"Lindner"_s);
    Speichern(f->ui.Bneu, f->Kopfzeilen());
    const QStringList Auftrag =
        Zeilen(uR"(SELECT "MIH_ID", "MIH_Zustand", "MIH_Bereich", "MIH_Start_Ort", "MIH_Ziel_Ort", "MIH_Kunde_Name" FROM MIETHEAD)"_s);
    ASSERT_EQ(Auftrag.size(), 1);
    // The ID is generated, so it is split off and kept for the invoice and the trip. A row
    // "7|angelegt|See|Hafen|Hafen|Lindner" gives "7" here and the rest for the comparison.
    const QString ID = Auftrag[0].section(u'|', 0, 0);
    EXPECT_EQ(Auftrag[0].section(u'|', 1), u"angelegt|See|Hafen|Hafen|Lindner"_s);

    // Two canoes, on the page of the objects.
    SeiteKlicken(f->ui.PCmiethead, f->ui.TS_MietLine);
    Klicken(f->ui.BzeileNeu);
    ASSERT_EQ(f->Zeilen().AQ, AQ_Neu) << Meldungen().join(u'|').toStdString();
    Waehlen(f->ui.CobPreislinie, u"Tagesmiete"_s);
    Waehlen(f->ui.CobObjekt, u"Kanu"_s);
    Tippen(f->ui.CobObjektAnzahl->lineEdit(), u"2"_s);
    QTest::keyClick(f->ui.CobObjektAnzahl->lineEdit(), Qt::Key_Tab);
    // Checked before saving: the window itself works out 2 x 30,00 from the price line and the
    // count.
    EXPECT_EQ(f->ui.EObjektPreisTotal->text(), u"60,00 €"_s);
    Speichern(f->ui.BzeileNeu, f->Zeilen());
    // The object's ID is generated, so the query asks whether one was stored, not which.
    EXPECT_EQ(Zeilen(uR"(SELECT "MIL_Objekt_ID" > 0, "MIL_Preislinie_Text", "MIL_Anzahl" FROM MIETLINE)"_s),
              QStringList{u"true|Tagesmiete|2"_s});
    EXPECT_EQ(ListenSpalten(f->ui.DBG_MietLine, {u"Objekt"_s, u"Gesamtpreis"_s}), QStringList{u"Kanu|60,00 €"_s});
    // The order entered for today stays in its list (no setting says how far back it reaches) and
    // shows the objects' price its line gave it.
    EXPECT_EQ(ListenSpalten(f->ui.DBG_Miethead, {u"Preis Objekte"_s, u"Preis Total"_s}),
              QStringList{u"60,00 €|60,00 €"_s});
    // Equal to the objects' price, so nothing for transport has been added.
    EXPECT_EQ(f->ui.EpreisAuftrag_Total->text(), u"60,00 €"_s);
    SeiteKlicken(f->ui.PCmiethead, f->ui.TS_Miethead);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // The contract and the packing list, printed and read back.
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Mietvertrag"_s, u"Drucken"_s}));
    const QStringList Vertrag = Gedruckt(u"vertrag*.pdf"_s);
    ASSERT_FALSE(Vertrag.isEmpty());
    for (const QString& Teil : {u"Mietvertrag"_s, u"\"Kanuhaus am Fluss\""_s, u"und dem Mieter: Lena Lindner"_s, u"Kanu"_s,
                                u"Tagesmiete"_s, u"60,00 €"_s, u"USt Transport und Aufpreis %"_s})
        EXPECT_TRUE(Vertrag[0].contains(Teil)) << Teil.toStdString() << "\n" << Vertrag[0].toStdString();
    ASSERT_TRUE(MenueWaehlen(f, {u"Report"_s, u"Packliste"_s, u"Drucken"_s}));
    const QStringList Pack = Gedruckt(u"packliste*.pdf"_s);
    // Exactly one file is expected here, while the contract may leave several, of which the first
    // by name is read.
    ASSERT_EQ(Pack.size(), 1);
    EXPECT_TRUE(Pack[0].contains(u"2 Kanu"_s)) << Pack[0].toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u'|').toStdString();

    // The invoice and the trip, from the order list's pop-up.
    const auto RechtsKlick = [f] {
        // By the second call the invoices window has opened, so the order window is brought back
        // to the front before the click.
        f->activateWindow();
        TDBGrid_plus* g = f->ui.DBG_Miethead;
        // Clicks the middle of the list's current row, which is the order just entered.
        korv::test::Klicken(g->viewport(), g->visualRect(g->currentIndex()).center(), Qt::RightButton);
    };
    RechtsKlick();
    // The answer is set before the click because the question comes up while the menu action is
    // still running.
    dialoge->answer(ui::DialogButton::Yes);
    ASSERT_TRUE(MenuePunktKlicken(u"Rechnung erzeugen"_s));
    ASSERT_EQ(Meldungen().size(), 1) << Meldungen().join(u'|').toStdString();
    // The test never opens this window itself, so finding it registered shows that the menu action
    // did.
    auto* r = FensterRegister::Offen<TFDebRech>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ui.E_Herkunft_Nr->text(), ID);
    EXPECT_EQ(r->ui.E_KontaktRgName2->text(), u"Lindner"_s);
    // The gross amount equals the order's total, so tax is contained in the 60,00 and not added to
    // it.
    EXPECT_EQ(r->ui.E_BetragRechung_Brutto->text(), u"60,00"_s);
    // Sorted by the text, which puts "Kanu" before "Logistik". The logistics line is there
    // although it adds nothing to the amount.
    EXPECT_EQ(Zeilen(uR"(SELECT "DRL_Menge", "DRL_Text1" FROM DEBRECHLINE ORDER BY 2)"_s),
              (QStringList{u"2|Kanu"_s, u"1|Logistik"_s}));

    // Drops the invoice's message, so that the count of one below belongs to the trip alone.
    dialoge->clear();
    RechtsKlick();
    ASSERT_TRUE(MenuePunktKlicken(u"Betriebsfahrt erzeugen"_s));
    ASSERT_EQ(Meldungen().size(), 1);
    EXPECT_TRUE(Meldungen()[0].contains(u"\r\n1 Datensätze erzeugt.\r\n"_s)) << Meldungen()[0].toStdString();
    // Start and destination are both the harbour, so the trip is stored as a round trip, with the
    // order's ID as its origin.
    EXPECT_EQ(Zeilen(uR"(SELECT "FRT_Startort", "FRT_ZielOrt", "FRT_RoundTrip", "FRT_Herkunft_ID" FROM FAHRT)"_s),
              QStringList{u"Hafen|Hafen|true|"_s + ID});
}

} // namespace
} // namespace korv::test
