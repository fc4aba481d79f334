/*
 * Builds the report for the current case or for the shown list and sends it to the preview or the
 * printer. Both commands go through Report_TG_Vorbereitung, which reads the cases, settles the
 * design and fills the report, or returns null when the window shows no case. The flag Nur1Vorfall
 * travels from the menu entry through to the reading.
 */
#include "documents/TagesgeschaeftDruck.h"

#include "core/Feldnamen.h"
#include "core/Log.h"
#include "documents/TagesgeschaeftFenster.h"
#include "platform/ui/DialogService.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString SchluesselTagesgeschaeftDruck = feld::TG_ID;

} // namespace

TTagesgeschaeftDruck::TTagesgeschaeftDruck(TFTagesgeschaeft* Fenster)
    : QObject(Fenster), F_(Fenster), Vorschau_(new TBelegVorschau(Fenster, u"Vorschau_TG"_s))
{
    QMenu* Report = F_->BeschriebenesMenue().Report;
    if (!Report)
        return;
    const struct {
        const char16_t* Titel;
        bool Nur1;
    } Teile[] = {{u"Aktueller Datensatz", true}, {u"Auswahl", false}};
    for (const auto& t : Teile) {
        QMenu* m = ReportUntermenue(Report, QString::fromUtf16(t.Titel));
        // A copy, because the lambdas run long after the loop and its table are gone.
        const bool Nur1 = t.Nur1;
        ReportEintrag(m, u"Vorschau"_s, this, [this, Nur1] { LayoutVorschau(Nur1); });
        ReportEintrag(m, u"Drucken"_s, this, [this, Nur1] { Drucken(Nur1, false); })
            ->setObjectName(Nur1 ? u"MI_TG_1DS_Drucken"_s : u"MI_TGListeDrucken"_s);
        ReportEintrag(m, u"Drucken mit Wahl der Standard-Einstellungen"_s, this, [this, Nur1] { Drucken(Nur1, true); })
            ->setObjectName(Nur1 ? u"MI_TG_1DS_DruckenUndWaehlen"_s : u"MI_TGListeDruckenUndWaehlen"_s);
    }
}

std::unique_ptr<TTagesgeschaeftReport> TTagesgeschaeftDruck::Report_TG_Vorbereitung(bool Nur1Vorfall)
{
    // A current case is needed for the whole selection as well. Without one the result is null,
    // and both callers stop there.
    const std::optional<qint64> Aktuell = GezeigterKopf(F_, SchluesselTagesgeschaeftDruck);
    if (!Aktuell)
        return nullptr;
    auto r = std::make_unique<TTagesgeschaeftReport>();
    // Has to come before Wahl(), which draws on the cases read here.
    r->Lesen(AngezeigteKoepfe(F_, SchluesselTagesgeschaeftDruck), *Aktuell, Nur1Vorfall);
    const TTGDruckWahl& w = r->Wahl();
    // Starts as the report's own choice. Where that leaves the question open, Yes, the preselected
    // button, turns it into Bestellung and any other answer keeps it.
    TTGDruckDesign Design = w.Design;
    if (w.LieferantFragen
        && ui::DialogService::ask(TGFrageLieferantenDaten, ui::DialogButton::Yes | ui::DialogButton::No,
                                  ui::DialogKind::Confirmation, {}, ui::DialogButton::Yes)
               == ui::DialogButton::Yes)
        Design = TTGDruckDesign::Bestellung;
    LogZeileSchreiben(u"Report_TG_Vorbereitung: "_s + QString::number(int(Design)), true, 3);
    r->Vorbereiten(Design, F_->Kern().Suchfilter);
    return r;
}

void TTagesgeschaeftDruck::LayoutVorschau(bool Nur1Vorfall)
{
    if (!ReportBefehlMoeglich(F_))
        return;
    ReportBefehl([&] {
        std::unique_ptr<TTagesgeschaeftReport> r = Report_TG_Vorbereitung(Nur1Vorfall);
        if (!r)
            return;
        // Fetched before r is moved away, as the print action needs the report while the preview
        // owns it.
        report::Report* Bericht = &r->Report();
        Vorschau_->Zeigen(std::move(r), [Bericht] {
            ReportBefehl([&] { FensterDrucker(false)(*Bericht, DruckerTagesgeschaeftListe); });
        });
    });
}

void TTagesgeschaeftDruck::Drucken(bool Nur1Vorfall, bool MitWahl)
{
    if (!ReportBefehlMoeglich(F_))
        return;
    ReportBefehl([&] {
        std::unique_ptr<TTagesgeschaeftReport> r = Report_TG_Vorbereitung(Nur1Vorfall);
        // The forced choice asks for the printer every print of the window takes and stores it,
        // so this print and the next ones go where the user just chose.
        if (r)
            FensterDrucker(MitWahl)(r->Report(), DruckerTagesgeschaeftListe);
    });
}

} // namespace korv
