/*
 * Runs a window with two independent catalogue lists, rims and hubs, and a calculation page fed
 * from them. A chosen row travels from the lookup as a key in a hidden-purpose ID edit, is read
 * back from its table and copied into the calculation edits. Each change of those edits or of the
 * two combo boxes recomputes the lengths, so no method has to start the calculation itself. The
 * constructor describes the tables first, then fills and presets the controls, and connects the
 * signals last. The imports parse a whole file before they enter anything and then show the
 * changed catalogue afresh.
 */
#include "masterdata/Speichenlaenge.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "core/Fahrradrechner.h"
#include "controls/Fenster.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "controls/ZahlenEdits.h"
#include "controls/einstellungen/EinstellungsListen.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/RechnerAbfragen.h"
#include "masterdata/FahrradImport.h"
#include "masterdata/Katalogimport.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QMenu>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// An edit's number, 0 when it holds none.
double ZahlSpeichenlaenge(const QLineEdit* e)
{
    // EditZuFloat throws on text it can't turn into a number. The 0 returned instead counts as a
    // missing measure: it hides the result group in Ergebnis_ZeigenOderVerbergen and adds nothing
    // to the width in EinbaubreiteZeigen.
    try {
        return EditZuFloat(e);
    } catch (const std::exception&) {
        return 0.0;
    }
}

QString ZahlText(const data::Field* f)
{
    // A missing field and a NULL both give an empty text, not "0", so an unknown measure leaves
    // its edit empty.
    if (!f || f->isNull())
        return QString();
    // The format 'g' with 12 significant digits drops trailing zeros, and the point becomes a
    // comma: 622.0 gives "622" and 57.5 gives "57,5".
    QString t = QString::number(f->value().toDouble(), 'g', 12);
    t.replace(u'.', u',');
    return t;
}


// The catalogue row whose key the ID edit holds. Without one (the edit empty or the row gone)
// the edits of the chosen part are emptied, the result is hidden and nullptr is returned.
std::unique_ptr<data::Dataset> KatalogZeile(const QString& Tabelle, const QString& Schluessel, const QLineEdit* IdEdit,
                                            std::initializer_list<QLineEdit*> Teil, QWidget* Ergebnis)
{
    const QString Id = IdEdit->text().trimmed();
    // An empty edit reads nothing from the database. Text that is no number becomes key 0 through
    // toLongLong.
    std::unique_ptr<data::Dataset> q = Id.isEmpty() ? nullptr : KatalogZeileLesen(Tabelle, Schluessel, Id.toLongLong());
    // The caller owns the returned row. A null dataset and one without records both fall through
    // to the emptying below, so callers need to test for nullptr only.
    if (q && q->recordCount() > 0)
        return q;
    for (QLineEdit* e : Teil)
        e->clear();
    Ergebnis->hide();
    return nullptr;
}
} // namespace

