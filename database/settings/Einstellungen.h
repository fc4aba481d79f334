// The settings tables: single rows of CONFIGALL (global) and CONFIGUSER (per Windows user and
// computer) read, written and deleted, and the two bulk readers that copy the stored values into
// GlobConfRec at start-up and after a settings window saved.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

namespace korv {

// The message of a bulk read that could not read its table.
inline const QString MeldungKonfigLesenFehler = QStringLiteral(
    "Beim Lesen der Konfigurations-Einstellungen aus der Datenbank trat ein Fehler auf. Bitte "
    "aktualisieren Sie (Cockpit/System) die Datenbank auf die neueste Version.\r\n");

// True when the row exists; the value is the column of the type (r: hundredths / 100), Null
// when the column is NULL. A table that cannot be read gives false, silently.
bool SQL_Lesen_ConfigAll(const QString& Bereich, const QString& Key, QVariant& Wert, Tdatentyp WertTyp);
// True when the row was written (only the column of the type; the others keep their values).
// r is stored as the value times 100, rounded to whole hundredths, so that "19,99" stays 19.99.
// Failures give false without a message; Fehler, when given, receives the reason.
bool SQL_update_ConfigAll(const QString& Bereich, const QString& Key, const QVariant& Wert,
                          Tdatentyp WertTyp, bool EinRecAktualisieren, QString* Fehler = nullptr);
// True when the statement ran (a missing row is no error); a failure goes to the log.
bool SQL_Delete_ConfigAll(const QString& Bereich, const QString& Key);

// The rows of the current user (WindowsUserName cut to 30) on this computer.
bool SQL_Lesen_UserConfig(const QString& Key, QVariant& Wert, Tdatentyp WertTyp);
// Failures are shown to the user; true when the row was written.
bool SQL_update_UserConfig(const QString& Key, const QVariant& Wert, Tdatentyp WertTyp);
bool SQL_Delete_UserConfig(const QString& Key);

// While one is alive, SQL_Lesen_UserConfig answers from one reading of all the current user's
// rows on this computer instead of one statement per setting: opening a window reads a few
// dozen of them. Writing or deleting a user setting meanwhile makes the next question read
// afresh; a reading that fails leaves the questions to their own statements. Scopes nest.
class TUserConfigLesung {
public:
    TUserConfigLesung();
    ~TUserConfigLesung();
    TUserConfigLesung(const TUserConfigLesung&) = delete;
    TUserConfigLesung& operator=(const TUserConfigLesung&) = delete;
};
// For writers of user settings outside the routines above: the next question reads afresh.
void UserConfigLesungVergessen();

// The same for SQL_Lesen_ConfigAll and the global rows of one area: while one is alive, the
// questions about that area are answered from one reading of its rows; questions about other
// areas, and all questions after a failed reading, go to their own statements. A nested scope
// keeps the area of the outermost one.
class TConfigAllLesung {
public:
    explicit TConfigAllLesung(const QString& Bereich);
    ~TConfigAllLesung();
    TConfigAllLesung(const TConfigAllLesung&) = delete;
    TConfigAllLesung& operator=(const TConfigAllLesung&) = delete;
};

// Whether the line list stored under the global key holds the text (case-free, untrimmed);
// true when there is no row.
bool ConfigAllListeEnthaelt(const QString& Key, const QString& Text);

// Bulk read of CONFIGALL into GlobConfRec; switches the process-wide number and date format to
// the German one and fills FirmenDaten.
void GlobaleConfigsLesen();
// Bulk read of the current user's CONFIGUSER rows, then the log level (with a question when it is
// low, unless OhneLogLevelFrage) and the frame's display flags.
void AlleConfigsLesen(bool OhneLogLevelFrage);

QString DatentypName(Tdatentyp Typ);
void DatentypName(Tdatentyp Typ, QString& Text);
// Names of the field types by ordinal; FeldTypAnzahl of them, others read "unbekannt. (Nr:n)".
inline constexpr int FeldTypAnzahl = 52;
void FeldTypName(int FeldTyp, QString& Text);

// The user and computer under which CONFIGUSER rows of this workstation are kept.
QString EinstellungsBenutzer();
QString EinstellungsComputer();

} // namespace korv
