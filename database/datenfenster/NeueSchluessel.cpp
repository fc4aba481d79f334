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

using namespace Qt::StringLiterals;

namespace korv {

namespace {

bool SequenzVorhanden(data::Connection& c, const QString& Name)
{
    return c.selectValue(u"SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "_s + WertQuoten(Name))
               .toLongLong()
           > 0;
}

qint64 GroessterSchluessel(data::Connection& c, const QString& Tabelle, const QString& Feld)
{
    const QVariant m = c.selectValue(u"SELECT MAX("_s + SQLBezeichner(Feld) + u") FROM "_s + SQLTabelle(Tabelle));
    return m.isValid() && !m.isNull() ? m.toLongLong() : 0;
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
