/*
 * Runs the rental-order window: a list of orders, the lines of the current order and the controls
 * for both. MietheadBeschreibung ties table fields to controls by name, and the base class works
 * from that description. Input passes through the handlers connected in Verbinden, which check it
 * against the rental rules and write to the controls and to FormRecArr, the field records that
 * orders and lines share. The A_ methods put rule checks before the base action and follow-up work
 * after it, such as sums, logistics and the calendar. What a call means depends on the table's AQ
 * state.
 */
#include "rental/MietheadFenster.h"

#include "controls/CheckListeZeichnen.h"
#include "controls/Fenster.h"
#include "controls/GridListen.h"
#include "controls/FensterRegister.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "controls/ShellZuordnung.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "controls/ControlTexte.h"
#include "controls/business/KontaktControls.h"
#include "controls/business/VerfuegbarkeitControls.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/fenster/Hinweise.h"
#include "core/Feldnamen.h"
#include "core/SupportMail.h"
#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "core/Feiertage.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/binding/DatControlRec.h"
#include "database/business/Betriebsfahrten.h"
#include "core/Programmwerte.h"
#include "database/business/Kontakte.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/queries/MietstammdatenObjektAbfragen.h"
#include "database/business/Lieferantenbestellung.h"
#include "database/business/Mietauftragsregeln.h"
#include "database/business/Mietkalender.h"
#include "database/business/Mietpreise.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/business/Belegumwandlung.h"
#include "database/datenfenster/Rechenfelder.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/MietlogistikZusatzAbfragen.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "masterdata/Kontakte.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "rental/MietheadAusgabe.h"
#include "rental/MietheadLogistik.h"
#include "rental/MietheadRechnungFahrten.h"
#include "rental/MietheadSammelbefehle.h"
#include "rental/MietheadVerweise.h"
#include "rental/MietkalenderFenster.h"
#include "rental/Zeilenwerte.h"
#include "shell/ProgFuncAusfuehren.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/KundeSuchen.h"
#include "shell/dialoge/Lookup.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTextCharFormat>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Hint templates whose @@ marks are filled in order by MeldungMitWerten. T1 with "Zustände" and
// "/Vermietung/Basis" names the states first and then the settings page where they are edited.
const QString T1 = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
const QString T2 = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;
const QString T3 = u"@@ können Sie in \"Globale Einstellungen\"@@ (ab-) wählen."_s;

// The customer fields of the order and the contact fields they are copied from, in the order of
// the lookup's search values.
struct TKundenFeld {
    QString Kontakt;
    QString Auftrag;
};
// The position in this list matters: KundeAusKontaktEintragen reads the contact values in this
// order and writes value i to the control of entry i. A new pair can be added anywhere as long as
// both names stand in the same entry.
const QList<TKundenFeld>& KundenFelder()
{
    static const QList<TKundenFeld> Felder = {
        {feld::KT_Anrede, feld::MIH_Kunde_Anrede},         {feld::KT_Vorname, feld::MIH_Kunde_Vorname},
        {feld::KT_Name, feld::MIH_Kunde_Name},             {feld::KT_Festnetz, feld::MIH_Kunde_Festnetz},
        {feld::KT_Job_Festnetz, feld::MIH_Kunde_Festnetz_Job}, {feld::KT_Mobil, feld::MIH_Kunde_Mobil},
        {feld::KT_Job_Mobil, feld::MIH_Kunde_Mobil_Job},   {feld::KT_EMail, feld::MIH_Kunde_EMail},
        {feld::KT_Job_EMail, feld::MIH_Kunde_EMail_Job},   {feld::KT_Adresse1, feld::MIH_Kunde_Adresse1},
        {feld::KT_Adresse2, feld::MIH_Kunde_Adresse2},     {feld::KT_Land, feld::MIH_Kunde_Land},
        {feld::KT_PLZ, feld::MIH_Kunde_PLZ},               {feld::KT_Ort, feld::MIH_Kunde_Ort},
        {feld::KT_Rg_Anrede, feld::MIH_Kunde_RgAnrede},    {feld::KT_Rg_Name1, feld::MIH_Kunde_RgName1},
        {feld::KT_Rg_Name2, feld::MIH_Kunde_RgName2},      {feld::KT_Rg_Adresse1, feld::MIH_Kunde_RgAdresse1},
        {feld::KT_Rg_Adresse2, feld::MIH_Kunde_RgAdresse2}, {feld::KT_Rg_Land, feld::MIH_Kunde_RgLand},
        {feld::KT_Rg_PLZ, feld::MIH_Kunde_RgPLZ},          {feld::KT_Rg_Ort, feld::MIH_Kunde_RgOrt},
        {feld::KT_Info, feld::MIH_Kunde_Info}};
    return Felder;
}

// A setting that cannot be read and one stored as empty text both come back as an empty string;
// callers cannot tell them apart.
QString Einstellungstext(const QString& Key)
{
    QVariant Wert;
    if (!EinstellungLesen(u"Basis"_s, Key, Wert))
        return {};
    return Wert.toString();
}

// A setting that cannot be read counts as false, so the rules depending on it stay switched off.
bool Einstellungswahr(const QString& Key)
{
    QVariant Wert;
    return EinstellungLesen(u"Basis"_s, Key, Wert) && WertIstWahr(Wert);
}

QString Geld(double Betrag)
{
    return BetragAlsText(Betrag);
}

// The order row as the pricing reads it, from the list's current row.
TMietKopf MietKopfDerZeile(const data::Dataset& d)
{
    // A column that the current query does not carry is left out of the row instead of raising an
    // error, so MietKopfAusZeile gets just the fields that are there.
    TQuellZeile Zeile;
    for (const QString Feld :
         {feld::MIH_ID, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit, feld::MIH_Ziel_Datum_Zahl, feld::MIH_Ziel_Zeit,
          feld::MIH_created_DT, feld::MIH_Zustand, feld::MIH_Bereich, feld::MIH_Start_Ort, feld::MIH_Ziel_Ort,
          feld::MIH_Preis_Objekte, feld::MIH_Preis_Logistik, feld::MIH_Preis_Aufpreis})
        if (const data::Field* f = d.findField(Feld))
            Zeile.insert(Feld, f->value());
    return MietKopfAusZeile(Zeile);
}

// The order list's computed columns: its start and end day as texts (the end only when it is
// another day) and its total.
void MietkopfSpaltenBerechnen(data::Dataset& d)
{
    // A total of exactly 0 is written as an empty value further down, so the cell stays blank
    // instead of showing a zero amount.
    const TMietKopfAnzeige a = MietKopfAnzeige(MietKopfDerZeile(d));
    DatensatzFeldSetzen(d, u"MIH_Start_Datum_Text"_s, a.StartDatumText);
    DatensatzFeldSetzen(d, u"MIH_Ziel_Datum_Text"_s, a.ZielDatumText);
    DatensatzFeldSetzen(d, u"MIH_Preis_Total"_s, a.PreisTotal == 0 ? QVariant() : QVariant(a.PreisTotal));
}

