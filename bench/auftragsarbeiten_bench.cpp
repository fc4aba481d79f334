// What the catalogue rules of labour lines cost, and how they grow with the job and with the
// catalogue:
// - saving a labour line with its four rules on an order of 10 and of 100 lines, and deleting it
//   again with the restoring rule: the line "Komplettservice" contains the order's first work
//   (which loses its time) and brings the additional work "Probefahrt" (which is appended);
//   deleting both gives the first work its time back. The program: the line written by a kept
//   prepared statement, then ArbeitsregelnAusfuehren; the raw side: the same reads and writes
//   through the client library alone, statements prepared once, the lines read together with
//   their catalogue items in one join, and the same decision function on what it read. Both
//   count the statements they execute; the goals: time and statements grow at most 12 times from
//   10 to 100 lines.
// - the construction-type filter and the tree search over catalogues of 1,000 and 10,000 items
//   (a tree of groups of ten): the program's functions on the catalogue tree against a plain loop
//   over the flat array of works or captions. The filter cuts the same tree to one bicycle and
//   then to another in turn (each time putting back what the last one took out of view), the raw
//   loop takes each work's decision for the same bicycles. Goal: growth at most 12 from 1,000 to
//   10,000.
// - the search as the labour page runs it at each keystroke: the catalogue shown in the page's
//   tree widget, searched by the window's TreeSuchen (every match marked, opened to and
//   selected, everything else collapsed), typing two searches in turn. The raw side reaches
//   the same view with the fewest calls of the widget's own interface: one pass over the items
//   comparing captions, one clearing of the selection, one collapse of the whole tree, the
//   matches' parents opened and the matches selected at once. Goal as above.
#include "bench/RawFirebird.h"
#include "bench/Schemadatenbank.h"
#include "controls/Baeume.h"
#include "core/TextVergleich.h"
#include "database/queries/AuftragsarbeitenAbfragen.h"
#include "platform/data/Statement.h"
#include "tests/support/BenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QItemSelection>
#include <QSet>
#include <QTreeWidget>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

using namespace korv;
using namespace Qt::StringLiterals;

namespace {

constexpr int kWenig = 10;
constexpr int kViel = 100;
constexpr int kKatalogKlein = 1000;
constexpr int kKatalogGross = 10000;
// The order of each size: its key is its number of lines.
const QString Service = u"Komplettservice"_s;

// Statements per cycle, by benchmark and size, for the growth report.
std::map<std::pair<std::string, int>, double>& Anweisungen()
{
    static std::map<std::pair<std::string, int>, double> m;
    return m;
}

// One database for the run: a catalogue of 200 works ("Arbeit 1" ... with 600 s), the service
// that contains "Arbeit 1" and adds "Probefahrt", and the orders of 10 and 100 lines.
test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(u"auftragsarbeiten.fdb"_s);
        db->exec(QStringList{
            u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 200) DO BEGIN "
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (:I, 'Arbeit ' || :I, 600); )"
            u"I = I + 1; END END"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (1001, 'Komplettservice', 3600))"_s,
            uR"(INSERT INTO WSAW ("WSAW_ID", "WSAW_Text", "WSAW_Sekunden") VALUES (1002, 'Probefahrt', 300))"_s,
            uR"(INSERT INTO WSAWENTHALTENIN ("WSAWEI_ID", "WSAWEI_Zeile", "WSAWEI_Text") VALUES (1, 1, 'Komplettservice'))"_s,
            uR"(INSERT INTO WSAWZUSA ("WSAWZA_ID", "WSAWZA_Zeile", "WSAWZA_Text") VALUES (1001, 1, 'Probefahrt'))"_s,
        });
        for (int n : {kWenig, kViel})
            db->exec(QStringLiteral(
                         "EXECUTE BLOCK AS DECLARE Z INTEGER = 1; BEGIN "
                         R"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Zustand", "WSA_Objekt_Bauart1") VALUES (%1, 'angelegt', 'City'); )"
                         "WHILE (Z <= %1) DO BEGIN "
                         R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") )"
                         "VALUES (%1, :Z, 'Arbeit ' || :Z, 600); Z = Z + 1; END END")
                         .arg(n));
    }
    SQLDatenbankSetzen(&db->connection());
    return *db;
}

