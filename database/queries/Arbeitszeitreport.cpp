/*
 * Builds the printed list of working times and wages, in one layout for several employees and one
 * for a single employee. Vorbereiten empties the report, lays out its bands, then copies the rows
 * into Zeilen_ and attaches them under the source name that the memos refer to. One loop places
 * heading, row value and sum of each number column at the same x, so the three stay aligned.
 * Positions are in millimetres, and the layout is 190 wide.
 */
#include "database/queries/Arbeitszeitreport.h"

#include "database/business/ReportLayoutTexte.h"
#include "database/queries/Reportbausteine.h"

using namespace Qt::StringLiterals;
using korv::report::Band;
using korv::report::BandKind;
using korv::report::RichTextObject;
using korv::report::TextObject;

namespace korv {

namespace {

// The report's line height is the one of every report.
using reportbau::kZeile;
const QString QuelleArbeitszeitreport = u"FDQ_Zeitplanung"_s;

// Tied to one band, it places a memo there and returns it, so that the caller can change a default
// such as font or alignment in the same statement.
struct TText {
    Band* b;
    // A text of the band at x, y (mm) over Breite; Stellen >= 0 prints a number right-aligned.
    TextObject* operator()(const QString& Name, double x, double y, double Breite, const QString& Text,
                           int Stellen = -1) const
    {
        auto* m = b->add<TextObject>(Name);
        m->left = x;
        m->top = y;
        m->width = Breite;
        m->height = kZeile;
        m->text = Text;
        m->decimals = Stellen;
        m->alignment = (Stellen >= 0 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
        m->font.setPointSizeF(8);
        m->wordWrap = false;
        return m;
    }
};

QString FeldArbeitszeitreport(const QString& Name)
{
    return u"["_s + QuelleArbeitszeitreport + u".\""_s + Name + u"\"]"_s;
}

} // namespace

void TArbeitszeitReport::Vorbereiten(const QList<TArbeitszeitReportZeile>& Zeilen, bool EinMitarbeiter,
                                     const TSuchFilter& Filter)
{
    report::Report& r = Report_;
    r.clear();
    r.name = EinMitarbeiter ? u"frxReport_Nur1Mitarbeiter"_s : u"frxReport_MehrereMitarbeiter"_s;

    const TText Titel{r.addBand(u"RT"_s, BandKind::ReportTitle, 24)};
    auto* t = Titel(u"M_Titel"_s, 0, 0, 100, u"Arbeitszeit und Lohn"_s);
    t->height = 9;
    t->font.setPointSizeF(16);
    t->font.setBold(true);
    // The three memos stay empty here and have expressions off, so that text put in later prints
    // as it stands even when it contains square brackets.
    for (int i = 1; i <= 3; ++i)
        Titel(u"Memo_Lizenznehmer"_s + QString::number(i), 110, (i - 1) * 4.5, 80, {})->expressions = false;
    Titel(u"M_Filter"_s, 0, 12, 15, u"Filter:"_s);
    Titel(u"Memo_FilterFelder"_s, 15, 12, 45, {})->expressions = false;
    Titel(u"Memo_Filterwerte"_s, 60, 12, 45, {})->expressions = false;

    const TText Kopf{r.addBand(u"PH"_s, BandKind::PageHeader, EinMitarbeiter ? 16 : 11)};
    Kopf(u"M_Druckzeitpunkt"_s, 0, 0, 25, u"Druckzeitpunkt:"_s);
    Kopf(u"Memo_Druckzeitpunkt"_s, 25, 0, 60, {})->expressions = false;
    Kopf(u"M_Seite"_s, 130, 0, 60, u"Seite [Page#]  von [TotalPages#]"_s)->alignment = Qt::AlignRight | Qt::AlignTop;
    // The single employee's name takes a line at 5 mm, so the column headings move down by 5 and
    // the band grows from 11 to 16.
    const double Oben = EinMitarbeiter ? 10.5 : 5.5;
    if (EinMitarbeiter && !Zeilen.isEmpty())
        Kopf(u"M_Mitarbeiter"_s, 0, 5, 120, Zeilen.first().Vorname + u' ' + Zeilen.first().Name)->expressions = false;

    const TText Daten{r.addBand(u"Band_Zeitplanung"_s, BandKind::MasterData, kZeile)};
    Daten.b->dataSource = QuelleArbeitszeitreport;
    const double x0 = EinMitarbeiter ? 0 : 40;
    if (!EinMitarbeiter)
        Daten(u"M_Mitarbeiter"_s, 0, 0, 39, FeldArbeitszeitreport(u"Vorname"_s) + u' ' + FeldArbeitszeitreport(u"Name"_s));
    Daten(u"M_VonDatum"_s, x0, 0, 22, FeldArbeitszeitreport(u"VonDatum"_s));
    Daten(u"M_VonZeit"_s, x0 + 22, 0, 9, FeldArbeitszeitreport(u"VonZeit"_s));
    Daten(u"M_Strich"_s, x0 + 31, 0, 3, u"-"_s);
    Daten(u"M_BisDatum"_s, x0 + 34, 0, 22, FeldArbeitszeitreport(u"BisDatum"_s));
    Daten(u"M_BisZeit"_s, x0 + 56, 0, 9, FeldArbeitszeitreport(u"BisZeit"_s));
    struct TZahl {
        const char* Titel;
        const char* Feld;
        double Breite;
        int Stellen;
    };
    static const TZahl Zahlen[] = {{"Lohn", "Lohn", 15, 2}, {"h", "Stunden", 11, 2}, {"Minuten", "Minuten", 13, 0},
                                   {"Lohn/h", "StundenLohn", 13, 2}};
    const TText Summe{r.addBand(u"Summen"_s, BandKind::ReportSummary, 6)};
    Summe(u"M_Summen"_s, x0, 1, 30, u"Summen:"_s)->font.setBold(true);
    // The period columns end at x0 + 65. For one employee the four numbers start at 66, 82, 94 and
    // 108, each followed by 1 mm of space, and x ends at 122, which leaves 67 mm for the
    // explanation; for several employees x ends at 162 and 27 mm are left.
    double x = x0 + 66;
    for (const TZahl& z : Zahlen) {
        const QString F = QString::fromUtf8(z.Feld);
        // The 0 is passed only to get the right alignment; the heading is text, so the number
        // format is taken off again on the next line.
        auto* k = Kopf(u"M_Spalte_"_s + F, x, Oben, z.Breite, QString::fromUtf8(z.Titel), 0);
        k->decimals = -1;
        k->font.setBold(true);
        k->frame.bottom = true;
        Daten(u"M_"_s + F, x, 0, z.Breite, FeldArbeitszeitreport(F), z.Stellen);
        // The wage per hour of the sums is the wage sum over the hours sum.
        const QString Text = F == u"StundenLohn"_s ? u"[LohnProStundeGesamt]"_s
                                                   : u"[SUM(<"_s + QuelleArbeitszeitreport + u".\""_s + F + u"\">)]"_s;
        Summe(u"M_Summe_"_s + F, x, 1, z.Breite, Text, z.Stellen)->frame.top = true;
        x += z.Breite + 1;
    }
    auto* b = Kopf(u"M_Spalte_Berechnung"_s, x + 1, Oben, 190 - x - 1, u"Berechnung"_s);
    b->font.setBold(true);
    b->frame.bottom = true;
    auto* Berechnung = Daten(u"M_Berechnung"_s, x + 1, 0, 190 - x - 1, FeldArbeitszeitreport(u"Berechnung"_s));
    Berechnung->wordWrap = true;
    Berechnung->canGrow = true;

    Band* Fuss = r.addBand(u"PF"_s, BandKind::PageFooter, 10);
    auto* pf = Fuss->add<RichTextObject>(u"RE_PF"_s);
    pf->width = 190;
    pf->height = 10;

    Zeilen_.setFields({u"Vorname"_s, u"Name"_s, u"VonDatum"_s, u"VonZeit"_s, u"BisDatum"_s, u"BisZeit"_s, u"Lohn"_s,
                       u"Stunden"_s, u"Minuten"_s, u"StundenLohn"_s, u"Berechnung"_s});
    Zeilen_.clearRows();
    double Lohn = 0, Stunden = 0;
    for (const TArbeitszeitReportZeile& z : Zeilen) {
        Lohn += z.Lohn;
        Stunden += z.Stunden;
    }
    // Dividing the sums weights each hour equally: 100 for 2 hours and 300 for 8 hours give 40,
    // while the mean of the two hourly wages, 50 and 37.5, would be 43.75. Without hours the
    // result is 0, which avoids a division by zero.
    r.setVariable(u"LohnProStundeGesamt"_s, Stunden > 0 ? Lohn / Stunden : 0.0);
    // The values match the names in setFields by position, so both lists must change together.
    for (const TArbeitszeitReportZeile& z : Zeilen)
        Zeilen_.addRow({z.Vorname, z.Name, z.VonDatum, z.VonZeit, z.BisDatum, z.BisZeit, z.Lohn, z.Stunden, z.Minuten,
                        z.StundenLohn, QString(z.Berechnung).replace(u"\r\n"_s, u"\n"_s)});
    // The report gets a pointer, so the rows must live as long as it uses them; both are members
    // of the same object, which cannot be copied.
    r.setDataSource(QuelleArbeitszeitreport, &Zeilen_);
    ReportKopfFuellen(r, Filter);
    ReportTextSetzen(r, u"RE_PF"_s, {}, LayoutTextID(u"Unterzeile"_s, u"Arbeitszeit-Planung"_s, 0));
}

} // namespace korv
