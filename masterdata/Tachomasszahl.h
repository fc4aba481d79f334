// The speedometer figure: a tyre's width and rim diameter turned into the circumference, radius
// or diameter that a bicycle computer asks for, computed on every change.
#pragma once

#include "ui_Tachomasszahl.h"

#include "shell/fenster/RechnerFenster.h"

namespace korv {

class TF_Tachomasszahl : public TRechnerFenster {
    Q_OBJECT
public:
    TF_Tachomasszahl();

    // Creates the window on first use, makes it normal and shows it.
    static TF_Tachomasszahl* Fensterzeigen();

    // Writes the figure of the chosen values into the result, "Fehler" for a width that is no
    // whole number.
    void CBbreiteChange();

    Ui::TF_Tachomasszahl ui;

protected:
    void changeEvent(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
};

} // namespace korv
