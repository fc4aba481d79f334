// Own document numbers by format, year and kind, also with two workstations starting documents
// at once; net amounts of document lines; a contact's salutation and name.
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "database/business/Belegnummern.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/FbClient.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// These texts are the setting values as stored. With the origin "Angebot" 815, JahrNr gives
// "2026-1", JahrNrHerkunft "2026-1 / AN-815" and NurHerkunft "AN-815".
const QString JahrNr = u"Jahrl + Nr (1. im Jahr=1)"_s;
const QString JahrNrHerkunft = u"Jahrl + Nr (1. im Jahr=1) + Herkunft + Herkunfts-Nr"_s;
const QString NurHerkunft = u"Herkunft + Herkunfts-Nr"_s;

// Each test gets a fresh database, settings kept in memory and a fixed clock. The code under test
// reaches all three through globals, so SetUp points them at the fixture and TearDown must clear
// them again. Tests set the formats with Format, move the date with Heute and draw numbers with
// Nr.
class BelegnummernTest : public ::testing::TestWithParam<test::TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        // Skipping leaves SetUp here with db_ still null. The test body is then not run, but
        // TearDown is, so it may touch the globals only, not db_.
        if (GetParam() == test::TestDatabase::Mode::Server && !test::TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        FeldRecordsErzeugen();
        db_ = std::make_unique<test::TestDatabase>(GetParam());
        test::TabellenAnlegen(*db_, {u"ANGEBOT"_s, u"AUFTRAG"_s, u"DEBRECHHEAD"_s, u"KONTAKTE"_s});
        SQLDatenbankSetzen(&db_->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        Heute(QDate(2026, 5, 10));
    }
    // The connection and the settings are destroyed with the fixture, so pointers left in the
    // globals would dangle in the next test. The clock is reset too, or later tests would go on
    // seeing the fixed day.
    void TearDown() override
    {
        SQLUmgebung.Jetzt = nullptr;
        EinstellungsZugriff::InstanzSetzen(nullptr);
        SQLDatenbankSetzen(nullptr);
    }
    // Stops the clock at 0.4 of the day, 9:36 in the morning, so that the current time carries a
    // fraction as a real one does. The day is captured by value because the function outlives this
    // call.
    static void Heute(const QDate& d)
    {
        const double Tag = DatumZuTagNummer(d) + 0.4;
        SQLUmgebung.Jetzt = [Tag] { return Tag; };
    }
    void Format(const QString& Key, const QString& Wert) { einstellungen_.Schreiben(BereichBasis, Key, Wert); }
    // Draws one number. The variable starts as "alt", so an expected empty result proves that it
    // was cleared and not just left alone.
    static QString Nr(const QString& Art, const QString& Herkunft = {}, const QString& ID = {})
    {
        QString n = u"alt"_s;
        EigeneDokumentNrErzeugen(Art, Herkunft, ID, n);
        return n;
    }

    std::unique_ptr<test::TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
};

