// The imports of the contacts window on a real database, started from its menu: shops of saved
// dealer pages completed or inserted, the contact file of the previous generation, both one
// transaction per file (a fault or a cancel leaves the contacts as they were), and the counts.
#include "masterdata/tests/kontakte_fixture.h"
#include "controls/FensterRegister.h"
#include "controls/FensterDienste.h"

#include "core/ShellDienste.h"
#include "database/business/Haendlerseiten.h"
#include "masterdata/KontakteImport.h"
#include "shell/EntwicklerInfo.h"
#include "tests/support/FileMode.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace korv::test {
namespace {

using namespace Qt::StringLiterals;

// The status bar's progress as the import drives it; it presses "Abbrechen" at a chosen step
// of a chosen run (runs counted from 1 per import, steps from 1 per run).
class ImportShell : public FensterDienste {
public:
    // Zero means no cancel: FortschrittStarten has raised Laeufe to at least 1 before the steps
    // come, so the comparison in FortschrittSchritt fails.
    int AbbrechenLauf = 0;
    int AbbrechenSchritt = 0;
    int Laeufe = 0;
    int Schritte = 0;
    // Compared with Laeufe after a cancel: each progress that was started must also have been
    // ended.
    int Beendet = 0;
    void FortschrittStarten(int, int, bool MitAbbrechen) override
    {
        EXPECT_TRUE(MitAbbrechen);
        ++Laeufe;
        Schritte = 0;
    }
    void FortschrittSchritt(int, const QString&) override
    {
        // The left side is tested first, so Schritte counts steps of the chosen run alone. With
        // AbbrechenLauf = 2 and AbbrechenSchritt = 2, the steps of run 1 leave it at 0 and the
        // second step of run 2 sets the flag. FortschrittAbbrechen is shared with the program and
        // lies outside this object, so resetting the shell does not clear it.
        if (Laeufe == AbbrechenLauf && ++Schritte == AbbrechenSchritt)
            FortschrittAbbrechen = true;
    }
    void FortschrittBeenden() override { ++Beendet; }
};

// Puts the recording shell in the place of the program's status bar and runs each import through
// the real menu action. Answers to dialogs are queued beforehand in dialoge, and the outcome is
// read from three places: the table, the messages asked, and the text of the result window.
class KontakteImportTest : public KontakteTest {
protected:
    void SetUp() override
    {
        // The base comes first, because the insert below needs the database it provides. 12345 is
        // the one postcode entered here, so of the shops in the two-column page only the one in
        // Beispielstadt can get a federal state; the others stay without.
        KontakteTest::SetUp();
        ShellDiensteSetzen(&shell);
        db().exec(u"INSERT INTO POSTLEITZAHLEN (\"PLZ_PLz\", \"PLZ_Ort\", \"PLZ_Bundesland\") "
                  "VALUES (12345, 'Beispielstadt', 'BE')"_s);
    }
    void TearDown() override
    {
        // Runs while the database is still open, that is before the TearDown of the base. The
        // fault trigger would otherwise stay in the database after the test.
        for (const QString& s : Aufraeumen)
            db().exec(s);
        // A result window left open would make the tests that expect none fail, and would let
        // Ergebnistext return an old text. Deleting a null pointer does nothing, so tests without
        // a result need no special case.
        delete FensterRegister::Offen<TF_info>();
        // The shell is a member of the fixture and dies with it, so the registered pointer has to
        // go first.
        ShellDiensteSetzen(nullptr);
        FortschrittAbbrechen = false;
        KontakteTest::TearDown();
    }

