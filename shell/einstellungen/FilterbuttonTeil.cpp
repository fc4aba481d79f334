/*
 * Lets the user set up the numbered filter buttons of each program area and holds the result as
 * key and value pairs in Werte_ until saving. NachDemLesen wires the controls, fills their lists,
 * loads the pairs and shows them. Later a control's signal leads to WertSetzen, which changes the
 * pairs, and then to FilterButtons_InSG_eintragen, which redraws grid and controls from them.
 * Because redrawing writes into the value box that also reports edits, Fuellt_ marks that phase.
 * NachDemSpeichern stores the pairs, deletes stored keys that are gone and refreshes the buttons
 * in open windows of the areas noted in GeaenderteBereiche_.
 */
#include "shell/einstellungen/FilterbuttonTeil.h"

#include "controls/ControlAdapter.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Feldnamen.h"
#include "core/Log.h"
#include "controls/StringGrids.h"
#include "core/TextVergleich.h"
#include "database/settings/Einstellungen.h"
#include "database/queries/Einstellungsabfragen.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/StringGrid.h"
#include "shell/Rahmen.h"
#include "shell/dialoge/WertDialogSG.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Stands first in every list of FilterButtonFelder; MoeglicheFilterButtonFelderEintragen relies on
// that place when it cuts the entry off with mid(1).
const QString Hinweistext = u"Hinweistext"_s;
// The choice that means no value: FilterButtonWert_Eintragen turns it into an empty string, which
// removes the pair.
const QString LeerFilterbuttonTeil = u"[leer]"_s;

