/*
 * Runs the window for rental price lines, with one row table for dated prices and one for
 * surcharges per site. The constructor describes the tables to the base form and connects the
 * controls that depend on each other. Whether a price line is a fixed price steers which units are
 * offered, which controls are visible and what a new price row stores. The site of a surcharge has
 * no bound control: AufpreisortGewaehlt() writes its number into the form record and
 * AufpreisortZeigen() shows it. After a price line is written, open windows that list price lines
 * are refilled.
 */
#include "rental/MietpreislinienFenster.h"

#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Mietpreislinien.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Rechenfelder.h"
#include "database/queries/Datenbankzugriff.h"
#include "database/datenfenster/Feldwerte.h"
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"
#include "database/queries/MietstammdatenListen.h"
#include "database/queries/MietstammdatenPreislinienAbfragen.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/Listenkopie.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpressionValidator>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Starts with a line break because it is appended to NameHinweis in the tooltip of a locked name.
const QString NameGesperrtMietpreislinienFenster =
    u"\r\nDa diese Bezeichnung bereits in anderen Tabellen verwendet wird, können Sie sie hier nicht mehr ändern."_s;
const QString NameHinweis = u"Unter dieser Bezeichnung taucht der Datensatz in anderen Tabellen auf.\r\nDeshalb ist "
                            u"hier ein kurzer Text sinnvoll, den Sie nicht \"lange lesen\" sondern sofort \"erkennen\"."_s;
// Joins area and name in the grid column and in the combo box, and is searched for again when a
// choice is taken apart. All these places must use this one constant, or no site is found any
// more.
const QString OrtTrenner = u" | "_s;

// Also used on combo boxes of other windows, see AktualisierungMPL_InAnderenFenstern().
void ListeFuellenMietpreislinienFenster(QComboBox* Box, const QStringList& Eintraege, bool LeerZuerst)
{
    // Refilled behind the user's back: the window takes it for no edit.
    const QSignalBlocker Sperre(Box);
    ComboBoxFuellen(Box, Eintraege, true, LeerZuerst);
}

// The surcharge's site as the site list names it: its area and name (both looked up by the
// engine) joined by " | "; empty without a site.
void AufpreisOrtTextBerechnen(data::Dataset& Q)
{
    // The name alone decides whether there is a site. Area "Nord" and name "Hafen" give "Nord |
    // Hafen"; an empty area still leaves the separator in front of the name.
    const QString Name = DatensatzFeldText(Q, u"MPLaufpreis_Ort_Name"_s);
    DatensatzFeldSetzen(Q, u"MPLaufpreis_Ort_Text"_s,
                        Name.isEmpty() ? QString()
                                       : DatensatzFeldText(Q, u"MPLaufpreis_Ort_Bereich"_s) + OrtTrenner + Name);
}

} // namespace

