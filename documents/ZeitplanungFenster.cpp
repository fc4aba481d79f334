/*
 * Edits the working-time entries of employees (leave, planned and worked time and the like),
 * checks them, prices worked time and prints it as a report. The constructor describes the table,
 * its bound controls and its computed columns to the shared form, which then calls back for row
 * calculation, checks and grid clicks. Checks work on the values in the controls, gathered into
 * one entry, while the wage display and the report read the dataset. The list and the report price
 * an entry through the same helper, so their amounts follow the same rounding. Leaving the
 * period's controls starts a delayed plausibility check, which acts only while an entry is being
 * edited.
 */
#include "documents/ZeitplanungFenster.h"

#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "controls/ZahlenEdits.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/Runden.h"
#include "core/TextVergleich.h"
#include "database/business/Zeitplanungsregeln.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/datenfenster/Rechenfelder.h"
#include "database/queries/Arbeitszeitreport.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/PlanerAbfragen.h"
#include "documents/MitarbeiterFenster.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "platform/print/Printers.h"
#include "platform/print/ReportPreview.h"
#include "shell/dialoge/Lookup.h"
#include "shell/schilder/Druckereinrichtung.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFocusEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName TabZeitplanung = tabelle::ZEITPLANUNG;
// Serves both as an item of the type list and as the text stored types are compared with. Rows
// stored under another wording would no longer be priced.
const QString GeleisteteArbeitszeit = u"Geleistete Arbeitszeit"_s;

// The picker's day as a whole number with the time of day cut off: 45000.75 gives 45000. A value
// of 1.0 or less counts as no date and gives 0, which the callers test for.
int PickerTagZeitplanungFenster(const ui::DateTimePicker* p)
{
    return p->value() > 1.0 ? static_cast<int>(std::floor(p->value())) : 0;
}

