// The label rows turned into report objects without a window: the text of the window fields
// with its separators and zero rule, every barcode kind printed and read back by the barcode
// reader, the smallest readable barcode, and the defaults of empty colours, sizes and frames.
#include "platform/report/ReportRenderer.h"
#include "platform/report/tests/ReportTestTools.h"
#include "shell/schilder/SchildAufbau.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QMap>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Only the columns a test names are set; the others keep what a fresh TSchildFeldZeile holds, and
// the checks of default values rely on that. QMap hands out its pairs sorted by key, so the order
// in which a test writes them has no effect on the order of the Setzen calls.
TSchildFeldZeile Zeile(const QMap<QString, QVariant>& Werte)
{
    TSchildFeldZeile z;
    for (auto it = Werte.cbegin(); it != Werte.cend(); ++it)
        z.Setzen(it.key(), it.value());
    return z;
}

TEST(SchildAufbau, TextDerTabellenfelder)
{
    // Field names and their contents as a window would show them, with a decimal comma: "0,00" has
    // to be recognised as zero and "-0,5" as a value.
    const QMap<QString, QString> Fenster = {{u"A"_s, u"Rad"_s},     {u"B"_s, u"Helm"_s},   {u"Null"_s, u"0,00"_s},
                                            {u"Leer"_s, QString()}, {u"Zahl"_s, u"12"_s},  {u"Text"_s, u"kein Wert"_s},
                                            {u"Minus"_s, u"-0,5"_s}, {u"Klammer"_s, u"[Date]"_s}};
    // QMap::value gives an empty string for an unknown key, which the case with the field "Fehlt"
    // depends on.
    const TSchildWertQuelle Wert = [&](const QString& f) { return Fenster.value(f); };
    // TabFelder holds one entry per line, a caption and a field name parted by a bar.
    // Zeilenvorschub puts the values on separate lines, NurUngleichNull leaves out those that
    // count as zero.
    struct Fall {
        const char* Name;
        QString TabFelder;
        bool Zeilenvorschub, NurUngleichNull;
        QString Erwartet;
    };
    // With NurUngleichNull a dropped value takes its separator with it: "0,00", empty and "12"
    // give just "12". Without it "0,00" stays and the result is "0,00 12". In "Preis | netto  |A"
    // the caption contains a bar itself, so only the part after the last one, A, may be looked up.
    const Fall Faelle[] = {
        {"leer", QString(), false, false, QString()},
        {"Blank dazwischen", u"Artikel  |A\r\nZubehör  |B"_s, false, false, u"Rad Helm"_s},
        {"Feldname nach dem letzten Strich", u"Preis | netto  |A"_s, false, false, u"Rad"_s},
        // An empty value adds its blank but no empty line.
        {"Zeilenvorschub, leerer Wert ohne Leerzeile", u"x|A\r\nx|Leer\r\nx|B"_s, true, false, u"Rad \r\nHelm"_s},
        {"Zeilenvorschub", u"x|A\r\nx|B"_s, true, false, u"Rad\r\nHelm"_s},
        {"ohne Null", u"x|Null\r\nx|Leer\r\nx|Zahl"_s, false, true, u"12"_s},
        {"ohne Null: Text ohne Ziffer fällt weg", u"x|Text\r\nx|Minus"_s, false, true, u"-0,5"_s},
        {"mit Null", u"x|Null\r\nx|Zahl"_s, false, false, u"0,00 12"_s},
        {"unbekanntes Feld ist leer", u"x|Fehlt\r\nx|A"_s, false, false, u"Rad"_s},
        {"Klammern bleiben", u"x|Klammer"_s, false, false, u"[Date]"_s},
    };
    for (const Fall& f : Faelle)
        EXPECT_EQ(SchildTabellenfeldText(f.TabFelder, f.Zeilenvorschub, f.NurUngleichNull, Wert), f.Erwartet) << f.Name;

    // Brackets in a value print as they are, they are no report expression.
    report::Report r;
    SchildFeldHinzufuegen(r, Zeile({{u"PSF_Typ"_s, u"Text aus Tabellenfeld"_s}, {u"PSF_TabFelder"_s, u"x|Klammer"_s},
                                   {u"PSF_Breite"_s, 40}, {u"PSF_Hoehe"_s, 8}}),
                          1, Wert, {}, {});
    // The text has to be followed into the PDF, because the table above only proves that the
    // brackets survive composing the string, not that rendering leaves "[Date]" alone.
    TempDir dir;
    report::ReportRenderer Renderer(r);
    ASSERT_TRUE(Renderer.exportPdf(dir.filePath(u"k.pdf"_s)));
    EXPECT_TRUE(report::test::pdfPages(dir.filePath(u"k.pdf"_s)).join(QString()).contains(u"[Date]"_s));
}

