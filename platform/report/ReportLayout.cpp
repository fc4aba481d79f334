/*
 * Fits loaded report designs to the stored layout settings and fills their fixed texts before
 * printing. One group of functions maps report names, areas and document types to setting keys;
 * the other writes sizes, texts, pictures and fonts into report objects looked up by name. An
 * object the design lacks is skipped, so the same calls serve different reports. Measures are in
 * millimetres, and kUnitsPerMm converts where a value comes in report units.
 */
#include "platform/report/ReportLayout.h"

#include <cmath>

namespace korv::report {

namespace {

constexpr double kHeaderRowWidth = 180.0; // mm, the three parts of the header share it

QString fixed2(double v)
{
    return QString::number(v, 'f', 2).replace('.', ',');
}

// Separates a missing or blank setting from "0", which is a real value and must not fall back to a
// default.
bool unset(const SettingValue& v)
{
    return !v.has_value() || v->trimmed().isEmpty();
}

// Starts with Monday at index 0; DruckzeitpunktText relies on this order.
const char* const kWeekdays[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

} // namespace

// The whole text must be a number: " 12 " gives 12, "12 mm" gives 0. As blank text gives 0 too,
// callers test with unset first where the difference matters.
int WertAlsInteger(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

// dimension selects 0 width, 1 height, 2 left, 3 top. An unknown object or a negative measure
// changes nothing, not even the visibility.
void ReportObjektMassSetzen(Report& report, const QString& objectName, int dimension, float mm)
{
    Component* c = report.find(objectName);
    if (!c || mm < 0)
        return;
    switch (dimension) {
    case 0: c->width = mm; break;
    case 1: c->height = mm; break;
    case 2: c->left = mm; break;
    case 3: c->top = mm; break;
    default: break;
    }
    // Visibility follows the height alone, whichever measure was set: height 0 hides the object,
    // and a later call with a height above the threshold shows it again.
    c->visible = c->height * kUnitsPerMm > 0.01;
}

// With fuerFuss, only reports whose footer is set from the layout give an area:
// frxReport_DebRech_Liste yields "DebRech" for the header and an empty string for the footer.
QString LayoutBereich(const QString& reportName, bool fuerFuss)
{
    struct Area {
        const char* report;
        const char* area;
        bool footer;
    };
    static const Area areas[] = {
        {"frxReport_Mietvertrag", "Verleih", true},        {"frxReport_MietvertragBlanko", "Verleih", true},
        {"frxReport_DebRech_Rechnung", "DebRech", true},   {"frxReport_DebRech_RechnungWS", "DebRech", true},
        {"frxReport_DebRech_Liste", "DebRech", false},     {"frxReport_Auftrag_Auftrag", "Werkstatt", true},
        {"frxReport_Auftrag_Liste", "Werkstatt", true},    {"frxReport_Angebot", "Werkstatt", true},
        {"frxReport_Angebot_Liste", "Werkstatt", true},    {"frxReport_TG_Kunde", "TG", true},
        {"frxReport_TG_Bestellung", "TG", true},
    };
    for (const Area& a : areas)
        if (namesEqual(reportName, QString::fromLatin1(a.report)) && (!fuerFuss || a.footer))
            return QString::fromLatin1(a.area);
    return {};
}

// Builds the setting keys of one area. An unknown area leaves them all empty; the names are
// compared with exact case, in the spelling LayoutBereich returns.
KopfLayoutSchluessel LayoutSchluessel(const QString& bereich)
{
    KopfLayoutSchluessel k;
    const QString b = bereich.trimmed();
    if (b.isEmpty() || !QStringList{"Verleih", "DebRech", "Werkstatt", "TG"}.contains(b))
        return k;
    k.obenHoehe = "Layout_" + b + "_Kopf_oben_Hoehe";
    k.untenHoehe = "Layout_" + b + "_Kopf_unten_Hoehe";
    // The key for TG lacks the "_Text" part the other areas have, so it cannot be built from the
    // common pattern.
    k.textLinksBreite = b == "TG" ? QStringLiteral("Layout_TG_Kopf_links_Breite") : "Layout_" + b + "_Kopf_Text_links_Breite";
    k.logoBreite = "Layout_" + b + "_Kopf_Logo_Breite";
    k.fussHoehe = "Layout_" + b + "_Unterzeile_Hoehe";
    k.bild = "Layout_Bild_" + b + "_Kopf";
    // TG gets no key for the font, and only DebRech and Werkstatt get one for its size; the fields
    // left empty tell the caller so.
    if (b != "TG")
        k.schriftart = "Layout_" + b + "_Schriftart";
    if (b == "DebRech" || b == "Werkstatt")
        k.schriftgroesse = "Layout_" + b + "_Schriftgroesse";
    return k;
}

// Sets the heights of the upper and lower header part, then divides the row among left text, logo
// and right text.
void ReportKopfLayoutSetzen(Report& report, const SettingValue& obenHoehe, const SettingValue& untenHoehe,
                            const SettingValue& textLinksBreite, const SettingValue& logoBreite)
{
    int u = unset(obenHoehe) ? -1 : WertAlsInteger(*obenHoehe);
    int l = unset(untenHoehe) ? -1 : WertAlsInteger(*untenHoehe);
    // The two heights fall back together: with "40" above and a blank below, the result is 31 and
    // 10, not 40 and 10.
    if (u < 0 || l < 0) {
        u = 31;
        l = 10;
    }
    for (const char* n : {"RT", "RE_RT_links", "Picture_RT", "RE_RT_rechts"})
        ReportObjektMassSetzen(report, n, 1, float(u));
    for (const char* n : {"RT_Child", "RE_RT_Child", "RT_UnterLogo", "RE_RT_UnterLogo"})
        ReportObjektMassSetzen(report, n, 1, float(l));

    // With 60 for the text and 50 for the logo, the left text covers 0 to 60 mm, the logo 60 to
    // 110, and the right text starts at 110 with the remaining 70. A missing width counts as 0 and
    // closes the gap.
    const int f = unset(textLinksBreite) ? 0 : WertAlsInteger(*textLinksBreite);
    const int h = unset(logoBreite) ? 0 : WertAlsInteger(*logoBreite);
    ReportObjektMassSetzen(report, "RE_RT_links", 2, 0);
    ReportObjektMassSetzen(report, "RE_RT_links", 0, float(f));
    ReportObjektMassSetzen(report, "Picture_RT", 2, float(f));
    ReportObjektMassSetzen(report, "Picture_RT", 0, float(h));
    ReportObjektMassSetzen(report, "RE_RT_rechts", 2, float(f + h));
    // A negative remainder is refused by the size routine: the designed width stays.
    ReportObjektMassSetzen(report, "RE_RT_rechts", 0, float(kHeaderRowWidth - f - h));
}

// A missing or negative height keeps the designed footer, while 0 hides it, since
// ReportObjektMassSetzen ties visibility to height.
void ReportFussLayoutSetzen(Report& report, const SettingValue& fussHoehe)
{
    const int h = unset(fussHoehe) ? -1 : WertAlsInteger(*fussHoehe);
    if (h < 0)
        return;
    ReportObjektMassSetzen(report, "PF", 1, float(h));
    ReportObjektMassSetzen(report, "RE_PF", 1, float(h));
}

// Knows the section "kopf" only. Any other section or document type gives an empty key and, if
// wanted, a message.
QString LayoutBildSchluessel(const QString& sektion, const QString& dokumentArt, QString* meldung)
{
    if (namesEqual(sektion, "kopf")) {
        if (namesEqual(dokumentArt, "Tagesgeschäft"))
            return "Layout_Bild_TG_Kopf";
        if (namesEqual(dokumentArt, "Vermietung"))
            return "Layout_Bild_Verleih_Kopf";
        if (namesEqual(dokumentArt, "Debitoren-Rechnungen"))
            return "Layout_Bild_DebRech_Kopf";
        if (namesEqual(dokumentArt, "Angebote") || namesEqual(dokumentArt, "Aufträge"))
            return "Layout_Bild_Werkstatt_Kopf";
    }
    if (meldung)
        *meldung = "Für die ReportSektion " + sektion + " im Bereich " + dokumentArt + " konnte kein Text gefunden werden.";
    return {};
}

QString LayoutTextSchluessel(const QString& position, const QString& dokumentArt, int variante)
{
    // Columns: Vermietung, Debitoren-Rechnungen, Angebote/Aufträge, Tagesgeschäft, Betriebsfahrten,
    // Arbeitszeit-Planung; "" = none.
    struct Row {
        const char* position;
        // One key per column in the order given above. Their spelling varies (Kopf_unten,
        // Kopf_Unten); evening it out could miss entries already stored under these names.
        const char* keys[6];
    };
    static const Row rows[] = {
        {"unterzeile", {"Layout_Text_Verleih_Unterzeile", "Layout_Text_DebRech_Unterzeile", "Layout_Text_Werkstatt_Unterzeile",
                        "Layout_Text_TG_Unterzeile", "Layout_Text_Fahrt_Unterzeile", "Layout_Text_Lohn_Unterzeile"}},
        {"Kopf_Links", {"Layout_Text_Verleih_Kopf_links", "Layout_Text_DebRech_Kopf_links", "Layout_Text_Werkstatt_Kopf_links",
                        "Layout_Text_TG_Kopf_links", "", ""}},
        {"Kopf_Rechts", {"Layout_Text_Verleih_Kopf_rechts", "Layout_Text_DebRech_Kopf_rechts",
                         "Layout_Text_Werkstatt_Kopf_rechts", "Layout_Text_TG_Kopf_rechts", "", ""}},
        {"Kopf_Unten", {"Layout_Text_Verleih_Kopf_unten", "Layout_Text_DebRech_Kopf_Unten", "Layout_Text_Werkstatt_Kopf_Unten",
                        "Layout_Text_TG_Kopf_unten", "", ""}},
        {"Unter Summe", {"Layout_Text_Verleih_UnterSumme", "Layout_Text_DebRech_UnterSumme", "Layout_Text_Werkstatt_UnterSumme",
                         "", "", ""}},
        {"Ueber Daten", {"Layout_Text_Verleih_UeberDaten", "Layout_Text_DebRech_UeberDaten", "Layout_Text_Werkstatt_UeberDaten",
                         "", "", ""}},
        {"Unter Daten", {"Layout_Text_Verleih_UnterDaten", "", "Layout_Text_Werkstatt_UnterDaten", "", "", ""}},
        {"Nach OrtDatum", {"Layout_Text_Verleih_NachOrtDatum", "", "", "", "", ""}},
        {"Kundenzettel", {"", "", "", "Layout_Text_TG_Kundenzettel", "", ""}},
        {"BestellungLieferant", {"", "", "", "Layout_Text_TG_BestellungLieferant", "", ""}},
    };
    // The document type selects the column first; an unknown one ends the search before the rows
    // are looked at.
    int column = -1;
    if (namesEqual(dokumentArt, "Vermietung"))
        column = 0;
    else if (namesEqual(dokumentArt, "Debitoren-Rechnungen"))
        column = 1;
    else if (namesEqual(dokumentArt, "Angebote") || namesEqual(dokumentArt, "Aufträge"))
        column = 2;
    else if (namesEqual(dokumentArt, "Tagesgeschäft"))
        column = 3;
    else if (namesEqual(dokumentArt, "Betriebsfahrten"))
        column = 4;
    else if (namesEqual(dokumentArt, "Arbeitszeit-Planung"))
        column = 5;
    if (column < 0)
        return {};
    for (const Row& r : rows) {
        if (!namesEqual(position, QString::fromLatin1(r.position)))
            continue;
        // The one place where variante counts: variant 1 in the column of Angebote and Aufträge
        // has its own key for this position.
        if (column == 2 && variante == 1 && namesEqual(position, "Unter Daten"))
            return QStringLiteral("Layout_Text_WerkstattAngebot_UnterDaten");
        // An empty entry comes back as an empty string, so the caller cannot tell it from an
        // unknown position.
        return QString::fromLatin1(r.keys[column]);
    }
    return {};
}

// A plain memo takes text and ignores txtId; a rich text object ignores text and takes what the
// loader returns for txtId. For rich text a negative id clears the content, while a missing loader
// or text leaves the designed one.
void ReportTextSetzen(Report& report, const QString& objectName, const QString& text, int txtId, const TextLader& laden)
{
    Component* c = report.find(objectName);
    // A dynamic_cast of null gives null, so an unknown name passes both branches without effect.
    if (auto* memo = dynamic_cast<TextObject*>(c)) {
        memo->text = text;
    } else if (auto* rich = dynamic_cast<RichTextObject*>(c)) {
        if (txtId < 0) {
            rich->rtf.clear();
            return;
        }
        if (!laden)
            return;
        if (const std::optional<QString> stored = laden(txtId))
            rich->rtf = *stored;
    }
}

// A negative id, a missing loader or an id without data keeps the picture of the design.
void ReportBildLaden(Report& report, const QString& objectName, int bldId, const BildLader& laden)
{
    auto* pic = report.findAs<PictureObject>(objectName);
    if (!pic || bldId < 0 || !laden)
        return;
    if (const std::optional<QByteArray> bytes = laden(bldId))
        pic->loadData(*bytes); // bytes that are no picture leave the designed one
}

QString DruckzeitpunktText(const QDateTime& moment)
{
    // Monday is 1 and gives (1 + 6) % 7 = 0, "Mo"; Sunday is 7 and gives 13 % 7 = 6, "So".
    const int dow = moment.date().dayOfWeek(); // 1 = Monday
    return QStringLiteral("Druck: ") + QString::fromLatin1(kWeekdays[(dow + 6) % 7]) + " "
        + moment.toString("dd.MM.yyyy  hh:mm:ss");
}

// Fills the print time and company lines under the names designs use for them. These are plain
// memos whose text is at hand, so the id is -1 and no loader is passed.
void DruckzeitUndFirmaEintragen(Report& report, const FirmenBlock& firma, const QDateTime& moment)
{
    ReportTextSetzen(report, "Memo_Druckzeitpunkt", DruckzeitpunktText(moment), -1, {});
    ReportTextSetzen(report, "Memo_Druckzeitpunkt1", DruckzeitpunktText(moment), -1, {});
    ReportTextSetzen(report, "Memo_Lizenznehmer1", firma.name1, -1, {});
    ReportTextSetzen(report, "Memo_Lizenznehmer2", firma.name2 + "  " + firma.name3, -1, {});
    ReportTextSetzen(report, "Memo_Lizenznehmer3",
                     firma.adresse1 + "  " + firma.adresse2 + "    " + firma.plz + " " + firma.ort, -1, {});
    ReportTextSetzen(report, "Memo_Lizenznehmer_NameAnschrift",
                     firma.name1 + " - " + firma.adresse1 + " - " + firma.plz + " " + firma.ort, -1, {});
}

void ReportMemoZeileAnfuegen(Report& report, const QString& memoName, const QString& zeile, bool leeren)
{
    auto* memo = report.findAs<TextObject>(memoName);
    if (!memo)
        return;
    // With leeren the new line replaces the content; otherwise it goes below the existing lines.
    QStringList lines = leeren ? QStringList() : memo->lines();
    lines << zeile;
    memo->setLines(lines);
}

// Goes through all components instead of looking up one, so several memos with the same name are
// switched together; objects of other kinds are left alone.
void ReportMemoSichtbar(Report& report, const QString& memoName, bool sichtbar)
{
    for (Component* c : report.components())
        if (c->kind() == ComponentKind::Text && namesEqual(c->name, memoName))
            c->visible = sichtbar;
}

// The font name applies to every text memo, the size only to those with the given tag. A negative
// tag switches the size part off, and an empty name the other.
void ReportSchriftSetzen(Report& report, const QString& schriftName, int tag, int groesse)
{
    if (tag < 0)
        groesse = -1;
    const bool withName = !schriftName.trimmed().isEmpty();
    if (!withName && groesse < 1)
        return;
    // Line height in report units: size 10 gives 18, sizes outside 8 to 12 give 17.
    const double heightUnits = (groesse >= 8 && groesse <= 12) ? groesse + 8 : 17;
    for (Component* c : report.components()) {
        auto* memo = dynamic_cast<TextObject*>(c);
        if (!memo)
            continue;
        if (withName)
            memo->font.setFamily(schriftName);
        if (groesse >= 1 && memo->tag == tag) {
            memo->font.setPointSize(groesse);
            // A wrapping memo may hold several lines, so its height is not cut down to that of
            // one.
            if (!memo->wordWrap)
                memo->height = heightUnits / kUnitsPerMm;
        }
    }
}

// A size outside 5 to 30 leaves the memo untouched, including its height. A given hoehe, in report
// units, wins over autoHoehe; a negative one counts as not given.
void ReportMemoSchriftgroesse(Report& report, const QString& memoName, int groesse, bool autoHoehe, double hoehe)
{
    if (groesse < 5 || groesse > 30)
        return;
    auto* memo = report.findAs<TextObject>(memoName);
    if (!memo)
        return;
    memo->font.setPointSize(groesse);
    if (hoehe >= 0)
        memo->height = hoehe / kUnitsPerMm;
    else if (autoHoehe)
        memo->height = ((groesse >= 9 && groesse <= 12) ? groesse + 8 : 17) / kUnitsPerMm;
}

// The rate comes in hundredths of a percent and the tax is taken out of the gross amount: 1900
// prints as "19,00", and a gross of 119 gives 119 - 119 / 1.19 = "19,00".
void MietUStMemosSetzen(Report& report, double ustProzentHundertstel, double brutto, double aufpreis)
{
    // A negative rate counts as 0, which also keeps the divisor below at 1 or more.
    const double rate = std::max(0.0, ustProzentHundertstel);
    const QString satz = fixed2(rate / 100);
    ReportTextSetzen(report, "M_UST_Satz", satz, -1, {});
    ReportTextSetzen(report, "M_UST_Satz_Transport", satz, -1, {});
    // Without a surcharge the memo is emptied, so no rate prints beside a missing amount.
    ReportTextSetzen(report, "M_UST_Satz_Aufpreis", aufpreis != 0 ? satz : QString(), -1, {});
    ReportTextSetzen(report, "M_UST_Betrag", fixed2(brutto - brutto / (rate / 10000 + 1)), -1, {});
}

} // namespace korv::report