// Selects the item equal to the time ("0:00" is "00:00"); a time no item shows is kept as text.
void ZeitWaehlen(QComboBox* c, const QString& Zeit)
{
    // The text is brought into the list's own form before the search, so "7:30" finds the item
    // "07:30". A time between the quarter hours, such as "07:10", has no item and goes into the
    // edit text as it came.
    if (const int i = c->findText(UhrzeitText(ZeitTextZuMinuten(Zeit, false))); i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(Zeit);
}

// Worked time of an entry and its wage, as the list and the report show them.
struct TGeleisteteZeit {
    // Whole minutes, although held as a double; the hours and the hourly wage are derived from
    // them.
    double Minuten = 0;
    double Stunden = 0;
    double Lohn = 0;
    // Average wage per hour over the whole entry, 0 when the entry has no positive duration.
    double StundenLohn = 0;
    QString Berechnung;
};

// Both moments count in days, so their difference times 1440 gives minutes. From 08:00 to 16:20 on
// one day gives 500 minutes and 8.33 hours; a wage of 100.00 then shows 12.00 per hour.
TGeleisteteZeit GeleisteteZeit(int MitarbeiterID, int VonTag, const QString& VonZeit, int BisTag, const QString& BisZeit)
{
    TGeleisteteZeit z;
    const double Start = PlanungsMoment(VonTag, VonZeit);
    const double Ende = PlanungsMoment(BisTag, BisZeit);
    // Rounding to whole minutes removes the small error that fractions of a day leave in a double.
    z.Minuten = GeradeRunden((Ende - Start) * 1440, 0);
    z.Stunden = GeradeRunden(z.Minuten / 60, 2);
    // The wage is calculated from the exact moments, not from the rounded minutes or hours above.
    const TLohnErgebnis l =
        LohnFuerZeitraumBerechnen(MitarbeiterID, Start, Ende, EntlohnungLesen(MitarbeiterID, Start, Ende));
    z.Lohn = l.Lohn;
    // Divides by the rounded hours, so the rate fits the hours shown beside it. The condition
    // keeps an entry of no or negative length from being divided.
    z.StundenLohn = z.Stunden > 0 ? GeradeRunden(l.Lohn / z.Stunden, 2) : 0;
    z.Berechnung = l.BerechnungsInfo;
    return z;
}

// A value of the employee's contact, by the entry's employee ID (the contact's ID).
TRechenfeld KontaktWert(const QString& Feld, const QString& Titel, TFeldName KontaktFeld)
{
    return NamensRechenfeld(Feld, Titel, feld::ZPL_MABID, feld::KT_ID, KontaktFeld, 80);
}

// The computed columns of the list: the employee by name, the days as text and, for worked
// time, its minutes, hours and wage.
QList<TRechenfeld> Rechenfelder()
{
    using A = TRechenfeldArt;
    // The names of the wage columns are repeated as literals in LohnSpaltenBerechnen, which fills
    // them; a column renamed here must be renamed there too.
    return {{.Feld = u"ZPL_Kurzname"_s,
             .Titel = u"Kurzname"_s,
             .NameVon = feld::ZPL_MABID,
             .NameSchluessel = feld::MAB_Kontakt_ID,
             .NameErgebnis = feld::MAB_Kurzname},
            KontaktWert(u"ZPL_Anrede"_s, u"Anrede"_s, feld::KT_Anrede),
            KontaktWert(u"ZPL_Vorname"_s, u"Vorname"_s, feld::KT_Vorname),
            KontaktWert(u"ZPL_Name"_s, u"Name"_s, feld::KT_Name),
            TagRechenfeld(u"ZPL_VonDatum_Text"_s, u"Von"_s, feld::ZPL_VonDatum_Zahl),
            {.Feld = u"ZPL_BisDatum_Text"_s, .Titel = u"Bis"_s, .Laenge = 14, .TagVon = feld::ZPL_BisDatum_Zahl, .TagAb = 2},
            {.Feld = u"ZPL_Lohn_Minuten"_s, .Titel = u"Minuten"_s, .Art = A::Ganzzahl},
            {.Feld = u"ZPL_Lohn_Stunden"_s, .Titel = u"Stunden"_s, .Art = A::Zahl},
            {.Feld = u"ZPL_LohnTotal"_s, .Titel = u"Lohn Total"_s, .Art = A::Geld},
            {.Feld = u"ZPL_Lohn_StundenLohn"_s, .Titel = u"Lohn/Stunde"_s, .Art = A::Geld},
            {.Feld = u"ZPL_Lohn_BerechnungsInfo"_s, .Titel = u"Berechnung"_s, .Laenge = 200}};
}

// The wage columns of a row of worked time; empty for every other type.
void LohnSpaltenBerechnen(data::Dataset& d)
{
    // Runs for a single row of the list. The type decides first, so rows of other types cause no
    // reading of pay data.
    if (!TextGleich(DatensatzFeldText(d, feld::ZPL_Typ), GeleisteteArbeitszeit)) {
        // Null rather than 0, so the list can tell "not priced" from a wage of nothing.
        for (const char16_t* f : {u"ZPL_Lohn_Minuten", u"ZPL_Lohn_Stunden", u"ZPL_LohnTotal", u"ZPL_Lohn_StundenLohn",
                                  u"ZPL_Lohn_BerechnungsInfo"})
            DatensatzFeldSetzen(d, QString::fromUtf16(f), QVariant());
        return;
    }
    // A missing employee or day enters the calculation as 0, a missing time as the text the field
    // yields.
    const TGeleisteteZeit z = GeleisteteZeit(
        int(DatensatzFeldGanzzahl(d, feld::ZPL_MABID).value_or(0)),
        int(DatensatzFeldGanzzahl(d, feld::ZPL_VonDatum_Zahl).value_or(0)), DatensatzFeldText(d, feld::ZPL_VonZeit),
        int(DatensatzFeldGanzzahl(d, feld::ZPL_BisDatum_Zahl).value_or(0)), DatensatzFeldText(d, feld::ZPL_BisZeit));
    // The column is declared as a whole number, so the double is converted here.
    DatensatzFeldSetzen(d, u"ZPL_Lohn_Minuten"_s, qRound64(z.Minuten));
    DatensatzFeldSetzen(d, u"ZPL_Lohn_Stunden"_s, z.Stunden);
    DatensatzFeldSetzen(d, u"ZPL_LohnTotal"_s, z.Lohn);
    // Without a positive duration there is no hourly rate, and the cell stays empty instead of
    // showing 0.
    DatensatzFeldSetzen(d, u"ZPL_Lohn_StundenLohn"_s, z.Stunden > 0 ? QVariant(z.StundenLohn) : QVariant());
    DatensatzFeldSetzen(d, u"ZPL_Lohn_BerechnungsInfo"_s, z.Berechnung);
}

} // namespace

