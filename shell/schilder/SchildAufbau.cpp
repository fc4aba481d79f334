#include "shell/schilder/SchildAufbau.h"

#include "core/Farben.h"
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
    return Einheiten / report::kUnitsPerMm;
}

// A barcode smaller than this cannot be read reliably; smaller boxes are raised to it.
constexpr int BarcodeMinHoeheMm = 4;
constexpr int BarcodeMinBreiteMm = 20;

QColor SchildFarbe(const TSchildFeldZeile& Z, const QString& Feld)
{
    const QColor c = FarbeAlsQColor(Z.Zahl(Feld));
    return c.isValid() ? c : QColor(Qt::black);
}

QFont SchildSchrift(const TSchildFeldZeile& Z)
{
    QFont f = report::TextObject::defaultFont();
    if (!Z.Leer(u"PSF_SchriftArt"_s))
        f.setFamily(Z.Text(u"PSF_SchriftArt"_s).trimmed());
    const int Groesse = Z.Zahl(u"PSF_SchriftGroesse"_s);
    f.setPointSizeF(Groesse > 0 ? Groesse : 10);
    f.setBold(Z.Ja(u"PSF_SchriftStilFett"_s));
    f.setItalic(Z.Ja(u"PSF_SchriftStilKursiv"_s));
    f.setUnderline(Z.Ja(u"PSF_SchriftStilUnterstrichen"_s));
    f.setStrikeOut(Z.Ja(u"PSF_SchriftStilDurchgestrichen"_s));
    return f;
}

} // namespace

QString TSchildFeldZeile::Text(const QString& Feld) const
{
    const QVariant v = Wert(Feld);
    return v.isNull() ? QString() : v.toString();
}

int TSchildFeldZeile::Zahl(const QString& Feld) const
{
    bool ok = false;
    const int n = Wert(Feld).toInt(&ok);
    return ok ? n : 0;
}

bool TSchildFeldZeile::Ja(const QString& Feld) const
{
    const QVariant v = Wert(Feld);
    return !v.isNull() && v.toBool();
}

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
    report::BarcodeType Typ = report::BarcodeType::Ean13;
    if (Art != Arten.end())
        report::barcodeTypeFromName(QString(*Art).replace(u"EAN128"_s, u"Code128"_s), Typ);
    return Typ;
}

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
            const QString Ziffern = ZahlzeichenFiltern(Inhalt);
            const bool HatZiffer = std::any_of(Ziffern.begin(), Ziffern.end(), [](QChar c) { return c.isDigit(); });
            if (!HatZiffer || TextZuFloat(Ziffern) == 0.0)
                continue;
        }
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

QString SchildTextAlsKlartext(const QString& Gespeichert)
{
    if (!Gespeichert.trimmed().startsWith(u"{\\rtf"_s))
        return Gespeichert;
    QTextDocument Dokument;
    if (!report::readRtf(Gespeichert, Dokument))
        return {};
    return Dokument.toPlainText();
}