TF_Speichenlaenge::TF_Speichenlaenge()
{
    ui.setupUi(this);
    // The two catalogues stand side by side, neither the head of the other. The window's menu
    // holds the imports, the labels and the help; the record actions are on the pages of their
    // catalogue.
    // Each has its own quick-search edit (E_Schnellsuche_Felgen, E_Schnellsuche_Naben).
    const auto Katalog = [](TTabellenName Tabelle, const QString& Teil, const QString& Wort,
                            QList<TFeldBeschreibung> Felder) {
        // Teil and Wort build the names that tie a table to its controls: "Felgen" and "Felge"
        // give "A_@@_Felgen", "B_Felgen_@@" and the focus control "E_FelgeHersteller". Renaming
        // one of these controls in the form breaks the tie without an error from the compiler.
        return KopfTabelle(u"A_@@_"_s + Teil, u"B_"_s + Teil + u"_@@"_s,
                           {.Tabelle = Tabelle,
                            .FocusControl = u"E_"_s + Wort + u"Hersteller"_s,
                            .Vorsatz = Wort,
                            .Felder = std::move(Felder)});
    };
    // The hub's measures are named by their short letters ("E_Nabe_FL" for NAB_Mass_FL).
    QList<TFeldBeschreibung> Nabenmasse{{.Feld = feld::NAB_Eigenschaften, .Control = u"CLB_NabeEigenschaften"_s}};
    const std::pair<TFeldName, QString> Masse[] = {{feld::NAB_Mass_L, u"L"_s},   {feld::NAB_Mass_FF, u"FF"_s},
                                                   {feld::NAB_Mass_R, u"R"_s},   {feld::NAB_Mass_FL, u"FL"_s},
                                                   {feld::NAB_Mass_FR, u"FR"_s}, {feld::NAB_Mass_S, u"S"_s}};
    for (const auto& [Feld, Mass] : Masse)
        Nabenmasse.append({.Feld = Feld, .Control = u"E_Nabe_"_s + Mass});
    // The rims come first and need no field list of their own, while the hubs bring the one
    // collected above. Nabenmasse is moved from here and must not be used afterwards.
    BeschreibungLesen({.Tabellen = {Katalog(tabelle::FELGEN, u"Felgen"_s, u"Felge"_s, {}),
                                    Katalog(tabelle::NABEN, u"Naben"_s, u"Nabe"_s, std::move(Nabenmasse))},
                       .Menue = {.Anlegen = true,
                                 .MitBearbeiten = false,
                                 .MitSuchen = false,
                                 .HilfeKontext = 1500,
                                 .Eintraege = {{u"Datei"_s, u"schließen1"_s,
                                                u"Felgen aus älterer Korvantis-Version (4) importieren"_s,
                                                [this] { FelgenImportieren(); }},
                                               {u"Datei"_s, u"NabenausältererKorvantisVersion4importieren1"_s,
                                                u"Naben aus älterer Korvantis-Version (4) importieren"_s,
                                                [this] { NabenImportieren(); }}}},
                       .HilfeKontext = 1512});

    // A hub has several properties at once: both lists take more than one tick.
    ui.CLB_NabeEigenschaften->setProperty("tag", 1);
    ui.CLB_Berechnen_NabenEigenschaften->setProperty("tag", 1);
    ui.CoBSpeichenzahl->addItems({u"12"_s, u"16"_s, u"20"_s, u"24"_s, u"28"_s, u"32"_s, u"36"_s, u"40"_s, u"44"_s, u"48"_s});
    ui.CoBKreuzungen->addItems({u"0"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s});

    BeschreibungAbschliessen();
    // The usual wheel, 36 spokes crossed three times, is preset before the change signals are
    // connected below, so these two choices start no calculation.
    ComboBoxEintragWaehlen(ui.CoBSpeichenzahl, u"36"_s, true);
    ComboBoxEintragWaehlen(ui.CoBKreuzungen, u"3"_s, true);

    // These edits drive the calculation. textChanged also fires when code sets the text, so taking
    // over a catalogue row recomputes the lengths just as typing does.
    for (QLineEdit* e : {ui.E_Berechnung_FelgenDurchmesser, ui.E_Berechnung_Nabe_L, ui.E_Berechnung_Nabe_FF,
                         ui.E_Berechnung_Nabe_R, ui.E_Berechnung_Nabe_FL, ui.E_Berechnung_Nabe_FR,
                         ui.E_Berechnung_Nabe_S}) {
        TastenfilterSetzen(e, TasteNurDezimalzahl, false);
        connect(e, &QLineEdit::textChanged, this, &TF_Speichenlaenge::Ergebnis_ZeigenOderVerbergen);
    }
    for (QLineEdit* e : {ui.E_FelgeDurchmesser, ui.E_Nabe_L, ui.E_Nabe_FF, ui.E_Nabe_R, ui.E_Nabe_FL, ui.E_Nabe_FR,
                         ui.E_Nabe_S})
        TastenfilterSetzen(e, TasteNurDezimalzahl, false);
    connect(ui.CoBSpeichenzahl, &QComboBox::currentIndexChanged, this, &TF_Speichenlaenge::Ergebnis_ZeigenOderVerbergen);
    connect(ui.CoBKreuzungen, &QComboBox::currentIndexChanged, this, &TF_Speichenlaenge::Ergebnis_ZeigenOderVerbergen);
    // The hub page shows its width from these three edits alone. Because textChanged reacts to
    // text set by code too, the width also follows when the edits are filled from a record.
    for (QLineEdit* e : {ui.E_Nabe_L, ui.E_Nabe_FF, ui.E_Nabe_R})
        connect(e, &QLineEdit::textChanged, this, &TF_Speichenlaenge::EinbaubreiteZeigen);

    for (ui::ButtonedEdit* e : {ui.E_Berechnung_FelgenHersteller, ui.E_Berechnung_FelgenModell,
                                ui.E_Berechnung_FelgenNennmass, ui.E_Berechnung_NabenHersteller,
                                ui.E_Berechnung_NabenModell, ui.E_FelgeHersteller, ui.E_FelgeNennmass,
                                ui.E_FelgeModell, ui.E_NabeHersteller, ui.E_NabeModell})
        e->setRightButtonVisible(true);
    // The model buttons choose a whole catalogue row and take over its values, whereas the
    // manufacturer and nominal size buttons below look up a value for their own edit.
    connect(ui.E_Berechnung_FelgenModell, &ui::ButtonedEdit::rightButtonClicked, this, &TF_Speichenlaenge::FelgeWaehlen);
    connect(ui.E_Berechnung_NabenModell, &ui::ButtonedEdit::rightButtonClicked, this, &TF_Speichenlaenge::NabeWaehlen);
    connect(ui.E_Berechnung_FelgenHersteller, &ui::ButtonedEdit::rightButtonClicked, this,
            [this] { EditLookup(ui.E_Berechnung_FelgenHersteller, feld::FLG_Hersteller, false); });
    connect(ui.E_Berechnung_FelgenNennmass, &ui::ButtonedEdit::rightButtonClicked, this,
            [this] { EditLookup(ui.E_Berechnung_FelgenNennmass, feld::FLG_Nennmass, false); });
    connect(ui.E_Berechnung_NabenHersteller, &ui::ButtonedEdit::rightButtonClicked, this,
            [this] { EditLookup(ui.E_Berechnung_NabenHersteller, feld::NAB_Hersteller, false); });
    // The lambda copies the pointer e. A reference to the loop variable would dangle by the time
    // the button is clicked.
    for (ui::ButtonedEdit* e : {ui.E_FelgeHersteller, ui.E_FelgeNennmass, ui.E_FelgeModell, ui.E_NabeHersteller,
                                ui.E_NabeModell})
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { LookupAnControl(e); });
    connect(ui.B_FelgeNullen, &QPushButton::clicked, this, &TF_Speichenlaenge::B_FelgeNullenClick);
    connect(ui.B_NabeNullen, &QPushButton::clicked, this, &TF_Speichenlaenge::B_NabeNullenClick);

    // No change signal has reached the handler for the starting values, so the result group is
    // brought into line with them once by hand.
    Ergebnis_ZeigenOderVerbergen();
}

