// Labels on a real database: label and field rows, stored texts and pictures written as the
// designer and the pictures window write them; the next modal dialog worked by the test; the
// printed PDF read back with the poppler tools and the barcode reader.
#pragma once

#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/print/Printers.h"
#include "platform/report/tests/ReportTestTools.h"
#include "shell/schilder/Schilddruck.h"
#include "shell/tests/fenster_fixture.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QTimer>

#include <functional>

namespace korv::test {

// One word of a PDF page with its box in millimetres.
struct PdfWort {
    QString Text;
    double Links = 0, Oben = 0, Rechts = 0, Unten = 0;
};

// A test puts label, field, text and picture rows in with the static helpers, prints through the
// program, and measures the resulting PDF with the reading helpers. The row helpers work on db(),
// so they may be called only once SetUp has run.
class SchildTest : public DatenfensterTest {
protected:
    void SetUp() override
    {
        DatenfensterTest::SetUp();
        // The callers choose the IDs themselves, so rows left from before could collide with
        // theirs or turn up in their results.
        db().exec({QStringLiteral("DELETE FROM PSFELD"), QStringLiteral("DELETE FROM PREISSCHILD"),
                   QStringLiteral("DELETE FROM CONFIGPRINTER"), QStringLiteral("DELETE FROM TEXTE"),
                   QStringLiteral("DELETE FROM BILDER")});
        report::removeFilePrinters();
        // The name is a global that outlives the test object, which is why it is cleared before
        // and after each test.
        VorschauSchildName.clear();
    }
    void TearDown() override
    {
        // The own clean-up comes before the base class's, the reverse of SetUp.
        SchildVorschauSchliessen();
        report::removeFilePrinters();
        VorschauSchildName.clear();
        DatenfensterTest::TearDown();
    }

    // Height comes before width, as in the table's columns. Both are plain int, so a swapped pair
    // compiles without a word and yields a turned label.
    static void SchildAnlegen(int ID, const QString& Name, const QString& Thema, int Hoehe, int Breite,
                              int RandLinks = 0, int RandOben = 0, int RandRechts = 0, int RandUnten = 0)
    {
        db().exec(QStringLiteral(R"(INSERT INTO PREISSCHILD ("PS_ID", "PS_Name", "PS_Hoehe", "PS_Breite", "PS_Bereich",
                                 "PS_Thema", "PS_RandLinks", "PS_RandOben", "PS_RandRechts", "PS_RandUnten")
                                 VALUES (%1, '%2', %3, %4, 'Stammdaten', '%5', %6, %7, %8, %9))")
                      .arg(ID)
                      .arg(QString(Name).replace(u'\'', QStringLiteral("''")))
                      .arg(Hoehe)
                      .arg(Breite)
                      .arg(Thema)
                      .arg(RandLinks)
                      .arg(RandOben)
                      .arg(RandRechts)
                      .arg(RandUnten));
    }
    // A field row; the values are given as SQL literals ("'Text statisch'", "12", "TRUE").
    static void FeldAnlegen(int PSID, int Zeile, const QMap<QString, QString>& Werte)
    {
        // The two lists grow in step: the value at a position belongs to the column at the same
        // position.
        QStringList Spalten{QStringLiteral("\"PSF_PSID\""), QStringLiteral("\"PSF_Zeile\"")};
        QStringList Inhalte{QString::number(PSID), QString::number(Zeile)};
        QMap<QString, QString> w = Werte;
        // The apostrophes are part of the value because the map holds SQL literals: row 3 without
        // a name of its own gets 'Feld3'.
        if (!w.contains(QStringLiteral("PSF_Name")))
            w.insert(QStringLiteral("PSF_Name"), QStringLiteral("'Feld%1'").arg(Zeile));
        for (auto it = w.cbegin(); it != w.cend(); ++it) {
            // The mixed-case column names need the double quotes, since unquoted names are folded
            // to upper case.
            Spalten << QLatin1Char('"') + it.key() + QLatin1Char('"');
            Inhalte << it.value();
        }
        // Both markers are filled in one call, so a "%1" or "%2" inside a value stays as it is.
        db().exec(QStringLiteral("INSERT INTO PSFELD (%1) VALUES (%2)").arg(Spalten.join(u','), Inhalte.join(u',')));
    }
    static void TextAnlegen(int ID, const QString& Bezeichnung, const QString& Text)
    {
        db().exec(QStringLiteral(R"(INSERT INTO TEXTE ("TXT_ID", "TXT_Bereich", "TXT_Bezeichnung", "TXT_Version", "TXT_Text")
                                 VALUES (%1, 'Schilder', '%2', 1, '%3'))")
                      .arg(ID)
                      .arg(Bezeichnung, Text));
    }
    // A picture of one colour, stored as JPEG bytes.
    static void BildAnlegen(int ID, const QString& Bezeichnung, const QColor& Farbe)
    {
        // JPEG is lossy even at quality 95, so a colour read back from a print needs a tolerance
        // rather than an exact comparison.
        QImage Bild(80, 40, QImage::Format_RGB32);
        Bild.fill(Farbe);
        QByteArray Bytes;
        QBuffer Puffer(&Bytes);
        Puffer.open(QIODevice::WriteOnly);
        Bild.save(&Puffer, "JPG", 95);
        data::Dataset q(&db().connection());
        // The query is there for the columns, not for rows: the insert goes through the dataset,
        // and the picture's bytes need not be spelled out as an SQL literal.
        q.setSql(QStringLiteral(R"(SELECT * FROM BILDER WHERE "BLD_ID" = -1)"));
        q.setKeyFields(QStringLiteral("BLD_ID"));
        q.open();
        q.insert();
        q.fieldByName(QStringLiteral("BLD_ID"))->setValue(ID);
        q.fieldByName(QStringLiteral("BLD_Bereich"))->setValue(QStringLiteral("Schilder"));
        q.fieldByName(QStringLiteral("BLD_Bezeichnung"))->setValue(Bezeichnung);
        q.fieldByName(QStringLiteral("Bilder_Version"))->setValue(1);
        q.fieldByName(QStringLiteral("BLD_Bild"))->setValue(Bytes);
        q.post();
    }

