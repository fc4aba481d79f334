// Report layout from the settings and the stored texts and pictures of a real database.
#include "core/Datenfelder.h"
#include "core/EinstellungsZugriff.h"
#include "database/ReportLayoutTexte.h"
#include "database/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/data/Dataset.h"
#include "platform/report/ReportModel.h"
#include "platform/ui/DialogService.h"

#include <QBuffer>
#include <QImage>
#include <gtest/gtest.h>

using namespace korv;
using report::BandKind;
using report::PictureObject;
using report::RichTextObject;
using report::TextObject;

namespace {

class ReportLayoutDB : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db_, {QStringLiteral("TEXTE"), QStringLiteral("BILDER")});
        SQLDatenbankSetzen(&db_->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        db_->exec("INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\", \"TXT_Text\") VALUES (5, 'Kopf', '{\\rtf1 Radhaus S\\''fcd}')");
        db_->exec("INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\") VALUES (6, 'leer')");
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QBuffer buf(&png_);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        data::Dataset q(&db_->connection());
        q.setSql("SELECT * FROM BILDER");
        q.open();
        q.insert();
        q.fieldByName("BLD_ID")->setValue(1);
        q.fieldByName("BLD_Bild")->setAsBytes(png_);
        q.post();
    }
    void TearDown() override
    {
        SQLDatenbankSetzen(nullptr);
        EinstellungsZugriff::InstanzSetzen(nullptr);
        db_.reset();
    }
    void Setzen(const QString& key, const QString& value) { einstellungen_.Schreiben(BereichBasis, key, value); }

    static void Briefkopf(report::Report& r, const QString& name)
    {
        r.name = name;
        report::Band* rt = r.addBand("RT", BandKind::ReportTitle, 25);
        rt->add<RichTextObject>("RE_RT_links")->rtf = "{\\rtf1 entworfen}";
        rt->add<PictureObject>("Picture_RT");
        auto* rechts = rt->add<RichTextObject>("RE_RT_rechts");
        rechts->width = 77;
        r.addBand("RT_Child", BandKind::Child, 8);
        report::Band* pf = r.addBand("PF", BandKind::PageFooter, 12);
        pf->add<RichTextObject>("RE_PF")->height = 12;
        auto* m = pf->add<TextObject>("Memo_Lizenznehmer2");
        m->tag = 1;
        m->wordWrap = false;
    }

    std::unique_ptr<test::TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
    ui::ScriptedDialogs dialogs_;
    QByteArray png_;
};

} // namespace

TEST_F(ReportLayoutDB, HeaderAndFooterFromTheAreasSettings)
{
    Setzen("Layout_DebRech_Kopf_oben_Hoehe", "40");
    Setzen("Layout_DebRech_Kopf_unten_Hoehe", "12");
    Setzen("Layout_DebRech_Kopf_Text_links_Breite", "60");
    Setzen("Layout_DebRech_Kopf_Logo_Breite", "50");
    Setzen("Layout_DebRech_Unterzeile_Hoehe", "20");
    Setzen("Layout_Werkstatt_Kopf_oben_Hoehe", "99"); // another area's: not read

    struct Case {
        const char* report;
        double rt, child, rechtsLeft, pf;
    };
    const Case cases[] = {
        {"frxReport_DebRech_Rechnung", 40, 12, 110, 20},
        {"frxReport_DebRech_Liste", 40, 12, 110, 12}, // the list keeps its designed footer
        {"frxReport_Packliste", 31, 10, 0, 12},       // no area: defaults, nothing read
    };
    for (const Case& c : cases) {
        report::Report r;
        Briefkopf(r, c.report);
        ReportKopfLayoutSetzen(r);
        ReportFussLayoutSetzen(r);
        EXPECT_DOUBLE_EQ(r.find("RT")->height, c.rt) << c.report;
        EXPECT_DOUBLE_EQ(r.find("RT_Child")->height, c.child) << c.report;
        EXPECT_DOUBLE_EQ(r.find("RE_RT_rechts")->left, c.rechtsLeft) << c.report;
        EXPECT_DOUBLE_EQ(r.find("PF")->height, c.pf) << c.report;
    }
}

