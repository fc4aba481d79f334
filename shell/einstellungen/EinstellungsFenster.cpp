/*
 * Handles what a settings window does between opening and closing. NachVorn brings it to the
 * front, the help menu leads to the version text and the help page, and BabbrechenClick takes the
 * same path as the title bar's close button, because close() also ends in closeEvent. There
 * EinstellungenWurdenBearbeitet decides whether the user is asked first; only an accepted close
 * deletes the window.
 */
#include "shell/einstellungen/EinstellungsFenster.h"

#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "platform/ui/DialogService.h"
#include "shell/dialoge/Suchergebnis.h"

#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace korv {

TEinstellungsFenster::TEinstellungsFenster(const QString& Thema, int HilfeKontext)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , Thema_(Thema)
    , HilfeKontext_(HilfeKontext)
{
    // An accepted close also deletes the object, so the window has to live on the heap and a plain
    // pointer to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
}

void TEinstellungsFenster::HilfeMenueAnlegen(QLayout* Layout, bool MitF1)
{
    auto* MM = new QMenuBar(this);
    MM->setObjectName(u"MM"_s);
    QMenu* Hilfe = MM->addMenu(u"Hilfe"_s);
    QAction* Version = Hilfe->addAction(u"Programmversion"_s);
    Version->setObjectName(u"Programmversion1"_s);
    QAction* OnlineHilfe = Hilfe->addAction(u"Korvantis Hilfe"_s);
    OnlineHilfe->setObjectName(u"OnlineHilfe1"_s);
    if (MitF1) {
        OnlineHilfe->setShortcut(Qt::Key_F1);
        // F1 works only while this window is the active one.
        OnlineHilfe->setShortcutContext(Qt::WindowShortcut);
    }
    connect(Version, &QAction::triggered, this, [this] { Programmversion1Click(); });
    connect(OnlineHilfe, &QAction::triggered, this, [this] { OnlineHilfe1Click(); });
    Layout->setMenuBar(MM);
}

void TEinstellungsFenster::NachVorn(QWidget* ErsterFokus)
{
    // Clears only these two bits, before show(), so that a first display is in normal size too.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
    if (!isVisible()) {
        show();
        if (ErsterFokus)
            ErsterFokus->setFocus();
    }
    raise();
    activateWindow();
}

void TEinstellungsFenster::BabbrechenClick()
{
    close();
}

void TEinstellungsFenster::Programmversion1Click()
{
    ui::DialogService::information(ProgrammVersion());
}

void TEinstellungsFenster::OnlineHilfe1Click()
{
    // The hook may be unset; the menu entry then does nothing.
    if (HilfeKontextZeigen)
        HilfeKontextZeigen(HilfeKontext_);
}

void TEinstellungsFenster::closeEvent(QCloseEvent* Event)
{
    TActionQuelle AQ = AQ_ohneZiel;
    if (EinstellungenWurdenBearbeitet && !AenderungenVerwerfenFragen(Thema_, nullptr, nullptr, AQ, nullptr)) {
        // An ignored event keeps the window open with its edits, and WA_DeleteOnClose does not
        // apply.
        Event->ignore();
        return;
    }
    LogZeileSchreiben(objectName() + u".close 1"_s, true, 1);
    Event->accept();
}

void TEinstellungsFenster::resizeEvent(QResizeEvent* Event)
{
    QWidget::resizeEvent(Event);
    // Size changes before the window is visible leave its position alone.
    if (isVisible())
        FensterPositionieren(this);
}

} // namespace korv
