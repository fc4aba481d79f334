// The queries of the shell's own windows and of the start on a real database: the next version
// of a picture or text counts only the rows of its area and name; a list read anew with its last
// search goes back to the row it stood on by all its key fields; the shop's name is read only
// where the settings table and its row are.
#include "database/queries/Aktualisierungsabfragen.h"
#include "database/queries/Fensterabfragen.h"
#include "database/queries/Startabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Gives each test a fresh database holding only the three tables it needs. The query functions
// under test take no connection; they work on the one handed to SQLDatenbankSetzen, so a test that
// skips this SetUp would have nothing to read from.
class FensterAbfragen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>();
        TabellenAnlegen(*db_, {u"BILDER"_s, u"TEXTE"_s, u"PSFELD"_s});
        SQLDatenbankSetzen(&db_->connection());
    }
    void TearDown() override
    {
        // The shared connection pointer is cleared before the database that owns the connection is
        // destroyed; the other way round it would dangle for a moment.
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }

    std::unique_ptr<TestDatabase> db_;
};

// The next version is the highest one among the rows with the same area and name, plus one, and 1
// when there is no such row.
TEST_F(FensterAbfragen, NaechsteVersionNurVonBereichUndName)
{
    // The single row of 'Fuß' has version 7, so the expected 8 can only come from the highest
    // version and not from the number of rows. Row 3 names no version, which leaves it null.
    // 'Logo'/'Kopf' is in both tables, with 3 as the highest picture and 12 as the text, giving 4
    // and 13.
    db_->exec({
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
        u"VALUES (1, 'Logo', 'Kopf', 1)"_s,
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
        u"VALUES (2, 'Logo', 'Kopf', 3)"_s,
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\") VALUES (3, 'Logo', 'Kopf')"_s,
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
        u"VALUES (4, 'Logo', 'Fuß', 7)"_s,
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
        u"VALUES (5, 'Werbung', 'Kopf', 9)"_s,
        u"INSERT INTO BILDER (\"BLD_ID\", \"BLD_Bereich\", \"BLD_Bezeichnung\", \"Bilder_Version\") "
        u"VALUES (6, 'Rad''s Ecke', 'Kopf', 2)"_s,
        u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\", \"TXT_Bezeichnung\", \"TXT_Version\") "
        u"VALUES (1, 'Brief', 'Gruß', 4)"_s,
        u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\", \"TXT_Bezeichnung\", \"TXT_Version\") "
        u"VALUES (2, 'Logo', 'Kopf', 12)"_s,
    });
    struct Fall {
        const char* Name;
        bool Bild;
        QString Bereich, Bezeichnung;
        int Erwartet;
    } Faelle[] = {
        {"höchste der beiden, leere Version zählt nicht", true, u"Logo"_s, u"Kopf"_s, 4},
        {"anderer Name im Bereich", true, u"Logo"_s, u"Fuß"_s, 8},
        {"gleicher Name in anderem Bereich", true, u"Werbung"_s, u"Kopf"_s, 10},
        {"Hochkomma im Bereich", true, u"Rad's Ecke"_s, u"Kopf"_s, 3},
        {"noch keine Zeile", true, u"Logo"_s, u"Rand"_s, 1},
        {"Texte zählen ihre eigene Tabelle", false, u"Brief"_s, u"Gruß"_s, 5},
        {"Bilder zählen nicht bei den Texten", false, u"Werbung"_s, u"Kopf"_s, 1},
        {"Texte zählen nicht bei den Bildern", false, u"Logo"_s, u"Kopf"_s, 13},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(f.Bild ? NaechsteBildVersion(f.Bereich, f.Bezeichnung) : NaechsteTextVersion(f.Bereich, f.Bezeichnung),
                  f.Erwartet);
    }
}

TEST_F(FensterAbfragen, ListeAllerZeilenBleibtZuBisZurEingabe)
{
    db_->exec(u"INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\", \"TXT_Bezeichnung\") VALUES (1, 'Brief', 'Gruß')"_s);
    // Owns the dataset as its Qt parent. Being a local, it deletes the dataset at the end of the
    // test body, before TearDown takes the database away.
    QObject Eltern;
    data::Dataset* q = ListeAllerZeilenAnlegen(&Eltern, u"TEXTE"_s, u"FDQ_Texte"_s);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->parent(), &Eltern);
    EXPECT_EQ(q->objectName(), u"FDQ_Texte"_s);
    // Creating the list runs no query yet; the row is there only after the open() below.
    EXPECT_FALSE(q->isOpen());
    q->open();
    EXPECT_EQ(q->recordCount(), 1);
    EXPECT_EQ(q->fieldByName(u"TXT_Bezeichnung"_s)->asString(), u"Gruß"_s);
}

