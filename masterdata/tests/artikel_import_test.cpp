// The price-list import of the articles window, started from its menu on a real database with
// files written here: every column kind imported and imported again, groups and suppliers found
// by their whole name, files in UTF-8 and Windows-1252, unreadable lines listed by number, the
// preconditions' messages, and a cancel and a database error leaving the database as it was.
#include "shell/tests/fenster_fixture.h"
#include "controls/FensterDienste.h"

#include "core/Datum.h"
#include "core/ShellDienste.h"
#include "controls/Baeume.h"
#include "database/business/Baumspeicher.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/tests/query_rows.h"
#include "masterdata/Artikel.h"
#include "masterdata/ArtikelImport.h"
#include "masterdata/tests/import_dateien.h"
#include "tests/support/FullDisk.h"

#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// The status bar as the import sees it: a click on the cancel button once a status text begins
// with AbbrechenBei.
class StatusleisteArtikelImport : public FensterDienste {
public:
    // Every text is checked against AbbrechenBei, whatever its panel, but only texts for panel 3
    // are kept in Texte. A cancel set up by a test therefore arrives from inside the running
    // import, as a click would.
    void StatusbarTextSetzen(const QString& Text, int Panel) override
    {
        if (Panel == 3)
            Texte << Text;
        // Without the check for an empty AbbrechenBei each text would match, because every string
        // starts with the empty one, and all imports would be cancelled at once.
        if (!AbbrechenBei.isEmpty() && Text.startsWith(AbbrechenBei))
            FortschrittAbbrechen = true;
    }
    // Clears the cancel flag at the start of a run, so that a cancel left over from an earlier
    // import in the same test does not stop the next one.
    void FortschrittStarten(int, int, bool MitAbbrechen) override
    {
        FortschrittAbbrechen = false;
        MitAbbrechenKnopf = MitAbbrechen;
    }
    // Collects over all imports of one test and is not emptied between them, so last() belongs to
    // the latest run.
    QStringList Texte;
    QString AbbrechenBei;
    bool MitAbbrechenKnopf = false;
};

// The 16 column names have to match the values StandardEinstellungen stores, since the import
// finds its columns by these names. Their number also appears in the expected message "6 Spalten
// statt 16".
const QString Kopfzeile =
    u"Nr;Gruppe;Bez1;Bez2;Hersteller;Meldebestand;Einheit;EAN;aktiv;Beschaffung;Preistyp;VK;Streich;EK;Lieferant;BestNr"_s;

// Two lines per article: the sale prices on the "VK" line, the purchase on the "EK" line.
const QString Preisliste = Kopfzeile + u"\r\n"_s
                           + uR"(R-1;reifen;Straßenreifen;Faltbar;Rädle KG;5;Stück;4006381333931;1;ja;VK;24,90;29.90;;Velo GmbH;
R-1;reifen;Straßenreifen;Faltbar;Rädle KG;5;Stück;4006381333931;1;ja;EK;;;12.40;Velo GmbH;VG-77
N-2;Schläuche;Schlauch 28";;;;Stück;;0;nein;VK;6,50;;;ABC;
N-2;Schläuche;Schlauch 28";;;;Stück;;0;nein;EK;;;3,10;AB;AB-1
)"_s;

