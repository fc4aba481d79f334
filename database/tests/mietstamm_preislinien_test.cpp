// Price lines: the ordinal ending behind the "ab" count, the values a fixed-price detail line
// stores, the "ab" count refused at 0 and below, weekday sets of any size stored and read back
// (also in a database whose field is from before it was widened), and the name locked while any
// detail, surcharge, order line, object or object's extra price line names it.
#include "database/business/Mietpreislinien.h"
#include "database/queries/MietstammdatenPreislinienAbfragen.h"

#include "database/schema/DBupdate.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/tests/mietstamm_fixture.h"
#include "database/tests/query_rows.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Covers the small helpers behind the price line form: the ending for the "ab" label, the choice
// of units and the fixed-price values.
TEST(Mietpreislinien, LabeltextUndEinheiten)
{
    // Only Tag takes "tem"; the other units, "-" included, take "ter". The unit is compared
    // without blanks and case, and a blank unit gets no ending.
    struct {
        const char* Einheit;
        const char* Endung;
    } Faelle[] = {{"Tag", "tem"}, {" tag ", "tem"}, {"Minute", "ter"}, {"Stunde", "ter"}, {"-", "ter"}, {"", ""}, {"  ", ""}};
    for (const auto& f : Faelle)
        EXPECT_EQ(S(LabeltextChecken(QString::fromUtf8(f.Einheit))), f.Endung) << f.Einheit;
    // The argument adds "-" as the last unit, the one a fixed-price line stores as its Einheit.
    EXPECT_EQ(PreislinienEinheiten(false), (QStringList{u"Minute"_s, u"Stunde"_s, u"Tag"_s}));
    EXPECT_EQ(PreislinienEinheiten(true), (QStringList{u"Minute"_s, u"Stunde"_s, u"Tag"_s, u"-"_s}));
    const TFestpreisWerte w = FestpreisZeileWerte();
    EXPECT_EQ(S(w.Ab), "1");
    EXPECT_EQ(S(w.Einheit), "-");
}

TEST(Mietpreislinien, AbAnzahl)
{
    // Only a whole number below 1 is refused, and the text is then set to "1". Blank text, "x" and
    // "1,5" are no whole numbers and pass this check unchanged, so a caller cannot take Erlaubt as
    // proof of a valid number.
    struct {
        const char* Text;
        bool Erlaubt;
        const char* Danach;
    } Faelle[] = {
        {"0", false, "1"}, {"-3", false, "1"}, {" 0 ", false, "1"}, {"1", true, "1"},
        {"12", true, "12"}, {"", true, ""},    {"x", true, "x"},    {"1,5", true, "1,5"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Text);
        const TAbAnzahl a = AbAnzahlPruefen(QString::fromUtf8(f.Text));
        EXPECT_EQ(a.Antwort.Erlaubt, f.Erlaubt);
        EXPECT_EQ(S(a.Antwort.Meldung), f.Erlaubt ? "" : "Die Anzahl muss mindestens 1 sein.");
        EXPECT_EQ(S(a.Text), f.Danach);
    }
}

// A selection is written as text and read back, which must give the same selection for no day,
// some days and the full week.
TEST(Mietpreislinien, WochentageAlsText)
{
    // The flags run from Monday to Sunday, and the text keeps that order with ", " between the
    // days.
    struct {
        TWochentagsauswahl Tage;
        const char* Text;
    } Faelle[] = {
        {{}, ""},
        {{true, false, false, false, false, false, false}, "Mo"},
        {{false, false, false, false, false, true, true}, "Sa, So"},
        {{true, true, true, true, true, false, false}, "Mo, Di, Mi, Do, Fr"},
        {{true, true, true, true, true, true, false}, "Mo, Di, Mi, Do, Fr, Sa"},
        {{true, true, true, true, true, true, true}, "Mo, Di, Mi, Do, Fr, Sa, So"},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Text);
        const QString t = WochentageText(f.Tage);
        EXPECT_EQ(S(t), f.Text);
        // The longest text is the full week: seven names of two characters and six separators of
        // two, 26 in all.
        EXPECT_LE(t.size(), WochentageTextLaengeMax);
        EXPECT_EQ(WochentageAusText(t), f.Tage);
    }
    // The dictionary must be built before a field length can be asked for.
    FeldRecordsErzeugen();
    // Ties the dictionary to the text function: a field made shorter than the longest text would
    // fail here before it loses a day in the database.
    EXPECT_GE(FeldlaengeZuFeld(u"MPLdetails_Wochentage"_s), WochentageTextLaengeMax);
}

class PreislinienDatenbank : public MietstammDatenbank {
protected:
    // The dictionary is built here first because PreislinienNamensfelder() is evaluated as an
    // argument, before the base class's Anlegen gets to build it. The base class then adds the
    // table of each of these fields.
    void Anlegen(const QStringList& Zeilen)
    {
        FeldRecordsErzeugen();
        if (!MietstammDatenbank::Anlegen({u"MIETPREISLINIEN"_s}, PreislinienNamensfelder(), Zeilen))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
    }
};

