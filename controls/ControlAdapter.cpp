// The adapters of the control kinds.
#include "controls/ControlAdapter.h"

#include "controls/Komponenten.h"
#include "controls/Listen.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/settings/EinstellLib.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DateTimePicker.h"
#include "platform/ui/LabeledEdit.h"
#include "platform/report/PictureReader.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QChildEvent>
#include <QFocusEvent>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// QLineEdit's own "no limit".
constexpr int OhneGrenze = 32767;

// The whole day of a day number with a time fraction: 45000.75 gives 45000. It cuts toward zero,
// so -1.5 gives -1 and not -2. The result has to fit an int.
int Tag(double Wert)
{
    return static_cast<int>(std::trunc(Wert));
}

// Membership test behind the ZeigtTyp methods that accept several types; an empty list accepts
// none.
bool Einer(Tdatentyp t, std::initializer_list<Tdatentyp> Typen)
{
    return std::find(Typen.begin(), Typen.end(), t) != Typen.end();
}

// An empty value is caught before VariantText, so it is shown as an empty text whatever that
// conversion would make of it.
QString WertText(const QVariant& Wert)
{
    return VariantLeer(Wert) ? QString() : VariantText(Wert);
}

// Asks the widget itself (or its focus proxy), not the widgets inside it; FokusIn is the wider
// test. w must not be null.
bool FokusOderErlaubt(const QWidget* w, bool AuchOhneFokus)
{
    return w->hasFocus() || AuchOhneFokus;
}

class KeinControl : public TControlAdapter {
public:
    TControltyp Typ() const override { return TControltyp::ct_nix; }
};

// Every change of a kind that has one change signal, from widget class W.
template <typename W, typename Signal>
QList<QMetaObject::Connection> SignalMelden(QWidget* w, Signal s, QObject* Empfaenger,
                                            std::function<void()> f)
{
    // A widget of another class, or null, yields an empty list instead of a failed connection.
    auto* c = qobject_cast<W*>(w);
    if (!c)
        return {};
    // Empfaenger is the context object: the connection ends when it or the control is destroyed,
    // so f is not called after either is gone.
    return {QObject::connect(c, s, Empfaenger, std::move(f))};
}

// Whether the focus event is the focus going elsewhere for good: not to a combo box's list that
// drops down, nor away with the window's activation (it comes back with it).
bool EchterFokusWechsel(const QEvent* Event)
{
    if (Event->type() != QEvent::FocusOut)
        return false;
    // The reason exists only in a QFocusEvent, so the type has to be tested before this cast.
    const auto Grund = static_cast<const QFocusEvent*>(Event)->reason();
    return Grund != Qt::PopupFocusReason && Grund != Qt::ActiveWindowFocusReason;
}

// Watches a control and the widgets inside it for the focus leaving the whole control; one per
// control, shared by every receiver of its reports. A child of the control: it goes with it.
class TVerlassenWaechter : public QObject {
    Q_OBJECT
public:
    // Finds the control's watcher or makes it on first use. The search stays with direct children:
    // a bound control may contain another one, whose watcher must not be taken for this one's.
    static TVerlassenWaechter* Von(QWidget* Control)
    {
        if (auto* w = Control->findChild<TVerlassenWaechter*>(QString(), Qt::FindDirectChildrenOnly))
            return w;
        return new TVerlassenWaechter(Control);
    }

Q_SIGNALS:
    // Sent from within the event filter, so a directly connected receiver runs before the widget
    // has handled its own loss of focus.
    void Verlassen();

protected:
    // Sees the events of the control and of the widgets inside it. Moving from one radio button of
    // a group to the next raises FocusOut on the first, but FokusIn finds the group above the new
    // focus widget, so nothing is sent. Moving to a field outside the group sends Verlassen once,
    // however many receivers are connected.
    bool eventFilter(QObject* Objekt, QEvent* Event) override
    {
        // A part made later (a combo box made editable after it was bound) is watched as well.
        if (Objekt == Control_ && Event->type() == QEvent::ChildAdded)
            if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child()))
                w->installEventFilter(this);
        // The focus has already moved on: the new focus widget says whether it left the control.
        if (EchterFokusWechsel(Event) && !FokusIn(Control_))
            Q_EMIT Verlassen();
        // Nothing is swallowed: the watched widgets still need these events for their own work.
        return false;
    }

private:
    // Private, so that Von stays the one way to get a watcher and a control does not end up with
    // two, which would report each leaving twice.
    explicit TVerlassenWaechter(QWidget* Control)
        : QObject(Control), Control_(Control)
    {
        // Focus events go to the widget that holds the focus, often a part such as a combo box's
        // line edit. Watching the control alone would miss those.
        Control->installEventFilter(this);
        for (QWidget* w : Control->findChildren<QWidget*>())
            w->installEventFilter(this);
    }

    // Also the parent of this object, which is deleted with it; the pointer therefore needs no
    // check of its own.
    QWidget* Control_;
};

// Each call adds one connection to the control's shared watcher. Null gives an empty list, as
// there is nothing to attach a watcher to.
QList<QMetaObject::Connection> VerlassenBeobachten(QWidget* w, QObject* Empfaenger, std::function<void()> f)
{
    if (!w)
        return {};
    return {QObject::connect(TVerlassenWaechter::Von(w), &TVerlassenWaechter::Verlassen, Empfaenger, std::move(f))};
}

// The kinds whose edits count while they have the focus, or when the caller says an edit counts
// without it.
class FokusArt : public TControlAdapter {
public:
    QList<QMetaObject::Connection> VerlassenMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return VerlassenBeobachten(w, Empfaenger, std::move(f));
    }
    // Decides whether an edit counts at all; VomBenutzer below decides whether the user made it.
    // Both take the same rule here, but the kinds derived from this class replace the second one
    // separately.
    bool EingabeBeachten(const QWidget* w, bool AuchOhneFokus) const override
    {
        return FokusOderErlaubt(w, AuchOhneFokus);
    }
    // The third argument plays no part in this rule. Edits and memos replace it with their
    // modified flag, check boxes and date pickers with the focus alone; combo boxes and both list
    // kinds keep it.
    bool VomBenutzer(const QWidget* w, bool AuchOhneFokus, bool) const override
    {
        return FokusOderErlaubt(w, AuchOhneFokus);
    }
};

