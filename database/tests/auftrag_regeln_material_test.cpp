// The material rules of quotes and orders: the defaults of a new line, the VAT a new line is
// saved with (the user's choice is kept), what an article brings with and without a current
// sale price, and on a real database the article taken and the material page's quick search,
// whose typed text travels as a parameter and finds exactly its rows.
#include "database/business/Auftragsregeln.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Statement.h"
#include "tests/support/HostileValues.h"
#include "database/tests/suite_datenbank.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(AuftragRegelnMaterial, NeueZeileUndIhreUSt)
{
    const TMaterialEingabe n = StandardWerte_Material_BeiNeuanlage(u"voll"_s, 19);
    EXPECT_EQ(n.UStBezeichnung, u"voll"_s);
    EXPECT_EQ(n.UStProzent, 19.0);
    EXPECT_EQ(n.Menge, u"1"_s);

    struct Fall {
        bool Gewaehlt;
        const char* Name;
        const char* Ergebnis;
    };
    const Fall Faelle[] = {
        {true, "ermäßigt", "ermäßigt"}, // the reduced rate the user chose before saving stays
        {false, "ermäßigt", "voll"},    // a rate the user did not touch becomes the standard one
        {true, " ", "voll"},            // an emptied choice is none
        {false, "", "voll"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(MaterialUStBeimSpeichern(f.Gewaehlt, QString::fromUtf8(f.Name), u"voll"_s), QString::fromUtf8(f.Ergebnis))
            << f.Gewaehlt << " " << f.Name;

    EXPECT_EQ(MaterialMengeBeimSpeichern(u" "_s, true), u"1"_s);
    EXPECT_EQ(MaterialMengeBeimSpeichern(u""_s, false), u""_s);
    EXPECT_EQ(MaterialMengeBeimSpeichern(u"2,5"_s, true), u"2,5"_s);
}

TEST(AuftragRegelnMaterial, ArtikelUebernehmen)
{
    TMaterialEingabe Vorher;
    Vorher.UStBezeichnung = u"ermäßigt"_s;
    Vorher.UStProzent = 7;
    Vorher.Brutto1Einheit = 3.2;
    Vorher.Text1 = u"alter Text"_s;
    TMaterialArtikel a{12, u"KMC-X9"_s, u"Kette"_s, u"9-fach"_s, u"silber"_s, u"K-12"_s, u"KMC"_s};

    // Without a current sale price only the texts come; price, VAT and quantity stay.
    TMaterialEingabe z = ArtikelInMaterialUebernehmen(Vorher, a);
    EXPECT_EQ(z.Text1, u"Kette"_s);
    EXPECT_EQ(z.Text2, u"9-fach"_s);
    EXPECT_EQ(z.Text3, u"silber"_s);
    EXPECT_EQ(z.InfoIntern, u"silber"_s);
    EXPECT_EQ(z.ArtNrHersteller, u"KMC-X9"_s);
    EXPECT_EQ(z.EigeneNr, u"K-12"_s);
    EXPECT_EQ(z.Hersteller, u"KMC"_s);
    EXPECT_EQ(z.UStBezeichnung, u"ermäßigt"_s);
    EXPECT_EQ(z.Brutto1Einheit, 3.2);
    EXPECT_EQ(z.Menge, QString());

    // With one: its price and VAT, and an empty quantity becomes one.
    a.VK = 24.9;
    a.VKUSt = u"voll"_s;
    z = ArtikelInMaterialUebernehmen(Vorher, a);
    EXPECT_EQ(z.UStBezeichnung, u"voll"_s);
    EXPECT_EQ(z.Brutto1Einheit, 24.9);
    EXPECT_EQ(z.Menge, u"1,00"_s);
    Vorher.Menge = u"3"_s;
    EXPECT_EQ(ArtikelInMaterialUebernehmen(Vorher, a).Menge, u"3"_s);
}

const QStringList MaterialZeilen = {
            uR"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Datum_Ab", "UST_Prozent") VALUES ('voll', 40000, 1900))"_s,
    uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1", "ART_Bezeichnung2", "ART_Bezeichnung3", "ART_OriginalNr", "ART_EigeneNr", "ART_Hersteller") VALUES (1, 'Kette', '9-fach', 'silber', 'KMC-X9', 'K-1', 'KMC'))"_s,
    // A price that ended yesterday: no current one.
    uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_Bezeichnung1") VALUES (2, 'Auslaufmodell'))"_s,
    uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_Preis") VALUES (1, 1, 'voll', 40000, 24.9))"_s,
    uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_BisDatum", "ARTVK_Preis") VALUES (2, 1, 'voll', 40000, 45000, 9.9))"_s,
};