void Pruefen(benchmark::State& state, data::Connection& c, int n)
{
    data::Statement s(c, uR"(SELECT COUNT(*), SUM("WSAA_Sekunden") FROM AUFTRAGARBEITEN WHERE "WSAA_AuftragID" = ?)"_s);
    s.setValue(0, n);
    s.openCursor();
    if (!s.fetch() || s.value(0).toInt() != n || s.value(1).toInt() != n * 600)
        state.SkipWithError("Auftrag nicht wie vorher");
    s.closeCursor();
}

// --- The program ---------------------------------------------------------------------------

void BM_ArbeitSpeichernMitRegeln(benchmark::State& state)
{
    const int n = int(state.range(0));
    data::Connection& c = Datenbank().connection();
    data::Statement Neu(c, uR"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") VALUES (?, ?, ?, ?))"_s);
    data::Statement Weg(c, uR"(DELETE FROM AUFTRAGARBEITEN WHERE "WSAA_AuftragID" = ? AND "WSAA_Zeile" > ?)"_s);
    int Zahl = 0;
    for (auto _ : state) {
        Neu.setValue(0, n);
        Neu.setValue(1, n + 1);
        Neu.setValue(2, Service);
        Neu.setValue(3, 3600);
        Neu.run();
        const TArbeitsregelLauf a = ArbeitsregelnAusfuehren(TBelegArt::Auftrag, n, TArbeitsAnlass::Gespeichert, Service, n + 1);
        Weg.setValue(0, n);
        Weg.setValue(1, n);
        Weg.run();
        const TArbeitsregelLauf b = ArbeitsregelnAusfuehren(TBelegArt::Auftrag, n, TArbeitsAnlass::Geloescht);
        Zahl = 2 + a.Anweisungen + b.Anweisungen;
        if (a.Ergebnis.NeueZeilen.size() != 1 || a.Ergebnis.Aenderungen.size() != 1 || b.Ergebnis.Aenderungen.size() != 1)
            state.SkipWithError("Regeln nicht wie erwartet");
    }
    Pruefen(state, c, n);
    state.counters["Anweisungen"] = Zahl;
    Anweisungen()[{"BM_ArbeitSpeichernMitRegeln", n}] = Zahl;
}

// --- The raw side --------------------------------------------------------------------------

void Int(bench::RawStatement& s, unsigned i, int v)
{
    s.setInt(i, v);
    short null = 0;
    std::memcpy(s.in() + s.inNullOffset(i), &null, sizeof null);
}

void Null(bench::RawStatement& s, unsigned i)
{
    short null = -1;
    std::memcpy(s.in() + s.inNullOffset(i), &null, sizeof null);
}

void Text(bench::RawStatement& s, unsigned i, const QString& v)
{
    s.setVarchar(i, v.toStdString());
    short null = 0;
    std::memcpy(s.in() + s.inNullOffset(i), &null, sizeof null);
}

QString Spalte(const bench::RawStatement& s, unsigned Offset)
{
    unsigned short l = 0;
    const char* p = s.varcharAt(Offset, l);
    return QString::fromUtf8(p, l);
}

