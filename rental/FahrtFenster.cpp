/*
 * A window lists trips and edits one of them. The description handed to the base class binds
 * controls to fields and ties user actions to the rules here; where a rule changes a value in
 * answer to the user, it reports that as an edit. The listed trips are the common base of the
 * totals, the bulk assignment and the reports, which work from their keys. A booked trip is
 * refused for change and deletion by its stored state, and the last accepted state is remembered
 * so that a rejected booking can be taken back.
 */
#include "rental/FahrtFenster.h"

#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "controls/business/VerfuegbarkeitControls.h"
#include "core/Benutzerrechte.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feiertage.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/binding/DatControlRec.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "rental/Zeilenwerte.h"
#include "database/queries/FahrtAbfragen.h"
#include "masterdata/Kontakte.h"
#include "rental/FahrtBericht.h"
#include "rental/FensterVerweise.h"
#include "rental/MietheadFenster.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QDate>
#include <QEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName TabFahrt = tabelle::FAHRT;
const QString Thema = u"Betriebsfahrten"_s;
// MeldungMitWerten fills the @@ marks in order: with Typen and /Verwaltung/Betriebsfahrten the
// hint begins Typen können Sie in "Globale Einstellungen"/Verwaltung/Betriebsfahrten.
const QString GlobalHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
const QString FensterHinweis = u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s;



// The times a trip starts or ends at: 08:00 to 21:00 in quarters, then 21:30 and 22:00.
QStringList UhrzeitenFahrtFenster()
{
    QStringList l;
    // Counts in minutes since midnight: 480 gives 08:00, 495 gives 08:15, and 1260 still belongs
    // to the loop as 21:00. The two later times are added by hand because the quarter steps end
    // there.
    for (int m = 8 * 60; m <= 21 * 60; m += 15)
        l << QString::number(m / 60).rightJustified(2, u'0') + u":"_s + QString::number(m % 60).rightJustified(2, u'0');
    return l << u"21:30"_s << u"22:00"_s;
}

// The columns of the trip list: the day numbers only through their texts.
const QStringList FahrtSpalten{
    u"FRT_StartDatum_Text"_s, feld::FRT_StartZeit, feld::FRT_Startort, u"FRT_ZielDatum_Text"_s,
    feld::FRT_ZielZeit, feld::FRT_ZielOrt, u"FRT_Distanz_Gesamt"_s, u"FRT_Dauer_Gesamt"_s,
    feld::FRT_RoundTrip, feld::FRT_Distanz, feld::FRT_Dauer, feld::FRT_Typ,
    feld::FRT_Zustand, feld::FRT_Grund, feld::FRT_Fahrer, feld::FRT_FahrzeugSelbstFahrend,
    feld::FRT_FahrzeugTrailer, feld::FRT_Bereich, feld::FRT_Herkunft_ID, feld::FRT_Reihenfolge,
    feld::FRT_Info, feld::FRT_created_DT, feld::FRT_created_User, feld::FRT_LastChange_DT,
    feld::FRT_LastChange_User};

// Copies the row into a TFahrtWerte, so that the list uses the same functions for target day and
// whole-trip totals as the printed report. The text of the start day is not set here; its own
// calculated field derives it from the day number.
void FahrtZeileBerechnen(data::Dataset& Q)
{
    TFahrtWerte f;
    f.StartTag = int(DatensatzFeldGanzzahl(Q, feld::FRT_StartDatum_Zahl).value_or(0));
    f.ZielTag = int(DatensatzFeldGanzzahl(Q, feld::FRT_ZielDatum_Zahl).value_or(0));
    f.Distanz = DatensatzFeldZahl(Q, feld::FRT_Distanz);
    if (const std::optional<qint64> d = DatensatzFeldGanzzahl(Q, feld::FRT_Dauer))
        f.Dauer = int(*d);
    f.RoundTrip = DatensatzFeldWahr(Q, feld::FRT_RoundTrip);
    DatensatzFeldSetzen(Q, u"FRT_ZielDatum_Text"_s, FahrtZielDatumText(f));
    DatensatzFeldSetzen(Q, u"FRT_Distanz_Gesamt"_s, DistanzGesamt(f));
    DatensatzFeldSetzen(Q, u"FRT_Dauer_Gesamt"_s, DauerGesamt(f));
}

} // namespace

