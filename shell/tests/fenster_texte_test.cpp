// The texts window worked as its user works it, on a database with the whole schema: a rich text
// typed with Ctrl+B, Ctrl+I and Ctrl+U, saved as RTF and read back with its formats and umlauts;
// versions per area and name; the editor keeping its keys from the shared key handling, but for
// Ctrl+N, which starts and saves a new text there as in every field; rich-text
// files loaded, refused when unreadable and saved under the ".rtf" ending; the text of a clicked
// row on the clipboard; the window opened from the dispatcher.
#include "shell/tests/schema_fixture.h"
#include "controls/FensterRegister.h"

#include "core/EinstellungsZugriff.h"
#include "database/settings/EinstellLib.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/report/RtfReader.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/fenster/ShellFenster.h"
#include "shell/fenster/Texte.h"
#include "tests/support/Bedienung.h"
#include "tests/support/FileMode.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString LadenFensterTexte = u"Textdatei laden"_s;
const QString SpeichernFensterTexte = u"Textdatei speichern"_s;

class TexteTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM TEXTE"_s);
        ASSERT_TRUE(ordner.isValid());
        GlobConfRecordsErzeugen();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TFTexte>();
        EinRecWertSetzen(BereichAktuellerBenutzer, u"User_TexteAutomatischInClipboard"_s, u"false"_s);
        EinstellungLoeschen(u"Basis"_s, u"Basis_Text_Zusatz"_s);
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    template <class T>
    static T* K(QWidget* f, const char* Name)
    {
        T* w = f->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(w) << Name;
        return w;
    }
    static TFTexte* Oeffnen()
    {
        TFTexte* f = TFTexte::Fensterzeigen(false);
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        return f;
    }
    static QTextEdit* Editor(TFTexte* f) { return K<QTextEdit>(f, "RE_Texte"); }
    static void Klicken(TFTexte* f, const char* Knopf) { QTest::mouseClick(K<QAbstractButton>(f, Knopf), Qt::LeftButton); }

    // Types into the editor key by key; umlauts arrive as the text of a key without a code, as an
    // input method delivers them.
    static void Tippen(TFTexte* f, const QString& Text)
    {
        QTextEdit* e = Editor(f);
        e->setFocus();
        for (const QChar c : Text) {
            if (c.unicode() < 128)
                QTest::keyClick(e, char(c.unicode()));
            else
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    static void Strg(TFTexte* f, Qt::Key Taste) { QTest::keyClick(Editor(f), Taste, Qt::ControlModifier); }

    static void BereichWaehlen(TFTexte* f, const QString& Bereich)
    {
        QComboBox* c = K<QComboBox>(f, "CobBereich");
        c->setFocus();
        const int i = c->findText(Bereich);
        ASSERT_GE(i, 0) << Bereich.toStdString();
        c->setCurrentIndex(i);
    }
    static void NameTippen(TFTexte* f, const QString& Name)
    {
        QComboBox* c = K<QComboBox>(f, "CobBezeichnung");
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), Name);
    }
    // Starts a new text, chooses area and name, lets Schreiben fill the editor and saves.
    static void NeuerText(TFTexte* f, const QString& Bereich, const QString& Name,
                          const std::function<void()>& Schreiben)
    {
        if (f->Kopf().AQ == AQ_Suchen) // an empty list opens in the search state
            Klicken(f, "Babbrechen");
        Klicken(f, "Bneu");
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        EXPECT_TRUE(Editor(f)->document()->isEmpty());
        BereichWaehlen(f, Bereich);
        NameTippen(f, Name);
        Schreiben();
        Klicken(f, "Bneu");
    }
    static void ZeileWaehlen(TFTexte* f, int ID)
    {
        TDBGrid_plus* grid = K<TDBGrid_plus>(f, "DBG_Texte");
        data::Dataset* q = grid->FDQ();
        q->fetchAll();
        int zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(u"TXT_ID"_s)->index()).toInt() == ID)
                zeile = r;
        ASSERT_GE(zeile, 0) << ID;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(zeile, 0)).center());
        ASSERT_EQ(q->recNo(), zeile + 1);
    }
    // A right click into the editor and an item of its menu (pointer on the item, Enter).
    static void Kontextmenue(TFTexte* f, const QString& Text)
    {
        QTextEdit* e = Editor(f);
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(e->viewport(), &ereignis);
        QMenu* m = f->PM_Texte();
        ASSERT_TRUE(m->isVisible());
        for (QAction* a : m->actions())
            if (a->text() == Text) {
                m->setActiveAction(a);
                QTest::keyClick(m, Qt::Key_Return);
                EXPECT_FALSE(m->isVisible());
                f->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(f));
                return;
            }
        FAIL() << Text.toStdString();
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QString GespeicherterText(int ID)
    {
        data::Dataset q(&db().connection());
        q.setSql(uR"(SELECT "TXT_Text" FROM TEXTE WHERE "TXT_ID" = )"_s + QString::number(ID));
        q.open();
        return q.isEmpty() ? QString() : QString::fromLatin1(q.fieldByName(u"TXT_Text"_s)->asBytes());
    }
    static int IdVon(const QString& Name, int Version)
    {
        const QStringList z = Zeilen(uR"(SELECT "TXT_ID" FROM TEXTE WHERE "TXT_Bezeichnung" = ')"_s + Name
                                     + uR"(' AND "TXT_Version" = )"_s + QString::number(Version));
        return z.size() == 1 ? z.first().toInt() : -1;
    }
    // The character format at a position of the editor's text.
    static QTextCharFormat FormatBei(TFTexte* f, int Position)
    {
        QTextCursor c(Editor(f)->document());
        c.setPosition(Position + 1);
        return c.charFormat();
    }
    QString Datei(const QString& Name, const QByteArray& Inhalt)
    {
        const QString pfad = ordner.filePath(Name);
        QFile d(pfad);
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(Inhalt);
        return pfad;
    }
    static QByteArray Dateiinhalt(const QString& Pfad)
    {
        QFile d(Pfad);
        return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
    }

    QTemporaryDir ordner;
};

