/*
 * Two reports are laid out in code, as bands holding named memos, and then shown in a preview or
 * sent to a printer. A builder creates the bands, turns its trips or refuellings into rows of
 * ready texts, and binds these rows to the data band. Head and footer texts go in last, because
 * they are set on memos that must exist by then. The output step only borrows the finished report:
 * an open preview goes on using it after the call has returned, so its owner closes the previews
 * before replacing it.
 */
#include "rental/FahrtBericht.h"

#include "core/Zahlen.h"
#include "database/business/ReportLayoutTexte.h"
#include "platform/print/ReportPreview.h"
#include "platform/ui/DialogService.h"
#include "shell/schilder/Druckereinrichtung.h"

#include <functional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Joins three places that have to agree: the data band's source, the expressions in its memos and
// the name under which the rows are registered.
const QString Quelle = u"Zeilen"_s;

struct TSpalte {
    QString Name;  // the memo's name part, and the row's field
    QString Titel;
    double Breite;
};

report::TextObject* Memo(report::Band* b, const QString& Name, const QString& Text, double Links, double Oben,
                         double Breite, double Hoehe = 5)
{
    auto* t = b->add<report::TextObject>(Name);
    t->text = Text;
    t->left = Links;
    t->top = Oben;
    t->width = Breite;
    t->height = Hoehe;
    return t;
}

// Head with the column titles and a data row of one memo per column.
void Spalten(report::Report& r, const QList<TSpalte>& Liste)
{
    report::Band* Kopf = r.addBand(u"Header"_s, report::BandKind::PageHeader, 6);
    report::Band* Daten = r.addBand(u"MasterData"_s, report::BandKind::MasterData, 5);
    Daten->dataSource = Quelle;
    double x = 0;
    for (const TSpalte& s : Liste) {
        Memo(Kopf, u"M_Ueberschrift_"_s + s.Name, s.Titel, x, 0, s.Breite)->font.setBold(true);
        // Column km gets the memo M_Daten_km with the text [Zeilen."km"], an expression resolved
        // per row, so expressions stay switched on here. canGrow is set for texts longer than
        // their column.
        Memo(Daten, u"M_Daten_"_s + s.Name, u"["_s + Quelle + u".\""_s + s.Name + u"\"]"_s, x, 0, s.Breite)->canGrow =
            true;
        // Each column begins where the one before ends: with widths 28 and 20 the third starts at
        // 48.
        x += s.Breite;
    }
}

QStringList Namen(const QList<TSpalte>& Liste)
{
    QStringList n;
    for (const TSpalte& s : Liste)
        n << s.Name;
    return n;
}

// A column of the trip report: in which of its two forms it stands, and its text for a trip.
struct TFahrtSpalte {
    enum TForm { Beide, Detailliert, Komprimiert };
    TSpalte Spalte;
    TForm In;
    std::function<QString(const TFahrtWerte&)> Wert;
};

