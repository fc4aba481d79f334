/*
 * Runs the window for the vehicles and the refuelling log under each of them. The constructor
 * describes both tables to the form base, which does the actual creating, saving and deleting,
 * while the overrides add work before and after the base call. A refuelling is identified in time
 * by its day and hour, which may occur once per vehicle, and this moment is written before the
 * save. Once the record is stored or gone, the consumption is recomputed around the moments it
 * touched and the log is read anew. The rest keeps the controls consistent with the vehicle shown
 * and produces the refuelling report from a filter dialog.
 */
#include "rental/FahrzeugFenster.h"

#include "controls/Komponenten.h"
#include "controls/ZahlenEdits.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/Eingabehilfen.h"
#include "controls/binding/ListControlFuellen.h"
#include "controls/einstellungen/EinstellungsWerte.h"
#include "core/EinstellungsZugriff.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/binding/DatControlRec.h"
#include "database/queries/FahrzeugAbfragen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "rental/FahrtBericht.h"
#include "rental/Zeilenwerte.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Wertdialog.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QDate>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName TabFahrzeug = tabelle::FAHRZEUG;
constexpr TTabellenName TabTank = tabelle::FAHRZEUGTANK;

const QString KurzHinweis = u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist hier "
                            u"ein kurzer Text sinnvoll, den Sie nicht \"lange lesen\" sondern sofort \"erkennen\"."_s;
// Shown below KurzHinweis, not instead of it, while the short name is locked.
const QString KurzGesperrt = u"Da diese Bezeichnung bereits in anderen Tabellen verwendet wird, können Sie sie hier "
                             u"nicht mehr ändern."_s;
// The fields of other tables that name a vehicle by its short name.
const QStringList FKfelder_KurzBezeichnung = {feld::FZGT_Fahrzeug, feld::FRT_FahrzeugSelbstFahrend,
                                              feld::FRT_FahrzeugTrailer};



} // namespace

