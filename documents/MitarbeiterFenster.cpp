/*
 * Edits employees and their wage lines on one form, handing a description of both tables to the
 * shared data form and adding the rules that description does not carry. The constructor reads the
 * description, fills the fixed lists, connects the signals and then finishes the description. A
 * click on an employee row refreshes the contact block and decides whether the short name may
 * still be edited, while saving meets the duplicate check and the contact requirement. The
 * employee table's state AQ tells the checks whether to compare with typed or stored values. The
 * time and contact helpers at namespace level work without this window.
 */
#include "documents/MitarbeiterFenster.h"

#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "controls/ZahlenEdits.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Zeitplanungsregeln.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/queries/PlanerAbfragen.h"
#include "masterdata/Kontakte.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Rechenfelder.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"

#include <QEvent>

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName TabMitarbeiter = tabelle::MITARBEITER;
constexpr TTabellenName TabEntlohnung = tabelle::ENTLOHNUNG;
// The length of MAB_Eigenschaften: more ticked properties cannot be stored.
constexpr int EigenschaftenLaenge = 500;

const QString KurznameHinweis =
    u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist hier ein kurzer Text "
    u"sinnvoll, den Sie nicht \"lange lesen\" sondern sofort \"erkennen\"."_s;
const QString KurznameGesperrtHinweis =
    u"Da diese Bezeichnung bereits in anderen Tabellen verwendet wird, können Sie sie hier nicht mehr ändern."_s;

// A typed time rewritten as "hh:mm", its item chosen when the list has it; a text that is no
// time stays as it is.
void UhrzeitUmschreiben(QComboBox* c)
{
    const QString t = c->currentText().trimmed();
    double Zeitpunkt = 0;
    QString Zeit;
    // Unusable input can show itself as false or as an exception. Both return before the combo is
    // touched, and the exception has to end here because Qt does not support one leaving a slot.
    try {
        if (!ZeitTextAufDatum(0, t, 0, Zeitpunkt, Zeit))
            return;
    } catch (const std::exception&) {
        return;
    }
    // findText compares the whole item, so "07:30" selects the list's half-hour item, while
    // "07:40" goes into the edit part without becoming an item.
    if (const int i = c->findText(Zeit); i >= 0)
        c->setCurrentIndex(i);
    else
        c->setEditText(Zeit);
}

// A computed column of the employee list: a value of the employee's contact.
TRechenfeld KontaktName(const QString& Feld, const QString& Titel, TFeldName KontaktFeld)
{
    return NamensRechenfeld(Feld, Titel, feld::MAB_Kontakt_ID, feld::KT_ID, KontaktFeld, 80);
}

double PickerTag(const ui::DateTimePicker* p)
{
    return p->value() > 1.0 ? std::floor(p->value()) : 0.0;
}

} // namespace