// Returns the database fields an area offers and puts into Extras further choices that are already
// display texts. The two stay apart because only the fields are sent through FeldAnzeigeNamen.
QStringList FelderZuCode(const QString& Code, QStringList& Extras)
{
    // Builds numbered field names with both ends included: Reihe("KT_Merkmal", 1, 6) gives
    // KT_Merkmal1 to KT_Merkmal6.
    auto Reihe = [](const QString& Praefix, int von, int bis) {
        QStringList l;
        for (int i = von; i <= bis; ++i)
            l << Praefix + QString::number(i);
        return l;
    };
    if (Code == u"AN") {
        Extras = {u"Angebot Brutto"_s};
        return {feld::ANG_Bereich,         feld::ANG_Zustand,         feld::ANG_Ueberschrift,   feld::ANG_Annehmer,
                feld::ANG_MitarbeiterZustaendig, feld::ANG_Objekt_Bauart1, feld::ANG_Objekt_Bauart2,
                feld::ANG_Objekt_Bauart3,  feld::ANG_Objekt_Marke,    feld::ANG_Kunde_Name,     feld::ANG_Kunde_PLZ,
                feld::ANG_Kunde_Ort,       feld::ANG_Kunde_Festnetz,  feld::ANG_Kunde_Mobil};
    }
    if (Code == u"AU") {
        Extras = {u"Auftrag Brutto"_s};
        return {feld::WSA_Bereich,        feld::WSA_Zustand,        feld::WSA_Prio,          feld::WSA_Aufgabe,
                feld::WSA_EigeneAuftragsNr, feld::WSA_Annehmer,     feld::WSA_MitarbeiterZustaendig,
                feld::WSA_Berechner,      feld::WSA_Objekt_Bauart1, feld::WSA_Objekt_Bauart2, feld::WSA_Objekt_Bauart3,
                feld::WSA_Objekt_Marke,   feld::WSA_Kunde_Name,     feld::WSA_Kunde_PLZ,     feld::WSA_Kunde_Ort,
                feld::WSA_Kunde_Festnetz, feld::WSA_Kunde_Mobil,    feld::WSA_RechnungsID};
    }
    if (Code == u"DR") {
        Extras = {};
        return {feld::DRH_Bereich,          feld::DRH_Zustand,    feld::DRH_MitarbeiterZustaendig,
                feld::DRH_Herkunft_Bereich, feld::DRH_Kunde_Name2, feld::DRH_Kunde_PLZ, feld::DRH_Kunde_Ort};
    }
    if (Code == u"TG") {
        Extras = {u"Lieferant"_s, u"Brutto total"_s};
        return {feld::TG_Bereich,       feld::TG_Typ,           feld::TG_Zustand,       feld::TG_Prio,
                feld::TG_MitarbeiterZustaendig, feld::TG_Ansprechpartner, feld::TG_ArtText_Eigen1,
                feld::TG_Hersteller,    feld::TG_Menge,         feld::TG_AufpreisTyp,   feld::TG_AufpreisText,
                feld::TG_Kunde_Name,    feld::TG_Kunde_PLZ,     feld::TG_Kunde_Ort,     feld::TG_Kunde_Festnetz,
                feld::TG_Kunde_Mobil,   feld::TG_KundeWeissBescheid, feld::TG_AnrufenWennFertig,
                feld::TG_HerkunftBereich, feld::TG_ErledigenBis_DT};
    }
    if (Code == u"AR") {
        Extras = {u"Artikelgruppe"_s, u"Hauptlieferant"_s};
        return QStringList{feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_Bezeichnung3, feld::ART_Hersteller,
                           feld::ART_OriginalNr}
               + Reihe(u"ART_Eigenschaft"_s, 1, 12) + QStringList{u"ART_Streichpreis"_s};
    }
    if (Code == u"KT") {
        Extras = {u"Job Name 1"_s, u"Job Name 2"_s, u"Job PLZ"_s, u"Job Ort"_s, u"Job Bundesland"_s, u"Job BDL"_s,
                  u"Blacklist E-Mail"_s, u"Blacklist E-Mail Job"_s};
        return QStringList{feld::KT_Anrede,     feld::KT_Vorname,    feld::KT_Name,        feld::KT_Festnetz,
                           feld::KT_Mobil,      feld::KT_EMail,      feld::KT_Adresse1,    feld::KT_Adresse2,
                           feld::KT_PLZ,        feld::KT_Ort,        feld::KT_Bundesland,  feld::KT_Land,
                           feld::KT_Info,       feld::KT_Info_Diskret, feld::KT_Job_KontaktID, feld::KT_Job_Festnetz,
                           feld::KT_Job_Mobil,  feld::KT_Job_EMail,  feld::KT_Rg_Anrede,   feld::KT_Rg_Name1,
                           feld::KT_Rg_Name2,   feld::KT_Rg_Adresse1, feld::KT_Rg_Adresse2, feld::KT_Rg_PLZ,
                           feld::KT_Rg_Ort,     feld::KT_Rg_Bundesland, feld::KT_Rg_Land}
               + Reihe(u"KT_Merkmal"_s, 1, 6)
               + QStringList{feld::KT_KeineKontaktaufnahme, feld::KT_NichtKontaktieren, feld::KT_LetzteMailingAktion,
                             feld::KT_Kundentyp, feld::KT_Branche, feld::KT_JobTitel};
    }
    if (Code == u"MA") {
        Extras = {u"Start Datum"_s, u"Ziel Datum"_s};
        return {feld::MIH_Zustand,    feld::MIH_Tour_Typ,     feld::MIH_Aufgabe,      feld::MIH_Start_Zeit,
                feld::MIH_Start_Ort,  feld::MIH_Standardtour, feld::MIH_Bereich,      feld::MIH_Kunde_ID,
                feld::MIH_Kunde_Name, feld::MIH_Kunde_PLZ,    feld::MIH_Kunde_Ort,    feld::MIH_Kunde_Festnetz,
                feld::MIH_Kunde_Mobil, feld::MIH_Kunde_EMail, feld::MIH_Fahrer,       feld::MIH_Fahrzeug_Zug,
                feld::MIH_Fahrzeug_Trailer, feld::MIH_Guide,  feld::MIH_Info,         feld::MIH_Anzahl_Fuhren,
                feld::MIH_Partner,    feld::MIH_Partner_Ausfuehrung, feld::MIH_RECHNUNGSID};
    }
    // An unknown code clears Extras as well, so FilterButtonFelder then offers the hint text
    // alone.
    Extras = {};
    return {};
}

// The code of a group's control: the two characters after the first "_" of its name.
QString CodeVon(const QObject* c)
{
    // "Cob_TG_Filterbuttons_Sort1" has its first "_" at index 3, so mid(4, 2) gives "TG". A null
    // object or a name without "_" gives an empty code, on which FilterButtonWert_Eintragen stops.
    const QString n = c ? c->objectName() : QString();
    const qsizetype p = n.indexOf(u'_');
    return p < 0 ? QString() : n.mid(p + 1, 2);
}

