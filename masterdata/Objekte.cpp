/*
 * Sets up the data window for the WSOBJEKTE table and its lookups. The constructor describes
 * table, special field binding, choice lists and menu in one structure, connects the buttons of
 * the edits, and then has the description completed. The lookup methods only fill a parameter set
 * and hand it to xFelderLookup together with the edit concerned. Other windows can open a given
 * record through ObjektAnzeigen.
 */
#include "masterdata/Objekte.h"

#include "controls/business/KontaktControls.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/business/Kontakte.h"
#include "controls/GridListen.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Farbauswahl.h"
#include "shell/dialoge/Lookup.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {
// The placeholders are filled in order, first what can be edited, then the path in the settings:
// "Bauarten können Sie in "Globale Einstellungen"/Auftragswesen/Objekte bearbeiten und neu
// eintragen."
const QString BauartHinweis = u"@@ können Sie in \"Globale Einstellungen\"@@ bearbeiten und neu eintragen."_s;
} // namespace

TF_WSobjekte::TF_WSobjekte()
{
    ui.setupUi(this);
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = tabelle::WSOBJEKTE,
                                   .FocusControl = u"Cob_Bauart1"_s,
                                   .Felder = {{.Feld = feld::WSO_MietobjektID, .Control = u"E_MietobjetID"_s}}})},
         .Listen = {{u"Cob_Bauart1"_s, u"Basis"_s, u"Basis_WSO_Bauart1"_s, u"Basis_WSO_Bauart1_Beliebig"_s},
                    {u"Cob_Bauart2"_s, u"Basis"_s, u"Basis_WSO_Bauart2"_s, u"Basis_WSO_Bauart2_Beliebig"_s}},
         .Menue = {.Anlegen = true, .HilfeKontext = 1500}});
    Menue = BeschriebenesMenue();
    // The index is looked up from the page, so reordering the tabs in the form does no harm.
    ui.PC->setTabVisible(ui.PC->indexOf(ui.TS_Historie), false);

    for (ui::ButtonedEdit* e : {ui.E_Marke, ui.E_Modell, ui.E_Farbe, ui.E_Kennzeichen}) {
        e->setRightButtonVisible(true);
        // The four edits share one handler; e is captured by value, as the loop variable is gone
        // when the button is clicked.
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { WertLookup(e); });
    }
    ui.E_Farbe->setLeftButtonVisible(true);
    connect(ui.E_Farbe, &ui::ButtonedEdit::leftButtonClicked, this, [this] { FarbeWaehlen(); });
    ui.E_KontaktID->setRightButtonVisible(true);
    connect(ui.E_KontaktID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KontaktLookup(); });
    ui.E_MietobjetID->setRightButtonVisible(true);
    connect(ui.E_MietobjetID, &ui::ButtonedEdit::rightButtonClicked, this, [this] { MietobjektLookup(); });
    connect(ui.BKundeNullen, &QAbstractButton::clicked, this, [this] { ui.E_KontaktID->clear(); });
    // Runs when the entry is finished, not on each keystroke, so no town is looked up for a
    // half-typed postcode.
    connect(ui.E_KontaktPLZ, &QLineEdit::editingFinished, this, [this] {
        OrtZurPLZ(this, ui.E_KontaktPLZ, ui.E_KontaktOrt, nullptr, nullptr);
    });

    BeschreibungAbschliessen();
    // After the standard hints, which the creation sets.
    const QString Hinweis = MeldungMitWerten(BauartHinweis, u"Bauarten"_s, u"/Auftragswesen/Objekte"_s);
    ui.Cob_Bauart1->setToolTip(Hinweis);
    ui.Cob_Bauart2->setToolTip(Hinweis);
}

TF_WSobjekte* TF_WSobjekte::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_WSobjekte>(FormImHintergrund);
}

// Expects the ID as text and returns nullptr, without opening the window, when it is not a whole
// number or is negative: "12a" and "-3" are refused, 0 is accepted. Callers have to check the
// result.
TF_WSobjekte* TF_WSobjekte::ObjektAnzeigen(const QString& IDtext)
{
    bool ok = false;
    const qint64 Id = TextTrimmen(IDtext).toLongLong(&ok);
    if (!ok || Id < 0)
        return nullptr;
    TF_WSobjekte* f = Fensterzeigen(false);
    // Passes the parsed number instead of the original text, so " 007 " arrives as "7".
    f->DatensatzMitIdZeigen(QString::number(Id));
    return f;
}

// Searched, shown and sorted column are the same, so the user picks from values of the very field
// being edited. The last branch takes any other edit as the Kennzeichen; an edit added to the
// constructor's loop needs a branch of its own here.
void TF_WSobjekte::WertLookup(ui::ButtonedEdit* Edit)
{
    QString Feld;
    if (Edit == ui.E_Marke)
        Feld = feld::WSO_Marke;
    else if (Edit == ui.E_Modell)
        Feld = feld::WSO_Modell;
    else if (Edit == ui.E_Farbe)
        Feld = feld::WSO_Farbe;
    else
        Feld = feld::WSO_Kennzeichen;
    TxFelderLookupParameter P;
    P.LookupFeld = Feld;
    P.Anzeigefelder = {Feld};
    P.SortFeld1 = Feld;
    xFelderLookup(Edit, nullptr, P);
}

// What already stands in the contact fields of the window is passed on as the filter, so a name or
// town typed there narrows the search; the lookup is tied to the edit holding the contact's ID.
void TF_WSobjekte::KontaktLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::KT_ID;
    P.Anzeigefelder = {feld::KT_Vorname, feld::KT_Name, feld::KT_Adresse1, feld::KT_Adresse2, feld::KT_PLZ, feld::KT_Ort};
    P.SortFeld1 = feld::KT_Name;
    P.SortFeld2 = feld::KT_Vorname;
    P.Filter = {{feld::KT_Vorname, ui.E_KontaktVorname->text(), {}},
                {feld::KT_Name, ui.E_KontaktName->text(), {}},
                {feld::KT_Adresse1, ui.E_KontaktAdresse1->text(), {}},
                {feld::KT_Adresse2, ui.E_KontaktAdresse2->text(), {}},
                {feld::KT_PLZ, ui.E_KontaktPLZ->text(), {}},
                {feld::KT_Ort, ui.E_KontaktOrt->text(), {}}};
    xFelderLookup(ui.E_KontaktID, nullptr, P);
}

void TF_WSobjekte::MietobjektLookup()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::MIO_ID;
    P.Anzeigefelder = {feld::MIO_In_GruppeID, feld::MIO_Bezeichnung, feld::MIO_Kennzeichen, feld::MIO_Kurztext};
    P.SortFeld1 = feld::MIO_ID;
    // Only rental objects themselves, no groups of them.
    P.Filter = {{feld::MIO_Gruppe, u"false"_s, {}}};
    xFelderLookup(ui.E_MietobjetID, nullptr, P);
}

// Nothing comes back here; the dialog is given the edit itself to work with.
void TF_WSobjekte::FarbeWaehlen()
{
    TF_Farbauswahl::Fensterzeigen(ui.E_Farbe);
}

} // namespace korv