    // A page of the test data, or bytes, as a file of a temporary folder.
    QString Datei(const QString& Name, const QByteArray& Bytes)
    {
        const QString p = ordner.filePath(Name);
        // WriteOnly truncates, so the same name can be written again with other content. The
        // destructor of f closes the file on return, which puts all bytes on disk before an import
        // opens it.
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return p;
    }
    static QByteArray Seite(const QString& Name)
    {
        QFile f(QStringLiteral(KORV_TESTDATEN "/haendlerseiten/") + Name);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // The menu item of the window by its caption.
    static QAction* Menuepunkt(TFkontakte* f, const QString& Text)
    {
        // The caption must match exactly, and the first match wins. A missing caption is recorded
        // as a failure and gives null, at which WebImport stops.
        for (QAction* a : f->findChildren<QAction*>())
            if (a->text() == Text)
                return a;
        ADD_FAILURE() << "Menüpunkt fehlt: " << Text.toStdString();
        return nullptr;
    }
    // Imports the file through the menu item of the source, the user choosing the file.
    void WebImport(TFkontakte* f, const QString& Menue, const QString& Pfad)
    {
        // The answer has to be queued before the trigger, because the file dialog is asked while
        // trigger() is still running. The ASSERTs below leave this helper, not the calling test.
        dialoge->answerText(Pfad);
        QAction* a = Menuepunkt(f, Menue);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
    }
    // Empty when no result window is open. Carriage returns are removed so that the expected texts
    // can be written with plain \n.
    static QString Ergebnistext() { return FensterRegister::Offen<TF_info>() ? FensterRegister::Offen<TF_info>()->Minfo->toPlainText().remove(u'\r') : QString(); }
    static int Anzahl() { return Zeilen(u"SELECT COUNT(*) FROM KONTAKTE"_s).value(0).toInt(); }
    // A database fault at the insert of that name, removed after the test.
    void FehlerBeiName(const QString& Name)
    {
        // The exception must exist before the trigger that names it, and can be dropped only after
        // that trigger; hence the reverse order in Aufraeumen. The trigger fires for one name, so
        // records before it are inserted normally and their disappearance shows the rollback.
        db().exec(u"CREATE EXCEPTION E_IMPORTTEST 'Testfehler beim Eintragen'"_s);
        db().exec(u"CREATE TRIGGER T_IMPORTTEST FOR KONTAKTE BEFORE INSERT AS BEGIN IF (NEW.\"KT_Name\" = '"_s
                  + Name + u"') THEN EXCEPTION E_IMPORTTEST; END"_s);
        Aufraeumen = {u"DROP TRIGGER T_IMPORTTEST"_s, u"DROP EXCEPTION E_IMPORTTEST"_s};
    }

    // Registered by its address in SetUp. Assigning shell = {} resets the counters but keeps the
    // address, so the registration stays valid within a test.
    ImportShell shell;
    QTemporaryDir ordner;
    // SQL statements run in this order by TearDown. A test that runs them itself must clear the
    // list, or they would be run a second time.
    QStringList Aufraeumen;
};

// The same text serves as menu caption, as start of the file dialog's title and as the source name
// stored in KT_Merkmal4.
const QString Zweispaltig = u"Händlerliste zweispaltig"_s;

TEST_F(KontakteImportTest, SeiteWirdEingetragenUndEinZweiterImportFuegtNichtsHinzu)
{
    TFkontakte* f = Oeffnen();
    const QString Pfad = Datei(u"seite.htm"_s, Seite(u"zweispaltig.htm"_s));
    WebImport(f, Zweispaltig, Pfad);
    // The one question is the file dialog: a successful import shows its counts in the result
    // window, not in a message.
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(Ergebnistext(), Pfad + u"\n\nHinzugefügt    : 3\nFelder updated : 0"_s);
    // In SQL, joining with NULL makes the whole row NULL, so the columns that may be empty are
    // wrapped in COALESCE. The others are left bare: a NULL in one of them would lose the row and
    // fail the comparison.
    const QStringList r = Zeilen(
        u"SELECT \"KT_Anrede\" || '|' || \"KT_Name\" || '|' || \"KT_Adresse1\" || '|' || \"KT_PLZ\" || '|' || "
        "\"KT_Ort\" || '|' || COALESCE(\"KT_Bundesland\", '') || '|' || COALESCE(\"KT_EMail\", '') || '|' || "
        "COALESCE(\"KT_Web\", '') || '|' || \"KT_Land\" || '|' || \"KT_Merkmal4\" || '|' || \"KT_Merkmal5\" "
        "FROM KONTAKTE ORDER BY \"KT_ID\""_s);
    EXPECT_EQ(r.join(u'\n').toStdString(), (QStringList{
                     u"Firma|Radhaus Eins|Lindenstraße 9|12345|Beispielstadt|BE|eins@radhaus-eins.de|"
                     "http://www.radhaus-eins.de|Deutschland|Händlerliste zweispaltig|Fahrrad-Laden"_s,
                     u"Firma|Zweirad Zwei|Am Markt 2|23456|Musterdorf||zwei@zweirad-zwei.de||Deutschland|"
                     "Händlerliste zweispaltig|Fahrrad-Laden"_s,
                     u"Firma|Räder Drei|Ringweg 3|34567|Probeheim||||Deutschland|Händlerliste zweispaltig|"
                     "Fahrrad-Laden"_s})
                                          .join(u'\n')
                                          .toStdString());
    // Reduced to digits, so the test does not depend on how the number is spaced or punctuated.
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Festnetz\" FROM KONTAKTE ORDER BY \"KT_ID\""_s).replaceInStrings(
                  QRegularExpression(u"[^0-9]"_s), QString()),
              (QStringList{u"030111"_s, u"040222"_s, u"050333"_s}));