// The columns of both forms in their order: the type stands second in the detailed form, last in
// the compressed one.
const QList<TFahrtSpalte>& FahrtBerichtSpalten()
{
    using F = const TFahrtWerte&;
    // Built once and kept for the whole run, which lets the builder hold pointers to its entries.
    // Typ occurs twice with different forms; no form takes both, so field and memo names stay
    // unique.
    static const QList<TFahrtSpalte> Liste{
        {{u"Start"_s, u"Start"_s, 28}, TFahrtSpalte::Beide,
         [](F f) { return FahrtStartDatumText(f) + u" "_s + f.StartZeit; }},
        {{u"Typ"_s, u"Typ"_s, 20}, TFahrtSpalte::Detailliert, [](F f) { return f.Typ; }},
        {{u"Ziel"_s, u"Ziel"_s, 28}, TFahrtSpalte::Detailliert,
         [](F f) { return (FahrtZielDatumText(f) + u" "_s + f.ZielZeit).trimmed(); }},
        {{u"Bereich"_s, u"Bereich"_s, 18}, TFahrtSpalte::Detailliert, [](F f) { return f.Bereich; }},
        {{u"Startort"_s, u"Von"_s, 24}, TFahrtSpalte::Beide, [](F f) { return f.Startort; }},
        {{u"ZielOrt"_s, u"Nach"_s, 24}, TFahrtSpalte::Beide, [](F f) { return f.ZielOrt; }},
        {{u"km"_s, u"km"_s, 14}, TFahrtSpalte::Beide, [](F f) { return FloatZuText(0, 2, DistanzGesamt(f)); }},
        {{u"Minuten"_s, u"Min"_s, 12}, TFahrtSpalte::Detailliert, [](F f) { return QString::number(DauerGesamt(f)); }},
        {{u"Fahrer"_s, u"Fahrer"_s, 16}, TFahrtSpalte::Beide, [](F f) { return f.Fahrer; }},
        {{u"Fahrzeug"_s, u"Fahrzeug"_s, 16}, TFahrtSpalte::Beide, [](F f) { return f.Fahrzeug; }},
        {{u"Trailer"_s, u"Trailer"_s, 16}, TFahrtSpalte::Beide, [](F f) { return f.Trailer; }},
        {{u"Grund"_s, u"Grund"_s, 24}, TFahrtSpalte::Beide, [](F f) { return f.Grund; }},
        {{u"RoundTrip"_s, u"<-->"_s, 8}, TFahrtSpalte::Beide, [](F f) { return f.RoundTrip ? u"<-->"_s : QString(); }},
        {{u"Info"_s, u"Info"_s, 24}, TFahrtSpalte::Beide, [](F f) { return f.Info; }},
        {{u"Herkunft"_s, u"Nr"_s, 12}, TFahrtSpalte::Detailliert,
         [](F f) { return f.HerkunftID ? QString::number(*f.HerkunftID) : QString(); }},
        {{u"Typ"_s, u"Typ"_s, 20}, TFahrtSpalte::Komprimiert, [](F f) { return f.Typ; }}};
    return Liste;
}

} // namespace

std::unique_ptr<TBericht> FahrtBerichtAufbauen(const TFahrtReport& Daten, bool Detailliert, const TSuchFilter& Filter)
{
    auto b = std::make_unique<TBericht>();
    report::Report& r = b->Report;
    r.name = Detailliert ? u"Betriebsfahrten"_s : u"Betriebsfahrten_Komprimiert"_s;
    r.title = u"Betriebsfahrten"_s;
    // Only the detailed form, with its additional columns, turns to landscape; the compressed one
    // keeps the report's default page.
    if (Detailliert)
        r.page = {297, 210, 10, 10, 10, 10};
    report::Band* Titel = r.addBand(u"ReportTitle"_s, report::BandKind::ReportTitle, 30);
    Memo(Titel, u"Memo_Titel"_s, u"Betriebsfahrten"_s, 0, 0, 120, 8)->font.setPointSize(14);
    Memo(Titel, u"Memo_Druckzeitpunkt"_s, QString(), 130, 0, 60);
    // Filter texts come from what was typed into a search; with expressions on, a value in square
    // brackets would be taken as one.
    Memo(Titel, u"Memo_FilterFelder"_s, QString(), 0, 10, 60, 18)->expressions = false;
    Memo(Titel, u"Memo_FilterWerte"_s, QString(), 60, 10, 130, 18)->expressions = false;

    QList<TSpalte> Liste;
    QList<const TFahrtSpalte*> Gewaehlt;
    // Takes the columns of both forms plus those of the wanted one. A Komprimiert column gives
    // false on the left: it is kept for Detailliert = false and dropped for true.
    for (const TFahrtSpalte& s : FahrtBerichtSpalten())
        if (s.In == TFahrtSpalte::Beide || (s.In == TFahrtSpalte::Detailliert) == Detailliert) {
            Liste << s.Spalte;
            Gewaehlt << &s;
        }
    Spalten(r, Liste);
    b->Zeilen.setFields(Namen(Liste));
    for (const TFahrtWerte& f : Daten.Zeilen) {
        QVariantList z;
        // Values are added in the order of Gewaehlt, which was filled together with Liste, so each
        // value meets its field name.
        for (const TFahrtSpalte* s : Gewaehlt)
            z << s->Wert(f);
        b->Zeilen.addRow(z);
    }
    // Only a pointer is handed over. It stays valid because the TBericht lies on the heap and the
    // caller receives the unique_ptr, not a moved object.
    r.setDataSource(Quelle, &b->Zeilen);

    report::Band* Summe = r.addBand(u"ReportSummary"_s, report::BandKind::ReportSummary, 18);
    Memo(Summe, u"Memo_Summe_km_Text"_s, u"Summe km"_s, 0, 0, 40);
    Memo(Summe, u"Memo_Summe_km"_s, Daten.SummeKm, 40, 0, 30)->expressions = false;
    Memo(Summe, u"Memo_Summe_Zeit_Text"_s, u"Summe Fahrzeit"_s, 80, 0, 40);
    Memo(Summe, u"Memo_Summe_Zeit"_s, Daten.SummeZeit, 120, 0, 30)->expressions = false;
    Memo(Summe, u"Memo_kmPauschale_Text"_s, u"km-Pauschale"_s, 0, 6, 40);
    Memo(Summe, u"Memo_kmPauschale"_s, Daten.kmPauschale.value_or(u"-"_s), 40, 6, 30)->expressions = false;
    Memo(Summe, u"Memo_kmKosten_Text"_s, u"km-Kosten"_s, 80, 6, 40);
    Memo(Summe, u"Memo_kmKosten"_s, Daten.kmKosten.value_or(u"-"_s), 120, 6, 30)->expressions = false;

    report::Band* Fuss = r.addBand(u"PageFooter"_s, report::BandKind::PageFooter, 8);
    Memo(Fuss, u"RE_PF"_s, QString(), 0, 0, 190, 8)->expressions = false;

    ReportKopfFuellen(r, Filter);
    ReportTextSetzen(r, u"RE_PF"_s, QString(), LayoutTextID(u"Unterzeile"_s, u"Betriebsfahrten"_s, 0));
    return b;
}

