// The pictures window worked as its user works it, on a database with the whole schema: pictures
// loaded from JPEG, PNG and bitmap files through the picture's menu, stored byte for byte (a
// bitmap as PNG), shown again pixel for pixel and read by the reports; versions counted per area
// and name; files that hold no picture refused; pictures written back to files; the window opened
// from the dispatcher.
#include "shell/tests/schema_fixture.h"
#include "controls/FensterRegister.h"

#include "tests/support/TextAusgabe.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/tests/query_rows.h"
#include "platform/data/Dataset.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/ActionList.h"
#include "platform/report/PictureReader.h"
#include "tests/support/FileMode.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/fenster/Bilder.h"
#include "shell/fenster/ShellFenster.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString Laden = u"Bild aus Datei laden"_s;
const QString Speichern = u"Bild in Datei speichern"_s;

// A small picture whose every pixel differs, so that any change of a pixel shows.
QImage Muster()
{
    QImage bild(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.setPixel(x, y, qRgb(30 * x, 40 * y, 200 - 9 * x - 11 * y));
    return bild;
}

QImage AlsArgb(const QImage& Bild)
{
    return Bild.convertToFormat(QImage::Format_ARGB32);
}

// A JPEG of the sample picture whose header declares another size than its data holds.
QByteArray JpegMitGroesse(int Breite, int Hoehe)
{
    QByteArray jpeg;
    QBuffer puffer(&jpeg);
    puffer.open(QIODevice::WriteOnly);
    Muster().save(&puffer, "JPEG");
    // The frame header: marker FFC0, length, precision, then height and width, each two bytes.
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    jpeg[sof + 5] = char(Hoehe >> 8);
    jpeg[sof + 6] = char(Hoehe & 0xFF);
    jpeg[sof + 7] = char(Breite >> 8);
    jpeg[sof + 8] = char(Breite & 0xFF);
    return jpeg;
}

QByteArray Dateiinhalt(const QString& Datei)
{
    QFile f(Datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class BilderTest : public SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        db().exec(u"DELETE FROM BILDER"_s);
        ASSERT_TRUE(ordner.isValid());
        jpg = Datei(u"foto.jpg"_s, "JPEG");
        png = Datei(u"logo.png"_s, "PNG");
        bmp = Datei(u"altes.BMP"_s, "BMP");
    }
    void TearDown() override
    {
        delete FensterRegister::Offen<TFBilder>();
        report::pictureLimits = {};
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        SchemaTest::TearDown();
    }

    QString Datei(const QString& Name, const char* Format)
    {
        const QString pfad = ordner.filePath(Name);
        EXPECT_TRUE(Muster().save(pfad, Format)) << Name.toStdString();
        return pfad;
    }
    static TFBilder* Oeffnen()
    {
        TFBilder* f = TFBilder::Fensterzeigen();
        f->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        return f;
    }
    // A control of the window by its component name, as the engine finds it.
    template <class T>
    static T* K(QWidget* f, const char* Name)
    {
        T* w = f->findChild<T*>(QString::fromLatin1(Name));
        EXPECT_TRUE(w) << Name;
        return w;
    }

    // The user goes on in the window the menu belongs to.
    static void ZurueckInsFenster(QWidget* Menue)
    {
        QWidget* fenster = Menue->parentWidget()->window();
        fenster->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster));
    }
    // Picks an item of an open menu: the pointer on the item, then Enter.
    static void MenuepunktWaehlen(QMenu* Menue, const QString& Text)
    {
        ASSERT_TRUE(Menue->isVisible()) << Text.toStdString();
        for (QAction* a : Menue->actions())
            if (a->text() == Text) {
                Menue->setActiveAction(a);
                QTest::keyClick(Menue, Qt::Key_Return);
                EXPECT_FALSE(Menue->isVisible());
                ZurueckInsFenster(Menue);
                return;
            }
        FAIL() << Text.toStdString();
    }
    // A right click on the picture and an item of its menu.
    static void Kontextmenue(TFBilder* f, const QString& Text)
    {
        QLabel* bild = K<QLabel>(f, "Im_Bild");
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), bild->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(bild, &e);
        MenuepunktWaehlen(f->PM_Image(), Text);
    }
    // Loads a file through the picture's menu, the file dialog answered with it.
    void BildLaden(TFBilder* f, const QString& Datei)
    {
        dialoge->answerText(Datei);
        Kontextmenue(f, Laden);
    }
    static void BereichWaehlen(TFBilder* f, const QString& Bereich)
    {
        QComboBox* c = K<QComboBox>(f, "CobBereich");
        c->setFocus();
        const int i = c->findText(Bereich);
        ASSERT_GE(i, 0) << Bereich.toStdString();
        c->setCurrentIndex(i);
    }
    static void NameTippen(TFBilder* f, const QString& Name)
    {
        QComboBox* c = K<QComboBox>(f, "CobBezeichnung");
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClick(c->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(c->lineEdit(), Name);
    }
    // A new picture through the new button: the first press opens the picture's menu, from which
    // the file is loaded; area and name are chosen and the second press saves.
    void NeuesBild(TFBilder* f, const QString& Datei, const QString& Bereich, const QString& Name)
    {
        // An empty list opens in the search state, which is left first.
        if (f->Kopf().AQ == AQ_Suchen)
            QTest::mouseClick(K<QPushButton>(f, "Babbrechen"), Qt::LeftButton);
        QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
        ASSERT_EQ(f->Kopf().AQ, AQ_Neu);
        dialoge->answerText(Datei);
        MenuepunktWaehlen(f->PM_Image(), Laden);
        BereichWaehlen(f, Bereich);
        NameTippen(f, Name);
        QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
        EXPECT_NE(f->Kopf().AQ, AQ_Neu) << Meldungen().join(u"\n"_s).toStdString();
    }
    static void ZeileWaehlen(TFBilder* f, int ID)
    {
        TDBGrid_plus* grid = K<TDBGrid_plus>(f, "DBG_Bilder");
        data::Dataset* q = grid->FDQ();
        q->fetchAll();
        int zeile = -1;
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, q->fieldByName(u"BLD_ID"_s)->index()).toInt() == ID)
                zeile = r;
        ASSERT_GE(zeile, 0) << ID;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(zeile, 0)).center());
        ASSERT_EQ(q->recNo(), zeile + 1);
    }
    static QStringList Zeilen(const QString& Sql) { return queryRows(db().connection(), Sql); }
    static QByteArray GespeichertesBild(int ID)
    {
        data::Dataset q(&db().connection());
        q.setSql(uR"(SELECT "BLD_Bild" FROM BILDER WHERE "BLD_ID" = )"_s + QString::number(ID));
        q.open();
        return q.isEmpty() ? QByteArray() : q.fieldByName(u"BLD_Bild"_s)->asBytes();
    }
    static int IdVon(const QString& Name, int Version)
    {
        const QStringList z = Zeilen(uR"(SELECT "BLD_ID" FROM BILDER WHERE "BLD_Bezeichnung" = ')"_s + Name
                                     + uR"(' AND "Bilder_Version" = )"_s + QString::number(Version));
        return z.size() == 1 ? z.first().toInt() : -1;
    }

    QTemporaryDir ordner;
    QString jpg, png, bmp;
};

