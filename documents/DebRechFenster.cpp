/*
 * Shows, searches and edits customer invoices with their labour lines, material lines and
 * payments. DebRechBeschreibung and Reaktionen tell the base window which fields, controls, lists
 * and events belong together; the A_ methods put the invoice rules in front of the base actions.
 * Head amounts are not stored: blocks of lines go into Zeilen_, and KopfZeileBerechnen takes each
 * row's totals from there. After a line changes, NachZeilenAenderung must drop the cached entry
 * before the row is read again. ZustandVorher_ and ArbeitenUStVorher_ keep the values a refused
 * input returns to.
 */
#include "documents/DebRechFenster.h"

#include "controls/Fenster.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/FensterRegister.h"
#include "controls/GridListen.h"
#include "controls/Komponenten.h"
#include "controls/ShellZuordnung.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Feldnamen.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/business/KontaktControls.h"
#include "controls/business/UStPreisControls.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/fenster/Hinweise.h"
#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Programmwerte.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Artikelstamm.h"
#include "database/business/Auftragsregeln.h"
#include "database/business/Belegnummern.h"
#include "database/business/KontaktRegeln.h"
#include "database/business/RechnungRegeln.h"
#include "database/business/UStPreise.h"
#include "database/business/Zeitraeume.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "database/queries/RechnungAbfragen.h"
#include "database/queries/UStAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Zustandsfarben.h"
#include "masterdata/Artikel.h"
#include "masterdata/Kontakte.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/KundeSuchen.h"
#include "shell/dialoge/Lookup.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Thema = u"Debitoren-Rechnungen"_s;
const QString MeldungSpeichern = u"Bitte speichern Sie zunächst Ihre Änderungen."_s;
const QString MeldungGeloescht = u"Der Datensatz ist nicht mehr in der Datenbank vorhanden. Er wurde zwischenzeitlich "
                                 u"an einem anderen Arbeitsplatz gelöscht."_s;
const QString FrageBeziehungEntfernen =
    u"Möchten Sie die Beziehnung zwischen dem Ursprungs-Auftrag und dieser daraus erzeugten Rechnung löschen?\r\n"
    u"(Beide Datensätze bleiben dabei erhalten, es wird lediglich der Verweis auf den jeweils anderen Datensatz "
    u"entfernt.)"_s;
const QString MeldungBuchen = u"Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird er "
                              u"endgültig weder verändert noch gelöscht werden können."_s;
const QString ListenHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
// Each @@ takes the next value: with "Mitarbeiter" given twice the hint reads: Mitarbeiter können
// Sie im Fenster "Mitarbeiter" bearbeiten und hinzufügen.
const QString FensterHinweis = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;
const QString ListenPfad = u"Auftragswesen/Debitoren-Rechnungen"_s;

// The money fields of a head row; the list shows them empty instead of 0.
const QString KopfNetto = u"DRH_Rechnung_Netto"_s;
const QString KopfUSt = u"DRH_Rechnung_USt"_s;
const QString KopfBrutto = u"DRH_Rechnung_Brutto"_s;
const QString KopfZahlungen = u"DRH_Rechnung_Zahlungen"_s;
const QString KopfOffen = u"DRH_Rechnung_BetragOffen"_s;
// Not an amount but a yes or no: whether the invoice's material has surcharges.
const QString KopfAufpreise = u"DRH_MaterialAufpreiseVorhanden"_s;
const QString KopfDatumText = u"DRH_Rechnungsdatum_Text"_s;

// The invoices whose amounts one statement of the amounts reader reads.
constexpr int BetraegeJeLesen = 1000;

// Only a missing amount becomes a null value, which leaves the cell empty; a computed 0 is passed
// on as 0.
QVariant Geld(std::optional<double> Wert)
{
    return Wert ? QVariant(*Wert) : QVariant();
}

std::optional<QString> EinstellungDebRechFenster(const QString& Key)
{
    return EinstellungsZugriff::Instanz().Lesen(BereichBasis, Key);
}

// A setting without a value reads as empty text, so callers test it with TextLeer or isEmpty and
// need no optional.
QString EinstellungText(const QString& Key)
{
    return EinstellungDebRechFenster(Key).value_or(QString());
}

// The whole day of a picker: 45000.75 gives 45000. A missing picker and any value up to 1.0 give
// 0, which callers take as "no date" and replace by today where they need a day.
double Tag(const ui::DateTimePicker* p)
{
    const double v = p ? p->value() : 0.0;
    return v > 1.0 ? std::floor(v) : 0.0;
}

// True for a list without items and for one holding blank items alone, since an empty first entry
// offers the user nothing to choose.
bool ListeOhneEintrag(const QComboBox* Liste)
{
    for (int i = 0; i < Liste->count(); ++i)
        if (!TextLeer(Liste->itemText(i)))
            return false;
    return true;
}

double TextZahl(const QString& t)
{
    QString s = TextTrimmen(t);
    s.remove(u'.');
    s.replace(u',', u'.');
    return s.toDouble();
}

