/*
 * Drives the article window: it gives the base form a description of tables, bindings, lists, menu
 * and reactions, and the base calls back through the overrides for list contents, default values,
 * checks and row changes. The article list is the head table; sale prices, purchase prices and
 * start articles hang below it and are told apart by the address of their table object. The group
 * text decides which property edits show and which keys they take, so each place that changes the
 * group also calls ZusatzEigenschaftenZeigen. On the sale page NettoBruttoUSt_Berechnen ties
 * gross, net, VAT name and start day together, and its callers only say which price leads.
 */
#include "masterdata/Artikel.h"

#include "core/Feldnamen.h"
#include "controls/FensterRegister.h"

#include "controls/CheckListeZeichnen.h"
#include "controls/Baeume.h"
#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/Fenster.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "core/Zahlen.h"
#include "controls/ZahlenEdits.h"
#include "controls/business/UStPreisControls.h"
#include "controls/business/ZeitraumControls.h"
#include "database/binding/DatControlRec.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/ArtikelAbfragen.h"
#include "database/queries/Datenbankzugriff.h"
#include "controls/binding/Eingabehilfen.h"
#include "database/business/ArtikelRegeln.h"
#include "database/business/Artikelstamm.h"
#include "database/business/Baumspeicher.h"
#include "database/business/UStPreise.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/business/Zeitraeume.h"
#include "database/settings/EinstellLib.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/einstellungen/Filterbuttons.h"
#include "masterdata/ArtikelImport.h"
#include "masterdata/Artikelgruppen.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QMouseEvent>
#include <QToolButton>

#include <array>
#include <cmath>
#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
// Limit in characters for all checked properties joined by ", ", so the separators count too;
// EigenschaftenGeklickt takes back a tick that would exceed it.
constexpr int FeldLaengeEigenschaften = 300;

// A picker day of 1 or less is no day.
double PickerTag(const ui::DateTimePicker* p)
{
    // A missing picker counts as having no day either, and the time of day is dropped: 45000.75
    // gives 45000, while 1.0 and 0.5 both give 0. Callers can therefore test for less than 1 or
    // pass the 0 on as "no day".
    const double v = p ? p->value() : 0.0;
    return v > 1.0 ? std::floor(v) : 0.0;
}

// Reads a yes/no setting of the current user. A setting that cannot be read counts as no, so what
// depends on it, such as hiding the purchase prices, happens only when it was switched on.
bool Benutzereinstellung(const QString& Key)
{
    QVariant Wert;
    if (!EinstellungLesen(BereichAktuellerBenutzer, Key, Wert))
        return false;
    return WertIstWahr(Wert);
}