TFFahrt::TFFahrt()
{
    ui.setupUi(this);
    BeschreibungLesen(FahrtBeschreibung());
    // The places and the people and vehicles are named as the other tables name them; a name the
    // lists do not offer (an inactive site, a vehicle not available that day) still shows.
    for (QComboBox* b : {ui.CoBstartort, ui.CoBzielort, ui.CobFahrer, ui.CobFahrzeugZug, ui.CobFahrzeugTrailer})
        b->setEditable(true);
    // Keys of their own in the places and the areas.
    for (QWidget* w : {static_cast<QWidget*>(ui.CoBstartort), static_cast<QWidget*>(ui.CoBzielort),
                       static_cast<QWidget*>(ui.CLBBereich)})
        w->installEventFilter(this);
    BeschreibungAbschliessen();
    // The totals follow every opening and change of the list.
    if (data::Dataset* q = Kopf().FDQ) {
        connect(q, &data::Dataset::afterOpen, this, [this] { SummenInEditsEintragen(); });
        connect(q, &data::Dataset::rowsReset, this, [this] { SummenInEditsEintragen(); });
        connect(q, &data::Dataset::rowsAppended, this, [this] { SummenInEditsEintragen(); });
        connect(q, &data::Dataset::rowChanged, this, [this] { SummenInEditsEintragen(); });
    }
    SummenInEditsEintragen();
}

