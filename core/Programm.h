// What the program holds once per run besides the connection, the dictionary and the settings
// store: the log's level and clock, the user's display settings, the number formats, the
// current user's rights and the shop's company record. One object, made at first use and kept
// until the process ends; the settings reading fills it, the units named below read it.
#pragma once

#include "core/Benutzerrechte.h"
#include "core/FirmenDaten.h"
#include "core/Zahlformat.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace korv {

// The daily log's filter and clock (core/Log.h).
struct TLogStand {
    // The log level of this user and workstation; 0 (every line written) until the user
    // settings are read, which set it from "User_GlobalLogLevel".
    quint16 GlobalLogLevel = 0;
    // The moment the previous line was written, as a day number; 0.0 at program start.
    double LetzteLogZeit = 0.0;
    // The clock the log reads; tests set a fixed one. Unset: the current local time.
    std::function<QDateTime()> LogUhr;
};

// Display settings of this user and workstation, set when the settings are read, and the
// frame's border widths, set when the main frame is created.
struct TAnzeigeEinstellungen {
    bool ControlbarDarfVerdecktWerden = false;
    bool CockpitDarfVerdecktWerden = false;
    bool FormRandUnsichtbar = false;
    bool CockpitRechts = false;
    // The status bar of the main frame shows the hints of controls by itself
    // ("User_Kurzhinweise_zeigen").
    bool KurzhinweiseAutomatisch = false;
    // How long a hint stays visible, in milliseconds; set from
    // "User_HinweistexteAnzeigeSekunden". The main frame's balloon hint takes the same time.
    int HinweisAnzeigeDauer = 4000;
    // The system's border width b and the main frame's frame width f (half the difference
    // between its outer and its client width).
    int SystemRandBreite = 1;
    int RahmenRandBreite = 0;
};

// The number and date formats (core/Zahlformat.h).
struct TFormate {
    TFormatEinstellungen FormatDE = DeutschesFormat();
    // The decimal character that number input accepts besides the one of FormatDE and turns
    // into it.
    QChar FremderDezimaltrenner = QLatin1Char('.');
    // The format of general conversions; German by default, switched by ProzessFormatSetzen.
    TFormatEinstellungen ProzessFormat = DeutschesFormat();
};

// The current user's rights (core/Benutzerrechte.h).
struct TRechteStand {
    // In the order the table gave them; empty until they are read, and then every check allows.
    QList<TUserRights> UserRightsListe;
    // Set when reading the rights failed while no list was held: the user's rights are then
    // unknown and every check refuses (the administrator password still opens the way).
    bool BenutzerrechteUnbekannt = false;
    // The administrator password's stored form last used: its hash, a not yet converted value
    // of the old scrambled form, or the built-in default when none is set. Never a typed password.
    QString AdminPasswort;
};

// What the start-up found and what it ends with (the shell's start-up fills them).
struct TStartWerte {
    // Set while the connected database holds no settings table: before the start's schema check
    // has made it, and after a check that could not make it. Settings and rights are then
    // neither read nor stored.
    bool DatenbankOhneSchema = false;
    // Every step text the splash showed since the start-up began, in order (kept after the
    // splash is gone: the start-up's trace).
    QStringList StartbildProtokoll;
};

struct TProgramm {
    TStartWerte Start;
    TLogStand Log;
    TAnzeigeEinstellungen Anzeige;
    TFormate Formate;
    TRechteStand Rechte;
    TFirmenDaten FirmenDaten;
    // The support's mail address; the workstation setting "Basis_SupportEmail" backs it.
    QString SupportEmailAdresse = QStringLiteral("support@korvantis.de");
    // Set while a window's code walks the rows of a list: grids then ignore row clicks (the
    // grid's click rule calls it GridKlicksGesperrt; it is this one flag).
    bool ZeilenDurchlaufAktiv = false;
};

// The program's one instance; only the GUI thread writes it.
TProgramm& Programm();

} // namespace korv