// Bold, italic and underline set with Ctrl+B, Ctrl+I and Ctrl+U while typing, with umlauts: the
// text is stored as RTF and shows again with each format in its place when its row is clicked in
// a newly opened window.
TEST_F(TexteTest, FormatierterTextMitUmlautenWirdGespeichertUndWiederGezeigt)
{
    TFTexte* f = Oeffnen();
    NeuerText(f, u"Aufträge"_s, u"gruss"_s, [f] {
        Strg(f, Qt::Key_B);
        Tippen(f, u"Fett"_s);
        Strg(f, Qt::Key_B);
        Strg(f, Qt::Key_I);
        Tippen(f, u"Kursiv"_s);
        Strg(f, Qt::Key_I);
        Strg(f, Qt::Key_U);
        Tippen(f, u"Unter"_s);
        Strg(f, Qt::Key_U);
        Tippen(f, u" Grüße äöü ß"_s);
    });
    EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
    EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"1"_s);
    const int id = IdVon(u"gruss"_s, 1);
    ASSERT_GT(id, 0);
    const QString rtf = GespeicherterText(id);
    EXPECT_TRUE(rtf.startsWith(u"{\\rtf"_s)) << rtf.toStdString();
    EXPECT_EQ(report::rtfToPlainText(rtf).trimmed(), u"FettKursivUnter Grüße äöü ß"_s);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    delete f;
    f = Oeffnen();
    Editor(f)->clear();
    ZeileWaehlen(f, id);
    EXPECT_EQ(Editor(f)->toPlainText(), u"FettKursivUnter Grüße äöü ß"_s);
    const struct {
        int Position;
        bool Fett, Kursiv, Unterstrichen;
    } faelle[] = {{0, true, false, false},  {3, true, false, false},   {4, false, true, false},
                  {9, false, true, false},  {10, false, false, true},  {14, false, false, true},
                  {15, false, false, false}, {17, false, false, false}};
    for (const auto& fall : faelle) {
        const QTextCharFormat cf = FormatBei(f, fall.Position);
        EXPECT_EQ(cf.fontWeight() >= QFont::Bold, fall.Fett) << fall.Position;
        EXPECT_EQ(cf.fontItalic(), fall.Kursiv) << fall.Position;
        EXPECT_EQ(cf.fontUnderline(), fall.Unterstrichen) << fall.Position;
    }
}