// The window as the base reads it: its four tables with the bindings that differ from the
// controls' names, the unit list and the menu with the window's own items.
TFensterBeschreibung ArtikelBeschreibung(TF_Artikel* F, QList<TReaktion> Reaktionen)
{
    // The price lines: their controls carry the table's word ("E_ArtikelVK_AbMenge"), their
    // audit edits the short one ("E_ArtVK_ELastChange_User"); the validity pickers and the price
    // are named otherwise.
    const auto Preise = [](TTabellenName Tabelle, const QString& Wort, const QString& P, const QString& Kurz,
                           QList<TFeldBeschreibung> Eigene) {
        // The parts combine into names. For the sale prices, Wort "ArtikelVK", P "ARTVK_" and Kurz
        // "VK" bind the field ARTVK_AbDatum to DTP_ArtikelVK_GueltigAb and put the focus on
        // E_ArtikelVK_VK. Renaming a control in the form breaks its binding without a compile
        // error, because the names are plain strings.
        QList<TFeldBeschreibung> Felder = {
            {.Feld = TFeldName::Zusammengesetzt(P + u"AbDatum"_s), .Control = u"DTP_"_s + Wort + u"_GueltigAb"_s},
            {.Feld = TFeldName::Zusammengesetzt(P + u"BisDatum"_s), .Control = u"DTP_"_s + Wort + u"_GueltigBis"_s},
            {.Feld = TFeldName::Zusammengesetzt(P + u"AbMenge"_s), .Control = u"E_"_s + Wort + u"_AbMenge"_s}};
        // Price and supplier fields differ between sale and purchase, so they come from the caller
        // and follow the three shared fields.
        Felder << Eigene;
        return ZeilenTabelle(u"A_"_s + Wort + u"_@@"_s, u"B_"_s + Kurz + u"_@@"_s,
                             {.Tabelle = Tabelle,
                              .FocusControl = u"E_"_s + Wort + u"_"_s + Kurz,
                              .Vorsatz = Wort + u"_"_s,
                              .Felder = std::move(Felder),
                              .StempelVorsatz = u"E_Art"_s + Kurz + u"_"_s});
    };
    // Controls are named by their object names here, so the description must agree with the form.
    // The start article entry in the menu keeps the plain pointer F and may only run while the
    // window exists; the two import entries are free functions and need no window.
    return {.Tabellen =
                {KopfTabelle({.Tabelle = tabelle::ARTIKEL,
                              .FocusControl = u"E_Bezeichnung1"_s,
                              .Felder = {{.Feld = feld::ART_ArtikelgruppeID, .Control = u"E_Artikelgruppe"_s,
                                          .LookupKey = feld::AGR_ID, .LookupResult = feld::AGR_Text},
                                         {.Feld = feld::ART_HauptlieferantID, .Control = u"E_Hauptlieferant"_s,
                                          .LookupKey = feld::LFT_Kontakt_ID, .LookupResult = feld::LFT_Kurzname},
                                         // Set by the program when it generated the EAN-13, shown nowhere.
                                         {.Feld = feld::ART_BarcodeEAN13Erzeugt},
                                         {.Feld = feld::ART_Einheit, .Control = u"Cob_Einheit"_s},
                                         {.Feld = feld::ART_Lagerbestand, .Control = u"E_Bestand"_s},
                                         {.Feld = feld::ART_LagerbestandInteger, .Control = u"CB_BestandInteger"_s},
                                         {.Feld = feld::ART_LagerbestandDT, .Control = u"E_BestandDT"_s}}}),
                 Preise(tabelle::ARTIKELVK, u"ArtikelVK"_s, u"ARTVK_"_s, u"VK"_s,
                        {{.Feld = feld::ARTVK_Preis, .Control = u"E_ArtikelVK_VK"_s},
                         {.Feld = feld::ARTVK_StreichPreis, .Control = u"E_ArtikelVK_Streichpreis"_s}}),
                 Preise(tabelle::ARTIKELEK, u"ArtikelEK"_s, u"ARTEK_"_s, u"EK"_s,
                        {{.Feld = feld::ARTEK_Preis, .Control = u"E_ArtikelEK_EK"_s},
                         {.Feld = feld::ARTEK_Lieferant, .Control = u"E_ArtikelEK_Lieferant"_s,
                          .LookupKey = feld::LFT_Kontakt_ID, .LookupResult = feld::LFT_Kurzname},
                         {.Feld = feld::ARTEK_LieferantBestNr, .Control = u"E_ArtikelEK_LieferantBestNr"_s}}),
                 ZeilenTabelle(u"A_ArtIniWSauftag_@@"_s, u"B_IniAuftrag_@@"_s,
                               {.Tabelle = tabelle::ARTINIAUFTRAG,
                                .FocusControl = u"E_ArtIniAuftrag_Menge"_s,
                                .Vorsatz = u"ArtIniAuftrag_"_s,
                                .Felder = {{.Feld = feld::ARTINIWSA_Menge, .Control = u"E_ArtIniAuftrag_Menge"_s}}})},
            .Listen = {{.Control = u"Cob_Einheit"_s,
                        .Bereich = u"Basis"_s,
                        .Schluessel = u"Basis_Artikel_Einheiten"_s,
                        .StilSchluessel = u"Basis_Artikel_Einheiten_Beliebig"_s,
                        .Zusammenfuehren = true}},
            .Menue = {.Anlegen = true,
                      .Eintraege = {{u"Suchen"_s, u"AlleAuftragStartartikel"_s, u"Alle Werkstattauftrag-Startartikel"_s,
                                     [F] { F->AlleAuftragStartartikel(); }},
                                    {u"Datei"_s, u"ArtikelausTextdateiimportierenaktualisieren1"_s,
                                     u"Artikel aus Textdatei importieren/aktualisieren"_s,
                                     ArtikelausTextdateiimportierenaktualisieren},
                                    {u"Datei"_s, u"ArtikelausfrühererKorvantisVersionbis4importieren1"_s,
                                     u"Artikel aus früherer Korvantis-Version (bis 4) importieren"_s,
                                     ArtikelausfrhererKorvantisVersionbis4importieren}}},
            // The net prices are not every user's business.
            .Verbergen = {{.Art = TVerborgeneWerte::Netto,
                           .Schluessel = u"User_ART_NettoVerbergen"_s,
                           .Controls = {u"E_ArtikelVK_VK_Netto"_s, u"L_ArtikelVK_VK_Netto"_s, u"E_VK1_aktuell_Netto"_s,
                                        u"L_VK1_aktuell_Netto"_s}}},
            .Reaktionen = std::move(Reaktionen),
            .Tastenfilter = {{.Controls = {u"E_ArtikelVK_VK"_s, u"E_ArtikelVK_VK_Netto"_s, u"E_ArtikelVK_Streichpreis"_s,
                                           u"E_ArtikelEK_EK"_s, u"E_ArtIniAuftrag_Menge"_s,
                                           u"E_ArtIniAuftrag_PreisBrutto"_s}},
                             {.Controls = {u"E_ArtikelVK_AbMenge"_s, u"E_ArtikelEK_AbMenge"_s},
                              .Art = TTastenArt::Ganzzahl}},
            // The validity pickers show "?" until a price row gives them a day.
            .Datumsformate = {{{u"DTP_ArtikelVK_GueltigAb"_s, u"DTP_ArtikelVK_GueltigBis"_s,
                                u"DTP_ArtikelEK_GueltigAb"_s, u"DTP_ArtikelEK_GueltigBis"_s},
                               u"?"_s}},
            .NurAnzeige = {u"E_ArtikelVK_VK_UST"_s},
            .Schreibgeschuetzt = {u"E_VK1_aktuell_Brutto"_s, u"E_Streichpreis_aktuell"_s, u"E_VK1_aktuell_Netto"_s}};
}

} // namespace

