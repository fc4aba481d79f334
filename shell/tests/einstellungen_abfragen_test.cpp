// What the settings pages read from a database with the whole schema: the stored texts and
// pictures a layout chooses by name or key, the filter-button values of the "Basis" area, and the
// values a field holds already.
#include "shell/tests/schema_fixture.h"

#include "database/queries/Einstellungsabfragen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Statement.h"

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Empties the four tables before and after each test, so that fixed keys such as 51 or 61 do not
// collide and the exact result lists hold no rows from elsewhere.
class Einstellungsabfragen : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        Leeren();
    }
    void TearDown() override
    {
        Leeren();
        SchemaTest::TearDown();
    }
    static void Leeren()
    {
        db().exec({uR"(DELETE FROM "TEXTE")"_s, uR"(DELETE FROM "BILDER")"_s, uR"(DELETE FROM "CONFIGALL")"_s,
                   uR"(DELETE FROM "TAGESGESCHAEFT")"_s});
    }
    // The area is fixed to 'Layout' in the statement, so five columns need only four placeholders,
    // bound from index 0. An invalid QVariant as Bytes makes a row without a picture.
    static void BildEinfuegen(int ID, const QString& Bezeichnung, int Version, const QVariant& Bytes)
    {
        data::Statement s(db().connection(), uR"(INSERT INTO "BILDER" ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", )"
                                             uR"("Bilder_Version", "BLD_Bild") VALUES (?, 'Layout', ?, ?, ?))"_s);
        s.setInt(0, ID);
        s.setString(1, Bezeichnung);
        s.setInt(2, Version);
        s.setValue(3, Bytes);
        s.execute();
    }
};

// The length counts the 8 bytes of the PNG signature and the 13 characters after them. It is no
// drawable picture; the tests only need the bytes to come back unchanged.
const QByteArray Logo("\x89PNG\r\n\x1a\n-Radhaus-Logo", 21);

// Keeps two outcomes apart: no matching row gives an empty optional, while a row without content
// gives an entry with its key and an invalid Inhalt.
TEST_F(Einstellungsabfragen, LayoutTextsAndPicturesAreFoundByTheirNameOrTheirKey)
{
    // Row 52 leaves out TXT_Text and so has no content. The doubled quote in row 53 is SQL's way
    // of writing a single one, so the stored name is Kopf O'Neill.
    db().exec({uR"(INSERT INTO "TEXTE" ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text") )"
               uR"(VALUES (51, 'Layout', 'Kopf', 1, '{\rtf1 Kette}'))"_s,
               uR"(INSERT INTO "TEXTE" ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version") )"
               uR"(VALUES (52, 'Layout', 'Leer', 1))"_s,
               uR"(INSERT INTO "TEXTE" ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text") )"
               uR"(VALUES (53, 'Layout', 'Kopf O''Neill', 1, 'Sattel'))"_s});
    BildEinfuegen(61, u"Logo"_s, 2, Logo);
    BildEinfuegen(62, u"Ohne"_s, 1, QVariant());

    using Suche = std::function<std::optional<TLayoutEintrag>(const QString&, const QString&, const QString&)>;
    // The common std::function type lets one table of cases drive both searches.
    const Suche TextSuche = LayoutTextSuchen, BildSuche = LayoutBildSuchen;
    const struct {
        const char* Fall;
        Suche Suchen;
        QString Bezeichnung;
        QString Version;
        // Empty when the search must find nothing; Inhalt is then not looked at.
        std::optional<QString> ID;
        QVariant Inhalt;
    } Faelle[] = {
        {"Text", TextSuche, u"Kopf"_s, u"1"_s, u"51"_s, u"{\\rtf1 Kette}"_s},
        {"Text ohne Inhalt", TextSuche, u"Leer"_s, u"1"_s, u"52"_s, {}},
        {"Text anderer Version", TextSuche, u"Kopf"_s, u"2"_s, std::nullopt, {}},
        // A name with a quote is a value, not a part of the statement.
        {"Text mit Hochkomma", TextSuche, u"Kopf O'Neill"_s, u"1"_s, u"53"_s, u"Sattel"_s},
        {"Text mit fremdem Ausdruck", TextSuche, u"Kopf' OR '1'='1"_s, u"1"_s, std::nullopt, {}},
        {"Bild", BildSuche, u"Logo"_s, u"2"_s, u"61"_s, Logo},
        {"Bild ohne Inhalt", BildSuche, u"Ohne"_s, u"1"_s, u"62"_s, {}},
        {"Bild anderer Version", BildSuche, u"Logo"_s, u"1"_s, std::nullopt, {}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        const std::optional<TLayoutEintrag> e = f.Suchen(u"Layout"_s, f.Bezeichnung, f.Version);
        // Must stop the test on a mismatch, since e and f.ID are both dereferenced below.
        ASSERT_EQ(e.has_value(), f.ID.has_value());
        if (!e)
            continue;
        EXPECT_EQ(e->ID, *f.ID);
        // Checked first, so that a missing content is told apart from an empty one; the values are
        // compared only where one is expected.
        EXPECT_EQ(e->Inhalt.isValid(), f.Inhalt.isValid());
        if (f.Inhalt.isValid()) {
            EXPECT_EQ(e->Inhalt, f.Inhalt);
        }
    }

    // By key: the content, or nothing for a row without one and for an unknown key.
    EXPECT_EQ(LayoutTextZurID(51), QVariant(u"{\\rtf1 Kette}"_s));
    EXPECT_FALSE(LayoutTextZurID(52).isValid());
    EXPECT_FALSE(LayoutTextZurID(99).isValid());
    EXPECT_EQ(LayoutBildZurID(61), QVariant(Logo));
    EXPECT_FALSE(LayoutBildZurID(62).isValid());
    // 51 is a key in TEXTE but not in BILDER: the picture lookup must not find a text.
    EXPECT_FALSE(LayoutBildZurID(51).isValid());
}

