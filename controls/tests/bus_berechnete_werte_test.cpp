// Calculated values of a list row, the highest generated barcode, deleting files by a mask and
// the search filter in a report.
#include "core/Datenfelder.h"
#include "controls/ShellZuordnung.h"
#include "controls/GridListen.h"
#include "database/business/BerechneteWerte.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/ActionList.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QTableView>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

TEST(BerechneteWerte, DeletingFilesByMaskStaysInTheFolder)
{
    test::TempDir Tmp;
    const QString Ordner = Tmp.path() + u"/partner"_s;
    QDir().mkpath(Ordner + u"/d.txt"_s); // a folder that matches: counted, not deleted
    auto Datei = [](const QString& Pfad) {
        QFile f(Pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    // The dot file checks that hidden files are matched too, and c.dat is the one entry in the
    // folder that the mask must leave out.
    for (const char* n : {"a.txt", "b.txt", "c.dat", ".versteckt.txt"})
        Datei(Ordner + u"/"_s + QString::fromLatin1(n));
    Datei(Tmp.path() + u"/aussen.txt"_s);

    EXPECT_EQ(DateienLoeschen(Tmp.path() + u"/fehlt"_s, u"*.txt"_s), 0);
    // The file aussen.txt would match this mask, but it lies one level above the folder. The
    // result 0 and the surviving file show that a path inside the mask does not lead out of the
    // folder.
    EXPECT_EQ(DateienLoeschen(Ordner, u"../*.txt"_s), 0);
    EXPECT_TRUE(QFile::exists(Tmp.path() + u"/aussen.txt"_s));
    // The 4 is made up of a.txt, b.txt, .versteckt.txt and the folder d.txt, so the result counts
    // matches and not deletions.
    EXPECT_EQ(DateienLoeschen(Ordner, u"*.txt"_s), 4);
    EXPECT_FALSE(QFile::exists(Ordner + u"/a.txt"_s));
    EXPECT_FALSE(QFile::exists(Ordner + u"/.versteckt.txt"_s));
    EXPECT_TRUE(QFile::exists(Ordner + u"/c.dat"_s));
    EXPECT_TRUE(QDir(Ordner + u"/d.txt"_s).exists());
    EXPECT_TRUE(QFile::exists(Tmp.path() + u"/aussen.txt"_s));
}

TEST(BerechneteWerte, ValueOfACalculatedField)
{
    // Filled beforehand, so the empty result shows that a failed search clears the output instead
    // of leaving the old value.
    QString Wert = u"alt"_s;
    IntCalcWert({}, u"IC_Preis"_s, Wert);
    EXPECT_EQ(Wert, QString());
    const T_IntCalcWertKurzArr Werte{{u"IC_Preis"_s, u"1,15 €"_s}, {u"IC_Name"_s, u"Rad"_s}, {u"IC_Name"_s, u"zwei"_s}};
    // IC_Name is in the list twice and the first entry wins. The leading blank and the lower case
    // of the searched name make no difference.
    IntCalcWert(Werte, u" ic_name"_s, Wert);
    EXPECT_EQ(Wert, u"Rad"_s);
    IntCalcWert(Werte, u"IC_Fehlt"_s, Wert);
    EXPECT_EQ(Wert, QString());

    report::Report Bericht;
    report::Band* b = Bericht.addBand(u"PH"_s, report::BandKind::PageHeader, 10);
    b->add<report::TextObject>(u"Memo_FilterFelder"_s);
    b->add<report::RichTextObject>(u"Memo_FilterWerte"_s); // not a text memo: left alone
    SuchFilterInReportZeigen(Bericht, TSuchFilter{u"Name:\r\nOrt:"_s, u"Muster\r\nBerlin"_s});
    EXPECT_EQ(Bericht.findAs<report::TextObject>(u"Memo_FilterFelder"_s)->text, u"Name:\r\nOrt:"_s);
}

// The barcode and grid routines are not handed a connection, so SetUp registers one globally.
// TearDown withdraws it before the member db_ is destroyed; otherwise a pointer to a dead
// connection would remain for later tests. Each test gets a new, empty article table.
class BerechneteWerteDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db_, {u"ARTIKEL"_s});
        SQLDatenbankSetzen(&db_->connection());
    }
    void TearDown() override { SQLDatenbankSetzen(nullptr); }
    std::unique_ptr<test::TestDatabase> db_;
};

