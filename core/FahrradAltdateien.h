// The rim, hub and drivetrain files of the previous program generation, read into records: rims
// in records of 10 lines, hubs in records of 12 lines, crank sets one a line with tab-separated
// fields. The bytes may be UTF-8 or Windows-1252; numbers may carry a decimal comma or point.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace korv {

// The text of a file's bytes: UTF-8 when they are valid UTF-8 (a byte-order mark dropped), else
// Windows-1252; cut into lines at CR LF, LF or CR. A line break at the end starts no line.
QStringList AltdateiZeilen(const QByteArray& Bytes);

// A number text with a decimal comma or point ("110,5", "110.5", "-3"), trimmed; nullopt for an
// empty text or anything else (letters, a second separator, thousands marks).
std::optional<double> AltdateiZahl(const QString& Text);

// What went wrong in a file: the line (from 1) and the reason.
struct TAltdateiFehler {
    int Zeile = 0;
    QString Text;
};

struct TFelgeAlt {
    QString Hersteller;
    QString Modell;
    std::optional<int> Nennmass;        // none when the line is empty
    std::optional<double> Durchmesser;  // none when the line is empty
};

struct TNabeAlt {
    QString Hersteller;
    QString Modell;
    QString Eigenschaften; // translated and joined with ", "
    std::optional<double> S, FL, FR, L, FF, R;
};

struct TKurbelAlt {
    QString Ausrichtung;
    QString Baureihe;
    int FuerRitzelAnzahl = 0; // 0 when the field is no whole number
    QString Gruppe;
    int ModelljahrVon = 0;
    int ModelljahrBis = 0;
    QStringList Ketten;
    QStringList Kassetten;
    QString Innenlagertyp;
    QList<double> AchsLaengen;
    QStringList Kettenblaetter; // each "heading  model"
};

template <typename T>
struct TAltdatei {
    QList<T> Datensaetze;
    std::optional<TAltdateiFehler> Fehler; // set: the file is not taken at all
};

// Records of 10 lines: manufacturer, model, nominal size (whole number), two unused lines, the
// effective diameter in mm, four unused lines. A record without a manufacturer and model is left
// out; a nominal size or diameter that is no number is an error of the file.
TAltdatei<TFelgeAlt> FelgenDateiLesen(const QByteArray& Bytes);

// The property text of an old hub file: names each followed by "-" and translated ("VR" →
// "Vorderrad", "HR" → "Hinterrad", "Dynamo" → "Dynamonabe", "Getriebe" → "Getriebenabe",
// "Scheibe" → "Scheibenbremse", "Kassette" and "Cassette" → "Kassettennabe", others as they
// are), joined with ", "; what follows the last "-" is not a name.
QStringList NabenEigenschaftenUebersetzen(const QString& AlterText);

// Records of 12 lines: manufacturer, model, unused, properties, S, FL, FR, L, FF, R, two unused
// lines. A dimension that is no number is an error of the file.
TAltdatei<TNabeAlt> NabenDateiLesen(const QByteArray& Bytes);

// One crank set a line, fields separated by tabs: unused, orientation (its first character
// dropped), series, sprocket count, group, model years from and to, 10 chains, 10 cassettes,
// the bottom-bracket type, 4 axle lengths, 21 chainring fields (a field beginning with "Zähne"
// heads the models after it). The heading line (series "Baureihe") and empty lines are left out;
// axle lengths that are no plain number ("68 mm") are left out.
TAltdatei<TKurbelAlt> KettentriebDateiLesen(const QByteArray& Bytes);

} // namespace korv