// A price line's name is locked as soon as one row elsewhere holds it. Each inserted row names a
// price line in a different place, so a field left out of the search fails its own case.
TEST_P(PreislinienDatenbank, NameGesperrtWoImmerEineZeileIhnNennt)
{
    Anlegen({
        u"INSERT INTO MIETPREISLINIENDETAILS (\"MPLdetails_Text\", \"MPLdetails_Zeile\") VALUES ('Detail', 1)"_s,
        u"INSERT INTO MIETPREISLINIENAUFPREISORT (\"MPLaufpreis_Text\", \"MPLaufpreis_Zeile\") VALUES ('Aufpreis', 1)"_s,
        u"INSERT INTO MIETLINE (\"MIL_Head_ID\", \"MIL_Zeile\", \"MIL_Preislinie_Text\") VALUES (1, 1, 'Auftrag')"_s,
        u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Preislinie\") VALUES (1, 'Objekt')"_s,
        u"INSERT INTO MIETOBJEKTZUSATZPL (\"MZP_MIO_ID\", \"MZP_Standardtour\", \"MZP_PL\") VALUES (1, 'See', 'Tour')"_s,
        u"INSERT INTO MIETOBJEKT (\"MIO_ID\", \"MIO_Preislinie\") VALUES (2, "
        u"'Preislinie mit Namen über dreißig Zeichen')"_s,
    });
    if (!db_)
        return;
    // The whole name must match. "Tou" and "Preislinie mit Namen" are only beginnings, and the %
    // in "T%" is an ordinary character. The long name has 41 characters and must be compared in
    // full even where a field is shorter. A blank name is never in use.
    struct {
        const char* Name;
        bool Gesperrt;
    } Faelle[] = {
        {"Detail", true},
        {"Aufpreis", true},
        {"Auftrag", true},
        {"Objekt", true}, // the object's price line holds the name without a dictionary link
        {"Tour", true},   // so does the extra price line of a standard tour
        {"Tou", false},
        {"Frei", false},
        {"T%", false},
        {"Preislinie mit Namen über dreißig Zeichen", true}, // longer than some fields
        {"Preislinie mit Namen", false},                   // only its beginning
        {"", false},
    };
    for (const auto& f : Faelle) {
        SCOPED_TRACE(f.Name);
        EXPECT_EQ(PreislinienNameVerwendet(QString::fromUtf8(f.Name)), f.Gesperrt);
    }
}

// Six days need 22 characters and seven need 26, both more than the 20 of the old field. The test
// rebuilds such an old table, upgrades it and then stores both selections.
TEST_P(PreislinienDatenbank, SechsOderSiebenWochentageGespeichertUndGelesen)
{
    Anlegen({});
    if (!db_)
        return;
    // A database from before the field was widened: the upgrade widens it and keeps the row.
    db_->exec({u"DROP TABLE MIETPREISLINIENDETAILS"_s,
               u"CREATE TABLE MIETPREISLINIENDETAILS (\"MPLdetails_Text\" VARCHAR(30) NOT NULL, \"MPLdetails_Zeile\" "
               u"INTEGER NOT NULL, \"MPLdetails_Wochentage\" VARCHAR(20), PRIMARY KEY (\"MPLdetails_Text\", "
               u"\"MPLdetails_Zeile\"))"_s,
               u"INSERT INTO MIETPREISLINIENDETAILS VALUES ('Alt', 1, 'Sa, So')"_s});
    // The old table must first be recognised as outdated; otherwise the upgrade below would prove
    // nothing.
    ASSERT_FALSE(TabelleAktuellPruefen(u"MIETPREISLINIENDETAILS"_s));
    ASSERT_TRUE(TabelleNeuErzeugenUndDatenUebernehmen(u"MIETPREISLINIENDETAILS"_s, {}));
    {
        // The inner block ends the statement's life before the rows are read back.
        data::Statement s(db_->connection(), u"INSERT INTO MIETPREISLINIENDETAILS (\"MPLdetails_Text\", "
                                             u"\"MPLdetails_Zeile\", \"MPLdetails_Wochentage\") VALUES (?, ?, ?)"_s);
        s.setCutStrings(false); // a text too long is refused, not shortened
        const TWochentagsauswahl Sechs = {true, true, true, true, true, true, false};
        const TWochentagsauswahl Sieben = {true, true, true, true, true, true, true};
        int Zeile = 1;
        // Both rows share the text "Neu", so the line number has to count up to keep the primary
        // key unique.
        for (const TWochentagsauswahl& t : {Sechs, Sieben}) {
            s.setString(0, u"Neu"_s);
            s.setInt(1, Zeile++);
            s.setString(2, WochentageText(t));
            s.execute();
        }
    }
    // Sorting is by the weekday text, not by key: the six days come before the seven because they
    // are their beginning, and the old row's "Sa, So" comes last. That it is there shows the
    // upgrade kept the data.
    const QStringList Zeilen = queryRows(db_->connection(), u"SELECT \"MPLdetails_Wochentage\" FROM "
                                                            u"MIETPREISLINIENDETAILS ORDER BY 1"_s);
    ASSERT_EQ(Zeilen, (QStringList{u"Mo, Di, Mi, Do, Fr, Sa"_s, u"Mo, Di, Mi, Do, Fr, Sa, So"_s, u"Sa, So"_s}));
    EXPECT_EQ(WochentageAusText(Zeilen[1]), (TWochentagsauswahl{true, true, true, true, true, true, true}));
}

// As with the objects, each database test runs embedded and over the server.
INSTANTIATE_TEST_SUITE_P(Modes, PreislinienDatenbank,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server), ModusName);

} // namespace
} // namespace korv::test
