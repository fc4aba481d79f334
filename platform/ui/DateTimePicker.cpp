// Date/time picker over day numbers, with the "?" format for a missing value.
#include "platform/ui/DateTimePicker.h"

#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace korv::ui {

namespace {
const QDate kTagNull(1899, 12, 30);
constexpr qint64 kMsProTag = 24LL * 60 * 60 * 1000;
const char* const kKurzTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
} // namespace

// A day number is a date and a time of day on the calendar, not a moment somewhere: the picker
// holds it in UTC, so that no value is shifted or refused by a zone's clock change (02:30 on the
// day the clocks go forward does not exist in local time) and no keystroke asks the C library for
// the local zone.
DateTimePicker::DateTimePicker(Kind kind, QWidget* parent)
    : QDateTimeEdit(QDateTime(kTagNull, QTime(0, 0), Qt::UTC), parent)
    , m_kind(kind)
{
    setTimeSpec(Qt::UTC);
    setLocale(QLocale(QLocale::German, QLocale::Germany));
    // The base class starts with its range in local time, shifted by the zone's offset when
    // turned into UTC.
    setDateTimeRange(QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC));
    setCalendarPopup(kind == Kind::Date);
    setFormat(kind == Kind::Date ? QStringLiteral("dd.MM.yyyy") : QStringLiteral("hh:mm"));
    setValue(0);
}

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

double DateTimePicker::value() const
{
    return toDayNumber(dateTime());
}

void DateTimePicker::setValue(double dayNumber)
{
    setDateTime(fromDayNumber(dayNumber));
}

void DateTimePicker::setFormat(const QString& format)
{
    m_format = format;
    if (!showsQuestionMark())
        setDisplayFormat(format);
    // Redraw the text even when the display format itself did not change.
    setDateTime(dateTime());
    if (QLineEdit* e = lineEdit())
        e->setText(textFromDateTime(dateTime()));
    update();
}

QString DateTimePicker::shownText() const
{
    return lineEdit() ? lineEdit()->text() : QString();
}

QString DateTimePicker::render(const QDateTime& dt, const QString& format)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    QString out;
    qsizetype i = 0;
    qsizetype start = 0;
    while (i < format.size()) {
        // "ddd" exactly (not part of "dddd") is the weekday's short name.
        if (format.mid(i, 3) == QLatin1String("ddd") && format.mid(i, 4) != QLatin1String("dddd")
            && (i == 0 || format.at(i - 1) != QLatin1Char('d'))) {
            out += de.toString(dt, format.mid(start, i - start));
            out += QLatin1String(kKurzTage[dt.date().dayOfWeek() - 1]);
            i += 3;
            start = i;
            continue;
        }
        ++i;
    }
    out += de.toString(dt, format.mid(start));
    return out;
}

QString DateTimePicker::textFromDateTime(const QDateTime& dt) const
{
    if (showsQuestionMark())
        return QStringLiteral("?");
    return render(dt, m_format);
}

} // namespace korv::ui