    // The same page again: every shop is known by its landline; nothing added, nothing changed.
    const QStringList Vorher = Zeilen(u"SELECT \"KT_Festnetz\" || \"KT_Web\" FROM KONTAKTE"_s);
    // The result window of the first import is still open, so the zeros expected next also show
    // that its text was replaced.
    WebImport(f, Zweispaltig, Pfad);
    EXPECT_EQ(Ergebnistext(), Pfad + u"\n\nHinzugefügt    : 0\nFelder updated : 0"_s);
    EXPECT_EQ(Anzahl(), 3);
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Festnetz\" || \"KT_Web\" FROM KONTAKTE"_s), Vorher);
}

TEST_F(KontakteImportTest, BekannterLadenWirdErgaenzt)
{
    // The name differs from the page and the number is written with a slash, so the match must
    // come from the digits 030111. The old name has to survive the import.
    db().exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Festnetz\", \"KT_EMail\", \"KT_Merkmal4\") "
              "VALUES (7, 'Radhaus 1 (alt)', '030 / 111', 'info@radhaus-eins.de', 'Liste 12')"_s);
    // Has no landline, so this contact can be recognised only by its other fields.
    db().exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_PLZ\", \"KT_Adresse1\", \"KT_EMail\") "
              "VALUES (8, 'Zweirad Zwei', '23456', 'Am Markt 2', 'alt@anders.de')"_s);
    TFkontakte* f = Oeffnen();
    WebImport(f, Zweispaltig, Datei(u"seite.htm"_s, Seite(u"zweispaltig.htm"_s)));
    // 7, by its landline: source added as a whole name, empty postcode, town and street filled,
    // the info address of the same domain kept; 8, by its street: another domain replaced.
    EXPECT_TRUE(Ergebnistext().endsWith(u"Hinzugefügt    : 1\nFelder updated : 9"_s)) << Ergebnistext().toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Name\" || '|' || \"KT_Merkmal4\" || '|' || \"KT_PLZ\" || '|' || \"KT_Ort\" || '|' || "
                     "\"KT_Adresse1\" || '|' || \"KT_EMail\" || '|' || \"KT_Web\" FROM KONTAKTE WHERE \"KT_ID\" = 7"_s),
              QStringList{u"Radhaus 1 (alt)|Liste 12,Händlerliste zweispaltig|12345|Beispielstadt|Lindenstraße 9|"
                          "info@radhaus-eins.de|www.radhaus-eins.de"_s});
    EXPECT_EQ(Gespeichert(8, "KT_EMail"), u"zwei@zweirad-zwei.de"_s);
    // The field was empty before, so the source stands alone, without the leading comma that
    // appending as for contact 7 would leave.
    EXPECT_EQ(Gespeichert(8, "KT_Merkmal4"), Zweispaltig);
    // Two existing contacts plus Räder Drei, the one shop of the page that matched neither.
    EXPECT_EQ(Anzahl(), 3);
}

TEST_F(KontakteImportTest, AusgeschlosseneLaedenUndDoppelteAufEinerSeite)
{
    TFkontakte* f = Oeffnen();
    // A foreign number keeps the shop out, also when the same digits ("0049") stand further on
    // in a domestic number; a shop listed twice on a page is inserted once.
    QByteArray s = Seite(u"entfernungen.htm"_s);
    // +49 is the domestic country code, and the rest, 304900491, contains "0049" in its middle. A
    // check for the prefix must look at the start of the number; the contact is then stored as
    // 0304900491.
    s.replace("Tel: 030 111", "Tel: +49 30 4900491");
    const qsizetype Ende = s.indexOf("<li><span class=\"distanz\">99 km");
    // Copies the first list entry, including the 5 characters of its closing tag, and puts it
    // before the entry at 99 km. mid() makes its copy before insert() changes s, so the positions
    // still fit.
    s.insert(Ende, s.mid(s.indexOf("<li>"), s.indexOf("</li>") + 5 - s.indexOf("<li>")));
    WebImport(f, u"Händlersuche mit Entfernungen"_s, Datei(u"seite.htm"_s, s));
    EXPECT_TRUE(Ergebnistext().endsWith(u"Hinzugefügt    : 1\nFelder updated : 0"_s)) << Ergebnistext().toStdString();
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Name\" || '|' || \"KT_Land\" FROM KONTAKTE"_s),
              QStringList{u"Radhaus Eins|Deutschland"_s});
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Festnetz\" FROM KONTAKTE"_s).value(0).remove(QRegularExpression(u"[^0-9]"_s)),
              u"0304900491"_s);
}

