// The printouts of quotes, workshop orders and debtor invoices as report designs with their data:
// the quote, the order (also as cost estimate and pick-up note), the two invoice designs and the
// invoice list.
// Each design is built as data, filled from the stored document and the amount functions (so a
// printed cent is the cent the window and the list show), adapted to the shop by the layout
// routines, and handed to the caller for preview, print or PDF copy. Which designs a print makes
// and the texts on them: database/business/Belegdruck.h.
#pragma once

#include "database/business/Auftragsbetraege.h"
#include "database/business/Belegdruck.h"
#include "database/business/Rechnungsbetraege.h"
#include "database/queries/AuftragAbfragen.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace korv {

// Printer-choice names of the designs.
inline const QString DruckerAuftrag = QStringLiteral("Auftrag");
inline const QString DruckerRechnung = QStringLiteral("DebitorenRechnung");
inline const QString DruckerRechnungListe = QStringLiteral("DebitorenRechnung_Liste");

// The order design "frxReport_Auftrag_Auftrag" with its data sources WSAuftragArbeiten and
// WSAuftragMaterial. Data sources belong to the object, so it must outlive the rendering.
class TAuftragsReport {
public:
    TAuftragsReport();
    TAuftragsReport(const TAuftragsReport&) = delete;
    TAuftragsReport& operator=(const TAuftragsReport&) = delete;

    // Reads the order with its lines and prepares the design as order or pick-up note; false when
    // no order has the number. A database error reaches the caller.
    bool Vorbereiten(qint64 WSA_ID, TAuftragsdruck Druck);

    report::Report& Report() { return Report_; }
    // The head values the printout shows, as the amount functions give them.
    const TKopfBetraege& Betraege() const { return Betraege_; }
    // What the prepared head held: the customer's name, the creation moment and the last print.
    const QString& KundeName() const { return KundeName_; }
    std::optional<double> ErstelltAm() const { return ErstelltAm_; }
    std::optional<double> LetzterDruck() const { return LetzterDruck_; }

private:
    report::Report Report_;
    report::MemoryDataSource Arbeiten_, Material_;
    TKopfBetraege Betraege_;
    QString KundeName_;
    std::optional<double> ErstelltAm_, LetzterDruck_;
};

// The quote design "frxReport_Angebot" with its data sources AngebotArbeiten and AngebotMaterial.
class TAngebotsReport {
public:
    TAngebotsReport();
    TAngebotsReport(const TAngebotsReport&) = delete;
    TAngebotsReport& operator=(const TAngebotsReport&) = delete;

    // Reads the quote with its lines and prepares the design; false when no quote has the number.
    bool Vorbereiten(qint64 ANG_ID);

    report::Report& Report() { return Report_; }
    const TKopfBetraege& Betraege() const { return Betraege_; }
    std::optional<double> LetzterDruck() const { return LetzterDruck_; }

private:
    report::Report Report_;
    report::MemoryDataSource Arbeiten_, Material_;
    TKopfBetraege Betraege_;
    std::optional<double> LetzterDruck_;
};

// The invoice designs "frxReport_DebRech_Rechnung" and "frxReport_DebRech_RechnungWS" with their
// data sources DebRechLine and DebRechArbeiten; the design follows the invoice's labour lines.
class TRechnungsReport {
public:
    TRechnungsReport() = default;
    TRechnungsReport(const TRechnungsReport&) = delete;
    TRechnungsReport& operator=(const TRechnungsReport&) = delete;

    bool Vorbereiten(qint64 DRH_ID);

    report::Report& Report() { return Report_; }
    TRechnungsDesign Design() const { return Design_; }
    const TRechnungKopfBetraege& Betraege() const { return Betraege_; }

private:
    report::Report Report_;
    report::MemoryDataSource Positionen_, Arbeiten_;
    TRechnungsDesign Design_ = TRechnungsDesign::Rechnung;
    TRechnungKopfBetraege Betraege_;
};

// The invoice list "frxReport_DebRech_Liste" over the given invoices, in their order.
class TRechnungslisteReport {
public:
    TRechnungslisteReport() = default;
    TRechnungslisteReport(const TRechnungslisteReport&) = delete;
    TRechnungslisteReport& operator=(const TRechnungslisteReport&) = delete;

    void Vorbereiten(const QList<qint64>& DRH_IDs);

    report::Report& Report() { return Report_; }

private:
    report::Report Report_;
    report::MemoryDataSource Koepfe_;
};

// The list of the shown orders ("frxReport_Auftrag_Liste") or quotes ("frxReport_Angebot_Liste")
// over the given documents, in their order: number, date, recipient, state and minutes, and the
// totals, material and labour amounts as the window's list computes them, with their sums.
class TWerkstattlisteReport {
public:
    TWerkstattlisteReport() = default;
    TWerkstattlisteReport(const TWerkstattlisteReport&) = delete;
    TWerkstattlisteReport& operator=(const TWerkstattlisteReport&) = delete;

    void Vorbereiten(TBelegArt Art, const QList<qint64>& IDs);

    report::Report& Report() { return Report_; }

private:
    report::Report Report_;
    report::MemoryDataSource Belege_;
};

inline const QString DruckerAuftragListe = QStringLiteral("Auftrag_Liste");

// Prints a prepared report on the printer stored under the printer-choice name (asking when none
// is stored); true when it was printed, false when the choice was cancelled or printing failed.
using TReportDrucker = std::function<bool(report::Report& Report, const QString& DruckerName)>;

struct TDruckErgebnis {
    // The titles of the printouts made, in order.
    QStringList Gedruckt;
    // The last-print moment the head row is to take into edit (stored with its next save).
    std::optional<double> LetzterDruck;
};

// "Drucken" of the order window: the order, and the pick-up note after it on the first print
// through the shortcut. LetzterDruck is the head row's current stamp (it may be set and not yet
// saved); only a print moves it to Jetzt.
TDruckErgebnis AuftragDrucken(qint64 WSA_ID, std::optional<double> LetzterDruck, TDruckAusloeser Ausloeser,
                              const TReportDrucker& Drucker, double Jetzt);

// "Drucken" of the quote window, on the printer of "Auftrag". Like every printout, only a print
// moves the stamp: a preview prepares the design and stamps nothing.
TDruckErgebnis AngebotDrucken(qint64 ANG_ID, std::optional<double> LetzterDruck, const TReportDrucker& Drucker,
                              double Jetzt);

// "Drucken" of the invoice window in the design its labour lines choose.
TDruckErgebnis RechnungDrucken(qint64 DRH_ID, std::optional<double> LetzterDruck, const TReportDrucker& Drucker,
                               double Jetzt);

// "Als PDF speichern und anzeigen": the order as PDF copy with the prefix "AU", the order number,
// the day of its creation and the customer's name. Pfad is the file written, empty when none.
void AuftragAlsPdfSpeichern(qint64 WSA_ID, bool Oeffnen, QString& Pfad);

} // namespace korv
