// Upkeep of the search texts.
#include "database/schema/Suchtexte.h"

#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/schema/DBupdate.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/Suchtext.h"
#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// A metadata change waits for no statement of ours that holds a table.
void TabellenFreigeben(data::Connection& c)
{
    c.forgetPrepared();
    c.endIdleReadTransaction();
}

QList<TFeldRec> Schluesselfelder(const QString& Tabelle)
{
    QList<TFeldRec> Felder;
    for (int n = 1; n <= FeldRecAnzahl; ++n)
        if (FeldRecs[n].PrimaryKey && TextGleich(FeldRecs[n].Tabelle, Tabelle))
            Felder << FeldRecs[n];
    return Felder;
}

QString Spaltentyp(const TFeldRec& f)
{
    QString t = SpaltentypText(f.Datentyp);
    if (f.Datentyp == Tdatentyp::s && f.Feldlaenge > 0)
        t += u"("_s + QString::number(f.Feldlaenge) + u")"_s;
    return t;
}

// The type code the system tables give a column of the field's type (RDB$FIELD_TYPE).
int Typcode(const TFeldRec& f)
{
    switch (f.Datentyp) {
    case Tdatentyp::s: return 37;
    case Tdatentyp::b: return 23;
    case Tdatentyp::si: return 7;
    case Tdatentyp::i: return 8;
    case Tdatentyp::li: return 16;
    case Tdatentyp::dt:
    case Tdatentyp::r: return 27;
    default: return 261;
    }
}

// The columns of a text table as "NAME:code:length" joined by blanks, in column order: what the
// database holds and what the dictionary asks for are compared in this form.
QString Spaltenbild(const QString& Tabelle)
{
    QStringList Teile;
    const QStringList Spalten = SuchtextSchluesselSpalten(Tabelle);
    const QList<TFeldRec> Schluessel = Schluesselfelder(Tabelle);
    for (qsizetype i = 0; i < Spalten.size(); ++i)
        Teile << Spalten[i] + u':' + QString::number(Typcode(Schluessel[i])) + u':'
                + QString::number(Schluessel[i].Datentyp == Tdatentyp::s ? Schluessel[i].Feldlaenge : 0);
    Teile << SuchtextSpalte + u":37:"_s + QString::number(SuchtextLaenge(Tabelle));
    return Teile.join(u' ');
}

// The text tables and their columns as they are (by table name).
QHash<QString, QString> VorhandeneTextTabellen(data::Connection& c)
{
    QHash<QString, QStringList> Teile;
    data::Statement s(c, u"SELECT TRIM(rf.RDB$RELATION_NAME), TRIM(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
                         "COALESCE(f.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS rf "
                         "JOIN RDB$FIELDS f ON f.RDB$FIELD_NAME = rf.RDB$FIELD_SOURCE "
                         "WHERE rf.RDB$RELATION_NAME STARTING WITH 'SUCHE_' ORDER BY rf.RDB$RELATION_NAME, rf.RDB$FIELD_POSITION"_s);
    s.openCursor();
    while (s.fetch()) {
        const int Code = s.value(2).toInt();
        Teile[s.value(0).toString()] << s.value(1).toString() + u':' + QString::number(Code) + u':'
                + QString::number(Code == 37 || Code == 14 ? s.value(3).toInt() : 0);
    }
    QHash<QString, QString> Bild;
    for (auto it = Teile.cbegin(); it != Teile.cend(); ++it)
        Bild.insert(it.key(), it.value().join(u' '));
    return Bild;
}

// The text triggers as they are: name -> table and body (blanks folded), active ones only.
struct VorhandenerTrigger {
    QString Tabelle;
    QString Rumpf;
};

QHash<QString, VorhandenerTrigger> VorhandeneTrigger(data::Connection& c)
{
    QHash<QString, VorhandenerTrigger> Trigger;
    data::Statement s(c, u"SELECT TRIM(RDB$TRIGGER_NAME), TRIM(RDB$RELATION_NAME), RDB$TRIGGER_SOURCE, "
                         "COALESCE(RDB$TRIGGER_INACTIVE, 0), RDB$TRIGGER_TYPE FROM RDB$TRIGGERS "
                         "WHERE RDB$TRIGGER_NAME STARTING WITH 'SUCHE_AKT_'"_s);
    s.openCursor();
    while (s.fetch()) {
        // An inactive trigger or one of another kind must be made anew: it has no body to match.
        const bool Passend = s.value(3).toInt() == 0 && s.value(4).toLongLong() == 114;
        Trigger.insert(s.value(0).toString(),
                       {s.value(1).toString(), Passend ? s.value(2).toString().simplified() : QString()});
    }
    return Trigger;
}

