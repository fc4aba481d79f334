// EAN-13 check digits and the program's own numbers.
#include "core/EAN13.h"

#include "core/TextVergleich.h"

namespace korv {

int BarcodePruefziffer(const QString& Code)
{
    const QString c = TextTrimmen(Code);
    if (c.size() < 12)
        return 0;
    int Summe = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar z = c.at(i);
        const int Ziffer = (z >= u'0' && z <= u'9') ? z.unicode() - u'0' : 0;
        Summe += (i % 2 == 0) ? Ziffer : 3 * Ziffer;
    }
    // The outer remainder turns 10 into 0. For "400000000001" the sum is 4 + 3 * 1 = 7 and the
    // digit 3; for "400000000002" it is 4 + 3 * 2 = 10 and the digit 0.
    return (10 - Summe % 10) % 10;
}

bool EAN13Gueltig(const QString& Code)
{
    const QString c = TextTrimmen(Code);
    // The length must be checked first: it makes at(12) valid and ensures that BarcodePruefziffer
    // sees twelve digits.
    if (c.size() != 13)
        return false;
    for (QChar z : c)
        if (z < u'0' || z > u'9')
            return false;
    return c.at(12).unicode() - u'0' == BarcodePruefziffer(c);
}

QString EAN13AusZaehler(qint64 Zaehler)
{
    if (Zaehler < 0 || Zaehler > 9'999'999'999LL)
        return {};
    // Counter 1 becomes "400000000001" and, with its check digit, "4000000000013".
    const QString Zwoelf = QStringLiteral("40") + QStringLiteral("%1").arg(Zaehler, 10, 10, QLatin1Char('0'));
    return Zwoelf + QString::number(BarcodePruefziffer(Zwoelf));
}

qint64 ZaehlerAusEAN13(const QString& Code)
{
    const QString c = TextTrimmen(Code);
    if (c.size() != 13 || !c.startsWith(QStringLiteral("40")))
        return 0;
    bool ok = false;
    const qint64 z = c.mid(2, 10).toLongLong(&ok);
    return ok ? z : 0;
}

} // namespace korv
