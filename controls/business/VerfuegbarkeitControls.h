// Availability in the controls of a window: the free objects of a day in the value-choice
// dialog, the available vehicles in a combo box.
#pragma once

#include "database/business/Verfuegbarkeit.h"

class QComboBox;

namespace korv {

// The free objects on the day as database/business gives them; unless NurText, the overview is
// also shown in the value-choice dialog.
void VerfuegbareVerleihObjekte_Text(int Tag, QString& Text, bool LangeNamen, const QString& Bereich,
                                    bool NurText);
// The short names of the vehicles available on the day, self-driving or not, as the box's items.
void VerfuegbareFahrzeuge(QComboBox* CoB, bool SelbstFahrend, double Datum);

} // namespace korv