// Builds the window's whole description in one value. Fields, buttons and controls are tied
// together by object name as plain text, so a control renamed in the form has to be renamed here
// too; the compiler does not notice a mismatch. The functions inside keep F, so the description
// must not be used after the window is gone.
TFensterBeschreibung DebRechBeschreibung(TFDebRech* F, QList<TReaktion> Reaktionen)
{
    // Makes the entry of one line table. The action and button names grow out of Wort: "Arbeiten"
    // gives A_Aendern_Arbeiten and B_Arbeiten_Aendern. The button for a new row is passed whole,
    // because BzeileNeu and BzahlungNeu do not follow that pattern.
    const auto Zeile = [](TTabellenName Tabelle, const QString& NamensTeil, const QString& Wort,
                          const QString& NeuButton, const QString& FocusControl, QList<TFeldBeschreibung> Felder) {
        TTabellenBeschreibung t{.Tabelle = Tabelle,
                                .NamensTeil = NamensTeil,
                                .Aktionen = {{TAktionsRolle::Neu, u"A_Neu_"_s + Wort, NeuButton},
                                             {TAktionsRolle::Aendern, u"A_Aendern_"_s + Wort,
                                              u"B_"_s + Wort + u"_Aendern"_s},
                                             {TAktionsRolle::Loeschen, u"A_Loeschen_"_s + Wort,
                                              u"B_"_s + Wort + u"_Loeschen"_s},
                                             {TAktionsRolle::Abbrechen, u"A_Abbrechen_"_s + Wort,
                                              u"B_"_s + Wort + u"_Abbrechen"_s}},
                                .FocusControl = FocusControl,
                                .Felder = std::move(Felder)};
        return t;
    };
    TTabellenBeschreibung Arbeiten =
        Zeile(tabelle::DEBRECHARBEITEN, u"DebRechArbeiten"_s, u"Arbeiten"_s, u"B_Arbeiten_Neu"_s, u"E_Arbeiten_Text"_s,
              {{.Feld = feld::DRA_Text, .Control = u"E_Arbeiten_Text"_s},
               {.Feld = feld::DRA_Brutto, .Control = u"E_Arbeiten_Brutto"_s}});
    // A labour line's net amount follows from its gross one by the labour VAT of its invoice.
    Arbeiten.Rechenfelder = {GeldRechenfeld(u"DRA_Netto"_s, u"Netto"_s, u"E_Arbeiten_Netto"_s, true)};
    // The percentage comes from the current row of the head, not from the line. A labour line is
    // therefore computed at the right rate only while its own invoice is the current head row.
    Arbeiten.Berechnen = [F](data::Dataset& d) {
        DatensatzFeldSetzen(d, u"DRA_Netto"_s,
                            ArbeitszeileNetto(DatensatzFeldZahl(d, feld::DRA_Brutto),
                                              DatensatzFeldZahl(*F->Kopftabelle().FDQ, feld::DRH_Rechnung_ArbeitUSTprozent)));
    };
    TTabellenBeschreibung Positionen =
        Zeile(tabelle::DEBRECHLINE, u"DebRechLine"_s, u"Line"_s, u"BzeileNeu"_s, u"E_Pos_Menge"_s,
              {{.Feld = feld::DRL_Menge, .Control = u"E_Pos_Menge"_s},
               {.Feld = feld::DRL_Einheit, .Control = u"CoB_Pos_Einheit"_s},
               {.Feld = feld::DRL_Brutto_1Einheit, .Control = u"E_Pos_Brutto_1Einheit"_s},
               {.Feld = feld::DRL_AufpreisTyp, .Control = u"CoB_Pos_AufpreisTyp"_s},
               {.Feld = feld::DRL_Brutto_Aufpreis, .Control = u"E_Pos_Aufpreis_Brutto"_s},
               {.Feld = feld::DRL_USt_Bezeichnung, .Control = u"Cob_Pos_USTBezeichnung"_s},
               {.Feld = feld::DRL_USt_ProzentZahl, .Control = u"E_Pos_USt_ProzentZahl"_s},
               {.Feld = feld::DRL_Aufpreistext, .Control = u"Cob_Pos_Aufpreistext"_s},
               {.Feld = feld::DRL_Text1, .Control = u"E_Art_Text1"_s},
               {.Feld = feld::DRL_Text2, .Control = u"E_Art_Text2"_s},
               {.Feld = feld::DRL_Text3, .Control = u"E_Art_Text3"_s},
               {.Feld = feld::DRL_Zusatztexte, .Control = u"M_Art_ZusatzTexte"_s},
               {.Feld = feld::DRL_Artikel_Seriennummer, .Control = u"E_Art_Seriennummer"_s},
               {.Feld = feld::DRL_Art_ID, .Control = u"E_Material_ID"_s},
               {.Feld = feld::DRL_ArtNr_Eigen, .Control = u"E_Art_EigeneNr"_s},
               {.Feld = feld::DRL_ArtNr_Hersteller, .Control = u"E_ArtNr_Hersteller"_s},
               {.Feld = feld::DRL_Hersteller, .Control = u"E_Art_Hersteller"_s}});
    Positionen.Rechenfelder = {GeldRechenfeld(u"DRL_Netto_1Einheit"_s, u"Netto/1"_s, u"E_Pos_Netto_1Einheit"_s, true),
                               GeldRechenfeld(u"DRL_Netto_Aufpreis"_s, u"Aufpreis Netto"_s, u"E_Pos_Aufpreis_Netto"_s, true),
                               GeldRechenfeld(u"DRL_Netto_Zeile"_s, u"Zeile Netto"_s, u"E_Pos_Zeile_Netto"_s, false),
                               GeldRechenfeld(u"DRL_Brutto_Zeile"_s, u"Zeile Brutto"_s, u"E_Pos_Zeile_Brutto"_s, false),
                               GeldRechenfeld(u"DRL_USt_Zeile"_s, u"Zeile USt"_s, u"E_Pos_Zeile_USt"_s, false)};
    // Unlike a labour line, a material line carries its own VAT rate and needs no look at the
    // head. A missing quantity counts as 0, while a missing price, surcharge or rate is passed on
    // as missing for the calculation to deal with.
    Positionen.Berechnen = [](data::Dataset& d) {
        const TMaterialzeilenWerte w =
            PositionsbetraegeBerechnen({.Menge = DatensatzFeldZahl(d, feld::DRL_Menge).value_or(0),
                                        .Brutto1Einheit = DatensatzFeldZahl(d, feld::DRL_Brutto_1Einheit),
                                        .BruttoAufpreis = DatensatzFeldZahl(d, feld::DRL_Brutto_Aufpreis),
                                        .AufpreisTyp = DatensatzFeldText(d, feld::DRL_AufpreisTyp),
                                        .UStProzent = DatensatzFeldZahl(d, feld::DRL_USt_ProzentZahl)});
        DatensatzFeldSetzen(d, u"DRL_Netto_1Einheit"_s, w.Netto1Einheit);
        DatensatzFeldSetzen(d, u"DRL_Netto_Aufpreis"_s, w.NettoAufpreis);
        DatensatzFeldSetzen(d, u"DRL_Netto_Zeile"_s, w.NettoZeile);
        DatensatzFeldSetzen(d, u"DRL_Brutto_Zeile"_s, w.BruttoZeile);
        DatensatzFeldSetzen(d, u"DRL_USt_Zeile"_s, w.UStZeile);
    };
    TTabellenBeschreibung Zahlungen =
        Zeile(tabelle::DEBRECHZAHLUNG, u"DebRechZahlung"_s, u"Zahlung"_s, u"BzahlungNeu"_s, u"E_ZahlungBetrag"_s,
              {{.Feld = feld::DRZ_Datum, .Control = u"DTP_ZahlungDatum"_s},
               {.Feld = feld::DRZ_EingangsKonto, .Control = u"Cob_ZahlungEingangsKonto"_s},
               {.Feld = feld::DRZ_Betrag, .Control = u"E_ZahlungBetrag"_s},
               {.Feld = feld::DRZ_Info, .Control = u"E_ZahlungInfo"_s}});
    Zahlungen.Rechenfelder = {
        TagRechenfeld(u"DRZ_Datum_Text"_s, u"Datum"_s, feld::DRZ_Datum, false)};
    const QString Datei = u"Datei"_s;
    const QString Ansicht = u"Ansicht"_s;
    const QString Extras = u"Extras"_s;
    // The names MI_Ansicht and MI_Extras are the ones the constructor looks up to prepare the
    // submenus, and MI_Beziehung_AufDebRech_Entfernen is the one ExtrasMenueVorbereiten enables.
    // Those lookups skip silently when they find nothing, so a name changed on one side alone
    // shows up only as a menu that is not prepared.
    return {
        .Tabellen =
            {KopfTabelle({.Tabelle = tabelle::DEBRECHHEAD,
                          .NamensTeil = u"DebRechHead"_s,
                          .FocusControl = u"E_KontaktRgName2"_s,
                          .Felder = {{.Feld = feld::DRH_ID, .Control = u"ErgNr"_s},
                                     {.Feld = feld::DRH_EigeneRgNr, .Control = u"EeigeneNr"_s},
                                     {.Feld = feld::DRH_Zustand, .Control = u"CoBzustand"_s},
                                     {.Feld = feld::DRH_Bereich, .Control = u"CobBereich"_s},
                                     {.Feld = feld::DRH_MitarbeiterZustaendig, .Control = u"CoBansprechpartner"_s},
                                     {.Feld = feld::DRH_Rechnungsdatum, .Control = u"DTPDebRech_Datum"_s},
                                     {.Feld = feld::DRH_Kunde_ID, .Control = u"E_KontaktID"_s},
                                     {.Feld = feld::DRH_KundeEigeneNr, .Control = u"E_KontaktEigeneNr"_s},
                                     {.Feld = feld::DRH_Kunde_Anrede, .Control = u"Cob_KontaktRgAnrede"_s},
                                     {.Feld = feld::DRH_Kunde_Name1, .Control = u"E_KontaktRgName1"_s},
                                     {.Feld = feld::DRH_Kunde_Name2, .Control = u"E_KontaktRgName2"_s},
                                     {.Feld = feld::DRH_Kunde_Adresse1, .Control = u"E_KontaktRgAdresse1"_s},
                                     {.Feld = feld::DRH_Kunde_Adresse2, .Control = u"E_KontaktRgAdresse2"_s},
                                     {.Feld = feld::DRH_Kunde_PLZ, .Control = u"E_KontaktrgPLZ"_s},
                                     {.Feld = feld::DRH_Kunde_Ort, .Control = u"E_KontaktRgOrt"_s},
                                     {.Feld = feld::DRH_Kunde_Land, .Control = u"Cob_KontaktRgLand"_s},
                                     {.Feld = feld::DRH_RechnungsInhalt, .Control = u"M_RechnungsInhalt"_s},
                                     {.Feld = feld::DRH_Bemerkung_Gedruckt, .Control = u"M_Bemerkung_Gedruckt"_s},
                                     {.Feld = feld::DRH_Bemerkung_Privat, .Control = u"M_Bemerkung_Privat"_s},
                                     {.Feld = feld::DRH_Herkunft_Bereich, .Control = u"E_Herkunft_Bereich"_s},
                                     {.Feld = feld::DRH_Herkunft_ID, .Control = u"E_Herkunft_Nr"_s},
                                     {.Feld = feld::DRH_Kassenbon_ID, .Control = u"E_KassenbonID"_s},
                                     {.Feld = feld::DRH_LetzterDruck_DT, .Control = u"E_LetzterDruck_DT"_s},
                                     {.Feld = feld::DRH_Rechnung_ArbeitUSTprozent,
                                      .Control = u"E_Arbeiten_UStProzent"_s}},
                          .BeimEinfuegen = EigeneDokumentNrBeimSpeichern(u"Debitoren-Rechnung"_s,
                                                                         feld::DRH_EigeneRgNr)}),
             Arbeiten,
             Positionen,
             Zahlungen},
        .Seitensteuerung = u"PCdebRech"_s,
        .Listen = {{u"CoBzustand"_s, u"Basis"_s, u"Basis_DebRech_Zustand"_s, u"Basis_DebRech_Zustand_Beliebig"_s, true},
                   {u"CobBereich"_s, u"Basis"_s, u"Basis_DebRech_Bereich"_s, u"Basis_DebRech_Bereich_Beliebig"_s, true},
                   {u"Cob_ZahlungEingangsKonto"_s, u"Basis"_s, u"Basis_DebRech_ZahlungEingangskonto"_s,
                    u"Basis_DebRech_ZahlungEingangskonto_Beliebig"_s},
                   {u"CoB_Pos_Einheit"_s, u"Basis"_s, u"Basis_Artikel_Einheiten"_s, u"Basis_Artikel_Einheiten_Beliebig"_s,
                    true},
                   {u"CoB_Pos_AufpreisTyp"_s, u"Basis"_s, u"Basis_Artikel_AufpreisGruende"_s,
                    u"Basis_Artikel_AufpreisGruende_Beliebig"_s, true},
                   {u"Cob_Pos_Aufpreistext"_s, u"Basis"_s, u"Basis_Artikel_AufpreisGruende"_s,
                    u"Basis_Artikel_AufpreisGruende_Beliebig"_s},
                   {u"Cob_KontaktRgLand"_s, u"Basis"_s, u"Basis_Laender"_s, u"Basis_Laender_Beliebig"_s}},
        .Menue = {.Anlegen = true,
                  .HilfeKontext = 400,
                  .Eintraege =
                      {{Datei, u"AngezeigteRechnungenindieZwischenablagekopieren1"_s,
                        u"Angezeigte Rechnungen in die Zwischenablage kopieren"_s, [F] { F->RechnungenKopieren(); }},
                       {Datei, u"PositionenderaktuellenRechnungindieZwischenablagekopieren1"_s,
                        u"Positionen der aktuellen Rechnung in die Zwischenablage kopieren"_s,
                        [F] { F->PositionenKopieren(); }},
                       {.Menue = Ansicht, .Name = u"Alle1"_s, .Text = u"Alle"_s, .Ausfuehren = [F] { F->AlleZeigen(); },
                        .Untermenue = u"MI_Ansicht"_s},
                       {.Menue = Ansicht, .Name = u"RechnungenohneZuständigen1"_s,
                        .Text = u"Rechnungen ohne Zuständigen"_s, .Ausfuehren = [F] { F->OhneZustaendigenZeigen(); },
                        .Untermenue = u"MI_Ansicht"_s},
                       {.Menue = Extras, .Name = u"MitHerkunftsDatensätzenvergleichen1"_s,
                        .Text = u"Mit Herkunfts-Datensätzen vergleichen (Auswahl)"_s,
                        .Ausfuehren = [F] { F->HerkunftVergleichen(); }, .Untermenue = u"MI_Extras"_s},
                       {.Menue = Extras, .Name = u"MitHerkunftsDatensätzenvergleichenAktuelleZeile1"_s,
                        .Text = u"Mit Herkunfts-Datensätzen vergleichen (Aktuelle Zeile)"_s,
                        .Ausfuehren = [F] { F->HerkunftVergleichen(); }, .Untermenue = u"MI_Extras"_s},
                       {.Menue = Extras, .Name = u"MI_Beziehung_AufDebRech_Entfernen"_s,
                        .Text = u"Beziehung zwischen Auftrag und Rechnung entfernen"_s,
                        .Ausfuehren = [F] { F->BeziehungEntfernen(); }, .Untermenue = u"MI_Extras"_s}}},
        .Filterbuttons = {{.Praefix = u"BB_Filter_DR"_s, .Treffer = u"L_Treffer"_s}},
        .HilfeKontext = 400,
        .Verbergen = {{.Art = TVerborgeneWerte::Netto,
                       .Schluessel = u"User_DebRech_NettoVerbergen"_s,
                       .Controls = {u"E_BetragRechung_Netto"_s, u"L_BetragRechung_Netto"_s,
                                    u"E_RechnungArbeiten_Netto"_s, u"L_RechnungArbeiten_Netto"_s,
                                    u"E_RechnungMaterial_Netto"_s, u"L_RechnungMaterial_Netto"_s,
                                    u"E_Arbeiten_Netto"_s, u"L_Arbeiten_Netto"_s, u"E_ArbeitenTotalNetto"_s,
                                    u"L_ArbeitenTotalNetto"_s, u"E_Pos_Netto_1Einheit"_s, u"L_Pos_Netto_1Einheit"_s,
                                    u"E_Pos_Aufpreis_Netto"_s, u"E_Pos_Zeile_Netto"_s, u"E_PosTotal_Netto"_s,
                                    u"L_PosTotal_Netto"_s},
                       .Listen = {u"DBG_DebRechHead"_s, u"DBG_DebRechLine"_s, u"DBG_DebRechArbeiten"_s}}},
        .Reaktionen = std::move(Reaktionen),
        .Tastenfilter = {{.Controls = {u"E_Pos_Menge"_s, u"E_Pos_Brutto_1Einheit"_s, u"E_Pos_Netto_1Einheit"_s,
                                       u"E_Pos_Aufpreis_Brutto"_s, u"E_Pos_Aufpreis_Netto"_s, u"E_Arbeiten_Brutto"_s,
                                       u"E_Arbeiten_Netto"_s, u"E_Arbeiten_UStProzent"_s, u"E_ZahlungBetrag"_s}}},
        // The design's entries, which the settings' lines join.
        .EntwurfsEintraege = {{u"CoBzustand"_s, {u"angelegt"_s, u"GEBUCHT"_s, u"storniert"_s}},
                              {u"CobBereich"_s, {u"Dienstleistung"_s, u"Verkauf"_s, u"Vermietung"_s, u"Werkstatt"_s}},
                              {u"Cob_KontaktRgAnrede"_s, {QString(), u"Frau"_s, u"Herr"_s, u"Firma"_s, u"Familie"_s}},
                              {u"CoB_Pos_AufpreisTyp"_s, {u"Stück"_s, AufpreisGesamtmenge}}},
        .Datumsformate = {{{u"DTPDebRech_Datum"_s, u"DTP_ZahlungDatum"_s}, u"ddd dd.MM.yyyy"_s}},
        // The search's check box and date range show only while search values are entered.
        .Ausgeblendet = {u"BE_Startdatum"_s, u"MC_Startdatum"_s, u"CB_BetragOffenVorhanden"_s, u"Cob_Ortswahl"_s},
        // The amounts of the invoice are computed, never typed.
        .NurAnzeige = {u"E_RechnungArbeiten_Netto"_s, u"E_RechnungArbeiten_Brutto"_s, u"E_RechnungMaterial_Netto"_s,
                       u"E_RechnungMaterial_Brutto"_s, u"E_BetragRechung_Netto"_s, u"E_BetragRechung_USt"_s,
                       u"E_BetragRechung_Brutto"_s, u"E_BetragGezahlt"_s, u"E_BetragOffen"_s, u"E_PosTotal_Netto"_s,
                       u"E_PosTotal_USt"_s, u"E_PosTotal_Brutto"_s, u"E_ArbeitenTotalNetto"_s,
                       u"E_ArbeitenTotalUSt"_s, u"E_ArbeitenTotalBrutto"_s},
        .Hinweise = {{u"E_Material_Suche"_s, u"Enter-Taste: Neuer Material-Datensatz nach Suchtext"_s},
                     {u"CoBzustand"_s, MeldungMitWerten(ListenHinweis, u"Zustände"_s, ListenPfad)},
                     {u"CobBereich"_s, MeldungMitWerten(ListenHinweis, u"Bereiche"_s, ListenPfad)},
                     {u"Cob_ZahlungEingangsKonto"_s, MeldungMitWerten(ListenHinweis, u"Konten"_s, ListenPfad)},
                     {u"CoBansprechpartner"_s, MeldungMitWerten(FensterHinweis, u"Mitarbeiter"_s, u"Mitarbeiter"_s)}},
        // The list opens with the invoices of the period the setting asks for.
        .OeffnungsZeitraum = TOeffnungsZeitraum{feld::DRH_Rechnungsdatum, u"Basis_DebRech_FormShowDSvorHeute"_s}};
}

