// What the rental pricing costs:
// - the core on price lines held in memory: one line priced for T days by a price line of R rules;
//   printed: the time per T x R against the smallest case (goal: not growing, at most 1,00 beyond
//   measuring noise);
// - the core over a list of N orders of three lines (the long object texts of a list); printed:
//   the time per order against the smallest list (goal: not growing);
// - its database part: everything the list reads through the database source (the heads, the
//   lines of all its orders in blocks, each price line, object and site once), against the same statements
//   prepared once and run through the client library alone, decoded into the same rows; the
//   statements run are counted apart.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "database/business/Einsatzstellen.h"
#include "database/queries/MietpreisAbfragen.h"
#include "database/sql/MietauftragSQL.h"
#include "platform/data/FbClient.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <regex>
#include <string>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

// The fixed reference day from which rule dates, order dates and the reading range are derived, so
// a run does not depend on the day it is made.
const int Heute = 46083; // Monday 02.03.2026
// Used by Liste for the line texts PL0 to PL4 and by the SQL block of ListeEinfuegen for the same
// MOD, so memory and database name the same price lines.
const int PreislinienAnzahl = 5;
const int RegelnJeLinie = 10;

// A price line of R rules: days from the first day on, then cheaper from later days, hours and
// minutes rules and weekday rules in turn, so that every rule is tested against every piece.
TPreislinie LinieMitRegeln(int R)
{
    // The remainder i % 3 ties unit, price and weekdays together. i = 0 gives Tag from 1 at 20.0
    // on no named weekdays, i = 1 Stunden from 4 at 2.5 on Sa and So, i = 2 Minute from 7 at 0.04,
    // and i = 3 is Tag again, from 10 at 19.7 and with AbMietbeginn set. At the 50 rules of the
    // largest case the last day price is still 15.2.
    TPreislinie l;
    l.Vorhanden = true;
    static const char* const Einheiten[] = {"Tag", "Stunden", "Minute"};
    static const char* const Tage[] = {"", "Sa, So", "Mo, Di, Mi"};
    for (int i = 0; i < R; ++i) {
        TPreislinienDetail d;
        d.Zeile = i + 1;
        d.AbDatum = Heute - 400;
        d.Einheit = QString::fromLatin1(Einheiten[i % 3]);
        d.AbEinheit = 1 + i * 3;
        d.Preis = i % 3 == 0 ? 20.0 - i * 0.1 : (i % 3 == 1 ? 2.5 : 0.04);
        d.Wochentage = QString::fromLatin1(Tage[i % 3]);
        d.AbMietbeginn = i % 4 == 3;
        d.AbzugUngenutzt = i * 0.5;
        l.Details << d;
    }
    // One surcharge for site ID 1, which is the start site See|Laden of the generated orders, so
    // pricing has a matching surcharge row to look at.
    l.Aufpreise << TAufpreisOrtZeile{1, 1, Heute - 400, 0, 7.5, false};
    return l;
}

// Builds an order lasting T days. The SQL block in ListeEinfuegen repeats this arithmetic, so
// dates, times and places have to be changed in both.
TMietKopf KopfFuerTage(int T, int ID = 1)
{
    TMietKopf k;
    k.ID = ID;
    // Spreads the starts over 60 days: ID 60 starts on Heute, ID 61 one day later. The latest
    // start is Heute + 59, inside the range Heute to Heute + 100 that the database benchmarks
    // read.
    k.StartDatum = Heute + ID % 60;
    k.StartZeit = u"10:00"_s;
    // T counts both the first and the last day: T = 1 begins and ends on the same day, from 10:00
    // to 17:30.
    k.ZielDatum = k.StartDatum + T - 1;
    k.ZielZeit = u"17:30"_s;
    k.Erstellt = Heute - 3;
    k.Bereich = u"See"_s;
    k.StartOrt = u"Laden"_s;
    k.ZielOrt = u"Ufer"_s;
    return k;
}