// The label fields have a key of two fields: the row is found again by both, whatever moved
// around it.
TEST_F(FensterAbfragen, SucheWiederholenFindetDieZeileWieder)
{
    // Sorting by both key fields fixes the row numbers: (1,1), (1,2), (2,1), (2,2) stand at 1 to
    // 4, so the key (2,1) is expected at row 3 as long as nothing changes.
    const QString Suche = u"SELECT * FROM PSFELD ORDER BY \"PSF_PSID\", \"PSF_Zeile\""_s;
    using Schluessel = std::pair<int, int>;
    // Stand is the key the list stands on before the changes, Erwartet and ErwarteteZeile the key
    // and the row number, counted from 1, after the search has been repeated.
    struct Fall {
        const char* Name;
        std::optional<Schluessel> Stand; // nothing: the list was empty
        QStringList Aenderungen;
        Schluessel Erwartet;
        int ErwarteteZeile;
    } Faelle[] = {
        {"nichts geändert", Schluessel{2, 1}, {}, {2, 1}, 3},
        {"beide Schlüsselfelder zählen", Schluessel{2, 2}, {}, {2, 2}, 4},
        {"Zeile davor eingefügt",
         Schluessel{2, 1},
         {u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\") VALUES (1, 3)"_s},
         {2, 1},
         4},
        {"Nachbar mit gleichem ersten Schlüssel gelöscht",
         Schluessel{2, 2},
         {u"DELETE FROM PSFELD WHERE \"PSF_PSID\" = 2 AND \"PSF_Zeile\" = 1"_s},
         {2, 2},
         3},
        {"eigene Zeile gelöscht: die erste",
         Schluessel{2, 1},
         {u"DELETE FROM PSFELD WHERE \"PSF_PSID\" = 2 AND \"PSF_Zeile\" = 1"_s},
         {1, 1},
         1},
        {"leere Liste: die erste der neuen Zeilen", std::nullopt, {}, {1, 1}, 1},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // The cases share the database of one test, so each starts by removing the rows of the one
        // before.
        db_->exec(u"DELETE FROM PSFELD"_s);
        // Without a Stand the table stays empty until the row has been remembered; its rows come
        // only further down.
        if (f.Stand)
            for (const auto& [ps, zeile] : {Schluessel{1, 1}, Schluessel{1, 2}, Schluessel{2, 1}, Schluessel{2, 2}})
                db_->exec(u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\") VALUES (%1, %2)"_s.arg(ps).arg(zeile));
        data::Dataset Liste(&db_->connection());
        Liste.setSql(Suche);
        Liste.open();
        if (f.Stand) {
            // Both fields are compared, as (2,1) and (2,2) differ only in the second. The break
            // leaves the list on the row found; reaching the end would mean the case names a row
            // that was never inserted.
            for (Liste.first(); !Liste.eof(); Liste.next())
                if (Liste.fieldByName(u"PSF_PSID"_s)->asInteger() == f.Stand->first
                    && Liste.fieldByName(u"PSF_Zeile"_s)->asInteger() == f.Stand->second)
                    break;
            ASSERT_FALSE(Liste.eof());
        }
        // Has to happen before the changes, while the list still stands on the old row. The key's
        // field names are filled in even for an empty list, but the values only when there is a
        // row to take them from.
        const TGemerkteZeile Gemerkt = ZeileMerken(&Liste, u"PSFELD"_s);
        EXPECT_EQ(Gemerkt.Felder, (QStringList{u"PSF_PSID"_s, u"PSF_Zeile"_s}));
        EXPECT_EQ(Gemerkt.Werte.size(), f.Stand ? 2 : 0);

        // The open list still holds the old rows while the table changes under it. Inserting
        // (1,3), for example, pushes (2,1) from row 3 to row 4.
        db_->exec(f.Aenderungen);
        // Inserted in reverse, so that finding (1,1) first comes from the sort order and not from
        // the order of insertion.
        if (!f.Stand)
            db_->exec({u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\") VALUES (1, 2)"_s,
                       u"INSERT INTO PSFELD (\"PSF_PSID\", \"PSF_Zeile\") VALUES (1, 1)"_s});
        SucheWiederholen(Liste, Suche, Gemerkt);
        EXPECT_EQ(Liste.fieldByName(u"PSF_PSID"_s)->asInteger(), f.Erwartet.first);
        EXPECT_EQ(Liste.fieldByName(u"PSF_Zeile"_s)->asInteger(), f.Erwartet.second);
        // The row number is checked beside the key: with (2,1) deleted, (2,2) must be found at 3
        // although it stood at 4 before.
        EXPECT_EQ(Liste.recNo(), f.ErwarteteZeile);
    }
}

TEST_F(FensterAbfragen, FirmennameNurMitTabelleUndZeile)
{
    // A new database has no settings table until its first display.
    EXPECT_FALSE(EinstellungstabelleVorhanden());
    EXPECT_EQ(FirmennameLesen(), QString());

    // The table alone is not enough: as long as it has no row the name stays empty.
    TabellenAnlegen(*db_, {u"CONFIGALL"_s});
    EXPECT_TRUE(EinstellungstabelleVorhanden());
    EXPECT_EQ(FirmennameLesen(), QString());

    // A row of another area and key must not be taken for the shop's name.
    db_->exec(u"INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Basis', 'Firma_Name2', "
              u"'Nebenstelle')"_s);
    EXPECT_EQ(FirmennameLesen(), QString());

    db_->exec(u"INSERT INTO CONFIGALL (\"CA_Bereich\", \"CA_Key\", \"CA_Wert_S\") VALUES ('Firma', 'Firma_Name1', "
              u"'Zweirad Kranich & Söhne')"_s);
    EXPECT_EQ(FirmennameLesen(), u"Zweirad Kranich & Söhne"_s);
    // The start passes its own lookup of the table: the answer it gives decides.
    EXPECT_EQ(FirmennameLesen(true), u"Zweirad Kranich & Söhne"_s);
    // The row exists by now, so the empty name shows that the caller's answer is believed without
    // asking the database again.
    EXPECT_EQ(FirmennameLesen(false), QString());

    // Without a connection there is nothing to read, and nothing fails.
    SQLDatenbankSetzen(nullptr);
    EXPECT_EQ(FirmennameLesen(), QString());
}

} // namespace
} // namespace korv::test
