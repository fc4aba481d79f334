// What a window needs of the program's database beyond its queries: several writes as one, whether
// it is connected, its time, and its errors (data::DbError, data::errorMessage) to show.
#pragma once

#include "platform/data/DbError.h"

#include <memory>

namespace korv {

namespace data {
class Transaction;
}

// Several writes as one: the writes between the start and Abschliessen() are committed together on
// the program's connection, or rolled back when it ends without.
class TSchreibvorgang {
public:
    // Starts the transaction; a database error (data::DbError) reaches the caller.
    TSchreibvorgang();
    ~TSchreibvorgang();
    TSchreibvorgang(const TSchreibvorgang&) = delete;
    TSchreibvorgang& operator=(const TSchreibvorgang&) = delete;

    // Commits the writes; a database error (data::DbError) reaches the caller.
    void Abschliessen();
    // Rolls the writes back; a database error (data::DbError) reaches the caller.
    void Verwerfen();

private:
    std::unique_ptr<data::Transaction> Tx_;
};

// Whether the program is connected to its database.
bool DatenbankVerbunden();

// The database's time as the stamps take it (days with the time as fraction), and its day.
double DatenbankJetzt();
int DatenbankHeute();

} // namespace korv
