/*
 * Works out price-line texts from the arguments alone, with WochentageText and WochentageAusText
 * as a pair that shares KurzName, so that index 0 stands for Monday both when writing and when
 * reading.
 */
#include "database/business/Mietpreislinien.h"

#include "core/Datum.h"
#include "core/TextVergleich.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Monday to Sunday: the weekdays of the day numbers 2 to 8.
QString KurzName(int i)
{
    return WochentagKurz(2 + i);
}

} // namespace

QString LabeltextChecken(const QString& Einheit)
{
    if (TextLeer(Einheit))
        return {};
    return TextGleich(Einheit, u"Tag"_s) ? u"tem"_s : u"ter"_s;
}

QStringList PreislinienEinheiten(bool Festpreis)
{
    QStringList l = {u"Minute"_s, u"Stunde"_s, u"Tag"_s};
    if (Festpreis)
        l << u"-"_s;
    return l;
}

TFestpreisWerte FestpreisZeileWerte()
{
    return {};
}

TAbAnzahl AbAnzahlPruefen(const QString& Text)
{
    // Only the check uses the trimmed text: " 0 " is refused and becomes "1", while " 5 " or "1,5"
    // goes back exactly as typed.
    const QString t = TextTrimmen(Text);
    bool ok = false;
    const long long Wert = t.toLongLong(&ok);
    if (!t.isEmpty() && ok && Wert <= 0)
        return {{false, u"Die Anzahl muss mindestens 1 sein."_s}, u"1"_s};
    return {{}, Text};
}

QString WochentageText(const TWochentagsauswahl& Tage)
{
    QStringList Namen;
    for (int i = 0; i < 7; ++i)
        if (Tage[static_cast<size_t>(i)])
            Namen << KurzName(i);
    return Namen.join(u", "_s);
}

TWochentagsauswahl WochentageAusText(const QString& Text)
{
    TWochentagsauswahl Tage{};
    // The search ignores order and separators, so no short name may be contained in another.
    for (int i = 0; i < 7; ++i)
        Tage[static_cast<size_t>(i)] = Text.contains(KurzName(i));
    return Tage;
}

} // namespace korv