struct TRoh {
    bench::RawStatement Neu, Weg, Kopf, Zeilen, Katalog, Zusatz, Baum, Kosten, Einfuegen;
    TRoh(data::Connection& c, Firebird::ITransaction* tx)
        : Neu(c, tx, R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") VALUES (?, ?, ?, ?))"),
          Weg(c, tx, R"(DELETE FROM AUFTRAGARBEITEN WHERE "WSAA_AuftragID" = ? AND "WSAA_Zeile" > ?)"),
          Kopf(c, tx, R"(SELECT "WSA_Objekt_Bauart1", "WSA_Objekt_Bauart2" FROM AUFTRAG WHERE "WSA_ID" = ?)"),
          // The lines, and the catalogue with the works that contain each item, read whole:
          // the item's text has no index, and one pass over a catalogue of this size is the
          // cheapest way to find the job's items.
          Zeilen(c, tx, R"(SELECT "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden", "WSAA_Festpreis" FROM AUFTRAGARBEITEN
                   WHERE "WSAA_AuftragID" = ? ORDER BY "WSAA_Zeile")"),
          Katalog(c, tx, R"(SELECT w."WSAW_ID", w."WSAW_Text", w."WSAW_Sekunden", w."WSAW_Festpreis", e."WSAWEI_Text"
                   FROM WSAW w LEFT JOIN WSAWENTHALTENIN e ON e."WSAWEI_ID" = w."WSAW_ID")"),
          Zusatz(c, tx, R"(SELECT z."WSAWZA_Text", z."WSAWZA_TextInBauart", z."WSAWZA_TextNichtInBauart", w."WSAW_ID",
                   w."WSAW_Sekunden" FROM WSAW t JOIN WSAWZUSA z ON z."WSAWZA_ID" = t."WSAW_ID"
                   LEFT JOIN WSAW w ON w."WSAW_Text" = z."WSAWZA_Text" WHERE t."WSAW_Text" = ?)"),
          Baum(c, tx, R"(SELECT "BLOBDIV_ID" FROM BLOBDIV WHERE "BLOBDIV_ID" = 1)"),
          Kosten(c, tx, R"(UPDATE AUFTRAGARBEITEN SET "WSAA_Sekunden" = ?, "WSAA_Festpreis" = ? WHERE "WSAA_AuftragID" = ? AND "WSAA_Zeile" = ?)"),
          Einfuegen(c, tx, R"(INSERT INTO AUFTRAGARBEITEN ("WSAA_AuftragID", "WSAA_Zeile", "WSAA_Text", "WSAA_Sekunden") VALUES (?, ?, ?, ?))")
    {
    }
};

