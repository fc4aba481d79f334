/*
 * Carries out the installation from the wizard and shows its progress on the page. validatePage()
 * gathers the choices of the folder and tasks pages into one order, runs the engine to its end
 * within the same call and hands the result to the finish page. The engine talks back through
 * TSeitenRueckmeldung, which turns messages and questions into dialogs and steps into the page's
 * bar and log. A refused installation leads back to the folder page.
 */
#include "setup/wizard/Installieren.h"

#include "platform/ui/DialogService.h"
#include "setup/engine/Datenbankserver.h"
#include "setup/engine/Installation.h"
#include "setup/engine/SetupPaket.h"
#include "setup/wizard/Aufgaben.h"
#include "setup/wizard/Beenden.h"
#include "setup/wizard/Ordnerwahl.h"
#include "setup/wizard/SetupAssistent.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace korv::setup {

namespace {

// The engine's messages and questions through the dialog service, its progress on the page.
class TSeitenRueckmeldung : public TSetupRueckmeldung {
public:
    // Keeps a reference to the page and so must not outlive it; validatePage() holds the object on
    // its stack.
    explicit TSeitenRueckmeldung(TFinstallieren& Seite)
        : seite_(Seite)
    {
    }

    void Meldung(const QString& Text) override { ui::DialogService::information(Text); }

    // Builds the button set from the allowed answers and translates the pressed button back.
    // Whatever is not Yes, YesToAll or No comes back as Abbrechen, even if Abbrechen was not among
    // Antworten, so callers have to expect it.
    TAntwort Frage(const QString& Text, const QList<TAntwort>& Antworten, TAntwort Vorgabe) override
    {
        ui::DialogButtons knoepfe;
        for (TAntwort a : Antworten)
            knoepfe |= Knopf(a);
        const ui::DialogButton b = ui::DialogService::ask(Text, knoepfe, ui::DialogKind::Confirmation, {}, Knopf(Vorgabe));
        switch (b) {
        case ui::DialogButton::Yes: return TAntwort::Ja;
        case ui::DialogButton::YesToAll: return TAntwort::JaAlle;
        case ui::DialogButton::No: return TAntwort::Nein;
        default: return TAntwort::Abbrechen;
        }
    }

    void Fortschritt(int Schritte) override
    {
        QProgressBar* pb = seite_.PB_Installation;
        // Wraps round past the end: with the range 0 to 100, 98 plus 5 gives 103 % 101 = 2.
        // Without the modulo, QProgressBar would ignore a value beyond its maximum.
        pb->setValue((pb->value() + Schritte) % (pb->maximum() + 1));
    }
    void FortschrittSetzen(int Wert) override { seite_.PB_Installation->setValue(Wert); }
    void Kopiert(const QString& Zeile) override { seite_.M1->appendPlainText(Zeile); }

private:
    static ui::DialogButton Knopf(TAntwort a)
    {
        switch (a) {
        case TAntwort::Ja: return ui::DialogButton::Yes;
        case TAntwort::JaAlle: return ui::DialogButton::YesToAll;
        case TAntwort::Nein: return ui::DialogButton::No;
        case TAntwort::Abbrechen: break;
        }
        return ui::DialogButton::Cancel;
    }
    TFinstallieren& seite_;
};

} // namespace

