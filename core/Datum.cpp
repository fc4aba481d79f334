// Date-time values, time texts and periods.
#include "core/Datum.h"
#include "core/Programm.h"

#include "core/TextVergleich.h"
#include "core/WertFehler.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"

#include <QLocale>
#include <cmath>

namespace korv {

namespace {

constexpr qint64 JulianischerTagNull = 2415019; // 1899-12-30
constexpr qint64 MsProTag = 86400000;

// Splits a value into its day and the milliseconds of its time of day. Before day 0 the time still
// counts forward from the start of the day (-1.25 is day -1, 06:00). A time that rounds up to
// midnight belongs to the next day. False, and nothing split, for a value outside the range: the
// conversion of a double beyond the integer range to an integer is undefined.
bool zerlegen(double zeitwert, qint64& tag, qint64& ms)
{
    if (!ZeitwertGueltig(zeitwert))
        return false;
    const double ganz = std::trunc(zeitwert);
    tag = static_cast<qint64>(ganz);
    ms = std::llround(std::fabs(zeitwert - ganz) * MsProTag);
    if (ms >= MsProTag) {
        // Midnight that ends the day is the start of the following calendar day, also before day
        // 0 (-1.9999999999 is 30.12.1899 00:00, not 28.12.1899). The very last moment of the range
        // stays on its day.
        if (tag < GroessteTagNummer) {
            ms -= MsProTag;
            tag += 1;
        } else {
            ms = MsProTag - 1;
        }
    }
    return true;
}

// A whole number as the time texts carry it: leading blanks, an optional sign,
// digits and nothing else.
bool ganzzahlLesen(const QString& text, int& wert)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    const QString rest = text.mid(i);
    if (rest.isEmpty())
        return false;
    for (qsizetype k = 0; k < rest.size(); ++k) {
        const QChar c = rest.at(k);
        const bool vorzeichen = k == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (!vorzeichen && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            return false;
    }
    bool ok = false;
    wert = rest.toInt(&ok);
    return ok;
}

double uhrzeitKodieren(int stunde, int minute, const QString& zeitText)
{
    if (stunde < 0 || stunde > 23 || minute < 0 || minute > 59)
        throw KonvertierungsFehler(QStringLiteral("Die Uhrzeit \"%1\" ist ungültig.").arg(zeitText));
    return (stunde * 60 + minute) / 1440.0;
}

QString zweistellig(int zahl)
{
    return ZahlMitFuehrendenNullen(zahl, 2);
}

} // namespace

bool ZeitwertGueltig(double zeitwert)
{
    // Written so that NaN fails both comparisons.
    return std::isfinite(zeitwert) && std::trunc(zeitwert) >= KleinsteTagNummer
           && std::trunc(zeitwert) <= GroessteTagNummer;
}

QDate TagNummerZuDatum(double zeitwert)
{
    qint64 tag = 0;
    qint64 ms = 0;
    if (!zerlegen(zeitwert, tag, ms))
        return {};
    return QDate::fromJulianDay(JulianischerTagNull + tag);
}

int DatumZuTagNummer(const QDate& datum)
{
    // An invalid QDate has a Julian day far below any int; the difference would overflow.
    if (!datum.isValid() || datum.year() < 1 || datum.year() > 9999)
        throw KonvertierungsFehler(QStringLiteral("Das Datum \"%1\" liegt nicht zwischen dem 01.01.0001 und dem "
                                                  "31.12.9999.")
                                       .arg(datum.isValid() ? datum.toString(Qt::ISODate) : QStringLiteral("ungültig")));
    return static_cast<int>(datum.toJulianDay() - JulianischerTagNull);
}

QTime ZeitwertZuUhrzeit(double zeitwert)
{
    qint64 tag = 0;
    qint64 ms = 0;
    if (!zerlegen(zeitwert, tag, ms))
        return {};
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime ZeitwertZuDatumZeit(double zeitwert)
{
    if (!ZeitwertGueltig(zeitwert))
        return {};
    // Day numbers are wall-clock values; in UTC no daylight-saving gap moves a time such as 02:30.
    return QDateTime(TagNummerZuDatum(zeitwert), ZeitwertZuUhrzeit(zeitwert), Qt::UTC);
}

double DatumZeitZuZeitwert(const QDateTime& datumZeit)
{
    if (!datumZeit.isValid())
        throw KonvertierungsFehler(QStringLiteral("Der Zeitpunkt ist ungültig."));
    const int tag = DatumZuTagNummer(datumZeit.date());
    const double anteil = datumZeit.time().msecsSinceStartOfDay() / static_cast<double>(MsProTag);
    return tag >= 0 ? tag + anteil : tag - anteil;
}

int Wochentag(double zeitwert)
{
    const QDate d = TagNummerZuDatum(zeitwert);
    if (!d.isValid())
        return 0;
    // Qt counts Monday = 1 ... Sunday = 7.
    return d.dayOfWeek() % 7 + 1;
}

int ZeitTextZuMinuten(const QString& zeitText, bool tagesende)
{
    QString t = TextTrimmen(zeitText);
    if (!t.contains(QLatin1Char(':')))
        return 0;
    while (t.indexOf(QLatin1Char(':')) == 0 || t.indexOf(QLatin1Char(':')) == 1)
        t.prepend(QLatin1Char('0'));
    if (t.size() != 5 || t.at(2) != QLatin1Char(':'))
        return 0;
    int stunden = 0;
    int minuten = 0;
    if (!ganzzahlLesen(t.left(2), stunden) || !ganzzahlLesen(t.right(2), minuten))
        return 0;
    if (stunden < 0 || stunden > 23 || minuten < 0 || minuten > 59)
        return 0;
    const int ergebnis = stunden * 60 + minuten;
    return (tagesende && ergebnis == 0) ? 1440 : ergebnis;
}

double ZeitTextZuZeit(const QString& zeitText)
{
    const qsizetype pos = zeitText.indexOf(QLatin1Char(':'));
    if (pos < 0)
        return 0;
    int stunden = 0;
    int minuten = 0;
    if (!ganzzahlLesen(TextTrimmen(zeitText.left(pos)), stunden)
        || !ganzzahlLesen(TextTrimmen(zeitText.mid(pos + 1)), minuten))
        return 0;
    return uhrzeitKodieren(stunden, minuten, zeitText);
}

bool ZeitTextAufDatum(int tagNummer, const QString& zeitText, int extraMinuten, double& datumZeit,
                      QString& zeitTextAus)
{
    const double extra = MinutenAlsZeit(extraMinuten);
    const qsizetype pos = zeitText.indexOf(QLatin1Char(':'));
    if (pos < 0) {
        datumZeit = tagNummer + extra;
        zeitTextAus = QStringLiteral("0:00");
        return false;
    }
    int stunden = 0;
    if (!ganzzahlLesen(TextTrimmen(zeitText.left(pos)), stunden))
        return false;
    int minuten = 0;
    double uhrzeit = 0;
    if (ganzzahlLesen(TextTrimmen(zeitText.mid(pos + 1)), minuten))
        uhrzeit = uhrzeitKodieren(stunden, minuten, zeitText);
    datumZeit = tagNummer + uhrzeit + extra;
    const QTime zeit = ZeitwertZuUhrzeit(datumZeit);
    zeitTextAus = zweistellig(zeit.hour()) + QLatin1Char(':') + zweistellig(zeit.minute());
    return true;
}

double MinutenAlsZeit(int minuten)
{
    return minuten / 1440.0;
}

double TageZuMinuten(double tage)
{
    return tage * 24 * 60;
}

double MinutenZuTage(double minuten)
{
    return minuten / 24 / 60;
}

QString DatumZeitText(bool mitWochentag, double zeitwert)
{
    const QDateTime dt = ZeitwertZuDatumZeit(zeitwert);
    if (!dt.isValid())
        return {};
    const QDate d = dt.date();
    const QChar zt = Programm().Formate.ProzessFormat.Zeittrenner;
    const QString datum = zweistellig(d.day()) + QLatin1Char('.') + zweistellig(d.month()) + QLatin1Char('.')
                          + ZahlMitFuehrendenNullen(d.year(), 4);
    const QString zeit = zweistellig(dt.time().hour()) + zt + zweistellig(dt.time().minute());
    if (mitWochentag)
        return Programm().Formate.ProzessFormat.KurzeTagNamen[d.dayOfWeek() % 7 + 1] + QLatin1Char(' ') + datum
               + QStringLiteral("  ") + zeit;
    return datum + QLatin1Char(' ') + zeit;
}

QString DatumZeitSekundenText(double zeitwert)
{
    const QDateTime dt = ZeitwertZuDatumZeit(zeitwert);
    if (!dt.isValid())
        return {};
    const QChar zt = Programm().Formate.ProzessFormat.Zeittrenner.isNull() ? QLatin1Char(':') : Programm().Formate.ProzessFormat.Zeittrenner;
    return QLocale::c().toString(dt, Programm().Formate.ProzessFormat.KurzesDatumsformat + QStringLiteral(" hh") + zt + QStringLiteral("mm")
                                         + zt + QStringLiteral("ss"));
}

double DatumPlusTageOderMonat(quint16 tage, bool naechsterMonat, double datum)
{
    if (!naechsterMonat)
        return datum + tage;
    const QDate d = TagNummerZuDatum(datum);
    return DatumZuTagNummer(QDate(d.year(), d.month(), 1).addMonths(1));
}

bool ZeitpunktImZeitraum(double punkt, double start, double ende)
{
    return start <= punkt && punkt <= ende;
}

bool ZeitraeumeUeberschneiden(double start1, double ende1, double start2, double ende2)
{
    return ZeitpunktImZeitraum(ende2, start1, ende1) || ZeitpunktImZeitraum(start2, start1, ende1)
           || ZeitpunktImZeitraum(ende1, start2, ende2) || ZeitpunktImZeitraum(start1, start2, ende2);
}

QString WochentagKurz(int Tag)
{
    static const char* const Namen[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const int w = Wochentag(Tag);
    return QString::fromLatin1(Namen[(w >= 1 && w <= 7) ? w - 1 : 0]);
}

} // namespace korv