// The rules on what the raw reads gave; the decision is the program's function of values.
int RohRegeln(data::Connection& c, TRoh& r, int n, TArbeitsAnlass Anlass, const QString& T, int Zeile)
{
    int Zahl = 0;
    QString B1, B2;
    if (Anlass == TArbeitsAnlass::Gespeichert) {
        Int(r.Kopf, 0, n);
        r.Kopf.open(c.readTransaction());
        if (r.Kopf.fetch()) {
            B1 = r.Kopf.nullAt(r.Kopf.outNullOffset(0)) ? QString() : Spalte(r.Kopf, r.Kopf.outOffset(0));
            B2 = r.Kopf.nullAt(r.Kopf.outNullOffset(1)) ? QString() : Spalte(r.Kopf, r.Kopf.outOffset(1));
        }
        r.Kopf.close();
        ++Zahl;
    }
    QList<TAuftragsArbeit> Zeilen;
    QHash<qint64, TKatalogArbeit> Items;
    QList<qint64> Reihe;
    Int(r.Zeilen, 0, n);
    r.Zeilen.open(c.readTransaction());
    ++Zahl;
    auto& z = r.Zeilen;
    QSet<QString> Texte;
    while (z.fetch()) {
        Zeilen.append({z.intAt(z.outOffset(0)), Spalte(z, z.outOffset(1)),
                       z.nullAt(z.outNullOffset(2)) ? std::nullopt : std::optional<qint64>(z.intAt(z.outOffset(2))),
                       {}, z.nullAt(z.outNullOffset(3)) ? std::nullopt : std::optional(z.doubleAt(z.outOffset(3)))});
        Texte.insert(Zeilen.last().Text);
    }
    z.close();
    if (Anlass == TArbeitsAnlass::Gespeichert)
        Texte.insert(T);
    auto& k = r.Katalog;
    k.open(c.readTransaction());
    ++Zahl;
    while (k.fetch()) {
        const QString Wt = Spalte(k, k.outOffset(1));
        if (!Texte.contains(Wt))
            continue;
        const qint64 ID = k.intAt(k.outOffset(0));
        TKatalogArbeit& a = Items[ID];
        if (a.ID == 0) {
            Reihe << ID;
            a.ID = ID;
            a.Text = Wt;
            if (!k.nullAt(k.outNullOffset(2)))
                a.Sekunden = k.intAt(k.outOffset(2));
            if (!k.nullAt(k.outNullOffset(3)))
                a.Festpreis = k.doubleAt(k.outOffset(3));
        }
        if (!k.nullAt(k.outNullOffset(4)))
            a.EnthaltenIn << Spalte(k, k.outOffset(4));
    }
    k.close();
    if (Anlass == TArbeitsAnlass::Gespeichert) {
        Text(r.Zusatz, 0, T);
        r.Zusatz.open(c.readTransaction());
        ++Zahl;
        QList<TKatalogZusatz> Zusaetze;
        while (r.Zusatz.fetch()) {
            auto& s = r.Zusatz;
            const QString Zt = Spalte(s, s.outOffset(0));
            Zusaetze.append({Zt, s.nullAt(s.outNullOffset(1)) ? QString() : Spalte(s, s.outOffset(1)),
                             s.nullAt(s.outNullOffset(2)) ? QString() : Spalte(s, s.outOffset(2))});
            if (!s.nullAt(s.outNullOffset(3)) && !Items.contains(s.intAt(s.outOffset(3)))) {
                TKatalogArbeit w{s.intAt(s.outOffset(3)), Zt};
                if (!s.nullAt(s.outNullOffset(4)))
                    w.Sekunden = s.intAt(s.outOffset(4));
                Reihe << w.ID;
                Items.insert(w.ID, w);
            }
        }
        for (qint64 id : Reihe)
            if (Items[id].Text == T)
                Items[id].Zusatz = Zusaetze;
        r.Zusatz.close();
    }
    TArbeitsKatalog K;
    for (qint64 id : Reihe)
        K.Hinzufuegen(Items.value(id));
    const TArbeitsregelErgebnis e = ArbeitsregelnAnwenden(n, Zeilen, K, Anlass, T, Zeile, B1, B2, nullptr);
    if (!e.NeueZeilen.isEmpty()) {
        r.Baum.open(c.readTransaction());
        while (r.Baum.fetch()) {
        }
        r.Baum.close();
        ++Zahl;
    }
    bench::RawTransaction tx(c);
    for (const TArbeitAenderung& a : e.Aenderungen) {
        if (a.Sekunden)
            Int(r.Kosten, 0, int(*a.Sekunden));
        else
            Null(r.Kosten, 0);
        if (a.Festpreis) {
            r.Kosten.setDouble(1, *a.Festpreis);
            short null = 0;
            std::memcpy(r.Kosten.in() + r.Kosten.inNullOffset(1), &null, sizeof null);
        } else {
            Null(r.Kosten, 1);
        }
        Int(r.Kosten, 2, n);
        Int(r.Kosten, 3, int(a.Zeile));
        r.Kosten.execute(tx.get());
        ++Zahl;
    }
    for (const TAuftragsArbeit& a : e.NeueZeilen) {
        Int(r.Einfuegen, 0, n);
        Int(r.Einfuegen, 1, int(a.Zeile));
        Text(r.Einfuegen, 2, a.Text);
        if (a.Sekunden)
            Int(r.Einfuegen, 3, int(*a.Sekunden));
        else
            Null(r.Einfuegen, 3);
        r.Einfuegen.execute(tx.get());
        ++Zahl;
    }
    tx.commit();
    return Zahl;
}