// The kinds whose widget class W holds one text, read by text() and put in by setText().
template <typename W, typename Basis>
class EinText : public Basis {
public:
    QString Text(const QWidget* w) const override
    {
        // A widget of another class reads as an empty text, so the caller cannot tell it from an
        // empty control.
        auto* x = qobject_cast<const W*>(w);
        return x ? x->text() : QString();
    }
    void TextSetzen(QWidget* w, const QString& t) const override
    {
        auto* x = qobject_cast<W*>(w);
        if (!x)
            return;
        // Decided at compile time: a QLabel has no undo history or modified flag, so the block
        // would not compile for LabelAdapter.
        if constexpr (std::is_base_of_v<QLineEdit, W>) {
            // The same text shown again, with nothing to undo, leaves the edit as it is: showing
            // a record puts dozens of unchanged texts. It counts as unmodified either way.
            if (x->text() == t && !x->isUndoAvailable() && !x->isRedoAvailable()) {
                x->setModified(false);
                return;
            }
        }
        // On a QLineEdit this also drops the undo history and resets the modified flag. Both ways
        // through the method thus leave the edit unmodified, which EditAdapter::VomBenutzer relies
        // on to tell typed text from shown text.
        x->setText(t);
    }
};

// The kinds that show a value as its text: shown through TextSetzen, emptied by an empty text.
template <typename Basis>
class TextArt : public Basis {
public:
    // False means the kind does not show this type, and the widget is then left untouched. The
    // calls go through the adapter's own overrides of ZeigtTyp, Anzeige and TextSetzen, so a
    // derived kind changes one step without repeating the order.
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        // The base is a template parameter, so its members are found only through this->.
        if (!this->ZeigtTyp(t))
            return false;
        this->TextSetzen(w, Anzeige(w, Wert));
        return true;
    }
    void Leeren(QWidget* w) const override { this->TextSetzen(w, QString()); }

protected:
    // The hook for a kind that shows some values differently from their plain text; EditAdapter
    // uses it to hide a zero.
    virtual QString Anzeige(const QWidget*, const QVariant& Wert) const { return WertText(Wert); }
};

// The kinds with a plain list of items, of widget class W.
template <typename W, typename Basis>
class ListenArt : public Basis {
public:
    bool HatEintraege() const override { return true; }
    // Replaces the whole list; an empty z leaves it empty. Clearing and filling are separate
    // changes of the model, so a receiver watching a list box may be called more than once for one
    // call.
    void EintraegeSetzen(QWidget* w, const QStringList& z) const override
    {
        if (auto* l = qobject_cast<W*>(w)) {
            l->clear();
            l->addItems(z);
        }
    }
    void EintragHinzufuegen(QWidget* w, const QString& t) const override
    {
        if (auto* l = qobject_cast<W*>(w))
            l->addItem(t);
    }
};

// What the user typed, or with a lookup the key of that text.
TControlWert TextOderSchluessel(const QString& Text, const TLookupSchluessel* Lookup)
{
    // A null Lookup means the text itself is the value; a pointer that is set must hold a callable
    // function. The second member stays empty, since of the adapters here only the calendar gives
    // a range.
    return {Lookup ? (*Lookup)(Text) : QVariant(Text), {}};
}

// The base classes stack up: FokusArt gives the focus rules, EinText the access to the text,
// TextArt showing and emptying on top of it. The overrides below change emptying, the display of
// zero and the test for the user's hand.
class EditAdapter : public TextArt<EinText<QLineEdit, FokusArt>> {
public:
    bool TextEingabe() const override { return true; }
    QWidget* Eingabefeld(QWidget* w) const override { return qobject_cast<QLineEdit*>(w); }
    TControltyp Typ() const override { return TControltyp::e; }
    // A line of text can carry any type, so the setting keeps the type it is bound to; most other
    // kinds fix their own.
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp Gebunden) const override { return Gebunden; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        auto* e = qobject_cast<const QLineEdit*>(w);
        return e ? QVariant(e->text()) : QVariant();
    }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben&) const override
    {
        // Goes past TextSetzen and Anzeige: a stored 0 is shown as 0 even in an edit with tag 1,
        // and an empty value empties the line.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setText(WertText(Wert));
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel* Lookup) const override
    {
        return TextOderSchluessel(Text(w), Lookup);
    }
    bool ZeigtTyp(Tdatentyp t) const override
    {
        using enum Tdatentyp;
        return Einer(t, {s, si, i, li, dt, r});
    }
    // Clearing is an edit of the line (it stays undoable), unlike putting in an empty text.
    void Leeren(QWidget* w) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
    }
    // A label tag other than 0 keeps a caption designed in the window.
    void Beschriftung(QWidget* w, const QString& Caption) const override
    {
        if (auto* le = qobject_cast<ui::LabeledEdit*>(w); le && ControlTag(le->label()) == 0)
            le->setLabelText(Caption);
    }
    bool VomBenutzer(const QWidget* w, bool AuchOhneFokus, bool IstZweites) const override
    {
        // A buttoned edit is filled by its buttons as often as by typing.
        if (qobject_cast<const ui::ButtonedEdit*>(w))
            return FokusOderErlaubt(w, AuchOhneFokus);
        auto* e = qobject_cast<const QLineEdit*>(w);
        // Typing sets the modified flag and setText resets it, so a text put in by the program
        // does not count as the user's. IstZweites overrides the flag.
        return (e && e->isModified()) || IstZweites;
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        // textChanged comes for the program's changes as well as for typing; VomBenutzer is what
        // separates the two.
        return SignalMelden<QLineEdit>(w, &QLineEdit::textChanged, Empfaenger, std::move(f));
    }
    int MaxLaenge(const QWidget* w) const override
    {
        auto* e = qobject_cast<const QLineEdit*>(w);
        // 0 means no limit to callers, so QLineEdit's own maximum is turned into it: a limit of 50
        // gives 50, 32767 gives 0. A widget that is no line edit gives 0 too.
        return !e || e->maxLength() >= OhneGrenze ? 0 : e->maxLength();
    }
    void MaxLaengeSetzen(QWidget* w, int n) const override
    {
        // The reverse of MaxLaenge: 0 or a negative n lifts the limit. QLineEdit cuts a longer
        // text at once when the limit is set.
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setMaxLength(n > 0 ? n : OhneGrenze);
    }
    bool NurLesen(const QWidget* w) const override
    {
        auto* e = qobject_cast<const QLineEdit*>(w);
        return e && e->isReadOnly();
    }
    void NurLesenSetzen(QWidget* w, bool an) const override
    {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->setReadOnly(an);
    }

