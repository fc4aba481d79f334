// Checks of a window's look: place, captions and overlapping controls.
#include "tests/support/Fensterpruefung.h"

#include "tests/support/Bedienung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <functional>

namespace korv::test {

namespace {

// Fault lines name widgets by this. The class name steps in where no object name is set, so an
// unnamed widget can still be recognised.
QString Name(const QWidget* w)
{
    QString n = w->objectName();
    if (n.isEmpty())
        n = QString::fromLatin1(w->metaObject()->className());
    return n;
}

// Climbs from the widget to the window and collects the object names on the way, leaving out
// unnamed widgets and Qt's own "qt_" helpers. An edit "Ort" in an unnamed panel of the group
// "Adresse" in window "Kunde" gives "Kunde/Adresse/Ort". An unnamed widget below a named one gets
// the path of that ancestor; where no name was collected, Name(w) follows the window's name.
QString Pfad(const QWidget* Fenster, const QWidget* w)
{
    QStringList Teile;
    for (const QWidget* p = w; p && p != Fenster; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith(QLatin1String("qt_")))
            Teile.prepend(p->objectName());
    return Name(Fenster) + u'/' + (Teile.isEmpty() ? Name(w) : Teile.join(u'/'));
}

// Controls whose children are parts of the control, not controls of their own.
bool IstEinzelControl(const QWidget* w)
{
    // Must come before the list below: QScrollArea is a QAbstractScrollArea too, and counted as a
    // single control its content would not be walked or checked.
    if (qobject_cast<const QScrollArea*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w)
        || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractScrollArea*>(w)
        || qobject_cast<const QCalendarWidget*>(w) || qobject_cast<const QProgressBar*>(w)
        || qobject_cast<const QMenuBar*>(w) || qobject_cast<const QToolBar*>(w)
        || qobject_cast<const QStatusBar*>(w) || qobject_cast<const QTabBar*>(w);
}

// The visible child widgets of a container (the content of a scroll area stands for it).
QList<QWidget*> SichtbareKinder(const QWidget* w)
{
    QList<QWidget*> Kinder;
    // The direct children of a scroll area are its viewport and scroll bars, so the content widget
    // is taken instead.
    if (auto* s = qobject_cast<const QScrollArea*>(w)) {
        if (s->widget() && s->widget()->isVisible())
            Kinder << s->widget();
        return Kinder;
    }
    // Dialogs owned by the window are children as well, but windows of their own, hence
    // isWindow(). Pages of a tab widget that are not in front are not visible and drop out here,
    // which is why FehlerAufAllenSeiten has to bring each one to the front.
    for (QObject* o : w->children())
        if (auto* k = qobject_cast<QWidget*>(o); k && !k->isWindow() && k->isVisible())
            Kinder << k;
    return Kinder;
}

// Walks the window's visible widgets, controls and containers.
void Besuchen(const QWidget* w, const std::function<void(const QWidget*)>& f)
{
    // A container is reported before its content, and the starting widget itself is not passed to
    // f.
    for (QWidget* k : SichtbareKinder(w)) {
        f(k);
        if (!IstEinzelControl(k))
            Besuchen(k, f);
    }
}

QString OhneKuerzelFensterpruefung(QString t)
{
    // A doubled ampersand stands for a visible one, so it is parked as character 1 while the
    // single ones, which only mark the shortcut key, are removed: "&Laden && Ende" becomes "Laden
    // & Ende".
    t.replace(QLatin1String("&&"), QString(QChar(0x1)));
    t.remove(u'&');
    t.replace(QChar(0x1), u'&');
    return t;
}

// A caption with line breaks needs only the width of its longest line, not the sum of them.
int TextBreite(const QFontMetrics& fm, const QString& Text)
{
    int b = 0;
    for (const QString& Zeile : Text.split(u'\n'))
        b = std::max(b, fm.horizontalAdvance(Zeile));
    return b;
}

} // namespace

QStringList FensterPlatzFehler(const QWidget* Fenster)
{
    QStringList f;
    // The frame counts, not just the client area, so a title bar pushed off the screen is a fault
    // too.
    const QRect Aussen = Fenster->frameGeometry();
    QScreen* s = QGuiApplication::screenAt(Aussen.center());
    // No screen lies under the centre of a window placed far outside; it is then measured against
    // the primary one. With no screen at all the area stays empty, contains nothing, and the
    // window is reported.
    if (!s)
        s = QGuiApplication::primaryScreen();
    const QRect Bereich = s ? s->availableGeometry() : QRect();
    if (!Bereich.contains(Aussen))
        f << QStringLiteral("%1: Fenster (%2,%3 %4x%5) nicht im Arbeitsbereich (%6,%7 %8x%9)")
                 .arg(Name(Fenster))
                 .arg(Aussen.x())
                 .arg(Aussen.y())
                 .arg(Aussen.width())
                 .arg(Aussen.height())
                 .arg(Bereich.x())
                 .arg(Bereich.y())
                 .arg(Bereich.width())
                 .arg(Bereich.height());
    return f;
}

QStringList BeschriftungsFehler(const QWidget* Fenster)
{
    QStringList f;
    auto Fehler = [&](const QWidget* w, const QString& Text, int Noetig, int Da) {
        f << QStringLiteral("%1: \"%2\" braucht %3 Punkte, hat %4").arg(Pfad(Fenster, w), Text).arg(Noetig).arg(Da);
    };
    Besuchen(Fenster, [&](const QWidget* w) {
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<const QLabel*>(w)) {
            // A wrapping label can continue on the next line and a picture label shows no text, so
            // one-line width says nothing about either.
            if (l->text().trimmed().isEmpty() || l->wordWrap() || !l->pixmap().isNull())
                return;
            QString Text = l->text();
            // Measured as it stands, the markup would count as caption width; the document reduces
            // it to the text a person reads. AutoText is decided by Qt::mightBeRichText.
            if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(Text))) {
                QTextDocument d;
                d.setHtml(Text);
                Text = d.toPlainText();
            } else if (l->buddy()) {
                // QLabel treats the ampersand as a shortcut mark only when it has a buddy;
                // otherwise it is drawn and must be measured.
                Text = OhneKuerzelFensterpruefung(Text);
            }
            const int Noetig = TextBreite(fm, Text);
            // The margin lies on both sides: a contents width of 100 with margin 3 leaves 94, so a
            // text of 95 is a fault.
            const int Da = l->contentsRect().width() - 2 * std::max(0, l->margin());
            if (Noetig > Da)
                Fehler(w, Text, Noetig, Da);
        } else if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
            const QString Text = OhneKuerzelFensterpruefung(b->text());
            if (Text.trimmed().isEmpty())
                return;
            // The style tells how much room remains for the caption beside the frame or the check
            // mark. Tool buttons are not asked this way; they get their own rectangle less 2
            // points on each side, so 80 wide leaves 76.
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = Text;
            QStyle::SubElement Inhalt = QStyle::SE_PushButtonContents;
            if (qobject_cast<const QCheckBox*>(b))
                Inhalt = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<const QRadioButton*>(b))
                Inhalt = QStyle::SE_RadioButtonContents;
            else if (qobject_cast<const QToolButton*>(b))
                o.rect = b->rect().adjusted(2, 2, -2, -2);
            const QRect r = qobject_cast<const QToolButton*>(b) ? o.rect : b->style()->subElementRect(Inhalt, &o, b);
            int Noetig = TextBreite(fm, Text);
            // Icon and text share the room: a 16 point icon adds 20 to the need.
            if (!b->icon().isNull())
                Noetig += b->iconSize().width() + 4;
            if (Noetig > r.width())
                Fehler(w, Text, Noetig, r.width());
        } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
            const QString Text = OhneKuerzelFensterpruefung(g->title());
            // Allows 16 points besides the title and 20 more for a check box: a title of 100 on a
            // checkable group needs 136.
            const int Noetig = TextBreite(fm, Text) + 16 + (g->isCheckable() ? 20 : 0);
            if (!Text.trimmed().isEmpty() && Noetig > g->width())
                Fehler(w, Text, Noetig, g->width());
        } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
            // Two separate faults: a caption too wide for its own tab, and tabs that together
            // exceed the bar, such as three of 90 in a bar of 250. Hidden tabs count for neither.
            int Summe = 0;
            for (int i = 0; i < t->count(); ++i) {
                if (!t->isTabVisible(i))
                    continue;
                const QString Text = OhneKuerzelFensterpruefung(t->tabText(i));
                const QRect r = t->tabRect(i);
                Summe += r.width();
                if (TextBreite(fm, Text) > r.width() - 4)
                    Fehler(w, Text, TextBreite(fm, Text), r.width() - 4);
            }
            if (Summe > t->width())
                f << QStringLiteral("%1: Reiter brauchen %2 Punkte, die Reiterzeile hat %3")
                         .arg(Pfad(Fenster, w))
                         .arg(Summe)
                         .arg(t->width());
        }
    });
    return f;
}

