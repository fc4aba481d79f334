// The article rules without a window: EAN-13 check digits and the program's own numbers, gross
// and net both ways, the price of a document's day and quantity (the same row the article list
// shows), purchase prices per supplier, the properties as one line and the values known for a
// property name, each on a real database.
#include "shell/tests/schema_fixture.h"

#include "core/EAN13.h"
#include "core/Positionsbetraege.h"
#include "database/business/Artikelstamm.h"
#include "database/business/UStPreise.h"
#include "database/sql/ArtikelSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(EAN13, PruefzifferBekannterNummern)
{
    struct Fall {
        const char* Code;
        int Ziffer;
    };
    const Fall faelle[] = {
        {"400638133393", 1},   // a published article number
        {"590123412345", 7},
        {"978030640615", 7},   // a book number
        {"001234567890", 5},   // a twelve-digit product code with a leading zero
        {"400000000001", 3},   // the first number the program hands out
        {"000000000000", 0},   // sum 0: check digit 0, not 10
        {"4006381333931", 1},  // a thirteenth character is ignored
        {"  400638133393  ", 1},
        {"40063813339", 0},    // eleven characters: no check digit
        {"", 0},
        {"X00638133393", 5},   // a letter counts 0: 0+0+0+18+3+24+1+9+3+9+9+9 = 85
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(BarcodePruefziffer(QString::fromLatin1(f.Code)), f.Ziffer) << f.Code;
}

TEST(EAN13, GueltigeUndUngueltigeNummern)
{
    EXPECT_TRUE(EAN13Gueltig(u"4006381333931"_s));
    EXPECT_TRUE(EAN13Gueltig(u"5901234123457"_s));
    EXPECT_FALSE(EAN13Gueltig(u"4006381333932"_s)); // wrong check digit
    EXPECT_FALSE(EAN13Gueltig(u"400638133393"_s));  // twelve digits
    EXPECT_FALSE(EAN13Gueltig(u"40063813339x1"_s));
    // The numbers the program hands out: "40", ten digits of the counter, the check digit.
    EXPECT_EQ(EAN13AusZaehler(1), u"4000000000013"_s);
    EXPECT_EQ(EAN13AusZaehler(2), u"4000000000020"_s);
    EXPECT_EQ(EAN13AusZaehler(9'999'999'999LL), u"4099999999996"_s);
    EXPECT_TRUE(EAN13AusZaehler(10'000'000'000LL).isEmpty());
    for (qint64 z : {1LL, 2LL, 77LL, 123456789LL, 9'999'999'999LL}) {
        EXPECT_TRUE(EAN13Gueltig(EAN13AusZaehler(z))) << z;
        EXPECT_EQ(ZaehlerAusEAN13(EAN13AusZaehler(z)), z);
    }
    EXPECT_EQ(ZaehlerAusEAN13(u"5901234123457"_s), 0);
}

// Gross and net at 19 % and 7 %, from either side: both rounded to cents, and the VAT their
// difference, so that the three always add up.
TEST(BruttoNetto, BeideRichtungenMitCentsDieAufgehen)
{
    struct Fall {
        int Satz;
        bool VonNetto;
        double Eingabe;
        double Brutto, Netto, USt;
    };
    const Fall faelle[] = {
        {1900, false, 11.90, 11.90, 10.00, 1.90},
        {1900, true, 20.00, 23.80, 20.00, 3.80},
        {1900, false, 0.99, 0.99, 0.83, 0.16},
        {1900, false, 100.00, 100.00, 84.03, 15.97},
        {1900, true, 0.01, 0.01, 0.01, 0.00},
        {1900, true, 8.40, 10.00, 8.40, 1.60},
        {700, false, 10.70, 10.70, 10.00, 0.70},
        {700, false, 100.00, 100.00, 93.46, 6.54},
        {700, true, 93.46, 100.00, 93.46, 6.54},
        {700, true, 0.07, 0.07, 0.07, 0.00},
        {700, false, 1.99, 1.99, 1.86, 0.13},
    };
    for (const Fall& f : faelle) {
        const TBruttoNetto r = BruttoNettoUmrechnen(f.VonNetto ? 0.0 : f.Eingabe, f.VonNetto ? f.Eingabe : 0.0,
                                                    f.Satz, f.VonNetto);
        SCOPED_TRACE(testing::Message() << f.Satz << (f.VonNetto ? " netto " : " brutto ") << f.Eingabe);
        EXPECT_DOUBLE_EQ(r.Brutto, f.Brutto);
        EXPECT_DOUBLE_EQ(r.Netto, f.Netto);
        EXPECT_NEAR(r.USt, f.USt, 1e-9);
        EXPECT_EQ(std::llround(r.Netto * 100) + std::llround(r.USt * 100), std::llround(r.Brutto * 100));
    }
}

class ArtikelRegeln : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(QStringList{u"DELETE FROM ARTIKELVK"_s, u"DELETE FROM ARTIKELEK"_s, u"DELETE FROM ARTIKEL"_s,
                              u"DELETE FROM ARTIKELGRUPPEN"_s, u"DELETE FROM UMSATZSTEUER"_s});
    }
    static void VK(int Art, int Zeile, int Ab, const char* Bis, const char* AbMenge, double Preis,
                   const QString& USt = u"Voll"_s)
    {
        db().exec(uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_BisDatum",
                       "ARTVK_AbMenge", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (%1, %2, %3, %4, %5, %6, '%7'))"_s
                      .arg(Art)
                      .arg(Zeile)
                      .arg(Ab)
                      .arg(QLatin1String(Bis), QLatin1String(AbMenge))
                      .arg(Preis)
                      .arg(USt));
    }
};

// A document takes the price of the row the article list shows for the same day and quantity:
// on the day a new price starts the new one, a row whose period has ended no longer counts, and
// a quantity tier applies from its quantity on.
TEST_F(ArtikelRegeln, VKErmittelnAmPreiswechselTagWieDieArtikelliste)
{
    db().exec(uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab") VALUES ('Voll', 1900, 1))"_s);
    VK(1, 1, 100, "NULL", "NULL", 10.0);
    VK(1, 2, 200, "NULL", "NULL", 12.0);
    VK(1, 3, 200, "NULL", "10", 11.0); // from ten pieces on
    VK(2, 1, 100, "120", "NULL", 5.0);
    VK(2, 2, 90, "NULL", "NULL", 4.0);
    struct Fall {
        int Art;
        int Tag;
        double Menge;
        bool Gefunden;
        double Preis;
    };
    const Fall faelle[] = {
        {1, 99, 1, false, 0.0}, {1, 100, 1, true, 10.0}, {1, 199, 1, true, 10.0},
        {1, 200, 1, true, 12.0}, // the change day
        {1, 200, 10, true, 11.0}, {1, 250, 9, true, 12.0},
        {2, 110, 1, true, 5.0}, {2, 130, 1, true, 4.0}, // the row 100–120 has ended
        {3, 200, 1, false, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Artikel " << f.Art << " Tag " << f.Tag << " Menge " << f.Menge);
        QString USt = u"unberührt"_s;
        double Preis = -7.0;
        EXPECT_EQ(ArtikelVKErmitteln(QString::number(f.Art), f.Tag, USt, Preis, f.Menge), f.Gefunden);
        if (f.Gefunden) {
            EXPECT_EQ(Preis, f.Preis);
            EXPECT_EQ(USt, u"Voll"_s);
        } else {
            EXPECT_EQ(Preis, -7.0);
            EXPECT_EQ(USt, u"unberührt"_s);
        }
        EXPECT_EQ(ArtikelVKPreis(f.Art, u'1', f.Menge, f.Tag), f.Preis);
    }
    // The ID comes from another window as text; anything but a whole number finds nothing.
    QString USt;
    double Preis = 0;
    for (const QString& ID : {u""_s, u"1a"_s, u"-1"_s, u"1' OR '1'='1"_s})
        EXPECT_FALSE(ArtikelVKErmitteln(ID, 150, USt, Preis)) << ID.toStdString();
}

// Without a supplier and with prices of two: true with nothing chosen; with the supplier its
// latest price and order number.
TEST_F(ArtikelRegeln, EKErmittelnJeLieferant)
{
    db().exec(QStringList{
        uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbDatum", "ARTEK_Lieferant", "ARTEK_Preis", "ARTEK_LieferantBestNr") VALUES (1, 1, 100, 5, 3.5, 'A-1'))"_s,
        uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbDatum", "ARTEK_Lieferant", "ARTEK_Preis", "ARTEK_LieferantBestNr") VALUES (1, 2, 150, 5, 3.7, 'A-2'))"_s,
        uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbDatum", "ARTEK_Lieferant", "ARTEK_Preis", "ARTEK_LieferantBestNr") VALUES (1, 3, 100, 9, 3.1, 'B-7'))"_s,
    });
    QString Lieferant, BestNr = u"x"_s;
    double EK = 1.0;
    EXPECT_TRUE(ArtikelEKErmitteln(u"1"_s, 160, Lieferant, BestNr, EK));
    EXPECT_EQ(Lieferant, QString());
    EXPECT_EQ(BestNr, QString());
    EXPECT_EQ(EK, 0.0);

    Lieferant = u"5"_s;
    EXPECT_TRUE(ArtikelEKErmitteln(u"1"_s, 160, Lieferant, BestNr, EK));
    EXPECT_EQ(Lieferant, u"5"_s);
    EXPECT_EQ(BestNr, u"A-2"_s);
    EXPECT_EQ(EK, 3.7);

    Lieferant = u"9"_s;
    EXPECT_TRUE(ArtikelEKErmitteln(u"1"_s, 120, Lieferant, BestNr, EK));
    EXPECT_EQ(EK, 3.1);
    EXPECT_EQ(BestNr, u"B-7"_s);

    // Before any price: false and the outputs as they were.
    Lieferant.clear();
    BestNr = u"alt"_s;
    EK = 2.0;
    EXPECT_FALSE(ArtikelEKErmitteln(u"1"_s, 99, Lieferant, BestNr, EK));
    EXPECT_EQ(BestNr, u"alt"_s);
    EXPECT_EQ(EK, 2.0);
}

TEST_F(ArtikelRegeln, ZusatztextUndBekannteWerte)
{
    db().exec(QStringList{
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_Eigenschaft1", "AGR_Eigenschaft4", "AGR_Eigenschaft3") VALUES (1, 'Trikots', 'Farbe', 'Größe', 'Rahmenhöhe'))"_s,
        uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text", "AGR_Eigenschaft5") VALUES (2, 'Räder', 'Rahmenhöhe'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_ArtikelgruppeID", "ART_Eigenschaft1", "ART_Eigenschaft4", "ART_Eigenschaft3") VALUES (1, 1, 'rot', 'L', '56'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_ArtikelgruppeID", "ART_Eigenschaft3") VALUES (2, 1, 'O''Neill'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_ArtikelgruppeID", "ART_Eigenschaft5", "ART_Eigenschaft3") VALUES (3, 2, '56', 'fremd'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_ArtikelgruppeID", "ART_Eigenschaft5") VALUES (4, 2, '58'))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_ArtikelgruppeID", "ART_Eigenschaft5") VALUES (5, 2, ''))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID") VALUES (6))"_s,
    });
    QString Text = u"alt"_s;
    ArtikelZusatztextErmitteln(1, Text);
    EXPECT_EQ(Text, u"Farbe: rot   Rahmenhöhe: 56   Größe: L   "_s);
    ArtikelZusatztextErmitteln(6, Text);
    EXPECT_EQ(Text, QString());
    ArtikelZusatztextErmitteln(99, Text);
    EXPECT_EQ(Text, QString());
    // A value in a slot the group does not name still shows, without a name.
    ArtikelZusatztextErmitteln(3, Text);
    EXPECT_EQ(Text, u": fremd   Rahmenhöhe: 56   "_s);

    // One property name in slot 3 of one group and slot 5 of another: every value once.
    EXPECT_EQ(EigenschaftsWerte(u"Rahmenhöhe"_s), (QStringList{u"56"_s, u"O'Neill"_s, u"58"_s}));
    EXPECT_EQ(EigenschaftsName(2, 5), u"Rahmenhöhe"_s);
    EXPECT_TRUE(EigenschaftsWerte(QString()).isEmpty());

    // The lookup list is made by the database from the values in memory, as they are.
    auto q = SQLAbfrageOeffnen(ArtikelSQL::WerteListe({u"56"_s, u"O'Neill"_s, u"Größe ß €"_s, u"58"_s}));
    QStringList Zeilen;
    for (; !q->eof(); q->next())
        Zeilen << q->fieldByName(u"SELTMP_TEXT"_s)->asString();
    EXPECT_EQ(Zeilen, (QStringList{u"56"_s, u"O'Neill"_s, u"Größe ß €"_s, u"58"_s}));
    auto leer = SQLAbfrageOeffnen(ArtikelSQL::WerteListe({}));
    EXPECT_TRUE(leer->eof());
}

// The next own number continues after the highest generated one and skips numbers that an
// article already holds.
TEST_F(ArtikelRegeln, EANErzeugenUndVergeben)
{
    EXPECT_EQ(EAN13Erzeugen(), u"4000000000013"_s);
    db().exec(QStringList{
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_BarcodeEAN13", "ART_BarcodeEAN13Erzeugt") VALUES (1, 4000000000013, TRUE))"_s,
        uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_BarcodeEAN13", "ART_BarcodeEAN13Erzeugt") VALUES (2, 4000000000020, FALSE))"_s,
    });
    const QString n = EAN13Erzeugen();
    EXPECT_EQ(n, u"4000000000037"_s);
    EXPECT_TRUE(EAN13Gueltig(n));
    EXPECT_EQ(EANInhaber(4000000000020LL, 1), 2);
    EXPECT_EQ(EANInhaber(4000000000020LL, 2), 0);
    EXPECT_EQ(EANInhaber(4000000000037LL, -1), 0);
    int Versuche = 0;
    // Asked before each try: the second try (…020 is held) is the one that finds …037.
    EXPECT_EQ(EAN13Erzeugen([&] { return ++Versuche > 2; }), u"4000000000037"_s);
    Versuche = 0;
    EXPECT_TRUE(EAN13Erzeugen([&] { return ++Versuche > 1; }).isEmpty());
    EXPECT_TRUE(EAN13Erzeugen([] { return true; }).isEmpty());
}

} // namespace
} // namespace korv::test
