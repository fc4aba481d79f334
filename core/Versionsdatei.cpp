#include "core/Versionsdatei.h"

#include "core/Downloads.h"
#include "core/Log.h"
#include "platform/net/Signature.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>

namespace korv {

namespace {

// The version file is a few lines and its signature one; a server that sends more is not ours.
constexpr qint64 GroessteVersionsDatei = 64 * 1024;
constexpr qint64 GroessteSignatur = 1024;
// A few lines take seconds even on a poor line; a server that needs minutes is not answering.
constexpr int LaengsteAntwortMs = 2 * 60 * 1000;

// The maker's release key. Whoever holds its secret half can publish updates; a new key means a
// new program build.
constexpr unsigned char UpdateSchluessel[net::signaturePublicKeyBytes] = {
    0x29, 0xaf, 0x37, 0xbf, 0x39, 0x17, 0xf7, 0x56, 0x83, 0x15, 0x69, 0x78, 0x7c, 0x0b, 0xc8, 0x5b,
    0x30, 0x0d, 0xdb, 0x65, 0x7d, 0x36, 0x18, 0xdc, 0x56, 0x0c, 0x76, 0x56, 0x6a, 0x1b, 0x32, 0xf5};

void LogVersionsdatei(const QString& Text)
{
    LogZeileSchreiben(Text, false, 1);
}

QByteArray Laden(const QString& URL, qint64 Hoechstens, const TDownloadVertrauen& Vertrauen,
                 const net::TransferLimits& Grenzen, const net::TransferProgress& Fortschritt)
{
    net::TransferLimits g = Grenzen;
    g.maxBytes = Hoechstens;
    g.totalMs = g.totalMs > 0 ? std::min(g.totalMs, LaengsteAntwortMs) : LaengsteAntwortMs;
    net::HttpOptions o = DownloadOptionen(Vertrauen.Zertifikate, g, 10000);
    o.headers << QStringLiteral("Accept: ") + DownloadAccept;
    return net::HttpClient(o).get(URL, Fortschritt);
}

// Only a server that could not be reached at all is a missing connection; any other failure
// has a cause of its own that the user is told.
TVersionsdateiErgebnis Misserfolg(const net::HttpError& e)
{
    switch (e.kind()) {
    case net::HttpError::Kind::Connect:
    case net::HttpError::Kind::Timeout:
        return TVersionsdateiErgebnis::NichtGeladen;
    default:
        return TVersionsdateiErgebnis::Fehlgeschlagen;
    }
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

TVersionsdateiErgebnis VersionsdateiLaden(const QString& Basis, const QString& Ordner, const TDownloadVertrauen& Vertrauen,
                                          TVersionsdatei& Datei, QString& Fehler, const net::TransferLimits& Grenzen,
                                          const net::TransferProgress& Fortschritt)
{
    Datei = {};
    Fehler.clear();
    const QString Lokal = Ordner + (Ordner.endsWith(u'/') ? QString() : QStringLiteral("/")) + VersionsDateiName;
    const QString URL = Basis + VersionsDateiName;
    QFile::remove(Lokal);

    QByteArray Bytes;
    QByteArray SignaturText;
    try {
        Bytes = Laden(URL, GroessteVersionsDatei, Vertrauen, Grenzen, Fortschritt);
    } catch (const net::HttpError& e) {
        Fehler = e.message();
        LogVersionsdatei(QStringLiteral("Versionsdatei ") + URL + QStringLiteral(": ") + Fehler);
        return Misserfolg(e);
    }
    try {
        SignaturText = Laden(URL + SignaturEndung, GroessteSignatur, Vertrauen, Grenzen, Fortschritt);
    } catch (const net::HttpError& e) {
        LogVersionsdatei(QStringLiteral("Signatur der Versionsdatei ") + URL + SignaturEndung + QStringLiteral(": ") + e.message());
        // Only a server that says it has none has none; any other failure says nothing about it.
        if (e.kind() != net::HttpError::Kind::HttpStatus || e.httpStatus() != 404) {
            Fehler = e.message();
            return Misserfolg(e);
        }
    }

    const QByteArray Schluessel = Vertrauen.OeffentlicherSchluessel.isEmpty() ? EingebauterUpdateSchluessel()
                                                                              : Vertrauen.OeffentlicherSchluessel;
    switch (net::checkSignature(Bytes, SignaturText, Schluessel)) {
    case net::SignatureCheck::Valid:
        break;
    case net::SignatureCheck::Missing:
        LogVersionsdatei(QStringLiteral("Versionsdatei ohne Signatur verworfen"));
        return TVersionsdateiErgebnis::OhneSignatur;
    case net::SignatureCheck::Malformed:
    case net::SignatureCheck::Invalid:
        LogVersionsdatei(QStringLiteral("Versionsdatei mit ungültiger Signatur verworfen"));
        return TVersionsdateiErgebnis::SignaturUngueltig;
    }

    // Kept as the local copy only once it is known to be the maker's.
    QSaveFile f(Lokal);
    if (!f.open(QIODevice::WriteOnly) || f.write(Bytes) != Bytes.size() || !f.commit())
        LogVersionsdatei(QStringLiteral("Versionsdatei nicht gespeichert: ") + Lokal);
    const QString Inhalt = QString::fromUtf8(Bytes);
    Datei.Version = Inhalt.section(QRegularExpression(QStringLiteral("\r\n|\n|\r")), 0, 0).trimmed();
    Datei.Summen = VersionsdateiPruefsummen(Inhalt);
    return TVersionsdateiErgebnis::Gueltig;
}

QString VersionsdateiMeldung(TVersionsdateiErgebnis Ergebnis, const QString& Grund)
{
    const QString NichtErmittelt = QStringLiteral("Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine "
                                                  "neuere Programmversion erhältlich ist.");
    switch (Ergebnis) {
    case TVersionsdateiErgebnis::Gueltig:
        break;
    case TVersionsdateiErgebnis::NichtGeladen:
        return NichtErmittelt;
    case TVersionsdateiErgebnis::Fehlgeschlagen:
        return Grund.isEmpty() ? NichtErmittelt : NichtErmittelt + QStringLiteral("\r\n") + Grund;
    case TVersionsdateiErgebnis::OhneSignatur:
        return QStringLiteral("Die Versionsdatei des Korvantis-Servers trägt keine Signatur. Aus Sicherheitsgründen wird "
                              "keine neuere Programmversion angeboten.");
    case TVersionsdateiErgebnis::SignaturUngueltig:
        return QStringLiteral("Die Signatur der Versionsdatei des Korvantis-Servers ist ungültig: die Datei stammt nicht "
                              "unverändert vom Hersteller. Aus Sicherheitsgründen wird keine neuere Programmversion "
                              "angeboten.");
    }
    return {};
}

} // namespace korv
