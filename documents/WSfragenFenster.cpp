/*
 * Builds or reuses one checklist window and fills it with the questions handed in. Fensterzeigen
 * works out the place from the calling form and asks FensterRegister for the open window, or a new
 * one. It then replaces the entries and brings the window to the front. The place reaches the
 * private constructor alone, so an open window is not moved. Schliessen finds the window through
 * the same register.
 */
#include "documents/WSfragenFenster.h"

#include "controls/FensterRegister.h"
#include "controls/binding/Eingabehilfen.h"
#include "core/Log.h"
#include "platform/ui/CheckListBox.h"
#include "shell/datenfenster/Tastatur.h"

#include <QKeyEvent>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace korv {

namespace {
constexpr int HilfeKontextFragen = 660;
}

TF_WSfragen::TF_WSfragen(const QRect& Platz)
{
    setObjectName(u"F_WSfragen"_s);
    setWindowTitle(u"Fragen und Hinweise"_s);
    // A reminder beside the document: on top, closed by its close button or Esc.
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    // Closing destroys the window, so a pointer got from Fensterzeigen holds only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    CLB_Fragen = new ui::CheckListBox(this);
    CLB_Fragen->setObjectName(u"CLB_Fragen"_s);
    l->addWidget(CLB_Fragen);
    setGeometry(Platz);
    FensterMonitorSetzen(this);
}

TF_WSfragen* TF_WSfragen::Fensterzeigen(QWidget* Form, int HauptDBG_Top, const QStringList& SLFragen)
{
    const QRect g = Form ? Form->frameGeometry() : QRect();
    LogZeileSchreiben(u"F_WSfragen.Fensterzeigen 1   HauptDBG_Top:"_s + QString::number(HauptDBG_Top)
                          + u"  (Herkunfts-)Form.Top:"_s + QString::number(g.top()),
                      true, 0);
    // A form at left 100, top 50, 1200 wide and 800 high, with HauptDBG_Top 150, gives left 700,
    // top 200, width 580 and height 630: 20 pixels stay free at the right and at the bottom.
    const QRect Platz(g.left() + g.width() - 600, g.top() + HauptDBG_Top, 580, g.height() - HauptDBG_Top - 20);
    LogZeileSchreiben(u"F_WSfragen.Fensterzeigen 2   Rect top:"_s + QString::number(Platz.top()) + u"  Rect left:"_s
                          + QString::number(Platz.left()) + u"  Rect height:"_s + QString::number(Platz.height())
                          + u"  Rect width:"_s + QString::number(Platz.width()),
                      true, 0);
    LogZeileSchreiben(u"F_WSfragen.Fensterzeigen 3   HerkunftsPunkt.X:"_s + QString::number(g.left() + g.width())
                          + u"  HerkunftsPunkt.Y:"_s + QString::number(HauptDBG_Top + g.top()),
                      true, 0);
    TF_WSfragen* f = FensterRegister::OffenOderNeu<TF_WSfragen>([&Platz] { return new TF_WSfragen(Platz); });
    // Brings an open checklist back from the minimised or maximised state before it is shown.
    f->setWindowState(Qt::WindowNoState);
    f->CLB_Fragen->setItems(SLFragen);
    f->show();
    f->raise();
    return f;
}

void TF_WSfragen::Schliessen()
{
    if (TF_WSfragen* f = FensterRegister::Offen<TF_WSfragen>())
        f->close();
}

void TF_WSfragen::keyPressEvent(QKeyEvent* Event)
{
    if (HilfeTasteAuswerten(Event, HilfeKontextFragen))
        return;
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}

} // namespace korv
