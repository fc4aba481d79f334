/*
 * Checks a download server's address, builds the options for its requests, asks for a file's date
 * and size, and loads files that are kept only when their checksum matches. DownloadOptionen
 * supplies the settings for the HEAD client and for the checked download alike. In GeprueftLaden
 * each block that arrives goes both into the running checksum and into a QSaveFile, and only the
 * final commit touches the local file. Refused, failed and rejected downloads are logged, and the
 * caller gets false with a German text.
 */
#include "core/Downloads.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "platform/net/Sha256.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>


namespace korv {

namespace {

// Nothing the programs load is anywhere near this size; a larger answer is refused.
constexpr qint64 GroessteDatei = qint64(1) << 30;

void LogDownloads(const QString& Text)
{
    LogZeileSchreiben(Text, false, 1);
}

// A downloaded file is readable by everyone, as the program folder's other files are; it becomes
// executable only once it has passed its check.
constexpr QFileDevice::Permissions Lesbar = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
    | QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
constexpr QFileDevice::Permissions Ausfuehrbar = Lesbar | QFileDevice::ExeOwner | QFileDevice::ExeUser
    | QFileDevice::ExeGroup | QFileDevice::ExeOther;

} // namespace

TServerAdresse DownloadServerPruefen(const QString& Adresse, QString& Basis)
{
    QString s = Adresse.trimmed();
    while (s.endsWith(u'/'))
        s.chop(1);
    const QUrl u(s, QUrl::StrictMode);
    const QString Schema = u.scheme().toLower();
    const bool Gueltig = u.isValid() && !u.host().isEmpty() && u.path().isEmpty() && !u.hasQuery() && !u.hasFragment()
                         && u.userInfo().isEmpty();
    if (Gueltig && Schema == u"http")
        return TServerAdresse::KeinHttps;
    if (!Gueltig || Schema != u"https")
        return TServerAdresse::Ungueltig;
    // Basis has no trailing slash, so a path that starts with "/", as DownloadPfad does, can be
    // appended directly.
    Basis = s;
    return TServerAdresse::Gueltig;
}

net::TransferLimits DownloadGrenzen()
{
    net::TransferLimits g;
    g.totalMs = DownloadGesamtMs;
    g.maxBytes = GroessteDatei;
    return g;
}

net::HttpOptions DownloadOptionen(const QString& Zertifikate, const net::TransferLimits& Grenzen, int VerbindenMs)
{
    net::HttpOptions o;
    o.limits = Grenzen;
    o.connectTimeoutMs = VerbindenMs;
    o.userAgent = DownloadUserAgent;
    o.httpsOnly = true;
    o.caFile = Zertifikate;
    o.headers << QStringLiteral("Connection: close");
    return o;
}

bool HTTPClientErzeugen(std::unique_ptr<net::HttpClient>& Client, const QString& Zertifikate)
{
    try {
        net::TransferLimits Grenzen;
        Grenzen.stallMs = 5000;
        Grenzen.totalMs = 30000;
        Client = std::make_unique<net::HttpClient>(DownloadOptionen(Zertifikate, Grenzen, 5000));
        return true;
    } catch (const std::exception& e) {
        LogDownloads(QStringLiteral("HTTPClientErzeugen: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

double WebDateiDatum(const QString& URL, qint64& Groesse, const QString& Zertifikate)
{
    // Set before anything can fail, so a caller never sees a size left from an earlier call. An
    // answer without a date still delivers its size.
    Groesse = -1;
    std::unique_ptr<net::HttpClient> Client;
    if (!HTTPClientErzeugen(Client, Zertifikate))
        return 0.0;
    try {
        const net::HttpFileInfo Info = Client->head(URL);
        Groesse = Info.contentLength;
        if (!Info.lastModified.isValid())
            return 0.0;
        // DatumZeitZuZeitwert takes the wall-clock fields as they stand. Converting to local time
        // first makes the result comparable with LokalesDateiDatum, which uses the file's local
        // time.
        return DatumZeitZuZeitwert(Info.lastModified.toLocalTime());
    } catch (const net::HttpError& e) {
        LogDownloads(QStringLiteral("WebDateiDatum ") + URL + QStringLiteral(": ") + e.message());
        return 0.0;
    }
}

double LokalesDateiDatum(const QString& Datei)
{
    const QFileInfo i(Datei);
    // A missing file has no valid modification time, and DatumZeitZuZeitwert would throw for it.
    return i.exists() ? DatumZeitZuZeitwert(i.lastModified()) : 0.0;
}

bool GeprueftLaden(const QString& URL, const QString& LokaleDatei, const QString& ServerName,
                   const QHash<QString, QByteArray>& Summen, bool MachAusfuehrbar, const QString& Zertifikate,
                   const net::Progress& Fortschritt, QString& Fehler, const net::TransferLimits& Grenzen,
                   const TLadeSchritt& Schritt)
{
    const auto Melden = [&](const char* Name) {
        if (Schritt)
            Schritt(QString::fromLatin1(Name));
    };
    Fehler.clear();
    // Looked up by the server's file name, not by the local name, and before the file is opened,
    // so a refusal leaves no temporary file behind.
    const auto Summe = Summen.constFind(ServerName);
    if (Summe == Summen.cend()) {
        LogDownloads(QStringLiteral("Download ohne Prüfsumme abgelehnt: ") + ServerName);
        Fehler = QStringLiteral("Für die Datei %1 nennt der Korvantis-Server keine Prüfsumme; sie wurde deshalb nicht "
                                "heruntergeladen.")
                     .arg(ServerName);
        return false;
    }

    // Written beside the target under a temporary name: the target changes only by the final
    // rename, after the check.
    QSaveFile Datei(LokaleDatei);
    if (!Datei.open(QIODevice::WriteOnly) || !Datei.setPermissions(Lesbar)) {
        Fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(LokaleDatei, Datei.errorString());
        LogDownloads(QStringLiteral("GeprueftLaden: ") + Fehler);
        return false;
    }
    net::Sha256 Pruefsumme;
    net::HttpOptions o = DownloadOptionen(Zertifikate, Grenzen, 10000);
    o.headers << QStringLiteral("Accept: ") + DownloadAccept;
    bool Begonnen = false;
    try {
        net::HttpClient(o).get(
            URL,
            [&](const char* Daten, qsizetype Laenge) {
                // Blocks arrive many times but "laden" is reported once; an empty answer goes
                // straight to "pruefen".
                if (!Begonnen) {
                    Begonnen = true;
                    Melden("laden");
                }
                Pruefsumme.add(Daten, Laenge);
                // The checksum covers the bytes received, not those on disk, so a short write, as
                // on a full disk, has to be signalled here by returning false.
                return Datei.write(Daten, Laenge) == Laenge;
            },
            Fortschritt);
    } catch (const net::HttpError& e) {
        Fehler = e.message();
        LogDownloads(QStringLiteral("GeprueftLaden ") + URL + QStringLiteral(": ") + Fehler);
        return false; // the temporary file goes with Datei
    }
    Melden("pruefen");
    // The hex texts are compared exactly, so the sums in Summen must use the same letter case as
    // hexResult.
    if (Pruefsumme.hexResult() != Summe.value()) {
        LogDownloads(QStringLiteral("Download mit falscher Prüfsumme verworfen: ") + ServerName);
        Fehler = QStringLiteral("Die heruntergeladene Datei %1 stimmt nicht mit der Prüfsumme des Korvantis-Servers "
                                "überein und wurde verworfen.")
                     .arg(ServerName);
        return false;
    }
    // The execute rights are set on the temporary file, so the program is already executable when
    // it appears under its local name. If setting them fails, commit is skipped and the old file
    // stays.
    if ((MachAusfuehrbar && !Datei.setPermissions(Ausfuehrbar)) || !Datei.commit()) {
        Fehler = QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(LokaleDatei, Datei.errorString());
        LogDownloads(QStringLiteral("GeprueftLaden: ") + Fehler);
        return false;
    }
    Melden("bereit");
    return true;
}

} // namespace korv