protected:
    // Tag 1: an edit that shows nothing rather than a bare zero.
    QString Anzeige(const QWidget* w, const QVariant& Wert) const override
    {
        // Just a lone zero is hidden, with or without blanks around it; "0,00" or "00" stays
        // visible. A zero hidden this way is read back by Lesen as an empty text, not as 0.
        const QString Text = WertText(Wert);
        // The text first: the tag is a property looked up by name, and most texts are no zero.
        return Text.trimmed() == u"0"_s && ControlTag(w) == 1 ? QString() : Text;
    }
};

// A memo is a plain or a rich text edit; both answer the calls a memo needs alike. f is called
// with the widget as the one it is; otherwise the result is the empty one.
template <typename F>
auto AmMemo(QWidget* w, F&& f)
{
    using R = decltype(f(static_cast<QPlainTextEdit*>(nullptr)));
    // The three returns must agree in type, so f has to give the same type for both memo classes.
    // A null w, or one that is no memo, fails both casts and ends in the empty result.
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return f(m);
    if (auto* m = qobject_cast<QTextEdit*>(w))
        return f(m);
    return R();
}

// The twin for const widgets: qobject_cast may not drop const, so the methods that only read come
// through here and f gets a pointer to const.
template <typename F>
auto AmMemo(const QWidget* w, F&& f)
{
    using R = decltype(f(static_cast<const QPlainTextEdit*>(nullptr)));
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return f(m);
    if (auto* m = qobject_cast<const QTextEdit*>(w))
        return f(m);
    return R();
}

// Connects the memo to a slot that cuts its text at the limit. To be called once per memo, since
// each call adds another connection; MaxLaengeSetzen sees to that.
template <typename Memo>
void MemoBegrenzen(Memo* m)
{
    QObject::connect(m, &Memo::textChanged, m, [m] {
        // Read anew at each change, so a later limit takes effect without a new connection.
        const int n = m->property("maxLength").toInt();
        const QString t = m->toPlainText();
        // With a limit of 10, a paste that makes the text 14 long leaves the first 10. The length
        // counts UTF-16 units, and 0 switches the cut off.
        if (n > 0 && t.size() > n) {
            // Replacing the text would raise textChanged again and call this slot from within
            // itself.
            QSignalBlocker b(m);
            m->setPlainText(t.left(n));
            // setPlainText puts the cursor at the start; without this the user's next letter would
            // land in front of the text.
            m->moveCursor(QTextCursor::End);
        }
    });
}

// The plain and the rich text edit have no common class with the text calls, so EinText cannot
// serve here. Each method that reaches into the memo goes through AmMemo, which compiles its
// lambda once for either class.
class MemoAdapter : public TextArt<FokusArt> {
public:
    bool TextEingabe() const override { return true; }
    QWidget* Eingabefeld(QWidget* w) const override
    {
        // The result type has to be spelled out: left to deduction, the lambda would return two
        // different pointer types and AmMemo would not compile.
        return AmMemo(w, [](auto* m) -> QWidget* { return m; });
    }
    TControltyp Typ() const override { return TControltyp::mm; }
    // Whatever the bound type, a memo's setting is text.
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp) const override { return Tdatentyp::s; }
    QVariant Einstellungswert(const QWidget* w, bool) const override { return Text(w); }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben&) const override
    {
        TextSetzen(w, WertText(Wert));
    }
    QString Text(const QWidget* w) const override
    {
        return AmMemo(w, [](auto* m) { return m->toPlainText(); });
    }
    void TextSetzen(QWidget* w, const QString& t) const override
    {
        // Shown by the program, not typed: the memo counts as unmodified afterwards. An empty memo
        // shown empty again, with nothing to undo, keeps its document: rebuilding it was the
        // costliest part of showing a record with its many empty memos.
        AmMemo(w, [&t](auto* m) {
            QTextDocument* d = m->document();
            // Just the case of empty on empty is skipped. Any other text is set anew, even an
            // equal one, which also clears the undo history.
            if (!t.isEmpty() || !d->isEmpty() || d->isUndoAvailable() || d->isRedoAvailable())
                m->setPlainText(t);
            d->setModified(false);
        });
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel* Lookup) const override
    {
        return TextOderSchluessel(Text(w), Lookup);
    }
    bool ZeigtTyp(Tdatentyp t) const override { return Einer(t, {Tdatentyp::s, Tdatentyp::m}); }
    bool VomBenutzer(const QWidget* w, bool, bool IstZweites) const override
    {
        // A widget that is no memo gives false from AmMemo, and IstZweites alone decides.
        return AmMemo(w, [](auto* m) { return m->document()->isModified(); }) || IstZweites;
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return AmMemo(w, [&](auto* m) {
            using Memo = std::remove_pointer_t<decltype(m)>;
            // f may be moved although the lambda is compiled for two classes: AmMemo runs it at
            // most once per call.
            return QList<QMetaObject::Connection>{
                QObject::connect(m, &Memo::textChanged, Empfaenger, std::move(f))};
        });
    }
    // A memo has no length limit of its own: the limit is kept in the property "maxLength" and
    // longer text is cut as it is typed.
    int MaxLaenge(const QWidget* w) const override
    {
        // A property that was not set yet converts to 0, which reads as no limit.
        return w ? w->property("maxLength").toInt() : 0;
    }
    void MaxLaengeSetzen(QWidget* w, int n) const override
    {
        if (!w)
            return;
        // Must be read before the property is written, as it exists from then on. It keeps the
        // cutting slot to one per memo: a limit taken back to 0 stays as a property, so setting 20
        // later adds no second connection.
        const bool Neu = !w->property("maxLength").isValid();
        w->setProperty("maxLength", n > 0 ? n : 0);
        // Text already too long stays until the memo's next change, when the slot first runs.
        if (Neu)
            AmMemo(w, [](auto* m) { MemoBegrenzen(m); });
    }
    bool NurLesen(const QWidget* w) const override
    {
        return AmMemo(w, [](auto* m) { return m->isReadOnly(); });
    }
    void NurLesenSetzen(QWidget* w, bool an) const override
    {
        AmMemo(w, [an](auto* m) { m->setReadOnly(an); });
    }
};

