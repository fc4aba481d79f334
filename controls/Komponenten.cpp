// Components by name and class, control values, focus, pickers, hints, menus, flashing.
#include "controls/Komponenten.h"

#include "controls/ControlAdapter.h"
#include "controls/KomponentenIndex.h"
#include "controls/Listen.h"
#include "controls/ShellZuordnung.h"
#include "core/TextVergleich.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/LabeledEdit.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QEventLoop>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <cmath>

namespace korv {

namespace {

// Finds a window's components by name, class or bound action, and acts on the controls found: sets
// values, moves the focus, opens lists, flashes, and switches formats, hints and menu items. The
// searches run over the component list or the direct children and give the first match, so the
// order of components decides between equals. Focus questions go through one helper that reports
// an editable combo box instead of its inner edit. Flashing runs a nested event loop, so a control
// can be destroyed before the call returns.
QList<QObject*> Komponenten(const QObject* Besitzer)
{
    return KomponentenDes(Besitzer);
}

bool IstEdit(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w)
           || qobject_cast<const QPlainTextEdit*>(w);
}

// Gives false for a widget that is no edit at all, so a caller that must tell the cases apart asks
// IstEdit first.
bool EditNurLesen(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<const QTextEdit*>(w))
        return e->isReadOnly();
    if (auto* e = qobject_cast<const QPlainTextEdit*>(w))
        return e->isReadOnly();
    return false;
}

// Uses the window's own focus widget, not the application's, so the answer also holds while
// another window is active.
QWidget* AktivesControl(const QWidget* Fenster)
{
    if (!Fenster)
        return nullptr;
    QWidget* f = Fenster->focusWidget();
    // The edit inside an editable combo box stands for the combo box.
    if (auto* e = qobject_cast<QLineEdit*>(f))
        if (auto* c = qobject_cast<QComboBox*>(e->parentWidget()); c && c->lineEdit() == e)
            return c;
    return f;
}

// A font carries either a pixel size or a point size, and the unset one is not positive, so the
// one in use is scaled. Both are cut to whole numbers: 12 pixels by 1.2 become 14, and 9 points
// become 10. With factor 1.0 the size is not touched, so a size of 8.25 points keeps its fraction.
QFont FettUndGroesser(QFont f, bool fett, double faktor)
{
    f.setBold(fett);
    if (faktor != 1.0) {
        if (f.pixelSize() > 0)
            f.setPixelSize(int(f.pixelSize() * faktor));
        else
            f.setPointSizeF(std::trunc(f.pointSizeF() * faktor));
    }
    return f;
}

} // namespace

// A real name is looked up through KomponentenMitNamen. A blank one is instead compared with the
// components one after the other, and the first match is given.
QObject* KomponenteNachName(const QString& Name, const QObject* Besitzer)
{
    if (!Name.trimmed().isEmpty()) {
        const QList<QObject*> Treffer = KomponentenMitNamen(Besitzer, Name);
        return Treffer.isEmpty() ? nullptr : Treffer.first();
    }
    for (QObject* o : Komponenten(Besitzer))
        if (TextGleich(o->objectName(), Name))
            return o;
    return nullptr;
}

// Works like KomponenteNachName but gives widgets only, so an action or other non-visual component
// of the same name is passed over.
QWidget* WinControlNachName(const QString& Name, const QObject* Fenster)
{
    if (!Name.trimmed().isEmpty()) {
        const QList<QWidget*> Treffer = ControlsMitNamen(Fenster, Name);
        return Treffer.isEmpty() ? nullptr : Treffer.first();
    }
    for (QObject* o : Komponenten(Fenster))
        if (o->isWidgetType() && TextGleich(o->objectName(), Name))
            return static_cast<QWidget*>(o);
    return nullptr;
}

// The test is inherits, so an object of a derived class matches too: asking for "QAbstractButton"
// also finds a QCheckBox.
QObject* ErsteKomponenteDerKlasse(const QObject* Besitzer, const char* Klasse)
{
    for (QObject* o : Komponenten(Besitzer))
        if (o->inherits(Klasse))
            return o;
    return nullptr;
}

