// The number and date formats of the program: the German format FormatDE and the process-wide
// format that general conversions follow, with the plain text <-> number conversions of the latter.
#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <array>

namespace korv {

// Separators, currency and names that number and date texts are written with.
// Weekday arrays are indexed 1 (Sunday) to 7 (Saturday), month arrays 1 to 12; index 0 is unused.
struct TFormatEinstellungen {
    QString Waehrung;
    QChar Tausendertrenner;
    QChar Dezimaltrenner;
    QChar Zeittrenner;
    QString KurzesDatumsformat;
    std::array<QString, 8> KurzeTagNamen;
    std::array<QString, 8> LangeTagNamen;
    std::array<QString, 13> KurzeMonatsNamen;
    std::array<QString, 13> LangeMonatsNamen;
};

// The German format: decimal ",", thousands ".", currency "€", fixed short day names "So" … "Sa".
TFormatEinstellungen DeutschesFormat();

// The format of a locale (the user's regional settings before the global settings are read).
TFormatEinstellungen FormatAusLocale(const QLocale& locale);

// FormatDE, the foreign decimal character and the process-wide format are Programm().Formate.

// Sets FormatDE and FremderDezimaltrenner.
void DeutscheFormateSetzen();

// Switches the process-wide format, e.g. to DeutschesFormat() once the global settings are read.
void ProzessFormatSetzen(const TFormatEinstellungen& format);

// Reads a number in the process format: optional blanks around it, an optional sign, digits with at
// most one decimal separator, an optional exponent. Anything else raises KonvertierungsFehler.
double ProzessTextZuFloat(const QString& text);

// Writes a number in the general form of the process format: up to 15 significant digits, exponent
// form below 0.00001 and from 10^15 on ("1E-6", "1,5E15").
QString ProzessFloatZuText(double wert);

// The value written in positional form with up to 15 significant digits and the process format's
// decimal separator, never in exponent form (5.55e-17 gives "0,0000000000000000555111512312578").
QString ProzessFloatZuTextOhneExponent(double wert);

} // namespace korv