// JPEG and PNG files are stored as they are, a bitmap as PNG; each picture comes back pixel for
// pixel when its row is clicked, and the reports read the stored bytes.
TEST_F(BilderTest, BilderWerdenByteGenauGespeichertUndPixelgleichGezeigt)
{
    const struct {
        QString Datei;
        QString Name;
        bool ByteGleich;
    } faelle[] = {{jpg, u"foto"_s, true}, {png, u"logo"_s, true}, {bmp, u"altes"_s, false}};
    TFBilder* f = Oeffnen();
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Name.toStdString());
        NeuesBild(f, fall.Datei, u"Aufträge"_s, fall.Name);
        EXPECT_EQ(f->Kopf().AQ, AQ_Abbrechen);
        EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"1"_s);
        const int id = IdVon(fall.Name, 1);
        ASSERT_GT(id, 0);
        const QByteArray gespeichert = GespeichertesBild(id);
        if (fall.ByteGleich)
            EXPECT_EQ(gespeichert, Dateiinhalt(fall.Datei));
        else
            EXPECT_TRUE(gespeichert.startsWith("\x89PNG\r\n\x1a\n"));
        // What the file shows, the stored picture shows.
        const QImage erwartet = AlsArgb(QImage(fall.Datei));
        EXPECT_EQ(AlsArgb(QImage::fromData(gespeichert)), erwartet);

        report::Report r;
        r.addBand(u"RT"_s, report::BandKind::ReportTitle, 25)->add<report::PictureObject>(u"Picture_RT"_s);
        ReportBildLaden(r, u"Picture_RT"_s, id);
        EXPECT_EQ(AlsArgb(r.findAs<report::PictureObject>(u"Picture_RT"_s)->image), erwartet);
    }
    // Clicked again, each row shows its own picture.
    for (const auto& fall : faelle) {
        ZeileWaehlen(f, IdVon(fall.Name, 1));
        EXPECT_EQ(AlsArgb(f->Bild().Bild), AlsArgb(QImage(fall.Datei))) << fall.Name.toStdString();
        EXPECT_FALSE(K<QLabel>(f, "Im_Bild")->pixmap().isNull());
    }
    ASSERT_EQ(dialoge->asked().size(), 3) << Meldungen().join(u"\n"_s).toStdString();
    for (const auto& q : dialoge->asked())
        EXPECT_EQ(q.kind, ui::DialogKind::OpenFile);
}