// The widgets must exist before the description, which takes ui.DBG_Mietpreislinien, and before
// the connections. The label is set once at the end, since no signal has announced the first unit.
TFmietpreislinien::TFmietpreislinien()
{
    ui.setupUi(this);
    // Control names are plain ASCII literals here. The empty name given for MPLaufpreis_OrtID
    // means that no control is bound to that field.
    const auto F = [](TFeldName Feld, const char* Control) {
        return TFeldBeschreibung{.Feld = Feld, .Control = QString::fromLatin1(Control)};
    };
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::MIETPREISLINIEN,
                                   .FocusControl = u"EBeschreibung"_s,
                                   .Felder = {F(feld::MPL_Text, "EBeschreibung"), F(feld::MPL_inaktiv, "CBinaktiv"),
                                              F(feld::MPL_Festpreis, "CB_MPL_Festpreis"),
                                              F(feld::MPL_UStBezeichnung, "Cob_UST_Bezeichnung")}}),
                      ZeilenTabelle(u"A_@@_Details"_s, u"Bzeile@@"_s,
                                    {.Tabelle = tabelle::MIETPREISLINIENDETAILS,
                                     .FocusControl = u"Epreis"_s,
                                     .Felder = {F(feld::MPLdetails_AbDatum, "DTP_MPLdetails_GueltigAb"),
                                                F(feld::MPLdetails_BisDatum, "DTP_MPLdetails_GueltigBis"),
                                                F(feld::MPLdetails_Preis, "Epreis"),
                                                F(feld::MPLdetails_AbMietbeginn, "CB_MPLdetails_abMietbeginn"),
                                                F(feld::MPLdetails_ab_Einheit, "EabEinheiten"),
                                                F(feld::MPLdetails_Einheit, "CobEinheit"),
                                                F(feld::MPLdetails_Wochentage, "CLB_MPLdetails_Wochentage"),
                                                F(feld::MPLdetails_Abzug_Ungenutzt, "E_Abzug_Ungenutzt")},
                                     .ZeilenSchluesselSetzen = true,
                                     .Rechenfelder = {TagRechenfeld(u"MPLdetails_abDatum_Text"_s, u"gültig ab"_s,
                                                                feld::MPLdetails_AbDatum, false),
                                                      TagRechenfeld(u"MPLdetails_BisDatum_Text"_s, u"gültig bis"_s,
                                                                feld::MPLdetails_BisDatum, false)}}),
                      ZeilenTabelle(u"A_@@_AufpreisOrt"_s, u"B_Aufpreis_@@"_s,
                                    {.Tabelle = tabelle::MIETPREISLINIENAUFPREISORT,
                                     .FocusControl = u"E_AufpreisOrt_Betrag"_s,
                                     .Felder = {F(feld::MPLaufpreis_AbDatum, "DTP_AufpreisOrt_GueltigAb"),
                                                F(feld::MPLaufpreis_BisDatum, "DTP_AufpreisOrt_GueltigBis"),
                                                F(feld::MPLaufpreis_Preis, "E_AufpreisOrt_Betrag"),
                                                F(feld::MPLaufpreis_NurStartOrt, "CB_AufpreisOrt_NurEinsetzen"),
                                                F(feld::MPLaufpreis_OrtID, "")},
                                     .ZeilenSchluesselSetzen = true,
                                     // The site by its area and name, not by its number.
                                     .Spalten = {u"MPLaufpreis_Ort_Text"_s, feld::MPLaufpreis_AbDatum,
                                                 feld::MPLaufpreis_BisDatum, feld::MPLaufpreis_Preis,
                                                 feld::MPLaufpreis_NurStartOrt, u"MPLaufpreis_LastChange_DT"_s,
                                                 u"MPLaufpreis_LastChange_User"_s},
                                     .Rechenfelder = {TagRechenfeld(u"MPLaufpreis_AbDatum_Text"_s, u"Gültig ab"_s,
                                                                feld::MPLaufpreis_AbDatum, false),
                                                      TagRechenfeld(u"MPLaufpreis_BisDatum_Text"_s, u"gültig bis"_s,
                                                                feld::MPLaufpreis_BisDatum, false),
                                                      NamensRechenfeld(u"MPLaufpreis_Ort_Bereich"_s, u"Bereich"_s, feld::MPLaufpreis_OrtID, feld::ES_ID, feld::ES_Bereich),
                                                      NamensRechenfeld(u"MPLaufpreis_Ort_Name"_s, u"Name"_s, feld::MPLaufpreis_OrtID, feld::ES_ID, feld::ES_Name),
                                                      {.Feld = u"MPLaufpreis_Ort_Text"_s,
                                                       .Titel = u"Einsatzstelle"_s,
                                                       .Laenge = 103}},
                                     .Berechnen = AufpreisOrtTextBerechnen})},
         .Seitensteuerung = u"PCpreislinien"_s,
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 730,
                   .Eintraege = {ListeKopierenEintrag(u"AngezeigteMietpreislinieninZwischenablage1"_s,
                                                      u"Angezeigte Mietpreislinien in die Zwischenablage kopieren"_s,
                                                      ui.DBG_Mietpreislinien)}},
         .HilfeKontext = 730});

    // Prices: decimal numbers, a minus sign allowed at the start.
    auto* Zahl = new QRegularExpressionValidator(QRegularExpression(u"-?[0-9]*[,.]?[0-9]*"_s), this);
    // One validator serves the three edits. It accepts "-12,5", "12.5" and an empty text but not
    // "1.234,50", since only one comma or point is allowed.
    ui.Epreis->setValidator(Zahl);
    ui.E_Abzug_Ungenutzt->setValidator(Zahl);
    ui.E_AufpreisOrt_Betrag->setValidator(Zahl);
    // Takes the symbol from a fixed German locale, so it does not change with the regional
    // settings of the computer.
    ui.L_NachlassWaehrung->setText(QLocale(QLocale::German, QLocale::Germany).currencySymbol());
    ui.L_Wochentage->setText(u"Nur gültig an Wochentagen\r\n(alle leer -> gilt für alle)"_s);
    // toggled is also emitted when the program sets the box, so the controls follow a loaded
    // record as well as a click.
    connect(ui.CB_MPL_Festpreis, &QCheckBox::toggled, this,
            [this](bool an) { ControlsEinAusBlenden_AbhaengigVonFestpreis(an); });
    connect(ui.CobEinheit, &QComboBox::currentTextChanged, this, [this] { LabeltextChecken(); });
    // Tested on leaving the edit or pressing Enter, so the user is not interrupted by a message
    // halfway through typing.
    connect(ui.EabEinheiten, &QLineEdit::editingFinished, this, [this] { AbAnzahlVerlassen(); });
    connect(ui.BzieldatumWeg, &QAbstractButton::clicked, this, [this] {
        ui.DTP_MPLdetails_GueltigBis->setFocus();
        ui.DTP_MPLdetails_GueltigBis->clear();
    });
    // activated is emitted for a choice by the user only. Showing a stored site by setting the
    // index must not write into the form record.
    connect(ui.Cob_Aufpreisort_Einsatzstelle, &QComboBox::activated, this, [this] { AufpreisortGewaehlt(); });

    BeschreibungAbschliessen();
    ui.EBeschreibung->setToolTip(u"Name der Preislinie"_s);
    ui.Cob_Aufpreisort_Einsatzstelle->setToolTip(
        MeldungMitWerten(u"@@ können Sie im Fenster \"@@\" bearbeiten und hinzufügen."_s, u"Einsatzstellen"_s,
                         u"Einsatzstellen"_s));
    ui.CB_AufpreisOrt_NurEinsetzen->setToolTip(u"Häkchen setzen, wenn beim Aussetzen keine Kosten entstehen."_s);
    LabeltextChecken();
}

