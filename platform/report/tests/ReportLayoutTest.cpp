// Adapting designs to the shop's layout: header split, heights, texts, fonts, company block, VAT memos.
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportModel.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace korv::report;

namespace {

// The named header and footer objects every letter-head design holds.
void letterHead(Report& r, const QString& name = "frxReport_Auftrag_Auftrag")
{
    r.name = name;
    Band* rt = r.addBand("RT", BandKind::ReportTitle, 25);
    // Bands are chained by name, so the child band may be added later, as it is below.
    rt->child = "RT_Child";
    auto* links = rt->add<RichTextObject>("RE_RT_links");
    links->width = 70;
    links->height = 25;
    links->rtf = "{\\rtf1 links}";
    auto* pic = rt->add<PictureObject>("Picture_RT");
    pic->left = 70;
    pic->width = 40;
    pic->height = 25;
    // Text, picture and text stand side by side: 0 to 70, 70 to 110 and 110 to 187 mm. The width
    // of 77 matters to the header test, which expects it back when the settings leave no room.
    auto* rechts = rt->add<RichTextObject>("RE_RT_rechts");
    rechts->left = 110;
    rechts->width = 77;
    rechts->height = 25;
    Band* child = r.addBand("RT_Child", BandKind::Child, 8);
    child->add<RichTextObject>("RE_RT_Child")->height = 8;
    Band* pf = r.addBand("PF", BandKind::PageFooter, 12);
    pf->add<RichTextObject>("RE_PF")->height = 12;
    auto* m1 = pf->add<TextObject>("Memo_Lizenznehmer1");
    // The tag selects which memos get a new font size. Memo_Druckzeitpunkt is left without tag 1
    // so that the font test can tell the two groups apart.
    m1->tag = 1;
    auto* m2 = pf->add<TextObject>("Memo_Lizenznehmer2");
    // Only memos without word wrap have their height fitted to the font. Memo_Lizenznehmer1 keeps
    // the default wrapping and no height, as the counterpart in the font test.
    m2->wordWrap = false;
    m2->tag = 1;
    m2->height = 5;
    auto* m3 = pf->add<TextObject>("Memo_Druckzeitpunkt");
    m3->wordWrap = false;
    m3->height = 5;
    rt->add<TextObject>("M_UST_Satz");
    // Old content, so that the VAT test can see it being cleared.
    rt->add<TextObject>("M_UST_Satz_Aufpreis")->text = "alt";
    rt->add<TextObject>("M_UST_Betrag");
}

// The model keeps lengths in millimetres, while the font tests expect heights in report units.
double units(double mm)
{
    return mm * kUnitsPerMm;
}

} // namespace

TEST(ReportLayout, HeaderSplitAndHeightsFromSettings)
{
    // std::nullopt stands for a setting that is missing, "" for one that is stored but empty. The
    // doubles are millimetres expected after the layout call.
    struct Case {
        const char* what;
        SettingValue oben, unten, text, logo;
        double rtHeight, childHeight;
        bool rtVisible, childVisible;
        double linksW, picL, picW, rechtsL, rechtsW;
    };
    // The header is 180 mm wide. With 60 and 50 the picture starts at 60 and the right text at
    // 110, leaving it 180 - 110 = 70. With 120 and 80 the right text would start at 200, beyond
    // the 180, so it keeps the 77 of the design. The two heights fall back together: one empty or
    // negative value brings both defaults, 31 and 10, even if the other is valid.
    const Case cases[] = {
        {"all missing: defaults", std::nullopt, std::nullopt, std::nullopt, std::nullopt, 31, 10, true, true, 0, 0, 0, 0, 180},
        {"60 and 50", "40", "12", "60", "50", 40, 12, true, true, 60, 60, 50, 110, 70},
        {"too wide: right keeps width", "40", "12", "120", "80", 40, 12, true, true, 120, 120, 80, 200, 77},
        {"both 0 hide", "0", "0", "60", "50", 0, 0, false, false, 60, 60, 50, 110, 70},
        {"not a whole number counts 0", "abc", "5", "", "", 0, 5, false, true, 0, 0, 0, 0, 180},
        {"one empty: both defaults", "", "7", "", "", 31, 10, true, true, 0, 0, 0, 0, 180},
        {"negative: both defaults", "-3", "7", "", "", 31, 10, true, true, 0, 0, 0, 0, 180},
    };
    // A fresh report for each case, because the layout call changes it in place and one expected
    // width is the one from the design.
    for (const Case& c : cases) {
        Report r;
        letterHead(r);
        ReportKopfLayoutSetzen(r, c.oben, c.unten, c.text, c.logo);
        EXPECT_DOUBLE_EQ(r.find("RT")->height, c.rtHeight) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_links")->height, c.rtHeight) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RT_Child")->height, c.childHeight) << c.what;
        // Height 0 also switches the band's visible flag off, separately for each band: "abc" with
        // "5" hides the title but not its child.
        EXPECT_EQ(r.find("RT")->visible, c.rtVisible) << c.what;
        EXPECT_EQ(r.find("RT_Child")->visible, c.childVisible) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_links")->left, 0) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_links")->width, c.linksW) << c.what;
        EXPECT_DOUBLE_EQ(r.find("Picture_RT")->left, c.picL) << c.what;
        EXPECT_DOUBLE_EQ(r.find("Picture_RT")->width, c.picW) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_rechts")->left, c.rechtsL) << c.what;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_rechts")->width, c.rechtsW) << c.what;
    }
}