TF_Mitarbeiter::TF_Mitarbeiter()
{
    ui.setupUi(this);
    // Controls and lists are tied to fields by their names as text, so renaming a control in the
    // form needs the same change here; the compiler does not notice a mismatch.
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = TabMitarbeiter,
                                   .NamensTeil = u"Mitarbeiter"_s,
                                   .FocusControl = u"E_MAB_Kurzname"_s,
                                   // The other fields by their controls' names, "MAB_" after the kind.
                                   .Vorsatz = u"MAB_"_s,
                                   .Felder = {{.Feld = feld::MAB_Kontakt_ID, .Control = u"E_MAB_KontaktID"_s}},
                                   // The employee's contact by name beside its ID.
                                   .Rechenfelder = {KontaktName(u"MAB_Anrede"_s, u"Anrede"_s, feld::KT_Anrede),
                                                    KontaktName(u"MAB_Vorname"_s, u"Vorname"_s, feld::KT_Vorname),
                                                    KontaktName(u"MAB_Name"_s, u"Name"_s, feld::KT_Name)}}),
                      ZeilenTabelle(u"A_@@_Lohn"_s, u"B_Lohn_@@"_s,
                                    {.Tabelle = TabEntlohnung,
                                     .NamensTeil = u"Entlohnung"_s,
                                     .FocusControl = u"DTP_Lohn_GueltigAb"_s,
                                     .Felder = {{.Feld = feld::LOHN_AbDatum, .Control = u"DTP_Lohn_GueltigAb"_s},
                                                {.Feld = feld::LOHN_BisDatum, .Control = u"DTP_Lohn_GueltigBis"_s},
                                                {.Feld = feld::LOHN_Stundenlohn, .Control = u"E_Lohn_Betrag"_s},
                                                {.Feld = feld::LOHN_WochenTage, .Control = u"CLB_Lohn_Wochentage"_s},
                                                {.Feld = feld::LOHN_UhrzeitVon, .Control = u"CoB_Lohn_UhrzeitVon"_s},
                                                {.Feld = feld::LOHN_UhrzeitBis, .Control = u"CoB_Lohn_UhrzeitBis"_s}},
                                     .StempelVorsatz = u"E_Lohn_"_s,
                                     .Rechenfelder = {TagRechenfeld(u"LOHN_AbDatum_Text"_s, u"ab Datum"_s, feld::LOHN_AbDatum, false),
                                                      TagRechenfeld(u"LOHN_BisDatum_Text"_s, u"Bis Datum"_s, feld::LOHN_BisDatum, false)}})},
         .Listen = {{.Control = u"CLB_MAB_Eigenschaften"_s,
                     .Bereich = u"Basis"_s,
                     .Schluessel = u"Basis_Mitarbeiter_Eigenschaften"_s,
                     .Zusammenfuehren = true}},
         .Menue = {.Anlegen = true, .HilfeKontext = 640},
         .HilfeKontext = 640});

    // The blank first item is the choice of no key; after it come the eight keys F5 to F12.
    ui.Cob_Kurzwahl->addItem(QString());
    for (int f = 5; f <= 12; ++f)
        ui.Cob_Kurzwahl->addItem(u"F"_s + QString::number(f));
    // Empty: from or to midnight.
    for (QComboBox* c : {ui.CoB_Lohn_UhrzeitVon, ui.CoB_Lohn_UhrzeitBis}) {
        c->addItem(QString());
        c->addItems(UhrzeitenImTakt(30));
        // lineEdit() is null for a combo that cannot be edited, so both boxes must stay editable
        // in the form. The pointer is captured by value because the loop variable is gone when the
        // edit is left.
        connect(c->lineEdit(), &QLineEdit::editingFinished, this, [c] { UhrzeitUmschreiben(c); });
    }
    // Tag % 7 + 1 turns 1 to 7 into 2, 3, 4, 5, 6, 7, 1, so the day that WochentagKurz numbers 1
    // ends up last in the list.
    for (int Tag = 1; Tag <= 7; ++Tag)
        ui.CLB_Lohn_Wochentage->addCheckItem(WochentagKurz(Tag % 7 + 1));
    TastenfilterSetzen(ui.E_Lohn_Betrag, TasteNurDezimalzahl, true);

    ui.E_MAB_KontaktID->setRightButtonVisible(true);
    connect(ui.E_MAB_KontaktID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KontaktLookup(); });
    // The left button shows the contact in the contacts window, once there is one.
    ui.E_MAB_KontaktID->setLeftButtonVisible(true);
    // Starts disabled because the edit is still empty; the textChanged handler below switches it
    // from then on.
    ui.E_MAB_KontaktID->leftButton()->setEnabled(false);
    connect(ui.E_MAB_KontaktID, &ui::ButtonedEdit::leftButtonClicked, this,
            [this] { TFkontakte::Kontaktanzeigen(ui.E_MAB_KontaktID->text()); });
    // textChanged also fires when code sets the text, so an ID entered by the lookup refreshes the
    // button and the block just as typing does.
    connect(ui.E_MAB_KontaktID, &QLineEdit::textChanged, this, [this] {
        ui.E_MAB_KontaktID->leftButton()->setEnabled(!TextLeer(ui.E_MAB_KontaktID->text()));
        KontaktBlockZeigen();
    });
    // activated reports a choice by the user, not an index set by code, so loading a row into the
    // form does not start the key check.
    connect(ui.Cob_Kurzwahl, &QComboBox::activated, this, [this] { KurzwahlGewaehlt(); });
    connect(ui.CLB_MAB_Eigenschaften, &ui::CheckListBox::checkChanged, this,
            [this](int Index, bool An) { EigenschaftAngekreuzt(Index, An); });
    connect(ui.BzieldatumWeg, &QAbstractButton::clicked, this, [this] {
        // PickerTag reads 0.0 as no date, so LohnDatumGeaendert leaves an end removed here alone.
        ui.DTP_Lohn_GueltigBis->setValue(0.0);
        DatumsPickerFormatSetzen(ui.DTP_Lohn_GueltigBis, false);
    });
    // Once the date is complete: the field left, or a day picked in the calendar.
    connect(ui.DTP_Lohn_GueltigAb, &QAbstractSpinBox::editingFinished, this, [this] { LohnDatumGeaendert(false); });
    connect(ui.DTP_Lohn_GueltigBis, &QAbstractSpinBox::editingFinished, this, [this] { LohnDatumGeaendert(true); });
    // Both pickers are watched, though eventFilter fills in a day for the first valid day alone.
    for (ui::DateTimePicker* p : {ui.DTP_Lohn_GueltigAb, ui.DTP_Lohn_GueltigBis})
        p->installEventFilter(this);

    BeschreibungAbschliessen();
    // The list's column of the availability rule takes a short title; the long caption stays for
    // the check box and the messages.
    SpaltenTitelSetzen(Mitarbeiter().FDQ, feld::MAB_VerfuegbarkeitExplizit, u"Verfügbar"_s);
    // After the standard hints, which the creation sets.
    ui.CLB_MAB_Eigenschaften->setToolTip(
        MeldungMitWerten(u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s,
                         u"Eigenschaften"_s, u"/Stammdaten/Mitarbeiter"_s));
    ui.Cob_Kurzwahl->setToolTip(
        u"Mit der hier eingestellten Taste kann der Mitarbeiter mit einem Klick die Aufträge oder "
        u"Tagesgeschäfts-Vorfälle filtern, bei denen er \"zuständig\" ist."_s);
    ui.BzieldatumWeg->setToolTip(u"End-Datum entfernen"_s);
}