TEST_F(KontakteImportTest, FehlerBeimEintragenLaesstAllesWieEsWar)
{
    KontaktEinfuegen(1, u"Bestand"_s);
    // Zweirad Zwei is the second shop of the page: Radhaus Eins has already been inserted when the
    // fault comes, so a count of 1 below proves that it was rolled back and that Bestand was left
    // alone.
    FehlerBeiName(u"Zweirad Zwei"_s);
    TFkontakte* f = Oeffnen();
    const QString Pfad = Datei(u"seite.htm"_s, Seite(u"zweispaltig.htm"_s));
    WebImport(f, Zweispaltig, Pfad);
    EXPECT_EQ(Anzahl(), 1);
    // An ASSERT, because last() on an empty list is not allowed.
    ASSERT_FALSE(dialoge->asked().isEmpty());
    const ui::DialogQuestion& m = dialoge->asked().last();
    EXPECT_EQ(m.kind, ui::DialogKind::Error);
    EXPECT_TRUE(m.text.startsWith(u"Die Datei "_s + Pfad + u" wurde nicht importiert. Es wurde nichts eingetragen."_s));
    EXPECT_TRUE(m.text.contains(u"Testfehler beim Eintragen"_s));
    EXPECT_EQ(FensterRegister::Offen<TF_info>(), nullptr);
}

TEST_F(KontakteImportTest, AbbrechenBeimLesenUndBeimEintragen)
{
    TFkontakte* f = Oeffnen();
    const QString Pfad = Datei(u"seite.htm"_s, Seite(u"zweispaltig.htm"_s));
    // Run 1 is the reading of the page, run 2 the inserting of the shops found. Cancelling at step
    // 2 hits each run in its middle, as the page has three shops.
    for (int Lauf : {1, 2}) {
        SCOPED_TRACE(Lauf);
        dialoge->clear();
        shell = {};
        shell.AbbrechenLauf = Lauf;
        shell.AbbrechenSchritt = 2;
        WebImport(f, Zweispaltig, Pfad);
        EXPECT_EQ(Meldungen().last(), u"Vorgang vom Benutzer abgebrochen\r\nEs wurde nichts eingetragen."_s);
        EXPECT_EQ(Anzahl(), 0);
        EXPECT_EQ(shell.Beendet, shell.Laeufe);
        EXPECT_EQ(FensterRegister::Offen<TF_info>(), nullptr);
    }
}

TEST_F(KontakteImportTest, AbgeschnitteneSeiteTraegtNurGanzeLaedenEin)
{
    TFkontakte* f = Oeffnen();
    const QByteArray s = Seite(u"teaser.htm"_s);
    // Steps of 97 bytes let the cut fall at changing places: inside tags, between fields and
    // between shops.
    for (qsizetype n = 200; n < s.size(); n += 97) {
        SCOPED_TRACE(n);
        // Without this, shops from a shorter cut would be known already and their insert would no
        // longer be tested.
        db().exec(u"DELETE FROM KONTAKTE"_s);
        WebImport(f, u"Händlerliste mit Teaserkästen"_s, Datei(u"seite.htm"_s, s.left(n)));
        // Each contact written has a name, a street and a phone or an e-mail address.
        EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM KONTAKTE WHERE \"KT_Name\" = '' OR \"KT_Adresse1\" = '' OR "
                         "(COALESCE(\"KT_Festnetz\", '') = '' AND COALESCE(\"KT_EMail\", '') = '')"_s),
                  QStringList{u"0"_s});
    }
    // The number and kind of messages depend on the cut, so they are dropped unchecked.
    dialoge->clear();
}