// Unlike the trip report, which receives its totals as texts, this one adds up litres and amounts
// itself while it builds the rows.
std::unique_ptr<TBericht> TankBerichtAufbauen(const TTankReport& Daten)
{
    auto b = std::make_unique<TBericht>();
    report::Report& r = b->Report;
    r.name = u"FahrzeugTanken"_s;
    r.title = u"Tankreport"_s;
    report::Band* Titel = r.addBand(u"ReportTitle"_s, report::BandKind::ReportTitle, 22);
    Memo(Titel, u"Memo_Titel"_s, u"Tankreport"_s, 0, 0, 120, 8)->font.setPointSize(14);
    Memo(Titel, u"Memo_Druckzeitpunkt"_s, QString(), 130, 0, 60);
    Memo(Titel, u"Memo_Bereich_Text"_s, u"Zeitraum:"_s, 0, 10, 30);
    Memo(Titel, u"Memo_DatumsBereich"_s, Daten.Datumsbereich, 30, 10, 80)->expressions = false;
    Memo(Titel, u"Memo_Fahrer_Text"_s, u"Fahrzeuge:"_s, 0, 16, 30);
    Memo(Titel, u"Memo_Fahrzeuge"_s, Daten.Fahrzeuge, 30, 16, 80)->expressions = false;

    QList<TSpalte> Liste{{u"Fahrzeug"_s, u"Fahrzeug"_s, 22}, {u"Zeitpunkt"_s, u"Zeitpunkt"_s, 36},
                         {u"Liter"_s, u"Liter"_s, 16},       {u"Zahlbetrag"_s, u"Zahlbetrag"_s, 20},
                         {u"Netto"_s, u"Netto"_s, 20},       {u"ProLiter"_s, u"pro Liter"_s, 16},
                         {u"Fahrer"_s, u"Fahrer"_s, 18}};
    // The same flag adds three fields here and three values in the row loop; changing one place
    // without the other would shift or lose cells.
    if (Daten.VerbrauchZeigen)
        Liste << TSpalte{u"Vollgetankt"_s, u"Voll"_s, 12} << TSpalte{u"kmStand"_s, u"km-Stand"_s, 16}
              << TSpalte{u"Spritverbrauch"_s, u"L/100km"_s, 16};
    Spalten(r, Liste);
    b->Zeilen.setFields(Namen(Liste));
    // The rate as the report reckons with it: a fraction.
    const double Satz = Daten.MwStSatz / 100.0;
    double Summe = 0;
    double Liter = 0;
    for (const TTankReportZeile& z : Daten.Zeilen) {
        Summe += z.Zahlbetrag;
        Liter += z.Liter;
        // An empty point in time falls back on the plain date, and a missing price per litre
        // leaves its cell empty.
        QVariantList w{z.Fahrzeug, z.Zeitpunkt.isEmpty() ? z.Datum : z.Zeitpunkt, FloatZuText(0, 2, z.Liter),
                       FloatZuText(2, 2, z.Zahlbetrag), FloatZuText(2, 2, z.Zahlbetrag / (1 + Satz)),
                       z.ZahlbetragProLiter ? FloatZuText(3, 3, *z.ZahlbetragProLiter) : QString(), z.Fahrer};
        if (Daten.VerbrauchZeigen)
            w << (z.Voll ? u"Voll"_s : QString()) << QString::number(z.km) << z.Verbrauch;
        b->Zeilen.addRow(w);
    }
    r.setDataSource(Quelle, &b->Zeilen);
    r.setVariable(u"MwStSatz"_s, Satz);

    report::Band* Ende = r.addBand(u"ReportSummary"_s, report::BandKind::ReportSummary, 8);
    Memo(Ende, u"Memo_Summe_Liter"_s, u"Liter: "_s + FloatZuText(0, 2, Liter), 58, 0, 40)->expressions = false;
    Memo(Ende, u"Memo_Summe_Zahlbetrag"_s, u"Summe: "_s + FloatZuText(2, 2, Summe), 98, 0, 50)->expressions = false;
    report::Band* Fuss = r.addBand(u"PageFooter"_s, report::BandKind::PageFooter, 8);
    Memo(Fuss, u"RE_PF"_s, QString(), 0, 0, 190, 8)->expressions = false;
    ReportKopfFuellen(r, {});
    ReportTextSetzen(r, u"RE_PF"_s, QString(), LayoutTextID(u"Unterzeile"_s, u"Vermietung"_s, 0));
    return b;
}

