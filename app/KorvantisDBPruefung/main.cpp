// Opens a database file once with the embedded engine, in a process of its own, reads its tables
// and closes it again, so the main program learns whether the file can be opened before it opens
// it itself.
// Usage: KorvantisDBPruefung <program folder> <database file> [table ...]
//        KorvantisDBPruefung --kopie <program folder> <database file> <copy>
#include "platform/data/FileCheck.h"
#include "platform/data/IcuSearch.h"
#include "platform/os/WhatString.h"

#include <QByteArray>
#include <QStringList>

KORV_WHAT_STRING("KorvantisDBPruefung");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "KorvantisDBPruefung"))
        return 0;
    korv::data::limitIcuSearch();
    if (argc == 5 && QByteArray(argv[1]) == "--kopie")
        return korv::data::runCopyCheck(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                                        QString::fromLocal8Bit(argv[4]));
    if (argc < 3)
        return korv::data::FileCheckExitUsage;
    QStringList tabellen;
    for (int i = 3; i < argc; ++i)
        tabellen << QString::fromLocal8Bit(argv[i]);
    return korv::data::runFileCheck(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), tabellen);
}
