// What the quick search of a contact window costs over what the database takes: the window's
// search action (statement, query opened with its first block, hit label, first row shown in the
// controls, the table back at rest) on 100,000 contacts, against the same statement, prepared
// once, opened and its first block read through the client library alone, in the same run; between them the
// same statement opened on a query of the data layer, which shows what the window itself adds.
// A text with hits in
// the first rows answers at once; a text found nowhere makes the engine read the whole table.
#include "bench/FensterBenchmarks.h"
#include "bench/Schemadatenbank.h"
#include "core/Programm.h"
#include "bench/KontakteFuellen.h"
#include "bench/RawFirebird.h"
#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/ProgFuncs.h"
#include "core/Versionen.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"
#include "shell/datenfenster/DBGrid_plus.h"
#include "shell/datenfenster/DatenfensterForm.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TestDatabase.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

using namespace korv;

namespace {

constexpr int kKontakte = 100000;

// The text fields a contact window binds.
const QStringList kSuchfelder = {"KT_Anrede", "KT_Vorname", "KT_Name", "KT_Festnetz", "KT_EMail",
                                 "KT_Adresse1", "KT_PLZ", "KT_Ort", "KT_Info"};

// A contact window as the program builds one: its list, an edit per field, the quick-search
// field, the hit label and the table's actions.
class TF_Kontaktliste : public TDatenfensterForm {
public:
    TF_Kontaktliste()
    {
        setObjectName(QStringLiteral("Fkontakte"));
        setWindowTitle(QStringLiteral("Kontakte"));
        resize(900, 600);
        Grid = new TDBGrid_plus(this);
        Grid->setObjectName(QStringLiteral("DBG_Kontakte"));
        Grid->setGeometry(0, 0, 600, 400);
        int y = 0;
        for (const QString& f : kSuchfelder) {
            auto* e = new QLineEdit(this);
            e->setObjectName(QStringLiteral("E_") + f.mid(3));
            e->setGeometry(610, y, 280, 24);
            y += 28;
            Edits << e;
        }
        Schnell = new QLineEdit(this);
        Schnell->setObjectName(QStringLiteral("Eschnellsuche"));
        Schnell->setGeometry(610, y, 280, 24);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("L_Treffer"));
        l->setGeometry(610, y + 28, 280, 24);
        QList<QAction*> actions;
        for (const char* n : {"A_Neu", "A_Aendern", "A_Loeschen", "A_Abbrechen", "A_Suchen"}) {
            auto* a = new QAction(this);
            a->setObjectName(QString::fromLatin1(n));
            a->setText(QString::fromLatin1(n).mid(2));
            actions << a;
        }
        Suchen = actions.last();
        TabelleRegistrieren({QStringLiteral("KONTAKTE"), QStringLiteral("Kontakte"), true, Grid, actions, {},
                             Edits.value(2), nullptr});
        FormCreate();
    }

    TDBGrid_plus* Grid = nullptr;
    QLineEdit* Schnell = nullptr;
    QAction* Suchen = nullptr;
    QList<QLineEdit*> Edits;

protected:
    void ControlsBinden() override
    {
        FeldBinden(QStringLiteral("KONTAKTE"), nullptr, QStringLiteral("KT_ID"));
        for (int i = 0; i < kSuchfelder.size(); ++i)
            FeldBinden(QStringLiteral("KONTAKTE"), Edits[i], kSuchfelder[i]);
    }
};

test::TestDatabase& Datenbank()
{
    static test::TestDatabase* db = nullptr;
    if (!db) {
        db = &bench::SchemaDatenbank(QStringLiteral("suche.fdb"));
        bench::KontakteEinfuegen(db->connection(), kKontakte);
    }
    return *db;
}

TF_Kontaktliste& Fenster()
{
    static TF_Kontaktliste* f = nullptr;
    if (!f) {
        Datenbank();
        f = &test::keepUntilEnd(std::make_unique<TF_Kontaktliste>());
        f->show();
        QCoreApplication::processEvents();
    }
    return *f;
}

// The window's quick search: the text typed, the search action run.
int SucheImFenster(TF_Kontaktliste& f, const QString& Text)
{
    f.Schnell->setText(Text);
    f.Suchen->trigger();
    return f.Kern().KopfTabelle()->FDQ->recordCount();
}

// The statement the window ran, as it stored it for the refresh timer.
std::string AnweisungDesFensters(const QString& Text)
{
    TF_Kontaktliste& f = Fenster();
    SucheImFenster(f, Text);
    return f.Kern().Zustand.LetzteSucheSQL.toStdString();
}

// How the search is run: the window's action, the window's statement opened on a query of the
// data layer kept from one run to the next (as the window keeps its query), or raw.
enum class Weg { Fenster, Abfrage, Roh };

void Messen(benchmark::State& state, const QString& Text, Weg weg, int erwartet)
{
    TF_Kontaktliste& f = Fenster();
    const std::string sql = AnweisungDesFensters(Text);
    data::Connection& c = Datenbank().connection();
    const int block = f.Kern().KopfTabelle()->FDQ->fetchBlockSize();
    data::Dataset q(&c);
    // The raw statement is prepared once, as the data layer keeps the window's prepared.
    bench::RawStatement roh(c, c.readTransaction(), sql);
    for (auto _ : state) {
        int n = 0;
        switch (weg) {
        case Weg::Fenster:
            n = SucheImFenster(f, Text);
            break;
        case Weg::Abfrage:
            q.close();
            q.setSql(QString::fromStdString(sql));
            q.open();
            n = q.recordCount();
            break;
        case Weg::Roh:
            n = bench::rawFirstRows(c, roh, block);
            break;
        }
        if (n != erwartet)
            state.SkipWithError("unerwartete Trefferzahl");
    }
}

const QString kTreffer = QStringLiteral("kunde 1");
const QString kOhneTreffer = QStringLiteral("gibt es nirgends");

void BM_SchnellsucheFensterTreffer(benchmark::State& s) { Messen(s, kTreffer, Weg::Fenster, 60); }
void BM_SchnellsucheAbfrageTreffer(benchmark::State& s) { Messen(s, kTreffer, Weg::Abfrage, 60); }
void BM_SchnellsucheTrefferRoh(benchmark::State& s) { Messen(s, kTreffer, Weg::Roh, 60); }
void BM_SchnellsucheFensterOhneTreffer(benchmark::State& s) { Messen(s, kOhneTreffer, Weg::Fenster, 0); }
void BM_SchnellsucheAbfrageOhneTreffer(benchmark::State& s) { Messen(s, kOhneTreffer, Weg::Abfrage, 0); }
void BM_SchnellsucheOhneTrefferRoh(benchmark::State& s) { Messen(s, kOhneTreffer, Weg::Roh, 0); }

// Roh first: each group runs one after the other on the database already filled.
BENCHMARK(BM_SchnellsucheTrefferRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheAbfrageTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheFensterTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheOhneTrefferRoh)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheAbfrageOhneTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SchnellsucheFensterOhneTreffer)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return bench::runWindowBenchmarks(argc, argv,
                                      {{"BM_SchnellsucheFensterTreffer", "BM_SchnellsucheTrefferRoh"},
                                       {"BM_SchnellsucheAbfrageTreffer", "BM_SchnellsucheTrefferRoh"},
                                       {"BM_SchnellsucheFensterOhneTreffer", "BM_SchnellsucheOhneTrefferRoh"},
                                       {"BM_SchnellsucheAbfrageOhneTreffer", "BM_SchnellsucheOhneTrefferRoh"}});
}
