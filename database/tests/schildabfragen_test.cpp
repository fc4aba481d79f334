// What label printing reads, on a real database: only the labels of exactly the topic, in the
// order of their keys; a page whose empty margins count as 0; a label's field rows by their line
// number with empty columns as no value; a stored text or picture only where it holds bytes.
#include "database/queries/Schildabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Statement.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A picture's bytes with a zero byte and a high one inside.
QByteArray Bildbytes()
{
    // The length is passed explicitly, because without it QByteArray would stop at the zero byte
    // and drop the last two of the ten bytes.
    return QByteArray("\x89PNG\r\n\x1a\n\0\xff", 10);
}

// One database serves the whole suite, since the tests only read from it. Each test sets it as the
// current connection and takes it away again.
class SchildAbfragen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The dictionary has to be filled before the tables are created from it.
        FeldRecordsErzeugen();
        db_ = new TestDatabase();
        TabellenAnlegen(*db_, {u"PREISSCHILD"_s, u"PSFELD"_s, u"TEXTE"_s, u"BILDER"_s});
        // Rows go in out of key order, labels as 7, 3, 5, 9 and the fields of label 7 as 2, 1, so
        // that a sorted result must come from the query. The field 'Fremd' belongs to label 3 and
        // must not show up for label 7.
        db_->exec({
            u"INSERT INTO PREISSCHILD (\"PS_ID\", \"PS_Name\", \"PS_Thema\", \"PS_Hoehe\", \"PS_Breite\", "
            u"\"PS_RandLinks\", \"PS_RandOben\") VALUES (7, 'Klein', 'Artikel', 30, 50, 2, 3)"_s,
            u"INSERT INTO PREISSCHILD (\"PS_ID\", \"PS_Name\", \"PS_Thema\") VALUES (3, 'Groß', 'Artikel')"_s,
            u"INSERT INTO PREISSCHILD (\"PS_ID\", \"PS_Name\", \"PS_Thema\") VALUES (5, 'Gruppe', "
            u"'Artikelgruppen')"_s,
            u"INSERT INTO PREISSCHILD (\"PS_ID\", \"PS_Name\", \"PS_Thema\") VALUES (9, 'Adresse', 'Kunde''s "
            u"Rad')"_s,
            u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\", \"PSF_Name\", \"PSF_Hoehe\") VALUES (7, 2, 'Preis', 8)"_s,
            u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\", \"PSF_Name\") VALUES (7, 1, 'Name')"_s,
            u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\", \"PSF_Name\") VALUES (3, 1, 'Fremd')"_s,
            u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Text\") VALUES (1, 'Gute Fahrt')"_s,
            u"INSERT INTO TEXTE (\"TXT_ID\") VALUES (2)"_s,
            u"INSERT INTO BILDER (\"BLD_ID\") VALUES (2)"_s,
        });
        // The picture is bound as a parameter, which keeps its zero byte and high byte out of the
        // SQL text.
        data::Statement s(db_->connection(), u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bild\") VALUES (1, ?)"_s);
        s.setBytes(0, Bildbytes());
        s.execute();
    }
    static void TearDownTestSuite()
    {
        delete db_;
        db_ = nullptr;
    }
    void SetUp() override { SQLDatenbankSetzen(&db_->connection()); }
    // Clears the current connection after each test, so that no pointer to the database remains
    // when the suite deletes it.
    void TearDown() override { SQLDatenbankSetzen(nullptr); }

    static TestDatabase* db_;
};

TestDatabase* SchildAbfragen::db_ = nullptr;

TEST_F(SchildAbfragen, SchilderNurGenauDesThemas)
{
    using Liste = QList<QPair<int, QString>>;
    struct Fall {
        const char* Name;
        QString Thema;
        Liste Erwartet;
    } Faelle[] = {
        {"nach Schlüssel, nicht die Themen, die so beginnen", u"Artikel"_s, {{3, u"Groß"_s}, {7, u"Klein"_s}}},
        {"das längere Thema für sich", u"Artikelgruppen"_s, {{5, u"Gruppe"_s}}},
        {"Hochkomma im Thema", u"Kunde's Rad"_s, {{9, u"Adresse"_s}}},
        {"ein Anfang ist kein Thema", u"Artik"_s, {}},
        {"ohne Thema keines", QString(), {}},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(SchilderDesThemasLesen(f.Thema), f.Erwartet);
    }
}