TFinstallieren::TFinstallieren(TFsetup* Assistent)
    : QWizardPage(Assistent)
    , assistent_(Assistent)
{
    setObjectName(QStringLiteral("TFinstallieren"));
    setTitle(QStringLiteral("Installation durchführen"));
    setSubTitle(QStringLiteral("Das Setup ist jetzt bereit Korvantis auf Ihrem Computer zu installieren"));
    // Once a commit page has been passed, the wizard offers no way back to it, so the installation
    // is not run a second time from there.
    setCommitPage(true);
    auto* layout = new QVBoxLayout(this);
    M1 = new QPlainTextEdit(this);
    M1->setObjectName(QStringLiteral("M1"));
    M1->setReadOnly(true);
    PB_Installation = new QProgressBar(this);
    PB_Installation->setObjectName(QStringLiteral("PB_Installation"));
    PB_Installation->setRange(0, 100);
    PB_Installation->hide();
    RB_FirebirdEmbedded = new QRadioButton(QStringLiteral("Einplatz-Version"), this);
    RB_FirebirdEmbedded->setObjectName(QStringLiteral("RB_FirebirdEmbedded"));
    RB_FirebirdServer = new QRadioButton(
        QStringLiteral("Client-/Server Mehrplatzversion (darauf kann später jederzeit umgestellt werden.)"), this);
    RB_FirebirdServer->setObjectName(QStringLiteral("RB_FirebirdServer"));
    RB_FirebirdServer->setEnabled(false);
    layout->addWidget(M1);
    layout->addWidget(PB_Installation);
    layout->addWidget(RB_FirebirdEmbedded);
    layout->addWidget(RB_FirebirdServer);

    // The server comes from the distribution's packages: offered when they hold it.
    serverVerfuegbar_ = FirebirdServerVerfuegbar();
    (serverVerfuegbar_ ? RB_FirebirdServer : RB_FirebirdEmbedded)->setChecked(true);
    // Connected after the initial choice, so the preset brings up no message. Choosing the server
    // without packages for it ticks the other button, which calls this handler again with an =
    // false and ends there.
    connect(RB_FirebirdServer, &QRadioButton::toggled, this, [this](bool an) {
        if (!an || serverVerfuegbar_)
            return;
        ui::DialogService::information(FirebirdNichtEnthaltenMeldung());
        RB_FirebirdEmbedded->setChecked(true);
    });
}

bool TFinstallieren::validatePage()
{
    TInstallationsAuftrag auftrag;
    auftrag.PaketOrdner = PaketOrdner(assistent_->SetupOrdner());
    auftrag.Zielordner = assistent_->Ordner->GewaehlterOrdner();
    auftrag.DesktopIcon = assistent_->Aufgaben->CBdesktopIcon->isChecked();
    auftrag.StartmenueEintrag = assistent_->Aufgaben->CBstartmenueEintrag->isChecked();
    auftrag.NurUpdate = assistent_->Aufgaben->CBnurEXE->isChecked();
    auftrag.ClientServer = RB_FirebirdServer->isChecked();

    // Override cursors stack up in Qt, so this one needs its one restoreOverrideCursor(), done
    // before either way out below.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    assistent_->KnoepfeSperren(true);
    // A repeated attempt starts over at 5; the Fortschritt(3) below then brings the bar to 8.
    PB_Installation->setValue(5);
    PB_Installation->show();
    TSeitenRueckmeldung rueckmeldung(*this);
    rueckmeldung.Fortschritt(3);
    TInstallation installation(auftrag, rueckmeldung, assistent_->Log());
    const TInstallationsErgebnis ergebnis = installation.InstallationDurchfuehren();
    assistent_->KnoepfeSperren(false);
    QApplication::restoreOverrideCursor();

    // Only a refused run stops here. One that ran but is incomplete goes on to the finish page,
    // where Einrichten() names what is missing.
    if (!ergebnis.Installiert) {
        // Back to the folder page, once this page's button has done its work.
        QTimer::singleShot(0, assistent_, [w = assistent_] {
            // Relies on the folder page having a lower id than the pages after it. As
            // validatePage() returned false, the commit page has not been passed and back() still
            // works.
            while (w->currentId() > TFsetup::SeiteOrdner)
                w->back();
            w->Ordner->Eordner->setFocus();
        });
        return false;
    }
    // Has to happen before returning true, since the finish page needs its text, panel and start
    // choice when it opens.
    assistent_->Beenden->Einrichten(ergebnis, auftrag.ClientServer);
    return true;
}

} // namespace korv::setup
