// The chain length: links and millimetres of a new chain from the chain stay and the largest
// chainring and sprocket, computed on every change of an input.
#pragma once

#include "ui_Kettenlaenge.h"

#include "shell/fenster/RechnerFenster.h"

namespace korv {

class TF_Kettenlaenge : public TRechnerFenster {
    Q_OBJECT
public:
    TF_Kettenlaenge();

    static TF_Kettenlaenge* Fensterzeigen();

    void KettenlaengeBerechnen();

    Ui::TF_Kettenlaenge ui;

protected:
    void resizeEvent(QResizeEvent* Event) override;
};

} // namespace korv
