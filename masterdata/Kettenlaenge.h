// The chain length: links and millimetres of a new chain from the chain stay and the largest
// chainring and sprocket, computed on every change of an input.
#pragma once

#include "ui_Kettenlaenge.h"

#include <QPointer>
#include <QWidget>

namespace korv {

class TF_Kettenlaenge : public QWidget {
    Q_OBJECT
public:
    TF_Kettenlaenge();

    static TF_Kettenlaenge* Fensterzeigen();

    void KettenlaengeBerechnen();

    Ui::TF_Kettenlaenge ui;

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
};

} // namespace korv
