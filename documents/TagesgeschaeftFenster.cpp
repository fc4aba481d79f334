/*
 * Runs the window for the daily business cases: its fields, list, menus and checks are described
 * to the shared data form, and the methods add what is particular to a case. Amounts are computed
 * twice by one shared routine, from the stored row for the list and from the edits for the form.
 * Lists opened by a statement go through ListeOeffnen and are followed by a grid click from code,
 * so the form shows the current row. The commands for new, change and delete wrap the base
 * versions, note the state before the call and compare it afterwards to learn whether something
 * was saved or deleted.
 */
#include "documents/TagesgeschaeftFenster.h"

#include "core/Feldnamen.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "documents/AltimportBefehle.h"
#include "documents/AuftragFenster.h"
#include "shell/datenfenster/Terminbereichsuche.h"

#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "controls/Komponenten.h"
#include "controls/business/UStPreisControls.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Belegzustand.h"
#include "database/business/Lieferantenbestellung.h"
#include "database/business/Materialbestellung.h"
#include "database/business/Tagesgeschaeft.h"
#include "database/business/Verfuegbarkeit.h"
#include "database/business/Zustandswechsel.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/queries/LookupAbfragen.h"
#include "database/queries/RechnerAbfragen.h"
#include "database/business/Artikelstamm.h"
#include "database/business/UStPreise.h"
#include "database/queries/TagesgeschaeftAbfragen.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/Zustandsfarben.h"
#include "documents/WerkstattMaterialbestellung.h"
#include "documents/ZustandswechselDialog.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/KundeSuchen.h"
#include "shell/dialoge/Lookup.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QCursor>
#include <QEvent>

#include <cmath>
#include <QDateTime>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName Tabelle = tabelle::TAGESGESCHAEFT;
const QString MeldungVerweisEntfernt =
    u"Wenn Sie diesen Datensatz löschen, wird auch der entspreichende Verweis in der Materialzeile des Auftrag "
    u"mit der ID (Auftragsnummer) @@ entfernt."_s;
const QString MeldungMailSchriftFehlt =
    u"Um die Textbreiten optimal berechnen zu können sollten Sie die an diesem Arbeitsplatz für die E-Mails "
    u"verwendete Schriftart (Einstellungen Benutzer, Register Tagesgeschäft) eintragen."_s;

// The optional keeps an edit without a number apart from one that holds 0; the purchase total in
// BetraegeAnzeigen depends on that difference.
std::optional<double> EditZahl(const QLineEdit* e) { return ZahlAusBetragsText(e->text()); }

// A case of an order's material line was saved or deleted: the order window shows the line's new
// state when it shows that order.
void AuftragDesVorfallsAktualisieren(QWidget* Fenster, const QString& Herkunft, const QString& HerkunftID)
{
    // Set by toLongLong when the text is a number. An empty origin ID, or one such as "A12", gives
    // false, and no order window is asked to refresh.
    bool ZahlTagesgeschaeftFenster = false;
    const qint64 ID = HerkunftID.toLongLong(&ZahlTagesgeschaeftFenster);
    if (ZahlTagesgeschaeftFenster && (TextGleich(Herkunft, TGHerkunftAuftrag) || TextGleich(Herkunft, TGHerkunftWerkstatt)))
        AuftragsVorfallAktualisieren(ID, Fenster);
}

// The deadline's quarter hours from 8 to 21 o'clock, then the half hours to 22 o'clock.
QStringList DeadlineZeiten()
{
    QStringList z;
    // m counts minutes from midnight, 480 to 1260 in steps of 15, which makes 53 times from
    // "08:00" to "21:00" inclusive. The two half hours are appended after the loop.
    for (int m = 8 * 60; m <= 21 * 60; m += 15)
        z << u"%1:%2"_s.arg(m / 60, 2, 10, QChar(u'0')).arg(m % 60, 2, 10, QChar(u'0'));
    return z << u"21:30"_s << u"22:00"_s;
}

// Columns of the list by field name. The ones written as plain text are not stored: they are
// computed columns and must be spelled as in Rechenfelder().
const QStringList StandardSpalten = {
    feld::TG_ID, feld::TG_Bereich, feld::TG_Typ, feld::TG_Zustand, feld::TG_Prio, feld::TG_MitarbeiterZustaendig,
    feld::TG_MinutenGeschaetzt, feld::TG_Ansprechpartner, u"TG_ErledigenBis_DT_Text"_s, feld::TG_ErledigenBis_Zeit,
    feld::TG_Kunde_Vorname, feld::TG_Kunde_Name, feld::TG_Menge, feld::TG_Einheit, u"TG_VK_Total"_s,
    feld::TG_ArtText_Eigen1, feld::TG_ArtText_Eigen2, feld::TG_Hersteller, u"TG_Lieferant_Text"_s,
    feld::TG_ArtNr_Lieferant, feld::TG_created_DT, feld::TG_LastChange_DT, feld::TG_KundeWeissBescheid,
    feld::TG_AnrufenWennFertig, u"TG_Netto_1Einheit"_s, u"TG_Netto_Total"_s, feld::TG_HerkunftBereich};

// Ties columns to controls by name. TG_LieferantID stores the supplier's contact ID while
// E_Lieferant shows the short name, translated through LookupKey and LookupResult; code that fills
// this edit therefore has to put the short name in, as ArtikelUebernehmen does.
QList<TFeldBeschreibung> Felder()
{
    QList<TFeldBeschreibung> f = {
        {.Feld = feld::TG_Zustand, .Control = u"CoB_Zustand"_s},
        {.Feld = feld::TG_Prio, .Control = u"Cob_Prioritaet"_s},
        {.Feld = feld::TG_MitarbeiterZustaendig, .Control = u"Cob_Zustaendig"_s},
        {.Feld = feld::TG_MinutenGeschaetzt, .Control = u"E_TG_DauerMin"_s},
        {.Feld = feld::TG_ErledigenBis_DT, .Control = u"DTPdeadline"_s},
        {.Feld = feld::TG_ErledigenBis_Zeit, .Control = u"CoBdeadlineUhrzeit"_s},
        {.Feld = feld::TG_TextOffiziell, .Control = u"M_Info_Offiziell"_s},
        {.Feld = feld::TG_TextIntern, .Control = u"M_Info_Intern"_s},
        {.Feld = feld::TG_KundeWeissBescheid, .Control = u"CB_TG_KundeWeissBescheid"_s},
        {.Feld = feld::TG_AnrufenWennFertig, .Control = u"CB_TG_AnrufenWennFertig"_s},
        {.Feld = feld::TG_HerkunftBereich, .Control = u"E_TGherkunft"_s},
        {.Feld = feld::TG_HerkunftID, .Control = u"E_TGherkunft_ID"_s},
        {.Feld = feld::TG_HerkunftZeile, .Control = u"E_TGherkunft_Zeile"_s},
        {.Feld = feld::TG_ArtNr_Lieferant, .Control = u"E_Lieferant_ArtNr"_s},
        {.Feld = feld::TG_LieferantID, .Control = u"E_Lieferant"_s, .LookupKey = feld::LFT_Kontakt_ID,
         .LookupResult = feld::LFT_Kurzname},
        {.Feld = feld::TG_ArtNr_Hersteller, .Control = u"E_Art_HerstellerNr"_s},
        {.Feld = feld::TG_Hersteller, .Control = u"E_Art_Hersteller"_s},
        {.Feld = feld::TG_ArtText_Eigen1, .Control = u"M_Art_Text1"_s},
        {.Feld = feld::TG_ArtText_Eigen2, .Control = u"M_Art_Text2"_s},
        {.Feld = feld::TG_ArtText_Eigen3, .Control = u"M_Art_Text3"_s},
        {.Feld = feld::TG_Art_ID, .Control = u"E_Art_ID"_s},
        {.Feld = feld::TG_ArtNr_Eigen, .Control = u"E_Art_EigeneNr"_s},
        {.Feld = feld::TG_USt, .Control = u"Cob_UST_Bezeichnung"_s},
        {.Feld = feld::TG_USt_ProzentZahl, .Control = u"E_Art_UST_ProzentZahl"_s},
        {.Feld = feld::TG_Menge, .Control = u"E_Art_Menge"_s},
        {.Feld = feld::TG_Einheit, .Control = u"CoB_Art_Einheit"_s},
        {.Feld = feld::TG_VK1_Grund, .Control = u"E_Art_Brutto_1Einheit"_s},
        {.Feld = feld::TG_EK1_Grund, .Control = u"E_Art_EK_1Einheit"_s},
        {.Feld = feld::TG_Aufpreis, .Control = u"E_Art_Brutto_Aufpreis"_s},
        {.Feld = feld::TG_Anzahlung, .Control = u"E_VK_Anzahlung"_s},
        {.Feld = feld::TG_Anzahlungsbeleg, .Control = u"E_VK_Anzahlungsbeleg"_s},
        {.Feld = feld::TG_Kunde_ID, .Control = u"E_KontaktID"_s},
        {.Feld = feld::TG_KundeEigeneNr, .Control = u"E_KontaktEigeneNr"_s},
        {.Feld = feld::TG_Kunde_Info, .Control = u"M_KDinfo"_s},
        {.Feld = feld::TG_ZustandsWechsel, .Control = u"ELastChange_Zustand"_s},
    };
    // The customer's copy: "TG_Kunde_<rest>" shown by "E_Kontakt<rest>" (combo boxes "Cob_").
    const struct {
        const char16_t* Rest;
        // Spelled out because the control names do not follow one pattern: the name sits in
        // "E_Kontaktname", and the country in a box starting with "Cob_".
        const char16_t* Control;
    } Kunde[] = {{u"Anrede", u"Cob_KontaktAnrede"}, {u"Vorname", u"E_KontaktVorname"},
                 {u"Name", u"E_Kontaktname"}, {u"Festnetz", u"E_KontaktFestnetz"},
                 {u"Mobil", u"E_KontaktMobil"}, {u"EMail", u"E_KontaktMail"},
                 {u"Festnetz_Job", u"E_KontaktFestnetzJob"}, {u"Mobil_Job", u"E_KontaktMobilJob"},
                 {u"EMail_Job", u"E_KontaktMailJob"}, {u"Adresse1", u"E_KontaktAdresse1"},
                 {u"Adresse2", u"E_KontaktAdresse2"}, {u"PLZ", u"E_KontaktPLZ"},
                 {u"Ort", u"E_KontaktOrt"}, {u"Land", u"Cob_KontaktLand"},
                 {u"RgAnrede", u"Cob_KontaktRgAnrede"}, {u"RgName1", u"E_KontaktRgName1"},
                 {u"RgName2", u"E_KontaktRgName2"}, {u"RgAdresse1", u"E_KontaktRgAdresse1"},
                 {u"RgAdresse2", u"E_KontaktRgAdresse2"}, {u"RgPLZ", u"E_KontaktRgPLZ"},
                 {u"RgOrt", u"E_KontaktRgOrt"}, {u"RgLand", u"Cob_KontaktRgLand"}};
    // The column name is put together from the prefix and the rest, so u"PLZ" becomes
    // "TG_Kunde_PLZ".
    for (const auto& k : Kunde)
        f.append({.Feld = TFeldName::Zusammengesetzt(u"TG_Kunde_"_s + QString::fromUtf16(k.Rest)), .Control = QString::fromUtf16(k.Control)});
    return f;
}

