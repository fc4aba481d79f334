// The splash window of the start-up.
#include "shell/Startbild.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace korv {

TFStartbild::TFStartbild()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FStartbild"));
    setWindowTitle(QStringLiteral("Korvantis"));
    // An opaque background: a translucent window shows as a black box where no compositing
    // window manager runs.
    setAutoFillBackground(true);
    setFixedSize(409, 160);
    Label1 = new QLabel(QStringLiteral("Korvantis "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setPixelSize(48);
    f.setBold(true);
    f.setItalic(true);
    Label1->setFont(f);
    Label1->setStyleSheet(QStringLiteral("color: green;"));
    PB = new QProgressBar(this);
    PB->setObjectName(QStringLiteral("PB"));
    PB->setRange(0, 25);
    PB->setValue(0);
    PB->setTextVisible(false);
    Lprogress = new QLabel(QStringLiteral("..."), this);
    Lprogress->setObjectName(QStringLiteral("Lprogress"));
    auto* lay = new QVBoxLayout(this);
    lay->addWidget(Label1);
    lay->addWidget(PB);
    lay->addWidget(Lprogress);
    if (const QScreen* s = QGuiApplication::primaryScreen())
        move(s->geometry().center() - rect().center());
    FensterRegister::Anmelden(this, typeid(TFStartbild));
    // It stays on top of everything, so a message of the start-up would be hidden behind it.
    ui::DialogService::stepAsideWhileAsking(this);
}

TFStartbild::~TFStartbild()
{
    FensterRegister::Abmelden(this);
}

void TFStartbild::Schritt(const QString& Text)
{
    const int neu = qMin(PB->maximum(), PB->value() + 1);
    // Maximum and back: the bar shows the new position at once, without animation lag.
    PB->setValue(PB->maximum());
    PB->setValue(neu);
    Lprogress->setText(Text);
    Programm().Start.StartbildProtokoll << Text;
    // Only what changed is painted now: the whole splash with its large title, painted at
    // every step, cost a good part of the start.
    PB->repaint();
    Lprogress->repaint();
    QApplication::processEvents();
}

void TFStartbild::Stand(const QString& Text)
{
    Lprogress->setText(Text);
    Lprogress->repaint();
}

} // namespace korv
