/*
 * Passes a window's database needs on to the program's connection and clock, with one transaction
 * per TSchreibvorgang.
 */
#include "database/queries/Datenbankzugriff.h"

#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Transaction.h"

#include <cmath>

namespace korv {

TSchreibvorgang::TSchreibvorgang()
    : Tx_(std::make_unique<data::Transaction>(*SQLVerbindung()))
{
}

// Defined here because destroying Tx_ needs the complete Transaction type.
TSchreibvorgang::~TSchreibvorgang() = default;

void TSchreibvorgang::Abschliessen() { Tx_->commit(); }

void TSchreibvorgang::Verwerfen() { Tx_->rollback(); }

bool DatenbankVerbunden() { return SQLVerbindung() != nullptr; }

double DatenbankJetzt() { return SQLJetzt(); }

// The whole part is the day: 45000.75 gives 45000.
int DatenbankHeute() { return static_cast<int>(std::floor(SQLJetzt())); }

} // namespace korv
