/*
 * The window for crank sets and the parts that fit them: one head table and four line tables, all
 * declared in the constructor's description. A click in the head grid leads through NachGridKlick
 * to ErgebnisZeigen, which collects one column from each line table and has KompatibilitaetsText
 * turn the four lists into the result text. The import goes through KatalogdateiImportieren and
 * KurbelnEintragen and then loads the list anew.
 */
#include "masterdata/KettenKomp.h"

#include "controls/FensterRegister.h"
#include "core/Feldnamen.h"

#include "core/Fahrradrechner.h"
#include "controls/Fenster.h"
#include "core/Meldungen.h"
#include "controls/ZahlenEdits.h"
#include "controls/GridListen.h"
#include "masterdata/FahrradImport.h"
#include "masterdata/Katalogimport.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/dialoge/Lookup.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

constexpr TTabellenName TabKurbel = tabelle::KETTENKOMPKURBEL;

// The values of a field of every row of a line list, in the list's order.
QStringList Werte(data::Dataset* q, const QString& Feld)
{
    // Stays empty when the dataset is null or closed or lacks the field, so callers can pass a
    // table's FDQ unchecked.
    QStringList l;
    if (!q || !q->isOpen())
        return l;
    q->fetchAll();
    const data::Field* f = q->findField(Feld);
    if (!f)
        return l;
    for (int Zeile = 0; Zeile < q->recordCount(); ++Zeile) {
        const QVariant v = q->value(Zeile, f->index());
        // Doubles are written with a decimal comma and at most 12 significant digits: 122.5
        // becomes "122,5" and 110.0 becomes "110". Other types keep their own text form.
        if (v.typeId() == QMetaType::Double) {
            QString t = QString::number(v.toDouble(), 'g', 12);
            t.replace(u'.', u',');
            l << t;
        } else {
            l << v.toString();
        }
    }
    return l;
}

} // namespace

TF_KettenKomp::TF_KettenKomp()
{
    ui.setupUi(this);
    // Wort serves twice, as the line table's word and as its Vorsatz, so the two cannot drift
    // apart.
    const auto Zeilen = [](TTabellenName Tabelle, const QString& Wort, const QString& Fokus,
                           QList<TFeldBeschreibung> Felder) {
        return ZeilenTabelle(Wort,
                             {.Tabelle = Tabelle, .FocusControl = Fokus, .Vorsatz = Wort, .Felder = std::move(Felder)});
    };
    BeschreibungLesen(
        {.Tabellen = {KopfTabelle({.Tabelle = TabKurbel,
                                   .FocusControl = u"E_KurbelBaureihe"_s,
                                   .Vorsatz = u"Kurbel"_s}),
                      // The lines in the order in which deleting a crank set takes them along.
                      Zeilen(tabelle::KETTENKOMPKETTE, u"Kette"_s, u"E_KetteModell"_s, {}),
                      Zeilen(tabelle::KETTENKOMPINNENLAGER, u"Innenlager"_s, u"E_InnenlagerLaenge"_s,
                             {{.Feld = feld::KTKIL_AchsLaenge, .Control = u"E_InnenlagerLaenge"_s}}),
                      Zeilen(tabelle::KETTENKOMPKASSETTE, u"Kassette"_s, u"E_KassetteModell"_s, {}),
                      Zeilen(tabelle::KETTENKOMPKETTENBLATT, u"Kettenblatt"_s, u"E_KettenblaetterKompatibelMitKS"_s,
                             {{.Feld = feld::KTKKB_KompatibelKS, .Control = u"E_KettenblaetterKompatibelMitKS"_s}})},
         .Menue = {.Anlegen = true,
                   .HilfeKontext = 1500,
                   .Eintraege = {{u"Datei"_s, u"DatensätzeausältererKorvantisVersion4importieren1"_s,
                                  u"Datensätze aus älterer Korvantis-Version (4) importieren"_s,
                                  [this] { KurbelnImportieren(); }}}},
         .HilfeKontext = 1518});

    // The cast gives the list one element type, since E_FuerRitzelAnzahl is a ButtonedEdit, as its
    // use in the list further down shows.
    for (QLineEdit* e : {static_cast<QLineEdit*>(ui.E_FuerRitzelAnzahl), ui.E_KurbelModelljahrVon,
                         ui.E_KurbelModelljahrBis})
        TastenfilterSetzen(e, TasteNurGanzzahl, false);
    TastenfilterSetzen(ui.E_InnenlagerLaenge, TasteNurDezimalzahl, false);
    // The flag selects the branch in LookupAnControl: these three edits take LookupZuControl,
    // those in the next loop take EditLookup on their field. An edit added to the form needs a
    // place in one of the two lists, because the loop after them shows the button on every
    // ButtonedEdit, connected or not.
    for (ui::ButtonedEdit* e : {ui.E_KurbelBaureihe, ui.E_KetteModell, ui.E_KassetteModell})
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { LookupAnControl(e, false); });
    for (ui::ButtonedEdit* e : {ui.E_FuerRitzelAnzahl, ui.E_InnenlagerLaenge, ui.E_KurbelAusrichtung,
                                ui.E_KurbelGruppe, ui.E_KurbelInnenlagerTyp})
        connect(e, &ui::ButtonedEdit::rightButtonClicked, this, [this, e] { LookupAnControl(e, true); });
    for (ui::ButtonedEdit* e : findChildren<ui::ButtonedEdit*>())
        e->setRightButtonVisible(true);
    // Ends what BeschreibungLesen began; the key filters and lookup buttons are set up between the
    // two calls.
    BeschreibungAbschliessen();
}

