// The data grid against the client library's own interface, embedded, on the same tables in the
// same run: the first block shown when a grid opens on 10,000 and on 1,000,000 rows, against the
// same 60 rows read raw and shown in a plain table view (and the big table at most 1.2 times the
// small one), a sort by a title click over 100,000 fetched rows against std::stable_sort of the
// same values in the same order with the list painted anew on both sides, and scrolling through
// 100,000 rows by Ctrl+End, block by block, against a plain table view over a model that reads
// its blocks raw: the same key presses, the same blocks, the same paints. Rows held and heap per
// row are counted against the bytes of the raw rows.
#include "bench/RawFirebird.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <malloc.h>
#include <memory>
#include <iterator>
#include <numeric>
#include <string>

using namespace korv;
using namespace korv::data;
using korv::bench::rawFirstRows;
using korv::bench::RawStatement;

namespace {

constexpr int kKlein = 10000;
constexpr int kGross = 1000000;
constexpr int kSortZeilen = 100000;

const char* const kShape = "(ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40), ORT VARCHAR(40), "
                           "PREIS DOUBLE PRECISION, DATUM TIMESTAMP, AKTIV BOOLEAN)";

// Names and prices in a scattered order, so that a sort has work to do.
void fill(korv::test::TestDatabase& d, const char* table, int rows)
{
    d.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                          "INSERT INTO %2 VALUES (:I, 'Kunde ' || MOD(:I * 7919, 100003), 'Ort ' || MOD(:I, 1000), "
                          "MOD(:I * 104729, 99991) * 0.5, DATEADD(MOD(:I, 3650) DAY TO TIMESTAMP '2015-01-01 08:30:00'), "
                          "MOD(:I, 2) = 0); I = I + 1; END END")
               .arg(rows)
               .arg(QLatin1String(table)));
}

// One database for all benchmarks, made once per run in a temporary folder and removed at the end.
korv::test::TestDatabase& database()
{
    static korv::test::TestDatabase* db = [] {
        auto& d = korv::test::keepUntilEnd(std::make_unique<korv::test::TestDatabase>());
        for (const char* t : {"KLEIN", "GROSS", "HUNDERT"})
            d.exec(QStringLiteral("CREATE TABLE %1 %2").arg(QLatin1String(t), QLatin1String(kShape)));
        fill(d, "KLEIN", kKlein);
        fill(d, "GROSS", kGross);
        fill(d, "HUNDERT", kSortZeilen);
        return &d;
    }();
    return *db;
}

const char* tableFor(int64_t rows)
{
    return rows >= kGross ? "GROSS" : (rows >= kSortZeilen ? "HUNDERT" : "KLEIN");
}

std::size_t heapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// --- First block -------------------------------------------------------------------------

// The 60 rows read raw and shown in a plain table view of the grid's size, painted: what any
// list that shows its first rows must do.
void BM_ErsterBlockRoh(benchmark::State& state)
{
    Connection& c = database().connection();
    const std::string sql = std::string("SELECT * FROM ") + tableFor(state.range(0));
    RawStatement s(c, c.readTransaction(), sql);
    for (auto _ : state) {
        QTableView liste;
        if (korv::bench::rawFirstRowsShown(c, s, 60, &liste) != 60)
            state.SkipWithError("erster Block hat nicht 60 Zeilen");
        liste.resize(900, 600);
        liste.show();
        liste.viewport()->repaint();
    }
}

// A window's first display: the grid bound to its query, the query opened with the design
// statement, the grid shown and painted.
void BM_GridErsterBlock(benchmark::State& state)
{
    Connection& c = database().connection();
    const QString sql = QStringLiteral("SELECT * FROM %1").arg(QLatin1String(tableFor(state.range(0))));
    for (auto _ : state) {
        Dataset q(&c);
        q.setObjectName(QStringLiteral("FDQ_Menge"));
        TDBGrid_plus g;
        g.setObjectName(QStringLiteral("DBG_Menge"));
        g.AbfrageSetzen(&q);
        q.setSql(sql);
        q.open();
        g.resize(900, 600);
        g.show();
        g.viewport()->repaint();
        if (g.model()->rowCount() != 60)
            state.SkipWithError("erster Block hat nicht 60 Zeilen");
    }
}