// The preview branch returns at once and leaves its window open. Bericht is held by reference in
// the preview's print handler, so it must outlive the preview.
void BerichtAusgeben(QWidget* Fenster, TBericht& Bericht, bool Drucken, bool MitDruckerwahl,
                     const QString& DruckerName)
{
    if (!Drucken) {
        auto* v = new report::ReportPreview(Bericht.Report, Fenster);
        v->setObjectName(u"Vorschau_"_s + Bericht.Report.name);
        // Makes the preview a window of its own although it stays a child of Fenster, where
        // VorschauenSchliessen looks for it by the prefix of its object name.
        v->setWindowFlag(Qt::Window);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->setWindowTitle(Bericht.Report.title);
        // Printing from the preview comes back here with Drucken set. Fenster may be null then, as
        // only the preview branch uses it; the printer name is copied, since the caller's string
        // may be gone by that time.
        v->setPrintHandler([&Bericht, DruckerName] { BerichtAusgeben(nullptr, Bericht, true, false, DruckerName); });
        v->show();
        return;
    }
    report::PrinterSettings s;
    if (!DruckerEinstellungenHolen(DruckerName, s, MitDruckerwahl))
        return;
    QString Fehler;
    if (!report::printReport(Bericht.Report, s, &Fehler))
        ui::DialogService::error(Fehler);
}

void VorschauenSchliessen(QWidget* Fenster)
{
    for (QWidget* v : Fenster->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (v->objectName().startsWith(u"Vorschau_"_s)) {
            // Hiding takes effect at once, while deleteLater removes the widget only when control
            // is back in the event loop.
            v->hide();
            v->deleteLater();
        }
}

} // namespace korv
