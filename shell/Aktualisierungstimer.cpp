// The refresh timer between workstations.
#include "shell/Aktualisierungstimer.h"

#include "core/Benutzer.h"
#include "core/Datum.h"
#include "controls/Komponenten.h"
#include "core/Log.h"
#include "core/ShellDienste.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "database/connection/DatConn.h"
#include "controls/binding/FensterZustand.h"
#include "database/datenfenster/Datenmenge.h"
#include "database/queries/Aktualisierungsabfragen.h"
#include "database/queries/Startabfragen.h"
#include "shell/OffeneFenster.h"
#include "database/datenfenster/GridZustand.h"
#include "shell/datenfenster/Aktionsstatus.h"

#include <QDateTime>
#include <QTableView>
#include <QTimer>

namespace korv {

namespace {

void Log1Aktualisierungstimer(const QString& t, bool mitZeit = true) { LogZeileSchreiben(t, mitZeit, 1); }

// The current moment as the same kind of number as the change marks and LetzterDTsuchenOrEdit, so
// that they can be compared directly.
double Jetzt()
{
    return DatumZeitZuZeitwert(QDateTime::currentDateTime());
}

} // namespace

// Examples: no row gives on with 60 s, " 30 " gives on with 30 s, "0" gives on with 0 s, "30s" and
// "-5" give off.
TTimerEinstellung TimerEinstellungErmitteln(const std::optional<QString>& Wert, bool EinPlatz)
{
    TTimerEinstellung t;
    // The missing row is looked at before EinPlatz, so the default holds for a single workstation
    // too.
    if (!Wert) {
        t.Aktiv = true;
        return t;
    }
    if (TextGleich(*Wert, QStringLiteral("nie")) || EinPlatz)
        return t;
    bool ok = false;
    const int s = Wert->trimmed().toInt(&ok);
    // Sekunden keeps its default of 60 here; what switches the timer off is Aktiv, not the number.
    if (!ok || s < 0)
        return t;
    t.Aktiv = true;
    t.Sekunden = s;
    return t;
}

void TimerFuerFDQaktualisierungEinstellen(QTimer* Timer)
{
    Log1Aktualisierungstimer(QStringLiteral("TimerFuerFDQaktualisierungEinstellen"));
    // Without a server name there is no connection to read the setting from.
    if (VerbindungsDaten.DBServerName.trimmed().isEmpty()) {
        if (Timer)
            Timer->stop();
        return;
    }
    const std::optional<QString> wert = RahmenEinstellungLesen(SchluesselFDQaktualisierenSekunden);
    const TTimerEinstellung e = TimerEinstellungErmitteln(wert, VerbindungsDaten.EinPlatzSystem);
    if (Timer) {
        Timer->stop();
        Timer->setInterval(e.Sekunden * 1000);
        // Keeps the "on" state on the timer itself, since QTimer::isActive() is false when the
        // setting is 0 seconds.
        Timer->setProperty("korvAktiv", e.Aktiv);
        // Zero leaves the timer on without ticks (a zero Qt interval would fire at once).
        if (e.Aktiv && e.Sekunden > 0)
            Timer->start();
    }
    StatusbarTextSetzen(e.Aktiv ? QString::number(e.Sekunden) : QStringLiteral("Kein Intervall"), 2);
    Log1Aktualisierungstimer(QStringLiteral("Timer interval: ") + QString::number(e.Aktiv ? e.Sekunden * 1000 : (Timer ? Timer->interval() : 0))
         + QStringLiteral("  enabled: ") + (e.Aktiv ? QStringLiteral("-1") : QStringLiteral("0")));
}

double NeuesteFremdeAenderung(const QString& Fenstername)
{
    // Passes this workstation's own name so that its own marks are left out; otherwise each own
    // change would trigger a refresh.
    return NeuesteFremdeAenderungLesen(Fenstername, ArbeitsplatzName(0));
}

bool GridAktualisieren(QWidget* Fenster, QTableView* Grid)
{
    auto* modell = qobject_cast<data::DatasetModel*>(Grid->model());
    data::Dataset* fdq = modell ? modell->dataset() : nullptr;

    // The row is noted before the search runs again, because the search replaces the rows it is
    // found by.
    const TGemerkteZeile zeile = ZeileMerken(fdq, TabelleZuDBG(Grid));
    TDatenfensterZustand* zustand = DatenfensterZustandVon(Fenster);
    Log1Aktualisierungstimer(QStringLiteral("4 Ti_FDQaktualisierenTimer. Änderungen vorhanden!  DBG.LetzterDTsuchenOrEdit: ")
         + DatumZeitText(false, zustand ? zustand->LetzterDTsuchenOrEdit : 0.0));

    // A window without a state yields an empty text and leaves through the branch below, so
    // zustand is not null after it.
    const QString sql = zustand ? zustand->LetzteSucheSQL : QString();
    if (sql.isEmpty() || !sql.trimmed().left(6).trimmed().startsWith(QStringLiteral("select"), Qt::CaseInsensitive)
        || !fdq) {
        Log1Aktualisierungstimer(QStringLiteral("6 Ti_FDQaktualisierenTimer. Such-SQL war leer in Form: ") + Fenster->objectName());
        return false;
    }
    // The moment is taken before the search: a change written while it runs is newer than this
    // stamp and is picked up by the next tick.
    zustand->LetzterDTsuchenOrEdit = Jetzt();
    Log1Aktualisierungstimer(QStringLiteral("5 Ti_FDQaktualisierenTimer. DBG aktualisieren/Suche starten. DBG.LetzteSucheSQL:") + sql);
    SucheWiederholen(*fdq, sql, zeile);
    Log1Aktualisierungstimer(QStringLiteral("5.1 Ti_FDQaktualisierenTimer. DBG Name: ") + Grid->objectName());
    // The rows are new: the click on the kept row must count even when the user clicked that
    // row number a moment ago, or the controls would keep the values read before the refresh.
    if (TGridZustand* gz = GridZustandVon(Grid))
        gz->ZuletztGeklickteZeile = -1;
    Grid->setFocus();
    // recNo counts from 1 and model rows from 0, so record 3 is row 2; an empty result has no row
    // to select.
    if (modell && fdq->recNo() >= 1)
        Grid->setCurrentIndex(modell->index(fdq->recNo() - 1, 0));
    // Stands in for a click of the user, so that whatever follows the grid's click signal reads
    // the new row.
    emit Grid->clicked(QModelIndex());
    return true;
}

void Ti_FDQaktualisierenTimer()
{
    Log1Aktualisierungstimer(QStringLiteral("FRahmen.Ti_FDQaktualisierenTimer 1"));
    TKorvForms liste;
    KorvFormsErmitteln(liste, false, true);
    Log1Aktualisierungstimer(QStringLiteral("FRahmen.Ti_FDQaktualisierenTimer 2"));
    // Refreshing one window can close another; the QPointer then reads null and the entry is
    // skipped.
    for (const QPointer<QWidget>& w : liste) {
        if (!w)
            continue;
        QTableView* grid = HauptGrid(w);
        if (!grid || !grid->isEnabled())
            continue;
        const TDatenfensterZustand* zustand = DatenfensterZustandVon(w);
        // No foreign mark is 0 and a missing state counts as 0 too; 0 > 0 is false, so such a
        // window is passed over.
        if (!(NeuesteFremdeAenderung(w->objectName()) > (zustand ? zustand->LetzterDTsuchenOrEdit : 0.0)))
            continue;
        GridAktualisieren(w, grid);
    }
}

} // namespace korv