// The part a control edits: the text after the last "_" of its name.
QString TeilVon(const QObject* c)
{
    const QString n = c ? c->objectName() : QString();
    // "CB_TG_Filterbuttons_sichtbar" gives "sichtbar", which becomes the last piece of the key.
    // Without any "_" lastIndexOf returns -1 and the whole name is taken.
    return n.mid(n.lastIndexOf(u'_') + 1);
}

} // namespace

// The one list of areas that the loops here run over. The code selects controls, keys and fields,
// the caption is searched for in window titles, and the table supplies the value proposals. A
// further area needs an entry here, a branch in FelderZuCode and controls named with its code.
const QList<TFilterButtonBereich>& FilterButtonBereiche()
{
    static const QList<TFilterButtonBereich> b{
        {u"TG"_s, u"Tagesgeschäft"_s, tabelle::TAGESGESCHAEFT},  {u"KT"_s, u"Kontakte"_s, tabelle::KONTAKTE},
        {u"AN"_s, u"Angebote"_s, tabelle::ANGEBOT},              {u"AU"_s, u"Aufträge"_s, tabelle::AUFTRAG},
        {u"DR"_s, u"Debitoren-Rechnungen"_s, tabelle::DEBRECHHEAD}, {u"MA"_s, u"Mietauftrag"_s, tabelle::MIETHEAD},
        {u"AR"_s, u"Artikel"_s, tabelle::ARTIKEL},
    };
    return b;
}

// Code "TG", number "03" and part "Sort1" give "FBW_TG03_Sort1". FilterButtons_InSG_eintragen
// takes keys apart by the same pattern, so the two must change together.
QString FilterButtonKey(const QString& Code, const QString& Nummer, const QString& Teil)
{
    return u"FBW_"_s + Code + Nummer + u"_"_s + Teil;
}

QStringList FilterButtonFelder(const QString& Code)
{
    QStringList Extras;
    QStringList l{Hinweistext};
    // FelderZuCode fills Extras while the loop's range is evaluated, so Extras is ready for the
    // return below. Fields that share a display name appear once, since the name is all the user
    // can choose by. For "AN" that makes at most 16 entries: the hint, 14 fields and one extra.
    for (const QString& c : FeldAnzeigeNamen(FelderZuCode(Code, Extras))) {
        if (!l.contains(c))
            l << c;
    }
    return l + Extras;
}

template <typename T>
T* TFilterbuttonTeil::Teil(const QString& Vorlage, const QString& Code) const
{
    if (!Fenster_)
        return nullptr;
    // Control names are written for the area TG and turned into those of another area:
    // "Cob_TG_FilterButton_Nr" with "AU" becomes "Cob_AU_FilterButton_Nr". A control that is
    // missing or not of type T gives null, so callers have to test the result.
    return qobject_cast<T*>(WinControlNachName(QString(Vorlage).replace(u"TG"_s, Code), Fenster_));
}

QString TFilterbuttonTeil::Nummer(const QString& Code) const
{
    auto* Nr = Teil<QComboBox>(u"Cob_TG_FilterButton_Nr"_s, Code);
    // Without a number box or a selection the first button counts as chosen, so keys always get a
    // number.
    return Nr && !Nr->currentText().isEmpty() ? Nr->currentText() : u"01"_s;
}