// A name or an address line begins with a capital, unless the second name line begins with one
// of the small words of an addition ("von", "zum").
void AnfangGrossSchreiben(QLineEdit* e)
{
    const QString t = e->text();
    // Empty text has no first character to look at, so it has to leave before front() is called.
    if (t.isEmpty() || t.front().isUpper())
        return;
    // The words end in a blank, so only whole words count: in the second name line "von Berg"
    // stays as typed, while "vonderau" becomes "Vonderau". In the other edits "von Berg" becomes
    // "Von Berg".
    for (const QString& v : {u"von "_s, u"vom "_s, u"zum "_s, u"zur "_s, u"auf "_s})
        if (e->objectName() == u"E_KontaktRgName2"_s && t.startsWith(v))
            return;
    e->setText(t.front().toUpper() + t.mid(1));
}

} // namespace

// The steps build on one another. Reaktionen reads control pointers, so setupUi comes first;
// BerechneteFelderAnlegen works on the head and labour tables, so the description must have been
// read; the computed fields are in place before ErsteZeilenInRuhe and BeschreibungAbschliessen
// run. Moving a step up means working on controls or tables that are not there yet.
TFDebRech::TFDebRech()
{
    ui.setupUi(this);
    setWindowTitle(Thema);
    BeschreibungLesen(DebRechBeschreibung(this, Reaktionen()));
    BerechneteFelderAnlegen();
    // Keys of their own: Enter in the article search, the arrow keys in the pickers and the
    // calendar, the labour VAT's change asked for at its leaving.
    for (QWidget* w : {static_cast<QWidget*>(ui.E_Material_Suche), static_cast<QWidget*>(ui.E_Arbeiten_UStProzent),
                       static_cast<QWidget*>(ui.DTP_ZahlungDatum), static_cast<QWidget*>(ui.DTPDebRech_Datum),
                       static_cast<QWidget*>(ui.MC_Startdatum)})
        w->installEventFilter(this);
    // "Extras": removing the link only for an invoice that is not booked and has an origin.
    if (QMenu* m = Untermenue(u"MI_Extras"_s))
        connect(m, &QMenu::aboutToShow, this, [this] { ExtrasMenueVorbereiten(); });
    // "Ansicht": one item per employee's short-dial key.
    if (QMenu* m = Untermenue(u"MI_Ansicht"_s))
        MitarbeiterKurzwahlMenue(
            m, u"Rechnungen"_s, [this](QAction* a) { KurzwahlZeigen(a->objectName().mid(10)); }, this);
    ErsteZeilenInRuhe();
    ui.PCdebRech->setCurrentIndex(0);
    BeschreibungAbschliessen();

    ui.DTPDebRech_Datum->setValue(DatenbankHeute());
    ui.BkundeEintragen->setText(u"Kontakt eintragen"_s);
    // The shop can give the customer's own number another caption by a setting; a blank setting
    // leaves the form's text.
    if (const QString n = EinstellungText(u"Basis_Kontakte_NameFuerFeldEigeneNr"_s); !TextLeer(n))
        ui.L_KontaktEigeneNr->setText(n);
    // The printing gets KopfZeileErgaenzen as a function, so what it has to note in the invoice
    // goes through the window's own way of writing to the head row.
    Druck = new TRechnungDruck(this, [this](const auto& Setzen) { return KopfZeileErgaenzen(Setzen); });
}

// Pairs each control's event with the rule that answers it. The rules hold this or a control
// pointer and therefore live no longer than the window. Entries for the same control may stand
// several times, one per event, as for E_KontaktID with its two buttons and its change.
QList<TReaktion> TFDebRech::Reaktionen()
{
    using enum TEreignis;
    QList<TReaktion> r = {
        // Customer.
        {u"E_KontaktID"_s, KnopfRechts, [this] { KontaktLookup(); }},
        {u"E_KontaktID"_s, KnopfLinks,
         [this] {
             TFkontakte* k = TFkontakte::Fensterzeigen(this, false, nullptr, AQ_ohneZiel, false);
             k->DatensatzMitIdZeigen(TextTrimmen(ui.E_KontaktID->text()));
         }},
        {u"E_KontaktID"_s, Geaendert,
         [this] {
             const QString t = ui.E_KontaktID->text();
             ui.BkundeEintragen->setText(TextLeer(t) ? u"Kontakt eintragen"_s : u" Kontakt aktualisieren"_s);
             // The left button opens the contact with this number, so it needs a number and an
             // edit that is itself enabled.
             ui.E_KontaktID->leftButton()->setEnabled(!TextLeer(t) && ui.E_KontaktID->isEnabled());
         }},
        {u"BkundeEintragen"_s, Geklickt, [this] { KontaktEintragen(); }},
        {.Control = u"E_KontaktrgPLZ"_s,
         .Ereignis = Verlassen,
         .Regel = [this] { OrtZurPLZ(this, ui.E_KontaktrgPLZ, ui.E_KontaktRgOrt, ui.Cob_Ortswahl, nullptr); },
         .NurBearbeitbar = true},
        // Source document.
        {u"E_Herkunft_Nr"_s, KnopfLinks, [this] { HerkunftZeigen(); }},
        // Searching by number, although the number is never typed otherwise.
        {u"ErgNr"_s, Verlassen,
         [this] {
             if (Kopf().AQ == AQ_Suchen)
                 ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_ID, TextTrimmen(ui.ErgNr->text()), true);
         }},
        // The state: booking asks for the right and a confirmation.
        {u"CoBzustand"_s, Gewaehlt, [this] { ZustandGewaehlt(); }},
        {u"CoB_Pos_Einheit"_s, Gewaehlt, [this] { PositionRechnen(ui.CoB_Pos_Einheit, true); }},
        {u"CoB_Pos_AufpreisTyp"_s, Gewaehlt, [this] { PositionRechnen(ui.CoB_Pos_AufpreisTyp, true); }},
        {u"Cob_Pos_USTBezeichnung"_s, Gewaehlt,
         [this] {
             // The flag marks the rate as the user's own, so that NeuPruefen does not replace it
             // by the standard VAT when the line is saved. The percentage has to be entered before
             // PositionRechnen runs, because the line's amounts are computed from that edit.
             UStGewaehlt_ = true;
             UStProzentEintragen(ui.Cob_Pos_USTBezeichnung, ui.E_Pos_USt_ProzentZahl, Kern().FormRecArr);
             PositionRechnen(ui.Cob_Pos_USTBezeichnung, true);
         }},
        {u"E_Material_ID"_s, KnopfRechts, [this] { ArtikelLookup(false); }},
        {u"E_Material_ID"_s, KnopfLinks, [this] { TF_Artikel::ArtikelZeigen(ui.E_Material_ID->text()); }},
        // Labour lines: gross and net follow each other at the invoice's labour VAT.
        {u"E_Arbeiten_Brutto"_s, Verlassen, [this] { ArbeitenBetragRechnen(false); }},
        {u"E_Arbeiten_Netto"_s, Verlassen, [this] { ArbeitenBetragRechnen(true); }},
        {.Control = u"E_ZahlungBetrag"_s,
         .Ereignis = Verlassen,
         .Regel = [this] { EditBetragFormatieren(ui.E_ZahlungBetrag); },
         .NurBearbeitbar = true},
        // The search: the check box "Offener Betrag vorhanden" and the date range replace the
        // boxes and the date picker while search values are entered.
        {u"A_Suchen"_s, Geklickt, [this] { SucheGeaendert(); }},
        {u"A_Abbrechen"_s, Geklickt, [this] { SucheGeaendert(); }},
        {u"BE_Startdatum"_s, KnopfRechts,
         [this] {
             // The same button opens and closes the calendar. On opening it starts at the day of
             // the invoice's date picker, or today when Tag finds none there, and is raised so
             // that neighbouring controls do not cover it.
             ui.MC_Startdatum->setVisible(!ui.MC_Startdatum->isVisible());
             if (ui.MC_Startdatum->isVisible()) {
                 const double t = Tag(ui.DTPDebRech_Datum);
                 ui.MC_Startdatum->setSelectedDate(t > 1 ? TagNummerZuDatum(t) : QDate::currentDate());
                 ui.MC_Startdatum->raise();
             }
         }},
        {u"MC_Startdatum"_s, Geklickt,
         [this] {
             // The chosen day goes into the search values as text such as 31.12.2024, whereas
             // A_NeuExecute hands the same field a day number.
             const QString t = ui.MC_Startdatum->selectedDate().toString(u"dd.MM.yyyy"_s);
             ui.BE_Startdatum->setText(t);
             ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Rechnungsdatum, t, true);
         }}};
    for (QLineEdit* e : {ui.E_KontaktRgName1, ui.E_KontaktRgName2, ui.E_KontaktRgAdresse1, ui.E_KontaktRgAdresse2})
        r << TReaktion{.Control = e->objectName(),
                       .Ereignis = Verlassen,
                       .Regel = [e] { AnfangGrossSchreiben(e); },
                       .NurBearbeitbar = true};
    // Material lines: every change recomputes the line in its edits; leaving an edit does so only
    // after the user typed into it, so merely passing through starts no change of the line.
    for (QLineEdit* e : {ui.E_Pos_Menge, ui.E_Pos_Brutto_1Einheit, ui.E_Pos_Netto_1Einheit, ui.E_Pos_Aufpreis_Brutto,
                         ui.E_Pos_Aufpreis_Netto})
        r << TReaktion{e->objectName(), Getippt, [this, e] { PositionRechnen(e, false); }}
          << TReaktion{.Control = e->objectName(),
                       .Ereignis = Verlassen,
                       .Regel = [this, e] { PositionRechnen(e, true); },
                       .NurBearbeitbar = true,
                       .NurNachEingabe = true};
    // Payments and the invoice's date show their day once the user changed it.
    for (ui::DateTimePicker* p : {ui.DTPDebRech_Datum, ui.DTP_ZahlungDatum})
        r << TReaktion{p->objectName(), Geaendert, [p] {
                           // Focus tells the user's change from one made by code: today's date set
                           // by A_NeuExecute, for example, normally reaches a picker that does not
                           // have it, and the format stays as it was.
                           if (p->hasFocus())
                               DatumsPickerFormatSetzen(p, true);
                       }};
    return r;
}

// Gathers the edits of the material line for the shared calculation that works on controls; the
// description's Berechnen uses the other overload, which works on the values of a row. Sender is
// the control that changed. Voll is false for each typed character and true when an edit is left
// or a list entry chosen.
void TFDebRech::PositionRechnen(QObject* Sender, bool Voll)
{
    TPositionsControls C{.AQ = Positionen().AQ,
                         .AL = AL(Positionen()),
                         .Voll = Voll,
                         .Einheit = ui.CoB_Pos_Einheit,
                         .AufpreisTyp = ui.CoB_Pos_AufpreisTyp,
                         .Menge = ui.E_Pos_Menge,
                         .UStProzent = ui.E_Pos_USt_ProzentZahl,
                         .Brutto1 = ui.E_Pos_Brutto_1Einheit,
                         .Netto1 = ui.E_Pos_Netto_1Einheit,
                         .AufpreisBrutto = ui.E_Pos_Aufpreis_Brutto,
                         .AufpreisNetto = ui.E_Pos_Aufpreis_Netto,
                         .ZeileBrutto = ui.E_Pos_Zeile_Brutto,
                         .ZeileNetto = ui.E_Pos_Zeile_Netto,
                         .ZeileUSt = ui.E_Pos_Zeile_USt};
    PositionsbetraegeBerechnen(Sender, Kern().FormRecArr, ui.DBG_DebRechLine, C);
}

