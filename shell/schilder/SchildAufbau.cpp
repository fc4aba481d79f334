/*
 * Turns the field rows of a label into objects on a report page. SchildFeldHinzufuegen does the
 * main work: it creates the object for the kind named in the row, fills it through the functions
 * handed in, then sets position, frame, background and font from the same row. The readers of
 * TSchildFeldZeile turn absent values into an empty text, 0 or false, so a row with gaps still
 * gives an object. Positions and sizes are taken over as stored, while frame widths and text
 * padding are converted from report units.
 */
#include "shell/schilder/SchildAufbau.h"

#include "core/Farben.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "platform/report/BarcodePainter.h"
#include "platform/report/ReportDesignFile.h"
#include "platform/report/RtfReader.h"

#include <QTextDocument>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Frame widths and the gap between frame and text are stored in report units (pixels at 96 dpi),
// not in millimetres.
double EinheitenInMm(int Einheiten)
{
    // At 96 dpi a millimetre is about 3.78 units, so a frame of 1 unit comes out near 0.26 mm.
    return Einheiten / report::kUnitsPerMm;
}

// A barcode smaller than this cannot be read reliably; smaller boxes are raised to it.
constexpr int BarcodeMinHoeheMm = 4;
constexpr int BarcodeMinBreiteMm = 20;

// Black stands in when the stored number gives no valid colour, so the text or frame keeps a
// defined colour.
QColor SchildFarbe(const TSchildFeldZeile& Z, const QString& Feld)
{
    const QColor c = FarbeAlsQColor(Z.Zahl(Feld));
    return c.isValid() ? c : QColor(Qt::black);
}

// Starts from the report's default font, so a row without a family keeps that one. A size of 0,
// which is also what an empty field reads as, or a negative one becomes 10 points.
QFont SchildSchrift(const TSchildFeldZeile& Z)
{
    QFont f = report::TextObject::defaultFont();
    if (!Z.Leer(feld::PSF_SchriftArt))
        f.setFamily(Z.Text(feld::PSF_SchriftArt).trimmed());
    const int Groesse = Z.Zahl(feld::PSF_SchriftGroesse);
    f.setPointSizeF(Groesse > 0 ? Groesse : 10);
    f.setBold(Z.Ja(feld::PSF_SchriftStilFett));
    f.setItalic(Z.Ja(feld::PSF_SchriftStilKursiv));
    f.setUnderline(Z.Ja(feld::PSF_SchriftStilUnterstrichen));
    f.setStrikeOut(Z.Ja(feld::PSF_SchriftStilDurchgestrichen));
    return f;
}

} // namespace

// A field never set gives an invalid QVariant, which counts as null, so it reads like a database
// NULL: as empty text. Leer builds on this.
QString TSchildFeldZeile::Text(const QString& Feld) const
{
    const QVariant v = Wert(Feld);
    return v.isNull() ? QString() : v.toString();
}

// Callers cannot tell a missing value from a stored 0; where 0 makes no sense, as for font size
// and frame width, they put their own value in its place.
int TSchildFeldZeile::Zahl(const QString& Feld) const
{
    bool ok = false;
    const int n = Wert(Feld).toInt(&ok);
    return ok ? n : 0;
}

// QVariant takes a text as false when it is empty, "0" or "false" and as true otherwise; numbers
// are true unless 0.
bool TSchildFeldZeile::Ja(const QString& Feld) const
{
    const QVariant v = Wert(Feld);
    return !v.isNull() && v.toBool();
}

// The list is built at the first call and shared afterwards, so the returned reference stays valid
// while the program runs.
const QStringList& SchildFeldTypen()
{
    static const QStringList t = {SchildTypTabellenfeld, SchildTypStatisch, SchildTypDatenbankText,
                                  SchildTypDatenbankBild, SchildTypLinie, SchildTypBarcode};
    return t;
}