// Each test writes a file to Pfad(), queues the answers for the dialogs, starts the import through
// Importieren and then compares messages and database content. Datenbankstand before and after
// shows whether a run left anything behind.
class ArtikelImportTest : public DatenfensterTest {
protected:
    // The base class goes first because it provides the database that the following statements
    // fill.
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        ASSERT_TRUE(Ordner.isValid());
        db().exec(ArtikelTabellenLeer());
        // The rows are chosen for the comparisons in the tests. "Rennreifen" contains "reifen",
        // and "ABC" begins with "AB", so a search by part of a name would hit the wrong record.
        // Article 1 has two sale rows, of which one must remain, and purchase rows from two
        // suppliers, of which only that of supplier 10 may change.
        db().exec(QStringList{
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (10, 'Velo GmbH'))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (11, 'ABC Teile'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname", "LFT_LieferantenNr") VALUES (10, 'Velo GmbH', 'L-100'))"_s,
            uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname", "LFT_LieferantenNr") VALUES (11, 'ABC', 'L-200'))"_s,
            uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (1, 'Rennreifen'))"_s,
            uR"(INSERT INTO ARTIKEL ("ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", "ART_ArtikelgruppeID", "ART_Eigenschaften") VALUES (1, 'R-1', 'Alt', 1, 'Sammelartikel'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (1, 1, 40000, 20, 'Voll'))"_s,
            uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbDatum", "ARTVK_Preis", "ARTVK_UStBezeichnung") VALUES (1, 2, 40005, 21, 'Voll'))"_s,
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbDatum", "ARTEK_Preis", "ARTEK_Lieferant") VALUES (1, 1, 40000, 10, 10))"_s,
            uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbDatum", "ARTEK_Preis", "ARTEK_Lieferant") VALUES (1, 2, 40000, 11, 11))"_s,
        });
        // The groups are kept twice, as rows in ARTIKELGRUPPEN and as a tree in a blob. Both must
        // start with the same single group, because the tests compare both.
        QTreeWidget Baum;
        new QTreeWidgetItem(&Baum, QStringList{u"Rennreifen"_s});
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumArtikelgruppen);

        GlobConfRecordsErzeugen();
        StandardEinstellungen();

        // Stands in for the real backup: it counts the calls and records what the database held at
        // that moment. The lambda holds a pointer to this fixture, so TearDown has to remove it.
        ArtikelImportSicherung = [this] {
            ++Sicherungen;
            Stand = Datenbankstand();
            return u"DB Kopie erstellt"_s;
        };
        ShellDiensteSetzen(&Leiste);
    }
    // Sets a complete, valid configuration. It is also called before each case of the
    // preconditions test, so every setting that a case changes has to be set again here.
    void StandardEinstellungen()
    {
        Einstellen(u"Basis_ArtikelImport_Datei"_s, Pfad());
        // With the value 1 the semicolon files of these tests can be read; 0 means the tabulator,
        // as the separator case below shows.
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_FeldTrennzeichen"_s, 1, Tdatentyp::i, false));
        // Pairs of settings key and column heading. The key "inaktiv" is filled from the column
        // "aktiv", so the meaning turns round: a 0 in the file gives the article the property
        // "Inaktiv", a 1 does not.
        const QList<std::pair<QString, QString>> Spalten = {
            {u"EigeneNr"_s, u"Nr"_s},           {u"ArtGruppe"_s, u"Gruppe"_s},     {u"Bez1"_s, u"Bez1"_s},
            {u"Bez2"_s, u"Bez2"_s},             {u"Hersteller"_s, u"Hersteller"_s}, {u"Meldebestand"_s, u"Meldebestand"_s},
            {u"Einheit"_s, u"Einheit"_s},       {u"Barcode"_s, u"EAN"_s},          {u"inaktiv"_s, u"aktiv"_s},
            {u"Beschaffung"_s, u"Beschaffung"_s}, {u"Preistyp"_s, u"Preistyp"_s},  {u"VKpro1"_s, u"VK"_s},
            {u"Streichpreis"_s, u"Streich"_s},  {u"LieferantenEK"_s, u"EK"_s},     {u"LieferantName"_s, u"Lieferant"_s},
            {u"BestellNummer"_s, u"BestNr"_s}};
        for (const auto& [Schluessel, Spalte] : Spalten)
            Einstellen(u"Basis_ArtikelImportFeld_"_s + Schluessel, Spalte);
        // Assigns each price column to the lines it is read from: sale and strike-through price
        // come from lines whose Preistyp is "VK", the purchase price from those with "EK".
        for (const auto& [Schluessel, Typ] : QList<std::pair<QString, QString>>{
                 {u"VKpro1"_s, u"VK"_s}, {u"Streichpreis"_s, u"VK"_s}, {u"LieferantenEK"_s, u"EK"_s}})
            EinRecWertSetzen(u"Basis"_s, u"Basis_ArtikelImportPreistyp_"_s + Schluessel, Typ);
        // An empty name leaves the column out of the import. It is set explicitly because one of
        // the precondition cases gives it a name.
        Einstellen(u"Basis_ArtikelImportFeld_OriginalNr"_s, u""_s);
    }
    // The status bar and the backup hook point into this fixture and the cancel flag is global, so
    // all three are reset before the fixture goes, and before the base class closes down.
    void TearDown() override
    {
        ShellDiensteSetzen(nullptr);
        FortschrittAbbrechen = false;
        ArtikelImportSicherung = {};
        DatenfensterTest::TearDown();
    }

    // A failed ASSERT only leaves this helper. The failure is recorded, but the calling test runs
    // on.
    static void Einstellen(const QString& Key, const QString& Wert)
    {
        ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, Key, Wert, Tdatentyp::s, false));
    }
    QString Pfad() const { return Ordner.filePath(u"preisliste.csv"_s); }
    void DateiSchreiben(const QByteArray& Bytes) const { ImportDateiSchreiben(Pfad(), Bytes); }
    // Returns one string per row, with the columns joined by "|" and empty database values written
    // as NULL. It reads through SQLVerbindung(), so it follows whatever connection is currently
    // set.
    static QStringList Zeilen(const QString& Sql) { return queryRows(*SQLVerbindung(), Sql); }
    // Loads the stored tree afresh and returns its top level only. The names are sorted by
    // character code, so capitals come before small letters and the order of creation does not
    // matter.
    static QStringList Baumknoten()
    {
        QTreeWidget Baum;
        TreeViewAusBlobDivLaden(Baum, BlobDivBaumArtikelgruppen);
        QStringList k;
        for (int i = 0; i < Baum.topLevelItemCount(); ++i)
            k << Baum.topLevelItem(i)->text(0);
        k.sort();
        return k;
    }
    // Everything the import may write.
    static QStringList Datenbankstand()
    {
        QStringList s;
        // Each query has a fixed order, so that equal content gives equal lists and a plain
        // comparison is enough.
        for (const char* q : {R"(SELECT "ART_ID", "ART_EigeneNr", "ART_Bezeichnung1", "ART_ArtikelgruppeID", "ART_Eigenschaften" FROM ARTIKEL ORDER BY 1)",
                              R"(SELECT "ARTVK_ID", "ARTVK_Zeile", "ARTVK_Preis" FROM ARTIKELVK ORDER BY 1, 2)",
                              R"(SELECT "ARTEK_ID", "ARTEK_Zeile", "ARTEK_Preis", "ARTEK_Lieferant" FROM ARTIKELEK ORDER BY 1, 2)",
                              R"(SELECT "AGR_ID", "AGR_Text" FROM ARTIKELGRUPPEN ORDER BY 1)",
                              R"(SELECT "LFT_Kontakt_ID", "LFT_Kurzname" FROM LIEFERANT ORDER BY 1)"})
            s << Zeilen(QString::fromUtf8(q));
        // The tree is part of the snapshot, so a group that was rolled back in the table but left
        // in the tree would be noticed.
        s << Baumknoten();
        return s;
    }
    // Works the menu item of the articles window.
    void Importieren()
    {
        // The answers must be queued before this call, because the dialogs appear while trigger()
        // runs. When it returns, the import is over and the results can be compared.
        TF_Artikel* f = Gezeigt(TF_Artikel::Fensterzeigen());
        ASSERT_NE(f->MenueEintrag(u"ArtikelausTextdateiimportierenaktualisieren1"_s), nullptr);
        f->MenueEintrag(u"ArtikelausTextdateiimportierenaktualisieren1"_s)->trigger();
    }
    static int Heute() { return DatumZuTagNummer(QDate::currentDate()); }

    QTemporaryDir Ordner;
    StatusleisteArtikelImport Leiste;
    int Sicherungen = 0;
    QStringList Stand; // the database as the backup saw it
};

