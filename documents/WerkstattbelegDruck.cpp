/*
 * Fills the report menu of the order or quote window and carries out its print, preview and PDF
 * commands. Commands for a single document first make sure that a report is possible and fetch the
 * ID of the head shown. Printing then runs through BelegDrucken, which reads the old print stamp,
 * prints and passes both stamps on; a print from the preview stamps by itself, and list reports
 * set no stamp. IstAuftrag separates the two kinds of window: PDF, pick-up note and the shortcuts
 * exist for orders only.
 */
#include "documents/WerkstattbelegDruck.h"

#include "controls/business/PdfControls.h"
#include "core/Feldnamen.h"
#include "database/datenfenster/Datenmenge.h"
#include "documents/WerkstattbelegFenster.h"
#include "platform/print/ReportPreview.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The check for an existing PDF and its display both use this prefix with the order's ID. They
// must agree, or the button would stand for another file than the one it opens.
const QString PdfPraefix = u"AU"_s;

} // namespace

// IstAuftrag() already reads F_ in the initializer list, so F_ has to stay declared ahead of
// Vorschau_.
TWerkstattbelegDruck::TWerkstattbelegDruck(TWerkstattbelegFenster* Fenster, TKopfSchreiber Schreiben)
    : QObject(Fenster), F_(Fenster), Schreiben_(std::move(Schreiben)),
      Vorschau_(new TBelegVorschau(Fenster, IstAuftrag() ? u"Vorschau_Auftrag"_s : u"Vorschau_Angebot"_s))
{
    // A window left without its description (no VAT rates) has nothing to print.
    if (!F_->Kern().KopfTabelle())
        return;
    MenueVerbinden();
    if (!IstAuftrag())
        return;
    if (auto* b = F_->findChild<QAbstractButton*>(u"B_PDFzeigen"_s)) {
        connect(b, &QAbstractButton::clicked, this, [this] { PdfZeigen(); });
        // Hidden until a shown order has been checked by PdfButtonZeigen.
        b->hide();
    }
    // The button follows the shown order.
    if (data::Dataset* q = F_->Kopf().FDQ) {
        connect(q, &data::Dataset::afterScroll, this, [this] { PdfButtonZeigen(); });
        connect(q, &data::Dataset::afterOpen, this, [this] { PdfButtonZeigen(); });
    }
}

bool TWerkstattbelegDruck::IstAuftrag() const
{
    return F_->Namen().Art == TBelegArt::Auftrag;
}

// Lets the same code address the head columns of orders and quotes, for instance the ID.
QString TWerkstattbelegDruck::Feld(const QString& Rest) const
{
    return F_->Namen().Praefix + Rest;
}

// The two stamp columns differ in more than their prefix, so Feld() cannot form them.
QString TWerkstattbelegDruck::StempelFeld() const
{
    return IstAuftrag() ? feld::WSA_LetzterDruck_DT : feld::ANG_LetzterDruck;
}

void TWerkstattbelegDruck::MenueVerbinden()
{
    QMenu* Report = F_->BeschriebenesMenue().Report;
    // Without a report menu the shortcuts are not created either.
    if (!Report)
        return;
    QMenu* Beleg = ReportUntermenue(Report, IstAuftrag() ? u"Auftrag"_s : u"Angebot"_s);
    ReportEintrag(Beleg, u"Vorschau"_s, this, [this] { Vorschau(TAuftragsdruck::Auftrag); });
    QAction* Drucken1 = ReportEintrag(Beleg, u"Drucken"_s, this, [this] { Drucken(false); });
    ReportEintrag(Beleg, u"Drucken mit Wahl der Standard-Einstellungen"_s, this, [this] { Drucken(true); });
    QMenu* Auswahl = ReportUntermenue(Report, u"Auswahl"_s);
    ReportEintrag(Auswahl, u"Vorschau"_s, this, [this] { ListeVorschau(); });
    ReportEintrag(Auswahl, u"Drucken"_s, this, [this] { ListeDrucken(false); });
    ReportEintrag(Auswahl, u"Drucken mit Wahl der Standard-Einstellungen"_s, this, [this] { ListeDrucken(true); });
    // A quote's menu is complete at this point.
    if (!IstAuftrag())
        return;
    ReportEintrag(Beleg, u"Als PDF speichern und anzeigen"_s, this, [this] { AlsPdfSpeichern(); });
    QMenu* Abholschein = ReportUntermenue(Report, u"Abholschein"_s);
    ReportEintrag(Abholschein, u"Vorschau"_s, this, [this] { Vorschau(TAuftragsdruck::Abholschein); });
    ReportEintrag(Abholschein, u"Drucken"_s, this, [this] { AbholscheinDrucken(); });
    // Ctrl+P (shown at the item) and Ctrl+F1 are the window's own shortcut: a print started by
    // them may add the pick-up note, a click on the item never does. The item's key works only
    // inside its open menu, so that the two never compete.
    Drucken1->setShortcutContext(Qt::WidgetShortcut);
    for (const QKeySequence& k : {QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_F1)}) {
        auto* s = new QShortcut(k, F_);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this] { DruckenUeberShortcut(); });
    }
}