// Builds the window in a fixed order: controls, description, group tree, key filters, event
// filters, and the closing step of the description last.
TF_Artikel::TF_Artikel()
{
    // Comes first because everything below uses the created controls; Reaktionen() already asks
    // the edits for their object names while the description is being put together.
    ui.setupUi(this);
    BeschreibungLesen(ArtikelBeschreibung(this, Reaktionen()));
    // The purchase prices are not every user's business either: their page goes.
    if (Benutzereinstellung(u"User_ART_EKsVerbergen"_s))
        ui.PC->setTabVisible(ui.PC->indexOf(ui.TS_ArtikelEK), false);

    // The group tree: a double click takes the group.
    ui.TV->setToolTip(ui.TV->toolTip() + u"\r\nKlick auf das Kreuz links zeigt die Untereinträge"_s);
    // A group tree that cannot be loaded is only logged, so the window still opens and the group
    // can be chosen by the right button of its edit.
    try {
        TreeViewAusBlobDivLaden(*ui.TV, BlobDivBaumArtikelgruppen);
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"Artikel: Artikelgruppen-Baum: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    ui.TV->sortItems(0, Qt::AscendingOrder);
    connect(ui.TV, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* k) {
        if (!k)
            return;
        // The text has to be in the edit before the next call, since ZusatzEigenschaftenZeigen
        // looks the group up by what the edit holds.
        ui.E_Artikelgruppe->setText(k->text(0));
        ZusatzEigenschaftenZeigen();
    });

    // A property of numbers only takes number keys: which property an edit holds follows the
    // group.
    for (int n = 1; n <= ZusatzAnzahl; ++n)
        TastenfilterSetzen(
            EigenschaftEdit(n),
            [](QObject* s, QChar& t, bool m) {
                // The tag is 1 for a numeric property and is written by ZusatzEigenschaftenZeigen.
                // It is read at each key, so the filter is installed once and still follows a
                // change of group; with another tag each key passes unchanged.
                if (ControlTag(s) == 1)
                    TasteNurDezimalzahl(s, t, m);
            },
            true);
    // The minimum stock takes a fraction unless the article's stock is counted in whole numbers.
    TastenfilterSetzen(
        ui.E_Meldebestand,
        [this](QObject* s, QChar& t, bool m) {
            // Asked at each key and not once at the start, because the answer belongs to the
            // article in the bound controls and changes with it.
            QVariant Ganz;
            ControlRecWert(Kern().FormRecArr, feld::ART_LagerbestandInteger, false, Ganz);
            if (WertIstWahr(Ganz))
                TasteNurGanzzahl(s, t, m);
            else
                TasteNurDezimalzahl(s, t, m);
        },
        true);

    // The property check list: checked entries drawn bold, the field's capacity kept.
    CLB_OwnerDrawEinrichten(ui.CLB_Eigenschaften);
    // The handler sorts out the ticks set by the program itself, so the connection can stay in
    // place while the list is filled.
    connect(ui.CLB_Eigenschaften, &ui::CheckListBox::checkChanged, this,
            [this](int i, bool c) { EigenschaftenGeklickt(i, c); });
    // Keys of their own in the validity pickers.
    for (ui::DateTimePicker* p : {ui.DTP_ArtikelVK_GueltigAb, ui.DTP_ArtikelVK_GueltigBis, ui.DTP_ArtikelEK_GueltigAb,
                                  ui.DTP_ArtikelEK_GueltigBis})
        p->installEventFilter(this);
    // The ten filter buttons: left and right mouse button each run a filter of their own.
    for (int i = 1; i <= 10; ++i) {
        // The number is padded to two digits, so the names run from BB_Filter_AR01 to
        // BB_Filter_AR10. A button absent from the form is skipped.
        auto* bb = findChild<QToolButton*>(u"BB_Filter_AR%1"_s.arg(i, 2, 10, QLatin1Char('0')));
        if (!bb)
            continue;
        FilterButton_Einstellen(bb, true);
        // A tool button's clicked signal comes only for the left mouse button, so the right one is
        // caught in eventFilter, which then handles both.
        bb->installEventFilter(this);
    }

    BeschreibungAbschliessen();
}

