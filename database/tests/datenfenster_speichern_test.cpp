// Saving a data window's record through its engine, without any widget, embedded and over the
// server: a new record is written and answers its key; a missing required value refuses the
// save and names the field; a row the database refuses keeps the typed record and answers no
// key; a change of a row another workstation deleted meanwhile is refused and says so; a step of
// the window's own inside the insert's transaction stands or falls with the row.
#include "database/datenfenster/Datensatzschreiben.h"

#include "core/Datenfelder.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class EngineSpeichernTest : public ::testing::TestWithParam<TestDatabase::Mode> {
protected:
    void SetUp() override
    {
        if (GetParam() == TestDatabase::Mode::Server && !TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        FeldRecordsErzeugen();
        db_ = std::make_unique<TestDatabase>(GetParam());
        TabellenAnlegen(*db_, {u"KONTAKTE"_s, u"CONFIGLASTCHANGE"_s});
        db_->exec(uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_Ort") VALUES (7, 'Meier', 'Kiel'))"_s);
        SQLDatenbankSetzen(&db_->connection());
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
        q_ = std::make_unique<data::Dataset>(&db_->connection());
        q_->setSql(u"SELECT * FROM KONTAKTE ORDER BY \"KT_ID\""_s);
        q_->open();
        for (const char* f : {"KT_ID", "KT_Name", "KT_Ort"})
            FeldBindungHinzufuegen(anzahl_, recs_, q_.get(), QString::fromLatin1(f));
    }
    void TearDown() override
    {
        if (!db_)
            return;
        // Nothing below the windows shows anything: every answer is in the result.
        EXPECT_TRUE(dialoge_->asked().isEmpty());
        q_.reset();
        dialoge_.reset();
        SQLDatenbankSetzen(nullptr);
        db_.reset();
    }
    void Tippen(const QString& Feld, const QVariant& Wert) { ControlRecWertSetzen(recs_, Feld, Wert, true); }
    QString FeldWertText(const QString& Feld)
    {
        QString t;
        ControlRecWertText(recs_, Feld, t);
        return t;
    }
    QStringList Zeilen()
    {
        return queryRows(db_->connection(), u"SELECT \"KT_ID\", \"KT_Name\", \"KT_Ort\" FROM KONTAKTE ORDER BY 1"_s);
    }

    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ui::ScriptedDialogs> dialoge_;
    std::unique_ptr<data::Dataset> q_;
    TDatContRecArray recs_{TDatControlRec()};
    int anzahl_ = 0;
};

TEST_P(EngineSpeichernTest, NeuerDatensatzWirdGespeichertUndNenntSeinenSchluessel)
{
    Tippen(u"KT_Name"_s, u"Schulze"_s);
    Tippen(u"KT_Ort"_s, u"Ulm"_s);
    const TSpeicherErgebnis e = NeuSpeichern(recs_, u"KONTAKTE"_s, q_.get(), {}, u"F_Kontakte"_s);
    ASSERT_TRUE(e.Gespeichert()) << e.Meldung.toStdString();
    ASSERT_TRUE(e.Schluessel.isValid());
    const int Schluessel = e.Schluessel.toInt();
    EXPECT_NE(Schluessel, 7);
    EXPECT_EQ(Zeilen(), (QStringList{u"7|Meier|Kiel"_s, QString::number(Schluessel) + u"|Schulze|Ulm"_s}));
    EXPECT_FALSE(FeldGeaendert(recs_, u"KT_Name"_s));
    EXPECT_EQ(q_->fieldByName(u"KT_Name"_s)->asString(), u"Schulze"_s);
}

// A new record saved through a query that is not open (its list not read): the row is written
// by a statement of its own, the query is neither read nor turned to another reading, and the
// key the record was given is answered.
TEST_P(EngineSpeichernTest, NeuerDatensatzOhneGeoeffneteAbfrageWirdOhneLesenGespeichert)
{
    const QString Sql = q_->sql();
    q_->close();
    Tippen(u"KT_Name"_s, u"Schulze"_s);
    Tippen(u"KT_Ort"_s, u"Ulm"_s);
    const TSpeicherErgebnis e = NeuSpeichern(recs_, u"KONTAKTE"_s, q_.get(), {}, u"F_Kontakte"_s);
    ASSERT_TRUE(e.Gespeichert()) << e.Meldung.toStdString();
    ASSERT_TRUE(e.Schluessel.isValid());
    EXPECT_EQ(Zeilen(), (QStringList{u"7|Meier|Kiel"_s, e.Schluessel.toString() + u"|Schulze|Ulm"_s}));
    EXPECT_FALSE(q_->isOpen());
    EXPECT_EQ(q_->sql(), Sql);
    EXPECT_FALSE(FeldGeaendert(recs_, u"KT_Name"_s));
}

