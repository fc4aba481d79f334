// VAT rates by day, gross and net both ways, a document line with surcharges, the VAT breakdown
// and the sale and purchase prices by quantity and date, on a real database.
#include "core/Datenfelder.h"
#include "controls/business/UStPreisControls.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/business/UStPreise.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// A binding of the field to the control, as a data window's creation makes it.
TDatControlRec Gebunden(const QString& Feld, const QWidget& Control)
{
    TDatControlRec r = test::Bindung(Feld);
    // The name is copied at this moment, so the control must already have its object name. A
    // control named afterwards would leave a record that points to no control.
    r.EditCtrl = Control.objectName();
    r.Controltyp = qobject_cast<const QComboBox*>(&Control) ? TControltyp::cob : TControltyp::e;
    return r;
}

// The fixture keeps one database for the whole suite and empties its five tables before each test,
// so a test has to insert the rows it relies on. The connection and the clock are global settings
// that SetUp makes and TearDown takes back.
class UStPreiseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        db() = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db(), {u"UMSATZSTEUER"_s, u"ARTIKELVK"_s, u"ARTIKELEK"_s, u"ARTIKEL"_s,
                                      u"LIEFERANT"_s});
    }
    // The holder is a static that would otherwise live until the program ends. Resetting it here
    // closes the database together with the suite.
    static void TearDownTestSuite() { db().reset(); }
    void SetUp() override
    {
        SQLDatenbankSetzen(&db()->connection());
        // The clock stands still at day 50000, a quarter of the day gone. Lookups without a date
        // therefore give the same result on whatever day the tests run.
        SQLUmgebung.Jetzt = [] { return 50000.25; };
        for (const char* t : {"UMSATZSTEUER", "ARTIKELVK", "ARTIKELEK", "ARTIKEL", "LIEFERANT"})
            db()->exec(u"DELETE FROM "_s + QString::fromLatin1(t));
    }
    void TearDown() override
    {
        SQLUmgebung.Jetzt = nullptr;
        SQLDatenbankSetzen(nullptr);
    }
    // The static inside the function is created on first use and handed out by reference, so that
    // the suite's setup can fill it and its teardown can empty it.
    static std::unique_ptr<test::TestDatabase>& db()
    {
        static std::unique_ptr<test::TestDatabase> instance;
        return instance;
    }
    // Prozent is given in hundredths of a percent: 1900 stands for 19.00 %. AbTag is the day
    // number from which the rate applies, and Standard marks the row as the default rate.
    static void Satz(const QString& Name, int AbTag, int Prozent, bool Standard = false)
    {
        db()->exec(u"INSERT INTO UMSATZSTEUER (\"UST_Bezeichnung\", \"UST_Datum_Ab\", \"UST_Prozent\", "
                   "\"UST_Standard\") VALUES ('%1', %2, %3, %4)"_s
                       .arg(Name).arg(AbTag).arg(Prozent).arg(Standard ? u"TRUE"_s : u"FALSE"_s));
    }
    // The test framework builds a new fixture object for each test, so the list of recorded
    // messages starts empty every time.
    ui::ScriptedDialogs dialoge_;
};

// One edit is the source and the other two are computed from it. Gross 10,00 at 7 % gives 10 /
// 1.07 = 9.3458, rounded to 9,35, and the tax of 0,65 is what is missing to 10,00. Net 0,10 at 19
// % gives 0.119, so gross 0,12 and tax 0,02. In each case net plus tax must equal gross to the
// cent.
TEST_F(UStPreiseTest, GrossAndNetBothWaysWithCentsThatAddUp)
{
    struct Fall {
        const char* Netto;
        const char* Brutto;
        int Satz;
        // Tells which edit is the source: true computes gross from net, false net from gross. The
        // edit to be computed starts empty in the cases below.
        bool VonNetto;
        const char* NettoErwartet;
        const char* BruttoErwartet;
        const char* UStErwartet;
    };
    const Fall Faelle[] = {
        {"100,00", "", 1900, true, "100,00", "119,00", "19,00"},
        {"", "119,00", 1900, false, "100,00", "119,00", "19,00"},
        {"", "10,00", 700, false, "9,35", "10,00", "0,65"},
        {"9,35", "", 700, true, "9,35", "10,00", "0,65"},
        {"", "107,00", 700, false, "100,00", "107,00", "7,00"},
        {"0,10", "", 1900, true, "0,10", "0,12", "0,02"},
        {"", "1000,00", 1900, false, "840,34", "1000,00", "159,66"},
    };
    for (const Fall& f : Faelle) {
        // The edits are created anew for each case, so no result of the case before can pass for a
        // computed one.
        QLineEdit Netto(QString::fromUtf8(f.Netto)), Brutto(QString::fromUtf8(f.Brutto)), USt;
        BruttoNettoRechnen(&Brutto, &Netto, &USt, f.Satz, f.VonNetto);
        SCOPED_TRACE(std::string(f.Netto) + " / " + f.Brutto);
        EXPECT_EQ(Netto.text(), QString::fromUtf8(f.NettoErwartet));
        EXPECT_EQ(Brutto.text(), QString::fromUtf8(f.BruttoErwartet));
        EXPECT_EQ(USt.text(), QString::fromUtf8(f.UStErwartet));
    }
}

