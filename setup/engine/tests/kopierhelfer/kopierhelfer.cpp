// Copies one file into place as the installation does; the copy tests kill it half-way.
//   kopierhelfer <source> <destination>
#include "platform/os/FileCopy.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString fehler = korv::os::copyFileReplacing(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), 0644);
    if (!fehler.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(fehler));
        return 1;
    }
    return 0;
}