// Opens the window, or reuses the open one, and goes to the invoice with that key. Text that is no
// whole number, or a negative one, returns nullptr before a window is opened. For a key that is
// not found the window is still returned, so a non-null result does not mean that the invoice is
// shown.
TFDebRech* TFDebRech::RechnungAnzeigen(const QString& IDText)
{
    bool ok = false;
    const qint64 ID = TextTrimmen(IDText).toLongLong(&ok);
    if (!ok || ID < 0)
        return nullptr;
    TFDebRech* f = FensterRegister::Offen<TFDebRech>();
    if (!f)
        f = Fensterzeigen(false);
    else
        f->Zeigen(false);
    if (f->DatensatzMitIdZeigen(QString::number(ID)))
        f->ZeilenDerRechnungZeigen();
    return f;
}

// Qt sends a show event each time the window appears again, so a flag picks out the first. It is
// set before the base class runs, so that a show event arising inside that call would not count as
// the first once more.
void TFDebRech::showEvent(QShowEvent* Event)
{
    const bool Erstmals = !ErsteAnzeigeVorbei_;
    ErsteAnzeigeVorbei_ = true;
    TDatenfensterForm::showEvent(Event);
    // The first invoice shows its lines, labour lines and payments before the list has the focus.
    if (Erstmals && AktuelleRechnungID())
        ZeilenDerRechnungZeigen();
}

// Tables in AQ_Neu or AQ_Aendern are left out: setting their actions to "all allowed" would take
// away the state that belongs to the row being edited.
void TFDebRech::ZeilenDerRechnungZeigen()
{
    // The lists' actions follow the rows they hold now (the engine showed the rows with the head).
    for (TDatenfensterTabelle* t : Kern().Tabellen())
        if (!t->Kopf && t->AQ != AQ_Neu && t->AQ != AQ_Aendern)
            ActionListStatusSetzen(AL(*t), AQ_allesErlaubt);
}

// The three line tables are found by their grid and not by their place in the description, so the
// order of the tables there can change without touching these.
TDatenfensterTabelle& TFDebRech::Positionen() { return TabelleDerListe(ui.DBG_DebRechLine); }
TDatenfensterTabelle& TFDebRech::Arbeiten() { return TabelleDerListe(ui.DBG_DebRechArbeiten); }
TDatenfensterTabelle& TFDebRech::Zahlungen() { return TabelleDerListe(ui.DBG_DebRechZahlung); }

// Compares addresses, so T must be the window's own table and not a copy. Whatever is neither the
// material nor the labour table counts as payment, and that includes the head; callers have to
// rule the head out first, as the three A_ methods do.
TRechnungTeil TFDebRech::TeilDerTabelle(const TDatenfensterTabelle& T)
{
    return &T == &Positionen() ? TRechnungTeil::Material
           : &T == &Arbeiten() ? TRechnungTeil::Arbeiten
                               : TRechnungTeil::Zahlung;
}

// ---------------------------------------------------------------------------------------------
// Computed values

void TFDebRech::BerechneteFelderAnlegen()
{
    // The path of the head amounts: for each fetched block of rows the block callback reads the
    // lines into Zeilen_, and then KopfZeileBerechnen computes row by row from there. A block of
    // 500 invoices thus costs one call of ZeilenLesen instead of 500.
    data::Dataset* k = Kopf().FDQ;
    k->addField(KopfDatumText, data::FieldType::String, data::FieldKind::InternalCalc, 10)->setDisplayLabel(u"Datum"_s);
    const QList<std::pair<QString, QString>> Geldfelder = {{KopfNetto, u"Netto"_s},
                                                           {KopfUSt, u"USt"_s},
                                                           {KopfBrutto, u"Brutto"_s},
                                                           {KopfZahlungen, u"Zahlungen"_s},
                                                           {KopfOffen, u"Betrag offen"_s}};
    for (const auto& [Feld, Titel] : Geldfelder) {
        data::Field* f = k->addField(Feld, data::FieldType::Double, data::FieldKind::InternalCalc);
        f->setDisplayLabel(Titel);
        f->setCurrency(true);
    }
    // A list cell reads "Ja" where surcharges are found, nothing elsewhere.
    data::Field* Aufpreise = k->addField(KopfAufpreise, data::FieldType::Boolean, data::FieldKind::InternalCalc);
    Aufpreise->setDisplayLabel(u"Aufpreise"_s);
    Aufpreise->setDisplayValues(u"Ja;"_s);
    // The lines and payments of a fetched block of heads are read with one statement per table,
    // for exactly the rows the list holds; a row calculated on its own (saved, read again) reads
    // its invoice alone.
    k->setOnCalcBlock(feld::DRH_ID, [this](const QVariantList& Schluessel) {
        // The rows of the block before have their amounts: a list of many invoices holds the
        // lines of one block at a time, not of every invoice it has read.
        Zeilen_.clear();
        QList<qint64> IDs;
        IDs.reserve(Schluessel.size());
        for (const QVariant& v : Schluessel)
            if (!v.isNull() && !Zeilen_.contains(v.toLongLong()))
                IDs << v.toLongLong();
        ZeilenLesen(IDs);
    });
    // Runs for each row. It reads from the database itself only when the row's invoice is not in
    // Zeilen_, as after NachZeilenAenderung has removed it.
    k->setOnCalcFields([this](data::Dataset& d) { KopfZeileBerechnen(d); });
    // Lines read for one opening of the list are read again for the next.
    connect(k, &data::Dataset::afterClose, this, [this] { Zeilen_.clear(); });
    // The labour gross is money like the net beside it, in the list and in its edit.
    data::Dataset* Arb = Arbeiten().FDQ;
    // The labour gross is a column of the statement and not added here by addField, so it is
    // looked up again after each opening, and skipped if the statement does not bring it.
    connect(Arb, &data::Dataset::afterOpen, this, [Arb] {
        if (data::Field* f = Arb->findField(feld::DRA_Brutto))
            f->setCurrency(true);
    });

    IntCalcFeldEintragen(this, k, KopfDatumText, u"Datum"_s, QString(), false);
}

// Fills the computed fields of one head row. The date text is set for any row, even one without a
// key; the amounts need the key and stay untouched without it, as for a record that has not got
// its number yet.
void TFDebRech::KopfZeileBerechnen(data::Dataset& Q)
{
    const data::Field* Datum = Q.findField(feld::DRH_Rechnungsdatum);
    DatensatzFeldSetzen(Q, KopfDatumText, Datum && !Datum->isNull() ? TagText(Datum->value()) : QString());
    const data::Field* Id = Q.findField(feld::DRH_ID);
    if (!Id || Id->isNull())
        return;
    const qint64 ID = Id->asLargeInt();
    // The normal case finds the entry made by the block. Only a row calculated on its own gets
    // here without one, and ZeilenLesen then leaves an entry in any case, so the value read below
    // is there even after a failed read.
    if (!Zeilen_.contains(ID))
        ZeilenLesen({ID});
    // The state and labour VAT are those of the row itself: the lines and payments were read
    // without the head, which the row holds already.
    const TRechnungKopfBetraege b = RechnungKopfBetraegeAusZeilen(
        DatensatzFeldText(Q, feld::DRH_Zustand), DatensatzFeldZahl(Q, feld::DRH_Rechnung_ArbeitUSTprozent),
        Zeilen_.value(ID));
    DatensatzFeldSetzen(Q, KopfNetto, Geld(b.Netto));
    DatensatzFeldSetzen(Q, KopfUSt, Geld(b.USt));
    DatensatzFeldSetzen(Q, KopfBrutto, Geld(b.Brutto));
    DatensatzFeldSetzen(Q, KopfZahlungen, Geld(b.Zahlungen));
    DatensatzFeldSetzen(Q, KopfOffen, Geld(b.BetragOffen));
    DatensatzFeldSetzen(Q, KopfAufpreise, b.MaterialAufpreiseVorhanden);
}

// Leaves an entry in Zeilen_ for each key asked for, also for invoices without lines and after a
// failed read. KopfZeileBerechnen takes a missing entry as "not yet read", so leaving one out
// would send a query of its own for that row.
void TFDebRech::ZeilenLesen(const QList<qint64>& IDs)
{
    if (IDs.isEmpty())
        return;
    try {
        const QHash<qint64, TRechnungZeilenBetraege> Gelesen = Leser_.ZeilenLesen(IDs);
        // An invoice without lines and payments is not among those read: it has none.
        for (qint64 ID : IDs)
            Zeilen_.insert(ID, Gelesen.value(ID));
    } catch (const std::exception& e) {
        // A row shows no amounts rather than none of the list's rows being shown.
        LogZeileSchreiben(u"FDebRech Beträge: "_s + QString::fromUtf8(e.what()), true, 1);
        // These empty entries last until the next block or the closing of the list clears Zeilen_,
        // or a changed line removes the invoice's own entry. Until then a refresh of the row does
        // not try the read again.
        for (qint64 ID : IDs)
            Zeilen_.insert(ID, {});
    }
}

