// The rental master data's database tests: their tables (with every table holding a field that
// refers to them) made from the dictionary with the given rows, embedded or over the server.
#pragma once

#include "core/Datenfelder.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/tests/engine_fixture.h"
#include "tests/support/TextAusgabe.h"

#include <string>

namespace korv::test {

class MietstammDatenbank : public EngineDatenbankTest {
protected:
    // Tabellen, and the table of each of Felder; false (the test skipped) without a server.
    bool Anlegen(QStringList Tabellen, const QStringList& Felder, const QStringList& Zeilen)
    {
        FeldRecordsErzeugen();
        for (const QString& f : Felder)
            if (!Tabellen.contains(TabelleZuFeld(f)))
                Tabellen << TabelleZuFeld(f);
        return DatenbankAnlegen(Tabellen, Zeilen);
    }
    void TearDown() override { DatenbankSchliessen(); }
};

} // namespace korv::test
