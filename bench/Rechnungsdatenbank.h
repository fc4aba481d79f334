// One database of debtor invoices per size for the invoice benchmarks, filled once by the
// database itself and kept for the run; the data layer pointed at it.
#pragma once

#include "bench/Rechnungsdaten.h"
#include "bench/Schemadatenbank.h"

#include <map>

namespace korv::bench {

inline test::TestDatabase& RechnungsDatenbank(int Anzahl)
{
    static std::map<int, test::TestDatabase*> dbs;
    test::TestDatabase*& db = dbs[Anzahl];
    if (!db) {
        db = &SchemaDatenbank(QStringLiteral("rechnungen-%1.fdb").arg(Anzahl));
        db->exec(RechnungenEinfuegenSQL(Anzahl));
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

} // namespace korv::bench