// The valid rate is the one with the latest start day that is not after the asked day. Day
// fractions do not count: 43999.9 still belongs to day 43999 and gives 1600, while 44000.75 is day
// 44000 and gives 1900.
TEST_F(UStPreiseTest, RateIsTheOneValidOnTheAskedDayWhateverTheRowOrder)
{
    // Same rates stored in both orders under two names: the database's order must not matter.
    Satz(u"Voll"_s, 40000, 1600);
    Satz(u"Voll"_s, 44000, 1900);
    Satz(u"Andersrum"_s, 44000, 1900);
    Satz(u"Andersrum"_s, 40000, 1600);
    Satz(u"Ermaessigt"_s, 0, 700); // a row without start day never qualifies
    struct Fall {
        const char* Name;
        double Datum;
        int Erwartet;
    };
    const Fall Faelle[] = {
        {"Voll", 40000, 1600},       {"Voll", 43999.9, 1600}, {"Voll", 44000, 1900},
        {"Voll", 44000.75, 1900},    {"Andersrum", 43999, 1600}, {"Andersrum", 45000, 1900},
        {"Voll", 0, 1900}, // no date: today (day 50000)
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(std::string(f.Name) + " " + std::to_string(f.Datum));
        EXPECT_EQ(UStSatzAktuell(QString::fromLatin1(f.Name), f.Datum), f.Erwartet);
    }
    // These lookups must throw: one day before the first rate, a name whose single row has no
    // start day, an unknown name, a blank name and a null name.
    const std::pair<QString, double> Fehler[] = {
        {u"Voll"_s, 39999}, {u"Ermaessigt"_s, 45000}, {u"Gibtsnicht"_s, 45000}, {u"  "_s, 45000}, {{}, 45000}};
    for (const auto& [Name, Datum] : Fehler) {
        try {
            UStSatzAktuell(Name, Datum);
            // This line is reached only when the lookup returned instead of throwing, so a missing
            // error is reported as a failure for that name.
            ADD_FAILURE() << "kein Fehler für " << Name.toStdString();
        } catch (const UStFehler& e) {
            EXPECT_FALSE(e.meldung().isEmpty());
            // A blank or null name has its own message, because there is nothing to quote. The
            // other messages must contain the asked name in quotation marks.
            if (Name.trimmed().isEmpty())
                EXPECT_EQ(e.meldung(), UStMeldungOhneName);
            else
                EXPECT_TRUE(e.meldung().contains(u"\""_s + Name + u"\""_s)) << e.meldung().toStdString();
        }
    }
    // The same name leads to different divisors by day: 116 / 1.16 on day 41000 and 119 / 1.19
    // from day 44000 on, both 100.
    EXPECT_NEAR(NettoAusBruttoNachUStName(u"Voll"_s, 116.0, 41000), 100.0, 1e-9);
    EXPECT_NEAR(NettoAusBruttoNachUStName(u"Voll"_s, 119.0, 44000), 100.0, 1e-9);
}

