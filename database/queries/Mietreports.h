// The printouts of the rental order window that show one order or sum the listed ones: the rental
// contract (and its blank form) and the packing list. Each design is built as data and filled
// from the stored order, its lines priced as the window prices them, and the texts of
// database/business/Mietvertrag.h and Packliste.h.
#pragma once

#include "database/business/Packliste.h"
#include "database/business/UStPreise.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>

namespace korv {

// Printer-choice names of the designs.
inline const QString DruckerMietvertrag = QStringLiteral("Mietvertrag");
inline const QString DruckerPackliste = QStringLiteral("MietPackliste");

// The contract "frxReport_Mietvertrag" with its data source MietLine, and the blank form
// "frxReport_MietvertragBlanko". The data source belongs to the object: it must outlive the
// rendering.
class TMietvertragReport {
public:
    enum class TErgebnis { Vorbereitet, NichtGefunden, TransportUStFehlt };

    TMietvertragReport();
    TMietvertragReport(const TMietvertragReport&) = delete;
    TMietvertragReport& operator=(const TMietvertragReport&) = delete;

    // Reads the order with its lines, prices them, splits the VAT and prepares the contract.
    // TransportUStFehlt when the transport rate is not set: then the design is left unprepared and
    // the window sends the user to the settings. Heute is the day number new orders are priced on.
    // A database or VAT error (UStFehler) reaches the caller.
    TErgebnis Vorbereiten(qint64 MIH_ID, double Heute);
    // The blank form: every object marked for it, priced for one hour from Jetzt ordered today,
    // or one empty line when none is marked. Its lines are held in memory only: nothing is written
    // into the order lines, so two workstations printing it never touch each other's rows.
    void BlankoVorbereiten(double Jetzt);

    report::Report& Report() { return Report_; }
    // The VAT split the contract shows (empty for the blank form).
    const TUStRecArr& UStAufteilung() const { return USt_; }
    // The customer's name, for the PDF copy's name.
    const QString& KundeName() const { return KundeName_; }
    int StartDatum() const { return StartDatum_; }

private:
    void DesignBauen(bool Blanko);
    report::Report Report_;
    report::MemoryDataSource Zeilen_;
    TUStRecArr USt_;
    QString KundeName_;
    int StartDatum_ = 0;
};

// The packing list "frxReport_Packliste" over the listed orders, in their order, with its data
// source FDS_Packliste (fields "Objekt_Text", "Objekt_Anzahl").
class TPacklistenReport {
public:
    TPacklistenReport() = default;
    TPacklistenReport(const TPacklistenReport&) = delete;
    TPacklistenReport& operator=(const TPacklistenReport&) = delete;

    // Reads heads and lines of the orders in blocks of keys; with NurVerwendeteObjekte the objects
    // not used are not counted. An order that does not exist adds nothing.
    void Vorbereiten(const QList<qint64>& MIH_IDs, bool NurVerwendeteObjekte);

    report::Report& Report() { return Report_; }
    const QList<TPackliste>& Zeilen() const { return Zeilen_; }

private:
    report::Report Report_;
    report::MemoryDataSource Quelle_;
    QList<TPackliste> Zeilen_;
};

} // namespace korv