    // The steps to take in the next modal dialog, once it is up (two seconds at most).
    void NaechsterDialog(std::function<void(QDialog*)> Schritte)
    {
        // Call this before the action that opens the dialog. A modal dialog blocks its caller in
        // an event loop of its own, and the timer fires inside that loop. One call serves one
        // dialog.
        QTimer::singleShot(0, qApp, [this, Schritte] { DialogAbwarten(Schritte, 0); });
    }
    // Counts the dialogs that were worked, so a test can tell that its steps ran at all.
    int dialogSchritte = 0;

    // The words of the first page of a PDF, boxes in millimetres from the page's top-left corner,
    // and the page's size.
    static QList<PdfWort> PdfWoerter(const QString& Pdf, QSizeF* SeiteMm = nullptr)
    {
        // The final "-" sends the result to standard output, which is the text parsed below.
        const QString Html = report::test::runTool(QStringLiteral("pdftotext"),
                                                   {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                    QStringLiteral("-l"), QStringLiteral("1"), Pdf, QStringLiteral("-")});
        // A point is 1/72 inch, about 0.3528 mm: a page 595.28 points wide comes out at 210 mm.
        constexpr double MmProPunkt = 25.4 / 72.0;
        // Without a page element in the output the size becomes an invalid QSizeF, so a caller can
        // tell it from a real one.
        if (SeiteMm) {
            static const QRegularExpression Seite(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)")re"));
            const auto m = Seite.match(Html);
            *SeiteMm = m.hasMatch() ? QSizeF(m.captured(1).toDouble() * MmProPunkt, m.captured(2).toDouble() * MmProPunkt)
                                    : QSizeF();
        }
        // The word's text is taken as it stands in the markup, with entities left undecoded. The
        // coordinates match digits and the point only, so a box with a negative edge is not
        // listed.
        static const QRegularExpression Wort(QStringLiteral(
            R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
        QList<PdfWort> w;
        for (auto it = Wort.globalMatch(Html); it.hasNext();) {
            const auto m = it.next();
            w << PdfWort{m.captured(5), m.captured(1).toDouble() * MmProPunkt, m.captured(2).toDouble() * MmProPunkt,
                         m.captured(3).toDouble() * MmProPunkt, m.captured(4).toDouble() * MmProPunkt};
        }
        return w;
    }
    // Returns the first exact match or null. The pointer leads into the caller's list, which must
    // stay alive and unchanged while it is used.
    static const PdfWort* WortSuchen(const QList<PdfWort>& Woerter, const QString& Text)
    {
        for (const PdfWort& w : Woerter)
            if (w.Text == Text)
                return &w;
        return nullptr;
    }
    // What the barcode reader finds on the first page of a PDF, sorted ("TYPE:data").
    static QStringList BarcodesLesen(const QString& Pdf, const QString& Ordner)
    {
        // With -singlefile the picture is named codes.png without a page number, the name the next
        // call relies on.
        report::test::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                           QStringLiteral("-singlefile"), Pdf, Ordner + QStringLiteral("/codes")});
        QStringList l = report::test::runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), Ordner + QStringLiteral("/codes.png")})
                            .split(u'\n', Qt::SkipEmptyParts);
        // Sorting makes the result independent of the order in which the reader finds the codes.
        l.sort();
        return l;
    }
    // The first page as a picture at 300 dpi, for colours at millimetre positions.
    static QImage SeitenBild(const QString& Pdf, const QString& Ordner)
    {
        // The file name differs from that of BarcodesLesen, so both can work in the same folder.
        report::test::runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                           QStringLiteral("-singlefile"), Pdf, Ordner + QStringLiteral("/seite")});
        return QImage(Ordner + QStringLiteral("/seite.png"));
    }
    static QColor PixelBeiMm(const QImage& Bild, double x, double y)
    {
        // Must agree with the 300 dpi of SeitenBild: 10 mm gives 118.1 and thus pixel 118.
        const double k = 300 / 25.4;
        return Bild.pixelColor(int(x * k), int(y * k));
    }

private:
    // Looks for the dialog and, while there is none, calls itself again through a timer, so the
    // event loop can go on and bring it up.
    void DialogAbwarten(std::function<void(QDialog*)> Schritte, int Versuch)
    {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible()) {
            // Attempts 0 to 199 each wait another 10 ms; attempt 200 gives up and fails the test.
            if (Versuch < 200)
                QTimer::singleShot(10, qApp, [this, Schritte, Versuch] { DialogAbwarten(Schritte, Versuch + 1); });
            else
                ADD_FAILURE() << "Der Dialog ist nicht erschienen.";
            return;
        }
        ++dialogSchritte;
        // The guarded pointer turns null when the dialog is deleted, which may well happen before
        // the timer below fires.
        QPointer<QDialog> Dialog(d);
        Schritte(d);
        // A dialog still open three seconds after the steps would block the test for good;
        // rejecting it ends its loop and lets the run go on with a failure. The lambda does not
        // capture the fixture, so it may fire after the test has ended.
        QTimer::singleShot(3000, qApp, [Dialog] {
            if (Dialog && Dialog->isVisible()) {
                ADD_FAILURE() << "Der Dialog blieb offen.";
                Dialog->reject();
            }
        });
    }
};

} // namespace korv::test
