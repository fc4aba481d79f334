// Schema check and upgrade against the data dictionary.
//
// A table is rebuilt through a holding table in steps that each commit on their own: the holding
// table is made; the rows are copied into it; the old table is dropped; the table is made anew;
// the rows are copied back; the holding table is dropped. No table is dropped in the transaction
// that copies its rows: Firebird frees a dropped table's pages while it commits, and a process
// killed then must still find every row committed in the other table. The copies also mark the
// holding table (its comment, in the same transaction), so that the next run knows which table
// holds the rows and finishes the rebuild from there. A table made in a transaction takes rows
// only once that transaction has committed, hence the separate steps for making tables.
#include "database/schema/DBupdate.h"

#include "core/Listen.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/ShellDienste.h"
#include "core/TextRoutinen.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/EinstellungsZugriff.h"
#include "database/connection/DBLib.h"
#include "database/connection/DatConn.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/connection/Datensicherung.h"
#include "database/settings/FruehererAufbau.h"
#include "database/schema/Indizes.h"
#include "database/schema/Suchtexte.h"
#include "database/settings/Einstellungen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/Suchtext.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/CallLimit.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Metadata.h"
#include "platform/data/Transaction.h"
#include "platform/dialog/DialogService.h"

#include <QRegularExpression>
#include <QScopeGuard>

#include <iterator>

namespace korv {

using namespace Qt::StringLiterals;
using ui::DialogButton;
using ui::DialogService;

namespace {

const QString Strich = u"------------------------------------------"_s;

class TUmbauSchritt;

// What one run of SchemaAngleichen carries from step to step.
struct TAngleichLauf {
    // What the user is told at the end of the run (holding tables that could not be read or
    // cleared); null outside a run.
    QStringList* Benutzerhinweise = nullptr;
    // A primary-key field whose existing column still allows NULL (a key added to a table with
    // rows). Set by TabelleAktuellPruefen, emptied at the start of every table's property check;
    // the rebuild that follows gives the field the value 1 in every copied row.
    QString LeerHinzugefuegtesKeyFeld;
    // The committing step of a rebuild under way, whose commit InEinerTransaktion announces.
    const TUmbauSchritt* OffenerSchritt = nullptr;
};
TAngleichLauf Lauf;

// A committing step of a table rebuild, for as long as the object lives: announced to the test
// hook where it begins, where its commit begins (InEinerTransaktion) and where it ended.
class TUmbauSchritt {
public:
    TUmbauSchritt(const QString& Name, const QString& Tabelle)
        : Name_(Name)
        , Tabelle_(Tabelle)
    {
        Melden(DBupdateDienste::UmbauMarke::Beginn);
        Lauf.OffenerSchritt = this;
    }
    ~TUmbauSchritt()
    {
        Lauf.OffenerSchritt = nullptr;
        Melden(DBupdateDienste::UmbauMarke::Ende);
    }
    TUmbauSchritt(const TUmbauSchritt&) = delete;
    TUmbauSchritt& operator=(const TUmbauSchritt&) = delete;

