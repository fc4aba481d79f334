// The import of the previous program generation's article file, started from the articles
// window's menu on a real database with a file written here in its Windows code page: groups and
// suppliers found by their whole name or created, one sale row and the purchase rows, blocks that
// must not be imported skipped, and a database error leaving the database as it was.
#include "shell/tests/fenster_fixture.h"
#include "controls/FensterDienste.h"

#include "core/Datum.h"
#include "core/ShellDienste.h"
#include "database/tests/query_rows.h"
#include "masterdata/Artikel.h"
#include "masterdata/ArtikelImport.h"
#include "masterdata/tests/import_dateien.h"

#include <QDate>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The status bar as the import sees it: a click on the cancel button once a status text is
// AbbrechenBei.
class Statusleiste : public FensterDienste {
public:
    // Compares the whole text, so the flag goes up at exactly one status message, for example
    // "Artikel: ALT-2". Nothing stops here; the import itself reads the flag and decides when to
    // break off.
    void StatusbarTextSetzen(const QString& Text, int) override
    {
        if (Text == AbbrechenBei)
            FortschrittAbbrechen = true;
    }
    // Clears the flag at the start of a run, so that a cancel from one import does not carry over
    // into a second one in the same test.
    void FortschrittStarten(int, int, bool) override { FortschrittAbbrechen = false; }
    QString AbbrechenBei;
};

// Pads an article to 14 lines, so a test lists the fields up to the last one it needs. Three
// entries get eleven empty lines; a list longer than 14 is not cut.
QString Block(QStringList Zeilen)
{
    while (Zeilen.size() < 14)
        Zeilen << QString();
    return Zeilen.join(u"\r\n"_s) + u"\r\n"_s;
}

// A purchase entry of 65 characters.
QString EKEintrag(const QString& Lieferant, const QString& Datum, const QString& Preis, const QString& Nr)
{
    // Columns begin at 0 (supplier), 20 (date), 35 (price) and 45 (order number), with five blanks
    // from 30. leftJustified pads but does not cut, so a supplier name over 20 characters would
    // shift every column behind it.
    return Lieferant.leftJustified(20) + Datum.leftJustified(10) + QString(5, u' ') + Preis.leftJustified(10)
           + Nr.leftJustified(20);
}

// Each test gets a fresh fixture, and with it its own folder and status bar.
class ArtikelImportAltTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(Ordner.isValid());
        db().exec(ArtikelTabellenLeer());
        // Each row sets up a case: a supplier to be found by name, a group whose name merely
        // contains "Werkzeug", and an article already holding the own number R-1.
        db().exec(QStringList{
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (10, 'Velo GmbH'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (10, 'Velo GmbH'))"_s,
            uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Werkzeugkoffer'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Bezeichnung1") VALUES (1, 'R-1', 'Alt'))"_s,
        });
        ShellDiensteSetzen(&Leiste);
    }
    void TearDown() override
    {
        // Leiste is a member of the fixture and dies with it, so the pointer has to be withdrawn
        // before that. The cancel flag outlives the fixture and would otherwise reach the next
        // test.
        ShellDiensteSetzen(nullptr);
        FortschrittAbbrechen = false;
        DatenfensterTest::TearDown();
    }
    QString Pfad() const { return Ordner.filePath(u"KQeigeneArtikel.txt"_s); }
    // Takes bytes, not text, so that each test chooses the encoding of its file.
    void DateiSchreiben(const QByteArray& Bytes) const { ImportDateiSchreiben(Pfad(), Bytes); }
    // One string per row, its columns joined by "|" and a null shown as NULL.
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    // A flat list of keys and names from the tables an import adds to. Taken before and after and
    // compared whole, it shows a row added or removed in any of them; the fixed order of the
    // queries and their sorting make two lists comparable.
    static QStringList Datenbankstand()
    {
        QStringList s;
        for (const char* q : {R"(SELECT "ART_ID", "ART_EigeneNr" FROM ARTIKEL ORDER BY 1)",
                              R"(SELECT "ARTVK_ID", "ARTVK_Zeile" FROM ARTIKELVK ORDER BY 1, 2)",
                              R"(SELECT "ARTEK_ID", "ARTEK_Zeile" FROM ARTIKELEK ORDER BY 1, 2)",
                              R"(SELECT "AGR_ID", "AGR_Text" FROM ARTIKELGRUPPEN ORDER BY 1)",
                              R"(SELECT "KT_ID", "KT_Name" FROM KONTAKTE ORDER BY 1)",
                              R"(SELECT "LFT_Kontakt_ID" FROM LIEFERANT ORDER BY 1)", R"(SELECT COUNT(*) FROM BLOBDIV)"})
            s << Zeilen(QString::fromUtf8(q));
        return s;
    }
    // The trigger runs the import with its dialogs before it returns, so the answers must be
    // queued beforehand.
    void Importieren()
    {
        TF_Artikel* f = Gezeigt(TF_Artikel::Fensterzeigen());
        f->MenueEintrag(u"ArtikelausfrühererKorvantisVersionbis4importieren1"_s)->trigger();
    }
    static int Heute() { return DatumZuTagNummer(QDate::currentDate()); }

    QTemporaryDir Ordner;
    Statusleiste Leiste;
};

