// The listing of rows that refer to a record about to be deleted, without a window: an employee to
// whom dialog lines and contact follow-ups refer by the short name. Counts, tables, fields, the
// first row's leading values as the user reads them (dates as dates), what those values point
// to, the excluded line tables and the second reference that narrows a table's rows.
#include "database/datenfenster/Verweise.h"
#include "core/ProgFuncs.h"
#include "database/schema/DBupdate.h"
#include "database/sql/Indexdefinitionen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/query_rows.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TestDatabase.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class VerweiseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        FeldRecordsErzeugen();
        ProgFuncRecordsErzeugen();
        datenbank() = std::make_unique<TestDatabase>();
        // Every table of the dictionary: the scan asks each one that refers to the record.
        SQLDatenbankSetzen(&datenbank()->connection());
        ASSERT_TRUE(SchemaAngleichen());
        datenbank()->exec({
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Vorname", "KT_Name") VALUES (7, 'Eva', 'Berger'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (8, 'Schulz'))"_s,
            uR"(INSERT INTO MITARBEITER ("MAB_Kontakt_ID", "MAB_Kurzname") VALUES (3, 'Rolf'))"_s,
            uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext",
                "DLG_Mitarbeiter") VALUES (7, 1, 45000, 'Anruf', 'Rolf'))"_s,
            uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Datum_Zahl", "DLG_Kurztext",
                "DLG_Mitarbeiter") VALUES (8, 4, 45001, 'Mail', 'Rolf'))"_s,
            uR"(INSERT INTO KONTAKTAUFNAHME ("KTA_KTID", "KTA_Zeile", "KTA_Datum",
                "KTA_MitarbeiterZustaendig") VALUES (7, 1, 45002.25, 'Rolf'))"_s,
        });
    }
    static void TearDownTestSuite()
    {
        SQLDatenbankSetzen(nullptr);
        datenbank().reset();
    }
    void SetUp() override
    {
        SQLDatenbankSetzen(&datenbank()->connection());
        dialoge = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override
    {
        EXPECT_TRUE(dialoge->asked().isEmpty());
        dialoge.reset();
        SQLDatenbankSetzen(nullptr);
    }
    static std::unique_ptr<TestDatabase>& datenbank()
    {
        static std::unique_ptr<TestDatabase> d;
        return d;
    }
    static TDatControlRec Rec(const QString& Tabelle, const QString& Feld, const QVariant& Wert)
    {
        TDatControlRec r;
        r.Tabelle = Tabelle;
        r.FeldName = Feld;
        r.Wert = Wert;
        return r;
    }
    static QString Tag(int n) { return QDate(1899, 12, 30).addDays(n).toString(u"dd.MM.yyyy"_s); }

    std::unique_ptr<ui::ScriptedDialogs> dialoge;
};