// Builds the preview and print commands for one and for several employees. The item names are put
// together from the two flags, for example MI_EinMitarbeiter_Drucken.
QList<TMenueEintrag> TF_Zeitplanung::ReportEintraege()
{
    QList<TMenueEintrag> l;
    for (const bool Ein : {false, true})
        for (const bool Drucken : {false, true}) {
            const QString Wer = Ein ? u"EinMitarbeiter"_s : u"MehrereMitarbeiter"_s;
            // The flags are captured by value because the loop variables are gone when the command
            // runs.
            l << TMenueEintrag{.Menue = Ein ? u"Report|Ein Mitarbeiter"_s : u"Report|Mehrere Mitarbeiter"_s,
                               .Name = u"MI_"_s + Wer + (Drucken ? u"_Drucken"_s : u"_Vorschau"_s),
                               .Text = Drucken ? u"Drucken"_s : u"Vorschau"_s,
                               .Ausfuehren = [this, Ein, Drucken] { ReportAusgeben(Ein, Drucken); }};
        }
    return l;
}

// The order matters: the form's controls must exist before the description names them, the lists
// are filled and signals connected next, and the description is completed after that. The tooltips
// come last.
TF_Zeitplanung::TF_Zeitplanung()
{
    ui.setupUi(this);
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = TabZeitplanung,
                                   .NamensTeil = u"Zeitplanung"_s,
                                   .FocusControl = u"Cob_Zustand"_s,
                                   .Felder = {{.Feld = feld::ZPL_MABID,
                                               .Control = u"E_Kurzname"_s,
                                               .LookupKey = feld::MAB_Kontakt_ID,
                                               .LookupResult = feld::MAB_Kurzname},
                                              {.Feld = feld::ZPL_Zustand, .Control = u"Cob_Zustand"_s},
                                              {.Feld = feld::ZPL_Text, .Control = u"M_PlanungText"_s},
                                              {.Feld = feld::ZPL_Typ, .Control = u"Cob_Typ"_s},
                                              {.Feld = feld::ZPL_VonDatum_Zahl, .Control = u"DTP_VonDatum"_s},
                                              {.Feld = feld::ZPL_VonZeit, .Control = u"CoB_VonZeit"_s},
                                              {.Feld = feld::ZPL_BisDatum_Zahl, .Control = u"DTP_EndDatum"_s},
                                              {.Feld = feld::ZPL_BisZeit, .Control = u"CoB_EndZeit"_s},
                                              {.Feld = feld::ZPL_Wochentage, .Control = u"CLB_Wochentage"_s},
                                              {.Feld = feld::ZPL_Woechentlich, .Control = u"CB_Woechentlich"_s},
                                              {.Feld = feld::ZPL_WSanteilProzent, .Control = u"E_WSanteilProzent"_s}},
                                   .Rechenfelder = Rechenfelder(),
                                   .Berechnen = LohnSpaltenBerechnen})},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 1250,
                   .Eintraege = ReportEintraege()},
         .HilfeKontext = 1250});

    // The worked-time item comes from the constant, so that a type chosen here is the one the
    // pricing recognises.
    ui.Cob_Typ->addItems({u"Urlaub"_s, GeleisteteArbeitszeit, u"Geplante Arbeitszeit"_s, u"verfügbar"_s,
                          u"nicht verfügbar"_s, u"krank"_s});
    ui.Cob_Zustand->addItems({u"Anfrage vom Mitarbeiter"_s, u"Anfrage vom Betrieb"_s, u"geplant"_s, u"Vereinbart"_s,
                              u"genehmigt"_s, u"bestätigt"_s, u"Problem"_s, u"erledigt"_s});
    ui.CoB_VonZeit->addItems(UhrzeitenImTakt(15));
    ui.CoB_EndZeit->addItems(UhrzeitenImTakt(15));
    // A typed time is a time of day ("h:mm" or "hh:mm", "0:00" the midnight ending a day): other
    // text is not taken while typing.
    for (QComboBox* c : {ui.CoB_VonZeit, ui.CoB_EndZeit})
        if (c->isEditable())
            c->setValidator(new QRegularExpressionValidator(QRegularExpression(u"([01]?\\d|2[0-3]):[0-5]\\d"_s), c));
    // The index is shifted by one: days 1 to 6 ask for names 2 to 7, and day 7 asks for name 1,
    // which therefore stands last in the list.
    for (int Tag = 1; Tag <= 7; ++Tag)
        ui.CLB_Wochentage->addCheckItem(WochentagKurz(Tag % 7 + 1));
    TastenfilterSetzen(ui.E_WSanteilProzent, TasteNurGanzzahl, true);

    ui.E_Kurzname->setRightButtonVisible(true);
    ui.E_Kurzname->setLeftButtonVisible(true);
    connect(ui.E_Kurzname, &ui::ButtonedEdit::rightButtonClicked, this, [this] { MitarbeiterLookup(); });
    connect(ui.E_Kurzname, &ui::ButtonedEdit::leftButtonClicked, this,
            [this] { TF_Mitarbeiter::MitarbeiterAnzeigen(ui.E_Kurzname->text()); });
    // Also fires when the text is set by code, so the contact fields follow the shown record as
    // well as typing. While a name is only partly typed, MitarbeiterID gives 0 unless the part is
    // itself a short name.
    connect(ui.E_Kurzname, &QLineEdit::textChanged, this, [this] {
        MitarbeiterKontaktZeigen(MitarbeiterID(), ui.E_Anrede, ui.E_Vorname, ui.E_Name, ui.M_Kontaktinfo);
    });
    // Brings the share into the range 0 to 100 when the edit is left: 150 becomes 100. An empty
    // edit stays empty, since the share may be unknown.
    connect(ui.E_WSanteilProzent, &QLineEdit::editingFinished, this, [this] {
        const QString t = ui.E_WSanteilProzent->text().trimmed();
        if (t.isEmpty())
            return;
        const int p = t.toInt();
        if (p > 100 || p < 0)
            ui.E_WSanteilProzent->setText(p > 100 ? u"100"_s : u"0"_s);
    });
    connect(ui.CB_Woechentlich, &QCheckBox::toggled, this, [this] { WochentageZeigen(); });
    // The filter is installed only after the table has been described, because eventFilter asks
    // that table for its edit state.
    for (QWidget* w : std::initializer_list<QWidget*>{ui.DTP_VonDatum, ui.DTP_EndDatum, ui.CoB_VonZeit, ui.CoB_EndZeit})
        w->installEventFilter(this);

    BeschreibungAbschliessen();
    // The toggled signal comes only with a change, so the first state of the weekday list must be
    // set by hand.
    WochentageZeigen();
    // After the standard hints, which the creation sets.
    ui.E_Kurzname->setToolTip(MeldungMitWerten(u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s,
                                               u"Mitarbeiter"_s, u"Mitarbeiter"_s));
    for (QWidget* w : std::initializer_list<QWidget*>{ui.GB_Kontakt, ui.M_Kontaktinfo})
        w->setToolTip(u"Feld wird automatisch gefüllt"_s);
    ui.E_WSanteilProzent->setToolTip(
        u"Wenn bekannt ist, welchen Anteil seiner Arbeitszeit der Mitarbeiter an Aufträgen arbeitet,\r\nkönnen "
        u"Fertigstellungstermine entsprechend berechnet werden."_s);
    // Puts its sentence in front of the standard hint, so it must run after that hint has been
    // set.
    ui.M_PlanungText->setToolTip(u"Hier können Sie weitere Erläuterungen eingeben.\r\n"_s + ui.M_PlanungText->toolTip());
}

