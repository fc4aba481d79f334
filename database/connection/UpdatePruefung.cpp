#include "database/connection/UpdatePruefung.h"

#include "core/Datum.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/Pfade.h"
#include "core/ShellDienste.h"
#include "core/TextVergleich.h"
#include "core/Versionen.h"
#include "core/Zahlformat.h"
#include "database/business/BerechneteWerte.h"
#include "database/connection/DBLib.h"
#include "platform/net/Signature.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <optional>

namespace korv {

using ui::DialogService;

namespace {

// What every download of the update check shares: https only, the given certificates (empty:
// the system's), our agent name, one request per connection, and the waits allowed.
net::HttpOptions DownloadOptionen(const QString& Zertifikate, int LeseMs, int VerbindenMs)
{
    net::HttpOptions o;
    o.readTimeoutMs = LeseMs;
    o.connectTimeoutMs = VerbindenMs;
    o.userAgent = DownloadUserAgent;
    o.httpsOnly = true;
    o.caFile = Zertifikate;
    o.headers << QStringLiteral("Connection: close");
    return o;
}


void Log(const QString& Text, quint16 Level = 1)
{
    LogZeileSchreiben(Text, false, Level);
}

// Nothing the check loads is anywhere near this size; a larger answer is refused.
constexpr qint64 GroessteDatei = qint64(1) << 30;
// The version file is a few lines and its signature one; a server that sends more is not ours.
constexpr qint64 GroessteVersionsDatei = 64 * 1024;
constexpr qint64 GroessteSignatur = 1024;

// The maker's release key. Whoever holds its secret half can publish updates; a new key means a
// new program build.
constexpr unsigned char UpdateSchluessel[net::signaturePublicKeyBytes] = {
    0x29, 0xaf, 0x37, 0xbf, 0x39, 0x17, 0xf7, 0x56, 0x83, 0x15, 0x69, 0x78, 0x7c, 0x0b, 0xc8, 0x5b,
    0x30, 0x0d, 0xdb, 0x65, 0x7d, 0x36, 0x18, 0xdc, 0x56, 0x0c, 0x76, 0x56, 0x6a, 0x1b, 0x32, 0xf5};

const QString MeldungNichtErmittelt = QStringLiteral(
    "Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere Programmversion erhältlich ist.");

// A date-time as text in the process-wide format (24.12.2026 09:15:02).
QString DatumZeitTextProzess(double Zeitwert)
{
    const QString t = ProzessFormat.Zeittrenner.isNull() ? QStringLiteral(":") : QString(ProzessFormat.Zeittrenner);
    return QLocale::c().toString(ZeitwertZuDatumZeit(Zeitwert), ProzessFormat.KurzesDatumsformat + QStringLiteral(" hh")
                                                                     + t + QStringLiteral("mm") + t + QStringLiteral("ss"));
}

double DateiDatum(const QString& Datei)
{
    const QFileInfo i(Datei);
    return i.exists() ? DatumZeitZuZeitwert(i.lastModified()) : 0.0;
}

// A move that fails (the target exists, the source is missing) leaves everything where it was.
void Verschieben(const QString& Von, const QString& Nach)
{
    if (QFileInfo::exists(Von))
        QFile::rename(Von, Nach);
}

QString Sha256(const QString& Datei)
{
    QFile f(Datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    if (!h.addData(&f))
        return {};
    return QString::fromLatin1(h.result().toHex());
}

// Keeps a downloaded file only when the signed version file names its sum and the sum matches;
// a file changed on the server or on the way is never kept. Returns the line for the report when
// the file was discarded.
QString PruefsummePruefen(const QString& Datei, const QString& ServerName, const QHash<QString, QByteArray>& Summen)
{
    if (!QFileInfo::exists(Datei))
        return {};
    const auto it = Summen.find(ServerName);
    if (it == Summen.end()) {
        QFile::remove(Datei);
        Log(QStringLiteral("Download ohne Prüfsumme verworfen: ") + ServerName);
        return QStringLiteral("Für die Datei %1 nennt der Korvantis-Server keine Prüfsumme; die heruntergeladene "
                              "Datei wurde deshalb verworfen.\r\n")
            .arg(ServerName);
    }
    if (Sha256(Datei) == QString::fromLatin1(it.value()))
        return {};
    QFile::remove(Datei);
    Log(QStringLiteral("Download mit falscher Prüfsumme verworfen: ") + ServerName);
    return QStringLiteral("Die heruntergeladene Datei %1 stimmt nicht mit der Prüfsumme des Korvantis-Servers "
                          "überein und wurde verworfen.\r\n")
        .arg(ServerName);
}

// The server's scheme and host without trailing "/", or nothing when the address is unusable.
std::optional<QString> ServerBasis(const TUpdateOrt& Ort)
{
    QString s = Ort.Server.trimmed();
    if (s.isEmpty()) {
        try {
            s = EinstellungsZugriff::Instanz().Lesen(BereichBasis, SchluesselDownloadServer).value_or(QString()).trimmed();
        } catch (const std::exception& e) {
            Log(QStringLiteral("NeueVersionPruefenUndLaden: ") + QString::fromUtf8(e.what()));
            s.clear();
        }
    }
    if (s.isEmpty())
        s = DownloadServerStandard;
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    const QUrl u(s, QUrl::StrictMode);
    const QString Schema = u.scheme().toLower();
    const bool Gueltig = u.isValid() && !u.host().isEmpty() && u.path().isEmpty() && !u.hasQuery() && !u.hasFragment()
                         && u.userInfo().isEmpty();
    if (Gueltig && Schema == u"http") {
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" (Einstellung \"%2\") ist keine "
                                              "https-Adresse. Programmaktualisierungen werden nur über eine sichere "
                                              "Verbindung (https://) geladen; es wurde nicht nach einer neueren "
                                              "Programmversion gesucht.")
                                   .arg(s, SchluesselDownloadServer));
        return std::nullopt;
    }
    if (!Gueltig || Schema != u"https") {
        DialogService::warning(QStringLiteral("Die Adresse des Korvantis-Servers \"%1\" (Einstellung \"%2\") ist keine "
                                              "gültige Angabe aus https:// und dem Servernamen. Es wurde nicht nach "
                                              "einer neueren Programmversion gesucht.")
                                   .arg(s, SchluesselDownloadServer));
        return std::nullopt;
    }
    return s;
}

// Loads the version file's signature and checks the file's bytes against it. Unless it is valid,
// the user is told why and the local copy goes, so that nothing unsigned lingers in the folder.
bool VersionsdateiSigniert(const QString& VersionsDatei, const QByteArray& Inhalt, const QString& URL,
                           const TUpdateOrt& Ort)
{
    QByteArray SignaturText;
    try {
        net::HttpOptions o = DownloadOptionen(Ort.Zertifikate, 30000, 10000);
        o.maxBytes = GroessteSignatur;
        SignaturText = net::HttpClient(o).get(URL);
    } catch (const net::HttpError& e) {
        Log(QStringLiteral("Signatur der Versionsdatei ") + URL + QStringLiteral(": ") + e.message());
        if (e.kind() != net::HttpError::Kind::HttpStatus || e.httpStatus() != 404) {
            QFile::remove(VersionsDatei);
            DialogService::information(MeldungNichtErmittelt);
            return false;
        }
    }
    const QByteArray Schluessel = Ort.OeffentlicherSchluessel.isEmpty() ? EingebauterUpdateSchluessel()
                                                                        : Ort.OeffentlicherSchluessel;
    const net::SignatureCheck Ergebnis = net::checkSignature(Inhalt, SignaturText, Schluessel);
    if (Ergebnis == net::SignatureCheck::Valid)
        return true;
    QFile::remove(VersionsDatei);
    if (Ergebnis == net::SignatureCheck::Missing) {
        Log(QStringLiteral("Versionsdatei ohne Signatur verworfen"));
        DialogService::warning(QStringLiteral("Die Versionsdatei des Korvantis-Servers trägt keine Signatur. Aus "
                                              "Sicherheitsgründen wird keine neuere Programmversion angeboten."));
    } else {
        Log(QStringLiteral("Versionsdatei mit ungültiger Signatur verworfen"));
        DialogService::warning(QStringLiteral("Die Signatur der Versionsdatei des Korvantis-Servers ist ungültig: die "
                                              "Datei stammt nicht unverändert vom Hersteller. Aus Sicherheitsgründen "
                                              "wird keine neuere Programmversion angeboten."));
    }
    return false;
}

} // namespace