// Prices one and the same line again and again from a source filled before the loop, so the
// measured time holds the calculation and not the setup.
void BM_MietpreisKern(benchmark::State& state)
{
    // The order of the two arguments follows Args({T, R}) in main, and Wachstum builds the names
    // it looks up in the same order.
    const int T = static_cast<int>(state.range(0)), R = static_cast<int>(state.range(1));
    TMietpreisSpeicherQuelle q;
    q.Preislinien.insert(u"PL"_s, LinieMitRegeln(R));
    q.Einsatzstellen = {{u"See|Laden"_s, 1}, {u"See|Ufer"_s, 2}};
    const TMietKopf k = KopfFuerTage(T);
    const TMietZeile z{1, 1, 3, 1, {}, u"PL"_s, 0};
    double Preis = 0;
    for (auto _ : state) {
        Preis = MietZeileBerechnen(q, k, z, Heute).Gesamtpreis;
        benchmark::DoNotOptimize(Preis);
    }
    // Shows the price of the last pass, so that a change in the result is noticed along with a
    // change in time.
    state.counters["Preis"] = Preis;
}

// N orders of three lines on five price lines, in memory.
TMietpreisSpeicherQuelle& Liste(int N)
{
    // Kept for the whole run, because a benchmark function can be called several times for one
    // size. References into a std::map stay valid when other sizes are added, so callers may hold
    // the result.
    static std::map<int, TMietpreisSpeicherQuelle> Listen;
    auto it = Listen.find(N);
    if (it != Listen.end())
        return it->second;
    TMietpreisSpeicherQuelle q;
    for (int p = 0; p < PreislinienAnzahl; ++p)
        q.Preislinien.insert(u"PL%1"_s.arg(p), LinieMitRegeln(RegelnJeLinie));
    q.Einsatzstellen = {{u"See|Laden"_s, 1}, {u"See|Ufer"_s, 2}};
    // Objects 1 to 20 cover the range of 1 + (i + z) % 20 below, so each generated line finds its
    // object.
    for (int o = 1; o <= 20; ++o)
        q.Mietobjekte.insert(o, {u"Objekt %1"_s.arg(o), u"O%1"_s.arg(o % 7), 1 + o % 3});
    for (int i = 1; i <= N; ++i)
        for (int z = 1; z <= 3; ++z)
            q.Auftragszeilen[i] << TMietZeile{z, 1 + (i + z) % 20, 1 + z, z == 2 ? 1 : 0,
                                              z == 3 ? u"Helm"_s : QString(), u"PL%1"_s.arg((i + z) % PreislinienAnzahl), 0};
    return Listen.emplace(N, std::move(q)).first->second;
}

// Heads with IDs 1 to N, matching the keys of Auftragszeilen in Liste(N). The lengths go round
// from 1 to 7 days: order 6 lasts seven days, order 7 one day.
QList<TMietKopf> Koepfe(int N)
{
    QList<TMietKopf> l;
    for (int i = 1; i <= N; ++i)
        l << KopfFuerTage(1 + i % 7, i);
    return l;
}

// Prices the whole list in memory. Source and heads are built before the loop, so their cost stays
// out of the time.
void BM_MietlisteKern(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    TMietpreisSpeicherQuelle& q = Liste(N);
    const QList<TMietKopf> k = Koepfe(N);
    qsizetype Laenge = 0;
    for (auto _ : state) {
        // Reset in each pass, so that the counter gives the text length of one pass whatever the
        // number of passes. Adding up the sizes also makes use of every text.
        Laenge = 0;
        for (const QString& t : Langtext_inFDQ_eintragen(q, k, Heute))
            Laenge += t.size();
        benchmark::DoNotOptimize(Laenge);
    }
    state.counters["Zeichen"] = static_cast<double>(Laenge);
}

// --- The database part -----------------------------------------------------------------------

QString Literal(const QString& s)
{
    return u"'"_s + s + u"'"_s;
}