// --- Sort by a title click ---------------------------------------------------------------

int SpalteFuer(int64_t arg)
{
    return arg == 0 ? 1 : 3; // NAME or PREIS
}

// The leanest sortable list: the rows' texts in memory and the order in which they are shown.
class SortierteZeilen : public QAbstractTableModel {
public:
    SortierteZeilen(std::vector<QStringList> zeilen, QObject* parent)
        : QAbstractTableModel(parent)
        , zeilen_(std::move(zeilen))
        , reihe(zeilen_.size())
    {
        std::iota(reihe.begin(), reihe.end(), 0);
    }
    int rowCount(const QModelIndex& = {}) const override { return int(zeilen_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return zeilen_.empty() ? 0 : int(zeilen_[0].size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(zeilen_[size_t(reihe[size_t(i.row())])][i.column()]) : QVariant();
    }
    void neuGeordnet()
    {
        emit layoutAboutToBeChanged();
        emit layoutChanged();
    }

private:
    std::vector<QStringList> zeilen_;

public:
    std::vector<int> reihe;
};

// The same values as the grid holds, in the types the grid compares them in; sorted by index as
// the grid's order is, with the grid's comparison (texts without case, then with case); then the
// list of the rows' texts shows the new order, painted as the grid paints it.
void BM_SortRoh(benchmark::State& state)
{
    Connection& c = database().connection();
    const int spalte = SpalteFuer(state.range(0));
    Dataset q(&c);
    q.setSql(QStringLiteral("SELECT * FROM HUNDERT"));
    q.open();
    q.fetchAll();
    std::vector<QString> texte;
    std::vector<double> zahlen;
    std::vector<QStringList> zeilen;
    for (int r = 0; r < q.recordCount(); ++r) {
        if (spalte == 1)
            texte.push_back(q.value(r, spalte).toString());
        else
            zahlen.push_back(q.value(r, spalte).toDouble());
        QStringList z;
        for (int f = 0; f < q.fieldCount(); ++f)
            z << q.value(r, f).toString();
        zeilen.push_back(std::move(z));
    }
    QTableView liste;
    auto* modell = new SortierteZeilen(std::move(zeilen), &liste);
    liste.setModel(modell);
    liste.resize(900, 600);
    liste.show();
    std::vector<int>& reihe = modell->reihe;
    for (auto _ : state) {
        state.PauseTiming();
        std::iota(reihe.begin(), reihe.end(), 0);
        liste.viewport()->repaint();
        state.ResumeTiming();
        if (spalte == 1)
            std::stable_sort(reihe.begin(), reihe.end(), [&texte](int a, int b) {
                const int c = QString::compare(texte[size_t(a)], texte[size_t(b)], Qt::CaseInsensitive);
                return c != 0 ? c < 0 : QString::compare(texte[size_t(a)], texte[size_t(b)], Qt::CaseSensitive) < 0;
            });
        else
            std::stable_sort(reihe.begin(), reihe.end(), [&zahlen](int a, int b) { return zahlen[size_t(a)] < zahlen[size_t(b)]; });
        modell->neuGeordnet();
        liste.viewport()->repaint();
    }
}

void BM_GridTitelSortieren(benchmark::State& state)
{
    Connection& c = database().connection();
    const int spalte = SpalteFuer(state.range(0));
    Dataset q(&c);
    q.setObjectName(QStringLiteral("FDQ_Hundert"));
    q.setSql(QStringLiteral("SELECT * FROM HUNDERT"));
    q.open();
    q.fetchAll();
    TDBGrid_plus g;
    g.setObjectName(QStringLiteral("DBG_Hundert"));
    g.AbfrageSetzen(&q);
    g.resize(900, 600);
    g.show();
    QHeaderView* h = g.horizontalHeader();
    const QPoint titel(h->sectionViewportPosition(spalte) + h->sectionSize(spalte) / 2, h->height() / 2);
    for (auto _ : state) {
        state.PauseTiming();
        // Each click starts from the query's own order, an ascending sort of the column.
        q.removeIndex(QStringLiteral("Aktuell"));
        q.setIndexName({});
        g.viewport()->repaint();
        state.ResumeTiming();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, titel);
        g.viewport()->repaint();
        state.PauseTiming();
        const DatasetIndex* a = q.findIndex(QStringLiteral("Aktuell"));
        if (!a || a->fields.isEmpty() || !a->descFields.isEmpty() || q.recordCount() != kSortZeilen)
            state.SkipWithError("nicht aufsteigend sortiert");
        state.ResumeTiming();
    }
}

// --- Scrolling ---------------------------------------------------------------------------

struct Speicher {
    double rohBytesJeZeile = 0;
    double gridBytesJeZeile = 0;
    int gehaltenViertel = 0, erreichtViertel = 0;
    int gehaltenHalb = 0, erreichtHalb = 0;
    int gehaltenEnde = 0, bloecke = 0;
} speicher;

void BM_ScrollRoh(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        const std::size_t vorher = heapInUse();
        auto zeilen = std::make_unique<std::vector<unsigned char>>();
        RawStatement s(c, c.readTransaction(), "SELECT * FROM HUNDERT");
        unsigned off[6];
        for (unsigned i = 0; i < 6; ++i)
            off[i] = s.outOffset(i);
        const unsigned fest[6] = {4, 0, 0, 8, 8, 1};
        s.open(c.readTransaction());
        int n = 0;
        while (s.fetch()) {
            for (unsigned i = 0; i < 6; ++i) {
                const unsigned char* p = s.out() + off[i];
                const std::size_t len = fest[i] ? fest[i] : 2u + *reinterpret_cast<const unsigned short*>(p);
                zeilen->insert(zeilen->end(), p, p + len);
            }
            ++n;
        }
        s.close();
        speicher.rohBytesJeZeile = static_cast<double>(heapInUse() - vorher) / n;
        benchmark::DoNotOptimize(zeilen->data());
    }
}