// Defined here, where the report class is a complete type, as the owning pointer Report_ needs for
// deleting it.
TF_Zeitplanung::~TF_Zeitplanung() = default;

// The table exists once the constructor has read the description; calling this earlier would
// dereference a table that is not there.
TDatenfensterTabelle& TF_Zeitplanung::Zeitplanung()
{
    return *Kern().Tabelle(TabZeitplanung);
}

void TF_Zeitplanung::MitarbeiterLookup()
{
    LookupZuControl(ui.E_Kurzname, Kern().FormRecArr);
}

// Finds the contact ID for the short name in the edit, the same ID the entry stores as its
// employee. Gives 0 for an empty or unknown name, and the first match if a name occurs twice. The
// employee list is asked for anew at each call.
int TF_Zeitplanung::MitarbeiterID() const
{
    const QString Kurzname = ui.E_Kurzname->text();
    if (TextLeer(Kurzname))
        return 0;
    for (const TMitarbeiterKurz& m : MitarbeiterKurzLesen())
        if (TextGleich(m.Kurzname, Kurzname))
            return m.KontaktID;
    return 0;
}

// Collects the entry from the controls, so unsaved input is included. The checks and the filling
// in of times depend on that.
TPlanungsEintrag TF_Zeitplanung::Eintrag() const
{
    TPlanungsEintrag e;
    const data::Dataset* q = Kern().Tabelle(TabZeitplanung)->FDQ;
    // Only a change of an existing row has a row number. The overlap check is given it to tell the
    // entry from the stored ones; for a new entry the number keeps its default.
    if (Kern().Tabelle(TabZeitplanung)->AQ == AQ_Aendern && q && q->isOpen() && !q->isEmpty())
        e.Zeile = q->findField(feld::ZPL_Zeile)->asInteger();
    e.VonTag = PickerTagZeitplanungFenster(ui.DTP_VonDatum);
    e.VonZeit = ui.CoB_VonZeit->currentText();
    e.BisTag = PickerTagZeitplanungFenster(ui.DTP_EndDatum);
    e.BisZeit = ui.CoB_EndZeit->currentText();
    e.Typ = ui.Cob_Typ->currentText();
    e.Woechentlich = ui.CB_Woechentlich->isChecked();
    return e;
}