// The first message of each run that gets past the checks of the settings; its answer decides
// whether the import goes on.
const QString FrageArtikelImport = u"Möchten Sie \"Import Artikeldaten aus Datei\" jetzt ausführen?"_s;

TEST_F(ArtikelImportTest, EveryColumnKindIsImportedAndASecondImportUpdatesWithoutDuplicates)
{
    struct Fall {
        const char* Name;
        QByteArray Bytes;
    };
    // The same text in three encodings has to give the same result. A byte order mark that was not
    // removed would become part of the first heading, and the column "Nr" would not be found.
    const Fall Faelle[] = {
        {"UTF-8", Preisliste.toUtf8()},
        {"UTF-8 mit BOM", "\xEF\xBB\xBF" + Preisliste.toUtf8()},
        {"Windows-1252", Cp1252(Preisliste)},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Each encoding starts from the same database.
        db().exec(QStringList{u"DELETE FROM ARTIKELVK WHERE \"ARTVK_ID\" > 1"_s, u"DELETE FROM ARTIKEL WHERE \"ART_ID\" > 1"_s,
                              u"DELETE FROM ARTIKELGRUPPEN WHERE \"AGR_ID\" > 1"_s});
        // The tree is put back together with the table rows deleted above; otherwise it would
        // still show groups that the table no longer has.
        QTreeWidget Baum;
        new QTreeWidgetItem(&Baum, QStringList{u"Rennreifen"_s});
        TreeViewInBlobDivSpeichern(Baum, BlobDivBaumArtikelgruppen);
        DateiSchreiben(f.Bytes);

        // The first run creates N-2 and two groups, the second finds all of them and may only
        // update.
        for (int Lauf = 1; Lauf <= 2; ++Lauf) {
            SCOPED_TRACE(Lauf);
            // Taken anew for each run, since the second starts from what the first has written.
            const QStringList Vorher = Datenbankstand();
            dialoge->clear();
            dialoge->answer(ui::DialogButton::Yes);
            Importieren();
            // Four lines give one new article: R-1 is already there, the third data line creates
            // N-2 and the fourth finds it. The groups "reifen" and "Schläuche" also occur on two
            // lines each but count once.
            EXPECT_EQ(Meldungen(),
                      (QStringList{FrageArtikelImport, Lauf == 1 ? u"Artikelimport beendet: 4 Zeilen importiert, davon 1 neue Artikel; "
                                                      u"2 Gruppen neu angelegt; 0 Zeilen nicht lesbar."_s
                                                    : u"Artikelimport beendet: 4 Zeilen importiert, davon 0 neue Artikel; "
                                                      u"0 Gruppen neu angelegt; 0 Zeilen nicht lesbar."_s}));
            // Only the first run can prove the order. The second writes the same values again, so
            // a backup made too late would hardly look different.
            if (Lauf == 1) {
                EXPECT_EQ(Stand, Vorher) << "the backup runs before anything is written";
            }

            // "reifen" is its own group, not the "Rennreifen" that contains it; created once.
            const QStringList Gruppen = Zeilen(uR"(SELECT "AGR_Text" FROM ARTIKELGRUPPEN ORDER BY "AGR_Text")"_s);
            EXPECT_EQ(Gruppen, (QStringList{u"Rennreifen"_s, u"Schläuche"_s, u"reifen"_s}));
            EXPECT_EQ(Baumknoten(), (QStringList{u"Rennreifen"_s, u"Schläuche"_s, u"reifen"_s}));

            // Empty fields arrive as NULL, and the single quotation mark in "Schlauch 28"" stays
            // part of the text. R-1 keeps its "Sammelartikel", because the import changes only the
            // two properties it has columns for; N-2 gets both of them from "0" and "nein".
            EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", A."ART_Bezeichnung1", A."ART_Bezeichnung2", G."AGR_Text",
                                 A."ART_Hersteller", A."ART_Meldebestand", A."ART_Einheit", A."ART_BarcodeEAN13",
                                 A."ART_Eigenschaften"
                                 FROM ARTIKEL A LEFT JOIN ARTIKELGRUPPEN G ON G."AGR_ID" = A."ART_ArtikelgruppeID"
                                 ORDER BY A."ART_ID")"_s),
                      (QStringList{u"R-1|Straßenreifen|Faltbar|reifen|Rädle KG|5|Stück|4006381333931|Sammelartikel"_s,
                                   u"N-2|Schlauch 28\"|NULL|Schläuche|NULL|NULL|Stück|NULL|Inaktiv,nicht beschaffen"_s}));
            // The sale line 1 alone, valid from 1000 days before today, with the standard VAT.
            EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", V."ARTVK_Zeile", V."ARTVK_Preis", V."ARTVK_StreichPreis",
                                 V."ARTVK_AbMenge", V."ARTVK_UStBezeichnung", V."ARTVK_AbDatum"
                                 FROM ARTIKELVK V JOIN ARTIKEL A ON A."ART_ID" = V."ARTVK_ID" ORDER BY A."ART_ID")"_s),
                      (QStringList{u"R-1|1|24.9|29.9|1|Voll|%1"_s.arg(Heute() - 1000),
                                   u"N-2|1|6.5|NULL|1|Voll|%1"_s.arg(Heute() - 1000)}));
            // The purchase row of "Velo GmbH" replaced from the "EK" line; that of the other
            // supplier kept; "AB" is not "ABC": no row for N-2.
            EXPECT_EQ(Zeilen(uR"(SELECT "ARTEK_ID", "ARTEK_Preis", "ARTEK_Lieferant", "ARTEK_LieferantBestNr"
                                 FROM ARTIKELEK ORDER BY "ARTEK_Lieferant")"_s),
                      (QStringList{u"1|12.4|10|VG-77"_s, u"1|11|11|NULL"_s}));
        }
    }
    // Three encodings with two runs each make six backups, one per import.
    EXPECT_EQ(Sicherungen, 6);
    EXPECT_TRUE(Leiste.MitAbbrechenKnopf);
    // The progress counts the lines of the file including the heading: one heading and four data
    // lines.
    EXPECT_TRUE(Leiste.Texte.contains(u"5 von 5 aktualisiert."_s)) << Leiste.Texte.join(u'\n').toStdString();
}