TEST_F(KontakteImportTest, DateiwahlOhneDateiUndUnbekannteDatei)
{
    TFkontakte* f = Oeffnen();
    dialoge->answer(ui::DialogAnswer::cancelled());
    Menuepunkt(f, Zweispaltig)->trigger();
    // After a cancelled file dialog no message follows.
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(dialoge->asked()[0].kind, ui::DialogKind::OpenFile);
    EXPECT_EQ(dialoge->asked()[0].text, Zweispaltig + u"-Datei (HTML-Seite)"_s);
    EXPECT_TRUE(dialoge->asked()[0].value.startsWith(QDir::homePath())) << dialoge->asked()[0].value.toStdString();
    // This path is inside the temporary folder but was never written.
    WebImport(f, Zweispaltig, ordner.filePath(u"fehlt.htm"_s));
    EXPECT_EQ(Meldungen().last(), u"Datei existiert nicht"_s);
    // A page of another layout holds no shop of this one.
    WebImport(f, Zweispaltig, Datei(u"andere.htm"_s, Seite(u"teaser.htm"_s)));
    EXPECT_EQ(Meldungen().last(), u"Nichts gefunden: 0"_s);
    EXPECT_EQ(Anzahl(), 0);
}

TEST_F(KontakteImportTest, ZusammengefassteSeitenWerdenEingetragen)
{
    TFkontakte* f = Oeffnen();
    const QByteArray s = Seite(u"zwischenueberschriften.htm"_s);
    Datei(u"seite1.htm"_s, s);
    QByteArray s2 = s;
    // Turns the three shops into three others by changing names, numbers and streets; any that
    // still matched page one would be completed instead of inserted, and the total would fall
    // below 6. No replacement contains a later search text, so the order of the pairs does not
    // matter.
    for (const auto& [a, b] : {std::pair{"Eins", "Vier"}, {"Zwei", "Neun"}, {"Drei", "Acht"}, {"111", "444"},
                               {"222", "555"}, {"333", "666"}, {"Lindenstr.", "Birkenweg"},
                               {"Am Markt", "Am Hafen"}, {"Ringweg", "Talweg"}})
        s2.replace(a, b);
    // The other ending, .html, is deliberate test data: the total of 6 is reached only if the
    // merge takes both endings.
    Datei(u"seite2.html"_s, s2);
    const QString Quelle = u"Händlersuche mit Zwischenüberschriften 2"_s;
    // An earlier merged file is replaced, not merged into itself.
    Datei(Quelle + u"_Alle.htm"_s, "alt");
    // Merging asks for a folder, not for a file.
    dialoge->answerText(ordner.path());
    {
        // Lives for this block alone, so the merge runs under it and the files written later do
        // not.
        OpenUmask offen;
        Menuepunkt(f, u"Dateien zusammenfassen: "_s + Quelle)->trigger();
    }
    EXPECT_EQ(Meldungen().last(), u"Fertig!"_s);
    // The merged contacts are business data: readable by their owner only.
    EXPECT_EQ(fileMode(ordner.filePath(Quelle + u"_Alle.htm"_s)), 0600u);
    WebImport(f, Quelle, ordner.filePath(Quelle + u"_Alle.htm"_s));
    EXPECT_TRUE(Ergebnistext().endsWith(u"Hinzugefügt    : 6\nFelder updated : 0"_s)) << Ergebnistext().toStdString();
    EXPECT_EQ(Zeilen(u"SELECT DISTINCT \"KT_Merkmal4\" FROM KONTAKTE"_s), QStringList{Quelle});
    dialoge->answer(ui::DialogAnswer::cancelled());
    Menuepunkt(f, u"Dateien zusammenfassen: "_s + Quelle)->trigger();
    EXPECT_EQ(Meldungen().last(), u"abgebrochen"_s);
}

TEST_F(KontakteImportTest, AlleMailserver)
{
    TFkontakte* f = Oeffnen();
    Menuepunkt(f, u"Alle Mailserver"_s)->trigger();
    EXPECT_EQ(Meldungen().last(), u"Keine Mailserver gefunden"_s);
    // Five addresses share fuenf.example and one is at eins.example. The limit is 5, so the second
    // server is not listed, and the total counts the listed servers only: 5, not 6.
    for (int i = 1; i <= 6; ++i)
        KontaktEinfuegen(i, u"K%1"_s.arg(i), {}, i <= 5 ? u"k%1@fuenf.example"_s.arg(i) : u"k@eins.example"_s);
    Menuepunkt(f, u"Alle Mailserver"_s)->trigger();
    EXPECT_EQ(Ergebnistext(), u"Gesamt (5 oder mehr pro Server): 5\n\nfuenf.example (5)\n"_s);
}