// Ctrl+B, Ctrl+I and Ctrl+U toggle their format of the selection, and each pressed again takes it
// back. Ctrl+I stays the editor's: the shared key of the window picture does not take it.
TEST_F(TexteTest, StrgBIUSchaltenFormatUm)
{
    TFTexte* f = Oeffnen();
    Klicken(f, "Babbrechen");
    Klicken(f, "Bneu");
    Tippen(f, u"Rad"_s);
    Editor(f)->selectAll();
    QGuiApplication::clipboard()->clear();
    const struct {
        Qt::Key Taste;
        std::function<bool(const QTextCharFormat&)> An;
    } faelle[] = {
        {Qt::Key_B, [](const QTextCharFormat& c) { return c.fontWeight() >= QFont::Bold; }},
        {Qt::Key_I, [](const QTextCharFormat& c) { return c.fontItalic(); }},
        {Qt::Key_U, [](const QTextCharFormat& c) { return c.fontUnderline(); }},
    };
    for (const auto& fall : faelle) {
        Strg(f, fall.Taste);
        for (int p = 0; p < 3; ++p)
            EXPECT_TRUE(fall.An(FormatBei(f, p))) << fall.Taste << " " << p;
        Strg(f, fall.Taste);
        for (int p = 0; p < 3; ++p)
            EXPECT_FALSE(fall.An(FormatBei(f, p))) << fall.Taste << " " << p;
    }
    // The same through the tool bar.
    Klicken(f, "TB_Fett");
    EXPECT_TRUE(FormatBei(f, 1).fontWeight() >= QFont::Bold);
    Klicken(f, "TB_Rechts");
    EXPECT_EQ(Editor(f)->document()->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(Editor(f)->toPlainText(), u"Rad"_s);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    // Enter and Esc are the editor's too: a new line, and the entry goes on.
    Editor(f)->moveCursor(QTextCursor::End);
    QTest::keyClick(Editor(f), Qt::Key_Return);
    QTest::keyClick(Editor(f), Qt::Key_Escape);
    Tippen(f, u"weg"_s);
    EXPECT_EQ(Editor(f)->toPlainText(), u"Rad\nweg"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    Klicken(f, "Babbrechen");
}

// Ctrl+N in the editor of a shown text starts a new text with an empty editor (it once started a
// change of the shown one); written, Ctrl+N there saves it as the next version.
TEST_F(TexteTest, StrgNImEditorBeginntUndSpeichertEinenNeuenText)
{
    db().exec(uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                  VALUES (1, 'Aufträge', 'brief', 2, '{\rtf1 Guten Tag}'))"_s);
    TFTexte* f = Oeffnen();
    ZeileWaehlen(f, 1);
    korv::test::Klicken(Editor(f));
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_TRUE(Editor(f)->document()->isEmpty()) << Editor(f)->toPlainText().toStdString();
    BereichWaehlen(f, u"Aufträge"_s);
    NameTippen(f, u"brief"_s);
    korv::test::Klicken(Editor(f));
    korv::test::Tippen(u"Hallo"_s);
    korv::test::Taste(Qt::Key_N, Qt::ControlModifier);
    EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    EXPECT_EQ(Zeilen(uR"(SELECT "TXT_Bezeichnung", "TXT_Version" FROM TEXTE ORDER BY "TXT_Version")"_s),
              (QStringList{u"brief|2"_s, u"brief|3"_s}));
    EXPECT_EQ(report::rtfToPlainText(GespeicherterText(1)).trimmed(), u"Guten Tag"_s);
    EXPECT_EQ(report::rtfToPlainText(GespeicherterText(IdVon(u"brief"_s, 3))).trimmed(), u"Hallo"_s);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The next version of an area and name follows the largest stored one; the names offered for
// an area are those of its texts; the area list ends with the additional areas of the settings.
TEST_F(TexteTest, VersionenUndListen)
{
    EinstellungsZugriff::Instanz().Schreiben(u"Basis"_s, u"Basis_Text_Zusatz"_s, u"Mahnung\r\nGrußkarte"_s);
    db().exec({uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                   VALUES (1, 'Aufträge', 'brief', 1, '{\rtf1 eins}'))"_s,
               uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                   VALUES (2, 'Aufträge', 'brief', 2, '{\rtf1 zwei}'))"_s,
               uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                   VALUES (3, 'Mahnung', 'stufe1', 4, '{\rtf1 drei}'))"_s});
    TFTexte* f = Oeffnen();
    QComboBox* bereich = K<QComboBox>(f, "CobBereich");
    EXPECT_EQ(bereich->itemText(0), u"Alle Bereiche"_s);
    const int zusatz = bereich->findText(u"----- Zusätzliche"_s);
    ASSERT_GT(zusatz, 1);
    EXPECT_EQ(bereich->count(), zusatz + 3);
    EXPECT_EQ(bereich->itemText(zusatz + 1), u"Mahnung"_s);
    EXPECT_EQ(bereich->itemText(zusatz + 2), u"Grußkarte"_s);

    NeuerText(f, u"Aufträge"_s, u"brief"_s, [f] {
        QStringList namen;
        for (int i = 0; i < K<QComboBox>(f, "CobBezeichnung")->count(); ++i)
            namen << K<QComboBox>(f, "CobBezeichnung")->itemText(i);
        EXPECT_EQ(namen, QStringList{u"brief"_s});
        Tippen(f, u"drei"_s);
    });
    EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"3"_s);
    NeuerText(f, u"Mahnung"_s, u"stufe2"_s, [f] { Tippen(f, u"vier"_s); });
    EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"1"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version" FROM TEXTE
                        WHERE "TXT_ID" > 3 ORDER BY "TXT_ID")"_s),
              (QStringList{u"Aufträge|brief|3"_s, u"Mahnung|stufe2|1"_s}));
    EXPECT_EQ(report::rtfToPlainText(GespeicherterText(IdVon(u"brief"_s, 3))).trimmed(), u"drei"_s);

    // Saving a new text with an empty editor is refused and the entry stays.
    Klicken(f, "Bneu");
    BereichWaehlen(f, u"Aufträge"_s);
    NameTippen(f, u"leer"_s);
    Klicken(f, "Bneu");
    EXPECT_EQ(Meldungen().last(), u"Bitte geben Sie einen Text ein oder laden einen Text."_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    Klicken(f, "Babbrechen");
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM TEXTE"_s), QStringList{u"5"_s});
}

