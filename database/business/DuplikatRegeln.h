// The rules against doubles as functions of values: a value typed for a field that only one record
// may hold, against what was found of another record holding it. The window reads the holder
// through its domain's queries, asks the rule and shows its answer.
#pragma once

#include "database/business/Regelantwort.h"

#include <QString>

#include <optional>

namespace korv {

// The short name of a supplier or partner: refused when another one holds it (AndererHatIhn).
TRegelAntwort KurznameEindeutigRegel(const QString& Kurzname, bool AndererHatIhn);
// A supplier number: an empty (blank) one collides with nobody; refused when another supplier
// holds it, naming that one's short name (Inhaber; nothing when none does).
TRegelAntwort LieferantenNrEindeutigRegel(const QString& Nummer, const std::optional<QString>& Inhaber);
// The name of a label design (trimmed): an empty one is no double; refused when another design
// holds it (AndererHatIhn).
TRegelAntwort PreisschildNameEindeutigRegel(const QString& Name, bool AndererHatIhn);

} // namespace korv