TEST_F(ArtikelImportTest, UnreadableLinesAreListedByNumberAndTheUserDecidesAboutTheRest)
{
    // One character more than the 50 that the message below names as the limit.
    const QString Lang = QString(51, u'x');
    DateiSchreiben((Kopfzeile + u"\n"_s
                    + u"A-1;Ketten;Kette;;;;;;;;VK;19,90;;;;\n"_s
                    + u"A-2;Ketten;Kette 2;;;;;;;;VK;12,5x;;;;\n"_s  // a price that is no number
                    + u"A-3;Ketten;Kette 3;;;\n"_s                   // too few columns
                    + u"A-4;Ketten;"_s + Lang + u";;;;;;;;VK;1;;;;\n"_s  // longer than its field
                    + u"A-5;Ketten;Kette 5;;;;;;;;VK;1.234,50;;;;\n"_s   // thousands marks
                    + u"A-6;Ketten;Kette 6;;;;;;;;VK;7.5;;;;\n"_s)
                       .toUtf8());
    const QString Liste = u"4 Zeilen der Datei können nicht gelesen werden:\r\n"
                          u"Zeile 3: \"VK\" ist keine Zahl: 12,5x\r\n"
                          u"Zeile 4: 6 Spalten statt 16\r\n"
                          u"Zeile 5: \"Bez1\" ist länger als 50 Zeichen\r\n"
                          u"Zeile 6: \"VK\" ist keine Zahl: 1.234,50\r\n\r\n"
                          u"Möchten Sie die übrigen Zeilen importieren?"_s;
    const QStringList Vorher = Datenbankstand();

    // The first answer starts the import, the second refuses to go on without the unreadable
    // lines.
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{FrageArtikelImport, Liste}));
    // Pressing Enter without reading must not import an incomplete list.
    EXPECT_EQ(dialoge->asked().last().defaultButton, ui::DialogButton::No);
    EXPECT_EQ(Datenbankstand(), Vorher);

    // Runs the same file again, this time with consent to import the rest.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::Yes);
    Importieren();
    // A-1 and A-6 remain of the six lines. They share the group "Ketten", which is created once.
    EXPECT_EQ(Meldungen(), (QStringList{FrageArtikelImport, Liste,
                                        u"Artikelimport beendet: 2 Zeilen importiert, davon 2 neue Artikel; 1 Gruppen neu "
                                        u"angelegt; 4 Zeilen nicht lesbar."_s}));
    EXPECT_EQ(Zeilen(uR"(SELECT A."ART_EigeneNr", V."ARTVK_Preis" FROM ARTIKEL A JOIN ARTIKELVK V ON V."ARTVK_ID" = A."ART_ID"
                         WHERE A."ART_ID" > 1 ORDER BY A."ART_EigeneNr")"_s),
              (QStringList{u"A-1|19.9"_s, u"A-6|7.5"_s}));
}