// The trigger's body: the text row of a deleted row, and of a row whose key changed, goes; every
// inserted or changed row gets its text.
QString TriggerRumpf(const QString& Tabelle)
{
    const QList<TFeldRec> Schluessel = Schluesselfelder(Tabelle);
    const QStringList Spalten = SuchtextSchluesselSpalten(Tabelle);
    const QString Ziel = SQLBezeichner(SuchtextTabelle(Tabelle));
    QStringList Geaendert, Alt, Neu, Namen;
    for (qsizetype i = 0; i < Schluessel.size(); ++i) {
        const QString F = SQLBezeichner(Schluessel[i].FeldName);
        Geaendert << u"OLD."_s + F + u" IS DISTINCT FROM NEW."_s + F;
        Alt << SQLBezeichner(Spalten[i]) + u" = OLD."_s + F;
        Neu << u"NEW."_s + F;
        Namen << SQLBezeichner(Spalten[i]);
    }
    return u"AS BEGIN IF (DELETING OR (UPDATING AND ("_s + Geaendert.join(u" OR "_s) + u"))) THEN DELETE FROM "_s
        + Ziel + u" WHERE "_s + Alt.join(u" AND "_s) + u"; IF (NOT DELETING) THEN UPDATE OR INSERT INTO "_s + Ziel
        + u" ("_s + Namen.join(u", "_s) + u", "_s + SQLBezeichner(SuchtextSpalte) + u") VALUES ("_s
        + Neu.join(u", "_s) + u", "_s + SuchtextAusdruck(SuchtextFelder(Tabelle), u"NEW."_s).trimmed()
        + u") MATCHING ("_s + Namen.join(u", "_s) + u"); END"_s;
}

bool InEinerTransaktion(data::Connection& c, const QStringList& Anweisungen, QString& Meldung)
{
    try {
        TabellenFreigeben(c);
        data::Transaction tx(c);
        for (const QString& a : Anweisungen)
            c.execute(a);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        Meldung = data::errorMessage(e);
        return false;
    }
}

void FehlerSuchtexte(const QString& Text)
{
    LogFehlerSchreiben(Text, true);
}

// The statements of one table within a step.
struct Schrittgruppe {
    QString Tabelle;
    QStringList Anweisungen;
};

// Runs the groups in one transaction; when that fails, each group in one of its own. The tables
// whose group failed (each logged with Text).
QStringList Schritte(data::Connection& c, const QList<Schrittgruppe>& Gruppen, const QString& Text)
{
    if (Gruppen.isEmpty())
        return {};
    QStringList Alle;
    for (const Schrittgruppe& g : Gruppen)
        Alle += g.Anweisungen;
    QString Meldung;
    if (InEinerTransaktion(c, Alle, Meldung))
        return {};
    QStringList Fehlgeschlagen;
    for (const Schrittgruppe& g : Gruppen)
        if (!InEinerTransaktion(c, g.Anweisungen, Meldung)) {
            FehlerSuchtexte(Text + u" ("_s + g.Tabelle + u"): "_s + Meldung + u"\r\n"_s + g.Anweisungen.join(u"\r\n"_s));
            Fehlgeschlagen << g.Tabelle;
        }
    return Fehlgeschlagen;
}

} // namespace

QString SuchtextTabelleErzeugenSQL(const QString& Tabelle)
{
    const QList<TFeldRec> Schluessel = Schluesselfelder(Tabelle);
    const QStringList Spalten = SuchtextSchluesselSpalten(Tabelle);
    QStringList Teile;
    for (qsizetype i = 0; i < Schluessel.size(); ++i)
        Teile << SQLBezeichner(Spalten[i]) + u' ' + Spaltentyp(Schluessel[i]) + u" NOT NULL"_s;
    Teile << SQLBezeichner(SuchtextSpalte) + u" VARCHAR("_s + QString::number(SuchtextLaenge(Tabelle)) + u')';
    QStringList Namen;
    for (const QString& s : Spalten)
        Namen << SQLBezeichner(s);
    Teile << u"PRIMARY KEY ("_s + Namen.join(u", "_s) + u')';
    return u"CREATE TABLE "_s + SQLBezeichner(SuchtextTabelle(Tabelle)) + u" ("_s + Teile.join(u", "_s) + u");"_s;
}

QString SuchtextTriggerSQL(const QString& Tabelle)
{
    return u"CREATE OR ALTER TRIGGER "_s + SQLBezeichner(SuchtextTrigger(Tabelle)) + u" FOR "_s + SQLTabelle(Tabelle)
        + u" ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 "_s + TriggerRumpf(Tabelle);
}

QStringList SuchtextFuellenSQL(const QString& Tabelle)
{
    const QString Ziel = SQLBezeichner(SuchtextTabelle(Tabelle));
    QStringList Spalten, Felder;
    for (const QString& s : SuchtextSchluesselSpalten(Tabelle))
        Spalten << SQLBezeichner(s);
    for (const TFeldRec& f : Schluesselfelder(Tabelle))
        Felder << SQLBezeichner(f.FeldName);
    return {u"DELETE FROM "_s + Ziel + u";"_s,
            u"INSERT INTO "_s + Ziel + u" ("_s + Spalten.join(u", "_s) + u", "_s + SQLBezeichner(SuchtextSpalte)
                + u") SELECT "_s + Felder.join(u", "_s) + u", "_s + SuchtextAusdruck(SuchtextFelder(Tabelle)).trimmed()
                + u" FROM "_s + SQLTabelle(Tabelle) + u";"_s};
}

