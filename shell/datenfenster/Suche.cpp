#include "shell/datenfenster/Suche.h"

#include "core/Benutzerrechte.h"
#include "core/Datum.h"
#include "controls/Fenster.h"
#include "controls/Komponenten.h"
#include "controls/KomponentenIndex.h"
#include "core/Log.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "controls/binding/BerechneteFelder.h"
#include "controls/binding/BindungsEreignisse.h"
#include "controls/binding/FensterZustand.h"
#include "controls/binding/Datensatzanzeige.h"
#include "database/datenfenster/GridZustand.h"
#include "database/datenfenster/Suchablauf.h"
#include "controls/GridListen.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/DialogService.h"
#include "shell/Statusleiste.h"
#include "shell/datenfenster/Aktionsstatus.h"
#include "shell/datenfenster/DBGrid_plus.h"

#include <QAction>
#include <QDateTime>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool KannFokus(const QTableView* Grid)
{
    return Grid && Grid->isVisible() && Grid->isEnabled() && Grid->focusPolicy() != Qt::NoFocus;
}

void FreigebenUndFokussieren(QTableView* Grid)
{
    if (!Grid)
        return;
    Grid->setEnabled(true);
    if (KannFokus(Grid))
        Grid->setFocus();
}

// The grid's row click without a column: the window shows the current row in its controls.
void ZellKlickOhneSpalte(QTableView* Grid)
{
    emit Grid->clicked(QModelIndex());
}

// Opens the query with its statement; a failure shows the statement and the database's message
// and leaves the query closed. False on failure.
bool AbfrageOeffnen(data::Dataset& q, const QString& Anweisung)
{
    if (const std::optional<QString> Fehler = AbfrageNeuOeffnen(q, Anweisung)) {
        ui::DialogService::information(*Fehler);
        return false;
    }
    return true;
}

void TrefferDerAbfrage(QWidget* Form, const data::Dataset& q)
{
    const int n = q.recordCount();
    TrefferAnzeigen(Form, n, n >= q.fetchBlockSize());
}

bool Schnellsuche(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, QString& SQL,
                  bool AuchIntegerFelder, bool MitShift, const QString& Tabelle,
                  ui::ActionList* AL, QTableView* Grid, QLineEdit* Schnell)
{
    LogZeileSchreiben(u"AuchIntegerFelder: "_s + (AuchIntegerFelder ? u"-1"_s : u"0"_s), false, 1);
    data::Dataset* q = Grid ? AbfrageDesGrids(Grid) : nullptr;
    bool Gelaufen = false;
    QString Anweisung;
    if (q) {
        Anweisung = SchnellsucheAbfrage(*q, RecArr, Tabelle, TextTrimmen(Schnell->text()),
                                        AuchIntegerFelder, MitShift);
        // The search ends at rest on every list. The user sees the search state of the lists
        // (the other lists locked) only while a failed statement's message is shown: it is set
        // for that message alone, not locked and unlocked again around every search that runs.
        if (const std::optional<QString> Fehler = AbfrageNeuOeffnen(*q, Anweisung)) {
            ActionStatusSetzen(AL, AQ_Suchen);
            ui::DialogService::information(*Fehler);
        } else {
            Gelaufen = true;
        }
    }
    if (Gelaufen) {
        SQL = Anweisung;
        TrefferDerAbfrage(Form, *q);
        // After a failure the text stays for correcting it.
        Schnell->clear();
    }
    FreigebenUndFokussieren(Grid);
    if (Gelaufen && !q->isEmpty()) {
        q->first();
        ZellKlickOhneSpalte(Grid);
        FreigebenUndFokussieren(Grid);
    }
    ActionStatusSetzen(AL, AQ_Abbrechen);
    AQ = AQ_ohneZiel;
    return Gelaufen;
}

bool Kriteriensuche(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, QString& SQL,
                    bool MitShift, const QString& Tabelle, QTableView* Grid)
{
    StatuszeileText3(QString());
    data::Dataset* q = Grid ? AbfrageDesGrids(Grid) : nullptr;
    if (!q)
        return false;
    const QString Anweisung = KriteriensucheAbfrage(*q, RecArr, Tabelle, MitShift);
    // A failed search is no empty result: its message is shown, and the typed criteria stay in
    // the controls, still in search entry, to be corrected or cancelled.
    if (Anweisung.isEmpty() || !AbfrageOeffnen(*q, Anweisung))
        return false;
    SQL = q->sql();
    TrefferDerAbfrage(Form, *q);
    ControlRecWerteLeeren(RecArr, Tabelle, false);
    GeaendertZuruecksetzen(RecArr, QString());
    AQ = AQ_ohneZiel;
    Grid->setEnabled(true);
    if (KannFokus(Grid) && !q->isEmpty()) {
        Grid->setFocus();
        q->first();
        ZellKlickOhneSpalte(Grid);
    }
    return true;
}

void KriterienEingabe(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ,
                      QWidget* FocusControl, ui::ActionList* AL)
{
    ControlsLeeren(Form, RecArr, QString(), nullptr, QString());
    IntCalcControlsLeeren(Form, IntCalcRegister(Form), QString());
    if (FocusControl)
        ControlAnzeigenUndFokussieren(FocusControl);
    ActionStatusSetzen(AL, AQ_Suchen);
    AQ = AQ_Suchen;
}

} // namespace

