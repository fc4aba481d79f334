// The main program's own update check, made once at start-up when the version manager is not
// beside it: asks the download server for a newer program and help file, offers them, keeps a
// download only when it matches the SHA-256 sum of the signed version file, and explains how to
// put a new program in place (the running program file is never replaced).
//
// Trust rests on the version file alone (core/Versionsdatei.h), and on nothing the database or
// the network can change: the server's address is a setting in the shared database and anyone on
// the way could answer in its place, so the check talks only https.
#pragma once

#include "core/Downloads.h"

#include <QString>

namespace korv {

// The download server: scheme and host (a port may follow), from the global setting, else
// DownloadServerStandard.
inline const QString SchluesselDownloadServer = QStringLiteral("Basis_DownloadServer");
// The name under which the main program saves a new copy of itself beside the running one.
inline const QString ProgrammDownloadDateiName = QStringLiteral("Korvantis_Download");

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
    // Certificates and signing key; empty: the system's and the maker's.
    TDownloadVertrauen Vertrauen;
};

// The check with its question and messages. Geladen: a new program was downloaded (the caller
// then closes the program). Never fails; every problem is reported and the start goes on. A
// server address that is no https address is reported and nothing is asked of it; a version file
// without a valid signature is reported, deleted and offers nothing.
void NeueVersionPruefenUndLaden(bool& Geladen, const TUpdateOrt& Ort = {});

} // namespace korv