TEST(ReportLayout, AreasFooterAndObjectSizes)
{
    EXPECT_EQ(LayoutBereich("frxReport_DebRech_Liste"), "DebRech");
    // The flag takes the DebRech area out of the choice, so the same report name then has no area.
    EXPECT_EQ(LayoutBereich("frxReport_DebRech_Liste", true), "");
    // Report names are matched without regard to case and surrounding blanks.
    EXPECT_EQ(LayoutBereich(" FRXREPORT_MIETVERTRAG "), "Verleih");
    EXPECT_EQ(LayoutBereich("frxReport_Packliste"), "");
    // The keys do not follow one pattern: TG has Kopf_links where Werkstatt has Kopf_Text_links,
    // and Verleih has no key for the font size. Building a key from the area name alone would miss
    // stored settings.
    EXPECT_EQ(LayoutSchluessel("TG").textLinksBreite, "Layout_TG_Kopf_links_Breite");
    EXPECT_EQ(LayoutSchluessel("Werkstatt").textLinksBreite, "Layout_Werkstatt_Kopf_Text_links_Breite");
    EXPECT_EQ(LayoutSchluessel("Verleih").schriftgroesse, "");
    EXPECT_EQ(LayoutSchluessel("DebRech").fussHoehe, "Layout_DebRech_Unterzeile_Hoehe");

    Report r;
    letterHead(r);
    // Unlike the header, the footer has no default height: a missing or blank setting leaves the
    // 12 mm of the design.
    ReportFussLayoutSetzen(r, std::nullopt);
    EXPECT_DOUBLE_EQ(r.find("PF")->height, 12);
    ReportFussLayoutSetzen(r, " ");
    EXPECT_DOUBLE_EQ(r.find("PF")->height, 12);
    ReportFussLayoutSetzen(r, "20");
    EXPECT_DOUBLE_EQ(r.find("PF")->height, 20);
    EXPECT_DOUBLE_EQ(r.find("RE_PF")->height, 20);

    ReportObjektMassSetzen(r, "Picture_RT", 3, 4.5f); // top
    EXPECT_DOUBLE_EQ(r.find("Picture_RT")->top, 4.5);
    ReportObjektMassSetzen(r, "Picture_RT", 1, -1.f); // negative: nothing
    EXPECT_DOUBLE_EQ(r.find("Picture_RT")->height, 25);
    ReportObjektMassSetzen(r, "Picture_RT", 7, 3.f); // unknown dimension: only visibility by height
    EXPECT_TRUE(r.find("Picture_RT")->visible);
    // An object name the report does not hold must be passed over without a crash.
    ReportObjektMassSetzen(r, "Gibtsnicht", 0, 3.f);
    // Zero is a valid height and hides the object, whereas the negative one above was ignored.
    ReportObjektMassSetzen(r, "Picture_RT", 1, 0.f);
    EXPECT_FALSE(r.find("Picture_RT")->visible);
}

