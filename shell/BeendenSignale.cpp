// Signals that end the program, turned into an orderly end of every event loop.
#include "shell/BeendenSignale.h"

#include "core/Log.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace korv {

namespace {

int g_paar[2] = {-1, -1};
int g_signal = 0;

void Handler(int signal)
{
    const char c = static_cast<char>(signal);
    // Only async-signal-safe work here: one byte into the pipe.
    [[maybe_unused]] const ssize_t n = ::write(g_paar[0], &c, 1);
}

} // namespace

void BeendenSignaleEinrichten()
{
    if (g_paar[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_paar) != 0)
            return;
        auto* melder = new QSocketNotifier(g_paar[1], QSocketNotifier::Read, qApp);
        QObject::connect(melder, &QSocketNotifier::activated, qApp, [] {
            char c = 0;
            if (::read(g_paar[1], &c, 1) != 1)
                return;
            g_signal = int(c);
            LogZeileSchreiben(QStringLiteral("Signal ") + QString::number(g_signal) + QStringLiteral(": Programmende"),
                              true, 1);
            // Every loop ends, the one of an open question too; what follows must not ask again.
            ui::DialogService::setEnding(true);
            QApplication::exit(128 + g_signal);
        });
    }
    struct sigaction sa = {};
    sa.sa_handler = Handler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}

int BeendenSignal()
{
    return g_signal;
}

void BeendenSignalVergessen()
{
    g_signal = 0;
    ui::DialogService::setEnding(false);
}

} // namespace korv
