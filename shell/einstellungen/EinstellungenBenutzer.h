// The user settings window: the settings of the area "Aktueller Benutzer" (how the cockpit and
// the control bar behave, hints, log level, rows per fetch, hidden prices), each shown in the
// control its binding names, recorded as the user edits it and written on "Speichern".
#pragma once

#include "controls/ControlAdapter.h"
#include "shell/einstellungen/EinstellungsFenster.h"
#include "ui_EinstellungenBenutzer.h"

namespace korv {

class TFein_Benutzer : public TEinstellungsFenster {
    Q_OBJECT
public:
    // The one instance; null while the window is closed.

    // Opens the window or brings the open one to the front with its unsaved changes.
    static void Fensterzeigen();

    // Records a user's edit (only while the control has the focus) and marks the window changed.
    void Control_Edited(QWidget* Sender);
    void B_TG_MailSchriftartWaehlenClick();
    void BspeichernClick();

    Ui::TFein_Benutzer ui;

private:
    TFein_Benutzer();
    void FormCreate();

    // The change reports of the bound controls, ended before the controls go.
    TAenderungsmeldungen Aenderungsmeldungen_;
};

} // namespace korv