// The line list's computed columns: its VAT rate at the rental start, unit price, correction for
// the objects not used and total, priced as the order shown in the list above; amounts of zero
// stay empty.
void MietzeileSpaltenBerechnen(TFmiethead& F, data::Dataset& d)
{
    // The line's price depends on the order's dates and state, so without a current order nothing
    // is computed and the columns are left untouched.
    const data::Dataset* Kopf = F.Kopfzeilen().FDQ;
    if (!Kopf || !Kopf->isOpen() || Kopf->isEmpty())
        return;
    const TMietKopf k = MietKopfDerZeile(*Kopf);
    TMietZeile z;
    // A missing object key, quantity or special price counts as 0 here, so an incomplete row can
    // still be handed to the pricing.
    z.ObjektID = int(DatensatzFeldGanzzahl(d, feld::MIL_Objekt_ID).value_or(0));
    z.Anzahl = int(DatensatzFeldGanzzahl(d, feld::MIL_Anzahl).value_or(0));
    z.AnzahlNichtVerwendet = int(DatensatzFeldGanzzahl(d, feld::MIL_Anzahl_nicht_verwendet).value_or(0));
    z.Preislinie = DatensatzFeldText(d, feld::MIL_Preislinie_Text);
    z.Preis1Variabel = DatensatzFeldZahl(d, feld::MIL_Preis1Variabel).value_or(0);
    const auto Betrag = [](double b) { return b == 0 ? QVariant() : QVariant(b); };
    try {
        // Written before the amounts: if the pricing after it throws, the rate already set stays
        // in the row while the amounts remain empty.
        if (const std::optional<double> USt = MietzeileUStProzent(z.Preislinie, k.StartDatum))
            DatensatzFeldSetzen(d, u"MIL_USt"_s, *USt);
        TMietpreisDatenbankQuelle Quelle;
        const TMietZeilenBetrag b = MietZeileBerechnen(Quelle, k, z, HeuteTag());
        DatensatzFeldSetzen(d, u"MIL_Einzelpreis"_s, Betrag(b.Einzelpreis));
        DatensatzFeldSetzen(d, u"MIL_Preiskorrektur"_s, Betrag(b.Preiskorrektur));
        DatensatzFeldSetzen(d, u"MIL_Gesamtpreis"_s, Betrag(b.Gesamtpreis));
    } catch (const std::exception& e) {
        // A line that cannot be priced (no VAT rate on that day) leaves its amounts empty.
        LogZeileSchreiben(u"Mietzeile berechnen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
}

// Collects what the base class needs to know about the window. It runs before BeschreibungLesen
// has taken the result in, so F is merely stored in lambdas or handed to the menu builders here
// and its tables are not used yet. Controls are named by strings: a control renamed in the form
// has to be renamed here as well, and the compiler does not notice a mismatch.
TFensterBeschreibung MietheadBeschreibung(TFmiethead* F)
{
    // B ties a field to the control with that object name. Ohne, below, lists a field without a
    // control, so that it belongs to the table's records all the same.
    const auto B = [](TFeldName Feld, const char* Control) {
        return TFeldBeschreibung{.Feld = Feld, .Control = QString::fromLatin1(Control)};
    };
    const auto Ohne = [](TFeldName Feld) { return TFeldBeschreibung{.Feld = Feld}; };
    // Two tables: the orders, whose UnterGrid names the line grid, and the lines. The line's
    // object is stored as a key but shown by name, through the lookup from MIO_ID to
    // MIO_Bezeichnung. The insert hook calls VerfuegbarkeitSichern with false and the change hook
    // with true, so the check can tell a new line from one that already takes up a quantity.
    TFensterBeschreibung D{.Tabellen = {KopfTabelle({.Tabelle = tabelle::MIETHEAD,
                                      .NamensTeil = u"Miethead"_s,
                                      .FocusControl = u"CoB_Ansprechpartner"_s,
                                      .UnterGrid = u"DBG_MietLine"_s,
                                      .Felder = {B(feld::MIH_Kunde_ID, "E_KontaktID"),
                                                 B(feld::MIH_Kunde_KundeEigeneNr, "E_KontaktEigeneNr"),
                                                 B(feld::MIH_Kunde_Anrede, "Cob_KontaktAnrede"),
                                                 B(feld::MIH_Kunde_Vorname, "E_KontaktVorname"),
                                                 B(feld::MIH_Kunde_Name, "E_Kontaktname"),
                                                 B(feld::MIH_Kunde_Festnetz, "E_KontaktFestnetz"),
                                                 B(feld::MIH_Kunde_Mobil, "E_KontaktMobil"),
                                                 B(feld::MIH_Kunde_EMail, "E_KontaktMail"),
                                                 B(feld::MIH_Kunde_Festnetz_Job, "E_KontaktFestnetzJob"),
                                                 B(feld::MIH_Kunde_Mobil_Job, "E_KontaktMobilJob"),
                                                 B(feld::MIH_Kunde_EMail_Job, "E_KontaktMailJob"),
                                                 B(feld::MIH_Kunde_Adresse1, "E_KontaktAdresse1"),
                                                 B(feld::MIH_Kunde_Adresse2, "E_KontaktAdresse2"),
                                                 B(feld::MIH_Kunde_PLZ, "E_KontaktPLZ"),
                                                 B(feld::MIH_Kunde_Ort, "E_KontaktOrt"),
                                                 B(feld::MIH_Kunde_Land, "Cob_KontaktLand"),
                                                 B(feld::MIH_Kunde_RgAnrede, "Cob_KontaktRgAnrede"),
                                                 B(feld::MIH_Kunde_RgName1, "E_KontaktRgName1"),
                                                 B(feld::MIH_Kunde_RgName2, "E_KontaktRgName2"),
                                                 B(feld::MIH_Kunde_RgAdresse1, "E_KontaktRgAdresse1"),
                                                 B(feld::MIH_Kunde_RgAdresse2, "E_KontaktRgAdresse2"),
                                                 B(feld::MIH_Kunde_RgPLZ, "E_KontaktRgPLZ"),
                                                 B(feld::MIH_Kunde_RgOrt, "E_KontaktRgOrt"),
                                                 B(feld::MIH_Kunde_RgLand, "Cob_KontaktRgLand"),
                                                 B(feld::MIH_Kunde_Info, "M_KDinfo"),
                                                 B(feld::MIH_Bereich, "CLBBereich"),
                                                 B(feld::MIH_Tour_Typ, "CoB_Typ"),
                                                 B(feld::MIH_Info, "M_Info_Annahme"),
                                                 B(feld::MIH_RECHNUNGSID, "ERechnungsNr"),
                                                 B(feld::MIH_Start_Datum_Zahl, "DTPstartdatum"),
                                                 B(feld::MIH_Start_Zeit, "CoBstartzeit"),
                                                 B(feld::MIH_Start_Ort, "CoBstartort"),
                                                 B(feld::MIH_Ziel_Datum_Zahl, "DTPzieldatum"),
                                                 B(feld::MIH_Ziel_Zeit, "CoBzielzeit"),
                                                 B(feld::MIH_Ziel_Ort, "CoBzielort"),
                                                 B(feld::MIH_Reihenfolge, "E_Reihenfolge"),
                                                 B(feld::MIH_Fahrer, "CobFahrer"),
                                                 B(feld::MIH_Fahrzeug_Zug, "CobFahrzeugZug"),
                                                 B(feld::MIH_Fahrzeug_Trailer, "CobFahrzeugTrailer"),
                                                 B(feld::MIH_Preis_Aufpreis, "EpreisAuftrag_Aufpreis"),
                                                 B(feld::MIH_AufpreisText, "E_Auftrag_AufpreisText"),
                                                 B(feld::MIH_Anzahl_Fuhren_vereinbart, "E_AnzahlFuhrenVereinbart"),
                                                 B(feld::MIH_Anzahl_Fuhren, "E_AnzahlNotwendigeFuhren"),
                                                 B(feld::MIH_Partner, "CobPartner"),
                                                 B(feld::MIH_Partner_Ausfuehrung, "CoB_Partner_AusfuehrungDurch"),
                                                 B(feld::MIH_Partner_Zahlungen_Erledigt, "CB_Partner_ZahlungenErledigt"),
                                                 B(feld::MIH_Objekt_Kurztext, "MObjektKurztext"),
                                                 // Written by the pricing and the logistics, shown as
                                                 // amounts of the overview.
                                                 Ohne(feld::MIH_Preis_Objekte), Ohne(feld::MIH_Preis_Logistik),
                                                 Ohne(feld::MIH_Abhol_ID)},
                                      .Rechenfelder = {{.Feld = u"MIH_Start_Datum_Text"_s, .Titel = u"Start Datum"_s, .Laenge = 14},
                                                       {.Feld = u"MIH_Ziel_Datum_Text"_s, .Titel = u"Ziel Datum"_s, .Laenge = 14},
                                                       {.Feld = u"MIH_Preis_Total"_s, .Titel = u"Preis Total"_s,
                                                        .Art = TRechenfeldArt::Geld}},
                                      .Berechnen = [](data::Dataset& d) { MietkopfSpaltenBerechnen(d); }}),
                         ZeilenTabelle(u"A_Zeile@@"_s, u"Bzeile@@"_s,
                                       {.Tabelle = tabelle::MIETLINE,
                                        .NamensTeil = u"MietLine"_s,
                                        .FocusControl = u"CobPreislinie"_s,
                                        .Felder = {B(feld::MIL_Preislinie_Text, "CobPreislinie"),
                                                   {.Feld = feld::MIL_Objekt_ID, .Control = u"CobObjekt"_s,
                                                    .LookupKey = feld::MIO_ID, .LookupResult = feld::MIO_Bezeichnung},
                                                   B(feld::MIL_Anzahl, "CobObjektAnzahl"),
                                                   B(feld::MIL_Anzahl_nicht_verwendet, "CoBObjektNichtVerwendet"),
                                                   B(feld::MIL_Bemerkung, "EobjektBemerkung"),
                                                   B(feld::MIL_Seriennummern, "CLB_SerNr"),
                                                   B(feld::MIL_Preis1Variabel, "E_ObjektPreis1Variabel"),
                                                   Ohne(feld::MIL_ZusatzObjektMengen)},
                                        // The last free unit is booked once, whichever workstation
                                        // saves first.
                                        .BeimEinfuegen = {.Vorbereiten = {},
                                                          .VorDemEinfuegen =
                                                              [F](TDatContRecArray& Recs) { F->VerfuegbarkeitSichern(Recs, false); },
                                                          .Felder = {}},
                                        .BeimAendern = [F](const TDatContRecArray& Recs) { F->VerfuegbarkeitSichern(Recs, true); },
                                        .Rechenfelder = {NamensRechenfeld(u"MIL_Objekt_text"_s, u"Objekt"_s, feld::MIL_Objekt_ID, feld::MIO_ID, feld::MIO_Bezeichnung),
                                                         {.Feld = u"MIL_USt"_s, .Titel = u"USt %"_s, .Art = TRechenfeldArt::Zahl},
                                                         GeldRechenfeld(u"MIL_Einzelpreis"_s, u"Preis/1"_s, {}, false),
                                                         GeldRechenfeld(u"MIL_Preiskorrektur"_s, u"ungenutzt"_s, {}, false),
                                                         GeldRechenfeld(u"MIL_Gesamtpreis"_s, u"Gesamtpreis"_s, {}, false)},
                                        .Berechnen = [F](data::Dataset& d) { MietzeileSpaltenBerechnen(*F, d); }})},
            .Seitensteuerung = u"PCmiethead"_s,
            .Listen = {{.Control = u"CoB_Typ"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Verleih_TourTypen"_s,
                        .StilSchluessel = u"Basis_Verleih_TourTypen_Beliebig"_s},
                       {.Control = u"CoB_Zustand"_s, .Bereich = u"Basis"_s,
                        .Schluessel = u"Basis_Verleih_TourZustand"_s,
                        .StilSchluessel = u"Basis_Verleih_TourZustand_Beliebig"_s},
                       {.Control = u"Cob_Standardtour"_s, .Bereich = u"Basis"_s,
                        .Schluessel = u"Basis_Verleih_Standardtour"_s},
                       {.Control = u"Cob_KontaktLand"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Laender"_s},
                       {.Control = u"Cob_KontaktRgLand"_s, .Bereich = u"Basis"_s, .Schluessel = u"Basis_Laender"_s},
                       {.Control = u"Cob_Aufgabe"_s, .Bereich = u"Basis"_s,
                        .Schluessel = u"Basis_WSA_Standardaufgaben"_s}},
            .Menue = {.Anlegen = true,
                      .HilfeKontext = 800,
                      .Eintraege = {{u"Ansicht"_s, u"AlleAufträge1"_s, u"Alle Aufträge"_s, [F] { F->AlleAuftraege(); },
                                     u"F2"_s},
                                    {u"Ansicht"_s, u"AuftraegeohneZustaendigen"_s, u"Aufträge ohne Fahrer"_s,
                                     [F] { F->AuftraegeOhneFahrer(); }, u"F3"_s},
                                    {.Menue = u"Ansicht"_s, .Name = u"MI_Verfuegbarkeit_Objekte"_s,
                                     .Text = u"Verfügbarkeit Objekte"_s,
                                     .Ausfuehren = [F] { F->MI_Verfuegbarkeit_ObjekteClick(); }, .Kuerzel = u"F10"_s,
                                     .TrennlinieDavor = true},
                                    {u"Ansicht"_s, u"MI_Verfuegbarkeit_ObjekteBereich"_s,
                                     u"Verfügbarkeit Objekte nach Bereich"_s,
                                     [F] { F->MI_Verfuegbarkeit_ObjekteBereichClick(); }, u"F11"_s}}},
            .Filterbuttons = {{.Praefix = u"BB_Filter_MA"_s, .Treffer = u"L_Treffer"_s}},
            .HilfeKontext = 800,
            .EditPaare = {KundenEditPaare()}};
    // Commands kept in files of their own append their menu entries below, one line each.
    D.Menue.Eintraege += MietheadSammelMenue(F);
    D.Menue.Eintraege += MietheadRechnungFahrtenMenue(F);
    D.Menue.Eintraege += MietheadAusgabeMenue(F);
    D.Menue.Eintraege += TMietheadVerweise::Menue(F);
    // Receives the whole description instead of returning a list of entries, and comes last, when
    // the entries of the other parts are already in place.
    TMietheadLogistik::MenueEintraege(D, F);
    return D;
}

} // namespace

// The steps build on one another: setupUi creates the controls, the time lists are filled while no
// handler is connected, BeschreibungLesen takes the tables in, and the signals are connected
// before the first orders are read. Moving a step up can make it reach for tables or controls that
// are not ready.
TFmiethead::TFmiethead()
{
    ui.setupUi(this);
    // "08:00" to "21:00" by quarter hours, then "21:30" and "22:00"; other times can be typed.
    QStringList Zeiten;
    // Counts in minutes since midnight: 495 gives 495 / 60 = 8 and 495 % 60 = 15, hence "08:15".
    // From 480 to 1260 inclusive this makes 53 entries.
    for (int m = 8 * 60; m <= 21 * 60; m += 15)
        Zeiten << u"%1:%2"_s.arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
    Zeiten << u"21:30"_s << u"22:00"_s;
    for (QComboBox* b : {ui.CoBstartzeit, ui.CoBzielzeit}) {
        b->addItems(Zeiten);
        // Filling an empty box makes its first entry current. Without this reset both times would
        // start out as "08:00" although nobody chose them.
        b->setCurrentIndex(-1);
        // A combo box has a line edit only when it is editable, so the time boxes, and the place
        // boxes below, have to be editable in the form.
        b->lineEdit()->setMaxLength(20);
    }
    for (QComboBox* b : {ui.CoBstartort, ui.CoBzielort})
        b->lineEdit()->setMaxLength(50);
    for (ui::DateTimePicker* p : {ui.DTPstartdatum, ui.DTPzieldatum})
        p->setFormat(u"ddd dd.MM.yyyy"_s);
    CLB_OwnerDrawEinrichten(ui.CLBBereich);
    for (QCalendarWidget* k : {ui.MC_Startdatum, ui.MC_Zieldatum}) {
        // The calendars stay hidden until KalenderUmschalten opens one. The event filter closes it
        // again when the mouse leaves it.
        k->hide();
        k->installEventFilter(this);
    }
    for (ui::ButtonedEdit* e : {ui.BE_Startdatum, ui.BE_Zieldatum}) {
        // The right button opens the calendar of a search. The edits themselves appear when
        // ControlsEinstellen switches to the search layout.
        e->setRightButtonVisible(true);
        e->hide();
    }

    // "xxx" stands for the shop's own short name.
    Kuerzel_ = Einstellungstext(u"Firma_AbkuerzungIntern"_s);
    // Done before the description is read and orders are shown, so the boxes already offer the
    // texts with the shop's short name when a stored value is looked up in them.
    for (QComboBox* b : {ui.Cob_Partner_Zahlung1_Richtung, ui.Cob_Partner_Zahlung2_Richtung,
                         ui.Cob_Partner_Zahlung3_Richtung, ui.CoB_Partner_AusfuehrungDurch})
        ComboBoxEintraegeErsetzen(u"xxx"_s, Kuerzel_, b);

    // From here on Kopfzeilen and Zeilen can find their tables; the connections and the first
    // query below rely on that.
    BeschreibungLesen(MietheadBeschreibung(this));
    Verbinden();
    TMietheadLogistik::Verbinden(*this);
    TMietheadVerweise::Verbinden(*this);

    // The order list's context menu makes the trip and the invoice of the order it stands on.
    const auto Befehl = [this](const QString& Text, void (*Ausfuehren)(TFmiethead&)) {
        // The window is the parent of the action and deletes it. The command comes as a plain
        // function pointer that takes the window, so the lambda can store it by value.
        auto* a = new QAction(Text, this);
        connect(a, &QAction::triggered, this, [this, Ausfuehren] { Ausfuehren(*this); });
        return a;
    };
    ui.DBG_Miethead->ZusatzItem1 = Befehl(u"Betriebsfahrt erzeugen"_s, &AktuellerDatensatz1Click);
    ui.DBG_Miethead->ZusatzItem2 = Befehl(u"Rechnung erzeugen"_s, &Rechnungerzeugen1Click);

    // The employees holding a short-dial key get their own list of orders.
    for (QMenu* m : findChildren<QMenu*>())
        if (m->title().remove(u'&') == u"Ansicht"_s) {
            // The title is compared without its "&", so a mnemonic in the menu text does not hide
            // the match. The break after the first hit keeps the entries from being added twice.
            MitarbeiterKurzwahlMenue(m, u"Mietaufträge"_s, [this](QAction* a) { AuftraegeNachKurzwahlZeigen(a); },
                                     this);
            break;
        }

    // The list opens with the orders of the last days (by their start day).
    MietauftraegeAbTagOeffnen(*Kopfzeilen().FDQ);
    ErsteZeilenInRuhe();
    ui.PCmiethead->setCurrentIndex(0);
    BeschreibungAbschliessen();
    HinweiseSetzen();
    ui.BzieldatumWeg->setToolTip(u"Zieldatum entfernen"_s);
    // Starts in the normal layout, with the date pickers visible and the range edits hidden and
    // empty.
    ControlsEinstellen(false, true);
    const QString EigeneNr = Einstellungstext(u"Basis_Kontakte_NameFuerFeldEigeneNr"_s);
    // The label keeps the text from the form when no name of its own is set. NeuPruefen passes the
    // label's text to the saving check, so the user meets the same name there.
    if (!EigeneNr.isEmpty())
        ui.L_KontaktEigeneNr->setText(EigeneNr);
    // An empty customer number causes no textChanged signal, so the button text and the left
    // button are set once by hand.
    KundeIDGeaendert();
}

// Looks the table up by its grid at each call. Tests such as &T == &Zeilen() in the action methods
// compare addresses, so both accessors have to return the table object itself and not a copy.
TDatenfensterTabelle& TFmiethead::Kopfzeilen() { return TabelleDerListe(ui.DBG_Miethead); }
TDatenfensterTabelle& TFmiethead::Zeilen() { return TabelleDerListe(ui.DBG_MietLine); }

// Getippt_ holds the controls that were typed into but not yet checked. Typing puts a control in,
// the end of editing takes it out and runs the check, and a choice from a list is checked
// directly. Since remove returns true just when the control was in the set, passing through a
// field without typing checks nothing.
void TFmiethead::Verbinden()
{
    // Dates: the other day follows a choice that would break their order.
    // A day picked in the calendar counts at once, a typed one when the typing ends: on its way a
    // typed date passes other days ("01.12.20" before "01.12.2027").
    for (ui::DateTimePicker* p : {ui.DTPstartdatum, ui.DTPzieldatum}) {
        // A chosen day reads the free vehicles and objects: a failed read is reported, the day stays.
        const auto Gewaehlt = [this, p] {
            OhneAbbruch(u"Fmiethead.DatumGewaehlt"_s, [this, p] {
                if (p == ui.DTPstartdatum)
                    StartdatumGewaehlt();
                else
                    ZieldatumGewaehlt();
            });
        };
        // The event filter sets the typed mark at the key press, which comes before valueEdited,
        // so even the first digit is held back until editingFinished.
        connect(p, &ui::DateTimePicker::valueEdited, this, [this, p, Gewaehlt] {
            if (!Getippt_.contains(p))
                Gewaehlt();
        });
        connect(p, &QAbstractSpinBox::editingFinished, this, [this, p, Gewaehlt] {
            if (Getippt_.remove(p))
                Gewaehlt();
        });
    }
    // The holidays are read from the database while the user types a day.
    for (ui::DateTimePicker* p : {ui.DTPstartdatum, ui.DTPzieldatum})
        connect(p, &ui::DateTimePicker::valueChanged, this,
                [this] { OhneAbbruch(u"Fmiethead.FeiertageAnzeigen"_s, [this] { FeiertageAnzeigen(true); }); });
    // Needed by eventFilter, which fills an empty picker when it gets the focus and marks a picker
    // as typed at a key press.
    for (ui::DateTimePicker* p : {ui.DTPstartdatum, ui.DTPzieldatum})
        p->installEventFilter(this);
    connect(ui.BzieldatumWeg, &QAbstractButton::clicked, this, [this] { ZieldatumWeg(); });

    // Times: a typed or chosen time is checked against the other one.
    for (QComboBox* b : {ui.CoBstartzeit, ui.CoBzielzeit}) {
        // textActivated comes from a user's choice and not from setCurrentText, so showing a
        // stored order does not run the time check.
        connect(b, &QComboBox::textActivated, this, [this, b] { ZeitGeaendert(b); });
        connect(b->lineEdit(), &QLineEdit::textEdited, this, [this, b] { Getippt_.insert(b); });
        connect(b->lineEdit(), &QLineEdit::editingFinished, this, [this, b] {
            if (Getippt_.remove(b))
                ZeitGeaendert(b);
        });
    }

    // A state chosen by the user is checked by the state rules.
    connect(ui.CoB_Zustand, &QComboBox::textActivated, this, [this] { ZustandGewaehlt(); });

    // Areas and places.
    connect(ui.CLBBereich, &ui::CheckListBox::checkChanged, this, [this] { OrteEintragen(); });
    // Leaving the area list is the second occasion for refilling the places, next to a changed
    // tick; it arrives through eventFilter.
    ui.CLBBereich->installEventFilter(this);

    // Date ranges of a search.
    connect(ui.BE_Startdatum, &ui::ButtonedEdit::rightButtonClicked, this,
            [this] { KalenderUmschalten(ui.MC_Startdatum, ui.BE_Startdatum, true); });
    connect(ui.BE_Zieldatum, &ui::ButtonedEdit::rightButtonClicked, this,
            [this] { KalenderUmschalten(ui.MC_Zieldatum, ui.BE_Zieldatum, false); });
    connect(ui.MC_Startdatum, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        KalenderGeklickt(ui.MC_Startdatum, ui.BE_Startdatum, feld::MIH_Start_Datum_Zahl, d);
    });
    connect(ui.MC_Zieldatum, &QCalendarWidget::clicked, this, [this](const QDate& d) {
        KalenderGeklickt(ui.MC_Zieldatum, ui.BE_Zieldatum, feld::MIH_Ziel_Datum_Zahl, d);
    });

    // Customer.
    ui.E_KontaktID->setRightButtonVisible(true);
    connect(ui.E_KontaktID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KundeLookup(); });
    // The button is visible only while a customer number is present, see KundeIDGeaendert, so the
    // contacts window is asked for a real entry.
    connect(ui.E_KontaktID, &ui::ButtonedEdit::leftButtonClicked, this,
            [this] { TFkontakte::Kontaktanzeigen(ui.E_KontaktID->text()); });
    // textChanged also fires for texts set by code, so the buttons follow a newly shown order and
    // a number handed back by the contacts window, not just typing.
    connect(ui.E_KontaktID, &QLineEdit::textChanged, this, [this] { KundeIDGeaendert(); });
    connect(ui.BkundeEintragen, &QAbstractButton::clicked, this, [this] { KundeEintragen(); });
    // Left edits tidy what was typed: numbers formatted, names with a capital first letter ("von
    // Arnim" stays), an empty place filled from the postcode.
    for (QLineEdit* e : {ui.E_KontaktFestnetz, ui.E_KontaktMobil, ui.E_KontaktFestnetzJob, ui.E_KontaktMobilJob})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            // The text is replaced only if formatting changed it, so leaving an already formatted
            // number does not touch the field.
            QString Nummer;
            TelefonnummerFormatieren(e->text(), Nummer);
            if (Nummer != e->text())
                e->setText(Nummer);
        });
    for (QLineEdit* e : {ui.E_KontaktVorname, ui.E_Kontaktname, ui.E_KontaktAdresse1, ui.E_KontaktAdresse2,
                         ui.E_KontaktRgName1, ui.E_KontaktRgName2, ui.E_KontaktRgAdresse1, ui.E_KontaktRgAdresse2})
        connect(e, &QLineEdit::editingFinished, this, [this, e] {
            EditErsterBuchstabeGross(e, e == ui.E_Kontaktname || e == ui.E_KontaktRgName2);
        });
    connect(ui.E_KontaktPLZ, &QLineEdit::editingFinished, this,
            [this] { OrtZurPLZ(this, ui.E_KontaktPLZ, ui.E_KontaktOrt, ui.Cob_Ortswahl, nullptr); });
    connect(ui.E_KontaktRgPLZ, &QLineEdit::editingFinished, this,
            [this] { OrtZurPLZ(this, ui.E_KontaktRgPLZ, ui.E_KontaktRgOrt, ui.Cob_Ortswahl, nullptr); });
    // One selection box serves both postcodes, the customer's and the invoice address. Both calls
    // above hand over Cob_Ortswahl, and the user's choice from it is taken over here.
    connect(ui.Cob_Ortswahl, &QComboBox::activated, this, [this] { PLZ_OrtUebernehmen(ui.Cob_Ortswahl); });

    // Amounts and counts take only their kind of keys.
    for (QLineEdit* e : {ui.EpreisAuftrag_Aufpreis, ui.EpreisAuftrag_Aufpreis_2, ui.E_Preis_Kaution,
                         ui.E_ObjektPreiskorrektur, ui.E_ObjektPreis1Variabel})
        TastenfilterSetzen(e, TasteNurDezimalzahl, true);
    TastenfilterSetzen(ui.E_AnzahlFuhrenVereinbart, TasteNurGanzzahl, true);
    TastenfilterSetzen(ui.CobObjektAnzahl->lineEdit(), TasteNurGanzzahl, true);

    // An object or quantity the user chose; a typed quantity counts when the typing ends, not
    // at each key ("1" on the way to "12").
    connect(ui.CobObjekt, &QComboBox::activated, this, [this] { CobObjektChange(); });
    // A number chosen, or typed when the typing ends; a typed number that is one of the items
    // comes as a choice too and is checked once.
    const auto GewaehltOderGetippt = [this](QComboBox* Box, void (TFmiethead::*Pruefen)()) {
        connect(Box, &QComboBox::textActivated, this, [this, Box, Pruefen] {
            Getippt_.remove(Box);
            (this->*Pruefen)();
        });
        connect(Box->lineEdit(), &QLineEdit::textEdited, this, [this, Box] { Getippt_.insert(Box); });
        connect(Box->lineEdit(), &QLineEdit::editingFinished, this, [this, Box, Pruefen] {
            if (Getippt_.remove(Box))
                (this->*Pruefen)();
        });
    };
    GewaehltOderGetippt(ui.CobObjektAnzahl, &TFmiethead::CobObjektAnzahlChange);
    // The number of objects not used is checked against the number ordered.
    GewaehltOderGetippt(ui.CoBObjektNichtVerwendet, &TFmiethead::CoBObjektNichtVerwendetChange);
    TastenfilterSetzen(ui.CoBObjektNichtVerwendet->lineEdit(), TasteNurGanzzahl, true);

    // The line's prices follow its price line, object, quantities and special price.
    for (QComboBox* b : {ui.CobPreislinie, ui.CobObjekt, ui.CobObjektAnzahl, ui.CoBObjektNichtVerwendet})
        connect(b, &QComboBox::currentTextChanged, this, [this] { ZeilenpreiseBerechnen(); });
    // This signal, like the ones from the boxes above, also fires while a line is merely shown.
    // ZeilenpreiseBerechnen ignores those calls by looking at the line table's AQ.
    connect(ui.E_ObjektPreis1Variabel, &QLineEdit::textChanged, this, [this] { ZeilenpreiseBerechnen(); });
}

