// Showing and reading dates and times in the German way.
#include "platform/ui/DateTimeText.h"

#include <QLocale>
#include <QRegularExpression>

namespace korv::ui {

namespace {

// Turns date-times into German text and typed German text back into a date, a time or both.
// Rendering cuts the format at each short weekday name and leaves the rest to QLocale. Reading
// strips question marks and a leading word, splits date from time where both are wanted, and hands
// each piece to its own reader; a piece that cannot be read makes the whole text unreadable. The
// clock is not consulted: today's date comes from the caller and supplies a missing year or
// century.
const char* const kKurzTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};

// Tests for at least n letters from i on. A longer run passes too, so an exact length also needs
// runLength.
bool isRepeat(const QString& f, qsizetype i, qsizetype n, QChar c)
{
    for (qsizetype k = 0; k < n; ++k)
        if (i + k >= f.size() || f.at(i + k) != c)
            return false;
    return true;
}

// The length of the run of the same letter starting at i.
qsizetype runLength(const QString& f, qsizetype i)
{
    // Counting from 1 means a loop that advances by the result cannot stand still; i must lie
    // inside the format.
    qsizetype n = 1;
    while (i + n < f.size() && f.at(i + n) == f.at(i))
        ++n;
    return n;
}

} // namespace

QList<DatePart> numericParts(const QString& format)
{
    QList<DatePart> parts;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        const qsizetype n = runLength(format, i);
        // Three or more of d or M stand for names, not numbers, and give no part. Case matters: M
        // is the month, m the minute.
        if (c == u'd' && n <= 2)
            parts << DatePart::Day;
        else if (c == u'M' && n <= 2)
            parts << DatePart::Month;
        else if (c == u'y')
            parts << DatePart::Year;
        else if (c == u'h' || c == u'H')
            parts << DatePart::Hour;
        else if (c == u'm')
            parts << DatePart::Minute;
        else if (c == u's')
            parts << DatePart::Second;
        i += n;
    }
    return parts;
}

bool formatShowsDate(const QString& format)
{
    // A weekday name alone does not count: "ddd hh:mm" yields only hour and minute, so it shows no
    // date.
    for (DatePart p : numericParts(format))
        if (p == DatePart::Day || p == DatePart::Month || p == DatePart::Year)
            return true;
    return false;
}

bool formatShowsTime(const QString& format)
{
    for (DatePart p : numericParts(format))
        if (p == DatePart::Hour || p == DatePart::Minute || p == DatePart::Second)
            return true;
    return false;
}