// The functions in the description capture this and run later, on user actions. Controls are named
// by text, so a control renamed in the form is not noticed by the compiler and has to be changed
// here too.
TFensterBeschreibung TFFahrt::FahrtBeschreibung()
{
    // Makes the pair of submenu entries for one field: _Leere fills only trips without a value,
    // _Alle overwrites filled ones too. Both share Name as their submenu and differ in the suffix.
    const auto Zuweisung = [this](const QString& Text, const QString& Name, const QString& Feld) {
        const QString Menue = u"Bearbeiten|"_s + Text;
        return QList<TMenueEintrag>{
            {.Menue = Menue,
             .Name = Name + u"_Leere"_s,
             .Text = u"Wie bei aktuellem DS (falls bisher leer)"_s,
             .Ausfuehren = [this, Feld] { WertZuweisen(Feld, false); },
             .Untermenue = Name},
            {.Menue = Menue,
             .Name = Name + u"_Alle"_s,
             .Text = u"Wie bei aktuellem DS (auch wenn bisher nicht leer)"_s,
             .Ausfuehren = [this, Feld] { WertZuweisen(Feld, true); },
             .Untermenue = Name}};
    };
    QList<TMenueEintrag> Eintraege{ListeKopierenEintrag(u"AngezeigteFahrtenindieZwischenablagekopieren1"_s,
                                                        u"Angezeigte Fahrten in die Zwischenablage kopieren"_s,
                                                        ui.DBG_Fahrt)};
    Eintraege << Zuweisung(u"Auswahl: Eigenschaft ändern Zustand"_s, u"MI_ZuweisenZustand"_s, feld::FRT_Zustand)
              << Zuweisung(u"Auswahl: Eigenschaft zuweisen Fahrer"_s, u"MI_ZuweisenFahrer"_s, feld::FRT_Fahrer)
              << Zuweisung(u"Auswahl: Eigenschaft zuweisen Fahrzeug"_s, u"MI_ZuweisenFahrzeug"_s,
                           feld::FRT_FahrzeugSelbstFahrend)
              << Zuweisung(u"Auswahl: Eigenschaft zuweisen Trailer"_s, u"MI_ZuweisenTrailer"_s,
                           feld::FRT_FahrzeugTrailer);
    Eintraege << TMenueEintrag{.Menue = u"Suchen"_s,
                               .Name = u"MI_FahrtOhneKm"_s,
                               .Text = u"Fahrt ohne km-Angabe"_s,
                               .Ausfuehren = [this] { SonderSuche(TFahrtSonderSuche::OhneKm); }}
              << TMenueEintrag{.Menue = u"Suchen"_s,
                               .Name = u"MI_FahrtOhneFahrer"_s,
                               .Text = u"Fahrt ohne Fahrer"_s,
                               .Ausfuehren = [this] { SonderSuche(TFahrtSonderSuche::OhneFahrer); }}
              << TMenueEintrag{.Menue = u"Suchen"_s,
                               .Name = u"MI_FahrtOhneFahrzeug"_s,
                               .Text = u"Fahrt ohne Fahrzeug"_s,
                               .Ausfuehren = [this] { SonderSuche(TFahrtSonderSuche::OhneFahrzeug); }};
    // Both forms get the same three entries, six in all. The two flags after the form are Drucken
    // and MitDruckerwahl, so the preview passes false, false and the printer choice true, true.
    for (const bool Detailliert : {false, true}) {
        const QString Menue = Detailliert ? u"Report|Betriebsfahrten detailliert"_s : u"Report|Betriebsfahrten"_s;
        const QString Name = Detailliert ? u"MI_BetriebsfahrtenDetailliert"_s : u"MI_Betriebsfahrten"_s;
        Eintraege << TMenueEintrag{.Menue = Menue,
                                   .Name = Name + u"_Vorschau"_s,
                                   .Text = u"Vorschau"_s,
                                   .Ausfuehren = [this, Detailliert] { Berichten(Detailliert, false, false); },
                                   .Untermenue = Name}
                  << TMenueEintrag{.Menue = Menue,
                                   .Name = Name + u"_Drucken"_s,
                                   .Text = u"Drucken"_s,
                                   .Ausfuehren = [this, Detailliert] { Berichten(Detailliert, true, false); },
                                   .Untermenue = Name}
                  << TMenueEintrag{.Menue = Menue,
                                   .Name = Name + u"_DruckenMitWahl"_s,
                                   .Text = u"Drucken mit Wahl der Standard-Einstellungen"_s,
                                   .Ausfuehren = [this, Detailliert] { Berichten(Detailliert, true, true); },
                                   .Untermenue = Name};
    }
    using enum TEreignis;
    const QString Orte = MeldungMitWerten(FensterHinweis, u"Start- und Zielorte"_s, u"Einsatzstellen"_s);
    // Several entries depend on each other. The time lists begin with an empty text, and other
    // methods clear a time by choosing index 0. A new start day refills the vehicles, since their
    // availability is looked up per day. Picking a place looks up the distance, as does leaving
    // the box after typing. The origin has two reactions: typing checks it against the type, the
    // button opens it.
    return {
        .Name = u"FFahrt"_s,
         .Tabellen = {KopfTabelle({.Tabelle = TabFahrt,
                                   .FocusControl = u"CobTyp"_s,
                                   .Felder = {{.Feld = feld::FRT_Typ, .Control = u"CobTyp"_s},
                                              {.Feld = feld::FRT_Zustand, .Control = u"CoBzustand"_s},
                                              {.Feld = feld::FRT_Grund, .Control = u"EFahrtgrund"_s},
                                              {.Feld = feld::FRT_StartDatum_Zahl, .Control = u"DTPstartdatum"_s},
                                              {.Feld = feld::FRT_StartZeit, .Control = u"CoBstartzeit"_s},
                                              {.Feld = feld::FRT_Bereich, .Control = u"CLBBereich"_s},
                                              {.Feld = feld::FRT_Startort, .Control = u"CoBstartort"_s},
                                              {.Feld = feld::FRT_ZielDatum_Zahl, .Control = u"DTPzieldatum"_s},
                                              {.Feld = feld::FRT_ZielZeit, .Control = u"CoBzielzeit"_s},
                                              {.Feld = feld::FRT_ZielOrt, .Control = u"CoBzielort"_s},
                                              {.Feld = feld::FRT_Distanz, .Control = u"EDistanz"_s},
                                              {.Feld = feld::FRT_Dauer, .Control = u"EDauer"_s},
                                              {.Feld = feld::FRT_RoundTrip, .Control = u"CB_RoundTrip"_s},
                                              {.Feld = feld::FRT_Fahrer, .Control = u"CobFahrer"_s},
                                              {.Feld = feld::FRT_FahrzeugSelbstFahrend, .Control = u"CobFahrzeugZug"_s},
                                              {.Feld = feld::FRT_FahrzeugTrailer, .Control = u"CobFahrzeugTrailer"_s},
                                              {.Feld = feld::FRT_Info, .Control = u"Einfo"_s}},
                                   // The dates as dates, the target day only where it differs,
                                   // and distance and time of the whole trip, there and back.
                                   .Spalten = FahrtSpalten,
                                   .Rechenfelder = {TagRechenfeld(u"FRT_StartDatum_Text"_s, u"Start Datum"_s, feld::FRT_StartDatum_Zahl),
                                                    {.Feld = u"FRT_ZielDatum_Text"_s,
                                                     .Titel = u"Ziel Datum"_s,
                                                     .Laenge = 14},
                                                    {.Feld = u"FRT_Distanz_Gesamt"_s,
                                                     .Titel = u"km_Gesamt"_s,
                                                     .Art = TRechenfeldArt::Zahl},
                                                    {.Feld = u"FRT_Dauer_Gesamt"_s,
                                                     .Titel = u"Fahrzeit Min Gesamt"_s,
                                                     .Art = TRechenfeldArt::Ganzzahl}},
                                   .Berechnen = FahrtZeileBerechnen})},
         .Listen = {{.Control = u"CobTyp"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_FRT_Typ"_s,
                     .StilSchluessel = u"Basis_FRT_Typ_Beliebig"_s},
                    {.Control = u"CoBzustand"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_FRT_Zustand"_s,
                     .StilSchluessel = u"Basis_FRT_Zustand_Beliebig"_s}},
         .Menue = {.Anlegen = true, .HilfeKontext = 1100, .Eintraege = Eintraege},
         .HilfeKontext = 1100,
        .Reaktionen = {{u"CoBstartzeit"_s, Gewaehlt, [this] { ZeitGewaehlt(ui.CoBstartzeit); }},
                       {u"CoBzielzeit"_s, Gewaehlt, [this] { ZeitGewaehlt(ui.CoBzielzeit); }},
                       {u"CoBstartort"_s, Gewaehlt, [this] { DistanzBerechnen(); }},
                       {u"CoBzielort"_s, Gewaehlt, [this] { DistanzBerechnen(); }},
                       {u"CoBzustand"_s, Gewaehlt, [this] { ZustandGewaehlt(); }},
                       {u"CobTyp"_s, Gewaehlt, [this] { TypGewaehlt(); }},
                       {u"E_Herkunft_ID"_s, Getippt, [this] { HerkunftGetippt(); }},
                       // Shown while the trip has an origin.
                       {.Control = u"E_Herkunft_ID"_s,
                        .Ereignis = KnopfLinks,
                        .Regel = [this] { HerkunftOeffnen(); },
                        .KnopfBeiBedarf = true},
                       {u"BstartMitZielTauschen"_s, Geklickt, [this] { StartMitZielTauschen(); }},
                       {u"BzieldatumWeg"_s, Geklickt, [this] { ZieldatumEntfernen(); }},
                       {u"DTPstartdatum"_s, Getippt, [this] { FahrzeugeFuellen(); }}},
        .Tastenfilter = {{{u"E_Herkunft_ID"_s, u"E_Reihenfolge"_s, u"EDauer"_s}, TTastenArt::Ganzzahl, false},
                         {{u"EDistanz"_s}, TTastenArt::Dezimalzahl, false}},
        .EntwurfsEintraege = {{u"CoBstartzeit"_s, QStringList{QString()} + UhrzeitenFahrtFenster()},
                              {u"CoBzielzeit"_s, QStringList{QString()} + UhrzeitenFahrtFenster()}},
        .Schreibgeschuetzt = {u"E_DistanzSummeTotal"_s, u"E_DauerSummeTotal"_s},
        .Hinweise = {{u"CLBBereich"_s, MeldungMitWerten(FensterHinweis, u"Bereiche"_s, u"Einsatzstellen"_s)},
                     {u"CoBstartort"_s, Orte},
                     {u"CoBzielort"_s, Orte},
                     {u"CobTyp"_s, MeldungMitWerten(GlobalHinweis, u"Typen"_s, u"/Verwaltung/Betriebsfahrten"_s)},
                     {u"CoBzustand"_s, MeldungMitWerten(GlobalHinweis, u"Zustände"_s, u"/Verwaltung/Betriebsfahrten"_s)},
                     {u"CoBstartzeit"_s, u"Uhrzeit"_s},
                     {u"CoBzielzeit"_s, u"Uhrzeit"_s},
                     {u"E_Reihenfolge"_s, u"Hilfsspalte (Zahlen eingeben) zum Sortieren der Aufträge im Datengitter nach "
                                          u"gewünschter Reihenfolge."_s},
                     {u"E_Herkunft_ID"_s, u"ID des Herkunfts-Datensatzes"_s},
                     {u"Bsuchen"_s, u"SHIFT gedrückt: Auch Datensätze mit Zustand ERLEDIGT oder GEBUCHT"_s}}};
}