void TFmiethead::HinweiseSetzen()
{
    // Shortens the calls below to a control and its text. The hints mostly tell where the choices
    // of a list are maintained, so a renamed window or settings page has to be renamed here too.
    const auto Hinweis = [](QWidget* c, const QString& t) { HinweisHinzufuegen(c, t, true, true); };
    Hinweis(ui.B_PDFzeigen, u"Zeigt die aus diesem Datensatz erzeugten pdf-Dokumente."_s);
    Hinweis(ui.CoB_Zustand, MeldungMitWerten(T1, u"Zustände"_s, u"/Vermietung/Basis"_s));
    Hinweis(ui.CLBBereich, MeldungMitWerten(T2, u"Bereiche"_s, u"Einsatzstellen"_s));
    for (QWidget* c : {static_cast<QWidget*>(ui.CoBstartort), static_cast<QWidget*>(ui.CoBzielort)})
        Hinweis(c, MeldungMitWerten(T2, u"Start- und Zielorte"_s, u"Einsatzstellen"_s));
    Hinweis(ui.CoBstartzeit, u"Uhrzeit"_s);
    Hinweis(ui.CoBzielzeit, u"Uhrzeit"_s);
    Hinweis(ui.CoB_Typ, MeldungMitWerten(T1, u"Tour-Typen"_s, u"/Vermietung/Basis"_s));
    Hinweis(ui.Cob_Standardtour,
            MeldungMitWerten(T1, u"Standardtouren (Name)"_s, u"/Vermietung/Basis"_s)
                + u"\r\nUnd in den Fenstern \"Einsatzstellen\" und \"Mietobjekte\" bearbeiten."_s);
    Hinweis(ui.CoB_Ansprechpartner, MeldungMitWerten(T2, u"Mitarbeiter"_s, u"Mitarbeiter"_s));
    Hinweis(ui.CobPartner, MeldungMitWerten(T2, u"Partner"_s, u"Kontakte"_s)
                               + u"\r\nPartner(-Betriebe) führen für Sie Aufträge aus. (Oder Sie für den Partner)."_s);
    Hinweis(ui.CoB_Partner_AusfuehrungDurch,
            u"Hier wählen Sie wer den Auftrag durchführt: Der Partner oder Sie.\r\n"_s
                + MeldungMitWerten(T1, u"Ein Kürzel für Ihren Betrieb"_s, u"/Firma"_s));
    Hinweis(ui.E_Reihenfolge,
            u"Hilfsspalte (Zahlen eingeben) zum Sortieren der Aufträge im Datengitter nach gewünschter Reihenfolge."_s);
    Hinweis(ui.Cob_Guide, u"Als Guide geeignete ("_s
                              + MeldungMitWerten(T3, u"Die notwendige Eigenschaft"_s, u"/Vermietung/Basis"_s)
                              + u") Mitarbeiter.\r\n"_s + MeldungMitWerten(T2, u"Mitarbeiter"_s, u"Mitarbeiter"_s));
    Hinweis(ui.CobObjekt, MeldungMitWerten(T2, u"Mietobjekte"_s, u"Mietobjekte"_s));
    Hinweis(ui.CobPreislinie, MeldungMitWerten(T2, u"Preislinien"_s, u"Mietpreislinien"_s));
    Hinweis(ui.CLB_SerNr, u"Markieren Sie die verfügbaren Seriennummern wenn Sie den Verleih exakt dokumentieren "
                          u"möchten\r\n"_s
                              + MeldungMitWerten(T2, u"Seriennummern"_s, u"Mietobjekte"_s));
    Hinweis(ui.CoBObjektNichtVerwendet,
            u"Anzahl georderter, aber dann aber nicht genutzter Objekte\r\nIm Fenster Mietpreislinien/Details können "
            u"Sie einen Betrag pro Mietobjekt festlegen, der dem Kunden in diesem Fall erlassen wird."_s);
    Hinweis(ui.M_Zusatzobjekte, u"Diese Objekte wurden automatisch hinzugefügt.\r\n"_s
                                    + MeldungMitWerten(T2, u"Die zu Grunde liegenden Abhängigkeiten"_s,
                                                       u"Mietobjekte/Zusatzobjekt"_s));
    Hinweis(ui.MObjektKurztext, u"Kurz-Zusammenfassung der verwendeten Mietobjekte"_s);
}