// Null means a blank name. A refusal or a failed query still returns the window, so a result that
// is not null does not prove that the employee is shown.
TF_Mitarbeiter* TF_Mitarbeiter::MitarbeiterAnzeigen(const QString& Kurzname)
{
    if (TextLeer(Kurzname))
        return nullptr;
    TF_Mitarbeiter* f = Fensterzeigen(false);
    // Asked before the query is changed, so a refusal leaves the list and the input as they were.
    if (f->ZeigenVerweigert())
        return f;
    data::Dataset* q = f->Mitarbeiter().FDQ;
    if (!q || !ZeilenNachSchluesselnAbfrage(*q, TabMitarbeiter, {feld::MAB_Kurzname}, {Kurzname.trimmed()}))
        return f;
    // A failure to open comes back as a text in the optional, not as an exception; an empty
    // optional means the list is open.
    if (const auto Fehler = AbfrageNeuOeffnen(*q, {})) {
        ui::DialogService::error(*Fehler);
        return f;
    }
    if (f->ui.DBG_Mitarbeiter->isVisible())
        f->ui.DBG_Mitarbeiter->setFocus();
    // Runs the grid's click handling from code, so the form takes over the found row as it does
    // after a real click.
    f->DBG_CellClick(f->Mitarbeiter(), 0);
    return f;
}

// The table is looked up in the description and dereferenced at once, so this is valid from
// BeschreibungLesen on.
TDatenfensterTabelle& TF_Mitarbeiter::Mitarbeiter()
{
    return *Kern().Tabelle(TabMitarbeiter);
}

TDatenfensterTabelle& TF_Mitarbeiter::Entlohnung()
{
    return *Kern().Tabelle(TabEntlohnung);
}

// Reads the query's current row and not the controls, so it still gives the old value while the
// user is typing. The checks for the short name and the shortcut key need that old value to
// recognise the employee's own entry.
QString TF_Mitarbeiter::Gespeichert(const QString& Feld) const
{
    const data::Dataset* q = Kern().Tabelle(TabMitarbeiter)->FDQ;
    if (!q || !q->isOpen() || q->isEmpty())
        return {};
    const data::Field* f = q->findField(Feld);
    return f ? f->asString() : QString();
}

void TF_Mitarbeiter::A_NeuExecute(TDatenfensterTabelle& T)
{
    // A short name locked by the shown employee's use is free again for a new one.
    if (T.Kopf && T.AQ != AQ_Neu)
        ui.E_MAB_Kurzname->setReadOnly(false);
    // The same command begins a new employee and stores it. The unlock above comes first and
    // applies to the beginning alone; when AQ is already AQ_Neu the short name keeps the state it
    // has.
    TDatenfensterForm::A_NeuExecute(T);
}