bool SucheAusfuehren(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, QString& SQL,
                     bool AuchIntegerFelder, QWidget* FocusControl, TSuchFilter& Suchfilter,
                     const QString& Tabelle, ui::ActionList* AL)
{
    SQL.clear();
    if (!Benutzerrechte_OK(Form ? Form->windowTitle() : QString(), u's', false)) {
        if (AL)
            for (QAction* a : AL->actions())
                a->setEnabled(false);
        FormSperren(Form);
        return false;
    }
    const TDatenfensterZustand* Zustand = DatenfensterZustandVon(Form);
    const bool MitShift = Zustand && Zustand->SucheMitShift;
    Suchfilter = FilterBeschreibung(RecArr, MitShift);
    QTableView* Grid = DBGzuKomponente(Form, AL, true);
    QLineEdit* Schnell = SchnellsuchEdit(Form, Tabelle);

    // The quick search ends at rest on every list itself; the same state is not applied again.
    bool RuheGesetzt = false;
    switch (SuchArtErmitteln(AQ, Schnell ? Schnell->text() : QString())) {
    case TSuchArt::Schnellsuche:
        Schnellsuche(Form, RecArr, AQ, SQL, AuchIntegerFelder, MitShift, Tabelle, AL, Grid, Schnell);
        RuheGesetzt = true;
        break;
    case TSuchArt::Kriteriensuche:
        Kriteriensuche(Form, RecArr, AQ, SQL, MitShift, Tabelle, Grid);
        break;
    case TSuchArt::KriterienEingabe:
        KriterienEingabe(Form, RecArr, AQ, FocusControl, AL);
        break;
    }

    if (Grid) {
        // Wider and back: the columns are laid out anew for the new rows.
        Grid->resize(Grid->width() + 5, Grid->height());
        Grid->resize(Grid->width() - 5, Grid->height());
        if (KannFokus(Grid))
            Grid->setFocus();
    }
    if (AQ != AQ_Suchen && !RuheGesetzt)
        ActionStatusSetzen(AL, AQ_Abbrechen);
    return true;
}

void suchen(QWidget* Form, TDatContRecArray& RecArr, TActionQuelle& AQ, ui::ActionList* AL,
            const QString& Tabelle, TSuchFilter& Suchfilter, QWidget* FocusControl,
            bool AuchIntegerFelder, bool ZeigeErsten)
{
    const TKomponentenIndex Index(Form, KomponentenBestandVon(Form));
    if (!FocusControl && Form)
        if (auto* pc = Form->findChild<QTabWidget*>())
            pc->setCurrentIndex(0);
    QTableView* Grid = HauptGrid(Form);
    if (!Grid)
        Grid = DBGzuKomponente(Form, AL, true);
    TGridZustand* GZ = Grid ? GridZustandVon(Grid) : nullptr;
    data::Dataset* q = Grid ? AbfrageDesGrids(Grid) : nullptr;
    // Rows passing by while the search runs are no clicks of the user.
    if (GZ)
        GZ->CellclickVerhindern = true;
    if (q) {
        q->setFilter({});
        q->setFiltered(false);
    }

    QString SQL;
    if (!SucheAusfuehren(Form, RecArr, AQ, SQL, AuchIntegerFelder, FocusControl, Suchfilter,
                         Tabelle, AL)) {
        // Refused: the window stays locked; nothing may enable its grid again.
        return;
    }

    if (Grid) {
        LogZeileSchreiben(u"SucheSQL: "_s + SQL, true, 1);
        // The last search is the statement that filled the grid; entering criteria or a failed
        // statement leaves the grid's rows, and so the search to repeat, as they were.
        if (!SQL.isEmpty())
            if (TDatenfensterZustand* Zustand = DatenfensterZustandAnlegen(Form)) {
                Zustand->LetzteSucheSQL = SQL;
                Zustand->LetzterDTsuchenOrEdit = DatumZeitZuZeitwert(QDateTime::currentDateTime());
            }
    } else {
        LogZeileSchreiben(u"proc suchen. Es wurde kein Haupt-DBG in Form: "_s
                              + (Form ? Form->objectName() : QString()) + u" gefunden."_s,
                          true, 1);
    }

    // The guard ends with the search, also when it ended in criteria entry or failed: a grid
    // that stayed deaf would not show rows after the entry is cancelled.
    if (GZ)
        GZ->CellclickVerhindern = false;
    if (AQ == AQ_Suchen || !q)
        return;
    if (q->isOpen())
        StandardSortierungAnwenden(*q);
    if (GZ)
        GZ->ZuletztGeklickteZeile = -1;
    if (ZeigeErsten) {
        if (q->isOpen() && !q->isEmpty())
            q->first();
        // The first hit is shown as a click on its first column, and the line lists follow it:
        // also where the list cannot take the focus (a window in the background, a list still
        // locked), and also without a hit, so that no line of the head shown before stays.
        if (KannFokus(Grid))
            Grid->setFocus();
        if (auto* g = qobject_cast<TDBGrid_plus*>(Grid))
            emit g->ZellKlick(0);
        else
            GridFokusUndErsteZeile(Grid);
    }
    if (AL)
        ActionAusfuehren(AL, AQ_Abbrechen);
    Grid->setEnabled(true);
}

} // namespace korv
