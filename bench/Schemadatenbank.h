// A benchmark's own embedded database with the program's schema and version, the data layer
// pointed at it and the log at the given level (3: a user's program, which does not write the
// developer lines). It is kept until the run ends.
#pragma once

#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Programm.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QProcess>
#include <QString>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace korv::bench {

inline test::TestDatabase& SchemaDatenbank(const QString& Datei, int LogLevel = 3)
{
    test::TestDatabase& db = test::keepUntilEnd(
        std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded, Datei));
    SQLDatenbankSetzen(&db.connection());
    Programm().Log.GlobalLogLevel = LogLevel;
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
        std::fprintf(stderr, "Schema nicht angelegt\n");
    return db;
}

// Switches the database to writing without waiting for the disk at each commit. A benchmark that
// commits in its loop otherwise measures the shared machine's disk, on both sides alike, instead
// of the program; the data layer is pointed at the database again.
inline void OhneErzwungenesSchreiben(test::TestDatabase& db)
{
    db.connection().close();
    if (QProcess::execute(QStringLiteral("gfix"),
                          {QStringLiteral("-write"), QStringLiteral("async"), db.filePath(), QStringLiteral("-user"),
                           QStringLiteral("SYSDBA")})
        != 0)
        std::fprintf(stderr, "gfix -write async fehlgeschlagen\n");
    db.connection().open();
    SQLDatenbankSetzen(&db.connection());
}

// The benchmark's database of one size, filled by the statements Fuellen gives for that size when
// it is first asked for; the data layer is pointed at it on every call.
inline test::TestDatabase& DatenbankDerGroesse(const QString& Praefix, int N,
                                               const std::function<QStringList(int)>& Fuellen)
{
    static std::map<QString, test::TestDatabase*> Dateien;
    const QString Name = Praefix + QStringLiteral("_%1.fdb").arg(N);
    auto it = Dateien.find(Name);
    if (it == Dateien.end()) {
        test::TestDatabase& db = SchemaDatenbank(Name);
        db.exec(Fuellen(N));
        it = Dateien.emplace(Name, &db).first;
    }
    SQLDatenbankSetzen(&it->second->connection());
    return *it->second;
}

} // namespace korv::bench
