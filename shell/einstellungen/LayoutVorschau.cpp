/*
 * Builds a sample report page from the stored layout of one document kind. The area word from
 * LayoutBereichWort goes into the setting keys; the sizes read with them fix the bands and the
 * places of the objects, and further settings hold the IDs by which the texts and the picture are
 * loaded. A text or picture that is not stored, cannot be read or has no room is left out, so a
 * half-filled layout still gives a page.
 */
#include "shell/einstellungen/LayoutVorschau.h"

#include "core/Log.h"
#include "database/queries/Einstellungsabfragen.h"
#include "database/settings/EinstellLib.h"
#include "platform/report/ReportModel.h"
#include "shell/einstellungen/LayoutTeil.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString BasisLayoutVorschau = u"Basis"_s;

int Mass(const QString& Key, int Standard)
{
    // Values of 0 or below give the default: with Standard 20 a stored 15 stays 15, while 0
    // becomes 20.
    const int n = EinstellungInt(Key, true, BasisLayoutVorschau);
    return n > 0 ? n : Standard;
}

// The stored text or picture the ID setting names; empty when none.
QVariant Gespeichert(QVariant (*Lesen)(int), const QString& IDKey)
{
    const int ID = EinstellungInt(IDKey, true, BasisLayoutVorschau);
    // Only a negative ID means that nothing is chosen; an ID of 0 is still looked up. The callers
    // recognise the empty result by isValid().
    if (ID < 0)
        return {};
    try {
        return Lesen(ID);
    } catch (const std::exception& e) {
        // An entry that cannot be read is logged and then treated like a missing one, so the rest
        // of the page is still built.
        LogFehlerSchreiben(u"Layout-Vorschau: "_s + QString::fromUtf8(e.what()), true);
        return {};
    }
}

void TextSetzen(report::Band* Band, const QString& Name, const QString& Key, double Links, double Oben, double Breite,
                double Hoehe)
{
    const QVariant rtf = Gespeichert(LayoutTextZurID, Key);
    if (!rtf.isValid() || Breite <= 0 || Hoehe <= 0)
        return;
    auto* t = Band->add<report::RichTextObject>(Name);
    t->rtf = rtf.toString();
    t->left = Links;
    t->top = Oben;
    t->width = Breite;
    t->height = Hoehe;
}

} // namespace

void LayoutVorschauBerichtAufbauen(report::Report& R, const QString& Bereich)
{
    R.clear();
    const QString w = LayoutBereichWort(Bereich);
    R.name = u"Layout "_s + Bereich;
    R.title = R.name;
    // Centres the usable width on the page: a printable width of 190 mm leaves 5 mm on each side.
    const double Rand = (R.page.printableWidth() - LayoutNutzbareBreite) / 2;

    const int Oben = Mass(u"Layout_%1_Kopf_oben_Hoehe"_s.arg(w), 20);
    const int Unten = Mass(u"Layout_%1_Kopf_unten_Hoehe"_s.arg(w), 0);
    const int Logo = Mass(u"Layout_%1_Kopf_Logo_Breite"_s.arg(w), 0);
    const int Links = Mass(w == u"TG"_s ? u"Layout_TG_Kopf_links_Breite"_s : u"Layout_%1_Kopf_Text_links_Breite"_s.arg(w), 0);
    const int Fuss = Mass(u"Layout_%1_Unterzeile_Hoehe"_s.arg(w), 12);

    report::Band* Kopf = R.addBand(u"Kopf"_s, report::BandKind::PageHeader, Oben + Unten);
    if (const QVariant Bild = Gespeichert(LayoutBildZurID, u"Layout_Bild_%1_Kopf"_s.arg(w));
        Bild.isValid() && Logo > 0) {
        auto* p = Kopf->add<report::PictureObject>(u"Logo"_s);
        p->loadData(Bild.toByteArray());
        p->left = Rand;
        p->width = Logo;
        p->height = Oben;
    }
    // The left text starts behind the logo's width even when no picture is stored. With Logo 40
    // and Links 70 it begins at Rand + 40 and the right text at Rand + 110.
    TextSetzen(Kopf, u"KopfLinks"_s, u"Layout_Text_%1_Kopf_links"_s.arg(w), Rand + Logo, 0, Links, Oben);
    const TKopfBreiten k = KopfBreitenRegel(Links, Logo);
    TextSetzen(Kopf, u"KopfRechts"_s, u"Layout_Text_%1_Kopf_rechts"_s.arg(w), Rand + Logo + Links, 0, k.Rechts, Oben);
    TextSetzen(Kopf, u"KopfUnten"_s, u"Layout_Text_%1_Kopf_unten"_s.arg(w), Rand, Oben, LayoutNutzbareBreite, Unten);

    QVariant Schrift;
    EinstellungLesen(BasisLayoutVorschau, u"Layout_%1_Schriftart"_s.arg(w), Schrift);
    report::Band* Daten = R.addBand(u"Beispiel"_s, report::BandKind::ReportTitle, 60);
    auto* Text = Daten->add<report::TextObject>(u"Beispieltext"_s);
    Text->left = Rand;
    Text->top = 5;
    Text->width = LayoutNutzbareBreite;
    Text->height = 50;
    if (!Schrift.toString().trimmed().isEmpty())
        Text->font.setFamily(Schrift.toString());
    // Without a stored font or size the text object keeps its own default.
    if (const int g = EinstellungInt(u"Layout_%1_Schriftgroesse"_s.arg(w), true, BasisLayoutVorschau); g > 0)
        Text->font.setPointSize(g);
    Text->text = u"Vorschau des Layouts \"%1\"\nHier steht der Inhalt des Dokuments: Anschrift, Positionen, "
                 u"Summen."_s.arg(Bereich);

    report::Band* Unterzeile = R.addBand(u"Unterzeile"_s, report::BandKind::PageFooter, Fuss);
    TextSetzen(Unterzeile, u"Unterzeile"_s, u"Layout_Text_%1_Unterzeile"_s.arg(w), Rand, 0, LayoutNutzbareBreite, Fuss);
}

} // namespace korv
