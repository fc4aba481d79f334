// Downloads from the maker's download server, shared by the main program's update check and the
// version manager: the server's files, the client set-up (https only, the given certificates),
// the HEAD request for a file's date and size, and the checked download that keeps a file only
// when its SHA-256 sum is the one that the signed version file names for it.
#pragma once

#include "core/Versionsdatei.h"
#include "platform/net/HttpClient.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

namespace korv {

// The download server when nothing else is named: scheme and host.
inline const QString DownloadServerStandard = QStringLiteral("https://download.korvantis.de");
inline const QString DownloadPfad = QStringLiteral("/downloads/");

// Files in the program folder and under DownloadPfad on the server.
inline const QString ProgrammDateiName = QStringLiteral("Korvantis");
inline const QString VersionsManagerDateiName = QStringLiteral("KorvantisVersionsManager");
inline const QString HilfeDateiName = QStringLiteral("KorvHelp.chm");
// The ending of a file's backup while its new copy is loaded.
inline const QString TempEndung = QStringLiteral(".temp");
// The ending under which a new copy of the version manager waits until the main program ends
// and puts it in place.
inline const QString VersionsManagerTempEndung = QStringLiteral("_Temp");
// The information file that the main program leaves for the version manager.
inline const QString VersionsInfoDateiName = QStringLiteral("KorvVersMan");

// The request headers of every download.
inline const QString DownloadAccept =
    QStringLiteral("text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
inline const QString DownloadUserAgent = QStringLiteral("Mozilla/3.0 (compatible; Korvantis)");

// The limits of every download from the server: nothing arriving for 30 seconds ends it, so
// does a download that takes longer than 30 minutes as a whole; nothing larger than 1 GB is
// fetched. Tests shorten them.
inline constexpr int DownloadGesamtMs = 30 * 60 * 1000;
net::TransferLimits DownloadGrenzen();

// The steps of a checked download, for whoever watches it: "laden" once the first bytes have
// arrived, "pruefen" when all are there and their sum is compared, "bereit" once the file has
// its local name.
using TLadeSchritt = std::function<void(const QString& Schritt)>;

enum class TServerAdresse { Gueltig, KeinHttps, Ungueltig };

// Checks the address of a download server: "https://" and a host (a port may follow), with no
// path, query, fragment or user name; trailing "/" are dropped. Basis gets the address when it is
// valid. An address with "http://" is KeinHttps: updates are never loaded over plain http.
TServerAdresse DownloadServerPruefen(const QString& Adresse, QString& Basis);

// What every request to the server shares: https only, the given certificates (empty: the
// system's), our agent name, one request per connection, and the limits of the transfer guard.
net::HttpOptions DownloadOptionen(const QString& Zertifikate, const net::TransferLimits& Grenzen, int VerbindenMs);

// The client of the HEAD requests (5 seconds to wait for an answer, 30 for the whole request);
// false when it cannot be made.
bool HTTPClientErzeugen(std::unique_ptr<net::HttpClient>& Client, const QString& Zertifikate);

// The server's modification date-time of the file (a day number), 0 when it names none or the
// request failed (the reason goes to the log); the size in bytes (-1 when unknown).
double WebDateiDatum(const QString& URL, qint64& Groesse, const QString& Zertifikate = {});

// The modification date-time of a local file as a day number; 0 for a missing file, so that any
// dated server file is newer.
double LokalesDateiDatum(const QString& Datei);

// Loads the file `ServerName` from `URL` into `LokaleDatei`, keeping it only when `Summen` (of a
// validly signed version file) name its SHA-256 and the bytes match it. The sum is computed while
// the bytes arrive, so memory does not grow with the file. Until the check is passed nothing
// replaces the local file; then it is made executable (with `Ausfuehrbar`) and takes the local
// name in one step. A file the sums do not name is not requested at all. False with the reason
// in `Fehler` (German, for the user) when the file was not kept; the local file is then as before.
// The transfer runs under `Grenzen` (a Fortschritt that returns false cancels it) and reports
// its steps to `Schritt`.
bool GeprueftLaden(const QString& URL, const QString& LokaleDatei, const QString& ServerName,
                   const QHash<QString, QByteArray>& Summen, bool Ausfuehrbar, const QString& Zertifikate,
                   const net::Progress& Fortschritt, QString& Fehler,
                   const net::TransferLimits& Grenzen = DownloadGrenzen(), const TLadeSchritt& Schritt = {});

} // namespace korv
