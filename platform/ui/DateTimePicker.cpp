// Date/time field over day numbers: typed German dates, Up/Down on the part under the cursor,
// a calendar pop-up, and the "?" format for a missing value.
#include "platform/ui/DateTimePicker.h"

#include "platform/ui/DateTimeText.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <cmath>

namespace korv::ui {

namespace {
const QDate kTagNull(1899, 12, 30);
constexpr qint64 kMsProTag = 24LL * 60 * 60 * 1000;
const QString kFragezeichen = QStringLiteral("?");

double tagesanteil(double v)
{
    return v - std::floor(v);
}

// The runs of digits of a text: where each begins and ends.
QList<std::pair<qsizetype, qsizetype>> ziffernGruppen(const QString& t)
{
    QList<std::pair<qsizetype, qsizetype>> g;
    qsizetype i = 0;
    while (i < t.size()) {
        if (!t.at(i).isDigit()) {
            ++i;
            continue;
        }
        const qsizetype a = i;
        while (i < t.size() && t.at(i).isDigit())
            ++i;
        g.append({a, i});
    }
    return g;
}

// The digit group the cursor stands in or just after; before the first group (a weekday name)
// the first one.
qsizetype gruppeAmCursor(const QString& t, qsizetype pos)
{
    const auto g = ziffernGruppen(t);
    for (qsizetype i = 0; i < g.size(); ++i)
        if (pos <= g[i].second)
            return i;
    return g.isEmpty() ? 0 : g.size() - 1;
}
} // namespace

// A day number is a date and a time of day on the calendar, not a moment somewhere: the picker
// holds it in UTC, so that no value is shifted or refused by a zone's clock change (02:30 on the
// day the clocks go forward does not exist in local time).
DateTimePicker::DateTimePicker(Kind kind, QWidget* parent)
    : QAbstractSpinBox(parent)
    , m_kind(kind)
    , m_shownFormat(kind == Kind::Date ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("hh:mm"))
{
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    // A date field shows the button of its calendar instead of spin arrows.
    setButtonSymbols(kind == Kind::Date ? QAbstractSpinBox::NoButtons : QAbstractSpinBox::UpDownArrows);
    setFocusPolicy(Qt::StrongFocus);
    connect(lineEdit(), &QLineEdit::textEdited, this, &DateTimePicker::userTyped);
    connect(this, &QAbstractSpinBox::editingFinished, this, &DateTimePicker::editingDone);
    showValue();
}

DateTimePicker::~DateTimePicker() = default;

double DateTimePicker::toDayNumber(const QDateTime& dt)
{
    // The date and time as the value shows them, converted through no zone.
    const qint64 tage = kTagNull.daysTo(dt.date());
    return double(tage) + double(dt.time().msecsSinceStartOfDay()) / double(kMsProTag);
}

QDateTime DateTimePicker::fromDayNumber(double dayNumber)
{
    // Negative day numbers count days backwards with a positive time fraction.
    const double tage = std::floor(dayNumber);
    qint64 ms = qint64(std::llround((dayNumber - tage) * double(kMsProTag)));
    qint64 ganz = qint64(tage);
    if (ms >= kMsProTag) {
        ms -= kMsProTag;
        ++ganz;
    }
    return QDateTime(kTagNull.addDays(ganz), QTime::fromMSecsSinceStartOfDay(int(ms)), Qt::UTC);
}

QString DateTimePicker::render(const QDateTime& dt, const QString& format)
{
    return renderDateTime(dt, format);
}

double DateTimePicker::today() const
{
    return double(kTagNull.daysTo(QDate::currentDate()));
}

void DateTimePicker::setValue(double dayNumber)
{
    takeValue(dayNumber, false);
    // The program's value replaces whatever was being typed, unless it is what was typed.
    showValue();
}

QString DateTimePicker::format() const
{
    return m_questionMark ? kFragezeichen : m_shownFormat;
}

void DateTimePicker::setFormat(const QString& format)
{
    if (format == kFragezeichen) {
        m_questionMark = true;
    } else {
        m_shownFormat = format;
        m_questionMark = false;
    }
    updateGeometry();
    // While the user types, the text stays his; it takes the format when he leaves the field.
    if (!m_typed)
        showValue();
}

QString DateTimePicker::shownText() const
{
    return lineEdit()->text();
}

void DateTimePicker::showValue()
{
    m_showing = true;
    lineEdit()->setText(m_questionMark ? kFragezeichen : render(dateTime(), m_shownFormat));
    m_showing = false;
    m_typed = false;
    update();
}

void DateTimePicker::takeValue(double dayNumber, bool byUser)
{
    if (dayNumber == m_value)
        return;
    m_value = dayNumber;
    emit valueChanged(m_value);
    if (byUser)
        emit valueEdited(m_value);
}

void DateTimePicker::userTyped(const QString& text)
{
    if (m_showing)
        return;
    m_typed = true;
    const bool mitDatum = m_kind == Kind::Date && formatShowsDate(m_shownFormat);
    const bool mitZeit = m_kind == Kind::Time || formatShowsTime(m_shownFormat);
    const auto gelesen = readTypedDateTime(text, mitDatum, mitZeit, QDate::currentDate());
    if (!gelesen)
        return;
    if (gelesen->empty) {
        // An emptied field has no value: no date, or no time of the day.
        m_questionMark = true;
        takeValue(m_kind == Kind::Date ? 0.0 : std::floor(m_value), true);
        return;
    }
    double tag = std::floor(m_value);
    double zeit = tagesanteil(m_value);
    if (gelesen->date)
        tag = double(kTagNull.daysTo(*gelesen->date));
    if (gelesen->time)
        zeit = double(gelesen->time->msecsSinceStartOfDay()) / double(kMsProTag);
    m_questionMark = false;
    takeValue(tag + zeit, true);
}

void DateTimePicker::editingDone()
{
    // A text that is no date gives way to the value it left; a finished one takes the format.
    if (m_typed)
        showValue();
}

QValidator::State DateTimePicker::validate(QString& input, int&) const
{
    static const QRegularExpression erlaubt(QStringLiteral("^[\\p{L}\\d .,/:?-]*$"));
    return erlaubt.match(input).hasMatch() ? QValidator::Intermediate : QValidator::Invalid;
}

void DateTimePicker::fixup(QString&) const {}

void DateTimePicker::clear()
{
    m_questionMark = true;
    takeValue(m_kind == Kind::Date ? 0.0 : std::floor(m_value), false);
    showValue();
}

QAbstractSpinBox::StepEnabled DateTimePicker::stepEnabled() const
{
    return isReadOnly() ? StepNone : (StepUpEnabled | StepDownEnabled);
}

void DateTimePicker::stepBy(int steps)
{
    if (isReadOnly())
        return;
    // A missing date comes to today first; the next step moves from there.
    if (m_kind == Kind::Date && (m_questionMark || m_value < 2)) {
        m_questionMark = false;
        takeValue(today() + tagesanteil(m_value), true);
        showValue();
        return;
    }
    const QList<DatePart> teile = numericParts(m_shownFormat);
    const qsizetype gruppe = gruppeAmCursor(lineEdit()->text(), lineEdit()->cursorPosition());
    const DatePart teil = teile.isEmpty() ? DatePart::Day
        : gruppe < teile.size()           ? teile[gruppe]
                                          : teile.last();
    QDateTime dt = dateTime();
    // A time field turns its clock round within its day.
    const bool nurZeit = m_kind == Kind::Time;
    switch (teil) {
    case DatePart::Day: dt = dt.addDays(steps); break;
    case DatePart::Month: dt = dt.addMonths(steps); break;
    case DatePart::Year: dt = dt.addYears(steps); break;
    case DatePart::Hour:
        dt = nurZeit ? QDateTime(dt.date(), dt.time().addSecs(3600 * steps), Qt::UTC) : dt.addSecs(3600LL * steps);
        break;
    case DatePart::Minute:
        dt = nurZeit ? QDateTime(dt.date(), dt.time().addSecs(60 * steps), Qt::UTC) : dt.addSecs(60LL * steps);
        break;
    case DatePart::Second:
        dt = nurZeit ? QDateTime(dt.date(), dt.time().addSecs(steps), Qt::UTC) : dt.addSecs(steps);
        break;
    }
    m_questionMark = false;
    takeValue(toDayNumber(dt), true);
    showValue();
    // The cursor stays on the part it changed, so that the next step changes it again.
    const auto g = ziffernGruppen(lineEdit()->text());
    if (gruppe < g.size())
        lineEdit()->setCursorPosition(int(g[gruppe].second));
}

void DateTimePicker::keyPressEvent(QKeyEvent* e)
{
    const bool alt = e->modifiers() & Qt::AltModifier;
    if (m_kind == Kind::Date
        && (e->key() == Qt::Key_F4 || (alt && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)))) {
        showPopup();
        e->accept();
        return;
    }
    // Typing into the question mark of a missing value replaces it.
    const QString t = e->text();
    if (m_questionMark && !m_typed && !t.isEmpty() && t.at(0).isPrint()
        && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && !isReadOnly())
        lineEdit()->clear();
    QAbstractSpinBox::keyPressEvent(e);
}