TF_Speichenlaenge* TF_Speichenlaenge::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_Speichenlaenge>(FormImHintergrund);
}

TDatenfensterTabelle& TF_Speichenlaenge::Felgen()
{
    // The table is found through its grid on each call. NabePruefen compares addresses, so the
    // same grid must lead to the same table object every time.
    return TabelleDerListe(ui.DBG_Felgen);
}

TDatenfensterTabelle& TF_Speichenlaenge::Naben()
{
    return TabelleDerListe(ui.DBG_Naben);
}

void TF_Speichenlaenge::ListenFuellen()
{
    // The five names are set first, before the list is handed to CheckListeAusEinstellungFuellen
    // with the name of its setting. The copy for the calculation page comes last, so that both
    // pages offer the same properties. NabenImportieren checks the properties in a file against
    // this list too.
    ui.CLB_NabeEigenschaften->setItems(
        {u"Vorderrad"_s, u"Hinterrad"_s, u"Getriebenabe"_s, u"Scheibenbremse"_s, u"Dynamonabe"_s});
    CheckListeAusEinstellungFuellen(ui.CLB_NabeEigenschaften, u"Basis"_s, u"Basis_WSSP_NabenEigenschaften"_s, true);
    ui.CLB_Berechnen_NabenEigenschaften->setItems(ui.CLB_NabeEigenschaften->items());
}