TEST_F(ArtikelImportTest, PreconditionsStopWithTheirMessageBeforeAnythingIsWritten)
{
    // Vorbereiten spoils one setting or queues an answer just before the import; Meldungen lists
    // all messages expected from that run, in order.
    struct Fall {
        const char* Name;
        std::function<void(const QTemporaryDir&, ui::ScriptedDialogs&)> Vorbereiten;
        QStringList Meldungen;
        int Antworten = 0;
    };
    const QString Vorlage = u"Um diese Programm-Funktion nutzen zu können muss in \"Globale Einstellungen\" ein Wert für "
                            u"\"%1\"  eintragen werden."_s;
    // The first four cases stop at the settings, before the question, and so queue no answer. A
    // heading of one blank counts as not set. The names are more than labels: the last check of
    // the loop expects a backup for those beginning with "Spalte" or "Trenn", so a new or renamed
    // case has to fit that.
    const Fall Faelle[] = {
        {"keine Datei", [](const QTemporaryDir&, ui::ScriptedDialogs&) { Einstellen(u"Basis_ArtikelImport_Datei"_s, u""_s); },
         {Vorlage.arg(u"Artikelimport Dateipfad"_s)}},
        {"Datei fehlt",
         [](const QTemporaryDir& o, ui::ScriptedDialogs&) { Einstellen(u"Basis_ArtikelImport_Datei"_s, o.filePath(u"fehlt.csv"_s)); },
         {u"Die Datei  \"%1\"  konnte nicht gefunden werden."_s}},
        {"keine Spalte Eigene Nr", [](const QTemporaryDir&, ui::ScriptedDialogs&) { Einstellen(u"Basis_ArtikelImportFeld_EigeneNr"_s, u""_s); },
         {Vorlage.arg(u"Artikelimport Spalte: Eigene Nr"_s)}},
        {"keine Spalte Bezeichnung 1", [](const QTemporaryDir&, ui::ScriptedDialogs&) { Einstellen(u"Basis_ArtikelImportFeld_Bez1"_s, u" "_s); },
         {Vorlage.arg(u"Artikelimport Spalte: Bezeichnung 1"_s)}},
        {"Frage abgebrochen", [](const QTemporaryDir&, ui::ScriptedDialogs& d) { d.answer(ui::DialogButton::Cancel); }, {FrageArtikelImport}, 1},
        {"Trennzeichen Tabulator",
         [](const QTemporaryDir&, ui::ScriptedDialogs& d) {
             ASSERT_TRUE(SQL_update_ConfigAll(u"Basis"_s, u"Basis_ArtikelImport_FeldTrennzeichen"_s, 0, Tdatentyp::i, false));
             d.answer(ui::DialogButton::Yes);
         },
         {FrageArtikelImport, u"Das in \"Globale Einstellungen\" festgelegte Trennzeichen \"(Tabulator)\" für die Dateispalten konnte "
                 u"in der Datei nicht gefunden werden."_s},
         1},
        {"Spalte fehlt in der Datei",
         [](const QTemporaryDir&, ui::ScriptedDialogs& d) {
             // Two columns are missing at once, to show that one message names them all.
             // "Original" comes first there although it is set second, so the order is the
             // import's own.
             Einstellen(u"Basis_ArtikelImportFeld_Einheit"_s, u"Menge"_s);
             Einstellen(u"Basis_ArtikelImportFeld_OriginalNr"_s, u"Original"_s);
             d.answer(ui::DialogButton::Yes);
         },
         {FrageArtikelImport, u"Die in \"Globale Einstellungen\" festgelegten Spalten \"Original, Menge\" stehen nicht in der ersten "
                 u"Zeile der Datei. Es wurde nichts importiert."_s},
         1},
    };
    // The file itself is good, so that each stop comes from the setting or answer of the case.
    DateiSchreiben(Preisliste.toUtf8());
    const QStringList Vorher = Datenbankstand();
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        // Undoes the changes of the previous case, since SetUp runs once for the whole test and
        // not for each case.
        StandardEinstellungen();
        dialoge->clear();
        Sicherungen = 0;
        // Has to follow the two resets above, which would otherwise overwrite its settings and
        // drop its answers.
        f.Vorbereiten(Ordner, *dialoge);
        Importieren();
        QStringList Erwartet = f.Meldungen;
        // Only the case with the missing file still contains "%1" here. Its path depends on the
        // temporary folder and is filled in now; the other texts were completed when the table was
        // built.
        for (QString& m : Erwartet)
            if (m.contains(u"%1"_s))
                m = m.arg(Ordner.filePath(u"fehlt.csv"_s));
        EXPECT_EQ(Meldungen(), Erwartet);
        EXPECT_EQ(Datenbankstand(), Vorher);
        // An answer left over would mean that the question was never asked.
        EXPECT_EQ(dialoge->pending(), 0);
        // The backup comes only after the question was answered with "Ja".
        EXPECT_EQ(Sicherungen, std::string(f.Name).starts_with("Spalte") || std::string(f.Name).starts_with("Trenn") ? 1 : 0);
    }
}