// Typing into the text of a shown row starts its change; saving stores the new text and keeps
// the version.
TEST_F(TexteTest, TextEinerZeileWirdGeaendert)
{
    db().exec(uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                  VALUES (1, 'Aufträge', 'brief', 2, '{\rtf1 Guten Tag}'))"_s);
    TFTexte* f = Oeffnen();
    ZeileWaehlen(f, 1);
    EXPECT_EQ(Editor(f)->toPlainText(), u"Guten Tag"_s);
    Editor(f)->moveCursor(QTextCursor::End);
    Tippen(f, u", Frau Özdemir"_s);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(K<QPushButton>(f, "Baendern")->text(), u"Speichern"_s);
    Klicken(f, "Baendern");
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(report::rtfToPlainText(GespeicherterText(1)).trimmed(), u"Guten Tag, Frau Özdemir"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "TXT_Version" FROM TEXTE WHERE "TXT_ID" = 1)"_s), QStringList{u"2"_s});
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// A rich-text file loads into the editor without starting a change; a file that cannot be read
// is named in its message and changes neither the editor nor the stored text.
TEST_F(TexteTest, TextdateiLadenUndUnlesbareDateiAbweisen)
{
    db().exec(uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                  VALUES (1, 'Aufträge', 'brief', 1, '{\rtf1 alt}'))"_s);
    TFTexte* f = Oeffnen();
    ZeileWaehlen(f, 1);
    const TActionQuelle vorher = f->Kopf().AQ;

    const QString gut = Datei(u"gut.rtf"_s, "{\\rtf1\\ansi {\\b Sch\\'f6n} fertig}");
    dialoge->answerText(gut);
    Kontextmenue(f, LadenFensterTexte);
    EXPECT_EQ(Editor(f)->toPlainText(), u"Schön fertig"_s);
    EXPECT_TRUE(FormatBei(f, 0).fontWeight() >= QFont::Bold);
    EXPECT_EQ(f->Kopf().AQ, vorher);

    const struct {
        QString Datei;
    } faelle[] = {
        {Datei(u"kaputt.rtf"_s, "{\\rtf1 {\\b offen")},
        {Datei(u"bild.rtf"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16))},
        {ordner.filePath(u"fehlt.rtf"_s)},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Datei.toStdString());
        dialoge->clear();
        dialoge->answerText(fall.Datei);
        Kontextmenue(f, LadenFensterTexte);
        ASSERT_EQ(dialoge->asked().size(), 2);
        EXPECT_EQ(dialoge->asked().last().text.trimmed(),
                  u"Die Datei "_s + fall.Datei + u" konnte nicht gelesen werden."_s);
        EXPECT_EQ(Editor(f)->toPlainText(), u"Schön fertig"_s);
        EXPECT_EQ(f->Kopf().AQ, vorher);
    }
    EXPECT_EQ(GespeicherterText(1), u"{\\rtf1 alt}"_s);
}

