// The dictionary's indexes and their upkeep.
#include "database/schema/Indizes.h"

#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString Praefix = u"IX_"_s;

// The first key field of each table (by the table in upper case).
QHash<QString, QString> ErsteSchluessel()
{
    QHash<QString, QString> Erste;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        const QString T = f.Tabelle.trimmed().toUpper();
        if (f.PrimaryKey && !T.isEmpty() && !Erste.contains(T))
            Erste.insert(T, f.FeldName);
    }
    return Erste;
}

// The days by which lists of documents and rental orders open or are limited.
const QStringList& ListenTage()
{
    static const QStringList Felder = {u"DRH_Rechnungsdatum"_s, u"MIH_Start_Datum_Zahl"_s, u"MIH_Ziel_Datum_Zahl"_s};
    return Felder;
}

// Why a field gets an index; empty when it needs none.
bool BrauchtIndex(const TFeldRec& f)
{
    static const QRegularExpression EigeneNummer(u"^[A-Za-z]+_Eigene[A-Za-z]*Nr$"_s);
    // A reference to another row: the line's head, and every reference the check before a
    // delete looks for.
    if (!f.ForeignKeyTo.trimmed().isEmpty())
        return true;
    // Creation day: the contact list opens with the contacts of the last days.
    if (TextGleich(f.FeldName, FeldnameCreatedDT(f.Tabelle)))
        return true;
    // Due day and state: the work lists leave finished rows out and sort by what is due.
    if (f.FeldName.endsWith(u"ErledigenBis_DT"_s, Qt::CaseInsensitive) || TextGleich(f.AnzeigeName, u"Zustand"_s))
        return true;
    // The shop's own numbers and the barcodes: typed and scanned to find one row.
    if (EigeneNummer.match(f.FeldName).hasMatch() || f.Datentyp == Tdatentyp::li)
        return true;
    return ListenTage().contains(f.FeldName, Qt::CaseInsensitive);
}

data::Connection& Verbindung()
{
    data::Connection* c = SQLVerbindung();
    if (!c || !c->isConnected())
        throw data::DbError(u"Keine Verbindung zur Datenbank."_s);
    return *c;
}

// Our indexes in the database (name -> table), read from the system tables. Indexes of
// constraints (keys) and of the engine have other names.
QHash<QString, QString> VorhandeneIndizes()
{
    QHash<QString, QString> Vorhanden;
    data::Statement s(Verbindung(),
                      u"SELECT TRIM(RDB$INDEX_NAME), TRIM(RDB$RELATION_NAME) FROM RDB$INDICES "
                      "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$INDEX_NAME STARTING WITH "_s
                          + WertQuoten(Praefix));
    s.openCursor();
    while (s.fetch())
        Vorhanden.insert(s.value(0).toString(), s.value(1).toString());
    return Vorhanden;
}

// The statements in one transaction; false with the engine's reason, nothing of it kept.
bool Ausfuehren(const QStringList& Anweisungen, QString& Meldung)
{
    try {
        data::Connection& c = Verbindung();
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

QString IndexName(const QString& Feld)
{
    return AbgeleiteterName(Praefix, Feld.trimmed());
}

QList<IndexDefinition> DefinierteIndizes()
{
    const QHash<QString, QString> Erste = ErsteSchluessel();
    QList<IndexDefinition> Indizes;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        if (f.FeldName.trimmed().isEmpty() || f.Tabelle.trimmed().isEmpty() || !BrauchtIndex(f))
            continue;
        if (TextGleich(Erste.value(f.Tabelle.trimmed().toUpper()), f.FeldName))
            continue;
        Indizes.append({f.Tabelle.trimmed(), f.FeldName.trimmed(), IndexName(f.FeldName)});
    }
    return Indizes;
}

bool FeldHatIndex(const QString& Feld)
{
    const TFeldRec f = FeldRecZuFeld(Feld);
    if (f.FeldName.isEmpty())
        return false;
    if (TextGleich(ErsteSchluessel().value(f.Tabelle.trimmed().toUpper()), f.FeldName))
        return true;
    return BrauchtIndex(f);
}

QString IndexErzeugenSQL(const IndexDefinition& Index)
{
    return u"CREATE INDEX "_s + SQLBezeichner(Index.Name) + u" ON "_s + SQLTabelle(Index.Tabelle) + u" ("_s
        + SQLBezeichner(Index.Feld) + u");"_s;
}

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