void TWerkstattbelegDruck::Stempeln(std::optional<double> Vorher, std::optional<double> Nachher)
{
    LetztenDruckStempeln(F_, Schreiben_, StempelFeld(), Vorher, Nachher);
}

void TWerkstattbelegDruck::DruckenUeberShortcut()
{
    // Drucken takes no argument for the trigger, so the flag carries it. It is set directly before
    // the call that consumes it.
    DruckaufrufUeberShortcut = true;
    Drucken(false);
}

// Befehl runs only if a report is possible and a head is shown; otherwise it is skipped, and
// callers get no result telling them so.
void TWerkstattbelegDruck::MitGezeigtemBeleg(const std::function<void(qint64)>& Befehl)
{
    if (!ReportBefehlMoeglich(F_))
        return;
    ReportBefehl([&] {
        if (const std::optional<qint64> ID = GezeigterKopf(F_, Feld(u"ID"_s)))
            Befehl(*ID);
    });
}

void TWerkstattbelegDruck::BelegDrucken(const std::function<TDruckErgebnis(qint64, std::optional<double>)>& Drucken)
{
    MitGezeigtemBeleg([&](qint64 ID) {
        // The stamp the row holds decides whether the order was ever printed.
        const std::optional<double> Vorher = GezeigterZeitwert(F_, StempelFeld());
        Stempeln(Vorher, Drucken(ID, Vorher).LetzterDruck);
    });
}

void TWerkstattbelegDruck::Drucken(bool MitWahl)
{
    const TDruckAusloeser Ausloeser = DruckaufrufUeberShortcut ? TDruckAusloeser::Tastenkuerzel : TDruckAusloeser::Menue;
    // Cleared before anything can end the command early. Otherwise a shortcut print that was
    // refused would make the next print from the menu count as one by shortcut.
    DruckaufrufUeberShortcut = false;
    BelegDrucken([&](qint64 ID, std::optional<double> Vorher) {
        // Only an order is told the trigger, since it alone may add the pick-up note.
        return IstAuftrag() ? AuftragDrucken(ID, Vorher, Ausloeser, FensterDrucker(MitWahl), DruckJetzt())
                            : AngebotDrucken(ID, Vorher, FensterDrucker(MitWahl), DruckJetzt());
    });
}

void TWerkstattbelegDruck::AbholscheinDrucken()
{
    BelegDrucken([](qint64 ID, std::optional<double> Vorher) {
        // The result starts with the old stamp. If the preparation fails or nothing is printed, it
        // goes back unchanged; only a completed print replaces it.
        TDruckErgebnis e{{}, Vorher};
        TAuftragsReport r;
        if (r.Vorbereiten(ID, TAuftragsdruck::Abholschein) && FensterDrucker(false)(r.Report(), DruckerAuftrag))
            e.LetzterDruck = LetzterDruckNach(TDruckausgang::Gedruckt, Vorher, DruckJetzt());
        return e;
    });
}

