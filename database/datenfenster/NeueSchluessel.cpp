// Key sequences of head tables.
#include "database/datenfenster/NeueSchluessel.h"

#include "core/Log.h"
#include "core/Varianten.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"

#include <QRegularExpression>

#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool SequenzVorhanden(data::Connection& c, const QString& Name)
{
    return c.selectValue(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "_s + WertQuoten(Name))
               .toLongLong()
           > 0;
}

// The largest stored key. MAX reads every entry of the key's index (the engine walks an
// ascending index upwards only): at the first key ever drawn from a table of 100,000 rows that
// was most of an import's fixed cost. The smallest key at or above a value is one descent of the
// index instead; doubling from a stored key until none is found, then halving the gap between
// the largest found and the smallest value without one, ends on the largest key in some 2 log2
// of it such descents. Tables without a positive key are left to MAX.
qint64 GroessterSchluessel(data::Connection& c, const QString& Tabelle, const QString& Feld)
{
    const QString Spalte = SQLBezeichner(Feld);
    data::Statement s(c, u"SELECT FIRST 1 "_s + Spalte + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + Spalte
                             + u" >= CAST(? AS BIGINT) ORDER BY "_s + Spalte);
    const auto KleinsterAb = [&s](qint64 Ab) -> std::optional<qint64> {
        s.setValue(0, Ab);
        s.openCursor();
        if (!s.fetch())
            return std::nullopt;
        const qint64 k = s.value(0).toLongLong();
        s.closeCursor();
        return k;
    };
    std::optional<qint64> Gefunden = KleinsterAb(1);
    if (!Gefunden) {
        const QVariant m = c.selectValue(u"SELECT MAX("_s + Spalte + u") FROM "_s + SQLTabelle(Tabelle));
        return m.isValid() && !m.isNull() ? m.toLongLong() : 0;
    }
    constexpr qint64 Hoechster = std::numeric_limits<qint64>::max();
    // Unten is a stored key; no key is as large as Oben.
    qint64 Unten = *Gefunden;
    qint64 Oben = 0;
    while (Oben == 0) {
        if (Unten > (Hoechster - 1) / 2) {
            if (KleinsterAb(Hoechster))
                return Hoechster;
            Oben = Hoechster;
        } else if ((Gefunden = KleinsterAb(2 * Unten + 1)))
            Unten = *Gefunden;
        else
            Oben = 2 * Unten + 1;
    }
    while (Oben - Unten > 1) {
        const qint64 Mitte = Unten + (Oben - Unten) / 2;
        if ((Gefunden = KleinsterAb(Mitte)))
            Unten = *Gefunden;
        else
            Oben = Mitte;
    }
    return Unten;
}

// The largest stored key from Ab on; 0 when none is as large. The key's index finds the range at
// once, where the largest of the whole table is read through every entry of its index.
qint64 GroessterSchluesselAb(data::Connection& c, const QString& Tabelle, const QString& Feld, qint64 Ab)
{
    data::Statement s(c, u"SELECT MAX("_s + SQLBezeichner(Feld) + u") FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s
                             + SQLBezeichner(Feld) + u" >= ?"_s);
    s.setValue(0, Ab);
    s.openCursor();
    const QVariant m = s.fetch() ? s.value(0) : QVariant();
    s.closeCursor();
    return m.isValid() && !m.isNull() ? m.toLongLong() : 0;
}

qint64 Ziehen(data::Connection& c, const QString& Name, qint64 Schritt)
{
    return c.selectValue(u"SELECT GEN_ID("_s + Name + u", "_s + QString::number(Schritt) + u") FROM RDB$DATABASE"_s)
        .toLongLong();
}

} // namespace

QString SchluesselSequenzName(const QString& Tabelle)
{
    static const QRegularExpression Erlaubt(u"^[A-Za-z][A-Za-z0-9_]*$"_s);
    const QString Name = u"SCHL_"_s + Tabelle.trimmed().toUpper();
    if (!Erlaubt.match(Tabelle.trimmed()).hasMatch() || Name.size() > 31)
        return {};
    return Name;
}

qint64 NeuenSchluesselZiehen(const QString& Tabelle, const QString& Feld)
{
    data::Connection& c = SQLVerbindungOffen();
    const QString Name = SchluesselSequenzName(Tabelle);
    if (Name.isEmpty())
        return GroessterSchluessel(c, Tabelle, Feld) + 1;
    if (!SequenzVorhanden(c, Name)) {
        const qint64 Start = GroessterSchluessel(c, Tabelle, Feld);
        try {
            c.execute(u"CREATE SEQUENCE "_s + Name + u" START WITH "_s + QString::number(Start) + u";"_s);
            LogZeileSchreiben(u"Schlüsselfolge "_s + Name + u" angelegt ab "_s + QString::number(Start), true, 1);
        } catch (const data::DbError&) {
            // Another workstation created it in the meantime; it starts as well as ours would.
            if (!SequenzVorhanden(c, Name))
                throw;
        }
    }
    // A value drawn is never handed out again, whichever workstation asks. The largest stored key
    // is read after drawing: a row written since with "largest + 1" moves the sequence past it
    // (by an increment, which stays unique while others draw too). Only keys from the drawn value
    // on can stand in its way, so only those are read.
    qint64 n = Ziehen(c, Name, 1);
    const qint64 Groesster = GroessterSchluesselAb(c, Tabelle, Feld, n);
    if (n <= Groesster)
        n = Ziehen(c, Name, Groesster - n + 1);
    return n;
}

} // namespace korv