const QStringList& SchildBarcodeTypen()
{
    static const QStringList t = {u"EAN-13"_s,   u"EAN-8"_s,    u"EAN128A"_s,          u"EAN128B"_s,
                                  u"EAN128C"_s,  u"Interleaved 2of5"_s,                u"Code128A"_s,
                                  u"Code128B"_s, u"Code128C"_s, u"Code 39"_s,          u"Code 39 Extended"_s,
                                  u"Code 93"_s,  u"Code 93 Extended"_s};
    return t;
}

report::BarcodeType SchildBarcodeTyp(const QString& Text)
{
    // The designer's kinds are the report's own barcode names, but for "EAN128" and its letter,
    // which is drawn as the Code 128 of that letter.
    const QStringList& Arten = SchildBarcodeTypen();
    const auto Art = std::find_if(Arten.begin(), Arten.end(), [&](const QString& a) { return TextGleich(a, Text); });
    // Typ starts as Ean13 and keeps that value when the text is not in the list. "EAN128B", by
    // contrast, is found, becomes "Code128B" and is looked up under that name.
    report::BarcodeType Typ = report::BarcodeType::Ean13;
    if (Art != Arten.end())
        report::barcodeTypeFromName(QString(*Art).replace(u"EAN128"_s, u"Code128"_s), Typ);
    return Typ;
}

// Two lines whose fields hold "5" and "3" give "5 3", or "5" and "3" on separate lines with
// Zeilenvorschub. Each value is appended behind its separator, so the text begins with a blank
// that the final trim removes.
QString SchildTabellenfeldText(const QString& TabFelder, bool Zeilenvorschub, bool NurUngleichNull,
                               const TSchildWertQuelle& Wert)
{
    QString Text;
    if (TabFelder.trimmed().isEmpty())
        return Text;
    const QStringList Zeilen = QString(TabFelder).replace(u"\r\n"_s, u"\n"_s).split(u'\n');
    for (const QString& Zeile : Zeilen) {
        if (Zeile.trimmed().isEmpty())
            continue;
        const QString Feld = TextNachLetztemTrenner(Zeile, u"|"_s).trimmed();
        const QString Inhalt = Wert ? Wert(Feld) : QString();
        if (NurUngleichNull) {
            // The digit test comes before the conversion, so a value without digits is dropped
            // whatever TextZuFloat would make of it. Skipping here, ahead of the separator, means
            // a dropped value leaves neither a blank nor a line break behind.
            const QString Ziffern = ZahlzeichenFiltern(Inhalt);
            const bool HatZiffer = std::any_of(Ziffern.begin(), Ziffern.end(), [](QChar c) { return c.isDigit(); });
            if (!HatZiffer || TextZuFloat(Ziffern) == 0.0)
                continue;
        }
        // An empty value adds a blank instead of a line break, so "A", "" and "C" give two lines
        // with no empty line between them.
        if (Zeilenvorschub && !Text.trimmed().isEmpty() && !Inhalt.trimmed().isEmpty())
            Text += u"\r\n"_s;
        else
            Text += u' ';
        Text += Inhalt;
    }
    return Text.trimmed();
}

void SchildSeiteSetzen(report::Report& Report, const TSchildSeite& Seite)
{
    report::PageSetup& p = Report.page;
    p.paperHeight = Seite.Hoehe;
    p.paperWidth = Seite.Breite;
    p.marginLeft = Seite.RandLinks;
    p.marginTop = Seite.RandOben;
    p.marginRight = Seite.RandRechts;
    p.marginBottom = Seite.RandUnten;
}

// Rich text is recognised by its opening {\rtf after leading white space. Plain text is returned
// untouched, while rich text that cannot be read gives an empty string, so its markup does not end
// up on the label.
QString SchildTextAlsKlartext(const QString& Gespeichert)
{
    if (!Gespeichert.trimmed().startsWith(u"{\\rtf"_s))
        return Gespeichert;
    QTextDocument Dokument;
    if (!report::readRtf(Gespeichert, Dokument))
        return {};
    return Dokument.toPlainText();
}

