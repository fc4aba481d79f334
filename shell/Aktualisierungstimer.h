// The refresh timer between workstations: open windows whose data another workstation changed
// since their last search re-run that search and show the same record again.
#pragma once

#include <QString>

#include <optional>

class QTableView;
class QWidget;
class QTimer;

namespace korv {

inline const QString SchluesselFDQaktualisierenSekunden = QStringLiteral("Basis_FDQaktualisierenSekunden");

// What the setting means for the timer.
struct TTimerEinstellung {
    bool Aktiv = false;
    int Sekunden = 60;
};

// The decision without database access: no setting row (nullopt) 60 s on; "nie" or
// single-workstation use off; otherwise the whole text as seconds (off when it is not a whole
// number or negative; 0 stays on but never ticks).
TTimerEinstellung TimerEinstellungErmitteln(const std::optional<QString>& Wert, bool EinPlatz);

// Sets the timer up from the setting: off without a server name (the status bar untouched);
// otherwise the setting is read through a query on the connection, which is opened when it is
// not open yet (its error reaches the caller); status panel 2 gets the seconds or
// "Kein Intervall".
void TimerFuerFDQaktualisierungEinstellen(QTimer* Timer);

// The newest change mark another workstation wrote for the window; 0 when there is none.
double NeuesteFremdeAenderung(const QString& Fenstername);

// One tick: every open program window (without the cockpit) whose enabled main grid is older
// than the newest foreign change mark re-runs its last search and returns to its row. The last
// search and its moment are the window's own (LetzteSucheSQL and LetzterDTsuchenOrEdit of its
// state); a window without a state has searched nothing.
void Ti_FDQaktualisierenTimer();

// Refreshes one grid as the tick does when the window is due; true when the search ran again.
bool GridAktualisieren(QWidget* Fenster, QTableView* Grid);

} // namespace korv
