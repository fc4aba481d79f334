// Date-time values as day numbers (day 0 = 1899-12-30, the fraction the time of day), time texts,
// minutes and day fractions, date texts and the overlap of periods.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>

namespace korv {

// Date-times cover the years 1 to 9999, day numbers -693593 (0001-01-01) to 2958465
// (9999-12-31). A value outside, NaN or infinite (a damaged field, a sum gone wrong, an
// imported text) names no date: the conversions below give an invalid date or time for it, or
// refuse it with KonvertierungsFehler where they must return a number.
inline constexpr int KleinsteTagNummer = -693593;
inline constexpr int GroessteTagNummer = 2958465;

// Whether the value's whole part is a day number of that range.
bool ZeitwertGueltig(double zeitwert);

// The calendar date of a date-time value (its whole part); an invalid QDate outside the range.
QDate TagNummerZuDatum(double zeitwert);

// The whole day number of a calendar date. Raises KonvertierungsFehler for an invalid date or one
// outside the years 1 to 9999.
int DatumZuTagNummer(const QDate& datum);

// The time of day of a date-time value, to the millisecond; an invalid QTime outside the range.
QTime ZeitwertZuUhrzeit(double zeitwert);

// Conversions to and from Qt's date-time. Day numbers carry no time zone: the date-time made from
// one is in UTC with the same wall-clock date and time; any date-time is read by its date and time.
// Outside the range the date-time is invalid; an invalid date-time raises KonvertierungsFehler.
QDateTime ZeitwertZuDatumZeit(double zeitwert);
double DatumZeitZuZeitwert(const QDateTime& datumZeit);

// Weekday number: 1 = Sunday, 2 = Monday, ..., 7 = Saturday; 0 for a value outside the range.
int Wochentag(double zeitwert);

// Minutes since midnight of "8:30" or "08:30"; 0 when the text is no time. With tagesende "0:00"
// gives 1440, so a period may end at midnight.
int ZeitTextZuMinuten(const QString& zeitText, bool tagesende);

// The time of day of a text "h:m" as a day fraction; 0 without ":" or when a part is no whole
// number. An hour above 23 or a minute above 59 raises KonvertierungsFehler.
double ZeitTextZuZeit(const QString& zeitText);

// Puts a time text onto a day number and adds extra minutes (the result may run into the next
// day). Without ":" the result is the day plus the extra minutes, zeitTextAus "0:00", false. Hours
// that are no whole number: nothing is written, false. Otherwise zeitTextAus is the result's time
// "hh:mm", true; minutes that are no whole number count as 0. Raises KonvertierungsFehler for an
// hour above 23 or a minute above 59.
bool ZeitTextAufDatum(int tagNummer, const QString& zeitText, int extraMinuten, double& datumZeit,
                      QString& zeitTextAus);

double MinutenAlsZeit(int minuten);
double TageZuMinuten(double tage);
double MinutenZuTage(double minuten);

// "ddd dd.MM.yyyy  hh:mm" (two blanks) with the weekday, else "dd.MM.yyyy hh:mm", process format;
// empty for a value outside the range.
QString DatumZeitText(bool mitWochentag, double zeitwert);
// The date and time with seconds in the process format's short date ("24.12.2026 09:15:02"), as
// the update offers name a file's date; empty for a value outside the range.
QString DatumZeitSekundenText(double zeitwert);

// The date plus the days; with naechsterMonat the first day of the following month instead (for a
// date outside the range that raises KonvertierungsFehler).
double DatumPlusTageOderMonat(quint16 tage, bool naechsterMonat, double datum);

// start <= punkt <= ende.
bool ZeitpunktImZeitraum(double punkt, double start, double ende);

// Whether two periods share a point, ends included (touching periods overlap).
bool ZeitraeumeUeberschneiden(double start1, double ende1, double start2, double ende2);

// The German short name of the day's weekday: "So", "Mo", … "Sa".
QString WochentagKurz(int Tag);

} // namespace korv