void BM_ArbeitSpeichernRoh(benchmark::State& state)
{
    const int n = int(state.range(0));
    data::Connection& c = Datenbank().connection();
    TRoh r(c, c.readTransaction());
    int Zahl = 0;
    for (auto _ : state) {
        Zahl = 2;
        {
            bench::RawTransaction tx(c);
            Int(r.Neu, 0, n);
            Int(r.Neu, 1, n + 1);
            Text(r.Neu, 2, Service);
            Int(r.Neu, 3, 3600);
            r.Neu.execute(tx.get());
            tx.commit();
        }
        Zahl += RohRegeln(c, r, n, TArbeitsAnlass::Gespeichert, Service, n + 1);
        {
            bench::RawTransaction tx(c);
            Int(r.Weg, 0, n);
            Int(r.Weg, 1, n);
            r.Weg.execute(tx.get());
            tx.commit();
        }
        Zahl += RohRegeln(c, r, n, TArbeitsAnlass::Geloescht, {}, 0);
    }
    Pruefen(state, c, n);
    state.counters["Anweisungen"] = Zahl;
    Anweisungen()[{"BM_ArbeitSpeichernRoh", n}] = Zahl;
}

// --- The catalogue tree --------------------------------------------------------------------

// A catalogue of n works in groups of ten under groups of ten; every third work shows only for
// racing bikes, every seventh hides for e-bikes.
struct TKatalogBaum {
    TArbeitsKatalog Katalog;
    QStringList Beschriftungen;
    void Baum(TTextBaum& B) const
    {
        B.Leeren();
        TBaumKnoten* Gruppe = nullptr;
        TBaumKnoten* Untergruppe = nullptr;
        for (qsizetype i = 0; i < Beschriftungen.size(); ++i) {
            if (i % 100 == 0)
                Gruppe = B.Hinzufuegen(u"Gruppe %1"_s.arg(i / 100));
            if (i % 10 == 0)
                Untergruppe = Gruppe->Hinzufuegen(u"Untergruppe %1"_s.arg(i / 10));
            Untergruppe->Hinzufuegen(Beschriftungen.at(i));
        }
    }
};

const TKatalogBaum& Katalog(int n)
{
    static std::map<int, TKatalogBaum> k;
    TKatalogBaum& t = k[n];
    if (t.Beschriftungen.isEmpty())
        for (int i = 0; i < n; ++i) {
            const QString Text = u"Arbeit %1 %2"_s.arg(i).arg(i % 13 == 0 ? u"Kette"_s : u"Rad"_s);
            t.Beschriftungen << Text;
            TKatalogArbeit a{i + 1, Text, 600};
            if (i % 3 == 0)
                a.ZeigenVerbergenBauarten = u"Rennrad, Crossrad"_s;
            else if (i % 7 == 0) {
                a.ZeigenVerbergenBauarten = u"E-Bike"_s;
                a.Zeigen = false;
            }
            t.Katalog.Hinzufuegen(a);
        }
    return t;
}

// The two bicycles the tree is cut to in turn: an e-bike city bike and a racing bike.
const QString Bauarten[2][2] = {{u"City"_s, u"E-Bike"_s}, {u"Rennrad"_s, QString()}};

// The works of the catalogue that go for each bicycle, counted on the flat array.
int RohAnpassen(const TKatalogBaum& k, int i)
{
    int Entfernt = 0;
    for (const TKatalogArbeit& a : k.Katalog.Arbeiten())
        Entfernt += !ArbeitBleibtBeiBauart(a.ZeigenVerbergenBauarten, a.Zeigen, Bauarten[i][0], Bauarten[i][1], {});
    return Entfernt;
}

void BM_BaumAnBauartAnpassen(benchmark::State& state)
{
    const TKatalogBaum& k = Katalog(int(state.range(0)));
    TTextBaum Baum;
    k.Baum(Baum);
    const int Soll[2] = {RohAnpassen(k, 0), RohAnpassen(k, 1)};
    int Entfernt = 0;
    int i = 0;
    for (auto _ : state) {
        const int b = i++ % 2;
        Entfernt = ArbeitenAnBauartAnpassen(Baum, k.Katalog, Bauarten[b][0], Bauarten[b][1], {});
        if (Entfernt != Soll[b])
            state.SkipWithError("Baum nicht wie erwartet beschnitten");
    }
    state.counters["Entfernt"] = Entfernt;
}