const QString Frage = u"Ihre existierenden Artikel werden um die importierten Artikel ergänzt. Ebenso Ihr "
                      u"Artikelgruppen. Möchten Sie fortfahren?"_s;

TEST_F(ArtikelImportAltTest, BlocksBecomeArticlesWithGroupsSuppliersAndPrices)
{
    // "002" announces two purchase entries, which follow after 20 blanks at positions 23 and 88.
    // The last line carries tagged values: x the manufacturer, m the reorder level, h the main
    // supplier, v the strike price. One price is written with a comma and one with a point; both
    // must be read.
    const QString Datei =
        Block({u"ALT-1"_s, u"Werkzeug"_s, u"Kettennieter"_s, u"Profi"_s, u""_s, u""_s, u"12,50"_s,
               u"002"_s + QString(20, u' ') + EKEintrag(u"Velo GmbH"_s, u"01.03.2024"_s, u"8,20"_s, u"VG-1"_s)
                   + EKEintrag(u"Neuteile"_s, u""_s, u"7.90"_s, u"N-9"_s),
               u""_s, u""_s, u"4006381333948"_s, u""_s, u"[-xRädle KGx-] [-m3m-] [-hVelo GmbHh-] [-v15,00v-]"_s})
        // An own number already held: skipped.
        + Block({u"R-1"_s, u"Werkzeug"_s, u"Doppelt"_s, u""_s, u""_s, u""_s, u"1,00"_s})
        // More than ten characters of price: not to be imported.
        + Block({u"ALT-3"_s, u"Werkzeug"_s, u"Netto"_s, u""_s, u""_s, u""_s, u"12,50 EUR netto"_s})
        // The group by its whole name without regard to case; an EAN already taken is left out;
        // a strike price below the price is not stored.
        + Block({u"ALT-4"_s, u"werkzeug"_s, u"Reifenheber"_s, u""_s, u""_s, u""_s, u"4,00"_s, u"000"_s, u""_s, u""_s,
                 u"4006381333948"_s, u""_s, u"[-v3,00v-]"_s})
        + u"\r\n\r\n"_s;
    DateiSchreiben(Cp1252(Datei));

    // Answers are used in the order the dialogs appear: the file choice first, then the question.
    dialoge->answerText(Pfad()).answer(ui::DialogButton::Yes);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{u"Artikel importieren"_s, Frage, u"Es wurden 2 Artikel importiert."_s}));
    EXPECT_EQ(dialoge->asked().first().filter, u"Korvantis Artikel-Dateien bis 4.0 (KQeigeneArtikel*)"_s);

    // Left joins keep R-1, which has neither group nor main supplier, in the result.
    EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", A."ART_Bezeichnung1", A."ART_Bezeichnung2", G."AGR_Text",
                         A."ART_BarcodeEAN13", A."ART_Hersteller", A."ART_Meldebestand", L."LFT_Kurzname"
                         FROM ARTIKEL A LEFT JOIN ARTIKELGRUPPEN G ON G."AGR_ID" = A."ART_ArtikelgruppeID"
                         LEFT JOIN LIEFERANT L ON L."LFT_Kontakt_ID" = A."ART_HauptlieferantID" ORDER BY A."ART_ID")"_s),
              (QStringList{u"R-1|Alt|NULL|NULL|NULL|NULL|NULL|NULL"_s,
                           u"ALT-1|Kettennieter|Profi|Werkzeug|4006381333948|Rädle KG|3|Velo GmbH"_s,
                           u"ALT-4|Reifenheber|NULL|Werkzeug|NULL|NULL|NULL|NULL"_s}));
    // "Werkzeug" is not the "Werkzeugkoffer" that contains it: created once.
    EXPECT_EQ(Zeilen(uR"(SELECT "AGR_Text" FROM ARTIKELGRUPPEN ORDER BY "AGR_ID")"_s),
              (QStringList{u"Werkzeugkoffer"_s, u"Werkzeug"_s}));
    // The file gives no start date for the sale price, so the row is expected to begin 365 days
    // before today. The same holds below for the purchase entry with a blank date, while the other
    // keeps 01.03.2024.
    EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", V."ARTVK_Zeile", V."ARTVK_Preis", V."ARTVK_StreichPreis",
                         V."ARTVK_AbDatum", V."ARTVK_UStBezeichnung", V."ARTVK_AbMenge"
                         FROM ARTIKELVK V JOIN ARTIKEL A ON A."ART_ID" = V."ARTVK_ID" ORDER BY A."ART_ID")"_s),
              (QStringList{u"ALT-1|1|12.5|15|%1|Voll|1"_s.arg(Heute() - 365),
                           u"ALT-4|1|4|NULL|%1|Voll|1"_s.arg(Heute() - 365)}));
    EXPECT_EQ(Zeilen(uR"(SELECT E."ARTEK_Zeile", E."ARTEK_Preis", L."LFT_Kurzname", E."ARTEK_LieferantBestNr", E."ARTEK_AbDatum"
                         FROM ARTIKELEK E JOIN LIEFERANT L ON L."LFT_Kontakt_ID" = E."ARTEK_Lieferant"
                         ORDER BY E."ARTEK_Zeile")"_s),
              (QStringList{u"1|8.2|Velo GmbH|VG-1|%1"_s.arg(DatumZuTagNummer(QDate(2024, 3, 1))),
                           u"2|7.9|Neuteile|N-9|%1"_s.arg(Heute() - 365)}));
    // The new supplier with its contact.
    EXPECT_EQ(Zeilen(uR"(SELECT K."KT_Name" FROM LIEFERANT L JOIN KONTAKTE K ON K."KT_ID" = L."LFT_Kontakt_ID"
                         ORDER BY K."KT_Name")"_s),
              (QStringList{u"Neuteile"_s, u"Velo GmbH"_s}));
}