// The rule completes a copy of the entry and reports which parts it touched. Only those controls
// are set, so the user's other input is not written again.
void TF_Zeitplanung::FehlendeUhrzeitenErgaenzen()
{
    TPlanungsEintrag e = Eintrag();
    // The namespace is needed: without it the name would mean this method, which takes no
    // argument.
    const TErgaenzteUhrzeiten g = korv::FehlendeUhrzeitenErgaenzen(e);
    // The controls report the values set to the record themselves.
    if (g.VonZeit)
        ZeitWaehlen(ui.CoB_VonZeit, e.VonZeit);
    if (g.BisZeit)
        ZeitWaehlen(ui.CoB_EndZeit, e.BisZeit);
    if (g.BisTag) {
        // The rule may also report an end day of 0. The picker then keeps its value, and only its
        // format is switched to the one for no date.
        if (e.BisTag > 0)
            ui.DTP_EndDatum->setValue(e.BisTag);
        DatumsPickerFormatSetzen(ui.DTP_EndDatum, e.BisTag > 0);
    }
}

// Applies to the head table alone. Missing times are filled in first, then overlaps and the
// weekdays of a weekly entry are checked; the first rule broken shows its message and stops the
// saving.
bool TF_Zeitplanung::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return true;
    FehlendeUhrzeitenErgaenzen();
    // Read only now, so that the checks see the times just filled in.
    const TPlanungsEintrag e = Eintrag();
    const int ID = MitarbeiterID();
    // Without a known employee there are no stored entries to compare with, so the overlap check
    // is left out.
    if (ID > 0) {
        const TRegelAntwort u =
            UeberschneidungMitBestehendemArbeitszeiteintrag(e, PlanungsEintraegeLesen(ID), e.Zeile);
        if (!u.Erlaubt) {
            ui::DialogService::information(u.Meldung);
            return false;
        }
    }
    const TRegelAntwort w = KeineWochentageBeiWoechentlich(e.Woechentlich, CheckListeAlsText(ui.CLB_Wochentage, true));
    if (!w.Erlaubt) {
        ui::DialogService::information(w.Meldung);
        return false;
    }
    return true;
}

// Brings everything that is not bound to a field in line with the row just chosen: contact, wage
// and the visibility of the weekdays.
void TF_Zeitplanung::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return;
    MitarbeiterKontaktZeigen(MitarbeiterID(), ui.E_Anrede, ui.E_Vorname, ui.E_Name, ui.M_Kontaktinfo);
    LohnZeigen();
    WochentageZeigen();
}

