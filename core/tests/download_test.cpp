// The shared downloads against an https server on loopback: the version file counts only with a
// valid signature by the key it was given, and a file is kept only when the signed sums name it
// and its bytes match; whatever is refused leaves the local file as it was, nothing half-loaded
// behind, and nothing executable before its check.
#include "core/Downloads.h"
#include "core/Log.h"
#include "core/tests/DownloadTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace korv {
namespace {

using test::DownloadTestServer;
using test::HttpTestServer;
using test::Inhalt;
using test::Schreiben;
using test::Sha;

// Each test gets its own server, an empty program folder and a separate folder for the log, so
// files left by one test cannot influence the next.
class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old path is saved before the first ASSERT, because TearDown also runs when SetUp
        // fails and then writes altesLog_ back into the global.
        altesLog_ = DatenOrdnerLokal;
        DatenOrdnerLokal = log.path();
        // If the server does not start, the fatal failure keeps the test body from running.
        ASSERT_TRUE(server.Starten());
        // The certificate vouches for the https connection and the public key for the signature of
        // the version file; the two are checked independently.
        vertrauen = {server.Zertifikat, server.Schluessel.publicKey};
    }
    void TearDown() override { DatenOrdnerLokal = altesLog_; }

    QString Lokal(const QString& name) const { return prog.filePath(name); }
    // Hidden files are listed too, so a temporary file whose name starts with a dot is noticed.
    QStringList Dateien() const { return QDir(prog.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    test::TempDir log;
    test::TempDir prog;
    DownloadTestServer server;
    TDownloadVertrauen vertrauen;
    QString altesLog_;
};

TEST_F(DownloadTest, VersionFileCountsOnlyWhenSignedByTheGivenKey)
{
    // The first line is the version, followed by one line per file with its checksum and name. The
    // signature covers exactly these bytes.
    const QByteArray datei = "5.1.1.0\n" + Sha("Programm") + "  Korvantis\n";
    const test::TestKeyPair fremd;
    struct Fall {
        const char* name;
        std::optional<QByteArray> signatur; // none: no signature file
        QByteArray schluessel;              // empty: the built-in key
        TVersionsdateiErgebnis ergebnis;
    };
    // The version file is the same in all cases; only signature and key change. In the last case
    // the signature is sound, but the built-in key did not make it.
    const Fall faelle[] = {
        {"gültig", server.Schluessel.signatureFile(datei), server.Schluessel.publicKey, TVersionsdateiErgebnis::Gueltig},
        {"ohne Signatur", std::nullopt, server.Schluessel.publicKey, TVersionsdateiErgebnis::OhneSignatur},
        {"fremder Schlüssel", fremd.signatureFile(datei), server.Schluessel.publicKey,
         TVersionsdateiErgebnis::SignaturUngueltig},
        {"eingebauter Schlüssel", server.Schluessel.signatureFile(datei), QByteArray(),
         TVersionsdateiErgebnis::SignaturUngueltig},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        server.Datei("KorvVersion", datei);
        // The signature of the case before has to go, or the case without one would find it and
        // test something else.
        QFile::remove(server.Pfad("KorvVersion.sig"));
        if (f.signatur)
            server.Datei("KorvVersion.sig", *f.signatur);
        Schreiben(Lokal("KorvVersion"), "9.9.9.9\n"); // an old copy never counts
        TVersionsdatei gelesen;
        QString fehler;
        EXPECT_EQ(VersionsdateiLaden(server.Basis() + DownloadPfad, prog.path(), {server.Zertifikat, f.schluessel},
                                     gelesen, fehler),
                  f.ergebnis);
        const bool gueltig = f.ergebnis == TVersionsdateiErgebnis::Gueltig;
        EXPECT_EQ(gelesen.Version, gueltig ? "5.1.1.0" : "");
        // A refused file hands over neither version nor sums, so no later download can be checked
        // against unsigned values.
        EXPECT_EQ(gelesen.Summen.value("Korvantis"), gueltig ? Sha("Programm") : QByteArray());
        EXPECT_EQ(Inhalt(Lokal("KorvVersion")), gueltig ? std::optional<QByteArray>(datei) : std::nullopt);
        EXPECT_EQ(VersionsdateiMeldung(f.ergebnis).isEmpty(), gueltig);
    }

    // A server that cannot be reached says nothing about the signature.
    TVersionsdatei gelesen;
    QString fehler;
    // Nothing listens on the closed port, so the connection itself fails, which has its own result
    // apart from the signature results.
    EXPECT_EQ(VersionsdateiLaden(QStringLiteral("https://127.0.0.1:%1/downloads/").arg(HttpTestServer::closedPort()),
                                 prog.path(), vertrauen, gelesen, fehler),
              TVersionsdateiErgebnis::NichtGeladen);
    EXPECT_TRUE(fehler.contains("ist nicht erreichbar")) << fehler.toStdString();
    EXPECT_EQ(VersionsdateiMeldung(TVersionsdateiErgebnis::NichtGeladen),
              "Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere Programmversion erhältlich ist.");
}

// Only a server that cannot be reached is a missing connection; a server whose answer is refused
// says why, in the message the user reads.
TEST_F(DownloadTest, VersionFileFailuresNameTheirCause)
{
    // The http server serves the same folder as the https one, so the target of the redirect
    // exists and only its scheme can be the reason for the refusal.
    auto http = HttpTestServer::fileServer(server.root.path());
    ASSERT_TRUE(http->isRunning());
    server.VersionSigniert("5.1.1.0\n");
    QDir(server.root.path()).mkpath("downloads/Umgeleitet");
    server.Datei("Umgeleitet/KorvVersion", "");
    server.Datei("Umgeleitet/KorvVersion.umleitung", http->url("/downloads/KorvVersion").toUtf8());
    QDir(server.root.path()).mkpath("downloads/Stockt");
    server.Datei("Stockt/KorvVersion", "5.1.1.0\n");
    server.Datei("Stockt/KorvVersion.stockt", "");
    net::TransferLimits kurz;
    // One second keeps the stalled case short; the expected message "1 Sekunde lang" follows from
    // this value.
    kurz.stallMs = 1000;
    struct Fall {
        const char* name;
        QString basis;
        TVersionsdateiErgebnis ergebnis;
        QString grund;
    };
    const Fall faelle[] = {
        {"nicht erreichbar", QStringLiteral("https://127.0.0.1:%1/downloads/").arg(HttpTestServer::closedPort()),
         TVersionsdateiErgebnis::NichtGeladen, "ist nicht erreichbar"},
        {"Umleitung auf http", server.Basis() + "/downloads/Umgeleitet/", TVersionsdateiErgebnis::Fehlgeschlagen,
         "auf eine nicht erlaubte Adresse um (nur https ist erlaubt)"},
        {"nicht auf dem Server", server.Basis() + "/downloads/Fehlt/", TVersionsdateiErgebnis::Fehlgeschlagen,
         "gibt es auf dem Server nicht (HTTP 404)"},
        {"stockt", server.Basis() + "/downloads/Stockt/", TVersionsdateiErgebnis::Fehlgeschlagen,
         "1 Sekunde lang nichts angekommen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TVersionsdatei gelesen;
        QString fehler;
        EXPECT_EQ(VersionsdateiLaden(f.basis, prog.path(), vertrauen, gelesen, fehler, kurz), f.ergebnis);
        EXPECT_TRUE(fehler.contains(f.grund)) << fehler.toStdString();
        const QString meldung = VersionsdateiMeldung(f.ergebnis, fehler);
        EXPECT_TRUE(meldung.startsWith("Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere "
                                       "Programmversion erhältlich ist."));
        // The cause is added to the message only for Fehlgeschlagen; for an unreachable server the
        // general sentence stands alone, although fehler is filled there too.
        EXPECT_EQ(meldung.contains(f.grund), f.ergebnis == TVersionsdateiErgebnis::Fehlgeschlagen);
        EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
    }
}

// Each refusal names its reason; the local file stays as it was and no temporary file is left.
TEST_F(DownloadTest, CheckedDownloadKeepsOnlyFilesWithTheirSum)
{
    auto http = HttpTestServer::fileServer(server.root.path());
    ASSERT_TRUE(http->isRunning());
    server.Datei("Korvantis", "neues Programm");
    server.Datei("Umgeleitet", "neues Programm");
    server.Datei("Umgeleitet.umleitung", http->url("/downloads/Korvantis").toUtf8());
    // Each entry leaves one reason to fail. Falsch has the sum of other bytes, Fehlt has a sum but
    // no file on the server, and Umgeleitet has the right sum, so only the redirect can stop it.
    // Unbekannt is left out on purpose, to be refused for its missing sum.
    const QHash<QString, QByteArray> summen = {
        {"Korvantis", Sha("neues Programm")},
        {"Falsch", Sha("etwas anderes")},
        {"Fehlt", Sha("neues Programm")},
        {"Umgeleitet", Sha("neues Programm")},
    };
    server.Datei("Falsch", "neues Programm");
    struct Fall {
        const char* name;
        QString url;
        QString serverName;
        QString fehler; // empty: kept
    };
    const Fall faelle[] = {
        {"Summe passt", server.URL("Korvantis"), "Korvantis", {}},
        {"falsche Summe", server.URL("Falsch"), "Falsch",
         "Die heruntergeladene Datei Falsch stimmt nicht mit der Prüfsumme des Korvantis-Servers überein und wurde "
         "verworfen."},
        {"ohne Summe", server.URL("Unbekannt"), "Unbekannt",
         "Für die Datei Unbekannt nennt der Korvantis-Server keine Prüfsumme; sie wurde deshalb nicht heruntergeladen."},
        {"nicht auf dem Server", server.URL("Fehlt"), "Fehlt", "gibt es auf dem Server nicht (HTTP 404)"},
        {"http", http->url("/downloads/Korvantis"), "Korvantis", "ist keine https-Adresse"},
        {"Umleitung auf http", server.URL("Umgeleitet"), "Umgeleitet", "nur https ist erlaubt"},
    };
    for (const Fall& f : faelle) {
        // Each case runs with and without the executable flag, since a refusal must leave the same
        // state either way.
        for (const bool ausfuehrbar : {false, true}) {
            SCOPED_TRACE(std::string(f.name) + (ausfuehrbar ? " ausführbar" : ""));
            const QString ziel = Lokal("Ziel");
            Schreiben(ziel, "altes Programm");
            // The old file is executable, so a successful download without the flag also shows
            // that the new file does not inherit the bit.
            ASSERT_TRUE(QFile::setPermissions(ziel, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            bool angekommen = false;
            // The callback runs during the transfer and can look at the folder before the checksum
            // is known. It uses EXPECT because ASSERT needs a function returning void, and it
            // returns true to let the transfer go on.
            const net::Progress fortschritt = [&](qint64 jetzt, qint64) {
                // While the bytes arrive nothing beside the old file is executable.
                for (const QString& n : Dateien()) {
                    if (n != "Ziel") {
                        EXPECT_FALSE(QFileInfo(Lokal(n)).isExecutable()) << n.toStdString();
                    }
                }
                angekommen = angekommen || jetzt > 0;
                return true;
            };
            QString fehler;
            const bool ok = GeprueftLaden(f.url, ziel, f.serverName, summen, ausfuehrbar, server.Zertifikat, fortschritt,
                                          fehler);
            EXPECT_EQ(ok, f.fehler.isEmpty());
            EXPECT_TRUE(f.fehler.isEmpty() ? fehler.isEmpty() : fehler.contains(f.fehler)) << fehler.toStdString();
            // Only the target may remain, after success as well as after refusal, so a temporary
            // file left behind fails here.
            EXPECT_EQ(Dateien(), QStringList{"Ziel"});
            EXPECT_EQ(Inhalt(ziel), ok ? QByteArray("neues Programm") : QByteArray("altes Programm"));
            if (ok) {
                // Without this the check inside the callback could pass simply because the
                // callback never ran.
                EXPECT_TRUE(angekommen);
                EXPECT_EQ(QFileInfo(ziel).isExecutable(), ausfuehrbar);
                // The mask picks three bits and expects just one of them: the group may read, but
                // neither the group nor others may write.
                EXPECT_EQ(int(QFile::permissions(ziel) & (QFile::ReadGroup | QFile::WriteGroup | QFile::WriteOther)),
                          int(QFile::ReadGroup));
            }
        }
    }
}

// A file the sums do not name is not even asked for: this server would never answer.
TEST_F(DownloadTest, NoRequestForAFileWithoutSum)
{
    // The list of sums passed below is empty, so the refusal has to come before any connection is
    // made.
    auto stumm = HttpTestServer::silentServer();
    ASSERT_TRUE(stumm->isRunning());
    QElapsedTimer uhr;
    uhr.start();
    QString fehler;
    EXPECT_FALSE(GeprueftLaden(stumm->url("/downloads/Korvantis"), Lokal("Korvantis"), "Korvantis", {}, true,
                               server.Zertifikat, {}, fehler));
    // A request would hang until a time limit, so a return within a second shows that none was
    // waited for.
    EXPECT_LT(uhr.elapsed(), 1000);
    EXPECT_FALSE(QFileInfo::exists(Lokal("Korvantis")));
}

TEST(Versionsdatei, ChecksumLines)
{
    const QString a(64, 'A');
    const QString b(64, 'b');
    // Three lines count: they have 64 digits and a name after two spaces or after a space and an
    // asterisk. The line of plain text, the sum with 63 digits and the sum without a name are
    // skipped without an error. Both line endings are accepted, and spaces after a name are cut
    // while those inside it stay.
    const auto s = VersionsdateiPruefsummen("1.2.3.4\r\n" + a + "  Korvantis\r\n" + b + " *KorvHelp.chm\n"
                                            "kein Eintrag\n" + QString(63, 'c') + "  Kurz\n" + a + "\n" + b
                                            + "  Datei mit Leerzeichen.txt  \n");
    EXPECT_EQ(s.size(), 3);
    // Sums are stored in lower case whatever the file uses, so a plain comparison of bytes is
    // enough later.
    EXPECT_EQ(s.value("Korvantis"), a.toLower().toLatin1());
    EXPECT_EQ(s.value("KorvHelp.chm"), b.toLatin1());
    EXPECT_EQ(s.value("Datei mit Leerzeichen.txt"), b.toLatin1());
    // The first line is the version, never a sum.
    EXPECT_TRUE(VersionsdateiPruefsummen(a + "  Korvantis\n").isEmpty());
}

} // namespace
} // namespace korv