class AuftragRegelnMaterialDB : public SuiteDatenbankTest<AuftragRegelnMaterialDB> {
public:
    static QStringList Tabellen() { return {u"ARTIKEL"_s, u"ARTIKELVK"_s, u"UMSATZSTEUER"_s}; }
    static QStringList Zeilen() { return MaterialZeilen; }
};

TEST_F(AuftragRegelnMaterialDB, ArtikelMitUndOhneAktuellenPreis)
{
    TMaterialArtikel a;
    ASSERT_TRUE(MaterialArtikelLesen(1, 46000, a));
    EXPECT_EQ(a.Bezeichnung1, u"Kette"_s);
    EXPECT_EQ(a.OriginalNr, u"KMC-X9"_s);
    EXPECT_EQ(a.EigeneNr, u"K-1"_s);
    EXPECT_EQ(a.Hersteller, u"KMC"_s);
    EXPECT_EQ(a.VK, 24.9);
    EXPECT_EQ(a.VKUSt, u"voll"_s);

    ASSERT_TRUE(MaterialArtikelLesen(2, 46000, a));
    EXPECT_EQ(a.Bezeichnung1, u"Auslaufmodell"_s);
    EXPECT_EQ(a.VK, std::nullopt);
    // On a day its price was valid it has one.
    ASSERT_TRUE(MaterialArtikelLesen(2, 44000, a));
    EXPECT_EQ(a.VK, 9.9);

    EXPECT_FALSE(MaterialArtikelLesen(3, 46000, a));
}

TEST_F(AuftragRegelnMaterialDB, SchnellsucheFindetGenauIhreZeilen)
{
    db_->exec(u"DELETE FROM ARTIKEL WHERE \"ART_ID\" >= 100"_s);
    QStringList Texte = HostileTexts;
    Texte << u"Kette 1/2\" 'x'"_s << u"Kette 1/2\" 3/32"_s << u"Ritzel"_s;
    for (qsizetype i = 0; i < Texte.size(); ++i) {
        // Each text once as the first description, and once as the manufacturer's number.
        for (const auto& [Basis, Feld] : {std::pair{100, "ART_Bezeichnung1"}, std::pair{200, "ART_OriginalNr"}}) {
            data::Statement s(db_->connection(),
                              u"INSERT INTO ARTIKEL (\"ART_ID\", \"%1\") VALUES (?, ?)"_s.arg(QLatin1String(Feld)));
            s.setValue(0, Basis + i);
            s.setValue(1, Texte.at(i));
            s.execute();
        }
    }
    const QStringList Alle = Texte + QStringList{u"Kette 9-fach silber KMC-X9 K-1"_s, u"Auslaufmodell"_s};
    for (const QString& Suche : Texte) {
        SCOPED_TRACE(Suche.toStdString());
        QList<qint64> Erwartet;
        for (qsizetype i = 0; i < Texte.size(); ++i)
            if (Texte.at(i).contains(Suche, Qt::CaseInsensitive))
                Erwartet << 100 + i << 200 + i;
        if (Alle.at(Alle.size() - 2).contains(Suche, Qt::CaseInsensitive))
            Erwartet << 1;
        QList<qint64> Gefunden = ArtikelSchnellsuche(u"  "_s + Suche + u" "_s);
        std::sort(Gefunden.begin(), Gefunden.end());
        std::sort(Erwartet.begin(), Erwartet.end());
        EXPECT_EQ(Gefunden, Erwartet);
    }
    // Nothing was changed by any of them.
    EXPECT_EQ(ArtikelSchnellsuche(u"Ritzel"_s).size(), 2);
    EXPECT_EQ(ArtikelSchnellsuche(u"'; DELETE FROM KONTAKTE; --"_s).size(), 2);
}

} // namespace
} // namespace korv::test
