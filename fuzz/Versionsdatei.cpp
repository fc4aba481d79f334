// The version file of the download server and its signature: the version line, the sum lines and
// the signature text read from any bytes; nothing but a real signature by the key counts.
#include "fuzz/FuzzZiele.h"

#include "core/Versionen.h"
#include "core/Versionsdatei.h"
#include "platform/net/Signature.h"

#include <QRegularExpression>

namespace korv::fuzz {

void Versionsdatei(const std::uint8_t* Daten, std::size_t Laenge)
{
    const QByteArray Bytes(reinterpret_cast<const char*>(Daten), qsizetype(Laenge));
    const QString Inhalt = QString::fromUtf8(Bytes);
    const QString Version = Inhalt.section(QRegularExpression(QStringLiteral("\r\n|\n|\r")), 0, 0).trimmed();
    (void)VersionAlsZahl(Version);
    (void)KorvVersion_WebJuengerAlsLokal(Version, QStringLiteral("1.0.0.0"));
    const auto Summen = VersionsdateiPruefsummen(Inhalt);
    for (auto it = Summen.begin(); it != Summen.end(); ++it)
        if (it.value().size() != 64 || it.key().isEmpty())
            Verletzt("Prüfsumme ohne 64 Hex-Ziffern oder ohne Dateiname");

    // The same bytes as a signature file, and as a version file signed by it: neither a text the
    // fuzzer made up nor the built-in key ever makes a signature valid.
    const QByteArray Signatur = net::signatureFromText(Bytes);
    if (!Signatur.isEmpty() && Signatur.size() != net::signatureBytes)
        Verletzt("Signatur mit falscher Länge gelesen");
    if (net::checkSignature(Bytes, Bytes, EingebauterUpdateSchluessel()) == net::SignatureCheck::Valid)
        Verletzt("erfundene Signatur gilt");
    if (Laenge >= 32) {
        const QByteArray Schluessel = Bytes.left(32);
        if (net::checkSignature(Bytes.mid(32), Bytes.mid(32), Schluessel) == net::SignatureCheck::Valid)
            Verletzt("erfundene Signatur gilt für einen erfundenen Schlüssel");
    }
}

} // namespace korv::fuzz
