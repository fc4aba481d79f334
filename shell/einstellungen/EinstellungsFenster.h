// What the global and the user settings window share: the list of recorded settings and the mark
// that something was edited, the help menu, the question before unsaved edits are discarded, and
// the place beside the main frame.
#pragma once

#include "database/settings/EinstellLib.h"

#include <QString>
#include <QWidget>

class QLayout;

namespace korv {

class TEinstellungsFenster : public QWidget {
    Q_OBJECT
public:
    void BabbrechenClick();
    void Programmversion1Click();
    void OnlineHilfe1Click();

    TEinRecArr EinRecArr;
    bool EinstellungenWurdenBearbeitet = false;

protected:
    // Thema: the window's name in the discard question; HilfeKontext: the help page of the menu.
    TEinstellungsFenster(const QString& Thema, int HilfeKontext);

    // Puts the menu "Hilfe" ("Programmversion", "Korvantis Hilfe", the latter also on F1 when
    // MitF1) above the layout.
    void HilfeMenueAnlegen(QLayout* Layout, bool MitF1);
    // Brings the window to the front in its normal state; shown for the first time, the control
    // takes the first focus, so that no other control counts as edited before the user entered it.
    void NachVorn(QWidget* ErsterFokus);

    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    QString Thema_;
    int HilfeKontext_;
};

} // namespace korv