// The computed columns of the list: the deadline as text, the supplier by name and the amounts of
// the article line, the amounts shown in their edits.
QList<TRechenfeld> Rechenfelder()
{
    // The last argument separates amounts that can be entered from results: the net unit price and
    // the net surcharge pass true, the two totals pass false.
    const auto Geld = [](const char16_t* Feld, const char16_t* Titel, const char16_t* Edit, bool Bearbeitbar) {
        return GeldRechenfeld(QString::fromUtf16(Feld), QString::fromUtf16(Titel), QString::fromUtf16(Edit), Bearbeitbar);
    };
    return {TagRechenfeld(u"TG_ErledigenBis_DT_Text"_s, u"Deadline"_s, feld::TG_ErledigenBis_DT),
            {.Feld = u"TG_Lieferant_Text"_s,
             .Titel = u"Lieferant"_s,
             .NameVon = feld::TG_LieferantID,
             .NameSchluessel = feld::LFT_Kontakt_ID,
             .NameErgebnis = feld::LFT_Kurzname},
            Geld(u"TG_Netto_1Einheit", u"Netto/1", u"E_Art_Netto_1Einheit", true),
            Geld(u"TG_Netto_Aufpreis", u"Netto Aufpr.", u"E_Art_Netto_Aufpreis", true),
            Geld(u"TG_VK_Total", u"Brutto total", u"E_Art_Brutto_Total", false),
            Geld(u"TG_Netto_Total", u"Netto total", u"E_Art_Netto_Total", false)};
}

// The amounts of the row's article line.
void BetraegeBerechnen(data::Dataset& Q)
{
    // Takes its input from the stored row, whereas BetraegeAnzeigen takes it from the edits. Both
    // hand the same six values to TGBetraegeBerechnen, so a further input has to be added in both
    // places or list and form will disagree.
    const TTGBetraege b = TGBetraegeBerechnen({.Menge = DatensatzFeldZahl(Q, feld::TG_Menge),
                                               .Brutto1Einheit = DatensatzFeldZahl(Q, feld::TG_VK1_Grund),
                                               .BruttoAufpreis = DatensatzFeldZahl(Q, feld::TG_Aufpreis),
                                               .AufpreisTyp = DatensatzFeldText(Q, feld::TG_AufpreisTyp),
                                               .UStProzent = DatensatzFeldZahl(Q, feld::TG_USt_ProzentZahl),
                                               .Anzahlung = DatensatzFeldZahl(Q, feld::TG_Anzahlung)});
    // The four names written here must exist among the Rechenfelder(); a column added there needs
    // its value set here.
    DatensatzFeldSetzen(Q, u"TG_Netto_1Einheit"_s, b.Netto1Einheit);
    DatensatzFeldSetzen(Q, u"TG_Netto_Aufpreis"_s, b.NettoAufpreis);
    DatensatzFeldSetzen(Q, u"TG_Netto_Total"_s, b.NettoTotal);
    DatensatzFeldSetzen(Q, u"TG_VK_Total"_s, b.BruttoTotal);
}

} // namespace

QList<TMenueEintrag> TFTagesgeschaeft::MailEintraege()
{
    // The kinds of mail in the menu's order.
    const struct {
        TTGMailArt Art;
        const char16_t* Name;
        const char16_t* Text;
    } Mails[] = {{TTGMailArt::BestellungAktuell, u"MI_BestellungAktuell", u"Bestellung Aktueller Datensatz"},
                 {TTGMailArt::BestellungAuswahl, u"MI_BestellungAuswahl", u"Bestellung Auswahl"},
                 {TTGMailArt::KundeAktuell, u"MI_KundenmailAktuell", u"Kundenmail Aktueller Datensatz"},
                 {TTGMailArt::KundeAuswahl, u"MI_KundenmailAuswahl", u"Kundenmail Auswahl"}};
    QList<TMenueEintrag> l;
    // Art is copied into the lambda, since m and the table end with this function while the menu
    // entry lives on.
    for (const auto& m : Mails)
        l.append({.Menue = u"Mail"_s,
                  .Name = QString::fromUtf16(m.Name),
                  .Text = QString::fromUtf16(m.Text),
                  .Ausfuehren = [this, Art = m.Art] { MailSenden(Art); },
                  .Untermenue = u"MI_Mail"_s});
    return l;
}