void TFilterbuttonTeil::Einrichten(QWidget* Fenster)
{
    // Both NachDemLesen and NachDemSpeichern come through here. Leaving early for a known window
    // keeps the signals from being connected twice, which would run each reaction twice.
    if (Fenster_ == Fenster)
        return;
    // Has to be set before the first Teil call, which finds nothing without a window.
    Fenster_ = Fenster;
    for (const TFilterButtonBereich& b : FilterButtonBereiche()) {
        const QString Code = b.Code;
        if (auto* Nr = Teil<QComboBox>(u"Cob_TG_FilterButton_Nr"_s, Code)) {
            if (Nr->count() == 0) {
                // Numbers are padded to two digits, "01" to "10", because this text goes into the
                // keys unchanged.
                for (int i = 1; i <= 10; ++i)
                    Nr->addItem(QString::asprintf("%02d", i));
                Nr->setCurrentIndex(0);
            }
            // Connected after the box is filled, so that filling it does not redraw. From here on
            // each change of the number, by the user or by code, shows the values of the newly
            // chosen button.
            QObject::connect(Nr, &QComboBox::currentIndexChanged, Nr,
                             [this, Code](int) { FilterButtons_InSG_eintragen(Code); });
        }
        if (auto* SG = Teil<ui::StringGrid>(u"SG_TG_Filterbuttons"_s, Code)) {
            SG->setColumnCount(2);
            // Row 0 carries the headings as ordinary cells; values start at row 1, which is why
            // GridGeklickt turns away smaller rows.
            SG->setRowCount(1);
            SG->setRowTexts(0, {u"Feld"_s, u"Wert"_s});
            SG->setSelectionBehavior(QAbstractItemView::SelectRows);
            SG->setEditTriggers(QAbstractItemView::NoEditTriggers);
            QObject::connect(SG, &QTableWidget::cellClicked, SG,
                             [this, Code](int r, int) { GridGeklickt(Code, r); });
        }
        // clicked and activated report only what the user does. The redraw can therefore set these
        // controls with setChecked and setCurrentIndex without its values coming back as edits.
        if (auto* CB = Teil<QCheckBox>(u"CB_TG_Filterbuttons_sichtbar"_s, Code))
            QObject::connect(CB, &QCheckBox::clicked, CB, [this, CB] { FilterButtonWert_Eintragen(CB); });
        for (const QString& n : {u"Cob_TG_Filterbuttons_UserFilter"_s, u"Cob_TG_Filterbuttons_Sort1"_s,
                                 u"Cob_TG_Filterbuttons_Sort2"_s})
            if (auto* co = Teil<QComboBox>(n, Code))
                QObject::connect(co, &QComboBox::activated, co, [this, co](int) { FilterButtonWert_Eintragen(co); });
        if (auto* B = Teil<QAbstractButton>(u"B_TG_FilterButton_Bildindex"_s, Code))
            QObject::connect(B, &QAbstractButton::clicked, B, [this, B] { FilterButtonWert_Eintragen(B); });
        if (auto* Feld = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code))
            QObject::connect(Feld, &QComboBox::activated, Feld, [this, Code](int) { FeldGewaehlt(Code); });
        if (auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code)) {
            Wert->setEditable(true);
            // Unlike activated, editTextChanged also fires when the program writes the text.
            // Fuellt_ tells the two apart, so only text from the user reaches WertGeaendert.
            QObject::connect(Wert, &QComboBox::editTextChanged, Wert, [this, Code](const QString&) {
                if (!Fuellt_)
                    WertGeaendert(Code);
            });
        }
    }
}

void TFilterbuttonTeil::NachDemLesen(QWidget* Fenster)
{
    // The order matters: the controls are found only once the window is set, the field box can
    // select a stored field only if its list is filled, and the grids need the loaded pairs.
    Einrichten(Fenster);
    MoeglicheFilterButtonFelderEintragen();
    FilterButtonWerteLesen();
    for (const TFilterButtonBereich& b : FilterButtonBereiche())
        FilterButtons_InSG_eintragen(b.Code);
}

void TFilterbuttonTeil::MoeglicheFilterButtonFelderEintragen()
{
    for (const TFilterButtonBereich& b : FilterButtonBereiche()) {
        const QStringList Felder = FilterButtonFelder(b.Code);
        // A user filter or a sort order needs a field: the hint is no choice there.
        QStringList Auswahl = Felder.mid(1);
        Auswahl.prepend(LeerFilterbuttonTeil);
        // Keeps the box silent while its list is replaced. QSignalBlocker accepts a null pointer,
        // so an area without this box does no harm here.
        const QSignalBlocker r1(Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, b.Code));
        if (auto* f = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, b.Code)) {
            f->clear();
            f->addItems(Felder);
            // Adding entries to an emptied box can select the first one; -1 makes sure that no
            // field looks chosen.
            f->setCurrentIndex(-1);
        }
        for (const QString& n : {u"Cob_TG_Filterbuttons_UserFilter"_s, u"Cob_TG_Filterbuttons_Sort1"_s,
                                 u"Cob_TG_Filterbuttons_Sort2"_s})
            if (auto* co = Teil<QComboBox>(n, b.Code)) {
                const QSignalBlocker r(co);
                co->clear();
                co->addItems(Auswahl);
                co->setCurrentIndex(-1);
            }
    }
}

// Replaces the working copy with the stored entries. Edits then change Werte_ alone, and nothing
// is written back before FilterButtonWerteSpeichern.
void TFilterbuttonTeil::FilterButtonWerteLesen()
{
    Werte_.clear();
    try {
        for (const TFilterButtonEintrag& e : FilterButtonEintraegeLesen())
            Werte_.append({e.Key, e.Wert});
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"FilterButtonWerteLesen: "_s + QString::fromUtf8(e.what()), true);
    }
}

