// Filter buttons of the document windows as buttons: ten per window ("BB_Filter_" + window code +
// "01".."10") that show the rows matching a filter the shop defines in the global settings
// (rows "FBW_<code><nr>_<caption>" of CONFIGALL), with a sort order and, on a right click, a
// choice of one value of a column.
#pragma once

#include "database/settings/Filterbuttons.h"

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;

namespace korv::data {
class Dataset;
}

namespace korv {

// Visibility, hint and picture of the button from the settings. The picture number is kept in the
// button's dynamic property "Bildindex" for the main frame's image list.
void FilterButton_Einstellen(QAbstractButton* BB, bool ShowHint);

// The button's field conditions in stored order, and its sort and right-click captions.
void FilterButtonWerteLesen(const QAbstractButton* BB, QString& Sort1, QString& Sort2, QString& UserFilter,
                            TFilterButtonWertArr& Werte);

// Applies the button's filter to the window's main query and shows the number of rows found.
// A condition on a caption that names no field of the table is reported (German message) and
// the query is left as it was.
void FilterButtonAusfuehren(QAbstractButton* BB, data::Dataset* FDQ, bool RechtsKlick, QLabel* Treffer);

} // namespace korv