TEST_P(EngineSpeichernTest, FehlendeNotwendigeAngabeWirdGenanntUndNichtsGeschrieben)
{
    AngabeNotwendigSetzen(recs_, u"KT_Name"_s, true);
    AngabeNotwendigSetzen(recs_, u"KT_Ort"_s, true);
    Tippen(u"KT_Ort"_s, u"Ulm"_s);
    const TSpeicherErgebnis e = NeuSpeichern(recs_, u"KONTAKTE"_s, q_.get(), {}, u"F_Kontakte"_s);
    EXPECT_EQ(e.Ergebnis, TSpeicherErgebnis::Art::AngabenFehlen);
    EXPECT_EQ(e.FehlendeFelder, QStringList{u"KT_Name"_s});
    EXPECT_EQ(e.ErstesFeld, u"KT_Name"_s);
    EXPECT_TRUE(e.Meldung.startsWith(u"Es fehlen notwendige Angaben:\r\nName"_s)) << e.Meldung.toStdString();
    EXPECT_FALSE(e.Schluessel.isValid());
    EXPECT_EQ(Zeilen(), QStringList{u"7|Meier|Kiel"_s});
    // The typed value stays, still marked; the key drawn for the try is given back.
    QVariant Ort, Id;
    ControlRecWert(recs_, u"KT_Ort"_s, false, Ort);
    ControlRecWert(recs_, u"KT_ID"_s, false, Id);
    EXPECT_EQ(Ort.toString(), u"Ulm"_s);
    EXPECT_TRUE(FeldGeaendert(recs_, u"KT_Ort"_s));
    EXPECT_TRUE(Id.isNull() || !Id.isValid()) << Id.toString().toStdString();
}

TEST_P(EngineSpeichernTest, AbgelehnteZeileBehaeltDenDatensatzUndNenntKeinenSchluessel)
{
    // A character the database's character set cannot hold: the database refuses the row.
    const QString Name = QStringLiteral("Rad \U0001F6B2 Vogel");
    Tippen(u"KT_Name"_s, Name);
    Tippen(u"KT_Ort"_s, u"Ulm"_s);
    const TSpeicherErgebnis e = NeuSpeichern(recs_, u"KONTAKTE"_s, q_.get(), {}, u"F_Kontakte"_s);
    EXPECT_EQ(e.Ergebnis, TSpeicherErgebnis::Art::Abgelehnt);
    EXPECT_TRUE(e.Meldung.startsWith(u"Der Datensatz kann nicht angelegt werden."_s)) << e.Meldung.toStdString();
    EXPECT_FALSE(e.Schluessel.isValid());
    EXPECT_EQ(Zeilen(), QStringList{u"7|Meier|Kiel"_s});
    QVariant Getippt, Id;
    ControlRecWert(recs_, u"KT_Name"_s, false, Getippt);
    ControlRecWert(recs_, u"KT_ID"_s, false, Id);
    EXPECT_EQ(Getippt.toString(), Name);
    EXPECT_TRUE(FeldGeaendert(recs_, u"KT_Ort"_s));
    EXPECT_TRUE(Id.isNull() || !Id.isValid()) << Id.toString().toStdString();
}

TEST_P(EngineSpeichernTest, AenderungEinerInzwischenGeloeschtenZeileWirdAbgelehnt)
{
    q_->first();
    DatensatzInRecord(recs_, q_.get(), u"KONTAKTE"_s);
    EXPECT_EQ(FeldWertText(u"KT_Name"_s), u"Meier"_s);
    Tippen(u"KT_Ort"_s, u"Rostock"_s);
    // Another workstation deletes the row meanwhile.
    db_->exec(u"DELETE FROM KONTAKTE WHERE \"KT_ID\" = 7"_s);
    const TSpeicherErgebnis e = AenderungSpeichern(recs_, u"KONTAKTE"_s, q_.get(), u"F_Kontakte"_s);
    EXPECT_EQ(e.Ergebnis, TSpeicherErgebnis::Art::Abgelehnt);
    EXPECT_TRUE(e.Meldung.contains(u"inzwischen an einem anderen Arbeitsplatz gelöscht"_s)) << e.Meldung.toStdString();
    EXPECT_EQ(Zeilen(), QStringList());
    EXPECT_TRUE(FeldGeaendert(recs_, u"KT_Ort"_s));
}

