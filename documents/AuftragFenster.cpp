/*
 * Sets up the workshop order window and starts its date calculations. The constructor describes
 * fields, settings boxes, menus and record fields as tables for the shared setup, then adds what
 * the tables do not carry: context menu actions on the order and material lists, the material
 * ordering helper and the links to quote and invoice. The date commands from the menu and from the
 * order list's context menu meet in one method, which gathers the current order and the form's
 * controls for the calculation. Opening an order by number goes through the shared template.
 */
#include "documents/AuftragFenster.h"

#include "core/Feldnamen.h"
#include "documents/AltimportBefehle.h"
#include "documents/AngebotFenster.h"
#include "documents/Belegumwandlungsbefehle.h"
#include "documents/DebRechFenster.h"
#include "documents/Fertigstellungstermin.h"
#include "database/datenfenster/Datenmenge.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QAction>

using namespace Qt::StringLiterals;

namespace korv {

// The order of steps matters: widgets first, then the helper object, the shared setup, the context
// menus and last the helper's own setup and the links. The actions made here call back into this
// window, so they are tied to its lifetime.
TF_Auftrag::TF_Auftrag() : TDatenfensterVon(AuftragNamen())
{
    // Every ui pointer used below, such as the two grids and the number fields, is set only by
    // this call.
    ui.setupUi(this);
    // The helper receives a reference to a window that is still under construction; its own setup
    // waits until the context menu actions are in place.
    Materialbestellung = new TWerkstattMaterialbestellung(*this);
    // The three date entries take their wording from TerminBefehlText, so the menu and the context
    // menu cannot drift apart. Some names in the last table are plain text instead of feld
    // constants, for example WSA_AuftragBrutto, so a typing error there still compiles. The
    // designated members must stay in the order their struct declares them.
    Einrichten(
        {{.Feld = feld::WSA_EigeneAuftragsNr, .Control = u"E_EigeneAuftragsNr"_s},
         {.Feld = feld::WSA_Typ, .Control = u"CoB_Typ"_s},
         {.Feld = feld::WSA_Prio, .Control = u"Cob_Prioritaet"_s},
         {.Feld = feld::WSA_Aufgabe, .Control = u"Cob_Aufgabe"_s},
         {.Feld = feld::WSA_Berechner, .Control = u"Cob_Berechner"_s},
         {.Feld = feld::WSA_TerminNichtFestVereinbart, .Control = u"CB_TerminNichtFestVereinbart"_s},
         {.Feld = feld::WSA_ErledigenBis_Zeit, .Control = u"CoBdeadlineUhrzeit"_s},
         {.Feld = feld::WSA_KundeWeissBescheid, .Control = u"CB_WSA_KundeWeissBescheid"_s},
         {.Feld = feld::WSA_AnrufenWennFertig, .Control = u"CB_WSA_AnrufenWennFertig"_s},
         {.Feld = feld::WSA_IstKVA, .Control = u"CB_IstKVA"_s},
         {.Feld = feld::WSA_AngebotsID, .Control = u"E_AngebotsID"_s},
         {.Feld = feld::WSA_RechnungsID, .Control = u"E_RechnungsID"_s},
         {.Feld = feld::WSA_KassenbonID, .Control = u"E_KassenbonID"_s},
         {.Feld = feld::WSA_LetzterDruck_DT, .Control = u"E_LetzterDruck_DT"_s}},
        {{.Control = u"CoB_Typ"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_WSA_Typ"_s,
          .StilSchluessel = u"Basis_WSA_Typ_Beliebig"_s, .Zusammenfuehren = true},
         {.Control = u"Cob_Prioritaet"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Prioritaeten"_s},
         {.Control = u"Cob_Aufgabe"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_WSA_Standardaufgaben"_s}},
        {{.Menue = u"Datei"_s, .Text = u"Arbeitswerte bearbeiten"_s,
          .Ausfuehren = [] { ProgFunc_Ausfuehren(QString(), u"Arbeitswerte"_s, nullptr, false, false); }},
         {.Menue = u"Datei"_s,
          .Name = u"AufträgeausältererKorvantisVersion4importieren1"_s,
          .Text = u"Aufträge aus älterer Korvantis-Version (4) importieren"_s,
          .Ausfuehren = [this] { AuftraegeAltImportBefehl(*this); }},
         SpaeterEintrag(u"Bearbeiten"_s, u"Zustand wechseln (Auswahl)"_s),
         SpaeterEintrag(u"Ansicht"_s, u"Zu erledigende Aufgaben"_s),
         SpaeterEintrag(u"Ansicht"_s, u"Alle Aufträge"_s, u"F2"_s),
         SpaeterEintrag(u"Ansicht"_s, u"Aufträge ohne Zuständigen"_s, u"F3"_s),
         SpaeterEintrag(u"Mail"_s, u"Mail an Kunden (Aktueller Auftrag)"_s),
         {.Menue = u"Extras"_s, .Name = u"Fertigstellungsterminberechnen1"_s,
          .Text = TerminBefehlText(TTerminBefehl::FruehesterTermin),
          .Ausfuehren = [this] { TerminBerechnen(TTerminBefehl::FruehesterTermin); }, .Kuerzel = u"Ctrl+T"_s},
         {.Menue = u"Extras"_s, .Name = u"FrühesterAbholterminErledigungandererAufträgespätestmöglich1"_s,
          .Text = TerminBefehlText(TTerminBefehl::FruehesterTerminAndereSpaet),
          .Ausfuehren = [this] { TerminBerechnen(TTerminBefehl::FruehesterTerminAndereSpaet); }, .Kuerzel = u"Ctrl+U"_s},
         {.Menue = u"Extras"_s, .Name = u"WerkstattLageTermineeinhaltbar1"_s,
          .Text = TerminBefehlText(TTerminBefehl::AuftragsLage),
          .Ausfuehren = [this] { TerminBerechnen(TTerminBefehl::AuftragsLage); }, .Kuerzel = u"Ctrl+L"_s},
         {.Menue = u"Extras"_s, .Name = u"Rechnungerzeugen1"_s, .Text = u"Rechnung erzeugen"_s,
          .Ausfuehren = [this] { RechnungErzeugenClick(*this); }},
         SpaeterEintrag(u"Extras"_s, u"Beträge der selektierten Aufträge zeigen"_s),
         SpaeterEintrag(u"Extras"_s, u"Abholtermin > 14 Tage: Zustand auf \"ERLEDIGT\" setzen"_s),
         SpaeterEintrag(u"Report|Auftrag"_s, u"Vorschau"_s),
         SpaeterEintrag(u"Report|Auftrag"_s, u"Drucken"_s, u"Ctrl+P"_s),
         SpaeterEintrag(u"Report|Auftrag"_s, u"Drucken mit Wahl der Standard-Einstellungen"_s),
         SpaeterEintrag(u"Report|Auftrag"_s, u"Als PDF speichern und anzeigen"_s, u"Ctrl+Alt+S"_s),
         SpaeterEintrag(u"Report"_s, u"Abholschein"_s),
         SpaeterEintrag(u"Report"_s, u"Auswahl"_s)},
        {feld::WSA_ID, feld::WSA_Bereich, feld::WSA_Typ, feld::WSA_Zustand, feld::WSA_Prio,
         feld::WSA_MitarbeiterZustaendig, feld::WSA_Aufgabe, feld::WSA_KundeEigeneNr, feld::WSA_Kunde_Anrede,
         feld::WSA_Kunde_Name, feld::WSA_Kunde_Vorname, u"WSA_ErledigenBis_DT_Text"_s, feld::WSA_ErledigenBis_Zeit,
         u"WSA_AuftragBrutto"_s, u"WSA_Minuten"_s, feld::WSA_Objekt_Bauart1, feld::WSA_Objekt_Bauart2,
         feld::WSA_Objekt_Marke, feld::WSA_Objekt_Modell, feld::WSA_Objekt_Farbe, u"WSA_ArbeitenBrutto"_s,
         u"WSA_ArbeitenNetto"_s, u"WSA_MaterialBrutto"_s, u"WSA_MaterialNetto"_s, u"WSA_AuftragNetto"_s,
         u"WSA_MaterialEsGibtAufpreise"_s, feld::WSA_Arbeiten_UStBezeichnung, feld::WSA_Arbeiten_UStProzent,
         feld::WSA_AnrufenWennFertig, feld::WSA_KundeWeissBescheid, feld::WSA_Annehmer, feld::WSA_IstKVA,
         feld::WSA_EigeneAuftragsNr, feld::WSA_Objekt_Bauart3});
    // The list's context menu offers the two completion dates, the material list's the ordering
    // through daily business.
    auto Termin = [this](TTerminBefehl b) {
        // The window is the parent, so Qt deletes the action together with it. No shortcut is set
        // here: the menu entry for the same command already has one, and Qt treats a key sequence
        // shared by two active actions as ambiguous and triggers neither.
        auto* a = new QAction(TerminBefehlText(b), this);
        // The command is captured by value because the parameter b is gone by the time of the
        // click. Passing this as context drops the connection when the window is destroyed.
        connect(a, &QAction::triggered, this, [this, b] { TerminBerechnen(b); });
        return a;
    };
    // Only the two commands that look for a date are offered on the list; AuftragsLage is reached
    // through the Extras menu alone.
    ui.DBG_Auftrag->ZusatzItem1 = Termin(TTerminBefehl::FruehesterTermin);
    ui.DBG_Auftrag->ZusatzItem2 = Termin(TTerminBefehl::FruehesterTerminAndereSpaet);
    // Takes a member function without parameters, which can be connected directly; the date
    // commands need an argument and therefore go through a lambda in Termin.
    auto Befehl = [this](const QString& Text, void (TF_Auftrag::*Ausfuehren)()) {
        auto* a = new QAction(Text, this);
        // The signal carries a checked flag, which Qt drops because the slot takes no arguments.
        connect(a, &QAction::triggered, this, Ausfuehren);
        return a;
    };
    ui.DBG_AuftragMaterial->ZusatzItem1 = Befehl(u"Material bestellen (Tagesgeschäft)"_s, &TF_Auftrag::MaterialBestellen);
    ui.DBG_AuftragMaterial->ZusatzItem2 =
        Befehl(u"Dem aktuellen Tagesgeschäfts-Vorfall zuordnen)"_s, &TF_Auftrag::AktuellemTGVorfallZuordnen);
    // Second half of the helper's setup, run once the form, the tables and the material list's
    // actions exist.
    Materialbestellung->Einrichten();
    // The links to the quote this order came from and to the invoice made from it.
    BelegbefehleEinrichten({{ui.E_AngebotsID, [](const QString& ID) { TF_Angebot::AngebotAnzeigen(ID); }},
                            {ui.E_RechnungsID, [](const QString& ID) { TFDebRech::RechnungAnzeigen(ID); }}});
}

// Shared end point of all three date commands, from the menu as well as the context menu; only the
// command value tells them apart.
void TF_Auftrag::TerminBerechnen(TTerminBefehl Befehl)
{
    const data::Dataset* q = Kopf().FDQ;
    // The checks run left to right and each protects the next: no dataset, a closed one or an
    // empty one leaves id null before any field is looked up. The lookup itself may also find
    // nothing, so id is tested again below.
    const data::Field* id = q && q->isOpen() && !q->isEmpty() ? q->findField(feld::WSA_ID) : nullptr;
    // AuftragsID is 0 unless a record with a filled number is current: with order 1234 selected it
    // is 1234, while an empty list or a record whose number is still null gives 0. The list's
    // state goes along in AQ. The controls are passed as pointers, not as values read here, so the
    // calculation works with the form itself.
    Fertigstellungsterminberechnen({.Fenster = this,
                                    .AuftragsID = id && !id->isNull() ? id->asInteger() : 0,
                                    .AQ = Kopf().AQ,
                                    .Zustaendig = ui.Cob_Zustaendig,
                                    .DauerMin = ui.E_WSA_DauerMin,
                                    .Datum = ui.DTPdeadline,
                                    .Uhrzeit = ui.CoBdeadlineUhrzeit},
                                   Befehl);
}

// Serves the order number link in the quote window, which ignores the returned window.
TF_Auftrag* TF_Auftrag::AuftragAnzeigen(const QString& IDtext)
{
    return BelegZeigen<TF_Auftrag>(IDtext);
}

} // namespace korv
