// The user settings window: the settings of the area "Aktueller Benutzer" (how the cockpit and
// the control bar behave, hints, log level, rows per fetch, hidden prices), each shown in the
// control its binding names, recorded as the user edits it and written on "Speichern".
#pragma once

#include "database/settings/EinstellLib.h"
#include "ui_EinstellungenBenutzer.h"

#include <QPointer>
#include <QWidget>

namespace korv {

class TFein_Benutzer : public QWidget {
    Q_OBJECT
public:
    // The one instance; null while the window is closed.

    // Opens the window or brings the open one to the front with its unsaved changes.
    static void Fensterzeigen();

    // Records a user's edit (only while the control has the focus) and marks the window changed.
    void Control_Edited(QWidget* Sender);
    void B_TG_MailSchriftartWaehlenClick();
    void BspeichernClick();
    void BabbrechenClick();
    void Programmversion1Click();
    void OnlineHilfe1Click();

    TEinRecArr EinRecArr;
    bool EinstellungenWurdenBearbeitet = false;
    Ui::TFein_Benutzer ui;

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    TFein_Benutzer();
    void FormCreate();
};

} // namespace korv