// The object is created first and then filled. A kind that is not known returns before anything
// has been added to the report. Nummer goes into the object's name, for example "Feld3", so the
// caller has to count it up from row to row.
report::ReportObject* SchildFeldHinzufuegen(report::Report& Report, const TSchildFeldZeile& Z, int Nummer,
                                            const TSchildWertQuelle& Wert, const report::TextLader& TextLaden,
                                            const report::BildLader& BildLaden, QString* Meldung)
{
    const QString Typ = Z.Text(feld::PSF_Typ);
    const QString Name = u"Feld%1"_s.arg(Nummer);
    // Shared by table field texts and barcodes, so the line break and the rule about zero values
    // apply to both: a barcode whose single value is "0" ends up empty when that rule is set.
    auto TabellenText = [&] {
        return SchildTabellenfeldText(Z.Text(feld::PSF_TabFelder), Z.Ja(feld::PSF_TabFelderZeilenvorschub),
                                      Z.Ja(feld::PSF_DruckenWennUngleichNull), Wert);
    };

    report::ReportObject* Objekt = nullptr;
    report::TextObject* Text = nullptr;
    // The three text kinds use the same object type and differ in where the text comes from; font,
    // alignment and padding are set for all of them further down.
    if (TextGleich(Typ, SchildTypTabellenfeld) || TextGleich(Typ, SchildTypStatisch)
        || TextGleich(Typ, SchildTypDatenbankText)) {
        Text = Report.addPageObject<report::TextObject>(Name);
        if (TextGleich(Typ, SchildTypTabellenfeld)) {
            Text->text = TabellenText();
        } else if (TextGleich(Typ, SchildTypStatisch)) {
            Text->text = Z.Text(feld::PSF_TextStatisch);
        } else if (!Z.Leer(feld::PSF_FesterTextID) && TextLaden) {
            // Without a stored text the object stays in the report and still gets its frame and
            // background.
            if (const std::optional<QString> t = TextLaden(Z.Zahl(feld::PSF_FesterTextID)))
                Text->text = SchildTextAlsKlartext(*t);
        }
        // A label prints its values as they are, brackets included.
        Text->expressions = false;
        Objekt = Text;
    } else if (TextGleich(Typ, SchildTypDatenbankBild)) {
        auto* Bild = Report.addPageObject<report::PictureObject>(Name);
        if (!Z.Leer(feld::PSF_FestesBildID) && BildLaden)
            if (const std::optional<QByteArray> b = BildLaden(Z.Zahl(feld::PSF_FestesBildID)))
                Bild->loadData(*b);
        Objekt = Bild;
    } else if (TextGleich(Typ, SchildTypLinie)) {
        Objekt = Report.addPageObject<report::LineObject>(Name);
    } else if (TextGleich(Typ, SchildTypBarcode)) {
        auto* Code = Report.addPageObject<report::BarcodeObject>(Name);
        Code->type = SchildBarcodeTyp(Z.Text(feld::PSF_BarcodeTyp));
        Code->value = TabellenText();
        Code->expressions = false;
        Code->rotation = Z.Zahl(feld::PSF_BarcodeRotation);
        // The zoom is stored in tenths: 15 gives 1.5.
        Code->zoom = Z.Zahl(feld::PSF_BarcodeZoom) / 10.0;
        // The wide-to-narrow ratio stays libzint's readable default for every symbology: a ratio
        // of 1 makes the two-width codes unreadable, and libzint offers no other choice.
        Code->stretched = Z.Ja(feld::PSF_BarcodeGedehnt);
        Code->font = SchildSchrift(Z);
        Code->color = SchildFarbe(Z, feld::PSF_SchriftFarbe);
        QString Fehler;
        // An empty value is not reported, as there is nothing to encode. With an unfit value the
        // object is still added, and Meldung leaves it to the caller whether to go on. The message
        // names EAN-13 for an empty type because SchildBarcodeTyp falls back to it.
        if (!Code->value.trimmed().isEmpty() && !report::barcodeValueValid(Code->type, Code->value.trimmed(), &Fehler)
            && Meldung) {
            *Meldung = MeldungMitWerten(u"Der Barcode des Feldes \"@@\" kann nicht gedruckt werden: Der Wert \"@@\" "
                                        u"passt nicht zum Barcode-Typ \"@@\"."_s,
                                        Z.Text(feld::PSF_Name), Code->value,
                                        Z.Leer(feld::PSF_BarcodeTyp) ? u"EAN-13"_s : Z.Text(feld::PSF_BarcodeTyp));
        }
        Objekt = Code;
    } else {
        return nullptr;
    }

    // A barcode box stored as 3 mm high and 15 mm wide becomes 4 by 20. Its top left corner stays,
    // so it grows to the right and downwards.
    int Hoehe = Z.Zahl(feld::PSF_Hoehe), Breite = Z.Zahl(feld::PSF_Breite);
    if (Objekt->kind() == report::ComponentKind::Barcode) {
        Hoehe = std::max(Hoehe, BarcodeMinHoeheMm);
        Breite = std::max(Breite, BarcodeMinBreiteMm);
    }
    Objekt->top = Z.Zahl(feld::PSF_Oben);
    Objekt->left = Z.Zahl(feld::PSF_Links);
    Objekt->height = Hoehe;
    Objekt->width = Breite;

    // A thickness of 0 or an empty field counts as 1 unit, so a frame side or line that is
    // switched on has a width.
    const int Dicke = std::max(1, Z.Zahl(feld::PSF_RahmenDicke));
    const QColor Rahmenfarbe = SchildFarbe(Z, feld::PSF_RahmenFarbe);
    // A line uses the frame's thickness and colour as its own. It returns here because frame
    // sides, background and font do not apply to it.
    if (auto* Linie = dynamic_cast<report::LineObject*>(Objekt)) {
        Linie->lineWidth = EinheitenInMm(Dicke);
        Linie->color = Rahmenfarbe;
        return Objekt;
    }
    Objekt->frame.width = EinheitenInMm(Dicke);
    Objekt->frame.color = Rahmenfarbe;
    Objekt->frame.left = Z.Ja(feld::PSF_RahmenLinks);
    Objekt->frame.top = Z.Ja(feld::PSF_RahmenOben);
    Objekt->frame.right = Z.Ja(feld::PSF_RahmenRechts);
    Objekt->frame.bottom = Z.Ja(feld::PSF_RahmenUnten);

    if (Text || Objekt->kind() == report::ComponentKind::Barcode) {
        const int Hintergrund = Z.Zahl(feld::PSF_HiGruFarbe);
        // The number 0 counts as no background, since Zahl also gives 0 for an empty field.
        // Pictures do not reach this step and keep the background they were created with.
        if (!Z.Ja(feld::PSF_HiGruFarbeDurchsichtig) && Hintergrund != 0)
            Objekt->background = FarbeAlsQColor(Hintergrund);
    }
    if (Text) {
        Text->padding = EinheitenInMm(Z.Zahl(feld::PSF_RahmenAbstandInhalt));
        Text->font = SchildSchrift(Z);
        Text->textColor = SchildFarbe(Z, feld::PSF_SchriftFarbe);
        // 1 centres and 2 aligns right; other numbers, including the 0 of an empty field, align
        // left. The text starts at the top of its box in each case.
        switch (Z.Zahl(feld::PSF_Ausrichtung)) {
        case 1:
            Text->alignment = Qt::AlignHCenter | Qt::AlignTop;
            break;
        case 2:
            Text->alignment = Qt::AlignRight | Qt::AlignTop;
            break;
        default:
            Text->alignment = Qt::AlignLeft | Qt::AlignTop;
        }
        // Texts take their rotation from the same column as barcodes, despite its name.
        Text->rotation = Z.Zahl(feld::PSF_BarcodeRotation);
    }
    return Objekt;
}

} // namespace korv