QByteArray EingebauterUpdateSchluessel()
{
    return QByteArray(reinterpret_cast<const char*>(UpdateSchluessel), sizeof UpdateSchluessel);
}

QHash<QString, QByteArray> VersionsdateiPruefsummen(const QString& Inhalt)
{
    static const QRegularExpression Zeile(QStringLiteral("^\\s*([0-9A-Fa-f]{64})\\s+\\*?(.+?)\\s*$"));
    QHash<QString, QByteArray> Summen;
    const QStringList Zeilen = Inhalt.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (int i = 1; i < Zeilen.size(); ++i) {
        const auto m = Zeile.match(Zeilen[i]);
        if (m.hasMatch())
            Summen.insert(m.captured(2), m.captured(1).toLower().toLatin1());
    }
    return Summen;
}

bool HTTPClientErzeugen(std::unique_ptr<net::HttpClient>& Client, const QString& Zertifikate)
{
    try {
        Client = std::make_unique<net::HttpClient>(DownloadOptionen(Zertifikate, 5000, 5000));
        return true;
    } catch (const std::exception& e) {
        Log(QStringLiteral("HTTPClientErzeugen: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

double WebDateiDatum(const QString& URL, qint64& Groesse, const QString& Zertifikate)
{
    Groesse = -1;
    std::unique_ptr<net::HttpClient> Client;
    if (!HTTPClientErzeugen(Client, Zertifikate))
        return 0.0;
    try {
        const net::HttpFileInfo Info = Client->head(URL);
        Groesse = Info.contentLength;
        if (!Info.lastModified.isValid())
            return 0.0;
        return DatumZeitZuZeitwert(Info.lastModified.toLocalTime());
    } catch (const net::HttpError& e) {
        Log(QStringLiteral("WebDateiDatum ") + URL + QStringLiteral(": ") + e.message());
        return 0.0;
    }
}

bool WebDateiLaden(const QString& URL, const QString& LokaleDatei, qint64 Groesse, QString* Fehler,
                   const QString& Zertifikate)
{
    QString GroesseText;
    GroesseAlsText(Groesse, GroesseText);
    StatusbarTextSetzen(QFileInfo(LokaleDatei).fileName() + QStringLiteral(" (") + GroesseText + QLatin1Char(')'), 3);
    net::HttpOptions o = DownloadOptionen(Zertifikate, 30000, 10000);
    // The version file itself is loaded with size 0 (unknown), and only it is that small.
    o.maxBytes = QFileInfo(LokaleDatei).fileName() == VersionsDateiName ? GroessteVersionsDatei : GroessteDatei;
    o.headers << QStringLiteral("Accept: ") + DownloadAccept;
    net::HttpClient Client(o);
    bool Begonnen = false;
    const net::Progress Fortschritt = [&](qint64 Jetzt, qint64 Gesamt) {
        if (FDBLib) {
            if (!Begonnen && Gesamt > 0) {
                FDBLib->IdHTTP_DownloadWorkBegin(Gesamt);
                Begonnen = true;
            }
            if (Begonnen)
                FDBLib->IdHTTP_DownloadWork(Jetzt);
        }
        return true;
    };
    try {
        Client.getToFile(URL, LokaleDatei, Fortschritt);
        if (FDBLib && Begonnen)
            FDBLib->IdHTTP_DownloadWorkEnd();
        return true;
    } catch (const net::HttpError& e) {
        if (FDBLib && Begonnen)
            FDBLib->IdHTTP_DownloadWorkEnd();
        Log(QStringLiteral("WebDateiLaden ") + URL + QStringLiteral(": ") + e.message());
        if (Fehler)
            *Fehler = e.message();
        return false;
    }
}

void NeueVersionPruefenUndLaden(bool& Geladen, const TUpdateOrt& OrtVorgabe)
{
    Geladen = false;
    TUpdateOrt Ort = OrtVorgabe;
    const QString Ordner = MitEndBackslash(TextLeer(Ort.ProgrammOrdner) ? ProgrammOrdner() : Ort.ProgrammOrdner);
    if (TextLeer(Ort.ProgrammDatei))
        Ort.ProgrammDatei = QCoreApplication::applicationFilePath();
    if (TextLeer(Ort.Version))
        Ort.Version = ProgrammVersion();

    if (QFileInfo::exists(Ordner + VersionsManagerDateiName)) {
        Log(QStringLiteral("NeueVersionPruefenUndLaden: der Versionsmanager ist zuständig"));
        return;
    }
    const std::optional<QString> Server = ServerBasis(Ort);
    if (!Server)
        return;
    const QString Basis = *Server + DownloadPfad;

    // The version file: the old copy goes first, so that only a fresh answer counts.
    const QString VersionsDatei = Ordner + VersionsDateiName;
    QFile::remove(VersionsDatei);
    WebDateiLaden(Basis + VersionsDateiName, VersionsDatei, 0, nullptr, Ort.Zertifikate);
    QFile f(VersionsDatei);
    if (!QFileInfo::exists(VersionsDatei) || !f.open(QIODevice::ReadOnly)) {
        DialogService::information(MeldungNichtErmittelt);
        return;
    }
    const QByteArray Bytes = f.readAll();
    f.close();
    if (!VersionsdateiSigniert(VersionsDatei, Bytes, Basis + VersionsDateiName + SignaturEndung, Ort))
        return;
    const QString Inhalt = QString::fromUtf8(Bytes);
    const QString WebVersion = Inhalt.section(QRegularExpression(QStringLiteral("\r\n|\n|\r")), 0, 0).trimmed();
    if (!KorvVersion_WebJuengerAlsLokal(WebVersion, Ort.Version))
        return;
    const QHash<QString, QByteArray> Summen = VersionsdateiPruefsummen(Inhalt);

    const QString HilfeLokal = Ordner + HilfeDateiName;
    const double HilfeDatum = DateiDatum(HilfeLokal);
    const double ProgrammDatum = DateiDatum(Ort.ProgrammDatei);
    qint64 ProgrammGroesse = -1;
    qint64 HilfeGroesse = -1;
    const QString ProgrammURL = Basis + ProgrammDateiName;
    const QString HilfeURL = Basis + HilfeDateiName;
    const double ProgrammWebDatum = WebDateiDatum(ProgrammURL, ProgrammGroesse, Ort.Zertifikate);
    const double HilfeWebDatum = WebDateiDatum(HilfeURL, HilfeGroesse, Ort.Zertifikate);

    const bool ProgrammAnbieten = ProgrammDatum < ProgrammWebDatum;
    const bool HilfeAnbieten = HilfeDatum < HilfeWebDatum;
    QString Angebot;
    if (ProgrammAnbieten)
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Programmversion (") + WebVersion
            + QStringLiteral(") zum Download bereit.") + QStringLiteral("\r\n");
    if (HilfeAnbieten)
        Angebot += QStringLiteral("Es steht eine neuere Korvantis Hilfe (") + DatumZeitTextProzess(HilfeWebDatum)
            + QStringLiteral(") zum Download bereit.") + QStringLiteral("\r\n");
    if (Angebot.isEmpty())
        return;
    if (!DialogService::confirm(Angebot + QStringLiteral("\r\n") + QStringLiteral("Möchten Sie die Datei(en) nun downloaden?")
                                + QStringLiteral("\r\n")
                                + QStringLiteral("Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner")
                                + QStringLiteral("\r\n") + QStringLiteral("oder fügen Sie dort als Ausnahme die URL ")
                                + QLatin1Char('"') + ProgrammURL + QLatin1Char('"') + QStringLiteral(" hinzu."))) {
        return;
    }

    const QString Download = Ordner + ProgrammDownloadDateiName;
    QString Bericht;
    if (ProgrammAnbieten) {
        Verschieben(Download, Download + TempEndung);
        if (WebDateiLaden(ProgrammURL, Download, ProgrammGroesse, nullptr, Ort.Zertifikate))
            Bericht += PruefsummePruefen(Download, ProgrammDateiName, Summen);
    }
    if (HilfeAnbieten) {
        Verschieben(HilfeLokal, HilfeLokal + TempEndung);
        if (WebDateiLaden(HilfeURL, HilfeLokal, HilfeGroesse, nullptr, Ort.Zertifikate))
            Bericht += PruefsummePruefen(HilfeLokal, HilfeDateiName, Summen);
    }

    if (HilfeAnbieten) {
        if (QFileInfo::exists(HilfeLokal)) {
            Bericht += QStringLiteral("Die neue Hilfedatei wurde erfolgreich heruntergeladen.") + QStringLiteral("\r\n");
            QFile::remove(HilfeLokal + TempEndung);
        } else {
            Bericht += QStringLiteral("Die neue Hilfedatei konnte nicht heruntergeladen werden.") + QStringLiteral("\r\n");
            Verschieben(HilfeLokal + TempEndung, HilfeLokal);
        }
    }
    if (ProgrammAnbieten) {
        if (QFileInfo::exists(Download)) {
            // Checked, it may be run once the user has given it the program's name.
            QFile::setPermissions(Download, QFile::permissions(Download) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
            Geladen = true;
            Bericht += QStringLiteral("Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.")
                + QStringLiteral("\r\n\r\n")
                + QStringLiteral("Bitte gehen Sie nach dem Beenden von Korvantis so vor, damit Sie die neue Version "
                                 "nutzen können:")
                + QStringLiteral("\r\n") + QStringLiteral("- Löschen Sie die Datei ") + ProgrammDateiName
                + QStringLiteral(" im Ordner ") + OhneEndBackslash(Ordner) + QStringLiteral("\r\n")
                + QStringLiteral("- Ändern Sie (im gleichen Ordner) den Dateinamen von ") + ProgrammDownloadDateiName
                + QStringLiteral(" in ") + ProgrammDateiName + QStringLiteral("\r\n") + QStringLiteral("- Starten Sie Korvantis")
                + QStringLiteral("\r\n\r\n") + QStringLiteral("Korvantis wird nun beendet") + QStringLiteral("\r\n\r\n");
        } else {
            Bericht += QStringLiteral("Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.")
                + QStringLiteral("\r\n");
        }
    }
    DialogService::information(Bericht);
}

} // namespace korv