// Each kind the designer offers, with a value it can hold (the full-ASCII kinds with capitals
// and digits, which the reader decodes), printed and read back.
TEST(SchildAufbau, JederBarcodeTypWirdGelesen)
{
    struct Fall {
        const char* Typ;
        const char* Wert;
        const char* Gelesen;
    };
    // The values respect the rules of their kinds: the EAN numbers end in their correct check
    // digit (for 400638133393 the weighted sum is 20 + 3 * 23 = 89, so 1 follows), and the kinds
    // that encode digits in pairs get an even number of them. The reader names the symbology only,
    // so the EAN128 and Code128 kinds all come back as CODE-128.
    const Fall Faelle[] = {
        {"EAN-13", "4006381333931", "EAN-13:4006381333931"},
        {"EAN-8", "96385074", "EAN-8:96385074"},
        {"EAN128A", "KORV 12", "CODE-128:KORV 12"},
        {"EAN128B", "Rad 7b", "CODE-128:Rad 7b"},
        {"EAN128C", "123456", "CODE-128:123456"},
        {"Interleaved 2of5", "12345678", "I2/5:12345678"},
        {"Code128A", "WS4711", "CODE-128:WS4711"},
        {"Code128B", "Helm-M", "CODE-128:Helm-M"},
        {"Code128C", "0815", "CODE-128:0815"},
        {"Code 39", "WS-4711", "CODE-39:WS-4711"},
        {"Code 39 Extended", "RAD42", "CODE-39:RAD42"},
        {"Code 93", "KETTE9", "CODE-93:KETTE9"},
        {"Code 93 Extended", "AB12", "CODE-93:AB12"},
        {"", "4006381333931", "EAN-13:4006381333931"}, // empty kind: EAN-13
        // A kind the report could draw but the designer does not offer: EAN-13 as well.
        {"QR", "4006381333931", "EAN-13:4006381333931"},
        {"ean128b", "Rad 7b", "CODE-128:Rad 7b"}, // the stored kind without case
    };
    // The first thirteen rows cover the offered kinds. A kind added to the list stops the test
    // here until it gets a row and this number is raised; the comparison is by count, not by name.
    ASSERT_EQ(SchildBarcodeTypen().size(), 13);
    TempDir dir;
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Typ);
        report::Report r;
        // Margins of 5 leave 30 by 90 of the 40 by 100 page, enough for the barcode of 20 by 80 to
        // be printed whole.
        SchildSeiteSetzen(r, {1, u"Code"_s, 40, 100, 5, 5, 5, 5});
        QString Meldung;
        const QString Wert = QString::fromUtf8(f.Wert);
        // The value source ignores the field name, so each kind gets exactly the value of its row.
        auto* o = SchildFeldHinzufuegen(r, Zeile({{u"PSF_Typ"_s, u"Barcode"_s}, {u"PSF_BarcodeTyp"_s, QString::fromUtf8(f.Typ)},
                                                  {u"PSF_TabFelder"_s, u"Wert  |W"_s}, {u"PSF_Hoehe"_s, 20},
                                                  {u"PSF_Breite"_s, 80}, {u"PSF_BarcodeZoom"_s, 10}}),
                                        1, [&](const QString&) { return Wert; }, {}, {}, &Meldung);
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(Meldung.isEmpty()) << Meldung.toStdString();
        // A folder per kind keeps the reader from picking up an image left by the previous one.
        // The hash serves as its name because a kind can be empty or contain blanks.
        const QString Ordner = dir.filePath(QString::number(qHash(QString::fromUtf8(f.Typ))));
        QDir().mkpath(Ordner);
        report::ReportRenderer Renderer(r);
        ASSERT_TRUE(Renderer.exportPdf(Ordner + u"/c.pdf"_s));
        // With -singlefile no page number is appended, so the image is c.png, the name the reader
        // opens next.
        report::test::runTool(u"pdftoppm"_s, {u"-r"_s, u"300"_s, u"-png"_s, u"-singlefile"_s, Ordner + u"/c.pdf"_s, Ordner + u"/c"_s});
        const QString Gelesen = report::test::runTool(u"zbarimg"_s, {u"-q"_s, Ordner + u"/c.png"_s}).trimmed();
        EXPECT_EQ(Gelesen, QString::fromUtf8(f.Gelesen));
    }
}

