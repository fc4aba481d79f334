// The upkeep of the dictionary's indexes in the database.
#include "database/schema/Indizes.h"

#include "core/Log.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Our indexes in the database (name -> table), read from the system tables. Indexes of
// constraints (keys) and of the engine have other names.
QHash<QString, QString> VorhandeneIndizes()
{
    QHash<QString, QString> Vorhanden;
    data::Statement s(SQLVerbindungOffen(),
                      u"SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME) FROM RDB$INDICES "
                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$INDEX_NAME STARTING WITH "_s
                          + WertQuoten(IndexPraefix()));
    s.openCursor();
    while (s.fetch())
        Vorhanden.insert(s.value(0).toString(), s.value(1).toString());
    return Vorhanden;
}

// The statements in one transaction; false with the engine's reason, nothing of it kept.
bool Ausfuehren(const QStringList& Anweisungen, QString& Meldung)
{
    try {
        data::Connection& c = SQLVerbindungOffen();
        // A metadata change waits for no statement of ours that holds the table.
        c.forgetPrepared();
        c.endIdleReadTransaction();
        data::Transaction tx(c);
        for (const QString& Sql : Anweisungen)
            c.execute(Sql);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        Meldung = data::errorMessage(e);
        return false;
    }
}

} // namespace

bool IndizesAngleichen()
{
    const QHash<QString, QString> Vorhanden = VorhandeneIndizes();
    QSet<QString> Gewollt;
    QStringList Fehlende;
    for (const IndexDefinition& i : DefinierteIndizes()) {
        Gewollt.insert(i.Name);
        if (!Vorhanden.contains(i.Name))
            Fehlende << IndexErzeugenSQL(i);
    }
    bool Erfolg = true;
    // All in one transaction (a fresh database makes every index at once); when that fails, one
    // by one, so that one index cannot hold up the others.
    QString Meldung;
    if (!Fehlende.isEmpty() && Ausfuehren(Fehlende, Meldung)) {
        LogZeileSchreiben(u"Indizes angelegt:\r\n"_s + Fehlende.join(u"\r\n"_s), false, 2);
    } else {
        for (const QString& Sql : Fehlende) {
            if (Ausfuehren({Sql}, Meldung)) {
                LogZeileSchreiben(u"Index angelegt: "_s + Sql, false, 2);
            } else {
                LogFehlerSchreiben(u"Index konnte NICHT angelegt werden: "_s + Sql + u"\r\n"_s + Meldung, true);
                Erfolg = false;
            }
        }
    }
    // One of ours on a field that no longer asks for it (a field that lost its reference).
    for (auto it = Vorhanden.cbegin(); it != Vorhanden.cend(); ++it) {
        if (Gewollt.contains(it.key()))
            continue;
        const QString Sql = u"DROP INDEX "_s + SQLBezeichner(it.key()) + u";"_s;
        if (Ausfuehren({Sql}, Meldung))
            LogZeileSchreiben(u"Index entfernt: "_s + Sql, false, 2);
        else
            LogFehlerSchreiben(u"Index konnte nicht entfernt werden: "_s + Sql + u"\r\n"_s + Meldung, true);
    }
    return Erfolg;
}

} // namespace korv
