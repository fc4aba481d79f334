// Report layout from the settings, the stored texts and pictures, the company record and the VAT
// table of a real database with the whole schema.
#include "core/Datum.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/business/UStPreise.h"
#include "database/tests/report_fixture.h"
#include "platform/data/Dataset.h"
#include "platform/report/ReportDesignFile.h"
#include "platform/report/ReportModel.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

using namespace korv;
using report::BandKind;
using report::PictureObject;
using report::RichTextObject;
using report::TextObject;

namespace {

// Adds to the report fixture one stored text, one text row without content and one picture, and
// builds the small letterhead design that the layout functions are let loose on.
class ReportLayoutDB : public test::ReportDatenbankTest {
protected:
    void SetUp() override
    {
        test::ReportDatenbankTest::SetUp();
        // A fatal failure in the base SetUp only leaves that function. Without this check the
        // lines below would go on with a database that may not exist.
        if (HasFatalFailure())
            return;
        // The doubled apostrophe is the SQL form of a single one, so the column holds the RTF
        // escape \'fc, the "ü" of "Süd".
        db_->exec("INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\", \"TXT_Text\") VALUES (5, 'Kopf', '{\\rtf1 Radhaus S\\''fcd}')");
        // The text column is left out and therefore null, for the case of a row that exists but
        // has no text.
        db_->exec("INSERT INTO TEXTE (\"TXT_ID\", \"TXT_Bereich\") VALUES (6, 'leer')");
        // Unequal sides make the picture recognizable by its size once it has been loaded into a
        // report.
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QBuffer buf(&png_);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
        // The picture goes in through a dataset because its raw bytes are set as a field value;
        // this needs no text form inside an SQL statement.
        data::Dataset q(&db_->connection());
        q.setSql("SELECT * FROM BILDER");
        q.open();
        q.insert();
        // The logo test refers to this ID through its setting Layout_Bild_Werkstatt_Kopf.
        q.fieldByName("BLD_ID")->setValue(1);
        q.fieldByName("BLD_Bild")->setAsBytes(png_);
        q.post();
    }

    // Builds the design the way a report file would supply it, with the object names the layout
    // functions look for. The band heights 25 and 8 differ from the defaults 31 and 10, so a
    // height that was set can be told from one left as designed.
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
        // Tag 1 marks a memo that takes the font size from the settings, and without word wrap its
        // height follows that size too. The font checks rely on both.
        m->tag = 1;
        m->wordWrap = false;
    }

    QByteArray png_;
};

} // namespace