// Builds the answers to control events as a list of control name, event and function. It is called
// from the constructor after setupUi, but the functions run later and reach the window through the
// captured this.
QList<TReaktion> TF_Artikel::Reaktionen()
{
    using enum TEreignis;
    QList<TReaktion> r = {
        // Group: the left button opens the group, the right one chooses one.
        {u"E_Artikelgruppe"_s, KnopfLinks, [this] { TF_Artikelgruppen::ArtikelgruppeZeigen(ui.E_Artikelgruppe->text()); }},
        {u"E_Artikelgruppe"_s, KnopfRechts,
         [this] {
             // The right button is the second way to choose a group besides the tree, so the
             // property edits are brought in line here as well.
             EditLookup(ui.E_Artikelgruppe, feld::AGR_Text, false);
             ZusatzEigenschaftenZeigen();
         }},
        {u"E_Hauptlieferant"_s, KnopfRechts,
         [this] {
             // The text already in the edit goes along as the filter value, so what the user typed
             // takes part in the lookup.
             EditLookupMitFilter(ui.E_Hauptlieferant, feld::LFT_Kurzname, feld::LFT_Kurzname, ui.E_Hauptlieferant->text(),
                                 false);
         }},
        // EAN-13: a typed number is no longer one the program generated.
        {u"E_BarcodeEAN13"_s, Getippt,
         [this] { ControlRecWertSetzen(Kern().FormRecArr, feld::ART_BarcodeEAN13Erzeugt, false, true); }},
        {u"B_BarcodeErzeugen"_s, Geklickt, [this] { BarcodeErzeugen(); }},
        // Sale page: gross, net and VAT follow the field being typed; only the gross price is
        // stored, the net price is a way to type it.
        {u"E_ArtikelVK_VK"_s, Getippt, [this] { NettoBruttoUSt_Berechnen(false); }},
        {u"E_ArtikelVK_VK"_s, Verlassen,
         [this] {
             // Formatting comes first, so that the net price and the VAT are computed from the
             // text that finally stands in the edit.
             EditBetragFormatieren(ui.E_ArtikelVK_VK);
             NettoBruttoUSt_Berechnen(false);
         }},
        {u"E_ArtikelVK_VK_Netto"_s, Getippt, [this] { NettoBruttoUSt_Berechnen(true); }},
        {u"E_ArtikelVK_VK_Netto"_s, Verlassen, [this] { NettoBruttoUSt_Berechnen(true); }},
        {u"E_ArtikelEK_EK"_s, Verlassen, [this] { EditBetragFormatieren(ui.E_ArtikelEK_EK); }},
        {u"E_ArtIniAuftrag_PreisBrutto"_s, Verlassen, [this] { EditBetragFormatieren(ui.E_ArtIniAuftrag_PreisBrutto); }},
        {u"E_ArtikelVK_USTbezeichnung"_s, KnopfRechts,
         [this] {
             // Recomputed only when the lookup reports a choice, and from the gross side: the
             // gross price is the stored one and must stay, while net price and VAT adapt to the
             // new rate.
             if (EditLookup(ui.E_ArtikelVK_USTbezeichnung, feld::UST_Bezeichnung, true))
                 NettoBruttoUSt_Berechnen(false);
         }},
        {u"E_ArtikelEK_Lieferant"_s, KnopfRechts, [this] {
             EditLookupMitFilter(ui.E_ArtikelEK_Lieferant, feld::LFT_Kurzname, feld::LFT_Kurzname,
                                 ui.E_ArtikelEK_Lieferant->text(), false);
             ui.E_ArtikelEK_Lieferant->setFocus();
         }}};
    // The edit is captured by value, so each reaction keeps its own one after the loop has ended;
    // the reaction's control name is taken from the same edit and cannot drift from it.
    for (ui::ButtonedEdit* e :
         {ui.E_Bezeichnung1, ui.E_Bezeichnung2, ui.E_Bezeichnung3, ui.E_Hersteller, ui.E_OriginalNr, ui.E_EigeneNr})
        r << TReaktion{e->objectName(), KnopfRechts, [this, e] { LookupZuControl(e, Kern().FormRecArr); }};
    // The loop stays within 1 to ZusatzAnzahl, the range in which EigenschaftEdit returns an edit,
    // so the result is used without a null check.
    for (int n = 1; n <= ZusatzAnzahl; ++n)
        r << TReaktion{EigenschaftEdit(n)->objectName(), KnopfRechts,
                       [this, e = EigenschaftEdit(n)] { Eigenschaften_Selektieren(e); }};
    // A validity day changed keeps the period of its price row in order.
    for (ui::DateTimePicker* p : {ui.DTP_ArtikelVK_GueltigAb, ui.DTP_ArtikelVK_GueltigBis})
        r << TReaktion{p->objectName(), Geaendert, [this, p] {
                           // Both pickers pass the same pair in the order from, to; the changed
                           // one comes separately so that the handler knows which of them to
                           // correct.
                           PickerGeaendert(p, ui.DTP_ArtikelVK_GueltigAb, ui.DTP_ArtikelVK_GueltigBis, true);
                       }};
    // The same for the purchase prices, but with false at the end: that page has no net price or
    // VAT to recompute after a change of day.
    for (ui::DateTimePicker* p : {ui.DTP_ArtikelEK_GueltigAb, ui.DTP_ArtikelEK_GueltigBis})
        r << TReaktion{p->objectName(), Geaendert, [this, p] {
                           PickerGeaendert(p, ui.DTP_ArtikelEK_GueltigAb, ui.DTP_ArtikelEK_GueltigBis, false);
                       }};
    return r;
}

TF_Artikel* TF_Artikel::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_Artikel>(FormImHintergrund);
}

// The text goes through a number and back, so "007" asks for article 7. Besides letters and
// negative numbers, a value too large for an int is dropped as well, because toInt then reports
// failure. Zero passes the check.
void TF_Artikel::ArtikelZeigen(const QString& ID_text)
{
    const QString t = TextTrimmen(ID_text);
    if (t.isEmpty())
        return;
    bool ok = false;
    const int ID = t.toInt(&ok);
    if (!ok || ID < 0)
        return;
    // A window that is already open is reused, so a call from elsewhere moves that window to the
    // requested article and opens no second one.
    TF_Artikel* f = FensterRegister::Offen<TF_Artikel>();
    if (!f)
        f = Fensterzeigen(false);
    f->DatensatzMitIdZeigen(QString::number(ID));
}

