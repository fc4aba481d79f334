// The rules of price lines as functions of values: the ordinal ending behind the "ab" count, the
// units offered, the values a detail line of a fixed-price line takes, the check of the "ab"
// count and the weekday set of a detail line as stored text.
#pragma once

#include "database/business/Regelantwort.h"

#include <QString>
#include <QStringList>

#include <array>

namespace korv {

// The ending behind the "ab" count: "tem" for the unit "Tag", "ter" for any other unit, nothing
// without a unit.
QString LabeltextChecken(const QString& Einheit);

// The units of the unit list; a fixed-price line adds "-".
QStringList PreislinienEinheiten(bool Festpreis);

// What a detail line of a fixed-price line stores whatever was typed: "ab" 1 and unit "-".
struct TFestpreisWerte {
    QString Ab = QStringLiteral("1");
    QString Einheit = QStringLiteral("-");
};
TFestpreisWerte FestpreisZeileWerte();

// The "ab" count on leaving its edit: a text whose whole-number value is 0 or less is refused
// with its message and becomes "1"; other texts stay (an empty one too; a text that is no whole
// number is left to the number conversion).
struct TAbAnzahl {
    TRegelAntwort Antwort;
    QString Text;
};
TAbAnzahl AbAnzahlPruefen(const QString& Text);

// The ticked weekdays of a detail line, Monday first, as stored: their short names joined by
// ", " (all seven: 26 characters; none: empty, every day).
using TWochentagsauswahl = std::array<bool, 7>;
QString WochentageText(const TWochentagsauswahl& Tage);
// A day is ticked when its short name occurs in the stored text.
TWochentagsauswahl WochentageAusText(const QString& Text);

// The longest weekday text a detail line can hold: the field must be at least this long.
constexpr int WochentageTextLaengeMax = 26;

} // namespace korv