TEST_F(ReportLayoutDB, StoredTextsByPositionAndKind)
{
    Setzen("Layout_Text_Werkstatt_UnterDaten", "5");
    Setzen("Layout_Text_WerkstattAngebot_UnterDaten", "6");
    EXPECT_EQ(LayoutTextID("Unter Daten", "Aufträge", 0), 5);
    EXPECT_EQ(LayoutTextID("Unter Daten", "Aufträge", 1), 6);
    EXPECT_EQ(LayoutTextID("Kopf_Links", "Aufträge", 0), -1) << "missing setting";

    struct Case {
        const char* what;
        int id;
        const char* rtf;
    };
    const Case cases[] = {
        {"stored text", 5, "{\\rtf1 Radhaus S\\'fcd}"},
        {"no such row: kept", 99, "{\\rtf1 entworfen}"},
        {"null text: kept", 6, "{\\rtf1 entworfen}"},
        {"-1 empties", -1, ""},
    };
    for (const Case& c : cases) {
        report::Report r;
        Briefkopf(r, "frxReport_Auftrag_Auftrag");
        ReportTextSetzen(r, "RE_RT_links", "unbenutzt", c.id);
        EXPECT_EQ(r.findAs<RichTextObject>("RE_RT_links")->rtf.toStdString(), std::string(c.rtf)) << c.what;
    }
    // A query that fails (table gone) counts as no row: the design's text stays.
    db_->exec("DROP TABLE TEXTE");
    report::Report r;
    Briefkopf(r, "frxReport_Auftrag_Auftrag");
    ReportTextSetzen(r, "RE_RT_links", "", 5);
    EXPECT_EQ(r.findAs<RichTextObject>("RE_RT_links")->rtf, "{\\rtf1 entworfen}");
}

TEST_F(ReportLayoutDB, LogoByKindAndFontsFromSettings)
{
    Setzen("Layout_Bild_Werkstatt_Kopf", "1");
    report::Report r;
    Briefkopf(r, "frxReport_Auftrag_Auftrag");
    ReportLogoSetzen(r, "Aufträge");
    EXPECT_EQ(r.findAs<PictureObject>("Picture_RT")->image.size(), QSize(8, 4));

    report::Report r2;
    Briefkopf(r2, "frxReport_Auftrag_Auftrag");
    ReportLogoSetzen(r2, "Lager");
    EXPECT_TRUE(r2.findAs<PictureObject>("Picture_RT")->image.isNull());
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_EQ(dialogs_.asked().first().text, "Für die ReportSektion kopf im Bereich Lager konnte kein Text gefunden werden.");

    Setzen("Layout_Werkstatt_Schriftart", "DejaVu Serif");
    Setzen("Layout_Werkstatt_Schriftgroesse", "12");
    ReportSchriftAusEinstellung(r, "Layout_Werkstatt_Schriftart", "Layout_Werkstatt_Schriftgroesse");
    auto* m = r.findAs<TextObject>("Memo_Lizenznehmer2");
    EXPECT_EQ(m->font.family(), "DejaVu Serif");
    EXPECT_EQ(m->font.pointSize(), 12);
    EXPECT_NEAR(m->height * report::kUnitsPerMm, 20, 1e-9);
    // The rental contract has no size key: only the name changes.
    Setzen("Layout_Verleih_Schriftart", "DejaVu Sans Mono");
    ReportSchriftAusEinstellung(r, "Layout_Verleih_Schriftart", "");
    EXPECT_EQ(m->font.family(), "DejaVu Sans Mono");
    EXPECT_EQ(m->font.pointSize(), 12);
}