// The rows of Liste(N) written into the database: price lines, sites and objects as single rows,
// the orders and their lines by one block.
QStringList ListeEinfuegen(int N)
{
    // Taking the rows from the in-memory list, instead of generating them a second time, keeps
    // price lines and objects the same on both sides.
    TMietpreisSpeicherQuelle& q = Liste(N);
    QStringList s;
    for (auto it = q.Preislinien.cbegin(); it != q.Preislinien.cend(); ++it) {
        s << uR"(INSERT INTO MIETPREISLINIEN ("MPL_Text", "MPL_UStBezeichnung", "MPL_Festpreis") VALUES (%1, 'voll', FALSE))"_s
                 .arg(Literal(it.key()));
        // QString::arg replaces the lowest numbered marker still left, so the chain of calls has
        // to stay in the order of the columns. It writes numbers with a decimal point in any
        // locale, as SQL needs: 19.7 stays 19.7.
        for (const TPreislinienDetail& d : it->Details)
            s << uR"(INSERT INTO MIETPREISLINIENDETAILS ("MPLdetails_Text", "MPLdetails_Zeile", "MPLdetails_AbDatum", "MPLdetails_Einheit", "MPLdetails_ab_Einheit", "MPLdetails_Preis", "MPLdetails_AbMietbeginn", "MPLdetails_Wochentage", "MPLdetails_Abzug_Ungenutzt") VALUES (%1, %2, %3, %4, %5, %6, %7, %8, %9))"_s
                     .arg(Literal(it.key()))
                     .arg(d.Zeile)
                     .arg(d.AbDatum)
                     .arg(Literal(d.Einheit))
                     .arg(d.AbEinheit)
                     .arg(d.Preis)
                     .arg(d.AbMietbeginn ? u"TRUE"_s : u"FALSE"_s)
                     .arg(Literal(d.Wochentage))
                     .arg(d.AbzugUngenutzt);
        for (const TAufpreisOrtZeile& a : it->Aufpreise)
            s << uR"(INSERT INTO MIETPREISLINIENAUFPREISORT ("MPLaufpreis_Text", "MPLaufpreis_Zeile", "MPLaufpreis_OrtID", "MPLaufpreis_AbDatum", "MPLaufpreis_Preis") VALUES (%1, %2, %3, %4, %5))"_s
                     .arg(Literal(it.key()))
                     .arg(a.Zeile)
                     .arg(a.OrtID)
                     .arg(a.AbDatum)
                     .arg(a.Preis);
    }
    // The IDs are those of Einsatzstellen in Liste, and the surcharge rows refer to ID 1.
    s << uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (1, 'See', 'Laden'))"_s
      << uR"(INSERT INTO EINSATZSTELLEN ("ES_ID", "ES_Bereich", "ES_Name") VALUES (2, 'See', 'Ufer'))"_s;
    for (auto it = q.Mietobjekte.cbegin(); it != q.Mietobjekte.cend(); ++it)
        s << uR"(INSERT INTO MIETOBJEKT ("MIO_ID", "MIO_Bezeichnung", "MIO_Kurztext", "MIO_Platzverbrauch") VALUES (%1, %2, %3, %4))"_s
                 .arg(it.key())
                 .arg(Literal(it->Bezeichnung), Literal(it->Kurztext))
                 .arg(it->Platzverbrauch);
    // The same orders and lines as Koepfe(N) and Liste(N).
    s << uR"(EXECUTE BLOCK AS DECLARE i INTEGER = 1; DECLARE z INTEGER; BEGIN
        WHILE (i <= %1) DO BEGIN
          INSERT INTO MIETHEAD ("MIH_ID", "MIH_Bereich", "MIH_Zustand", "MIH_Start_Datum_Zahl", "MIH_Start_Zeit",
              "MIH_Ziel_Datum_Zahl", "MIH_Ziel_Zeit", "MIH_Start_Ort", "MIH_Ziel_Ort", "MIH_created_DT")
            VALUES (:i, 'See', 'bestätigt', %2 + MOD(:i, 60), '10:00', %2 + MOD(:i, 60) + MOD(:i, 7), '17:30',
              'Laden', 'Ufer', %3);
          z = 1;
          WHILE (z <= 3) DO BEGIN
            INSERT INTO MIETLINE ("MIL_Head_ID", "MIL_Zeile", "MIL_Objekt_ID", "MIL_Anzahl",
                "MIL_Anzahl_nicht_verwendet", "MIL_Bemerkung", "MIL_Preislinie_Text", "MIL_Preis1Variabel")
              VALUES (:i, :z, 1 + MOD(:i + :z, 20), 1 + :z, IIF(:z = 2, 1, 0), IIF(:z = 3, 'Helm', NULL),
                'PL' || MOD(:i + :z, %4), 0);
            z = z + 1;
          END
          i = i + 1;
        END
      END)"_s.arg(N).arg(Heute).arg(Heute - 3).arg(PreislinienAnzahl);
    // The number of statements does not depend on N: five price lines with 1 + 10 + 1 rows each
    // make 60, two sites and 20 objects bring it to 82, and the block for the orders is the 83rd.
    return s;
}

test::TestDatabase& Datenbank(int N)
{
    return bench::DatenbankDerGroesse(QStringLiteral("mietpreise"), N, ListeEinfuegen);
}

