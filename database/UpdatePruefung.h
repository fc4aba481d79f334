// The main program's own update check, made once at start-up when the version manager is not
// beside it: asks the download server for a newer program and help file, offers them, keeps a
// download only when it matches the SHA-256 sum of the version file, and explains how to put a
// new program in place (the running program file is never replaced).
#pragma once

#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

namespace korv {

// The download server: scheme and host (a port may follow), from the global setting, else this.
inline const QString SchluesselDownloadServer = QStringLiteral("Basis_DownloadServer");
inline const QString DownloadServerStandard = QStringLiteral("https://download.korvantis.de");
inline const QString DownloadPfad = QStringLiteral("/downloads/");

// Files in the program folder and under DownloadPfad on the server.
inline const QString VersionsManagerDateiName = QStringLiteral("KorvantisVersionsManager");
inline const QString VersionsDateiName = QStringLiteral("KorvVersion");
inline const QString ProgrammDateiName = QStringLiteral("Korvantis");
inline const QString ProgrammDownloadDateiName = QStringLiteral("Korvantis_Download");
inline const QString HilfeDateiName = QStringLiteral("KorvHelp.chm");
inline const QString TempEndung = QStringLiteral(".temp");

// Where the check looks; empty members take the running program's values.
struct TUpdateOrt {
    // Scheme and host, e.g. "https://download.example.org" (a port may follow the host); empty:
    // the setting SchluesselDownloadServer, and without it DownloadServerStandard.
    QString Server;
    // The program folder (with or without trailing "/").
    QString ProgrammOrdner;
    // The running program file, whose date is compared with the server's.
    QString ProgrammDatei;
    // The running program's version a.b.c.d.
    QString Version;
};

// The check with its question and messages. Geladen: a new program was downloaded (the caller
// then closes the program). Never fails; every problem is reported and the start goes on. A
// server address that is no http or https address is reported and nothing is asked of it.
void NeueVersionPruefenUndLaden(bool& Geladen, const TUpdateOrt& Ort = {});

// The client of the HEAD requests (5 seconds to wait for an answer); false when it cannot be made.
bool HTTPClientErzeugen(std::unique_ptr<net::HttpClient>& Client);
// The server's modification date-time of the file (a day number), 0 when it cannot be had; the
// size in bytes (-1 when unknown).
double WebDateiDatum(const QString& URL, qint64& Groesse);
// Loads the file and saves it under the local name; false (and the local file as before) when the
// download failed, the reason in Fehler.
bool WebDateiLaden(const QString& URL, const QString& LokaleDatei, qint64 Groesse, QString* Fehler = nullptr);

// The SHA-256 sums of the version file's further lines, written as sha256sum writes them
// ("<64 hex digits>  <file name>", an optional "*" before the name); by file name, in lower case.
QHash<QString, QByteArray> VersionsdateiPruefsummen(const QString& Inhalt);

} // namespace korv