TFTagesgeschaeft::TFTagesgeschaeft()
{
    ui.setupUi(this);
    BeschreibungLesen(TagesgeschaeftBeschreibung());
    // Kept after the description has been read, because that is where the described menus come
    // from.
    Menue = BeschriebenesMenue();
    // Keys of their own in the deadline picker.
    ui.DTPdeadline->installEventFilter(this);
    // One item per employee who holds a function key.
    if (QMenu* Ansicht = Untermenue(u"MI_Ansicht"_s))
        MitarbeiterKurzwahlMenue(Ansicht, u"Vorfälle"_s, [this](QAction* a) {
            // The shortcut itself carries the employee's key: an action on F5 passes "F5", and the
            // statement finds the employee by it.
            AuftraegeNachKurzwahlZeigen(a->shortcut().toString());
        }, this);

    // The state colours (and the conversion of the old colour keys) are read once by the engine
    // as it sets up the list's colour rules.
    // The first list shows its first case and leaves the window at rest, also when it is empty.
    ErsteZeilenInRuhe();
    // A failure is logged and goes no further, so the constructor finishes and the window can
    // still open.
    try {
        TGListeSetzen(*Kopf().FDQ, TGListeAnweisung());
    } catch (const std::exception& e) {
        LogZeileSchreiben(objectName() + u" Liste: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    BeschreibungAbschliessen();

    // The shop may give this field a caption of its own; a missing or blank setting keeps the one
    // from the form.
    if (const std::optional<QString> Titel = ListenEinstellung(BereichBasis, u"Basis_Kontakte_NameFuerFeldEigeneNr"_s);
        Titel && !TextLeer(*Titel))
        ui.L_KontaktEigeneNr->setText(*Titel);
    // True marks the start of the window, the one call in which the user's setting for the initial
    // state of the purchase prices can apply.
    EKsAnzeigenOderVerbergen(true);
    // Comes after the description is finished and creates Druck and Terminsuche_. The search and
    // cancel commands test Terminsuche_ before using it.
    DruckTerminUndHerkunftVerbinden();
}

// The reactions and menu entries are lambdas that run later, on events. The rest, such as the
// hints and fixed items, is evaluated here, so setupUi must have run before.
TFensterBeschreibung TFTagesgeschaeft::TagesgeschaeftBeschreibung()
{
    using enum TEreignis;
    // The places marked @@ are filled from left to right: "Zustände" and
    // "/Verwaltung/Tagesgeschäft" give a sentence that begins "Zustände können Sie in" and names
    // the settings page after "Globale Einstellungen".
    const QString EinstellHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
    const QString MabHinweis = MeldungMitWerten(u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s,
                                                u"Mitarbeiter"_s, u"Mitarbeiter"_s);
    QList<TReaktion> Reaktionen = {
        {u"E_Art_ID"_s, KnopfRechts, [this] { ArtikelWaehlen(); }},
        {u"E_Lieferant"_s, KnopfRechts, [this] { LieferantWaehlen(); }},
        {u"E_KontaktID"_s, KnopfRechts, [this] { KundeWaehlen(); }},
        // The contact button says whether the case's customer is a contact already.
        {u"E_KontaktID"_s, Geaendert,
         [this] {
             const QString ID = ui.E_KontaktID->text();
             ui.BkundeEintragen->setText(TextLeer(ID) ? u"Kontakt eintragen"_s : u" Kontakt aktualisieren"_s);
             ui.E_KontaktID->setLeftButtonVisible(!TextLeer(ID));
         }},
        {u"B_ArtikelNullen"_s, Geklickt, [this] { ArtikelLeeren(true); }},
        {u"BzieldatumWeg"_s, Geklickt,
         [this] {
             // Switches the case to editing, or starts a new one, before the controls change. Date
             // and time are then cleared together, as a time without its day would say nothing.
             AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
             ui.DTPdeadline->clear();
             ui.CoBdeadlineUhrzeit->setCurrentIndex(-1);
         }},
        // The deadline shows its day once one is set, "?" otherwise; entering it without a day
        // takes today.
        {u"DTPdeadline"_s, Geaendert, [this] { DatumsPickerFormatSetzen(ui.DTPdeadline, true); }},
        {u"BBAnrufErfolglos"_s, Geklickt, [this] { Anrufnotiz(u"Kunde nicht erreicht."_s); }},
        {u"CB_TG_KundeWeissBescheid"_s, Geklickt,
         [this] {
             // The focus test limits the note to a click by the user, and taking the tick away
             // again writes none.
             if (ui.CB_TG_KundeWeissBescheid->isChecked() && ui.CB_TG_KundeWeissBescheid->hasFocus())
                 Anrufnotiz(u"Kunde über Abholbereitschaft informiert."_s);
         }},
        {u"B_EK_zeigen"_s, Geklickt,
         [this] {
             // Turns the display over for the moment without storing it. A later
             // EKsAnzeigenOderVerbergen can hide the prices again when the user's settings say so.
             EKsichtbar_ = !EKsichtbar_;
             EKsZeigen();
         }},
        {u"CoB_AufpreisTyp"_s, Geaendert, [this] { BetraegeAnzeigen(); }},
        {u"Cob_UST_Bezeichnung"_s, Gewaehlt, [this] {
             // The rate has to be entered before the amounts are computed, because
             // BetraegeAnzeigen reads it from that edit.
             UStProzentEintragen(ui.Cob_UST_Bezeichnung, ui.E_Art_UST_ProzentZahl, Kern().FormRecArr);
             BetraegeAnzeigen();
         }}};
    // These six edits are the typed numbers BetraegeAnzeigen works from. They are recalculated
    // when the edit is left, so a half-typed number is not calculated with.
    for (const QString& e : {u"E_Art_Menge"_s, u"E_Art_Brutto_1Einheit"_s, u"E_Art_Brutto_Aufpreis"_s,
                             u"E_VK_Anzahlung"_s, u"E_Art_EK_1Einheit"_s, u"E_Art_UST_ProzentZahl"_s})
        Reaktionen << TReaktion{e, Verlassen, [this] { BetraegeAnzeigen(); }};
    // The text chosen in CoB_AufpreisTyp goes into the calculation as it stands, so the wording of
    // these entries is part of its input and not mere display.
    const QStringList Aufpreise = {u"Stück"_s, AufpreisGesamtmenge};
    return {
        .Tabellen = {KopfTabelle({.Tabelle = Tabelle,
                                   .NamensTeil = u"Tagesgeschaeft"_s,
                                   .FocusControl = u"Cob_Zustaendig"_s,
                                   .Felder = Felder(),
                                   .Spalten = StandardSpalten,
                                   .Zellfarben = TFarbListe::Tagesgeschaeft,
                                   .Rechenfelder = Rechenfelder(),
                                   .Berechnen = [](data::Dataset& d) { BetraegeBerechnen(d); }})},
         .Seitensteuerung = u"PCtagesgeschaeft"_s,
         .Listen = {{u"Cob_Bereich"_s, u"Basis"_s, u"Basis_TG_Bereich"_s, u"Basis_TG_Bereich_Beliebig"_s},
                    {u"Cob_Prioritaet"_s, u"Basis"_s, u"Basis_Prioritaeten"_s, {}},
                    {u"CoB_AufpreisTyp"_s, u"Basis"_s, u"Basis_Artikel_AufpreisGruende"_s,
                     u"Basis_Artikel_AufpreisGruende_Beliebig"_s, true},
                    {u"Cob_Aufpreistext"_s, u"Basis"_s, u"Basis_Artikel_AufpreisGruende"_s,
                     u"Basis_Artikel_AufpreisGruende_Beliebig"_s, true},
                    {u"CoB_Art_Einheit"_s, u"Basis"_s, u"Basis_Artikel_Einheiten"_s,
                     u"Basis_Artikel_Einheiten_Beliebig"_s, true, false},
                    {u"Cob_KontaktLand"_s, u"Basis"_s, u"Basis_Laender"_s, u"Basis_Laender_Beliebig"_s},
                    {u"Cob_KontaktRgLand"_s, u"Basis"_s, u"Basis_Laender"_s, u"Basis_Laender_Beliebig"_s}},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 1000,
                   .Eintraege = QList<TMenueEintrag>{{.Menue = u"Datei"_s,
                                  .Name = u"VorfälleausfrühererKorvantisVersion4importieren1"_s,
                                  .Text = u"Vorfälle aus früherer Korvantis-Version 4 importieren"_s,
                                  .Ausfuehren = [this] { VorfaelleAltImportBefehl(*this); }},
                                 ListeKopierenEintrag(u"AngezeigteVorfaelleindieZwischenablagekopieren1"_s,
                                                      u"Angezeigte Vorfälle in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Tagesgeschaeft),
                                 {.Menue = u"Bearbeiten"_s,
                                  .Name = u"ZustandwechselnAuswahl1"_s,
                                  .Text = u"Zustand wechseln (Auswahl)"_s,
                                  .Ausfuehren = [this] { ZustandwechselnAuswahl1Click(); }},
                                 {.Menue = u"Ansicht"_s,
                                  .Name = u"AlleVorfaelle1"_s,
                                  .Text = u"Alle Vorfälle"_s,
                                  .Ausfuehren = [this] { AlleVorfaelle(); },
                                  .Untermenue = u"MI_Ansicht"_s},
                                 {.Menue = u"Ansicht"_s,
                                  .Name = u"VorfaelleohneZustaendigen1"_s,
                                  .Text = u"Vorfälle ohne Zuständigen"_s,
                                  .Ausfuehren = [this] { AuftraegeohneZustaendigen(); },
                                  .Untermenue = u"MI_Ansicht"_s}}
                                + MailEintraege()},
         .Filterbuttons = {{.Praefix = u"BB_Filter_TG"_s, .Treffer = u"L_Treffer"_s}},
         .HilfeKontext = 1000,
         .EditPaare = {KundenEditPaare()},
        .Reaktionen = Reaktionen,
        .EntwurfsEintraege = {{u"CoBdeadlineUhrzeit"_s, DeadlineZeiten()},
                              {u"Cob_KontaktAnrede"_s, {QString(), u"Frau"_s, u"Herr"_s, u"Firma"_s, u"Familie"_s}},
                              {u"Cob_KontaktRgAnrede"_s, {QString(), u"Frau"_s, u"Herr"_s, u"Firma"_s}},
                              {u"CoB_Art_Einheit"_s, {u"Stück"_s}},
                              {u"CoB_AufpreisTyp"_s, Aufpreise},
                              {u"Cob_Aufpreistext"_s, Aufpreise}},
        .Schreibgeschuetzt = {u"E_VK_Zahlbetrag"_s, u"E_Art_USt_Total"_s, u"E_EK_Total"_s},
        .Hinweise = {{u"CoB_Zustand"_s, MeldungMitWerten(EinstellHinweis, u"Zustände"_s, u"/Verwaltung/Tagesgeschäft"_s)},
                     {u"Cob_Bereich"_s, MeldungMitWerten(EinstellHinweis, u"Bereiche"_s, u"/Verwaltung/Tagesgeschäft"_s)},
                     {u"CoB_Typ"_s, MeldungMitWerten(EinstellHinweis, u"Typen"_s, u"/Verwaltung/Tagesgeschäft"_s)},
                     {u"CoB_Ansprechpartner"_s, MabHinweis},
                     {u"Cob_Zustaendig"_s, MabHinweis},
                     {u"E_TG_DauerMin"_s, u"Geschätzter Aufwand in Minuten"_s},
                     {u"CB_TG_KundeWeissBescheid"_s, u"Kunde wurde über Fertigstellung informiert"_s},
                     {u"E_TGherkunft"_s, u"Bereich der Herkunft. z.B. Bestellung aus einem Auftrag"_s},
                     {u"E_TGherkunft_ID"_s, u"ID des Herkunft-Datensatzes."_s},
                     {u"E_TGherkunft_Zeile"_s, u"Zeile des Herkunft-Datensatzes."_s},
                     {u"B_ArtikelNullen"_s, u"Artikel-Eingabefelder leeren"_s},
                     {u"BBAnrufErfolglos"_s,
                      u"Trägt den Text \"Kunde nicht erreicht.\" samt Zeitpunkt als interne Info ein."_s},
                     {u"B_EK_zeigen"_s, u"Einkaufspreise zeigen oder verbergen"_s},
                     {u"BzieldatumWeg"_s, u"Zieldatum entfernen"_s}}};
}

void TFTagesgeschaeft::ListenFuellen()
{
    // Emptied before filling, so that a repeated call does not double the entries; the boxes below
    // do the same.
    ui.CoB_Typ->clear();
    ui.CoB_Typ->addItems(TGTypListe(ListenEinstellung(BereichBasis, u"Basis_TG_Typ"_s)));
    ComboBoxStilNachEinstellung(ui.CoB_Typ, u"Basis"_s, u"Basis_TG_Typ_Beliebig"_s);
    ui.CoB_Zustand->clear();
    // ZustandwechselnAuswahl1Click offers the items of this box as target states, so what is left
    // out here is missing there too.
    ui.CoB_Zustand->addItems(
        TGZustandsListe(ListenEinstellung(BereichBasis, u"Basis_TG_Zustand"_s), GebuchtNichtAnbieten()));
    ComboBoxStilNachEinstellung(ui.CoB_Zustand, u"Basis"_s, u"Basis_TG_Zustand_Beliebig"_s);
    // The short names of the active employees whose contact is active, read once for both boxes.
    ListControlFuellen(ui.CoB_Ansprechpartner, feld::MAB_Kurzname, {}, {}, {}, feld::KT_ID, feld::MAB_Kontakt_ID, false,
                       false, {}, feld::KT_inaktiv, feld::MAB_inaktiv, {}, u"="_s, u"="_s, {}, {}, {});
    QStringList Mitarbeiter;
    for (int i = 0; i < ui.CoB_Ansprechpartner->count(); ++i)
        Mitarbeiter << ui.CoB_Ansprechpartner->itemText(i);
    ui.Cob_Zustaendig->clear();
    ui.Cob_Zustaendig->addItems(Mitarbeiter);
    // A combo that was empty selects its first item when items are added. Going back to -1 keeps
    // the first employee from appearing as responsible without anyone having chosen them.
    ui.Cob_Zustaendig->setCurrentIndex(-1);
    // The VAT names valid today.
    ListControlFuellen(ui.Cob_UST_Bezeichnung, feld::UST_Bezeichnung, {}, {}, {}, {}, {},
                       static_cast<qlonglong>(DatenbankJetzt()), {}, {}, feld::UST_Datum_Ab, {}, {}, u"<="_s, {},
                       {}, {}, {});
}

void TFTagesgeschaeft::ListeOeffnen(const SQLAnweisung& Anweisung, const QSet<qint64>& Filter)
{
    data::Dataset* q = Kopf().FDQ;
    // Closed first, as the new statement takes effect with the next open. A failure in here is
    // thrown on to the callers, which show it; the list may then be closed, which is why the
    // readers of the query test isOpen().
    q->close();
    TGListeSetzen(*q, Anweisung, Filter);
    // Written before the query is opened, so the log also holds a statement that then fails.
    LogZeileSchreiben(u"FDQ_Tagesgeschaeft.SQL.Text: "_s + Anweisung.SQL, true, 1);
    q->open();
}

// Shared end of the requests by case ID and by origin. No statement means there is nothing to
// show: the result is null and no window is opened. After a refusal or an error the window is
// still returned, so a result that is not null does not prove that the cases are listed.
TFTagesgeschaeft* TFTagesgeschaeft::AnweisungZeigen(const std::optional<SQLAnweisung>& Anweisung)
{
    if (!Anweisung)
        return nullptr;
    TFTagesgeschaeft* f = Fensterzeigen(false);
    if (f->ZeigenVerweigert())
        return f;
    try {
        f->ListeOeffnen(*Anweisung);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return f;
    }
    f->ListeZeigen();
    return f;
}

TFTagesgeschaeft* TFTagesgeschaeft::VorfallAnzeigen(const QString& IDtext)
{
    return AnweisungZeigen(TGVorfallAnweisung(IDtext));
}

TFTagesgeschaeft* TFTagesgeschaeft::VorfaelleAnzeigen_NachHerkunftID(const QString& Herkunft,
                                                                     const QString& Herkunft_ID)
{
    return AnweisungZeigen(TGHerkunftAnweisung(Herkunft, Herkunft_ID));
}

void TFTagesgeschaeft::ListeZeigen()
{
    TDBGrid_plus* g = ui.DBG_Tagesgeschaeft;
    // The grid is given the focus if it can take it; with another page in front it may be hidden.
    if (g->isVisible() && g->isEnabled())
        g->setFocus();
    // The click from code brings the current row into the controls, which moving in the query
    // alone would not promise.
    DBG_CellClick(Kopf(), 0);
    data::Dataset* q = Kopf().FDQ;
    ui.L_Treffer->setText(QString::number(q->isOpen() ? q->recordCount() : 0));
}

void TFTagesgeschaeft::ListeMitAnweisung(const SQLAnweisung& Anweisung)
{
    if (ZeigenVerweigert())
        return;
    try {
        ListeOeffnen(Anweisung);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // ListeZeigen shows the query's recordCount as the number of hits, so the rows are fetched in
    // full before it is read.
    Kopf().FDQ->fetchAll();
    ListeZeigen();
}

void TFTagesgeschaeft::AlleVorfaelle()
{
    // The shared search: the first press enters search mode, the second runs the empty search.
    A_SuchenExecute(Kopf());
    A_SuchenExecute(Kopf());
}

void TFTagesgeschaeft::AuftraegeohneZustaendigen()
{
    ListeMitAnweisung(TGOhneZustaendigenAnweisung());
}

void TFTagesgeschaeft::AuftraegeNachKurzwahlZeigen(const QString& Taste)
{
    // ListeMitAnweisung catches its own errors. This block is for TGKurzwahlAnweisung, which is
    // evaluated before that method is entered.
    try {
        ListeMitAnweisung(TGKurzwahlAnweisung(Taste));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
    }
}

QString TFTagesgeschaeft::AktuellerWert(const QString& Feld) const
{
    // The cast is needed because Kopf() is not const; the query is merely read. The value is the
    // stored one of the current row, so it stays the old value while the user edits, and it is
    // empty for a closed or empty list.
    const data::Dataset* q = const_cast<TFTagesgeschaeft*>(this)->Kopf().FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    return DatensatzFeldText(*q, Feld);
}

QList<qint64> TFTagesgeschaeft::AngezeigteIDs() const
{
    QList<qint64> l;
    data::Dataset* q = const_cast<TFTagesgeschaeft*>(this)->Kopf().FDQ;
    if (!q || !q->isOpen())
        return l;
    // Without this the list of IDs could end with the rows loaded so far, and a mail or reload
    // built on it would miss cases.
    q->fetchAll();
    const int i = q->fieldByName(feld::TG_ID)->index();
    for (int r = 0; r < q->recordCount(); ++r)
        l << q->value(r, i).toLongLong();
    return l;
}

void TFTagesgeschaeft::BetraegeAnzeigen()
{
    // Works from the typed texts, so input that is not saved yet counts. An edit without a number
    // is passed on as no value, and the calculation decides what that means.
    const TTGBetraege b = TGBetraegeBerechnen({.Menge = EditZahl(ui.E_Art_Menge),
                                               .Brutto1Einheit = EditZahl(ui.E_Art_Brutto_1Einheit),
                                               .BruttoAufpreis = EditZahl(ui.E_Art_Brutto_Aufpreis),
                                               .AufpreisTyp = ui.CoB_AufpreisTyp->currentText(),
                                               .UStProzent = EditZahl(ui.E_Art_UST_ProzentZahl),
                                               .Anzahlung = EditZahl(ui.E_VK_Anzahlung)});
    const TWertAnzeige Anzeige;
    ui.E_Art_Brutto_Total->setText(BetragAlsText(b.BruttoTotal));
    ui.E_Art_Netto_Total->setText(BetragAlsText(b.NettoTotal));
    // The tax is taken as the difference and not computed from the rate a second time: 119.00
    // gross and 100.00 net show 19.00.
    ui.E_Art_USt_Total->setText(BetragAlsText(b.BruttoTotal - b.NettoTotal));
    // The amount to pay is shown in the form alone. BetraegeBerechnen passes the deposit as well
    // but fills no column with this result.
    ui.E_VK_Zahlbetrag->setText(BetragAlsText(b.Zahlbetrag));
    const std::optional<double> EK = EditZahl(ui.E_Art_EK_1Einheit);
    // No purchase price leaves the total blank, while a price without a quantity counts as
    // quantity 0: 3 at 2.50 show 7.50, an empty quantity at 2.50 shows 0.
    ui.E_EK_Total->setText(EK ? BetragAlsText(EditZahl(ui.E_Art_Menge).value_or(0) * *EK) : QString());
    ControlsZeigenWennWert(ui.Cob_Aufpreistext, ui.E_Art_Brutto_Aufpreis, ui.E_Art_Netto_Aufpreis,
                           {ui.CoB_AufpreisTyp, ui.L_AufpreisTyp, ui.E_Art_Netto_Aufpreis, ui.E_Art_Brutto_Aufpreis});
}

void TFTagesgeschaeft::EKsAnzeigenOderVerbergen(bool FensterStart)
{
    // A setting that cannot be read counts as switched off, because the value is not looked at in
    // that case.
    const auto Option = [](const QString& Key) {
        QVariant w;
        return EinstellungLesen(BereichAktuellerBenutzer, Key, w) && WertIstWahr(w);
    };
    // The order is a ranking. The general ban wins and also removes the button, so the user cannot
    // bring the prices back. The starting value counts when the window opens. After that, the
    // option for edit mode can hide the prices outside it but does not show them on entering it;
    // B_EK_zeigen does that. If none applies, the last choice stays.
    if (Option(u"User_TG_EKsVerbergen"_s)) {
        EKsichtbar_ = false;
        ui.B_EK_zeigen->hide();
    } else if (FensterStart) {
        EKsichtbar_ = Option(u"User_TG_EK_sichtbar"_s);
    } else if (Option(u"User_TG_EKsNurImBearbeitungsModusSichtbar"_s) && Kopf().AQ != AQ_Neu
               && Kopf().AQ != AQ_Aendern) {
        EKsichtbar_ = false;
    }
    EKsZeigen();
}

void TFTagesgeschaeft::EKsZeigen()
{
    ui.P_EK->setVisible(EKsichtbar_);
    // The receipt edit and the purchase panel take turns: one is visible exactly when the other is
    // hidden.
    ui.E_VK_Anzahlungsbeleg->setVisible(!EKsichtbar_);
    QFont f = ui.B_EK_zeigen->font();
    f.setBold(EKsichtbar_);
    ui.B_EK_zeigen->setFont(f);
}

void TFTagesgeschaeft::Anrufnotiz(const QString& TextTagesgeschaeftFenster)
{
    // The case must be in editing before the note is added, so that the note belongs to an edit
    // the user can save or cancel.
    AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
    QString t = ui.M_Info_Intern->toPlainText();
    // Starts a new line when there is text that does not already end with one. An empty field gets
    // the note as its first line.
    if (!t.isEmpty() && !t.endsWith(u'\n'))
        t += u"\r\n"_s;
    ui.M_Info_Intern->setPlainText(t + TextTagesgeschaeftFenster + QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm"_s));
}

bool TFTagesgeschaeft::GebuchtVerweigert()
{
    // Tests the stored state, not the box. A user may thus pick the booked state and save it; from
    // then on the stored state refuses changes and deletion. True means refused with the message
    // shown, so callers simply return.
    if (!BelegGebucht(AktuellerWert(feld::TG_Zustand)))
        return false;
    ui::DialogService::information(MeldungGebuchterVorgang);
    return true;
}

std::function<void()> TFTagesgeschaeft::StandardWerte(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return {};
    // Hands back the work instead of doing it, so the caller chooses the moment. Tables other than
    // the head return an empty function, meaning no defaults.
    return [this] {
        TDatContRecArray& Recs = Kern().FormRecArr;
        ComboBoxVorgabeAusEinstellung(ui.Cob_Bereich, u"Basis"_s, u"Basis_TG_Bereich_Standard"_s, Recs);
        ComboBoxVorgabeAusEinstellung(ui.CoB_Typ, u"Basis"_s, u"Basis_TG_Typ_Standard"_s, Recs);
        ComboBoxVorgabeAusEinstellung(ui.CoB_Zustand, u"Basis"_s, u"Basis_TG_Zustand_Standard"_s, Recs);
        ComboBoxVorgabeAusEinstellung(ui.Cob_Prioritaet, u"Basis"_s, u"Basis_Prioritaet_Standard"_s, Recs);
        // The tax name is chosen first, because the rate entered in the next step is looked up
        // from it.
        UStStandardWaehlen(ui.Cob_UST_Bezeichnung);
        UStProzentEintragen(ui.Cob_UST_Bezeichnung, ui.E_Art_UST_ProzentZahl, Recs);
    };
}

bool TFTagesgeschaeft::NeuPruefen(const TDatenfensterTabelle& T)
{
    // The checks below concern new cases; saving a change passes straight through.
    if (!T.Kopf || T.AQ != AQ_Neu)
        return true;
    // Enters quantity 1 when a price was typed without one and the shop has switched this on. A
    // case without a unit price keeps its empty quantity, as it may have no article at all.
    if (ui.E_Art_Menge->text().trimmed().isEmpty() && !ui.E_Art_Brutto_1Einheit->text().trimmed().isEmpty()
        && EinstellungBool(u"Basis_AnzahlMaterial1WennLeer"_s, false, u"Basis"_s))
        ui.E_Art_Menge->setText(u"1"_s);
    // Empty text or text that is no number becomes 0, and the test for a positive ID below then
    // skips the look at the article's properties.
    const qint64 Artikel = ui.E_Art_ID->text().trimmed().toLongLong();
    // The property blocks new order cases; a case of another type may still name such an article.
    if (TextGleich(ui.CoB_Typ->currentText(), TGTypBestellung) && Artikel > 0
        && ArtikelHatEigenschaften(EigenschaftNichtBeschaffen, static_cast<int>(Artikel))) {
        ui::DialogService::information(
            MeldungMitWertenInAnfuehrungszeichen(MeldungNichtMehrBestellbar, EigenschaftNichtBeschaffen));
        return false;
    }
    return true;
}

bool TFTagesgeschaeft::AendernPruefen(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return true;
    // The moment of the last state change goes with a save that changes the state.
    const QString Gespeichert = AktuellerWert(feld::TG_Zustand);
    QString Neu;
    ControlRecWertText(Kern().FormRecArr, feld::TG_Zustand, Neu);
    // Compares the form's value with the stored one, so a save that leaves the state alone keeps
    // the earlier moment. Going from "angelegt" to another state sets the current date and time.
    if (Neu != Gespeichert)
        ControlRecWertSetzen(Kern().FormRecArr, feld::TG_ZustandsWechsel,
                             DatumZeitZuZeitwert(QDateTime::currentDateTime()), true);
    // Nothing is refused on either path; the check is used as the place to add a value just before
    // the save.
    return true;
}

void TFTagesgeschaeft::A_NeuExecute(TDatenfensterTabelle& T)
{
    // The command begins a new case when none is being entered and stores it otherwise. The base
    // call changes AQ, so which of the two it was has to be noted before.
    const bool Beginn = T.Kopf && T.AQ != AQ_Neu;
    TDatenfensterForm::A_NeuExecute(T);
    // A case was being entered and no longer is, so it has been stored. A refused save leaves AQ
    // at AQ_Neu, and the order window is not bothered.
    if (T.Kopf && !Beginn && T.AQ != AQ_Neu)
        AuftragDesVorfallsAktualisieren(this, AktuellerWert(feld::TG_HerkunftBereich), AktuellerWert(feld::TG_HerkunftID));
    // The shop names the control a new case starts in.
    if (Beginn && T.AQ == AQ_Neu) {
        // The computed amounts follow the emptied record, not the case shown before.
        BetraegeAnzeigen();
        if (QWidget* w = FeldControlNachEinstellung(this, u"Basis_TG_FeldAktivNeu"_s, ui.Cob_Zustaendig))
            w->setFocus();
    }
    // Follows the base call because the visibility depends on the AQ it leaves behind.
    EKsAnzeigenOderVerbergen(false);
}

void TFTagesgeschaeft::A_AendernExecute(TDatenfensterTabelle& T)
{
    // A booked case may not enter editing. The test is skipped once editing has begun, so an edit
    // in progress can still be saved.
    if (T.Kopf && T.AQ != AQ_Aendern && GebuchtVerweigert())
        return;
    // Like the command for a new case, this one both begins and stores, told apart by AQ before
    // the call. The order is refreshed further down if AQ has left AQ_Aendern, that is, after a
    // completed save.
    const bool Speichern = T.Kopf && T.AQ == AQ_Aendern;
    TDatenfensterForm::A_AendernExecute(T);
    EKsAnzeigenOderVerbergen(false);
    if (Speichern && T.AQ != AQ_Aendern)
        AuftragDesVorfallsAktualisieren(this, AktuellerWert(feld::TG_HerkunftBereich), AktuellerWert(feld::TG_HerkunftID));
}

void TFTagesgeschaeft::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (T.Kopf && GebuchtVerweigert())
        return;
    // A case ordered for an order's material line: the line's link goes with it, which the user
    // is told first (the order derives the link from the case).
    const QString Herkunft = AktuellerWert(feld::TG_HerkunftBereich);
    if (T.Kopf && (TextGleich(Herkunft, TGHerkunftAuftrag) || TextGleich(Herkunft, TGHerkunftWerkstatt))) {
        const QString Auftrag = AktuellerWert(feld::TG_HerkunftID);
        try {
            // The notice appears if the order still has that material line. An error while reading
            // it ends the command, so the case is not deleted without the user knowing about the
            // link.
            if (TGMaterialzeileLesen(Auftrag.toLongLong(), AktuellerWert(feld::TG_HerkunftZeile).toLongLong()))
                ui::DialogService::information(MeldungMitWerten(MeldungVerweisEntfernt, Auftrag));
        } catch (const std::exception& e) {
            ui::DialogService::error(QString::fromUtf8(e.what()));
            return;
        }
    }
    data::Dataset* q = Kopf().FDQ;
    // Read before the deletion like Herkunft above, since afterwards the current row belongs to
    // another case or to none.
    const QString HerkunftID = AktuellerWert(feld::TG_HerkunftID);
    if (q->isOpen())
        q->fetchAll();
    // The base command returns nothing, and the user may decline, so the row count tells the
    // outcome: 12 before and 11 after mean deleted. The full fetch above keeps rows loaded later
    // from spoiling the comparison.
    const int Vorher = q->isOpen() ? q->recordCount() : 0;
    TDatenfensterForm::A_LoeschenExecute(T);
    if (T.Kopf && q->isOpen() && q->recordCount() < Vorher)
        AuftragDesVorfallsAktualisieren(this, Herkunft, HerkunftID);
}

void TFTagesgeschaeft::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return;
    // The totals in the form are calculated and not bound to stored columns, so they are redone
    // for the row just loaded.
    BetraegeAnzeigen();
    EKsAnzeigenOderVerbergen(false);
}

void TFTagesgeschaeft::ZustandwechselnAuswahl1Click()
{
    data::Dataset* q = Kopf().FDQ;
    // Remembers the case by ID, as its position means nothing once the list has been opened again.
    const QString Vorher = AktuellerWert(feld::TG_ID);
    QList<TAngezeigterBeleg> Angezeigt;
    if (q->isOpen()) {
        q->fetchAll();
        const int id = q->fieldByName(feld::TG_ID)->index();
        const int typ = q->fieldByName(feld::TG_Typ)->index();
        const int zustand = q->fieldByName(feld::TG_Zustand)->index();
        // The three values are matched by position: ID, type, state. The order has to follow the
        // members of TAngezeigterBeleg.
        for (int r = 0; r < q->recordCount(); ++r)
            Angezeigt.append({q->value(r, id).toLongLong(), q->value(r, typ).toString(), q->value(r, zustand).toString()});
    }
    // Judges the shown cases together before a dialog opens. If they are refused, the message
    // gives the reason and the user is put back on their row.
    const TZustandswechselAuswahl Auswahl = ZustandswechselPruefen(Angezeigt);
    if (!Auswahl.Erlaubt) {
        ui::DialogService::information(Auswahl.Meldung);
        ZeileSuchen(Vorher);
        return;
    }
    QStringList Zustaende;
    for (int i = 0; i < ui.CoB_Zustand->count(); ++i)
        Zustaende << ui.CoB_Zustand->itemText(i);
    // The result may be empty, and then there is no message to give. The list is reloaded either
    // way, so it shows what the database holds after the dialog.
    const std::optional<TZustandswechselErgebnis> Ergebnis = TF_Zustandswechsel::Ausfuehren(
        TZustandswechselZiel::Tagesgeschaeft, Auswahl.IDs, Zustaende, Auswahl.Zustand, this, QCursor::pos());
    if (Ergebnis && !Ergebnis->Meldung().isEmpty())
        ui::DialogService::information(Ergebnis->Meldung());
    // Exactly the cases that were shown, with what they hold now.
    const TTGNeuLaden n = TGNeuLadenAnweisung(Auswahl.IDs);
    try {
        ListeOeffnen(n.Anweisung, n.Filter);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // Finds the earlier row first; the click from code further down then loads it into the form.
    // The other way round, the form would show a different case from the one marked in the list.
    ZeileSuchen(Vorher);
    activateWindow();
    DBG_CellClick(Kopf(), 0);
}

void TFTagesgeschaeft::MailSenden(TTGMailArt Art)
{
    // The columns line up in the font the mail program shows; a font this computer lacks is
    // measured as the substitute Qt takes for it.
    QVariant Schriftname;
    // The font counts as set when the setting can be read and is not blank. Otherwise the window's
    // own font measures the columns, and the user is advised to enter one before the mail goes
    // out.
    const bool MitSchrift =
        SQL_Lesen_ConfigAll(BereichAktuellerBenutzer, u"User_TG_MailSchriftart"_s, Schriftname, Tdatentyp::s)
        && !TextLeer(Schriftname.toString());
    const QFont Schrift = MitSchrift ? QFont(TextTrimmen(Schriftname.toString())) : font();
    const bool Bearbeitet = Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern;
    // Noted now because the reload at the end is to show these same cases, even when their new
    // state would no longer match the search that found them.
    const QList<qint64> Angezeigt = AngezeigteIDs();
    const QString Vorher = AktuellerWert(feld::TG_ID);
    TTGMail Mail;
    try {
        Mail = TGMailBauen(Art, Bearbeitet, Angezeigt, Vorher.toLongLong(), QFontMetrics(Schrift));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // A mail that is not to be sent is a refusal and not a fault. It can bring a message, a
    // missing setting the user is asked for, or both. The command ends in any case, so after
    // entering the setting the user starts it again.
    if (!Mail.Senden) {
        if (!Mail.Meldung.isEmpty())
            ui::DialogService::information(Mail.Meldung);
        if (Mail.Fehlend)
            FehlendeEinstellungAbfragen(Mail.Fehlend->Control, Mail.Fehlend->Beschriftung, windowTitle(), true,
                                        true, true);
        return;
    }
    if (!MitSchrift)
        ui::DialogService::information(MeldungMailSchriftFehlt);
    if (!Mail.Hinweis.isEmpty())
        ui::DialogService::information(Mail.Hinweis);
    // An empty text means the mail was handed over. After an error nothing further happens, so the
    // cases keep their state.
    if (const QString Fehler = TGMailUebergeben(Mail); !Fehler.isEmpty()) {
        ui::DialogService::error(Fehler);
        return;
    }
    // Asked once the mail has been handed over. Any answer but Yes leaves the cases and the list
    // as they are.
    if (!Mail.Nachfrage.Fragen()
        || ui::DialogService::ask(Mail.Nachfrage.Frage, ui::DialogButton::Yes | ui::DialogButton::No,
                                  ui::DialogKind::Confirmation, {}, ui::DialogButton::Yes)
               != ui::DialogButton::Yes)
        return;
    try {
        // Mail.IDs are the cases in the mail, Angezeigt the ones in the list: with 3 of 20 cases
        // mailed, 3 are changed here and 20 are reloaded below.
        const TZustandswechselErgebnis e = TGNachfrageAusfuehren(
            Mail.IDs, Mail.Nachfrage, QDateTime::currentDateTime().toString(u"dd.MM.yyyy hh:mm:ss"_s));
        if (!e.Meldung().isEmpty())
            ui::DialogService::information(e.Meldung());
        // The shown cases again, with their new states and notes.
        const TTGNeuLaden n = TGNeuLadenAnweisung(Angezeigt);
        ListeOeffnen(n.Anweisung, n.Filter);
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    ZeileSuchen(Vorher);
    DBG_CellClick(Kopf(), 0);
}

void TFTagesgeschaeft::ArtikelWaehlen()
{
    AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
    TxFelderLookupParameter P;
    P.LookupFeld = feld::ART_ID;
    P.Anzeigefelder = {feld::ART_EigeneNr, feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_Bezeichnung3,
                       feld::ART_OriginalNr, feld::ART_Hersteller};
    P.SortFeld1 = feld::ART_Bezeichnung1;
    // Values already in the form narrow the search, so a typed number or description leads to the
    // matching articles.
    P.Filter = {{feld::ART_EigeneNr, ui.E_Art_EigeneNr->text(), {}},
                {feld::ART_OriginalNr, ui.E_Art_HerstellerNr->text(), {}},
                {feld::ART_Bezeichnung1, ui.M_Art_Text1->text(), {}},
                {feld::ART_Bezeichnung2, ui.M_Art_Text2->text(), {}},
                {feld::ART_Bezeichnung3, ui.M_Art_Text3->text(), {}}};
    const int Ergebnis = xFelderLookup(ui.E_Art_ID, nullptr, P);
    // Result 2 copies the article into the case. Result 1 empties the article's fields but keeps
    // the ID, quantity, surcharge and deposit. Any other result leaves the form as it is.
    if (Ergebnis == 2)
        ArtikelUebernehmen();
    else if (Ergebnis == 1)
        ArtikelLeeren(false);
}

void TFTagesgeschaeft::ArtikelUebernehmen()
{
    const qint64 ID = TextTrimmen(ui.E_Art_ID->text()).toLongLong();
    try {
        std::unique_ptr<data::Dataset> a = KatalogZeileLesen(tabelle::ARTIKEL, feld::ART_ID, ID);
        // An ID the catalogue does not know leaves the fields untouched, prices included.
        if (a->isEmpty())
            return;
        const std::pair<QLineEdit*, const char16_t*> Felder[] = {
            {ui.E_Art_EigeneNr, u"ART_EigeneNr"}, {ui.E_Art_HerstellerNr, u"ART_OriginalNr"},
            {ui.E_Art_Hersteller, u"ART_Hersteller"}, {ui.M_Art_Text1, u"ART_Bezeichnung1"},
            {ui.M_Art_Text2, u"ART_Bezeichnung2"}, {ui.M_Art_Text3, u"ART_Bezeichnung3"}};
        // The texts are copied into fields of the case, where they can be edited without touching
        // the article.
        for (const auto& [Edit, Feld] : Felder)
            Edit->setText(DatensatzFeldText(*a, QString::fromUtf16(Feld)));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    // The sale price of the day the case was created, today for a new one.
    const QDateTime Angelegt = QDateTime::fromString(ui.Ecreated_datetime->text(), u"dd.MM.yyyy hh:mm:ss"_s);
    // The cast drops the time, so the price is sought for a whole day: 45000.6 becomes 45000. An
    // empty or unreadable creation time falls back on today.
    const int Tag = Angelegt.isValid() ? static_cast<int>(DatumZeitZuZeitwert(Angelegt))
                                       : static_cast<int>(DatumZeitZuZeitwert(QDateTime::currentDateTime()));
    // An empty quantity is priced as 1, which agrees with the "1,00" entered below once a price is
    // found.
    const double Menge = EditZahl(ui.E_Art_Menge).value_or(1.0);
    QString USt;
    double VK = 0;
    // Price and supplier are filled separately. If one is not found, its fields keep what they
    // held, and the other is still entered.
    if (ArtikelVKErmitteln(QString::number(ID), Tag, USt, VK, Menge)) {
        if (ui.E_Art_Menge->text().trimmed().isEmpty())
            ui.E_Art_Menge->setText(u"1,00"_s);
        ui.Cob_UST_Bezeichnung->setCurrentText(USt);
        UStProzentEintragen(ui.Cob_UST_Bezeichnung, ui.E_Art_UST_ProzentZahl, Kern().FormRecArr);
        ui.E_Art_Brutto_1Einheit->setText(FloatZuText(2, 2, VK));
    }
    int LieferantID = 0;
    QString Lieferant, BestellNr;
    double EK = 0;
    // The supplier is sought for the present moment, unlike the sale price, which belongs to the
    // day of creation. The quantity goes along because it can influence which supplier is
    // cheapest.
    if (GuenstigsterLieferant(static_cast<int>(ID), LieferantID, Lieferant, Menge,
                              DatumZeitZuZeitwert(QDateTime::currentDateTime()), BestellNr, EK)) {
        ui.E_Lieferant->setText(Lieferant);
        ui.E_Lieferant_ArtNr->setText(BestellNr);
        ui.E_Art_EK_1Einheit->setText(FloatZuText(2, 2, EK));
    }
    // Setting texts from code does not leave an edit, so the recalculation tied to leaving one has
    // to be called here.
    BetraegeAnzeigen();
}

void TFTagesgeschaeft::ArtikelLeeren(bool MitID)
{
    QList<QLineEdit*> Edits{ui.E_Art_EigeneNr, ui.E_Art_HerstellerNr, ui.E_Art_Hersteller, ui.M_Art_Text1,
                            ui.M_Art_Text2, ui.M_Art_Text3, ui.E_Lieferant, ui.E_Lieferant_ArtNr,
                            ui.E_Art_EK_1Einheit, ui.E_Art_Brutto_1Einheit, ui.E_Art_Netto_1Einheit,
                            ui.E_Art_Netto_Aufpreis};
    // True comes from the button that empties the whole article, and editing has to be started
    // first. False comes from ArtikelWaehlen, which has started editing already and where the ID
    // and the typed quantity stay.
    if (MitID) {
        AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
        Edits << ui.E_Art_ID << ui.E_Art_Menge << ui.E_Art_Brutto_Aufpreis << ui.E_VK_Anzahlung;
    }
    for (QLineEdit* e : Edits)
        e->clear();
    BetraegeAnzeigen();
}

void TFTagesgeschaeft::LieferantWaehlen()
{
    AendernOderNeuStarten(Kopf().FDQ, AL(Kopf()), false);
    EditLookup(ui.E_Lieferant, feld::LFT_Kurzname, true, feld::LFT_Kurzname);
}

void TFTagesgeschaeft::KundeWaehlen()
{
    // The customer search reaches the window through these values and callbacks. Editing started
    // from there runs through A_AendernExecute, so the refusal of booked cases and the refresh of
    // the order apply as they do from the menu.
    const TKundeSucheFenster Fenster{.Form = this,
                                     .Dokumenttabelle = Tabelle,
                                     .Kopfabfrage = Kopf().FDQ,
                                     .Zustand = AktuellerWert(feld::TG_Zustand),
                                     .ZeigtSpeichern = [this] { return Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern; },
                                     .Aendern = [this] { A_AendernExecute(Kopf()); },
                                     .Neu = [this] { A_NeuExecute(Kopf()); },
                                     .BkundeEintragen = ui.BkundeEintragen};
    // The last argument is true when the case already has a customer ID.
    KundeSuchen(Fenster, Kern().FormRecArr, tabelle::KONTAKTE, !TextLeer(ui.E_KontaktID->text()));
}

bool TFTagesgeschaeft::eventFilter(QObject* Objekt, QEvent* Event)
{
    // Values up to 1 count as no date. The picker is filled when it can be edited, so passing
    // through a disabled or read-only one does not put a deadline into the case. floor leaves the
    // bare day, as the time has a box of its own.
    if (Objekt == ui.DTPdeadline && Event->type() == QEvent::FocusIn && ui.DTPdeadline->value() <= 1
        && ui.DTPdeadline->isEnabled() && !ui.DTPdeadline->isReadOnly())
        ui.DTPdeadline->setValue(std::floor(DatumZeitZuZeitwert(QDateTime::currentDateTime())));
    // Passed on in every case: the picker still needs the focus event, and the form base may
    // filter controls too.
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

void TFTagesgeschaeft::ZeileSuchen(const QString& ID)
{
    data::Dataset* q = Kopf().FDQ;
    if (!q->isOpen() || ID.isEmpty())
        return;
    q->fetchAll();
    const int i = q->fieldByName(feld::TG_ID)->index();
    for (int r = 0; r < q->recordCount(); ++r)
        if (q->value(r, i).toString() == ID) {
            // value() counts rows from 0 and moveTo() from 1, so a hit at r = 4 moves to 5. An ID
            // that is no longer in the list ends the loop with the current row unchanged.
            q->moveTo(r + 1);
            return;
        }
}

// --- Printing, deadline range search, origin ------------------------------------------------

void TFTagesgeschaeft::DruckTerminUndHerkunftVerbinden()
{
    // Its constructor hangs entries into the described report menu, so the description must have
    // been read by now. The window is its parent and deletes it.
    Druck = new TTagesgeschaeftDruck(this);
    Terminsuche_ = new TTerminbereichSuche(this, ui.DTPdeadline, ui.BE_deadline, ui.MC_Deadline,
                                           feld::TG_ErledigenBis_DT);
    // The origin's number opens its workshop order, for a case ordered from an order's material.
    const auto Auftragsherkunft = [this] {
        // Needs both an ID and an origin that stands for an order; a number alone could belong to
        // something else.
        const QString h = ui.E_TGherkunft->text();
        return !TextLeer(ui.E_TGherkunft_ID->text())
               && (TextGleich(h, TGHerkunftAuftrag) || TextGleich(h, TGHerkunftWerkstatt));
    };
    // The answer depends on both edits, so a change in either asks again. With both watched, it
    // does not matter which of them is filled first when a row is loaded.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui.E_TGherkunft), static_cast<QLineEdit*>(ui.E_TGherkunft_ID)})
        connect(e, &QLineEdit::textChanged, this,
                [this, Auftragsherkunft] { ui.E_TGherkunft_ID->setLeftButtonVisible(Auftragsherkunft()); });
    connect(ui.E_TGherkunft_ID, &ui::ButtonedEdit::leftButtonClicked, this, [this, Auftragsherkunft] {
        // Asked again at the click, so the order opens under the same condition that shows the
        // button.
        if (Auftragsherkunft())
            TF_Auftrag::AuftragAnzeigen(ui.E_TGherkunft_ID->text());
    });
    // Sets the state for the start, as the handlers above run at the first change of text and not
    // before.
    ui.E_TGherkunft_ID->setLeftButtonVisible(Auftragsherkunft());
}

void TFTagesgeschaeft::A_SuchenExecute(TDatenfensterTabelle& T)
{
    if (!T.Kopf) {
        TDatenfensterForm::A_SuchenExecute(T);
        return;
    }
    // Search values are about to be entered: a range of deadline days can be chosen.
    const bool Eingabe = T.AQ != AQ_Suchen && TextLeer(ui.Eschnellsuche->text());
    // Decided before the base call, which changes AQ. Text in the quick search means that no
    // values are to be entered field by field, so the range stays hidden.
    if (Terminsuche_)
        Terminsuche_->Zeigen(Eingabe);
    TDatenfensterForm::A_SuchenExecute(T);
    // Search mode has been left, so there is nothing more to enter and the range choice goes away,
    // also when the base command ended the mode by itself.
    if (Terminsuche_ && T.AQ != AQ_Suchen)
        Terminsuche_->Zeigen(false);
}

void TFTagesgeschaeft::A_AbbrechenExecute(TDatenfensterTabelle& T)
{
    TDatenfensterForm::A_AbbrechenExecute(T);
    // Hidden after the base call whichever mode was cancelled; outside search mode this changes
    // nothing for the user.
    if (T.Kopf && Terminsuche_)
        Terminsuche_->Zeigen(false);
}

void TFTagesgeschaeft::DSmitLayoutZeigen()
{
    if (ZeigenVerweigert())
        return;
    try {
        // Orders in this state are among the combinations printed with the letter head, which is
        // the layout the user wants to see.
        ListeOeffnen(TGTypZustandAnweisung(TGTypBestellung, u"angelegt"_s));
    } catch (const std::exception& e) {
        ui::DialogService::error(QString::fromUtf8(e.what()));
        return;
    }
    Kopf().FDQ->fetchAll();
    ListeZeigen();
    // Without such an order the user is told why the layout may be missing, and the preview falls
    // back on the complete list of cases.
    if (Kopf().FDQ->isEmpty()) {
        ui::DialogService::information(
            u"Das Layout wird im Tagesgeschäft nur bei bestimmten Kombinationen von Typ/Zustand (z.B. "
            u"Bestellung/angelegt) gezeigt.\r\nDenn die meisten Vorfälle werden für den internen Gebrauch gedruckt, "
            u"da wäre ein Briefkopf mit Logo Verschwendung von Platz und Druckerfarbe."_s);
        AlleVorfaelle();
        // Read again, since the search has opened the list anew. If it holds no case either, there
        // is nothing to preview and the command ends with a message.
        const data::Dataset* q = Kopf().FDQ;
        if (!q->isOpen() || q->isEmpty()) {
            ui::DialogService::information(MeldungKeineDatensaetze);
            return;
        }
    }
    // True asks for the current case alone, which is enough to judge the layout.
    Druck->LayoutVorschau(true);
}

} // namespace korv
