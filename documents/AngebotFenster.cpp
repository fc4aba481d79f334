/*
 * Builds the quote window almost entirely from data. The constructor hands the shared setup tables
 * that tie record fields to controls, name the settings for three boxes, define menu entries and
 * list the record fields. Afterwards the order number is wired to the order window, which links
 * back through its own quote number, so a user can move between the two records. Opening a quote
 * by number goes through the template that the order window uses as well.
 */
#include "documents/AngebotFenster.h"

#include "core/Feldnamen.h"
#include "documents/AuftragFenster.h"
#include "documents/Belegumwandlungsbefehle.h"
#include "shell/ProgFuncAusfuehren.h"

using namespace Qt::StringLiterals;

namespace korv {

// The menu lambdas that capture this run later, on a click, so they must not outlive the window.
TF_Angebot::TF_Angebot() : TDatenfensterVon(AngebotNamen())
{
    // Has to come first: it creates the widgets, and ui.E_AuftragsID is an uninitialised pointer
    // until then.
    ui.setupUi(this);
    // Controls, settings and menus are named by text, which the compiler does not check, so
    // renaming a widget in the form means changing its name here too.
    Einrichten(
        {{.Feld = feld::ANG_EigeneNr, .Control = u"E_EigeneAngebotsNr"_s},
         {.Feld = feld::ANG_Inhalt, .Control = u"CoB_Inhalt"_s},
         {.Feld = feld::ANG_Ueberschrift, .Control = u"Cob_Ueberschrift"_s},
         {.Feld = feld::ANG_StatusKunde, .Control = u"Cob_StatusKunde"_s},
         {.Feld = feld::ANG_AuftragsID, .Control = u"E_AuftragsID"_s},
         {.Feld = feld::ANG_LetzterDruck, .Control = u"E_LetzterDruck_DT"_s}},
        {{.Control = u"CoB_Inhalt"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Angebot_Inhalt"_s,
          .Zusammenfuehren = true},
         {.Control = u"Cob_Ueberschrift"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Angebot_Ueberschrift"_s,
          .StilSchluessel = u"Basis_Angebot_Ueberschrift_Beliebig"_s, .Zusammenfuehren = true},
         {.Control = u"Cob_StatusKunde"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Angebot_StatusKunde"_s,
          .StilSchluessel = u"Basis_Angebot_StatusKunde_Beliebig"_s, .Zusammenfuehren = true}},
        {{.Menue = u"Datei"_s, .Text = u"Arbeitswerte bearbeiten"_s,
          .Ausfuehren = [] { ProgFunc_Ausfuehren(QString(), u"Arbeitswerte"_s, nullptr, false, false); }},
         SpaeterEintrag(u"Ansicht"_s, u"Alle Angebote"_s, u"F2"_s),
         SpaeterEintrag(u"Ansicht"_s, u"Angebote ohne Zuständigen"_s, u"F3"_s),
         SpaeterEintrag(u"Mail"_s, u"Mail an Kunden (Aktuelles Angebot)"_s),
         {.Menue = u"Extras"_s, .Name = u"AuftragErzeugen"_s, .Text = u"Auftrag erzeugen"_s,
          .Ausfuehren = [this] { AuftragErzeugenClick(*this); }},
         {.Menue = u"Extras"_s, .Name = u"MI_BeziehungAngAuf_Entfernen"_s,
          .Text = u"Beziehung zwischen Angebot und Auftrag entfernen"_s,
          .Ausfuehren = [this] { BeziehungAngebotAuftragEntfernen(); }},
         SpaeterEintrag(u"Report"_s, u"Angebot"_s),
         SpaeterEintrag(u"Report"_s, u"Auswahl"_s)},
        {feld::ANG_ID, feld::ANG_Zustand, feld::ANG_Bereich, feld::ANG_Ueberschrift, feld::ANG_Annehmer,
         feld::ANG_MitarbeiterZustaendig, feld::ANG_Inhalt, feld::ANG_ErledigenBis_DT, feld::ANG_Objekt_Bauart1,
         feld::ANG_Objekt_Bauart2, feld::ANG_Objekt_Bauart3, feld::ANG_Objekt_Marke, feld::ANG_Objekt_Modell,
         feld::ANG_Objekt_Farbe, feld::ANG_KundeEigeneNr, feld::ANG_Kunde_Vorname, feld::ANG_Kunde_Name,
         feld::ANG_Kunde_PLZ, feld::ANG_Kunde_Ort, feld::ANG_Kunde_Land, feld::ANG_StatusKunde});
    // The link to the order made from this quote.
    BelegbefehleEinrichten({{ui.E_AuftragsID, [](const QString& ID) { TF_Auftrag::AuftragAnzeigen(ID); }}});
}

TF_Angebot* TF_Angebot::AngebotAnzeigen(const QString& IDtext)
{
    // The text is passed on unparsed; the order window's link to its quote also ends here.
    return BelegZeigen<TF_Angebot>(IDtext);
}

} // namespace korv
