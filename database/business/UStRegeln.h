// The rules of the VAT rates table as functions of values: at most one rate is the standard rate,
// and the standard rate is active. The VAT rates window reads the stored standard rates
// (database/queries/UStAbfragen.h), asks the rule and shows its answer.
#pragma once

#include "database/business/Regelantwort.h"

#include <QList>
#include <QString>

#include <optional>

namespace korv {

// A stored rate by its key: one name stands for several rates of different first days.
struct TUStSatzSchluessel {
    QString Name;
    qint64 TagAb = 0;
    bool operator==(const TUStSatzSchluessel&) const = default;
};

// A rate about to be saved with the standard mark Standard and the inactive mark Inaktiv: refused
// when it is the standard and inactive, or the standard while another stored rate is. Eigener is
// the stored key of the rate being changed (none for a new rate): it may keep its own mark.
// Standardsaetze are the stored rates marked standard.
TRegelAntwort UStStandardRegel(bool Standard, bool Inaktiv,
                               const std::optional<TUStSatzSchluessel>& Eigener,
                               const QList<TUStSatzSchluessel>& Standardsaetze);

} // namespace korv