// The leanest list that fetches as it scrolls: a table model reading its next 60 rows raw when
// the view reaches its end, each row's texts kept.
class RohBlockModell : public QAbstractTableModel {
public:
    RohBlockModell(Connection& c, RawStatement& s, QObject* parent)
        : QAbstractTableModel(parent)
        , c_(c)
        , s_(s)
    {
        s_.open(c_.readTransaction());
        for (unsigned i = 0; i < s_.outCount(); ++i)
            titel_ << QString::fromUtf8(s_.outAlias(i));
        fetchMore({});
    }
    ~RohBlockModell() override
    {
        if (!ende_)
            s_.close();
    }
    int rowCount(const QModelIndex& = {}) const override { return int(zeilen_.size()); }
    int columnCount(const QModelIndex& = {}) const override { return int(titel_.size()); }
    QVariant data(const QModelIndex& i, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(zeilen_[size_t(i.row())][i.column()]) : QVariant();
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return o == Qt::Horizontal ? QVariant(titel_[section]) : QVariant(section + 1);
    }
    bool canFetchMore(const QModelIndex&) const override { return !ende_; }
    void fetchMore(const QModelIndex&) override
    {
        std::vector<QStringList> block;
        while (block.size() < 60) {
            if (!s_.fetch()) {
                ende_ = true;
                s_.close();
                break;
            }
            QStringList z;
            z.reserve(titel_.size());
            for (unsigned i = 0; i < unsigned(titel_.size()); ++i)
                z << korv::bench::rawCellText(s_, i);
            block.push_back(std::move(z));
        }
        if (block.empty())
            return;
        const int erste = int(zeilen_.size());
        beginInsertRows({}, erste, erste + int(block.size()) - 1);
        std::move(block.begin(), block.end(), std::back_inserter(zeilen_));
        endInsertRows();
    }
    bool ende() const { return ende_; }

private:
    Connection& c_;
    RawStatement& s_;
    QStringList titel_;
    std::vector<QStringList> zeilen_;
    bool ende_ = false;
};

