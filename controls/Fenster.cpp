// Window routines: caption, showing, placement against frame and cockpit, locking, questions.
#include "controls/FensterDienste.h"
#include "core/Programm.h"
#include "controls/Fenster.h"

#include "controls/KomponentenIndex.h"

#include "core/FirmenDaten.h"
#include "core/Log.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "controls/ShellZuordnung.h"
#include "platform/ui/DialogService.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QTableView>
#include <QTreeView>
#include <QWidget>

#include <algorithm>

namespace korv {

namespace {

// Shows, places and locks windows and asks before edits are discarded. FensterPositionieren moves
// a window clear of the frame first and then of the cockpit, both through
// FensterNebenFensterSetzen, which computes with outer frames and writes the result back with
// AussenSetzen. This flag is shared by all windows and keeps one placement from starting another
// through the events it raises. The two routines that hold a window in the work area or under the
// frame do not consult it.
bool g_positionieren = false;

// The outer frame of a window as its left, top, width and height.
struct Aussen {
    int left, top, width, height;
};

Aussen AussenVon(const QWidget* w)
{
    const QRect r = w->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
}

// Writes the outer frame back; width and height are turned into the client size Qt sets.
void AussenSetzen(QWidget* w, const Aussen& a)
{
    const QRect alt = w->frameGeometry();
    // move takes the frame's corner, but resize takes the client size. With a frame 816 wide
    // around a client of 800, zusatzB is 16, so an outer width of 700 becomes a resize to 684.
    const int zusatzB = alt.width() - w->width();
    const int zusatzH = alt.height() - w->height();
    if (a.left != alt.x() || a.top != alt.y())
        w->move(a.left, a.top);
    if (a.width != alt.width() || a.height != alt.height())
        w->resize(qMax(0, a.width - zusatzB), qMax(0, a.height - zusatzH));
}

QString WahrText(bool b)
{
    return b ? QStringLiteral("-1") : QStringLiteral("0");
}

QString FormZeile(const QString& kopf, const QWidget* w)
{
    const Aussen a = AussenVon(w);
    return kopf + w->objectName() + QStringLiteral("  top: ") + QString::number(a.top)
           + QStringLiteral("  left: ") + QString::number(a.left) + QStringLiteral("  height: ")
           + QString::number(a.height) + QStringLiteral("  width: ") + QString::number(a.width);
}

// Tests only whether a's left edge lies within b, so callers ask in both orders. With b at 0 and
// 100 wide, a.left counts from 1 to 89; an overlap of ten pixels or less is let pass.
bool UeberlappungX(const Aussen& a, const Aussen& b)
{
    return b.left < a.left && a.left < b.left + b.width - 10;
}

bool UeberlappungY(const Aussen& a, const Aussen& b)
{
    return b.top < a.top && a.top < b.top + b.height - 10;
}

QRect ArbeitsbereichVon(const QWidget* w, const QRect& gegeben)
{
    if (gegeben.isValid())
        return gegeben;
    const QScreen* s = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

QString RahmenTitel(const QString& Firmenname)
{
    QString t = QStringLiteral("Korvantis - ") + Firmenname;
    if (t.size() <= 36)
        return t;
    // Cuts back to a space, so a shortened title ends with one. The prefix has 12 characters, so
    // names of up to 24 fit whole; of a longer name without spaces nothing remains but the prefix.
    while (!t.isEmpty() && (t.size() > 36 || !t.endsWith(QLatin1Char(' '))))
        t.chop(1);
    return t;
}

void RahmenTitelSetzen(QWidget* Rahmen)
{
    if (Rahmen)
        Rahmen->setWindowTitle(RahmenTitel(Programm().FirmenDaten.Firma_Name1));
}

void FormZeigen(QWidget* Fenster, bool Minimiert, const QString& Caption)
{
    if (!Fenster)
        return;
    // Replaces the whole state, so a maximised window returns to normal. Set before show so that a
    // minimised window does not first appear open.
    Fenster->setWindowState(Minimiert ? Qt::WindowMinimized : Qt::WindowNoState);
    if (!Caption.isEmpty())
        Fenster->setWindowTitle(Caption);
    Fenster->show();
}

QRect RechteckImBereich(const QRect& Fenster, const QRect& Bereich)
{
    if (!Bereich.isValid())
        return Fenster;
    QRect r = Fenster;
    // Shrinking must come first, because std::clamp needs a lower limit that is not above the
    // upper one. In an area from 0 with width 1000, right() is 999, so a window 300 wide may start
    // at 700 at most.
    r.setWidth(std::min(r.width(), Bereich.width()));
    r.setHeight(std::min(r.height(), Bereich.height()));
    r.moveLeft(std::clamp(r.left(), Bereich.left(), Bereich.right() - r.width() + 1));
    r.moveTop(std::clamp(r.top(), Bereich.top(), Bereich.bottom() - r.height() + 1));
    return r;
}

void FensterImArbeitsbereichHalten(QWidget* Fenster)
{
    if (!Fenster || !Fenster->isWindow() || Fenster->isMaximized() || Fenster->isFullScreen()
        || Fenster->isMinimized())
        return;
    const QRect Aussen = Fenster->frameGeometry();
    // The window's middle decides between screens; its corner and then the primary screen serve
    // when the middle lies on none.
    QScreen* s = QGuiApplication::screenAt(Aussen.center());
    if (!s)
        s = QGuiApplication::screenAt(Aussen.topLeft());
    if (!s)
        s = QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect Bereich = s->availableGeometry();
    // The frame (title bar and borders) as far as the window system has told it.
    const int RandB = std::max(0, Aussen.width() - Fenster->width());
    const int RandH = std::max(0, Aussen.height() - Fenster->height());
    // Only ever smaller: the window keeps the size it has where the area allows it.
    const QSize Innen = Fenster->size().boundedTo(QSize(Bereich.width() - RandB, Bereich.height() - RandH));
    if (Innen != Fenster->size())
        Fenster->resize(Innen);
    // A window's position is that of its frame: the title bar comes to lie inside the area.
    const QRect Ziel = RechteckImBereich(QRect(Fenster->pos(), Innen + QSize(RandB, RandH)), Bereich);
    if (Ziel.topLeft() != Fenster->pos())
        Fenster->move(Ziel.topLeft());
}

void FensterUnterRahmenHalten(QWidget* Fenster)
{
    QWidget* Rahmen = Fensterdienste().Rahmen();
    if (!Fenster || !Rahmen || Fenster == Rahmen || Fenster == Fensterdienste().Cockpit() || !Rahmen->isVisible()
        || !Fenster->isWindow() || Fenster->windowType() != Qt::Window || Fenster->isMaximized()
        || Fenster->isFullScreen() || Fenster->isMinimized())
        return;
    const QRect R = Rahmen->frameGeometry();
    const QRect F = Fenster->frameGeometry();
    // Only the strip's area counts, and only a window whose top (its title bar) lies behind it.
    if (F.top() < R.top() - 8 || F.top() > R.bottom() || F.right() < R.left() || F.left() > R.right())
        return;
    const QScreen* s = Fenster->screen();
    const QRect Bereich = s ? s->availableGeometry() : QRect();
    // bottom() is the last row inside the strip, hence the + 1. A strip ending at row 99 gives
    // 100, and a window whose frame starts at 40 is moved down by 60.
    const int Oben = R.bottom() + 1;
    const int RandH = std::max(0, F.height() - Fenster->height());
    int Hoehe = Fenster->height();
    // With Oben 100, RandH 30 and the area ending at 800, a client height of 700 is cut to 670.
    // The minimum height takes precedence, so the window may still reach below the area.
    if (Bereich.isValid() && Oben + RandH + Hoehe > Bereich.bottom() + 1)
        Hoehe = std::max(Fenster->minimumHeight(), Bereich.bottom() + 1 - Oben - RandH);
    if (Hoehe != Fenster->height())
        Fenster->resize(Fenster->width(), Hoehe);
    Fenster->move(Fenster->pos().x(), Fenster->pos().y() + Oben - F.top());
}

void FensterPositionieren(QWidget* Fenster, const QRect& Arbeitsbereich)
{
    if (!Fenster || QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
        return;
    const QRect wa = ArbeitsbereichVon(Fenster, Arbeitsbereich);
    if (QWidget* rahmen = Fensterdienste().Rahmen())
        FensterNebenFensterSetzen(Fenster, rahmen, 2, wa);
    if (QWidget* cockpit = Fensterdienste().Cockpit()) {
        LogZeileSchreiben(QStringLiteral("Form: ") + Fenster->objectName()
                              + QStringLiteral("  left: ") + QString::number(AussenVon(Fenster).left)
                              + QStringLiteral("  Cockpit.left: ")
                              + QString::number(AussenVon(cockpit).left),
                          true, 1);
        // Starts from the position the frame step left. Mode 3 puts the window to the left of a
        // cockpit on the right, mode 1 to the right of one on the left.
        FensterNebenFensterSetzen(Fenster, cockpit, Programm().Anzeige.CockpitRechts ? 3 : 1, wa);
    }
}

// Moves W out from under O and shrinks it where room runs out, but only if the two overlap on both
// axes. Modus 1 puts W to the right of O, 2 below it, 0 both, and 3 to its left.
void FensterNebenFensterSetzen(QWidget* W, QWidget* O, int Modus, const QRect& Arbeitsbereich)
{
    if (!W || !O || !O->isVisible())
        return;
    if (O == Fensterdienste().Rahmen() && Programm().Anzeige.ControlbarDarfVerdecktWerden)
        return;
    if (O == Fensterdienste().Cockpit() && Programm().Anzeige.CockpitDarfVerdecktWerden)
        return;
    // Moving a window raises events that would start a second placement.
    if (g_positionieren)
        return;
    // Every path from here must reach the reset at the end; a return in between would switch off
    // placement for all windows.
    g_positionieren = true;

    const int b = Programm().Anzeige.SystemRandBreite;
    const int f = Programm().Anzeige.RahmenRandBreite;
    // With invisible borders, b = 8 and f = 1, e is 7, unten grows by 7 and rechts by 14.
    // Otherwise e is 0 and O's edges count as they are.
    const int e = Programm().Anzeige.FormRandUnsichtbar ? b - f : 0;
    const Aussen o = AussenVon(O);
    Aussen w = AussenVon(W);
    int unten = o.top + o.height;
    int rechts = o.left + o.width;
    if (Programm().Anzeige.FormRandUnsichtbar) {
        unten += b - f;
        rechts += 2 * b - 2 * f;
    }

    LogZeileSchreiben(QStringLiteral(" "), true, 1);
    LogZeileSchreiben(FormZeile(QStringLiteral("Form: "), W), true, 1);
    LogZeileSchreiben(FormZeile(QStringLiteral("AndereForm: "), O), true, 1);
    const bool x = UeberlappungX(w, o) || UeberlappungX(o, w);
    const bool y = UeberlappungY(w, o) || UeberlappungY(o, w);
    LogZeileSchreiben(QStringLiteral("Überlappung: ") + WahrText(x && y)
                          + QStringLiteral("  Ueberlappung_X: ") + WahrText(x)
                          + QStringLiteral("  Ueberlappung_Y: ") + WahrText(y),
                      true, 1);
    if (x && y) {
        const int waUnten = Arbeitsbereich.y() + Arbeitsbereich.height();
        const int waRechts = Arbeitsbereich.x() + Arbeitsbereich.width();
        if (Modus == 0 || Modus == 2) {
            if (w.top < unten)
                w.top = unten;
            if (w.top + w.height + e > waUnten)
                w.height = waUnten - w.top - e;
        }
        if (Modus == 0 || Modus == 1) {
            w.left = rechts;
            if (w.left + w.width + e > waRechts)
                w.width = waRechts - w.left - e;
        }
        if (Modus == 3) {
            if (!Programm().Anzeige.FormRandUnsichtbar) {
                if (o.left < w.left + w.width) {
                    // With O at 900, the area starting at 50 and W 900 wide, left becomes 0. The
                    // missing 50 come off the width, giving left 50 and width 850, so W still ends
                    // at O.
                    w.left = o.left - w.width;
                    if (w.left < Arbeitsbereich.x()) {
                        w.width -= Arbeitsbereich.x() - w.left;
                        w.left = Arbeitsbereich.x();
                    }
                }
            } else {
                const int client = W->width();
                if (o.left < w.left + client)
                    w.left = o.left - client;
                if (w.left < b - f) {
                    w.left = b - f + 3;
                    w.width = o.left + 2 * f - 2 * b - w.left;
                }
            }
        }
        AussenSetzen(W, w);
    }
    g_positionieren = false;
}

// Disables the tables, the trees and the top-level entries of the first menu bar found. The
// earlier enabled states are not kept, so they cannot be restored from here.
void FormSperren(QWidget* Fenster)
{
    if (!Fenster)
        return;
    for (QTableView* g : GridsDesFensters(Fenster))
        g->setEnabled(false);
    for (QTreeView* t : Fenster->findChildren<QTreeView*>())
        t->setEnabled(false);
    if (Fenster->findChildren<QWidget*>().isEmpty())
        return;
    if (QMenuBar* menue = Fenster->findChild<QMenuBar*>())
        for (QAction* a : menue->actions())
            a->setEnabled(false);
}

// Every answer but Yes returns false and leaves the edits alone. On Yes, Action_Abbrechen runs
// before true is returned; without a window only the answer is given.
bool AenderungenVerwerfenFragen(const QString& Fenstername, TDatContRecArray* ControlRecs,
                                QWidget* Fenster, TActionQuelle& AQ, ui::ActionList* AL)
{
    const QString text = MeldungMitWerten(
        QStringLiteral("Sie haben Werte in den Bearbeitungsfeldern des Fensters  @@  geändert. "
                       "Möchten Sie die Änderungen wirklich verwerfen?"),
        Fenstername);
    // Discarding is the answer that loses input, so "Nein" is the default.
    if (ui::DialogService::ask(text, ui::DialogButton::Yes | ui::DialogButton::No,
                               ui::DialogKind::Warning, QString(), ui::DialogButton::No)
        != ui::DialogButton::Yes)
        return false;
    if (Fenster)
        Fensterdienste().Action_Abbrechen(Fenster, ControlRecs, AQ, AL, false);
    return true;
}

void TrefferAnzeigen(QWidget* Fenster, int Anzahl, bool Mindestens)
{
    if (!Fenster)
        return;
    const QList<QObject*> Treffer = KomponentenMitNamen(Fenster, QStringLiteral("L_Treffer"));
    if (Treffer.isEmpty())
        return;
    if (auto* l = qobject_cast<QLabel*>(Treffer.first()))
        l->setText((Mindestens ? QStringLiteral(">=") : QString()) + QLatin1Char(' ')
                   + QString::number(Anzahl) + QStringLiteral("  Treffer"));
}

void ZweiEditsAnordnen(QLineEdit* Erstes, QLineEdit* Zweites, int LinksAbstand, int RechterRand,
                       int MinBreite, int Prozent, int Luecke)
{
    if (!Erstes || !Zweites)
        return;
    const double raum = double(RechterRand - LinksAbstand) - double(Luecke) / 2.0;
    // From 10 to 410 with a gap of 10 and 50 percent, raum is 395 and breite 197, the fraction
    // being cut off. MinBreite wins over a smaller share.
    const int breite = qMax(int(raum * Prozent / 100.0), MinBreite);
    Erstes->resize(breite, Erstes->height());
    // Counts from the first edit's actual x, which is not set here. With x at 10 in that example,
    // the second begins at 217 and gets the remaining 193.
    const int links2 = Erstes->x() + breite + Luecke;
    // A panel too narrow for the first edit's minimum leaves the second no room, not less.
    Zweites->setGeometry(links2, Zweites->y(), qMax(RechterRand - links2, 0), Zweites->height());
}

} // namespace korv