void TFmiethead::ListenFuellen()
{
    ListControlFuellen_1Bedingung(ui.CLBBereich, feld::ES_Bereich, QString(), feld::ES_Bereich, u"<>"_s, false);
    ui.CLBBereich->sortItems();
    // The active employees whose own contact is active.
    ListControlFuellen(ui.CoB_Ansprechpartner, feld::MAB_Kurzname, {}, {}, {}, feld::KT_ID, feld::MAB_Kontakt_ID,
                       false, false, {}, feld::MAB_inaktiv, feld::KT_inaktiv, {}, u"="_s, u"="_s, {}, {}, {});
    // Drivers and guides are offered from the employees whose inactive flag is false, and the
    // price lines below follow the same rule. Code that looks up a stored name in these boxes
    // therefore has to expect that it is not found.
    for (QComboBox* b : {ui.CobFahrer, ui.Cob_Guide})
        ListControlFuellen_1Bedingung(b, feld::MAB_Kurzname, false, feld::MAB_inaktiv, u"="_s, true);
    ListControlFuellen_1Bedingung(ui.CobPreislinie, feld::MPL_Text, false, feld::MPL_inaktiv, u"="_s, true);
    ObjekteInCobEintragen();
    ListControlFuellen_1Bedingung(ui.CobPartner, feld::PTN_Kurzname, QString(), feld::PTN_Kurzname, u"<>"_s, true);
    // Both pickers begin on the same day, today, so start and end are in order from the beginning.
    for (ui::DateTimePicker* p : {ui.DTPstartdatum, ui.DTPzieldatum})
        p->setValue(HeuteTag());
}

void TFmiethead::ObjekteInCobEintragen()
{
    // clear() would lose the choice, so its text is kept and looked up again after the refill. If
    // the object has left the list, findText gives -1 and no item is current; an editable box
    // still gets its old text back.
    const QString Gewaehlt = ui.CobObjekt->currentText();
    // Without the blocker, clear and addItem would fire currentTextChanged, and the price
    // calculation would run on a half-filled list.
    const QSignalBlocker Stumm(ui.CobObjekt);
    ui.CobObjekt->clear();
    QFont Fett = ui.CobObjekt->font();
    Fett.setBold(true);
    for (const TMO_Rec& e : AuftragsObjektlisteLesen()) {
        ui.CobObjekt->addItem(e.Bezeichnung, e.ID);
        // Groups stand out in bold. The font goes to the item just appended, hence count() - 1.
        if (e.IstGruppe)
            ui.CobObjekt->setItemData(ui.CobObjekt->count() - 1, Fett, Qt::FontRole);
    }
    ui.CobObjekt->setCurrentIndex(ui.CobObjekt->findText(Gewaehlt));
    if (ui.CobObjekt->isEditable())
        ui.CobObjekt->setEditText(Gewaehlt);
}

int TFmiethead::AktuelleID() const
{
    // The cast is needed because Kopfzeilen is not const, although nothing is changed here. A
    // missing value turns into 0, which is why callers test for a key above 0.
    return ZeilenWert(const_cast<TFmiethead*>(this)->Kopfzeilen().FDQ, feld::MIH_ID).toInt();
}

// --- Dates, times, places -----------------------------------------------------------------------

void TFmiethead::ControlsEinstellen(bool SuchUmgebung, bool FormVisible)
{
    // A picker holds one day, while a search may ask for a range. In the search layout each picker
    // therefore gives way to an edit that can take two days.
    ui.DTPstartdatum->setVisible(!SuchUmgebung);
    ui.DTPzieldatum->setVisible(!SuchUmgebung);
    const std::pair<ui::ButtonedEdit*, ui::DateTimePicker*> Paare[] = {{ui.BE_Startdatum, ui.DTPstartdatum},
                                                                       {ui.BE_Zieldatum, ui.DTPzieldatum}};
    for (const auto& [Edit, Picker] : Paare) {
        // The edit is laid exactly over its picker at each call, so it also fits after the form's
        // layout has moved the picker.
        Edit->setGeometry(Picker->geometry());
        Edit->setVisible(FormVisible && SuchUmgebung);
        // Leaving the search empties the range text, so it does not reappear with the next search.
        if (!SuchUmgebung)
            Edit->clear();
    }
    ui.MC_Startdatum->hide();
    ui.MC_Zieldatum->hide();
    // QRect::bottom() is the last row inside the edit: at y 100 with height 24 it is 123, and the
    // calendar starts at 124, directly below.
    ui.MC_Startdatum->move(ui.BE_Startdatum->x(), ui.BE_Startdatum->geometry().bottom() + 1);
    ui.MC_Zieldatum->move(ui.BE_Zieldatum->x(), ui.BE_Zieldatum->geometry().bottom() + 1);
}

// The start day wins: with start 10 and end 8 the end moves to 10 as well. An end of 0 or less
// counts as not set and is left alone. The vehicle lists are read afterwards because they depend
// on the start day.
void TFmiethead::StartdatumGewaehlt()
{
    DatumsPickerFormatSetzen(ui.DTPstartdatum, true);
    const int Start = PickerTag(ui.DTPstartdatum);
    const int Ziel = PickerTag(ui.DTPzieldatum);
    if (Ziel > 0 && Ziel < Start)
        ui.DTPzieldatum->setValue(Start);
    FeiertageAnzeigen(true);
    VerfuegbareFahrzeuge(ui.CobFahrzeugZug, true, Start);
    VerfuegbareFahrzeuge(ui.CobFahrzeugTrailer, false, Start);
}

// The mirror image of StartdatumGewaehlt: with end 5 and start 8 the start moves back to 5. During
// a search the start stays as it is, so the two days can be entered independently there.
void TFmiethead::ZieldatumGewaehlt()
{
    DatumsPickerFormatSetzen(ui.DTPzieldatum, true);
    const int Start = PickerTag(ui.DTPstartdatum);
    const int Ziel = PickerTag(ui.DTPzieldatum);
    if (Ziel > 0 && Ziel < Start && Kopfzeilen().AQ != AQ_Suchen)
        ui.DTPstartdatum->setValue(Ziel);
    FeiertageAnzeigen(true);
}

// MitInfo alone does not decide about the info text. The pickers' valueChanged signal calls this
// with true even when a stored order is being shown, so the order table's state is asked as well.
// NachGridKlick passes false.
void TFmiethead::FeiertageAnzeigen(bool MitInfo)
{
    ui.DTPstartdatum->setToolTip(FeiertagName(true, PickerTag(ui.DTPstartdatum)));
    ui.DTPzieldatum->setToolTip(FeiertagName(true, PickerTag(ui.DTPzieldatum)));
    // The info text takes the prefix only while an order is entered, not while one is shown.
    const bool Eingabe = Kopfzeilen().AQ == AQ_Neu || Kopfzeilen().AQ == AQ_Aendern;
    StartUndZielAnzeigen(Kern().FormRecArr, ui.DTPstartdatum, ui.DTPzieldatum, ui.L_Feiertag,
                         MitInfo && Eingabe ? ui.M_Info_Annahme : nullptr);
}

void TFmiethead::ZieldatumWeg()
{
    // Removing the end day makes it the start day; the picker is not left empty. The end time is
    // emptied too, because a time meant for a later day could now lie before the start time.
    ui.DTPzieldatum->setValue(ui.DTPstartdatum->value());
    DatumsPickerFormatSetzen(ui.DTPzieldatum, true);
    ui.CoBzielzeit->setFocus();
    ui.CoBzielzeit->setCurrentIndex(-1);
    ui.CoBzielzeit->setEditText(QString());
}

