// What opening the global settings window costs: the window built with all its pages, every
// bound setting read from the database into its control and the window shown, then closed,
// against the same number of plain edits created in one window and the same settings read into
// them through the client library alone, by one statement prepared once, in the same run.
#include "bench/FensterBenchmarks.h"
#include "controls/FensterRegister.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSpeicher.h"
#include "database/sql/SQLAbfragen.h"
#include "shell/einstellungen/EinstellungenBasis.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QFormLayout>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <QHash>

#include <cstdio>
#include <memory>

using namespace korv;

namespace {

// A database with the whole schema and a stored value for every global setting of the window.
void Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (db)
        return;
    db = &test::keepUntilEnd(
        std::make_unique<test::TestDatabase>(test::TestDatabase::Mode::Embedded, QStringLiteral("einstellungen.fdb")));
    SQLDatenbankSetzen(&db->connection());
    FeldRecordsErzeugen();
    ProgFuncRecordsErzeugen();
    if (!SchemaAngleichen() || !DBVersionSchreiben(ProgrammVersion()))
        std::fprintf(stderr, "Schema nicht angelegt\n");
    GlobConfRecordsErzeugen();
    EinstellungsSpeicherEinsetzen();
    for (const TEinRec& r : GlobConfRec) {
        if (r.Bereich != QStringLiteral("Basis") || r.Control.isEmpty())
            continue;
        const QVariant Wert = r.WertTyp == Tdatentyp::b ? QVariant(true)
                              : r.WertTyp == Tdatentyp::s ? QVariant(QStringLiteral("Wert ") + r.Key.left(20))
                                                          : QVariant(7);
        SQL_update_ConfigAll(r.Bereich, r.Key, Wert, r.WertTyp, false);
    }
    GlobaleConfigsLesen();
}

void BM_EinstellungsfensterOeffnen(benchmark::State& state)
{
    Datenbank();
    for (auto _ : state) {
        TFEin_Basis::Fensterzeigen();
        QCoreApplication::processEvents();
        TFEin_Basis* f = FensterRegister::Offen<TFEin_Basis>();
        if (!f) {
            state.SkipWithError("Fenster nicht geöffnet");
            break;
        }
        delete f;
    }
}

// The same number of edits in one window, filled from the area's rows read through the client
// library alone by one statement prepared once (each value in the column of its type).
void BM_EinstellungenRoh(benchmark::State& state)
{
    Datenbank();
    QList<const TEinRec*> Gebunden;
    for (const TEinRec& r : GlobConfRec)
        if (r.Bereich == QStringLiteral("Basis") && !r.Control.isEmpty())
            Gebunden << &r;
    data::Connection& c = *SQLVerbindung();
    bench::RawStatement s(c, c.readTransaction(),
                          R"(SELECT "CA_Key", "CA_Wert_I", "CA_Wert_B", "CA_Wert_S" FROM CONFIGALL WHERE "CA_Bereich" = 'Basis')");
    for (auto _ : state) {
        QHash<QString, QString> Werte;
        s.open(c.readTransaction());
        while (s.fetch()) {
            unsigned short n = 0;
            const char* k = s.varcharAt(s.outOffset(0), n);
            QString Wert;
            if (!s.nullAt(s.outNullOffset(3))) {
                unsigned short m = 0;
                const char* w = s.varcharAt(s.outOffset(3), m);
                Wert = QString::fromUtf8(w, m);
            } else if (!s.nullAt(s.outNullOffset(2))) {
                Wert = s.out()[s.outOffset(2)] ? QStringLiteral("True") : QStringLiteral("False");
            } else if (!s.nullAt(s.outNullOffset(1))) {
                Wert = QString::number(s.intAt(s.outOffset(1)));
            }
            Werte.insert(QString::fromUtf8(k, n).toLower(), Wert);
        }
        s.close();
        auto f = std::make_unique<QWidget>();
        auto* l = new QFormLayout(f.get());
        for (const TEinRec* r : Gebunden) {
            auto* e = new QLineEdit;
            e->setObjectName(r->Control);
            e->setText(Werte.value(r->Key.toLower()));
            l->addRow(r->Control, e);
        }
        f->show();
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_EinstellungenRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EinstellungsfensterOeffnen)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv, {{"BM_EinstellungsfensterOeffnen", "BM_EinstellungenRoh"}});
}
