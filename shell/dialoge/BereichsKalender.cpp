/*
 * Keeps a start and an end day and highlights the days between them in the month view. Picks by
 * the user arrive through TagWaehlen and ranges from the program through BereichSetzen; both
 * repaint the cells and emit BereichGeaendert.
 */
#include "shell/dialoge/BereichsKalender.h"

#include <QPainter>

namespace korv {

TBereichsKalender::TBereichsKalender(QWidget* Parent)
    : QCalendarWidget(Parent)
{
    setGridVisible(true);
    connect(this, &QCalendarWidget::clicked, this, &TBereichsKalender::TagWaehlen);
    connect(this, &QCalendarWidget::activated, this, &TBereichsKalender::TagWaehlen);
}

void TBereichsKalender::BereichSetzen(const QDate& Von, const QDate& Bis)
{
    Von_ = Von;
    // An end without a start is dropped, so a valid Bis_ implies a valid Von_.
    Bis_ = Von.isValid() ? Bis : QDate();
    if (Von_.isValid() && Bis_.isValid() && Bis_ < Von_)
        std::swap(Von_, Bis_);
    if (Von_.isValid())
        setSelectedDate(Von_);
    updateCells();
    emit BereichGeaendert();
}

void TBereichsKalender::TagWaehlen(const QDate& Tag)
{
    if (!Tag.isValid())
        return;
    // A pick starts a new range when none is begun or the last one is complete. Otherwise it
    // completes the range: the 10th and then the 5th give 5 to 10, and the same day twice gives a
    // range of one day.
    if (!Von_.isValid() || Bis_.isValid()) {
        Von_ = Tag;
        Bis_ = QDate();
    } else if (Tag < Von_) {
        Bis_ = Von_;
        Von_ = Tag;
    } else {
        Bis_ = Tag;
    }
    updateCells();
    emit BereichGeaendert();
}

void TBereichsKalender::paintCell(QPainter* Painter, const QRect& Rect, QDate Datum) const
{
    // While the end is still open, the start day alone is highlighted.
    const bool Drin = Von_.isValid()
                      && (Bis_.isValid() ? (Datum >= Von_ && Datum <= Bis_) : Datum == Von_);
    if (!Drin) {
        QCalendarWidget::paintCell(Painter, Rect, Datum);
        return;
    }
    // Saved and restored so that the bold font and the pen do not carry over to cells drawn later.
    Painter->save();
    Painter->fillRect(Rect, palette().color(QPalette::Highlight));
    QFont f = Painter->font();
    f.setBold(Datum == Von_ || Datum == Bis_);
    Painter->setFont(f);
    Painter->setPen(palette().color(QPalette::HighlightedText));
    Painter->drawText(Rect, Qt::AlignCenter, QString::number(Datum.day()));
    Painter->restore();
}

} // namespace korv