// Druck chooses between order and pick-up note and has no effect for a quote. Exactly one of the
// two report pointers gets filled, and r refers to the report inside it.
void TWerkstattbelegDruck::Vorschau(TAuftragsdruck Druck)
{
    MitGezeigtemBeleg([&](qint64 ID) {
        report::Report* r = nullptr;
        std::unique_ptr<TAuftragsReport> Auftrag;
        std::unique_ptr<TAngebotsReport> Angebot;
        if (IstAuftrag()) {
            Auftrag = std::make_unique<TAuftragsReport>();
            if (!Auftrag->Vorbereiten(ID, Druck))
                return;
            r = &Auftrag->Report();
        } else {
            Angebot = std::make_unique<TAngebotsReport>();
            if (!Angebot->Vorbereiten(ID))
                return;
            r = &Angebot->Report();
        }
        // Printing from the preview is a print: it stamps the document it shows, when the window
        // still shows that document (otherwise the stamp would land on another row).
        const qint64 Gezeigt = ID;
        // The preview calls this after the function has returned, so r and the ID are captured by
        // value. r stays valid through the moves below, because moving a unique_ptr leaves its
        // object in place; the report must live as long as the preview can print.
        auto DruckAusVorschau = [this, r, Gezeigt] {
            ReportBefehl([&] {
                const bool Gedruckt = FensterDrucker(false)(*r, DruckerAuftrag);
                // If no head is shown any more, the empty optional is unequal to Gezeigt, and the
                // print stays without a stamp.
                if (!Gedruckt || GezeigterKopf(F_, Feld(u"ID"_s)) != Gezeigt)
                    return;
                // Read at the time of printing, because the document may have been printed again
                // since the preview was opened.
                const std::optional<double> Vorher = GezeigterZeitwert(F_, StempelFeld());
                Stempeln(Vorher, DruckJetzt());
            });
        };
        if (Auftrag)
            Vorschau_->Zeigen(std::move(Auftrag), DruckAusVorschau);
        else
            Vorschau_->Zeigen(std::move(Angebot), DruckAusVorschau);
    });
}

void TWerkstattbelegDruck::ListeVorschau()
{
    // Takes the heads displayed in the window, not just the current one. Passing Vorschau_ asks
    // for the preview, while ListeDrucken passes nullptr.
    ListeAusgeben<TWerkstattlisteReport>(F_, Vorschau_, DruckerAuftragListe, false, [this](TWerkstattlisteReport& r) {
        r.Vorbereiten(F_->Namen().Art, AngezeigteKoepfe(F_, Feld(u"ID"_s)));
    });
}

void TWerkstattbelegDruck::ListeDrucken(bool MitWahl)
{
    ListeAusgeben<TWerkstattlisteReport>(F_, nullptr, DruckerAuftragListe, MitWahl, [this](TWerkstattlisteReport& r) {
        r.Vorbereiten(F_->Namen().Art, AngezeigteKoepfe(F_, Feld(u"ID"_s)));
    });
}

void TWerkstattbelegDruck::AlsPdfSpeichern()
{
    // Unsaved input: silently nothing, the copy would not show it.
    if (!IstAuftrag() || !ReportBefehlMoeglich(F_, false))
        return;
    ReportBefehl([&] {
        const std::optional<qint64> ID = GezeigterKopf(F_, Feld(u"ID"_s));
        if (!ID)
            return;
        QString Pfad;
        AuftragAlsPdfSpeichern(*ID, true, Pfad);
        // Saving the PDF moves no row, so the button has to be checked here for the new file.
        PdfButtonZeigen();
    });
}

void TWerkstattbelegDruck::PdfButtonZeigen()
{
    auto* b = F_->findChild<QAbstractButton*>(u"B_PDFzeigen"_s);
    if (!b)
        return;
    // Without a shown order there is no ID to check, and a button left visible would belong to the
    // previous row.
    const std::optional<qint64> ID = GezeigterKopf(F_, Feld(u"ID"_s));
    if (ID)
        CheckPDFvorhanden(b, PdfPraefix, *ID);
    else
        b->hide();
}

void TWerkstattbelegDruck::PdfZeigen()
{
    if (const std::optional<qint64> ID = GezeigterKopf(F_, Feld(u"ID"_s)))
        PDFAnzeigen(PdfPraefix, *ID, F_, F_->findChild<QAbstractButton*>(u"B_PDFzeigen"_s));
}

void TWerkstattbelegDruck::LayoutVorschau()
{
    // A window without its description got no menu in the constructor, and it has no layout to
    // preview either.
    if (!F_->Kern().KopfTabelle())
        return;
    // Vorschau enters ReportBefehl again through MitGezeigtemBeleg, so the calls are nested here.
    ReportBefehl([&] {
        if (BelegFuerLayoutZeigen(F_, F_->Namen().NamensTeil, F_->Namen().Kopf, Feld(u"ID"_s)))
            Vorschau(TAuftragsdruck::Auftrag);
    });
}

} // namespace korv
