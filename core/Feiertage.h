// The German public holidays with Easter, for every year and every federal state alike, and the
// weekday texts that mark holidays like Sundays.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace korv {

// The 17 holidays in their fixed order; the states that keep a holiday stand in parentheses.
// The Christmas names are spelled as stored ("1.Weihnachstsfeiertag").
inline const QStringList Feiertagsliste = {
    QStringLiteral("Neujahr"),
    QStringLiteral("Heilige 3 Könige (BW,BY,ST)"),
    QStringLiteral("Tag der Arbeit"),
    QStringLiteral("Mariä Himmelfahrt (BW,SL)"),
    QStringLiteral("Tag der Deutschen Einheit"),
    QStringLiteral("Reformationstag"),
    QStringLiteral("Allerheiligen (BW,BY,NW,RP,SL)"),
    QStringLiteral("1.Weihnachstsfeiertag"),
    QStringLiteral("2.Weihnachstsfeiertag"),
    QStringLiteral("Karfreitag"),
    QStringLiteral("Ostersonntag"),
    QStringLiteral("Ostermontag"),
    QStringLiteral("Himmelfahrt"),
    QStringLiteral("Pfingstsonntag"),
    QStringLiteral("Pfingstmontag"),
    QStringLiteral("Fronleichnam (BW,BY,HE,NW,RP,SL)"),
    QStringLiteral("Buß- und Bettag (SN)"),
};

// Easter Sunday of a Gregorian year (anonymous Gregorian algorithm); invalid for a year below 1.
QDate OstersonntagBerechnen(int jahr);

// The holiday's name of a date, empty when it is none. With kuerzen the part from "(" on is cut
// and the rest trimmed. A fixed-date holiday wins over an Easter-based one on the same day.
QString FeiertagName(bool kuerzen, double datum);

// The first holiday whose name contains the text, case-free; "himmelfahrt" itself finds
// "Himmelfahrt", not "Mariä Himmelfahrt". Empty when none matches or the text is empty.
QString FeiertagNameSuchen(const QString& text, bool kuerzen);

// The short weekday name of FormatDE; with feiertagWieSonntag a holiday gets Sunday's name.
QString WochentagText(bool feiertagWieSonntag, double datum);

} // namespace korv
