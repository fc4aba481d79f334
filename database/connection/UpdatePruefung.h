// The main program's own update check, made once at start-up when the version manager is not
// beside it: asks the download server for a newer program and help file, offers them, keeps a
// download only when it matches the SHA-256 sum of the version file, and explains how to put a
// new program in place (the running program file is never replaced).
//
// Trust rests on the version file alone, and on nothing the database or the network can change:
// the server's address is a setting in the shared database and anyone on the way could answer in
// its place, so the check talks only https, and the version file counts only with a valid
// signature by the maker's key compiled into the program. Its SHA-256 lines then vouch for the
// downloads.
//
// The signature: beside "/downloads/KorvVersion" lies "/downloads/KorvVersion.sig", holding the
// detached Ed25519 signature (64 bytes, RFC 8032, as libsodium's crypto_sign_detached makes it)
// of the exact bytes of KorvVersion, written in standard base64 on one line (88 characters);
// blanks and a line end around it are ignored. With the maker's key in key.pem:
//   openssl pkeyutl -sign -rawin -inkey key.pem -in KorvVersion | base64 -w0 > KorvVersion.sig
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
inline const QString SignaturEndung = QStringLiteral(".sig");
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
    // The public key (32 bytes) that must have signed the version file; empty: the maker's key
    // built into the program. Only code sets it (tests sign with their own pair); no setting and
    // no file can.
    QByteArray OeffentlicherSchluessel;
    // Certificates (PEM) that the server's certificate must lead to; empty: the system's.
    QString Zertifikate;
};

// The maker's public key for the version file's signature, as compiled in.
QByteArray EingebauterUpdateSchluessel();

// The check with its question and messages. Geladen: a new program was downloaded (the caller
// then closes the program). Never fails; every problem is reported and the start goes on. A
// server address that is no https address is reported and nothing is asked of it; a version file
// without a valid signature is reported, deleted and offers nothing.
void NeueVersionPruefenUndLaden(bool& Geladen, const TUpdateOrt& Ort = {});

// The client of the HEAD requests (5 seconds to wait for an answer); false when it cannot be made.
// Zertifikate: as in TUpdateOrt. Every request of the check is https only.
bool HTTPClientErzeugen(std::unique_ptr<net::HttpClient>& Client, const QString& Zertifikate);
// The server's modification date-time of the file (a day number), 0 when it cannot be had; the
// size in bytes (-1 when unknown).
double WebDateiDatum(const QString& URL, qint64& Groesse, const QString& Zertifikate = {});
// Loads the file and saves it under the local name; false (and the local file as before) when the
// download failed, the reason in Fehler.
bool WebDateiLaden(const QString& URL, const QString& LokaleDatei, qint64 Groesse, QString* Fehler = nullptr,
                   const QString& Zertifikate = {});

// The SHA-256 sums of the version file's further lines, written as sha256sum writes them
// ("<64 hex digits>  <file name>", an optional "*" before the name); by file name, in lower case.
QHash<QString, QByteArray> VersionsdateiPruefsummen(const QString& Inhalt);

} // namespace korv