TEST_F(UStPreiseTest, UnknownVatNameIsShownAndLeavesTheEditsAlone)
{
    Satz(u"Voll"_s, 40000, 1900, true);
    QLineEdit Netto(u"50,00"_s), Brutto(u"70,00"_s), USt(u"20,00"_s);
    // "Vol" is the beginning of the stored "Voll", so the call also shows that a partial name
    // finds no rate. The result is false, one message appears and the three edits keep their
    // texts.
    EXPECT_FALSE(BruttoNettoNachUStName(u"Vol"_s, &Brutto, &Netto, 45000, &USt, true));
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_TRUE(dialoge_.asked()[0].text.contains(u"\"Vol\""_s));
    EXPECT_EQ(Netto.text(), u"50,00"_s);
    EXPECT_EQ(Brutto.text(), u"70,00"_s);
    EXPECT_EQ(USt.text(), u"20,00"_s);

    // The last argument makes net the source. The untouched 50,00 becomes 50 * 1.19 = 59,50 gross
    // with 9,50 tax, which replaces the old 70,00 and 20,00.
    EXPECT_TRUE(BruttoNettoNachUStName(u"Voll"_s, &Brutto, &Netto, 45000, &USt, true));
    EXPECT_EQ(Brutto.text(), u"59,50"_s);
    EXPECT_EQ(USt.text(), u"9,50"_s);

    QString Name;
    UStStandardName(Name);
    EXPECT_EQ(Name, u"Voll"_s);
    // The default rate is returned in percent, 19.0, although the row holds it as 1900.
    EXPECT_DOUBLE_EQ(UStStandardProzent(), 19.0);
    QComboBox CoB;
    // Filling an empty box selects its first entry, here "Ermaessigt". The switch to "Voll" below
    // must therefore come from the call.
    CoB.addItems({u"Ermaessigt"_s, u"Voll"_s});
    UStStandardWaehlen(&CoB);
    EXPECT_EQ(CoB.currentText(), u"Voll"_s);

    // The percent edit follows the invoice date of the window's records, and both controls'
    // values are taken into their records.
    Satz(u"Voll"_s, 30000, 1600);
    QLineEdit Prozent;
    Prozent.setObjectName(u"E_Pos_USt_ProzentZahl"_s);
    CoB.setObjectName(u"CoB_Pos_USt"_s);
    // Record 0 is an empty placeholder, so the bound fields start at index 1. The invoice day
    // 35000 lies between the start days 30000 and 40000, which gives 16,00; taking today's day
    // 50000 instead would give 19,00.
    TDatContRecArray Recs{TDatControlRec{}, test::Bindung(u"DRH_Rechnungsdatum"_s, 35000),
                          Gebunden(u"DRL_USt_ProzentZahl"_s, Prozent), Gebunden(u"DRL_USt_Bezeichnung"_s, CoB)};
    UStProzentEintragen(&CoB, &Prozent, Recs);
    EXPECT_EQ(Prozent.text(), u"16,00"_s);
    EXPECT_EQ(Recs[2].Wert, QVariant(16.0)); // a floating-point field holds the number
    EXPECT_EQ(Recs[3].Wert.toString(), u"Voll"_s);
    CoB.setCurrentIndex(0); // "Ermaessigt" has no rate
    UStProzentEintragen(&CoB, &Prozent, Recs);
    // A name without a rate clears the edit and its record. It does not write 0,00, which would
    // look like a valid rate of zero.
    EXPECT_EQ(Prozent.text(), QString());
    EXPECT_EQ(Recs[2].Wert.toString(), QString());
}

// SetUp has emptied the table and this test inserts nothing. The edit starts at 19,00, so the 0,00
// expected below must have been written by the call. The records are empty as well: there is
// neither an invoice date to read nor a record to fill.
TEST_F(UStPreiseTest, EmptyVatTableGivesZeroPercentWithAHint)
{
    QComboBox CoB;
    CoB.addItem(u"Voll"_s);
    QLineEdit Prozent(u"19,00"_s);
    TDatContRecArray Recs;
    UStProzentEintragen(&CoB, &Prozent, Recs);
    EXPECT_EQ(Prozent.text(), u"0,00"_s);
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_EQ(dialoge_.asked()[0].text.trimmed().toStdString(),
              std::string("Es sind noch keine Datensätze für Umsatzsteuer vorhanden. Bitte geben Sie sie in Fenster: "
                          "Umsatzsteuer ein."));
    EXPECT_DOUBLE_EQ(UStStandardProzent(), 0.0);
}