TEST_F(ArtikelImportTest, ACancelAsksWhetherToKeepWhatWasImportedAndNoMeansTheDatabaseAsBefore)
{
    QString Text = Kopfzeile + u"\n"_s;
    // With the heading the file has 51 lines, which gives the "51" in the status text that
    // triggers the cancel.
    for (int i = 1; i <= 50; ++i)
        Text += u"C-%1;Neue Gruppe;Artikel %1;;;;;;;;VK;%1,00;;;;\n"_s.arg(i);
    DateiSchreiben(Text.toUtf8());
    const QStringList Vorher = Datenbankstand();
    const QString Abbruch = u"Vorgang vom Benutzer abgebrochen.\r\n\r\nSollen die bis hierher importierten 19 Zeilen "
                            u"gespeichert werden? Mit \"Nein\" bleibt die Datenbank, wie sie vor dem Import war."_s;

    Leiste.AbbrechenBei = u"20 von 51"_s;
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::No);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{FrageArtikelImport, Abbruch}));
    EXPECT_EQ(dialoge->asked().last().defaultButton, ui::DialogButton::No);
    // Covers the new group as well as the articles, in the table and in the tree.
    EXPECT_EQ(Datenbankstand(), Vorher);
    EXPECT_EQ(Leiste.Texte.last(), u"Vorgang vom Benutzer abgebrochen"_s);

    // AbbrechenBei is still set, so this run is cancelled at the same line; only the answer about
    // keeping the lines differs.
    dialoge->clear();
    dialoge->answer(ui::DialogButton::Yes).answer(ui::DialogButton::Yes);
    Importieren();
    EXPECT_EQ(Meldungen(), (QStringList{FrageArtikelImport, Abbruch,
                                        u"Artikelimport beendet: 19 Zeilen importiert, davon 19 neue Artikel; 1 Gruppen neu "
                                        u"angelegt; 0 Zeilen nicht lesbar."_s}));
    // Exactly the lines up to the cancel are kept, and nothing after it.
    EXPECT_EQ(Zeilen(uR"(SELECT COUNT(*) FROM ARTIKEL WHERE "ART_EigeneNr" STARTING WITH 'C-')"_s), QStringList{u"19"_s});
    EXPECT_EQ(Baumknoten(), (QStringList{u"Neue Gruppe"_s, u"Rennreifen"_s}));
}