TEST_F(ArtikelImportAltTest, NoStandardVatOrNoFileOrNoEndsBeforeAnythingIsWritten)
{
    const QStringList Vorher = Datenbankstand();
    DateiSchreiben(Cp1252(Block({u"ALT-1"_s, u"Werkzeug"_s, u"Kettennieter"_s})));

    // Cancelling the file choice ends the run without the question; the second run gets a path and
    // is cancelled at the question. Together that makes three messages.
    dialoge->answer(ui::DialogAnswer::cancelled());
    Importieren();
    dialoge->answerText(Pfad()).answer(ui::DialogButton::Cancel);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{u"Artikel importieren"_s, u"Artikel importieren"_s, Frage}));

    dialoge->clear();
    // No answer is queued for this run: without a standard rate the import ends before it asks for
    // a file.
    db().exec(u"UPDATE UMSATZSTEUER SET \"UST_Standard\" = FALSE"_s);
    Importieren();
    EXPECT_EQ(Meldungen(), QStringList{u"Die  Artikel  können erst importiert werden, wenn Sie einen Umsatzsteuersatz "
                                       u"(Cockpit -> Stammdaten -> Umsatzsteuer) als \"Standard\" markiert haben."_s});
    // Vorher was taken once at the top, so this covers all three runs.
    EXPECT_EQ(Datenbankstand(), Vorher);
}

