// Small utilities of a data window's grids: its query opened by a field value, the column of a
// field.
#pragma once

#include <QString>
#include <QVariant>

class QTableView;

namespace korv {

// The grid's own query (of its dataset model) opened on its table by the field, unless the grid
// has the focus.
void GridQueryOeffnenNachFeld(QTableView* Grid, const QString& Feld, const QVariant& Wert);
bool GridSpalteZuFeld(const QString& FeldName, const QTableView* Grid, int& Spalte);

} // namespace korv