// Both return the table entry itself, so the overrides can recognise a table by comparing
// addresses.
TDatenfensterTabelle& TFmietpreislinien::Details() { return TabelleDerListe(ui.DBG_MietPreisliniendetails); }
TDatenfensterTabelle& TFmietpreislinien::AufpreisOrt() { return TabelleDerListe(ui.DBG_MietpreislinienAufpreisOrt); }

// The units are filled last, through the fixed-price method, because which units are on offer
// depends on the check box.
void TFmietpreislinien::ListenFuellen()
{
    ListeFuellenMietpreislinienFenster(ui.Cob_UST_Bezeichnung, UStBezeichnungenLesen(DatenbankHeute()), false);
    QStringList Tage;
    // Gives seven entries; the entry at position 0 belongs to day number 2 and the one at position
    // 6 to day number 8.
    for (int Tag = 2; Tag <= 8; ++Tag)
        Tage << WochentagKurz(Tag);
    ui.CLB_MPLdetails_Wochentage->setItems(Tage);
    QStringList Orte;
    // The texts must be built exactly as in AufpreisortZeigen(), which looks for them with an
    // exact match.
    for (const TEinsatzstelle& s : EinsatzstellenLesen())
        Orte << s.Bereich + OrtTrenner + s.Name;
    ListeFuellenMietpreislinienFenster(ui.Cob_Aufpreisort_Einsatzstelle, Orte, false);
    ControlsEinAusBlenden_AbhaengigVonFestpreis(ui.CB_MPL_Festpreis->isChecked());
}

