#include "shell/dialoge/WertDialogFilter.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"

#include <QDateTime>

namespace korv {

bool WertDialogFilterSuchen(const TWertDialogFilterArray& Filter, const QString& Text,
                            QVariant& Wert1, QVariant& Wert2)
{
    for (const TWertDialogFilter& f : Filter) {
        if (TextGleich(f.Text, Text)) {
            Wert1 = f.Wert1;
            Wert2 = f.Wert2;
            return true;
        }
    }
    return false;
}

QDate FilterDatum(const QVariant& Wert)
{
    if (!Wert.isValid() || Wert.isNull())
        return {};
    switch (Wert.metaType().id()) {
    case QMetaType::QDate:
        return Wert.toDate();
    case QMetaType::QDateTime:
        return Wert.toDateTime().date();
    case QMetaType::QString: {
        const QString t = TextTrimmen(Wert.toString());
        for (const char* Form : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
            const QDate d = QDate::fromString(t, QLatin1String(Form));
            if (d.isValid())
                return d;
        }
        break;
    }
    default:
        break;
    }
    double z = 0;
    if (!VarFloatHolen(Wert, z) || z < 2)
        return {};
    return TagNummerZuDatum(z);
}

} // namespace korv