void TF_Speichenlaenge::showEvent(QShowEvent* Event)
{
    TDatenfensterForm::showEvent(Event);
    if (NabenErstmalsGezeigt_)
        return;
    // Set before the query is opened, so later shows of the window leave the hub list as the user
    // left it, even when this first opening fails.
    NabenErstmalsGezeigt_ = true;
    // The base shows the rims' first rows; the hubs are a list of their own.
    TActionQuelle keineDaten = AQ_ohneZiel;
    // A failure to open the hubs is written to the log and does not escape from the event handler,
    // so the rims and the calculation page stay usable.
    try {
        if (!Naben().FDQ->isOpen())
            Naben().FDQ->open();
    } catch (const std::exception& e) {
        LogZeileSchreiben(objectName() + u" FormShow: "_s + QString::fromUtf8(e.what()), true, 1);
    }
    ErsteDatensaetzeZeigen(ui.DBG_Naben, Naben().FDQ, AL(Naben()), keineDaten);
}

void TF_Speichenlaenge::Ergebnis_ZeigenOderVerbergen()
{
    // The values are matched by position: L, FF, R, FL, FR, S. A different order would compile as
    // well and give wrong lengths.
    const TNabenMasse Nabe{ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_L), ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_FF), ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_R),
                           ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_FL), ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_FR), ZahlSpeichenlaenge(ui.E_Berechnung_Nabe_S)};
    const auto l = Speichenlaengen(ZahlSpeichenlaenge(ui.E_Berechnung_FelgenDurchmesser), Nabe,
                                   ui.CoBSpeichenzahl->currentText().toInt(), ui.CoBKreuzungen->currentText().toInt());
    // Without a result the group disappears and the two length edits keep their former text
    // unseen. They are written again with the next valid set of values, after the group has been
    // made visible.
    ui.GB_Ergebnis->setVisible(l.has_value());
    if (!l)
        return;
    ui.E_SpeichenlaengeLinks->setText(LaengeAlsText(l->Links));
    ui.E_SpeichenlaengeRechts->setText(LaengeAlsText(l->Rechts));
}

void TF_Speichenlaenge::FelgeWaehlen()
{
    TxFelderLookupParameter P;
    P.LookupFeld = feld::FLG_ID;
    P.Anzeigefelder = {feld::FLG_Hersteller, feld::FLG_Modell, feld::FLG_Nennmass, feld::FLG_Durchmesser};
    P.SortFeld1 = feld::FLG_Hersteller;
    P.SortFeld2 = feld::FLG_Modell;
    // Whatever already stands in the edits narrows the lookup. Blank text is skipped: with a
    // nominal size of "28" and the other two edits empty, P.Filter holds just that one entry.
    const QPair<QString, QLineEdit*> Filter[] = {{feld::FLG_Nennmass, ui.E_Berechnung_FelgenNennmass},
                                                  {feld::FLG_Hersteller, ui.E_Berechnung_FelgenHersteller},
                                                  {feld::FLG_Modell, ui.E_Berechnung_FelgenModell}};
    for (const auto& [Feld, Edit] : Filter)
        if (!Edit->text().trimmed().isEmpty())
            P.Filter.append({Feld, Edit->text().trimmed(), {}});
    // A result of 0 ends the choice and leaves the calculation as it is. Otherwise
    // FelgeUebernehmen goes by the key in E_Berechnung_FelgenID, not by the text in the model
    // edit.
    if (xFelderLookup(ui.E_Berechnung_FelgenModell, ui.E_Berechnung_FelgenID, P) == 0)
        return;
    FelgeUebernehmen();
}