// What the list's pricing reads, in the order it reads it.
int AllesLesen(TMietpreisQuelle& Quelle, const QList<TMietKopf>& Koepfe)
{
    // Counts lines and rules as a check that both sides read the same amount: three lines with ten
    // rules each give 33 per order, so 33,000 for 1,000 orders. The callers add the heads, which
    // makes 34,000.
    int Zeilen = 0;
    QList<int> IDs;
    for (const TMietKopf& k : Koepfe)
        IDs << k.ID;
    // Has to come before the first call of Zeilen; otherwise RohQuelle would run its single-order
    // statement once per order.
    Quelle.ZeilenVorladen(IDs);
    for (const TMietKopf& k : Koepfe)
        for (const TMietZeile& z : Quelle.Zeilen(k.ID)) {
            // Object and site results are dropped, as only the reading counts here. Lines share
            // objects, price lines and sites, so most of these calls can be answered from what the
            // source has kept.
            ++Zeilen;
            Quelle.Mietobjekt(z.ObjektID);
            Zeilen += static_cast<int>(Quelle.Preislinie(z.Preislinie).Details.size());
            Quelle.EinsatzstelleID(k.Bereich, k.StartOrt);
            Quelle.EinsatzstelleID(k.Bereich, k.ZielOrt);
        }
    return Zeilen;
}

// Measures the program's own reading; its counter Zeilen is to be compared with that of
// MietlisteRohLesen.
void BM_MietlisteDatenbank(benchmark::State& state)
{
    const int N = static_cast<int>(state.range(0));
    Datenbank(N);
    int Zeilen = 0, Anweisungen = 0;
    for (auto _ : state) {
        // A new source in each pass, so that nothing kept from the pass before shortens the
        // reading. RohQuelle reaches the same start with Leeren.
        TMietpreisDatenbankQuelle q;
        const QList<TMietKopf> k = MietKoepfeLesen(Heute, Heute + 100);
        Zeilen = static_cast<int>(k.size()) + AllesLesen(q, k);
        // The statement for the heads runs outside q and is therefore added by hand.
        Anweisungen = q.Anweisungen() + 1;
    }
    state.counters["Zeilen"] = Zeilen;
    state.counters["Anweisungen"] = Anweisungen;
}

