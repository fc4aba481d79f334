// The scrolled content of a window larger than its screen.
#include "shell/datenfenster/Rollbereich.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace korv {

namespace {

const char* const RollbarMerkmal = "korvInhaltRollbar";

// The room the content needs: the width the form was laid out for (the controls on its panels
// are placed by hand up to it), and the height its layout needs at least, or else the corner of
// the farthest control placed by hand.
QSize Bedarf(const QWidget* Fenster, const QWidget* Menue)
{
    const QSize Entwurf = Fenster->property(EntwurfsGroesseMerkmal).toSize();
    if (const QLayout* l = Fenster->layout())
        return QSize(std::max(Entwurf.width(), l->minimumSize().width()), l->minimumSize().height());
    QRect r;
    for (const QObject* o : Fenster->children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && w != Menue && !w->isWindow() && !w->isHidden())
            r = r.united(w->geometry());
    return QSize(r.right() + 1, r.bottom() + 1).expandedTo(Entwurf.isValid() ? Entwurf : QSize(0, 0));
}

} // namespace

bool InhaltRollbarMachen(QWidget* Fenster)
{
    if (!Fenster || Fenster->property(RollbarMerkmal).toBool())
        return false;
    const QScreen* s = Fenster->screen() ? Fenster->screen() : QGuiApplication::primaryScreen();
    if (!s)
        return false;
    const QRect Bereich = s->availableGeometry();
    // The frame as far as the window system told it; a usual title bar and border until then.
    const QSize Rahmen = Fenster->frameGeometry().size() - Fenster->size();
    const int RandB = Rahmen.width() > 0 ? Rahmen.width() : 8;
    const int RandH = Rahmen.height() > 0 ? Rahmen.height() : 32;

    QLayout* Layout = Fenster->layout();
    QWidget* Menue = Layout ? Layout->menuBar() : nullptr;
    if (!Menue)
        for (QObject* o : Fenster->children())
            if (auto* m = qobject_cast<QMenuBar*>(o))
                Menue = m;
    const QSize Noetig = Bedarf(Fenster, Menue);
    // Room enough on the screen, and in the window as it is now (a window docked beside the
    // cockpit may have been made narrower than it was laid out).
    const QSize Platz = QSize(Bereich.width() - RandB, Bereich.height() - RandH)
                            .boundedTo(Fenster->isVisible() ? Fenster->size() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    if (Noetig.width() <= Platz.width() && Noetig.height() <= Platz.height())
        return false;
    Fenster->setProperty(RollbarMerkmal, true);

    auto* Inhalt = new QWidget;
    Inhalt->setObjectName(Fenster->objectName() + QStringLiteral("_Inhalt"));
    const int MenueHoehe = Menue && !Layout ? Menue->height() : 0;
    if (Layout) {
        if (Menue)
            Layout->setMenuBar(nullptr);
        // The layout goes over with the controls it places.
        Inhalt->setLayout(Layout);
    }
    const QObjectList Kinder = Fenster->children();
    for (QObject* o : Kinder) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == Menue || w == Inhalt || w->isWindow())
            continue;
        const QRect g = w->geometry();
        const bool Sichtbar = !w->isHidden();
        w->setParent(Inhalt);
        // Controls placed by hand keep their places, the menu bar's height taken off above them.
        if (!Layout)
            w->setGeometry(g.translated(0, -MenueHoehe));
        w->setVisible(Sichtbar);
    }
    if (Layout)
        Inhalt->setMinimumWidth(Noetig.width());
    else
        Inhalt->setMinimumSize(Noetig - QSize(0, MenueHoehe));

    auto* Rolle = new QScrollArea;
    Rolle->setObjectName(Fenster->objectName() + QStringLiteral("_Rollbereich"));
    Rolle->setFrameShape(QFrame::NoFrame);
    Rolle->setWidgetResizable(true);
    Rolle->setWidget(Inhalt);
    auto* Neu = new QVBoxLayout(Fenster);
    Neu->setContentsMargins(0, 0, 0, 0);
    Neu->setSpacing(0);
    if (Menue)
        Neu->setMenuBar(Menue);
    Neu->addWidget(Rolle);
    // The window may now be as small as the screen needs.
    Fenster->setMinimumSize(std::min(Fenster->minimumWidth(), 320), std::min(Fenster->minimumHeight(), 240));
    Fenster->resize(Fenster->size().boundedTo(QSize(Bereich.width() - RandB, Bereich.height() - RandH)));
    return true;
}

} // namespace korv
