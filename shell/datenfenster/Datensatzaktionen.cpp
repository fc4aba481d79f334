// The record actions of the data windows.
#include "shell/datenfenster/Datensatzaktionen.h"

#include "controls/binding/Datensatzsichern.h"
#include "core/Feldnamen.h"

#include "core/Benutzer.h"
#include "core/Benutzerrechte.h"
#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/Programmwerte.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/Datensatzanzeige.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Datensatzloeschen.h"
#include "database/datenfenster/Datensatzschreiben.h"
#include "database/datenfenster/Feldverzeichnis.h"
#include "database/datenfenster/Nachbartabellen.h"
#include "database/datenfenster/Verweise.h"
#include "database/settings/EinstellLib.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/GridKlick.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString MeldungZwischenzeitlichGeloescht =
    u"Der Datensatz ist nicht mehr in der Datenbank vorhanden. Er wurde zwischenzeitlich an "
    u"einem anderen Arbeitsplatz gelöscht."_s;

QString TabelleDerListe(const ui::ActionList* AL)
{
    if (!AL)
        return {};
    QString t;
    TabelleZuKomponente(AL, t);
    return t;
}

// The table's query: the one its grid shows, else the one paired with its action list.
data::Dataset* AbfrageDerTabelle(QWidget* Form, QTableView* Grid, ui::ActionList* AL)
{
    if (data::Dataset* q = AbfrageDesGrids(Grid))
        return q;
    return Form && AL ? qobject_cast<data::Dataset*>(FDQzuKomponente(Form, AL)) : nullptr;
}

TDatenfensterKern* KernVon(QWidget* Form)
{
    auto* f = qobject_cast<TDatenfensterForm*>(Form);
    return f ? &f->Kern() : nullptr;
}

bool RechtVorhanden(const QWidget* Form, QChar Recht)
{
    return Benutzerrechte_OK(Form ? Form->windowTitle() : QString(), Recht, false);
}

bool FensterSichtbar(const QWidget* Form) { return Form && Form->isVisible(); }

bool KannFokusNehmen(const QTableView* Grid)
{
    return Grid && Grid->isVisible() && Grid->isEnabled() && Grid->focusPolicy() != Qt::NoFocus;
}

// The grid's row click as the user's click runs it (the window's handler included). The rows
// changed under the grid, so the row number clicked last names another row now: the click must
// count even on the same number.
void ZeilenklickAusloesen(QTableView* Grid, int Spalte)
{
    auto* g = qobject_cast<TDBGrid_plus*>(Grid);
    if (!g) {
        if (Grid && Spalte >= 0)
            GridZellKlick(Grid);
        return;
    }
    g->Zustand().ZuletztGeklickteZeile = -1;
    emit g->ZellKlick(Spalte);
}

int ZeilenAnzahlBisZwei(data::Dataset* q)
{
    if (!q || !q->isOpen())
        return 0;
    if (q->recordCount() < 2 && !q->allFetched())
        q->fetchMore();
    return q->recordCount();
}

// False when the control records hold a key other than that of the query's current row: the
// controls show another record than the row the list marks. Controls that show no record (no key
// value) and a table without bound keys cannot tell and pass.
bool ZeigtAktuelleZeile(const TDatContRecArray& RecArr, const data::Dataset* q, const QString& Tabelle)
{
    if (!q || !q->isOpen() || q->isEmpty())
        return true;
    for (const TDatControlRec& r : RecArr) {
        if (!r.PrimaryKey || !TextGleich(r.Tabelle, Tabelle) || VariantLeer(r.Wert))
            continue;
        const data::Field* f = q->findField(r.FeldName);
        if (f && VariantUngleich(r.Wert, f->value()))
            return false;
    }
    return true;
}