// These three return references to the base's own table objects. StandardWerte, NeuPruefen and
// NachGridKlick compare them by address, so they must never return copies.
TDatenfensterTabelle& TF_Artikel::VK() { return TabelleDerListe(ui.DBG_ArtikelVK); }
TDatenfensterTabelle& TF_Artikel::EK() { return TabelleDerListe(ui.DBG_ArtikelEK); }
TDatenfensterTabelle& TF_Artikel::Ini() { return TabelleDerListe(ui.DBG_ArtIniAuftrag); }

// Properties are numbered from 1, as in the group's fields AGR_Eigenschaft1 and following, and the
// array is indexed from 0; its order is the numbering. A number outside the range gives null.
ui::ButtonedEdit* TF_Artikel::EigenschaftEdit(int n) const
{
    const std::array<ui::ButtonedEdit*, ZusatzAnzahl> e = {
        ui.E_Eigenschaft1, ui.E_Eigenschaft2, ui.E_Eigenschaft3,  ui.E_Eigenschaft4,
        ui.E_Eigenschaft5, ui.E_Eigenschaft6, ui.E_Eigenschaft7,  ui.E_Eigenschaft8,
        ui.E_Eigenschaft9, ui.E_Eigenschaft10, ui.E_Eigenschaft11, ui.E_Eigenschaft12};
    return n >= 1 && n <= ZusatzAnzahl ? e[size_t(n - 1)] : nullptr;
}

// Must list the labels in the same order as EigenschaftEdit lists the edits, or a property name
// would stand beside the wrong value.
QLabel* TF_Artikel::EigenschaftLabel(int n) const
{
    const std::array<QLabel*, ZusatzAnzahl> l = {
        ui.L_Eigenschaft1, ui.L_Eigenschaft2, ui.L_Eigenschaft3,  ui.L_Eigenschaft4,
        ui.L_Eigenschaft5, ui.L_Eigenschaft6, ui.L_Eigenschaft7,  ui.L_Eigenschaft8,
        ui.L_Eigenschaft9, ui.L_Eigenschaft10, ui.L_Eigenschaft11, ui.L_Eigenschaft12};
    return n >= 1 && n <= ZusatzAnzahl ? l[size_t(n - 1)] : nullptr;
}

void TF_Artikel::ListenFuellen()
{
    // The units of the setting are in the list by now; the piece is always offered.
    if (ui.Cob_Einheit->findText(EinheitStueck) < 0)
        ui.Cob_Einheit->addItem(EinheitStueck);
    // Filling the list can report changes like a user's tick. The flag makes EigenschaftenGeklickt
    // ignore them, and it must be reset afterwards or the length limit would no longer be checked.
    EigenschaftenWerdenGesetzt_ = true;
    // The fixed entries go in first, and the entries of the setting are then added by the next
    // call.
    ui.CLB_Eigenschaften->setItems(ArtikelFesteEigenschaften);
    CheckListeAusEinstellungFuellen(ui.CLB_Eigenschaften, u"Basis"_s, u"Basis_Artikel_Eigenschaften"_s, true);
    EigenschaftenWerdenGesetzt_ = false;
}

// Returns the function that fills in the defaults for a new row instead of filling them at once.
// Articles and purchase prices have none and get an empty function, so the result has to be tested
// before it is called.
std::function<void()> TF_Artikel::StandardWerte(const TDatenfensterTabelle& T)
{
    if (&T == &VK())
        return [this] {
            // A new sale price starts with the standard VAT rate.
            QString Name;
            UStStandardName(Name);
            ui.E_ArtikelVK_USTbezeichnung->setText(Name);
        };
    if (&T == &Ini())
        return [this] {
            ui.E_ArtIniAuftrag_Menge->setText(u"1"_s);
        };
    return {};
}

// The ID of the row the article list stands on, or 0 while the list is closed or empty. Callers
// test for an ID above 0 before they read prices or properties.
int TF_Artikel::AktuelleArtikelID() const
{
    const data::Dataset* q = TabelleDerListe(ui.DBG_Artikel).FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return 0;
    return q->fieldByName(feld::ART_ID)->asInteger();
}

// An article without an EAN passes. Otherwise the rule decides from the text and from the article
// that already holds the number; after a refusal the user gets the message and the focus goes back
// to the edit.
bool TF_Artikel::EANPruefen()
{
    const QString Text = TextTrimmen(ui.E_BarcodeEAN13->text());
    if (Text.isEmpty())
        return true;
    // Thirteen digits do not fit into a 32-bit int, hence the 64-bit number. The search goes by
    // value, so leading zeros play no part in it.
    const qint64 EAN = Text.toLongLong();
    // A new article has no ID yet: every other article counts.
    const int Eigene = Kopf().AQ == AQ_Neu ? -1 : AktuelleArtikelID();
    const TRegelAntwort Antwort = EANEindeutigRegel(Text, EANInhaber(EAN, Eigene));
    if (Antwort.Erlaubt)
        return true;
    ui::DialogService::information(Antwort.Meldung);
    ui.E_BarcodeEAN13->setFocus();
    return false;
}