// Hides what a fixed price has no use for and exchanges the list of units. It can be called again
// at any time with the same value, as the chosen unit is carried over.
void TFmietpreislinien::ControlsEinAusBlenden_AbhaengigVonFestpreis(bool PL_istFestpreis)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui.CLB_MPLdetails_Wochentage, ui.L_Wochentage, ui.EabEinheiten,
                                                      ui.L_ab, ui.L_ab1, ui.CB_MPLdetails_abMietbeginn,
                                                      ui.CobEinheit})
        w->setVisible(!PL_istFestpreis);
    // Remembered before clear() empties the box. If the new list lacks this unit, findText() gives
    // -1 and nothing is selected.
    const QString Einheit = ui.CobEinheit->currentText();
    // Keeps the clearing and refilling from reaching LabeltextChecken() through
    // currentTextChanged; a caller that needs the label brought up to date calls it afterwards, as
    // NachGridKlick() does.
    const QSignalBlocker Sperre(ui.CobEinheit);
    ui.CobEinheit->clear();
    ui.CobEinheit->addItems(PreislinienEinheiten(PL_istFestpreis));
    ui.CobEinheit->setCurrentIndex(ui.CobEinheit->findText(Einheit, Qt::MatchExactly));
}

void TFmietpreislinien::LabeltextChecken()
{
    // The qualification is needed: the unqualified name would find this member, which takes no
    // argument, and not the free function of the same name.
    ui.L_ab1->setText(korv::LabeltextChecken(ui.CobEinheit->currentText()));
}

// A refused text is replaced by the one the check supplies, after the message, so the rejected
// input does not stay in the edit.
void TFmietpreislinien::AbAnzahlVerlassen()
{
    const TAbAnzahl a = AbAnzahlPruefen(ui.EabEinheiten->text());
    if (a.Antwort.Erlaubt)
        return;
    ui::DialogService::information(a.Antwort.Meldung);
    ui.EabEinheiten->setText(a.Text);
}

// Does nothing if the widget is not a ui::DateTimePicker, since the cast then yields null.
void TFmietpreislinien::GueltigAbHeute(QWidget* Picker)
{
    if (auto* p = qobject_cast<ui::DateTimePicker*>(Picker)) {
        p->setValue(DatenbankHeute());
        DatumsPickerFormatSetzen(p, true);
    }
}

// Both starts and saves a new record, depending on the mode it finds. Values to be saved have to
// be set before the base call, values for a fresh entry after it.
void TFmietpreislinien::A_NeuExecute(TDatenfensterTabelle& T)
{
    const bool Speichert = T.AQ == AQ_Neu;
    if (T.Kopf && !Speichert) {
        // A click on a price line in use may have locked the name; a new one must be free to get
        // its own.
        ui.EBeschreibung->setReadOnly(false);
        ui.EBeschreibung->setToolTip(u"Name der Preislinie"_s);
    }
    if (&T == &Details() && Speichert && ui.CB_MPL_Festpreis->isChecked()) {
        // A fixed price holds per piece whatever the time: from the first unit, without unit.
        const TFestpreisWerte w = FestpreisZeileWerte();
        // The controls for these two values are hidden for a fixed price, so whatever they still
        // hold is overwritten just before the row is stored.
        ui.EabEinheiten->setText(w.Ab);
        ui.CobEinheit->setCurrentIndex(ui.CobEinheit->findText(w.Einheit, Qt::MatchExactly));
    }
    TDatenfensterForm::A_NeuExecute(T);
    // Today is proposed only if this call has really started an entry; after a save, or if the
    // base did not enter the new mode, the dates stay as they are.
    if (!Speichert && T.AQ == AQ_Neu) {
        if (&T == &Details())
            GueltigAbHeute(ui.DTP_MPLdetails_GueltigAb);
        else if (&T == &AufpreisOrt())
            GueltigAbHeute(ui.DTP_AufpreisOrt_GueltigAb);
    }
}

// The base cannot fill the site box, as no field is bound to it. The site is therefore shown here,
// and only once the change has begun.
void TFmietpreislinien::A_AendernExecute(TDatenfensterTabelle& T)
{
    TDatenfensterForm::A_AendernExecute(T);
    if (&T == &AufpreisOrt() && T.AQ == AQ_Aendern)
        AufpreisortZeigen();
}

// Only the price line itself appears in lists of other windows; its prices and surcharges do not.
void TFmietpreislinien::NachSchreiben(const TDatenfensterTabelle& T, TAktionsRolle)
{
    if (T.Kopf)
        AktualisierungMPL_InAnderenFenstern();
}