TEST_F(ArtikelImportAltTest, ACancelAsksWhetherToKeepTheArticlesImportedSoFar)
{
    QString Datei;
    // Every article brings its own group and supplier, so that a refusal has to take those back as
    // well.
    for (int i = 1; i <= 3; ++i)
        Datei += Block({u"ALT-%1"_s.arg(i), u"Gruppe %1"_s.arg(i), u"Artikel %1"_s.arg(i), u""_s, u""_s, u""_s, u"1,00"_s,
                        u"001"_s + QString(20, u' ') + EKEintrag(u"Lieferant %1"_s.arg(i), u""_s, u"1"_s, u""_s)});
    DateiSchreiben(Cp1252(Datei));
    const QStringList Vorher = Datenbankstand();
    // The count is 2 although the cancel comes at the status text of ALT-2: the article in
    // progress is still finished, and ALT-3 is not begun.
    const QString Abbruch = u"Vorgang vom Benutzer abgebrochen.\r\n\r\nSollen die bis hierher importierten 2 Artikel "
                            u"gespeichert werden? Mit \"Nein\" bleibt die Datenbank, wie sie vor dem Import war."_s;
    Leiste.AbbrechenBei = u"Artikel: ALT-2"_s;

    dialoge->answerText(Pfad()).answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{u"Artikel importieren"_s, Frage, Abbruch}));
    EXPECT_EQ(Datenbankstand(), Vorher);

    dialoge->clear();
    // The same file can be imported again because the first run left nothing behind; own numbers
    // already held would be skipped.
    dialoge->answerText(Pfad()).answer(ui::DialogButton::Yes).answer(ui::DialogButton::Yes);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{u"Artikel importieren"_s, Frage, Abbruch, u"Es wurden 2 Artikel importiert."_s}));
    // Inner joins: an article appears here only if its group, purchase row and supplier were all
    // kept with it.
    EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", G."AGR_Text", L."LFT_Kurzname" FROM ARTIKEL A
                         JOIN ARTIKELGRUPPEN G ON G."AGR_ID" = A."ART_ArtikelgruppeID"
                         JOIN ARTIKELEK E ON E."ARTEK_ID" = A."ART_ID"
                         JOIN LIEFERANT L ON L."LFT_Kontakt_ID" = E."ARTEK_Lieferant" ORDER BY A."ART_ID")"_s),
              (QStringList{u"ALT-1|Gruppe 1|Lieferant 1"_s, u"ALT-2|Gruppe 2|Lieferant 2"_s}));
}

// The first block succeeds and creates a group and a supplier, so there is something to roll back
// when the second fails. The file is written as UTF-8 because Windows-1252 has no "ĉ" either.
TEST_F(ArtikelImportAltTest, ADatabaseErrorRollsBackGroupsSuppliersAndArticles)
{
    // "ĉ" has no place in the database's character set: the second block fails in the database.
    DateiSchreiben((Block({u"ALT-1"_s, u"Neu"_s, u"Eins"_s, u""_s, u""_s, u""_s, u"1,00"_s,
                           u"001"_s + QString(20, u' ') + EKEintrag(u"Neuteile"_s, u""_s, u"1"_s, u""_s)})
                    + Block({u"ALT-2"_s, u"Neu 2"_s, u"Zwei ĉ"_s, u""_s, u""_s, u""_s, u"2,00"_s}))
                       .toUtf8());
    const QStringList Vorher = Datenbankstand();
    dialoge->answerText(Pfad()).answer(ui::DialogButton::Yes);
    Importieren();
    // Fatal, because the third message is accessed by index next.
    ASSERT_EQ(Meldungen().size(), 3);
    // Compares the beginning alone, since the text after "Artikel 2: " describes the error itself.
    EXPECT_TRUE(Meldungen()[2].startsWith(u"Der Import wurde wegen eines Fehlers abgebrochen. Die Datenbank ist "
                                          u"unverändert, nichts wurde importiert.\r\n\r\nArtikel 2: "_s))
        << Meldungen()[2].toStdString();
    EXPECT_EQ(Datenbankstand(), Vorher);
}

} // namespace
} // namespace korv::test
