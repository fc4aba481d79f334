// Call points of the shell for routines of the settings store, the backup and the update check
// that the start-up and the main frame run but do not own. The start-up plugs the real routines
// in; unset points do nothing, and the user settings then live in memory for the session.
#pragma once

#include "core/Datenfelder.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class QToolBar;
class QWidget;

namespace korv {

struct TShellAnschluesse {
    // Settings bindings, global settings, priority colours and the user's settings (start-up).
    std::function<void()> GlobConfRecordsErzeugen;
    std::function<void()> GlobaleConfigsLesen;
    std::function<void()> PrioFarbenLesen;
    std::function<void(bool OhneLogLevelFrage)> AlleConfigsLesen;

    // One user setting of this user and workstation, in the column of its type: nothing when it
    // is missing.
    std::function<std::optional<QVariant>(const QString& Key, Tdatentyp Typ)> UserConfigLesen;
    std::function<void(const QString& Key, const QVariant& Wert, Tdatentyp Typ)> UserConfigSchreiben;

    // Window position and size, and the tool bar's buttons, stored per user.
    std::function<void(QWidget* Fenster)> ReadUserConfig;
    std::function<void(QWidget* Fenster)> WriteUserConfig;
    std::function<void(QToolBar* Leiste, QWidget* Fenster)> ReadUserConfig_ToolBar;
    std::function<void(QToolBar* Leiste, QWidget* Fenster)> WriteUserConfig_ToolBar;

    // First display: update check (Beenden: a new program was fetched), conversions of earlier
    // field layouts (true when values were collected) and writing them back.
    std::function<void(bool& Beenden)> NeueVersionPruefenUndLaden;
    std::function<bool()> DatenAusFrueherenFeldernUmwandeln;
    std::function<void()> DatenAusFrueherenFeldernSchreiben;

    // Backup and restore, integrity check; Ergebnis for status panel 3 ("abbrechen" from the
    // backup at shutdown refuses the close).
    std::function<void(bool Erzwingen, bool OhneNachfrage, QString& Ergebnis)> DatenbankKopieSichern;
    std::function<void(QString& Ergebnis)> DatenbankAusSicherungWiederherstellen;
    std::function<void(bool MitMeldung, QString& Ergebnis)> DatenbankIntegritaetPruefen;
    std::function<void()> Vergleich_FDQ_FeldRec;
    std::function<QString()> ProgrammInfoText;
    // Help page by context number.
    std::function<void(int Kontext)> HilfeZeigen;
};

inline TShellAnschluesse ShellAnschluesse;

// The user settings through the call points (in memory while the store is not plugged in).
std::optional<QVariant> ShellUserConfigLesen(const QString& Key, Tdatentyp Typ);
void ShellUserConfigSchreiben(const QString& Key, const QVariant& Wert, Tdatentyp Typ);
// Forgets the session's in-memory user settings (tests).
void ShellUserConfigImSpeicherLeeren();

} // namespace korv
