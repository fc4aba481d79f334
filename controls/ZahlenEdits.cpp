// Numbers in edits and the key filters of numeric edits.
#include "controls/ZahlenEdits.h"
#include "core/Programm.h"

#include "core/Varianten.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <limits>
#include <utility>

namespace korv {

// Reads numbers out of line edits, screens the keys typed into them and writes money texts back.
// TastenfilterSetzen binds a check to an edit through an event filter: the filter hands typed
// characters to the check, which refuses one by setting it to QChar(0). It also adds the filter
// that selects the number when a click enters the edit. The checks see key presses only, so the
// readers filter the edit's text again before parsing it, which covers text that was pasted or set
// by code. Both filters are children of their edit and are destroyed with it.
double EditZuFloat(const QLineEdit* edit)
{
    return TextZuFloat(ZahlzeichenFiltern(edit ? edit->text() : QString(), false));
}

int EditZuInteger(const QLineEdit* edit)
{
    const QString text = ZahlzeichenFiltern(edit ? edit->text() : QString(), false);
    qsizetype i = 0;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        ++i;
    // The value is built in 64 bits and tested after each digit, so it is at most 2147483647 * 10
    // + 9 before the throw and cannot overflow itself. "2147483647" passes, "2147483648" raises
    // KonvertierungsFehler.
    qint64 wert = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        wert = wert * 10 + (text.at(i).unicode() - u'0');
        if (wert > std::numeric_limits<int>::max())
            throw KonvertierungsFehler(QStringLiteral("Die Zahl \"%1\" ist zu groß.").arg(edit->text()));
    }
    return static_cast<int>(wert);
}

void TasteNurGanzzahl(QObject*, QChar& taste, bool minusErlaubt)
{
    // QChar(8) is the backspace character. The event filter hands it over like a digit, so a check
    // that refused it would stop the user from deleting.
    const bool ok = taste == QChar(8) || (taste >= QLatin1Char('0') && taste <= QLatin1Char('9'))
                    || (minusErlaubt && taste == QLatin1Char('-'));
    if (!ok)
        taste = QChar(0);
}

void TasteNurDezimalzahl(QObject* sender, QChar& taste, bool minusErlaubt)
{
    const auto* edit = qobject_cast<const QLineEdit*>(sender);
    // The key replaces a selected part: it is judged by the text that stays beside it.
    QString text = edit ? edit->text() : QString();
    int cursor = edit ? edit->cursorPosition() : 0;
    if (edit && edit->hasSelectedText()) {
        // The start of the selection counts, as the cursor may stand at its end. With "-12,50"
        // wholly selected the remaining text is empty and the position 0, so a new minus or comma
        // is accepted.
        cursor = edit->selectionStart();
        text.remove(cursor, edit->selectedText().size());
    }
    const QChar komma = Programm().Formate.FormatDE.Dezimaltrenner;
    if (taste == QChar(8) || (taste >= QLatin1Char('0') && taste <= QLatin1Char('9')))
        return;
    if (taste == komma && !text.contains(komma))
        return;
    // A minus passes only in front of the text: in "5" it is taken at position 0 and refused at
    // position 1. Without an edit there is no position to test.
    if (minusErlaubt && taste == QLatin1Char('-') && !text.contains(QLatin1Char('-')) && (!edit || cursor == 0))
        return;
    taste = QChar(0);
}

namespace {

// Connects a TastenPruefung to Qt's events. The check works on a copy of the character, so it can
// only pass or refuse a key; putting another character in its place would not change what the edit
// receives.
class Tastenfilter : public QObject {
public:
    Tastenfilter(QLineEdit* edit, TastenPruefung pruefung, bool minusErlaubt)
        : QObject(edit), pruefung_(std::move(pruefung)), minusErlaubt_(minusErlaubt) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const QString text = taste->text();
        if (text.size() != 1)
            return false;
        QChar zeichen = text.at(0);
        if (zeichen.unicode() < 32 && zeichen != QChar(8))
            return false;
        // Alt is not part of the mask, so a character typed with Alt is still checked.
        if (taste->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        pruefung_(ziel, zeichen, minusErlaubt_);
        return zeichen == QChar(0);
    }

private:
    TastenPruefung pruefung_;
    bool minusErlaubt_;
};

// A number field entered by a click is taken whole, as by the Tab key: what the user types then
// replaces the number shown ("0,00") instead of being added to it. A part the user selects by
// dragging stays selected; a later click inside the field places the cursor.
class ZahlWaehlen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::FocusIn:
            // Only noted here: the mouse press that brings the focus still places the cursor
            // afterwards and would undo a selection made now, so selectAll waits for the release.
            beimLoslassen_ = static_cast<QFocusEvent*>(ereignis)->reason() == Qt::MouseFocusReason;
            break;
        case QEvent::FocusOut:
            beimLoslassen_ = false;
            break;
        case QEvent::MouseButtonRelease:
            // The mark is cleared at the first release even when the user has dragged a selection,
            // so later clicks in the same visit select nothing.
            if (std::exchange(beimLoslassen_, false))
                if (auto* edit = qobject_cast<QLineEdit*>(ziel); edit && !edit->hasSelectedText())
                    edit->selectAll();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool beimLoslassen_ = false;
};

} // namespace

void TastenfilterSetzen(QLineEdit* edit, TastenPruefung pruefung, bool minusErlaubt)
{
    if (!edit)
        return;
    // Each call adds one more key filter; after two calls a key has to pass both checks.
    edit->installEventFilter(new Tastenfilter(edit, std::move(pruefung), minusErlaubt));
    ZahlBeimBetretenWaehlen(edit);
}

void ZahlBeimBetretenWaehlen(QLineEdit* edit)
{
    static const QString Name = QStringLiteral("ZahlBeimBetretenWaehlen");
    // The named child is the sign that the edit already has this filter. Without the object name
    // set below, every call would install another one.
    if (!edit || edit->findChild<QObject*>(Name, Qt::FindDirectChildrenOnly))
        return;
    auto* f = new ZahlWaehlen(edit);
    f->setObjectName(Name);
    edit->installEventFilter(f);
}

void EditBetragFormatieren(QWidget* control)
{
    // qobject_cast gives null for a null control too, so that case also ends in TypFehler, with an
    // empty name in the message.
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        throw TypFehler(QStringLiteral("Das Feld \"%1\" ist kein Eingabefeld für Beträge.")
                            .arg(control ? control->objectName() : QString()));
    edit->setText(BetragsTextNormieren(edit->text()));
}

void BetragInEditSchreiben(QWidget* control, const QVariant& wert)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        throw TypFehler(QStringLiteral("Das Feld \"%1\" ist kein Eingabefeld für Beträge.")
                            .arg(control ? control->objectName() : QString()));
    // Positional form: an exponent ("5,55E-17") would be read back as a wrong amount.
    QString text = QStringLiteral("0");
    if (VariantNichtLeer(wert)) {
        try {
            text = ProzessFloatZuTextOhneExponent(VariantAlsFloat(wert));
        } catch (const KonvertierungsFehler&) {
            text = VariantText(wert); // the money format filters what it can read
        }
    }
    // The edit holds the plain number for a moment before it is formatted in place, so handlers of
    // textChanged can see both texts.
    edit->setText(text);
    EditBetragFormatieren(edit);
}

} // namespace korv