TFFahrzeug::TFFahrzeug()
{
    ui.setupUi(this);
    // The description has to be read before anything asks for Kopf() or Tank(), as these find the
    // tables declared here. FZGT_ZeitPunkt and FZGT_Spritverbrauch are listed without a control:
    // the user cannot type them, and the moment is set by A_NeuExecute and A_AendernExecute just
    // before the save.
    BeschreibungLesen(
        {.Name = u"FFahrzeug"_s,
         .Tabellen = {KopfTabelle({.Tabelle = TabFahrzeug,
                                   .FocusControl = u"EBezeichnung"_s,
                                   .Felder = {{.Feld = feld::FZG_Bezeichnung, .Control = u"EBezeichnung"_s},
                                              {.Feld = feld::FZG_KurzBezeichnung, .Control = u"Ekurzbezeichnung"_s},
                                              {.Feld = feld::FZG_Platzangebot, .Control = u"EPlatzAngebot"_s},
                                              {.Feld = feld::FZG_SelbstFahrend, .Control = u"CBselbstfahrend"_s},
                                              {.Feld = feld::FZG_Trailer, .Control = u"CBtrailer"_s},
                                              {.Feld = feld::FZG_inaktiv, .Control = u"CBinaktiv"_s}},
                                   .Rechenfelder = {TagRechenfeld(u"FZG_TUEV_Datum"_s, u"TÜV"_s, feld::FZG_TUEV),
                                                    TagRechenfeld(u"FZG_Inspektion_Datum"_s, u"Inspektion"_s, feld::FZG_Inspektion)}}),
                      ZeilenTabelle(u"FahrzeugTank"_s,
                                    {.Tabelle = TabTank,
                                     .FocusControl = u"DTP_DatumTank"_s,
                                     .Vorsatz = u"Tank"_s,
                                     .Felder = {{.Feld = feld::FZGT_Datum_Zahl, .Control = u"DTP_DatumTank"_s},
                                                {.Feld = feld::FZGT_ZeitVolleStunde,
                                                 .Control = u"Cob_TankZeitVolleStunde"_s},
                                                {.Feld = feld::FZGT_ZeitPunkt},
                                                {.Feld = feld::FZGT_Spritverbrauch},
                                                {.Feld = feld::FZGT_Vollgetankt, .Control = u"CB_Tank_Vollgetrankt"_s},
                                                {.Feld = feld::FZGT_Fahrer, .Control = u"CobFahrer"_s}},
                                     .Rechenfelder = {TagRechenfeld(u"FZGT_Datum_Text"_s, u"Datum"_s, feld::FZGT_Datum_Zahl),
                                                      GeldRechenfeld(u"FZGT_ZahlbetragProLiter"_s,
                                                                     u"Zahlbetrag/Liter"_s, QString(), false)},
                                     .Berechnen = [](data::Dataset& Q) {
                                         // A missing amount or missing litres enter as 0. When no
                                         // price per litre results, the calculated field is set to
                                         // null, so the log shows an empty cell and not a price of
                                         // 0.
                                         const std::optional<double> p = ZahlbetragProLiter(
                                             DatensatzFeldZahl(Q, feld::FZGT_Zahlbetrag).value_or(0),
                                             DatensatzFeldZahl(Q, feld::FZGT_Liter).value_or(0));
                                         DatensatzFeldSetzen(Q, u"FZGT_ZahlbetragProLiter"_s,
                                                             p ? QVariant(*p) : QVariant());
                                     }})},
         .Listen = {{.Control = u"Cob_NotwendigeMABeigenschaft"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_Mitarbeiter_Eigenschaften"_s}},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 680,
                   .Eintraege = {ListeKopierenEintrag(u"AngezeigteFahrzeugeindieZwischenablagekopieren1"_s,
                                                      u"Angezeigte Fahrzeuge in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Fahrzeug),
                                 {.Menue = u"Report|Tanken"_s,
                                  .Name = u"MI_Tanken_Vorschau"_s,
                                  .Text = u"Vorschau"_s,
                                  .Ausfuehren = [this] { TankReportErzeugen(false); },
                                  .Untermenue = u"MI_Tanken"_s},
                                 {.Menue = u"Report|Tanken"_s,
                                  .Name = u"MI_Tanken_Drucken"_s,
                                  .Text = u"Drucken"_s,
                                  .Ausfuehren = [this] { TankReportErzeugen(true); },
                                  .Untermenue = u"MI_Tanken"_s},
                                 {.Menue = u"Report|Tanken"_s,
                                  .Name = u"MI_Tanken_DruckenMitWahl"_s,
                                  .Text = u"Drucken mit Wahl der Standard-Einstellungen"_s,
                                  .Ausfuehren = [this] { TankReportErzeugen(true, true); },
                                  .Untermenue = u"MI_Tanken"_s}}},
         .HilfeKontext = 680});

    // The hours are 0 to 23 without a leading zero, so seven o'clock is "7". This text itself is
    // handed on when the moment is worked out and when a taken hour is looked up.
    for (int h = 0; h < 24; ++h)
        ui.Cob_TankZeitVolleStunde->addItem(QString::number(h));
    TastenfilterSetzen(ui.EPlatzAngebot, TasteNurGanzzahl, false);
    TastenfilterSetzen(ui.E_kmStandTotal, TasteNurGanzzahl, false);
    TastenfilterSetzen(ui.E_Liter, TasteNurDezimalzahl, false);
    TastenfilterSetzen(ui.E_TankZahlBetrag, TasteNurDezimalzahl, false);

    // clicked comes from the user and not from setChecked, so when SelbstFahrendOderTrailer clears
    // the other box, that box does not call back into it.
    connect(ui.CBselbstfahrend, &QCheckBox::clicked, this, [this] { SelbstFahrendOderTrailer(ui.CBselbstfahrend); });
    connect(ui.CBtrailer, &QCheckBox::clicked, this, [this] { SelbstFahrendOderTrailer(ui.CBtrailer); });
    // textChanged also fires when the program fills the edit, so the state of "Voll getankt"
    // follows the litres when another refuelling is shown, not just while typing.
    connect(ui.E_Liter, &QLineEdit::textChanged, this, [this] { LiterGeaendert(); });
    connect(ui.B_TUEVweg, &QAbstractButton::clicked, this, [this] { TerminEntfernen(ui.DTP_TUEV); });
    connect(ui.B_Inspektionweg, &QAbstractButton::clicked, this, [this] { TerminEntfernen(ui.DTP_Inspektion); });
    connect(ui.B_VerfuegbarBisweg, &QAbstractButton::clicked, this,
            [this] { TerminEntfernen(ui.DTP_VerfuegbarBis); });
    // Also fires when SeiteGewechselt itself switches back to the vehicle page; that second call
    // ends at once, because the km page is no longer the current one.
    connect(ui.PC, &QTabWidget::currentChanged, this, [this] { SeiteGewechselt(); });

    BeschreibungAbschliessen();
    // After the standard hints, which the creation sets.
    ui.CBselbstfahrend->setToolTip(ui.CBselbstfahrend->toolTip() + u"... also mit Motor"_s);
    ui.Cob_NotwendigeMABeigenschaft->setToolTip(
        MeldungMitWerten(u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s,
                         u"Eigenschaften"_s, u"/Stammdaten/Mitarbeiter"_s));
    ui.Cob_TankZeitVolleStunde->setToolTip(
        u"Diese Angabe ist nur notwendig, wenn es mehr als einen Tankvorgang an einem Tag gibt.\r\nSo kann dann die "
        u"Reihenfolge der Tankvorgänge ermittelt werden."_s);
    ui.EPlatzAngebot->setToolTip(
        u"In den Einstellungen kann festgelegt werden, wieviel Platz pro Fahrt verfügbar ist.\r\nSo kann berechnet "
        u"werden, wie viele Fuhren insgesamt notwendig sind."_s);
    // The starting state is the unlocked hint; KurzbezeichnungSperren and A_NeuExecute replace it
    // depending on the vehicle.
    ui.Ekurzbezeichnung->setToolTip(KurzHinweis);
}

TFFahrzeug::~TFFahrzeug() = default;

TDatenfensterTabelle& TFFahrzeug::Tank()
{
    // Valid only after the constructor has read the description, since the table found is
    // dereferenced directly.
    return *Kern().Tabelle(TabTank);
}

void TFFahrzeug::ListenFuellen()
{
    // The property that marks an employee as a driver comes from the settings; without an entry an
    // empty property is passed on. Employees set inactive are filtered out of the list.
    const QString Fahrer =
        EinstellungsZugriff::Instanz().Lesen(u"Basis"_s, u"Basis_WSA_MABeigenschaftFahrer"_s).value_or(QString());
    ComboBoxFuellen_EigenschaftenFilter(ui.CobFahrer, feld::MAB_Kurzname, feld::MAB_Eigenschaften, feld::MAB_Kurzname,
                                        {}, feld::MAB_inaktiv, false, u"="_s, {}, {}, {}, {}, {}, {}, Fahrer);
}

double TFFahrzeug::Tankzeitpunkt() const
{
    // The picker's value is a day number with a possible fraction for the time; floor keeps the
    // day, so 45000.75 counts as 45000 and the hour comes from the list alone. The korv:: is
    // needed, as the method's own name hides the free function.
    return korv::Tankzeitpunkt(int(std::floor(ui.DTP_DatumTank->value())), ui.Cob_TankZeitVolleStunde->currentText());
}

void TFFahrzeug::Tank_StandardWerte_BeiNeuanlage()
{
    ui.Cob_TankZeitVolleStunde->setCurrentText(korv::Tank_StandardWerte_BeiNeuanlage().Stunde);
}

std::function<void()> TFFahrzeug::StandardWerte(const TDatenfensterTabelle& T)
{
    // Other tables get an empty function, meaning no defaults from here.
    if (T.Tabelle != TabTank)
        return {};
    // Every new refuelling takes the default hour, whether its button or the keyboard started it;
    // the emptied litres leave "Voll getankt" off.
    return [this] {
        // LiterGeaendert is called directly because textChanged stays silent when the litres were
        // already empty before the new entry.
        Tank_StandardWerte_BeiNeuanlage();
        LiterGeaendert();
    };
}

QString TFFahrzeug::FahrzeugKurz() const
{
    // Reads the current row of the vehicle table, not the edit, so a short name still being typed
    // is not used to find refuellings. The const_cast is there because Kopf() is not const.
    return ZeilenWert(const_cast<TFFahrzeug*>(this)->Kopf().FDQ, feld::FZG_KurzBezeichnung).toString();
}

double TFFahrzeug::GespeicherterTankzeitpunkt() const
{
    // The moment as it stands in the row, in contrast to Tankzeitpunkt(), which takes it from the
    // controls. A row without a day gives 0, the same value the callers pass for "no such moment".
    const data::Dataset* q = const_cast<TFFahrzeug*>(this)->Tank().FDQ;
    const QVariant Tag = ZeilenWert(q, feld::FZGT_Datum_Zahl);
    if (Tag.isNull() || !Tag.isValid())
        return 0;
    return korv::Tankzeitpunkt(Tag.toInt(), ZeilenWert(q, feld::FZGT_ZeitVolleStunde).toString());
}

bool TFFahrzeug::TankzeitBelegtMelden()
{
    // While changing, the record's own ID is left out of the search, otherwise saving with day and
    // hour untouched would collide with itself. A new record has no ID yet and passes -1, which
    // excludes nothing.
    const qint64 Ausser = Tank().AQ == AQ_Aendern ? ZeilenWert(Tank().FDQ, feld::FZGT_ID).toLongLong() : -1;
    const QString Stunde = ui.Cob_TankZeitVolleStunde->currentText();
    if (!korv::TankzeitBelegt(Ausser, FahrzeugKurz(), int(std::floor(ui.DTP_DatumTank->value())), Stunde))
        return false;
    // True tells the caller to stop before saving. The entry stays open with the hour list dropped
    // down, so another hour can be picked right away.
    ui::DialogService::information(TankzeitBelegtMeldung(Stunde));
    ui.Cob_TankZeitVolleStunde->setFocus();
    ui.Cob_TankZeitVolleStunde->showPopup();
    return true;
}

void TFFahrzeug::A_NeuExecute(TDatenfensterTabelle& T)
{
    // The same action first starts an entry and then, called again in state AQ_Neu, saves it. Only
    // the saving of a refuelling goes on below; the start of one and everything about vehicles is
    // left to the base.
    if (&T != &Tank() || T.AQ != AQ_Neu) {
        TDatenfensterForm::A_NeuExecute(T);
        // A new vehicle is referred to nowhere yet: its short name can be typed.
        if (T.Kopf && T.AQ == AQ_Neu) {
            ui.Ekurzbezeichnung->setReadOnly(false);
            ui.Ekurzbezeichnung->setToolTip(KurzHinweis);
        }
        return;
    }
    if (TankzeitBelegtMelden())
        return;
    // Must come before the base call, which stores the record with this moment.
    ControlRecWertSetzen(Kern().FormRecArr, feld::FZGT_ZeitPunkt, Tankzeitpunkt(), true);
    TDatenfensterForm::A_NeuExecute(T);
    // Leaving AQ_Neu is the sign that the save went through; if the entry is still open, nothing
    // is recomputed. A new refuelling had no earlier moment, hence the 0.
    if (T.AQ != AQ_Neu)
        SpritverbrauchBerechnen(FahrzeugKurz(), 0, GespeicherterTankzeitpunkt());
}

void TFFahrzeug::A_AendernExecute(TDatenfensterTabelle& T)
{
    // As with a new record, only the saving of a changed refuelling needs the extra steps, not the
    // start of the change.
    if (&T != &Tank() || T.AQ != AQ_Aendern) {
        TDatenfensterForm::A_AendernExecute(T);
        return;
    }
    if (TankzeitBelegtMelden())
        return;
    // Read before the save overwrites the row. If a refuelling moves from day 45000 to day 45010,
    // the consumption changes around both days, so both moments are handed over.
    const double Vorher = GespeicherterTankzeitpunkt();
    ControlRecWertSetzen(Kern().FormRecArr, feld::FZGT_ZeitPunkt, Tankzeitpunkt(), true);
    TDatenfensterForm::A_AendernExecute(T);
    if (T.AQ != AQ_Aendern)
        SpritverbrauchBerechnen(FahrzeugKurz(), Vorher, GespeicherterTankzeitpunkt());
}

void TFFahrzeug::A_LoeschenExecute(TDatenfensterTabelle& T)
{
    if (&T != &Tank()) {
        TDatenfensterForm::A_LoeschenExecute(T);
        return;
    }
    // ID, moment and vehicle are taken before the deletion, because afterwards the dataset no
    // longer stands on that row. A different ID afterwards shows that the row is really gone;
    // after a cancelled deletion it is the same and nothing is recomputed.
    const QVariant Id = ZeilenWert(T.FDQ, feld::FZGT_ID);
    const double Vorher = GespeicherterTankzeitpunkt();
    const QString Fahrzeug = FahrzeugKurz();
    TDatenfensterForm::A_LoeschenExecute(T);
    // Recomputed around where the deleted refuelling was, as a save recomputes around both of its
    // moments: the interval that held it loses its litres, or two intervals become one.
    if (Id.isValid() && !Id.isNull() && ZeilenWert(T.FDQ, feld::FZGT_ID) != Id && Vorher > 0)
        SpritverbrauchBerechnen(Fahrzeug, Vorher, 0);
}

void TFFahrzeug::SpritverbrauchBerechnen(const QString& FahrzeugBez, double ZeitpunktVorher, double ZeitpunktNeu)
{
    // Without a short name there is no vehicle whose refuellings could be found.
    if (TextLeer(FahrzeugBez))
        return;
    // The refuelling is already saved or deleted at this point, so a failure here is reported
    // without undoing that, and the log is not read anew.
    try {
        korv::SpritverbrauchBerechnen(FahrzeugBez, ZeitpunktVorher, ZeitpunktNeu);
    } catch (const std::exception& e) {
        ui::DialogService::information(u"Der Spritverbrauch konnte nicht berechnet werden:\r\n"_s
                                       + QString::fromUtf8(e.what()));
        return;
    }
    // The log shows the new consumption on the row it stood on.
    NeuOeffnenAufZeile(Tank().FDQ, feld::FZGT_ID);
}

void TFFahrzeug::NachGridKlick(const TDatenfensterTabelle& T)
{
    // Only a change of vehicle matters here; a click in the refuelling log alters neither the lock
    // nor the permitted page.
    if (!T.Kopf)
        return;
    KurzbezeichnungSperren();
    SeiteGewechselt();
}

void TFFahrzeug::KurzbezeichnungSperren()
{
    const QString Kurz = FahrzeugKurz();
    // Refuellings and trips refer to the vehicle by this text, so renaming it here would leave
    // them with the old name. One use in any of the listed fields is enough to lock the edit; an
    // empty short name is never locked.
    const bool Verwendet = !TextLeer(Kurz) && WertInTextListe(Kurz, FKfelder_KurzBezeichnung);
    ui.Ekurzbezeichnung->setReadOnly(Verwendet);
    ui.Ekurzbezeichnung->setToolTip(Verwendet ? KurzHinweis + u"\r\n"_s + KurzGesperrt : KurzHinweis);
}

void TFFahrzeug::LiterGeaendert()
{
    // The tick is removed before the box is disabled, otherwise it would stay set where the user
    // cannot reach it. Only blank text counts as empty: "0" leaves the box usable.
    const bool Leer = TextLeer(ui.E_Liter->text());
    if (Leer && ui.CB_Tank_Vollgetrankt->isChecked())
        ui.CB_Tank_Vollgetrankt->setChecked(false);
    ui.CB_Tank_Vollgetrankt->setEnabled(!Leer);
}

void TFFahrzeug::SelbstFahrendOderTrailer(QCheckBox* Geklickt)
{
    // A vehicle is self-driving or a trailer, not both, and the box clicked last wins. Neither is
    // allowed too, so unticking one does not tick the other.
    QCheckBox* Andere = Geklickt == ui.CBselbstfahrend ? ui.CBtrailer : ui.CBselbstfahrend;
    if (Geklickt->isChecked() && Andere->isChecked()) {
        Andere->setChecked(false);
        // The box cleared by the program sends no clicked, so its change is passed on to the
        // record explicitly.
        AendernAnleiern(Andere, Kern().FormRecArr, true, Andere);
    }
}

void TFFahrzeug::TerminEntfernen(ui::DateTimePicker* Picker)
{
    // The picker takes the focus, as its emptying is the user's change of the record.
    Picker->setFocus();
    // 0.0 stands for no date. Setting it from code is followed by AendernAnleiern so that the
    // emptied date counts as a change of the record.
    Picker->setValue(0.0);
    DatumsPickerFormatSetzen(Picker, false);
    AendernAnleiern(Picker, Kern().FormRecArr, true, Picker);
}

void TFFahrzeug::SeiteGewechselt()
{
    if (ui.PC->currentWidget() != ui.TS_km)
        return;
    // The km page is open only to self-driving vehicles. The stored row decides, not the check
    // box, and a missing value counts as not self-driving. NachGridKlick calls this too, so moving
    // to a trailer while the km page is open leads back to the vehicle page.
    const QVariant Selbst = ZeilenWert(Kopf().FDQ, feld::FZG_SelbstFahrend);
    if (!Selbst.toBool())
        ui.PC->setCurrentWidget(ui.TS_Fahrzeug);
}

bool TFFahrzeug::FilterWerteHolen(TWertDialogFilterArray& Filter)
{
    // The captions double as keys: TankReportErzeugen looks the answers up by the same texts, so a
    // caption changed here has to be changed there. The range starts as today to today.
    Filter = {{u"MC"_s, u"Datumsbereich"_s, HeuteTag(), HeuteTag()},
              {u"cb1"_s, u"Alle Fahrzeuge"_s, true, {}},
              {u"cb2"_s, u"Verbrauchsdaten"_s, false, {}}};
    return WertDialogFilterWaehlen(u"Filter für Fahrzeug-Tankreport wählen"_s, Filter);
}

void TFFahrzeug::TankReportErzeugen(bool Drucken, bool MitDruckerwahl)
{
    TWertDialogFilterArray Filter;
    if (!FilterWerteHolen(Filter))
        return;
    TTankReportFilter f;
    QVariant a, b;
    // a and b are reused for each lookup; the date range fills both ends, the check boxes are read
    // from a alone.
    if (WertDialogFilterSuchen(Filter, u"Datumsbereich"_s, a, b)) {
        const QDate Von = FilterDatum(a);
        const QDate Bis = FilterDatum(b);
        // Days are counted from 30 December 1899, so 1 January 1900 becomes 2 and 1 January 2024
        // becomes 45292. An end without a valid date becomes 0.
        f.VonTag = Von.isValid() ? int(QDate(1899, 12, 30).daysTo(Von)) : 0;
        f.BisTag = Bis.isValid() ? int(QDate(1899, 12, 30).daysTo(Bis)) : 0;
    }
    if (WertDialogFilterSuchen(Filter, u"Alle Fahrzeuge"_s, a, b))
        f.AlleFahrzeuge = a.toBool();
    if (WertDialogFilterSuchen(Filter, u"Verbrauchsdaten"_s, a, b))
        f.Verbrauchsdaten = a.toBool();
    // A vehicle named like the word for all of them cannot be reported alone.
    if (TextGleich(FahrzeugKurz(), u"Alle"_s))
        f.AlleFahrzeuge = true;
    LetzterTankReport_ = korv::TankReportErzeugen(f, FahrzeugKurz(),
                                                  ZeilenWert(Kopf().FDQ, feld::FZG_Bezeichnung).toString());
    // No result is taken as a missing tax setting: the user is asked for it and the report has to
    // be started again afterwards.
    if (!LetzterTankReport_) {
        FehlendeEinstellungAbfragen(TankUStControl, TankUStTitel, u"Fahrzeuge"_s, true, true, true);
        return;
    }
    // Open previews are closed before Bericht_ is replaced, so that none is left showing the
    // previous report. The new one is kept in the member and thus outlives this call.
    VorschauenSchliessen(this);
    Bericht_ = TankBerichtAufbauen(*LetzterTankReport_);
    BerichtAusgeben(this, *Bericht_, Drucken, MitDruckerwahl, u"FahrzeugTanken"_s);
}

} // namespace korv