// The raw side: each work's decision taken on the flat array, for the same bicycles in turn.
void BM_BaumAnBauartAnpassenRoh(benchmark::State& state)
{
    const TKatalogBaum& k = Katalog(int(state.range(0)));
    int Entfernt = 0;
    int i = 0;
    for (auto _ : state)
        Entfernt = RohAnpassen(k, i++ % 2);
    state.counters["Entfernt"] = Entfernt;
}

// The works whose caption contains the search text: what each search must select.
qsizetype Erwartet(int n, const QString& s)
{
    qsizetype t = 0;
    for (const QString& b : Katalog(n).Beschriftungen)
        t += b.contains(s, Qt::CaseInsensitive);
    return t;
}

void BM_BaumSuchen(benchmark::State& state)
{
    const TKatalogBaum& k = Katalog(int(state.range(0)));
    TTextBaum Baum;
    k.Baum(Baum);
    qsizetype Treffer = 0;
    for (auto _ : state)
        Treffer = TreeSuchen(Baum, u"KETTE"_s, false, {}).size();
    if (Treffer != Erwartet(int(state.range(0)), u"kette"_s))
        state.SkipWithError("Treffer nicht wie erwartet");
    state.counters["Treffer"] = double(Treffer);
}

void BM_BaumSuchenRoh(benchmark::State& state)
{
    const TKatalogBaum& k = Katalog(int(state.range(0)));
    qsizetype Treffer = 0;
    for (auto _ : state) {
        Treffer = 0;
        for (const QString& b : k.Beschriftungen)
            Treffer += b.contains(u"kette"_s, Qt::CaseInsensitive);
    }
    state.counters["Treffer"] = double(Treffer);
}

// The page's tree widget with the catalogue of n works, shown as in the window.
QTreeWidget& Fensterbaum(int n)
{
    // Kept until the benchmarks end, so each goes while the application still stands.
    static std::map<int, QTreeWidget*> b;
    QTreeWidget*& w = b[n];
    if (!w) {
        w = &test::keepUntilEnd(std::make_unique<QTreeWidget>());
        w->resize(400, 600);
        TTextBaum t;
        Katalog(n).Baum(t);
        BaumInWidget(t, *w);
        w->show();
    }
    return *w;
}

// Two searches typed in turn, each matching about a tenth of the works: every search changes
// the marks, the open nodes and the selection.
const QString Suchen[2] = {u"KETTE"_s, u"Arbeit 1"_s};

// After the timed searches, each search once more: the selection must hold exactly its works.
template <class Suche>
void TrefferPruefen(benchmark::State& state, QTreeWidget& B, Suche&& s)
{
    qsizetype t = 0;
    for (const QString& Text : Suchen) {
        s(Text);
        const qsizetype Gewaehlt = B.selectionModel()->selectedRows().size();
        if (Gewaehlt != Erwartet(int(state.range(0)), Text))
            state.SkipWithError("Auswahl nicht wie erwartet");
        t += Gewaehlt;
    }
    state.counters["Treffer"] = double(t);
}

void BM_BaumSuchenFenster(benchmark::State& state)
{
    QTreeWidget& B = Fensterbaum(int(state.range(0)));
    auto Suche = [&B](const QString& Text) { return TreeSuchen(&B, Text, false, {}, true, true); };
    int i = 0;
    for (auto _ : state)
        if (!Suche(Suchen[i++ % 2]))
            state.SkipWithError("nichts gefunden");
    TrefferPruefen(state, B, Suche);
}

void RohKnoten(QTreeWidget& B, QTreeWidgetItem* k, const QModelIndex& Index, const QString& s, QItemSelection& Auswahl,
               QList<QTreeWidgetItem*>& Treffer)
{
    const bool passt = k->text(0).trimmed().contains(s, Qt::CaseInsensitive);
    k->setData(0, AuswahlBildRolle, passt ? 1 : 0);
    if (passt) {
        Auswahl.select(Index, Index);
        Treffer << k;
    }
    for (int i = 0; i < k->childCount(); ++i)
        RohKnoten(B, k->child(i), B.model()->index(i, 0, Index), s, Auswahl, Treffer);
}

