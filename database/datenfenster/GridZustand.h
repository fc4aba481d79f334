// What one data grid knows besides its widget: the table it lists, the query behind it and the
// flags through which the editing engine, the searches and the refresh timer talk to the list.
// A plain object without widgets; the grid widget owns one, the window's engine object refers to
// the states of its grids.
#pragma once

#include <QString>

class QObject;

namespace korv::data {
class Dataset;
}

namespace korv {

struct TGridZustand {
    // The table shown; set when the window binds the grid.
    QString AktuelleTabelle;
    // The grid's query; not owned.
    data::Dataset* FDQ = nullptr;
    // While set, row clicks are ignored (a new record is entered, a search runs, the wheel turns).
    bool CellclickVerhindern = false;
    // A new record of this grid's table is being entered.
    bool DS_NeuAnlegen_ImGang = false;
    // Used by the windows' calculated-field handlers.
    bool FeldBerechnungLaeuft = false;
    bool CalcfieldsVerhindern = false;
    // Row number of the last row click that counted (-1 after a search) and its moment (a day
    // number with time).
    int ZuletztGeklickteZeile = -1;
    double ZuletztGeklickteZeit = 0.0;
};

// A list widget that owns a grid state: the windows' grid class derives from it, so that code
// below the widgets (a bulk run over a list) reaches the state through the plain view.
class TGridZustandHalter {
public:
    virtual ~TGridZustandHalter() = default;
    TGridZustand& Zustand() { return Zustand_; }
    const TGridZustand& Zustand() const { return Zustand_; }

protected:
    TGridZustand Zustand_;
};

// The state the grid widget owns; nullptr for a view (or any object) without one.
TGridZustand* GridZustandVon(const QObject* Grid);

// Two clicks on the same row closer than this (a day fraction: 2 seconds) count as one.
inline constexpr double GridDoppelKlickSpanne = 2.0 / 86400.0;

// Whether a row click on row `Zeile` (1-based, the query's current row) at the moment `Jetzt`
// (day number with time) is to be ignored. With ImmerKlicken it counts; otherwise it is ignored
// while rows are walked (ZeilenDurchlaufAktiv), on the row clicked last within two seconds, while
// CellclickVerhindern is set or while the grid is hidden. A click that still counts is ignored
// when SeiteInaktiv (it came from a page that is not the active one). Either way the row and the
// moment are remembered.
bool CellClickUnnoetig(TGridZustand& Zustand, int Zeile, double Jetzt, bool ImmerKlicken,
                       bool GridSichtbar, bool SeiteInaktiv);

// The row-change check of a grid's query: while a new record is entered, row clicks stop.
void FDQ_RowWechsel_Pruefen(TGridZustand& Zustand);

// The list left the entry of a new record (saved, cancelled or given up): row clicks count again
// and load the clicked row.
void NeuAnlegenBeendet(TGridZustand& Zustand);

// The entries of the grid's context menu that take a number: a column width from 4 to 300 and a
// column position from 0 to the last column.
inline constexpr int SpaltenbreiteMin = 4;
inline constexpr int SpaltenbreiteMax = 300;

// Reads a whole number typed into an input box and checks it against the bounds. False with the
// message to show when the text is no whole number or lies outside.
bool GanzzahlEingabePruefen(const QString& Antwort, int Min, int Max, int& Wert, QString& Meldung);

} // namespace korv
