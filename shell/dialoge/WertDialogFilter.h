// The entries of the filter dialog: which control an entry asks for ("MC" the date range,
// "CB1" to "CB3" the check boxes), its caption and its values, handed in and back in place.
// Date values are date-times (days since 1899-12-30); a check box's Wert1 is a Boolean.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

struct TWertDialogFilter {
    QString Controlname;
    QString Text;
    QVariant Wert1;
    QVariant Wert2;
};
using TWertDialogFilterArray = QList<TWertDialogFilter>;

// The first entry whose Text equals the text (TextGleich) gives its two values; false when none,
// and the outputs are left as they were.
bool WertDialogFilterSuchen(const TWertDialogFilterArray& Filter, const QString& Text,
                            QVariant& Wert1, QVariant& Wert2);

// A date value of an entry as a calendar date: a date, a date-time, a day number or a German
// date text; invalid for an empty value or a day number below 2 (no date chosen).
QDate FilterDatum(const QVariant& Wert);

} // namespace korv