// The contact file of the previous generation.
const QByteArray AltDatei =
    "Korvantis Kontakte\r\n"
    "[-arHerr ar-][-nnM\xfcller nn-][-vnHans vn-][-adLindenstr. 9 ad-][-pz12345 pz-][-orBeispielstadt or-]"
    "[-tp030 111 tp-][-hd0170 1 hd-][-emh@m.de em-][-soStammkunde so-]\r\nZahlt bar\r\n-\r\n"
    "[-nnSchulz nn-][-vnErika vn-]\r\n\r\n-\r\n"
    "[-nn" + QByteArray(100, 'L') + " nn-][-orLangweiler or-]\r\nlang\r\n-\r\n";

// A record of the old file is one line of fields, each between "[-xx" and "xx-]", then lines of
// notes, then a line with a single "-". The byte \xfc is the ü of a one-byte Western character
// set, so the import has to convert it for the name to arrive as Müller.
TEST_F(KontakteImportTest, AltdateiZweimalFuegtNichtsHinzu)
{
    TFkontakte* f = Oeffnen();
    // Looked up by object name, not by caption as the other items are.
    QAction* a = f->findChild<QAction*>(u"VorfälleausfrühererKorvantisVersion4importieren1"_s);
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    const QString Pfad = Datei(u"KQkunden"_s, AltDatei);
    for (int Mal : {1, 2}) {
        SCOPED_TRACE(Mal);
        dialoge->clear();
        // Two answers in the order they are asked: the file, then the confirmation.
        dialoge->answerText(Pfad).answer(ui::DialogButton::Yes);
        a->trigger();
        // The second run has to recognise all three contacts, including the sparse one with just
        // two names and the one whose name was shortened when stored.
        EXPECT_EQ(Meldungen().last(), Mal == 1 ? u"Es wurden 3 Kontakte importiert."_s
                                               : u"Es wurden 0 Kontakte importiert."_s);
        EXPECT_EQ(Anzahl(), 3);
    }
    EXPECT_EQ(dialoge->asked()[0].filter, u"Korvantis Kontakt-Dateien bis 4.0 (KQkunden*)"_s);
    // Shows the mapping of the fields: "hd" goes to KT_Mobil, "so" to KT_Info, and the free text
    // below the field line to KT_Info_Diskret.
    EXPECT_EQ(Zeilen(u"SELECT \"KT_Anrede\" || '|' || \"KT_Name\" || '|' || \"KT_Vorname\" || '|' || \"KT_Adresse1\" "
                     "|| '|' || \"KT_PLZ\" || '|' || \"KT_Ort\" || '|' || \"KT_Festnetz\" || '|' || \"KT_Mobil\" || '|' "
                     "|| \"KT_EMail\" || '|' || \"KT_Info\" || '|' || \"KT_Info_Diskret\" FROM KONTAKTE "
                     "WHERE \"KT_Vorname\" = 'Hans'"_s),
              QStringList{u"Herr|Müller|Hans|Lindenstr. 9|12345|Beispielstadt|030 111|0170 1|h@m.de|Stammkunde|"
                          "Zahlt bar"_s});
    // The file has 100 letters; the name is cut to 80 instead of failing the whole import.
    EXPECT_EQ(Zeilen(u"SELECT CHAR_LENGTH(\"KT_Name\") FROM KONTAKTE WHERE \"KT_Ort\" = 'Langweiler'"_s),
              QStringList{u"80"_s});
    // The creation date is stored as a number of days since 30 December 1899, so 1 January 1900
    // would be 2.
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM KONTAKTE WHERE \"KT_created_DT\" = CURRENT_DATE - DATE '1899-12-30'"_s),
              QStringList{u"3"_s});
}