// Works from the stored row, not from the controls. The edit is cleared first, so a row of another
// type, or no row at all, leaves no wage of the previous one behind.
void TF_Zeitplanung::LohnZeigen()
{
    ui.E_LohnTotal->clear();
    const data::Dataset* q = Zeitplanung().FDQ;
    if (!q || !q->isOpen() || q->isEmpty() || !TextGleich(q->findField(feld::ZPL_Typ)->asString(), GeleisteteArbeitszeit))
        return;
    const int ID = q->findField(feld::ZPL_MABID)->asInteger();
    const double Start =
        PlanungsMoment(q->findField(feld::ZPL_VonDatum_Zahl)->asInteger(), q->findField(feld::ZPL_VonZeit)->asString());
    const double Ende =
        PlanungsMoment(q->findField(feld::ZPL_BisDatum_Zahl)->asInteger(), q->findField(feld::ZPL_BisZeit)->asString());
    // Calculated again instead of taken from the computed columns, because those do not hold the
    // mark and message for an incomplete wage.
    const TLohnErgebnis l = LohnFuerZeitraumBerechnen(ID, Start, Ende, EntlohnungLesen(ID, Start, Ende));
    ui.E_LohnTotal->setText(FestkommaText(l.Lohn, 2));
    // The amount is already shown when the message appears; the user sees the incomplete wage
    // together with its reason.
    if (l.Unvollstaendig)
        ui::DialogService::information(l.Meldung);
}

// Changes the visibility only; the ticks in the list remain when the weekly box is switched off.
void TF_Zeitplanung::WochentageZeigen()
{
    ui.CLB_Wochentage->setVisible(ui.CB_Woechentlich->isChecked());
}

// Checks the period once the user has really left the four controls that make it up. It runs from
// a timer, so the state is asked for afresh here.
void TF_Zeitplanung::ZeitraumPruefen()
{
    for (const QWidget* w : std::initializer_list<const QWidget*>{ui.DTP_VonDatum, ui.DTP_EndDatum, ui.CoB_VonZeit,
                                                                  ui.CoB_EndZeit})
        if (w->hasFocus())
            return;
    // An open list or calendar holds the focus itself, so the test above does not notice that the
    // user is still in the field.
    if (ui.CoB_VonZeit->view()->isVisible() || ui.CoB_EndZeit->view()->isVisible() || ui.DTP_VonDatum->popupVisible()
        || ui.DTP_EndDatum->popupVisible())
        return;
    if (Zeitplanung().AQ != AQ_Neu && Zeitplanung().AQ != AQ_Aendern)
        return;
    const TPlanungsEintrag e = Eintrag();
    // An entry without an end day is still open, and there is no period to judge.
    if (e.BisTag <= 0)
        return;
    const TRegelAntwort a = ZeitraumPlausibilitaetPruefen(e);
    if (a.Erlaubt)
        return;
    ui::DialogService::information(a.Meldung);
    // Sends the user back to the end time with its list open. Leaving it again starts the check
    // anew, so the message returns until the period is plausible or the editing ends.
    ui.CoB_EndZeit->setFocus();
    ui.CoB_EndZeit->showPopup();
}