int TFilterbuttonTeil::EintragIndex(const QString& Key) const
{
    // Ignores case, so a key stored in other capitals is updated instead of being added a second
    // time.
    for (int i = 0; i < Werte_.size(); ++i)
        if (Werte_[i].Feld.compare(Key, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Sets, adds or removes one pair. An empty value removes it, so Werte_ gains no empty values here;
// on saving, the missing key is what causes its stored row to be deleted.
void TFilterbuttonTeil::WertSetzen(const QString& Key, const QString& Wert)
{
    const int i = EintragIndex(Key);
    LogZeileSchreiben(u"FilterButtonWert_Eintragen  Arrindex: "_s + QString::number(i), true, 3);
    if (i >= 0) {
        if (Wert.isEmpty())
            Werte_.removeAt(i);
        else
            Werte_[i].Wert = Wert;
    } else if (!Wert.isEmpty()) {
        Werte_.append({Key, Wert});
    }
    // Filter-button edits are unsaved changes like any other: closing asks before discarding.
    if (Bearbeitet)
        Bearbeitet();
}

void TFilterbuttonTeil::BildZeigen(const QString& Code, const QString& Wert)
{
    auto* Im = Teil<QLabel>(u"Im_TG_FilterButton_Bildindex"_s, Code);
    if (!Im)
        return;
    bool ok = false;
    const int n = TextTrimmen(Wert).toInt(&ok);
    // Text that is no number, the empty string included, gives a null icon and clears the label.
    // The redraw uses that with QString() to reset the picture.
    const QIcon Bild = ok ? ProgFuncBild(n) : QIcon();
    if (Bild.isNull())
        Im->clear();
    else
        Im->setPixmap(Bild.pixmap(24, 24));
    // The property holds the number only while a picture is shown; setting an invalid QVariant
    // removes a dynamic property again.
    Im->setProperty("Bildindex", ok && !Bild.isNull() ? QVariant(n) : QVariant());
}

// Rebuilds the grid and the controls of one area from Werte_ for the button number now chosen.
// AusWertBox is true when the call comes from typing in the value box, whose text must then not be
// reset.
void TFilterbuttonTeil::FilterButtons_InSG_eintragen(const QString& Code, bool AusWertBox)
{
    auto* SG = Teil<ui::StringGrid>(u"SG_TG_Filterbuttons"_s, Code);
    auto* CB = Teil<QCheckBox>(u"CB_TG_Filterbuttons_sichtbar"_s, Code);
    auto* Feld = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code);
    auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code);
    // While the user types a value, the value box keeps what is typed.
    const bool WertFokus = AusWertBox || (Wert && Wert->hasFocus());
    // From here to the end, text written into the value box is not an edit. Without the mark
    // setEditText would store the value again and start another redraw.
    Fuellt_ = true;
    // Everything is reset first, because the loop below touches only controls that have a pair;
    // the others would keep showing the previous button's values.
    if (!WertFokus) {
        if (CB)
            CB->setChecked(false);
        BildZeigen(Code, QString());
        for (const QString& n : {u"Cob_TG_Filterbuttons_UserFilter"_s, u"Cob_TG_Filterbuttons_Sort1"_s,
                                 u"Cob_TG_Filterbuttons_Sort2"_s, u"Cob_TG_Filterbuttons_Feld"_s})
            if (auto* co = Teil<QComboBox>(n, Code))
                co->setCurrentIndex(-1);
        if (Wert) {
            Wert->setCurrentIndex(-1);
            Wert->setEditText(QString());
        }
    }
    if (SG) {
        // Cutting back to the heading row drops the old values before the loop appends the current
        // ones.
        SG->setRowCount(1);
        SG->setRowTexts(0, {u"Feld"_s, u"Wert"_s});
    }
    const QString Praefix = u"FBW_"_s + Code + Nummer(Code);
    for (const TFilterButtonWerte& e : std::as_const(Werte_)) {
        // For button 01 of TG the prefix is "FBW_TG01", 8 characters long. "FBW_TG01_Sort1"
        // passes, as index 8 holds "_", and mid(9) gives "Sort1". The length test comes before
        // at(), which must not be called with an index past the end.
        if (!e.Feld.startsWith(Praefix, Qt::CaseInsensitive) || e.Feld.size() <= Praefix.size()
            || e.Feld.at(Praefix.size()) != u'_')
            continue;
        const QString Teilname = e.Feld.mid(Praefix.size() + 1);
        if (SG) {
            SG->setRowCount(SG->rowCount() + 1);
            SG->setRowTexts(SG->rowCount() - 1, {Teilname, e.Wert});
        }
        if (TextGleich(Teilname, u"sichtbar"_s)) {
            if (CB && TextGleich(e.Wert, u"ja"_s))
                CB->setChecked(true);
        } else if (TextGleich(Teilname, u"Bildindex"_s)) {
            BildZeigen(Code, e.Wert);
        } else if (TextGleich(Teilname, u"UserFilter"_s) || TextGleich(Teilname, u"Sort1"_s)
                   || TextGleich(Teilname, u"Sort2"_s)) {
            ComboBoxEintragWaehlen(Teil<QComboBox>(u"Cob_TG_Filterbuttons_"_s + Teilname, Code), e.Wert, true);
        } else if (Feld && Feld->findText(Teilname, Qt::MatchFixedString) >= 0) {
            Feld->setCurrentIndex(Feld->findText(Teilname, Qt::MatchFixedString));
            if (Wert && !WertFokus) {
                Wert->setEditText(e.Wert);
                if (!e.Wert.isEmpty())
                    Wert->setEnabled(true);
            }
        }
    }
    Fuellt_ = false;
}

void TFilterbuttonTeil::Filterbuttons_BereichsAenderung(const QString& Code)
{
    // The codes are kept in one string, each closed by "|", such as "TG|AN|". The separator makes
    // the search match a complete entry, and a code already noted is not added again.
    if (TextTrimmen(Code).isEmpty() || GeaenderteBereiche_.contains(Code + u"|"_s))
        return;
    GeaenderteBereiche_ += Code + u"|"_s;
}

// Common handler of the check box, the choice boxes and the picture button. The control's name
// gives area and part, its adapter type decides how the new value is obtained, and the redraw
// follows once the pair is set.
void TFilterbuttonTeil::FilterButtonWert_Eintragen(QWidget* c)
{
    const QString Code = CodeVon(c);
    const QString TeilName = TeilVon(c);
    if (Code.isEmpty())
        return;
    const QString Key = FilterButtonKey(Code, Nummer(Code), TeilName);
    QString Neu;
    const TControlAdapter& Adapter = ControlAdapterVon(c);
    if (Adapter.Typ() == TControltyp::cob) {
        Neu = Adapter.Text(c);
        if (Neu == LeerFilterbuttonTeil) {
            // The box is emptied as well, so it shows no selection instead of "[leer]".
            Adapter.Leeren(c);
            Neu.clear();
        }
    } else if (Adapter.Typ() == TControltyp::cb) {
        // Both states are stored as text. An unticked box gives "Nein", not an empty string, so
        // its pair remains.
        Neu = WertIstWahr(Adapter.Lesen(c).Wert) ? u"Ja"_s : u"Nein"_s;
        Filterbuttons_BereichsAenderung(Code);
    } else {
        Filterbuttons_BereichsAenderung(Code);
        // The present picture is looked up first, since it is both handed to the dialog and the
        // value kept when nothing is chosen.
        const int i = EintragIndex(Key);
        const QString Bisher = i >= 0 ? Werte_[i].Wert : QString();
        TF_WertDialogSG* D = TF_WertDialogSG::FensterErzeugen(1, u'V', QString(), QString());
        if (!D)
            return;
        D->WertDialogSG_Ergebnis = Bisher;
        if (QScreen* Schirm = D->screen()) {
            const QRect r = Schirm->availableGeometry();
            // The dialog opens at the mouse's horizontal position and takes nearly the full screen
            // height. With a usable area from 0 to 1040 it starts at 10 and is 940 high, which
            // leaves 90 below.
            D->setGeometry(QCursor::pos().x(), r.top() + 10, D->width(), r.height() - 100);
        }
        const QString Wahl = D->Zeigen();
        // A cancelled choice keeps the picture, as does a click beside the pictures.
        Neu = Wahl.isEmpty() || Wahl == u"-1" ? Bisher : Wahl;
    }
    WertSetzen(Key, Neu);
    FilterButtons_InSG_eintragen(Code);
}

// Runs on every change of the typed text, so entering "Ort" stores "O", "Or" and "Ort" in turn
// under the same key. Deleting the text removes the pair.
void TFilterbuttonTeil::WertGeaendert(const QString& Code)
{
    auto* Feld = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code);
    auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code);
    // Without a chosen field the value belongs to nothing.
    if (!Feld || !Wert || TextTrimmen(Feld->currentText()).isEmpty())
        return;
    WertSetzen(FilterButtonKey(Code, Nummer(Code), Feld->currentText()), Wert->currentText());
    FilterButtons_InSG_eintragen(Code, true);
}