TFFahrt::~TFFahrt() = default;

void TFFahrt::ListenFuellen()
{
    ListControlFuellen_Sortiert(ui.CLBBereich, feld::ES_Bereich, feld::ES_Bereich, {}, feld::ES_Bereich, QString(),
                                u"<>"_s, {}, {}, {});
    // One entry per area.
    QStringList Gesehen;
    // Goes from the end so that removing an entry does not shift those still to be visited. Of
    // equal names the last one stays: A, A, B becomes A, B by dropping the first. takeItem hands
    // the item over, so it has to be deleted here.
    for (int i = ui.CLBBereich->count() - 1; i >= 0; --i) {
        const QString t = ui.CLBBereich->item(i)->text();
        if (TextLeer(t) || Gesehen.contains(t))
            delete ui.CLBBereich->takeItem(i);
        else
            Gesehen << t;
    }
    const QString Fahrer =
        EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, u"Basis_WSA_MABeigenschaftFahrer"_s).value_or(QString());
    ComboBoxFuellen_EigenschaftenFilter(ui.CobFahrer, feld::MAB_Kurzname, feld::MAB_Eigenschaften, feld::MAB_Kurzname,
                                        {}, feld::MAB_inaktiv, false, u"="_s, {}, {}, {}, {}, {}, {}, Fahrer);
    ComboBoxFuellen_2Bedingungen(ui.CobFahrzeugZug, feld::FZG_KurzBezeichnung, true, feld::FZG_SelbstFahrend, u"="_s,
                                 true, feld::FZG_inaktiv, u"<>"_s);
    ComboBoxFuellen_2Bedingungen(ui.CobFahrzeugTrailer, feld::FZG_KurzBezeichnung, true, feld::FZG_Trailer, u"="_s,
                                 true, feld::FZG_inaktiv, u"<>"_s);
    OrteFuellen();
}