// False refuses the save, and the user has been told the reason by then. Wage lines pass without a
// check here.
bool TF_Mitarbeiter::NeuPruefen(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return true;
    const QString Kurzname = ui.E_MAB_Kurzname->text();
    bool ok = false;
    const int EigeneID = ui.E_MAB_KontaktID->text().trimmed().toInt(&ok);
    // The employee's own contact ID goes along so that the own row does not count as a duplicate
    // of itself. Editing the employee of contact 17 passes 17; a new employee, or an ID that is no
    // number, passes -1, which names no contact.
    const TRegelAntwort Doppelt =
        KurznameDoppeltPruefen(Kurzname, T.AQ == AQ_Neu || !ok ? -1 : EigeneID, MitarbeiterKurzLesen());
    if (!Doppelt.Erlaubt) {
        ui::DialogService::information(Doppelt.Meldung);
        return false;
    }
    // The contact is demanded when the employee is created. The message takes the field's caption
    // from its label, so the two stay in step.
    if (T.AQ == AQ_Neu && TextLeer(ui.E_MAB_KontaktID->text())) {
        ui::DialogService::information(MeldungMitWerten(
            u"Bitte wählen Sie mit dem rechten Button im Feld \"@@\" einen Kontakt aus, den Sie \"ein Mitarbeiter "
            u"werden\" soll.\r\nFalls Sie nichts auswählen können, legen Sie den Kontakt bitte zunächst im Fenster "
            u"\"Kontakte\" (Cockpit/Stammdaten) an."_s,
            ui.L_MAB_KontaktID->text()));
        return false;
    }
    return true;
}

void TF_Mitarbeiter::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (!T.Kopf)
        return;
    // Called here as well as from textChanged, because setting an equal text emits no signal and
    // the block would then not be read again.
    KontaktBlockZeigen();
    // The stored name is tested, not the edit, since other tables refer to the employee by it. A
    // changed name would no longer match those references.
    const bool Gesperrt = KurznameVerwendet(Gespeichert(feld::MAB_Kurzname));
    ui.E_MAB_Kurzname->setReadOnly(Gesperrt);
    // The hint is set for both outcomes, so the reason for a lock does not stay behind when the
    // next row is free.
    ui.E_MAB_Kurzname->setToolTip(Gesperrt ? KurznameHinweis + u"\r\n"_s + KurznameGesperrtHinweis : KurznameHinweis);
}

// Hours and minutes get two digits each: 485 gives "08:05". Nothing wraps at midnight, 1440 would
// give "24:00", so the argument should stay between 0 and 1439.
QString UhrzeitText(int Minuten)
{
    return u"%1:%2"_s.arg(Minuten / 60, 2, 10, QChar(u'0')).arg(Minuten % 60, 2, 10, QChar(u'0'));
}

// Takt must be above 0, as the loop advances by it. The end of the day is excluded: a step of 30
// gives 48 texts, the last of them "23:30".
QStringList UhrzeitenImTakt(int Takt)
{
    QStringList l;
    for (int m = 0; m < 24 * 60; m += Takt)
        l << UhrzeitText(m);
    return l;
}

void MitarbeiterKontaktZeigen(qint64 KontaktID, QLineEdit* Anrede, QLineEdit* Vorname, QLineEdit* Name,
                              QPlainTextEdit* Info)
{
    // Stays empty for an ID of 0 or below, and no query runs then.
    std::optional<QVariantList> w;
    if (KontaktID > 0)
        w = KontaktWerteLesen(KontaktID, {feld::KT_Anrede, feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1,
                                          feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort, feld::KT_Festnetz, feld::KT_Mobil,
                                          feld::KT_EMail});
    // The index is the position in the field list above: 0 to 2 are salutation, first name and
    // name, 3 to 9 address, phones and mail. A reordered list needs new indices below. Without a
    // result W gives empty text, so nothing of the employee shown before remains.
    const auto W = [&w](int i) { return w && i < w->size() ? w->at(i).toString() : QString(); };
    Anrede->setText(W(0));
    Vorname->setText(W(1));
    Name->setText(W(2));
    Info->setPlainText(w ? MitarbeiterKontaktInfo({W(3), W(4), W(5), W(6), W(7), W(8), W(9)}).replace(u"\r\n"_s, u"\n"_s)
                         : QString());
}

