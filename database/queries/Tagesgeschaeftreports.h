// The printouts of the daily-business window as report designs with their data: the overview
// list for internal use ("frxReport_TG_Uebersicht"), the customer sheet ("frxReport_TG_Kunde")
// and the supplier order ("frxReport_TG_Bestellung"), all on the data source "frxDBDataset_TG"
// of the printed cases with their computed amounts and print texts. Which design a print takes:
// database/business/TagesgeschaeftDruckwahl.h.
#pragma once

#include "database/binding/DatControlRec.h"
#include "database/business/TagesgeschaeftDruckwahl.h"
#include "platform/report/DataSource.h"
#include "platform/report/ReportModel.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

// Printer-choice names: every print of the window takes the printer of "Tagesgeschaeft_Liste".
inline const QString DruckerTagesgeschaeftListe = QStringLiteral("Tagesgeschaeft_Liste");

class TTagesgeschaeftReport {
public:
    TTagesgeschaeftReport() = default;
    TTagesgeschaeftReport(const TTagesgeschaeftReport&) = delete;
    TTagesgeschaeftReport& operator=(const TTagesgeschaeftReport&) = delete;

    // Reads the printed cases in the order given (only the current one with NurAktuelleZeile)
    // and chooses their design. A database error reaches the caller.
    void Lesen(const QList<qint64>& IDs, qint64 AktuelleID, bool NurAktuelleZeile);
    const TTGDruckWahl& Wahl() const { return Wahl_; }
    int Anzahl() const { return Faelle_.rowCount(); }

    // Builds the design and fills it: letter head and logo of the area "Tagesgeschäft", the
    // search filter, print time and company, the stored texts and the addressee (the current
    // case's customer or supplier).
    void Vorbereiten(TTGDruckDesign Design, const TSuchFilter& Suchfilter);

    report::Report& Report() { return Report_; }

private:
    report::Report Report_;
    report::MemoryDataSource Faelle_;
    TTGDruckWahl Wahl_;
    // The current case's row in the source; -1 when it was not read.
    int Aktuell_ = -1;
    bool NurAktuelle_ = false;
};

// The stored texts of the area "Tagesgeschäft" in the objects of the design; a position without
// a text empties its object, an object the design lacks is skipped.
void Report_TG_TexteEintragen(report::Report& Report);
// The addressee of the customer sheet from the case's customer copy (Werte: field → value).
void Report_TG_KundenDaten(report::Report& Report, const QVariantMap& Fall);
// The addressee of the supplier order from the supplier's contact, its customer number with the
// supplier and its standing text. A database error reaches the caller.
void Report_TG_LieferantenDaten(report::Report& Report, std::optional<qint64> LieferantID);

} // namespace korv