void TFmiethead::ZeitGeaendert(QComboBox* Box)
{
    // Both times are checked together, but only the box just edited is emptied. If the end time
    // was typed last and the check objects, the start time stays.
    const std::optional<QString> Fehler =
        ZeitenPruefen(PickerTag(ui.DTPstartdatum), PickerTag(ui.DTPzieldatum), ui.CoBstartzeit->currentText(),
                      ui.CoBzielzeit->currentText());
    if (Fehler) {
        ui::DialogService::information(*Fehler);
        Box->setCurrentIndex(-1);
        Box->setEditText(QString());
    }
}

void TFmiethead::ZustandGewaehlt()
{
    // The state the order has stored (none for a new one).
    const data::Dataset* q = Kopfzeilen().FDQ;
    // For a new order the dataset still stands on some other record, whose state must not be taken
    // as this order's. Gespeichert then stays empty.
    const bool Gezeigt = q && q->isOpen() && !q->isEmpty() && Kopfzeilen().AQ != AQ_Neu;
    const QString Gespeichert = Gezeigt ? q->fieldByName(feld::MIH_Zustand)->asString() : QString();
    const QString Gewaehlt = ui.CoB_Zustand->currentText();
    const bool InSuche = Kopfzeilen().AQ == AQ_Suchen;
    // The rights check speaks for itself (it offers the administrator password), so it is asked
    // only where booking is at stake, not at every choice of a state.
    const bool RechtB = !MietZustandBrauchtBuchungsrecht(Gewaehlt, Gespeichert, InSuche)
        || Benutzerrechte_OK(u"Mietauftrag"_s, u'b', false);
    const TZustandWahlErgebnis e =
        MietZustandWahlPruefen(Gewaehlt, Gespeichert, InSuche, RechtB, ui.Cob_Aufgabe->currentText(),
                               ui.CoB_Typ->currentText(), PickerTag(ui.DTPstartdatum), HeuteTag());
    // Three ways out: the rule demands the reset, the rule asks and anything but OK resets, or the
    // choice stands. A message that comes with the first or last way is merely shown.
    bool Zuruecksetzen = e.Art == TZustandWahl::Zuruecksetzen;
    if (e.Art == TZustandWahl::Fragen)
        Zuruecksetzen = ui::DialogService::ask(e.Meldung, ui::DialogButton::Ok | ui::DialogButton::Cancel)
            != ui::DialogButton::Ok;
    else if (!e.Meldung.isEmpty())
        ui::DialogService::information(e.Meldung);
    // Setting the text by code does not fire textActivated, so the restored state is not checked
    // again.
    if (Zuruecksetzen)
        ui.CoB_Zustand->setCurrentText(Gespeichert);
}

void TFmiethead::OrteEintragen()
{
    // The places offered follow the areas; the places chosen keep their texts. Refilling the lists
    // is display, not an edit: leaving the area list (also when a menu opens) must not start the
    // change of a shown order, least of all ask a booked one whether to change it.
    const TWertAnzeige Anzeige;
    // The Anzeige object above lives until the end of the method and so covers this call. Creating
    // it as an unnamed temporary would end its effect before the refill.
    EinsatzstellenEintragen(ui.CLBBereich, ui.CoBstartort, ui.CoBzielort, true, true);
}

void TFmiethead::KalenderUmschalten(QCalendarWidget* Kalender, QLineEdit* Edit, bool AmAuftragsstart)
{
    if (Kalender->isVisible()) {
        Kalender->hide();
        return;
    }
    // Today is the fallback. A stored start day replaces it only if its day number is above 1, so
    // an order without a date does not open the calendar in a distant past.
    QDate Tag = QDate::currentDate();
    if (AmAuftragsstart) {
        const data::Dataset* q = Kopfzeilen().FDQ;
        const int Start = q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::MIH_Start_Datum_Zahl)->asInteger() : 0;
        if (Start > 1)
            Tag = TagNummerZuDatum(Start);
        LogZeileSchreiben(u"Datum_AktuellerDS: "_s + QString::number(DatumZuTagNummer(Tag)) + u" ("_s
                              + Tag.toString(u"dd.MM.yyyy"_s) + u")"_s,
                          true, 1);
    }
    Kalender->setSelectedDate(Tag);
    // An invalid date with an empty format clears all marks in a QCalendarWidget, so nothing of an
    // earlier range remains visible.
    Kalender->setDateTextFormat({}, {});
    // The day the calendar opens on is the anchor, so a Shift click right after opening already
    // selects a range from it.
    KalenderAnker_ = Tag;
    Kalender->move(Edit->x(), Edit->geometry().bottom() + 1);
    Kalender->show();
    Kalender->raise();
}

void TFmiethead::KalenderGeklickt(QCalendarWidget* Kalender, QLineEdit* Edit, const QString& Feld, const QDate& Tag)
{
    // A click with Shift held extends the selection from the day clicked before.
    QDate Von = Tag, Bis = Tag;
    if ((QApplication::keyboardModifiers() & Qt::ShiftModifier) && KalenderAnker_.isValid()) {
        // The anchor stays where it is: after a plain click on the 10th, Shift on the 14th selects
        // 10 to 14, and Shift on the 7th then selects 7 to 10. min and max put the two days in
        // order whichever was clicked first.
        Von = std::min(KalenderAnker_, Tag);
        Bis = std::max(KalenderAnker_, Tag);
        // Limits a range to 10000 days counted with both ends: at a distance of 10000 the range
        // would hold 10001 days, so the end becomes Von plus 9999. This also bounds the marking
        // loop below. The later end is cut, even if that is the day just clicked.
        if (Von.daysTo(Bis) >= 10000)
            Bis = Von.addDays(9999);
    } else {
        KalenderAnker_ = Tag;
    }
    Kalender->setDateTextFormat({}, {});
    QTextCharFormat Markiert;
    Markiert.setBackground(Kalender->palette().highlight());
    Markiert.setForeground(Kalender->palette().highlightedText());
    for (QDate d = Von; d <= Bis; d = d.addDays(1))
        Kalender->setDateTextFormat(d, Markiert);
    const QString Text = Von == Bis ? Von.toString(u"dd.MM.yyyy"_s)
                                    : Von.toString(u"dd.MM.yyyy"_s) + u"-"_s + Bis.toString(u"dd.MM.yyyy"_s);
    Edit->setText(Text);
    // The search takes the day or the range of days.
    for (TDatControlRec& r : Kern().FormRecArr)
        if (TextGleich(r.FeldName, Feld)) {
            // The range edit is not the control bound to the field, so the days are put into the
            // field record by hand. One day leaves Wert_Max empty; two days fill Wert with the
            // earlier and Wert_Max with the later one. A new click overwrites both, so no old
            // upper end survives.
            r.Wert = DatumZuTagNummer(Von);
            r.Wert_Max = Von == Bis ? QVariant() : QVariant(DatumZuTagNummer(Bis));
            r.WertGeaendert = true;
        }
}

// --- Customer -----------------------------------------------------------------------------------

void TFmiethead::KundeIDGeaendert()
{
    // A number of blanks alone counts as no number. With a customer number the button offers to
    // update the contact, without one to enter it.
    const bool MitID = !TextTrimmen(ui.E_KontaktID->text()).isEmpty();
    ui.BkundeEintragen->setText(MitID ? u" Kontakt aktualisieren"_s : u"Kontakt eintragen"_s);
    ui.E_KontaktID->setLeftButtonVisible(MitID);
}

void TFmiethead::KundeLookup()
{
    TDatenfensterTabelle& K = Kopfzeilen();
    // The lookup ends by writing into the customer fields, so an order that is merely shown is
    // first brought into editing. An entry or search already running goes on as it is.
    if (K.AQ != AQ_Neu && K.AQ != AQ_Aendern && K.AQ != AQ_Suchen)
        AendernOderNeuStarten(K.FDQ, AL(K), false);
    TxFelderLookupParameter P;
    P.LookupFeld = feld::KT_ID;
    P.SortFeld1 = feld::KT_Name;
    P.SortFeld2 = feld::KT_Vorname;
    P.Anzeigefelder = {feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_PLZ, feld::KT_Ort};
    for (const TKundenFeld& f : KundenFelder()) {
        // The info text is copied from a chosen contact but does not serve as a search value.
        if (f.Kontakt == feld::KT_Info)
            continue;
        QString Ctrl;
        // The control's name comes from the field records, so the form's names are kept in the
        // window description alone. A field whose control is neither a combo box nor a line edit
        // is searched with an empty value.
        ControlRecEditCtrl(Kern().FormRecArr, f.Auftrag, Ctrl);
        QWidget* c = findChild<QWidget*>(Ctrl);
        QString Wert;
        if (auto* b = qobject_cast<QComboBox*>(c))
            Wert = b->currentText();
        else if (auto* e = qobject_cast<QLineEdit*>(c))
            Wert = e->text();
        P.Filter.append({f.Kontakt, Wert, {}});
    }
    const int Ergebnis = xFelderLookup(ui.E_KontaktID, nullptr, P);
    // The number field decides first: if it holds a number, the contact's data are copied. Only
    // with an empty number does result 1 clear the customer fields, the info text included. Any
    // other result leaves them as they were.
    if (!TextTrimmen(ui.E_KontaktID->text()).isEmpty()) {
        KundeAusKontaktEintragen();
    } else if (Ergebnis == 1) {
        for (const TKundenFeld& f : KundenFelder()) {
            QString Ctrl;
            ControlRecEditCtrl(Kern().FormRecArr, f.Auftrag, Ctrl);
            if (QWidget* c = findChild<QWidget*>(Ctrl))
                ControlWertSetzen(c, QVariant());
        }
    }
}

void TFmiethead::KundeAusKontaktEintragen()
{
    QStringList Felder;
    for (const TKundenFeld& f : KundenFelder())
        Felder << f.Kontakt;
    const std::optional<QVariantList> Werte = KontaktWerteLesen(TextTrimmen(ui.E_KontaktID->text()), Felder);
    // If the contact cannot be read, the customer fields keep their present contents instead of
    // being emptied.
    if (!Werte)
        return;
    for (int i = 0; i < KundenFelder().size(); ++i) {
        QString Ctrl;
        ControlRecEditCtrl(Kern().FormRecArr, KundenFelder()[i].Auftrag, Ctrl);
        // Relies on the values coming back in the order of Felder, which was built from the same
        // list just above.
        if (QWidget* c = findChild<QWidget*>(Ctrl))
            ControlWertSetzen(c, Werte->at(i));
    }
}

void TFmiethead::KundeEintragen()
{
    // The customer data have to be in the transfer record before the contacts window opens. That
    // window's answer comes back later, through event, when this window is activated again.
    KundeInTransferRecEintragen(Kern().FormRecArr, this, tabelle::MIETHEAD, tabelle::KONTAKTE);
    TDatenfensterTabelle& K = Kopfzeilen();
    // The second argument is true while the order has no customer number, which separates entering
    // a new contact from updating the one named.
    TFkontakte::Fensterzeigen(this, TextTrimmen(ui.E_KontaktID->text()).isEmpty(), AL(K), K.AQ, false);
}

// --- Lines and amounts --------------------------------------------------------------------------

struct TFmiethead::TKopfWerte {
    // Combines two sources: key, creation time and stored amounts come from the dataset, while
    // days, times, state, area and places come from the controls. Prices thus follow changes that
    // are not saved yet. For a new order the dataset part is skipped, because the list still
    // stands on another order whose key and amounts would slip in.
    static TMietKopf Lesen(TFmiethead& F)
    {
        TMietKopf k;
        const data::Dataset* q = F.Kopfzeilen().FDQ;
        const bool Gezeigt = q && q->isOpen() && !q->isEmpty() && F.Kopfzeilen().AQ != AQ_Neu;
        if (Gezeigt) {
            k.ID = q->fieldByName(feld::MIH_ID)->asInteger();
            k.Erstellt = q->fieldByName(feld::MIH_created_DT)->asFloat();
            const auto Betrag = [q](const QString& Feld) -> std::optional<double> {
                const data::Field* f = q->fieldByName(Feld);
                // An amount that is null in the database stays without a value, so it can be told
                // apart from a stored 0.
                return f->isNull() ? std::nullopt : std::optional<double>(f->asFloat());
            };
            k.PreisObjekte = Betrag(feld::MIH_Preis_Objekte);
            k.PreisLogistik = Betrag(feld::MIH_Preis_Logistik);
            k.PreisAufpreis = Betrag(feld::MIH_Preis_Aufpreis);
        }
        // What the controls show is what the order is about to be.
        k.StartDatum = PickerTag(F.ui.DTPstartdatum);
        k.ZielDatum = PickerTag(F.ui.DTPzieldatum);
        k.StartZeit = F.ui.CoBstartzeit->currentText();
        k.ZielZeit = F.ui.CoBzielzeit->currentText();
        k.Zustand = F.ui.CoB_Zustand->currentText();
        QVariant Bereich;
        ControlRecWert(F.Kern().FormRecArr, feld::MIH_Bereich, true, Bereich);
        k.Bereich = Bereich.toString();
        k.StartOrt = F.ui.CoBstartort->currentText();
        k.ZielOrt = F.ui.CoBzielort->currentText();
        return k;
    }
};