void TFmietpreislinien::NachGridKlick(const TDatenfensterTabelle& T)
{
    if (T.Kopf) {
        // The units come first, because the label is derived from the unit selected after the
        // refill.
        ControlsEinAusBlenden_AbhaengigVonFestpreis(ui.CB_MPL_Festpreis->isChecked());
        LabeltextChecken();
        // Orders, objects and the price line's own rows find it by its name.
        const data::Dataset* q = T.FDQ;
        const QString Name = q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::MPL_Text)->asString() : QString();
        // The usage query is spared for an empty name, which also covers the case without an open
        // row; the name then stays editable.
        const bool Gesperrt = !TextLeer(Name) && PreislinienNameVerwendet(Name);
        ui.EBeschreibung->setReadOnly(Gesperrt);
        ui.EBeschreibung->setToolTip(Gesperrt ? NameHinweis + NameGesperrtMietpreislinienFenster : NameHinweis);
    } else if (&T == &Details()) {
        LabeltextChecken();
    } else if (&T == &AufpreisOrt()) {
        AufpreisortZeigen();
    }
}

// Translates the chosen text back into a site number. If no site matches, the form record keeps
// the number it had.
void TFmietpreislinien::AufpreisortGewaehlt()
{
    const QString Text = ui.Cob_Aufpreisort_Einsatzstelle->currentText();
    const qsizetype i = Text.indexOf(OrtTrenner);
    const QString Bereich = i < 0 ? QString() : Text.left(i);
    // Split at the first separator: in "Nord | Hafen" it is found at 4, so the area is the first 4
    // characters and the name starts at 4 + 3 = 7. A text without separator counts as a name with
    // an empty area.
    const QString Name = i < 0 ? Text : Text.mid(i + OrtTrenner.size());
    for (const TEinsatzstelle& s : EinsatzstellenLesen())
        if (s.Bereich == Bereich && s.Name == Name) {
            ControlRecWertSetzen(Kern().FormRecArr, feld::MPLaufpreis_OrtID, s.ID, true);
            return;
        }
}

// Takes the number from the stored row. Without a row it is 0, and if no site has the number the
// index stays -1 and the box shows no selection.
void TFmietpreislinien::AufpreisortZeigen()
{
    const data::Dataset* q = AufpreisOrt().FDQ;
    const int ID = q && q->isOpen() && !q->isEmpty() ? q->fieldByName(feld::MPLaufpreis_OrtID)->asInteger() : 0;
    int Index = -1;
    for (const TEinsatzstelle& s : EinsatzstellenLesen())
        if (s.ID == ID)
            Index = ui.Cob_Aufpreisort_Einsatzstelle->findText(s.Bereich + OrtTrenner + s.Name, Qt::MatchExactly);
    const QSignalBlocker Sperre(ui.Cob_Aufpreisort_Einsatzstelle);
    ui.Cob_Aufpreisort_Einsatzstelle->setCurrentIndex(Index);
}

// Reads the active price lines once and hands the same list to each matching window. Boxes are
// found by object name, so one that is renamed is passed over silently.
void TFmietpreislinien::AktualisierungMPL_InAnderenFenstern()
{
    // The other windows are found by their names: the price-line lists are all they share.
    const QStringList Preislinien = AktivePreislinienLesen();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (TextGleich(w->objectName(), u"FMietobjekt"_s)) {
            if (auto* c = w->findChild<QComboBox*>(u"CobPreislinie"_s))
                ListeFuellenMietpreislinienFenster(c, Preislinien, true);
            // The blank-first choice must agree with TFMietobjekt::ListenFuellen(): yes for the
            // object's own price line, no for that of a standard tour.
            if (auto* c = w->findChild<QComboBox*>(u"Cob_ZusatzPL"_s))
                ListeFuellenMietpreislinienFenster(c, Preislinien, false);
        } else if (TextGleich(w->objectName(), u"Fmiethead"_s)) {
            if (auto* c = w->findChild<QComboBox*>(u"CobPreislinie"_s))
                ListeFuellenMietpreislinienFenster(c, Preislinien, true);
        }
    }
}

} // namespace korv
