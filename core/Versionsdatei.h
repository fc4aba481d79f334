// The version file of the download server, the one thing every update trusts: its first line is
// the newest program version, its further lines the SHA-256 sums of the files that may be
// downloaded. It counts only with a valid signature by the maker's key compiled into the program,
// never by anything a setting, the network or the server's address could change.
//
// The signature: beside "/downloads/KorvVersion" lies "/downloads/KorvVersion.sig", holding the
// detached Ed25519 signature (64 bytes, RFC 8032, as libsodium's crypto_sign_detached makes it)
// of the exact bytes of KorvVersion, written in standard base64 on one line (88 characters);
// blanks and a line end around it are ignored. With the maker's key in key.pem:
//   openssl pkeyutl -sign -rawin -inkey key.pem -in KorvVersion | base64 -w0 > KorvVersion.sig
// The sum lines are written as sha256sum writes them:
//   sha256sum Korvantis KorvHelp.chm KorvantisVersionsManager >> KorvVersion
#pragma once

#include "platform/net/TransferGuard.h"

#include <QByteArray>
#include <QHash>
#include <QString>

namespace korv {

inline const QString VersionsDateiName = QStringLiteral("KorvVersion");
inline const QString SignaturEndung = QStringLiteral(".sig");

// What a download from the server trusts; empty members take the program's own.
struct TDownloadVertrauen {
    // Certificates (PEM) that the server's certificate must lead to; empty: the system's.
    QString Zertifikate;
    // The public key (32 bytes) that must have signed the version file; empty: the maker's key
    // built into the program. Only code sets it (tests sign with their own pair); no setting and
    // no file can.
    QByteArray OeffentlicherSchluessel;
};

// The maker's public key for the version file's signature, as compiled in.
QByteArray EingebauterUpdateSchluessel();

// The SHA-256 sums of the version file's further lines, written as sha256sum writes them
// ("<64 hex digits>  <file name>", an optional "*" before the name); by file name, in lower case.
QHash<QString, QByteArray> VersionsdateiPruefsummen(const QString& Inhalt);

// A version file read after its signature was found valid.
struct TVersionsdatei {
    QString Version; // line 1, trimmed
    QHash<QString, QByteArray> Summen;
};

enum class TVersionsdateiErgebnis {
    Gueltig,          // loaded, signature valid
    NichtGeladen,     // no connection to the server could be made
    Fehlgeschlagen,   // the server was reached, but its answer was refused (an insecure redirect,
                      // an error status, too large, nothing more arriving, too slow)
    OhneSignatur,     // the server has no signature for it (or an empty one)
    SignaturUngueltig // a signature that is not the maker's for exactly these bytes
};

// Loads the version file from `Basis` (scheme, host and DownloadPfad) into `Ordner` under its
// own name, the old copy deleted first so that only a fresh answer counts, and its signature;
// then checks the signature. Unless valid, the local copy is deleted again, so that nothing
// unsigned lingers in the folder, and `Datei` stays empty. `Fehler` gets the reason of a failed
// download. Both requests run under the limits of `Grenzen`, the size limited to what a version
// file and its signature can be and the time to two minutes at most.
// A Fortschritt that returns false cancels the loading.
TVersionsdateiErgebnis VersionsdateiLaden(const QString& Basis, const QString& Ordner, const TDownloadVertrauen& Vertrauen,
                                          TVersionsdatei& Datei, QString& Fehler,
                                          const net::TransferLimits& Grenzen = {},
                                          const net::TransferProgress& Fortschritt = {});

// What the user is told about a result other than Gueltig; the reason of a refused answer
// (Fehlgeschlagen) follows on a line of its own.
QString VersionsdateiMeldung(TVersionsdateiErgebnis Ergebnis, const QString& Grund = {});

} // namespace korv