// The controls of one document line with the records bound to them. C holds pointers to members of
// the same object; they stay valid because widgets cannot be copied and so neither can this
// struct.
struct Zeile {
    QComboBox Einheit, AufpreisTyp;
    QLineEdit Menge, Prozent, Brutto1, Netto1, AufBrutto, AufNetto, ZBrutto, ZNetto, ZUSt;
    TPositionsControls C;
    TDatContRecArray Recs;
    Zeile()
    {
        // The first entry becomes the current one, so a new line starts with "Stück". The box for
        // the surcharge type stays empty until a recompute fills it.
        Einheit.addItems({u"Stück"_s, u"Meter"_s});
        const std::pair<QWidget*, const char*> Namen[] = {
            {&Einheit, "CoB_Pos_Einheit"}, {&AufpreisTyp, "CoB_Pos_AufpreisTyp"}, {&Menge, "E_Pos_Menge"},
            {&Prozent, "E_Pos_USt_ProzentZahl"}, {&Brutto1, "E_Pos_Brutto_1Einheit"},
            {&Netto1, "E_Pos_Netto_1Einheit"}, {&AufBrutto, "E_Pos_Aufpreis_Brutto"},
            {&AufNetto, "E_Pos_Aufpreis_Netto"}};
        // The names must be set before the records are built, because Gebunden copies them.
        for (const auto& [w, n] : Namen)
            w->setObjectName(QString::fromLatin1(n));
        // The tests address these records by position: 1 is the unit, 2 the surcharge type, 3 the
        // gross unit price and 4 the gross surcharge. Index 0 is an empty placeholder.
        Recs = {TDatControlRec{}, Gebunden(u"DRL_Einheit"_s, Einheit), Gebunden(u"DRL_AufpreisTyp"_s, AufpreisTyp),
                Gebunden(u"DRL_Brutto_1Einheit"_s, Brutto1), Gebunden(u"DRL_Brutto_Aufpreis"_s, AufBrutto)};
        // The values are assigned by position, so their order must follow the member order of
        // TPositionsControls.
        C = {AQ_Aendern, nullptr, true, &Einheit, &AufpreisTyp, &Menge, &Prozent, &Brutto1, &Netto1,
             &AufBrutto, &AufNetto, &ZBrutto, &ZNetto, &ZUSt};
    }
    QString Wert(int i) const { return Recs[i].Wert.toString(); }
};

// Three units at 10,00 net with a surcharge of 2,00 at 19 %. Charged once for the whole quantity,
// the net total is 3 * 10 + 2 = 32,00 and gross 38,08. Charged per unit, it is 3 * (10 + 2) =
// 36,00 and gross 42,84.
TEST_F(UStPreiseTest, DocumentLineWithSurchargeOnceOrPerUnit)
{
    struct Fall {
        const char* Typ; // surcharge type chosen before the recompute
        double Netto, Brutto, USt;
    };
    const Fall Faelle[] = {
        {"Gesamtmenge", 32.00, 38.08, 6.08},
        {"Stück", 36.00, 42.84, 6.84},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Typ);
        Zeile z;
        z.Menge.setText(u"3"_s);
        z.Prozent.setText(u"19,00"_s);
        z.Netto1.setText(u"10,00"_s);
        // The first argument is the control just left and decides what is recomputed. Net 10,00
        // becomes gross 11,90 here, and the gross value goes into record 3.
        PositionsbetraegeBerechnen(&z.Netto1, z.Recs, nullptr, z.C); // net unit price left
        z.AufNetto.setText(u"2,00"_s);
        z.C.Voll = false;
        PositionsbetraegeBerechnen(&z.AufNetto, z.Recs, nullptr, z.C); // builds the surcharge types
        // The test stops here if the two types are missing, since choosing a text that is not in
        // the list would change nothing below.
        ASSERT_EQ(z.AufpreisTyp.count(), 2);
        z.AufpreisTyp.setCurrentText(QString::fromUtf8(f.Typ));
        z.C.Voll = true;
        // The same edit is left once more, now with a type chosen. The recompute has to keep that
        // choice and build the totals from it.
        PositionsbetraegeBerechnen(&z.AufNetto, z.Recs, nullptr, z.C);
        EXPECT_EQ(z.Brutto1.text(), u"11,90"_s);
        EXPECT_EQ(z.Recs[3].Wert, QVariant(11.9)); // taken when the net unit price was left
        EXPECT_EQ(z.Recs[4].Wert, QVariant(2.38)); // and the gross surcharge when its net edit was left
        EXPECT_EQ(z.Wert(2), QString::fromUtf8(f.Typ));
        EXPECT_EQ(z.AufBrutto.text(), u"2,38"_s);
        EXPECT_EQ(z.AufpreisTyp.currentText(), QString::fromUtf8(f.Typ));
        // The expected text is made from a number with a decimal point and two places, which is
        // then turned into a comma: 32 becomes "32,00 €".
        EXPECT_EQ(z.ZNetto.text(), u"%1 €"_s.arg(QString::number(f.Netto, 'f', 2).replace(u'.', u',')));
        EXPECT_EQ(z.ZBrutto.text(), u"%1 €"_s.arg(QString::number(f.Brutto, 'f', 2).replace(u'.', u',')));
        EXPECT_EQ(z.ZUSt.text(), u"%1 €"_s.arg(QString::number(f.USt, 'f', 2).replace(u'.', u',')));
    }
}

