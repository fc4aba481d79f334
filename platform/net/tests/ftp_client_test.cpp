// The FTP client against a real FTP server on loopback, with TLS and without: files go up, are
// listed, come down and are deleted; a server without TLS is refused unless plain FTP is allowed;
// names that could leave a folder are refused; a local file is never overwritten.
#include "platform/net/FtpClient.h"
#include "tests/support/FtpTestServer.h"
#include "tests/support/TempDir.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

using korv::net::FtpClient;
using korv::net::FtpError;
using korv::net::FtpOptions;
using korv::test::FtpDatenSenden;
using korv::test::FtpTestServer;

namespace {

// An unreadable file and an empty one both give an empty array, so a comparison with expected text
// also shows that the file exists, while its absence has to be checked with QFileInfo::exists.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT_TRUE leaves only this helper, not the calling test, and needs a function that
// returns void. The file is closed when f goes out of scope, so its bytes are written out before
// the client or server reads it.
void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
}

// Login data and timeouts for the given server. The tls flag decides just whether the client is
// handed the server's certificate as CA file; it does not switch encryption on or off.
// plainAllowed keeps its default, so a test that wants an unencrypted connection has to set it
// itself.
FtpOptions optionen(const FtpTestServer& s, bool tls)
{
    FtpOptions o;
    o.host = s.host();
    o.user = s.user();
    o.password = s.passwort();
    if (tls)
        o.caFile = s.zertifikat();
    o.connectTimeoutMs = 5000;
    o.readTimeoutMs = 5000;
    return o;
}

class FtpClientTest : public ::testing::TestWithParam<bool> {};

// Runs the whole life of one file in a single session, once with TLS and once without. The order
// matters: each step relies on what the one before left on the server or in the local folder.
TEST_P(FtpClientTest, HochladenAuflistenHerunterladenLoeschen)
{
    const bool tls = GetParam();
    FtpTestServer server(tls);
    KORV_FTP_SERVER_ODER_SKIP(server);
    korv::test::TempDir lokal;
    // The CR LF pairs would be changed by a text-mode transfer, so comparing the bytes later shows
    // that the content travels unaltered. With 15 bytes of head and 200000 of filling it has
    // 200015 bytes.
    const QByteArray inhalt = QByteArray("[Kopf]\r\nP=Rad\r\n") + QByteArray(200000, 'x');
    schreiben(lokal.filePath("Partner7_1_20260101_120000"), inhalt);

    FtpOptions o = optionen(server, tls);
    // In the run without TLS this permission is needed, or connect would end with TlsMissing. In
    // the TLS run it stays off, so a fall back to plain FTP could not pass unnoticed.
    o.plainAllowed = !tls;
    FtpClient c(o);
    c.connect();
    EXPECT_EQ(c.secure(), tls);
    qint64 zuletzt = 0;
    // Returning true lets the transfer go on. The last value reported has to be the full size, so
    // progress that stops short of the end fails the test.
    c.upload(lokal.filePath("Partner7_1_20260101_120000"), "Partner7_1_20260101_120000",
             [&](qint64 fertig, qint64) { zuletzt = fertig; return true; });
    EXPECT_EQ(zuletzt, inhalt.size());
    // Read from the server's folder directly, so the upload is proved without relying on the
    // client's own download.
    EXPECT_EQ(lesen(server.ordner() + "/Partner7_1_20260101_120000"), inhalt);
    EXPECT_EQ(c.list(), QStringList {"Partner7_1_20260101_120000"});

    const QString ziel = lokal.filePath("geholt");
    c.download("Partner7_1_20260101_120000", ziel);
    EXPECT_EQ(lesen(ziel), inhalt);
    // An existing local file stays as it is.
    schreiben(ziel, "alt");
    // The refusal must come as an exception of kind File; a download that returns normally reaches
    // ADD_FAILURE. The content check afterwards shows that the file was not truncated before the
    // refusal.
    try {
        c.download("Partner7_1_20260101_120000", ziel);
        ADD_FAILURE() << "überschrieben";
    } catch (const FtpError& e) {
        EXPECT_EQ(e.kind(), FtpError::Kind::File);
    }
    EXPECT_EQ(lesen(ziel), "alt");
    // A file the server does not have leaves no local file behind.
    EXPECT_THROW(c.download("fehlt", lokal.filePath("fehlt")), FtpError);
    EXPECT_FALSE(QFileInfo::exists(lokal.filePath("fehlt")));

    c.remove("Partner7_1_20260101_120000");
    EXPECT_TRUE(c.list().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(server.ordner() + "/Partner7_1_20260101_120000"));
}

