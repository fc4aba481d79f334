// The whole schema of this program version in a database file, built once per build of the test
// program and copied by every fixture that starts from it (tests/support/DatenbankVorlage.h).
// The file holds no "DB-Version": each fixture writes it, or not, as before.
#pragma once

#include "core/Datenfelder.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/DbError.h"
#include "tests/support/DatenbankVorlage.h"
#include "tests/support/TestDatabase.h"

#include <memory>

namespace korv::test {

// Asked anew each time: a template removed meanwhile is made again rather than copied from nowhere.
inline QString SchemaVorlage()
{
    return DatenbankVorlage(QStringLiteral("schema"), [](data::Connection& c) {
        SQLDatenbankSetzen(&c);
        FeldRecordsErzeugen();
        const bool Ok = SchemaAngleichen();
        SQLDatenbankSetzen(nullptr);
        return Ok;
    });
}

// A new database with the whole schema (a copy of SchemaVorlage()); throws where no template
// could be made.
inline std::unique_ptr<TestDatabase> SchemaDatenbank(TestDatabase::Mode Modus = TestDatabase::Mode::Embedded,
                                                     const QString& Dateiname = QStringLiteral("test.fdb"))
{
    const QString Vorlage = SchemaVorlage();
    if (Vorlage.isEmpty())
        throw data::DbError(QStringLiteral("Die Vorlage mit dem ganzen Schema kann nicht angelegt werden."));
    return std::make_unique<TestDatabase>(Modus, Dateiname, Vorlage);
}

} // namespace korv::test
