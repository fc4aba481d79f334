// The quote window: the quotes with their labour and material lines and the customer's answer.
#pragma once

#include "documents/WerkstattbelegDruck.h"
#include "documents/WerkstattbelegFenster.h"
#include "ui_AngebotFenster.h"

namespace korv {

class TF_Angebot : public TDatenfensterVon<TF_Angebot, TWerkstattbelegFenster> {
    Q_OBJECT
public:
    TF_Angebot();

    // Shows the quote of that number (an empty text, one with letters or a negative number does
    // nothing); null when nothing was shown.
    static TF_Angebot* AngebotAnzeigen(const QString& IDtext);

    Ui::TF_Angebot ui;
};

} // namespace korv