QWidget* ControlDerKlasse(const QObject* Fenster, const char* Klasse, const QWidget* Eltern)
{
    for (QObject* o : Komponenten(Fenster)) {
        if (!o->isWidgetType() || !o->inherits(Klasse))
            continue;
        auto* w = static_cast<QWidget*>(o);
        // With Eltern given, only its direct children count; a control nested deeper inside it is
        // passed over.
        if (!Eltern || w->parentWidget() == Eltern)
            return w;
    }
    return nullptr;
}

int AnzahlKomponentenDerKlasse(const QObject* Fenster, const char* Klasse)
{
    int n = 0;
    for (QObject* o : Komponenten(Fenster))
        n += o->inherits(Klasse) ? 1 : 0;
    return n;
}

bool IstKindControl(const QObject* Komponente, const QWidget* Eltern)
{
    return Komponente && Eltern && Komponente->isWidgetType()
           && static_cast<const QWidget*>(Komponente)->parentWidget() == Eltern;
}

bool KindControlMitNameVorhanden(const QString& Name, const QWidget* Eltern)
{
    if (!Eltern)
        return false;
    for (QWidget* w : Eltern->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (TextGleich(w->objectName(), Name))
            return true;
    return false;
}

// The search starts at the parent, so a control that is itself a window gives the window above it,
// or nullptr when it has no parent.
QWidget* FormVonControl(const QWidget* Control)
{
    for (QWidget* p = Control ? Control->parentWidget() : nullptr; p; p = p->parentWidget())
        if (p->isWindow())
            return p;
    return nullptr;
}

namespace {

// A tool button's default action comes first. Other buttons, and tool buttons without one, carry
// their action as an object pointer in the property "action"; without that property the result is
// nullptr.
const QAction* GebundeneAction(const QAbstractButton* b)
{
    if (auto* tb = qobject_cast<const QToolButton*>(b); tb && tb->defaultAction())
        return tb->defaultAction();
    return qobject_cast<const QAction*>(b->property("action").value<QObject*>());
}

} // namespace

QAbstractButton* ButtonZuAction(const QAction* Action, const QObject* Fenster)
{
    if (!Action || !Fenster)
        return nullptr;
    for (QAbstractButton* b : KomponentenDerArt<QAbstractButton>(Fenster))
        if (GebundeneAction(b) == Action)
            return b;
    return nullptr;
}

// Gives the whole assignment in one pass, for callers that would otherwise run ButtonZuAction for
// each action. While an index is active for the window, the finished table is kept in it and later
// calls get a copy. A button bound or rebound after that does not show up until the index is
// renewed.
QHash<const QAction*, QAbstractButton*> ButtonsZuActions(const QObject* Fenster)
{
    QHash<const QAction*, QAbstractButton*> Buttons;
    if (!Fenster)
        return Buttons;
    const TKomponentenIndex* Index = TKomponentenIndex::Aktiv(Fenster);
    if (Index && Index->Buttons)
        return *Index->Buttons;
    for (QAbstractButton* b : KomponentenDerArt<QAbstractButton>(Fenster))
        if (const QAction* a = GebundeneAction(b); a && !Buttons.contains(a))
            Buttons.insert(a, b); // the first, as ButtonZuAction finds it
    if (Index)
        Index->Buttons = Buttons;
    return Buttons;
}

void ActionListNamen(const QObject* Fenster, QStringList& Liste)
{
    Liste.clear();
    for (ui::ActionList* al : ActionListsDesFensters(Fenster))
        Liste.append(al->objectName());
}

// The main grid is the one that belongs to the action list holding the search action; a window
// without such a list has no main grid.
QTableView* HauptGrid(const QObject* Fenster)
{
    ui::ActionList* al = ALmitSuchAction(Fenster);
    return al ? DBGzuKomponente(Fenster, al, true) : nullptr;
}

void HauptGridFokussieren(QWidget* Fenster)
{
    QTableView* g = HauptGrid(Fenster);
    if (!g || !g->isEnabled())
        return;
    const QWidget* aktiv = AktivesControl(Fenster);
    // A focus already in a grid or tree view is left there. QTableWidget derives from QTableView
    // but is no data grid, so from there the focus does move to the main grid.
    if (aktiv && ((aktiv->inherits("QTableView") && !aktiv->inherits("QTableWidget"))
                  || aktiv->inherits("QTreeView")))
        return;
    g->setFocus();
}

// Looks at the direct children in their order and, at the place of each group box, at that box's
// direct children; nothing deeper is searched. A group box whose own class is asked for is given
// before its contents.
QWidget* ErstesEingabeControl(const QWidget* Eltern, const QStringList& Klassennamen,
                              bool AuchNurLesen)
{
    if (!Eltern)
        return nullptr;
    auto passt = [&](const QWidget* w) {
        // The class name must match as a whole, namespace included, and unlike inherits it does
        // not cover derived classes, so each wanted class has to be listed.
        const QString k = QString::fromLatin1(w->metaObject()->className());
        for (const QString& n : Klassennamen)
            if (!TextTrimmen(n).isEmpty() && TextGleich(k, n))
                return true;
        return false;
    };
    // Only edits can be turned down as read-only; controls of other classes are taken in either
    // case.
    auto nimm = [&](const QWidget* w) { return AuchNurLesen || !IstEdit(w) || !EditNurLesen(w); };
    for (QWidget* w : Eltern->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (passt(w) && nimm(w))
            return w;
        if (!w->inherits("QGroupBox"))
            continue;
        for (QWidget* k : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (passt(k) && nimm(k))
                return k;
    }
    return nullptr;
}

// The value is converted to what the control takes: a number for a date or time picker, text for
// the others. A combo box selects the matching entry, and a check list ticks the entries named in
// the text.
void ControlWertSetzen(QWidget* Control, const QVariant& Wert)
{
    if (!Control)
        return;
    if (auto* p = qobject_cast<ui::DateTimePicker*>(Control))
        p->setValue(Wert.toDouble());
    if (auto* c = qobject_cast<QComboBox*>(Control))
        ComboBoxEintragWaehlen(c, Wert.toString(), true);
    const TControlAdapter& a = ControlAdapterVon(Control);
    if (a.Typ() == TControltyp::e || a.Typ() == TControltyp::mm)
        a.TextSetzen(Control, Wert.toString());
    if (auto* l = qobject_cast<ui::CheckListBox*>(Control))
        CheckListeEintraegeAnhaken(l, Wert.toString(), false, false);
}

void ControlAnzeigenUndFokussieren(QWidget* Control)
{
    if (!Control)
        return;
    for (QWidget* p = Control->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
        // A QTabWidget keeps its pages in an inner QStackedWidget, so p is a page when its parent
        // is such a stack and the stack's parent is the tab widget. The page is brought to the
        // front before the focus is set, so that the user sees where the focus goes.
        auto* stapel = qobject_cast<QStackedWidget*>(p->parentWidget());
        auto* reiter = stapel ? qobject_cast<QTabWidget*>(stapel->parentWidget()) : nullptr;
        if (reiter) {
            reiter->setCurrentWidget(p);
            break;
        }
    }
    if (!Control->isEnabled())
        return;
    Control->setFocus();
    // A list opens for its choice; a combo box the user types into keeps its edit, since an open
    // list would take the keys (also Tab) meant for the edit and the next fields.
    if (auto* c = qobject_cast<QComboBox*>(Control)) {
        if (!c->isEditable())
            c->showPopup();
    } else if (auto* d = qobject_cast<ui::DateTimePicker*>(Control)) {
        // The calendar opens as on the key F4.
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QCoreApplication::sendEvent(d, &f4);
    }
}

// ControlAnzeigenUndFokussieren has already opened the list of a combo box without an edit.
// Without Aufklappen the list is therefore closed again here, and only the focus remains.
void ControlFokussieren(const QString& Name, QWidget* Fenster, bool Aufklappen)
{
    QWidget* w = WinControlNachName(Name, Fenster);
    if (!w)
        return;
    ControlAnzeigenUndFokussieren(w);
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (Aufklappen && !c->isEditable())
            c->showPopup();
        else
            c->hidePopup();
    }
}

void MemoZeileMarkieren(QPlainTextEdit* Memo, int Zeile)
{
    if (!Memo)
        return;
    // Zeile counts from 0, and a number outside the text gives an invalid block, which leaves
    // cursor and focus alone.
    const QTextBlock block = Memo->document()->findBlockByNumber(Zeile);
    if (!block.isValid())
        return;
    QTextCursor c(block);
    // The cursor starts at the beginning of the line and keeps its anchor there, so the line is
    // selected without its line break.
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    Memo->setTextCursor(c);
    Memo->ensureCursorVisible();
    Memo->setFocus();
}

bool AktivesControlIstEdit(const QWidget* Fenster)
{
    const QWidget* a = AktivesControl(Fenster);
    return a && IstEdit(a);
}

bool AktivesControlIstEditCombo(const QWidget* Fenster)
{
    auto* c = qobject_cast<const QComboBox*>(AktivesControl(Fenster));
    return c && c->isEditable();
}

// A selection of nothing but blanks counts as none, as does one in a disabled or read-only edit.
// The edit inside an editable combo box arrives here as the combo box, which is why that case is
// asked separately at the end.
bool MarkierterTextVorhanden(const QWidget* Fenster)
{
    const QWidget* a = AktivesControl(Fenster);
    if (auto* e = qobject_cast<const QLineEdit*>(a))
        return e->isEnabled() && !e->isReadOnly()
               && !TextTrimmen(e->selectedText()).isEmpty();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(a))
        return m->isEnabled() && !m->isReadOnly()
               && !TextTrimmen(m->textCursor().selectedText()).isEmpty();
    if (auto* m = qobject_cast<const QTextEdit*>(a))
        return m->isEnabled() && !m->isReadOnly()
               && !TextTrimmen(m->textCursor().selectedText()).isEmpty();
    if (auto* c = qobject_cast<const QComboBox*>(a); c && c->isEditable() && c->lineEdit())
        return !TextTrimmen(c->lineEdit()->selectedText()).isEmpty();
    return false;
}