void DateTimePicker::comboOption(QStyleOptionComboBox* opt) const
{
    opt->initFrom(this);
    opt->editable = true;
    opt->frame = hasFrame();
    opt->subControls = QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
    opt->activeSubControls = popupVisible() ? QStyle::SC_ComboBoxArrow : QStyle::SC_None;
    if (popupVisible())
        opt->state |= QStyle::State_On | QStyle::State_Sunken;
    if (isReadOnly())
        opt->state &= ~QStyle::State_Enabled;
}

void DateTimePicker::placeEditField()
{
    if (m_kind != Kind::Date)
        return;
    QStyleOptionComboBox opt;
    comboOption(&opt);
    lineEdit()->setGeometry(style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this));
}

void DateTimePicker::paintEvent(QPaintEvent* e)
{
    if (m_kind != Kind::Date) {
        QAbstractSpinBox::paintEvent(e);
        return;
    }
    QStyleOptionComboBox opt;
    comboOption(&opt);
    QStylePainter p(this);
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
}

void DateTimePicker::resizeEvent(QResizeEvent* e)
{
    QAbstractSpinBox::resizeEvent(e);
    placeEditField();
}

void DateTimePicker::changeEvent(QEvent* e)
{
    QAbstractSpinBox::changeEvent(e);
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
        placeEditField();
}

