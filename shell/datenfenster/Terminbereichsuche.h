// The search for a range of deadline days in a data window: while search values are entered, an
// edit stands in the deadline picker's place; its right button (or F12) opens a month calendar
// below it on the shown row's deadline day, a click writes that day into the edit as search
// input, and a second click with Shift held makes the range "day-day" from the day clicked
// before. The calendar goes when the mouse leaves it.
#pragma once

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>

class QCalendarWidget;

namespace korv {

class TDatenfensterForm;
namespace ui {
class ButtonedEdit;
class DateTimePicker;
} // namespace ui

class TTerminbereichSuche : public QObject {
    Q_OBJECT
public:
    // Feld: the day-number field of the window's head table the picker is bound to.
    TTerminbereichSuche(TDatenfensterForm* Fenster, ui::DateTimePicker* Picker, ui::ButtonedEdit* Edit,
                        QCalendarWidget* Kalender, QString Feld);

    // The edit in the picker's place (Suche) or the picker again with the edit emptied.
    void Zeigen(bool Suche);
    void KalenderUmschalten();
    void KalenderGeklickt(const QDate& Tag);

protected:
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    TDatenfensterForm* Fenster_;
    QPointer<ui::DateTimePicker> Picker_;
    QPointer<ui::ButtonedEdit> Edit_;
    QPointer<QCalendarWidget> Kalender_;
    QString Feld_;
    // The day clicked before, from which a click with Shift makes the range.
    QDate Anker_;
};

} // namespace korv
