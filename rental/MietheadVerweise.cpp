/*
 * Ties the order window to its invoice, its PDF copies and contact data from the clipboard.
 * Verbinden connects the controls, while KopfGezeigt has to run for each newly shown head because
 * the PDF button depends on that order. The clipboard command fills only the controls and saves
 * nothing itself.
 */
#include "rental/MietheadVerweise.h"

#include "controls/Komponenten.h"
#include "controls/Verweisedit.h"
#include "controls/business/KontaktControls.h"
#include "controls/business/PdfControls.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Mietauftragsregeln.h"
#include "platform/ui/DialogService.h"
#include "rental/FensterVerweise.h"
#include "rental/MietheadFenster.h"
#include "shell/datenfenster/Berichtausgabe.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The rental order's copies are "MA_" + its number.
QString PdfPraefix()
{
    // The check for copies and their display both take the prefix from here; with different ones
    // the button would not match what it opens.
    return u"MA"_s;
}

} // namespace

void TMietheadVerweise::Verbinden(TFmiethead& F)
{
    VerweisEditEinrichten(F.ui.ERechnungsNr, [](const QString& Nr) { ERechnungsNrLeftButtonClick(Nr); });
    // The window is also the context object, so Qt drops the connection with it and the captured
    // reference is not used afterwards.
    QObject::connect(F.ui.B_PDFzeigen, &QAbstractButton::clicked, &F, [&F] { B_PDFzeigenClick(F); });
}

QList<TMenueEintrag> TMietheadVerweise::Menue(TFmiethead* F)
{
    return {{.Menue = u"Extras"_s, .Name = u"KundendatenausZwischenablagelesen1"_s,
             .Text = u"Kundendaten aus Zwischenablage lesen"_s,
             .Ausfuehren = [F] { KundendatenausZwischenablagelesen1Click(*F); }, .Kuerzel = u"Ctrl+K"_s}};
}

void TMietheadVerweise::KopfGezeigt(TFmiethead& F)
{
    // A new order being entered has no copies yet: the row under it is not the one shown.
    const TActionQuelle AQ = F.Kopfzeilen().AQ;
    const std::optional<qint64> ID = AQ == AQ_Neu ? std::nullopt : GezeigterKopf(&F, feld::MIH_ID);
    // Without a key the button is hidden explicitly, or it would keep the state of the order shown
    // before.
    if (ID)
        CheckPDFvorhanden(F.ui.B_PDFzeigen, PdfPraefix(), *ID);
    else
        F.ui.B_PDFzeigen->hide();
}

void TMietheadVerweise::ERechnungsNrLeftButtonClick(const QString& RechnungsNr)
{
    DatensatzImFensterZeigen(VerweisRechnung, RechnungsNr);
}

void TMietheadVerweise::B_PDFzeigenClick(TFmiethead& F)
{
    if (const std::optional<qint64> ID = GezeigterKopf(&F, feld::MIH_ID))
        PDFAnzeigen(PdfPraefix(), *ID, &F, F.ui.B_PDFzeigen);
}

void TMietheadVerweise::KundendatenausZwischenablagelesen1Click(TFmiethead& F)
{
    const TActionQuelle AQ = F.Kopfzeilen().AQ;
    // Only while an order is being entered or changed are there values to fill; an order merely
    // shown is refused before the clipboard is read.
    if (AQ != AQ_Neu && AQ != AQ_Aendern) {
        ui::DialogService::information(
            MeldungMitWerten(u"Nur möglich, wenn ein @@ gerade neu angelegt oder geändert wird."_s, u"Mietauftrag"_s));
        return;
    }
    TKontaktAusClipboard d;
    KontaktdatenAusClipboard(&F, d);
    // First name, name and day are worked out together from the raw parts, so they are taken from
    // k below and the other values straight from d.
    const TKundeAusZwischenablage k = KundeAusZwischenablage(d.Vorname, d.Name, d.Termin);
    // Each value goes into its control as if typed, which makes it the order's value. A part the
    // clipboard did not hold leaves what the user entered.
    const auto Setzen = [](QWidget* Control, const QString& Wert) {
        if (TextNichtLeer(Wert))
            ControlWertSetzen(Control, Wert);
    };
    Setzen(F.ui.Cob_KontaktAnrede, d.Anrede);
    Setzen(F.ui.E_KontaktVorname, k.Vorname);
    Setzen(F.ui.E_Kontaktname, k.Name);
    Setzen(F.ui.E_KontaktAdresse1, d.Adresse);
    Setzen(F.ui.E_KontaktPLZ, d.PLZ);
    Setzen(F.ui.E_KontaktOrt, d.Ort);
    Setzen(F.ui.E_KontaktRgName1, d.Firma);
    Setzen(F.ui.E_KontaktFestnetz, d.Festnetz);
    Setzen(F.ui.E_KontaktMobil, d.Mobil);
    Setzen(F.ui.E_KontaktMail, d.Mail);
    // Tested outside Setzen, because the added quotes would make even an empty area count as
    // filled. The text " Nord " is set as "Nord", quotes included.
    if (TextNichtLeer(d.Bereich))
        ControlWertSetzen(F.ui.CLBBereich, u'"' + TextTrimmen(d.Bereich) + u'"');
    Setzen(F.ui.M_Info_Annahme, d.Bemerkung);
    // A day of 0 means no usable date was found, and both date boxes keep their values. Otherwise
    // start and end get the same day: 45000 goes into both.
    if (k.Tag > 0) {
        F.ui.DTPstartdatum->hidePopup();
        ControlWertSetzen(F.ui.DTPstartdatum, k.Tag);
        ControlWertSetzen(F.ui.DTPzieldatum, k.Tag);
        DatumsPickerFormatSetzen(F.ui.DTPstartdatum, true);
    }
}

} // namespace korv