TEST_F(UStPreiseTest, DocumentLineWithoutSurchargeOrUnit)
{
    Zeile z;
    // With no unit selected the box shows nothing, so the "Stück" expected below must have been
    // set by the recompute.
    z.Einheit.setCurrentIndex(-1);
    z.Menge.setText(u"2"_s);
    z.Prozent.setText(u"7,00"_s);
    z.Brutto1.setText(u"10,00"_s);
    z.AufBrutto.setText(u"0"_s);
    PositionsbetraegeBerechnen(&z.AufBrutto, z.Recs, nullptr, z.C);
    // A surcharge of 0 leaves the type open until the totals need one: "Stück" is then taken.
    EXPECT_EQ(z.Einheit.currentText(), u"Stück"_s);
    EXPECT_EQ(z.Wert(1), u"Stück"_s);
    EXPECT_EQ(z.Netto1.text(), u"9,35"_s);
    EXPECT_EQ(z.ZBrutto.text(), u"20,00 €"_s);
    // The net total is the rounded unit price times the quantity: 10 / 1.07 = 9,35, times 2 is
    // 18,70. Dividing the gross total of 20,00 would give 18,69. The tax of 1,30 is the difference
    // to the gross total.
    EXPECT_EQ(z.ZNetto.text(), u"18,70 €"_s);
    EXPECT_EQ(z.ZUSt.text(), u"1,30 €"_s);

    Zeile n;
    n.AufBrutto.setText(u"0,00"_s);
    n.C.Voll = false;
    PositionsbetraegeBerechnen(&n.AufBrutto, n.Recs, nullptr, n.C);
    // Without the totals nothing needs a type, so a surcharge of zero leaves the selection open.
    EXPECT_EQ(n.AufpreisTyp.currentIndex(), -1);

}

TEST_F(UStPreiseTest, VatBreakdownLinesAddUpToTheTotal)
{
    QString Text;
    // The amounts are gross. 100 holds 100 - 100 / 1.19 = 15,97 tax and 50 at 7 % holds 3,27,
    // together 19,24, which leaves 150 - 19,24 = 130,76 net. The second argument chooses between
    // this long wording and the short one.
    UStAufteilungText({{19.0, 100.0}, {7.0, 50.0}}, false, Text);
    EXPECT_EQ(Text, u"Umsatzsteuer: 19,00% in 100,00 entsprechen 15,97 \r\n"
                    "7,00% in 50,00 entsprechen 3,27 \r\n"
                    "\r\nNetto-Betrag total: 130,76 \r\nUmsatzsteuer-Betrag total: 19,24 "_s);
    UStAufteilungText({{19.0, 119.0}}, true, Text);
    EXPECT_EQ(Text, u"19,00% in 119,00 : 19,00 \r\nNetto total: 100,00 \r\nUSt total: 19,00 "_s);
    UStAufteilungText({}, true, Text);
    EXPECT_EQ(Text, u"Netto total: 0,00 \r\nUSt total: 0,00 "_s);
    // Three lines whose rounded amounts would overshoot by a cent.
    UStAufteilungText({{19.0, 0.10}, {19.0, 0.10}, {19.0, 0.10}}, true, Text);
    // Each line holds 0.01597 tax, which alone would round to 0,02 and add up to 0,06. The tax on
    // the sum is 0.0479, so the total is 0,05 and one line has to show 0,01.
    EXPECT_TRUE(Text.contains(u"USt total: 0,05 "_s)) << Text.toStdString();
    EXPECT_TRUE(Text.contains(u"0,10 : 0,01 \r\n"_s)) << Text.toStdString();

    // Upper and lower case and a leading blank make no difference to the kind of document.
    EXPECT_TRUE(IstRechnungOderMietauftrag(u" debitoren-rechnung"_s));
    EXPECT_FALSE(IstRechnungOderMietauftrag(u"Auftrag"_s));
}

