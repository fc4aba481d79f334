/*
 * Builds the printed forms of orders, quotes and invoices and the lists of them as report layouts,
 * fills them from the database and hands them to a printer or a PDF file. The order and quote
 * forms get their bands once in the constructor and new texts and rows with each preparation; the
 * invoice and the lists clear their report and build it anew. Bands, memos, source fields and
 * variables are tied together by name alone, so layout and filling must use the same names. The
 * print functions at the end print a form only after its preparation has succeeded.
 */
#include "database/queries/Belegreports.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/business/PdfDokumente.h"
#include "database/business/ReportLayoutTexte.h"
#include "database/queries/AuftragAbfragen.h"
#include "database/queries/BelegAusgabeAbfragen.h"
#include "database/queries/Reportbausteine.h"
#include "database/queries/RechnungAbfragen.h"
#include "database/settings/EinstellLib.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace korv {

using namespace reportbau;

namespace {

// The column titles of the material lines and the three rows of a line: the article line with
// quantity and prices, the surcharge row, the text row with the line totals.
void MaterialBaender(report::Report& r, const QString& Kopfname, const QString& Bandname, const QString& Quelle,
                     const QString& Ueberschrift)
{
    // Each title takes the left edge and width of the memos in its column below, for example 145
    // and 15 for the net total or 175 and 15 for the gross total. A column that moves has to move
    // in both places.
    Kopfband(r, Kopfname, Ueberschrift,
             {{"Pos", 0, 10, false},
              {"Artikel-Nr    Bezeichnung", 11, 64, false},
              {"Menge", 76, 12, true},
              {"Einheit", 89, 12, false},
              {"Netto/1", 102, 15, true},
              {"Brutto/1", 118, 15, true},
              {"USt %", 134, 10, true},
              {"Netto", 145, 15, true},
              {"USt", 161, 13, true},
              {"Brutto", 175, 15, true}});
    Band* b = r.addBand(Bandname, BandKind::MasterData, kZeile);
    b->dataSource = Quelle;
    auto F = [&](const char* n) { return Feld(Quelle, QString::fromUtf8(n)); };
    Memo(b, u"M_Pos"_s, 0, 0, 10, F("Zeile"));
    Memo(b, u"M_Material_Bezeichnung1"_s, 11, 0, 64, F("Bezeichnung1"));
    Memo(b, u"M_Menge"_s, 76, 0, 12, F("Menge"), -1, Qt::AlignRight);
    Memo(b, u"M_Einheit"_s, 89, 0, 12, F("Einheit"));
    Betrag(b, u"M_Netto1"_s, 102, 0, 15, F("Netto1"));
    Betrag(b, u"M_Brutto1"_s, 118, 0, 15, F("Brutto1"));
    Betrag(b, u"M_UStProzent"_s, 134, 0, 10, F("UStProzent"));
    Betrag(b, u"M_Line_Netto"_s, 145, 0, 15, F("LineNetto"));
    Betrag(b, u"M_Line_USt"_s, 161, 0, 13, F("LineUSt"));
    Betrag(b, u"M_Line_Brutto"_s, 175, 0, 15, F("LineBrutto"));
    // The surcharge row, the line totals and the text row are all placed at the top of the band
    // for now, over the article line. AufpreiseAnordnen gives them their own rows or hides them
    // once it is known whether the document has surcharges, so a design must not be printed before
    // that call.
    Memo(b, u"M_Material_Aufpreistext"_s, 11, 0, 64, F("Aufpreistext"));
    Betrag(b, u"M_Material_Aufpreis1Netto"_s, 102, 0, 15, F("Aufpreis1Netto"));
    Betrag(b, u"M_Material_Aufpreis1Brutto"_s, 118, 0, 15, F("Aufpreis1Brutto"));
    Betrag(b, u"M_Material_AufpreisZeileNetto"_s, 145, 0, 15, F("AufpreisZeileNetto"));
    Betrag(b, u"M_Material_AufpreisZeileUSt"_s, 161, 0, 13, F("AufpreisZeileUSt"));
    Betrag(b, u"M_Material_AufpreisZeileBrutto"_s, 175, 0, 15, F("AufpreisZeileBrutto"));
    Betrag(b, u"M_Material_ZeileNetto"_s, 145, 0, 15, F("ZeileNetto"));
    Betrag(b, u"M_Material_ZeileUSt"_s, 161, 0, 13, F("ZeileUSt"));
    Betrag(b, u"M_Material_ZeileBrutto"_s, 175, 0, 15, F("ZeileBrutto"));
    // The one memo of this band that may grow. It ends up as the lowest row, so a long text pushes
    // nothing below it.
    Memo(b, u"M_Material_Bezeichnung3"_s, 11, 0, 64, F("Bezeichnung3"))->canGrow = true;
}

// The memos of the surcharge row, which are shown, hidden and moved together. The names have to
// match those given in MaterialBaender: a name that is not found is passed over without an error.
const QStringList AufpreisMemos{u"M_Material_Aufpreistext"_s,        u"M_Material_Aufpreis1Netto"_s,
                                u"M_Material_Aufpreis1Brutto"_s,     u"M_Material_AufpreisZeileNetto"_s,
                                u"M_Material_AufpreisZeileUSt"_s,    u"M_Material_AufpreisZeileBrutto"_s};
// The totals of a line including its surcharge. Without surcharges they are hidden, because the
// article line then already shows the full amount of the line.
const QStringList ZeilensummenMemos{u"M_Material_ZeileNetto"_s, u"M_Material_ZeileUSt"_s,
                                    u"M_Material_ZeileBrutto"_s};

// The surcharge rows of the material band: with surcharges the surcharge row and the line totals
// under the article line and the text below them; without, all of them hidden and the text row
// moved up and widened to the band less the gross column. TextOhneAufpreis is the text row's top
// without surcharges (the order keeps it in the second row, the invoice sets it apart).
void AufpreiseAnordnen(report::Report& r, const QString& Bandname, bool MitAufpreisen, double TextOhneAufpreis,
                       bool Protokoll = false)
{
    // The invoice notes every step of the arrangement in the log, so that a printout whose rows
    // overlap can be traced.
    auto Log = [Protokoll](const QString& Text) {
        if (Protokoll)
            LogZeileSchreiben(Text, true, 3);
    };
    // Looks up a memo of the design by name. A miss is logged, if logging is on, and comes back as
    // null, so every use below has to test the result.
    auto Finden = [&](const QString& Name) {
        auto* m = r.findAs<TextObject>(Name);
        if (!m)
            Log(u"Nicht gefunden Memo: "_s + Name + u"  in Report: "_s + r.name);
        return m;
    };
    // Moves a memo and logs its old and new top first, since the old value is lost afterwards.
    auto Setzen = [&](TextObject* m, double Top) {
        Log(u"Memo einstellen. Bisher Top / Einstellen auf Top: "_s + m->name + u"  "_s + QString::number(m->top)
            + u" / "_s + QString::number(Top));
        m->top = Top;
    };
    Band* b = r.findBand(Bandname);
    Log(u"--- --- RechnungHatAufpreise:            "_s + (MitAufpreisen ? u"True"_s : u"False"_s));
    Log(u"assigned(Band_Material):         "_s + (b ? u"True"_s : u"False"_s));
    auto* Bez1 = Finden(u"M_Material_Bezeichnung1"_s);
    auto* Bez3 = Finden(u"M_Material_Bezeichnung3"_s);
    auto* ZeileBrutto = Finden(u"M_Material_AufpreisZeileBrutto"_s);
    // The rows are measured from these memos and the band. If one of them is missing, the design
    // stays as it was built.
    if (!b || !Bez1 || !Bez3 || !ZeileBrutto)
        return;
    // Each row starts 5 % of a memo height below the end of the row above. With an article memo at
    // top 0 and height 4 the second row starts at 4.2; with a gross memo that is also 4 high the
    // third starts at 8.4. Without surcharges there is no third row.
    const double Zeile2 = Bez1->height * 1.05 + Bez1->top;
    const double Zeile3 = MitAufpreisen ? Zeile2 + 1.05 * ZeileBrutto->height : Zeile2;
    if (MitAufpreisen)
        Log(u"DebRech Aufpreis-Memos werden eingeblendet Top2: "_s + QString::number(Zeile2) + u"  Top3: "_s
            + QString::number(Zeile3));
    else
        Log(u"DebRech Aufpreis-Memos werden ausgeblendet"_s);
    for (const QString& n : AufpreisMemos)
        if (auto* m = Finden(n)) {
            // Without surcharges the hidden memos go back to the top as well, so that none of them
            // keeps a place below the then shorter band. Visibility is set in both directions,
            // because the same design may be arranged again for another document.
            m->visible = MitAufpreisen;
            Setzen(m, MitAufpreisen ? Zeile2 : 0);
        }
    for (const QString& n : ZeilensummenMemos)
        if (auto* m = Finden(n)) {
            m->visible = MitAufpreisen;
            Setzen(m, MitAufpreisen ? Zeile3 : 0);
        }
    // With surcharges the text shares the third row with the line totals, whose figures begin at
    // 145. It therefore keeps the width of the article column.
    if (MitAufpreisen) {
        Setzen(Bez3, Zeile3);
        Bez3->width = 64;
    } else {
        Setzen(Bez3, TextOhneAufpreis);
        Bez3->width = kBreite - Bez3->left - ZeileBrutto->width;
    }
    // The text row is the lowest in both arrangements, so its lower edge gives the height of the
    // band.
    b->height = Bez3->top + Bez3->height;
}

// The values of one material line as both designs print them.
struct TMaterialDruck {
    // The Line members are quantity times unit price, the Aufpreis members the surcharge alone,
    // and the Zeile members the line with its surcharge. VAT is not kept here:
    // MaterialZeileAnfuegen takes it as gross less net.
    double Netto1, Brutto1, LineNetto, LineBrutto, Aufpreis1Netto, Aufpreis1Brutto, AufpreisZeileNetto,
        AufpreisZeileBrutto, ZeileNetto, ZeileBrutto;
};

// Splits a line into the amounts of its printed rows. A surcharge for the whole quantity appears
// only as a line amount, one per unit both per unit and multiplied. With quantity 3 and a gross
// surcharge of 2.00 the surcharge row shows 2.00 and 6.00 in the second case, but 0 and 2.00 in
// the first.
TMaterialDruck MaterialDruckwerte(const TMaterialzeile& z)
{
    const TMaterialzeilenWerte w = MaterialzeileBerechnen(z);
    // A missing gross price or surcharge counts as 0 from here on, so such a line still prints.
    const double Brutto1 = z.Brutto1Einheit.value_or(0);
    const double Aufpreis = z.BruttoAufpreis.value_or(0);
    const bool Gesamt = AufpreisFuerGesamtmenge(z.AufpreisTyp);
    // The braces set all members to 0. The surcharge and total members keep that value when the
    // line has no surcharge.
    TMaterialDruck d{};
    d.Netto1 = w.Netto1Einheit;
    d.Brutto1 = Brutto1;
    d.LineNetto = z.Menge * w.Netto1Einheit;
    d.LineBrutto = z.Menge * Brutto1;
    // The test is for unequal to 0, so a negative surcharge, which lowers the price, is split up
    // in the same way.
    if (Aufpreis != 0) {
        d.Aufpreis1Netto = Gesamt ? 0 : w.NettoAufpreis;
        d.Aufpreis1Brutto = Gesamt ? 0 : Aufpreis;
        d.AufpreisZeileNetto = Gesamt ? w.NettoAufpreis : w.NettoAufpreis * z.Menge;
        d.AufpreisZeileBrutto = Gesamt ? Aufpreis : Aufpreis * z.Menge;
        // Both totals come from MaterialzeileBerechnen and are not added up from the two rows
        // above.
        d.ZeileNetto = w.NettoZeile;
        d.ZeileBrutto = w.BruttoZeile;
    }
    return d;
}

// The fields of the material sources, in the order in which MaterialZeileAnfuegen adds its values.
// A field inserted here needs its value at the same place there. The memos of MaterialBaender
// refer to these names.
const QStringList MaterialQuellfelder{
    u"Zeile"_s,          u"Bezeichnung1"_s,       u"Bezeichnung3"_s,       u"Menge"_s,
    u"Einheit"_s,        u"Netto1"_s,             u"Brutto1"_s,            u"UStProzent"_s,
    u"LineNetto"_s,      u"LineUSt"_s,            u"LineBrutto"_s,         u"Aufpreistext"_s,
    u"Aufpreis1Netto"_s, u"Aufpreis1Brutto"_s,    u"AufpreisZeileNetto"_s, u"AufpreisZeileUSt"_s,
    u"AufpreisZeileBrutto"_s, u"ZeileNetto"_s,    u"ZeileUSt"_s,           u"ZeileBrutto"_s};

// Adds one line to the source of a material band, for orders, quotes and invoices alike, so that
// all three show a line in the same way. Each VAT amount is the difference of its gross and net
// amount: 119.00 and 100.00 give 19.00. A missing VAT rate is shown as 0.
void MaterialZeileAnfuegen(report::MemoryDataSource& q, const QVariant& Zeile, const QString& Bez1,
                           const QString& Bez3, const TMaterialzeile& z, const QVariant& Einheit,
                           const QString& Aufpreistext)
{
    const TMaterialDruck d = MaterialDruckwerte(z);
    q.addRow({Zeile, Bez1, Bez3, z.Menge, Einheit, d.Netto1, d.Brutto1, z.UStProzent.value_or(0), d.LineNetto,
              d.LineBrutto - d.LineNetto, d.LineBrutto, Aufpreistext, d.Aufpreis1Netto, d.Aufpreis1Brutto,
              d.AufpreisZeileNetto, d.AufpreisZeileBrutto - d.AufpreisZeileNetto, d.AufpreisZeileBrutto, d.ZeileNetto,
              d.ZeileBrutto - d.ZeileNetto, d.ZeileBrutto});
}

std::optional<double> ZahlBelegreports(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<double>(v.toDouble());
}

// The same distinction for whole numbers, such as the seconds of a labour line.
std::optional<qint64> Ganzzahl(const QVariant& v)
{
    return v.isNull() || !v.isValid() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// " " + text when the text is not empty.
QString MitBlank(const QString& Vorsatz, const QString& Text)
{
    // The lead-in is dropped together with an empty text, so an article without a serial number
    // does not print a bare "SerienNr:". It may be any text, not just a blank.
    return Text.isEmpty() ? QString() : Vorsatz + Text;
}

// Header, logo, company block, footer and the stored texts of a document kind.
void LayoutAnwenden(report::Report& r, const QString& DokumentArt, int UnterDatenVariante)
{
    ReportKopfLayoutSetzen(r);
    ReportLogoSetzen(r, DokumentArt);
    ReportKopfFuellen(r, TSuchFilter{});
    ReportFussLayoutSetzen(r);
    // Pairs a rich text object of the design with the position under which its stored text is
    // looked up for the document kind. These texts all use variant 0; the text below the data is
    // handled separately because its variant changes.
    const struct {
        const char* Objekt;
        const char* Position;
    } Texte[] = {{"RE_RT_links", "Kopf_Links"},       {"RE_RT_rechts", "Kopf_Rechts"},
                 {"RE_RT_UnterLogo", "Kopf_Unten"},   {"RE_PH_Child", "Ueber Daten"},
                 {"RE_Unter_Gesamtsumme", "Unter Summe"}, {"RE_PF", "Unterzeile"}};
    for (const auto& t : Texte)
        ReportTextSetzen(r, QString::fromUtf8(t.Objekt), {},
                         LayoutTextID(QString::fromUtf8(t.Position), DokumentArt, 0));
    // A negative variant means that the text below the data is not set, as for the invoice, which
    // passes -1. Orders and quotes pass 1 when their type counts as a quote, otherwise 0.
    if (UnterDatenVariante >= 0)
        ReportTextSetzen(r, u"RE_Koerper_Unten"_s, {}, LayoutTextID(u"Unter Daten"_s, DokumentArt, UnterDatenVariante));
}

// A sum line of the final footer: caption and net, VAT and gross at the columns of the lines.
void Summenzeile(Band* b, const QString& Name, double Oben, const QString& Titel, const QString& Netto,
                 const QString& USt, const QString& Brutto)
{
    // Expressions are off for the caption, so it prints literally. The three amounts, by contrast,
    // are handed over as expressions such as "[Total_Netto]" and get their value from the report's
    // variables.
    Memo(b, Name + u"_Titel"_s, 60, Oben, 80, Titel, -1, Qt::AlignRight)->expressions = false;
    Betrag(b, Name + u"_Netto"_s, 145, Oben, 15, Netto);
    Betrag(b, Name + u"_USt"_s, 161, Oben, 13, USt);
    Betrag(b, Name + u"_Brutto"_s, 175, Oben, 15, Brutto);
}

// Sets the variable even when the amount is missing, then as 0. A report that is prepared again
// would otherwise keep the value of the document before.
void BetragVariable(report::Report& r, const QString& Name, std::optional<double> Wert)
{
    r.setVariable(Name, Wert.value_or(0));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Order

namespace {

// The names by which a workshop design (order or quote) differs.
struct TWerkstattDesign {
    // Arbeiten and Material are the names of the data sources, used by the bands and by the
    // constructors that register the sources. Nr, Titel, Adresse and TextAnnahme are memo names,
    // under which Vorbereiten later sets the texts.
    QString Report, Titel, Nr, Adresse, Arbeiten, Material, TextAnnahme;
    // Handed to the letter head. It is true for the order, the form that fills
    // M_Kunde_KontaktDaten, and false for the quote.
    bool MitKontakt;
};

// The values follow the member order of TWerkstattDesign. The Vorbereiten methods of the order and
// the quote write to the same memo names as literals, so a name changed here has to be changed
// there too.
TWerkstattDesign WerkstattNamen(TBelegArt Art)
{
    if (Art == TBelegArt::Auftrag)
        return {u"frxReport_Auftrag_Auftrag"_s, u"M_Auftragstitel"_s, u"M_AuftragsNr"_s, u"M_Kunde_AuftragsDaten"_s,
                u"WSAuftragArbeiten"_s, u"WSAuftragMaterial"_s, u"M_WSA_TextAnnahme"_s, true};
    return {u"frxReport_Angebot"_s, u"MemoUeberschrift"_s, u"M_AngebotsNr"_s, u"M_Kunde_AngebotsDaten"_s,
            u"AngebotArbeiten"_s, u"AngebotMaterial"_s, u"M_ANG_TextAnnahme"_s, false};
}

// In the order in which WerkstattZeilenFuellen adds the values of a labour line. For a quote the
// last one, Erledigt, is an empty text.
const QStringList ArbeitenQuellfelder{u"Zeile"_s, u"Text"_s, u"Minuten"_s, u"PreisBrutto"_s, u"Info"_s, u"Erledigt"_s};

// The design the order and the quote share: letter head, the head lines, labour and material with
// their column titles, the sums with the end amount, the texts below.
void WerkstattDesignBauen(report::Report& r, const TWerkstattDesign& n)
{
    r.name = n.Report;
    Briefkopf(r, n.Adresse, n.MitKontakt);
    Band* kopf = Dokumentkopf(r, n.Titel, n.Nr);
    // Memos that take text from the database have expressions switched off, here and further down.
    // A square bracket typed by a user is then printed and not evaluated as an expression.
    auto* inhalt = Memo(kopf, u"M_DokumentInhalt"_s, 0, 10, 120);
    inhalt->canGrow = true;
    inhalt->expressions = false;
    auto* rechts = Memo(kopf, u"M_Kopfdaten"_s, 120, 5, 70, {}, -1, Qt::AlignRight);
    rechts->canGrow = true;
    rechts->expressions = false;

    Kopfband(r, u"Arbeiten_Kopf"_s, u"Arbeiten"_s,
             {{"Pos", 0, 10, false}, {"Text", 11, 120, false}, {"Zeit", 145, 15, true}, {"Brutto", 175, 15, true}});
    Band* ab = r.addBand(u"Arbeiten"_s, BandKind::MasterData, kZeile);
    // The band prints once for each row of the source registered under this name. The source
    // itself is filled later, so the design can be built without a document.
    ab->dataSource = n.Arbeiten;
    const QString& A = n.Arbeiten;
    Memo(ab, u"M_Arbeit_Zeile"_s, 0, 0, 10, Feld(A, u"Zeile"_s));
    Memo(ab, u"M_Arbeit_Text"_s, 11, 0, 110, Feld(A, u"Text"_s))->canGrow = true;
    Memo(ab, u"M_Arbeit_Info"_s, 122, 0, 22, Feld(A, u"Info"_s) + u" "_s + Feld(A, u"Erledigt"_s));
    Memo(ab, u"M_Arbeit_Minuten"_s, 145, 0, 15, Feld(A, u"Minuten"_s), 0, Qt::AlignRight);
    Betrag(ab, u"M_Arbeit_PreisBrutto"_s, 175, 0, 15, Feld(A, u"PreisBrutto"_s));
    Band* af = r.addBand(u"Arbeiten_Fuss"_s, BandKind::Footer, 10);
    // This sum is added up by the report over the rows of the source. The labour sum in the
    // summary band comes from the head amounts of the document instead.
    Betrag(af, u"M_Arbeiten_Summe"_s, 175, 0.5, 15, u"[SUM(<"_s + A + u".\"PreisBrutto\">)]"_s)->frame.top = true;
    // Left empty here; WerkstattZeilenFuellen writes the VAT rate and the VAT contained in the
    // labour into it.
    Memo(af, u"M_Arbeiten_USt"_s, 11, 5, 150)->expressions = false;

    MaterialBaender(r, u"Material_Kopf"_s, u"Band_Material"_s, n.Material, u"Material"_s);

    Band* s = r.addBand(u"Summe"_s, BandKind::ReportSummary, 26);
    // The parts below the sums form a chain in which each band names the next: the text under the
    // total, the text from the document's TextAnnahme field, then the text below the data. A band
    // that is renamed or left out cuts off those behind it.
    s->child = u"Child_UnterSumme"_s;
    Summenzeile(s, u"M_Total"_s, 2, u"total"_s, u"[Total_Netto]"_s, u"[Total_USt]"_s, u"[Total_Brutto]"_s);
    // The caption stays empty here because it differs: the order derives it from its state, the
    // quote sets a fixed one.
    Memo(s, u"M_TextEndbetrag"_s, 60, 8, 80, {}, -1, Qt::AlignRight)->font.setBold(true);
    auto* End = Betrag(s, u"M_Endbetrag"_s, 160, 8, 30, u"[Total_Brutto]"_s);
    End->font.setBold(true);
    Summenzeile(s, u"M_Material"_s, 14, u"Material"_s, u"[Material_Netto]"_s, u"[Material_USt]"_s,
                u"[Material_Brutto]"_s);
    Summenzeile(s, u"M_Arbeiten"_s, 19, u"Arbeiten"_s, u"[Arbeiten_Netto]"_s, u"[Arbeiten_USt]"_s,
                u"[Arbeiten_Brutto]"_s);
    Band* us = RichTextKind(r, u"Child_UnterSumme"_s, u"RE_Unter_Gesamtsumme"_s, u"Child_TextOffiziell"_s);
    auto* Unterschrift = Memo(us, u"M_KundenUnterschrift"_s, 0, 3, 100,
                              u"Unterschrift Auftraggeber:  ______________________________"_s);
    Unterschrift->visible = false;
    Band* to = r.addBand(u"Child_TextOffiziell"_s, BandKind::Child, kZeile);
    to->child = u"Koerper_Unten"_s;
    auto* ta = Memo(to, n.TextAnnahme, 0, 1, kBreite);
    ta->canGrow = true;
    ta->expressions = false;
    RichTextKind(r, u"Koerper_Unten"_s, u"RE_Koerper_Unten"_s);
    Seitenfuss(r);
}

// Labour and material lines of the stored document in line order, each priced by the amount
// functions; the sums and the end amount from the head values the list and the window show.
TKopfBetraege WerkstattZeilenFuellen(report::Report& r, TBelegArt Art, qint64 ID, std::optional<double> Stundenlohn,
                                     double UStProzent, report::MemoryDataSource& Arbeiten,
                                     report::MemoryDataSource& Material)
{
    // The line tables of orders and quotes have the same column names behind their prefixes, so
    // one routine reads both. Even the quote's lines name the key of their head AuftragID.
    const bool Auftrag = Art == TBelegArt::Auftrag;
    const QString a = Auftrag ? u"WSAA_"_s : u"ANGA_"_s;
    const QString m = Auftrag ? u"WSAM_"_s : u"ANGM_"_s;
    // The rows are read by position below: 2 is Sekunden, 3 Hebesatz, 4 Festpreis, 5 InfoBeachten.
    // Erledigt is read for orders only and is added last, so that the other positions are the same
    // for both kinds.
    QStringList ArbFelder{a + u"Zeile"_s, a + u"Text"_s, a + u"Sekunden"_s, a + u"Hebesatz"_s, a + u"Festpreis"_s,
                          a + u"InfoBeachten"_s};
    if (Auftrag)
        ArbFelder << a + u"Erledigt"_s;
    const TBelegZeilen Arb = BelegZeilenLesen(Auftrag ? tabelle::AUFTRAGARBEITEN : tabelle::ANGEBOTARBEITEN, ArbFelder,
                                              a + u"AuftragID"_s, ID, a + u"Zeile"_s);
    Arbeiten.setFields(ArbeitenQuellfelder);
    // The sources belong to the report object and outlive a preparation, so the rows of a document
    // prepared before have to go first.
    Arbeiten.clearRows();
    for (const QVariantList& z : Arb.Zeilen) {
        // The line is priced again from its seconds, Hebesatz and fixed price with the hourly rate
        // of the head; no stored line amount is read. Missing values are passed on as missing and
        // not as 0.
        const TArbeitszeilenWerte w = ArbeitszeileBerechnen({Ganzzahl(z[2]), Ganzzahl(z[3]), ZahlBelegreports(z[4])}, Stundenlohn);
        // A quote's row has six values, so the size is tested before the seventh is read.
        Arbeiten.addRow({z[0], z[1], w.Minuten, w.PreisBrutto, z[5].toBool() ? u"Info!"_s : QString(),
                         z.size() > 6 && z[6].toBool() ? u"erledigt"_s : QString()});
    }
    // The rows are read by position below: 1 and 2 make the article line, 3 to 5 the text row, 6,
    // 8, 9, 10 and 12 go into the calculation, and 7 and 11 are printed as they are. A new column
    // is best added at the end.
    const TBelegZeilen Mat = BelegZeilenLesen(
        Auftrag ? tabelle::AUFTRAGMATERIAL : tabelle::ANGEBOTMATERIAL,
        {m + u"Zeile"_s, m + u"ArtikelID"_s, m + u"Artikel_SerNr"_s, m + u"Text1"_s, m + u"Text2"_s, m + u"Text3"_s,
         m + u"Menge"_s, m + u"Einheit"_s, m + u"Brutto_1Einheit"_s, m + u"Brutto_Aufpreis"_s, m + u"AufpreisTyp"_s,
         m + u"Aufpreistext"_s, m + u"USt_USt_ProzentZahl"_s},
        m + u"AuftragID"_s, ID, m + u"Zeile"_s);
    Material.setFields(MaterialQuellfelder);
    Material.clearRows();
    for (const QVariantList& z : Mat.Zeilen) {
        // Article 4711 with the serial number A5 prints as "4711  SerienNr:A5".
        const QString Bez1 = z[1].toString() + MitBlank(u"  SerienNr:"_s, z[2].toString());
        // Empty second and third texts leave no extra blank: "Rad", an empty text and "28 Zoll"
        // give "Rad 28 Zoll".
        const QString Bez3 = z[3].toString() + MitBlank(u" "_s, z[4].toString()) + MitBlank(u" "_s, z[5].toString());
        MaterialZeileAnfuegen(Material, z[0], Bez1, Bez3,
                              {z[6].toDouble(), ZahlBelegreports(z[8]), ZahlBelegreports(z[9]), z[10].toString(), ZahlBelegreports(z[12])}, z[7],
                              z[11].toString());
    }
    // Titles and the labour footer print only when there are lines below or above them. The value
    // is set both ways, since the design is kept and a document with lines may follow one without.
    r.findBand(u"Arbeiten_Kopf"_s)->visible = !Arb.Zeilen.isEmpty();
    r.findBand(u"Arbeiten_Fuss"_s)->visible = !Arb.Zeilen.isEmpty();
    r.findBand(u"Material_Kopf"_s)->visible = !Mat.Zeilen.isEmpty();

    // A document without an entry gives an empty record here, and its sums then print as 0.
    const TKopfBetraege b = KopfBetraegeLesen(Art, {ID}).value(ID);
    // The VAT of labour and of material is taken as gross less net, whereas the total brings a VAT
    // amount of its own.
    const double ArbeitenUSt = b.ArbeitenBrutto.value_or(0) - b.ArbeitenNetto.value_or(0);
    // The rate comes from the head row, the amount from the labour sums. Neither is calculated
    // from the other, so the line shows what is stored even where the two do not match exactly.
    MemoText(r, u"M_Arbeiten_USt"_s,
             u"enthält "_s + report::formatValue(UStProzent, 2) + u" % Umsatzsteuer entspr. "_s
                 + report::formatValue(ArbeitenUSt, 2));
    BetragVariable(r, u"Total_Netto"_s, b.Netto);
    BetragVariable(r, u"Total_USt"_s, b.USt);
    BetragVariable(r, u"Total_Brutto"_s, b.Brutto);
    BetragVariable(r, u"Material_Netto"_s, b.MaterialNetto);
    BetragVariable(r, u"Material_Brutto"_s, b.MaterialBrutto);
    r.setVariable(u"Material_USt"_s, b.MaterialBrutto.value_or(0) - b.MaterialNetto.value_or(0));
    BetragVariable(r, u"Arbeiten_Netto"_s, b.ArbeitenNetto);
    BetragVariable(r, u"Arbeiten_Brutto"_s, b.ArbeitenBrutto);
    r.setVariable(u"Arbeiten_USt"_s, ArbeitenUSt);

    // Arranged with every preparation, because it depends on the surcharges of this document.
    // Without surcharges the text row starts at 1.05 times the height of the article memo, which
    // is 4.2 for a height of 4.
    AufpreiseAnordnen(r, u"Band_Material"_s, b.MaterialEsGibtAufpreise.value_or(false),
                      r.findAs<TextObject>(u"M_Material_Bezeichnung1"_s)->height * 1.05);
    ReportMemoAusEinstellung(r, u"Layout_Werkstatt_Schriftart"_s, u"Layout_Werkstatt_Schriftgroesse"_s);
    return b;
}

} // namespace

// Builds the bands once and registers the two member sources under the names the bands use. The
// report is given their addresses; each Vorbereiten then only exchanges the rows in them.
TAuftragsReport::TAuftragsReport()
{
    const TWerkstattDesign n = WerkstattNamen(TBelegArt::Auftrag);
    WerkstattDesignBauen(Report_, n);
    Report_.setDataSource(n.Arbeiten, &Arbeiten_);
    Report_.setDataSource(n.Material, &Material_);
}

// Fills the form from the stored order and returns false, with the report untouched, when there is
// no such order. The kind of print only affects the title. Customer name, creation date, last
// print and amounts are kept in members, where callers such as the PDF export pick them up
// afterwards.
bool TAuftragsReport::Vorbereiten(qint64 WSA_ID, TAuftragsdruck Druck)
{
    // The head values are looked up by name, so the order of this list is free. A column that is
    // used below but not listed here comes back as an invalid value and prints as empty, without
    // an error.
    static const QStringList Kopffelder{
        feld::WSA_ID,         feld::WSA_EigeneAuftragsNr, feld::WSA_Typ,           feld::WSA_Bereich,
        feld::WSA_IstKVA,     feld::WSA_Zustand,          feld::WSA_created_DT,    feld::WSA_ErledigenBis_DT,
        feld::WSA_ErledigenBis_Zeit, feld::WSA_Annehmer,  feld::WSA_MitarbeiterZustaendig, feld::WSA_AnrufenWennFertig,
        feld::WSA_Objekt_Bauart1, feld::WSA_Objekt_Bauart2, feld::WSA_Objekt_Marke, feld::WSA_Objekt_Modell,
        feld::WSA_Objekt_Farbe, feld::WSA_Kunde_Anrede,   feld::WSA_Kunde_Vorname, feld::WSA_Kunde_Name,
        feld::WSA_Kunde_Adresse1, feld::WSA_Kunde_Adresse2, feld::WSA_Kunde_PLZ,   feld::WSA_Kunde_Ort,
        feld::WSA_Kunde_Land, feld::WSA_Kunde_Festnetz,   feld::WSA_Kunde_Festnetz_Job, feld::WSA_Kunde_Mobil,
        feld::WSA_Kunde_Mobil_Job, feld::WSA_Kunde_EMail, feld::WSA_Kunde_EMail_Job, feld::WSA_TextAnnahme,
        feld::WSA_LetzterDruck_DT, feld::WSA_BasisStundenlohnBrutto, feld::WSA_Arbeiten_UStProzent};
    const TBelegZeilen Kopf = BelegZeilenLesen(tabelle::AUFTRAG, Kopffelder, feld::WSA_ID, WSA_ID);
    if (Kopf.Zeilen.isEmpty())
        return false;
    // K returns the raw value of a head column, T its text. NULL becomes an empty text in T, so
    // values for which "missing" matters go through K.
    auto K = [&Kopf](const char* f) { return Kopf.Wert(0, QString::fromUtf8(f)); };
    auto T = [&K](const char* f) { return K(f).toString(); };
    report::Report& r = Report_;

    const QString Typ = T("WSA_Typ");
    KundeName_ = T("WSA_Kunde_Name");
    ErstelltAm_ = ZahlBelegreports(K("WSA_created_DT"));
    LetzterDruck_ = ZahlBelegreports(K("WSA_LetzterDruck_DT"));
    const QString Titel = Auftragstitel(K("WSA_IstKVA").toBool(), Druck);
    const QString Nr = BelegNrText(WSA_ID, T("WSA_EigeneAuftragsNr"));
    MemoText(r, u"M_Auftragstitel"_s, Titel);
    MemoText(r, u"M_Titel_Folgeseite"_s, Titel + u" "_s + Nr);
    MemoText(r, u"M_AuftragsNr"_s, Nr);
    // Lines are collected only when they have content, so that a missing type or object leaves no
    // gap in the memo.
    QStringList Inhalt;
    if (const QString i = AuftragsInhaltText(Typ, T("WSA_Bereich")); !i.isEmpty())
        Inhalt << i;
    if (const QString o = ObjektText({T("WSA_Objekt_Bauart1"), T("WSA_Objekt_Bauart2"), T("WSA_Objekt_Marke"),
                                      T("WSA_Objekt_Modell"), T("WSA_Objekt_Farbe")});
        !o.isEmpty())
        Inhalt << o;
    MemoZeilen(r, u"M_DokumentInhalt"_s, Inhalt);
    QStringList Rechts;
    if (const QString a = AnnehmerZustaendigText(T("WSA_Annehmer"), T("WSA_MitarbeiterZustaendig")); !a.isEmpty())
        Rechts << a;
    // The date line and the state are added without a test, unlike the lines around them. A
    // missing creation date is passed on as 0.
    Rechts << AuftragsdatumText(Typ, ErstelltAm_.value_or(0));
    if (const QString t = AuftragsterminText(Typ, ZahlBelegreports(K("WSA_ErledigenBis_DT")), T("WSA_ErledigenBis_Zeit"));
        !t.isEmpty())
        Rechts << t;
    Rechts << T("WSA_Zustand");
    if (K("WSA_AnrufenWennFertig").toBool())
        Rechts << u"Anrufen, wenn fertig"_s;
    MemoZeilen(r, u"M_Kopfdaten"_s, Rechts);
    // The caption of the end amount depends on the state of the order.
    MemoText(r, u"M_TextEndbetrag"_s, TextEndbetrag(T("WSA_Zustand")));
    MemoText(r, u"M_WSA_TextAnnahme"_s, T("WSA_TextAnnahme"));

    // An order whose type counts as a quote gets its own variant of the text below the data.
    LayoutAnwenden(r, u"Aufträge"_s, TypIstAngebot(Typ) ? 1 : 0);
    MemoZeilen(r, u"M_Kunde_AuftragsDaten"_s,
               AuftragsAdressZeilen(T("WSA_Kunde_Anrede"), T("WSA_Kunde_Vorname"), T("WSA_Kunde_Name"),
                                    T("WSA_Kunde_Adresse1"), T("WSA_Kunde_Adresse2"), T("WSA_Kunde_PLZ"),
                                    T("WSA_Kunde_Ort"), T("WSA_Kunde_Land")));
    MemoZeilen(r, u"M_Kunde_KontaktDaten"_s,
               KontaktZeilen(T("WSA_Kunde_Festnetz"), T("WSA_Kunde_Festnetz_Job"), T("WSA_Kunde_Mobil"),
                             T("WSA_Kunde_Mobil_Job"), T("WSA_Kunde_EMail"), T("WSA_Kunde_EMail_Job")));
    // The lines come last, with the rates of this order's head. A missing hourly rate stays
    // missing for the line calculation, while a missing VAT rate is printed as 0.
    Betraege_ = WerkstattZeilenFuellen(r, TBelegArt::Auftrag, WSA_ID, ZahlBelegreports(K("WSA_BasisStundenlohnBrutto")),
                                       ZahlBelegreports(K("WSA_Arbeiten_UStProzent")).value_or(0), Arbeiten_, Material_);
    return true;
}

// Built like the order form, but with the quote's own memo and source names. Here too the sources
// are registered once and only their rows change later.
TAngebotsReport::TAngebotsReport()
{
    const TWerkstattDesign n = WerkstattNamen(TBelegArt::Angebot);
    WerkstattDesignBauen(Report_, n);
    Report_.setDataSource(n.Arbeiten, &Arbeiten_);
    Report_.setDataSource(n.Material, &Material_);
}

// Fills the quote form in the same steps as the order form: head, texts, address, then lines and
// sums. It has no contact block, no due date and no employee line. Returns false, with the report
// untouched, when the quote is not stored.
bool TAngebotsReport::Vorbereiten(qint64 ANG_ID)
{
    static const QStringList Kopffelder{
        feld::ANG_ID,           feld::ANG_EigeneNr,       feld::ANG_Ueberschrift,   feld::ANG_Inhalt,
        feld::ANG_Zustand,      feld::ANG_created_DT,     feld::ANG_LastChange_DT,  feld::ANG_Objekt_Bauart1,
        feld::ANG_Objekt_Bauart2, feld::ANG_Objekt_Marke, feld::ANG_Objekt_Modell,  feld::ANG_Objekt_Farbe,
        feld::ANG_Kunde_Anrede, feld::ANG_Kunde_Vorname,  feld::ANG_Kunde_Name,     feld::ANG_Kunde_Adresse1,
        feld::ANG_Kunde_Adresse2, feld::ANG_Kunde_PLZ,    feld::ANG_Kunde_Ort,      feld::ANG_Kunde_Land,
        feld::ANG_TextAnnahme,  feld::ANG_LetzterDruck,   feld::ANG_BasisStundenlohnBrutto, feld::ANG_Arbeiten_UStProzent};
    const TBelegZeilen Kopf = BelegZeilenLesen(tabelle::ANGEBOT, Kopffelder, feld::ANG_ID, ANG_ID);
    if (Kopf.Zeilen.isEmpty())
        return false;
    auto K = [&Kopf](const char* f) { return Kopf.Wert(0, QString::fromUtf8(f)); };
    auto T = [&K](const char* f) { return K(f).toString(); };
    report::Report& r = Report_;
    LetzterDruck_ = ZahlBelegreports(K("ANG_LetzterDruck"));
    const QString Titel = Angebotstitel(T("ANG_Ueberschrift"));
    const QString Nr = BelegNrText(ANG_ID, T("ANG_EigeneNr"));
    MemoText(r, u"MemoUeberschrift"_s, Titel);
    MemoText(r, u"M_Titel_Folgeseite"_s, Titel + u" "_s + Nr);
    MemoText(r, u"M_AngebotsNr"_s, Nr);
    MemoZeilen(r, u"M_DokumentInhalt"_s,
               AngebotsInhaltZeilen(T("ANG_Inhalt"),
                                    ObjektText({T("ANG_Objekt_Bauart1"), T("ANG_Objekt_Bauart2"), T("ANG_Objekt_Marke"),
                                                T("ANG_Objekt_Modell"), T("ANG_Objekt_Farbe")})));
    // The date line is made from the date of the last change and the creation date, both passed on
    // as missing where they are NULL. The state follows as the second line, even when it is empty.
    MemoZeilen(r, u"M_Kopfdaten"_s,
               {AngebotsdatumText(ZahlBelegreports(K("ANG_LastChange_DT")), ZahlBelegreports(K("ANG_created_DT"))), T("ANG_Zustand")});
    MemoText(r, u"M_TextEndbetrag"_s, u"zu zahlender Betrag"_s);
    MemoText(r, u"M_ANG_TextAnnahme"_s, T("ANG_TextAnnahme"));
    // The text variant is chosen by the contents field of the quote, where the order uses its
    // type.
    LayoutAnwenden(r, u"Angebote"_s, TypIstAngebot(T("ANG_Inhalt")) ? 1 : 0);
    MemoZeilen(r, u"M_Kunde_AngebotsDaten"_s,
               AuftragsAdressZeilen(T("ANG_Kunde_Anrede"), T("ANG_Kunde_Vorname"), T("ANG_Kunde_Name"),
                                    T("ANG_Kunde_Adresse1"), T("ANG_Kunde_Adresse2"), T("ANG_Kunde_PLZ"),
                                    T("ANG_Kunde_Ort"), T("ANG_Kunde_Land")));
    Betraege_ = WerkstattZeilenFuellen(r, TBelegArt::Angebot, ANG_ID, ZahlBelegreports(K("ANG_BasisStundenlohnBrutto")),
                                       ZahlBelegreports(K("ANG_Arbeiten_UStProzent")).value_or(0), Arbeiten_, Material_);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Invoice

bool TRechnungsReport::Vorbereiten(qint64 DRH_ID)
{
    // Writes a step number to the log as soon as the part before it is done. When a preparation
    // breaks off, the last number tells which part was running.
    auto Schritt = [](int n) {
        LogZeileSchreiben(u"FDebRech.Report_Vorbereitungen_DebRechnung "_s + QString::number(n), true, 3);
    };
    Schritt(1);
    static const QStringList Kopffelder{
        feld::DRH_ID,           feld::DRH_EigeneRgNr,     feld::DRH_Zustand,          feld::DRH_Rechnungsdatum,
        feld::DRH_Kunde_Anrede, feld::DRH_Kunde_Name1,    feld::DRH_Kunde_Name2,      feld::DRH_Kunde_Adresse1,
        feld::DRH_Kunde_Adresse2, feld::DRH_Kunde_PLZ,    feld::DRH_Kunde_Ort,        feld::DRH_Kunde_Land,
        feld::DRH_Herkunft_Bereich, feld::DRH_Herkunft_ID, feld::DRH_RechnungsInhalt, feld::DRH_Bemerkung_Gedruckt,
        feld::DRH_Rechnung_ArbeitUSTprozent};
    const TBelegZeilen Kopf = BelegZeilenLesen(tabelle::DEBRECHHEAD, Kopffelder, feld::DRH_ID, DRH_ID);
    if (Kopf.Zeilen.isEmpty())
        return false;
    auto K = [&Kopf](const char* f) { return Kopf.Wert(0, QString::fromUtf8(f)); };
    auto T = [&K](const char* f) { return K(f).toString(); };

    // The labour lines are read before the design is built, because their number decides which of
    // the two designs is used.
    const TBelegZeilen Arb = BelegZeilenLesen(tabelle::DEBRECHARBEITEN, {feld::DRA_Zeile, feld::DRA_Text, feld::DRA_Brutto},
                                              feld::DRA_Head_Nr, DRH_ID, feld::DRA_Zeile);
    LogZeileSchreiben(u"WelcherReport 1"_s, true, 3);
    Design_ = RechnungsDesignWaehlen(int(Arb.Zeilen.size()));
    LogZeileSchreiben(u"WelcherReport 2"_s, true, 3);
    Schritt(2);
    // WS stands for the design with a labour block of its own. It also changes the height of the
    // sum band, some captions and the way article and text lines are put together.
    const bool WS = Design_ == TRechnungsDesign::RechnungWS;

    // The design is built anew: the two designs differ in their bands, not only in their texts.
    report::Report& r = Report_;
    r.clear();
    r.name = WS ? u"frxReport_DebRech_RechnungWS"_s : u"frxReport_DebRech_Rechnung"_s;
    Briefkopf(r, u"M_Kunde_RgDaten"_s, false);
    Band* kopf = Dokumentkopf(r, u"M_Ueberschrift"_s, u"M_RechnungsNr"_s);
    auto* inhalt = Memo(kopf, u"M_DokumentInhalt"_s, 0, 10, 120);
    inhalt->canGrow = true;
    inhalt->expressions = false;
    Memo(kopf, u"M_Rechnungsdatum"_s, 120, 5, 70, {}, -1, Qt::AlignRight)->expressions = false;
    // Labour title, band and footer exist in this design only. Code that looks up their memos,
    // such as the VAT text further down, has to test WS as well, since the memo is not there
    // otherwise.
    if (WS) {
        Kopfband(r, u"Arbeiten_Kopf"_s, u"Arbeiten"_s,
                 {{"Pos", 0, 10, false}, {"Arbeit", 11, 120, false}, {"Netto", 145, 15, true}, {"Brutto", 175, 15, true}});
        Band* ab = r.addBand(u"Band_Arbeiten"_s, BandKind::MasterData, kZeile);
        ab->dataSource = u"DebRechArbeiten"_s;
        const QString A = u"DebRechArbeiten"_s;
        Memo(ab, u"M_DRA_Zeile"_s, 0, 0, 10, Feld(A, feld::DRA_Zeile));
        Memo(ab, u"M_DRA_Text"_s, 11, 0, 120, Feld(A, feld::DRA_Text))->canGrow = true;
        // DRA_Netto is not read from the table. It is calculated from the gross amount when the
        // rows are added to the source.
        Betrag(ab, u"M_DRA_Netto"_s, 145, 0, 15, Feld(A, u"DRA_Netto"_s));
        Betrag(ab, u"M_DRA_Brutto"_s, 175, 0, 15, Feld(A, feld::DRA_Brutto));
        Band* af = r.addBand(u"Arbeiten_Fuss"_s, BandKind::Footer, 10);
        Memo(af, u"M_Arbeiten_UStText"_s, 11, 0.5, 130)->expressions = false;
        Betrag(af, u"M_Arbeiten_SummeNetto"_s, 145, 0.5, 15, u"[Arbeiten_Netto]"_s)->frame.top = true;
        Betrag(af, u"M_Arbeiten_SummeBrutto"_s, 175, 0.5, 15, u"[Arbeiten_Brutto]"_s)->frame.top = true;
    }
    MaterialBaender(r, u"Material_Kopf"_s, u"Band_Positionen"_s, u"DebRechLine"_s,
                    WS ? u"Material"_s : u"Positionen"_s);
    // The labour and material sums take 12 more units, which is the difference between the two
    // heights and also the distance by which the total moves down below.
    Band* s = r.addBand(u"Summe"_s, BandKind::ReportSummary, WS ? 32 : 20);
    s->child = u"Child_UnterSumme"_s;
    double Oben = 2;
    if (WS) {
        Summenzeile(s, u"M_UebertragArbeiten"_s, Oben, u"Übertrag Arbeiten"_s, u"[Arbeiten_Netto]"_s,
                    u"[Arbeiten_USt]"_s, u"[Arbeiten_Brutto]"_s);
        Summenzeile(s, u"M_MaterialSumme"_s, Oben + 5, u"Material"_s, u"[Material_Netto]"_s, u"[Material_USt]"_s,
                    u"[Material_Brutto]"_s);
        Oben += 12;
    }
    // The total line shows the net amount only; its VAT and gross memos stay empty. VAT and the
    // amount to pay follow 5 and 10 lower, which is at 7 and 12 in the plain design and at 19 and
    // 24 in the other.
    Summenzeile(s, u"M_Total"_s, Oben, u"total"_s, u"[Total_Netto]"_s, {}, {});
    Memo(s, u"M_USt_Titel"_s, 60, Oben + 5, 80, u"enthaltene Umsatzsteuer"_s, -1, Qt::AlignRight);
    Betrag(s, u"M_USt_Betrag"_s, 175, Oben + 5, 15, u"[Total_USt]"_s);
    auto* zt = Memo(s, u"M_ZuZahlen_Titel"_s, 60, Oben + 10, 80, u"zu zahlender Betrag"_s, -1, Qt::AlignRight);
    zt->font.setBold(true);
    Betrag(s, u"M_ZuZahlen"_s, 160, Oben + 10, 30, u"[Total_Brutto]"_s)->font.setBold(true);
    // The text under the total names the remark band as its child, so the printed remark follows
    // it as the last part of the invoice.
    RichTextKind(r, u"Child_UnterSumme"_s, u"RE_Unter_Gesamtsumme"_s, u"Child_Bemerkung"_s);
    Band* bem = r.addBand(u"Child_Bemerkung"_s, BandKind::Child, kZeile);
    auto* bm = Memo(bem, u"M_DRH_Bemerkung_Gedruckt"_s, 0, 1, kBreite);
    bm->canGrow = true;
    bm->expressions = false;
    Seitenfuss(r);
    Schritt(3);

    const TUeberschrift U = RechnungsUeberschrift(T("DRH_Zustand"));
    MemoText(r, u"M_Ueberschrift"_s, U.Text);
    // The state of the invoice decides both the heading and its font size, so the two are set
    // together.
    r.findAs<TextObject>(u"M_Ueberschrift"_s)->font.setPointSize(U.Groesse);
    MemoText(r, u"M_RechnungsNr"_s, BelegNrText(DRH_ID, T("DRH_EigeneRgNr")));
    MemoText(r, u"M_Titel_Folgeseite"_s, U.Text + u" "_s + BelegNrText(DRH_ID, T("DRH_EigeneRgNr")));
    MemoText(r, u"M_Rechnungsdatum"_s,
             u"Rechnungsdatum: "_s + TagNummerZuDatum(K("DRH_Rechnungsdatum").toDouble()).toString(u"dd.MM.yyyy"_s));
    MemoText(r, u"M_DokumentInhalt"_s,
             RechnungsInhaltText(T("DRH_Herkunft_Bereich"), K("DRH_Herkunft_ID").toLongLong(),
                                 T("DRH_RechnungsInhalt")));
    MemoText(r, u"M_DRH_Bemerkung_Gedruckt"_s, T("DRH_Bemerkung_Gedruckt"));
    Schritt(4);
    LayoutAnwenden(r, u"Debitoren-Rechnungen"_s, -1);
    Schritt(5);
    MemoZeilen(r, u"M_Kunde_RgDaten"_s,
               RechnungsAdressZeilen(T("DRH_Kunde_Anrede"), T("DRH_Kunde_Name1"), T("DRH_Kunde_Name2"),
                                     T("DRH_Kunde_Adresse1"), T("DRH_Kunde_Adresse2"), T("DRH_Kunde_PLZ"),
                                     T("DRH_Kunde_Ort"), T("DRH_Kunde_Land")));

    Schritt(6);
    // One VAT rate from the head applies to all labour lines of the invoice.
    const std::optional<double> ArbeitUSt = ZahlBelegreports(K("DRH_Rechnung_ArbeitUSTprozent"));
    // The order matches the values added below: line number, text, calculated net amount, gross
    // amount. A missing gross amount prints as 0 but goes into the net calculation as missing.
    Arbeiten_.setFields({feld::DRA_Zeile, feld::DRA_Text, u"DRA_Netto"_s, feld::DRA_Brutto});
    Arbeiten_.clearRows();
    for (const QVariantList& z : Arb.Zeilen)
        Arbeiten_.addRow({z[0], z[1], ArbeitszeileNetto(ZahlBelegreports(z[2]), ArbeitUSt), z[2].toDouble()});
    // The rows are read by position below: 1 to 4 are article numbers and serial number, 5 to 8
    // the texts, 9 and 11 to 13 and 15 go into the calculation, and 10 and 14 are printed as they
    // are.
    const TBelegZeilen Pos = BelegZeilenLesen(
        tabelle::DEBRECHLINE,
        {feld::DRL_Zeile, feld::DRL_Art_ID, feld::DRL_ArtNr_Eigen, feld::DRL_ArtNr_Hersteller,
         feld::DRL_Artikel_Seriennummer, feld::DRL_Text1, feld::DRL_Text2, feld::DRL_Text3, feld::DRL_Zusatztexte,
         feld::DRL_Menge, feld::DRL_Einheit, feld::DRL_Brutto_1Einheit, feld::DRL_Brutto_Aufpreis, feld::DRL_AufpreisTyp,
         feld::DRL_Aufpreistext, feld::DRL_USt_ProzentZahl},
        feld::DRL_Head_Nr, DRH_ID, feld::DRL_Zeile);
    Positionen_.setFields(MaterialQuellfelder);
    Positionen_.clearRows();
    for (const QVariantList& z : Pos.Zeilen) {
        // The article number is left out for lines without an article in the plain design.
        QString ArtNr = (!WS && z[1].toLongLong() < 1) ? QString() : z[1].toString();
        // The own number is only added behind an article number that is printed: 12 with the own
        // number R7 gives "12 / R7".
        if (!ArtNr.isEmpty())
            ArtNr += MitBlank(u" / "_s, z[2].toString());
        const QString Herst = MitBlank(WS ? u"  Herst. Nr:"_s : u"  Herst. Nr: "_s, z[3].toString());
        const QString SerNr = z[4].toString().isEmpty()
                                  ? QString()
                                  : u" SerienNr:"_s + z[4].toString() + (WS ? QString() : u" "_s);
        const QString Bez1 = WS ? ArtNr + Herst : ArtNr + u" "_s + Herst;
        // The WS design joins the filled texts only and leaves out the extra texts in z[8]. The
        // plain design joins all parts with fixed blanks, whether they are filled or not. The
        // blanks at both ends are removed by trimmed() when the line is added.
        const QString Bez3 = WS ? z[5].toString() + MitBlank(u" "_s, z[6].toString())
                                      + MitBlank(u" "_s, z[7].toString()) + SerNr
                                : z[5].toString() + u" "_s + z[6].toString() + u" "_s + z[7].toString() + u" "_s
                                      + SerNr + u" "_s + z[8].toString();
        MaterialZeileAnfuegen(Positionen_, z[0], Bez1.trimmed(), Bez3.trimmed(),
                              {z[9].toDouble(), ZahlBelegreports(z[11]), ZahlBelegreports(z[12]), z[13].toString(), ZahlBelegreports(z[15])}, z[10],
                              z[14].toString());
    }
    // The sources are registered here and not in a constructor, because the report is cleared and
    // rebuilt with each call. In the plain design no band refers to DebRechArbeiten, so its rows
    // are not printed.
    r.setDataSource(u"DebRechLine"_s, &Positionen_);
    r.setDataSource(u"DebRechArbeiten"_s, &Arbeiten_);
    r.findBand(u"Material_Kopf"_s)->visible = !Pos.Zeilen.isEmpty();

    Schritt(7);
    // The sums come from the invoice amounts in the database and not from the rows added above.
    Betraege_ = RechnungKopfBetraege_AusDB(DRH_ID);
    const TRechnungArbeiten& RA = Betraege_.Arbeiten;
    if (WS)
        MemoText(r, u"M_Arbeiten_UStText"_s,
                 u"Im Bruttobetrag enthaltener Umsatzsteuer-Anteil "_s + report::formatValue(ArbeitUSt.value_or(0), 2)
                     + u"% entspricht "_s + report::formatValue(RA.USt, 2));
    const double Netto = Betraege_.Netto.value_or(0);
    const double Brutto = Betraege_.Brutto.value_or(0);
    r.setVariable(u"Arbeiten_Netto"_s, RA.Netto);
    r.setVariable(u"Arbeiten_Brutto"_s, RA.Brutto);
    r.setVariable(u"Arbeiten_USt"_s, RA.USt);
    // The head amounts cover labour and material together, so material is what remains after
    // labour. With 300.00 net in total and 120.00 for labour, 180.00 is shown for material.
    r.setVariable(u"Material_Netto"_s, Netto - RA.Netto);
    r.setVariable(u"Material_Brutto"_s, Brutto - RA.Brutto);
    r.setVariable(u"Material_USt"_s, Betraege_.USt.value_or(0) - RA.USt);
    r.setVariable(u"Total_Netto"_s, Netto);
    // Taken as the difference of the two totals, so that it fits the net and gross amounts printed
    // next to it.
    r.setVariable(u"Total_USt"_s, Brutto - Netto);
    r.setVariable(u"Total_Brutto"_s, Brutto);

    Schritt(8);
    // Without surcharges the text row is set a little lower than on the order: with an article
    // memo of height 4 it starts at 4.4 and not at 4.2. The last argument switches on the log of
    // the arrangement.
    AufpreiseAnordnen(r, u"Band_Positionen"_s, Betraege_.MaterialAufpreiseVorhanden,
                      1.1 * r.findAs<TextObject>(u"M_Material_Bezeichnung1"_s)->height, true);
    ReportMemoAusEinstellung(r, u"Layout_DebRech_Schriftart"_s, u"Layout_DebRech_Schriftgroesse"_s);
    Schritt(9);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Lists

namespace {

// A column of a list: its title, the field of the list's source, place and width in the row
// (Oben: the row's line), and the decimals of an amount (-1: a text, not summed).
struct TListenspalte {
    // Titel may occur more than once in a list, as "Netto" does. Feld has to be unique, because
    // the names of the column's memos are made from it.
    const char* Titel;
    const char* Feld;
    double Links, Breite;
    int Stellen;
    // Stays 0 in a list with one line per row. The list of orders and quotes sets it to kZeile for
    // the amounts in its second line.
    double Oben = 0;
};

// The titles in the page header, the values in the data band, the sums of the amounts in the
// summary band; the fields in the order of the columns.
template <size_t N>
QStringList Listenspalten(Band* Kopf, Band* Daten, Band* Summen, const QString& Quelle,
                          const TListenspalte (&Spalten)[N])
{
    QStringList Felder;
    for (const TListenspalte& s : Spalten) {
        const QString F = QString::fromUtf8(s.Feld);
        Felder << F;
        // Stellen decides alignment and sum together. From 0 upwards the column is right-aligned
        // and summed, so 0 stands for a whole number with a sum, as for the minutes; -1 gives a
        // left-aligned text.
        const Qt::Alignment a = s.Stellen >= 0 ? Qt::AlignRight : Qt::AlignLeft;
        auto* k = Memo(Kopf, u"M_Spalte_"_s + F, s.Links, s.Oben, s.Breite, QString::fromUtf8(s.Titel), -1, a);
        k->font.setBold(true);
        k->frame.bottom = true;
        k->wordWrap = false;
        Memo(Daten, u"M_"_s + F, s.Links, s.Oben, s.Breite, Feld(Quelle, F), s.Stellen, a);
        // The sum memo takes the left edge, width and line of its column, 1 lower for the gap at
        // the top of the band. The report adds up the field over all rows of the source.
        if (s.Stellen >= 0)
            Memo(Summen, u"M_Summe_"_s + F, s.Links, 1 + s.Oben, s.Breite,
                 u"[SUM(<"_s + Quelle + u".\""_s + F + u"\">)]"_s, s.Stellen, Qt::AlignRight)
                ->frame.top = true;
    }
    // The caller passes these names to setFields, so the values of each row have to be added in
    // the order of the columns.
    return Felder;
}

// The title with the company lines, the print moment and the filter, and the page footer with the
// page number.
void Listenrahmen(report::Report& r, const QString& Titel)
{
    Band* rt = Listentitel(r, Titel, 22);
    Memo(rt, u"M_Filter"_s, 0, 10, 15, u"Filter:"_s);
    Memo(rt, u"Memo_FilterFelder"_s, 15, 10, 45)->expressions = false;
    Memo(rt, u"Memo_Filterwerte"_s, 60, 10, 45)->expressions = false;
    Seitenfuss(r);
    // Adds the page number to the band named PF, so Seitenfuss has to run first. The expression is
    // left on for this memo, as the page number is only known while printing.
    auto* seite = r.findBand(u"PF"_s)->add<TextObject>(u"M_Seitenzahl"_s);
    seite->left = 150;
    seite->width = 40;
    seite->height = kZeile;
    seite->text = u"Seite [Page#]"_s;
    seite->alignment = Qt::AlignRight | Qt::AlignTop;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Invoice list

void TRechnungslisteReport::Vorbereiten(const QList<qint64>& DRH_IDs)
{
    report::Report& r = Report_;
    // Without clearing, a second call would add all bands once more.
    r.clear();
    r.name = u"frxReport_DebRech_Liste"_s;
    Listenrahmen(r, u"Debitoren-Rechnungen"_s);
    // The order of the columns is also the order of the values added per invoice below. The five
    // amounts have two decimals and therefore get a sum.
    static const TListenspalte Spalten[] = {{"ID / Eigene Nr", "BelegNr", 0, 22, -1}, {"Datum", "Datum", 23, 18, -1},
                                            {"Empfänger", "Empfaenger", 42, 40, -1},  {"Zustand", "DRH_Zustand", 83, 18, -1},
                                            {"Herkunft", "Herkunft", 102, 24, -1},    {"Netto", "Netto", 127, 12, 2},
                                            {"USt", "USt", 140, 12, 2},               {"Brutto", "Brutto", 153, 12, 2},
                                            {"Gezahlt", "Gezahlt", 166, 12, 2},       {"Offen", "Offen", 179, 11, 2}};
    Band* ph = r.addBand(u"PH"_s, BandKind::PageHeader, 6);
    Band* md = r.addBand(u"Band_Rechnungen"_s, BandKind::MasterData, kZeile);
    md->dataSource = u"DebRechHead"_s;
    Band* sum = r.addBand(u"Summen"_s, BandKind::ReportSummary, 8);
    // The caption runs from 83 to 123 and so ends before the first sum at 127.
    Memo(sum, u"M_Summen"_s, 83, 1, 40, u"Summen:"_s)->font.setBold(true);
    const QStringList Felder = Listenspalten(ph, md, sum, u"DebRechHead"_s, Spalten);

    // The rows come back in the order of the given IDs, so the printout follows the list of the
    // caller. An ID that is no longer stored has no row and drops out.
    const TBelegZeilen Koepfe = BelegZeilenLesen(
        tabelle::DEBRECHHEAD,
        {feld::DRH_ID, feld::DRH_EigeneRgNr, feld::DRH_Rechnungsdatum, feld::DRH_Kunde_Name1, feld::DRH_Kunde_Name2,
         feld::DRH_Zustand, feld::DRH_Herkunft_Bereich, feld::DRH_Herkunft_ID},
        feld::DRH_ID, DRH_IDs);
    // Every invoice's amounts as the list of the window computes them.
    TRechnungBetraegeLeser Leser;
    const QHash<qint64, TRechnungKopfBetraege> Betraege = Leser.Lesen(DRH_IDs);
    Koepfe_.setFields(Felder);
    Koepfe_.clearRows();
    for (const QVariantList& z : Koepfe.Zeilen) {
        const qint64 id = z[0].toLongLong();
        // An invoice without an entry gets an empty record, and its amounts print as 0.
        const TRechnungKopfBetraege b = Betraege.value(id);
        const qint64 HerkunftID = z[7].toLongLong();
        // The origin's ID is put in brackets behind its name: "Auftrag" with 15 gives "Auftrag
        // (15)". An ID of 0 or NULL adds nothing.
        const QString Herkunft = z[6].toString() + (HerkunftID != 0 ? u" ("_s + QString::number(HerkunftID) + u")"_s
                                                                     : QString());
        // mid(4) cuts off the first four characters of BelegNrText, so a change to how that text
        // begins has to be followed here. The last value is what is still open: 119.00 gross with
        // 100.00 paid leaves 19.00, and a payment above the gross amount gives a negative figure.
        Koepfe_.addRow({BelegNrText(id, z[1].toString()).mid(4),
                        TagNummerZuDatum(z[2].toDouble()).toString(u"dd.MM.yyyy"_s),
                        z[3].toString() + u" "_s + z[4].toString(), z[5], Herkunft, b.Netto.value_or(0),
                        b.USt.value_or(0), b.Brutto.value_or(0), b.Zahlungen.value_or(0),
                        b.Brutto.value_or(0) - b.Zahlungen.value_or(0)});
    }
    r.setDataSource(u"DebRechHead"_s, &Koepfe_);
    ReportKopfFuellen(r, TSuchFilter{});
    ReportTextSetzen(r, u"RE_PF"_s, {}, LayoutTextID(u"Unterzeile"_s, u"Debitoren-Rechnungen"_s, 0));
}

// ---------------------------------------------------------------------------------------------
// List of orders or quotes

void TWerkstattlisteReport::Vorbereiten(TBelegArt Art, const QList<qint64>& IDs)
{
    const bool Auftrag = Art == TBelegArt::Auftrag;
    // Orders and quotes share their head columns behind this prefix, apart from the own number,
    // whose name is chosen separately below.
    const QString p = Auftrag ? u"WSA_"_s : u"ANG_"_s;
    report::Report& r = Report_;
    r.clear();
    r.name = Auftrag ? u"frxReport_Auftrag_Liste"_s : u"frxReport_Angebot_Liste"_s;
    Listenrahmen(r, Auftrag ? u"Aufträge"_s : u"Angebote"_s);
    // Two lines a document: number, date, recipient, state and minutes above, the totals of the
    // document, its material and its labour below, each as net, VAT and gross.
    static const TListenspalte Spalten[] = {
        {"ID / Eigene Nr", "BelegNr", 0, 30, -1},      {"Datum", "Datum", 31, 20, -1},
        {"Empfänger", "Empfaenger", 52, 70, -1},        {"Zustand", "Zustand", 123, 40, -1},
        {"Minuten", "Minuten", 170, 20, 0},
        {"Netto", "Netto", 0, 20, 2, kZeile},           {"USt", "USt", 21, 20, 2, kZeile},
        {"Brutto", "Brutto", 42, 20, 2, kZeile},        {"Netto", "MaterialNetto", 64, 20, 2, kZeile},
        {"USt", "MaterialUSt", 85, 20, 2, kZeile},      {"Brutto", "MaterialBrutto", 106, 20, 2, kZeile},
        {"Netto", "ArbeitenNetto", 128, 20, 2, kZeile}, {"USt", "ArbeitenUSt", 149, 20, 2, kZeile},
        {"Brutto", "ArbeitenBrutto", 170, 20, 2, kZeile}};
    // The header has three lines: the titles of the text columns and the minutes, the captions of
    // the three groups, and the titles of the amounts.
    Band* ph = r.addBand(u"PH"_s, BandKind::PageHeader, 3 * kZeile);
    const char* Gruppen[] = {"----- Total -----", "----- Material -----", "----- Arbeiten -----"};
    // The captions start at 0, 64 and 128, which is where the net columns of the three groups
    // begin. If a group moves in the column table, its caption has to move too.
    for (int i = 0; i < 3; ++i)
        Memo(ph, u"M_Gruppe"_s + QString::number(i + 1), 64.0 * i, kZeile, 62, QString::fromUtf8(Gruppen[i]), -1,
             Qt::AlignHCenter)
            ->font.setBold(true);
    // Two lines for each document and a gap of 1 before the next.
    Band* md = r.addBand(u"Band_Belege"_s, BandKind::MasterData, 2 * kZeile + 1);
    md->dataSource = u"Belege"_s;
    Band* sum = r.addBand(u"Summen"_s, BandKind::ReportSummary, 2 * kZeile + 3);
    Memo(sum, u"M_Summen"_s, 123, 1, 40, u"Summen:"_s)->font.setBold(true);
    // The column titles of the amounts stand in the header's third line.
    QStringList Felder = Listenspalten(ph, md, sum, u"Belege"_s, Spalten);
    // Listenspalten puts the titles of these columns into the same line as their values, which in
    // the header is the line of the group captions. They are moved one line down here to make room
    // for those.
    for (const TListenspalte& s : Spalten)
        if (s.Oben > 0)
            r.findAs<TextObject>(u"M_Spalte_"_s + QString::fromUtf8(s.Feld))->top = 2 * kZeile;

    const QStringList Kopffelder{p + u"ID"_s, Auftrag ? p + u"EigeneAuftragsNr"_s : p + u"EigeneNr"_s,
                                 p + u"created_DT"_s, p + u"Kunde_Vorname"_s, p + u"Kunde_Name"_s, p + u"Zustand"_s};
    const TBelegZeilen Koepfe = BelegZeilenLesen(Auftrag ? tabelle::AUFTRAG : tabelle::ANGEBOT, Kopffelder, p + u"ID"_s, IDs);
    // The amounts of all documents are read in one call and then picked by ID, which saves a query
    // per row.
    const QHash<qint64, TKopfBetraege> Betraege = KopfBetraegeLesen(Art, IDs);
    Belege_.setFields(Felder);
    Belege_.clearRows();
    for (const QVariantList& z : Koepfe.Zeilen) {
        const qint64 id = z[0].toLongLong();
        const TKopfBetraege b = Betraege.value(id);
        // A document without a creation date leaves the column empty.
        const QString Datum = z[2].isNull() ? QString() : TagNummerZuDatum(z[2].toDouble()).toString(u"dd.MM.yyyy"_s);
        const double Netto = b.Netto.value_or(0), Brutto = b.Brutto.value_or(0);
        const double MN = b.MaterialNetto.value_or(0), MB = b.MaterialBrutto.value_or(0);
        const double AN = b.ArbeitenNetto.value_or(0), AB = b.ArbeitenBrutto.value_or(0);
        // The values follow the order of the column table. The total VAT falls back to gross less
        // net when the amounts bring none, while the VAT of material and labour is taken as that
        // difference in any case.
        Belege_.addRow({BelegNrText(id, z[1].toString()).mid(4), Datum,
                        (z[3].toString() + u" "_s + z[4].toString()).trimmed(), z[5], b.Minuten.value_or(0), Netto,
                        b.USt.value_or(Brutto - Netto), Brutto, MN, MB - MN, MB, AN, AB - AN, AB});
    }
    r.setDataSource(u"Belege"_s, &Belege_);
    ReportKopfFuellen(r, TSuchFilter{});
    ReportTextSetzen(r, u"RE_PF"_s, {},
                     LayoutTextID(u"Unterzeile"_s, Auftrag ? u"Aufträge"_s : u"Angebote"_s, 0));
}

// ---------------------------------------------------------------------------------------------
// Printing and PDF

namespace {

// One prepared report on the printer of its name: the stamp moves only when it was printed, and
// the title memo's text is noted. False when nothing was printed.
bool Drucken(report::Report& Report, const QString& DruckerName, const QString& Titelmemo,
             const TReportDrucker& Drucker, double Jetzt, TDruckErgebnis& e)
{
    // The callback does the printing and reports whether it took place; everything below depends
    // on that answer.
    const bool Gedruckt = Drucker(Report, DruckerName);
    // The former stamp is read from the result and the new one written back to it, so that several
    // prints in a row carry it on.
    e.LetzterDruck = LetzterDruckNach(Gedruckt ? TDruckausgang::Gedruckt : TDruckausgang::NichtGedruckt,
                                      e.LetzterDruck, Jetzt);
    // The text is read from the prepared report, so the caller learns under which title the form
    // was printed.
    if (Gedruckt)
        e.Gedruckt << Report.findAs<TextObject>(Titelmemo)->text;
    return Gedruckt;
}

} // namespace

// Prints the forms this trigger calls for, one after the other. The first one that cannot be
// prepared or is not printed ends the run; the titles and the stamp of those printed before it
// stay in the result.
TDruckErgebnis AuftragDrucken(qint64 WSA_ID, std::optional<double> LetzterDruck, TDruckAusloeser Ausloeser,
                              const TReportDrucker& Drucker, double Jetzt)
{
    // Starts with the stamp passed in, which is returned unchanged when no form gets as far as the
    // printer.
    TDruckErgebnis e{{}, LetzterDruck};
    const bool MitAbholschein = EinstellungBool(u"Basis_WSA_ErsterDruckMitAbholschein"_s, true, u"Basis"_s);
    // A missing stamp counts as the first print. The forms are chosen once before the loop, so the
    // stamp that the first form sets does not change what follows.
    for (TAuftragsdruck Druck : AuftragsdruckeBeimDrucken(Ausloeser, !LetzterDruck.has_value(), MitAbholschein)) {
        TAuftragsReport r;
        // Each form gets a fresh report, and it reaches the printer only when its preparation
        // succeeded, because the test stops at the first failure.
        if (!r.Vorbereiten(WSA_ID, Druck) || !Drucken(r.Report(), DruckerAuftrag, u"M_Auftragstitel"_s, Drucker, Jetzt, e))
            break;
    }
    return e;
}

// Prints a single invoice. If it is not stored, the result holds the stamp passed in and no title.
// The answer of Drucken is not needed here, because the result already carries the outcome.
TDruckErgebnis RechnungDrucken(qint64 DRH_ID, std::optional<double> LetzterDruck, const TReportDrucker& Drucker,
                               double Jetzt)
{
    TDruckErgebnis e{{}, LetzterDruck};
    TRechnungsReport r;
    if (r.Vorbereiten(DRH_ID))
        Drucken(r.Report(), DruckerRechnung, u"M_Ueberschrift"_s, Drucker, Jetzt, e);
    return e;
}

// Works like the invoice print. The quote goes to the printer name of the orders and reports the
// text of its heading memo.
TDruckErgebnis AngebotDrucken(qint64 ANG_ID, std::optional<double> LetzterDruck, const TReportDrucker& Drucker,
                              double Jetzt)
{
    TDruckErgebnis e{{}, LetzterDruck};
    TAngebotsReport r;
    if (r.Vorbereiten(ANG_ID))
        Drucken(r.Report(), DruckerAuftrag, u"MemoUeberschrift"_s, Drucker, Jetzt, e);
    return e;
}

// Exports the plain order form. Pfad is emptied at the start, so that a path from an earlier call
// is not taken for a result when the order is not stored.
void AuftragAlsPdfSpeichern(qint64 WSA_ID, bool Oeffnen, QString& Pfad)
{
    Pfad.clear();
    TAuftragsReport r;
    if (!r.Vorbereiten(WSA_ID, TAuftragsdruck::Auftrag))
        return;
    // Customer name and creation date are filled by Vorbereiten, so they can be asked for only
    // after it. Today's date is passed along with the creation date, which may be missing.
    ReportAlsPDFSpeichern(r.Report(), u"AU"_s, WSA_ID, r.KundeName(), PdfDatum(r.ErstelltAm(), QDate::currentDate()),
                          Oeffnen, Pfad);
}

} // namespace korv
