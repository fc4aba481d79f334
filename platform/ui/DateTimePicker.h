// A date or time field whose value is a day number (day 0 = 1899-12-30, the fraction the time of
// day) and whose format may be "?": it then shows a question mark, as for a missing date.
//
// Typed as Germans type dates ("01.12.2027", "1.12.27", "011227"): the value follows the text
// while it is typed, whenever the text is a complete date; leaving the field shows the value in
// the format again. Up and Down change the part under the cursor (day, month, year, hour,
// minute). A date field has a calendar pop-up (its button, F4 or Alt+Down) that opens at the
// field's date, or today for a missing one; a day chosen there by mouse or Enter is the value.
// Weekday names of the format ("ddd") are the fixed German short names ("So", "Mo", …).
#pragma once

#include <QAbstractSpinBox>
#include <QDateTime>
#include <QPointer>

class QCalendarWidget;
class QStyleOptionComboBox;

namespace korv::ui {

class DateTimePicker : public QAbstractSpinBox {
    Q_OBJECT
public:
    enum class Kind { Date, Time };

    explicit DateTimePicker(Kind kind = Kind::Date, QWidget* parent = nullptr);
    // A date picker, as a form made in the designer creates it.
    explicit DateTimePicker(QWidget* parent)
        : DateTimePicker(Kind::Date, parent)
    {
    }
    ~DateTimePicker() override;

    Kind kind() const { return m_kind; }

    // The value as a day number; setValue keeps the part the kind does not show.
    double value() const { return m_value; }
    void setValue(double dayNumber);
    QDateTime dateTime() const { return fromDayNumber(m_value); }

    // The display format as set ("ddd dd.MM.yyyy", "hh:mm", or "?").
    QString format() const;
    void setFormat(const QString& format);
    bool showsQuestionMark() const { return m_questionMark; }

    // The text the picker shows.
    QString shownText() const;

    // The calendar pop-up of a date picker; none for a time picker.
    void showPopup();
    void hidePopup();
    bool popupVisible() const;
    // The calendar of the pop-up while it exists.
    QCalendarWidget* calendar() const;

    // A day number is a date and a time of day free of any zone: fromDayNumber gives it in UTC,
    // toDayNumber reads the date and time a value shows, whatever its zone.
    static double toDayNumber(const QDateTime& dt);
    static QDateTime fromDayNumber(double dayNumber);
    // Renders a date-time with the format, weekdays by their fixed German short names.
    static QString render(const QDateTime& dt, const QString& format);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void clear() override;

signals:
    // Every change of the value, by the user or by the program.
    void valueChanged(double dayNumber);
    // A change the user made: typed, stepped or picked in the calendar.
    void valueEdited(double dayNumber);

protected:
    StepEnabled stepEnabled() const override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void userTyped(const QString& text);
    void editingDone();
    void takeValue(double dayNumber, bool byUser);
    void showValue();
    void placeEditField();
    void comboOption(QStyleOptionComboBox* opt) const;
    void dayPicked(const QDate& day);
    void focusBack();
    QString widestText() const;
    double today() const;

    Kind m_kind;
    double m_value = 0;
    QString m_shownFormat;      // the format for a value; kept while "?" is shown
    bool m_questionMark = false;
    bool m_typed = false;       // the text is what the user typed, not yet shown in the format
    bool m_showing = false;     // the program writes the text
    QPointer<QCalendarWidget> m_calendar;
};

} // namespace korv::ui