// A combo box that is not editable keeps only its items (the list styles).
class ComboAdapter : public ListenArt<QComboBox, TextArt<FokusArt>> {
public:
    bool TextEingabe() const override { return true; }
    QWidget* Eingabefeld(QWidget* w) const override
    {
        auto* c = qobject_cast<QComboBox*>(w);
        // A list-style box has no field to type in, so the answer is null there although
        // TextEingabe is true for the kind.
        return c && c->isEditable() ? c->lineEdit() : nullptr;
    }
    TControltyp Typ() const override { return TControltyp::cob; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp Gebunden) const override
    {
        // A number stays a number; every other bound type is kept as the text of the entry.
        return Gebunden == Tdatentyp::i ? Tdatentyp::i : Tdatentyp::s;
    }
    // Zahl asks for the entry as a number. Otherwise the text is returned, with an empty value for
    // a list in which nothing is chosen.
    QVariant Einstellungswert(const QWidget* w, bool Zahl) const override
    {
        auto* c = qobject_cast<const QComboBox*>(w);
        if (!c)
            return {};
        const bool Liste = !c->isEditable();
        const bool Gewaehlt = c->currentIndex() >= 0;
        const QString t = Liste && !Gewaehlt ? QString() : c->currentText();
        // In number mode there is no empty result: "12" gives 12, while an empty text or "abc"
        // gives 0.
        if (Zahl) {
            bool ok = false;
            const int n = TextTrimmen(t).toInt(&ok);
            return ok ? n : 0;
        }
        // An emptied editable box gives an empty text, which is a value; a list without a choice
        // gives none. The two can thus be told apart.
        return !Liste || Gewaehlt ? QVariant(t) : QVariant();
    }
    // Works in steps: the stored value, then the default number if nothing is stored, then the
    // base entry if there is still no value. Only a real value goes on to the part that searches
    // or extends the list.
    void EinstellungswertZeigen(QWidget* w, const QVariant& Gespeichert, bool Zahl, bool MitLeerEintrag,
                                const TEinstellungsVorgaben& Vorgaben) const override
    {
        auto* c = qobject_cast<QComboBox*>(w);
        if (!c)
            return;
        // The function object is tested before it is called, as a caller may leave any of the
        // defaults unset.
        const QVariant Wert = VariantLeer(Gespeichert) && Zahl && Vorgaben.Zahl ? Vorgaben.Zahl() : Gespeichert;
        if (VariantLeer(Wert)) {
            // Deselected first, so the box shows no old choice if there is no base entry. A
            // missing BasisEintrag function and one that returns nothing end the same way.
            c->setCurrentIndex(-1);
            if (const std::optional<QString> t = Vorgaben.BasisEintrag ? Vorgaben.BasisEintrag() : std::nullopt)
                ComboBoxEintragWaehlen(c, *t, true);
            return;
        }
        const QString t = WertText(Wert);
        if (c->isEditable()) {
            c->setEditText(t);
            return;
        }
        int i = c->findText(t, Qt::MatchExactly);
        // A stored text that the list lacks is added, so it can be shown and is not lost when the
        // settings are read back. A number is not added: its index stays -1 and nothing is chosen.
        if (!Zahl && i < 0) {
            c->addItem(t);
            i = c->count() - 1;
        }
        c->setCurrentIndex(i);
        // Added after the choice is made. QComboBox moves its current index along with the
        // inserted row, so an entry chosen at 2 is still chosen at 3. The search keeps a second
        // call from adding another blank.
        if (!Zahl && MitLeerEintrag && c->findText(u" "_s, Qt::MatchExactly) < 0)
            c->insertItem(0, u" "_s);
    }
    QString Text(const QWidget* w) const override
    {
        auto* c = qobject_cast<const QComboBox*>(w);
        return c ? c->currentText() : QString();
    }
    void TextSetzen(QWidget* w, const QString& t) const override
    {
        auto* c = qobject_cast<QComboBox*>(w);
        if (!c)
            return;
        if (c->isEditable()) {
            // As with an edit: the same text shown again, with nothing to undo, stays as it is.
            if (QLineEdit* e = c->lineEdit();
                e && e->text() == t && !e->isUndoAvailable() && !e->isRedoAvailable()) {
                e->setModified(false);
                return;
            }
            c->setEditText(t);
        } else {
            // A text missing from the list gives index -1 and so clears the choice. Unlike
            // EinstellungswertZeigen, showing a record does not extend the list.
            c->setCurrentIndex(c->findText(t, Qt::MatchExactly));
        }
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel* Lookup) const override
    {
        auto* c = qobject_cast<const QComboBox*>(w);
        if (!c)
            return {};
        // An editable box does not ask the lookup: with one it gives an empty value, without one
        // the typed text.
        if (c->isEditable())
            return {Lookup ? QVariant() : QVariant(c->currentText()), {}};
        if (Lookup)
            return {(*Lookup)(c->currentText()), {}};
        // No choice gives an empty value rather than an empty text.
        return {c->currentIndex() >= 0 ? QVariant(c->currentText()) : QVariant(), {}};
    }
    // Every value with a text; a blob's bytes are none.
    bool ZeigtTyp(Tdatentyp t) const override { return t != Tdatentyp::bl && t != Tdatentyp::x; }
    QStringList Eintraege(const QWidget* w) const override
    {
        QStringList z;
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                z << c->itemText(i);
        return z;
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        // This signal covers both ways a combo box changes, choosing an entry and typing in an
        // editable one.
        return SignalMelden<QComboBox>(w, &QComboBox::currentTextChanged, Empfaenger,
                                       std::move(f));
    }
    int MaxLaenge(const QWidget* w) const override
    {
        auto* c = qobject_cast<const QComboBox*>(w);
        // Handed to the edit adapter, so the rule that 0 means no limit is kept in one place. A
        // list-style box has no line edit and gives 0.
        return c && c->lineEdit() ? ControlAdapter(TControltyp::e).MaxLaenge(c->lineEdit()) : 0;
    }
    void MaxLaengeSetzen(QWidget* w, int n) const override
    {
        if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit())
            ControlAdapter(TControltyp::e).MaxLaengeSetzen(c->lineEdit(), n);
    }
};