void TFmiethead::ZeilenpreiseBerechnen()
{
    // The connected signals also fire while a stored line is shown. Outside entering or changing a
    // line, the call ends here and ZeileAnzeigen fills the amounts.
    const TActionQuelle AQ = Zeilen().AQ;
    if (AQ != AQ_Neu && AQ != AQ_Aendern)
        return;
    // The controls' texts: this runs on their change, before their values reach the line's
    // records. The object is a key the record holds once it was chosen.
    // Nothing to price before both a price line and an object are shown: a new line begun right
    // after one was saved empties its controls one by one while the record still holds the line
    // before.
    if (ui.CobPreislinie->currentText().isEmpty() || ui.CobObjekt->currentIndex() < 0)
        return;
    QVariant Objekt;
    ControlRecWert(Kern().FormRecArr, feld::MIL_Objekt_ID, false, Objekt);
    TMietZeile z;
    z.Preislinie = ui.CobPreislinie->currentText();
    z.ObjektID = Objekt.toInt();
    // Text that is no number gives 0, so an empty quantity box needs no case of its own.
    z.Anzahl = TextTrimmen(ui.CobObjektAnzahl->currentText()).toInt();
    z.AnzahlNichtVerwendet = TextTrimmen(ui.CoBObjektNichtVerwendet->currentText()).toInt();
    z.Preis1Variabel = TextZuFloat(ui.E_ObjektPreis1Variabel->text());
    TMietpreisDatenbankQuelle Quelle;
    const TZeilenEdits e = ObjektZeile_EditsBerechnen(Quelle, TKopfWerte::Lesen(*this), z, HeuteTag());
    // The messages come before the test for a result, so the user learns why no amounts appear.
    // The edits then keep their former texts.
    for (const QString& m : e.Meldungen)
        ui::DialogService::information(m);
    if (!e.Berechnet)
        return;
    ui.EobjektEinzelpreis->setText(e.Einzelpreis);
    ui.E_ObjektPreiskorrektur->setText(e.Preiskorrektur);
    ui.EObjektPreisTotal->setText(e.Total);
}

void TFmiethead::CobObjektChange()
{
    const QString Name = ui.CobObjekt->currentText();
    // Text typed without matching an item has no index and therefore no object to work with.
    if (ui.CobObjekt->currentIndex() < 0 || Name.isEmpty())
        return;
    const std::optional<int> ID = MietobjektIDNachBezeichnung(Name);
    if (!ID) {
        ui::DialogService::information(u"Die ID konnte leider nicht ermittelt werden. Es ist im Moment nicht "
                                       u"möglich, dieses Objekt einzutragen."_s);
        return;
    }
    // The key goes into the field record before the other steps, because ZeilenpreiseBerechnen
    // takes the object from there and not from the box.
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Objekt_ID, *ID, true);
    // Comes before the pricing, because the answer to the availability question can lower the
    // quantity that is priced.
    Objekt_Verfuegbarkeit_Sicherstellen(*ID);
    ObjektpreislinieAendern_MitOderOhneStandardtour();
    // The box fires currentTextChanged before activated, so the price was already computed once
    // while the record still held the former object's key. This call repeats it with the new key.
    if (ui.CobObjekt->hasFocus())
        ZeilenpreiseBerechnen();
    // The numbers ticked belonged to the former object.
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Seriennummern, QString(), true);
    MoeglicheSeriennummernEintragen(*ID, ui.CobObjekt->isEnabled());
}

void TFmiethead::CobObjektAnzahlChange()
{
    // Recorded even without an object, so the quantity is in the record when the object is chosen
    // later. The availability check below may still replace it with a lower number.
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Anzahl, TextTrimmen(ui.CobObjektAnzahl->currentText()), true);
    if (ui.CobObjekt->currentIndex() < 0)
        return;
    if (const std::optional<int> ID = MietobjektIDNachBezeichnung(ui.CobObjekt->currentText()))
        Objekt_Verfuegbarkeit_Sicherstellen(*ID);
    if (ui.CobObjektAnzahl->hasFocus())
        ZeilenpreiseBerechnen();
}

void TFmiethead::CoBObjektNichtVerwendetChange()
{
    const TRegelAntwort a =
        MietzeileNichtVerwendetPruefen(ui.CobObjektAnzahl->currentText(), ui.CoBObjektNichtVerwendet->currentText());
    // A refused number is removed from the box and from the field record. Left in the record, it
    // could be saved although the box looks empty.
    if (!a.Erlaubt) {
        ui.CoBObjektNichtVerwendet->setCurrentIndex(-1);
        ui.CoBObjektNichtVerwendet->setEditText(QString());
        ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Anzahl_nicht_verwendet, QVariant(), true);
        ui::DialogService::information(a.Meldung);
        return;
    }
    ZeilenpreiseBerechnen();
}

// Returns the Tour flag that ObjektPreislinieLesen sets for the object and the chosen standard
// tour, even if the price line in the box is not changed. Without an object, or if its key cannot
// be found, the result is false.
bool TFmiethead::ObjektpreislinieAendern_MitOderOhneStandardtour()
{
    const QString Name = ui.CobObjekt->currentText();
    if (Name.isEmpty())
        return false;
    const std::optional<int> ID = MietobjektIDNachBezeichnung(Name);
    if (!ID) {
        ui::DialogService::information(
            MeldungMitWerten(u"Die ID des Objekts @@ konnte leider nicht ermittelt werden."_s, Name));
        return false;
    }
    bool Tour = false;
    const QString Preislinie = ObjektPreislinieLesen(*ID, ui.Cob_Standardtour->currentText(), Tour);
    // An object without a price line of its own leaves the one the user chose.
    const int i = ui.CobPreislinie->findText(Preislinie, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A price line that the box does not offer, for example an inactive one, is treated like a
    // missing one: the present choice stays.
    if (Preislinie.isEmpty() || i < 0)
        return Tour;
    ui.CobPreislinie->setCurrentIndex(i);
    // Setting the index by code does not count as a user's choice, so the value is written to the
    // field record here explicitly.
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Preislinie_Text, Preislinie, true);
    ZeilenpreiseBerechnen();
    return Tour;
}

// Checks a requested quantity against what is free. First a quantity the check has corrected goes
// back into box and record, then the free quantity is shown, and if the check asks for it the user
// decides. With 5 requested and 3 free, Yes puts 3 into the box and the record, while No keeps 5
// and remembers the object together with that quantity.
void TFmiethead::Objekt_Verfuegbarkeit_Sicherstellen(int ObjektID)
{
    const TVerfuegbarkeitsAntwort a =
        ObjektVerfuegbarkeitPruefen(AktuelleID(), ObjektID, ui.CobObjektAnzahl->currentText(),
                                    Zeilen().AQ == AQ_Aendern,
                                    Einstellungswahr(u"Basis_Verleih_Verfuegbarkeit_Beachten"_s));
    if (a.AnzahlText != TextTrimmen(ui.CobObjektAnzahl->currentText())) {
        ui.CobObjektAnzahl->setCurrentText(a.AnzahlText);
        ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Anzahl, a.AnzahlText, true);
    }
    ui.EobjekteVerfuegbar->setText(a.AnzeigeText);
    // Reset at each check, so a consent to overbook holds just for the object and quantity asked
    // about last and cannot carry over to another line.
    BewusstUeberbucht_.reset();
    if (!a.Fragen)
        return;
    // No keeps the request: an order may be overbooked on purpose.
    const bool Verringern = ui::DialogService::ask(a.Frage, ui::DialogButton::Yes | ui::DialogButton::No)
        == ui::DialogButton::Yes;
    if (!Verringern) {
        // Kept until the line is written: VerfuegbarkeitSichern passes the pair on, so that the
        // check made while saving knows the overbooking the user accepted.
        BewusstUeberbucht_ = std::pair{ObjektID, a.Angefragt};
        return;
    }
    // The lowered quantity goes to the box and to the record. Changing the box by code does not
    // run CobObjektAnzahlChange, so the question is not asked a second time.
    const QString Frei = QString::number(UeberbuchungBeantworten(a, true));
    ui.CobObjektAnzahl->setCurrentText(Frei);
    ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Anzahl, Frei, true);
}

// Called by the insert and change hooks of the line table with the values about to be written. The
// earlier check in the dialog may be outdated by then, because another workstation can have booked
// in the meantime.
void TFmiethead::VerfuegbarkeitSichern(const TDatContRecArray& Recs, bool ZeileWirdGeaendert)
{
    // Off, the free quantity stays advice, as the question is.
    if (Einstellungswahr(u"Basis_Verleih_Verfuegbarkeit_Beachten"_s))
        MietzeileVerfuegbarkeitSichern(Recs, ZeileWirdGeaendert, BewusstUeberbucht_);
}

void TFmiethead::MoeglicheSeriennummernEintragen(int ObjektID, bool NurAktiveEintragen)
{
    ui.CLB_SerNr->setItems(SeriennummernLesen(ObjektID, NurAktiveEintragen));
}

// Prices the stored line anew instead of reading stored amounts. It uses the same calculation as
// the list's computed columns, but takes the order's values from the controls through TKopfWerte,
// not from the list row.
void TFmiethead::ZeileAnzeigen()
{
    const data::Dataset* q = Zeilen().FDQ;
    const bool MitZeile = q && q->isOpen() && !q->isEmpty();
    // An order without lines must not keep the amounts or the additional objects of the line shown
    // before.
    if (!MitZeile) {
        for (QLineEdit* e : {ui.EobjektEinzelpreis, ui.E_ObjektPreiskorrektur, ui.EObjektPreisTotal})
            e->clear();
        ui.GB_ZusatzObjekte->hide();
        return;
    }
    TMietZeile z;
    z.ObjektID = q->fieldByName(feld::MIL_Objekt_ID)->asInteger();
    z.Anzahl = q->fieldByName(feld::MIL_Anzahl)->asInteger();
    z.AnzahlNichtVerwendet = q->fieldByName(feld::MIL_Anzahl_nicht_verwendet)->asInteger();
    z.Preislinie = q->fieldByName(feld::MIL_Preislinie_Text)->asString();
    z.Preis1Variabel = q->fieldByName(feld::MIL_Preis1Variabel)->asFloat();
    TMietpreisDatenbankQuelle Quelle;
    const TMietZeilenBetrag b = MietZeileBerechnen(Quelle, TKopfWerte::Lesen(*this), z, HeuteTag());
    ui.EobjektEinzelpreis->setText(Geld(b.Einzelpreis));
    ui.E_ObjektPreiskorrektur->setText(Geld(b.Preiskorrektur));
    ui.EObjektPreisTotal->setText(Geld(b.Gesamtpreis));
    // Receives the stored quantities as text. ZusatzAnzeigen is the counterpart of the hide()
    // above for the case that a line exists.
    TMietheadLogistik::ZusatzAnzeigen(*this, q->fieldByName(feld::MIL_ZusatzObjektMengen)->asString());
}