TEST_F(ArtikelImportTest, ADatabaseErrorRollsTheWholeImportBackAndSaysSo)
{
    // "ĉ" has no place in the database's character set: the third line fails in the database.
    DateiSchreiben((Kopfzeile + u"\n"_s + u"E-1;Neu A;Eins;;;;;;;;VK;1;;;;\n"_s + u"E-2;Neu B;Zwei ĉ;;;;;;;;VK;2;;;;\n"_s
                    + u"E-3;Neu C;Drei;;;;;;;;VK;3;;;;\n"_s)
                       .toUtf8());
    const QStringList Vorher = Datenbankstand();
    // One answer is enough: the file can be read without fault, so no question about unreadable
    // lines comes up.
    dialoge->answer(ui::DialogButton::Yes);
    Importieren();
    // An ASSERT, because the next check reads the second message and there must be one.
    ASSERT_EQ(Meldungen().size(), 2);
    EXPECT_TRUE(Meldungen()[1].startsWith(u"Der Import wurde wegen eines Fehlers abgebrochen. Die Datenbank ist "
                                          u"unverändert, nichts wurde importiert.\r\n\r\nZeile 3: "_s))
        << Meldungen()[1].toStdString();
    EXPECT_EQ(dialoge->asked().last().kind, ui::DialogKind::Error);
    // E-1 stands before the faulty line and could be stored by itself, yet neither it nor its
    // group "Neu A" may remain.
    EXPECT_EQ(Datenbankstand(), Vorher);
}