// The value is a truth value when bound to a record (Lesen) but the number 1 or 0 when kept as a
// setting (Einstellungswert). Change either form together with the method that shows it.
class CheckBoxAdapter : public FokusArt {
public:
    TControltyp Typ() const override { return TControltyp::cb; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp) const override { return Tdatentyp::b; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        auto* c = qobject_cast<const QCheckBox*>(w);
        return c ? QVariant(c->isChecked() ? 1 : 0) : QVariant();
    }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben& Vorgaben) const override
    {
        // A stored value wins over the default, even when it says no. With nothing stored, the
        // default flag decides, and without such a function the box is unchecked.
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(VariantNichtLeer(Wert) ? EinstellungWahr(Wert) : Vorgaben.Flag && Vorgaben.Flag());
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        auto* c = qobject_cast<const QCheckBox*>(w);
        return {c ? QVariant(c->isChecked()) : QVariant(), {}};
    }
    bool ZeigtTyp(Tdatentyp t) const override { return t == Tdatentyp::b; }
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        if (!ZeigtTyp(t))
            return false;
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(WertIstWahr(Wert));
        return true;
    }
    void Leeren(QWidget* w) const override
    {
        if (auto* c = qobject_cast<QCheckBox*>(w))
            c->setChecked(false);
    }
    void Beschriftung(QWidget* w, const QString& Caption) const override
    {
        // The form's own caption stays: showing a record must not rename a box the user reads
        // ("Standard-Steuersatz" became "Standard" after a save). Only an empty one is filled.
        if (auto* c = qobject_cast<QCheckBox*>(w); c && c->text().isEmpty())
            c->setText(Caption);
    }
    // Stricter than the inherited rule: the allowance for edits without focus is ignored, so a box
    // ticked by the program while the focus is elsewhere does not count as the user's.
    bool VomBenutzer(const QWidget* w, bool, bool) const override { return w->hasFocus(); }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return SignalMelden<QCheckBox>(w, &QCheckBox::toggled, Empfaenger, std::move(f));
    }
};

// A label shows a value but is never entered.
class LabelAdapter : public TextArt<EinText<QLabel, TControlAdapter>> {
public:
    TControltyp Typ() const override { return TControltyp::l; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        const QString t = Text(w);
        // An empty label gives no value, so it is not taken for a stored empty text.
        return t.isEmpty() ? QVariant() : QVariant(t);
    }
    bool ZeigtTyp(Tdatentyp t) const override
    {
        using enum Tdatentyp;
        return Einer(t, {s, si, i, li});
    }
    // Clearing also takes away a picture the label may show.
    void Leeren(QWidget* w) const override
    {
        if (auto* l = qobject_cast<QLabel*>(w))
            l->clear();
    }
    // A focus test would turn a label down, as it normally takes no focus; the answer is therefore
    // yes without asking.
    bool EingabeBeachten(const QWidget*, bool) const override { return true; }
    bool Fensterlos() const override { return true; }
};

QStringList ListenZeilen(const QListWidget* l)
{
    QStringList z;
    for (int i = 0; i < l->count(); ++i)
        z << l->item(i)->text();
    return z;
}

// QListWidget has no single signal for a change of its content, so the model's four are joined.
// Filling adds rows, clearing resets the model and editing an item changes its data; dropping one
// of them would leave that kind of change unreported.
QList<QMetaObject::Connection> ModellAenderungen(QListWidget* l, QObject* Empfaenger,
                                                 const std::function<void()>& f)
{
    QAbstractItemModel* m = l->model();
    return {QObject::connect(m, &QAbstractItemModel::rowsInserted, Empfaenger, f),
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, Empfaenger, f),
            QObject::connect(m, &QAbstractItemModel::dataChanged, Empfaenger, f),
            QObject::connect(m, &QAbstractItemModel::modelReset, Empfaenger, f)};
}

class ListBoxAdapter : public ListenArt<QListWidget, TextArt<FokusArt>> {
public:
    TControltyp Typ() const override { return TControltyp::lb; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp) const override { return Tdatentyp::s; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        // Joined without a closing line break, unlike Text: the items A and B give "A\r\nB" here
        // and "A\r\nB\r\n" there.
        return Eintraege(w).join(u"\r\n"_s);
    }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben&) const override
    {
        auto* l = qobject_cast<QListWidget*>(w);
        // With nothing stored the items already in the list stay; clearing comes after this test
        // for that reason.
        if (!l || VariantLeer(Wert))
            return;
        l->clear();
        // "\r\n" has to stand first in the pattern, or one such break would be split twice and
        // give an empty line between two items.
        l->addItems(WertText(Wert).split(QRegularExpression(u"\r\n|\n|\r"_s)));
        // The split keeps empty parts, such as the one after a closing line break, so this step
        // has to follow the filling.
        LeereEintraegeEntfernen(l);
    }
    // Every line ended by "\r\n", the last one too.
    QString Text(const QWidget* w) const override
    {
        QString t;
        for (const QString& z : Eintraege(w))
            t += z + u"\r\n"_s;
        return t;
    }
    // One item per line; empty lines are left out.
    void TextSetzen(QWidget* w, const QString& t) const override
    {
        EintraegeSetzen(w, t.split(QRegularExpression(u"\r\n|\n"_s), Qt::SkipEmptyParts));
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        return {Text(w), {}};
    }
    QStringList Eintraege(const QWidget* w) const override
    {
        auto* l = qobject_cast<const QListWidget*>(w);
        return l ? ListenZeilen(l) : QStringList();
    }
    bool ZeigtTyp(Tdatentyp t) const override { return t == Tdatentyp::s; }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        auto* l = qobject_cast<QListWidget*>(w);
        return l ? ModellAenderungen(l, Empfaenger, f) : QList<QMetaObject::Connection>();
    }
};

// With exactly two items and tag 0 a check list box is a yes/no choice (first item yes).
bool JaNeinListe(const ui::CheckListBox* l)
{
    // ControlTag gives 0 for a list without a tag, so a list with two items is a yes/no choice
    // unless it is tagged otherwise.
    return l->count() == 2 && ControlTag(l) == 0;
}

