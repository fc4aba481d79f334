// A download server for tests: an https server on loopback over a folder "downloads" with a
// certificate made for the test (handed to the client as its only CA file), and an Ed25519 key
// pair of the test's own in place of the maker's, to sign the version file with.
#pragma once

#include "platform/net/tests/HttpTestServer.h"
#include "platform/net/tests/TestKeyPair.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace korv::test {

inline QByteArray Sha(const QByteArray& d)
{
    return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex();
}

// Writes the file, with the given modification time when one is given.
inline void Schreiben(const QString& pfad, const QByteArray& inhalt, const QDateTime& zeit = {})
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
    f.write(inhalt);
    f.flush();
    if (zeit.isValid()) {
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
}

inline std::optional<QByteArray> Inhalt(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll();
}

class DownloadTestServer {
public:
    DownloadTestServer() { EXPECT_TRUE(QDir(root.path()).mkpath(QStringLiteral("downloads"))); }

    // Makes the certificate and starts the server; false (with a test failure) when that fails.
    bool Starten()
    {
        QString schluesselDatei;
        if (!HttpTestServer::makeCertificate(zert.path(), Zertifikat, schluesselDatei)) {
            ADD_FAILURE() << "openssl fehlt";
            return false;
        }
        server = HttpTestServer::httpsFileServer(root.path(), Zertifikat, schluesselDatei);
        if (!server->isRunning()) {
            ADD_FAILURE() << "python3 http.server mit ssl lässt sich nicht starten";
            return false;
        }
        return true;
    }

    // "https://127.0.0.1:<port>"
    QString Basis() const { return server->baseUrl(); }
    QString URL(const QString& name) const { return server->url(QStringLiteral("/downloads/") + name); }
    QString Pfad(const QString& name) const { return root.filePath(QStringLiteral("downloads/") + name); }

    void Datei(const QString& name, const QByteArray& inhalt, const QDateTime& zeit = {}) const
    {
        Schreiben(Pfad(name), inhalt, zeit);
    }
    // The version file, signed by the test's key.
    void VersionSigniert(const QByteArray& inhalt) const
    {
        Datei(QStringLiteral("KorvVersion"), inhalt);
        Datei(QStringLiteral("KorvVersion.sig"), Schluessel.signatureFile(inhalt));
    }

    TempDir root;
    TempDir zert;
    QString Zertifikat;
    TestKeyPair Schluessel;
    std::unique_ptr<HttpTestServer> server;
};

} // namespace korv::test