// The settings read depend on the area that the report's name belongs to, so three names are run
// against the same settings.
TEST_F(ReportLayoutDB, HeaderAndFooterFromTheAreasSettings)
{
    Einstellen({{"Layout_DebRech_Kopf_oben_Hoehe", "40"},
                {"Layout_DebRech_Kopf_unten_Hoehe", "12"},
                {"Layout_DebRech_Kopf_Text_links_Breite", "60"},
                {"Layout_DebRech_Kopf_Logo_Breite", "50"},
                {"Layout_DebRech_Unterzeile_Hoehe", "20"},
                {"Layout_Werkstatt_Kopf_oben_Hoehe", "99"}}); // another area's: not read

    struct Case {
        const char* report;
        double rt, child, rechtsLeft, pf;
    };
    // The right-hand text starts where the left text and the logo end: 60 + 50 = 110. For the
    // invoice the footer takes the 20 from the settings, while 12 in the other two rows is the
    // height given by Briefkopf.
    const Case cases[] = {
        {"frxReport_DebRech_Rechnung", 40, 12, 110, 20},
        {"frxReport_DebRech_Liste", 40, 12, 110, 12}, // the list keeps its designed footer
        {"frxReport_Packliste", 31, 10, 0, 12},       // no area: defaults, nothing read
    };
    for (const Case& c : cases) {
        report::Report r;
        Briefkopf(r, c.report);
        // Header and footer are set by separate functions, and each finds its bands by name in the
        // finished design, so the design has to be built first.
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
    // The last argument of LayoutTextID picks the kind of document: 0 reads the key with
    // "Werkstatt", 1 the one with "WerkstattAngebot". The position "Unter Daten" matches the key
    // part "UnterDaten" despite its blank.
    Einstellen({{"Layout_Text_Werkstatt_UnterDaten", "5"}, {"Layout_Text_WerkstattAngebot_UnterDaten", "6"}});
    EXPECT_EQ(LayoutTextID("Unter Daten", "Aufträge", 0), 5);
    EXPECT_EQ(LayoutTextID("Unter Daten", "Aufträge", 1), 6);
    EXPECT_EQ(LayoutTextID("Kopf_Links", "Aufträge", 0), -1) << "setting without a value";

    struct Case {
        const char* what;
        int id;
        const char* rtf;
    };
    // The ID -1 is also what LayoutTextID returns for a setting without a value, so an unset text
    // prints as nothing. An ID that leads to no text, because the row is missing or its text is
    // null, leaves the design's own text in place.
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
    // The ID 5 gave the stored text a moment ago, so the design's text can only remain here
    // because of the failed query.
    ReportTextSetzen(r, "RE_RT_links", "", 5);
    EXPECT_EQ(r.findAs<RichTextObject>("RE_RT_links")->rtf, "{\\rtf1 entworfen}");
}

TEST_F(ReportLayoutDB, LogoByKindAndFontsFromSettings)
{
    Einstellen({{"Layout_Bild_Werkstatt_Kopf", "1"},
                {"Layout_Werkstatt_Schriftart", "DejaVu Serif"},
                {"Layout_Werkstatt_Schriftgroesse", "12"}});
    report::Report r;
    Briefkopf(r, "frxReport_Auftrag_Auftrag");
    ReportLogoSetzen(r, "Aufträge");
    // The size of 8 by 4 shows that the picture stored in SetUp has arrived, as the design itself
    // comes without one.
    EXPECT_EQ(r.findAs<PictureObject>("Picture_RT")->image.size(), QSize(8, 4));

    // A second report is needed because the first already holds a picture, which would hide that
    // nothing was loaded.
    report::Report r2;
    Briefkopf(r2, "frxReport_Auftrag_Auftrag");
    // For this area no logo is found: the picture stays empty and the user gets one message.
    ReportLogoSetzen(r2, "Lager");
    EXPECT_TRUE(r2.findAs<PictureObject>("Picture_RT")->image.isNull());
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_EQ(dialogs_.asked().first().text, "Für die ReportSektion kopf im Bereich Lager konnte kein Text gefunden werden.");

    ReportSchriftAusEinstellung(r, "Layout_Werkstatt_Schriftart", "Layout_Werkstatt_Schriftgroesse");
    auto* m = r.findAs<TextObject>("Memo_Lizenznehmer2");
    EXPECT_EQ(m->font.family(), "DejaVu Serif");
    EXPECT_EQ(m->font.pointSize(), 12);
    // Memo heights are kept in millimetres, while the height belonging to a font size is given in
    // report units. Multiplying by kUnitsPerMm compares the two: 12 point goes with 20 units.
    EXPECT_NEAR(m->height * report::kUnitsPerMm, 20, 1e-9);
    // The rental contract has no size key: only the name changes.
    Einstellen({{"Layout_Verleih_Schriftart", "DejaVu Sans Mono"}});
    // An empty size key means that no size is read, so the 12 point from the call before must
    // still be there.
    ReportSchriftAusEinstellung(r, "Layout_Verleih_Schriftart", "");
    EXPECT_EQ(m->font.family(), "DejaVu Sans Mono");
    EXPECT_EQ(m->font.pointSize(), 12);
}

TEST_F(ReportLayoutDB, HeaderFilledWithSearchFilterPrintTimeAndCompany)
{
    // Einstellen also reads the settings back, which fills the company record that the header
    // takes its lines from.
    Einstellen({{"Firma_Name1", "Radhaus"},
                {"Firma_Name2", "Süd"},
                {"Firma_Name3", "GmbH"},
                {"Firma_Adresse1", "Hauptstr. 1"},
                {"Firma_Adresse2", "Hof"},
                {"Firma_PLZ", "80331"},
                {"Firma_Ort", "München"}});

    report::Report r;
    r.name = "frxReport_Auftrag_Liste";
    report::Band* rt = r.addBand("RT", BandKind::ReportTitle, 25);
    for (const char* n : {"Memo_FilterFelder", "Memo_FilterWerte", "Memo_Druckzeitpunkt", "Memo_Druckzeitpunkt1",
                          "Memo_Lizenznehmer1", "Memo_Lizenznehmer2", "Memo_Lizenznehmer3",
                          "Memo_Lizenznehmer_NameAnschrift"})
        rt->add<TextObject>(n)->text = "entworfen";
    // The filter's two texts go into separate memos, field names in one and values in the other.
    // Both are multi-line and must keep their line breaks so that the rows stay level with each
    // other.
    ReportKopfFuellen(r, TSuchFilter{"Kunde:\r\nOrt:", "Meier\r\nHof"}, "unbenutzt");

    auto text = [&](const char* n) { return r.findAs<TextObject>(n)->text; };
    EXPECT_EQ(text("Memo_FilterFelder"), "Kunde:\r\nOrt:");
    EXPECT_EQ(text("Memo_FilterWerte"), "Meier\r\nHof");
    EXPECT_EQ(text("Memo_Lizenznehmer1"), "Radhaus");
    // The parts of a line are joined with fixed gaps: two blanks between the name parts and
    // between the address parts, four before the postcode. The combined name and address line uses
    // only the first name and the first address line, joined by " - ".
    EXPECT_EQ(text("Memo_Lizenznehmer2"), "Süd  GmbH");
    EXPECT_EQ(text("Memo_Lizenznehmer3"), "Hauptstr. 1  Hof    80331 München");
    EXPECT_EQ(text("Memo_Lizenznehmer_NameAnschrift"), "Radhaus - Hauptstr. 1 - 80331 München");
    // The second capture is the date, which is checked on its own below; weekday and time are
    // checked only for their form.
    const QRegularExpression zeit(QStringLiteral("^Druck: (Mo|Di|Mi|Do|Fr|Sa|So) (\\d\\d\\.\\d\\d\\.\\d{4})  \\d\\d:\\d\\d:\\d\\d$"));
    for (const char* n : {"Memo_Druckzeitpunkt", "Memo_Druckzeitpunkt1"}) {
        const QRegularExpressionMatch m = zeit.match(text(n));
        ASSERT_TRUE(m.hasMatch()) << n << ": " << text(n).toStdString();
        // One day of difference is accepted because midnight may pass between filling the header
        // and this comparison.
        EXPECT_LE(qAbs(QDate::fromString(m.captured(2), "dd.MM.yyyy").daysTo(QDate::currentDate())), 1) << n;
    }

    // A list report without the company memos: what it has is filled, nothing else happens.
    report::Report knapp;
    // This report has a single memo of those the header can fill, so the function must pass over
    // the names it does not find.
    knapp.addBand("RT", BandKind::ReportTitle, 10)->add<TextObject>("Memo_FilterWerte");
    ReportKopfFuellen(knapp, TSuchFilter{"Kunde:", "Berg"});
    EXPECT_EQ(knapp.findAs<TextObject>("Memo_FilterWerte")->text, "Berg");
    EXPECT_TRUE(dialogs_.asked().isEmpty());
}

TEST_F(ReportLayoutDB, RentalVatFromTheRateValidOnTheDay)
{
    // "Voll" changed from 16 % to 19 % on 1 January 2021.
    struct Satz {
        const char* name;
        // The first day on which the rate holds; it stays in force until a later row of the same
        // name takes over.
        QDate ab;
        // In hundredths of a percent, so 1600 is 16 % and is printed as "16,00".
        int prozent;
    };
    for (const Satz& s : {Satz{"Voll", {2020, 7, 1}, 1600}, Satz{"Voll", {2021, 1, 1}, 1900}, Satz{"Ermäßigt", {2021, 1, 1}, 700}})
        db_->exec(QStringLiteral("INSERT INTO UMSATZSTEUER (\"UST_Bezeichnung\", \"UST_Datum_Ab\", \"UST_Prozent\") "
                                 "VALUES ('%1', %2, %3)")
                      .arg(QString::fromUtf8(s.name))
                      .arg(DatumZuTagNummer(s.ab))
                      .arg(s.prozent));

    struct Case {
        const char* what;
        const char* ustName; // the setting's value
        QDate tag;
        double brutto, aufpreis;
        const char* satz;    // "" in `meldung` cases: the memos keep "entworfen"
        const char* aufpreisSatz;
        const char* betrag;
        const char* meldung; // the German message, "" = none
    };
    // The VAT is taken out of the gross amount: 107.00 at 19 % gives 107 * 19 / 119 = 17.08. The
    // surcharge is not added to that amount, as 116.00 with a surcharge of 5 still gives 16,00. It
    // only decides whether its own rate memo is filled or emptied.
    const Case cases[] = {
        {"rate of 2024", "Voll", {2024, 3, 15}, 119.0, 0, "19,00", "", "19,00", ""},
        {"rate valid in 2020, with surcharge", "Voll", {2020, 8, 15}, 116.0, 5, "16,00", "16,00", "16,00", ""},
        {"first day of the new rate", "Voll", {2021, 1, 1}, 107.0, 0, "19,00", "", "17,08", ""},
        {"other name", "Ermäßigt", {2024, 3, 15}, 107.0, 1, "7,00", "7,00", "7,00", ""},
        {"no name set: rate 0", "", {2024, 3, 15}, 50.0, 0, "0,00", "", "0,00", ""},
        {"unknown name", "Luxus", {2024, 3, 15}, 119.0, 0, "", "", "",
         "Für die Umsatzsteuer \"Luxus\" ist am 15.03.2024 kein gültiger Satz hinterlegt."},
        {"day before any rate", "Voll", {2019, 12, 31}, 119.0, 0, "", "", "",
         "Für die Umsatzsteuer \"Voll\" ist am 31.12.2019 kein gültiger Satz hinterlegt."},
    };
    for (const Case& c : cases) {
        // The setting keeps its value from one case to the next and is therefore written anew each
        // time, also with the empty name, which means a rate of 0 and no message.
        Einstellen({{"Basis_MIA_UStsatzTransportUndAufpreis", QString::fromUtf8(c.ustName)}});
        dialogs_.clear();
        report::Report r;
        r.name = "frxReport_Mietvertrag";
        report::Band* band = r.addBand("MD", BandKind::MasterData, 10);
        for (const char* n : {"M_UST_Satz", "M_UST_Satz_Transport", "M_UST_Satz_Aufpreis", "M_UST_Betrag"})
            band->add<TextObject>(n)->text = "entworfen";

        // The half adds midday to the day number. The lookup has to go by the day, so 1 January
        // 2021 at noon already has the new rate.
        MietReport_UStEintragen(r, DatumZuTagNummer(c.tag) + 0.5, c.brutto, c.aufpreis);

        auto text = [&](const char* n) { return r.findAs<TextObject>(n)->text; };
        if (*c.meldung) {
            ASSERT_EQ(dialogs_.asked().size(), 1) << c.what;
            QString gemeldet;
            // The same lookup is called directly to catch its exception, so the dialog is compared
            // with the exact text, including any whitespace at its ends. The comparison with the
            // literal below trims that away.
            try {
                UStSatzAktuell(QString::fromUtf8(c.ustName), DatumZuTagNummer(c.tag));
            } catch (const UStFehler& e) {
                gemeldet = e.meldung();
            }
            EXPECT_EQ(dialogs_.asked().first().text, gemeldet) << c.what << ": the rate lookup's own message";
            EXPECT_EQ(dialogs_.asked().first().text.trimmed(), QString::fromUtf8(c.meldung)) << c.what;
            // When no rate is found, none of the four memos may be touched, so that a report is
            // not left half filled.
            for (const char* n : {"M_UST_Satz", "M_UST_Satz_Transport", "M_UST_Satz_Aufpreis", "M_UST_Betrag"})
                EXPECT_EQ(text(n), "entworfen") << c.what << " " << n;
            continue;
        }
        EXPECT_TRUE(dialogs_.asked().isEmpty()) << c.what;
        EXPECT_EQ(text("M_UST_Satz"), c.satz) << c.what;
        EXPECT_EQ(text("M_UST_Satz_Transport"), c.satz) << c.what;
        EXPECT_EQ(text("M_UST_Satz_Aufpreis"), c.aufpreisSatz) << c.what;
        EXPECT_EQ(text("M_UST_Betrag"), c.betrag) << c.what;
    }
}

// The quote's and the order's printouts set the fonts of a design loaded from its file: every memo
// takes the font name, the memos of tag 1 the size, and those of them that do not wrap the height
// that goes with the size.
TEST_F(ReportLayoutDB, MemoSchriftAusEinstellungAufEinemGeladenenEntwurf)
{
    // The design is written to the test database's own folder and loaded from there in each round.
    const QString Pfad = db_->folder() + "/angebot.json";
    {
        // The inner block ends the life of the QFile, which closes it and so writes out its buffer
        // before the first load.
        QFile f(Pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The three memos cover the combinations that matter: tag 1 without wrapping, tag 1 with
        // the wrapping that holds when the key is left out, and no tag at all.
        f.write(R"({"format": "korvantis-report", "version": 1, "name": "frxReport_Angebot_Angebot",
  "page": {"width": 210, "height": 297},
  "bands": [{"name": "Kopf", "kind": "PageHeader", "height": 40, "objects": [
    {"type": "Text", "name": "Memo_Kunde", "height": 5, "text": "[Kunde]", "tag": 1, "wordWrap": false,
     "font": {"family": "DejaVu Sans", "size": 9}},
    {"type": "Text", "name": "Memo_Inhalt", "height": 30, "text": "[Inhalt]", "tag": 1,
     "font": {"family": "DejaVu Sans", "size": 9}},
    {"type": "Text", "name": "Memo_Titel", "height": 7, "text": "Angebot", "wordWrap": false,
     "font": {"family": "DejaVu Sans", "size": 16}}]}]})");
    }
    struct Fall {
        const char* Schriftart;
        const char* Groesse;
        // The name of the setting to read the size from. Empty means the size is not looked up,
        // even though Groesse has been stored.
        const char* GroesseKey;
        const char* Familie;
        int TagGroesse;
        double Hoehe; // of the memo of tag 1 that does not wrap, in report units
    };
    // The 5 mm from the file in report units, the height expected when no size is applied.
    const double Entworfen = 5 * report::kUnitsPerMm;
    // From 8 to 12 point the height is the size plus 8, so 9 gives 17 and 12 gives 20, but 14
    // point gets 17, not 22. A size of 0 leaves the designed 9 point and its height, and an empty
    // font name keeps "DejaVu Sans".
    const Fall Faelle[] = {
        {"DejaVu Serif", "8", "Layout_Werkstatt_Schriftgroesse", "DejaVu Serif", 8, 16},
        {"DejaVu Serif", "9", "Layout_Werkstatt_Schriftgroesse", "DejaVu Serif", 9, 17},
        {"", "10", "Layout_Werkstatt_Schriftgroesse", "DejaVu Sans", 10, 18},
        {"DejaVu Sans Mono", "11", "Layout_Werkstatt_Schriftgroesse", "DejaVu Sans Mono", 11, 19},
        {"DejaVu Serif", "12", "Layout_Werkstatt_Schriftgroesse", "DejaVu Serif", 12, 20},
        {"DejaVu Serif", "14", "Layout_Werkstatt_Schriftgroesse", "DejaVu Serif", 14, 17},
        {"DejaVu Serif", "0", "Layout_Werkstatt_Schriftgroesse", "DejaVu Serif", 9, Entworfen},
        {"DejaVu Serif", "12", "", "DejaVu Serif", 9, Entworfen},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(std::string(f.Schriftart) + " / " + f.Groesse + " / " + f.GroesseKey);
        Einstellen({{"Layout_Werkstatt_Schriftart", f.Schriftart}, {"Layout_Werkstatt_Schriftgroesse", f.Groesse}});
        // Loaded afresh for each case, because the sizes and heights set by one case would
        // otherwise be taken for the design's own in the next.
        report::Report r;
        QString Fehler;
        ASSERT_TRUE(report::loadReportDesign(Pfad, r, &Fehler)) << Fehler.toStdString();
        ReportMemoAusEinstellung(r, "Layout_Werkstatt_Schriftart", f.GroesseKey);
        auto* Kunde = r.findAs<TextObject>("Memo_Kunde");
        auto* Inhalt = r.findAs<TextObject>("Memo_Inhalt");
        auto* Titel = r.findAs<TextObject>("Memo_Titel");
        // The memos are used through their pointers from here on, so a name that is not found has
        // to end the test at this point.
        ASSERT_TRUE(Kunde && Inhalt && Titel);
        for (TextObject* m : {Kunde, Inhalt, Titel})
            EXPECT_EQ(m->font.family(), f.Familie) << m->name.toStdString();
        EXPECT_EQ(Kunde->font.pointSize(), f.TagGroesse);
        EXPECT_EQ(Inhalt->font.pointSize(), f.TagGroesse);
        EXPECT_NEAR(Kunde->height * report::kUnitsPerMm, f.Hoehe, 1e-9);
        // A memo that wraps keeps its height; one of another tag its size and height.
        EXPECT_NEAR(Inhalt->height, 30, 1e-9);
        // Without tag 1 only the font name reaches this memo. Its missing word wrap alone does not
        // make the height follow the setting.
        EXPECT_EQ(Titel->font.pointSize(), 16);
        EXPECT_NEAR(Titel->height, 7, 1e-9);
    }
}
