// The German and the process-wide number format, and the plain conversions of the latter.
#include "core/Zahlformat.h"
#include "core/Programm.h"

#include "core/TextVergleich.h"
#include "core/WertFehler.h"

#include <cmath>

namespace korv {

// Weekday and month names are counted from 1, with an empty entry at index 0: day 1 is Sunday,
// month 1 January. FormatAusLocale fills the same places, so both formats can be indexed alike.
TFormatEinstellungen DeutschesFormat()
{
    TFormatEinstellungen f;
    f.Waehrung = QStringLiteral("€");
    f.Tausendertrenner = QLatin1Char('.');
    f.Dezimaltrenner = QLatin1Char(',');
    f.Zeittrenner = QLatin1Char(':');
    f.KurzesDatumsformat = QStringLiteral("dd.MM.yyyy");
    f.KurzeTagNamen = {QString(), "So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    f.LangeTagNamen = {QString(), "Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
    f.KurzeMonatsNamen = {QString(), "Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                          "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    f.LangeMonatsNamen = {QString(), "Januar", "Februar", "März", "April", "Mai", "Juni",
                          "Juli", "August", "September", "Oktober", "November", "Dezember"};
    return f;
}

TFormatEinstellungen FormatAusLocale(const QLocale& locale)
{
    TFormatEinstellungen f;
    f.Waehrung = locale.currencySymbol();
    const QString tausender = locale.groupSeparator();
    const QString dezimal = locale.decimalPoint();
    // The locale gives its separators as texts, while the format holds one character each: the
    // first one counts, and an empty text falls back to a blank here and to "." for the decimals.
    f.Tausendertrenner = tausender.isEmpty() ? QChar(QLatin1Char(' ')) : tausender.at(0);
    f.Dezimaltrenner = dezimal.isEmpty() ? QChar(QLatin1Char('.')) : dezimal.at(0);
    // The time separator is fixed and not asked of the locale.
    f.Zeittrenner = QLatin1Char(':');
    f.KurzesDatumsformat = locale.dateFormat(QLocale::ShortFormat);
    for (int tag = 1; tag <= 7; ++tag) {
        // Our weekdays start with Sunday, the locale's with Monday.
        const int qtTag = tag == 1 ? 7 : tag - 1;
        f.KurzeTagNamen[tag] = locale.dayName(qtTag, QLocale::ShortFormat);
        f.LangeTagNamen[tag] = locale.dayName(qtTag, QLocale::LongFormat);
    }
    for (int monat = 1; monat <= 12; ++monat) {
        f.KurzeMonatsNamen[monat] = locale.monthName(monat, QLocale::ShortFormat);
        f.LangeMonatsNamen[monat] = locale.monthName(monat, QLocale::LongFormat);
    }
    return f;
}

// Must run before the amount routines, which read both values. The process format is left alone;
// ProzessFormatSetzen sets that.
void DeutscheFormateSetzen()
{
    Programm().Formate.FormatDE = DeutschesFormat();
    // Derived from the format just stored, so it has to follow that assignment: with "," as the
    // decimal separator the foreign one is ".".
    Programm().Formate.FremderDezimaltrenner = Programm().Formate.FormatDE.Dezimaltrenner == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.');
}

// Replaces the whole format. Texts written with the old decimal separator can no longer be read by
// ProzessTextZuFloat if the new one differs.
void ProzessFormatSetzen(const TFormatEinstellungen& format)
{
    Programm().Formate.ProzessFormat = format;
}

namespace {

bool istZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Never returns, so the callers go on without a check of their own after it.
[[noreturn]] void keineZahl(const QString& text)
{
    throw KonvertierungsFehler(QStringLiteral("Der Text \"%1\" ist keine gültige Zahl.").arg(text));
}

// Significant digits (at most 15, no trailing zeros) and decimal exponent of a finite value != 0.
void zifferUndExponent(double wert, QString& ziffern, int& exponent)
{
    // One digit before the point and 14 after it make 15, few enough to hide binary residue: 0.1 +
    // 0.2 gives "3" with exponent -1, and 1234.5 gives "12345" with exponent 3.
    const QString e = QString::number(std::fabs(wert), 'e', 14); // "d.dddddddddddddde+XX"
    const qsizetype ePos = e.indexOf(QLatin1Char('e'));
    ziffern = e.left(ePos);
    ziffern.remove(QLatin1Char('.'));
    while (ziffern.size() > 1 && ziffern.endsWith(QLatin1Char('0')))
        ziffern.chop(1);
    exponent = e.mid(ePos + 1).toInt();
}

} // namespace

// Copies the text piece by piece into the C form and converts that: with "," as separator,
// "-1,5E3" becomes "-1.5e3" and gives -1500. Blanks around it are trimmed; thousands marks are not
// accepted.
double ProzessTextZuFloat(const QString& text)
{
    const QString t = TextTrimmen(text);
    const QChar trenner = Programm().Formate.ProzessFormat.Dezimaltrenner;
    QString c;
    c.reserve(t.size());
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
        c.append(t.at(i++));
    int ziffern = 0;
    while (i < t.size() && istZiffer(t.at(i))) {
        c.append(t.at(i++));
        ++ziffern;
    }
    if (i < t.size() && t.at(i) == trenner) {
        c.append(QLatin1Char('.'));
        ++i;
        while (i < t.size() && istZiffer(t.at(i))) {
            c.append(t.at(i++));
            ++ziffern;
        }
    }
    // One digit on either side of the separator is enough, so "5," and ",5" pass, but a lone sign
    // or separator or a bare "E5" does not.
    if (ziffern == 0)
        keineZahl(text);
    if (i < t.size() && (t.at(i) == QLatin1Char('e') || t.at(i) == QLatin1Char('E'))) {
        c.append(QLatin1Char('e'));
        ++i;
        if (i < t.size() && (t.at(i) == QLatin1Char('-') || t.at(i) == QLatin1Char('+')))
            c.append(t.at(i++));
        int expZiffern = 0;
        while (i < t.size() && istZiffer(t.at(i))) {
            c.append(t.at(i++));
            ++expZiffern;
        }
        // An "E" must be followed by at least one digit; "1E" and "1E-" are refused.
        if (expZiffern == 0)
            keineZahl(text);
    }
    // Whatever the steps above did not consume, such as a second separator or a blank between
    // digits, makes the whole text invalid; nothing is read in part.
    if (i != t.size())
        keineZahl(text);
    bool ok = false;
    const double wert = QLocale::c().toDouble(c, &ok);
    // A number too large for a double, such as "1E999", is refused as well, so callers get finite
    // values only.
    if (!ok || !std::isfinite(wert))
        keineZahl(text);
    return wert;
}

QString ProzessFloatZuText(double wert)
{
    // These three cases must leave first, as zifferUndExponent needs a finite value other than 0.
    // ProzessTextZuFloat does not read "NAN" and "INF" back.
    if (std::isnan(wert))
        return QStringLiteral("NAN");
    if (std::isinf(wert))
        return wert < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (wert == 0)
        return QStringLiteral("0");
    QString ziffern;
    int exponent = 0;
    zifferUndExponent(wert, ziffern, exponent);
    const QString vorzeichen = wert < 0 ? QStringLiteral("-") : QString();
    // Exponent form starts where 15 digits no longer reach the units, and for very small values:
    // 0.0001 is written out, 0.00001 becomes "1E-5" and 1.5e15 becomes "1,5E15" with "," as
    // separator.
    if (exponent >= 15 || exponent <= -5) {
        QString mantisse = ziffern.left(1);
        if (ziffern.size() > 1)
            mantisse += Programm().Formate.ProzessFormat.Dezimaltrenner + ziffern.mid(1);
        return vorzeichen + mantisse + QLatin1Char('E') + QString::number(exponent);
    }
    return ProzessFloatZuTextOhneExponent(wert);
}

QString ProzessFloatZuTextOhneExponent(double wert)
{
    // The two functions call each other, but ProzessFloatZuText returns at once for such values,
    // so this cannot loop.
    if (!std::isfinite(wert))
        return ProzessFloatZuText(wert);
    if (wert == 0)
        return QStringLiteral("0");
    QString ziffern;
    int exponent = 0;
    zifferUndExponent(wert, ziffern, exponent);
    QString ganz;
    QString bruch;
    // The exponent places the separator among the digits. Below 1 zeros fill the gap: 0.05 has "5"
    // and exponent -2, so one zero goes in front and "0,05" results.
    if (exponent < 0) {
        ganz = QStringLiteral("0");
        bruch = QString(-exponent - 1, QLatin1Char('0')) + ziffern;
    } else if (ziffern.size() <= exponent + 1) {
        // Whole numbers get back the zeros that were cut off: 1200 is "12" with exponent 3 and
        // takes two. Beyond 15 digits the rest shows as zeros too.
        ganz = ziffern + QString(exponent + 1 - ziffern.size(), QLatin1Char('0'));
    } else {
        // The remaining case has digits on both sides: 12.5 is "125" with exponent 1, split into
        // "12" and "5".
        ganz = ziffern.left(exponent + 1);
        bruch = ziffern.mid(exponent + 1);
    }
    QString text = wert < 0 ? QStringLiteral("-") : QString();
    text += ganz;
    if (!bruch.isEmpty())
        text += Programm().Formate.ProzessFormat.Dezimaltrenner + bruch;
    return text;
}

} // namespace korv