    void Melden(DBupdateDienste::UmbauMarke Marke) const
    {
        if (DBupdateHooks.UmbauSchritt)
            DBupdateHooks.UmbauSchritt(Marke, Name_, Tabelle_);
    }

private:
    QString Name_;
    QString Tabelle_;
};

QString Flag(bool b)
{
    return b ? u"-1"_s : u"0"_s;
}

QString Q(const QString& Name)
{
    return SQLBezeichner(Name);
}

void LogDBupdate(const QString& Text, quint16 Level, bool MitZeit = false)
{
    LogZeileSchreiben(Text, MitZeit, Level);
}

void FehlerDBupdate(const QString& Text)
{
    LogFehlerSchreiben(Text, true);
}

// The row count of a table; database errors reach the caller (a count must never read as 0
// when it could not be made: the answer decides whether a holding table may be dropped).
qint64 ZeilenAnzahl(const QString& Tabelle)
{
    return SQLVerbindungOffen().selectValue(u"SELECT COUNT(*) FROM "_s + Q(Tabelle) + u";"_s).toLongLong();
}

// Field types of the type check, by the ordinal of their name in FeldtypName.
enum Feldtyp {
    ftUnknown = 0, ftString = 1, ftSmallint = 2, ftInteger = 3, ftBoolean = 5, ftFloat = 6,
    ftDate = 9, ftTime = 10, ftDateTime = 11, ftBlob = 15, ftMemo = 16, ftFmtMemo = 18,
    ftFixedChar = 23, ftWideString = 24, ftLargeint = 25, ftFMTBcd = 37, ftWideMemo = 39,
    ftSingle = 51,
};

int FeldtypVonSpalte(data::ColumnType t)
{
    using data::ColumnType;
    switch (t) {
    case ColumnType::Char: return ftFixedChar;
    case ColumnType::VarChar: return ftString;
    case ColumnType::SmallInt: return ftSmallint;
    case ColumnType::Integer: return ftInteger;
    case ColumnType::BigInt: return ftLargeint;
    case ColumnType::Numeric: return ftFMTBcd;
    case ColumnType::Float: return ftSingle;
    case ColumnType::Double: return ftFloat;
    case ColumnType::Boolean: return ftBoolean;
    case ColumnType::Date: return ftDate;
    case ColumnType::Time: return ftTime;
    case ColumnType::Timestamp: return ftDateTime;
    case ColumnType::Blob: return ftBlob;
    case ColumnType::TextBlob: return ftMemo;
    case ColumnType::Unknown: break;
    }
    return ftUnknown;
}

QString SpaltentypMitLaenge(const TFeldRec& f, const QString& VorKlammer)
{
    QString t = SpaltentypText(f.Datentyp);
    if (f.Datentyp == Tdatentyp::s && f.Feldlaenge > 0)
        t += VorKlammer + u"("_s + QString::number(f.Feldlaenge) + u")"_s;
    return t;
}

QString ListeText(const QStringList& l)
{
    return StringsAlsNummerierterText(l, false, {});
}

// Source and target column lists of a copy: pairs in the order of the defined fields.
struct KopierFelder {
    QString Quelle; // "A","B"
    QString Ziel;   // ("A","B")
    int Paare = 0;
};

KopierFelder KopierFelderErmitteln(const QString& Quelle, const QString& Ziel,
                                   const QString& Definition, bool MitKeyErsatz = true)
{
    const bool ZielIstTemp = Ziel.startsWith(u"TEMP_"_s) && Ziel != Definition;
    LogDBupdate(u"KopierZielIst_TempTabelle: "_s + Flag(ZielIstTemp) + u"  QuellTabelle: "_s + Quelle
            + u"  ZiellTabelle: "_s + Ziel + u"  VergleichsTabelle: "_s + Definition,
        2);
    const QStringList Existierend = ExistierendeFelderSammeln(Quelle);
    QStringList Definiert;
    FelderDerTabelle(Definition, Definiert);
    LogDBupdate(u"(FB 3.2.1) Definierte Felder   in "_s + Ziel + u"\r\n"_s + ListeText(Definiert), 2);
    LogDBupdate(u"(FB 3.2.2) Existierende Felder in "_s + Quelle + u"\r\n"_s + ListeText(Existierend), 2);

    QStringList Unbekannt;
    if (UnbekannteFelderListe(Definition, Unbekannt, Definiert, Existierend))
        LogDBupdate(u"(FB 3.2.2.1) Es gibt Def-Felder ohne existierende Entsprechung: \r\n"_s
                + ListeText(Unbekannt),
            2);
    if (UnbekannteFelderListe(Definition, Unbekannt, Existierend, Definiert))
        LogDBupdate(u"(FB 3.2.2.1.4) Es gibt Exist-Felder ohne existierende Entsprechung in den definierten Feldern: \r\n"_s
                + ListeText(Unbekannt),
            2);

    QStringList Q1, Z1;
    for (const QString& f : Definiert) {
        QString Paar;
        for (const QString& e : Existierend)
            if (TextGleich(e, f)) {
                Paar = e;
                break;
            }
        if (Paar.isEmpty()) {
            for (const TFeldRec_Geaendert& g : FeldRecsGeaendert) {
                if (!TextGleich(g.Tabelle, Definition) || !TextGleich(g.FeldName, f)
                    || TextLeer(g.FeldName_Alt))
                    continue;
                for (const QString& e : Existierend)
                    if (TextGleich(e, g.FeldName_Alt))
                        Paar = e;
                if (!Paar.isEmpty())
                    break;
            }
        }
        if (Paar.isEmpty())
            continue;
        Q1 << Q(Paar);
        Z1 << Q(f);
    }
    KopierFelder k;
    k.Paare = static_cast<int>(Q1.size());
    k.Quelle = Q1.join(u',');
    k.Ziel = u"("_s + Z1.join(u',') + u")"_s;
    LogDBupdate(u"Quellfelder: "_s + k.Quelle, 1, true);
    LogDBupdate(u"Zielfelder: "_s + k.Ziel, 1, true);
    if (MitKeyErsatz && TextNichtLeer(Lauf.LeerHinzugefuegtesKeyFeld)) {
        // A key field added to a table that already had rows is NULL in every row; the copy
        // gives it the value 1.
        const QString Key = Q(Lauf.LeerHinzugefuegtesKeyFeld);
        const qsizetype p = k.Quelle.indexOf(Key);
        if (p >= 0) {
            k.Quelle.replace(p, Key.size(), u"1"_s);
            LogDBupdate(u"In den Quellfeldern wurde (PrimKey-Wert, die um das Feld erweiterte Quelltabelle ist in diesem Feld ja noch leer) "_s
                    + Key + u" durch den Wert 1 ersetzt"_s,
                1, true);
        }
    }
    return k;
}

// Runs the statements in one transaction. On failure: false, the index of the failing
// statement and the error's text; nothing of the transaction stays.
bool InEinerTransaktion(const QStringList& Anweisungen, int& FehlerIndex, QString& FehlerMeldung)
{
    FehlerIndex = -1;
    data::Connection& c = SQLVerbindungOffen();
    try {
        data::Transaction tx(c);
        for (int i = 0; i < Anweisungen.size(); ++i) {
            FehlerIndex = i;
            c.execute(Anweisungen.at(i));
        }
        FehlerIndex = static_cast<int>(Anweisungen.size());
        if (Lauf.OffenerSchritt)
            Lauf.OffenerSchritt->Melden(DBupdateDienste::UmbauMarke::Commit);
        tx.commit();
        FehlerIndex = -1;
        return true;
    } catch (const std::exception& e) {
        FehlerMeldung = data::errorMessage(e);
        return false;
    }
}

// Marks that a rebuild writes as the comment of its holding table, in the same transaction as the
// step they record: the next run reads from them how far an interrupted rebuild had come. The
// old table of a rename gets the last one once its rows have arrived in the new table.
const QString MarkeKopieVollstaendig = u"Umbau: Kopie vollstaendig"_s; // every row is in the holding table
const QString MarkeTabelleNeu = u"Umbau: Tabelle neu angelegt"_s;      // the table was made anew, still empty
const QString MarkeUebernommen = u"Umbau: Zeilen uebernommen"_s;       // the rows are in the table


void Hinweis(const QString& Text)
{
    FehlerDBupdate(Text);
    if (Lauf.Benutzerhinweise && !Lauf.Benutzerhinweise->contains(Text))
        Lauf.Benutzerhinweise->append(Text);
}

QString Markierung(const QString& Tabelle)
{
    const QVariant v = SQLVerbindungOffen().selectValue(
        u"SELECT CAST(RDB$DESCRIPTION AS VARCHAR(200)) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "_s
        + WertQuoten(Tabelle) + u";"_s);
    return v.isValid() && !v.isNull() ? v.toString().trimmed() : QString();
}

QString MarkierungSQL(const QString& Tabelle, const QString& Marke)
{
    return u"COMMENT ON TABLE "_s + Q(Tabelle) + u" IS "_s + (Marke.isEmpty() ? u"NULL"_s : WertQuoten(Marke))
           + u";"_s;
}

// The copy of a rebuild: the rows of Quelle go into Ziel (the columns paired in k) and Marke is
// written on MarkTabelle in the same transaction, so the mark is there exactly when every row
// arrived. LogNr and FehlerNr number the step in the log lines. False (logged) when no column pairs
// up with rows to copy or the transaction fails; then nothing of it stays.
bool ZeilenKopieren(const QString& Quelle, const QString& Ziel, const KopierFelder& k, const QString& MarkTabelle,
                    const QString& Marke, const QString& SchrittName, const QString& LogNr, const QString& FehlerNr)
{
    const qint64 Zeilen = ZeilenAnzahl(Quelle);
    if (Zeilen > 0 && k.Paare == 0) {
        FehlerDBupdate(u"Keine Spalte von "_s + Quelle + u" passt zu "_s + Ziel + u"; die Tabelle bleibt erhalten."_s);
        return false;
    }
    const QString Insert = u"insert into "_s + Q(Ziel) + u" "_s + k.Ziel + u" select "_s + k.Quelle + u" from "_s
                           + Q(Quelle) + u";"_s;
    QStringList Anweisungen;
    if (Zeilen > 0) {
        LogDBupdate(u"("_s + LogNr + u") Kopiere Daten aus "_s + Quelle + u" in "_s + Ziel + u"\r\n"_s + Insert, 2);
        Anweisungen << Insert;
    }
    Anweisungen << MarkierungSQL(MarkTabelle, Marke);
    int i = 0;
    QString Meldung;
    bool Ok = false;
    {
        const TUmbauSchritt s(SchrittName, Ziel);
        Ok = InEinerTransaktion(Anweisungen, i, Meldung);
    }
    if (!Ok) {
        FehlerDBupdate(u"Insert hat nicht funktioniert("_s + FehlerNr + u"): "_s + Insert + u"\r\n"_s + Meldung);
        return false;
    }
    return true;
}

// The row count of a table, or false with the engine's reason when its pages cannot be read.
bool ZeilenLesen(const QString& Tabelle, qint64& Anzahl, QString& Grund)
{
    try {
        Anzahl = ZeilenAnzahl(Tabelle);
        return true;
    } catch (const std::exception& e) {
        Grund = data::errorMessage(e);
        return false;
    }
}

// A table whose drop was killed while it committed: still named among the tables, but its
// pointer pages are gone, and any access to it (a read or another drop) stops the engine for the
// whole process ("missing pointer page"). Only the system tables are asked.
bool HalbGeloescht(const QString& Tabelle)
{
    if (!TabelleExistiert(Tabelle))
        return false;
    return SQLVerbindungOffen()
               .selectValue(u"SELECT COUNT(*) FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
                            "WHERE P.RDB$PAGE_TYPE = 4 AND R.RDB$RELATION_NAME = "_s
                            + WertQuoten(Tabelle) + u";"_s)
               .toLongLong()
           == 0;
}

// Pages of a table whose CREATE was killed while it committed: the engine had written them, and
// their rows in RDB$PAGES, for a relation number that the dead transaction never got to name. The
// next CREATE takes that number again and fails ("cannot create index RDB$PRIMARYnn"); the failed
// attempt moves the engine past it. The pages stay unused; nothing else refers to them.
bool SeitenOhneTabelle()
{
    return SQLVerbindungOffen()
               .selectValue(u"SELECT COUNT(*) FROM RDB$PAGES P WHERE NOT EXISTS (SELECT 1 FROM RDB$RELATIONS R "
                            "WHERE R.RDB$RELATION_ID = P.RDB$RELATION_ID);"_s)
               .toLongLong()
           > 0;
}

// Creates a table through Anlegen (false with the engine's reason); once more where it failed
// beside the pages of a table never created (see above).
bool TabelleAnlegenWiederholt(const std::function<bool(QString&)>& Anlegen, QString& FehlerMeldung)
{
    for (int Versuch = 1;; ++Versuch) {
        if (Anlegen(FehlerMeldung))
            return true;
        if (Versuch == 3 || !SeitenOhneTabelle())
            return false;
        LogDBupdate(u"Reste einer abgebrochenen Tabellenanlage gefunden; die Anlage wird wiederholt ("_s + FehlerMeldung
                + u")."_s,
            1, true);
    }
}

bool EinzelnAusfuehren(const QString& Anweisung, QString& FehlerMeldung)
{
    int i = 0;
    return InEinerTransaktion({Anweisung}, i, FehlerMeldung);
}

// The last step of a rebuild or a rename: the table whose rows have arrived in the other one goes,
// in a transaction of its own.
bool KopierteTabelleLoeschen(const QString& Tabelle, const QString& SchrittName)
{
    const QString Drop = u"DROP TABLE "_s + Q(Tabelle) + u";"_s;
    LogDBupdate(u"(FB 3.6) Tabelle löschen "_s + Tabelle + u"\r\n"_s + Drop, 2);
    QString Meldung;
    bool Ok = false;
    {
        const TUmbauSchritt s(SchrittName, Tabelle);
        Ok = EinzelnAusfuehren(Drop, Meldung);
    }
    if (!Ok) {
        FehlerDBupdate(u"Hat nicht funktioniert(6): "_s + Drop + u"\r\n"_s + Meldung);
        return false;
    }
    return true;
}

// A copy of the table that is not needed: its mark is taken away first, so that a holding table
// that cannot be dropped afterwards never again counts as the table's rows.
bool KopieVerwerfen(const QString& H)
{
    QString m;
    EinzelnAusfuehren(MarkierungSQL(H, {}), m);
    const TUmbauSchritt s(u"Haltetabelle löschen"_s, H);
    return TabelleLoeschen(H);
}

// Finishes a rebuild whose rows are all in the holding table H: drops the old table, makes the
// table anew, moves the rows back and drops H. Every step is a transaction of its own and none
// drops a table in the transaction that copies its rows: Firebird frees a dropped table's pages
// while it commits, so a copy must be durable before its source goes.
bool UmbauAbschliessen(const QString& T, const QString& H)
{
    QString Marke = Markierung(H);
    QString Meldung;
    if (Marke == MarkeKopieVollstaendig) {
        if (HalbGeloescht(T)) {
            // It cannot be touched, so the table cannot be made anew under its name.
            Hinweis(MeldungFuellen(
                u"Die Tabelle @@ wurde bei einem abgebrochenen Umbau nur teilweise gelöscht und kann weder gelesen noch entfernt werden. Alle ihre Datensätze liegen vollständig in der Hilfstabelle @@. Bitte stellen Sie die Datenbank aus der vor dem Update angelegten Kopie wieder her."_s,
                {T, H}));
            return false;
        }
        if (TabelleExistiert(T)) {
            const QString Drop = u"DROP TABLE "_s + Q(T) + u";"_s;
            LogDBupdate(u"(FB 3.3) Tabelle löschen "_s + T + u"\r\n"_s + Drop, 2);
            bool Geloescht = false;
            {
                const TUmbauSchritt s(u"Tabelle löschen"_s, T);
                Geloescht = EinzelnAusfuehren(Drop, Meldung);
            }
            if (!Geloescht) {
                FehlerDBupdate(u"Drop hat nicht funktioniert(3): "_s + Drop + u"\r\n"_s + Meldung);
                // Where the old table is still whole it stays the table and the copy goes; the
                // rows may change there from now on.
                qint64 nT = 0, nH = 0;
                QString g;
                if (ZeilenLesen(T, nT, g) && ZeilenLesen(H, nH, g) && nT == nH)
                    KopieVerwerfen(H);
                else
                    Hinweis(MeldungFuellen(
                        u"Die Tabelle @@ ist beschädigt und konnte nicht gelöscht werden. Alle ihre Datensätze liegen vollständig in der Hilfstabelle @@. Bitte führen Sie die Datenbank-Integritätsprüfung durch."_s,
                        {T, H}));
                return false;
            }
        }
        const QString Create = TabelleErzeugenSQL(T, T);
        LogDBupdate(u"(1) Tab Neu Erstellen Firebird SQL: "_s + Create, 2);
        const auto MitMarke = [&](QString& m) {
            int i = 0;
            return InEinerTransaktion({Create, MarkierungSQL(H, MarkeTabelleNeu)}, i, m);
        };
        bool Angelegt = false;
        {
            const TUmbauSchritt s(u"Tabelle neu anlegen"_s, T);
            Angelegt = TabelleAnlegenWiederholt(MitMarke, Meldung);
        }
        if (!Angelegt) {
            FehlerDBupdate(u"Tabelle neu erstellen. Leider Fehlgeschlagen:"_s + Meldung + u"\r\n"_s + Create);
            return false;
        }
        Marke = MarkeTabelleNeu;
    }
    if (Marke == MarkeTabelleNeu) {
        if (!TabelleExistiert(T) && !TabelleNeuErzeugen(T))
            return false;
        const qint64 Eigene = ZeilenAnzahl(T);
        if (Eigene > 0) {
            // Rows written into the new table after a copy back that failed: neither side may go.
            Hinweis(MeldungFuellen(
                u"Die Tabelle @@ enthält neue Datensätze, während ihre früheren Datensätze noch in der Hilfstabelle @@ liegen. Beide Tabellen bleiben unverändert erhalten."_s,
                {T, H}));
            return false;
        }
        if (!ZeilenKopieren(H, T, KopierFelderErmitteln(H, T, T, false), H, MarkeUebernommen,
                            u"Zeilen zurückkopieren"_s, u"FB 3.5"_s, u"5"_s))
            return false;
        Marke = MarkeUebernommen;
    }
    if (Marke != MarkeUebernommen)
        return false;
    return KopierteTabelleLoeschen(H, u"Haltetabelle löschen"_s);
}

// A holding table whose pages cannot be read (a full disk or a kill while it was written): where
// the table itself still holds the rows, they are kept and the holding table is dropped when the
// engine lets it; where the rows were only in the holding table, the user is sent to the backup.
bool UnlesbareHaltetabelle(const QString& T, const QString& H, const QString& Marke, const QString& Grund)
{
    FehlerDBupdate(u"Die Hilfstabelle "_s + H + u" kann nicht gelesen werden: "_s + Grund);
    qint64 nT = 0;
    QString g;
    const bool TLesbar = TabelleExistiert(T) && ZeilenLesen(T, nT, g);
    const bool NurInH = Marke == MarkeTabelleNeu || (Marke == MarkeKopieVollstaendig && !TLesbar)
                        || (Marke.isEmpty() && TLesbar && nT == 0);
    const QString Was = MeldungFuellen(
        u"Die Hilfstabelle @@ eines früheren, nicht abgeschlossenen Umbaus der Tabelle @@ kann nicht gelesen werden (die Datenbankdatei ist an dieser Stelle beschädigt, z.B. weil der Datenträger voll war oder das Programm abgebrochen wurde)."_s,
        {H, T});
    if (NurInH) {
        Hinweis(Was + u" "_s
                + MeldungFuellen(
                    u"Die Datensätze der Tabelle @@ sind nur in dieser Hilfstabelle gespeichert. Bitte stellen Sie die Datenbank aus der vor dem Update angelegten Kopie wieder her."_s,
                    {T}));
        return false;
    }
    // A complete copy beside a readable table no longer counts as the table's rows.
    QString m;
    if (Marke == MarkeKopieVollstaendig)
        EinzelnAusfuehren(MarkierungSQL(H, {}), m);
    if (TabelleLoeschen(H)) {
        // Its rows had arrived in the table: only its drop was interrupted, nothing to tell.
        if (Marke == MarkeUebernommen)
            return true;
        Hinweis(Was + u" "_s
                + MeldungFuellen(u"Die Datensätze der Tabelle @@ sind davon nicht betroffen und bleiben erhalten; die Hilfstabelle wurde entfernt."_s,
                                 {T}));
        return true;
    }
    Hinweis(Was + u" "_s
            + MeldungFuellen(
                u"Die Datensätze der Tabelle @@ sind davon nicht betroffen und bleiben erhalten. Weil die Hilfstabelle nicht entfernt werden kann, wird die Tabelle @@ nicht umgebaut. Bitte führen Sie die Datenbank-Integritätsprüfung durch."_s,
                {T, T}));
    return false;
}

// A holding table whose drop was killed while it committed after its rows had arrived in the
// table (or that never held any): it holds nothing, and the engine cannot touch it again.
bool LeererRest(const QString& H)
{
    const QString Marke = Markierung(H);
    return Marke != MarkeKopieVollstaendig && Marke != MarkeTabelleNeu && HalbGeloescht(H);
}

// Brings a holding table left by an earlier run to an end, from the state its mark records.
// True when it is gone afterwards or an empty remnant (which a later rebuild passes by), so that
// the table may be rebuilt again.
bool HaltetabelleAufraeumen(const QString& T, const QString& H)
{
    const QString Marke = Markierung(H);
    if (HalbGeloescht(H)) {
        if (Marke == MarkeKopieVollstaendig || Marke == MarkeTabelleNeu)
            return UnlesbareHaltetabelle(T, H, Marke, u"Zeigerseiten fehlen"_s);
        // The remnant is left alone, as it cannot be touched.
        FehlerDBupdate(u"Die Hilfstabelle "_s + H + u" wurde nur teilweise gelöscht und bleibt als leerer Rest stehen."_s);
        return true;
    }
    qint64 nH = 0;
    QString Grund;
    if (!ZeilenLesen(H, nH, Grund))
        return UnlesbareHaltetabelle(T, H, Marke, Grund);
    LogDBupdate(u"Hilfstabelle "_s + H + u" eines früheren Umbaus gefunden (Stand: "_s
            + (Marke.isEmpty() ? u"ohne Markierung"_s : Marke) + u", "_s + QString::number(nH) + u" Datensätze)."_s,
        1, true);
    // A complete copy counts as the table's rows even beside the old table: that may have been
    // killed while its drop committed, with pages already freed that still read as whole.
    if (Marke == MarkeUebernommen || Marke == MarkeTabelleNeu || Marke == MarkeKopieVollstaendig)
        return UmbauAbschliessen(T, H);
    // No mark: a copy that never completed (its transaction did not commit), or the holding table
    // of a program that did not mark its steps yet.
    if (nH == 0)
        return TabelleLoeschen(H);
    if (TabelleExistiert(T) && ZeilenAnzahl(T) > 0) {
        Hinweis(MeldungFuellen(
            u"Die Hilfstabelle @@ enthält noch Datensätze, die Tabelle @@ aber auch. Beide Tabellen bleiben unverändert erhalten."_s,
            {H, T}));
        return false;
    }
    QString m;
    EinzelnAusfuehren(MarkierungSQL(H, MarkeTabelleNeu), m);
    return UmbauAbschliessen(T, H);
}

// Holding tables of interrupted rebuilds, before anything else of the run touches their tables.
// False when one is left (the user is told why).
bool HaltetabellenAufraeumen(const QStringList& Tabellen)
{
    bool Ok = true;
    const QStringList Vorhanden = data::tableNames(SQLVerbindungOffen());
    for (const QString& T : Tabellen)
        for (const QString& H : Vorhanden)
            if (IstHaltetabelle(H, T) && !HaltetabelleAufraeumen(T, H))
                Ok = false;
    return Ok;
}

QString StandardParameterText()
{
    if (FDatConn)
        return FDatConn->ParameterFuerLog();
    data::Connection* c = SQLVerbindung();
    if (!c)
        return {};
    // Never the password.
    return u"Database="_s + c->params().database + u"\r\nUser_Name="_s + c->params().user;
}

// The database file as the messages name it.
QString DatenbankDateiText()
{
    if (FDatConn && FDatConn->Verbindung.Vollstaendig)
        return FDatConn->Verbindung.DatenbankDatei;
    data::Connection* c = SQLVerbindung();
    return c ? c->params().database : QString();
}

bool RahmenDa()
{
    return Shell().Rahmen() != nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Dictionary side

QStringList DefinierteTabellenSammeln()
{
    QStringList l;
    for (int i = 0; i < FeldRecsSlots; ++i) {
        const QString t = TextTrimmen(FeldRecs[i].Tabelle);
        if (t.isEmpty() || l.contains(t, Qt::CaseInsensitive))
            continue;
        l << t;
    }
    return l;
}

QStringList DefinierteFelderSammeln(const QString& Tabelle)
{
    LogDBupdate(u"Feldnamen sammeln Definition Tabelle "_s + Tabelle, 2);
    QStringList l;
    for (int i = 0; i < FeldRecsSlots; ++i) {
        const TFeldRec& f = FeldRecs[i];
        if (!TextGleich(f.Tabelle, Tabelle) || TextLeer(f.FeldName) || l.contains(f.FeldName))
            continue;
        l << f.FeldName;
    }
    return l;
}

QStringList ExistierendeFelderSammeln(const QString& Tabelle)
{
    LogDBupdate(u"Existierende Feldnamen sammeln Tabelle "_s + Tabelle, 1);
    QStringList l;
    for (const data::ColumnInfo& c : data::tableColumns(SQLVerbindungOffen(), Tabelle))
        if (TextNichtLeer(c.name) && !l.contains(c.name))
            l << c.name;
    return l;
}

int FeldRecIndex(const QString& Tabelle, const QString& Feld)
{
    if (TextLeer(Tabelle) || TextLeer(Feld))
        return -1;
    for (int i = 0; i < FeldRecsSlots; ++i)
        if (FeldRecs[i].Tabelle == Tabelle && FeldRecs[i].FeldName == Feld)
            return i;
    return -1;
}

QString SpaltentypText(Tdatentyp Datentyp)
{
    switch (Datentyp) {
    case Tdatentyp::s: return u"VARCHAR"_s;
    case Tdatentyp::b: return u"BOOLEAN"_s;
    case Tdatentyp::si: return u"SMALLINT"_s;
    case Tdatentyp::i: return u"INTEGER"_s;
    case Tdatentyp::li: return u"BIGINT"_s;
    case Tdatentyp::dt:
    case Tdatentyp::r: return u"DOUBLE PRECISION"_s;
    case Tdatentyp::bl: return u"BLOB"_s;
    case Tdatentyp::m:
    case Tdatentyp::x: break;
    }
    return {};
}

QString FeldtypName(int Ordinal)
{
    if (Ordinal < 0 || Ordinal >= FeldTypAnzahl)
        return {};
    QString Name;
    FeldTypName(Ordinal, Name);
    return Name;
}

QString DatentypAnzeigeName(Tdatentyp Datentyp)
{
    switch (Datentyp) {
    case Tdatentyp::s: return u"String"_s;
    case Tdatentyp::b: return u"Boolean"_s;
    case Tdatentyp::si: return u"Smallint"_s;
    case Tdatentyp::i: return u"Integer"_s;
    case Tdatentyp::li: return u"Long-Integer"_s;
    case Tdatentyp::dt: return u"DateTime"_s;
    case Tdatentyp::r: return u"Real"_s;
    case Tdatentyp::m: return u"Memotext"_s;
    case Tdatentyp::bl: return u"Blob"_s;
    case Tdatentyp::x: break;
    }
    return u"unbekannt"_s;
}

bool FeldtypPruefen(const QString& Tabelle, const QString& Feld, int ExistierenderTyp,
                    Tdatentyp DefinierterTyp, int ExistierendeGroesse, int DefinierteLaenge,
                    QString& Meldung)
{
    (void)Tabelle, (void)Feld;
    Meldung.clear();
    bool Ok = true;
    const QString Exist = FeldtypName(ExistierenderTyp);
    const QString Def = DatentypAnzeigeName(DefinierterTyp);
    auto Typfehler = [&](bool passt) {
        if (!passt) {
            Ok = false;
            Meldung = u"Typen passen nicht zusammen: Existierend:"_s + Exist + u"  Definiert:"_s + Def;
        }
    };
    const int t = ExistierenderTyp;
    if (DefinierterTyp == Tdatentyp::s) {
        const bool passt = ((t == ftString || t == ftFixedChar) && ExistierendeGroesse == DefinierteLaenge)
                           || (t == ftString && ExistierendeGroesse > 32000 && DefinierteLaenge == 0);
        if (!passt) {
            // The values are converted by the rebuild that follows, with the table's other rows.
            Ok = false;
            Meldung = u"Typ/Länge passen nicht zusammen: Existierend:"_s + Exist + u"/"_s
                      + QString::number(ExistierendeGroesse) + u"  Definiert:"_s + Def + u"/"_s
                      + QString::number(DefinierteLaenge);
        }
    }
    if (DefinierterTyp == Tdatentyp::b)
        Typfehler(t == ftBoolean);
    if (DefinierterTyp == Tdatentyp::i)
        Typfehler(t == ftInteger);
    if (DefinierterTyp == Tdatentyp::li)
        Typfehler(t == ftLargeint);
    if (DefinierterTyp == Tdatentyp::si)
        Typfehler(t == ftSmallint);
    if (t == ftDate || t == ftDateTime) {
        Ok = false;
        Meldung = u"Typen passen nicht zusammen: Existierend (darf es gar nicht geben):"_s + Exist
                  + u"  Definiert:"_s + Def;
    }
    if (DefinierterTyp == Tdatentyp::dt || DefinierterTyp == Tdatentyp::r)
        Typfehler(t == ftFloat);
    if (DefinierterTyp == Tdatentyp::m)
        Typfehler(t == ftMemo || t == ftFmtMemo || t == ftWideString || t == ftWideMemo);
    return Ok;
}

QString TabelleErzeugenSQL(const QString& Tabelle, const QString& DefinitionsTabelle)
{
    const QString D = TextLeer(DefinitionsTabelle) ? Tabelle : DefinitionsTabelle;
    QString Sql = u"CREATE TABLE "_s + Q(Tabelle) + u" ( "_s;
    QStringList Keys;
    for (int i = 1; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[i];
        if (!TextGleich(f.Tabelle, D) || !f.PrimaryKey)
            continue;
        Sql += Q(f.FeldName) + u" "_s + SpaltentypMitLaenge(f, u" "_s) + u" NOT NULL "_s + u", "_s;
        Keys << Q(f.FeldName);
    }
    if (Keys.isEmpty())
        return {};
    for (int i = 1; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[i];
        if (!TextGleich(f.Tabelle, D) || f.PrimaryKey)
            continue;
        Sql += Q(f.FeldName) + u" "_s + SpaltentypMitLaenge(f, u" "_s) + u", "_s;
    }
    Sql += u" PRIMARY KEY ( "_s + Keys.join(u", "_s) + u" ) "_s + u");"_s;
    return Sql;
}

QString FeldHinzufuegenSQL(const QString& Tabelle, const TFeldRec& Feld)
{
    return u"ALTER TABLE "_s + SQLTabelle(Tabelle) + u" ADD "_s + Q(Feld.FeldName) + u" "_s
           + SpaltentypMitLaenge(Feld, QString()) + u";"_s;
}

// ---------------------------------------------------------------------------------------------
// Single steps

bool TabelleExistiert(const QString& Tabelle)
{
    if (TextLeer(Tabelle))
        return false;
    const QVariant n = SQLVerbindungOffen().selectValue(
        u"SELECT COUNT(*) AS Anzahl FROM RDB$RELATIONS R WHERE R.RDB$RELATION_NAME ="_s
        + WertQuoten(Tabelle) + u";"_s);
    return n.toLongLong() > 0;
}

bool TabelleNeuErzeugen(const QString& Tabelle, const QString& DefinitionsTabelle)
{
    const QString D = TextLeer(DefinitionsTabelle) ? Tabelle : DefinitionsTabelle;
    if (TabelleExistiert(Tabelle)) {
        FehlerDBupdate(Tabelle + u" Eine existierende Firebird-Tabelle kann nicht umbenannt werden."_s);
        return false;
    }
    const QString Sql = TabelleErzeugenSQL(Tabelle, D);
    if (Sql.isEmpty()) {
        FehlerDBupdate(u"(TabelleNeuErzeugen) Beim Neuerzeugen der Tabelle "_s + Tabelle + u" wurden ( in "_s + D
               + u" keine PrimKey-Felder gefunden"_s);
        return false;
    }
    LogDBupdate(u"(1) Tab Neu Erstellen Firebird SQL: "_s + Sql, 2);
    // In the transaction open on the connection, if there is one, else in one of its own.
    const auto Anlegen = [&](QString& m) {
        if (!SQLVerbindungOffen().activeTransaction()) {
            int i = 0;
            return InEinerTransaktion({Sql}, i, m);
        }
        try {
            SQLVerbindungOffen().execute(Sql);
            return true;
        } catch (const std::exception& e) {
            m = data::errorMessage(e);
            return false;
        }
    };
    QString Meldung;
    if (!TabelleAnlegenWiederholt(Anlegen, Meldung)) {
        FehlerDBupdate(u"Tabelle neu erstellen. Leider Fehlgeschlagen:"_s + Meldung + u"\r\n"_s + Sql);
        return false;
    }
    // The statement was logged just before; once is enough.
    LogDBupdate(u"(* 3.1.1) SQL Befehl gelungen (function TabelleNeuErzeugen) Tabelle "_s + Tabelle + u" erzeugt"_s, 2);
    return true;
}

bool TabellenfeldHinzufuegen(const QString& Tabelle, const QString& Feld)
{
    for (int i = 0; i <= FeldRecAnzahl; ++i) {
        const TFeldRec& f = FeldRecs[i];
        if (f.Tabelle != Tabelle || f.FeldName != Feld)
            continue;
        LogDBupdate(u"DBupdate 1 Datentyp von "_s + Feld + u" ist "_s + SpaltentypText(f.Datentyp), 1, true);
        const QString Sql = FeldHinzufuegenSQL(Tabelle, f);
        try {
            SQLVerbindungOffen().execute(Sql);
            LogDBupdate(u"Feld erzeugt mit: "_s + Sql, 1);
        } catch (const std::exception&) {
            FehlerDBupdate(u"Feld konnte NICHT erzeugt werden: "_s + Sql);
        }
        return true;
    }
    return false;
}

bool TabelleLoeschen(const QString& Tabelle)
{
    if (!TabelleExistiert(Tabelle))
        return true;
    LogDBupdate(u"(* 3.0) Versuche Tabelle "_s + Tabelle + u" zu löschen. "_s, 2);
    const QString Sql = u"DROP TABLE "_s + Q(Tabelle) + u";"_s;
    try {
        SQLVerbindungOffen().execute(Sql);
        return true;
    } catch (const std::exception& e) {
        FehlerDBupdate(u"Versuche Tabelle "_s + Tabelle + u" zu löschen fehlgeschlagen."_s + u"\r\n"_s
               + MeldungFuellen(u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s, {Sql, data::errorMessage(e)}));
        if (TabelleExistiert(Tabelle))
            FehlerDBupdate(Tabelle + u" existiert aber !"_s);
        return false;
    }
}

bool TabelleAktuellPruefen(const QString& T)
{
    bool IstAktuell = true;
    LogDBupdate(Strich + u"(* 2) Start Prüfen ob Tabelle aktuell "_s + T + u" "_s + Strich, 2);
    int Durchgang = 1;
    bool Hinzugefuegt = false;
    QString LetztesFehlendes;
    for (;; ++Durchgang) {
        Hinzugefuegt = false;
        LogDBupdate(u"(* 2.1) Geprüft wird Tabelle "_s + T + u" Durchgang "_s + QString::number(Durchgang), 2);
        QStringList Definiert = DefinierteFelderSammeln(T);
        LogDBupdate(u"(* 2.2) Feldnamen Definition: \r\n"_s + ListeText(Definiert), 2);
        if (Definiert.isEmpty()) {
            FehlerDBupdate(u"Keine Feldnamen für Tabelle "_s + T + u" gefunden."_s);
            return false;
        }
        const QStringList Existierend = ExistierendeFelderSammeln(T);
        LogDBupdate(u"(* 2.3) Feldnamen Existierend: \r\n"_s + ListeText(Existierend), 2);
        QStringList MitAltenNamen = Definiert;
        if (AlteFeldnamenEinsetzen(T, MitAltenNamen, Existierend)) {
            LogDBupdate(u"(* 2.4)  Es gibt reale Felder, die per Definition einen neuen Namen haben. Sie sind in folgenden Feldern, aus denen kopiert werden muss, enthalten:\r\n"_s
                    + ListeText(MitAltenNamen),
                2);
            return false;
        }
        LogDBupdate(u"(* 2.5)  Alle existierenden Felder haben die per Definition aktuellen Namen. "_s, 2);
        for (const QString& F : Definiert) {
            if (Existierend.contains(F, Qt::CaseInsensitive))
                continue;
            LogDBupdate(u"Tabelle: "_s + T + u" Tabfeld hinzufügen: "_s + F, 2);
            LetztesFehlendes = F;
            Hinzugefuegt = true;
            TabellenfeldHinzufuegen(T, F);
        }
        if (!Hinzugefuegt || Durchgang >= 3)
            break;
    }
    LogDBupdate(u"(* 2.6) Ende Durchgang "_s + QString::number(Durchgang)
            + u" (Fehlende Felder ergänzen, wenn nötig und sinnvoll)"_s,
        2);
    if (Durchgang > 1 && Hinzugefuegt) {
        FehlerDBupdate(u"(* 2.7) Durchgang "_s + QString::number(Durchgang) + u" Nicht alle fehlenden Felder ("_s
               + LetztesFehlendes + u") konnten im vorangehenden Durchgang zur Tabelle "_s + T
               + u" hinzugefügt werden"_s);
        IstAktuell = false;
    }

    LogDBupdate(u"(* 2.7) Jetzt wird geprüft ob die Eigenschaften der existierenden Tabellenfelder mit den Angaben in der ProgDef übereinstimmen"_s,
        2);
    Lauf.LeerHinzugefuegtesKeyFeld.clear();
    for (const data::ColumnInfo& c : data::tableColumns(SQLVerbindungOffen(), T)) {
        const QString& F = c.name;
        LogDBupdate(u"Suche Feldnamen (und kläre ggfs. erforderl. Nachbearbeitung) "_s + F + u" in Tabelle "_s + T, 1);
        const int i = FeldRecIndex(T, F);
        if (i < 0) {
            LogDBupdate(u"Feld nicht in Definition gefunden!"_s, 1, true);
            IstAktuell = false;
        } else {
            const TFeldRec& d = FeldRecs[i];
            if (!c.notNull && d.PrimaryKey) {
                IstAktuell = false;
                LogDBupdate(u"Name                 : "_s + F + u"\r\n"_s + u"Required             : "_s + Flag(c.notNull)
                        + u"\r\n"_s + u"Attributes.Required  : "_s + Flag(c.notNull) + u"\r\n"_s,
                    1, true);
                FehlerDBupdate(u"Tabelle "_s + T + u"."_s + F + u"  Required/PrimKey passt nicht. "_s + u"  Exist:Requ.:"_s
                       + Flag(c.notNull) + u"  Def PrimKey:"_s + Flag(d.PrimaryKey));
                Lauf.LeerHinzugefuegtesKeyFeld = F;
                break;
            }
            const int Typ = FeldtypVonSpalte(c.type);
            LogDBupdate(u"Prüfe "_s + T + u"."_s + F + u" Feldtyp:"_s + FeldtypName(Typ), 1);
            QString Meldung;
            if (!FeldtypPruefen(T, F, Typ, d.Datentyp, c.length, d.Feldlaenge, Meldung)) {
                IstAktuell = false;
                FehlerDBupdate(T + u"."_s + F + u": "_s + Meldung);
            }
        }
        LogDBupdate(IstAktuell ? u"Tabelle "_s + T + u"."_s + F + u" Feldeigenschaften ok"_s
                       : u"Tabelle "_s + T + u"."_s + F + u" muss mit geänderten Feldern neu erzeugt/kopiert werden"_s,
            2);
    }
    return IstAktuell;
}

QString HaltetabellenName(const QString& Tabelle, const QStringList& Reste)
{
    QString H = u"TEMP_"_s + Tabelle;
    for (int n = 2; Reste.contains(H); ++n)
        H = u"TEMP_"_s + QString::number(n) + u'_' + Tabelle;
    return H;
}

bool IstHaltetabelle(const QString& Name, const QString& Tabelle)
{
    // In front of the table's name: "TEMP_", or "TEMP_", a number and "_".
    return Name.endsWith(Tabelle)
           && QRegularExpression(u"^TEMP_([0-9]+_)?$"_s).match(Name.chopped(Tabelle.size())).hasMatch();
}

bool TabelleNeuErzeugenUndDatenUebernehmen(const QString& T, const QString& Quelle)
{
    LogDBupdate(u"(FB 3)  Tabelle neu erzeugen und DatenUebernehmen. "_s, 2);
    const bool MitQuelle = TextNichtLeer(Quelle) && TabelleExistiert(Quelle);
    // Without a source the rows go through a holding table, past the empty remnants of earlier
    // ones that the engine cannot drop.
    QStringList Reste;
    if (!MitQuelle)
        for (const QString& n : data::tableNames(SQLVerbindungOffen()))
            if (IstHaltetabelle(n, T) && LeererRest(n))
                Reste << n;
    const QString H = MitQuelle ? Quelle : HaltetabellenName(T, Reste);
    LogDBupdate(u"Tabelle neu erzeugen. Quell-Tabelle "_s + H + (MitQuelle ? u" existiert."_s : u" existiert nicht."_s), 2);

    if (MitQuelle) {
        // A rename: the new table is made (committed), the rows are copied into it and the old
        // table marked as carried over in one transaction, and the old table is dropped in a
        // later one. An old table found marked was carried over by an interrupted run.
        LogDBupdate(u"Kontrolle 1: QuelltabelleExistiert: "_s + Flag(true), 2);
        if (Markierung(Quelle) != MarkeUebernommen) {
            if (!TabelleExistiert(T)) {
                const TUmbauSchritt s(u"Neue Tabelle anlegen"_s, T);
                TabelleNeuErzeugen(T);
            } else {
                FehlerDBupdate(T + u" Eine existierende Firebird-Tabelle kann nicht umbenannt werden."_s);
            }
            const KopierFelder k = KopierFelderErmitteln(Quelle, T, T);
            LogDBupdate(u"Kontrolle 3: QuelltabelleExistiert: "_s + Flag(true) + u"  TempTabellen_name: "_s + H
                    + u"  Quellfelder: "_s + k.Quelle + u"  Zielfelder: "_s + k.Ziel,
                2);
            if (!ZeilenKopieren(Quelle, T, k, Quelle, MarkeUebernommen, u"Zeilen übernehmen"_s, u"FB 3.5"_s, u"5"_s))
                return false;
        }
        if (HalbGeloescht(Quelle)) {
            FehlerDBupdate(u"Die alte Tabelle "_s + Quelle + u" wurde nur teilweise gelöscht und bleibt als Rest stehen."_s);
            return true;
        }
        return KopierteTabelleLoeschen(Quelle, u"Alte Tabelle löschen"_s);
    }

    // From the table itself, through the holding table H: H is made (committed), the rows are
    // copied into it and H marked complete in one transaction; only then does the old table go.
    if (TabelleExistiert(H) && !HaltetabelleAufraeumen(T, H)) {
        FehlerDBupdate(u"Die Tabelle "_s + H + u" ist noch vorhanden; "_s + T + u" wird nicht neu erzeugt."_s);
        return false;
    }
    bool Angelegt = false;
    {
        const TUmbauSchritt s(u"Haltetabelle anlegen"_s, H);
        Angelegt = TabelleNeuErzeugen(H, T);
    }
    if (!Angelegt)
        return false;
    if (!ZeilenKopieren(T, H, KopierFelderErmitteln(T, H, T), H, MarkeKopieVollstaendig, u"Kopie in die Haltetabelle"_s,
                        u"FB 3.2.10"_s, u"2"_s)) {
        // Rolled back: the table is as it was, the holding table empty and unmarked.
        TabelleLoeschen(H);
        return false;
    }
    return UmbauAbschliessen(T, H);
}

// ---------------------------------------------------------------------------------------------
// Version

QString DBVersionLesen()
{
    // Read here, not through the settings routine, which takes every failure for a missing row: a
    // version that cannot be read must never look like an old database to be upgraded. A database
    // of an earlier layout keeps it under the earlier column names.
    return GlobalerTextJedenAufbaus(BereichBasis, u"DB-Version"_s).value_or(QString());
}

bool DBVersionSchreiben(const QString& Version)
{
    QString Grund;
    const bool Ok = SQL_update_ConfigAll(BereichBasis, u"DB-Version"_s, Version, Tdatentyp::s, false, &Grund);
    if (!Ok)
        LogDBupdate(u"DB-Version konnte nicht geschrieben werden: "_s + Grund, 1, true);
    return Ok;
}

int DBVersionenVergleichen(QString& ProgrammVersionText, QString& DBVersionText)
{
    ProgrammVersionText = DBupdateHooks.ProgrammVersion ? DBupdateHooks.ProgrammVersion() : ProgrammVersion();
    DBVersionText = DBVersionLesen();
    // A database without a stored version has never been brought into line by any program.
    if (TextLeer(DBVersionText))
        return 2;
    const int v = VersionenVergleichen(ProgrammVersionText, DBVersionText);
    return v == 0 ? 0 : (v < 0 ? 1 : 2);
}

// ---------------------------------------------------------------------------------------------
// The run

bool SchemaAngleichen(QStringList* Hinweise)
{
    QStringList Gesammelt;
    Lauf.Benutzerhinweise = &Gesammelt;
    struct Ende {
        QStringList& Gesammelt;
        QStringList* Hinweise;
        ~Ende()
        {
            Lauf.Benutzerhinweise = nullptr;
            if (Hinweise)
                *Hinweise = Gesammelt;
        }
    } Aufraeumen{Gesammelt, Hinweise};
    bool Erfolg = true;
    Lauf.LeerHinzugefuegtesKeyFeld.clear();
    LogDBupdate(u"Firebird Definition Tabellennamen eintragen"_s, 1);
    const QStringList Tabellen = DefinierteTabellenSammeln();
    if (Tabellen.isEmpty()) {
        FehlerDBupdate(u"Keine Tabellen gefunden"_s);
        return false;
    }
    if (RahmenDa())
        FortschrittStarten(static_cast<int>(Tabellen.size()), 1, false);

    if (!HaltetabellenAufraeumen(Tabellen))
        Erfolg = false;

    QStringList Umbenennungen;
    if (TabellenUmbenennungenListe(Umbenennungen)) {
        bool AlteDa = false;
        for (const QString& e : Umbenennungen)
            if (TabelleExistiert(e.section(u'|', 0, 0))) {
                AlteDa = true;
                break;
            }
        if (AlteDa) {
            LogDBupdate(Strich + u" (FB 0) Tabellennamen ändern "_s + Strich + ListeText(Umbenennungen), 2);
            for (const QString& e : Umbenennungen) {
                if (!e.contains(u'|'))
                    continue;
                const QString Alt = e.section(u'|', 0, 0);
                // Only an old table that is still there has rows to carry over.
                // A rename that did not finish leaves the rows in the old table: the run must not
                // be reported as a success then.
                if (TabelleExistiert(Alt) && !TabelleNeuErzeugenUndDatenUebernehmen(e.section(u'|', 1), Alt))
                    Erfolg = false;
            }
        }
    }

    LogDBupdate(Strich + u" (FB) Start Fehlende Tabellen erzeugen "_s, 2);
    for (const QString& T : Tabellen) {
        if (RahmenDa())
            StatusbarTextSetzen(T, 3);
        if (!TabelleExistiert(T) && !TabelleNeuErzeugen(T)) {
            Erfolg = false;
            FehlerDBupdate(u"Die Tabelle "_s + T + u" existiert nicht und konnte nicht neu erzeugt werden."_s);
        }
    }
    if (RahmenDa())
        FortschrittSchritt(0, {});
    LogDBupdate(Strich + u" (FB) Ende  Fehlende Tabellen erzeugen "_s, 2);
    LogDBupdate(Strich + u" (FB) Start Tabellenfelder prüfen "_s, 2);

    for (const QString& T : Tabellen) {
        LogDBupdate(Strich + u" (FB 1) Start Prüfen Tabelle "_s + T, 2);
        if (RahmenDa())
            FortschrittSchritt(0, T);
        if (TabelleExistiert(T)) {
            if (!TabelleAktuellPruefen(T) && !TabelleNeuErzeugenUndDatenUebernehmen(T, {}))
                Erfolg = false;
        } else if (!TabelleNeuErzeugen(T)) {
            Erfolg = false;
            FehlerDBupdate(u"Die Tabelle "_s + T + u" existiert nicht und konnte nicht neu erzeugt werden."_s);
        }
    }
    LogDBupdate(u"\r\nPrüfung der Tabellenfelder abgeschlossen.\r\n"_s, 1);
    Lauf.LeerHinzugefuegtesKeyFeld.clear();
    // After the rebuilds: a table made anew has lost its indexes and its search text's trigger.
    LogDBupdate(Strich + u" (FB) Indizes und Suchtexte "_s, 2);
    if (!IndizesAngleichen())
        Erfolg = false;
    if (!SuchtexteAngleichen())
        Erfolg = false;
    return Erfolg;
}

namespace {

// Indexes and search texts are the program's, derived from its dictionary, and change no row: a
// database of this version that lacks some (made before they were part of the dictionary's
// schema) gets them at the start, without the copy and the questions of an upgrade.
void AbgeleiteteObjekteErgaenzen()
{
    qsizetype Texte = 0;
    for (const QString& T : DefinierteTabellenSammeln())
        if (HatSuchtext(T))
            ++Texte;
    const QString Zaehlen =
        u"SELECT (SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME STARTING WITH 'IX_') * 100000 + "
        "(SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING WITH 'SUCHE_AKT_' "
        "AND COALESCE(RDB$TRIGGER_INACTIVE, 0) = 0) FROM RDB$DATABASE;"_s;
    if (SQLVerbindungOffen().selectValue(Zaehlen).toLongLong() == DefinierteIndizes().size() * 100000 + Texte)
        return;
    LogDBupdate(u"Indizes und Suchtexte der Datenbank werden ergänzt."_s, 1, true);
    // Making them takes as long as the tables are large: that is work, not a hanging engine, and
    // the start's time limit does not count it.
    data::CallLimit::pause();
    const auto Weiter = qScopeGuard([] { data::CallLimit::resume(); });
    const bool IndizesDa = IndizesAngleichen();
    const bool TexteDa = SuchtexteAngleichen();
    LogDBupdate(IndizesDa && TexteDa ? u"Indizes und Suchtexte ergänzt."_s
                         : u"Indizes und Suchtexte konnten nicht vollständig ergänzt werden."_s,
        1, true);
}

} // namespace

void DatenbankAktualisieren(const QString& Modus, bool Fragen, QString& Ergebnis)
{
    Ergebnis.clear();
    bool Gestartet = false;
    try {
        QString ProgV, DBV;
        int Vergleich = 0;
        try {
            // No call may hang the program on a damaged page.
            const data::CallLimit Grenze(SQLVerbindung(), FDatConn ? FDatConn->Start().PruefZeitMs : DatConnStart().PruefZeitMs);
            Vergleich = DBVersionenVergleichen(ProgV, DBV);
        } catch (const data::DbError& e) {
            if (data::isLinkBroken(e))
                throw;
            // The database answered, but its version cannot be read: the file is damaged, and an
            // upgrade (with a backup that cannot be made of it) would only make things worse.
            FehlerDBupdate(u"DB-Version nicht lesbar: "_s + e.message());
            DialogService::error(DatenbankBeschaedigtText(DatenbankDateiText(), GrundBeschaedigteDaten(), e.firebirdMessage()));
            Ergebnis = DBupdateDatenbankBeschaedigt;
            return;
        }
        if (Vergleich == 0) {
            Ergebnis = MeldungFuellen(u"Datenbank und Programm haben die gleiche Version @@."_s, {ProgV});
            if (TextGleich(Modus, DBupdateModusProgrammstart))
                AbgeleiteteObjekteErgaenzen();
            if (!Fragen)
                return;
            if (!DialogService::confirm(
                    Ergebnis + u"\r\n"_s
                    + u"Ein Datenbank-Update ist deshalb offensichtlich nicht notwendig. Möchten Sie es dennoch durchführen?"_s))
                return;
        } else if (Vergleich == 1) {
            DialogService::ask(
                MeldungFuellen(u"Die Datenbank-Version @@ ist neuer als die verwendete Programm-Version @@."_s, {DBV, ProgV})
                    + u"\r\n\r\n"_s
                    + u"An diesem Arbeitsplatz verwenden Sie offensichtlich eine veraltete Programmversion (Anzeige über Menü: Hilfe/Programmversion)."_s
                    + u"\r\n"_s
                    + u"Beim Arbeiten mit veralteten Programmversionen besteht die Gefahr des teilweisen Datenverlustes, z.B. weil neue oder geänderte (dem Programm noch nicht bekannte) Tabellenfelder nicht oder nicht korrekt beschrieben oder gelesen werden können."_s
                    + u"\r\n\r\n"_s + u"Die Datenbankstruktur darf nicht an die veraltete Programm-Version angepasst werden."_s
                    + u"\r\n\r\n"_s + u"Bitte besorgen Sie sich umgehend eine neue Programmversion vom Hersteller"_s,
                DialogButton::Cancel, ui::DialogKind::Warning);
            Ergebnis = u" -1"_s;
            return;
        }

        // A database without any table holds nothing to copy or to ask about: it is set up and
        // the user is told so once.
        const bool Leer = Vergleich == 2 && data::tableNames(SQLVerbindungOffen()).isEmpty();
        const QString Hinweis = u"Ihre Datenbank wird jetzt aktualisiert. ("_s + Modus + u")"_s;
        if (TextGleich(Modus, DBupdateModusProgrammstart)) {
            if (!Leer)
                DialogService::information(Hinweis);
        } else if (DialogService::ask(Hinweis, DialogButton::Ok | DialogButton::Cancel, ui::DialogKind::Information)
                   != DialogButton::Ok) {
            return;
        }

        Shell().OffeneFensterSchliessen(false);
        if (!Leer) {
            DialogService::information(
                u"Zunächst wird eine Kopie der bisherigen Datenbank angelegt. \r\nSollte das Datenbank-Update anschließend fehlschlagen und (im schlimmsten Fall) eine korrupte, also nicht mehr benutzbare, Datenbank zurück lassen, können Sie durch die jetzt angelegte Datenbank-Kopie Ihre Daten retten."_s);
            QString Kopie;
            if (DBupdateHooks.DatenbankKopieSichern)
                Kopie = DBupdateHooks.DatenbankKopieSichern();
            else
                DatenbankKopieSichern(true, false, Kopie);
            StatusbarTextSetzen(Kopie, 3);
            // Without its copy the upgrade goes on only when the user says so.
            if (Kopie == u"DB Kopie misslungen"_s
                && DialogService::ask(DBupdateKopieMisslungenFrage, DialogButton::Yes | DialogButton::No,
                                      ui::DialogKind::Confirmation, {}, DialogButton::No)
                       != DialogButton::Yes) {
                LogDBupdate(u"Datenbank-Update nach misslungener Kopie nicht durchgeführt."_s, 1, true);
                Ergebnis = DBupdateNichtDurchgefuehrt;
                return;
            }
        }

        data::Connection* c = SQLVerbindung();
        const int Typ = DatenbankTypDerVerbindung(FDatConn ? FDatConn->DriverName : u"FB"_s);
        if (Typ != 1 || !c || !c->isConnected()) {
            DialogService::information(MeldungFuellen(u"Für den Datenbanktyp @@ steht leider noch keine Funktion zur Verfügung."_s,
                                               {DatenbankTypName(c && c->isConnected() ? Typ : 0)}));
            return;
        }
        Gestartet = true;
        QStringList Hinweise;
        const bool Erfolg = SchemaAngleichen(&Hinweise);
        if (!Hinweise.isEmpty())
            DialogService::warning(Hinweise.join(u"\r\n\r\n"_s));
        if (Erfolg && Leer) {
            DialogService::information(DBupdateNeuEingerichtet);
            StatusbarTextSetzen(DBupdateNeuEingerichtet, 3);
            DBVersionSchreiben(ProgV);
        } else if (Erfolg) {
            Shell().UpdateErfolgMelden(true);
            DBVersionSchreiben(ProgV);
        } else {
            DialogService::warning(
                u"Das Update der Datenbank konnte leider nicht vollständig durchgeführt werden."_s
                + MeldungFuellen(u"Weitere Informationen zu finden Sie ggfs. in den Einträgen der jüngsten Logdatei im Ordner @@"_s,
                          {LogOrdner()})
                + u"\r\n"_s
                + MeldungFuellen(u"Empfehlung: Führen Sie (Cockpit: \"@@\") die Aktualisierung noch einmal durch. Oft sind die Probleme dann behoben."_s,
                          {u"Datenbank aktualisieren"_s}));
        }
        if (RahmenDa())
            FortschrittBeenden();
        const QString Parameter = DBupdateHooks.VerbindungsParameterText ? DBupdateHooks.VerbindungsParameterText()
                                                                         : StandardParameterText();
        LogDBupdate(u"Ihre Datenbank wurde aktualisiert. ("_s + Modus + u")"_s + u"\r\n"_s + Parameter, 3, true);
    } catch (const std::exception& e) {
        // An error outside the guarded steps ends the run; what was done stays done and
        // "DB-Version" is left as it was, so the next check repeats the run.
        FehlerDBupdate(u"Datenbank aktualisieren abgebrochen: "_s + data::errorMessage(e));
        if (Gestartet && RahmenDa())
            FortschrittBeenden();
        DialogService::error(u"Leider ist ein Fehler aufgetreten.\r\n\r\nFehlermeldung: "_s + data::errorMessage(e));
    }
}

} // namespace korv