// The same statements through the client library: prepared once, each run opened with its
// parameters and its rows decoded into the same records, kept per run as the source keeps them.
class RohQuelle : public TMietpreisQuelle {
public:
    // With Hand the statements are written by hand, and the lines of every order of the range
    // come with one statement joined to the orders as the orders are read, instead of by blocks
    // of keys; without it the program's statements run raw.
    RohQuelle(data::Connection& c, bool Hand)
        : c_(c), tx_(c.readTransaction()), Hand_(Hand),
          Koepfe_(c, tx_, Hand ? HandKoepfe : MietauftragSQL::Mietkoepfe().toStdString()),
          Linie_(c, tx_, Hand ? "SELECT \"MPL_Festpreis\", \"MPL_UStBezeichnung\" FROM MIETPREISLINIEN WHERE \"MPL_Text\" = ?"
                              : MietauftragSQL::Preislinie().toStdString()),
          Details_(c, tx_,
                   Hand ? "SELECT \"MPLdetails_Zeile\", \"MPLdetails_AbDatum\", \"MPLdetails_BisDatum\", \"MPLdetails_Einheit\", "
                          "\"MPLdetails_ab_Einheit\", \"MPLdetails_Preis\", \"MPLdetails_AbMietbeginn\", \"MPLdetails_Wochentage\", "
                          "\"MPLdetails_Abzug_Ungenutzt\" FROM MIETPREISLINIENDETAILS WHERE \"MPLdetails_Text\" = ? "
                          "ORDER BY \"MPLdetails_Zeile\""
                        : MietauftragSQL::Preisliniendetails().toStdString()),
          Aufpreise_(c, tx_,
                     Hand ? "SELECT \"MPLaufpreis_Zeile\", \"MPLaufpreis_OrtID\", \"MPLaufpreis_AbDatum\", \"MPLaufpreis_BisDatum\", "
                            "\"MPLaufpreis_Preis\", \"MPLaufpreis_NurStartOrt\" FROM MIETPREISLINIENAUFPREISORT "
                            "WHERE \"MPLaufpreis_Text\" = ? ORDER BY \"MPLaufpreis_Zeile\""
                          : MietauftragSQL::AufpreiseOrt().toStdString()),
          Ort_(c, tx_, Hand ? "SELECT \"ES_ID\", \"ES_Bereich\" FROM EINSATZSTELLEN WHERE \"ES_Name\" = ? ORDER BY \"ES_ID\""
                            : MietauftragSQL::GleichnamigeEinsatzstellen().toStdString()),
          Objekt_(c, tx_, Hand ? "SELECT \"MIO_Bezeichnung\", \"MIO_Kurztext\", \"MIO_Platzverbrauch\" FROM MIETOBJEKT WHERE \"MIO_ID\" = ?"
                               : MietauftragSQL::Mietobjekt().toStdString()),
          Zeilen_(c, tx_, MietauftragSQL::Mietzeilen().toStdString()),
          Block_(c, tx_, Hand ? HandZeilenDesBereichs
                              : MietauftragSQL::MietzeilenMehrerer(TMietpreisDatenbankQuelle::ZeilenBlock).toStdString())
    {
    }
    // Has to run before each pass: without it the second pass would find price lines, sites and
    // objects in the hashes and run almost no statements. The prepared statements are kept, since
    // preparing is not to be measured.
    void Leeren()
    {
        Linien_.clear();
        Orte_.clear();
        Objekte_.clear();
        Vorgeladen_.clear();
    }
    void ZeilenVorladen(const QList<int>& Liste) override
    {
        // Read with the orders already.
        if (Hand_)
            return;
        QList<int> IDs;
        // Repeated IDs and orders already loaded are left out. The empty list entered first means
        // that an order without lines is also answered from memory, instead of causing a statement
        // of its own in Zeilen.
        for (int ID : Liste)
            if (!Vorgeladen_.contains(ID)) {
                Vorgeladen_.insert(ID, {});
                IDs << ID;
            }
        const qsizetype n = TMietpreisDatenbankQuelle::ZeilenBlock;
        for (qsizetype Ab = 0; Ab < IDs.size(); Ab += n) {
            auto& s = Block_;
            // The prepared statement has a fixed number of parameters, so a last block that is not
            // full is filled up with the last ID: with n = 4 and the IDs 1 to 6 the second block
            // asks for 5, 6, 6, 6. With no IDs the outer loop does not run, so the index size - 1
            // is not used.
            for (qsizetype i = 0; i < n; ++i)
                s.setInt(static_cast<unsigned>(i), IDs[std::min(Ab + i, IDs.size() - 1)]);
            // Column 0 carries the order's ID and picks the list, so rows of several orders may
            // come mixed.
            for (s.open(c_.readTransaction()); s.fetch();)
                Vorgeladen_[Zahl(s, 0)] << TMietZeile{Zahl(s, 1), Zahl(s, 2), Zahl(s, 3), Zahl(s, 4),
                                                      Text(s, 5), Text(s, 6), Double(s, 7)};
            s.close();
        }
        // Done after the last block and for the newly loaded orders only. The handwritten join
        // gets its order from ORDER BY instead and does not pass through here.
        for (int ID : std::as_const(IDs))
            ZeilenOrdnen(Vorgeladen_[ID]);
    }
    // Reads the heads whose start lies in the given range, both ends included in the handwritten
    // statement. With Hand_ it also fills Vorgeladen_, so it must run before Zeilen is asked.
    QList<TMietKopf> KoepfeLesen(int Von, int Bis)
    {
        auto& s = Koepfe_;
        s.setInt(0, Von);
        s.setInt(1, Bis);
        QList<TMietKopf> l;
        for (s.open(c_.readTransaction()); s.fetch();) {
            TMietKopf k;
            k.ID = Zahl(s, 0);
            k.StartDatum = Zahl(s, 1);
            k.StartZeit = Text(s, 2);
            k.ZielDatum = Zahl(s, 3);
            k.ZielZeit = Text(s, 4);
            k.Erstellt = Double(s, 5);
            k.Zustand = Text(s, 6);
            k.Bereich = Text(s, 7);
            k.StartOrt = Text(s, 8);
            k.ZielOrt = Text(s, 9);
            // Columns 10 to 12 are the stored prices. A NULL leaves the field as TMietKopf sets it
            // up, so a missing price is not turned into a price that was read.
            for (int i = 10; i < 13; ++i)
                if (!s.nullAt(s.outNullOffset(i)))
                    (i == 10 ? k.PreisObjekte : i == 11 ? k.PreisLogistik : k.PreisAufpreis) = Double(s, i);
            l << k;
        }
        s.close();
        // Empty lists first, for orders without lines; then the join is run over the same range as
        // the heads. With Hand_, Block_ takes the two ends of the range as parameters, not a block
        // of IDs.
        if (Hand_) {
            for (const TMietKopf& k : std::as_const(l))
                Vorgeladen_.insert(k.ID, {});
            auto& z = Block_;
            z.setInt(0, Von);
            z.setInt(1, Bis);
            for (z.open(c_.readTransaction()); z.fetch();)
                Vorgeladen_[Zahl(z, 0)] << TMietZeile{Zahl(z, 1), Zahl(z, 2), Zahl(z, 3), Zahl(z, 4),
                                                      Text(z, 5), Text(z, 6), Double(z, 7)};
            z.close();
        }
        return l;
    }
    // Puts a price line together from three statements at its first use and keeps it. The
    // reference points into Linien_, so it holds only until the next insertion or Leeren;
    // AllesLesen takes the size from it at once.
    const TPreislinie& Preislinie(const QString& Text_) override
    {
        if (const auto it = Linien_.constFind(Text_); it != Linien_.constEnd())
            return *it;
        const std::string t = Text_.toStdString();
        // If the text has no head row, Vorhanden keeps its initial value. The result is stored all
        // the same, so an unknown text is asked for only once per pass.
        TPreislinie l;
        Linie_.setVarchar(0, t);
        for (Linie_.open(c_.readTransaction()); Linie_.fetch();) {
            l.Vorhanden = true;
            l.Festpreis = Bool(Linie_, 0);
            l.UStBezeichnung = Text(Linie_, 1);
        }
        Linie_.close();
        Details_.setVarchar(0, t);
        for (Details_.open(c_.readTransaction()); Details_.fetch();) {
            auto& s = Details_;
            l.Details << TPreislinienDetail{Zahl(s, 0),   Zahl(s, 1), Zahl(s, 2), Text(s, 3), Zahl(s, 4),
                                            Double(s, 5), Bool(s, 6), Text(s, 7), Double(s, 8)};
        }
        Details_.close();
        Aufpreise_.setVarchar(0, t);
        for (Aufpreise_.open(c_.readTransaction()); Aufpreise_.fetch();) {
            auto& s = Aufpreise_;
            l.Aufpreise << TAufpreisOrtZeile{Zahl(s, 0), Zahl(s, 1), Zahl(s, 2), Zahl(s, 3), Double(s, 4), Bool(s, 5)};
        }
        Aufpreise_.close();
        return *Linien_.insert(Text_, l);
    }
    int EinsatzstelleID(const QString& Bereich, const QString& Name) override
    {
        // The line break keeps the two parts apart: without it, area "ab" with name "c" and area
        // "a" with name "bc" would share one key.
        const QString Schluessel = Bereich + u'\n' + Name;
        if (const auto it = Orte_.constFind(Schluessel); it != Orte_.constEnd())
            return *it;
        Ort_.setVarchar(0, Name.toStdString());
        // The statement asks by name alone and may return sites of several areas;
        // EinsatzstelleDesAuftrags then chooses among them using the order's area.
        QList<TGleichnamigeStelle> Stellen;
        for (Ort_.open(c_.readTransaction()); Ort_.fetch();)
            Stellen << TGleichnamigeStelle{Zahl(Ort_, 0), Text(Ort_, 1)};
        Ort_.close();
        const int ID = EinsatzstelleDesAuftrags(Bereich, Stellen);
        Orte_.insert(Schluessel, ID);
        return ID;
    }
    // An ID without a row gives a TMietobjektDaten as initialised, and this too is kept, so it is
    // not asked for again before Leeren.
    TMietobjektDaten Mietobjekt(int ID) override
    {
        if (const auto it = Objekte_.constFind(ID); it != Objekte_.constEnd())
            return *it;
        Objekt_.setInt(0, ID);
        TMietobjektDaten o;
        for (Objekt_.open(c_.readTransaction()); Objekt_.fetch();)
            o = TMietobjektDaten{Text(Objekt_, 0), Text(Objekt_, 1), Zahl(Objekt_, 2)};
        Objekt_.close();
        Objekte_.insert(ID, o);
        return o;
    }
    QList<TMietZeile> Zeilen(int HeadID) override
    {
        // A preloaded list is handed out once: it is moved to the caller and its entry removed. A
        // second call for the same order runs the single-order statement below.
        if (const auto it = Vorgeladen_.find(HeadID); it != Vorgeladen_.end()) {
            QList<TMietZeile> l = std::move(*it);
            Vorgeladen_.erase(it);
            return l;
        }
        auto& s = Zeilen_;
        s.setInt(0, HeadID);
        QList<TMietZeile> l;
        // The single-order statement does not return the order's ID, so the columns sit one place
        // lower than in the block reading: Zeile is 0 here and 1 there.
        for (s.open(c_.readTransaction()); s.fetch();)
            l << TMietZeile{Zahl(s, 0), Zahl(s, 1), Zahl(s, 2), Zahl(s, 3), Text(s, 4), Text(s, 5), Double(s, 6)};
        s.close();
        return l;
    }

private:
    static QString Text(bench::RawStatement& s, unsigned i) { return bench::rawText(s, i); }
    static int Zahl(bench::RawStatement& s, unsigned i) { return bench::rawInt(s, i); }
    static double Double(bench::RawStatement& s, unsigned i) { return bench::rawDouble(s, i); }
    static bool Bool(bench::RawStatement& s, unsigned i) { return bench::rawBool(s, i); }
    // KoepfeLesen reads these 13 columns by position, 0 to 12, so a change in their order has to
    // be made there too.
    static constexpr const char* HandKoepfe =
        "SELECT \"MIH_ID\", \"MIH_Start_Datum_Zahl\", \"MIH_Start_Zeit\", \"MIH_Ziel_Datum_Zahl\", \"MIH_Ziel_Zeit\", "
        "\"MIH_created_DT\", \"MIH_Zustand\", \"MIH_Bereich\", \"MIH_Start_Ort\", \"MIH_Ziel_Ort\", \"MIH_Preis_Objekte\", "
        "\"MIH_Preis_Logistik\", \"MIH_Preis_Aufpreis\" FROM MIETHEAD WHERE \"MIH_Start_Datum_Zahl\" BETWEEN ? AND ? "
        "ORDER BY \"MIH_Start_Datum_Zahl\", \"MIH_ID\"";
    // In the order of the lines' field Zeile, as the program's statement of one order gives them.
    static constexpr const char* HandZeilenDesBereichs =
        "SELECT l.\"MIL_Head_ID\", l.\"MIL_Zeile\", l.\"MIL_Objekt_ID\", l.\"MIL_Anzahl\", l.\"MIL_Anzahl_nicht_verwendet\", "
        "l.\"MIL_Bemerkung\", l.\"MIL_Preislinie_Text\", l.\"MIL_Preis1Variabel\" FROM MIETHEAD h JOIN MIETLINE l "
        "ON l.\"MIL_Head_ID\" = h.\"MIH_ID\" WHERE h.\"MIH_Start_Datum_Zahl\" BETWEEN ? AND ? "
        "ORDER BY l.\"MIL_Head_ID\", l.\"MIL_Zeile\"";
    data::Connection& c_;
    // Declared ahead of the statements because members are initialised in this order and the
    // statements are prepared with it. The runs themselves ask the connection for its read
    // transaction each time.
    Firebird::ITransaction* tx_;
    bool Hand_;
    bench::RawStatement Koepfe_, Linie_, Details_, Aufpreise_, Ort_, Objekt_, Zeilen_, Block_;
    // Lines by order ID, waiting to be fetched by Zeilen. The three hashes below keep their
    // entries until Leeren.
    QHash<int, QList<TMietZeile>> Vorgeladen_;
    QHash<QString, TPreislinie> Linien_;
    QHash<QString, int> Orte_;
    QHash<int, TMietobjektDaten> Objekte_;
};