TEST_F(SchildAbfragen, SeiteMitLeerenRaendernAlsNull)
{
    const std::optional<TSchildSeite> Klein = SchildSeiteLesen(7);
    ASSERT_TRUE(Klein);
    EXPECT_EQ(Klein->ID, 7);
    EXPECT_EQ(Klein->Name, u"Klein"_s);
    EXPECT_EQ(Klein->Hoehe, 30);
    EXPECT_EQ(Klein->Breite, 50);
    EXPECT_EQ(Klein->RandLinks, 2);
    EXPECT_EQ(Klein->RandOben, 3);
    // RandRechts and RandUnten were not given for label 7 and are NULL in the table.
    EXPECT_EQ(Klein->RandRechts, 0);
    EXPECT_EQ(Klein->RandUnten, 0);

    const std::optional<TSchildSeite> Gross = SchildSeiteLesen(3);
    ASSERT_TRUE(Gross);
    EXPECT_EQ(Gross->Hoehe, 0);
    EXPECT_EQ(Gross->Breite, 0);

    // There is no label 4; this gives no page at all, unlike label 3, whose page exists with sizes
    // of 0.
    EXPECT_FALSE(SchildSeiteLesen(4));
}

TEST_F(SchildAbfragen, FelderNachZeileMitLeerenSpaltenOhneWert)
{
    // Finds a value by column name without regard to case.
    auto Wert = [](const TSchildFeldWerte& Zeile, const QString& Feld) {
        for (const auto& [Name, Wert] : Zeile)
            if (Name.compare(Feld, Qt::CaseInsensitive) == 0)
                return Wert;
        // A missing column and an empty one would both give an invalid QVariant. The failure
        // recorded here keeps the check for an empty PSF_Hoehe from passing just because the
        // column was not read.
        ADD_FAILURE() << "keine Spalte " << Feld.toStdString();
        return QVariant();
    };
    const QList<TSchildFeldWerte> Felder = SchildFelderLesen(7);
    // Must stop the test on a wrong count, because the lines below access entries 0 and 1.
    ASSERT_EQ(Felder.size(), 2);
    EXPECT_EQ(Wert(Felder[0], u"PSF_Zeile"_s).toInt(), 1);
    EXPECT_EQ(Wert(Felder[0], u"PSF_Name"_s).toString(), u"Name"_s);
    // An empty column is no value at all, not an empty one of its type.
    EXPECT_FALSE(Wert(Felder[0], u"PSF_Hoehe"_s).isValid());
    EXPECT_EQ(Wert(Felder[1], u"PSF_Zeile"_s).toInt(), 2);
    EXPECT_EQ(Wert(Felder[1], u"PSF_Hoehe"_s).toInt(), 8);

    // Label 5 exists but has no field rows, which gives an empty list.
    EXPECT_TRUE(SchildFelderLesen(5).isEmpty());
}

TEST_F(SchildAbfragen, TexteUndBilderNurMitInhalt)
{
    struct Fall {
        const char* Name;
        bool Bild;
        int ID;
        // A row without content (ID 2) and a missing row (ID 3) both give no value, so a caller
        // cannot tell them apart.
        std::optional<QByteArray> Erwartet;
    } Faelle[] = {
        {"Text", false, 1, QByteArray("Gute Fahrt")},
        {"Text ohne Inhalt", false, 2, std::nullopt},
        {"kein Text", false, 3, std::nullopt},
        {"Bild mit Null-Byte", true, 1, Bildbytes()},
        {"Bild ohne Inhalt", true, 2, std::nullopt},
        {"kein Bild", true, 3, std::nullopt},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Bild selects the function, so texts and pictures go through the same table of cases and
        // are compared byte for byte.
        EXPECT_EQ(f.Bild ? BildInhaltLesen(f.ID) : TextInhaltLesen(f.ID), f.Erwartet);
    }
}

} // namespace
} // namespace korv::test
