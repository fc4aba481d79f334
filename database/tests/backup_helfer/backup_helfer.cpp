// Child process of the tests that kill a backup half-way: makes one backup into a file on this
// computer, prints every step of writing it on a line of its own and kills itself (SIGKILL, as
// kill -9 from outside) at the step it was given. The moment is one of the program's own: a
// step by name, or the first block after which at least a given number of bytes were written,
// so that it is hit in every run, however the engine cuts the backup into blocks.
//
//   backup_helfer <host, or "-" for the embedded engine> <database> <backup file> [<step> | bytes:<n>]
//
// The administrator password comes from the environment (KORVANTIS_HELFER_PASSWORT), never from
// the command line, which every user of the computer can read.
#include "platform/data/Services.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "Aufruf: backup_helfer <host|-> <Datenbank> <Sicherungsdatei> [<Schritt>|bytes:<n>]\n");
        return 2;
    }
    korv::data::ServiceParams params;
    if (QString::fromLocal8Bit(argv[1]) != QLatin1String("-"))
        params.host = QString::fromLocal8Bit(argv[1]);
    params.password = qEnvironmentVariable("KORVANTIS_HELFER_PASSWORT");
    const QString killAt = argc == 5 ? QString::fromLocal8Bit(argv[4]) : QString();
    qint64 killAfterBytes = -1;
    if (killAt.startsWith(QLatin1String("bytes:")))
        killAfterBytes = killAt.mid(6).toLongLong();
    try {
        korv::data::backupDatabaseToFile(params, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                         [&](const QString& step) {
                                             std::printf("%s\n", step.toUtf8().constData());
                                             std::fflush(stdout);
                                             const bool bytesReached = killAfterBytes >= 0
                                                 && step.startsWith(QLatin1String("data "))
                                                 && step.mid(5).toLongLong() >= killAfterBytes;
                                             if (step == killAt || bytesReached)
                                                 std::raise(SIGKILL);
                                         });
    } catch (const korv::data::DbError& e) {
        std::printf("FEHLER %s\n", e.message().toUtf8().constData());
        return 1;
    }
    std::printf("fertig\n");
    return 0;
}