void TF_Speichenlaenge::FelgeUebernehmen()
{
    const std::unique_ptr<data::Dataset> q =
        KatalogZeile(Felgen().Tabelle, feld::FLG_ID, ui.E_Berechnung_FelgenID,
                     {ui.E_Berechnung_FelgenHersteller, ui.E_Berechnung_FelgenModell, ui.E_Berechnung_FelgenNennmass},
                     ui.GB_Ergebnis);
    if (!q)
        return;
    // Model and diameter are always replaced by those of the row. Nominal size and manufacturer
    // are filled in only where their edit is empty, so an entry used as a filter stays as typed.
    // Setting the diameter starts the calculation through textChanged.
    ui.E_Berechnung_FelgenModell->setText(q->fieldByName(feld::FLG_Modell)->asString());
    ui.E_Berechnung_FelgenDurchmesser->setText(ZahlText(q->fieldByName(feld::FLG_Durchmesser)));
    if (ui.E_Berechnung_FelgenNennmass->text().isEmpty())
        ui.E_Berechnung_FelgenNennmass->setText(q->fieldByName(feld::FLG_Nennmass)->asString());
    if (ui.E_Berechnung_FelgenHersteller->text().isEmpty())
        ui.E_Berechnung_FelgenHersteller->setText(q->fieldByName(feld::FLG_Hersteller)->asString());
}

void TF_Speichenlaenge::NabeWaehlen()
{
    QStringList Angehakt;
    CheckListeAngehakteEintraege(ui.CLB_Berechnen_NabenEigenschaften, Angehakt);
    TxFelderLookupOderParameter P;
    P.LookupFeld = feld::NAB_ID;
    P.Anzeigefelder = {feld::NAB_Hersteller, feld::NAB_Modell, feld::NAB_Eigenschaften};
    P.SortFeld1 = feld::NAB_Hersteller;
    P.SortFeld2 = feld::NAB_Modell;
    // An empty edit filters nothing.
    auto Wert = [](const QLineEdit* e) {
        const QString t = e->text().trimmed();
        return t.isEmpty() ? QStringList() : QStringList{t};
    };
    // Each group pairs a field with the values wanted for it, and an empty list stands for no
    // restriction. mid(0, 4) passes on at most the first four ticked properties and, with fewer
    // ticks, simply all of them.
    P.Gruppen = {{feld::NAB_Eigenschaften, Angehakt.mid(0, 4)},
                 {feld::NAB_Hersteller, Wert(ui.E_Berechnung_NabenHersteller)},
                 {feld::NAB_Modell, Wert(ui.E_Berechnung_NabenModell)}};
    if (xFelderLookupOder(ui.E_Berechnung_NabenModell, ui.E_Berechnung_NabenID, P) == 0)
        return;
    NabeUebernehmen();
}