// The version counts per area and name: versions 1 and 2 exist, so the next picture of that area
// and name is version 3; a new name starts again at 1.
TEST_F(BilderTest, NaechsteVersionJeBereichUndName)
{
    db().exec({uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version")
                   VALUES (1, 'Aufträge', 'kopf', 1))"_s,
               uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version")
                   VALUES (2, 'Aufträge', 'kopf', 2))"_s,
               uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version")
                   VALUES (3, 'Rechnung', 'kopf', 7))"_s});
    TFBilder* f = Oeffnen();
    NeuesBild(f, png, u"Aufträge"_s, u"kopf"_s);
    EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"3"_s);
    NeuesBild(f, jpg, u"Aufträge"_s, u"fuss"_s);
    EXPECT_EQ(K<QLineEdit>(f, "EVersion")->text(), u"1"_s);
    EXPECT_EQ(Zeilen(uR"(SELECT "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version", "BLD_Bild" IS NOT NULL
                        FROM BILDER ORDER BY "BLD_Bezeichnung", "Bilder_Version")"_s),
              (QStringList{u"Aufträge|fuss|1|true"_s, u"Aufträge|kopf|1|false"_s, u"Aufträge|kopf|2|false"_s,
                           u"Aufträge|kopf|3|true"_s, u"Rechnung|kopf|7|false"_s}));
    // The names offered for an area are those of the pictures, not of the texts.
    db().exec(uR"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung") VALUES (1, 'Aufträge', 'brief'))"_s);
    QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
    QTest::keyClick(f->PM_Image(), Qt::Key_Escape);
    ZurueckInsFenster(f->PM_Image());
    BereichWaehlen(f, u"Aufträge"_s);
    QStringList namen;
    for (int i = 0; i < K<QComboBox>(f, "CobBezeichnung")->count(); ++i)
        namen << K<QComboBox>(f, "CobBezeichnung")->itemText(i);
    namen.sort();
    EXPECT_EQ(namen, (QStringList{u"fuss"_s, u"kopf"_s})) << namen.join(u","_s).toStdString();
    QTest::mouseClick(K<QPushButton>(f, "Babbrechen"), Qt::LeftButton);
    db().exec(u"DELETE FROM TEXTE"_s);
}

// Saving without an area or a name names the missing value and drops its list down; nothing is
// stored and the entry stays.
TEST_F(BilderTest, FehlenderBereichOderNameWirdGenannt)
{
    db().exec(uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version")
                  VALUES (1, 'Aufträge', 'kopf', 1))"_s);
    TFBilder* f = Oeffnen();
    QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
    dialoge->answerText(png);
    MenuepunktWaehlen(f->PM_Image(), Laden);
    QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
    ASSERT_FALSE(Meldungen().isEmpty());
    EXPECT_EQ(Meldungen().last(), u"Es fehlen notwendige Angaben:\r\nBereich"_s);
    EXPECT_TRUE(K<QComboBox>(f, "CobBereich")->view()->isVisible());
    K<QComboBox>(f, "CobBereich")->hidePopup();

    BereichWaehlen(f, u"Aufträge"_s);
    QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
    EXPECT_EQ(Meldungen().last(), u"Es fehlen notwendige Angaben:\r\nBezeichnung"_s);
    EXPECT_TRUE(K<QComboBox>(f, "CobBezeichnung")->view()->isVisible());
    K<QComboBox>(f, "CobBezeichnung")->hidePopup();
    EXPECT_EQ(f->Kopf().AQ, AQ_Neu);
    EXPECT_FALSE(f->Bild().leer());
    EXPECT_EQ(Zeilen(u"SELECT COUNT(*) FROM BILDER"_s), QStringList{u"1"_s});

    NameTippen(f, u"stempel"_s);
    QTest::mouseClick(K<QPushButton>(f, "Bneu"), Qt::LeftButton);
    EXPECT_EQ(GespeichertesBild(IdVon(u"stempel"_s, 1)), Dateiinhalt(png));
}

