// Test helper: creates tables of the data dictionary in a test database, so the SQL routines run
// against the real layout (the program's own schema upgrade is a unit of its own).
#pragma once

#include "core/Datenfelder.h"
#include "database/schema/Suchtexte.h"
#include "tests/support/TestDatabase.h"

#include <QStringList>

#include <ostream>

namespace korv::test {

inline QString SpaltenTyp(const TFeldRec& f)
{
    switch (f.Datentyp) {
    case Tdatentyp::s: return QStringLiteral("VARCHAR(%1)").arg(f.Feldlaenge > 0 ? f.Feldlaenge : 1);
    case Tdatentyp::b: return QStringLiteral("BOOLEAN");
    case Tdatentyp::si: return QStringLiteral("SMALLINT");
    case Tdatentyp::i: return QStringLiteral("INTEGER");
    case Tdatentyp::li: return QStringLiteral("BIGINT");
    case Tdatentyp::dt:
    case Tdatentyp::r: return QStringLiteral("DOUBLE PRECISION");
    case Tdatentyp::m: return QStringLiteral("BLOB SUB_TYPE TEXT");
    case Tdatentyp::bl: return QStringLiteral("BLOB");
    case Tdatentyp::x: break;
    }
    return QStringLiteral("VARCHAR(1)");
}

// CREATE TABLE of one table as the dictionary defines it.
inline QString TabelleAnlegenSQL(const QString& Tabelle)
{
    QStringList Spalten;
    QStringList Schluessel;
    for (int i = 1; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[i];
        if (f.Tabelle != Tabelle)
            continue;
        Spalten << QStringLiteral("\"%1\" %2%3").arg(f.FeldName, SpaltenTyp(f),
                                                    f.PrimaryKey ? QStringLiteral(" NOT NULL") : QString());
        if (f.PrimaryKey)
            Schluessel << QStringLiteral("\"%1\"").arg(f.FeldName);
    }
    if (!Schluessel.isEmpty())
        Spalten << QStringLiteral("PRIMARY KEY (%1)").arg(Schluessel.join(u','));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(Tabelle, Spalten.join(u", "));
}

// The tables with their search texts, as the schema upgrade leaves them.
inline void TabellenAnlegen(TestDatabase& db, const QStringList& Tabellen)
{
    for (const QString& t : Tabellen) {
        db.exec(TabelleAnlegenSQL(t));
        SuchtextAnlegen(db.connection(), t);
    }
}

} // namespace korv::test

#include "database/binding/DatControlRec.h"
#include "database/sql/Datenfeldabfragen.h"
#include "tests/support/TextAusgabe.h"

namespace korv::test {

// A control record bound to a field, filled from the dictionary as a window's binding fills it.
inline TDatControlRec Bindung(const QString& Feld, const QVariant& Wert = {})
{
    const TFeldRec f = FeldRecZuFeld(Feld);
    TDatControlRec r;
    r.Tabelle = f.Tabelle;
    r.FeldName = f.FeldName;
    r.PrimaryKey = f.PrimaryKey;
    r.AnzeigeName = f.AnzeigeName;
    r.ForeignKeyTo = f.ForeignKeyTo;
    r.Datentyp = f.Datentyp;
    r.BoolDisplay = f.BoolDisplay;
    r.AngabeNotwendig = f.AngabeNotwendig;
    r.NurZurAnzeige = f.NurZurAnzeige;
    r.SucheMoeglich = f.SucheMoeglich;
    r.Wert = Wert;
    return r;
}

// A window's array: the empty slot 0, then the bindings.
inline TDatContRecArray Bindungen(const QStringList& Felder)
{
    TDatContRecArray a{TDatControlRec{}};
    for (const QString& f : Felder)
        a << Bindung(f);
    return a;
}

} // namespace korv::test
