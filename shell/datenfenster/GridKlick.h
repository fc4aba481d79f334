// The grid click of every data window: a click on a row shows that row in the controls of the
// grid's table and, with the neighbours, brings the window's other grids into line with it.
#pragma once

#include "core/ShellDienste.h"
#include "database/binding/DatControlRec.h"

class QTableView;
class QWidget;

namespace korv {

// Nothing while the window holds changed input of a new or changed record (the first changed
// field is named in the status bar) or without a grid. A grid with rows shows its current row in
// the controls of its table, refreshes the neighbour grids when asked, gives its list the look
// of a clicked row and clears every change mark; an empty grid empties the controls of its table.
void Action_GridClick(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid, TActionQuelle AQ,
                      bool MitNachbarn);

// Brings the window's other grids into line with the clicked grid's row (a line row also selects
// its head). For the head grid always; for another grid only when it is focused and only once
// per user click: the clicks it causes itself refresh nothing.
void NachbarGridsAktualisieren(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid);
// The same whether or not the grid has the focus: for a row the window shows by itself (its first
// display, a show-by-key request) before the user's first click can reach a focused grid.
void NachbarGridsZeigen(QWidget* Form, TDatContRecArray& RecArr, QTableView* Grid);

} // namespace korv
