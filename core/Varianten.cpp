// Values of unknown type: empty tests, comparisons, text forms and getters.
#include "core/Varianten.h"

#include "core/TextVergleich.h"
#include "core/WertFehler.h"
#include "core/Zahlformat.h"

#include <cmath>
#include <limits>

namespace korv {

namespace {

// A variant holding an empty QString need not count as null here; VariantLeer catches it through
// its text form.
bool istNull(const QVariant& wert)
{
    return !wert.isValid() || wert.isNull() || wert.typeId() == QMetaType::Nullptr;
}

// Bool counts as a whole number, so VariantAlsFloat and VariantAlsGanzzahl read true as 1, while
// WertAlsInteger gives -1.
bool istGanzzahlTyp(const QVariant& wert)
{
    switch (wert.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool istGleitkommaTyp(const QVariant& wert)
{
    return wert.typeId() == QMetaType::Double || wert.typeId() == QMetaType::Float;
}

// [[noreturn]] lets callers end a branch with this call instead of a return. The two-argument
// arg() fills both places in one pass, so a "%2" inside the value is not replaced.
[[noreturn]] void keinWert(const QVariant& wert, const char* was)
{
    throw KonvertierungsFehler(QStringLiteral("Der Wert \"%1\" ist keine gültige %2.")
                                   .arg(VariantText(wert), QString::fromUtf8(was)));
}

// The value is rounded before the range test, because a cast of a number outside the int range is
// undefined. In the default rounding mode 2.5 gives 2 and 3.5 gives 4. wert serves only for the
// error message.
int ganzzahlAusDouble(double x, const QVariant& wert)
{
    const double gerundet = std::nearbyint(x);
    if (!std::isfinite(gerundet) || gerundet < std::numeric_limits<int>::min()
        || gerundet > std::numeric_limits<int>::max())
        keinWert(wert, "ganze Zahl");
    return static_cast<int>(gerundet);
}

} // namespace

// Floating-point numbers take the process format instead of Qt's own. A type that QVariant cannot
// turn into text gives the empty text and so counts as empty in VariantLeer.
QString VariantText(const QVariant& wert)
{
    if (istNull(wert))
        return QString();
    if (istGleitkommaTyp(wert))
        return ProzessFloatZuText(wert.toDouble());
    return wert.toString();
}

bool VariantLeer(const QVariant& wert)
{
    return istNull(wert) || VariantText(wert).isEmpty();
}

bool VariantNichtLeer(const QVariant& wert)
{
    return !VariantLeer(wert);
}

double VariantAlsFloat(const QVariant& wert)
{
    if (istNull(wert))
        keinWert(wert, "Zahl");
    if (istGleitkommaTyp(wert) || istGanzzahlTyp(wert))
        return wert.toDouble();
    return ProzessTextZuFloat(VariantText(wert));
}

int VariantAlsGanzzahl(const QVariant& wert)
{
    if (istNull(wert))
        keinWert(wert, "ganze Zahl");
    if (istGanzzahlTyp(wert)) {
        bool ok = false;
        // Read in 64 bits so that the range is tested before narrowing: 3000000000 raises the
        // error instead of wrapping.
        const qlonglong n = wert.toLongLong(&ok);
        if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            keinWert(wert, "ganze Zahl");
        return static_cast<int>(n);
    }
    if (istGleitkommaTyp(wert))
        return ganzzahlAusDouble(wert.toDouble(), wert);
    // Plain digits are read directly; only other forms go through the floating-point reader, so
    // "2,5" becomes 2.5 and is rounded to 2.
    const QString text = TextTrimmen(VariantText(wert));
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok)
        return n;
    // Errors of the number reader are raised again, so that the message speaks of a whole number
    // and shows the value as it was passed in.
    try {
        return ganzzahlAusDouble(ProzessTextZuFloat(text), wert);
    } catch (const KonvertierungsFehler&) {
        keinWert(wert, "ganze Zahl");
    }
}

bool VariantLeerOderNull(const QVariant& wert)
{
    // The empty test must come first, since VariantAlsFloat raises an error for null.
    return VariantLeer(wert) || VariantAlsFloat(wert) == 0;
}

bool VariantGleich(const QVariant& a, const QVariant& b)
{
    const bool aLeer = VariantLeer(a);
    const bool bLeer = VariantLeer(b);
    if (aLeer && bLeer)
        return true;
    // Decided before TextGleich, which trims and would take "" and a text of blanks as equal.
    if (aLeer != bLeer)
        return false;
    // Numbers are compared by their text too: 5 and the text "5,0" are unequal.
    return TextGleich(VariantText(a), VariantText(b));
}

bool VariantUngleich(const QVariant& a, const QVariant& b)
{
    return !VariantGleich(a, b);
}

double VariantZuFloat(const QVariant& wert)
{
    if (VariantLeer(wert))
        return 0;
    try {
        return VariantAlsFloat(wert);
    } catch (const KonvertierungsFehler&) {
        return 0;
    }
}

// The return value tells a stored 0 from the default. A filled value that is no number raises
// KonvertierungsFehler, and ergebnis then keeps its old content.
bool VarFloatHolen(const QVariant& wert, double& ergebnis)
{
    const bool gefuellt = VariantNichtLeer(wert);
    ergebnis = gefuellt ? VariantAlsFloat(wert) : 0;
    return gefuellt;
}

bool VarIntegerHolen(const QVariant& wert, int& ergebnis)
{
    const bool gefuellt = VariantNichtLeer(wert);
    ergebnis = gefuellt ? VariantAlsGanzzahl(wert) : 0;
    return gefuellt;
}

bool VarIDHolen(const QVariant& wert, int& ergebnis)
{
    const bool gefuellt = VariantNichtLeer(wert);
    ergebnis = gefuellt ? VariantAlsGanzzahl(wert) : -1;
    return gefuellt;
}

bool VarTextHolen(const QVariant& wert, QString& ergebnis)
{
    const bool gefuellt = VariantNichtLeer(wert);
    ergebnis = gefuellt ? VariantText(wert) : QString();
    return gefuellt;
}

// Missing and stored 0 look the same here; VarIntegerHolen tells them apart.
int VarAlsInteger(const QVariant& wert)
{
    return VariantNichtLeer(wert) ? VariantAlsGanzzahl(wert) : 0;
}

QString VariantAlsSQLZahl(const QVariant& wert)
{
    QString text = VariantText(wert);
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

// The result takes over the variant of the bound it hits, type included. The maximum is applied
// last and wins if the bounds cross: 5 with min 10 and max 8 gives 8. An empty bound raises
// KonvertierungsFehler.
QVariant WertBegrenzen(const QVariant& wert, const QVariant& min, const QVariant& max)
{
    QVariant ergebnis = VariantLeer(wert) ? QVariant(0) : wert;
    if (VariantAlsFloat(ergebnis) < VariantAlsFloat(min))
        ergebnis = min;
    if (VariantAlsFloat(ergebnis) > VariantAlsFloat(max))
        ergebnis = max;
    return ergebnis;
}

bool WertIstWahr(const QVariant& wert)
{
    if (!wert.isValid() || wert.isNull())
        return false;
    if (wert.typeId() == QMetaType::Bool)
        return wert.toBool();
    const QString t = TextTrimmen(wert.toString());
    // Other numbers are not true: 2 gives false.
    return t == QLatin1String("-1") || t == QLatin1String("1") || t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// Never raises KonvertierungsFehler itself; what VariantAlsGanzzahl rejects as out of range gives
// 0 here.
int WertAlsInteger(const QVariant& Wert)
{
    if (!Wert.isValid() || Wert.isNull())
        return 0;
    // A number beyond the 32-bit range is no whole number here, rather than a wrapped one.
    constexpr double Min = std::numeric_limits<int>::min();
    constexpr double Max = std::numeric_limits<int>::max();
    switch (Wert.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short: return Wert.toInt();
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        const double d = Wert.toDouble();
        // Every 32-bit value is exact as a double, so the comparison at the limits is precise.
        return d < Min || d > Max ? 0 : static_cast<int>(Wert.toLongLong());
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        // A day number with a time of day counts by its day.
        const double d = std::trunc(Wert.toDouble());
        // The fraction is cut off, not rounded: 2.9 gives 2, where VariantAlsGanzzahl gives 3. NaN
        // and infinity give 0.
        return std::isfinite(d) && d >= Min && d <= Max ? static_cast<int>(d) : 0;
    }
    case QMetaType::Bool: return Wert.toBool() ? -1 : 0;
    default: break;
    }
    bool ok = false;
    // The remaining types are read through their text. A text with a fraction such as "2,5" gives
    // 0, although the double 2.5 gives 2.
    const int n = VariantText(Wert).trimmed().toInt(&ok);
    return ok ? n : 0;
}

} // namespace korv