// Only two of the five rows qualify. The others fail for one reason each: a letter in place of the
// underscore, the prefix in the middle of the key, and another area.
TEST_F(Einstellungsabfragen, FilterButtonValuesAreTheKeysOfTheirPrefixInTheBasisArea)
{
    const struct {
        const char* Bereich;
        const char* Key;
        const char* Wert;
    } Zeilen[] = {
        {"Basis", "FBW_TG01_Sort1", "Name"},
        {"Basis", "FBW_AN02_sichtbar", "Ja"},
        // "_" of the pattern stands for any character: this key is none of them.
        {"Basis", "FBWXTG01_Sort1", "nein"},
        {"Basis", "Basis_FBW_Anzahl", "3"},
        {"Aktueller Benutzer", "FBW_TG01_Sort2", "Ort"},
    };
    for (const auto& z : Zeilen)
        db().exec(uR"(INSERT INTO "CONFIGALL" ("CA_Bereich", "CA_Key", "CA_Wert_S") VALUES ('%1', '%2', '%3'))"_s.arg(
            QLatin1String(z.Bereich), QLatin1String(z.Key), QLatin1String(z.Wert)));
    QStringList Gelesen;
    for (const TFilterButtonEintrag& e : FilterButtonEintraegeLesen())
        Gelesen << e.Key + u'=' + e.Wert;
    // Sorted here, so the test does not depend on the order in which the rows are read.
    Gelesen.sort();
    EXPECT_EQ(Gelesen, (QStringList{u"FBW_AN02_sichtbar=Ja"_s, u"FBW_TG01_Sort1=Name"_s}));

    // With the table empty the result is an empty list.
    db().exec(uR"(DELETE FROM "CONFIGALL")"_s);
    EXPECT_TRUE(FilterButtonEintraegeLesen().isEmpty());
}

// Four rows hold three different values, "Bestellt" twice, and each is expected once. An unknown
// caption or a missing table name gives an empty list.
TEST_F(Einstellungsabfragen, TheValuesAFieldHoldsAreGivenOnceByItsCaption)
{
    int ID = 0;
    for (const char* z : {"Bestellt", "ERLEDIGT", "Bestellt", "Liegt bereit"})
        db().exec(uR"(INSERT INTO "TAGESGESCHAEFT" ("TG_ID", "TG_Zustand") VALUES (%1, '%2'))"_s.arg(++ID).arg(
            QLatin1String(z)));
    // The caption is looked up rather than written out, so the test holds whatever wording the
    // field is shown under.
    const QString Zustand = AnzeigeNameZuFeld(u"TG_Zustand"_s);
    const struct {
        const char* Fall;
        QString Tabelle;
        QString Caption;
        QStringList Werte;
    } Faelle[] = {
        {"Feld der Tabelle", u"TAGESGESCHAEFT"_s, Zustand, {u"Bestellt"_s, u"ERLEDIGT"_s, u"Liegt bereit"_s}},
        {"unbekannte Beschriftung", u"TAGESGESCHAEFT"_s, u"Gibt es nicht"_s, {}},
        {"ohne Tabelle", QString(), Zustand, {}},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Fall);
        QStringList w = VorhandeneFeldwerte(f.Tabelle, f.Caption);
        w.sort();
        EXPECT_EQ(w, f.Werte);
    }
    // An unknown field gets "?" in its place, so the captions stay in step with the names asked
    // for.
    EXPECT_EQ(FeldAnzeigeNamen({u"TG_Zustand"_s, u"Gibt_es_nicht"_s}), (QStringList{Zustand, u"?"_s}));
}

} // namespace
} // namespace korv::test