QStringList UeberlappungsFehler(const QWidget* Fenster)
{
    QStringList f;
    std::function<void(const QWidget*)> Behaelter = [&](const QWidget* p) {
        const QList<QWidget*> Kinder = SichtbareKinder(p);
        // Scrolled content is meant to be larger than its view, so reaching out of a scroll area
        // is no fault.
        const bool Rollbar = qobject_cast<const QScrollArea*>(p) != nullptr;
        for (qsizetype i = 0; i < Kinder.size(); ++i) {
            const QRect a = Kinder[i]->geometry();
            if (!Rollbar && !p->rect().contains(a))
                f << QStringLiteral("%1 ragt aus %2 heraus (%3,%4 %5x%6 in %7x%8)")
                         .arg(Pfad(Fenster, Kinder[i]), Pfad(Fenster, p))
                         .arg(a.x())
                         .arg(a.y())
                         .arg(a.width())
                         .arg(a.height())
                         .arg(p->width())
                         .arg(p->height());
            // Starting after i reports each pair once. Siblings share the parent's coordinates, so
            // their rectangles compare directly; controls that merely touch do not intersect.
            for (qsizetype j = i + 1; j < Kinder.size(); ++j)
                if (a.intersects(Kinder[j]->geometry()))
                    f << QStringLiteral("%1 und %2 liegen übereinander")
                             .arg(Pfad(Fenster, Kinder[i]), Pfad(Fenster, Kinder[j]));
        }
        for (QWidget* k : Kinder)
            if (!IstEinzelControl(k))
                Behaelter(k);
    };
    Behaelter(Fenster);
    return f;
}

