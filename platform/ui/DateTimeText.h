// Dates and times as the program shows them and as Germans type them: formats of day, month,
// year, hour and minute with the fixed German short weekday names, and the reading of a typed
// text ("01.12.2027", "1.12.27", "011227", "8:30") into a date and a time of day.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

namespace korv::ui {

// The numeric parts a format shows, in the order it shows them ("ddd dd.MM.yyyy hh:mm" gives
// day, month, year, hour, minute; the weekday name is no part of its own).
enum class DatePart { Day, Month, Year, Hour, Minute, Second };
QList<DatePart> numericParts(const QString& format);
bool formatShowsDate(const QString& format);
bool formatShowsTime(const QString& format);

// Renders a date-time with the format; "ddd" is the fixed German short weekday name ("Mo").
QString renderDateTime(const QDateTime& dt, const QString& format);

// A typed text read as a date and/or a time of day. `empty` means the text held nothing but
// blanks, separators, a weekday name or the question mark of a missing value.
struct TypedDateTime {
    bool empty = false;
    std::optional<QDate> date;
    std::optional<QTime> time;
};

// Reads what a person typed into a field that shows a date (wantDate) and/or a time (wantTime).
// A leading weekday name is passed over. Dates: day and month with one or two digits and any of
// ". , - /" between them, the year with two or four digits or left out (this year); or digits
// only: ddMM, ddMMyy, ddMMyyyy. Times: "8:30", "08:30", "830", "0830" or a whole hour "8". A
// field with both takes the date first and the time after a blank (or digits only, ddMMyyhhmm
// or ddMMyyyyhhmm); the time may be left out.
// Nothing for a text that is no complete date or time (also an impossible one, 31.02.).
std::optional<TypedDateTime> readTypedDateTime(const QString& text, bool wantDate, bool wantTime,
                                               const QDate& today);

// The century of a two-digit year: the year lies within the 80 years before today's year and the
// 19 after it ("27" is 2027 and "75" is 1975 in 2026).
int fullYear(int twoDigitYear, const QDate& today);

} // namespace korv::ui