// The key of the current head row, nothing without a row or with a null key. The const_cast is
// there only because Kopf() is not const; the dataset is read and not changed.
std::optional<qint64> TFDebRech::AktuelleRechnungID() const
{
    const QVariant v = ZeilenWert(const_cast<TFDebRech*>(this)->Kopf().FDQ, feld::DRH_ID);
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// Takes the state from the dataset's row and not from the combo box, so a state just picked there
// is not what the rules see. Without an open list or a row the text is empty, and the rule checks
// that use it are then asked about an empty state.
QString TFDebRech::AktuellerZustand() const
{
    const data::Dataset* q = const_cast<TFDebRech*>(this)->Kopf().FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    return DatensatzFeldText(*q, feld::DRH_Zustand);
}

// Fills the total edits from a fresh read of the stored rows, not from Zeilen_. Everything is read
// before the first edit is written: if the read fails, the user is told and all edits keep their
// old figures, instead of showing a mixture of two invoices. A new invoice has no key yet and
// shows the totals of an empty one.
void TFDebRech::ZahlungsZustandZeigen()
{
    const std::optional<qint64> ID = Kopf().AQ == AQ_Neu ? std::nullopt : AktuelleRechnungID();
    TRechnungKopfBetraege b;
    double Gezahlt = 0;
    try {
        if (ID) {
            b = RechnungKopfBetraege_AusDB(*ID);
            Gezahlt = ZahlungsBetraegeSummieren_AusDB(ID);
        }
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // While a new invoice is entered, the row current before it is still in the list. Passing an
    // empty state along with the missing key keeps that row's state out of the new invoice's
    // figures.
    const TZahlungsZustand z = ZahlungsZustand(ID ? AktuellerZustand() : QString(), b.Brutto, Gezahlt);
    ui.E_RechnungArbeiten_Netto->setText(BetragsfeldText(b.Arbeiten.Netto));
    ui.E_RechnungArbeiten_Brutto->setText(BetragsfeldText(b.Arbeiten.Brutto));
    ui.E_RechnungMaterial_Netto->setText(BetragsfeldText(b.Material.Netto));
    ui.E_RechnungMaterial_Brutto->setText(BetragsfeldText(b.Material.Brutto));
    ui.E_BetragRechung_Netto->setText(BetragsfeldText(b.Netto));
    ui.E_BetragRechung_USt->setText(BetragsfeldText(b.USt));
    ui.E_BetragRechung_Brutto->setText(BetragsfeldText(z.Rechnungsbetrag));
    ui.E_BetragGezahlt->setText(BetragsfeldText(z.Gezahlt));
    ui.E_BetragOffen->setText(BetragsfeldText(z.Offen));
    // The font is copied, changed and set again, so only its weight follows the open amount, while
    // family and size stay as designed.
    QFont f = ui.E_BetragOffen->font();
    f.setBold(z.OffenFett);
    ui.E_BetragOffen->setFont(f);
    ui.E_PosTotal_Netto->setText(BetragsfeldText(b.Material.Netto));
    ui.E_PosTotal_Brutto->setText(BetragsfeldText(b.Material.Brutto));
    // The material VAT shown is the difference of the two sums: 119,00 gross and 100,00 net give
    // 19,00. The labour VAT further down comes ready from the reader.
    ui.E_PosTotal_USt->setText(BetragsfeldText(b.Material.Brutto - b.Material.Netto));
    ui.E_ArbeitenTotalNetto->setText(BetragsfeldText(b.Arbeiten.Netto));
    ui.E_ArbeitenTotalBrutto->setText(BetragsfeldText(b.Arbeiten.Brutto));
    ui.E_ArbeitenTotalUSt->setText(BetragsfeldText(b.Arbeiten.USt));
}

// Called at the end of the actions for new, change and delete. Calls for the head, and for a line
// whose editing has only begun, return at once, because nothing stored has changed for the totals.
// Only a line table back at rest brings the head row and the total edits up to date.
void TFDebRech::NachZeilenAenderung(const TDatenfensterTabelle& T)
{
    if (T.Kopf || T.AQ == AQ_Neu || T.AQ == AQ_Aendern)
        return;
    const std::optional<qint64> ID = AktuelleRechnungID();
    if (!ID)
        return;
    // The list row of the invoice computes its totals again from the stored rows.
    Zeilen_.remove(*ID);
    // Refreshing computes the head row again, and this works only because the cached entry is
    // gone: with it still there, KopfZeileBerechnen would put the old totals back. A failed
    // refresh is only logged, since the edits below read their figures themselves.
    try {
        Kopf().FDQ->refreshRecord();
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"FDebRech: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    ZahlungsZustandZeigen();
}

// ---------------------------------------------------------------------------------------------
// Lists and defaults

void TFDebRech::ListenFuellen()
{
    // The booked state leaves the choices when GebuchtNichtAnbieten holds; findText gives -1 when
    // it is not in the list, and nothing is removed then.
    if (GebuchtNichtAnbieten())
        if (const int i = ui.CoBzustand->findText(ZustandGebucht); i >= 0)
            ui.CoBzustand->removeItem(i);
    FesteAuswahlwerteEintragen(ui.CoBzustand, feld::DRH_Zustand);
    FesteAuswahlwerteEintragen(ui.CobBereich, feld::DRH_Bereich);
    // Adding the unit only when it is missing keeps a second run from entering it twice.
    if (ui.CoB_Pos_Einheit->findText(EinheitStueck) < 0)
        ui.CoB_Pos_Einheit->addItem(EinheitStueck);
    try {
        // Both lists are emptied before they are filled, so running this again does not double
        // them. The responsible employees start with an empty entry, which allows an invoice to
        // have none. The VAT names are those up to the invoice's day, or up to today when the
        // picker holds no date. If the reading fails, it is logged and the window still opens.
        ui.CoBansprechpartner->clear();
        ui.CoBansprechpartner->addItem(QString());
        ui.CoBansprechpartner->addItems(RechnungZustaendigeLesen());
        ui.Cob_Pos_USTBezeichnung->clear();
        ui.Cob_Pos_USTBezeichnung->addItems(UStBezeichnungenBis(Tag(ui.DTPDebRech_Datum) > 0 ? Tag(ui.DTPDebRech_Datum)
                                                                                      : DatenbankHeute()));
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"FDebRech Listen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
}

// The defaults fill every new record, however it was started: by its button, by Ctrl+N in any
// control or by typing into an empty list. A new invoice started by keyboard once went without
// its state and could not be saved.
std::function<void()> TFDebRech::StandardWerte(const TDatenfensterTabelle& T)
{
    // What comes back is a function that fills the controls when it is run, not the filling
    // itself. It keeps only this and no reference to T, so it can be run after the call has
    // returned.
    if (T.Kopf) {
        return [this] {
            std::optional<double> Prozent;
            if (const QString Name = EinstellungText(u"Basis_WSA_StundensatzUSTBezeichnung"_s); !TextLeer(Name)) {
                try {
                    // The stored rate counts hundredths of a percent, so 1900 becomes 19.0.
                    // ArbeitenBetragRechnen makes the same step backwards.
                    Prozent = UStSatzAktuell(Name, DatenbankHeute()) / 100.0;
                } catch (const std::exception&) {
                    // No current rate of that name: the labour VAT stays 0.
                }
            }
            // The own number stays empty here: it is drawn as the invoice is saved.
            const TRechnungKopfVorgaben v = StandardWerte_BeiNeuanlage_Head(
                DatenbankHeute(), EinstellungText(u"Basis_DebRech_Zustand_Standard"_s),
                EinstellungText(u"Basis_DebRech_Bereich_Standard"_s), Prozent);
            ui.DTPDebRech_Datum->setValue(v.Rechnungsdatum);
            ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Rechnungsdatum, v.Rechnungsdatum, true);
            // A missing default leaves the list as it stands; setting an empty text would wipe a
            // choice instead.
            if (!v.Zustand.isEmpty())
                ui.CoBzustand->setCurrentText(v.Zustand);
            if (!v.Bereich.isEmpty())
                ui.CobBereich->setCurrentText(v.Bereich);
            ui.E_Arbeiten_UStProzent->setText(v.ArbeitUStProzent);
            ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Rechnung_ArbeitUSTprozent,
                                 TextZahl(v.ArbeitUStProzent), false);
            // Saved with the invoice, yet no change of the user's.
            ControlRecGeaendertSetzen(Kern().FormRecArr, feld::DRH_Rechnung_ArbeitUSTprozent, false);
        };
    }
    if (&T == &Positionen()) {
        // The mark belongs to one new line. It is cleared when the line is about to begin; a call
        // while the line is already in AQ_Neu leaves it alone, since NeuPruefen still has to learn
        // from it whether the user chose the rate.
        if (T.AQ != AQ_Neu)
            UStGewaehlt_ = false;
        return [this] {
            QString Name;
            UStStandardName(Name);
            const TRechnungZeileVorgaben v = StandardWerte_BeiNeuanlage_Line(
                EinstellungText(u"Basis_Artikel_Einheiten_Standard"_s), {Name, 0});
            if (!v.Einheit.isEmpty())
                ui.CoB_Pos_Einheit->setCurrentText(v.Einheit);
            ui.E_Pos_Menge->setText(v.Menge);
            // The name has to be in the list before the percentage is looked up, because
            // UStProzentEintragen gets the combo box and works from it.
            ui.Cob_Pos_USTBezeichnung->setCurrentText(v.USt.Bezeichnung);
            UStProzentEintragen(ui.Cob_Pos_USTBezeichnung, ui.E_Pos_USt_ProzentZahl, Kern().FormRecArr);
        };
    }
    if (&T == &Zahlungen()) {
        return [this] {
            const TZahlungVorgaben v =
                StandardWerte_BeiNeuanlage_Zahlung(EinstellungText(u"Basis_DebRech_ZahlungEingangskonto_Standard"_s));
            if (!v.EingangsKonto.isEmpty())
                ui.Cob_ZahlungEingangsKonto->setCurrentText(v.EingangsKonto);
        };
    }
    // Labour lines get no defaults: their only typed values are a text and an amount, and their
    // VAT is the invoice's.
    return {};
}

// ---------------------------------------------------------------------------------------------
// Checks and actions

bool TFDebRech::NeuPruefen(const TDatenfensterTabelle& T)
{
    // The last check before a new record is written; false keeps it from being saved. An invoice
    // needs at least one of the two name lines, and blanks alone do not count as a name.
    if (T.Kopf) {
        if (TextLeer(ui.E_KontaktRgName1->text()) && TextLeer(ui.E_KontaktRgName2->text())) {
            ui::DialogService::information(MeldungMitWerten(u"Bitte @@ eingeben"_s, u"Name"_s));
            ui.E_KontaktRgName2->setFocus();
            return false;
        }
        return true;
    }
    if (&T == &Positionen()) {
        // A rate the user chose stays; an untouched line takes the standard VAT.
        QString Standard;
        UStStandardName(Standard);
        const TUStWahl Gewaehlt{ui.Cob_Pos_USTBezeichnung->currentText(), TextZahl(ui.E_Pos_USt_ProzentZahl->text())};
        const TUStWahl USt = UStBeimSpeichernDerZeile(true, UStGewaehlt_, Gewaehlt, {Standard, 0});
        // The controls are written only when another rate applies or the percentage is still
        // missing. In every other case the percentage standing in the edit is kept as it is.
        if (USt.Bezeichnung != Gewaehlt.Bezeichnung || TextLeer(ui.E_Pos_USt_ProzentZahl->text())) {
            ui.Cob_Pos_USTBezeichnung->setCurrentText(USt.Bezeichnung);
            UStProzentEintragen(ui.Cob_Pos_USTBezeichnung, ui.E_Pos_USt_ProzentZahl, Kern().FormRecArr);
        }
        const QString Menge = MengeBeimSpeichernDerZeile(ui.E_Pos_Menge->text(),
                                                         EinstellungBool(u"Basis_AnzahlMaterial1WennLeer"_s, false,
                                                                         BereichBasis));
        // MengeBeimSpeichernDerZeile may answer with another quantity, depending on the setting;
        // the edit is touched only if the text really differs.
        if (Menge != ui.E_Pos_Menge->text())
            ui.E_Pos_Menge->setText(Menge);
        return true;
    }
    // Labour lines and payments go through the check for changes as well, so the day of a payment
    // is tested by the same rule whether the payment is new or changed.
    return AendernPruefen(T);
}

bool TFDebRech::AendernPruefen(const TDatenfensterTabelle& T)
{
    if (&T == &Zahlungen()) {
        // The picker's day is held against the day DatenbankHeute gives. ZahlungsdatumPruefen
        // decides what is allowed and brings the message, which is shown as it comes.
        const TRegelAntwort a = ZahlungsdatumPruefen(ui.DTP_ZahlungDatum->value(), DatenbankHeute());
        if (!a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            return false;
        }
    }
    return true;
}

// The same action begins and saves a record: a call while the table is not in AQ_Neu begins one,
// the next call saves it. The clearing and the refusals belong to the beginning, so the saving
// call passes them by and goes straight to the base action.
void TFDebRech::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (T.Kopf && T.AQ != AQ_Neu) {
        // Without this the amounts, numbers and origin of the invoice shown before would stand in
        // the new one's edits.
        for (QLineEdit* e : {ui.E_BetragRechung_Brutto, ui.E_BetragGezahlt, ui.E_BetragOffen, ui.ErgNr, ui.EeigeneNr,
                             static_cast<QLineEdit*>(ui.E_Herkunft_Bereich), static_cast<QLineEdit*>(ui.E_Herkunft_Nr)})
            e->clear();
        ui.DTPDebRech_Datum->setValue(DatenbankHeute());
    }
    if (!T.Kopf && T.AQ != AQ_Neu) {
        const TRechnungTeil Teil = TeilDerTabelle(T);
        // Whether a line may be added depends on the invoice's state and on the kind of line, so
        // the rule gets both. A refusal returns before the base action, and the table stays at
        // rest.
        if (const TRegelAntwort a = RechnungZeileAktionPruefen(AktuellerZustand(), Teil, TZeilenAktion::Neu);
            !a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            return;
        }
        // A material line cannot be given a rate when no VAT names were loaded, so the user is
        // sent to enter them first and no line is begun.
        if (Teil == TRechnungTeil::Material && ui.Cob_Pos_USTBezeichnung->count() == 0) {
            ui::DialogService::information(MeldungMitWerten(
                u"Es sind noch keine Datensätze für @@ vorhanden. Bitte geben Sie sie in @@ ein."_s, u"Umsatzsteuer"_s,
                u"Umsatzsteuer"_s));
            return;
        }
        if (Teil == TRechnungTeil::Arbeiten)
            LogZeileSchreiben(u"1 Arbeiten Head ID: "_s + QString::number(AktuelleRechnungID().value_or(0)), true, 1);
        // A payment needs its account, and a fixed list without one offers none: the setting
        // comes first, and the window gives way to the settings window when the user goes there.
        if (Teil == TRechnungTeil::Zahlung && !ui.Cob_ZahlungEingangsKonto->isEditable()
            && ListeOhneEintrag(ui.Cob_ZahlungEingangsKonto)) {
            // A true answer closes the window. In either case the payment is not begun; the user
            // starts it again once an account exists.
            if (FehlendeEinstellungAbfragen(u"GB_DebRech_ZahlungEinganskonto"_s, u"Zahlungs-Eingangskonto"_s,
                                            u"Debitoren-Rechnung"_s, true, false, true))
                close();
            return;
        }
    }
    TDatenfensterForm::A_NeuExecute(T);
    // The state is tested again after the base action, because only a head that is really in
    // AQ_Neu takes the date. After the saving call, or when nothing was begun, the record is left
    // alone.
    if (T.Kopf && T.AQ == AQ_Neu)
        ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Rechnungsdatum, Tag(ui.DTPDebRech_Datum), true);
    NachZeilenAenderung(T);
}

