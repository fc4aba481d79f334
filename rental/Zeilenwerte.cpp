/*
 * Reads row keys and day numbers for windows, and restores a reopened list's row by its key, since
 * its position may have changed.
 */
#include "rental/Zeilenwerte.h"

#include "database/datenfenster/Datenmenge.h"
#include "platform/ui/DateTimePicker.h"

#include <QDate>

#include <cmath>

namespace korv {

QList<qint64> SchluesselDerZeilen(data::Dataset* q, const QString& Feld)
{
    QList<qint64> IDs;
    if (!q || !q->isOpen())
        return IDs;
    q->fetchAll();
    const data::Field* f = q->findField(Feld);
    for (int Zeile = 0; f && Zeile < q->recordCount(); ++Zeile)
        IDs << q->value(Zeile, f->index()).toLongLong();
    return IDs;
}

void NeuOeffnenAufZeile(data::Dataset* q, const QString& Schluesselfeld)
{
    if (!q || !q->isOpen())
        return;
    // Must be read before close(); without a valid or matching key the loop moves nowhere.
    const QVariant Wert = ZeilenWert(q, Schluesselfeld);
    q->close();
    q->open();
    q->fetchAll();
    const data::Field* f = q->findField(Schluesselfeld);
    for (int Zeile = 0; f && Wert.isValid() && Zeile < q->recordCount(); ++Zeile)
        if (q->value(Zeile, f->index()) == Wert) {
            // value() counts rows from 0, moveTo() from 1.
            q->moveTo(Zeile + 1);
            return;
        }
}

int HeuteTag()
{
    // Days since 30.12.1899: 18.12.2026 gives 46374.
    return int(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
}

int PickerTag(const ui::DateTimePicker* p)
{
    const double v = p ? p->value() : 0.0;
    // Drops the time of day: 46374.75 gives 46374.
    return v > 1.0 ? static_cast<int>(std::floor(v)) : 0;
}

} // namespace korv