void TF_Speichenlaenge::NabeUebernehmen()
{
    const std::unique_ptr<data::Dataset> q =
        KatalogZeile(Naben().Tabelle, feld::NAB_ID, ui.E_Berechnung_NabenID,
                     {ui.E_Berechnung_NabenHersteller, ui.E_Berechnung_NabenModell}, ui.GB_Ergebnis);
    if (!q)
        return;
    if (ui.E_Berechnung_NabenHersteller->text().isEmpty())
        ui.E_Berechnung_NabenHersteller->setText(q->fieldByName(feld::NAB_Hersteller)->asString());
    ui.E_Berechnung_NabenModell->setText(q->fieldByName(feld::NAB_Modell)->asString());
    // Every setText that changes an edit recomputes at once, so for a moment old and new measures
    // are mixed. The result counts only after the last of the six. A measure that is NULL in the
    // catalogue empties its edit, is read as 0 and so hides the result.
    const QPair<QString, QLineEdit*> Masse[] = {
        {feld::NAB_Mass_L, ui.E_Berechnung_Nabe_L},   {feld::NAB_Mass_FF, ui.E_Berechnung_Nabe_FF},
        {feld::NAB_Mass_R, ui.E_Berechnung_Nabe_R},   {feld::NAB_Mass_S, ui.E_Berechnung_Nabe_S},
        {feld::NAB_Mass_FR, ui.E_Berechnung_Nabe_FR}, {feld::NAB_Mass_FL, ui.E_Berechnung_Nabe_FL}};
    for (const auto& [Feld, Edit] : Masse)
        Edit->setText(ZahlText(q->fieldByName(Feld)));
    QLabel* l = ui.L_Berechnen_NabenEigenschaften;
    // The hub's properties stand below its property list, where the page has room for them.
    l->setText(q->fieldByName(feld::NAB_Eigenschaften)->asString());
}

void TF_Speichenlaenge::B_FelgeNullenClick()
{
    // Clearing the diameter is what hides the result: its textChanged handler finds 0 there. The
    // hub's edits are left alone, so another rim can be tried with the same hub.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui.E_Berechnung_FelgenDurchmesser),
                         static_cast<QLineEdit*>(ui.E_Berechnung_FelgenNennmass),
                         static_cast<QLineEdit*>(ui.E_Berechnung_FelgenHersteller),
                         static_cast<QLineEdit*>(ui.E_Berechnung_FelgenModell)})
        e->clear();
}

void TF_Speichenlaenge::B_NabeNullenClick()
{
    for (int i = 0; i < ui.CLB_Berechnen_NabenEigenschaften->count(); ++i)
        ui.CLB_Berechnen_NabenEigenschaften->setChecked(i, false);
    ui.L_Berechnen_NabenEigenschaften->clear();
    // The list mixes ButtonedEdit and QLineEdit pointers. The loop can deduce its type only when
    // all elements have the same one, hence the casts.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui.E_Berechnung_NabenHersteller),
                         static_cast<QLineEdit*>(ui.E_Berechnung_NabenModell), ui.E_Berechnung_Nabe_L,
                         ui.E_Berechnung_Nabe_FF, ui.E_Berechnung_Nabe_R, ui.E_Berechnung_Nabe_FL,
                         ui.E_Berechnung_Nabe_FR, ui.E_Berechnung_Nabe_S})
        e->clear();
}

void TF_Speichenlaenge::EinbaubreiteZeigen()
{
    // Edits without a number count as 0, so the width grows while the user types: 32 and 56 with
    // an empty third edit give 88, and 47 added there gives 135. The three trailing zeros fill the
    // places of FL, FR and S, which do not enter the sum.
    ui.E_Einbaubreite->setText(
        LaengeAlsText(Einbaubreite({ZahlSpeichenlaenge(ui.E_Nabe_L), ZahlSpeichenlaenge(ui.E_Nabe_FF), ZahlSpeichenlaenge(ui.E_Nabe_R), 0, 0, 0})));
}

bool TF_Speichenlaenge::NabePruefen(const TDatenfensterTabelle& T)
{
    // NeuPruefen sends both catalogues through here. Rims have no properties to contradict each
    // other and pass at once.
    if (&T != &Naben())
        return true;
    QStringList Angehakt;
    CheckListeAngehakteEintraege(ui.CLB_NabeEigenschaften, Angehakt);
    // The check works on the ticks as they stand in the list, not on a stored record. The pair it
    // returns names the two sides of the contradiction for the message.
    const auto w = NabenEigenschaftenWiderspruch(Angehakt);
    if (!w)
        return true;
    ui::DialogService::information(
        MeldungFuellen(u"Die @@ kann nicht gleichzeitig die Eigenschaften\r\n@@\r\nund\r\n@@\r\nhaben."_s,
                       {u"Nabe"_s, w->first, w->second}));
    return false;
}