// A file that holds no picture, or a picture too large for memory, is refused with its message;
// the shown picture, the edit state and the stored row stay as they were.
TEST_F(BilderTest, DateiOhneBildOderZuGrossesBildAendertNichts)
{
    db().exec(uR"(INSERT INTO BILDER ("BLD_ID", "BLD_Bereich", "BLD_Bezeichnung", "Bilder_Version")
                  VALUES (1, 'Aufträge', 'kopf', 1))"_s);
    TFBilder* f = Oeffnen();
    ZeileWaehlen(f, 1);
    BildLaden(f, png);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    QTest::mouseClick(K<QPushButton>(f, "Baendern"), Qt::LeftButton);
    ASSERT_EQ(GespeichertesBild(1), Dateiinhalt(png));
    const QImage vorher = f->Bild().Bild;

    const QString kaputt = ordner.filePath(u"kaputt.jpg"_s);
    {
        QFile d(kaputt);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(Dateiinhalt(jpg).left(40)); // the head of a JPEG without its picture
    }
    const QString text = ordner.filePath(u"brief.bmp"_s);
    {
        QFile d(text);
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write("Sehr geehrte Damen und Herren");
    }
    QImage gross(1200, 1000, QImage::Format_RGB32);
    gross.fill(Qt::white);
    const QString riesig = ordner.filePath(u"riesig.png"_s);
    ASSERT_TRUE(gross.save(riesig, "PNG"));
    // A few hundred bytes that declare a picture far larger than they hold: refused by the size
    // they declare, before anything is decoded.
    const auto Erklaert = [this](const QString& Name, int Breite, int Hoehe) {
        const QString pfad = ordner.filePath(Name);
        QFile d(pfad);
        EXPECT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(JpegMitGroesse(Breite, Hoehe));
        return pfad;
    };
    const QString lang = Erklaert(u"lang.jpg"_s, 65287, 252);
    const QString flaeche = Erklaert(u"flaeche.jpg"_s, 9000, 9000);

    const QString ZuGross = u"Das Bild in der Datei @@ ist zu groß, um es in den Speicher zu laden."_s;
    const struct {
        QString Datei;
        QString Meldung;
        qint64 Bildpunkte;
    } faelle[] = {
        {kaputt, u"Die Datei @@ enthält kein Bild, das gelesen werden kann."_s, report::PictureLimits{}.maxPixels},
        {text, u"Die Datei @@ enthält kein Bild, das gelesen werden kann."_s, report::PictureLimits{}.maxPixels},
        {ordner.filePath(u"fehlt.jpg"_s), u"Die Datei @@ konnte nicht gelesen werden."_s, report::PictureLimits{}.maxPixels},
        {riesig, ZuGross, 1'000'000},
        {lang, ZuGross, report::PictureLimits{}.maxPixels},
        {flaeche, ZuGross, report::PictureLimits{}.maxPixels},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Datei.toStdString());
        report::pictureLimits.maxPixels = fall.Bildpunkte;
        dialoge->clear();
        BildLaden(f, fall.Datei);
        ASSERT_EQ(dialoge->asked().size(), 2);
        EXPECT_EQ(dialoge->asked().last().kind, ui::DialogKind::Warning);
        EXPECT_EQ(dialoge->asked().last().text.trimmed().toStdString(),
                  QString(fall.Meldung).replace(u"@@"_s, fall.Datei).toStdString());
        EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
        EXPECT_EQ(f->Bild().Bild, vorher);
        EXPECT_EQ(GespeichertesBild(1), Dateiinhalt(png));
    }
    // Within the limit the same picture loads.
    report::pictureLimits = {};
    dialoge->clear();
    BildLaden(f, riesig);
    EXPECT_EQ(dialoge->asked().size(), 1);
    EXPECT_EQ(f->Bild().Bild.size(), QSize(1200, 1000));
    QTest::mouseClick(K<QPushButton>(f, "Babbrechen"), Qt::LeftButton);
}