// Makes the row whose key fields hold the control records' key values the query's current row.
// Keys left empty do not count, so a row is found by the part of its key that is known.
bool ZeileMitSchluesselnSuchen(data::Dataset* q, const TDatContRecArray& RecArr,
                               const QString& Tabelle)
{
    if (!q || !q->isOpen() || q->isEmpty())
        return false;
    QStringList Felder;
    QVariantList Werte;
    for (const TDatControlRec& r : RecArr)
        if (r.PrimaryKey && TextGleich(r.Tabelle, Tabelle) && !VariantLeer(r.Wert)
            && q->findField(r.FeldName)) {
            Felder << r.FeldName;
            Werte << r.Wert;
        }
    return !Felder.isEmpty() && ZeileSuchen(*q, Felder, Werte);
}

// A copy keeps what the controls show except the table's own keys and its last-change values.
void KopieVorbereiten(QWidget* Form, TDatContRecArray& RecArr, const QString& Tabelle)
{
    QStringList Leeren;
    for (const TDatControlRec& r : std::as_const(RecArr))
        if (TextGleich(r.Tabelle, Tabelle) && r.PrimaryKey && r.ForeignKeyTo.isEmpty())
            Leeren << r.FeldName;
    ControlRecWerteLeeren(RecArr, Tabelle, true);
    if (TextGleich(Tabelle, tabelle::MIETHEAD))
        for (const QString& f : QStringList{feld::MIH_RECHNUNGSID, feld::MIH_Preis_Aufpreis,
                                 u"MIH_Verfuegbarkeit_Kurz"_s}) {
            ControlRecWertSetzen(RecArr, f, QVariant(), true);
            FeldInControlAnzeigen(Form, RecArr, f);
        }
    Leeren << FeldnameLastChangeUser(Tabelle) << FeldnameLastChangeDT(Tabelle);
    // Values drawn when the row is saved (a document number) belong to the original alone.
    if (TDatenfensterKern* k = KernVon(Form))
        if (const TDatenfensterTabelle* T = k->Tabelle(Tabelle))
            Leeren << T->BeimEinfuegen.Felder;
    for (const QString& Feld : std::as_const(Leeren)) {
        if (TextLeer(Feld))
            continue;
        ControlRecWertLeeren(RecArr, Feld);
        QString Ctrl;
        ControlRecEditCtrl(RecArr, Feld, Ctrl);
        if (!TextLeer(Ctrl))
            ControlsLeeren(Form, RecArr, Tabelle, nullptr, Ctrl);
    }
}

void FrischeEingabeVorbereiten(QWidget* Form, TDatContRecArray& RecArr, const QString& Tabelle,
                               QTableView* UnterGrid, bool ZeigtDatensatz)
{
    // A character typed into an edit of an empty list started the entry: it stays. While the list
    // shows a record, the focused edit holds that record's value (Ctrl+N right after a save or on
    // a shown row), which the new record must not take over.
    auto* aktiv = ZeigtDatensatz ? nullptr : qobject_cast<QLineEdit*>(Form ? Form->focusWidget() : nullptr);
    const QString gemerkt = aktiv ? aktiv->text() : QString();
    ControlsLeeren(Form, RecArr, Tabelle, nullptr, QString());
    if (aktiv && !gemerkt.isEmpty()) {
        aktiv->setText(gemerkt);
        aktiv->setCursorPosition(int(gemerkt.size()));
    }
    IntCalcControlsLeeren(Form, IntCalcRegister(Form), Tabelle);
    if (UnterGrid) {
        if (data::Dataset* q = AbfrageDesGrids(UnterGrid); q && q->isOpen())
            q->close();
        ControlsLeeren(Form, RecArr, TabelleZuDBG(UnterGrid), nullptr, QString());
    }
    if (TDatenfensterKern* k = KernVon(Form); k && k->StandardWerteProc)
        k->StandardWerteProc();
}