// Prepares the value box for a newly chosen field: first its stored value or nothing, then the
// proposals, then the focus. The proposals come second because BisherigeWerteEintragen keeps the
// text it finds in the box.
void TFilterbuttonTeil::FeldGewaehlt(const QString& Code)
{
    auto* SG = Teil<ui::StringGrid>(u"SG_TG_Filterbuttons"_s, Code);
    auto* Feld = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code);
    auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code);
    if (!Feld || !Wert)
        return;
    const int z = SG ? StringGridZeileFinden(SG, Feld->currentText(), 0) : -1;
    // Row 0 is the heading and -1 means not found, so only a larger row holds a value of this
    // field.
    if (z > 0) {
        GridGeklickt(Code, z);
    } else {
        // The previous field's text is removed under the mark; otherwise the change would be
        // recorded for the field just chosen.
        Fuellt_ = true;
        Wert->setCurrentIndex(-1);
        Wert->setEditText(QString());
        Fuellt_ = false;
    }
    // GridGeklickt gives the focus only to an enabled box, so the box is enabled here and gets the
    // focus at the end in either case.
    Wert->setEnabled(true);
    BisherigeWerteEintragen(Code);
    Wert->setFocus();
}

void TFilterbuttonTeil::BisherigeWerteEintragen(const QString& Code)
{
    auto* Feld = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code);
    auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code);
    if (!Feld || !Wert)
        return;
    // clear() also empties the edit line, so the text is saved here and put back after the list is
    // filled.
    const QString Text = Wert->currentText();
    Fuellt_ = true;
    Wert->clear();
    const QString Caption = Feld->currentText();
    // The hint text is free wording and no table field, so it gets no proposals.
    if (Caption != Hinweistext) {
        Wert->addItems({u"[Mit Inhalt]"_s, u"[Ohne Inhalt]"_s});
        QString Tabelle;
        for (const TFilterButtonBereich& b : FilterButtonBereiche())
            if (b.Code == Code)
                Tabelle = b.Tabelle;
        try {
            for (const QString& w : VorhandeneFeldwerte(Tabelle, Caption)) {
                // Blank values and the two states ERLEDIGT and GEBUCHT are not proposed, but the
                // user can still type them.
                if (TextTrimmen(w).isEmpty() || TextGleich(w, u"ERLEDIGT"_s) || TextGleich(w, u"GEBUCHT"_s))
                    continue;
                Wert->addItem(w);
            }
        } catch (const std::exception& e) {
            // If the query fails, the two bracketed entries stay in the list and the box remains
            // usable for typing.
            LogFehlerSchreiben(u"BisherigeWerteEintragen: "_s + QString::fromUtf8(e.what()), true);
        }
    }
    // The first entry added may have been selected and so have replaced the text; the selection is
    // removed before the saved text returns.
    Wert->setCurrentIndex(-1);
    Wert->setEditText(Text);
    Fuellt_ = false;
}