// The grid's work without the grid: the same Ctrl+End presses into a plain table view of the
// same size, each fetching and painting one block.
void BM_ScrollRohListe(benchmark::State& state)
{
    Connection& c = database().connection();
    RawStatement s(c, c.readTransaction(), "SELECT * FROM HUNDERT");
    for (auto _ : state) {
        QTableView liste;
        liste.setSelectionBehavior(QAbstractItemView::SelectRows);
        auto* m = new RohBlockModell(c, s, &liste);
        liste.setModel(m);
        liste.resize(900, 600);
        liste.show();
        liste.setFocus();
        // The view learns its scroll range at its first layout; before it, a press at the end
        // would find nothing to scroll.
        QCoreApplication::processEvents();
        while (!m->ende()) {
            const int vor = m->rowCount();
            QTest::keyClick(&liste, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::processEvents();
            if (m->rowCount() == vor && !m->ende()) {
                state.SkipWithError("Scrollen holt keine Zeilen mehr");
                break;
            }
        }
        if (m->rowCount() != kSortZeilen)
            state.SkipWithError("nicht alle Zeilen geholt");
    }
}

// The user drags to the end of the list again and again (Ctrl+End): each time the grid fetches
// the next block. Rows held are counted on the way.
void BM_GridScrollen(benchmark::State& state)
{
    Connection& c = database().connection();
    for (auto _ : state) {
        const std::size_t vorher = heapInUse();
        Dataset q(&c);
        q.setObjectName(QStringLiteral("FDQ_Hundert"));
        TDBGrid_plus g;
        g.setObjectName(QStringLiteral("DBG_Hundert"));
        g.AbfrageSetzen(&q);
        q.setSql(QStringLiteral("SELECT * FROM HUNDERT"));
        q.open();
        g.resize(900, 600);
        g.show();
        g.setFocus();
        int bloecke = 1;
        while (!q.allFetched()) {
            const int vor = q.recordCount();
            QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::processEvents();
            if (q.recordCount() != vor)
                ++bloecke;
            else if (!q.allFetched() && g.verticalScrollBar()->value() == g.verticalScrollBar()->maximum()) {
                state.SkipWithError("Scrollen holt keine Zeilen mehr");
                break;
            }
            const int erreicht = g.currentIndex().row() + 1;
            if (!speicher.gehaltenViertel && erreicht >= kSortZeilen / 4) {
                speicher.gehaltenViertel = q.recordCount();
                speicher.erreichtViertel = erreicht;
            }
            if (!speicher.gehaltenHalb && erreicht >= kSortZeilen / 2) {
                speicher.gehaltenHalb = q.recordCount();
                speicher.erreichtHalb = erreicht;
            }
        }
        speicher.gehaltenEnde = q.recordCount();
        speicher.bloecke = bloecke;
        speicher.gridBytesJeZeile = static_cast<double>(heapInUse() - vorher) / q.recordCount();
    }
}

void ergebnisse()
{
    const double klein = korv::test::wallSeconds("BM_GridErsterBlock", std::to_string(kKlein));
    const double gross = korv::test::wallSeconds("BM_GridErsterBlock", std::to_string(kGross));
    if (klein > 0 && gross > 0)
        std::printf("\nErster Block im Grid: %d Zeilen / %d Zeilen = %.2f (Ziel: höchstens 1,20)\n", kGross, kKlein,
                    gross / klein);
    if (speicher.gehaltenEnde > 0)
        std::printf("Scrollen durch %d Zeilen in %d Blöcken: gehalten %d bei Zeile %d, %d bei Zeile %d, %d am Ende; "
                    "Heap je gehaltene Zeile %.1f Bytes, Rohzeilen %.1f Bytes (Verhältnis %.2f)\n",
                    kSortZeilen, speicher.bloecke, speicher.gehaltenViertel, speicher.erreichtViertel,
                    speicher.gehaltenHalb, speicher.erreichtHalb, speicher.gehaltenEnde, speicher.gridBytesJeZeile,
                    speicher.rohBytesJeZeile,
                    speicher.rohBytesJeZeile > 0 ? speicher.gridBytesJeZeile / speicher.rohBytesJeZeile : 0.0);
}

} // namespace

BENCHMARK(BM_ErsterBlockRoh)->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridErsterBlock)->Arg(kKlein)->Arg(kGross)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SortRoh)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GridTitelSortieren)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ScrollRoh)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_ScrollRohListe)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_GridScrollen)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return korv::test::runBenchmarks(argc, argv,
                                     {{"BM_GridErsterBlock", "BM_ErsterBlockRoh"},
                                      {"BM_GridTitelSortieren", "BM_SortRoh"},
                                      {"BM_GridScrollen", "BM_ScrollRohListe"}},
                                     [] { ergebnisse(); });
}