// Every new trip takes the standard type and state, however it was started (button, Ctrl+N in any
// control, typing into the empty list): one started by keyboard once went without them.
std::function<void()> TFFahrt::StandardWerte(const TDatenfensterTabelle&)
{
    // Returns a function instead of acting, so the settings are read when a trip is started and
    // not when the function is made. A missing or empty setting leaves the control as it is.
    return [this] {
        auto& e = EinstellungsZugriff::Instanz();
        if (const auto Typ = e.Lesen(u"Basis"_s, u"Basis_FRT_Typ_Standard"_s); Typ && !TextLeer(*Typ))
            ui.CobTyp->setCurrentText(*Typ);
        if (const auto Zustand = e.Lesen(u"Basis"_s, u"Basis_FRT_Zustand_Standard"_s); Zustand && !TextLeer(*Zustand))
            ui.CoBzustand->setCurrentText(*Zustand);
        // Taken after the defaults, so a refused booking of the new trip goes back to the standard
        // state.
        ZustandVorher_ = ui.CoBzustand->currentText();
    };
}

// Reads the list's current row, not the combo box, which may already show an unsaved choice. The
// const_cast is there to reach Kopf() from a const method.
QString TFFahrt::GespeicherterZustand() const
{
    return ZeilenWert(const_cast<TFFahrt*>(this)->Kopf().FDQ, feld::FRT_Zustand).toString();
}

int TFFahrt::StartTag() const
{
    return PickerTag(ui.DTPstartdatum);
}

// True means refused, and the message has then been shown; the callers simply return. The stored
// state decides, so choosing another state in the combo box does not open a booked trip for
// change.
bool TFFahrt::GebuchtVerweigert()
{
    const std::optional<QString> m = FahrtAendernPruefen(GespeicherterZustand());
    if (!m)
        return false;
    ui::DialogService::information(*m);
    return true;
}

void TFFahrt::A_AendernExecute(TDatenfensterTabelle& T)
{
    // A booked trip stays as it is: neither a change starts nor is one saved.
    if (T.AQ != AQ_Neu && GebuchtVerweigert())
        return;
    TDatenfensterForm::A_AendernExecute(T);
}

void TFFahrt::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (T.AQ != AQ_Neu && GebuchtVerweigert())
        return;
    TDatenfensterForm::A_LoeschenExecute(T);
    // A removed row is not named among the signals connected in the constructor, so the totals are
    // renewed here.
    SummenInEditsEintragen();
}

// Returning false refuses the trip, and the reason has been shown by then. The state on screen is
// checked together with the start day and today, unlike in GebuchtVerweigert, which looks at the
// stored state.
bool TFFahrt::NeuPruefen(const TDatenfensterTabelle&)
{
    if (const std::optional<QString> m = FahrtSpeichernPruefen(ui.CoBzustand->currentText(), StartTag(), HeuteTag())) {
        ui::DialogService::information(*m);
        return false;
    }
    return true;
}

// Brings along what depends on the row beyond its bound fields: the remembered state, the origin
// button, the lists of vehicles and places, and the holiday hints.
void TFFahrt::NachGridKlick(const TDatenfensterTabelle&)
{
    ZustandVorher_ = GespeicherterZustand();
    const bool MitID = !TextLeer(ui.E_Herkunft_ID->text());
    ui.E_Herkunft_ID->setLeftButtonVisible(MitID);
    FahrzeugeFuellen();
    OrteFuellen();
    ui.DTPstartdatum->setToolTip(FeiertagName(true, ui.DTPstartdatum->value()));
    ui.DTPzieldatum->setToolTip(FeiertagName(true, ui.DTPzieldatum->value()));
    StartUndZielAnzeigen(Kern().FormRecArr, ui.DTPstartdatum, ui.DTPzieldatum, ui.L_Feiertag, nullptr);
}

