// GoogleTest entry point for every test executable: a real QApplication, on the offscreen
// platform unless the caller chose another, so widget tests need no display; the dialog service
// shows real dialogs where a test asks for them.
#include "platform/data/IcuSearch.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The test program's own what-string, as each program has one: without it the program's version
// is looked for in its file, a scan of some hundred megabytes in every test process. Weak, so that
// a test that compiles in a what-string of its own keeps it.
extern "C" __attribute__((weak, used)) const char korv_what_string[] = "@(#)KorvantisTests " KORV_VERSION;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Each test process keeps the embedded engine's lock and monitor files in a folder of its
    // own (its child processes inherit it). The engine shares them between every process that
    // uses the same folder; a process killed or stopped while it holds their mutex (the kill
    // tests do this on purpose, a time-out may do it by accident) would otherwise hang every
    // other test on the machine. The database file itself stays locked by the operating system,
    // so two processes still cannot open one file at once.
    QTemporaryDir sperren(QDir::tempPath() + QStringLiteral("/korv-fblock-XXXXXX"));
    if (qEnvironmentVariableIsEmpty("FIREBIRD_LOCK") && sperren.isValid())
        qputenv("FIREBIRD_LOCK", sperren.path().toLocal8Bit());
    // As in the programs, the embedded engine's search for ICU libraries asks the loader only for
    // names it can load (the test programs link the programs' dlopen): thousands of failed tries
    // in every test process that opens a database were a large part of a short test's time.
    korv::data::limitIcuSearch();
    QApplication app(argc, argv);
    korv::ui::installWidgetDialogs();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
