// The cooperation areas' FTP passwords on the settings window's cooperation page. They belong to this
// workstation: kept in its owner-only settings file (section "Kooperation"), never in the shared settings
// tables. The edits show them masked; a save writes the changed ones into the file.
#pragma once

#include "shell/einstellungen/EinstellungsTeil.h"

#include <array>

namespace korv {

class TKoopPasswortTeil : public TEinstellungsTeil {
public:
    void NachDemLesen(QWidget* Fenster) override;
    bool NachDemSpeichern(QWidget* Fenster) override;

    // The edit of an area's password (1 to 4) in the window.
    static QString ControlName(int Bereich);

private:
    std::array<QString, 4> Gelesen_;
};

} // namespace korv