// Places can be typed as well as picked, so leaving the box also looks up the distance. In search
// mode the distance is a search value and is not overwritten from here. The event is passed on to
// the base class in every case, so focus handling there goes on.
bool TFFahrt::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::FocusOut) {
        if (Objekt == ui.CLBBereich)
            OrteFuellen();
        else if ((Objekt == ui.CoBstartort || Objekt == ui.CoBzielort) && Kopf().AQ != AQ_Suchen)
            DistanzBerechnen();
    }
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

// To be called after the code has set a control, so that the new value is treated as an edit of
// the record.
void TFFahrt::Bearbeitet(QWidget* Control)
{
    AendernAnleiern(Control, Kern().FormRecArr, true, Control);
}

void TFFahrt::OrteFuellen()
{
    EinsatzstellenEintragen(ui.CLBBereich, ui.CoBstartort, ui.CoBzielort, true, true);
}

void TFFahrt::FahrzeugeFuellen()
{
    const double Tag = ui.DTPstartdatum->value();
    // Values below 2 count as no date; both lists then stay as they are.
    if (Tag < 2)
        return;
    // The texts are kept over the refill because the new lists may lack them. A vehicle not
    // available on that day is put back as free text, which the editable boxes allow.
    const QString Zug = ui.CobFahrzeugZug->currentText();
    const QString Trailer = ui.CobFahrzeugTrailer->currentText();
    {
        // Spans the refill and the restoring, which only show values and are no edits; the braces
        // end it right after.
        const TWertAnzeige Anzeige;
        VerfuegbareFahrzeuge(ui.CobFahrzeugZug, true, Tag);
        VerfuegbareFahrzeuge(ui.CobFahrzeugTrailer, false, Tag);
        ui.CobFahrzeugZug->setCurrentText(Zug);
        ui.CobFahrzeugTrailer->setCurrentText(Trailer);
    }
}