void TFmiethead::SummenAnzeigen()
{
    const TSummenFelder s = Edits_SummenFelderFuellen(TKopfWerte::Lesen(*this));
    ui.EpreisAuftrag_Logistik->setText(Geld(s.Logistik));
    ui.EpreisAuftrag_Objekte->setText(Geld(s.Objekte));
    ui.EpreisAuftrag_Total->setText(Geld(s.Total));
    // The amounts appear a second time in the edits ending in _2. Their texts are copied rather
    // than computed again, so both places agree. The surcharge is not computed here at all; its
    // copy mirrors the input field.
    ui.EpreisAuftrag_Logistik_2->setText(ui.EpreisAuftrag_Logistik->text());
    ui.EpreisAuftrag_Objekte_2->setText(ui.EpreisAuftrag_Objekte->text());
    ui.EpreisAuftrag_Total_2->setText(ui.EpreisAuftrag_Total->text());
    ui.EpreisAuftrag_Aufpreis_2->setText(ui.EpreisAuftrag_Aufpreis->text());
}

// Completes the display after a record was chosen. A click on a line refreshes just the line's
// amounts. A click on an order leaves the search layout and renews what depends on the order: free
// vehicles for its start day, holidays, sums, logistics, its line and the references.
void TFmiethead::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (&T == &Zeilen()) {
        ZeileAnzeigen();
        return;
    }
    ControlsEinstellen(false, true);
    // Read after the controls show the new order, so the vehicle lists match that order's start
    // day and not the one shown before.
    const int Start = PickerTag(ui.DTPstartdatum);
    VerfuegbareFahrzeuge(ui.CobFahrzeugZug, true, Start);
    VerfuegbareFahrzeuge(ui.CobFahrzeugTrailer, false, Start);
    FeiertageAnzeigen(false);
    SummenAnzeigen();
    // Showing an order passes false here, while the methods that run after a save pass true.
    TMietheadLogistik::MietHead_LogistikBerechnen(*this, false);
    ZeileAnzeigen();
    TMietheadVerweise::KopfGezeigt(*this);
}

