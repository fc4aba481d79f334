// Deleting a record with its line rows through the engine, without any widget, embedded and over
// the server: the line deletes take only the record's own lines, and a failure at any statement
// deletes nothing, names the statement and leaves the list showing the stored rows.
#include "database/datenfenster/Datensatzloeschen.h"

#include "database/sql/DatenfelderDatasets.h"
#include "database/tests/engine_fixture.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class DatensatzLoeschenTest : public EngineDatenbankTest {
protected:
    void SetUp() override
    {
        if (!DatenbankAnlegen(
                {u"KONTAKTE"_s, u"DIALOG"_s, u"LIEFERANT"_s},
                {
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (7, 'Meier'))"_s,
                    uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (9, 'Berger'))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile") VALUES (7, 1))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile") VALUES (7, 2))"_s,
                    uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile") VALUES (9, 1))"_s,
                    uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (7, 'MEI'))"_s,
                    uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (9, 'BER'))"_s,
                }))
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        q_ = std::make_unique<data::Dataset>(&db_->connection());
        q_->setSql(u"SELECT * FROM KONTAKTE ORDER BY \"KT_ID\""_s);
        q_->open();
        FeldBindungHinzufuegen(anzahl_, recs_, q_.get(), u"KT_ID"_s);
    }
    void TearDown() override
    {
        q_.reset();
        DatenbankSchliessen();
    }
    // The contact as the window shows it: its row current, its key in the record.
    void Waehlen(int ID)
    {
        q_->first();
        while (!q_->eof() && q_->fieldByName(u"KT_ID"_s)->asInteger() != ID)
            q_->next();
        ControlRecWertSetzen(recs_, u"KT_ID"_s, ID, false);
    }
    // What the three tables hold: contacts / dialog rows / suppliers.
    QString Bestand()
    {
        auto Liste = [this](const QString& Sql) { return queryRows(db_->connection(), Sql).join(u','); };
        return Liste(u"SELECT \"KT_ID\" FROM KONTAKTE ORDER BY 1"_s) + u" / "_s
            + Liste(u"SELECT \"DLG_Kontakt_ID\" || '-' || \"DLG_Zeile\" FROM DIALOG ORDER BY 1"_s) + u" / "_s
            + Liste(u"SELECT \"LFT_Kontakt_ID\" FROM LIEFERANT ORDER BY 1"_s);
    }

    std::unique_ptr<data::Dataset> q_;
    TDatContRecArray recs_{TDatControlRec()};
    int anzahl_ = 0;
};

// One delete per line table that refers to the record's key; a table that refers to none of its
// keys, and a record without a key value, get none.
TEST_P(DatensatzLoeschenTest, ZeilenDerKindtabellenNurZumEigenenSchluessel)
{
    const struct {
        QVariant Schluessel;
        QStringList Kinder;
        QStringList MitAnweisung; // the line tables that get a delete, in order
    } faelle[] = {
        {7, {u"DIALOG"_s, u"LIEFERANT"_s}, {u"DIALOG"_s, u"LIEFERANT"_s}},
        {7, {u"BLACKLISTMAIL"_s, u"LIEFERANT"_s}, {u"LIEFERANT"_s}},
        {7, {u"BLACKLISTMAIL"_s}, {}},
        {QVariant(), {u"DIALOG"_s, u"LIEFERANT"_s}, {}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Kinder.join(u',').toStdString());
        ControlRecWertSetzen(recs_, u"KT_ID"_s, fall.Schluessel, false);
        const QStringList a = KinderLoeschAnweisungen(recs_, u"KONTAKTE"_s, fall.Kinder);
        ASSERT_EQ(a.size(), fall.MitAnweisung.size());
        for (int i = 0; i < a.size(); ++i) {
            EXPECT_TRUE(a[i].trimmed().startsWith(u"DELETE FROM "_s + fall.MitAnweisung[i] + u" WHERE"_s))
                << a[i].toStdString();
            // The condition is the reference to the record's key, nothing else.
            EXPECT_EQ(a[i].count(u"="_s), 1) << a[i].toStdString();
        }
    }
}

TEST_P(DatensatzLoeschenTest, DerDatensatzGehtMitSeinenZeilenUndNurMitIhnen)
{
    Waehlen(7);
    const TMitKindernLoeschErgebnis e =
        MitKindernLoeschen(*q_, KinderLoeschAnweisungen(recs_, u"KONTAKTE"_s, {u"DIALOG"_s, u"LIEFERANT"_s}));
    ASSERT_TRUE(e.Geloescht) << e.Meldung.toStdString();
    EXPECT_EQ(e.Meldung, QString());
    EXPECT_EQ(Bestand(), u"9 / 9-1 / 9"_s);
    EXPECT_EQ(q_->recordCount(), 1);
}

// A failure at a line's delete, at the record's own delete, or a statement that could not be
// built: nothing is deleted, the message says why, and the list shows every stored row again.
TEST_P(DatensatzLoeschenTest, FehlschlagLoeschtNichtsUndNenntDenGrund)
{
    db_->exec(u"CREATE EXCEPTION E_LOESCHTEST 'Loeschen gesperrt'"_s);
    const struct {
        const char* Fall;
        const char* Gesperrt; // the table whose deletes a trigger refuses
        bool LeereAnweisung;
        QString MeldungAnfang;
    } faelle[] = {
        {"Zeile", "LIEFERANT", false, u"Die SQL Anweisung:\r\n  DELETE FROM LIEFERANT WHERE"_s},
        {"Datensatz", "KONTAKTE", false, QString()},
        {"nicht gebildet", nullptr, true, u"Die Anweisung konnte nicht gebildet werden."_s},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        const QString Trigger = u"T_LOESCHTEST"_s;
        if (fall.Gesperrt)
            db_->exec(u"CREATE TRIGGER "_s + Trigger + u" FOR "_s + QString::fromLatin1(fall.Gesperrt)
                      + u" BEFORE DELETE AS BEGIN EXCEPTION E_LOESCHTEST; END"_s);
        Waehlen(7);
        QStringList Anweisungen = KinderLoeschAnweisungen(recs_, u"KONTAKTE"_s, {u"DIALOG"_s, u"LIEFERANT"_s});
        if (fall.LeereAnweisung)
            Anweisungen << QString();
        const TMitKindernLoeschErgebnis e = MitKindernLoeschen(*q_, Anweisungen);
        if (fall.Gesperrt)
            db_->exec(u"DROP TRIGGER "_s + Trigger);
        EXPECT_FALSE(e.Geloescht);
        EXPECT_TRUE(e.Meldung.startsWith(fall.MeldungAnfang)) << e.Meldung.toStdString();
        if (fall.Gesperrt) {
            EXPECT_TRUE(e.Meldung.contains(u"Loeschen gesperrt"_s)) << e.Meldung.toStdString();
        }
        EXPECT_EQ(Bestand(), u"7,9 / 7-1,7-2,9-1 / 7,9"_s);
        EXPECT_TRUE(q_->isOpen());
        EXPECT_EQ(q_->recordCount(), 2);
    }
    db_->exec(u"DROP EXCEPTION E_LOESCHTEST"_s);
}

INSTANTIATE_TEST_SUITE_P(Modes, DatensatzLoeschenTest,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         ModusName);

} // namespace
} // namespace korv::test