void DateTimePicker::mousePressEvent(QMouseEvent* e)
{
    if (m_kind == Kind::Date && e->button() == Qt::LeftButton) {
        QStyleOptionComboBox opt;
        comboOption(&opt);
        const QRect knopf = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, this);
        if (knopf.contains(e->position().toPoint())) {
            if (!hasFocus())
                setFocus(Qt::MouseFocusReason);
            showPopup();
            e->accept();
            return;
        }
    }
    QAbstractSpinBox::mousePressEvent(e);
}

QString DateTimePicker::widestText() const
{
    QString breit;
    const QFontMetrics fm(fontMetrics());
    // Every weekday name once, on a day and at a time with two digits everywhere.
    for (int i = 0; i < 7; ++i) {
        const QString t = render(QDateTime(QDate(2026, 12, 21).addDays(i), QTime(23, 58), Qt::UTC), m_shownFormat);
        if (fm.horizontalAdvance(t) > fm.horizontalAdvance(breit))
            breit = t;
    }
    return breit;
}

QSize DateTimePicker::sizeHint() const
{
    ensurePolished();
    const QFontMetrics fm(fontMetrics());
    // The text, the cursor and a little air on either side of it.
    const QSize inhalt(fm.horizontalAdvance(widestText()) + 8, lineEdit()->sizeHint().height());
    if (m_kind == Kind::Date) {
        QStyleOptionComboBox opt;
        comboOption(&opt);
        return style()->sizeFromContents(QStyle::CT_ComboBox, &opt, inhalt, this);
    }
    QStyleOptionSpinBox opt;
    initStyleOption(&opt);
    return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, inhalt, this);
}

QSize DateTimePicker::minimumSizeHint() const
{
    return sizeHint();
}

void DateTimePicker::showPopup()
{
    if (m_kind != Kind::Date || isReadOnly() || !isEnabled())
        return;
    if (!m_calendar) {
        m_calendar = new QCalendarWidget(this);
        m_calendar->setWindowFlags(Qt::Popup);
        m_calendar->setLocale(locale());
        m_calendar->setFirstDayOfWeek(Qt::Monday);
        m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
        // A press on the button that closes the pop-up does not open it again at once.
        m_calendar->setAttribute(Qt::WA_NoMouseReplay);
        m_calendar->installEventFilter(this);
        connect(m_calendar, &QCalendarWidget::clicked, this, &DateTimePicker::dayPicked);
        connect(m_calendar, &QCalendarWidget::activated, this, &DateTimePicker::dayPicked);
    }
    const QDate tag = m_questionMark || m_value < 2 ? QDate::currentDate() : dateTime().date();
    m_calendar->setSelectedDate(tag);
    m_calendar->setCurrentPage(tag.year(), tag.month());

    const QSize groesse = m_calendar->sizeHint();
    const QRect bereich = screen() ? screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    const QPoint oben = mapToGlobal(QPoint(0, 0));
    int y = oben.y() + height();
    if (y + groesse.height() > bereich.bottom() + 1 && oben.y() - groesse.height() >= bereich.top())
        y = oben.y() - groesse.height();
    const int x = std::clamp(oben.x(), bereich.left(), std::max(bereich.left(), bereich.right() + 1 - groesse.width()));
    m_calendar->setGeometry(QRect(QPoint(x, y), groesse));
    m_calendar->show();
    m_calendar->setFocus(Qt::PopupFocusReason);
    update();
}

void DateTimePicker::hidePopup()
{
    if (popupVisible())
        m_calendar->hide();
    update();
}

QCalendarWidget* DateTimePicker::calendar() const
{
    return m_calendar;
}

bool DateTimePicker::popupVisible() const
{
    return m_calendar && m_calendar->isVisible();
}

bool DateTimePicker::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_calendar && e->type() == QEvent::Hide)
        focusBack();
    return QAbstractSpinBox::eventFilter(o, e);
}

void DateTimePicker::focusBack()
{
    if (isVisible() && !hasFocus())
        setFocus(Qt::PopupFocusReason);
}

void DateTimePicker::dayPicked(const QDate& day)
{
    // The field has the focus again before its value changes, as after typing.
    hidePopup();
    focusBack();
    const double zeit = m_value < 2 && m_questionMark ? 0.0 : tagesanteil(m_value);
    m_questionMark = false;
    takeValue(double(kTagNull.daysTo(day)) + zeit, true);
    showValue();
}

} // namespace korv::ui
