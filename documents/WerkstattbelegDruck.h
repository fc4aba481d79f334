// The report commands of the quote and the order window: print and preview of the shown
// document (the order also as pick-up note), the first print through the shortcut that adds the
// pick-up note, the last-print stamp, the order's PDF copy with its "pdf" button, and the
// order's layout preview for the global settings.
#pragma once

#include "shell/datenfenster/Berichtausgabe.h"

#include <QObject>

class QAction;
class QMenu;

namespace korv {

class TWerkstattbelegFenster;

class TWerkstattbelegDruck : public QObject {
    Q_OBJECT
public:
    // Wires the window's "Report" menu; Schreiben is the window's write into its shown head row.
    TWerkstattbelegDruck(TWerkstattbelegFenster* Fenster, TKopfSchreiber Schreiben);

    // "Vorschau" of the document (the order as order or as pick-up note).
    void Vorschau(TAuftragsdruck Druck = TAuftragsdruck::Auftrag);
    // "Drucken" and "Drucken mit Wahl der Standard-Einstellungen" of the document.
    void Drucken(bool MitWahl);
    // The order window's Ctrl+P and Ctrl+F1: a print started by the shortcut.
    void DruckenUeberShortcut();
    // "Abholschein" / "Drucken".
    void AbholscheinDrucken();
    // "Auswahl": the list of the shown documents.
    void ListeVorschau();
    void ListeDrucken(bool MitWahl);
    // "Als PDF speichern und anzeigen" and the "pdf" button of the order window.
    void AlsPdfSpeichern();
    void PdfZeigen();
    // The layout preview of the global settings: the shown order, else the newest order.
    void LayoutVorschau();

    // The print was started with Ctrl+P or Ctrl+F1; cleared by every print.
    bool DruckaufrufUeberShortcut = false;
    TBelegVorschau& Vorschaufenster() { return *Vorschau_; }

private:
    bool IstAuftrag() const;
    QString Feld(const QString& Rest) const;
    QString StempelFeld() const;
    // Runs Befehl on the key of the shown document, after the checks of a report command.
    void MitGezeigtemBeleg(const std::function<void(qint64 ID)>& Befehl);
    // A print of the shown document: Drucken prints it, given its key and stamp, and the stamp
    // it leaves is written into the row.
    void BelegDrucken(const std::function<TDruckErgebnis(qint64 ID, std::optional<double> Vorher)>& Drucken);
    void Stempeln(std::optional<double> Vorher, std::optional<double> Nachher);
    void PdfButtonZeigen();
    void MenueVerbinden();

    TWerkstattbelegFenster* F_;
    TKopfSchreiber Schreiben_;
    TBelegVorschau* Vorschau_;
};

} // namespace korv
