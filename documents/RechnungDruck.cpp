/*
 * Prints and previews the invoice shown in the window, or the list of the shown ones, from entries
 * hung into the window's report menu. The commands ask the window for its records when they run,
 * so they follow its current row and list. A single print reads the stored stamp, prints, and
 * writes the resulting stamp through Schreiben_. A preview takes over the report and stamps when
 * the user prints from it.
 */
#include "documents/RechnungDruck.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/SupportMail.h"
#include "documents/DebRechFenster.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Schluessel = feld::DRH_ID;
const QString StempelFeld = feld::DRH_LetzterDruck_DT;

} // namespace

// The window is the QObject parent, so this object is deleted with it and F_ stays valid
// throughout.
TRechnungDruck::TRechnungDruck(TFDebRech* Fenster, TKopfSchreiber Schreiben)
    : QObject(Fenster), F_(Fenster), Schreiben_(std::move(Schreiben)),
      Vorschau_(new TBelegVorschau(Fenster, u"Vorschau_DebRech"_s))
{
    // Without a report menu no entries are made; the public commands can still be called.
    QMenu* Report = F_->BeschriebenesMenue().Report;
    if (!Report)
        return;
    connect(Report, &QMenu::aboutToShow, this, [] { LogZeileSchreiben(u"FDebRech.Report1Click"_s, true, 3); });
    QMenu* Rechnung = ReportUntermenue(Report, u"Rechnung"_s);
    ReportEintrag(Rechnung, u"Vorschau"_s, this, [this] { Vorschau(); });
    ReportEintrag(Rechnung, u"Drucken"_s, this, [this] { Drucken(false); })->setObjectName(u"MI_DebRech"_s);
    ReportEintrag(Rechnung, u"Drucken mit Wahl der Standard-Einstellungen"_s, this, [this] { Drucken(true); });
    QMenu* Auswahl = ReportUntermenue(Report, u"Auswahl"_s);
    ReportEintrag(Auswahl, u"Vorschau"_s, this, [this] { ListeVorschau(); });
    ReportEintrag(Auswahl, u"Drucken"_s, this, [this] { ListeDrucken(false); })->setObjectName(u"MI_DebRechListe"_s);
    ReportEintrag(Auswahl, u"Drucken mit Wahl der Standard-Einstellungen"_s, this, [this] { ListeDrucken(true); });
}

std::optional<qint64> TRechnungDruck::Gezeigt() const
{
    return GezeigterKopf(F_, Schluessel);
}

void TRechnungDruck::Stempeln(std::optional<double> Vorher, std::optional<double> Nachher)
{
    LetztenDruckStempeln(F_, Schreiben_, StempelFeld, Vorher, Nachher);
}

void TRechnungDruck::Drucken(bool MitWahl)
{
    auto Schritt = [](int n) { LogZeileSchreiben(u"FDebRech.MI_DebRechClick "_s + QString::number(n), true, 3); };
    Schritt(1);
    if (!ReportBefehlMoeglich(F_))
        return;
    ReportBefehl([&] {
        const std::optional<qint64> ID = Gezeigt();
        if (!ID)
            return;
        Schritt(2);
        // Read before printing, because Stempeln compares the stamp from before the print with the
        // one after it.
        const std::optional<double> Vorher = GezeigterZeitwert(F_, StempelFeld);
        // The stamp to store comes back in the result, not straight from the clock, so the print
        // routine decides what is written.
        const TDruckErgebnis e = RechnungDrucken(*ID, Vorher, FensterDrucker(MitWahl), DruckJetzt());
        Schritt(3);
        Stempeln(Vorher, e.LetzterDruck);
        Schritt(4);
    });
    // Reached also when no invoice was shown; the log then goes from 1 straight to 5.
    Schritt(5);
}

void TRechnungDruck::Vorschau()
{
    if (!ReportBefehlMoeglich(F_))
        return;
    // A fault of the preview is logged and offered to the support by mail when the shop asks for
    // that.
    auto Schritt = [](const QString& n) { LogZeileSchreiben(u"Vorschau_DebRech "_s + n, true, 3); };
    try {
        Schritt(u"1"_s);
        const std::optional<qint64> ID = Gezeigt();
        auto r = std::make_unique<TRechnungsReport>();
        Schritt(u"2"_s);
        if (!ID || !r->Vorbereiten(*ID))
            return;
        Schritt(u"3"_s);
        // Taken before r is moved into the preview. From then on the preview owns the report, and
        // this pointer holds as long as the preview keeps it.
        report::Report* Bericht = &r->Report();
        Schritt(u"4"_s);
        // Printing from the preview is a print: it stamps the invoice it shows, when the window
        // still shows that invoice.
        const qint64 Rechnung = *ID;
        Schritt(u"5"_s);
        Vorschau_->Zeigen(std::move(r), [this, Bericht, Rechnung] {
            ReportBefehl([&] {
                // Prints first and compares afterwards. A print that returns false leaves the
                // stamp alone, and so does a window that has moved on: previewing invoice 12 while
                // 13 is shown prints 12 and stamps neither. An empty window counts as different
                // too.
                if (!FensterDrucker(false)(*Bericht, DruckerRechnung) || Gezeigt() != Rechnung)
                    return;
                Stempeln(GezeigterZeitwert(F_, StempelFeld), DruckJetzt());
            });
        });
        Schritt(u"5.1"_s);
        Schritt(u"5.2"_s);
        Schritt(u"5.3"_s);
        Schritt(u"6"_s);
    } catch (const std::exception& e) {
        FehlerBerichten(u"FDebRech.Vorschau_DebRech"_s, FehlerOrt::Routine, QString::fromUtf8(e.what()));
    }
}

void TRechnungDruck::ListeVorschau()
{
    // Passing the preview sends the list there; ListeDrucken passes null in its place and prints.
    ListeAusgeben<TRechnungslisteReport>(F_, Vorschau_, DruckerRechnungListe, false, [this](TRechnungslisteReport& r) {
        r.Vorbereiten(AngezeigteKoepfe(F_, Schluessel));
    });
}

void TRechnungDruck::ListeDrucken(bool MitWahl)
{
    ListeAusgeben<TRechnungslisteReport>(F_, nullptr, DruckerRechnungListe, MitWahl, [this](TRechnungslisteReport& r) {
        r.Vorbereiten(AngezeigteKoepfe(F_, Schluessel));
    });
}

void TRechnungDruck::LayoutVorschau()
{
    ReportBefehl([&] {
        // The window must show a suitable invoice first, since Vorschau takes its record from
        // there.
        if (BelegFuerLayoutZeigen(F_, u"Debitoren-Rechnung"_s, tabelle::DEBRECHHEAD, Schluessel))
            Vorschau();
    });
}

} // namespace korv
