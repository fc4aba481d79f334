// A stop signal ends the program in order also while a real question waits for its answer:
// the question closes with its escape answer, no further question is shown, and the message
// loop ends with 128 + the signal's number.
#include "platform/ui/DialogService.h"
#include "shell/BeendenSignale.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace korv::test {
namespace {

TEST(BeendenSignale, StopWaehrendEinerOffenenFrageBeendetDieSchleife)
{
    BeendenSignaleEinrichten();
    ui::DialogService::setRealDialogsWhenHeadless(true);
    // Once the box is on screen the signal comes, as from a logout.
    bool gezeigt = false;
    std::function<void(int)> warten = [&](int versuch) {
        if (QApplication::activeModalWidget()) {
            gezeigt = true;
            ::raise(SIGTERM);
            return;
        }
        if (versuch < 3000)
            QTimer::singleShot(10, qApp, [&, versuch] { warten(versuch + 1); });
    };
    // Whatever happens, no box stays open beyond this.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
        QApplication::exit(-1);
    });
    notbremse.start(60000);

    ui::DialogButton erste = ui::DialogButton::None;
    ui::DialogButton zweite = ui::DialogButton::None;
    QTimer::singleShot(0, qApp, [&] {
        warten(0);
        erste = ui::DialogService::ask(QStringLiteral("Möchten Sie  Korvantis  wirklich beenden?"),
                                       ui::DialogButton::Yes | ui::DialogButton::No);
        // Asked after the signal: answered at once, never shown.
        zweite = ui::DialogService::ask(QStringLiteral("Jetzt Datenbank-Kopie sichern?"),
                                        ui::DialogButton::Yes | ui::DialogButton::Cancel);
    });
    const int code = QApplication::exec();
    notbremse.stop();
    ui::DialogService::setRealDialogsWhenHeadless(false);

    EXPECT_TRUE(gezeigt);
    EXPECT_EQ(code, 128 + SIGTERM);
    EXPECT_EQ(BeendenSignal(), SIGTERM);
    EXPECT_EQ(erste, ui::DialogButton::No);
    EXPECT_EQ(zweite, ui::DialogButton::Cancel);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    BeendenSignalVergessen();
    EXPECT_FALSE(ui::DialogService::ending());
}

} // namespace
} // namespace korv::test