// Saving the editor to a file: the name gets the ending ".rtf" unless it already has it; the file
// holds the text as RTF.
TEST_F(TexteTest, TextdateiSpeichernMitEndungRtf)
{
    const struct {
        const char* Gewaehlt;
        const char* Geschrieben;
    } faelle[] = {{"brief", "brief.rtf"},
                  {"brief.rtf", "brief.rtf"},
                  {"GROSS.RTF", "GROSS.RTF"},
                  {"notiz.txt", "notiz.txt.rtf"},
                  {"punkt.", "punkt..rtf"}};
    TFTexte* f = Oeffnen();
    Klicken(f, "Babbrechen");
    Klicken(f, "Bneu");
    Tippen(f, u"Grüße"_s);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Gewaehlt);
        const QString pfad = ordner.filePath(QString::fromLatin1(fall.Geschrieben));
        QFile::remove(pfad);
        dialoge->clear();
        dialoge->answerText(ordner.filePath(QString::fromLatin1(fall.Gewaehlt)));
        {
            OpenUmask offen;
            Kontextmenue(f, SpeichernFensterTexte);
        }
        ASSERT_EQ(dialoge->asked().size(), 1);
        EXPECT_EQ(dialoge->asked().first().kind, ui::DialogKind::SaveFile);
        EXPECT_EQ(fileMode(pfad), 0600u);
        const QByteArray inhalt = Dateiinhalt(pfad);
        EXPECT_TRUE(inhalt.startsWith("{\\rtf")) << inhalt.left(20).toStdString();
        EXPECT_EQ(report::rtfToPlainText(QString::fromLatin1(inhalt)).trimmed(), u"Grüße"_s);
    }
    EXPECT_EQ(TextDateiname(u"/tmp/a/brief"_s), u"/tmp/a/brief.rtf"_s);
    Klicken(f, "Babbrechen");
}

// With "Automatisch in Zwischenablage" ticked (from the user's setting), a click on a row puts
// that row's plain text on the clipboard; a row without text shows an empty editor.
TEST_F(TexteTest, ZeilenklickLegtTextInZwischenablage)
{
    EinRecWertSetzen(BereichAktuellerBenutzer, u"User_TexteAutomatischInClipboard"_s, u"true"_s);
    db().exec({uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                   VALUES (1, 'Aufträge', 'a', 1, '{\rtf1 Erster {\b Text}}'))"_s,
               uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                   VALUES (2, 'Aufträge', 'b', 1, '{\rtf1 Zweiter\par Text}'))"_s,
               uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version")
                   VALUES (3, 'Aufträge', 'c', 1))"_s});
    TFTexte* f = Oeffnen();
    QCheckBox* box = K<QCheckBox>(f, "CB_TextAutomatischInClipboard");
    EXPECT_TRUE(box->isChecked());
    ZeileWaehlen(f, 2);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Zweiter\nText"_s);
    ZeileWaehlen(f, 1);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"Erster Text"_s);
    ZeileWaehlen(f, 3);
    EXPECT_TRUE(Editor(f)->document()->isEmpty());

    box->click();
    QGuiApplication::clipboard()->setText(u"vorher"_s);
    ZeileWaehlen(f, 2);
    EXPECT_EQ(Editor(f)->toPlainText(), u"Zweiter\nText"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"vorher"_s);
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();

    // Without the setting the box starts unticked.
    delete f;
    EinRecWertSetzen(BereichAktuellerBenutzer, u"User_TexteAutomatischInClipboard"_s, u"false"_s);
    f = Oeffnen();
    EXPECT_FALSE(K<QCheckBox>(f, "CB_TextAutomatischInClipboard")->isChecked());
}

// A newcomer opens the window from the cockpit's dispatcher and sees no message.
TEST_F(TexteTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    ShellFensterAnmelden();
    ProgFuncWartePauseMs = 1;
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Texte"_s, &w, true, false));
    ProgFuncWartePauseMs = 100;
    ASSERT_TRUE(w);
    EXPECT_EQ(w, FensterRegister::Offen<TFTexte>());
    EXPECT_EQ(w->objectName(), u"FTexte"_s);
    EXPECT_EQ(w->windowTitle(), u"Texte"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    ProgFuncZielSetzen(u"Bilder"_s, {});
    ProgFuncZielSetzen(u"Texte"_s, {});
}

} // namespace
} // namespace korv::test
