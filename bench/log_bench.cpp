// Cost of one log line: a written line opens, appends to and closes today's file, against the
// same line appended with the C library's open, write and close; a line below the user's level
// costs only the comparison. Also the scan of a program file for its version, against reading
// the same file whole and looking at each marker until a version follows one. Wall clock.
#include "core/Log.h"
#include "core/Programm.h"
#include "core/Versionen.h"
#include "tests/support/BenchmarkMain.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

void LogZeileGeschrieben(benchmark::State& state)
{
    korv::test::TempDir dir;
    korv::DatenOrdnerLokal = dir.path();
    korv::Programm().Log.GlobalLogLevel = 1;
    const bool mitZeit = state.range(0) != 0;
    for (auto _ : state)
        korv::LogZeileSchreiben(QStringLiteral("Action_Aendern 5.1"), mitZeit, 1);
    korv::DatenOrdnerLokal.clear();
    korv::Programm().Log.GlobalLogLevel = 0;
}
BENCHMARK(LogZeileGeschrieben)->Arg(0)->Arg(1)->UseRealTime();

// The same line, formed once, appended to the same file by hand.
void LogZeileGeschriebenRoh(benchmark::State& state)
{
    korv::test::TempDir dir;
    korv::DatenOrdnerLokal = dir.path();
    korv::Programm().Log.GlobalLogLevel = 1;
    const QByteArray datei = QFile::encodeName(korv::LogDateiName());
    const QByteArray zeile = korv::LogZeileBilden(QStringLiteral("Action_Aendern 5.1"), state.range(0) != 0, 1,
                                                  QDateTime::currentDateTime())
                                 .toUtf8()
                             + "\r\n";
    for (auto _ : state) {
        std::FILE* f = std::fopen(datei.constData(), "ab");
        std::fwrite(zeile.constData(), 1, static_cast<size_t>(zeile.size()), f);
        std::fclose(f);
    }
    korv::DatenOrdnerLokal.clear();
    korv::Programm().Log.GlobalLogLevel = 0;
}
BENCHMARK(LogZeileGeschriebenRoh)->Arg(0)->Arg(1)->UseRealTime();

void LogZeileGefiltert(benchmark::State& state)
{
    korv::test::TempDir dir;
    korv::DatenOrdnerLokal = dir.path();
    korv::Programm().Log.GlobalLogLevel = 3;
    const QString text = QStringLiteral("Action_Aendern 5.1");
    for (auto _ : state)
        korv::LogZeileSchreiben(text, true, 1);
    korv::DatenOrdnerLokal.clear();
    korv::Programm().Log.GlobalLogLevel = 0;
}
BENCHMARK(LogZeileGefiltert)->UseRealTime();

// Reading a program's version scans the whole file (the running program's own is read once and
// kept; this is the scan itself).
void ProgrammVersionLesen(benchmark::State& state)
{
    const QString datei = QCoreApplication::applicationFilePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(korv::DateiVersion(datei));
}
BENCHMARK(ProgrammVersionLesen)->UseRealTime();

// The same answer by hand: the file read whole, every marker looked at until one is followed by a
// name, a blank and four numbers joined by dots (the version), or the file ends without one.
QString VersionNachMarke(const char* p, const char* end)
{
    const char* name = p;
    while (p < end && (std::isalnum(static_cast<unsigned char>(*p)) || *p == '_' || *p == '-' || *p == '.'))
        ++p;
    if (p == name || p >= end || *p != ' ')
        return {};
    const char* version = ++p;
    for (int teil = 0; teil < 4; ++teil) {
        if (teil > 0 && (p >= end || *p++ != '.'))
            return {};
        const char* ziffern = p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p;
        if (p == ziffern)
            return {};
    }
    return QString::fromLatin1(version, p - version);
}

void ProgrammVersionLesenRoh(benchmark::State& state)
{
    const QString datei = QCoreApplication::applicationFilePath();
    for (auto _ : state) {
        QFile f(datei);
        f.open(QIODevice::ReadOnly);
        const QByteArray inhalt = f.readAll();
        QString version;
        const char* const ende = inhalt.constData() + inhalt.size();
        for (const char* p = inhalt.constData(); version.isEmpty();) {
            const auto* at = static_cast<const char*>(::memmem(p, static_cast<size_t>(ende - p), "@(#)", 4));
            if (!at)
                break;
            version = VersionNachMarke(at + 4, ende);
            p = at + 1;
        }
        benchmark::DoNotOptimize(version);
    }
}
BENCHMARK(ProgrammVersionLesenRoh)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return korv::test::runBenchmarks(argc, argv,
                                     {{"LogZeileGeschrieben", "LogZeileGeschriebenRoh"},
                                      {"ProgrammVersionLesen", "ProgrammVersionLesenRoh"}});
}