// Brings the order up to date after one of its lines was written: first the order's stored values
// through MietzeileGespeichert, then its row in the list, then the amounts on screen and the
// calendar. The order of these steps matters, since SummenAnzeigen reads the stored amounts from
// the refreshed row.
void TFmiethead::NachZeileGespeichert()
{
    const TMietKopf Kopf = TKopfWerte::Lesen(*this);
    // Without a stored order there is no record that could take the new sums.
    if (Kopf.ID <= 0)
        return;
    try {
        TMietpreisDatenbankQuelle Quelle;
        // The logistics are handed over as a callback, so MietzeileGespeichert decides when and
        // whether they are calculated. The lambda ignores the two arguments it receives.
        const TObjektSummary s = MietzeileGespeichert(
            Quelle, Kopf, HeuteTag(), [this](int, bool) { TMietheadLogistik::MietHead_LogistikBerechnen(*this, true); });
        for (const QString& m : s.Meldungen)
            ui::DialogService::information(m);
    } catch (const std::exception& e) {
        // A failure ends the method here, so the time of the last change stays as it was and no
        // half-updated sums are displayed.
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // closeEvent compares this time with the last sending to decide whether the partners' data
    // have to go out.
    ZeitpunktLetzteAenderung = QDateTime::currentDateTime();
    // The order row shows the new objects price; the list stays where it is.
    try {
        Kopfzeilen().FDQ->refreshRecord();
    } catch (const std::exception& e) {
        // The line and the order's values are already stored at this point, so a failed re-read is
        // merely logged and the display goes on.
        LogZeileSchreiben(u"Mietauftrag neu lesen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    SummenAnzeigen();
    FeldInControlAnzeigen(this, Kern().FormRecArr, feld::MIH_Objekt_Kurztext);
    ZeileAnzeigen();
    MietkalenderAktualisieren();
}

// Follow-up work after an order was saved. The logistics are calculated before the click on column
// 0 is replayed, so the renewed display already contains their result.
void TFmiethead::NachKopfGespeichert()
{
    ZeitpunktLetzteAenderung = QDateTime::currentDateTime();
    Pruefung_MuessenPartnerDatenZumServer();
    TMietheadLogistik::MietHead_LogistikBerechnen(*this, true);
    DBG_CellClick(Kopfzeilen(), 0);
    MietkalenderAktualisieren();
}

void TFmiethead::MietkalenderAktualisieren()
{
    // Updating is worthwhile only for an open calendar. The decision then rests on the automatic
    // refresh setting, the order's start and end day and the calendar itself, which spares a
    // reload the order does not call for.
    TF_Mietkalender* Kalender = FensterRegister::Offen<TF_Mietkalender>();
    if (!Kalender)
        return;
    if (KalenderNachAuftragsaenderungAktualisieren(TF_Mietkalender::AutomatischAktualisieren(), int(ui.DTPstartdatum->value()),
                                                   int(ui.DTPzieldatum->value()), Kalender->Kalender()))
        Kalender->Update(false);
}

// --- Record actions -----------------------------------------------------------------------------

std::function<void()> TFmiethead::StandardWerte(const TDatenfensterTabelle& T)
{
    // Returns the presets as a function, so the caller chooses the moment at which the new record
    // can take them. A line starts with quantity 1, set in the box and in the field record,
    // because setting the box by code does not reach the record through the user's handlers.
    if (&T == &Zeilen())
        return [this] {
            ui.CobObjektAnzahl->setCurrentText(u"1"_s);
            ControlRecWertSetzen(Kern().FormRecArr, feld::MIL_Anzahl, 1, true);
        };
    // These presets come from the settings. For a new order that is not a copy, A_NeuExecute
    // replaces them with "angelegt" and "(Anfrage)" wherever the boxes offer those texts.
    return [this] {
        ComboBoxVorgabeAusEinstellung(ui.CoB_Typ, u"Basis"_s, u"Basis_Verleih_TourTyp_Standard"_s,
                                      Kern().FormRecArr);
        ComboBoxVorgabeAusEinstellung(ui.CoB_Zustand, u"Basis"_s, u"Basis_Verleih_TourZustand_Standard"_s,
                                      Kern().FormRecArr);
    };
}

// Holds the rules that apply to new and changed records alike, since AendernPruefen ends here as
// well. Whether an order is new is passed on to the rule as T.AQ == AQ_Neu.
bool TFmiethead::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (&T == &Zeilen()) {
        QVariant Anzahl;
        ControlRecWert(Kern().FormRecArr, feld::MIL_Anzahl, false, Anzahl);
        // An empty quantity is passed as no value rather than as 0, so the rule can tell a
        // forgotten entry from a typed zero.
        TRegelAntwort a =
            MietzeileAnzahlPruefen(Anzahl.isNull() ? std::nullopt : std::optional<int>(Anzahl.toInt()));
        // The quantity may have been lowered after the objects not used were chosen.
        if (a.Erlaubt) {
            QVariant NichtVerwendet;
            ControlRecWert(Kern().FormRecArr, feld::MIL_Anzahl_nicht_verwendet, false, NichtVerwendet);
            a = MietzeileNichtVerwendetPruefen(Anzahl.toString(), NichtVerwendet.toString());
        }
        if (!a.Erlaubt)
            ui::DialogService::information(a.Meldung);
        return a.Erlaubt;
    }
    QVariant EigeneNr;
    ControlRecWert(Kern().FormRecArr, feld::MIH_Kunde_KundeEigeneNr, true, EigeneNr);
    // The rule gets the label's current text as the name of the customer number field, because the
    // settings can rename that label. It returns the name of the control concerned, which then
    // receives the focus.
    const TMietSpeichernPruefung p = MietauftragSpeichernPruefen(
        T.AQ == AQ_Neu, PickerTag(ui.DTPstartdatum), ui.CoB_Zustand->currentText(), HeuteTag(),
        Einstellungswahr(u"Basis_MIA_NotwendigEigeneNr"_s), EigeneNr.toString(), ui.L_KontaktEigeneNr->text());
    if (p.Antwort.Erlaubt)
        return true;
    ui::DialogService::information(p.Antwort.Meldung);
    if (QWidget* c = findChild<QWidget*>(p.Control))
        c->setFocus();
    return false;
}

bool TFmiethead::AendernPruefen(const TDatenfensterTabelle& T)
{
    if (&T == &Kopfzeilen()) {
        // Partner and executing side have to agree with each other. This is checked for orders
        // alone and before the common rules, so the first message concerns the first thing to
        // correct.
        const TIntegritaet i = Test_DatensatzIntegritaet_OK(ui.CobPartner->currentText(),
                                                            ui.CoB_Partner_AusfuehrungDurch->currentText());
        if (!i.OK) {
            ui::DialogService::information(i.Meldung);
            if (auto* b = findChild<QComboBox*>(i.Control))
                b->setFocus();
            return false;
        }
    }
    return NeuPruefen(T);
}

// Wraps the line actions, which are called twice per edit: once to begin and once more to save. If
// T.AQ is not yet Modus, the call begins the edit and Pruefen has to allow it. If it is already
// Modus, the call saves and the rule is not asked again.
void TFmiethead::Zeilenaktion(TDatenfensterTabelle& T, TActionQuelle Modus, const std::function<TRegelAntwort()>& Pruefen,
                              const std::function<void()>& Ausfuehren)
{
    if (T.AQ != Modus) {
        const TRegelAntwort a = Pruefen();
        if (!a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            return;
        }
    }
    // Remembered before the action runs, because the action itself changes T.AQ.
    const bool Speichern = T.AQ == Modus;
    Ausfuehren();
    // A save that went through leaves Modus; one that was refused stays in it. For AQ_Neu, the
    // state after a refused save is still AQ_Neu, and the follow-up work is skipped.
    if (Speichern && T.AQ != Modus)
        TMietheadLogistik::NachZeile(*this, TMietheadLogistik::AktuelleZeile(*this), false);
}

void TFmiethead::A_NeuExecute(TDatenfensterTabelle& T)
{
    if (&T == &Zeilen()) {
        // A new line needs at least one rental object to choose from, so the rule is given the
        // result of MietobjekteVorhanden.
        Zeilenaktion(
            T, AQ_Neu, [] { return MietzeileNeuPruefen(MietobjekteVorhanden(), u"Mietobjekte"_s); },
            [this, &T] { TDatenfensterForm::A_NeuExecute(T); });
        return;
    }
    ControlsEinstellen(false, true);
    // The order is already being entered, so this call saves it. If the state is still AQ_Neu
    // afterwards, the save did not go through and there is no follow-up work.
    if (T.AQ == AQ_Neu) {
        TDatenfensterForm::A_NeuExecute(T);
        if (T.AQ != AQ_Neu)
            NachKopfGespeichert();
        return;
    }
    // Read before the base action, during which the user could let go of the key. With Shift held
    // the new order counts as a copy and keeps its state, type and short text.
    const bool Kopie = TasteGedrueckt(VK_SHIFT);
    TDatenfensterForm::A_NeuExecute(T);
    if (T.AQ != AQ_Neu || Kopie)
        return;
    // A new order starts as a request that has just been taken.
    for (const auto& [Box, Text] : {std::pair{ui.CoB_Zustand, u"angelegt"_s}, std::pair{ui.CoB_Typ, u"(Anfrage)"_s}})
        if (const int i = Box->findText(Text, Qt::MatchExactly); i >= 0)
            Box->setCurrentIndex(i);
    // The short text sums up the objects of an order's lines, and a new order has none yet. It is
    // removed from the control and the field record, or the text shown before could be saved with
    // the new order.
    ui.MObjektKurztext->clear();
    ControlRecWertLeeren(Kern().FormRecArr, feld::MIH_Objekt_Kurztext);
}

void TFmiethead::A_AendernExecute(TDatenfensterTabelle& T)
{
    if (&T == &Zeilen()) {
        // The order's state is read through MietauftragStandLesen when the change begins, and not
        // from the box, where an unsaved choice may stand.
        Zeilenaktion(
            T, AQ_Aendern, [this] { return MietzeileAendernPruefen(MietauftragStandLesen(AktuelleID()).Zustand); },
            [this, &T] { TDatenfensterForm::A_AendernExecute(T); });
        return;
    }
    LogZeileSchreiben(u" A_AendernExecute 1"_s, true, 1);
    // Checks just the beginning of a change. In AQ_Aendern or AQ_Neu this call is part of a
    // running entry, which must still be able to end.
    if (T.AQ != AQ_Aendern && T.AQ != AQ_Neu && AktuelleID() > 0) {
        const TMietauftragStand Stand = MietauftragStandLesen(AktuelleID());
        const TMietAendernErgebnis e = MietauftragAendernPruefen(Stand.Vorhanden, Stand.Zustand, Stand.KundeGesetzt);
        if (e.Art == TMietAendernArt::Abgelehnt) {
            ui::DialogService::information(e.Meldung);
            return;
        }
        // Yes merely enables the button for entering the customer. The change itself is not begun
        // with either answer; the user calls it again later.
        if (e.Art == TMietAendernArt::KundeFragen) {
            if (ui::DialogService::ask(e.Meldung, ui::DialogButton::Yes | ui::DialogButton::No)
                == ui::DialogButton::Yes)
                ui.BkundeEintragen->setEnabled(true);
            return;
        }
    }
    LogZeileSchreiben(u" A_AendernExecute 3"_s, true, 1);
    ControlsEinstellen(false, true);
    // Same pattern as in Zeilenaktion: the state before the call tells that it saves, and the
    // state after it tells whether the save succeeded.
    const bool Speichern = T.AQ == AQ_Aendern;
    TDatenfensterForm::A_AendernExecute(T);
    if (Speichern && T.AQ != AQ_Aendern)
        NachKopfGespeichert();
}

void TFmiethead::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    // Read once for both branches: lines depend on the order's state, the order itself also on its
    // invoice.
    const TMietauftragStand Stand = MietauftragStandLesen(AktuelleID());
    if (&T == &Zeilen()) {
        const TRegelAntwort a = MietzeileAendernPruefen(Stand.Zustand);
        if (!a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            return;
        }
        const data::Dataset* q = T.FDQ;
        // The base method returns nothing, so the record count tells whether something was
        // deleted. With 5 records before and 5 after, the deletion was cancelled or failed; with 4
        // it took place.
        const int Vorher = q && q->isOpen() ? q->recordCount() : 0;
        // Taken before the deletion, since afterwards the dataset stands on another line and the
        // position would be lost for the follow-up work.
        const int Zeile = TMietheadLogistik::AktuelleZeile(*this);
        TDatenfensterForm::A_LoeschenExecute(T);
        if (T.FDQ && T.FDQ->recordCount() != Vorher)
            TMietheadLogistik::NachZeile(*this, Zeile, true);
        return;
    }
    if (AktuelleID() > 0) {
        // An order with an invoice can be barred from deletion, so the invoice's number and state
        // go into the rule together with the order's own state.
        const TRegelAntwort a =
            MietauftragLoeschenPruefen(Stand.Vorhanden, Stand.Zustand, Stand.RechnungsID, Stand.RechnungZustand);
        if (!a.Erlaubt) {
            ui::DialogService::information(a.Meldung);
            return;
        }
    }
    const data::Dataset* q = T.FDQ;
    // Counted for the same reason as with the lines: without a deletion neither the change time
    // nor the calendar may be touched.
    const int Vorher = q && q->isOpen() ? q->recordCount() : 0;
    TDatenfensterForm::A_LoeschenExecute(T);
    if (T.FDQ && T.FDQ->recordCount() != Vorher) {
        ZeitpunktLetzteAenderung = QDateTime::currentDateTime();
        Pruefung_MuessenPartnerDatenZumServer();
        MietkalenderAktualisieren();
    }
}

// --- Lists and show routines --------------------------------------------------------------------

bool TFmiethead::ListeZeigen(const QString& SQL, bool Fokus)
{
    data::Dataset* q = Kopfzeilen().FDQ;
    // A query that cannot be opened is reported and ends the method with false, before the focus,
    // the display or the hit count change.
    if (const std::optional<QString> Fehler = AbfrageNeuOeffnen(*q, SQL)) {
        ui::DialogService::error(*Fehler);
        return false;
    }
    if (Fokus)
        ui.DBG_Miethead->setFocus();
    // Replays a click on the first column, so the controls and the lines follow the order on which
    // the newly opened list stands.
    DBG_CellClick(Kopfzeilen(), 0);
    TrefferAnzeigen(this, q->recordCount(), false);
    return true;
}

// True means that the caller has to stop: an entry is still open and the user has been told. The
// list commands ask this first, because reopening the list would drop the unsaved input.
bool TFmiethead::ErstSpeichern()
{
    if (!VorgangNochOffen(this, false))
        return false;
    ui::DialogService::information(MeldungErstSpeichern);
    return true;
}

void TFmiethead::AlleAuftraege()
{
    if (ErstSpeichern())
        return;
    TDatenfensterTabelle& K = Kopfzeilen();
    // The first call enters the search and the second runs it with no criteria typed in, which
    // brings back the whole list.
    A_SuchenExecute(K);
    A_SuchenExecute(K);
    DBG_CellClick(K, 0);
}

void TFmiethead::AuftraegeOhneFahrer()
{
    if (ErstSpeichern())
        return;
    // Puts the query into the dataset and returns its text, which is logged and then opened by
    // ListeZeigen.
    const QString SQL = MietauftraegeOhneFahrerSetzen(*Kopfzeilen().FDQ);
    LogZeileSchreiben(u"FDQ_MietHead.SQL.Text: "_s + SQL, true, 1);
    ListeZeigen(SQL, true);
}

void TFmiethead::AuftraegeNachKurzwahlZeigen(QAction* Sender)
{
    if (ErstSpeichern() || !Sender)
        return;
    // The menu action carries no employee, just its shortcut. The first key of that shortcut is
    // turned back into a key name, and the employee holding it is looked up. An action without a
    // shortcut passes an empty name on.
    QString Taste;
    if (!Sender->shortcut().isEmpty())
        FunktionstastenName(Sender->shortcut()[0].key(), Taste);
    const QString Fahrer = Taste.isEmpty() ? QString() : MitarbeiterZurKurzwahl(Taste);
    const QString SQL = MietauftraegeDesFahrersSetzen(*Kopfzeilen().FDQ, Fahrer);
    LogZeileSchreiben(u"FDQ_MietHead.SQL.Text: "_s + SQL, true, 1);
    ListeZeigen(SQL, true);
}

void TFmiethead::VerfuegbarkeitZeigen(bool NachBereich)
{
    if (ErstSpeichern())
        return;
    // Uses the day in the picker, not the stored one. The command itself is refused while an entry
    // is open, so a day number of 0 or less means that no day is set there.
    const int Start = PickerTag(ui.DTPstartdatum);
    if (Start <= 0) {
        ui::DialogService::information(u"Bitte wählen Sie zunächst ein Datum im Bereich \"Start\". "_s);
        return;
    }
    QString Bereich;
    if (NachBereich) {
        QVariant Wert;
        ControlRecWert(Kern().FormRecArr, feld::MIH_Bereich, true, Wert);
        Bereich = Wert.toString();
        // The area is read from the field records, which hold the ticked areas as one text.
        // Without an area this variant has nothing to narrow the list by, so the area list blinks
        // to show where to choose.
        if (TextLeer(Bereich)) {
            ui::DialogService::information(u"Es ist kein Bereich gewählt"_s);
            ControlBlinken(ui.CLBBereich, 5);
            return;
        }
    }
    QString Text;
    VerfuegbareVerleihObjekte_Text(Start, Text, false, Bereich, false);
}

void TFmiethead::MI_Verfuegbarkeit_ObjekteClick() { VerfuegbarkeitZeigen(false); }
void TFmiethead::MI_Verfuegbarkeit_ObjekteBereichClick() { VerfuegbarkeitZeigen(true); }

TFmiethead* TFmiethead::MietAuftragAnzeigen_NachID(const QString& IDtext)
{
    TFmiethead* f = Fensterzeigen(false);
    // Blanks around the key are removed first, so a key copied from a text field is found too. The
    // window is returned whether or not the order exists.
    f->DatensatzMitIdZeigen(TextTrimmen(IDtext));
    return f;
}

TFmiethead* TFmiethead::MietAuftragAnzeigen_NachDatum(int Datum)
{
    TFmiethead* f = Fensterzeigen(false);
    // If the window declines, for instance because of an open entry, it is returned with its
    // present contents. The pointer therefore does not tell whether the day's orders are shown.
    if (f->ZeigenVerweigert())
        return f;
    data::Dataset* q = f->Kopfzeilen().FDQ;
    if (!ZeilenNachSchluesselnAbfrage(*q, tabelle::MIETHEAD, {feld::MIH_Start_Datum_Zahl}, {Datum}))
        return f;
    LogZeileSchreiben(u"MietAuftragAnzeigen_NachDatum SQL: "_s + q->sql(), true, 1);
    // Opens the query just prepared in the same dataset. The false leaves the focus where the
    // caller has it.
    f->ListeZeigen(q->sql(), false);
    return f;
}

// --- Events -------------------------------------------------------------------------------------

bool TFmiethead::event(QEvent* Event)
{
    // The contact chosen or created in the contacts window comes back as its answer.
    if (Event->type() == QEvent::WindowActivate && TransferAntwort.Sender == this
        && TextGleich(TransferAntwort.Tabelle, tabelle::KONTAKTE) && TransferAntwort.Wert.isValid()
        && !TransferAntwort.Wert.isNull()) {
        // The number is copied out before the answer is cleared. Clearing comes first so that the
        // next activation of the window cannot take the same answer again. setText then runs
        // KundeIDGeaendert through textChanged.
        const QString ID = TransferAntwort.Wert.toString();
        TransferAntwort = {};
        ui.E_KontaktID->setText(ID);
    }
    return TDatenfensterForm::event(Event);
}

bool TFmiethead::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Objekt == ui.CLBBereich && Event->type() == QEvent::FocusOut)
        OrteEintragen();
    else if ((Objekt == ui.DTPstartdatum || Objekt == ui.DTPzieldatum) && Event->type() == QEvent::FocusIn)
        DatumsPickerHeuteWennLeer(static_cast<ui::DateTimePicker*>(Objekt));
    else if ((Objekt == ui.DTPstartdatum || Objekt == ui.DTPzieldatum) && Event->type() == QEvent::KeyPress) {
        // Keys that produce text mark the picker as typed. Up and Down produce none but step the
        // day, so they are named separately. Shift or Left alone do not change the day and leave
        // no mark.
        const auto* k = static_cast<QKeyEvent*>(Event);
        if (!k->text().isEmpty() || k->key() == Qt::Key_Up || k->key() == Qt::Key_Down)
            Getippt_.insert(Objekt);
    }
    else if ((Objekt == ui.MC_Startdatum || Objekt == ui.MC_Zieldatum) && Event->type() == QEvent::Leave)
        static_cast<QWidget*>(Objekt)->hide();
    // The branches above merely react; whether the event is held back is left to the base class.
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

void TFmiethead::closeEvent(QCloseEvent* Event)
{
    LogZeileSchreiben(objectName() + u".close 1"_s, true, 1);
    TDatenfensterForm::closeEvent(Event);
    // The base class can refuse to close, for example over unsaved input. The window then stays
    // open and nothing is sent yet.
    if (!Event->isAccepted())
        return;
    // The shop's cooperation data go out when a change was saved after the last sending run.
    const bool Geaendert = ZeitpunktLetzteAenderung.isValid()
        && (!ZeitpunktLetztesKoopSenden.isValid() || ZeitpunktLetztesKoopSenden < ZeitpunktLetzteAenderung);
    // Three conditions have to hold: something changed since the last sending, the setting asks
    // for sending on close, and the topic can be run. A change at 10:00 sent at 10:05 is not sent
    // again; a further change at 10:20 is.
    if (Geaendert && Einstellungswahr(u"Basis_Verleih_Koop_senden_CloseMiethead"_s)
        && ProgFuncAusfuehrbar(u"vermietung"_s, u"Miet-Termine senden"_s)) {
        ProgFunc_Ausfuehren(u"vermietung"_s, u"Miet-Termine senden"_s, nullptr, false, false);
        // Noted after the call, so that closing the window again without a new change does not
        // repeat the sending.
        ZeitpunktLetztesKoopSenden = QDateTime::currentDateTime();
    }
    LogZeileSchreiben(objectName() + u".close 2"_s, true, 1);
}

} // namespace korv