void SuchtextAnlegen(data::Connection& c, const QString& Tabelle)
{
    if (!HatSuchtext(Tabelle) || Schluesselfelder(Tabelle).isEmpty())
        return;
    TabellenFreigeben(c);
    c.execute(SuchtextTabelleErzeugenSQL(Tabelle));
    TabellenFreigeben(c);
    data::Transaction tx(c);
    c.execute(SuchtextTriggerSQL(Tabelle));
    for (const QString& a : SuchtextFuellenSQL(Tabelle))
        c.execute(a);
    tx.commit();
}

bool SuchtexteAngleichen()
{
    data::Connection& c = SQLVerbindungOffen();
    TabellenFreigeben(c);
    const QHash<QString, QString> Tabellenbilder = VorhandeneTextTabellen(c);
    const QHash<QString, VorhandenerTrigger> Trigger = VorhandeneTrigger(c);
    QSet<QString> GewollteTabellen, GewollteTrigger;
    // The work in three steps, each one transaction (a fresh database makes every text at once);
    // a step that fails is repeated table by table, so that one table cannot hold up the others.
    QList<Schrittgruppe> Weg, Anlegen, Schreiben;
    for (const QString& T : DefinierteTabellenSammeln()) {
        if (!HatSuchtext(T) || Schluesselfelder(T).isEmpty())
            continue;
        const QString Ziel = SuchtextTabelle(T);
        const QString Name = SuchtextTrigger(T);
        GewollteTabellen.insert(Ziel);
        GewollteTrigger.insert(Name);
        const bool TabellePasst = Tabellenbilder.value(Ziel) == Spaltenbild(T);
        const auto t = Trigger.constFind(Name);
        const bool TriggerPasst = t != Trigger.cend() && TextGleich(t->Tabelle, T)
            && t->Rumpf == TriggerRumpf(T).simplified();
        if (TabellePasst && TriggerPasst)
            continue;
        if (!TabellePasst) {
            // The old trigger writes into the old text table: both go before the table is made anew.
            Schrittgruppe w{T, {}};
            if (t != Trigger.cend())
                w.Anweisungen << u"DROP TRIGGER "_s + SQLBezeichner(Name) + u";"_s;
            if (Tabellenbilder.contains(Ziel))
                w.Anweisungen << u"DROP TABLE "_s + SQLBezeichner(Ziel) + u";"_s;
            if (!w.Anweisungen.isEmpty())
                Weg << w;
            Anlegen << Schrittgruppe{T, {SuchtextTabelleErzeugenSQL(T)}};
        }
        // Trigger and texts in one transaction: the texts are complete exactly when the trigger
        // that keeps them is there.
        Schreiben << Schrittgruppe{T, QStringList{SuchtextTriggerSQL(T)} + SuchtextFuellenSQL(T)};
    }
    QSet<QString> Fehlgeschlagen;
    for (const QString& T : Schritte(c, Weg, u"Suchtext konnte nicht entfernt werden"_s))
        Fehlgeschlagen.insert(T);
    Anlegen.removeIf([&](const Schrittgruppe& g) { return Fehlgeschlagen.contains(g.Tabelle); });
    for (const QString& T : Schritte(c, Anlegen, u"Suchtext-Tabelle konnte nicht angelegt werden"_s))
        Fehlgeschlagen.insert(T);
    Schreiben.removeIf([&](const Schrittgruppe& g) { return Fehlgeschlagen.contains(g.Tabelle); });
    for (const QString& T : Schritte(c, Schreiben, u"Suchtext konnte nicht geschrieben werden"_s))
        Fehlgeschlagen.insert(T);
    for (const Schrittgruppe& g : Schreiben)
        if (!Fehlgeschlagen.contains(g.Tabelle))
            LogZeileSchreiben(u"Suchtext der Tabelle "_s + g.Tabelle + u" neu geschrieben."_s, false, 2);

    // Texts of tables that no longer keep one (a table that left the dictionary, one that lost its
    // text fields): the trigger first, it writes into the table.
    QStringList Uebrig;
    for (auto it = Trigger.cbegin(); it != Trigger.cend(); ++it)
        if (!GewollteTrigger.contains(it.key()))
            Uebrig << u"DROP TRIGGER "_s + SQLBezeichner(it.key()) + u";"_s;
    for (auto it = Tabellenbilder.cbegin(); it != Tabellenbilder.cend(); ++it)
        if (!GewollteTabellen.contains(it.key()))
            Uebrig << u"DROP TABLE "_s + SQLBezeichner(it.key()) + u";"_s;
    for (const QString& a : Uebrig) {
        QString Meldung;
        if (!InEinerTransaktion(c, {a}, Meldung))
            FehlerSuchtexte(u"Nicht mehr gebrauchter Suchtext bleibt: "_s + a + u"\r\n"_s + Meldung);
    }
    return Fehlgeschlagen.isEmpty();
}

} // namespace korv