TEST_F(VerweiseTest, ListetVerweisendeZeilenJeTabelle)
{
    const QString Kontakt7 = u" [verweist auf: Fenster: Kontakte, ID=7, Anrede=, Vorname=Eva, Name=Berger, Eigene Nr=]"_s;
    const QString Kontakt8 = u" [verweist auf: Fenster: Kontakte, ID=8, Anrede=, Vorname=, Name=Schulz, Eigene Nr=]"_s;
    const QString Dialog2 = u"2 Datensätze in \r\nDIALOG (Feld: Mitarbeiter)\r\n\r\n1. Datensatz:\r\n"
                            u"Kontakt ID = 7"_s + Kontakt7 + u"\r\nZeile = 1\r\nDatum = "_s + Tag(45000)
        + u"\r\nKurztext = Anruf\r\n\r\n"_s;
    const QString Dialog1 = u"1 Datensätze in \r\nDIALOG (Feld: Mitarbeiter)\r\n\r\n1. Datensatz:\r\n"
                            u"Kontakt ID = 8"_s + Kontakt8 + u"\r\nZeile = 4\r\nDatum = "_s + Tag(45001)
        + u"\r\nKurztext = Mail\r\n\r\n"_s;
    // The follow-up's fourth field points to the employee: its reference follows its line.
    const QString Aufnahme = u"1 Datensätze in \r\nFenster: Kontakte, Register:Kontaktaufnahme (Feld: Zuständig)\r\n"
                             u"\r\n1. Datensatz:\r\nKontakt ID = 7"_s + Kontakt7 + u"\r\nZeile = 1\r\nDatum = "_s
        + Tag(45002) + u"\r\nZuständig = Rolf\r\n [verweist auf: Fenster: Mitarbeiter, Kontakt ID=3, "
                       u"Kurzname=Rolf, inaktiv=, Verfügbarkeit muss explizit in Arbeitszeitplanung "
                       u"eingetragen sein=, Eigenschaften=]\r\n"_s;
    int PosDialog = 0, PosAufnahme = 0;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        if (FeldRecs[n].FeldName == u"DLG_Mitarbeiter"_s)
            PosDialog = n;
        if (FeldRecs[n].FeldName == u"KTA_MitarbeiterZustaendig"_s)
            PosAufnahme = n;
    }
    auto Folge = [&](const QString& Dialog) {
        return PosDialog < PosAufnahme ? Dialog + Aufnahme : Aufnahme + Dialog;
    };
    const TDatContRecArray Mitarbeiter{TDatControlRec{}, Rec(u"MITARBEITER"_s, u"MAB_Kontakt_ID"_s, 3),
                                       Rec(u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Rolf"_s)};
    TDatContRecArray MitKontakt = Mitarbeiter;
    MitKontakt << Rec(u"KONTAKTE"_s, u"KT_ID"_s, 8);
    const QStringList Felder{u"MAB_Kontakt_ID"_s, u"MAB_Kurzname"_s};

    const struct {
        const char* Fall;
        const TDatContRecArray& Recs;
        QString Ausschluss1, Ausschluss2;
        QString Text;
    } faelle[] = {
        {"alle", Mitarbeiter, {}, {}, Folge(Dialog2)},
        {"Dialog ausgenommen", Mitarbeiter, u"dialog"_s, {}, Aufnahme},
        {"beide ausgenommen", Mitarbeiter, u"DIALOG"_s, u"KONTAKTAUFNAHME"_s, QString()},
        // The table's other reference narrows its rows when its target value is known.
        {"zweiter Verweis", MitKontakt, u"KONTAKTAUFNAHME"_s, {}, Dialog1},
    };
    for (const auto& fall : faelle) {
        QString Text;
        EXPECT_TRUE(VerweisendeDatensaetze(fall.Recs, Felder, fall.Ausschluss1, fall.Ausschluss2, {}, {}, Text))
            << fall.Fall;
        EXPECT_EQ(Text, fall.Text) << fall.Fall;
    }
}

// A reference whose target row is gone still names the table and the captions, with empty
// values; a field without a foreign key has no reference text.
TEST_F(VerweiseTest, VerweisTextOhneZielzeileUndOhneFremdschluessel)
{
    QString Text;
    VerweisText(u"DLG_Kontakt_ID"_s, 99, Text);
    EXPECT_EQ(Text, u" [verweist auf: Fenster: Kontakte, ID=, Anrede=, Vorname=, Name=, Eigene Nr=]"_s);
    VerweisText(u"DLG_Kurztext"_s, u"Anruf"_s, Text);
    EXPECT_EQ(Text, QString());
}

// A scan that cannot run says so: the caller must not delete.
TEST_F(VerweiseTest, FehlerDerAbfrageMeldetFalsch)
{
    // The column goes with its index, and comes back with it.
    const IndexDefinition Index{u"DIALOG"_s, u"DLG_Mitarbeiter"_s, IndexName(u"DLG_Mitarbeiter"_s)};
    datenbank()->exec(u"DROP INDEX \""_s + Index.Name + u"\""_s);
    datenbank()->exec(u"ALTER TABLE DIALOG DROP \"DLG_Mitarbeiter\""_s);
    QString Text;
    const TDatContRecArray Recs{TDatControlRec{}, Rec(u"MITARBEITER"_s, u"MAB_Kurzname"_s, u"Rolf"_s)};
    EXPECT_FALSE(VerweisendeDatensaetze(Recs, {u"MAB_Kurzname"_s}, {}, {}, {}, {}, Text));
    EXPECT_TRUE(Text.contains(u"DLG_Mitarbeiter"_s)) << Text.toStdString();
    datenbank()->exec(u"ALTER TABLE DIALOG ADD \"DLG_Mitarbeiter\" VARCHAR(30)"_s);
    datenbank()->exec(IndexErzeugenSQL(Index));
}

} // namespace
} // namespace korv::test