// The generated names become part of the test names, where GoogleTest wants ASCII letters and
// digits, hence the spelling without an umlaut.
INSTANTIATE_TEST_SUITE_P(MitUndOhneTls, FtpClientTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Tls" : "Unverschluesselt"; });

TEST(FtpClient, AnmeldungUndVerschluesselung)
{
    FtpTestServer tls(true);
    KORV_FTP_SERVER_ODER_SKIP(tls);
    FtpTestServer plain(false);
    KORV_FTP_SERVER_ODER_SKIP(plain);
    // One row per login attempt. An empty Passwort keeps the server's own password, and an empty
    // Fehler means that connect has to succeed.
    struct {
        const char* Name;
        const FtpTestServer* Server;
        bool Tls;
        bool PlainErlaubt;
        QString Passwort;
        std::optional<FtpError::Kind> Fehler;
    } faelle[] = {
        {"TLS angeboten, unverschlüsselt erlaubt: trotzdem TLS", &tls, true, true, {}, std::nullopt},
        {"ohne TLS, nicht erlaubt", &plain, false, false, {}, FtpError::Kind::TlsMissing},
        {"ohne TLS, erlaubt", &plain, false, true, {}, std::nullopt},
        {"falsches Passwort", &tls, true, false, "falsch", FtpError::Kind::Login},
        {"fremdes Zertifikat", &tls, false, false, {}, FtpError::Kind::Connect},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Name);
        // In the row with the foreign certificate the flag is false although the server speaks
        // TLS: the client then gets no CA file, cannot verify the server and has to fail with
        // Connect.
        FtpOptions o = optionen(*f.Server, f.Tls);
        o.plainAllowed = f.PlainErlaubt;
        if (!f.Passwort.isEmpty())
            o.password = f.Passwort;
        FtpClient c(o);
        try {
            c.connect();
            // Reached when connect returned without an exception, so a row that expects an error
            // fails here. Encryption must then follow from the server, even where plain FTP was
            // allowed.
            EXPECT_FALSE(f.Fehler);
            EXPECT_EQ(c.secure(), f.Server == &tls);
        } catch (const FtpError& e) {
            // Has to be an ASSERT, because the next line dereferences the optional. When it fails
            // it leaves the whole test, and the remaining rows are not run.
            ASSERT_TRUE(f.Fehler) << e.message().toStdString();
            EXPECT_EQ(e.kind(), *f.Fehler) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(o.password)) << "Passwort in der Meldung";
            EXPECT_FALSE(e.message().isEmpty());
        }
    }
}

TEST(FtpClient, KeinServerAufDemPort)
{
    FtpOptions o;
    // The port is part of the host text, and the error message is expected to repeat both. The
    // short connect timeout bounds the wait should the connection not be refused at once.
    o.host = "127.0.0.1:1";
    o.user = "u";
    o.password = "p";
    o.connectTimeoutMs = 2000;
    FtpClient c(o);
    try {
        c.connect();
        ADD_FAILURE() << "verbunden";
    } catch (const FtpError& e) {
        EXPECT_EQ(e.kind(), FtpError::Kind::Connect);
        EXPECT_TRUE(e.message().contains("127.0.0.1:1")) << e.message().toStdString();
    }
}

TEST(FtpClient, DateinamenDieEinenOrdnerVerlassenKoennten)
{
    // Blanks and umlauts are allowed. Refused are the empty name, the dot names, both kinds of
    // slash, wildcards, a colon as in a drive prefix, and control characters from the low range
    // (1, line feed) as well as the upper one (0x85).
    struct {
        QString Name;
        bool Sicher;
    } faelle[] = {
        {"Partner12_1_20260101_120000", true}, {"Datei mit Blanks", true}, {"Über.txt", true},
        {"", false}, {".", false}, {"..", false}, {"../evil", false}, {"a/b", false}, {"a\\b", false},
        {"x\ny", false}, {QString("x") + QChar(1), false}, {"Partner*", false}, {"a?", false},
        {QString("x") + QChar(0x85), false}, {"C:evil", false},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FtpClient::safeFileName(f.Name), f.Sicher) << f.Name.toStdString();
}

TEST(FtpClient, UnsichereNamenGehenNichtZumServer)
{
    FtpTestServer server(true);
    KORV_FTP_SERVER_ODER_SKIP(server);
    korv::test::TempDir lokal;
    // The local file has to exist, so that an upload can fail because of the remote name and not
    // for lack of a source.
    schreiben(lokal.filePath("a"), "x");
    FtpClient c(optionen(server, true));
    c.connect();
    // The third name carries a line end followed by a second FTP command. Sent as it stands, it
    // would end the first command and have the server run DELE.
    for (const QString& n : {QString("../evil"), QString("a/b"), QString("x\r\nDELE y")}) {
        SCOPED_TRACE(n.toStdString());
        // 0 uploads, 1 downloads, 2 removes. All nine attempts share one session, so a refused
        // name must also leave the connection usable for the next check to mean anything.
        for (auto schritt : {0, 1, 2}) {
            try {
                if (schritt == 0)
                    c.upload(lokal.filePath("a"), n);
                else if (schritt == 1)
                    c.download(n, lokal.filePath("b"));
                else
                    c.remove(n);
                ADD_FAILURE() << "angenommen";
            } catch (const FtpError& e) {
                EXPECT_EQ(e.kind(), FtpError::Kind::BadName);
            }
        }
    }
    EXPECT_FALSE(QFileInfo::exists(lokal.filePath("b")));
}

