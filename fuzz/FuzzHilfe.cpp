/*
 * Gives the targets one Qt application and turns a broken rule into an abort.
 */
#include "fuzz/FuzzZiele.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

namespace korv::fuzz {

void Vorbereiten()
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Static because the application keeps using argc and argv after this call returns.
        static int argc = 1;
        static char name[] = "korv_fuzz";
        static char* argv[] = {name, nullptr};
        new QGuiApplication(argc, argv); // lives as long as the process
    }
}

void Verletzt(const char* Regel)
{
    std::fprintf(stderr, "Regel verletzt: %s\n", Regel);
    std::abort();
}

} // namespace korv::fuzz