QStringList DarstellungsFehler(const QWidget* Fenster)
{
    return FensterPlatzFehler(Fenster) + BeschriftungsFehler(Fenster) + UeberlappungsFehler(Fenster);
}

QStringList FehlerAufAllenSeiten(QWidget* Fenster)
{
    // The page in front at the start is checked here, so the loop below skips it.
    QStringList f = DarstellungsFehler(Fenster);
    std::function<void(QWidget*)> Seiten = [&](QWidget* w) {
        for (QTabWidget* pc : w->findChildren<QTabWidget*>()) {
            if (!pc->isVisible())
                continue;
            const int Vorher = pc->currentIndex();
            for (int i = 0; i < pc->count(); ++i) {
                if (i == Vorher || !pc->isTabEnabled(i) || !pc->isTabVisible(i))
                    continue;
                QTabBar* Leiste = pc->tabBar();
                // Applies the style to the bar before the tab rectangles are read, since it
                // affects their size.
                Leiste->ensurePolished();
                if (!Leiste->tabRect(i).isValid())
                    continue;
                Klicken(Leiste, Leiste->tabRect(i).center());
                if (pc->currentIndex() != i)
                    continue; // a page that may not be left now stays
                // Faults outside the pages show up again with every tab; each line is kept once.
                for (const QString& z : DarstellungsFehler(Fenster))
                    if (!f.contains(z))
                        f << z;
            }
            // Vorher is -1 for a control without a current page, which leaves nothing to go back
            // to.
            if (pc->currentIndex() != Vorher && Vorher >= 0)
                Klicken(pc->tabBar(), pc->tabBar()->tabRect(Vorher).center());
        }
    };
    Seiten(Fenster);
    return f;
}

QList<QWidget*> SichtbareFenster()
{
    QList<QWidget*> l;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->isVisible() && t->windowType() != Qt::Popup && t->windowType() != Qt::ToolTip)
            l << t;
    return l;
}

QList<QPointer<QWidget>> NeueFenster(const QList<QWidget*>& Vorher)
{
    // A QPointer turns null when its window is destroyed, so a caller can still test an entry
    // after the window has closed.
    QList<QPointer<QWidget>> Neu;
    for (QWidget* t : SichtbareFenster())
        if (!Vorher.contains(t))
            Neu << t;
    return Neu;
}

} // namespace korv::test