QString renderDateTime(const QDateTime& dt, const QString& format)
{
    const QLocale de(QLocale::German, QLocale::Germany);
    QString out;
    qsizetype i = 0;
    qsizetype start = 0;
    // The look at the preceding letter matters for "dddd": from its second letter the run is three
    // long as well, and a short name would be put into the long one.
    while (i < format.size()) {
        // "ddd" exactly (not part of "dddd") is the weekday's short name.
        if (isRepeat(format, i, 3, u'd') && runLength(format, i) == 3
            && (i == 0 || format.at(i - 1) != u'd')) {
            out += de.toString(dt, format.mid(start, i - start));
            // dayOfWeek() counts from 1 for Monday to 7 for Sunday, the table from 0.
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

int fullYear(int twoDigitYear, const QDate& today)
{
    const int jahr = today.year();
    // Start in today's century, then shift into the window. In 2026, 46 becomes 2046, is above
    // 2045 and turns into 1946. The upward shift matters late in a century: in 2090, 05 becomes
    // 2005, is not above 2009 and turns into 2105.
    int y = (jahr / 100) * 100 + twoDigitYear;
    if (y > jahr + 19)
        y -= 100;
    else if (y <= jahr - 81)
        y += 100;
    return y;
}

namespace {

std::optional<QTime> readTime(const QString& t)
{
    static const QRegularExpression mitDoppelpunkt(QStringLiteral("^(\\d{1,2}):(\\d{1,2})$"));
    static const QRegularExpression ziffern(QStringLiteral("^(\\d{1,4})$"));
    // Stays -1 when neither pattern matches, so the range check below also rejects unreadable
    // text.
    int h = -1;
    int m = 0;
    if (const auto r = mitDoppelpunkt.match(t); r.hasMatch()) {
        h = r.captured(1).toInt();
        m = r.captured(2).toInt();
    } else if (const auto z = ziffern.match(t); z.hasMatch()) {
        const QString d = z.captured(1);
        if (d.size() <= 2) {
            h = d.toInt();
        } else {
            // The last two digits are the minutes: "830" gives 8 and 30.
            h = d.left(d.size() - 2).toInt();
            m = d.right(2).toInt();
        }
    }
    if (h < 0 || h > 23 || m < 0 || m > 59)
        return std::nullopt;
    return QTime(h, m);
}

std::optional<QDate> readDate(const QString& t, const QDate& today)
{
    static const QRegularExpression getrennt(
        QStringLiteral("^(\\d{1,2})[.,/-](\\d{1,2})(?:[.,/-](\\d{2}|\\d{4})?)?$"));
    static const QRegularExpression ziffern(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})?$"));
    QString tag, monat, jahr;
    if (const auto r = getrennt.match(t); r.hasMatch()) {
        tag = r.captured(1);
        monat = r.captured(2);
        jahr = r.captured(3);
    } else if (const auto z = ziffern.match(t); z.hasMatch()) {
        tag = z.captured(1);
        monat = z.captured(2);
        jahr = z.captured(3);
    } else {
        return std::nullopt;
    }
    int y = today.year();
    if (jahr.size() == 2)
        y = fullYear(jahr.toInt(), today);
    else if (jahr.size() == 4)
        y = jahr.toInt();
    const QDate d(y, monat.toInt(), tag.toInt());
    // QDate rejects impossible days such as 31.02.; the year test rejects four digits like "0027".
    if (!d.isValid() || y < 100)
        return std::nullopt;
    return d;
}

} // namespace

std::optional<TypedDateTime> readTypedDateTime(const QString& text, bool wantDate, bool wantTime,
                                               const QDate& today)
{
    QString t = text;
    t.remove(u'?');
    t = t.trimmed();
    // A weekday name in front ("Mo 14.12.2026", "Mo., 14.12.") is what the field showed; the
    // date behind it counts.
    static const QRegularExpression wochentag(QStringLiteral("^\\p{L}+\\.?,?\\s*"));
    t.remove(wochentag);
    t = t.trimmed();
    TypedDateTime out;
    if (t.isEmpty()) {
        out.empty = true;
        return out;
    }
    if (wantDate && wantTime) {
        qsizetype blank = t.indexOf(u' ');
        // Digits only, the date's and then the time's: ddMMyyhhmm or ddMMyyyyhhmm.
        static const QRegularExpression nurZiffern(QStringLiteral("^\\d{10}$|^\\d{12}$"));
        if (blank < 0 && nurZiffern.match(t).hasMatch()) {
            // "0112270830" becomes "011227 0830"; the text is now 11 long, so the blank is at 11 -
            // 5 = 6.
            t.insert(t.size() - 4, u' ');
            blank = t.size() - 5;
        }
        const QString datum = blank < 0 ? t : t.left(blank);
        const QString zeit = blank < 0 ? QString() : t.mid(blank + 1).trimmed();
        out.date = readDate(datum, today);
        if (!out.date)
            return std::nullopt;
        if (!zeit.isEmpty()) {
            out.time = readTime(zeit);
            if (!out.time)
                return std::nullopt;
        }
        return out;
    }
    if (wantDate) {
        out.date = readDate(t, today);
        return out.date ? std::optional(out) : std::nullopt;
    }
    out.time = readTime(t);
    return out.time ? std::optional(out) : std::nullopt;
}

} // namespace korv::ui
