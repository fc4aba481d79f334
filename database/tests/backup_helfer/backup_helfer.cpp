// Child process of the tests that kill a backup or a restore half-way: makes one backup into a
// file on this computer, prints every step of writing it on a line of its own and kills itself
// (SIGKILL, as kill -9 from outside) at the step it was given. The moment is one of the program's
// own: a step by name, or the first block after which at least a given number of bytes were
// written, so that it is hit in every run, however the engine cuts the backup into blocks. With
// "halt:<step>" it stops at that step instead until a line arrives on stdin, then goes on.
//
//   backup_helfer <host, or "-" for the embedded engine> <database> <backup file> [<step> | bytes:<n> | halt:<step>]
//
// The restore does what the program's restore does on this computer: it restores the backup
// under the first hidden name beside the target, and kills itself at the first line of the
// engine's output that holds the given text.
//
//   backup_helfer wiederherstellen <host|-> <backup file> <target database> <text>
//
// The administrator password comes from the environment (KORVANTIS_HELFER_PASSWORT), never from
// the command line, which every user of the computer can read.
#include "platform/data/IcuSearch.h"
#include "platform/data/Services.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <utility>

namespace {

korv::data::ServiceParams Dienst(const char* host)
{
    korv::data::ServiceParams params;
    if (QString::fromLocal8Bit(host) != QLatin1String("-"))
        params.host = QString::fromLocal8Bit(host);
    params.password = qEnvironmentVariable("KORVANTIS_HELFER_PASSWORT");
    return params;
}

void Zeile(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

int Wiederherstellen(char** argv)
{
    const QString bisText = QString::fromLocal8Bit(argv[5]);
    try {
        korv::data::restoreDatabaseFromLocalFile(Dienst(argv[2]), QString::fromLocal8Bit(argv[3]),
                                                 korv::data::temporaryRestoreName(QString::fromLocal8Bit(argv[4]), 0),
                                                 [&](const QString& line) {
                                                     Zeile(QStringLiteral("zeile ") + line.trimmed());
                                                     if (line.contains(bisText))
                                                         std::raise(SIGKILL);
                                                 });
    } catch (const korv::data::DbError& e) {
        Zeile(QStringLiteral("FEHLER ") + e.message());
        return 1;
    }
    Zeile(QStringLiteral("fertig"));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    korv::data::limitIcuSearch();
    QCoreApplication app(argc, argv);
    if (argc == 6 && QString::fromLocal8Bit(argv[1]) == QLatin1String("wiederherstellen"))
        return Wiederherstellen(argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Aufruf: backup_helfer <host|-> <Datenbank> <Sicherungsdatei> [<Schritt>|bytes:<n>|halt:<Schritt>]\n"
                             "        backup_helfer wiederherstellen <host|-> <Sicherungsdatei> <Ziel> <Text>\n");
        return 2;
    }
    QString killAt = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    QString haltAt;
    if (killAt.startsWith(QLatin1String("halt:")))
        haltAt = std::exchange(killAt, QString()).mid(5);
    qint64 killAfterBytes = -1;
    if (killAt.startsWith(QLatin1String("bytes:")))
        killAfterBytes = killAt.mid(6).toLongLong();
    try {
        korv::data::backupDatabaseToFile(Dienst(argv[1]), QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                         [&](const QString& step) {
                                             Zeile(step);
                                             const bool bytesReached = killAfterBytes >= 0
                                                 && step.startsWith(QLatin1String("data "))
                                                 && step.mid(5).toLongLong() >= killAfterBytes;
                                             if (step == killAt || bytesReached)
                                                 std::raise(SIGKILL);
                                             if (step == haltAt) {
                                                 std::string weiter;
                                                 std::getline(std::cin, weiter);
                                             }
                                         });
    } catch (const korv::data::DbError& e) {
        Zeile(QStringLiteral("FEHLER ") + e.message());
        return 1;
    }
    Zeile(QStringLiteral("fertig"));
    return 0;
}