// Looks up kilometres and minutes for the two places and writes them as edits. A pair without a
// result empties both edits, also when they were filled by hand; with both places empty nothing is
// touched.
void TFFahrt::DistanzBerechnen()
{
    if (TextLeer(ui.CoBstartort->currentText()) && TextLeer(ui.CoBzielort->currentText()))
        return;
    const QString DistanzVorher = ui.EDistanz->text();
    const QString DauerVorher = ui.EDauer->text();
    TDistanz d;
    try {
        // The namespace is needed: the member of the same name would hide the free function.
        d = korv::DistanzBerechnen(ui.CoBstartort->currentText().trimmed(), ui.CoBzielort->currentText().trimmed());
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"DistanzBerechnen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    const QString Distanz = d.Gefunden() ? DistanzText(d) : QString();
    const QString Dauer = d.Gefunden() ? DauerText(d) : QString();
    // Without this comparison, merely tabbing through a place box would mark the trip as changed.
    if (Distanz == DistanzVorher && Dauer == DauerVorher)
        return;
    ui.EDistanz->setText(Distanz);
    Bearbeitet(ui.EDistanz);
    ui.EDauer->setText(Dauer);
    Bearbeitet(ui.EDauer);
}

void TFFahrt::StartMitZielTauschen()
{
    const bool BeideAenderbar = ui.CoBstartort->isEnabled() && ui.CoBzielort->isEnabled();
    const TFahrtOrte Neu =
        BstartMitZielTauschen({ui.CoBstartort->currentText(), ui.CoBzielort->currentText()}, BeideAenderbar);
    // Both boxes have to be editable, otherwise nothing is written: changing just one would make
    // start and target the same place.
    if (!BeideAenderbar)
        return;
    ui.CoBstartort->setCurrentText(Neu.Start);
    Bearbeitet(ui.CoBstartort);
    ui.CoBzielort->setCurrentText(Neu.Ziel);
    Bearbeitet(ui.CoBzielort);
}

void TFFahrt::ZieldatumEntfernen()
{
    ui.DTPzieldatum->setFocus();
    // The target day is not emptied but made equal to the start day, which the list treats as
    // having no separate target day.
    ui.DTPzieldatum->setValue(ui.DTPstartdatum->value());
    DatumsPickerFormatSetzen(ui.DTPzieldatum, true);
    Bearbeitet(ui.DTPzieldatum);
    ui.CoBzielzeit->setCurrentIndex(0);
    Bearbeitet(ui.CoBzielzeit);
}

// Zeit is the box just used. If the two days and times do not fit together, it alone is cleared
// and the other keeps its value.
void TFFahrt::ZeitGewaehlt(QComboBox* Zeit)
{
    const std::optional<QString> m = ZeitenPruefen(StartTag(), PickerTag(ui.DTPzieldatum),
                                                   ui.CoBstartzeit->currentText(), ui.CoBzielzeit->currentText());
    if (!m)
        return;
    ui::DialogService::information(*m);
    Zeit->setCurrentIndex(0);
    Bearbeitet(Zeit);
}

// Choosing a booked state counts only after three hurdles: the right b, a start day that allows it
// and a confirmed question. States other than booked are taken at once and remembered. In search
// mode the state is a search value and nothing is checked.
void TFFahrt::ZustandGewaehlt()
{
    if (Kopf().AQ == AQ_Suchen)
        return;
    const QString Gewaehlt = ui.CoBzustand->currentText();
    if (!FahrtIstGebucht(Gewaehlt)) {
        ZustandVorher_ = Gewaehlt;
        return;
    }
    bool Gefunden = false;
    const bool RechtB = !RechtVerboten(Thema, u'b', Gefunden);
    const TBuchenWahl w = FahrtBuchenWaehlen(RechtB, StartTag(), HeuteTag());
    bool Zaehlt = false;
    switch (w.Ergebnis) {
    // Without the right the state goes back without a message.
    case TBuchenWahl::Art::OhneRecht: break;
    case TBuchenWahl::Art::ZuFrueh: ui::DialogService::information(w.Meldung); break;
    case TBuchenWahl::Art::Bestaetigen:
        Zaehlt = ui::DialogService::ask(w.Meldung, ui::DialogButton::Ok | ui::DialogButton::Cancel)
                 == ui::DialogButton::Ok;
        break;
    }
    if (Zaehlt) {
        ZustandVorher_ = Gewaehlt;
        return;
    }
    // The choice does not count: the stored state comes back (a new trip's state before the
    // choice), and that is no change.
    const QString Zurueck = Kopf().AQ == AQ_Neu ? ZustandVorher_ : GespeicherterZustand();
    const TWertAnzeige Anzeige;
    // Box and record are reset together; with the box alone, the record could still hold the
    // booked choice.
    ui.CoBzustand->setCurrentText(Zurueck);
    ControlRecWertSetzen(Kern().FormRecArr, feld::FRT_Zustand, Zurueck, false);
}

// The focus test separates a choice by the user from a type set by the code, as when a row is
// shown. After a real choice the origin ID is dropped, because the type decides which window it is
// opened in and the same number would point to something else.
void TFFahrt::TypGewaehlt()
{
    if (!ui.CobTyp->hasFocus() || TextLeer(ui.E_Herkunft_ID->text()))
        return;
    ui.E_Herkunft_ID->clear();
    Bearbeitet(ui.E_Herkunft_ID);
    ui.E_Herkunft_ID->setLeftButtonVisible(false);
}

// An origin is allowed only for certain types. Otherwise it is removed and the type list opens, so
// that a fitting type can be chosen first. The test for an empty edit comes first, so clearing it
// raises no second message.
void TFFahrt::HerkunftGetippt()
{
    if (TextLeer(ui.E_Herkunft_ID->text()) || HerkunftIDErlaubt(ui.CobTyp->currentText()))
        return;
    ui::DialogService::information(HerkunftIDMeldung());
    ui.E_Herkunft_ID->clear();
    Bearbeitet(ui.E_Herkunft_ID);
    ui.CobTyp->setFocus();
    ui.CobTyp->showPopup();
}

void TFFahrt::HerkunftOeffnen()
{
    const QString ID = ui.E_Herkunft_ID->text().trimmed();
    if (TextLeer(ID))
        return;
    // Each kind of origin in its own window; the workshop and office windows through the
    // dispatcher.
    const QString Typ = ui.CobTyp->currentText();
    // The type is compared by its exact text, and the types on offer come from the settings; one
    // named differently, or one without a branch here, opens nothing.
    if (Typ == u"Kontakt"_s)
        TFkontakte::Kontaktanzeigen(ID);
    else if (Typ == u"Mietauftrag"_s)
        TFmiethead::MietAuftragAnzeigen_NachID(ID);
    else if (Typ == u"Auftrag"_s)
        DatensatzImFensterZeigen(VerweisAuftrag, ID);
    else if (Typ == u"Angebot"_s)
        DatensatzImFensterZeigen(VerweisAngebot, ID);
    else if (Typ == u"Rechnung"_s)
        DatensatzImFensterZeigen(VerweisRechnung, ID);
}

// Leaves the list alone while a trip is entered, changed or searched for, since the re-read would
// replace what the edits show.
void TFFahrt::ListeNeuLesen()
{
    if (Kopf().AQ == AQ_Neu || Kopf().AQ == AQ_Aendern || Kopf().AQ == AQ_Suchen)
        return;
    data::Dataset* q = Kopf().FDQ;
    if (!q || !q->isOpen())
        return;
    // Comes back to the same trip by its key; the click run by the code then shows that row in the
    // edits.
    NeuOeffnenAufZeile(q, feld::FRT_ID);
    DBG_CellClick(Kopf(), -1);
    SummenInEditsEintragen();
}

// The keys of the rows the list holds, not of a selection; totals, bulk assignment and reports
// start from them.
QList<qint64> TFFahrt::AngezeigteIDs() const
{
    return SchluesselDerZeilen(const_cast<TFFahrt*>(this)->Kopf().FDQ, feld::FRT_ID);
}

void TFFahrt::SummenInEditsEintragen()
{
    TFahrtSummen s;
    try {
        // Reads the trips anew by key instead of adding up the grid. This runs on each reported
        // change of the list, so a failure is logged rather than shown, and the edits get the
        // texts of an untouched s.
        s = FahrtenSummieren(FahrtenLesen(AngezeigteIDs()));
    } catch (const std::exception& e) {
        LogZeileSchreiben(u"SummenInEditsEintragen: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    const TSummenTexte t = korv::SummenInEditsEintragen(s);
    ui.E_DistanzSummeTotal->setText(t.Distanz);
    ui.E_DauerSummeTotal->setText(t.Dauer);
}

TFahrtReport TFFahrt::ReportDatenErstellen() const
{
    return FahrtReportErstellen(FahrtenLesen(AngezeigteIDs()),
                                EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, SchluesselKmPauschaleCent));
}

// Copies one field of the current row to the listed trips. The last argument of the assignment
// means only empty ones, hence the negation: the entry _Leere passes false, which becomes true.
void TFFahrt::WertZuweisen(const QString& Feld, bool AuchGefuellte)
{
    QVariant Wert = ZeilenWert(Kopf().FDQ, Feld);
    const QList<qint64> IDs = AngezeigteIDs();
    if (IDs.isEmpty())
        return;
    TFahrtZuweisungsErgebnis e;
    try {
        e = WertAnAlleFahrtenZuweisen(Feld, Wert, IDs, !AuchGefuellte);
    } catch (const std::exception& x) {
        ui::DialogService::information(QString::fromUtf8(x.what()));
        return;
    }
    NeuOeffnenAufZeile(Kopf().FDQ, feld::FRT_ID);
    DBG_CellClick(Kopf(), -1);
    ui::DialogService::information(ZuweisungsErgebnisText(e));
}

void TFFahrt::SonderSuche(TFahrtSonderSuche Art)
{
    A_AbbrechenExecute(Kopf());
    data::Dataset* q = Kopf().FDQ;
    // The call puts the query into the dataset; the returned text is needed here only for the log.
    const QString SQL = FahrtSonderSucheAbfrage(q, Art);
    LogZeileSchreiben(u"FDQ_Fahrt.SQL.text: "_s + SQL, true, 1);
    q->close();
    q->open();
    // The rows have to be fetched before recordCount, or the number of hits could be too low.
    q->fetchAll();
    TrefferAnzeigen(this, q->recordCount(), false);
    ui.DBG_Fahrt->setFocus();
    DBG_CellClick(Kopf(), -1);
}

void TFFahrt::Berichten(bool Detailliert, bool Drucken, bool MitDruckerwahl)
{
    // While the report is prepared the list is hidden, so that no click changes what it lists.
    ui.DBG_Fahrt->hide();
    // Built apart from Bericht_, so an error leaves the former report and its open preview as they
    // were.
    std::unique_ptr<TBericht> Neu;
    try {
        Neu = FahrtBerichtAufbauen(ReportDatenErstellen(), Detailliert, Kern().Suchfilter);
    } catch (const std::exception& e) {
        ui.DBG_Fahrt->show();
        ui::DialogService::information(QString::fromUtf8(e.what()));
        return;
    }
    ui.DBG_Fahrt->show();
    // The order matters: open previews still refer to the report in Bericht_, which the next line
    // replaces.
    VorschauenSchliessen(this);
    Bericht_ = std::move(Neu);
    BerichtAusgeben(this, *Bericht_, Drucken, MitDruckerwahl, u"Betriebsfahrt"_s);
}

} // namespace korv