// Lesen, Zeigen and EinstellungswertZeigen each ask JaNeinListe first: a yes/no list carries a
// truth value, any other the text of its checked items. The question is asked at each call, so
// adding a third item changes the type of value the control gives.
class CheckListAdapter : public FokusArt {
public:
    TControltyp Typ() const override { return TControltyp::clb; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp) const override { return Tdatentyp::s; }
    QVariant Einstellungswert(const QWidget* w, bool) const override { return Lesen(w, nullptr).Wert; }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben&) const override
    {
        auto* l = qobject_cast<ui::CheckListBox*>(w);
        if (!l || VariantLeer(Wert))
            return;
        if (!JaNeinListe(l)) {
            CheckListeEintraegeAnhaken(l, WertText(Wert), true, false);
            return;
        }
        const QString t = TextTrimmen(WertText(Wert));
        // "-1" counts as yes next to what EinstellungWahr accepts; "0" and "false" in any case
        // count as no. Another text matches neither branch and leaves the marks as they are.
        if (t == u"-1" || EinstellungWahr(Wert))
            l->setYesNo(true);
        else if (t == u"0" || t.compare(u"false", Qt::CaseInsensitive) == 0)
            l->setYesNo(false);
    }
    void EinzelauswahlWahren(QWidget* w) const override
    {
        // Applies to untagged lists of any length, not just to those with two items.
        if (auto* l = qobject_cast<ui::CheckListBox*>(w); l && ControlTag(l) == 0)
            CheckListeEinfachauswahl(l);
    }
    QString Text(const QWidget* w) const override
    {
        auto* l = qobject_cast<const ui::CheckListBox*>(w);
        return l ? CheckListeAlsText(l, true) : QString();
    }
    void TextSetzen(QWidget* w, const QString& t) const override
    {
        if (auto* l = qobject_cast<ui::CheckListBox*>(w))
            CheckListeEintraegeAnhaken(l, t, true, false);
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        auto* l = qobject_cast<const ui::CheckListBox*>(w);
        if (!l)
            return {};
        if (!JaNeinListe(l))
            return {CheckListeAlsText(l, true), {}};
        const bool Ja = l->isChecked(0);
        // Both or neither checked is no answer.
        return {Ja != l->isChecked(1) ? QVariant(Ja) : QVariant(), {}};
    }
    bool HatEintraege() const override { return true; }
    QStringList Eintraege(const QWidget* w) const override
    {
        auto* l = qobject_cast<const ui::CheckListBox*>(w);
        return l ? l->items() : QStringList();
    }
    void EintraegeSetzen(QWidget* w, const QStringList& z) const override
    {
        if (auto* l = qobject_cast<ui::CheckListBox*>(w))
            l->setItems(z);
    }
    void EintragHinzufuegen(QWidget* w, const QString& t) const override
    {
        if (auto* l = qobject_cast<ui::CheckListBox*>(w))
            l->addCheckItem(t);
    }
    bool ZeigtTyp(Tdatentyp t) const override { return Einer(t, {Tdatentyp::s, Tdatentyp::b}); }
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        if (!ZeigtTyp(t))
            return false;
        auto* l = qobject_cast<ui::CheckListBox*>(w);
        if (l && JaNeinListe(l)) {
            const bool Ja = WertIstWahr(Wert);
            // Both marks are written, so exactly one is left checked; Lesen gives no answer for
            // any other state.
            l->setChecked(0, Ja);
            l->setChecked(1, !Ja);
        } else if (l) {
            CheckListeEintraegeAnhaken(l, WertText(Wert), true, false);
        }
        return true;
    }
    // Back to the items that a new record starts with.
    void Leeren(QWidget* w) const override
    {
        // Entries must be in lower case and without outer blanks, because an item's text is
        // brought to that form before it is looked up. Built on the first call and then reused.
        static const QStringList Vorgaben = {
            u"aktiv"_s,
            u"person(en)"_s,
            u"kunde"_s,
            u"kein lieferant"_s,
            u"kein fahrer"_s,
            u"kein mitarbeiter"_s,
            u"kein ansprechpartner werkstatt"_s,
            u"kein werkstatt-mitarbeiter"_s,
            u"kein ansprechpartner verleih"_s,
            u"kein ansprechpartner tagesgeschäft"_s,
            u"objekt"_s,
        };
        auto* l = qobject_cast<ui::CheckListBox*>(w);
        if (!l)
            return;
        for (int i = 0; i < l->count(); ++i) {
            const bool an = Vorgaben.contains(l->item(i)->text().trimmed().toLower());
            // Each item is set, not just the matching ones, so marks of the previous record are
            // removed. A list with none of these texts ends up with nothing checked.
            l->setChecked(i, an);
            l->item(i)->setSelected(an);
        }
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return SignalMelden<ui::CheckListBox>(w, &ui::CheckListBox::checkChanged, Empfaenger,
                                              std::move(f));
    }
};

// Only pickers that show a date take part in the binding; a time picker shows and gives nothing.
class PickerAdapter : public FokusArt {
public:
    TControltyp Typ() const override { return TControltyp::dtp; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp Gebunden) const override { return Gebunden; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        const auto* p = qobject_cast<const ui::DateTimePicker*>(w);
        if (!p)
            return {};
        const double v = p->value();
        // A day number holds the day before the point and the time after it. From 45000.75 a time
        // picker keeps 0.75 and any other kind 45000.
        return p->kind() == ui::DateTimePicker::Kind::Time ? v - std::floor(v) : std::floor(v);
    }
    // setValue keeps the part the picker's kind does not show.
    void EinstellungswertZeigen(QWidget* w, const QVariant& Wert, bool, bool,
                                const TEinstellungsVorgaben&) const override
    {
        // Nothing stored leaves the picker as it is, instead of setting it to day 0.
        if (auto* p = qobject_cast<ui::DateTimePicker*>(w); p && !VariantLeer(Wert))
            p->setValue(VariantZuFloat(Wert));
    }
    QString Text(const QWidget* w) const override
    {
        auto* p = qobject_cast<const ui::DateTimePicker*>(w);
        return p ? p->shownText() : QString();
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        const auto* p = qobject_cast<const ui::DateTimePicker*>(w);
        // A time picker gives an empty result, so its value does not reach a record through the
        // binding.
        if (!p || p->kind() != ui::DateTimePicker::Kind::Date)
            return {};
        // 45000.75 is read as day 45000. A cleared picker gives a null that is still a valid
        // QVariant, so it can be told from the invalid one returned above.
        const double v = p->value();
        // Day 1 and before is a cleared picker.
        return {v <= 1.0 ? QVariant::fromValue(nullptr) : QVariant(Tag(v)), {}};
    }
    bool ZeigtTyp(Tdatentyp) const override { return true; }
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        auto* p = qobject_cast<ui::DateTimePicker*>(w);
        // The time picker is left alone, yet the answer is true: in line with ZeigtTyp, this kind
        // refuses no type.
        if (!p || p->kind() != ui::DateTimePicker::Kind::Date)
            return true;
        // Type dt keeps its fraction, so the time of day goes into the picker; other types are
        // taken as whole day numbers. An empty value becomes 0.0, which Lesen reads back as null.
        p->setValue(VariantLeer(Wert)       ? 0.0
                    : t == Tdatentyp::dt ? VariantZuFloat(Wert)
                                         : double(WertAlsInteger(Wert)));
        DatumsPickerFormatSetzen(p, true);
        return true;
    }
    void Leeren(QWidget* w) const override
    {
        if (auto* p = qobject_cast<ui::DateTimePicker*>(w)) {
            // 0.0 lies under the bound of 1.0 in Lesen, so a cleared picker reads as null and not
            // as a date.
            p->setValue(0.0);
            DatumsPickerFormatSetzen(p, false);
        }
    }
    bool VomBenutzer(const QWidget* w, bool, bool) const override { return w->hasFocus(); }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return SignalMelden<ui::DateTimePicker>(w, &ui::DateTimePicker::valueChanged, Empfaenger,
                                                std::move(f));
    }
};