// The same transfer guard as over HTTP: a server that sends too slowly or nothing at all ends
// the transfer within its limits, a file the server announces as too large is refused before
// its data is asked for, the caller cancels a download and an upload, and a failed download
// leaves no local file.
TEST(FtpClient, WaechterBeendetStockendeLangsameZuGrosseUndAbgebrocheneUebertragungen)
{
    korv::test::TempDir lokal;
    const QByteArray inhalt(100000, 'p');
    schreiben(lokal.filePath("hoch"), inhalt);
    struct Fall {
        const char* Name;
        FtpDatenSenden Senden;
        korv::net::TransferLimits Grenzen;
        bool Abbrechen;
        bool Hochladen;
        FtpError::Kind Art;
        QString Text;
    };
    // The limits are the stall time in ms, the total time in ms and the largest size in bytes; 0
    // sets no limit. For "tröpfelt" the stall time of 3000 outlasts the server's pauses, so the
    // total of 2000 ends it. For "zu groß" the file has 100000 bytes against 1000 allowed, and the
    // server would stall: a client that waited for data would report Stalled instead of TooLarge.
    const Fall faelle[] = {
        // The server's throttle pauses up to two seconds between its bursts.
        {"tröpfelt", {200, false}, korv::net::TransferLimits{3000, 2000, 0}, false, false, FtpError::Kind::TimeLimit,
         "es hat länger als die erlaubten 2 Sekunden gedauert"},
        {"stockt", {0, true}, korv::net::TransferLimits{1000, 0, 0}, false, false, FtpError::Kind::Stalled,
         "1 Sekunde lang nichts angekommen"},
        {"zu groß", {0, true}, korv::net::TransferLimits{1500, 0, 1000}, false, false, FtpError::Kind::TooLarge,
         "die Datei ist größer als erlaubt (höchstens 1000 Byte)"},
        {"abgebrochen", {200, false}, korv::net::TransferLimits{1500, 0, 0}, true, false, FtpError::Kind::Cancelled,
         "wurde abgebrochen."},
        {"Hochladen abgebrochen", {}, korv::net::TransferLimits{1500, 0, 0}, true, true, FtpError::Kind::Cancelled,
         "wurde abgebrochen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        // How the server sends is fixed when it is created, so each row gets its own.
        FtpTestServer server(false, {}, QStringLiteral("koop"), QStringLiteral("geheim-ftp"), f.Senden);
        KORV_FTP_SERVER_ODER_SKIP(server);
        // Put straight into the server's folder, so that no upload is needed before the download
        // under test.
        schreiben(server.ordner() + "/Partner3_1", inhalt);
        FtpOptions o = optionen(server, false);
        o.plainAllowed = true;
        o.limits = f.Grenzen;
        FtpClient c(o);
        c.connect();
        qint64 bewegt = 0;
        const korv::net::FtpProgress fortschritt = [&](qint64 jetzt, qint64) {
            bewegt = jetzt;
            // Cancels once bytes have moved, so the abort hits a transfer that is under way and
            // not its start.
            return !(f.Abbrechen && jetzt > 0);
        };
        // Started after connect, so the time measured is that of the transfer alone.
        QElapsedTimer uhr;
        uhr.start();
        try {
            if (f.Hochladen)
                c.upload(lokal.filePath("hoch"), "Partner3_2", fortschritt);
            else
                c.download("Partner3_1", lokal.filePath("geholt"), fortschritt);
            ADD_FAILURE() << "kein Fehler";
        } catch (const FtpError& e) {
            EXPECT_EQ(e.kind(), f.Art) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(f.Text)) << e.message().toStdString();
            EXPECT_FALSE(e.message().contains(o.password));
        }
        EXPECT_LT(uhr.elapsed(), 6000);
        // Matters for the next row too: a leftover file would make its download fail with File
        // before the limit under test could act.
        EXPECT_FALSE(QFileInfo::exists(lokal.filePath("geholt")));
        if (f.Art == FtpError::Kind::TooLarge) {
            // No progress above 0 was reported, so the refusal came from the announced size and
            // not from counting received bytes.
            EXPECT_EQ(bewegt, 0);
        }
    }
    // The rows above use short limits to keep the test quick; this pins the default that applies
    // when a caller sets none.
    EXPECT_EQ(FtpOptions{}.limits.stallMs, 30000);
}

} // namespace