// Only watches: the event goes on to the base class in every case, so the controls behave as
// usual.
bool TF_Zeitplanung::eventFilter(QObject* Objekt, QEvent* Event)
{
    // A list or calendar opening takes the focus without leaving the field.
    if (Event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason
        && (Objekt == ui.DTP_VonDatum || Objekt == ui.DTP_EndDatum || Objekt == ui.CoB_VonZeit || Objekt == ui.CoB_EndZeit))
        // Once the focus has settled: moving between the four is no leaving.
        QTimer::singleShot(0, this, [this] { ZeitraumPruefen(); });
    // Limited to editing, so that merely stepping through the controls of a shown record does not
    // put a date into them.
    if (Event->type() == QEvent::FocusIn && (Zeitplanung().AQ == AQ_Neu || Zeitplanung().AQ == AQ_Aendern))
        if (auto* p = qobject_cast<ui::DateTimePicker*>(Objekt))
            DatumsPickerHeuteWennLeer(p);
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

// Turns the rows of the list into report lines. Without an open dataset the report is prepared
// with no lines.
void TF_Zeitplanung::ReportVorbereitungen(bool EinMitarbeiter)
{
    QList<TArbeitszeitReportZeile> Zeilen;
    data::Dataset* q = Zeitplanung().FDQ;
    if (q && q->isOpen()) {
        // Rows may be fetched in blocks; without this the count below could cover only those
        // loaded so far.
        q->fetchAll();
        const auto Wert = [q](int Zeile, const QString& Feld) { return q->value(Zeile, q->fieldByName(Feld)->index()); };
        // Day numbers below 2 mean no date and give an empty text, in line with the pickers, where
        // a value up to 1 counts as empty.
        const auto Tagtext = [](int Tag) {
            return Tag < 2 ? QString() : ui::DateTimePicker::render(ui::DateTimePicker::fromDayNumber(Tag), u"ddd dd.MM.yyyy"_s);
        };
        // Names by employee ID, so each contact is read once however many entries it has. A
        // contact not found is kept as two empty values and is not looked for again.
        QHash<int, QVariantList> Namen;
        for (int i = 0; i < q->recordCount(); ++i) {
            const int ID = Wert(i, feld::ZPL_MABID).toInt();
            if (!Namen.contains(ID))
                Namen.insert(ID, KontaktWerteLesen(ID, {feld::KT_Vorname, feld::KT_Name}).value_or(QVariantList{{}, {}}));
            TArbeitszeitReportZeile z;
            z.Vorname = Namen[ID].value(0).toString();
            z.Name = Namen[ID].value(1).toString();
            z.VonDatum = Tagtext(Wert(i, feld::ZPL_VonDatum_Zahl).toInt());
            z.VonZeit = Wert(i, feld::ZPL_VonZeit).toString();
            z.BisDatum = Tagtext(Wert(i, feld::ZPL_BisDatum_Zahl).toInt());
            z.BisZeit = Wert(i, feld::ZPL_BisZeit).toString();
            // Only worked time is priced.
            if (TextGleich(Wert(i, feld::ZPL_Typ).toString(), GeleisteteArbeitszeit)) {
                // The same calculation as in the list. Lines of other types keep the default
                // amounts of the report line.
                const TGeleisteteZeit g = GeleisteteZeit(ID, Wert(i, feld::ZPL_VonDatum_Zahl).toInt(), z.VonZeit,
                                                         Wert(i, feld::ZPL_BisDatum_Zahl).toInt(), z.BisZeit);
                z.Minuten = g.Minuten;
                z.Stunden = g.Stunden;
                z.Lohn = g.Lohn;
                z.StundenLohn = g.StundenLohn;
                z.Berechnung = g.Berechnung;
            }
            Zeilen << z;
        }
    }
    // Made at the first output and then reused, each time with newly prepared lines.
    if (!Report_)
        Report_ = std::make_unique<TArbeitszeitReport>();
    Report_->Vorbereiten(Zeilen, EinMitarbeiter, TSuchFilter{});
}

void TF_Zeitplanung::ReportAusgeben(bool EinMitarbeiter, bool Drucken)
{
    // The report reads the dataset, so input not yet saved would be missing from it or appear half
    // finished.
    if (Zeitplanung().AQ == AQ_Neu || Zeitplanung().AQ == AQ_Aendern) {
        ui::DialogService::information(u"Bitte speichern Sie zunächst Ihre Änderungen."_s);
        return;
    }
    ReportVorbereitungen(EinMitarbeiter);
    report::Report& r = Report_->Report();
    // Used both for direct printing and by the preview's print command. It holds a reference to
    // the report, which Report_ keeps alive after this method has returned.
    const auto Ausdrucken = [&r] {
        report::PrinterSettings s;
        // Without settings nothing is printed and no message appears here; only a failed print
        // reports an error.
        if (!DruckerEinstellungenHolen(r.name, s, false))
            return;
        QString Fehler;
        if (!report::printReport(r, s, &Fehler))
            ui::DialogService::error(Fehler);
    };
    if (Drucken) {
        Ausdrucken();
        return;
    }
    // The preview belongs to the window: it goes with it, and the report outlives it.
    auto* v = new report::ReportPreview(r, this);
    // With a parent the preview would otherwise be embedded in this window; the flag makes it a
    // window of its own.
    v->setWindowFlag(Qt::Window);
    // Closing frees the preview at once; otherwise each one opened would stay in memory until this
    // window goes.
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->setObjectName(u"Vorschau_Arbeitszeit"_s);
    v->setPrintHandler(Ausdrucken);
    v->show();
}

} // namespace korv
