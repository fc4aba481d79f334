// The report commands of the invoice window: print and preview of the shown invoice in the
// design its labour lines choose, the list of the shown invoices, the last-print stamp, and the
// invoice's layout preview for the global settings.
#pragma once

#include "shell/datenfenster/Berichtausgabe.h"

#include <QObject>

namespace korv {

class TFDebRech;

class TRechnungDruck : public QObject {
    Q_OBJECT
public:
    // Wires the window's "Report" menu; Schreiben is the window's write into its shown head row.
    TRechnungDruck(TFDebRech* Fenster, TKopfSchreiber Schreiben);

    // "Rechnung": "Vorschau", "Drucken" and "Drucken mit Wahl der Standard-Einstellungen".
    void Vorschau();
    void Drucken(bool MitWahl);
    // "Auswahl": the list of the shown invoices.
    void ListeVorschau();
    void ListeDrucken(bool MitWahl);
    // The layout preview of the global settings: the shown invoice, else the newest invoice.
    void LayoutVorschau();

    TBelegVorschau& Vorschaufenster() { return *Vorschau_; }

private:
    std::optional<qint64> Gezeigt() const;
    void Stempeln(std::optional<double> Vorher, std::optional<double> Nachher);

    TFDebRech* F_;
    TKopfSchreiber Schreiben_;
    TBelegVorschau* Vorschau_;
};

} // namespace korv