TEST(ReportLayout, TextAndPictureKeys)
{
    struct Case {
        const char* position;
        const char* art;
        int variante;
        const char* key;
    };
    // Variant 1 turns the Werkstatt key for "Aufträge" into the WerkstattAngebot key. Positions
    // are compared without regard to case and trailing blanks. An empty key means the area has no
    // text at that position, as for "Unter Daten" with "Debitoren-Rechnungen", or that the area is
    // unknown.
    const Case cases[] = {
        {"Unter Daten", "Aufträge", 1, "Layout_Text_WerkstattAngebot_UnterDaten"},
        {"Unter Daten", "Aufträge", 0, "Layout_Text_Werkstatt_UnterDaten"},
        {"Unter Daten", "Angebote", 1, "Layout_Text_WerkstattAngebot_UnterDaten"},
        {"UNTERZEILE ", "Betriebsfahrten", 0, "Layout_Text_Fahrt_Unterzeile"},
        {"Kopf_Unten", "Debitoren-Rechnungen", 0, "Layout_Text_DebRech_Kopf_Unten"},
        {"Kopf_Links", "Betriebsfahrten", 0, ""},
        {"Kundenzettel", "Tagesgeschäft", 0, "Layout_Text_TG_Kundenzettel"},
        {"Unter Daten", "Debitoren-Rechnungen", 0, ""},
        {"unterzeile", "Unbekannt", 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LayoutTextSchluessel(QString::fromUtf8(c.position), QString::fromUtf8(c.art), c.variante),
                  QString::fromUtf8(c.key))
            << c.position << " / " << c.art;

    QString msg;
    EXPECT_EQ(LayoutBildSchluessel("kopf", "Aufträge", &msg), "Layout_Bild_Werkstatt_Kopf");
    EXPECT_EQ(LayoutBildSchluessel("Kopf", "Vermietung", &msg), "Layout_Bild_Verleih_Kopf");
    // The message repeats the section as it was passed in, here "fuss" in lower case.
    EXPECT_EQ(LayoutBildSchluessel("fuss", "Vermietung", &msg), "");
    EXPECT_EQ(msg, "Für die ReportSektion fuss im Bereich Vermietung konnte kein Text gefunden werden.");
}

TEST(ReportLayout, StoredTextsPicturesAndCompanyBlock)
{
    Report r;
    letterHead(r);
    // Counts the loader calls. IDs 9 and 5 make two; ID -1 must empty the object without asking
    // the loader.
    int asked = 0;
    TextLader laden = [&](int id) -> std::optional<QString> {
        ++asked;
        if (id == 5)
            return QString("{\\rtf1 gespeichert}");
        return std::nullopt; // no row or null text
    };
    ReportTextSetzen(r, "RE_RT_links", "", 9, laden);
    EXPECT_EQ(r.findAs<RichTextObject>("RE_RT_links")->rtf, "{\\rtf1 links}") << "no row: content stays";
    ReportTextSetzen(r, "RE_RT_links", "", 5, laden);
    EXPECT_EQ(r.findAs<RichTextObject>("RE_RT_links")->rtf, "{\\rtf1 gespeichert}");
    ReportTextSetzen(r, "RE_RT_links", "", -1, laden);
    EXPECT_TRUE(r.findAs<RichTextObject>("RE_RT_links")->rtf.isEmpty()) << "ID -1 empties";
    EXPECT_EQ(asked, 2);
    // For a plain memo the text passed in is used, although ID 5 has a stored text.
    ReportTextSetzen(r, "Memo_Lizenznehmer1", "Text", 5, laden);
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer1")->text, "Text");

    QImage img(4, 2, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    {
        // The buffer writes into png through a pointer, so the block closes it before the loader
        // below hands the bytes out.
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    BildLader bild = [&](int id) -> std::optional<QByteArray> {
        if (id == 1)
            return png;
        if (id == 2)
            return QByteArray("kein Bild");
        return std::nullopt;
    };
    // The unusable bytes come first, while the picture is still empty; after a successful load
    // isNull() would show nothing.
    ReportBildLaden(r, "Picture_RT", 2, bild);
    EXPECT_TRUE(r.findAs<PictureObject>("Picture_RT")->image.isNull()) << "bytes that are no picture change nothing";
    ReportBildLaden(r, "Picture_RT", 1, bild);
    EXPECT_EQ(r.findAs<PictureObject>("Picture_RT")->image.size(), QSize(4, 2));

    FirmenBlock f{"Radhaus", "Süd", "GmbH", "Hauptstr. 1", "Hof", "80331", "München"};
    // A fixed moment instead of the clock, so the printed text can be compared exactly. Weekdays
    // are German abbreviations, day and time parts have two digits, and two blanks separate date
    // and time.
    const QDateTime moment(QDate(2024, 3, 15), QTime(8, 5, 9));
    EXPECT_EQ(DruckzeitpunktText(moment), "Druck: Fr 15.03.2024  08:05:09");
    EXPECT_EQ(DruckzeitpunktText(QDateTime(QDate(2024, 3, 17), QTime(0, 0))), "Druck: So 17.03.2024  00:00:00");
    DruckzeitUndFirmaEintragen(r, f, moment);
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer1")->text, "Radhaus");
    // The second line joins two fields of the company block with two blanks.
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer2")->text, "Süd  GmbH");
    EXPECT_EQ(r.findAs<TextObject>("Memo_Druckzeitpunkt")->text, "Druck: Fr 15.03.2024  08:05:09");

    // The last argument decides between appending a line (false) and replacing the whole text
    // (true).
    ReportMemoZeileAnfuegen(r, "Memo_Lizenznehmer1", "Zeile 2", false);
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer1")->lines(), QStringList({"Radhaus", "Zeile 2"}));
    ReportMemoZeileAnfuegen(r, "Memo_Lizenznehmer1", "neu", true);
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer1")->text, "neu");
    // The object is found despite lower case and a leading blank in the name.
    ReportMemoSichtbar(r, " memo_lizenznehmer1", false);
    EXPECT_FALSE(r.find("Memo_Lizenznehmer1")->visible);
}

TEST(ReportLayout, FontsAndVatMemos)
{
    struct Case {
        int size;
        double heightUnits;
    };
    // Sizes 8, 9 and 12 give a height eight units above the size: 16, 17 and 20. Size 14 breaks
    // that row and gives 17, the same as size 9.
    for (const Case& c : {Case{9, 17}, Case{14, 17}, Case{12, 20}, Case{8, 16}}) {
        Report r;
        letterHead(r);
        ReportSchriftSetzen(r, "DejaVu Serif", 1, c.size);
        auto* nowrap = r.findAs<TextObject>("Memo_Lizenznehmer2");
        auto* wrap = r.findAs<TextObject>("Memo_Lizenznehmer1");
        auto* otherTag = r.findAs<TextObject>("Memo_Druckzeitpunkt");
        EXPECT_EQ(nowrap->font.pointSize(), c.size);
        EXPECT_NEAR(units(nowrap->height), c.heightUnits, 1e-9) << c.size;
        EXPECT_DOUBLE_EQ(wrap->height, 0) << "a word-wrapping memo keeps its height";
        EXPECT_EQ(otherTag->font.pointSize(), 10) << "other tag keeps its size";
        EXPECT_EQ(otherTag->font.family(), "DejaVu Serif") << "the name goes to every memo";
    }
    Report r;
    letterHead(r);
    ReportSchriftSetzen(r, "", -1, 12); // negative tag: no size; no name: nothing
    EXPECT_EQ(r.findAs<TextObject>("Memo_Lizenznehmer2")->font.pointSize(), 10);

    // Size 31 is not accepted and the memo keeps its 10 points.
    ReportMemoSchriftgroesse(r, "Memo_Druckzeitpunkt", 31, true, -1);
    EXPECT_EQ(r.findAs<TextObject>("Memo_Druckzeitpunkt")->font.pointSize(), 10);
    // With true and -1 the height is derived from the size, here 18 units for 10 points. With
    // false the last argument is itself the height in units, as in the next call.
    ReportMemoSchriftgroesse(r, "Memo_Druckzeitpunkt", 10, true, -1);
    EXPECT_NEAR(units(r.find("Memo_Druckzeitpunkt")->height), 18, 1e-9);
    ReportMemoSchriftgroesse(r, "Memo_Druckzeitpunkt", 20, false, 30);
    EXPECT_NEAR(units(r.find("Memo_Druckzeitpunkt")->height), 30, 1e-9);

    // The rate comes in hundredths of a percent, so 1900 prints as 19,00. The amount is gross:
    // 119.00 at 19 % contains 19.00 tax. The final 0 empties the surcharge memo, which held "alt"
    // before.
    MietUStMemosSetzen(r, 1900, 119.0, 0);
    EXPECT_EQ(r.findAs<TextObject>("M_UST_Satz")->text, "19,00");
    EXPECT_EQ(r.findAs<TextObject>("M_UST_Satz_Aufpreis")->text, "");
    EXPECT_EQ(r.findAs<TextObject>("M_UST_Betrag")->text, "19,00");
    // A negative rate counts as 0, so the tax is 0,00 too. The final 3 is not zero, so the
    // surcharge memo now shows the rate.
    MietUStMemosSetzen(r, -700, 50.0, 3);
    EXPECT_EQ(r.findAs<TextObject>("M_UST_Satz_Aufpreis")->text, "0,00");
    EXPECT_EQ(r.findAs<TextObject>("M_UST_Betrag")->text, "0,00");
}
