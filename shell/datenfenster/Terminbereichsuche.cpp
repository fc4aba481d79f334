/*
 * Lets a deadline picker's place serve as input for one day or a range of days. Zeigen swaps
 * picker and edit, KalenderUmschalten opens the calendar and sets Anker_, and KalenderGeklickt
 * writes the chosen days as text into the edit and as day numbers into the control records. Anker_
 * links opening and clicking, as it is the fixed end of a range.
 */
#include "shell/datenfenster/Terminbereichsuche.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/ButtonedEdit.h"
#include "platform/ui/DateTimePicker.h"
#include "shell/datenfenster/DatenfensterForm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

TTerminbereichSuche::TTerminbereichSuche(TDatenfensterForm* Fenster, ui::DateTimePicker* Picker,
                                         ui::ButtonedEdit* Edit, QCalendarWidget* Kalender, QString Feld)
    : QObject(Fenster), Fenster_(Fenster), Picker_(Picker), Edit_(Edit), Kalender_(Kalender), Feld_(std::move(Feld))
{
    Edit_->setRightButtonVisible(true);
    Edit_->hide();
    Kalender_->hide();
    Kalender_->installEventFilter(this);
    connect(Edit_, &ui::ButtonedEdit::rightButtonClicked, this, [this] { KalenderUmschalten(); });
    connect(Kalender_, &QCalendarWidget::clicked, this, [this](const QDate& d) { KalenderGeklickt(d); });
}

void TTerminbereichSuche::Zeigen(bool Suche)
{
    // The geometry is copied at each switch, so the edit follows a picker that was moved or
    // resized meanwhile.
    Edit_->setGeometry(Picker_->geometry());
    Picker_->setVisible(!Suche);
    Edit_->setVisible(Suche);
    if (!Suche)
        Edit_->clear();
    Kalender_->hide();
}

void TTerminbereichSuche::KalenderUmschalten()
{
    if (Kalender_->isVisible()) {
        Kalender_->hide();
        return;
    }
    // The shown row's deadline day, today for a row without one.
    double Termin = 0;
    if (const data::Dataset* q = Fenster_->Kopf().FDQ; q && q->isOpen() && !q->isEmpty())
        if (const data::Field* f = q->findField(Feld_); f && !f->isNull())
            Termin = f->asFloat();
    // A value of 1 or less counts as no deadline, like null or a closed query.
    const QDate Tag = Termin > 1 ? TagNummerZuDatum(Termin) : QDate::currentDate();
    LogZeileSchreiben(u"Datum_AktuellerDS: "_s + QString::number(DatumZuTagNummer(Tag)) + u" ("_s
                          + Tag.toString(u"dd.MM.yyyy"_s) + u")"_s,
                      true, 0);
    // Opening already sets the anchor, so the very first click with Shift makes a range from the
    // highlighted day.
    Anker_ = Tag;
    Kalender_->setSelectedDate(Tag);
    Kalender_->move(Edit_->x(), Edit_->geometry().bottom() + 1);
    Kalender_->show();
    Kalender_->raise();
}

void TTerminbereichSuche::KalenderGeklickt(const QDate& Tag)
{
    QDate Von = Tag, Bis = Tag;
    // A click with Shift leaves the anchor alone. With the anchor on the 10th, Shift on the 5th
    // gives 5 to 10, and Shift on the 12th then gives 10 to 12.
    if ((QApplication::keyboardModifiers() & Qt::ShiftModifier) && Anker_.isValid()) {
        Von = std::min(Anker_, Tag);
        Bis = std::max(Anker_, Tag);
    } else {
        Anker_ = Tag;
    }
    Edit_->setText(Von == Bis ? Von.toString(u"dd.MM.yyyy"_s)
                              : Von.toString(u"dd.MM.yyyy"_s) + u"-"_s + Bis.toString(u"dd.MM.yyyy"_s));
    // The search takes the day, or the range, from the field's control record.
    for (TDatControlRec& r : Fenster_->Kern().FormRecArr)
        if (TextGleich(r.FeldName, Feld_)) {
            r.Wert = DatumZuTagNummer(Von);
            // A single day empties the upper bound, or the end of an earlier range would remain.
            r.Wert_Max = Von == Bis ? QVariant() : QVariant(DatumZuTagNummer(Bis));
            r.WertGeaendert = true;
        }
}

bool TTerminbereichSuche::eventFilter(QObject* Objekt, QEvent* Event)
{
    if (Objekt == Kalender_.data() && Event->type() == QEvent::Leave)
        Kalender_->hide();
    return QObject::eventFilter(Objekt, Event);
}

} // namespace korv
