// The report commands of the daily-business window: preview and print of the current case or of
// every shown case in the design the printed cases choose (overview, customer sheet or supplier
// order), on the printer stored for "Tagesgeschaeft_Liste", with the preview's place kept under
// "Vorschau_TG".
#pragma once

#include "database/queries/Tagesgeschaeftreports.h"
#include "shell/datenfenster/Berichtausgabe.h"

#include <QObject>

#include <memory>

namespace korv {

class TFTagesgeschaeft;

class TTagesgeschaeftDruck : public QObject {
    Q_OBJECT
public:
    // Wires the items "Aktueller Datensatz" and "Auswahl" of the window's menu "Report".
    explicit TTagesgeschaeftDruck(TFTagesgeschaeft* Fenster);

    // "Vorschau" of the current case (Nur1Vorfall) or of every shown case.
    void LayoutVorschau(bool Nur1Vorfall);
    // "Drucken"; MitWahl: "Drucken mit Wahl der Standard-Einstellungen", whose choice of printer
    // is stored and takes this print.
    void Drucken(bool Nur1Vorfall, bool MitWahl);

    TBelegVorschau& Vorschaufenster() { return *Vorschau_; }

private:
    // The printed cases read, their design chosen (the user asked about the supplier's letter
    // head where the choice leaves it open) and filled; null when nothing is shown.
    std::unique_ptr<TTagesgeschaeftReport> Report_TG_Vorbereitung(bool Nur1Vorfall);

    TFTagesgeschaeft* F_;
    TBelegVorschau* Vorschau_;
};

} // namespace korv