// A month calendar chooses one day; the range it gives is that day.
class KalenderAdapter : public TControlAdapter {
public:
    TControltyp Typ() const override { return TControltyp::mc; }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        auto* c = qobject_cast<const QCalendarWidget*>(w);
        if (!c)
            return {};
        // The calendar knows a date without a time, so midnight is supplied for the conversion;
        // Tag then makes the whole day number from the result.
        const int t =
            Tag(ui::DateTimePicker::toDayNumber(QDateTime(c->selectedDate(), QTime(0, 0))));
        return {t, t};
    }
    bool EingabeBeachten(const QWidget*, bool) const override { return true; }
    QList<QMetaObject::Connection> VerlassenMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        // A calendar is built from several inner widgets. The watcher counts a focus move among
        // them as staying, so f is called when the focus leaves the calendar as a whole.
        return VerlassenBeobachten(w, Empfaenger, std::move(f));
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return SignalMelden<QCalendarWidget>(w, &QCalendarWidget::selectionChanged, Empfaenger,
                                             std::move(f));
    }
};

// The place in this list is the index that the radio functions use and that is stored. It follows
// the group's child list, normally the order in which the buttons were made; raising or lowering a
// button changes it. Buttons nested deeper are not counted. A null group gives an empty list.
QList<QRadioButton*> RadioKnoepfe(const QWidget* Gruppe)
{
    return Gruppe ? Gruppe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)
                  : QList<QRadioButton*>();
}

int RadioIndex(const QWidget* Gruppe)
{
    const auto k = RadioKnoepfe(Gruppe);
    // Stays -1 if no button is checked or there is none. Callers must test for that before using
    // it as an index.
    int Index = -1;
    for (int i = 0; i < k.size(); ++i)
        if (k[i]->isChecked())
            Index = i;
    return Index;
}

// Exclusive buttons cannot all be unchecked; the exclusion is lifted while choosing.
void RadioWaehlen(QWidget* Gruppe, int Index)
{
    const auto k = RadioKnoepfe(Gruppe);
    for (QRadioButton* b : k)
        b->setAutoExclusive(false);
    // An index that matches no button, such as -1, or 5 among three, leaves them all unchecked;
    // Leeren makes use of this.
    for (int i = 0; i < k.size(); ++i)
        k[i]->setChecked(i == Index);
    // Given back only after every button is set: with the exclusion on, the last checked button
    // could not be unchecked.
    for (QRadioButton* b : k)
        b->setAutoExclusive(true);
}

// With exactly two buttons a radio group is a yes/no choice (first button yes), otherwise the
// chosen button's index.
class RadioAdapter : public TControlAdapter {
public:
    TControltyp Typ() const override { return TControltyp::rg; }
    std::optional<Tdatentyp> EinstellungsTyp(Tdatentyp) const override { return Tdatentyp::i; }
    QVariant Einstellungswert(const QWidget* w, bool) const override
    {
        // The setting holds the index even with two buttons: the first one is stored as 0, whereas
        // Lesen gives true for it.
        const int Index = RadioIndex(w);
        return Index < 0 ? QVariant() : QVariant(Index);
    }
    void EinstellungswertZeigen(QWidget* w, const QVariant& Gespeichert, bool, bool,
                                const TEinstellungsVorgaben& Vorgaben) const override
    {
        // The default number applies whenever nothing is stored; unlike a combo box, the group
        // does not look at the flag for numbers.
        const QVariant Wert = VariantLeer(Gespeichert) && Vorgaben.Zahl ? Vorgaben.Zahl() : Gespeichert;
        const QList<QRadioButton*> k = RadioKnoepfe(w);
        // With neither a stored value nor a default, the first button is chosen.
        const int i = VariantLeer(Wert) ? 0 : EinstellungGanzzahl(Wert);
        // An index outside the group changes nothing. Setting one button is enough here, as the
        // exclusion unchecks the others.
        if (i >= 0 && i < k.size())
            k[i]->setChecked(true);
    }
    QString Text(const QWidget* w) const override
    {
        const int i = RadioIndex(w);
        return i < 0 ? QString() : RadioKnoepfe(w)[i]->text();
    }
    TControlWert Lesen(const QWidget* w, const TLookupSchluessel*) const override
    {
        const int Index = RadioIndex(w);
        if (RadioKnoepfe(w).size() == 2)
            return {Index == 0, {}};
        // With any other number of buttons, no choice is reported as -1 and not as an empty value.
        return {Index, {}};
    }
    bool ZeigtTyp(Tdatentyp t) const override
    {
        using enum Tdatentyp;
        return Einer(t, {b, si, i});
    }
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        if (!ZeigtTyp(t))
            return false;
        // Empty is dealt with before the conversions, which would otherwise have to turn it into
        // one of the buttons.
        if (VariantLeer(Wert))
            RadioWaehlen(w, -1);
        else if (RadioKnoepfe(w).size() == 2)
            RadioWaehlen(w, WertIstWahr(Wert) ? 0 : 1);
        else
            RadioWaehlen(w, WertAlsInteger(Wert));
        return true;
    }
    void Leeren(QWidget* w) const override { RadioWaehlen(w, -1); }
    void Beschriftung(QWidget* w, const QString& Caption) const override
    {
        if (auto* g = qobject_cast<QGroupBox*>(w); g && g->title().isEmpty())
            g->setTitle(Caption);
    }
    // The focus is on a button inside, not on the group box, so the usual focus test on w would
    // turn the edits down.
    bool EingabeBeachten(const QWidget*, bool) const override { return true; }
    // Moving between its buttons stays inside the group.
    QList<QMetaObject::Connection> VerlassenMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        return VerlassenBeobachten(w, Empfaenger, std::move(f));
    }
    bool VomBenutzer(const QWidget* w, bool, bool) const override
    {
        // Asks the buttons one by one for the same reason; both flags are ignored.
        for (const QRadioButton* b : RadioKnoepfe(w))
            if (b->hasFocus())
                return true;
        return false;
    }
    QList<QMetaObject::Connection> AenderungMelden(QWidget* w, QObject* Empfaenger,
                                                   std::function<void()> f) const override
    {
        QList<QMetaObject::Connection> c;
        // Connects the buttons that exist now; one added later is not reported until this is
        // called again. Since only checking counts, emptying the group with RadioWaehlen(w, -1)
        // gives no report.
        for (QRadioButton* b : RadioKnoepfe(w))
            c << QObject::connect(b, &QRadioButton::toggled, Empfaenger, [f](bool an) {
                // Choosing another button unchecks the old one first: one report per choice.
                if (an)
                    f();
            });
        return c;
    }
};