// A step of the window's own runs inside the transaction that inserts the new row: what it wrote
// and what it filled into the record stand with the row, or, when the row is not written, are
// gone again: its write rolled back, the record as the user left it.
TEST_P(EngineSpeichernTest, SchrittImEinfuegenGiltMitDerZeileOderGarNicht)
{
    struct Fall {
        const char* Name;
        QString Getippt;    // the name typed
        bool SchrittWirft;  // the step fails after its write
        bool Gespeichert;
        const char* Meldung; // the start of the refusal
    };
    const Fall Faelle[] = {
        {"gespeichert", u"Schulze"_s, false, true, ""},
        // The database refuses the row after the step wrote.
        {"Zeile abgelehnt", QStringLiteral("Rad \U0001F6B2 Vogel"), false, false, "Der Datensatz kann nicht angelegt werden."},
        {"Schritt scheitert", u"Schulze"_s, true, false, "Der Datensatz kann nicht angelegt werden.\r\n(Nummer vergriffen)"},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        db_->exec(QStringList{u"DELETE FROM KONTAKTE WHERE \"KT_ID\" <> 7"_s, u"DELETE FROM CONFIGLASTCHANGE"_s});
        ControlRecWerteLeeren(recs_, u"KONTAKTE"_s, false);
        Tippen(u"KT_Name"_s, f.Getippt);
        int Vorbereitet = 0;
        TNeuerDatensatzSchritt Schritt;
        Schritt.Vorbereiten = [&] { ++Vorbereitet; };
        Schritt.VorDemEinfuegen = [&](TDatContRecArray& Recs) {
            EXPECT_NE(db_->connection().activeTransaction(), nullptr);
            db_->connection().execute(u"INSERT INTO CONFIGLASTCHANGE (\"CLC_Fenster\", \"CLC_Arbeitsplatz\") "
                                      u"VALUES ('Schritt', 'hier')"_s);
            ControlRecWertSetzen(Recs, u"KT_Ort"_s, u"Gezogen"_s, true);
            if (f.SchrittWirft)
                throw data::DbError(u"Nummer vergriffen"_s);
        };
        const TSpeicherErgebnis e = NeuSpeichern(recs_, u"KONTAKTE"_s, q_.get(), {}, u"F_Kontakte"_s, Schritt);
        EXPECT_EQ(Vorbereitet, 1);
        EXPECT_EQ(e.Gespeichert(), f.Gespeichert) << e.Meldung.toStdString();
        if (*f.Meldung)
            EXPECT_TRUE(e.Meldung.startsWith(QString::fromUtf8(f.Meldung))) << e.Meldung.toStdString();
        else
            EXPECT_TRUE(e.Meldung.isEmpty()) << e.Meldung.toStdString();
        const QStringList Schritte =
            queryRows(db_->connection(), u"SELECT COUNT(*) FROM CONFIGLASTCHANGE WHERE \"CLC_Fenster\" = 'Schritt'"_s);
        if (f.Gespeichert) {
            EXPECT_EQ(Zeilen(), (QStringList{u"7|Meier|Kiel"_s, e.Schluessel.toString() + u"|Schulze|Gezogen"_s}));
            EXPECT_EQ(Schritte, QStringList{u"1"_s});
            EXPECT_EQ(FeldWertText(u"KT_Ort"_s), u"Gezogen"_s);
            continue;
        }
        EXPECT_EQ(Zeilen(), QStringList{u"7|Meier|Kiel"_s});
        EXPECT_EQ(Schritte, QStringList{u"0"_s});
        // The record as the user left it: the name typed and marked, nothing of the step.
        EXPECT_EQ(FeldWertText(u"KT_Name"_s), f.Getippt);
        EXPECT_TRUE(FeldGeaendert(recs_, u"KT_Name"_s));
        EXPECT_EQ(FeldWertText(u"KT_Ort"_s), QString());
        EXPECT_FALSE(FeldGeaendert(recs_, u"KT_Ort"_s));
        // The list shows what is stored.
        q_->fetchAll();
        EXPECT_EQ(q_->recordCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EngineSpeichernTest, ::testing::ValuesIn(allModes()), modeParamName);

} // namespace
} // namespace korv::test