void MietlisteRohLesen(benchmark::State& state, bool Hand)
{
    const int N = static_cast<int>(state.range(0));
    test::TestDatabase& db = Datenbank(N);
    // Built before the loop, so that preparing the eight statements is not part of the measured
    // time.
    RohQuelle q(db.connection(), Hand);
    int Zeilen = 0;
    for (auto _ : state) {
        q.Leeren();
        const QList<TMietKopf> k = q.KoepfeLesen(Heute, Heute + 100);
        Zeilen = static_cast<int>(k.size()) + AllesLesen(q, k);
    }
    state.counters["Zeilen"] = Zeilen;
}

void BM_MietlisteRoh(benchmark::State& state)
{
    MietlisteRohLesen(state, false);
}

void BM_MietlisteRohHand(benchmark::State& state)
{
    MietlisteRohLesen(state, true);
}

// Shared by the registration in main and by Wachstum, which looks the times up by these numbers.
// The smallest value stands first, because the first measured case becomes the base of the ratios.
const int Tage[] = {1, 7, 45, 365};
const int Regeln[] = {1, 10, 50};
const int Listen[] = {1000, 10000};

// Time per T x R of each case against the smallest case's, and per order of each list.
void Wachstum()
{
    // A negative value means that no base has been taken yet. If a filter leaves out the smallest
    // case, the first one with a time takes its place.
    double Basis = -1;
    std::printf("\nKern: Zeit je Tage x Regeln im Verhältnis zum kleinsten Fall (Ziel höchstens 1,00):\n");
    for (int T : Tage)
        for (int R : Regeln) {
            const double t = test::wallSeconds("BM_MietpreisKern", std::to_string(T) + "/" + std::to_string(R));
            // A case without a measured time, for example one left out by the filter, gets no line
            // and does not become the base.
            if (t <= 0)
                continue;
            // T = 45 with R = 10 is divided by 450. A ratio of 1 means that the time grows just as
            // T x R does, and a smaller one that fixed costs weigh less in the larger case.
            const double je = t / (double(T) * R);
            if (Basis < 0)
                Basis = je;
            std::printf("  T=%-4d R=%-3d %10.4f ms  %8.4f\n", T, R, t * 1000, je / Basis);
        }
    // Taken anew, since the second table compares times per order and not per day and rule.
    Basis = -1;
    std::printf("\nKern: Zeit je Auftrag einer Liste im Verhältnis zur kleinsten Liste (Ziel höchstens 1,00):\n");
    for (int N : Listen) {
        const double t = test::wallSeconds("BM_MietlisteKern", std::to_string(N));
        if (t <= 0)
            continue;
        if (Basis < 0)
            Basis = t / N;
        std::printf("  N=%-6d %10.3f ms  %8.4f\n", N, t * 1000, (t / N) / Basis);
    }
}

} // namespace

