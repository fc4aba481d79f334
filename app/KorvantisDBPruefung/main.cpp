// Opens a database file once with the embedded engine, in a process of its own, so the main
// program learns whether the file can be opened before it opens it itself.
// Usage: KorvantisDBPruefung <program folder> <database file>
#include "platform/data/FileCheck.h"
#include "platform/os/WhatString.h"

KORV_WHAT_STRING("KorvantisDBPruefung");

int main(int argc, char** argv)
{
    if (korv::os::handleVersionArgument(argc, argv, "KorvantisDBPruefung"))
        return 0;
    if (argc != 3)
        return korv::data::FileCheckExitUsage;
    return korv::data::runFileCheck(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
}