namespace {

// A pause of the flash: the window is drawn meanwhile, but the user's keys and clicks wait until
// the flash is over, so that nothing typed during it reaches a record before the one the
// flash points to, and no close or save runs while the flash still holds its control.
void BlinkPause(int ms)
{
    // Draws what is already waiting, and is all that happens when the pause is 0 or less.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (ms <= 0)
        return;
    QEventLoop schleife;
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// Each of the Anzahl rounds shows the control emphasised and then plain, with a pause after each
// half, so the call returns only when the flash is over. An edit grows and its label turns bold; a
// combo box grows, turns bold and keeps its list open; a group box, check box or label changes its
// font only.
void ControlBlinken(QWidget* Control, int Anzahl)
{
    if (!Control)
        return;
    // The window may still go away meanwhile (the program closing all windows).
    QPointer<QWidget> c(Control);
    const QSize groesse = Control->size();
    // A control of 100 by 20 pixels flashes at 120 by 24.
    const QSize gross(int(groesse.width() * 1.2), int(groesse.height() * 1.2));
    auto* gruppe = qobject_cast<QGroupBox*>(Control);
    auto* edit = qobject_cast<QLineEdit*>(Control);
    auto* combo = qobject_cast<QComboBox*>(Control);
    const bool nurSchrift = qobject_cast<QCheckBox*>(Control) || qobject_cast<QLabel*>(Control);
    auto* labelled = qobject_cast<ui::LabeledEdit*>(Control);
    // Guarded like the control itself, since the label can be destroyed during a pause as well.
    QPointer<QLabel> label = labelled ? labelled->label() : nullptr;
    const QFont schrift = Control->font();
    const QFont labelSchrift = label ? label->font() : QFont();

    auto haelfte = [&](bool erste) {
        // The control may have gone during the pause of the half before, so each half asks again
        // before touching it.
        if (!c)
            return;
        if (gruppe) {
            c->setFont(erste ? FettUndGroesser(schrift, true, 1.2)
                             : FettUndGroesser(schrift, false, 1.0));
        } else if (edit) {
            if (label)
                label->setFont(FettUndGroesser(labelSchrift, erste, 1.0));
            c->resize(erste ? gross : groesse);
        } else if (combo) {
            c->setFont(FettUndGroesser(schrift, erste, 1.0));
            c->resize(erste ? gross : groesse);
            combo->showPopup();
        } else if (nurSchrift) {
            c->setFont(FettUndGroesser(schrift, erste, 1.0));
        }
        // Drawn at once, so the changed look is on the screen before the pause starts.
        c->repaint();
        BlinkPause(ControlBlinkenPauseMs);
    };
    for (int i = 0; i < Anzahl && c; ++i) {
        haelfte(true);
        haelfte(false);
    }
    if (!c)
        return;
    // The plain half clears bold, so a font that was bold before the flash gets its weight back
    // only here.
    if (gruppe || combo || nurSchrift)
        c->setFont(schrift);
    if (label)
        label->setFont(labelSchrift);
    if (edit || combo)
        c->setFocus();
    c->resize(groesse);
}

void DatumsPickerFormatSetzen(ui::DateTimePicker* Picker, bool Zeigen)
{
    if (!Picker || Picker->kind() != ui::DateTimePicker::Kind::Date)
        return;
    const bool datum = Zeigen && std::floor(Picker->value()) > 1;
    Picker->setFormat(datum ? QStringLiteral("ddd dd.MM.yyyy") : QStringLiteral("?"));
}

void ZeitPickerFormatSetzen(ui::DateTimePicker* Picker, bool Zeigen)
{
    if (!Picker || Picker->kind() != ui::DateTimePicker::Kind::Time)
        return;
    const double v = Picker->value();
    // Only the part after the decimal point is the time of day: 45000.25 gives 0.25, which is
    // 21600000 milliseconds and shows as 06:00. Midnight falls under the limit below and shows
    // "?".
    const double zeit = v - std::floor(v);
    // 1/3600 of a day is 24 seconds; compared in whole milliseconds to be free of rounding.
    const bool zeigen = Zeigen && std::llround(zeit * 86400000.0) >= 24000;
    Picker->setFormat(zeigen ? QStringLiteral("hh:mm") : QStringLiteral("?"));
}

// Uses the same limit as DatumsPickerFormatSetzen, so exactly the values shown there as empty are
// replaced. The value counts days from 30 December 1899: 1 January 2000 is 36526. A date already
// entered stays.
void DatumsPickerHeuteWennLeer(ui::DateTimePicker* Picker)
{
    if (Picker && Picker->value() < 2)
        Picker->setValue(double(QDate(1899, 12, 30).daysTo(QDate::currentDate())));
}

void HinweisSetzen(QWidget* Fenster, QWidget* Control, const QString& Hinweis, bool GleicheKlasse)
{
    if (!Control)
        return;
    Control->setToolTip(Hinweis);
    if (!GleicheKlasse || !Fenster)
        return;
    for (QWidget* w : Fenster->findChildren<QWidget*>())
        if (w->metaObject() == Control->metaObject())
            w->setToolTip(Hinweis);
}

void HinweisFuerNamenspraefix(QWidget* Fenster, const QString& Praefix, const QString& Hinweis)
{
    if (!Fenster)
        return;
    for (QWidget* w : Fenster->findChildren<QWidget*>())
        if (TextGleich(w->objectName().left(Praefix.size()), Praefix))
            w->setToolTip(Hinweis);
}

// Changes only the menu's own entries, not those inside its submenus. The text compared is the
// item's text as it stands, including an ampersand that marks a shortcut letter.
void MenuePunkteSchalten(QMenu* Menue, bool Aktiv, const QString& Text)
{
    if (!Menue)
        return;
    for (QAction* a : Menue->actions())
        if (a->text().contains(Text, Qt::CaseInsensitive))
            a->setEnabled(Aktiv);
}

// Runs the actions whose role fits a word in the caption. The ampersand goes first, since it may
// stand inside the word: "L&öschen" becomes "löschen". Words are looked for anywhere in the
// caption, so one naming two of them runs both roles, in the order of the table.
void ActionsAusBeschriftung(const QString& Beschriftung, ui::ActionList* AL)
{
    if (!AL)
        return;
    QString b = Beschriftung;
    b.remove(QLatin1Char('&'));
    b = b.toLower();
    struct Paar {
        const char* wort;
        TAktionsRolle rolle;
    };
    const Paar paare[] = {{"neu", TAktionsRolle::Neu},
                          {"ändern", TAktionsRolle::Aendern},
                          {"löschen", TAktionsRolle::Loeschen}};
    for (const Paar& p : paare) {
        // The words contain umlauts and are stored as UTF-8 bytes, so they must be decoded as such
        // before comparing.
        if (!b.contains(QString::fromUtf8(p.wort)))
            continue;
        for (QAction* a : AL->actions())
            if (AktionsRolle(a) == p.rolle)
                emit a->triggered(); // the handler runs directly, as the menu asks for it
    }
}

} // namespace korv