TEST_P(BelegnummernTest, NumbersByFormatYearAndKind)
{
    Format(SchluesselAngebotsnrFormat, JahrNr);
    Format(SchluesselAuftragsnrFormat, JahrNrHerkunft);
    Format(SchluesselRGnrFormat, NurHerkunft);
    struct Fall {
        const char* Art;
        const char* Herkunft;
        const char* ID;
        const char* Erwartet;
    };
    // The order of the rows matters, as each drawn number moves its kind on: " angebot " gets
    // 2026-3 because two offers came before it, which also shows that case and blanks around the
    // kind are ignored. An origin without a known abbreviation becomes XX. "Mietauftrag" works as
    // an origin (MI) but gets no number as a kind.
    const Fall Faelle[] = {
        {"Angebot", "", "", "2026-1"},
        {"Angebot", "", "", "2026-2"},
        {"Auftrag", "Angebot", " 815 ", "2026-1 / AN-815"}, // own running number per kind
        {"Auftrag", "", "", "2026-2"},
        {"Debitoren-Rechnung", "Auftrag", "4711", "AU-4711"},
        {"Debitoren-Rechnung", "Mietauftrag", "12", "MI-12"},
        {"Debitoren-Rechnung", "Lieferschein", "3", "XX-3"},
        {"Debitoren-Rechnung", "", "", ""},
        {"Mietauftrag", "", "", ""},
        {" angebot ", "", "", "2026-3"},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(Nr(QString::fromLatin1(f.Art), QString::fromLatin1(f.Herkunft), QString::fromLatin1(f.ID)),
                  QString::fromLatin1(f.Erwartet))
            << f.Art << " " << f.Herkunft;

    // The new year starts again at 1 for both kinds, although the offers had reached 2026-3.
    Heute(QDate(2027, 1, 1));
    EXPECT_EQ(Nr(u"Angebot"_s), u"2027-1"_s);
    EXPECT_EQ(Nr(u"Auftrag"_s, u"Angebot"_s, u"9"_s), u"2027-1 / AN-9"_s);

    for (const QString& Wert : {u"Keine"_s, u"  "_s}) {
        Format(SchluesselAngebotsnrFormat, Wert);
        EXPECT_EQ(Nr(u"Angebot"_s), QString());
    }
    // A setting that does not exist at all must act like "Keine" or a blank one.
    einstellungen_.Entfernen(BereichBasis, SchluesselAngebotsnrFormat);
    EXPECT_EQ(Nr(u"Angebot"_s), QString());
}

TEST_P(BelegnummernTest, RunningNumberStartsAfterTheDocumentsOfTheYear)
{
    Format(SchluesselAngebotsnrFormat, JahrNr);
    Format(SchluesselAuftragsnrFormat, JahrNr);
    // Gives the day number as text, so that the statements can append a time of day: "%1.75" is
    // 18:00 on that day.
    auto Tag = [](int j, int m, int t) { return QString::number(DatumZuTagNummer(QDate(j, m, t))); };
    // The offers carry no own numbers, so only their dates count: the one of 2025 drops out, three
    // remain, and the next is 2026-4. Two orders would give 2026-3 by count, but the stored 2026-9
    // leads to 2026-10. "2025-40" has no effect although its order was created in 2026.
    db_->exec(QStringList{
        u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_created_DT\") VALUES (1, %1.75)"_s.arg(Tag(2025, 12, 31)),
        u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_created_DT\") VALUES (2, %1)"_s.arg(Tag(2026, 1, 1)),
        u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_created_DT\") VALUES (3, %1.5)"_s.arg(Tag(2026, 3, 3)),
        // Midnight of the next New Year still counts for the old year.
        u"INSERT INTO ANGEBOT (\"ANG_ID\", \"ANG_created_DT\") VALUES (4, %1)"_s.arg(Tag(2027, 1, 1)),
        // Orders already numbered beyond their count: the numbers go on after the highest.
        u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_created_DT\", \"WSA_EigeneAuftragsNr\") VALUES (1, %1, '2026-9 / AN-3')"_s
            .arg(Tag(2026, 2, 2)),
        u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_created_DT\", \"WSA_EigeneAuftragsNr\") VALUES (2, %1, '2025-40')"_s
            .arg(Tag(2026, 2, 3)),
    });
    EXPECT_EQ(Nr(u"Angebot"_s), u"2026-4"_s);
    EXPECT_EQ(Nr(u"Auftrag"_s), u"2026-10"_s);
    // No order was saved since the last call, so the number drawn there must itself have been
    // remembered.
    EXPECT_EQ(Nr(u"Auftrag"_s), u"2026-11"_s);
}

// The highest stored running number counts by its value, not by its text ("2026-9" sorts after
// "2026-10"), whatever follows it; texts that carry no running number of the year count nothing.
TEST_P(BelegnummernTest, RunningNumberFollowsTheHighestStoredNumberByValue)
{
    Format(SchluesselAuftragsnrFormat, JahrNr);
    struct Fall {
        QStringList Gespeichert;
        const char* Erwartet;
    };
    // The orders are inserted without a creation date, so the stored texts alone decide. In the
    // first case 10 beats 9 and the 99999 of the origin is ignored, which gives 11. "007" counts
    // as 7, and "17x" as 17.
    const Fall Faelle[] = {
        {{u"2026-9"_s, u"2026-10"_s, u"2026-8 / AN-99999"_s}, "2026-11"},
        {{u"2026-12 / AU-4711"_s}, "2026-13"},
        {{u"2026-007"_s}, "2026-8"},
        {{u"2026-17x"_s}, "2026-18"},
        {{u"2026-123456789"_s}, "2026-123456790"},
        {{u"2026-"_s, u"2026-abc"_s, u"X2026-50"_s, u" 2026-60"_s, u"AU-4711"_s, u"2025-40"_s, u"2027-3"_s, u""_s},
         "2026-1"},
    };
    // The loop empties BELEGNUMMERN before any number is drawn, and SetUp does not list that
    // table, so it has to be prepared first.
    EigeneDokumentNrVorbereiten();
    for (const Fall& f : Faelle) {
        // Numbers already taken must go as well as the orders: the 13 drawn in the second case
        // would otherwise turn the 8 expected in the third into 14.
        db_->exec(QStringList{u"DELETE FROM AUFTRAG"_s, u"DELETE FROM BELEGNUMMERN"_s});
        for (qsizetype i = 0; i < f.Gespeichert.size(); ++i)
            db_->exec(u"INSERT INTO AUFTRAG (\"WSA_ID\", \"WSA_EigeneAuftragsNr\") VALUES (%1, %2)"_s.arg(i + 1).arg(
                WertQuoten(f.Gespeichert[i])));
        EXPECT_EQ(Nr(u"Auftrag"_s), QString::fromLatin1(f.Erwartet)) << f.Gespeichert.join(u", "_s).toStdString();
    }
}

// A database from before the indexes gets them with the first number drawn, and the highest
// stored and taken numbers are read by walking them from the top, not by reading every number.
TEST_P(BelegnummernTest, HighestNumbersAreReadThroughTheirIndexes)
{
    Format(SchluesselAuftragsnrFormat, JahrNr);
    EXPECT_EQ(Nr(u"Auftrag"_s), u"2026-1"_s);
    QStringList Indizes{u"BELEGNUMMERN_ABSTEIGEND"_s};
    for (const QString& t : {u"ANGEBOT"_s, u"AUFTRAG"_s, u"DEBRECHHEAD"_s})
        Indizes << EigeneNrIndexName(t);
    for (const QString& i : Indizes)
        db_->exec(u"DROP INDEX "_s + i);
    // The program opens such a database anew.
    db_->connection().close();
    db_->connection().open();
    // This draw has to bring the dropped indexes back, or the plans below could not name them. No
    // order was saved, so the 2 also shows that the first number outlasted the reconnect.
    EXPECT_EQ(Nr(u"Auftrag"_s), u"2026-2"_s);

    // Prepares the statement without running it and returns the plan Firebird chose. The text is
    // copied into a QString before the statement that owns it is freed.
    auto Plan = [this](const QString& SQL) {
        data::Status st;
        data::Connection& c = db_->connection();
        const QByteArray Text = SQL.toUtf8();
        Firebird::IStatement* s = c.attachment()->prepare(&st, c.readTransaction(), 0, Text.constData(), 3,
                                                          Firebird::IStatement::PREPARE_PREFETCH_LEGACY_PLAN);
        const QString p = QString::fromUtf8(s->getPlan(&st, false));
        s->free(&st);
        return p.simplified();
    };
    const struct {
        QString SQL, Index;
    } Lesen[] = {
        {SQL_BelegnummerHoechste(), u"BELEGNUMMERN_ABSTEIGEND"_s},
        {SQL_EigeneNrHoechste(u"ANGEBOT"_s, u"ANG_EigeneNr"_s), EigeneNrIndexName(u"ANGEBOT"_s)},
        {SQL_EigeneNrHoechste(u"AUFTRAG"_s, u"WSA_EigeneAuftragsNr"_s), EigeneNrIndexName(u"AUFTRAG"_s)},
        {SQL_EigeneNrHoechste(u"DEBRECHHEAD"_s, u"DRH_EigeneRgNr"_s), EigeneNrIndexName(u"DEBRECHHEAD"_s)},
    };
    // In a Firebird plan, ORDER before an index name means that rows are fetched in the order of
    // that index, with no sort of the whole table.
    for (const auto& l : Lesen)
        EXPECT_TRUE(Plan(l.SQL).contains(u"ORDER "_s + l.Index)) << Plan(l.SQL).toStdString();
}

TEST_P(BelegnummernTest, TwoWorkstationsStartingAtOnceNeverShareANumber)
{
    Format(SchluesselRGnrFormat, JahrNrHerkunft);
    // One saved invoice without an own number makes the count 1, so the first number drawn is
    // 2026-2.
    db_->exec(u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_created_DT\") VALUES (1, %1)"_s.arg(
        DatumZuTagNummer(QDate(2026, 4, 1))));
    data::Connection Zweite;
    Zweite.setParams(db_->params());
    Zweite.open();

    // Both start an invoice before either saves: with a count of saved invoices both would get
    // 2026-2.
    QStringList Nummern;
    // Switching the global connection plays the change of workstation. No invoice is saved in
    // between, so each side can learn of the other's numbers only through what drawing itself
    // stores in the database.
    SQLDatenbankSetzen(&db_->connection());
    Nummern << Nr(u"Debitoren-Rechnung"_s, u"Auftrag"_s, u"17"_s);
    SQLDatenbankSetzen(&Zweite);
    Nummern << Nr(u"Debitoren-Rechnung"_s);
    SQLDatenbankSetzen(&db_->connection());
    Nummern << Nr(u"Debitoren-Rechnung"_s);
    SQLDatenbankSetzen(&Zweite);
    Nummern << Nr(u"Debitoren-Rechnung"_s);
    EXPECT_EQ(Nummern, (QStringList{u"2026-2 / AU-17"_s, u"2026-3"_s, u"2026-4"_s, u"2026-5"_s}));
    // The global still points to Zweite, so it is cleared before that connection is closed and
    // goes out of scope.
    SQLDatenbankSetzen(nullptr);
    Zweite.close();
}

TEST_P(BelegnummernTest, NetAmountsOfLinesAndContactNames)
{
    db_->exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Anrede\", \"KT_Vorname\", \"KT_Name\") VALUES (5, 'Frau', "
              "'Eva', 'O''Brien')"_s);
    QString Anrede = u"x"_s, Vorname = u"x"_s, Name = u"x"_s;
    KontaktAnredeNameLesen(5, Anrede, Vorname, Name);
    EXPECT_EQ(QStringList({Anrede, Vorname, Name}), QStringList({u"Frau"_s, u"Eva"_s, u"O'Brien"_s}));
    // There is no contact 6. The variables still hold the values of contact 5 and must come back
    // empty.
    KontaktAnredeNameLesen(6, Anrede, Vorname, Name);
    EXPECT_EQ(QStringList({Anrede, Vorname, Name}), QStringList({QString(), QString(), QString()}));

    struct Fall {
        const char* Brutto;
        const char* Prozent;
        double Netto, USt, BruttoErwartet;
    };
    // The percentage is contained in the gross amount: 10.00 at 7 % is 10 / 1.07 = 9.3458, rounded
    // to 9.35, and the tax is the remaining 0.65. A NULL percentage means no tax, and a NULL gross
    // amount gives zeros.
    const Fall Faelle[] = {
        {"119.00", "19", 100.00, 19.00, 119.00},
        {"10.00", "7", 9.35, 0.65, 10.00},
        {"NULL", "19", 0.0, 0.0, 0.0},
        {"50.00", "NULL", 50.00, 0.0, 50.00},
    };
    for (const Fall& f : Faelle) {
        data::Dataset q(&db_->connection());
        // RDB$DATABASE has exactly one row, so this yields one document line without a table. The
        // casts give NULL a numeric type as well.
        q.setSql(u"SELECT CAST(%1 AS DOUBLE PRECISION) AS B, CAST(%2 AS DOUBLE PRECISION) AS P FROM RDB$DATABASE"_s
                     .arg(QString::fromLatin1(f.Brutto), QString::fromLatin1(f.Prozent)));
        q.open();
        // -1 occurs in no expected result, so an amount that was not written shows up, even where
        // 0 is expected.
        double USt = -1, Netto = -1, Brutto = -1;
        BruttoNettoBerechnen(q, u"B"_s, u"N"_s, u"P"_s, USt, Netto, Brutto);
        EXPECT_DOUBLE_EQ(Netto, f.Netto) << f.Brutto;
        EXPECT_DOUBLE_EQ(USt, f.USt) << f.Brutto;
        EXPECT_DOUBLE_EQ(Brutto, f.BruttoErwartet) << f.Brutto;
        NettoAusBrutto(q, u"B"_s, u"P"_s, Netto, Brutto);
        EXPECT_DOUBLE_EQ(Netto, f.Netto);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, BelegnummernTest, ::testing::ValuesIn(test::allModes()), test::modeParamName);

} // namespace