// As with a new record, one call begins the change and the next saves it, and the checks stand
// only before the beginning. For the head they go from cheap to costly: is there a row, is it a
// contact for a booked invoice, is it booked with a customer, does it still exist, and last the
// full rule on the values just read.
void TFDebRech::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (T.AQ != AQ_Aendern) {
        if (T.Kopf) {
            if (!AktuelleRechnungID())
                return;
            // The contacts window answers with its new contact by starting the change of the
            // asking window: a booked invoice takes the contact without one.
            if (KundeWirdZugewiesen_ && BelegGebucht(AktuellerZustand()))
                return;
            // A booked invoice with its customer is refused as it stands in the list: reading it
            // again first would only cost its amounts and say nothing new.
            if (const data::Field* k = Kopf().FDQ->findField(feld::DRH_Kunde_ID);
                BelegGebucht(AktuellerZustand()) && k && !k->isNull()) {
                ui::DialogService::information(MeldungGebuchterVorgang);
                return;
            }
            if (!RechnungNochVorhanden()) {
                ui::DialogService::information(MeldungGeloescht);
                return;
            }
            // The field is fetched anew because RechnungNochVorhanden has read the row again:
            // state and customer may have been changed at another workstation, and the rule has to
            // judge those values.
            const data::Field* k = Kopf().FDQ->findField(feld::DRH_Kunde_ID);
            const TKopfAendernAntwort a = RechnungAendernPruefen(
                AktuellerZustand(), k && !k->isNull() ? std::optional<qint64>(k->asLargeInt()) : std::nullopt);
            if (a.Ergebnis == TKopfAendernAntwort::Art::Abgelehnt) {
                ui::DialogService::information(a.Meldung);
                return;
            }
            // "Yes" does not begin a change. It only enables the button for the contact; the
            // customer then comes by way of KontaktEintragen and is written by
            // TransferAntwortUebernehmen. That is why the method returns after either answer.
            if (a.Ergebnis == TKopfAendernAntwort::Art::KundeZuweisenFragen) {
                if (ui::DialogService::ask(a.Meldung, ui::DialogButton::Yes | ui::DialogButton::No)
                    == ui::DialogButton::Yes)
                    ui.BkundeEintragen->setEnabled(true);
                return;
            }
        } else {
            const TRechnungTeil Teil = TeilDerTabelle(T);
            // For lines the invoice's state decides, not the line's own values. The rule names the
            // kind of line, so payments can be treated differently from material and labour.
            if (const TRegelAntwort a = RechnungZeileAktionPruefen(AktuellerZustand(), Teil, TZeilenAktion::Aendern);
                !a.Erlaubt) {
                ui::DialogService::information(a.Meldung);
                return;
            }
        }
    }
    TDatenfensterForm::A_AendernExecute(T);
    NachZeilenAenderung(T);
}

bool TFDebRech::RechnungNochVorhanden()
{
    // Reading the row again is the test, so after a true answer the list also holds the row's
    // current values. Callers rely on this and judge state and customer only afterwards.
    try {
        return Kopf().FDQ->refreshRecord();
    } catch (const data::DbError& e) {
        // A damaged database is no invoice deleted elsewhere.
        if (e.damaged())
            throw;
    } catch (const std::exception&) {
    }
    return false;
}

void TFDebRech::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    // Deleting an invoice ends here in every case: the rule is asked only for its message, and the
    // base action is not reached.
    if (T.Kopf) {
        ui::DialogService::information(RechnungLoeschenPruefen().Meldung);
        return;
    }
    const TRechnungTeil Teil = TeilDerTabelle(T);
    if (const TRegelAntwort a = RechnungZeileAktionPruefen(AktuellerZustand(), Teil, TZeilenAktion::Loeschen);
        !a.Erlaubt) {
        ui::DialogService::information(a.Meldung);
        return;
    }
    // Before a material or labour line is deleted the head is read again, so that nothing is
    // removed from an invoice that another workstation has deleted meanwhile.
    if (Teil != TRechnungTeil::Zahlung) {
        if (!AktuelleRechnungID() || !RechnungNochVorhanden()) {
            ui::DialogService::information(MeldungGeloescht);
            return;
        }
    }
    // The base action does the deleting; the call after it then brings the head row and the totals
    // in line with the rows that are left.
    TDatenfensterForm::A_LoeschenExecute(T);
    NachZeilenAenderung(T);
}

// Brings the controls in line with the row just shown. Most of it hangs on the head; the surcharge
// controls also follow a click on a material line, and with a new head the shown material line
// changes as well.
void TFDebRech::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        ZahlungsZustandZeigen();
        ControlBearbeitbarSetzen(ui.E_Arbeiten_UStProzent,
                                 EinstellungBool(u"Basis_WSA_Stundensatz_AndererUSTsatzMoeglich"_s, false, BereichBasis));
        // A booked invoice takes a contact only while it has none, which is the one change
        // TransferAntwortUebernehmen writes for it. An invoice not yet booked can change its
        // contact at any time.
        ui.BkundeEintragen->setEnabled(!BelegGebucht(AktuellerZustand()) || TextLeer(ui.E_KontaktID->text()));
        // From here on these two hold the shown invoice's own values. ZustandGewaehlt and the
        // event filter fall back to them, so they have to be renewed for each head row; otherwise
        // a refused input would bring back a value of the invoice shown before.
        ArbeitenUStVorher_ = ui.E_Arbeiten_UStProzent->text();
        ZustandVorher_ = ui.CoBzustand->currentText();
    }
    if (T.Kopf || &T == &Positionen())
        AufpreisControlsZeigen();
}

// One filled value of the three is enough to show the whole group. The list with the surcharge
// text is not in the group and stays visible, so a surcharge can still be begun on a line without
// one.
void TFDebRech::AufpreisControlsZeigen()
{
    const bool Zeigen = !TextLeer(ui.Cob_Pos_Aufpreistext->currentText()) || !TextLeer(ui.E_Pos_Aufpreis_Netto->text())
                        || !TextLeer(ui.E_Pos_Aufpreis_Brutto->text());
    for (QWidget* w : {static_cast<QWidget*>(ui.CoB_Pos_AufpreisTyp), static_cast<QWidget*>(ui.L_AufpreisTyp),
                       static_cast<QWidget*>(ui.E_Pos_Aufpreis_Netto), static_cast<QWidget*>(ui.E_Pos_Aufpreis_Brutto)})
        w->setVisible(Zeigen);
}

// The edit that was left is the source and the other one the result. A read-only or blank source
// changes nothing, so leaving an empty edit does not overwrite the amount beside it.
void TFDebRech::ArbeitenBetragRechnen(bool VonNetto)
{
    QLineEdit* Von = VonNetto ? ui.E_Arbeiten_Netto : ui.E_Arbeiten_Brutto;
    if (Von->isReadOnly() || TextLeer(Von->text()))
        return;
    // BruttoNettoRechnen gets the rate in hundredths of a percent: "19,00" is read as 19 and
    // passed as 1900. lround keeps a product that falls just short of a whole number from losing
    // one when it is cut to int.
    const int Satz = int(std::lround(TextZahl(ui.E_Arbeiten_UStProzent->text()) * 100));
    BruttoNettoRechnen(ui.E_Arbeiten_Brutto, ui.E_Arbeiten_Netto, nullptr, Satz, VonNetto);
}

void TFDebRech::ZustandGewaehlt()
{
    const QString Neu = ui.CoBzustand->currentText();
    // While search values are entered, the booked state is only something to search for, so it
    // needs neither the right nor the confirmation.
    if (Kopf().AQ != AQ_Suchen && BelegGebucht(Neu)) {
        if (!Benutzerrechte_OK(Thema, u'b', false)) {
            // The blocker keeps the return to the old state from being reported as another choice,
            // which would run this method again. Because the signal is missing, the record is set
            // back by hand; with the combo box alone restored, the refused state would still stand
            // in the record.
            const QSignalBlocker Sperre(ui.CoBzustand);
            ui.CoBzustand->setCurrentText(ZustandVorher_);
            ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Zustand, ZustandVorher_, false);
            return;
        }
        if (ui::DialogService::ask(MeldungBuchen, ui::DialogButton::Ok | ui::DialogButton::Cancel)
            != ui::DialogButton::Ok) {
            // Cancelling goes the same way back as the missing right. ZustandVorher_ is not
            // touched on either path and stays the last accepted state.
            const QSignalBlocker Sperre(ui.CoBzustand);
            ui.CoBzustand->setCurrentText(ZustandVorher_);
            ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Zustand, ZustandVorher_, false);
            return;
        }
    }
    // Canceling or taking back a cancel changes every amount of the invoice.
    if (RechnungStorniert(Neu) || RechnungStorniert(ZustandVorher_))
        ZahlungsZustandZeigen();
    // Only an accepted state gets here. With "angelegt" accepted and booking then cancelled, for
    // example, the list goes back to "angelegt".
    ZustandVorher_ = Neu;
}