TEST_F(KontakteImportTest, AltdateiMitFehlerInDerMitteTraegtNichtsEin)
{
    TFkontakte* f = Oeffnen();
    QAction* a = f->findChild<QAction*>(u"VorfälleausfrühererKorvantisVersion4importieren1"_s);
    ASSERT_NE(a, nullptr);
    // A record out of step in the file, a database fault at the second record, a cancel at
    // the second record, a confirmation refused: no contact in any case.
    QByteArray Verrutscht = AltDatei;
    Verrutscht.insert(Verrutscht.indexOf("[-nnSchulz"), "verrutscht\r\n");
    struct TFall {
        const char* Name;
        QByteArray Bytes;
        // Run after the shell has been reset and the file written, so that a case can set its own
        // cancel or fault.
        std::function<void()> Vorher;
        ui::DialogButton Antwort;
        // The start of the last message. Empty stands for the database fault, where the text of
        // the exception is searched for instead.
        QString Meldung;
    };
    // Needed before the file exists, because an expected message contains it; the name must stay
    // the same as the one written in the loop.
    const QString Pfad = ordner.filePath(u"KQkunden"_s);
    const TFall Faelle[] = {
        {"verrutscht", Verrutscht, [] {}, ui::DialogButton::Yes,
         u"Die Datei "_s + Pfad + u" wurde nicht importiert. Es wurde nichts eingetragen.\r\nZeile 5: kein "
         "Kontakt-Datensatz (erwartet wird eine Zeile, die mit \"[\" beginnt)."_s},
        {"Datenbankfehler", AltDatei, [this] { FehlerBeiName(u"Schulz"_s); }, ui::DialogButton::Yes, {}},
        {"abgebrochen", AltDatei, [this] {
             // Here the records are already handled in run 1, unlike the page import, which
             // inserts in run 2.
             shell.AbbrechenLauf = 1;
             shell.AbbrechenSchritt = 2;
         },
         ui::DialogButton::Yes, u"Vorgang vom Benutzer abgebrochen\r\nEs wurde nichts eingetragen."_s},
        {"nicht bestätigt", AltDatei, [] {}, ui::DialogButton::Cancel, u"Ihre existierenden"_s},
    };
    for (const TFall& c : Faelle) {
        SCOPED_TRACE(c.Name);
        dialoge->clear();
        // Must come before c.Vorher(), which sets the cancel for one of the cases; after it, the
        // reset would wipe that setting.
        shell = {};
        Datei(u"KQkunden"_s, c.Bytes);
        c.Vorher();
        dialoge->answerText(Pfad).answer(c.Antwort);
        a->trigger();
        EXPECT_EQ(Anzahl(), 0);
        const QString Letzte = Meldungen().last();
        EXPECT_TRUE(c.Meldung.isEmpty() ? Letzte.contains(u"Testfehler beim Eintragen"_s) : Letzte.startsWith(c.Meldung))
            << Letzte.toStdString();
        // The trigger on Schulz would also fail the cases that follow, since they use the same
        // records. The list is then cleared so that TearDown does not drop the objects again.
        for (const QString& s : Aufraeumen)
            db().exec(s);
        Aufraeumen.clear();
    }
}

TEST_F(KontakteImportTest, AnzahlKontakteNachMerkmal)
{
    // Contact 1 has one characteristic, contact 2 two in a comma-separated list, contact 3 another
    // kind of rental. Shops are thus 1 and 2, bicycle rental is 2 alone, and canoe together with
    // bicycle rental matches nobody. Counting every "Verleih" as a bicycle rental would give 2
    // instead of 1.
    db().exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Merkmal5\") VALUES (1, 'a', 'Fahrrad-Laden')"_s);
    db().exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Merkmal5\") VALUES "
              "(2, 'b', 'Fahrrad-Laden,Fahrrad-Verleih')"_s);
    db().exec(u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Merkmal5\") VALUES (3, 'c', 'Kanu-Verleih')"_s);
    TFkontakte* f = Oeffnen();
    const std::pair<QString, QString> Faelle[] = {
        {u"Anzahl Fahrradläden"_s, u"2"_s},           {u"Anzahl Fahrradverleih"_s, u"1"_s},
        {u"Anzahl Fahrradladen + Verleih"_s, u"1"_s}, {u"Anzahl Kanuverleih"_s, u"1"_s},
        {u"Anzahl Kanuverleih + Fahrradverleih"_s, u"0"_s}};
    for (const auto& [Menue, Zahl] : Faelle) {
        Menuepunkt(f, Menue)->trigger();
        // The message consists of the bare number, so it is compared as a whole.
        EXPECT_EQ(Meldungen().last(), Zahl) << Menue.toStdString();
    }
}

} // namespace
} // namespace korv::test