// An image shows the picture of a blob; it is never entered.
class BildAdapter : public TControlAdapter {
public:
    TControltyp Typ() const override { return TControltyp::im; }
    bool Fensterlos() const override { return true; }
    bool ZeigtTyp(Tdatentyp t) const override { return t == Tdatentyp::bl; }
    bool Zeigen(QWidget* w, const QVariant& Wert, Tdatentyp t) const override
    {
        if (!ZeigtTyp(t))
            return false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Starts as a null image. For an empty value it stays so, and the null pixmap made
            // from it takes away the picture of the record shown before.
            QImage Bild;
            if (!VariantLeer(Wert))
                report::readPicture(Wert.toByteArray(), Bild);
            l->setPixmap(QPixmap::fromImage(Bild));
        }
        return true;
    }
};

} // namespace

// True for the control itself and for anything below it. If no widget has the focus, or Control is
// null, the walk up the parents ends at null and the answer is false.
bool FokusIn(const QWidget* Control)
{
    // Up across windows: a combo box's list is a window of its own.
    const QWidget* w = QApplication::focusWidget();
    while (w && w != Control)
        w = w->parentWidget();
    return Control && w;
}

// Tells a radio group from a group box used as a mere frame. It looks at direct children, as
// RadioKnoepfe does, so the buttons must be in place before the kind is asked for.
bool IstRadioGruppe(const QObject* Control)
{
    const auto* g = qobject_cast<const QGroupBox*>(Control);
    return g && !g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}

// The property "bild" has to be set on a label for it to show pictures; without it the same widget
// is bound as text.
bool IstBildControl(const QObject* Control)
{
    return qobject_cast<const QLabel*>(Control) && Control->property("bild").toBool();
}

// Finds the kind by trying one class after another, and the first match wins. A new kind whose
// class derives from one already listed must be placed before it. Objects that match nothing, a
// frame without radio buttons for example, get ct_nix.
TControltyp ControltypVon(const QObject* Control)
{
    if (!Control)
        return TControltyp::ct_nix;
    // Must stay ahead of the test for QLabel, because an image is a label too and would be bound
    // as text.
    if (IstBildControl(Control))
        return TControltyp::im;
    if (qobject_cast<const QCalendarWidget*>(Control))
        return TControltyp::mc;
    if (qobject_cast<const ui::DateTimePicker*>(Control))
        return TControltyp::dtp;
    if (qobject_cast<const QPlainTextEdit*>(Control) || qobject_cast<const QTextEdit*>(Control))
        return TControltyp::mm;
    if (qobject_cast<const QLabel*>(Control))
        return TControltyp::l;
    // Asked before QListWidget, so that a widget which is both is bound with its check marks and
    // not as plain lines.
    if (qobject_cast<const ui::CheckListBox*>(Control))
        return TControltyp::clb;
    if (qobject_cast<const QListWidget*>(Control))
        return TControltyp::lb;
    if (IstRadioGruppe(Control))
        return TControltyp::rg;
    if (qobject_cast<const QCheckBox*>(Control))
        return TControltyp::cb;
    if (qobject_cast<const QComboBox*>(Control))
        return TControltyp::cob;
    if (qobject_cast<const QLineEdit*>(Control))
        return TControltyp::e;
    return TControltyp::ct_nix;
}

// The one place where a kind is turned into behaviour. The reference returned stays valid for
// callers to keep, as the adapters are static; they take the widget as an argument in each call.
const TControlAdapter& ControlAdapter(TControltyp Typ)
{
    // Stateless and built once: the adapters hold no data of a window.
    static const EditAdapter Edit;
    static const ComboAdapter Combo;
    static const CheckBoxAdapter CheckBox;
    static const LabelAdapter Label;
    static const ListBoxAdapter ListBox;
    static const CheckListAdapter CheckListe;
    static const MemoAdapter Memo;
    static const PickerAdapter Picker;
    static const KalenderAdapter Kalender;
    static const KeinControl Kein;
    static const RadioAdapter Radio;
    static const BildAdapter Bild;
    // The numeric value of Typ picks the row, so this order has to follow the enumerators of
    // TControltyp. A kind added there needs its adapter at the same position here, or the kinds
    // after it get the wrong one.
    static const TControlAdapter* const Tabelle[] = {&Edit,  &Combo,  &CheckBox,   &Label,
                                                     &ListBox, &CheckListe, &Memo, &Picker,
                                                     &Kalender, &Kein, &Radio,  &Bild};
    // As an unsigned number a negative value becomes very large, so the single comparison below
    // catches both ends.
    const auto i = static_cast<std::size_t>(Typ);
    return i < std::size(Tabelle) ? *Tabelle[i] : Kein;
}

// The kind is worked out at each call and not remembered, so a label that gets the property "bild"
// later is treated as an image from the next call on.
const TControlAdapter& ControlAdapterVon(const QObject* Control)
{
    return ControlAdapter(ControltypVon(Control));
}

// A null object, a missing tag and a tag that is no number all give 0. That is why 0 serves as the
// ordinary case in the tests above.
int ControlTag(const QObject* Control)
{
    return Control ? Control->property("tag").toInt() : 0;
}


// The connections belong to the controls and receivers and would outlast this object, still
// calling their functions. Disconnecting one that has already ended does nothing, so the controls
// may be destroyed earlier.
TAenderungsmeldungen::~TAenderungsmeldungen()
{
    for (const QMetaObject::Connection& v : Verbindungen_)
        QObject::disconnect(v);
}

} // namespace korv

#include "ControlAdapter.moc"