// Serves both price tables: the address decides between sale and purchase, and from that follow
// the field prefix and the pair of pickers to read.
bool TF_Artikel::ZeitraumFrei(const TDatenfensterTabelle& T)
{
    const bool Verkauf = &T == &VK();
    const QString P = Verkauf ? u"ARTVK_"_s : u"ARTEK_"_s;
    ui::DateTimePicker* Ab = Verkauf ? ui.DTP_ArtikelVK_GueltigAb : ui.DTP_ArtikelEK_GueltigAb;
    ui::DateTimePicker* Bis = Verkauf ? ui.DTP_ArtikelVK_GueltigBis : ui.DTP_ArtikelEK_GueltigBis;
    // Stays -1 for a new row, which has nothing to leave out. When a row is changed, its own
    // number is passed on, as its stored period would otherwise clash with the new one: moving the
    // end of a period from June to July would overlap with the row itself.
    int EigeneZeile = -1;
    if (T.AQ == AQ_Aendern && T.FDQ && T.FDQ->isOpen() && !T.FDQ->isEmpty())
        EigeneZeile = T.FDQ->fieldByName(P + u"Zeile"_s)->asInteger();
    // The result is turned round, since the query reports an overlap and this method reports a
    // free period. An empty picker goes in as 0, meaning no day.
    return !DatumsUeberschneidungVorhanden(AktuelleArtikelID(), EigeneZeile, P + u"ID"_s, PickerTag(Ab),
                                           PickerTag(Bis), P + u"Zeile"_s, P + u"AbDatum"_s,
                                           P + u"BisDatum"_s, QString(), QString());
}

// Each kind of table has its own check: the EAN for articles, the period for both price tables.
// The start articles have none and always pass.
bool TF_Artikel::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (T.Kopf)
        return EANPruefen();
    if (&T == &VK() || &T == &EK())
        return ZeitraumFrei(T);
    return true;
}

// Brings the parts of the window that no field binding covers in line with the row now shown. A
// change of article touches properties, current prices and the sale page; a change of sale price
// only the last two.
void TF_Artikel::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        ZusatzEigenschaftenZeigen();
        CheckListeFarbeNachAuswahl(ui.CLB_Eigenschaften);
        const int ID = AktuelleArtikelID();
        // This price edit is shown only for an article carrying the property "Sammelartikel"; with
        // no article selected the ID is 0 and the property is not even looked up.
        ui.E_ArtIniAuftrag_PreisBrutto->setVisible(ID > 0 && ArtikelHatEigenschaften(u"Sammelartikel"_s, ID));
        AktuellePreiseZeigen();
        // Left out while the sale page is hidden, because the calculation can raise a message
        // about a missing VAT rate and the user would get it while looking at another page.
        if (ui.DBG_ArtikelVK->isVisible())
            NettoBruttoUSt_Berechnen(false);
    } else if (&T == &VK()) {
        // The current prices of the first page come from these rows: a price saved or chosen
        // here shows there at once.
        AktuellePreiseZeigen();
        NettoBruttoUSt_Berechnen(false);
    }
}

// Fills the three read-only price edits of the first page. The letter passed on selects the price:
// '1' gross, 's' the struck-out price, 'n' net.
void TF_Artikel::AktuellePreiseZeigen()
{
    const int ID = AktuelleArtikelID();
    auto Preis = [ID](QChar Art) -> QString {
        // Without an article all three edits are emptied, so no price of the previous article
        // stays visible.
        if (ID <= 0)
            return {};
        try {
            // A net price is computed money: rounded to the cent as the price page rounds it,
            // not cut, so that both pages show the same net price for a gross price.
            const double p = ArtikelVKPreis(ID, Art, 1.0, DatenbankJetzt());
            // Example: 19.99 gross at 19 % is 16.798 net, shown as 16.80 and not as 16.79. The
            // other two prices are stored values and are not rounded here.
            return FloatZuText(2, 2, Art == u'n' ? AufHundertstelRunden(p) : p);
        } catch (const UStFehler&) {
            // Each price is read in its own call, so a missing VAT rate empties only the price
            // that needs it and the others still appear. Other exceptions are passed on to the
            // caller.
            return {}; // no net price without a valid VAT rate
        }
    };
    ui.E_VK1_aktuell_Brutto->setText(Preis(u'1'));
    ui.E_Streichpreis_aktuell->setText(Preis(u's'));
    ui.E_VK1_aktuell_Netto->setText(Preis(u'n'));
}

