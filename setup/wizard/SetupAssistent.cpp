/*
 * Builds the wizard from its six pages, names its buttons and settles what each way of leaving
 * does. The constructor fixes the update mode before it makes the pages, because the welcome page
 * asks for it while it is being built. From then on QWizard turns the pages and SeiteGezeigt()
 * follows each change. reject() and closeEvent() both go by the current page, the running search
 * and whether the buttons are locked; they stop a search only through SuchAbbruch, which the
 * search has to look at itself.
 */
#include "setup/wizard/SetupAssistent.h"

#include "platform/ui/DialogService.h"
#include "setup/engine/SetupPaket.h"
#include "setup/wizard/Aufgaben.h"
#include "setup/wizard/Beenden.h"
#include "setup/wizard/Installieren.h"
#include "setup/wizard/Lizenz.h"
#include "setup/wizard/Ordnerwahl.h"
#include "setup/wizard/Willkommen.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>

namespace korv::setup {

namespace {

// The parts are separated by "\r"; the message box of the real dialogs has "\n" in those places,
// so a comparison with the shown text must use that.
const QString AbbrechenFrage = QStringLiteral("Wenn Sie jetzt das Setup verlassen, wird Korvantis nicht auf Ihrem Computer "
                                              "installiert.")
                               + QStringLiteral("\r")
                               + QStringLiteral("Sie können es aber zu einem beliebigen späteren Zeitpunkt erneut ausführen.")
                               + QStringLiteral("\r") + QStringLiteral("Möchten Sie das Setup jetzt verlassen?");

} // namespace

// Needs a running QGuiApplication, as every QPixmap does. All coordinates are fixed for 164 x 314
// pixels: the wheels, radius 30 around x = 45 and x = 122, reach from 15 to 152 and so stay inside
// the width even with the 5 pixel pen.
QPixmap Seitenbild()
{
    // Two wheels and a frame on an evening sky: drawn here rather than shipped as a file.
    QPixmap bild(164, 314);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient himmel(0, 0, 0, 314);
    himmel.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    himmel.setColorAt(1, QColor(0xf2, 0xa6, 0x5a));
    p.fillRect(bild.rect(), himmel);
    p.setPen(QPen(QColor(0x20, 0x20, 0x20), 5));
    p.drawEllipse(QPointF(45, 230), 30, 30);
    p.drawEllipse(QPointF(122, 230), 30, 30);
    p.drawPolyline(QPolygonF({QPointF(45, 230), QPointF(75, 185), QPointF(112, 185), QPointF(122, 230)}));
    p.drawLine(QPointF(75, 185), QPointF(88, 230));
    p.drawLine(QPointF(88, 230), QPointF(112, 185));
    p.setPen(Qt::white);
    QFont schrift = p.font();
    schrift.setPointSize(15);
    schrift.setBold(true);
    p.setFont(schrift);
    p.drawText(QRect(0, 40, 164, 40), Qt::AlignCenter, QStringLiteral("Korvantis"));
    return bild;
}

// The parameter is moved into setupOrdner_ first, so the update mode and the log must read the
// member. This relies on setupOrdner_ being declared before the other two in the class.
TFsetup::TFsetup(QString SetupOrdner, QWidget* Parent)
    : QWizard(Parent)
    , setupOrdner_(std::move(SetupOrdner))
    , updateModus_(setup::UpdateModus(setupOrdner_))
    , log_(setupOrdner_)
{
    setObjectName(QStringLiteral("Fwillkommen"));
    setWindowTitle(QStringLiteral("Setup - Korvantis"));
    setWizardStyle(QWizard::ModernStyle);
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::NoBackButtonOnLastPage | QWizard::NoCancelButtonOnLastPage);
    setButtonText(QWizard::NextButton, QStringLiteral("weiter"));
    setButtonText(QWizard::BackButton, QStringLiteral("zurück"));
    setButtonText(QWizard::CancelButton, QStringLiteral("abbrechen"));
    setButtonText(QWizard::FinishButton, QStringLiteral("fertig stellen"));
    setButtonText(QWizard::CommitButton, QStringLiteral("installieren"));
    // The object names are how the tests find the buttons; the captions can change without
    // touching them.
    button(QWizard::NextButton)->setObjectName(QStringLiteral("Bweiter"));
    button(QWizard::BackButton)->setObjectName(QStringLiteral("bzurueck"));
    button(QWizard::CancelButton)->setObjectName(QStringLiteral("Babbrechen"));
    button(QWizard::FinishButton)->setObjectName(QStringLiteral("Bfertig"));
    button(QWizard::CommitButton)->setObjectName(QStringLiteral("Binstallieren"));