TEST(SchildAufbau, BarcodeMindestgroesseUndStandardwerte)
{
    report::Report r;
    const TSchildWertQuelle Wert = [](const QString&) { return u"4006381333931"_s; };
    // The kind is written in lower case with blanks around it and must still be recognised. The
    // cast gives null for a missing object as well as for one of another class, so the assertion
    // after it covers both.
    auto* Code = dynamic_cast<report::BarcodeObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u" barcode "_s}, {u"PSF_TabFelder"_s, u"x|W"_s}, {u"PSF_Hoehe"_s, 2}, {u"PSF_Breite"_s, 10},
                  {u"PSF_BarcodeRotation"_s, 90}, {u"PSF_BarcodeZoom"_s, 20}}),
        1, Wert, {}, {}));
    ASSERT_NE(Code, nullptr);
    // The requested 2 by 10 is raised to the minimum of 4 by 20.
    EXPECT_EQ(Code->height, 4);
    EXPECT_EQ(Code->width, 20);
    EXPECT_EQ(Code->rotation, 90);
    // The zoom is stored in tenths: 20 becomes 2.0.
    EXPECT_DOUBLE_EQ(Code->zoom, 2.0);

    auto* Text = dynamic_cast<report::TextObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Text statisch"_s}, {u"PSF_TextStatisch"_s, u"Klein"_s}, {u"PSF_Hoehe"_s, 2},
                  {u"PSF_Breite"_s, 10}, {u"PSF_HiGruFarbe"_s, 0}, {u"PSF_SchriftGroesse"_s, 0}, {u"PSF_RahmenDicke"_s, 0},
                  {u"PSF_RahmenLinks"_s, true}, {u"PSF_Ausrichtung"_s, 2}, {u"PSF_SchriftFarbe"_s, 0x0000FF}}),
        2, Wert, {}, {}));
    ASSERT_NE(Text, nullptr);
    EXPECT_EQ(Text->height, 2); // a text keeps its size
    EXPECT_EQ(Text->width, 10);
    EXPECT_FALSE(Text->background.isValid()); // colour 0: transparent
    // A font size of 0 falls back to 10 points.
    EXPECT_DOUBLE_EQ(Text->font.pointSizeF(), 10);
    EXPECT_NEAR(Text->frame.width, 1 / report::kUnitsPerMm, 1e-9); // width 0 counts as 1
    EXPECT_TRUE(Text->frame.left);
    EXPECT_FALSE(Text->frame.top);
    EXPECT_TRUE(Text->alignment & Qt::AlignRight);
    EXPECT_EQ(Text->textColor, QColor(Qt::red)); // stored with red in the lowest byte

    auto* Hinten = dynamic_cast<report::TextObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Text statisch"_s}, {u"PSF_HiGruFarbe"_s, 0x00FF00}, {u"PSF_Breite"_s, 10}}), 3, Wert, {}, {}));
    ASSERT_NE(Hinten, nullptr);
    // Green is the middle byte in either byte order, so only the red and blue checks prove the
    // order.
    EXPECT_EQ(Hinten->background, QColor(Qt::green));
    auto* Durchsichtig = dynamic_cast<report::TextObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Text statisch"_s}, {u"PSF_HiGruFarbe"_s, 0x00FF00}, {u"PSF_HiGruFarbeDurchsichtig"_s, true}}),
        4, Wert, {}, {}));
    ASSERT_NE(Durchsichtig, nullptr);
    // The transparency flag wins over a stored background colour.
    EXPECT_FALSE(Durchsichtig->background.isValid());

    // A line keeps negative sizes (its direction) and takes the frame's width and colour.
    auto* Linie = dynamic_cast<report::LineObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Linie"_s}, {u"PSF_Hoehe"_s, -5}, {u"PSF_Breite"_s, 0}, {u"PSF_RahmenDicke"_s, 4},
                  {u"PSF_RahmenFarbe"_s, 0xFF0000}}),
        5, Wert, {}, {}));
    ASSERT_NE(Linie, nullptr);
    EXPECT_EQ(Linie->height, -5);
    EXPECT_NEAR(Linie->lineWidth, 4 / report::kUnitsPerMm, 1e-9);
    EXPECT_EQ(Linie->color, QColor(Qt::blue));

    // A stored text of ID -1 (chosen as "[leer]") and a missing picture print nothing; an unknown
    // kind is left out.
    int Geladen = 0;
    // The counter shows how often fields ask for a stored text; an empty optional stands for a
    // missing row.
    const report::TextLader Texte = [&](int ID) -> std::optional<QString> {
        ++Geladen;
        return ID == 7 ? std::optional<QString>(u"{\\rtf1 Gut}"_s) : std::nullopt;
    };
    auto* Leer = dynamic_cast<report::TextObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Text aus Datenbank"_s}, {u"PSF_FesterTextID"_s, -1}}), 6, Wert, Texte, {}));
    ASSERT_NE(Leer, nullptr);
    EXPECT_TRUE(Leer->text.isEmpty());
    auto* Gut = dynamic_cast<report::TextObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Text aus Datenbank"_s}, {u"PSF_FesterTextID"_s, 7}}), 7, Wert, Texte, {}));
    ASSERT_NE(Gut, nullptr);
    // The object holds plain text, with the RTF markup already removed.
    EXPECT_EQ(Gut->text.trimmed(), u"Gut"_s);
    // Two text fields, two calls: ID -1 is not filtered out beforehand but goes to the loader like
    // any other key.
    EXPECT_EQ(Geladen, 2);
    auto* Bild = dynamic_cast<report::PictureObject*>(SchildFeldHinzufuegen(
        r, Zeile({{u"PSF_Typ"_s, u"Bild aus Datenbank"_s}, {u"PSF_FestesBildID"_s, 9}}), 8, Wert, Texte,
        [](int) -> std::optional<QByteArray> { return std::nullopt; }));
    ASSERT_NE(Bild, nullptr);
    // The object exists even without its picture, whereas the unknown kind below yields a null
    // pointer that a caller has to expect.
    EXPECT_TRUE(Bild->image.isNull());
    EXPECT_EQ(SchildFeldHinzufuegen(r, Zeile({{u"PSF_Typ"_s, u"Kreis"_s}}), 9, Wert, Texte, {}), nullptr);
}

} // namespace
} // namespace korv::test