// Looks the group up by the text in the edit and not by the stored article, so a group just chosen
// takes effect before anything is saved.
void TF_Artikel::ZusatzEigenschaftenZeigen()
{
    const QString Gruppe = TextTrimmen(ui.E_Artikelgruppe->text());
    auto q = ArtikelgruppeLesen(Gruppe);
    // With no group or more than one under that name there is nothing definite to show, and the
    // edits keep their present state.
    if (q->recordCount() != 1)
        return;
    q->first();
    for (int n = 1; n <= ZusatzAnzahl; ++n) {
        const QString Name = TextTrimmen(q->fieldByName(u"AGR_Eigenschaft%1"_s.arg(n))->asString());
        const bool Zahl = WertIstWahr(q->fieldByName(u"AGR_Eigenschaft%1_IstZahl"_s.arg(n))->value());
        // A property without a name is one the group does not use; edit and label disappear
        // together. Only the visibility changes, a value already in the edit stays there.
        EigenschaftEdit(n)->setVisible(!Name.isEmpty());
        // This tag is what the key filter from the constructor reads, so from here on a numeric
        // property takes number keys only.
        EigenschaftEdit(n)->setProperty("tag", Zahl ? 1 : 0);
        EigenschaftLabel(n)->setVisible(!Name.isEmpty());
        EigenschaftLabel(n)->setText(Name);
    }
}

// Goes from the clicked edit to its bound field, from there to the property number, and with the
// article's group to the property name whose values are offered.
void TF_Artikel::Eigenschaften_Selektieren(QLineEdit* Edit)
{
    if (!Edit)
        return;
    QString Feld;
    ControlRecFeldZuCtrl(Kern().FormRecArr, Edit->objectName(), Feld);
    int Nr = 0;
    // The pairs are indexed from 0 and the properties counted from 1. Nr stays 0 when the edit's
    // field is not one of the properties, and then no lookup opens.
    for (int n = 1; n <= ZusatzAnzahl; ++n)
        if (TextGleich(ZusatzPaare()[n - 1].Artikelfeld, Feld))
            Nr = n;
    // Here the group comes as an ID from the bound controls, because the property name is found by
    // group ID and number; without a group there is no name to search for.
    QVariant Gruppe;
    ControlRecWert(Kern().FormRecArr, feld::ART_ArtikelgruppeID, false, Gruppe);
    if (Nr == 0 || VariantLeer(Gruppe))
        return;
    // The values come from memory: no table is shared with other workstations as scratch space.
    const QStringList Werte = EigenschaftsWerte(EigenschaftsName(Gruppe.toInt(), Nr));
    // The collected values are turned into a query of their own, since the lookup dialog takes SQL
    // and the name of a result field, not a list.
    LookupMitSQLZeigen(Edit, feld::SELTMP_TEXT, EigenschaftsWerteAbfrage(Werte));
}

void TF_Artikel::BarcodeErzeugen()
{
    // An empty result means that the user cancelled; edit and flag then remain as they were.
    const QString EAN = EAN13Erzeugen();
    if (EAN.isEmpty()) {
        ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
        return;
    }
    LogZeileSchreiben(u"B_BarcodeErzeugenClick erzeugt: "_s + EAN, true, 1);
    ui.E_BarcodeEAN13->setText(EAN);
    // Set after the text, so that the mark is the last thing written. It holds until the user
    // types in the edit, where the reaction for E_BarcodeEAN13 sets it back to false.
    ControlRecWertSetzen(Kern().FormRecArr, feld::ART_BarcodeEAN13Erzeugt, true, true);
}

// Runs at each typed character as well as on leaving an edit and on changes of rate, day or row,
// so it must cope with half-filled edits and must not disturb the one being typed in.
void TF_Artikel::NettoBruttoUSt_Berechnen(bool VonNetto)
{
    QLineEdit* Brutto = ui.E_ArtikelVK_VK;
    QLineEdit* Netto = ui.E_ArtikelVK_VK_Netto;
    QLineEdit* USt = ui.E_ArtikelVK_VK_UST;
    const QString Name = TextTrimmen(ui.E_ArtikelVK_USTbezeichnung->text());
    // Without a VAT name or without a text in the leading edit there is nothing to compute, and
    // the edits are left untouched, not cleared.
    if (Name.isEmpty() || (VonNetto ? Netto : Brutto)->text().trimmed().isEmpty())
        return;
    // The rate is the one valid on the first day of the price and not today's, so a price entered
    // now for next year is computed with next year's rate.
    const double Tag = PickerTag(ui.DTP_ArtikelVK_GueltigAb);
    // The edit with the focus is spared, or the user's typing would be wiped out in the middle of
    // a number. The gross price is cleared only on request, because it is the stored value.
    auto Leeren = [&](bool AuchBrutto) {
        for (QLineEdit* e : {Brutto, Netto, USt})
            if ((AuchBrutto || e != Brutto) && !e->hasFocus())
                e->clear();
    };
    // Without a start day no rate can be found, and here the gross price is cleared too.
    if (Tag < 1) {
        Leeren(true);
        return;
    }
    int Satz = 0;
    try {
        Satz = UStSatzAktuell(Name, Tag);
    } catch (const UStFehler& e) {
        // No net price rather than a wrong one; the message once per name and day.
        Leeren(false);
        // As this method runs at each key, the same message would otherwise pop up at every
        // character. Only a different text, for another name or day, is shown again.
        if (LetzterUStFehler_ != e.meldung()) {
            LetzterUStFehler_ = e.meldung();
            ui::DialogService::warning(e.meldung());
        }
        return;
    }
    // Forgotten after a success, so that the same error is reported anew if it comes back later.
    LetzterUStFehler_.clear();
    // VonNetto says which edit is the source: at 19 %, a gross 119.00 gives 100.00 net and 19.00
    // VAT, and a net 100.00 leads to the same three figures.
    BruttoNettoGetipptRechnen(Brutto, Netto, USt, Satz, VonNetto);
}