report::ReportObject* SchildFeldHinzufuegen(report::Report& Report, const TSchildFeldZeile& Z, int Nummer,
                                            const TSchildWertQuelle& Wert, const report::TextLader& TextLaden,
                                            const report::BildLader& BildLaden, QString* Meldung)
{
    const QString Typ = Z.Text(u"PSF_Typ"_s);
    const QString Name = u"Feld%1"_s.arg(Nummer);
    auto TabellenText = [&] {
        return SchildTabellenfeldText(Z.Text(u"PSF_TabFelder"_s), Z.Ja(u"PSF_TabFelderZeilenvorschub"_s),
                                      Z.Ja(u"PSF_DruckenWennUngleichNull"_s), Wert);
    };

    report::ReportObject* Objekt = nullptr;
    report::TextObject* Text = nullptr;
    if (TextGleich(Typ, SchildTypTabellenfeld) || TextGleich(Typ, SchildTypStatisch)
        || TextGleich(Typ, SchildTypDatenbankText)) {
        Text = Report.addPageObject<report::TextObject>(Name);
        if (TextGleich(Typ, SchildTypTabellenfeld)) {
            Text->text = TabellenText();
        } else if (TextGleich(Typ, SchildTypStatisch)) {
            Text->text = Z.Text(u"PSF_TextStatisch"_s);
        } else if (!Z.Leer(u"PSF_FesterTextID"_s) && TextLaden) {
            if (const std::optional<QString> t = TextLaden(Z.Zahl(u"PSF_FesterTextID"_s)))
                Text->text = SchildTextAlsKlartext(*t);
        }
        // A label prints its values as they are, brackets included.
        Text->expressions = false;
        Objekt = Text;
    } else if (TextGleich(Typ, SchildTypDatenbankBild)) {
        auto* Bild = Report.addPageObject<report::PictureObject>(Name);
        if (!Z.Leer(u"PSF_FestesBildID"_s) && BildLaden)
            if (const std::optional<QByteArray> b = BildLaden(Z.Zahl(u"PSF_FestesBildID"_s)))
                Bild->loadData(*b);
        Objekt = Bild;
    } else if (TextGleich(Typ, SchildTypLinie)) {
        Objekt = Report.addPageObject<report::LineObject>(Name);
    } else if (TextGleich(Typ, SchildTypBarcode)) {
        auto* Code = Report.addPageObject<report::BarcodeObject>(Name);
        Code->type = SchildBarcodeTyp(Z.Text(u"PSF_BarcodeTyp"_s));
        Code->value = TabellenText();
        Code->expressions = false;
        Code->rotation = Z.Zahl(u"PSF_BarcodeRotation"_s);
        Code->zoom = Z.Zahl(u"PSF_BarcodeZoom"_s) / 10.0;
        // The wide-to-narrow ratio stays libzint's readable default for every symbology: a ratio
        // of 1 makes the two-width codes unreadable, and libzint offers no other choice.
        Code->stretched = Z.Ja(u"PSF_BarcodeGedehnt"_s);
        Code->font = SchildSchrift(Z);
        Code->color = SchildFarbe(Z, u"PSF_SchriftFarbe"_s);
        QString Fehler;
        if (!Code->value.trimmed().isEmpty() && !report::barcodeValueValid(Code->type, Code->value.trimmed(), &Fehler)
            && Meldung) {
            *Meldung = MeldungMitWerten(u"Der Barcode des Feldes \"@@\" kann nicht gedruckt werden: Der Wert \"@@\" "
                                        u"passt nicht zum Barcode-Typ \"@@\"."_s,
                                        Z.Text(u"PSF_Name"_s), Code->value,
                                        Z.Leer(u"PSF_BarcodeTyp"_s) ? u"EAN-13"_s : Z.Text(u"PSF_BarcodeTyp"_s));
        }
        Objekt = Code;
    } else {
        return nullptr;
    }

    int Hoehe = Z.Zahl(u"PSF_Hoehe"_s), Breite = Z.Zahl(u"PSF_Breite"_s);
    if (Objekt->kind() == report::ComponentKind::Barcode) {
        Hoehe = std::max(Hoehe, BarcodeMinHoeheMm);
        Breite = std::max(Breite, BarcodeMinBreiteMm);
    }
    Objekt->top = Z.Zahl(u"PSF_Oben"_s);
    Objekt->left = Z.Zahl(u"PSF_Links"_s);
    Objekt->height = Hoehe;
    Objekt->width = Breite;

    const int Dicke = std::max(1, Z.Zahl(u"PSF_RahmenDicke"_s));
    const QColor Rahmenfarbe = SchildFarbe(Z, u"PSF_RahmenFarbe"_s);
    if (auto* Linie = dynamic_cast<report::LineObject*>(Objekt)) {
        Linie->lineWidth = EinheitenInMm(Dicke);
        Linie->color = Rahmenfarbe;
        return Objekt;
    }
    Objekt->frame.width = EinheitenInMm(Dicke);
    Objekt->frame.color = Rahmenfarbe;
    Objekt->frame.left = Z.Ja(u"PSF_RahmenLinks"_s);
    Objekt->frame.top = Z.Ja(u"PSF_RahmenOben"_s);
    Objekt->frame.right = Z.Ja(u"PSF_RahmenRechts"_s);
    Objekt->frame.bottom = Z.Ja(u"PSF_RahmenUnten"_s);

    if (Text || Objekt->kind() == report::ComponentKind::Barcode) {
        const int Hintergrund = Z.Zahl(u"PSF_HiGruFarbe"_s);
        if (!Z.Ja(u"PSF_HiGruFarbeDurchsichtig"_s) && Hintergrund != 0)
            Objekt->background = FarbeAlsQColor(Hintergrund);
    }
    if (Text) {
        Text->padding = EinheitenInMm(Z.Zahl(u"PSF_RahmenAbstandInhalt"_s));
        Text->font = SchildSchrift(Z);
        Text->textColor = SchildFarbe(Z, u"PSF_SchriftFarbe"_s);
        switch (Z.Zahl(u"PSF_Ausrichtung"_s)) {
        case 1:
            Text->alignment = Qt::AlignHCenter | Qt::AlignTop;
            break;
        case 2:
            Text->alignment = Qt::AlignRight | Qt::AlignTop;
            break;
        default:
            Text->alignment = Qt::AlignLeft | Qt::AlignTop;
        }
        Text->rotation = Z.Zahl(u"PSF_BarcodeRotation"_s);
    }
    return Objekt;
}

} // namespace korv