TF_KettenKomp* TF_KettenKomp::Fensterzeigen(bool FormImHintergrund)
{
    return TDatenfensterForm::Fensterzeigen<TF_KettenKomp>(FormImHintergrund);
}

TDatenfensterTabelle& TF_KettenKomp::Kurbel()
{
    return *Kern().Tabelle(TabKurbel);
}

TDatenfensterTabelle& TF_KettenKomp::Zeilentabelle(const QString& Tabelle)
{
    // The pointer is dereferenced unchecked, so only tables declared in the constructor's
    // description may be asked for.
    return *Kern().Tabelle(Tabelle);
}

void TF_KettenKomp::NachGridKlick(const TDatenfensterTabelle& T)
{
    // Only a click in the head table chooses another crank set, and the text is rebuilt only while
    // the TS_Kurbelsatz page is in front.
    if (T.Kopf && ui.PC->currentWidget() == ui.TS_Kurbelsatz)
        ErgebnisZeigen();
}

void TF_KettenKomp::ErgebnisZeigen()
{
    // Without an open dataset or without the field, the heading is still written, with nothing
    // after its fixed words.
    const data::Field* Baureihe = Kurbel().FDQ && Kurbel().FDQ->isOpen()
                                      ? Kurbel().FDQ->findField(feld::KTKKU_Baureihe)
                                      : nullptr;
    ui.L_Ergebnis->setText(u"Kompatible Bauteile zu Kurbelsatz  "_s + (Baureihe ? Baureihe->asString() : QString()));
    // The lists must be passed in the order chains, cassettes, axle lengths, chainrings: all four
    // have the same type, so the compiler would not notice a swap.
    QString Text = KompatibilitaetsText(Werte(Zeilentabelle(tabelle::KETTENKOMPKETTE).FDQ, feld::KTKKT_Modell),
                                        Werte(Zeilentabelle(tabelle::KETTENKOMPKASSETTE).FDQ, feld::KTKKS_Modell),
                                        Werte(Zeilentabelle(tabelle::KETTENKOMPINNENLAGER).FDQ, feld::KTKIL_AchsLaenge),
                                        Werte(Zeilentabelle(tabelle::KETTENKOMPKETTENBLATT).FDQ, feld::KTKKB_KompatibelKS));
    // The memo's lines end in LF here.
    Text.replace(u"\r\n"_s, u"\n"_s);
    ui.M_Ergebnis->setPlainText(Text);
}

void TF_KettenKomp::LookupAnControl(ui::ButtonedEdit* Edit, bool AlleWerte)
{
    if (AlleWerte) {
        TDatControlRec r;
        // The record is found by the edit's object name and supplies the field to search, so
        // renaming a control in the form also affects this lookup.
        ControlRecZuCtrl(Kern().FormRecArr, Edit->objectName(), r);
        EditLookup(Edit, r.FeldName, true);
    } else {
        LookupZuControl(Edit, Kern().FormRecArr);
    }
}

void TF_KettenKomp::KurbelnImportieren()
{
    // Happens before the file dialog opens, so the page stays switched even when the user chooses
    // no file.
    ui.PC->setCurrentWidget(ui.TS_Kurbelsatz);
    const auto e = KatalogdateiImportieren(u"Kettentrieb-Datei importieren"_s,
                                           u"Korvantis Kettentrieb-Dateien bis 4.0 (KQwsAntrieb*)"_s,
                                           [](const QByteArray& Bytes) -> std::optional<TImportErgebnis> {
                                               return KurbelnEintragen(KettentriebDateiLesen(Bytes).Datensaetze);
                                           });
    // The function passed above returns a result whenever it returns, so nullopt means that no
    // file was chosen or that the fault has already been told.
    if (!e)
        return;
    // A cancelled import was rolled back, so the list is still right and needs no new search.
    if (e->Abgebrochen) {
        ui::DialogService::information(u"Vorgang vom Benutzer abgebrochen"_s);
        return;
    }
    // From rest, so that the search runs whatever state the list was left in.
    A_AbbrechenExecute(Kurbel());
    ErsteDatensaetzeZeigen_AbDatum(ui.DBG_KettenKompKurbel, AL(Kurbel()), false, QString(), 0);
    // Counts the crank sets written, not those in the file: with 10 in the file and 4 already
    // present, it says 6.
    ui::DialogService::information(u"Es wurden "_s + QString::number(e->Anzahl) + u" Kurbeln importiert."_s);
}

} // namespace korv