// A disk that fills up during the import: the message names the full disk instead of a file that
// cannot be opened, and the database is as it was.
TEST_F(ArtikelImportTest, AFullDiskIsNamedAndLeavesTheDatabaseAsBefore)
{
    // Enough lines of texts that do not compress that the database must grow by more than the
    // disk has left.
    QString Liste = Kopfzeile + u"\n"_s;
    // Hash values look random but are the same in every run. As hexadecimal text each has 40
    // characters, which stays below the limit of 50 for the name.
    for (int i = 0; i < 4000; ++i) {
        const QString Text = QString::fromLatin1(QCryptographicHash::hash(QByteArray::number(i), QCryptographicHash::Sha1).toHex());
        // The second text is the first with its opening ten characters moved to the end, so each
        // line brings 80 characters.
        Liste += u"V-%1;Volle Platte;%2;%3;;;;;;;VK;1;;;;\n"_s.arg(i).arg(Text, Text.right(30) + Text.left(10));
    }
    DateiSchreiben(Liste.toUtf8());
    const QStringList Vorher = Datenbankstand();

    // The database moves onto a disk with little room beside it, where this process may mount
    // one; elsewhere no file of this process may grow by more than that.
    constexpr qint64 Rest = 256 * 1024;
    // Closed first, so that the size measured next is final and the file can be copied while
    // nobody writes to it.
    db().connection().close();
    TinyDisk Platte(Ordner.filePath(u"platte"_s), QFileInfo(db().filePath()).size() + Rest);
    // Declared after Platte and therefore destroyed before it, so the copy's connection is gone
    // before its disk is. Verbindung points to whichever connection the test really uses; without
    // a mounted disk that is the ordinary one.
    data::Connection Kopie;
    data::Connection* Verbindung = &db().connection();
    if (Platte.mounted) {
        const QString Datei = Ordner.filePath(u"platte/test.fdb"_s);
        ASSERT_TRUE(QFile::copy(db().filePath(), Datei));
        data::ConnectionParams p;
        p.database = Datei;
        Kopie.setParams(p);
        Verbindung = &Kopie;
    }
    Verbindung->open();
    // From here on the import and Datenbankstand both work on the chosen database.
    SQLDatenbankSetzen(Verbindung);
    {
        // The limit applies to the whole process, so it lives only in this block and ends before
        // the checks.
        std::optional<FileSizeLimit> Grenze;
        if (!Platte.mounted)
            Grenze.emplace(QFileInfo(db().filePath()).size() + Rest);
        dialoge->answer(ui::DialogButton::Yes);
        Importieren();
    }
    ASSERT_EQ(Meldungen().size(), 2) << Meldungen().join(u'\n').toStdString();
    const QString Meldung = Meldungen()[1];
    EXPECT_TRUE(Meldung.startsWith(u"Der Import wurde wegen eines Fehlers abgebrochen. Die Datenbank ist unverändert, "
                                   u"nichts wurde importiert.\r\n\r\nZeile "_s))
        << Meldung.toStdString();
    EXPECT_TRUE(Meldung.contains(u": Der Datenträger der Datenbank ist voll: die Datenbankdatei kann nicht weiter "
                                 u"wachsen. Schaffen Sie dort Platz und wiederholen Sie den Vorgang."_s))
        << Meldung.toStdString();
    // The system's own reason is passed on too, and it depends on the way the space ran out: a
    // full disk or the size limit of the process.
    EXPECT_TRUE(Meldung.contains(Platte.mounted ? u"No space left on device"_s : u"File too large"_s)) << Meldung.toStdString();
    // The general message about a file that cannot be opened would send the user looking in the
    // wrong place.
    EXPECT_FALSE(Meldung.contains(u"kann nicht geöffnet oder angelegt werden"_s)) << Meldung.toStdString();
    EXPECT_EQ(Datenbankstand(), Vorher);

    // The windows let go of the copy before it goes.
    QList<QPointer<TDatenfensterForm>> Fenster;
    // Collected first and deleted afterwards. Deleting one window may take another with it; its
    // QPointer is then null, and deleting null does nothing.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TDatenfensterForm*>(w))
            Fenster << f;
    for (const QPointer<TDatenfensterForm>& f : Fenster)
        delete f.data();
    // The ordinary database is opened and set again, because TearDown of the base class runs after
    // this. Without a mounted disk the same connection is simply closed and opened once more.
    Verbindung->close();
    db().connection().open();
    SQLDatenbankSetzen(&db().connection());
}

} // namespace
} // namespace korv::test