TEST_F(UStPreiseTest, SalePriceByQuantityTierAndDate)
{
    // The net price needs this rate: 119 / 1.19 = 100. The other kinds of price are read without
    // it.
    Satz(u"Voll"_s, 40000, 1900);
    // Line 2 (tier 10) is stored before line 1 (tier 1); both start on the same day.
    db()->exec(QStringList{
        u"INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_UStBezeichnung\", \"ARTVK_AbDatum\", "
        "\"ARTVK_BisDatum\", \"ARTVK_AbMenge\", \"ARTVK_Preis\", \"ARTVK_StreichPreis\") VALUES "
        "(7, 2, 'Voll', 45000, NULL, 10, 95.20, 120)"_s,
        u"INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_UStBezeichnung\", \"ARTVK_AbDatum\", "
        "\"ARTVK_BisDatum\", \"ARTVK_AbMenge\", \"ARTVK_Preis\", \"ARTVK_StreichPreis\") VALUES "
        "(7, 1, 'Voll', 45000, NULL, 1, 119, 130)"_s,
        u"INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_UStBezeichnung\", \"ARTVK_AbDatum\", "
        "\"ARTVK_BisDatum\", \"ARTVK_AbMenge\", \"ARTVK_Preis\") VALUES "
        "(7, 3, 'Voll', 46000, 46010, NULL, 99)"_s,
        u"INSERT INTO ARTIKELVK (\"ARTVK_ID\", \"ARTVK_Zeile\", \"ARTVK_UStBezeichnung\", \"ARTVK_AbDatum\", "
        "\"ARTVK_Preis\") VALUES (8, 1, 'Fehlt', 45000, 50)"_s,
    });
    struct Fall {
        QChar Art;
        double Menge, Datum, Preis;
    };
    // Kind '1' is the gross price, 'n' the net price and 's' the struck-out price; an unknown kind
    // gives 0. The row starting on day 46000 has no minimum quantity and so counts for quantity 5,
    // but only up to and including day 46010.
    const Fall Faelle[] = {
        {u'1', 20, 45500, 95.20},   // both tiers valid: the higher tier
        {u'1', 5, 45500, 119.0},    // only tier 1
        {u'1', 0.5, 45500, 0.0},    // below every tier
        {u'1', 5, 44999, 0.0},      // before the start
        {u'1', 5, 46000, 99.0},     // the later start day wins
        {u'1', 5, 46010.8, 99.0},   // the end day itself, late in the day
        {u'1', 5, 46011, 119.0},    // after the end: the earlier row again
        {u'n', 5, 45500, 100.0},
        {u's', 20, 45500, 120.0},
        {u'x', 5, 45500, 0.0},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(std::to_string(f.Menge) + " " + std::to_string(f.Datum));
        EXPECT_NEAR(ArtikelVKPreis(7, f.Art, f.Menge, f.Datum), f.Preis, 1e-9);
    }
    // Article 8 names a VAT rate that does not exist. The net price cannot be computed and throws,
    // while the gross price below needs no rate and is still found.
    EXPECT_THROW(ArtikelVKPreis(8, u'n', 1, 45500), UStFehler);
    EXPECT_DOUBLE_EQ(ArtikelVKPreis(8, u'1', 1, 45500), 50.0);
}