// Values that an asking window handed over for the new record of this table.
void UebergebeneWerteEintragen(QWidget* Form, TDatContRecArray& RecArr, const QString& Tabelle)
{
    if (TransferListe.isEmpty())
        return;
    if (FeldInTabelleDefiniert(Tabelle, TransferListe.first().Feld)) {
        TransferAntwort.Sender = TransferListe.first().Sender;
        TransferAntwort.Tabelle = Tabelle;
        // No key until this record is saved.
        TransferAntwort.Wert = QVariant();
        for (TDatControlRec& r : RecArr)
            for (const TTransferRec& e : std::as_const(TransferListe))
                if (!r.FeldName.isEmpty() && TextGleich(r.FeldName, e.Feld)) {
                    r.Wert = e.Wert;
                    ControlRecInControlAnzeigen(Form, r);
                }
    }
    TransferListe.clear();
}

bool ErsterAufrufNeu(QWidget* Form, TDatContRecArray& RecArr, const QString& Tabelle,
                     TActionQuelle& AQ, ui::ActionList* AL, QWidget* FocusControl,
                     QTableView* UnterGrid, bool ZeigtDatensatz)
{
    ActionStatusSetzen(AL, AQ_Neu);
    if (NeuAlsKopie || TasteGedrueckt(VK_SHIFT)) {
        NeuAlsKopie = false;
        KopieVorbereiten(Form, RecArr, Tabelle);
    } else {
        FrischeEingabeVorbereiten(Form, RecArr, Tabelle, UnterGrid, ZeigtDatensatz);
    }
    AQ = AQ_Neu;
    UebergebeneWerteEintragen(Form, RecArr, Tabelle);
    if (FocusControl && !AktivesControlIstEdit(Form) && !FocusControl->hasFocus())
        ControlAnzeigenUndFokussieren(FocusControl);
    return true;
}

bool NeuenDatensatzSichern(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                           const QString& Tabelle, TActionQuelle& AQ, ui::ActionList* AL,
                           QTableView* Grid)
{
    data::Dataset* q = AbfrageDerTabelle(Form, Grid, AL);
    TDatenfensterKern* Kern = KernVon(Form);
    const TDatenfensterTabelle* T = Kern ? Kern->Tabelle(Tabelle) : nullptr;
    const TNeuerDatensatzSchritt Schritt = T ? T->BeimEinfuegen : TNeuerDatensatzSchritt{};
    // A refused or failed save leaves everything as the user typed it: still AQ_Neu, the values
    // in the controls, no grid click over them, and no key handed to an asking window.
    if (!NeuenDatensatzSpeichern(Form, RecArr, Tabelle, q, KopfTabelle, Schritt))
        return false;
    FesteActionsSchalten(AL, false);
    const bool Beantwortet = TransferAntwort.Sender && TextGleich(TransferAntwort.Tabelle, Tabelle);
    if (Beantwortet)
        TransferAntwort.Wert = NeuerSchluessel(q);
    ActionStatusSetzen(AL, AQ_Abbrechen);
    if (FensterSichtbar(Form) && KannFokusNehmen(Grid)) {
        Grid->setFocus();
        ZeileMitSchluesselnSuchen(q, RecArr, Tabelle);
        if (Kern)
            Kern->GridKlickSperre = false;
        Action_GridClick(Form, RecArr, Grid, AQ, false);
    } else {
        ZeileMitSchluesselnSuchen(q, RecArr, Tabelle);
    }
    GeaendertZuruecksetzen(RecArr, QString());
    if (Grid) {
        Grid->setEnabled(true);
        if (FensterSichtbar(Form) && KannFokusNehmen(Grid))
            Grid->setFocus();
        if (Kern)
            Kern->GridKlickSperre = false;
        ZeilenklickAusloesen(Grid, 0);
    }
    AQ = AQ_Abbrechen;
    if (Beantwortet)
        if (auto* Sender = qobject_cast<QWidget*>(TransferAntwort.Sender.data())) {
            Sender->activateWindow();
            Sender->raise();
        }
    return true;
}

QStringList KindTabellen(const QString& Kind1, const QString& Kind2, const QString& Kind3,
                         const QString& Kind4)
{
    QStringList l;
    if (TextLeer(Kind1))
        return l;
    for (const QString& k : {Kind1, Kind2, Kind3, Kind4})
        if (!TextLeer(k))
            l << k;
    return l;
}

} // namespace