// True means that the user has been told and the calling command must stop. Head and line tables
// are all looked at, and the first one with a new or changed row ends the search, so there is one
// message even if several are being edited.
bool TFDebRech::UngespeichertGemeldet()
{
    for (TDatenfensterTabelle* t : Kern().Tabellen())
        if (t->AQ == AQ_Neu || t->AQ == AQ_Aendern) {
            ui::DialogService::information(MeldungSpeichern);
            return true;
        }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Searches and lists

void TFDebRech::SucheGeaendert()
{
    // Runs on the search and the cancel action and goes by the state they leave behind: AQ_Suchen
    // means that search values are being entered now, anything else that the entry is over.
    const bool Suchmodus = Kopf().AQ == AQ_Suchen;
    if (!Suchmodus && ui.CB_BetragOffenVorhanden->isChecked() && Kopf().FDQ->isOpen()) {
        // The search ran: only the invoices with an open amount stay, negative ones too. The
        // list already reads every row's amounts with its blocks of rows, so it keeps the rows
        // whose amounts show one: nothing is read twice, no key list is built, and any number of
        // invoices can match.
        data::Dataset* q = Kopf().FDQ;
        // Unchecking makes the filter a matter of this one search; with the box still checked, the
        // next cancel would filter the list again.
        ui.CB_BetragOffenVorhanden->setChecked(false);
        // Every row is read now: as many rows at a time as one reading of amounts takes.
        const int Block = q->fetchBlockSize();
        // A larger block means fewer reads of the amounts: with 1000 instead of 50 rows, 5000
        // invoices need 5 reads and not 100. A block size that is larger already is kept.
        q->setFetchBlockSize(std::max(Block, BetraegeJeLesen));
        try {
            OffenenBetragFiltern(*q);
            q->fetchAll();
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
        }
        // The old block size comes back after a fault too, since the catch does not leave the
        // method. Ordinary scrolling then fetches small blocks again.
        q->setFetchBlockSize(Block);
        ui.L_Treffer->setText(QString::number(q->recordCount()) + u"  Treffer"_s);
        ui.DBG_DebRechHead->setFocus();
        DBG_CellClick(Kopf(), 0);
    }
    // Controls for searching and for showing take turns in the same mode switch, so each line here
    // has its counterpart: the range and the check box appear when the date picker and the amounts
    // go.
    ui.CB_BetragOffenVorhanden->setVisible(Suchmodus);
    ui.BE_Startdatum->setVisible(Suchmodus);
    ui.DTPDebRech_Datum->setVisible(!Suchmodus);
    if (!Suchmodus)
        ui.MC_Startdatum->hide();
    for (QWidget* w : {ui.E_BetragRechung_Brutto, ui.E_BetragGezahlt, ui.E_BetragOffen, ui.E_BetragRechung_USt})
        w->setVisible(!Suchmodus);
    // The net amount has a second condition. Without it, the end of a search would bring the
    // amount back for a user from whom net values are hidden.
    ui.E_BetragRechung_Netto->setVisible(!Suchmodus && !WerteVerborgen(TVerborgeneWerte::Netto));
}

void TFDebRech::OffenenBetragFiltern(data::Dataset& Q)
{
    // Whether a row stays is decided once, when its amounts are first read: a payment booked
    // afterwards does not take the invoice out of the list the user is working through. The
    // filter holds only while the list shows this search; any other list shows all its rows.
    const QString SQL = Q.sql();
    // The filter outlives this method and may be copied with its function object, so the decisions
    // lie in a shared map: every copy sees the same ones, and they last as long as the filter
    // does.
    auto Entschieden = std::make_shared<QHash<qint64, bool>>();
    Q.setFilter([SQL, Entschieden](data::Dataset& d) {
        if (d.sql() != SQL)
            return true;
        const data::Field* Id = d.findField(feld::DRH_ID);
        // A row without a key cannot be remembered in the map and does not belong to the search
        // result.
        if (!Id || Id->isNull())
            return false;
        const qint64 ID = Id->asLargeInt();
        // An invoice over 119,00 with 19,00 paid is kept with 100,00 open. When the remaining
        // 100,00 are booked later, this lookup still answers with the first decision, and the row
        // stays.
        if (auto it = Entschieden->constFind(ID); it != Entschieden->constEnd())
            return *it;
        const std::optional<double> Offen = DatensatzFeldZahl(d, KopfOffen);
        const bool Bleibt = Offen && OffenerBetragVorhanden(*Offen);
        Entschieden->insert(ID, Bleibt);
        return Bleibt;
    });
    Q.setFiltered(true);
}

void TFDebRech::AlleZeigen()
{
    // The search action has two halves: from rest, the first run opens the entry of search values
    // and the second carries the search out. As nothing was entered between them, the search does
    // not restrict the list.
    ActionAusfuehren(AL(Kopf()), AQ_Suchen);
    ActionAusfuehren(AL(Kopf()), AQ_Suchen);
}

namespace {
void ListeZeigen(TFDebRech* F, TDatenfensterTabelle& K, const QString& LogText)
{
    // Expects the caller to have put the new query into the dataset already. A filter left from a
    // search for open amounts has to go first, or it would stay switched on for a list that has
    // nothing to do with it. Faults are not caught here; both callers have a try block for them.
    data::Dataset* q = K.FDQ;
    q->setFilter({});
    q->setFiltered(false);
    if (!LogText.isEmpty())
        LogZeileSchreiben(LogText + q->sql(), true, 1);
    q->open();
    // All rows are fetched before the count, since recordCount is shown as the number of hits and
    // a list read only in part would show too few.
    q->fetchAll();
    F->ui.DBG_DebRechHead->setFocus();
    F->DBG_CellClick(K, 0);
    TrefferAnzeigen(F, q->recordCount(), false);
}
} // namespace

void TFDebRech::OhneZustaendigenZeigen()
{
    // A new query replaces the rows in the list, so it does not start while a record is still
    // being edited.
    if (UngespeichertGemeldet())
        return;
    try {
        RechnungenOhneZustaendigenAbfrage(*Kopf().FDQ);
        ListeZeigen(this, Kopf(), QString());
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TFDebRech::KurzwahlZeigen(const QString& Taste)
{
    // Taste is the tail of the menu item's object name, which the constructor cuts off after the
    // first ten characters. The prefix that MitarbeiterKurzwahlMenue gives the names and that
    // number must therefore fit together.
    if (UngespeichertGemeldet())
        return;
    try {
        RechnungenKurzwahlAbfrage(*Kopf().FDQ, Taste);
        ListeZeigen(this, Kopf(), u"FDQ_DebRechHead.SQL.Text: "_s);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

void TFDebRech::RechnungenKopieren()
{
    ui.DBG_DebRechHead->DatenInClipboard();
}

void TFDebRech::PositionenKopieren()
{
    // What is copied comes from the grid, so a line still being edited has to be saved or
    // cancelled first; otherwise the copy could miss what the edits show.
    if (UngespeichertGemeldet())
        return;
    ui.DBG_DebRechLine->DatenInClipboard();
}

void TFDebRech::HerkunftVergleichen()
{
    if (UngespeichertGemeldet())
        return;
    ui::DialogService::information(u"Funktion steht noch nicht zur Verfügung"_s);
}

// ---------------------------------------------------------------------------------------------
// Source document

void TFDebRech::ExtrasMenueVorbereiten()
{
    // Runs each time the submenu is about to open, so the item follows the invoice shown at that
    // moment. The order of the conditions matters: only after AktuelleRechnungID has found a row
    // is the origin read from the dataset.
    if (QAction* a = MenueEintrag(u"MI_Beziehung_AufDebRech_Entfernen"_s))
        a->setEnabled(!BelegGebucht(AktuellerZustand()) && AktuelleRechnungID()
                      && !DatensatzFeldText(*Kopf().FDQ, feld::DRH_Herkunft_ID).isEmpty());
}

void TFDebRech::HerkunftZeigen()
{
    const QString Bereich = TextTrimmen(ui.E_Herkunft_Bereich->text());
    const QString ID = TextTrimmen(ui.E_Herkunft_Nr->text());
    // An origin needs both its kind and its number. An invoice entered by hand has neither, and
    // the button then does nothing.
    if (Bereich.isEmpty() || ID.isEmpty())
        return;
    // The order windows show their records by key through the dispatcher's topics.
    const QString Ziel = TextGleich(Bereich, HerkunftAuftrag)      ? u"Aufträge"_s
                         : TextGleich(Bereich, HerkunftMietauftrag) ? u"Mietauftrag"_s
                                                                    : QString();
    // Only orders and rental orders have a window to go to; any other origin leaves Ziel empty and
    // ends here without a message.
    if (Ziel.isEmpty())
        return;
    QWidget* Form = nullptr;
    // The window comes back through Form. The call can succeed and still leave it null, so both
    // are tested before Form is used.
    if (!ProgFunc_Ausfuehren(QString(), Ziel, &Form, true, false) || !Form)
        return;
    if (auto* d = qobject_cast<TDatenfensterForm*>(Form)) {
        d->DatensatzMitIdZeigen(ID);
        d->raise();
        d->activateWindow();
    }
}

void TFDebRech::BeziehungEntfernen()
{
    // Removing the link writes to the stored row and reads it again, which does not go together
    // with a head record still being entered.
    if (Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern) {
        ui::DialogService::information(MeldungSpeichern);
        return;
    }
    const std::optional<qint64> ID = AktuelleRechnungID();
    if (!ID)
        return;
    const QString Bereich = DatensatzFeldText(*Kopf().FDQ, feld::DRH_Herkunft_Bereich);
    const std::optional<double> Herkunft = DatensatzFeldZahl(*Kopf().FDQ, feld::DRH_Herkunft_ID);
    // The key is read as a number field and turned back into a whole one. A missing origin stays
    // "none" and does not become key 0, which would look like a document.
    const std::optional<qint64> HerkunftID = Herkunft ? std::optional<qint64>(qint64(*Herkunft)) : std::nullopt;
    try {
        const bool Vorhanden = HerkunftID && RechnungsHerkunftVorhanden(Bereich, *HerkunftID);
        if (Vorhanden) {
            const bool Miet = TextGleich(Bereich, HerkunftMietauftrag);
            const QString Fenstername = Miet ? u"Fmiethead"_s : u"F_Auftrag"_s;
            // An order window that is open with a row being edited would still hold the old link
            // and could bring it back when saved. The user has to finish there first; nothing has
            // been written at this point.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == Fenstername && w->isVisible() && GridGesperrt(w)) {
                    ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen im Fenster \""_s
                                                   + (Miet ? HerkunftMietauftrag : u"Aufträge"_s) + u"\""_s);
                    return;
                }
            if (ui::DialogService::ask(FrageBeziehungEntfernen, ui::DialogButton::Yes | ui::DialogButton::Cancel)
                != ui::DialogButton::Yes)
                return;
        }
        // A source document that no longer exists takes nothing along: only the invoice's
        // origin is cleared, without a question.
        RechnungsHerkunftEntfernen(*ID, Bereich, Vorhanden ? HerkunftID : std::nullopt);
        // The row is read again so that the cleared origin shows, and the click below passes it on
        // to the edits.
        Kopf().FDQ->refreshRecord();
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    DBG_CellClick(Kopf(), 0);
}

// ---------------------------------------------------------------------------------------------
// Customer

void TFDebRech::KontaktLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::KT_ID;
    P.Anzeigefelder = {feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort};
    P.SortFeld1 = feld::KT_Name;
    P.SortFeld2 = feld::KT_Vorname;
    // What already stands in the address edits narrows the lookup from the start, so a name typed
    // first does not have to be typed again.
    P.Filter = {{feld::KT_Anrede, ui.Cob_KontaktRgAnrede->currentText(), {}},
                {feld::KT_Vorname, ui.E_KontaktRgName1->text(), {}},
                {feld::KT_Name, ui.E_KontaktRgName2->text(), {}},
                {feld::KT_Adresse1, ui.E_KontaktRgAdresse1->text(), {}},
                {feld::KT_Adresse2, ui.E_KontaktRgAdresse2->text(), {}},
                {feld::KT_PLZ, ui.E_KontaktrgPLZ->text(), {}},
                {feld::KT_Ort, ui.E_KontaktRgOrt->text(), {}}};
    // A result of 0 leaves the window as it was. With 2 the address is taken from the chosen
    // contact. Any other result empties the eight address controls, because Adresse then still
    // holds its eight empty texts.
    const int Ergebnis = xFelderLookup(ui.E_KontaktID, nullptr, P);
    if (Ergebnis == 0)
        return;
    // The head is put into change mode before the controls are written, so that the new address
    // counts as part of a change; a record already being edited is simply continued.
    if (Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern)
        A_AendernExecute(Kopf());
    // The order is the contract with Felder and Adresse: salutation, two names, two address lines,
    // country, postcode, town. A control moved here alone would receive a neighbour's value.
    QWidget* const Ziele[] = {ui.Cob_KontaktRgAnrede, ui.E_KontaktRgName1,   ui.E_KontaktRgName2,
                              ui.E_KontaktRgAdresse1,  ui.E_KontaktRgAdresse2, ui.Cob_KontaktRgLand,
                              ui.E_KontaktrgPLZ,       ui.E_KontaktRgOrt};
    QStringList Adresse(8);
    if (Ergebnis == 2) {
        // The first eight fields are the contact's invoice address, the next eight its own, in the
        // same order. Entry i and entry i + 8 belong together: 6 is the invoice postcode and 14
        // the contact's own.
        const QStringList Felder = {feld::KT_Rg_Anrede, feld::KT_Rg_Name1, feld::KT_Rg_Name2, feld::KT_Rg_Adresse1,
                                    feld::KT_Rg_Adresse2, feld::KT_Rg_Land, feld::KT_Rg_PLZ, feld::KT_Rg_Ort,
                                    feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1,
                                    feld::KT_Adresse2, feld::KT_Land, feld::KT_PLZ, feld::KT_Ort};
        try {
            if (const std::optional<QVariantList> w = KontaktWerteLesen(TextTrimmen(ui.E_KontaktID->text()), Felder)) {
                QStringList Rg, Eigen;
                for (qsizetype i = 0; i < 8; ++i) {
                    Rg << w->value(i).toString();
                    Eigen << w->value(i + 8).toString();
                }
                // RechnungsadresseAusKontakt makes one address out of the two. If the contact is
                // not found, this line is not reached and the controls are emptied.
                Adresse = RechnungsadresseAusKontakt(Rg, Eigen);
            }
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return;
        }
    }
    for (qsizetype i = 0; i < 8; ++i) {
        if (auto* c = qobject_cast<QComboBox*>(Ziele[i]))
            c->setCurrentText(Adresse[i]);
        else if (auto* e = qobject_cast<QLineEdit*>(Ziele[i]))
            e->setText(Adresse[i]);
    }
}

void TFDebRech::KontaktEintragen()
{
    // Noted before the contacts window opens, because the answer comes only later, when this
    // window is activated again. The flag lets A_AendernExecute pass over a booked invoice quietly
    // and lets the answer be written to it directly.
    KundeWirdZugewiesen_ = BelegGebucht(AktuellerZustand());
    KundeInTransferRecEintragen(Kern().FormRecArr, this, tabelle::DEBRECHHEAD, tabelle::KONTAKTE);
    TFkontakte::Fensterzeigen(this, TextLeer(ui.E_KontaktID->text()), AL(Kopf()), Kopf().AQ, false);
}

// The contacts window leaves its answer in the shared TransferAntwort and does not call back with
// it. Being activated is the sign to look there, and Sender makes sure that only the window that
// asked takes the answer. The event still goes on to the base class.
bool TFDebRech::event(QEvent* Event)
{
    if (Event->type() == QEvent::WindowActivate && TransferAntwort.Sender == this)
        TransferAntwortUebernehmen();
    return TDatenfensterForm::event(Event);
}

void TFDebRech::TransferAntwortUebernehmen()
{
    // Answer and flag are copied and cleared before anything else happens. The steps below can
    // open a dialog, and closing it activates this window again; with the answer still there, it
    // would be taken a second time.
    const TTransferRueckmeldung Antwort = TransferAntwort;
    TransferAntwort = {};
    const bool Zugewiesen = KundeWirdZugewiesen_;
    KundeWirdZugewiesen_ = false;
    const bool Gebucht = BelegGebucht(AktuellerZustand());
    // An invoice that is not booked has to be in change mode before the contact is entered, or
    // there would be no record to take it. A new invoice or one already being changed goes on as
    // it is.
    if (!Gebucht && Kopf().AQ != AQ_Neu && Kopf().AQ != AQ_Aendern)
        A_AendernExecute(Kopf());
    if (!TextGleich(Antwort.Tabelle, tabelle::KONTAKTE))
        return;
    if (Gebucht && Zugewiesen) {
        // The one change a booked invoice takes, written at once: the contact is shown, not typed
        // (a typed change of a booked invoice is refused and gives way to the stored value).
        {
            // The object holds only to the end of this block, so its effect is limited to the one
            // setText and the write that follows is outside it.
            const TWertAnzeige Anzeige;
            ui.E_KontaktID->setText(Antwort.Wert.toString());
        }
        KopfZeileErgaenzen([&Antwort](data::Dataset& q) {
            q.fieldByName(feld::DRH_Kunde_ID)->setValue(Antwort.Wert);
            return QString();
        });
        // The booked invoice has its customer now, so the button closes again by the same rule
        // that NachGridKlick applies.
        ui.BkundeEintragen->setEnabled(false);
        return;
    }
    ui.E_KontaktID->setText(Antwort.Wert.toString());
    // Here nothing is written yet: the contact enters the record being edited and is stored when
    // the user saves the invoice.
    ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Kunde_ID, Antwort.Wert, true);
}

// ---------------------------------------------------------------------------------------------
// Articles

void TFDebRech::ArtikelLookup(bool MitSuchtext)
{
    // The article is written into a line, so one has to be in edit first. The button in the
    // article edit changes the current line if there is one; Enter in the article search, with
    // MitSuchtext, begins a new line even then.
    if (Positionen().AQ != AQ_Neu && Positionen().AQ != AQ_Aendern) {
        if (AktuelleRechnungID() && !Positionen().FDQ->isEmpty() && !MitSuchtext)
            A_AendernExecute(Positionen());
        else
            A_NeuExecute(Positionen());
        // Both actions can be refused, for instance by the invoice's state. The table is then
        // still at rest, and no article is looked up for it.
        if (Positionen().AQ != AQ_Neu && Positionen().AQ != AQ_Aendern)
            return;
    }
    const QString Suchtext = TextTrimmen(ui.E_Material_Suche->text());
    int Ergebnis = 0;
    try {
        if (MitSuchtext && !Suchtext.isEmpty()) {
            Ergebnis = LookupMitSQLZeigen(ui.E_Material_ID, feld::ART_ID, RechnungArtikelSchnellsuche(Suchtext));
        } else {
            TxFelderLookupParameter P;
            P.LookupFeld = feld::ART_ID;
            P.Anzeigefelder = {feld::ART_EigeneNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_Hersteller,
                               feld::ART_OriginalNr};
            P.SortFeld1 = feld::ART_Bezeichnung1;
            Ergebnis = xFelderLookup(ui.E_Material_ID, nullptr, P);
        }
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // Result 0 gives the line up, and so does result 1 unless a search text was entered.
    // Cancelling also drops a line that was begun only for this lookup.
    if (Ergebnis == 0 || (Ergebnis == 1 && !(MitSuchtext && !Suchtext.isEmpty()))) {
        A_AbbrechenExecute(Positionen());
        return;
    }
    const QString ID = TextTrimmen(ui.E_Material_ID->text());
    // Here the line stays in edit without an article: the fields an article would have filled are
    // emptied, so that nothing of an earlier one remains, and the user goes on by hand.
    if (Ergebnis == 1 || ID.isEmpty()) {
        for (QLineEdit* e : {ui.E_ArtNr_Hersteller, ui.E_Art_EigeneNr, ui.E_Art_Text1, ui.E_Art_Text2, ui.E_Art_Text3,
                             ui.E_Pos_USt_ProzentZahl, ui.E_Pos_Brutto_1Einheit, ui.E_Pos_Netto_1Einheit,
                             ui.E_Pos_Zeile_Netto, ui.E_Pos_Zeile_Brutto, ui.E_Pos_Zeile_USt})
            e->clear();
        ui.Cob_Pos_USTBezeichnung->setCurrentText(QString());
        ui.M_Art_ZusatzTexte->setPlainText(QString());
        return;
    }
    try {
        TMaterialArtikel Artikel;
        // The article is read for the day of the invoice and not for today, so that an invoice
        // dated back is given the values of its own day. Only a picker without a date falls back
        // to today.
        const double Datum = Tag(ui.DTPDebRech_Datum) > 0 ? Tag(ui.DTPDebRech_Datum) : DatenbankHeute();
        if (!MaterialArtikelLesen(ID.toLongLong(), int(Datum), Artikel))
            return;
        ui.E_ArtNr_Hersteller->setText(Artikel.OriginalNr);
        ui.E_Art_Text1->setText(Artikel.Bezeichnung1);
        ui.E_Art_Text2->setText(Artikel.Bezeichnung2);
        ui.E_Art_Text3->setText(Artikel.Bezeichnung3);
        // A first filling only: the article's additional text, looked up at the end, replaces it
        // if there is one.
        ui.M_Art_ZusatzTexte->setPlainText(Artikel.Bezeichnung3);
        ui.E_Art_EigeneNr->setText(Artikel.EigeneNr);
        // An article without a selling price leaves quantity, VAT and price as they are in the
        // line. With one, an empty quantity becomes 1,00, while a typed one is kept.
        if (Artikel.VK) {
            if (TextLeer(ui.E_Pos_Menge->text()))
                ui.E_Pos_Menge->setText(u"1,00"_s);
            ui.Cob_Pos_USTBezeichnung->setCurrentText(Artikel.VKUSt);
            // The article's rate counts as chosen. Without the flag NeuPruefen would treat the
            // line as untouched and could put the standard VAT in its place.
            UStGewaehlt_ = true;
            UStProzentEintragen(ui.Cob_Pos_USTBezeichnung, ui.E_Pos_USt_ProzentZahl, Kern().FormRecArr);
            ui.E_Pos_Brutto_1Einheit->setText(FloatZuText(2, 2, *Artikel.VK));
            // QLineEdit does not emit editingFinished when its text is set by code, so the signal
            // is given by hand for whoever listens to the end of an input.
            emit ui.E_Pos_Brutto_1Einheit->editingFinished();
        }
        QString Zusatz;
        ArtikelZusatztextErmitteln(ID.toInt(), Zusatz);
        if (!TextLeer(Zusatz))
            ui.M_Art_ZusatzTexte->setPlainText(Zusatz);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // A new line is saved at once with its article.
    if (Positionen().AQ == AQ_Neu)
        A_NeuExecute(Positionen());
}

bool TFDebRech::eventFilter(QObject* Objekt, QEvent* Event)
{
    const QEvent::Type typ = Event->type();
    if (Objekt == ui.E_Material_Suche && typ == QEvent::KeyPress) {
        const int Taste = static_cast<QKeyEvent*>(Event)->key();
        // The key is used up here by returning true, so Enter starts the search and is not also
        // handled as an ordinary key of the window. The enter key of the number pad has a code of
        // its own and is named too.
        if (Taste == Qt::Key_Return || Taste == Qt::Key_Enter) {
            ArtikelLookup(true);
            return true;
        }
    } else if (typ == QEvent::FocusIn && (Objekt == ui.DTP_ZahlungDatum || Objekt == ui.DTPDebRech_Datum)) {
        // The cast holds because Objekt was just compared with the two pickers.
        DatumsPickerHeuteWennLeer(static_cast<ui::DateTimePicker*>(Objekt));
    } else if (Objekt == ui.E_Arbeiten_UStProzent && typ == QEvent::FocusIn) {
        // Remembered anew each time the edit is entered, so the value to go back to is the one
        // that stood there just before typing.
        ArbeitenUStVorher_ = ui.E_Arbeiten_UStProzent->text();
    } else if (Objekt == ui.E_Arbeiten_UStProzent && typ == QEvent::FocusOut) {
        // isModified is set by typing and reset by setText, so only the user's own input counts;
        // text typed back to the old value passes as well. With the setting switched on, the new
        // rate stays.
        if (ui.E_Arbeiten_UStProzent->isModified() && ui.E_Arbeiten_UStProzent->text() != ArbeitenUStVorher_
            && !EinstellungBool(u"Basis_WSA_Stundensatz_AndererUSTsatzMoeglich"_s, false, BereichBasis)) {
            // The labour VAT is the shop's, not the invoice's: the old value comes back.
            ui.E_Arbeiten_UStProzent->setText(ArbeitenUStVorher_);
            // The edit alone is not enough: the record has taken the typed rate, so the old one is
            // written back there as a number. "19,00" goes in as 19.
            ControlRecWertSetzen(Kern().FormRecArr, feld::DRH_Rechnung_ArbeitUSTprozent, TextZahl(ArbeitenUStVorher_),
                                 false);
            ui::DialogService::information(u"Umsatzsteuersatz für Arbeitstunden in Aufträgen, Rechnungen etc. darf "
                                           u"nicht geändert werden."_s);
        }
    } else if (Objekt == ui.MC_Startdatum && typ == QEvent::Leave) {
        // The calendar has no button to close it, so it goes away as soon as the mouse leaves it.
        ui.MC_Startdatum->hide();
    }
    // Apart from the Enter key in the article search, every event also reaches the base class,
    // including those answered above, so the focus handling of the controls goes on as usual.
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

} // namespace korv