void TF_Speichenlaenge::LookupAnControl(ui::ButtonedEdit* Edit)
{
    LookupZuControl(Edit, Kern().FormRecArr);
}

void TF_Speichenlaenge::KatalogNeuZeigen(TDatenfensterTabelle& T)
{
    // From rest, so that the search runs whatever state the list was left in.
    A_AbbrechenExecute(T);
    ErsteDatensaetzeZeigen_AbDatum(DBG(T), AL(T), false, QString(), 0);
}

void TF_Speichenlaenge::FelgenImportieren()
{
    // The page is brought to the front first, so the user sees the catalogue that the import
    // changes.
    ui.PC->setCurrentWidget(ui.TS_Felgen);
    const auto e = KatalogdateiImportieren(u"Felgen importieren"_s, u"Korvantis Felgen-Dateien bis 4.0 (KQwsfelgen*)"_s,
                                           [](const QByteArray& Bytes) -> std::optional<TImportErgebnis> {
                                               const TAltdatei<TFelgeAlt> Datei = FelgenDateiLesen(Bytes);
                                               // A file that can't be read completely hands back
                                               // its error text here, before FelgenEintragen is
                                               // reached, so none of its records are entered.
                                               if (Datei.Fehler)
                                                   return TImportErgebnis{.Fehler = Datei.Fehler->Text};
                                               return FelgenEintragen(Datei.Datensaetze);
                                           });
    // No result means there is nothing to report: neither is the list shown anew nor a count
    // given.
    if (!e)
        return;
    KatalogNeuZeigen(Felgen());
    ui::DialogService::information(u"Es wurden "_s + QString::number(e->Anzahl) + u" Felgen importiert."_s);
}

void TF_Speichenlaenge::NabenImportieren()
{
    ui.PC->setCurrentWidget(ui.TS_Naben);
    const auto e = KatalogdateiImportieren(
        u"Naben importieren"_s, u"Korvantis Naben-Dateien bis 4.0 (KQwsNaben*)"_s,
        [this](const QByteArray& Bytes) -> std::optional<TImportErgebnis> {
            const TAltdatei<TNabeAlt> Datei = NabenDateiLesen(Bytes);
            if (Datei.Fehler)
                return TImportErgebnis{.Fehler = Datei.Fehler->Text};
            // Properties are compared with the hub page's list before any hub is entered. A single
            // unknown one stops the whole import, and the message names all of those found, one
            // per line.
            const QStringList Unbekannt =
                UnbekannteNabenEigenschaften(Datei.Datensaetze, ui.CLB_NabeEigenschaften->items());
            if (!Unbekannt.isEmpty()) {
                ui::DialogService::information(MeldungFuellen(
                    u"Bitte fügen Sie (\"Globale Einstellungen\" -> Werkstatt -> Speichenlänge) diese "
                    u"Naben-Eigenschaften hinzu:\r\n@@\r\n\r\nDanach bitte das Fenster \"Speichenlänge\" wieder "
                    u"öffnen und Import erneut starten."_s,
                    {Unbekannt.join(u"\r\n"_s)}));
                // The list of properties is filled as the window is built: it must be built anew,
                // so the window goes for good instead of only hiding.
                QTimer::singleShot(0, this, [this] {
                    // The timer waits until the import has returned to the event loop, because
                    // closing and deleting the window inside this lambda would pull it away from
                    // under the running call. deleteLater follows only if close() was accepted,
                    // and with this as context the timer lapses should the window go earlier.
                    if (close())
                        deleteLater();
                });
                // The user has already been told the reason, so an empty result is returned
                // instead of an error text.
                return std::nullopt;
            }
            return NabenEintragen(Datei.Datensaetze);
        });
    if (!e)
        return;
    KatalogNeuZeigen(Naben());
    ui::DialogService::information(u"Es wurden "_s + QString::number(e->Anzahl) + u" Naben importiert."_s);
}

} // namespace korv