bool Action_Neu(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                TActionQuelle& AQ, ui::ActionList* AL, QWidget* FocusControl,
                QTableView* UnterGrid)
{
    if (!RechtVorhanden(Form, u'n'))
        return false;
    const QString Tabelle = TabelleDerListe(AL);
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    QTableView* KopfGrid = TextLeer(KopfTabelle) ? nullptr : DBGzuTabelle(Form, KopfTabelle, false);
    if (KopfGrid && !GridHatZeilen(KopfGrid)) {
        ui::DialogService::information(u"Bitte wählen Sie zunächst einen Kopf-Datensatz, für den "
                                       u"diese Zeile angelegt werden soll."_s);
        return false;
    }
    data::Dataset* q = AbfrageDerTabelle(Form, Grid, AL);
    if (const int Zeilen = ZeilenAnzahlBisZwei(q);
        Zeilen > 0 && PrimKeyNurFremdschluessel(Tabelle, RecArr)) {
        ui::DialogService::information(MeldungMitWerten(
            Zeilen == 1 ? u"Pro Datensatz der Tabelle @@ ist maximal ein Datensatz in der Tabelle "
                          u"@@ möglich."_s
                        : u"Bitte wählen Sie zunächst den Datensatz der Tabelle @@ aus für den der "
                          u"neue Datensatz der Tabelle @@ eingetragen werden soll."_s,
            KopfTabelle, Tabelle));
        return false;
    }
    if (AQ != AQ_Neu)
        return ErsterAufrufNeu(Form, RecArr, Tabelle, AQ, AL, FocusControl, UnterGrid,
                               q && q->isOpen() && !q->isEmpty());
    return NeuenDatensatzSichern(Form, RecArr, KopfTabelle, Tabelle, AQ, AL, Grid);
}