// Supplier 12 is stored before supplier 11 at the same price of 7.50, so the expected 11 cannot
// come from the order of the rows. The price of 6.00 applies from a quantity of 10.
TEST_F(UStPreiseTest, PurchasePriceAndCheapestSupplier)
{
    db()->exec(QStringList{
        u"INSERT INTO LIEFERANT (\"LFT_Kontakt_ID\", \"LFT_Kurzname\") VALUES (11, 'Radgross')"_s,
        u"INSERT INTO LIEFERANT (\"LFT_Kontakt_ID\", \"LFT_Kurzname\") VALUES (12, 'Speiche')"_s,
        u"INSERT INTO LIEFERANT (\"LFT_Kontakt_ID\", \"LFT_Kurzname\") VALUES (13, 'Kette')"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\") VALUES (1)"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_HauptlieferantID\") VALUES (2, 13)"_s,
        u"INSERT INTO ARTIKELEK (\"ARTEK_ID\", \"ARTEK_Zeile\", \"ARTEK_Lieferant\", \"ARTEK_LieferantBestNr\", "
        "\"ARTEK_AbDatum\", \"ARTEK_Preis\") VALUES (1, 1, 13, 'K-1', 45000, 9.00)"_s,
        u"INSERT INTO ARTIKELEK (\"ARTEK_ID\", \"ARTEK_Zeile\", \"ARTEK_Lieferant\", \"ARTEK_LieferantBestNr\", "
        "\"ARTEK_AbDatum\", \"ARTEK_Preis\") VALUES (1, 2, 12, 'S-1', 45000, 7.50)"_s,
        u"INSERT INTO ARTIKELEK (\"ARTEK_ID\", \"ARTEK_Zeile\", \"ARTEK_Lieferant\", \"ARTEK_LieferantBestNr\", "
        "\"ARTEK_AbDatum\", \"ARTEK_Preis\") VALUES (1, 3, 11, 'R-1', 45000, 7.50)"_s,
        u"INSERT INTO ARTIKELEK (\"ARTEK_ID\", \"ARTEK_Zeile\", \"ARTEK_Lieferant\", \"ARTEK_LieferantBestNr\", "
        "\"ARTEK_AbDatum\", \"ARTEK_AbMenge\", \"ARTEK_Preis\") VALUES (1, 4, 13, 'K-10', 45000, 10, 6.00)"_s,
    });
    QString Nr;
    // A value no result may have, so that the price checked below must have been written by the
    // call.
    double Preis = -5;
    EXPECT_TRUE(LieferantenPreis(13, 1, Nr, 1, 45100, Preis));
    EXPECT_EQ(Nr, u"K-1"_s);
    EXPECT_DOUBLE_EQ(Preis, 9.0);
    // Day 44000 lies before the start day 45000. Besides returning false, the call resets the
    // order number and the price left from the successful one.
    EXPECT_FALSE(LieferantenPreis(13, 1, Nr, 1, 44000, Preis));
    EXPECT_EQ(Nr, QString());
    EXPECT_DOUBLE_EQ(Preis, 0.0);

    int Lft = 0;
    QString Name;
    EXPECT_TRUE(GuenstigsterLieferant(1, Lft, Name, 1, 45100, Nr, Preis));
    EXPECT_EQ(Lft, 11); // same price as 12: the lower supplier number stays
    EXPECT_EQ(Name, u"Radgross"_s);
    EXPECT_DOUBLE_EQ(Preis, 7.5);
    // With quantity 10 the tier at 6.00 also counts and beats the two offers at 7.50.
    EXPECT_TRUE(GuenstigsterLieferant(1, Lft, Name, 10, 45100, Nr, Preis));
    EXPECT_EQ(Lft, 13);
    EXPECT_EQ(Nr, u"K-10"_s);

    // The main supplier is taken even without a valid price.
    Name.clear();
    EXPECT_TRUE(GuenstigsterLieferant(2, Lft, Name, 1, 45100, Nr, Preis));
    EXPECT_EQ(Lft, 13);
    EXPECT_EQ(Name, u"Kette"_s);
    // Article 2 has no purchase row. Price and order number are reset, so the 6.00 and "K-10" of
    // the previous call do not remain.
    EXPECT_DOUBLE_EQ(Preis, 0.0);
    EXPECT_EQ(Nr, QString());
    // On day 40000 no price of article 1 has started, and unlike article 2 it has no main supplier
    // to fall back on.
    EXPECT_FALSE(GuenstigsterLieferant(1, Lft, Name, 1, 40000, Nr, Preis));
}

} // namespace