void RohSuchen(QTreeWidget& B, const QString& Text)
{
    const QString s = Text.toLower();
    B.setUpdatesEnabled(false);
    B.clearSelection();
    B.collapseAll();
    QItemSelection Auswahl;
    QList<QTreeWidgetItem*> Treffer;
    for (int i = 0; i < B.topLevelItemCount(); ++i)
        RohKnoten(B, B.topLevelItem(i), B.model()->index(i, 0), s, Auswahl, Treffer);
    for (QTreeWidgetItem* k : std::as_const(Treffer))
        for (QTreeWidgetItem* p = k->parent(); p && !p->isExpanded(); p = p->parent())
            p->setExpanded(true);
    B.selectionModel()->select(Auswahl, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    if (!Treffer.isEmpty())
        B.scrollToItem(Treffer.last());
    B.setUpdatesEnabled(true);
}

void BM_BaumSuchenFensterRoh(benchmark::State& state)
{
    QTreeWidget& B = Fensterbaum(int(state.range(0)));
    int i = 0;
    for (auto _ : state)
        RohSuchen(B, Suchen[i++ % 2]);
    TrefferPruefen(state, B, [&B](const QString& Text) { RohSuchen(B, Text); });
}

BENCHMARK(BM_ArbeitSpeichernRoh)->Arg(kWenig)->Arg(kViel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ArbeitSpeichernMitRegeln)->Arg(kWenig)->Arg(kViel)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumAnBauartAnpassenRoh)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumAnBauartAnpassen)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumSuchenRoh)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumSuchen)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumSuchenFensterRoh)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaumSuchenFenster)->Arg(kKatalogKlein)->Arg(kKatalogGross)->Unit(benchmark::kMillisecond)->UseRealTime();

void Wachstum()
{
    std::printf("\nWachstum %d / %d Arbeitszeilen (Ziel höchstens 12,00):\n", kViel, kWenig);
    for (const char* fn : {"BM_ArbeitSpeichernMitRegeln", "BM_ArbeitSpeichernRoh"}) {
        const double a = test::wallSeconds(fn, std::to_string(kWenig));
        const double b = test::wallSeconds(fn, std::to_string(kViel));
        const double sa = Anweisungen()[{fn, kWenig}];
        const double sb = Anweisungen()[{fn, kViel}];
        if (a > 0 && b > 0 && sa > 0)
            std::printf("  %-30s Zeit %.2f   Anweisungen %.2f (%.0f / %.0f)\n", fn, b / a, sb / sa, sb, sa);
    }
    std::printf("\nWachstum %d / %d Katalogeinträge (Ziel höchstens 12,00):\n", kKatalogGross, kKatalogKlein);
    for (const char* fn : {"BM_BaumAnBauartAnpassen", "BM_BaumAnBauartAnpassenRoh", "BM_BaumSuchen", "BM_BaumSuchenRoh",
                           "BM_BaumSuchenFenster", "BM_BaumSuchenFensterRoh"}) {
        const double a = test::wallSeconds(fn, std::to_string(kKatalogKlein));
        const double b = test::wallSeconds(fn, std::to_string(kKatalogGross));
        if (a > 0 && b > 0)
            std::printf("  %-30s %.2f\n", fn, b / a);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return test::runBenchmarks(argc, argv,
                               {{"BM_ArbeitSpeichernMitRegeln", "BM_ArbeitSpeichernRoh"},
                                {"BM_BaumAnBauartAnpassen", "BM_BaumAnBauartAnpassenRoh"},
                                {"BM_BaumSuchen", "BM_BaumSuchenRoh"},
                                {"BM_BaumSuchenFenster", "BM_BaumSuchenFensterRoh"}},
                               Wachstum);
}