TEST_F(BerechneteWerteDB, HighestGeneratedBarcode)
{
    // The 5 must be replaced by Null, because the table is still empty at this point.
    QVariant Ergebnis = 5;
    HoechsterBarcode_BeginnendMit40_InTabelle(Ergebnis);
    EXPECT_TRUE(Ergebnis.isNull());
    // Only articles 1 and 2 both begin with 40 and are marked as generated. Article 3 begins with
    // 41, article 4 is marked FALSE and article 5 has no mark. All three carry higher numbers than
    // article 2, so dropping either condition would change the maximum.
    db_->exec(QStringList{
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_BarcodeEAN13\", \"ART_BarcodeEAN13Erzeugt\") VALUES (1, 4000000000017, TRUE)"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_BarcodeEAN13\", \"ART_BarcodeEAN13Erzeugt\") VALUES (2, 4000000000024, TRUE)"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_BarcodeEAN13\", \"ART_BarcodeEAN13Erzeugt\") VALUES (3, 4100000000000, TRUE)"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_BarcodeEAN13\", \"ART_BarcodeEAN13Erzeugt\") VALUES (4, 4000000000099, FALSE)"_s,
        u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_BarcodeEAN13\") VALUES (5, 4000000000093)"_s,
    });
    HoechsterBarcode_BeginnendMit40_InTabelle(Ergebnis);
    EXPECT_EQ(Ergebnis.toLongLong(), 4000000000024LL);
}

TEST_F(BerechneteWerteDB, CalculatedValuesOfTheMainGridsRow)
{
    db_->exec(u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_EigeneNr\") VALUES (1, 'K-7')"_s);
    QWidget Fenster;
    auto* AL = new ui::ActionList(u"AL_Artikel"_s, &Fenster);
    AktionsRolleFestlegen(AL->addAction(u"A_Artikel_suchen"_s, u"Suchen"_s), TAktionsRolle::Suchen);
    auto* Daten = new data::Dataset(&db_->connection(), &Fenster);
    Daten->setObjectName(u"FDQ_Artikel"_s);
    // The statement selects two columns, so these four fields are declared before opening and get
    // their values from the handler below. IC_Leer is left out there on purpose of the last
    // expectation: a field without a value gives an empty text.
    Daten->addField(u"IC_Text"_s, data::FieldType::String, data::FieldKind::InternalCalc, 40);
    Daten->addField(u"IC_Preis"_s, data::FieldType::Double, data::FieldKind::InternalCalc)->setCurrency(true);
    Daten->addField(u"IC_Anteil"_s, data::FieldType::Double, data::FieldKind::Calculated);
    Daten->addField(u"IC_Leer"_s, data::FieldType::Double, data::FieldKind::Calculated);
    Daten->setOnCalcFields([](data::Dataset& d) {
        d.fieldByName(u"IC_Text"_s)->setValue(d.fieldByName(u"ART_EigeneNr"_s)->asString() + u" rot"_s);
        d.fieldByName(u"IC_Preis"_s)->setValue(1.15);
        d.fieldByName(u"IC_Anteil"_s)->setValue(2.0 / 3.0);
    });
    Daten->setSql(u"SELECT \"ART_ID\", \"ART_EigeneNr\" FROM ARTIKEL"_s);
    Daten->open();
    auto* Grid = new QTableView(&Fenster);
    Grid->setObjectName(u"DBG_Artikel"_s);
    Grid->setModel(new data::DatasetModel(Daten, Grid));

    // The old entry must disappear: collecting replaces the list and does not append to it.
    T_IntCalcWertKurzArr Werte{{u"alt"_s, u"alt"_s}};
    IntCalcWerteSammeln(&Fenster, Werte);
    // The four entries are the calculated fields in the order they were added; ART_ID and
    // ART_EigeneNr come from the table and are not collected.
    ASSERT_EQ(Werte.size(), 4);
    EXPECT_EQ(Werte[0].Feld, u"IC_Text"_s);
    EXPECT_EQ(Werte[0].Wert, u"K-7 rot"_s);
    // The currency flag turns 1.15 into an amount with the euro sign, while the plain 2/3 is
    // rounded to two decimals.
    EXPECT_EQ(Werte[1].Wert, u"1,15 €"_s);
    EXPECT_EQ(Werte[2].Wert, u"0,67"_s);
    EXPECT_EQ(Werte[3].Wert, QString());

    QWidget OhneGrid;
    // The list still holds four entries from the first window, so being empty afterwards shows
    // that it is cleared even when there is no grid.
    IntCalcWerteSammeln(&OhneGrid, Werte);
    EXPECT_TRUE(Werte.isEmpty());
}

} // namespace
