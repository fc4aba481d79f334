// A date or time edit whose value is a day number (day 0 = 1899-12-30, the fraction the time of
// day) and whose format may be "?": it then shows a question mark, as for a missing date.
// Weekday names of the format ("ddd") are the fixed German short names ("So", "Mo", …).
#pragma once

#include <QDateTimeEdit>

namespace korv::ui {

class DateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    enum class Kind { Date, Time };

    explicit DateTimePicker(Kind kind = Kind::Date, QWidget* parent = nullptr);
    // A date picker, as a form made in the designer creates it.
    explicit DateTimePicker(QWidget* parent)
        : DateTimePicker(Kind::Date, parent)
    {
    }

    Kind kind() const { return m_kind; }

    // The value as a day number; setValue keeps the part the kind does not show.
    double value() const;
    void setValue(double dayNumber);

    // The display format as set ("ddd dd.MM.yyyy", "hh:mm", or "?").
    QString format() const { return m_format; }
    void setFormat(const QString& format);
    bool showsQuestionMark() const { return m_format == QLatin1String("?"); }

    // The text the picker shows.
    QString shownText() const;

    // A day number is a date and a time of day free of any zone: fromDayNumber gives it in UTC,
    // toDayNumber reads the date and time a value shows, whatever its zone.
    static double toDayNumber(const QDateTime& dt);
    static QDateTime fromDayNumber(double dayNumber);
    // Renders a date-time with the format, weekdays by their fixed German short names.
    static QString render(const QDateTime& dt, const QString& format);

protected:
    QString textFromDateTime(const QDateTime& dt) const override;

private:
    Kind m_kind;
    QString m_format;
};

} // namespace korv::ui
