// Child process of the tests that kill a backup half-way: makes one backup into a file on this
// computer, prints every step of writing it on a line of its own and waits for a line on its
// input before it goes on, so that the test can kill it exactly at that step.
//
//   backup_helfer <host, or "-" for the embedded engine> <database> <backup file>
//
// The administrator password comes from the environment (KORVANTIS_HELFER_PASSWORT), never from
// the command line, which every user of the computer can read.
#include "platform/data/Services.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: backup_helfer <host|-> <Datenbank> <Sicherungsdatei>\n");
        return 2;
    }
    korv::data::ServiceParams params;
    if (QString::fromLocal8Bit(argv[1]) != QLatin1String("-"))
        params.host = QString::fromLocal8Bit(argv[1]);
    params.password = qEnvironmentVariable("KORVANTIS_HELFER_PASSWORT");
    try {
        korv::data::backupDatabaseToFile(params, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                         [](const QString& step) {
                                             std::printf("%s\n", step.toUtf8().constData());
                                             std::fflush(stdout);
                                             char line[16];
                                             // At the end of the input (nobody listening) it just goes on.
                                             (void)std::fgets(line, sizeof line, stdin);
                                         });
    } catch (const korv::data::DbError& e) {
        std::printf("FEHLER %s\n", e.message().toUtf8().constData());
        return 1;
    }
    std::printf("fertig\n");
    return 0;
}