void TF_Mitarbeiter::KontaktBlockZeigen()
{
    // toLongLong returns 0 for empty text or text that is no number, which clears the block
    // instead of reporting an error.
    MitarbeiterKontaktZeigen(ui.E_MAB_KontaktID->text().trimmed().toLongLong(), ui.E_MAB_Anrede, ui.E_MAB_Vorname,
                             ui.E_MAB_Name, ui.M_MAB_Kontaktinfo);
}

void TF_Mitarbeiter::KontaktLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::KT_ID;
    P.Anzeigefelder = {feld::KT_Vorname, feld::KT_Name, feld::KT_Geburtstag};
    P.SortFeld1 = feld::KT_Name;
    P.SortFeld2 = feld::KT_Vorname;
    P.Filter = {{feld::KT_Vorname, ui.E_MAB_Kurzname->text().trimmed(), {feld::KT_Name}}};
    // The lookup writes the chosen ID into the edit, whose textChanged then fills the contact
    // block, so the result needs no handling here.
    xFelderLookup(ui.E_MAB_KontaktID, nullptr, P);
}

void TF_Mitarbeiter::KurzwahlGewaehlt()
{
    // In search mode a key that is already taken is a proper search value, so nothing is checked.
    // Without the focus, the choice did not come from the user at this box.
    if (Mitarbeiter().AQ == AQ_Suchen || !ui.Cob_Kurzwahl->hasFocus())
        return;
    // A new employee has no stored row, so the typed name identifies them. For an existing one the
    // stored name is used, because the edit may hold a rename that is not saved yet.
    const QString Eigener = Mitarbeiter().AQ == AQ_Neu ? ui.E_MAB_Kurzname->text() : Gespeichert(feld::MAB_Kurzname);
    const TRegelAntwort a = KurzwahlPruefen(ui.Cob_Kurzwahl->currentText(), Eigener, MitarbeiterKurzLesen());
    if (a.Erlaubt)
        return;
    ui::DialogService::information(a.Meldung);
    // Takes the refused choice back: to the blank item for a new employee, to the stored key for
    // an existing one.
    ComboBoxEintragWaehlen(ui.Cob_Kurzwahl, Mitarbeiter().AQ == AQ_Neu ? QString() : Gespeichert(feld::MAB_Kurzwahl),
                           true);
}

void TF_Mitarbeiter::EigenschaftAngekreuzt(int Index, bool An)
{
    // The tick is already set when the signal arrives, so the measured text includes it. A text of
    // 500 characters still passes, 501 does not.
    if (!An || CheckListeAlsText(ui.CLB_MAB_Eigenschaften, true).size() <= EigenschaftenLaenge)
        return;
    // A signal caused by this unticking arrives with An false and returns at the test above, so
    // the handler does not call itself in a loop.
    ui.CLB_MAB_Eigenschaften->setChecked(Index, false);
    ui::DialogService::information(
        u"Die Kapazität des Tabellenfeldes ist erreicht. Mehr Einträge können nicht markiert werden."_s);
}

void TF_Mitarbeiter::LohnDatumGeaendert(bool Bis)
{
    ui::DateTimePicker* Von = ui.DTP_Lohn_GueltigAb;
    ui::DateTimePicker* BisP = ui.DTP_Lohn_GueltigBis;
    // Nothing moves while one of the dates is open or the end is not before the start. Equal days
    // are a valid range of one day.
    if (PickerTag(BisP) <= 0 || PickerTag(Von) <= 0 || PickerTag(BisP) >= PickerTag(Von))
        return;
    // The date the user did not touch follows the one they set.
    ui::DateTimePicker* Folgt = Bis ? Von : BisP;
    // With a start on day 10 and an end on day 5: if the user set the end, the start becomes 5; if
    // they set the start, the end becomes 10.
    Folgt->setValue(PickerTag(Bis ? BisP : Von));
    DatumsPickerFormatSetzen(Folgt, true);
}

bool TF_Mitarbeiter::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Event->type() == QEvent::FocusIn)
        if (auto* p = qobject_cast<ui::DateTimePicker*>(Objekt);
            // Only the first valid day starts as today: an empty "bis" is an open-ended line, which
            // passing through its picker must not end today.
            p && p == ui.DTP_Lohn_GueltigAb && (Entlohnung().AQ == AQ_Neu || Entlohnung().AQ == AQ_Aendern))
            DatumsPickerHeuteWennLeer(p);
    // The event is passed on also after a day was filled in, so the picker still gets its focus
    // and the form base its own filtering.
    return TDatenfensterForm::eventFilter(Objekt, Event);
}

} // namespace korv