// Loading a picture into a shown row starts its change; saving replaces the stored picture and
// keeps the version. The menu "Bearbeiten" offers the same items as the picture's own menu.
TEST_F(BilderTest, BildEinerZeileWirdErsetzt)
{
    TFBilder* f = Oeffnen();
    NeuesBild(f, jpg, u"Aufträge"_s, u"kopf"_s);
    const int id = IdVon(u"kopf"_s, 1);
    ZeileWaehlen(f, id);
    QMenu* bearbeiten = nullptr;
    for (QMenu* m : f->BeschriebenesMenue().MM->findChildren<QMenu*>())
        if (m->title() == u"Bearbeiten"_s)
            bearbeiten = m;
    ASSERT_TRUE(bearbeiten);
    QStringList punkte;
    for (QAction* a : bearbeiten->actions())
        if (!a->isSeparator())
            punkte << a->text();
    EXPECT_TRUE(punkte.contains(Laden) && punkte.contains(Speichern)) << punkte.join(u", "_s).toStdString();

    dialoge->answerText(bmp);
    bearbeiten->popup(f->mapToGlobal(QPoint(0, 0)));
    MenuepunktWaehlen(bearbeiten, Laden);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(K<QPushButton>(f, "Baendern")->text(), u"Speichern"_s);
    QTest::mouseClick(K<QPushButton>(f, "Baendern"), Qt::LeftButton);
    EXPECT_NE(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(AlsArgb(QImage::fromData(GespeichertesBild(id))), AlsArgb(Muster()));
    EXPECT_TRUE(GespeichertesBild(id).startsWith("\x89PNG"));
    EXPECT_EQ(Zeilen(uR"(SELECT "Bilder_Version" FROM BILDER WHERE "BLD_ID" = )"_s + QString::number(id)),
              QStringList{u"1"_s});
    EXPECT_EQ(dialoge->asked().size(), 2);
}

// A picture is written to a file as it is stored; a name ending in a dot gets the ending of its
// format, a name without ending a dot and that ending, any other name stays.
TEST_F(BilderTest, BildInDateiMitEndungDesFormats)
{
    TFBilder* f = Oeffnen();
    NeuesBild(f, jpg, u"Aufträge"_s, u"foto"_s);
    NeuesBild(f, png, u"Aufträge"_s, u"logo"_s);
    const struct {
        const char* Name;
        const char* Gewaehlt;
        const char* Geschrieben;
    } faelle[] = {
        {"foto", "a.", "a.jpg"},     {"foto", "b", "b.jpg"},   {"foto", "c.jpeg", "c.jpeg"},
        {"logo", "d", "d.png"},      {"logo", "e.", "e.png"},  {"logo", "f.bild", "f.bild"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Gewaehlt);
        ZeileWaehlen(f, IdVon(QString::fromLatin1(fall.Name), 1));
        dialoge->clear();
        dialoge->answerText(ordner.filePath(QString::fromLatin1(fall.Gewaehlt)));
        {
            OpenUmask offen;
            Kontextmenue(f, Speichern);
        }
        ASSERT_EQ(dialoge->asked().size(), 1);
        EXPECT_EQ(dialoge->asked().first().kind, ui::DialogKind::SaveFile);
        EXPECT_EQ(Dateiinhalt(ordner.filePath(QString::fromLatin1(fall.Geschrieben))),
                  GespeichertesBild(IdVon(QString::fromLatin1(fall.Name), 1)));
        EXPECT_EQ(fileMode(ordner.filePath(QString::fromLatin1(fall.Geschrieben))), 0600u);
    }
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"a."_s)));
    EXPECT_FALSE(QFile::exists(ordner.filePath(u"b"_s)));
}

// A newcomer opens the window from the cockpit's dispatcher and sees no message.
TEST_F(BilderTest, OeffnetUeberDenDispatcherOhneMeldung)
{
    ShellFensterAnmelden();
    ProgFuncWartePauseMs = 1;
    QWidget* w = nullptr;
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Bilder"_s, &w, true, false));
    ProgFuncWartePauseMs = 100;
    ASSERT_TRUE(w);
    EXPECT_EQ(w, FensterRegister::Offen<TFBilder>());
    EXPECT_EQ(w->objectName(), u"FBilder"_s);
    EXPECT_EQ(w->windowTitle(), u"Bilder"_s);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(dialoge->asked().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
    // A second call shows the same window.
    ASSERT_TRUE(ProgFunc_Ausfuehren(QString(), u"Bilder"_s, nullptr, false, false));
    EXPECT_EQ(FensterRegister::Offen<TFBilder>(), w);
    ProgFuncZielSetzen(u"Bilder"_s, {});
    ProgFuncZielSetzen(u"Texte"_s, {});
}

} // namespace
} // namespace korv::test