// Answers a day picked by the user: shows it, checks the order of the period, and on the sale page
// recomputes the prices.
void TF_Artikel::PickerGeaendert(ui::DateTimePicker* Geaendert, ui::DateTimePicker* Ab, ui::DateTimePicker* Bis,
                                 bool Verkauf)
{
    if (!Geaendert->hasFocus())
        return; // shown by the program, not changed by the user
    // The picker may still be in its "?" format from an empty row, so the format is switched
    // before the day can be seen.
    DatumsPickerFormatSetzen(Geaendert, true);
    if (const TRegelAntwort Antwort = ZeitraumReihenfolgeRegel(PickerTag(Ab), PickerTag(Bis)); !Antwort.Erlaubt) {
        ui::DialogService::information(Antwort.Meldung);
        // Without the blocker, setting the value back would raise the change event again and lead
        // into this method a second time.
        const QSignalBlocker Sperre(Geaendert);
        // The changed picker takes over the day of the other one. If the period starts on 10 May
        // and the user picks 1 May as its end, the end becomes 10 May, a period of one day.
        Geaendert->setValue(Geaendert == Ab ? Bis->value() : Ab->value());
        return;
    }
    // The start day chooses the VAT rate, so net price and VAT may change although the gross price
    // stays the same.
    if (Verkauf)
        NettoBruttoUSt_Berechnen(false);
}

// Looks only at ticks set by the user: filling the list, unticking an entry and changes without
// the focus are passed over, since none of them is a user adding text.
void TF_Artikel::EigenschaftenGeklickt(int Index, bool Checked)
{
    if (EigenschaftenWerdenGesetzt_ || !Checked || !ui.CLB_Eigenschaften->hasFocus())
        return;
    QStringList Markiert;
    for (int i = 0; i < ui.CLB_Eigenschaften->count(); ++i)
        if (ui.CLB_Eigenschaften->isChecked(i))
            Markiert << ui.CLB_Eigenschaften->item(i)->text();
    // Measured on the joined text: three entries of 10 characters make 34 with their two
    // separators. Exactly 300 characters still fit, 301 do not.
    if (Markiert.join(u", "_s).size() > FeldLaengeEigenschaften) {
        EigenschaftenWerdenGesetzt_ = true;
        // The tick just set is taken back, so the checked entries fit again before the message
        // appears.
        ui.CLB_Eigenschaften->setChecked(Index, false);
        EigenschaftenWerdenGesetzt_ = false;
        ui::DialogService::information(
            u"Die Kapazität des Tabellenfeldes ist erreicht. Mehr Einträge können nicht markiert werden."_s);
    }
}

// Replaces the content of the article list by a fixed query, outside the normal search, and
// therefore does the follow-up work on count, focus and details itself.
void TF_Artikel::AlleAuftragStartartikel()
{
    data::Dataset* q = Kopf().FDQ;
    // The call gets the dataset and prepares it; the returned text is used only for the log, and
    // the dataset is closed and reopened to run the new query.
    const QString SQL = AuftragStartartikelAbfrage(q);
    LogZeileSchreiben(u"FDQ_Artikel.SQL.text: "_s + SQL, true, 1);
    q->close();
    q->open();
    // All rows are fetched before they are counted, so that the number of hits shown covers the
    // whole result.
    q->fetchAll();
    TrefferAnzeigen(this, q->recordCount(), false);
    ui.DBG_Artikel->setFocus();
    // No click has taken place, so the click handler is called by hand to bring the rest of the
    // window to the new current row.
    DBG_CellClick(Kopf(), -1);
}

// Watches the objects on which the constructor installed this filter, four pickers and the filter
// buttons. It only adds to their behaviour and swallows no event itself.
bool TF_Artikel::eventFilter(QObject* Objekt, QEvent* Event)
{
    // An empty validity picker gets today's day as soon as it is entered, so the user starts from
    // a usable date.
    if (Event->type() == QEvent::FocusIn)
        if (auto* p = qobject_cast<ui::DateTimePicker*>(Objekt);
            p && (p == ui.DTP_ArtikelVK_GueltigAb || p == ui.DTP_ArtikelVK_GueltigBis
                  || p == ui.DTP_ArtikelEK_GueltigAb || p == ui.DTP_ArtikelEK_GueltigBis))
            DatumsPickerHeuteWennLeer(p);
    // The name prefix picks out the filter buttons, and the window check keeps a button that
    // belongs to another window from filtering this list.
    if (Event->type() == QEvent::MouseButtonRelease)
        if (auto* bb = qobject_cast<QToolButton*>(Objekt);
            bb && bb->objectName().startsWith(u"BB_Filter_AR"_s) && bb->window() == this) {
            auto* m = static_cast<QMouseEvent*>(Event);
            // The right button runs the second filter; each other mouse button counts as the left
            // one.
            FilterButtonAusfuehren(bb, Kopf().FDQ, m->button() == Qt::RightButton, ui.L_Treffer);
        }
    // Whatever was done above, the event goes on to the base class, whose answer decides whether
    // the control still receives it.
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

} // namespace korv
