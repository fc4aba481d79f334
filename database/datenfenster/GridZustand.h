// What one data grid knows besides its widget: the table it lists, the query behind it and the
// flags through which the editing engine, the searches and the refresh timer talk to the list.
// A plain object without widgets; the grid widget owns one, the window's engine object refers to
// the states of its grids.
#pragma once

#include <QString>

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

} // namespace korv