// Reads the filter itself before the library does, because the databases are made during
// registration and only for chosen sizes. Afterwards the arguments go on unchanged to
// runBenchmarks.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::string Filter = ".";
    bool Nurliste = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--benchmark_filter=", 0) == 0)
            Filter = a.substr(std::strlen("--benchmark_filter="));
        Nurliste = Nurliste || a.rfind("--benchmark_list_tests", 0) == 0;
    }
    // A filter beginning with a minus sign excludes the names it matches, which a plain regex
    // cannot express. The pattern then accepts everything, so the databases of both sizes are
    // made.
    const std::regex Muster(Filter.empty() || Filter[0] == '-' ? std::string(".") : Filter);
    for (int T : Tage)
        for (int R : Regeln)
            benchmark::RegisterBenchmark("BM_MietpreisKern", BM_MietpreisKern)
                ->Args({T, R})
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
    for (int N : Listen)
        benchmark::RegisterBenchmark("BM_MietlisteKern", BM_MietlisteKern)
            ->Arg(N)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    // Only the databases of the sizes the filter chooses are made; the raw and the program's
    // reading of one size run one after the other, so that both meet the same load.
    for (int N : Listen) {
        // The size is joined on as the library does it, as in BM_MietlisteRoh/1000. The search
        // accepts a match anywhere, so the filter BM_MietlisteRoh/1000 also chooses the size
        // 10000. When the tests are merely listed, no database is made.
        const QString Groesse = QStringLiteral("/%1").arg(N);
        if (!Nurliste && (std::regex_search((QStringLiteral("BM_MietlisteRoh") + Groesse).toStdString(), Muster)
                          || std::regex_search((QStringLiteral("BM_MietlisteDatenbank") + Groesse).toStdString(), Muster)))
            Datenbank(N);
        benchmark::RegisterBenchmark("BM_MietlisteRoh", BM_MietlisteRoh)
            ->Arg(N)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_MietlisteRohHand", BM_MietlisteRohHand)
            ->Arg(N)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RegisterBenchmark("BM_MietlisteDatenbank", BM_MietlisteDatenbank)
            ->Arg(N)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    // Wachstum is passed as a function, not called here, since it needs the times of the finished
    // runs.
    return test::runBenchmarks(argc, argv, {{"BM_MietlisteDatenbank", "BM_MietlisteRoh", {"BM_MietlisteRohHand"}}}, Wachstum);
}
