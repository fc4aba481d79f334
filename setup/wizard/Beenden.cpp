/*
 * Builds the wizard's last page, which shows either a panel for the missing Firebird server or the
 * closing text with the choice to start the program. Einrichten() has to run before the page is
 * shown: it stores the target folder, words the closing text and picks the panel. While the server
 * panel waits, fertigErlaubt_ keeps the finish button locked until the timer finds the service
 * running or the user presses "abbrechen". Installer process and timer run side by side: the
 * process reports failures, while success is read from the service itself.
 */
#include "setup/wizard/Beenden.h"

#include "platform/os/SystemPackages.h"
#include "platform/ui/DialogService.h"
#include "setup/engine/Datenbankserver.h"
#include "setup/engine/SetupPaket.h"
#include "setup/wizard/SetupAssistent.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <unistd.h>

namespace korv::setup {

namespace {

const QString AbgeschlossenText = QStringLiteral("Das Setup hat die Installation von Korvantis auf Ihrem Computer "
                                                 "abgeschlossen. Die Anwendung kann über das Desktop-Icon gestartet werden. ");

// The label belongs to Eltern, so no caller deletes it. Without word wrap the long sentences would
// force a wide page.
QLabel* Text(QWidget* Eltern, const QString& Inhalt)
{
    auto* l = new QLabel(Inhalt, Eltern);
    l->setWordWrap(true);
    return l;
}

} // namespace

TFbeenden::TFbeenden(TFsetup* Assistent)
    : QWizardPage(Assistent)
{
    setObjectName(QStringLiteral("TFbeenden"));
    auto* layout = new QVBoxLayout(this);

    PFirebird = new QFrame(this);
    PFirebird->setObjectName(QStringLiteral("PFirebird"));
    auto* server = new QVBoxLayout(PFirebird);
    auto* titel = Text(PFirebird, QStringLiteral("Datenbank-Server"));
    // This copy of the heading's font is used again for the second heading below, so both panels
    // look alike.
    QFont fett = titel->font();
    fett.setBold(true);
    titel->setFont(fett);
    server->addWidget(titel);
    server->addWidget(Text(PFirebird, QStringLiteral("Bevor Sie mit Korvantis arbeiten können muss der Datenbank-Server "
                                                     "Firebird installiert sein.")));
    server->addWidget(Text(PFirebird, QStringLiteral("Die vorgegebenen Einstellungen können Sie dabei idR verwenden ohne sie "
                                                     "ändern zu müssen. ")));
    B_FirebirdInstallieren = new QPushButton(QStringLiteral("installieren"), PFirebird);
    B_FirebirdInstallieren->setObjectName(QStringLiteral("B_FirebirdInstallieren"));
    BFirebirdAbbrechen = new QPushButton(QStringLiteral("abbrechen"), PFirebird);
    BFirebirdAbbrechen->setObjectName(QStringLiteral("BFirebirdAbbrechen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(B_FirebirdInstallieren);
    knoepfe->addWidget(BFirebirdAbbrechen);
    knoepfe->addStretch();
    server->addLayout(knoepfe);

    Pbeenden = new QFrame(this);
    Pbeenden->setObjectName(QStringLiteral("Pbeenden"));
    auto* ende = new QVBoxLayout(Pbeenden);
    auto* endeTitel = Text(Pbeenden, QStringLiteral("Beenden"));
    endeTitel->setFont(fett);
    L_Abgeschlossen = Text(Pbeenden, AbgeschlossenText);
    L_Abgeschlossen->setObjectName(QStringLiteral("L_Abgeschlossen"));
    CBstarten = new QCheckBox(QStringLiteral("Korvantis starten"), Pbeenden);
    CBstarten->setObjectName(QStringLiteral("CBstarten"));
    // Only a starting value: Einrichten() sets it again from the result.
    CBstarten->setChecked(true);
    ende->addWidget(endeTitel);
    ende->addWidget(L_Abgeschlossen);
    ende->addWidget(Text(Pbeenden, QStringLiteral("Klicken Sie auf \"Fertigstellen\" um das Setup zu beenden.")));
    ende->addWidget(CBstarten);

    layout->addWidget(PFirebird);
    layout->addWidget(Pbeenden);
    layout->addStretch();

    Timer_FBrunning = new QTimer(this);
    Timer_FBrunning->setObjectName(QStringLiteral("Timer_FBrunning"));
    // Three seconds between two looks at the service. The timer is only prepared here;
    // FirebirdInstallieren() starts it, so nothing is polled before the user asks for the server.
    Timer_FBrunning->setInterval(3000);
    connect(Timer_FBrunning, &QTimer::timeout, this, &TFbeenden::FirebirdPruefen);
    connect(B_FirebirdInstallieren, &QPushButton::clicked, this, &TFbeenden::FirebirdInstallieren);
    connect(BFirebirdAbbrechen, &QPushButton::clicked, this, [this] {
        Timer_FBrunning->stop();
        PFirebird->hide();
        FertigErlauben(true);
    });
}

void TFbeenden::FertigErlauben(bool Erlaubt)
{
    // The flag has to change before the signal, since the wizard answers completeChanged() by
    // calling isComplete(), which reads it.
    fertigErlaubt_ = Erlaubt;
    emit completeChanged();
}

bool TFbeenden::isComplete() const
{
    return fertigErlaubt_;
}

void TFbeenden::Einrichten(const TInstallationsErgebnis& Ergebnis, bool ClientServer)
{
    // Kept for validatePage(), which starts the program from this folder and starts nothing while
    // it is empty.
    zielordner_ = Ergebnis.Zielordner;
    // Success is only a complete installation; otherwise the page names what is missing, and
    // the program is not started from here.
    QString text = AbgeschlossenText;
    if (!Ergebnis.Vollstaendig()) {
        text = QStringLiteral("Installation von  KorvAntis leider nicht erfolgreich!");
        // With nothing listed as missing, the failure sentence stands alone. Two entries A and B
        // add a second line ending in "A, B".
        if (!Ergebnis.Fehlend.isEmpty())
            text += QStringLiteral("\nNicht installiert wurden: ") + Ergebnis.Fehlend.join(QStringLiteral(", "));
    }
    L_Abgeschlossen->setText(text);
    // Disabled as well as unticked, so the user cannot tick it again after an incomplete
    // installation.
    CBstarten->setEnabled(Ergebnis.Vollstaendig());
    CBstarten->setChecked(Ergebnis.Vollstaendig());
    // A failed installation is told first: the database server is offered only to a complete one.
    FirebirdStatusAnzeigen(ClientServer && Ergebnis.Vollstaendig());
}

void TFbeenden::FirebirdStatusAnzeigen(bool ClientServer)
{
    // The service is asked only in the client/server case. ClientServer true without a running
    // service gives warten = true: server panel shown, closing panel hidden, finish locked. A
    // single workstation or a running service turns all three round.
    const bool warten = ClientServer && !FirebirdDienstLaeuft();
    PFirebird->setVisible(warten);
    Pbeenden->setVisible(!warten);
    FertigErlauben(!warten);
}

void TFbeenden::FirebirdInstallieren()
{
    // The plan rests on the state of the distribution's package and on whether the setup runs as
    // root (effective user id 0).
    const TServerInstallation plan =
        FirebirdServerInstallationPlanen(os::distributionPackageState(FirebirdServerPaket), ::geteuid() == 0);
    // Without a command the user gets instructions instead. Timer and button stay as they were, so
    // the button can be pressed again.
    if (plan.Befehl.isEmpty()) {
        ui::DialogService::information(plan.Anweisung);
        return;
    }
    // The package manager works on its own while the page asks the service every few seconds.
    Timer_FBrunning->start();
    // Locked until the process ends or fails to start, so no second package manager is launched
    // beside the first.
    B_FirebirdInstallieren->setEnabled(false);
    serverInstallation_ = new QProcess(this);
    // The output goes to the setup's own output streams instead of piling up unread in the
    // QProcess.
    serverInstallation_->setProcessChannelMode(QProcess::ForwardedChannels);
    // p is captured on its own because the member is cleared here. deleteLater() is needed since
    // the process is still emitting this signal. An exit with code 0 shows nothing: the timer
    // notices the service.
    connect(serverInstallation_, &QProcess::finished, this, [this, p = serverInstallation_](int Code, QProcess::ExitStatus Status) {
        p->deleteLater();
        serverInstallation_ = nullptr;
        B_FirebirdInstallieren->setEnabled(true);
        if (Status != QProcess::NormalExit || Code != 0)
            ui::DialogService::information(FirebirdAnweisungNachFehler());
    });
    connect(serverInstallation_, &QProcess::errorOccurred, this, [this, p = serverInstallation_](QProcess::ProcessError e) {
        // Qt emits finished() after a crash, but not when the program could not be started.
        // Handling the other errors here too would show the message twice after a crash.
        if (e != QProcess::FailedToStart)
            return;
        p->deleteLater();
        serverInstallation_ = nullptr;
        B_FirebirdInstallieren->setEnabled(true);
        ui::DialogService::information(FirebirdAnweisungNachFehler());
    });
    // The first element is the program, the rest are its arguments, passed without a shell: {a, b,
    // c} runs a with b and c.
    serverInstallation_->start(plan.Befehl.first(), plan.Befehl.mid(1));
}

void TFbeenden::FirebirdPruefen()
{
    if (!FirebirdDienstLaeuft())
        return;
    PFirebird->hide();
    Pbeenden->show();
    FertigErlauben(true);
    Timer_FBrunning->stop();
}

// Deleting a QProcess kills what it runs, and as a child of the page it would be deleted with it.
// Taking away the parent lets the object outlive the page.
TFbeenden::~TFbeenden()
{
    // A package manager at work is never killed with the setup: it finishes on its own.
    if (serverInstallation_ && serverInstallation_->state() != QProcess::NotRunning)
        serverInstallation_->setParent(nullptr);
}

bool TFbeenden::validatePage()
{
    // The program runs in its folder, as its shortcuts start it.
    if (CBstarten->isChecked() && CBstarten->isEnabled() && !zielordner_.isEmpty())
        QProcess::startDetached(zielordner_ + u'/' + HauptprogrammName, {}, zielordner_);
    // The page is accepted whether or not the program was started, so the wizard can close.
    return true;
}

} // namespace korv::setup