// Takes the user from a grid row to the place where it is edited. Parts with a control of their
// own only get the focus there, as the redraw has already set them; a field row is loaded into the
// field and value boxes.
void TFilterbuttonTeil::GridGeklickt(const QString& Code, int Zeile)
{
    auto* SG = Teil<ui::StringGrid>(u"SG_TG_Filterbuttons"_s, Code);
    if (!SG || Zeile < 1 || Zeile >= SG->rowCount())
        return;
    const QString Feld = SG->cell(Zeile, 0);
    const struct {
        const char16_t* Teil;
        const char16_t* Control;
    } Steuer[] = {
        {u"Userfilter", u"Cob_TG_Filterbuttons_UserFilter"}, {u"Sort1", u"Cob_TG_Filterbuttons_Sort1"},
        {u"Sort2", u"Cob_TG_Filterbuttons_Sort2"},           {u"sichtbar", u"CB_TG_Filterbuttons_sichtbar"},
        {u"Bildindex", u"B_TG_FilterButton_Bildindex"},
    };
    for (const auto& s : Steuer)
        if (TextGleich(Feld, QString::fromUtf16(s.Teil))) {
            if (QWidget* w = Teil<QWidget>(QString::fromUtf16(s.Control), Code))
                w->setFocus();
            return;
        }
    auto* FeldBox = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Feld"_s, Code);
    auto* Wert = Teil<QComboBox>(u"Cob_TG_Filterbuttons_Wert"_s, Code);
    // The boxes only repeat what the row already holds, so loading them must not count as an edit.
    Fuellt_ = true;
    if (FeldBox)
        FeldBox->setCurrentIndex(FeldBox->findText(Feld, Qt::MatchFixedString));
    if (Wert)
        Wert->setEditText(SG->cell(Zeile, 1));
    Fuellt_ = false;
    if (Wert && Wert->isEnabled())
        Wert->setFocus();
}

