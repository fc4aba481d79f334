// Small utilities of a data window's grids.
#include "controls/binding/GridWerkzeuge.h"
#include "platform/data/Dataset.h"

#include "controls/ShellZuordnung.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "platform/data/DatasetModel.h"
#include "platform/data/Field.h"

#include <QTableView>

namespace korv {

// Links a grid to the data behind it through its DatasetModel: one function opens the model's
// dataset by a field value, the other looks up the column that shows a field. With another model
// or none, nothing is opened and no column is found.
void GridQueryOeffnenNachFeld(QTableView* Grid, const QString& Feld, const QVariant& Wert)
{
    if (!Grid || Grid->hasFocus())
        return;
    auto* m = qobject_cast<data::DatasetModel*>(Grid->model());
    if (m && m->dataset())
        QueryOeffnenNachTabelle(TabelleZuDBG(Grid), Feld, Wert, *m->dataset());
}

bool GridSpalteZuFeld(const QString& FeldName, const QTableView* Grid, int& Spalte)
{
    // Set first, so that the caller gets -1 whenever the search fails.
    Spalte = -1;
    const auto* m = Grid ? qobject_cast<const data::DatasetModel*>(Grid->model()) : nullptr;
    if (!m)
        return false;
    for (int c = 0; c < m->columnCount(); ++c)
        if (const data::Field* f = m->fieldAt(c); f && f->fieldName() == FeldName) {
            Spalte = c;
            return true;
        }
    return false;
}

} // namespace korv