void Action_Aendern(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                    TActionQuelle& AQ, ui::ActionList* AL)
{
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    if (!RechtVorhanden(Form, u'a')) {
        // What was typed gives way to the stored values again.
        ZeilenklickAusloesen(Grid, 0);
        return;
    }
    if (!GridHatZeilen(Grid)) {
        ui::DialogService::information(u"Nur angezeigte Datensätze können geändert werden."_s);
        return;
    }
    const QString Tabelle = TabelleDerListe(AL);
    data::Dataset* q = AbfrageDerTabelle(Form, Grid, AL);
    if (AQ == AQ_Aendern) {
        LogZeileSchreiben(u"Action_Aendern 5.1"_s, true, 1);
        // A refused or failed update keeps the input and AQ_Aendern.
        const TDatenfensterKern* Kern = KernVon(Form);
        const TDatenfensterTabelle* T = Kern ? Kern->Tabelle(Tabelle) : nullptr;
        if (!GeaendertenDatensatzSpeichern(Form, RecArr, Tabelle, q, T ? T->BeimAendern : TAenderungsSchritt{}))
            return;
        LogZeileSchreiben(u"Action_Aendern 5.4"_s, true, 1);
        IntCalcFelderAusControls(Form, q, Tabelle);
        LogZeileSchreiben(u"Action_Aendern 5.5"_s, true, 1);
        ActionAusfuehren(AL, AQ_Abbrechen);
        LogZeileSchreiben(u"Action_Aendern 5.6"_s, true, 1);
        if (FensterSichtbar(Form) && KannFokusNehmen(Grid))
            Grid->setFocus();
        Action_GridClick(Form, RecArr, Grid, AQ, false);
        LogZeileSchreiben(u"Action_Aendern 5.7"_s, true, 1);
        return;
    }
    QTableView* KopfGrid = TextLeer(KopfTabelle) ? nullptr : DBGzuTabelle(Form, KopfTabelle, false);
    const bool Vorhanden = (!KopfGrid || AktuellenDatensatzAktualisieren(KopfGrid, AQ_ohneZiel))
        && AktuellenDatensatzAktualisieren(Grid, AQ);
    if (!Vorhanden) {
        ui::DialogService::information(MeldungZwischenzeitlichGeloescht);
        return;
    }
    // Changing writes the controls into the list's current row: when they show another record
    // (a row the wheel passed a moment ago, a click that did not count), the marked row is shown
    // first, as its click shows it, so that the change never lands on a row it was not made for.
    if (!ZeigtAktuelleZeile(RecArr, q, Tabelle)) {
        if (FensterSichtbar(Form) && KannFokusNehmen(Grid)) {
            Grid->setFocus();
            if (TDatenfensterKern* Kern = KernVon(Form))
                Kern->GridKlickSperre = false;
        }
        ZeilenklickAusloesen(Grid, 0);
        if (!ZeigtAktuelleZeile(RecArr, q, Tabelle))
            Action_GridClick(Form, RecArr, Grid, AQ, false);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    ActionStatusSetzen(AL, AQ_Aendern);
    AQ = AQ_Aendern;
}

bool Action_Loeschen(QWidget* Form, TDatContRecArray& RecArr, const QString& KopfTabelle,
                     TActionQuelle& AQ, ui::ActionList* AL, const QString& Kind1,
                     const QString& Kind2, const QString& Kind3, const QString& Kind4)
{
    if (!RechtVorhanden(Form, u'l'))
        return false;
    const QString Tabelle = TabelleDerListe(AL);
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    QTableView* KopfGrid = TextLeer(KopfTabelle) ? nullptr : DBGzuTabelle(Form, KopfTabelle, false);
    // An empty list has no row that could have been deleted elsewhere.
    if (!GridHatZeilen(Grid)) {
        ui::DialogService::information(u"Nur angezeigte Datensätze können gelöscht werden."_s);
        return false;
    }
    if ((KopfGrid && !AktuellenDatensatzAktualisieren(KopfGrid, AQ_ohneZiel))
        || !AktuellenDatensatzAktualisieren(Grid, AQ)) {
        ui::DialogService::information(MeldungZwischenzeitlichGeloescht);
        return false;
    }
    data::Dataset* q = AbfrageDerTabelle(Form, Grid, AL);

    QStringList Felder;
    ControlRecFelderDerTabelle(RecArr, Tabelle, Felder);
    LogZeileSchreiben(u"Löschen   Tabelle: "_s + Tabelle + u"   SL_PK_Felder: "_s
                          + StringsAlsNummerierterText(Felder, false, QString()),
                      true, 1);
    const QStringList Kinder = KindTabellen(Kind1, Kind2, Kind3, Kind4);
    QString Verweise;
    bool KinderVorhanden = false;
    if (!Kinder.isEmpty()) {
        if (!VerweisendeDatensaetze(RecArr, Felder, {}, {}, {}, {}, Verweise)) {
            ui::DialogService::error(Verweise);
            return false;
        }
        KinderVorhanden = !TextTrimmen(Verweise).isEmpty();
    }
    const QStringList k = Kinder + QStringList{QString(), QString(), QString(), QString()};
    if (!VerweisendeDatensaetze(RecArr, Felder, k[0], k[1], k[2], k[3], Verweise)) {
        // A scan that could not be made deletes nothing: a referenced row must stay.
        ui::DialogService::error(Verweise);
        return false;
    }
    if (!TextTrimmen(Verweise).isEmpty()) {
        ui::DialogService::information(MeldungMitWerten(
            u"Datensatz kann nicht gelöscht werden, da es in anderen Tabellen noch auf ihn "
            u"verweisende Datensätze gibt:  \r\n\r\n@@"_s,
            Verweise));
        return false;
    }

    QString Text;
    DatensatzText(Grid, Text);
    const QString Frage = KinderVorhanden
        ? MeldungMitWerten(u"Möchten Sie den Datensatz der Tabelle  @@\r\n\r\n@@\r\ninklusive der "
                           u"untergeordneten Datensätze wirklich löschen? "_s,
                           Tabelle, Text)
        : MeldungMitWerten(u"Möchten Sie den Datensatz\r\n\r\n@@\r\n\r\nwirklich löschen? "_s, Text);
    if (ui::DialogService::ask(Frage, ui::DialogButton::Yes | ui::DialogButton::No,
                               ui::DialogKind::Confirmation, QString(), ui::DialogButton::No)
        != ui::DialogButton::Yes)
        return false;
    const QStringList Anweisungen =
        KinderVorhanden ? KinderLoeschAnweisungen(RecArr, Tabelle, Kinder) : QStringList();
    if (!q)
        return false;
    if (const TMitKindernLoeschErgebnis Ergebnis = MitKindernLoeschen(*q, Anweisungen); !Ergebnis.Geloescht) {
        if (!Ergebnis.Meldung.isEmpty())
            ui::DialogService::error(Ergebnis.Meldung);
        return false;
    }

    if (FensterSichtbar(Form) && KannFokusNehmen(Grid))
        Grid->setFocus();
    ZeilenklickAusloesen(Grid, -1);
    if (q && q->isEmpty())
        IntCalcControlsLeeren(Form, IntCalcRegister(Form), Tabelle);
    AenderungsmarkeSetzen(Form ? Form->objectName() : QString());
    return true;
}

void Action_Abbrechen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ,
                      ui::ActionList* AL, bool Flag)
{
    (void)Flag;
    QVariant nachfragen;
    if (EinstellungLesen(u"Aktueller Benutzer"_s, u"User_BeiAbbrechenNachfragen"_s, nachfragen)
        && WertIstWahr(nachfragen) && AenderungVorhanden(RecArr, AQ, QString())) {
        const auto antwort = ui::DialogService::ask(
            u"Sie haben Werte in den Bearbeitungsfeldern geändert. Möchten Sie die Änderungen "
            u"wirklich verwerfen?"_s,
            ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation, QString(),
            ui::DialogButton::No);
        if (antwort != ui::DialogButton::Yes)
            return;
    }
    ControlsLeeren(Form, RecArr, TabelleDerListe(AL), nullptr, QString());
    AQ = AQ_ohneZiel;
    GridsFreigeben(Form, true);
    QTableView* Grid = DBGzuKomponente(Form, AL, false);
    // A new record given up: the list's row clicks count again, the one below first.
    if (TGridZustand* gz = GridZustandVon(Grid))
        NeuAnlegenBeendet(*gz);
    const bool sichtbar = FensterSichtbar(Form);
    if (Grid && sichtbar && Grid->isVisible() && Grid->focusPolicy() != Qt::NoFocus) {
        Grid->setFocus();
        // The controls were emptied: the row is shown again even when it was clicked a moment ago.
        if (GridHatZeilen(Grid))
            ZeilenklickAusloesen(Grid, 0);
    }
    ActionStatusSetzen(AL, AQ_Abbrechen);
    if (sichtbar && KannFokusNehmen(Grid))
        Grid->setFocus();
}

void DatensatzText(const QTableView* Grid, QString& Text)
{
    Text.clear();
    auto* Modell = Grid ? qobject_cast<data::DatasetModel*>(Grid->model()) : nullptr;
    data::Dataset* q = AbfrageDesGrids(Grid);
    if (!Modell || !q || q->isEmpty())
        return;
    const QHeaderView* Kopf = Grid->horizontalHeader();
    int Zeilen = 0;
    for (int v = 0; v < Modell->columnCount() && Zeilen < 8; ++v) {
        const data::Field* f = Modell->fieldAt(Kopf ? Kopf->logicalIndex(v) : v);
        const QString Wert = f ? f->displayText() : QString();
        if (Wert.isEmpty())
            continue;
        QString Zeile = f->displayLabel() + u" = "_s + Wert;
        if (Zeile.size() > 100)
            Zeile = Zeile.left(100) + u"..."_s;
        Text += Zeile + u"\r\n"_s;
        ++Zeilen;
    }
}

} // namespace korv
