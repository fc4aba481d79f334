// The customers' objects that come into the workshop, as a rule bicycles: brand, model, colour,
// number plate, serial numbers, construction types, the current owner and, for a bicycle of the
// rental fleet, its rental object.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Objekte.h"

#include <QPointer>

namespace korv {

class TF_WSobjekte : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_WSobjekte();

    static TF_WSobjekte* Fensterzeigen(bool FormImHintergrund);
    // Shows the object of that ID; a text that is no whole number of 0 or more does nothing.
    static TF_WSobjekte* ObjektAnzeigen(const QString& IDtext);

    // The lookups behind the right buttons, and the colour choice behind the left button of
    // the colour edit.
    void WertLookup(ui::ButtonedEdit* Edit);
    void KontaktLookup();
    void MietobjektLookup();
    void FarbeWaehlen();

    Ui::TF_WSobjekte ui;
    TFenstermenue Menue;
};

} // namespace korv