    Willkommen = new TFwillkommen(this);
    Lizenz = new TFLizenz(this);
    Ordner = new TFordner(this);
    Aufgaben = new TFaufgaben(this);
    Installieren = new TFinstallieren(this);
    Beenden = new TFbeenden(this);
    // Unless a page overrides nextId(), QWizard goes on to the next higher id, so the order of the
    // enum Seite is the order of the pages.
    setPage(SeiteWillkommen, Willkommen);
    setPage(SeiteLizenz, Lizenz);
    setPage(SeiteOrdner, Ordner);
    setPage(SeiteAufgaben, Aufgaben);
    setPage(SeiteInstallieren, Installieren);
    setPage(SeiteBeenden, Beenden);
    setStartId(SeiteWillkommen);
    const QPixmap bild = Seitenbild();
    Willkommen->setPixmap(QWizard::WatermarkPixmap, bild);
    Beenden->setPixmap(QWizard::WatermarkPixmap, bild);
    connect(this, &QWizard::currentIdChanged, this, &TFsetup::SeiteGezeigt);
}

void TFsetup::SeiteGezeigt(int Id)
{
    setWindowTitle(Id == SeiteBeenden ? QStringLiteral("Installation beenden") : QStringLiteral("Setup - Korvantis"));
    // Done here and not left to initializePage(), which QWizard calls only on the way forward:
    // this also runs when the user comes back with "zurück".
    if (Id == SeiteAufgaben)
        Aufgaben->Anzeigen();
}

// The state of the cancel button doubles as the lock that reject() checks, so it has to stay in
// this list.
void TFsetup::KnoepfeSperren(bool Gesperrt)
{
    for (QWizard::WizardButton b : {QWizard::BackButton, QWizard::NextButton, QWizard::CommitButton, QWizard::CancelButton})
        button(b)->setEnabled(!Gesperrt);
}

void TFsetup::reject()
{
    if (currentId() == SeiteBeenden) {
        QWizard::reject();
        return;
    }
    // The wizard stays open: the first "abbrechen" ends the search, and only another one after
    // that brings the question.
    if (Ordner->SucheLaeuft()) {
        SuchAbbruch = true;
        return;
    }
    // Esc gets here without the button, so disabling the button alone would not keep it from
    // ending a locked wizard.
    if (!button(QWizard::CancelButton)->isEnabled())
        return;
    SuchAbbruch = true;
    // "Nein" is the default, so a hasty Enter keeps the wizard. The base class is called on "Ja"
    // because it closes without asking again.
    if (ui::DialogService::ask(AbbrechenFrage, ui::DialogButton::Yes | ui::DialogButton::No, ui::DialogKind::Confirmation,
                               {}, ui::DialogButton::No)
        == ui::DialogButton::Yes)
        QWizard::reject();
}

void TFsetup::closeEvent(QCloseEvent* Ereignis)
{
    // Ignored first, since the inherited handler would call reject() and ask; the branches below
    // decide instead.
    Ereignis->ignore();
    SuchAbbruch = true;
    if (currentId() == SeiteWillkommen || currentId() == SeiteBeenden) {
        QWizard::reject();
        return;
    }
    // With the buttons locked nothing happens, and during a search the click has only set the
    // abort flag.
    if (button(QWizard::BackButton)->isEnabled() && !Ordner->SucheLaeuft())
        back();
}

} // namespace korv::setup
