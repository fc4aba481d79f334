// A month calendar that picks a range of days: the first click sets the start, the second the
// end (a day before the start swaps the two), a third click starts a new range. The range is
// drawn highlighted; a range set by the program is shown the same way.
#pragma once

#include <QCalendarWidget>
#include <QDate>

namespace korv {

class TBereichsKalender : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TBereichsKalender(QWidget* Parent = nullptr);

    // Shows the range; an invalid end leaves only the start chosen.
    void BereichSetzen(const QDate& Von, const QDate& Bis);
    QDate Von() const { return Von_; }
    QDate Bis() const { return Bis_; }
    bool BereichGewaehlt() const { return Von_.isValid() && Bis_.isValid(); }

    // One pick of a day, as a click or Enter on it does.
    void TagWaehlen(const QDate& Tag);

signals:
    void BereichGeaendert();

protected:
    void paintCell(QPainter* Painter, const QRect& Rect, QDate Datum) const override;

private:
    QDate Von_;
    QDate Bis_;
};

} // namespace korv