// Writes the working copy and returns the keys that failed; an empty list means success. One
// failure does not stop the rest.
QStringList TFilterbuttonTeil::FilterButtonWerteSpeichern()
{
    QStringList Fehlgeschlagen;
    // The values are written before the old rows go: a failure on the way leaves the earlier
    // buttons, never none.
    for (const TFilterButtonWerte& e : std::as_const(Werte_))
        if (!SQL_update_ConfigAll(u"Basis"_s, e.Feld, e.Wert, Tdatentyp::s, false))
            Fehlgeschlagen << e.Feld;
    QList<TFilterButtonEintrag> Gespeichert;
    try {
        // The stored keys are read again to find those without a pair in Werte_. If that fails,
        // Gespeichert stays empty, so nothing is deleted, and "FBW_" in the result reports the
        // failure.
        Gespeichert = FilterButtonEintraegeLesen();
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"FilterButtonWerteSpeichern: "_s + QString::fromUtf8(e.what()), true);
        Fehlgeschlagen << u"FBW_"_s;
    }
    for (const TFilterButtonEintrag& e : std::as_const(Gespeichert))
        if (EintragIndex(e.Key) < 0 && !SQL_Delete_ConfigAll(u"Basis"_s, e.Key))
            Fehlgeschlagen << e.Key;
    return Fehlgeschlagen;
}

// Sets the filter buttons anew in open windows whose title contains the area's caption, provided
// the area is noted as changed. For "AN" these are windows with "Angebote" in the title and
// buttons whose names begin with "BB_Filter_AN". The settings window itself is left out.
void TFilterbuttonTeil::FilterButtonsDerFensterEinstellen(const QString& CaptionText, const QString& Code)
{
    for (QWidget* Form : QApplication::topLevelWidgets()) {
        if (!Form->isWindow() || Form == Fenster_)
            continue;
        LogZeileSchreiben(u"Form: "_s + Form->windowTitle(), true, 3);
        if (!Form->windowTitle().contains(CaptionText, Qt::CaseInsensitive)
            || !GeaenderteBereiche_.contains(Code + u"|"_s))
            continue;
        for (QAbstractButton* BB : Form->findChildren<QAbstractButton*>())
            if (BB->objectName().startsWith(u"BB_Filter_"_s + Code, Qt::CaseInsensitive)) {
                LogZeileSchreiben(u"Filterbutton einstellen..."_s, true, 3);
                FilterButton_Einstellen(BB, true);
            }
    }
}

bool TFilterbuttonTeil::NachDemSpeichern(QWidget* Fenster)
{
    Einrichten(Fenster);
    const QStringList Fehler = FilterButtonWerteSpeichern();
    for (const TFilterButtonBereich& b : FilterButtonBereiche())
        FilterButtonsDerFensterEinstellen(b.Caption, b.Code);
    // Cleared only after the loop over all areas, which still reads it; the next save then starts
    // with no area noted.
    GeaenderteBereiche_.clear();
    // Open windows are refreshed even if single keys failed. The user sees the failed keys before
    // false goes back to the caller.
    if (!Fehler.isEmpty()) {
        ui::DialogService::warning(u"Folgende Einstellungen der Filter-Buttons konnten nicht gespeichert werden:\r\n"_s
                                   + Fehler.join(u"\r\n"_s));
        return false;
    }
    return true;
}

} // namespace korv
