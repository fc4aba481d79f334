// The HTTP client against small servers on loopback: HEAD gives date and length, GET reads into
// memory and into a file with progress, and every failure is an HttpError with a German text that
// leaves an existing file as it was.
#include "platform/net/HttpClient.h"
#include "platform/net/tests/HttpTestServer.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <gtest/gtest.h>

using korv::net::HttpClient;
using korv::net::HttpError;
using korv::net::HttpOptions;
using korv::test::HttpTestServer;

namespace {

// Gives an empty array when the file cannot be opened, so a missing file shows up as a mismatch in
// the comparisons below, where the expected content is not empty.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces earlier content, which lets a loop reset the same file for each case. A failed
// ASSERT_TRUE ends this helper but not the test that called it.
void writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// Each test gets fresh folders and a server process of its own, so hint files and downloads of one
// test cannot affect another.
class HttpClientTest : public ::testing::Test {
protected:
    // A failed ASSERT in here makes GoogleTest skip the test body, so the tests can use the server
    // without checking it again.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("downloads")));
        big = QByteArray(300 * 1024, 'x');
        // Every 97th byte gets a letter that depends on its position: 'a' at 0, 't' at 97 (97 % 26
        // = 19), 'm' at 194. A body of equal bytes would hide pieces that arrive in the wrong
        // order; this one makes such a mix-up visible.
        for (int i = 0; i < big.size(); i += 97)
            big[i] = char('a' + i % 26);
        writeFile(root.filePath(QStringLiteral("downloads/gross.bin")), big);
        writeFile(root.filePath(QStringLiteral("downloads/KorvVersion")), "1.2.3.4\n");
        // A fixed modification time, so that HEAD has something to report.
        QFile f(root.filePath(QStringLiteral("downloads/KorvVersion")));
        // setFileTime needs an open file, and ReadWrite keeps its content where WriteOnly alone
        // would truncate it. The time is set after the content was written, since writing would
        // change it again.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Whole seconds in UTC, because the Last-Modified header carries nothing finer; a time
        // with milliseconds could not come back equal.
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2026, 3, 1), QTime(12, 30, 15), Qt::UTC),
                                  QFileDevice::FileModificationTime));
        f.close();
        // The server looks at the folder on each request, so tests can still add files and hints
        // after this point.
        server = HttpTestServer::fileServer(root.path());
        ASSERT_TRUE(server->isRunning()) << "python3 http.server lässt sich nicht starten";
    }

    korv::test::TempDir root;
    korv::test::TempDir target;
    QByteArray big;
    // Declared last and therefore destroyed first: the process is ended before the folder it
    // serves is removed.
    std::unique_ptr<HttpTestServer> server;
};

TEST_F(HttpClientTest, HeadGivesLengthAndModificationTime)
{
    HttpClient client;
    const auto info = client.head(server->url(QStringLiteral("/downloads/KorvVersion")));
    EXPECT_EQ(info.status, 200);
    EXPECT_EQ(info.contentLength, 8);
    EXPECT_EQ(info.lastModified, QDateTime(QDate(2026, 3, 1), QTime(12, 30, 15), Qt::UTC));
}

TEST_F(HttpClientTest, GetIntoMemoryAndFileWithProgress)
{
    HttpClient client;
    qint64 last = 0;
    qint64 announced = 0;
    int calls = 0;
    // The reported count may stay the same between two calls but must not fall. Keeping the
    // largest total allows for calls made before the length is known.
    const QByteArray body = client.get(server->url(QStringLiteral("/downloads/gross.bin")), [&](qint64 now, qint64 total) {
        EXPECT_GE(now, last);
        last = now;
        announced = std::max(announced, total);
        ++calls;
        return true;
    });
    EXPECT_EQ(body, big);
    EXPECT_GT(calls, 0);
    EXPECT_EQ(last, big.size());
    EXPECT_EQ(announced, big.size());

    const QString file = target.filePath(QStringLiteral("geladen.bin"));
    // Unlike the FTP download, getToFile replaces an existing file when it succeeds, so the old
    // content has to be gone afterwards.
    writeFile(file, "alt");
    client.getToFile(server->url(QStringLiteral("/downloads/gross.bin")), file);
    EXPECT_EQ(readAll(file), big);
}

// Every failure names its cause in German, and the file that was there stays as it was.
TEST_F(HttpClientTest, FailuresAreClearAndKeepTheOldFile)
{
    // Accepts the connection and then says nothing, so the client gets past connecting and has to
    // end by its stall limit.
    auto silent = HttpTestServer::silentServer();
    ASSERT_TRUE(silent->isRunning());
    // Taken from the system and released again, so a connection to it is refused. That gives
    // Connect, where the silent server gives Stalled.
    const quint16 closed = HttpTestServer::closedPort();

    // One row per cause of failure, with the options that provoke it, the kind expected and a part
    // of the German message.
    struct Case {
        const char* name;
        QString url;
        HttpOptions options;
        bool cancel;
        HttpError::Kind kind;
        QString textPart;
    };
    // Each of the two options changes a single limit. One second without data is enough for the
    // silent server, and 1000 bytes lie far below the 307200 of gross.bin.
    HttpOptions quick;
    quick.limits.stallMs = 1000;
    HttpOptions small;
    small.limits.maxBytes = 1000;
    const Case cases[] = {
        {"404", server->url(QStringLiteral("/downloads/fehlt.bin")), {}, false, HttpError::Kind::HttpStatus,
         QStringLiteral("gibt es auf dem Server nicht (HTTP 404)")},
        {"abgelehnt", QStringLiteral("http://127.0.0.1:%1/downloads/gross.bin").arg(closed), {}, false,
         HttpError::Kind::Connect, QStringLiteral("ist nicht erreichbar")},
        {"stumm", silent->url(QStringLiteral("/downloads/gross.bin")), quick, false, HttpError::Kind::Stalled,
         QStringLiteral("1 Sekunde lang nichts angekommen")},
        {"zu gross", server->url(QStringLiteral("/downloads/gross.bin")), small, false, HttpError::Kind::TooLarge,
         QStringLiteral("größer als erlaubt")},
        {"abgebrochen", server->url(QStringLiteral("/downloads/gross.bin")), {}, true, HttpError::Kind::Cancelled,
         QStringLiteral("wurde abgebrochen")},
        {"ftp", QStringLiteral("ftp://127.0.0.1/downloads/gross.bin"), {}, false, HttpError::Kind::BadUrl,
         QStringLiteral("keine gültige http- oder https-Adresse")},
        {"leer", QString(), {}, false, HttpError::Kind::BadUrl, QStringLiteral("keine gültige")},
    };
    const QString file = target.filePath(QStringLiteral("bleibt.bin"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each row, so damage done by one failure is not carried into the next
        // row.
        writeFile(file, "alter Inhalt");
        HttpClient client(c.options);
        // Stops after the first bytes, when a download to a file has already begun. That is the
        // moment at which the old file could be lost if it were overwritten in place.
        const korv::net::Progress stop = [&](qint64 now, qint64) { return !(c.cancel && now > 0); };
        QElapsedTimer clock;
        clock.start();
        try {
            client.getToFile(c.url, file, stop);
            ADD_FAILURE() << "kein Fehler";
        } catch (const HttpError& e) {
            // Compared as int so that a mismatch is printed as readable numbers; what() adds the
            // message itself.
            EXPECT_EQ(int(e.kind()), int(c.kind)) << e.what();
            EXPECT_TRUE(e.message().contains(c.textPart)) << e.what();
        }
        // Well above the stall limit of one second and well below the default of 30, so a client
        // that ignored the option would fail here.
        EXPECT_LT(clock.elapsed(), 8000);
        EXPECT_EQ(readAll(file), QByteArray("alter Inhalt"));
        // No temporary file is left behind either.
        EXPECT_EQ(QDir(target.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);

        // The same address and options once more, now read into memory: both ways have to report
        // the same kind of error.
        try {
            (void)client.get(c.url, stop);
            ADD_FAILURE() << "kein Fehler";
        } catch (const HttpError& e) {
            EXPECT_EQ(int(e.kind()), int(c.kind)) << e.what();
        }
    }
}

// Over https the server's certificate must lead to the certificates the client was given; with
// httpsOnly a plain http address is refused before any connection is made.
TEST(HttpsClient, TrustsOnlyTheGivenCertificatesAndRefusesPlainHttp)
{
    korv::test::TempDir root;
    // Kept apart from the served folder, so the private key cannot be fetched from the server.
    korv::test::TempDir certs;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("downloads")));
    writeFile(root.filePath(QStringLiteral("downloads/KorvVersion")), "1.2.3.4\n");
    QString cert, key, foreignCert, foreignKey;
    ASSERT_TRUE(HttpTestServer::makeCertificate(certs.path(), cert, key)) << "openssl fehlt";
    // makeCertificate uses fixed file names, so a second call in the same folder would overwrite
    // the first certificate. The foreign one needs a folder of its own.
    korv::test::TempDir foreign;
    ASSERT_TRUE(HttpTestServer::makeCertificate(foreign.path(), foreignCert, foreignKey));
    auto https = HttpTestServer::httpsFileServer(root.path(), cert, key);
    ASSERT_TRUE(https->isRunning());
    // Really running and serving the same file, so the refusal of its address further down comes
    // from httpsOnly and not from a failed connection.
    auto http = HttpTestServer::fileServer(root.path());
    ASSERT_TRUE(http->isRunning());
    ASSERT_TRUE(https->baseUrl().startsWith(QStringLiteral("https://")));

    HttpOptions trusted;
    trusted.httpsOnly = true;
    trusted.caFile = cert;
    // Shows first that the given certificate works for GET and HEAD. Without this, the failures
    // below could have some other cause than missing trust.
    EXPECT_EQ(HttpClient(trusted).get(https->url(QStringLiteral("/downloads/KorvVersion"))), QByteArray("1.2.3.4\n"));
    EXPECT_EQ(HttpClient(trusted).head(https->url(QStringLiteral("/downloads/KorvVersion"))).contentLength, 8);

    HttpOptions foreignCa = trusted;
    foreignCa.caFile = foreignCert;
    // No CA file is set. The test's certificate is self-signed and unknown to the system, so this
    // has to fail as well.
    HttpOptions systemCa;
    systemCa.httpsOnly = true;
    struct Case {
        const char* name;
        HttpOptions options;
        QString url;
        HttpError::Kind kind;
        QString text;
    } const cases[] = {
        {"fremdes Zertifikat", foreignCa, https->url(QStringLiteral("/downloads/KorvVersion")), HttpError::Kind::Tls,
         QStringLiteral("Die sichere Verbindung zum Server \"127.0.0.1\" ist misslungen")},
        {"Zertifikate des Systems", systemCa, https->url(QStringLiteral("/downloads/KorvVersion")),
         HttpError::Kind::Tls, QStringLiteral("Die sichere Verbindung zum Server \"127.0.0.1\" ist misslungen")},
        {"http trotz httpsOnly", trusted, http->url(QStringLiteral("/downloads/KorvVersion")), HttpError::Kind::BadUrl,
         QStringLiteral("Die Adresse \"%1\" ist keine https-Adresse; hier ist nur eine sichere Verbindung (https) "
                        "erlaubt.")
             .arg(http->url(QStringLiteral("/downloads/KorvVersion")))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            (void)HttpClient(c.options).get(c.url);
            ADD_FAILURE() << "kein Fehler";
        } catch (const HttpError& e) {
            EXPECT_EQ(int(e.kind()), int(c.kind)) << e.what();
            // The text must stand at the start of the message, which is stricter than the contains
            // check used for plain http above.
            EXPECT_TRUE(e.message().startsWith(c.text)) << e.what();
        }
    }
}

// The body handed over piece by piece arrives whole, and a receiver that refuses stops the
// transfer with a File error.
TEST_F(HttpClientTest, GetInPiecesAndStopByTheReceiver)
{
    HttpClient client;
    QByteArray pieces;
    int count = 0;
    // The two parameters of the lambda select the overload that hands over raw pieces instead of
    // returning the body. append copies the bytes, so the test does not depend on the buffer after
    // the call.
    client.get(server->url(QStringLiteral("/downloads/gross.bin")), [&](const char* data, qsizetype size) {
        pieces.append(data, size);
        ++count;
        return true;
    });
    EXPECT_EQ(pieces, big);
    // More than one call shows that the body is passed on while it arrives and not collected
    // first.
    EXPECT_GT(count, 1);

    qsizetype taken = 0;
    try {
        client.get(server->url(QStringLiteral("/downloads/gross.bin")), [&](const char*, qsizetype size) {
            taken += size;
            // Refuses the very first piece, so taken ends as the size of that piece if the client
            // stops as it should. A receiver's refusal counts as File, whereas a progress callback
            // that returns false gives Cancelled.
            return false;
        });
        ADD_FAILURE() << "kein Fehler";
    } catch (const HttpError& e) {
        EXPECT_EQ(int(e.kind()), int(HttpError::Kind::File)) << e.what();
    }
    EXPECT_LT(taken, big.size());
}

// Over https: a redirect to another https address is followed, one to plain http is refused
// with httpsOnly; a file whose answer names no modification time has none.
TEST(HttpsClient, RedirectsAndMissingModificationTime)
{
    korv::test::TempDir root;
    korv::test::TempDir certs;
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("downloads")));
    writeFile(root.filePath(QStringLiteral("downloads/ziel")), "Ziel\n");
    QString cert, key;
    ASSERT_TRUE(HttpTestServer::makeCertificate(certs.path(), cert, key)) << "openssl fehlt";
    auto https = HttpTestServer::httpsFileServer(root.path(), cert, key);
    ASSERT_TRUE(https->isRunning());
    auto http = HttpTestServer::fileServer(root.path());
    ASSERT_TRUE(http->isRunning());
    // The redirect hints contain the ports of the running servers, so they can be written only
    // after both have started. There is no file "sicher" or "unsicher": the hint alone makes the
    // server answer with 302.
    writeFile(root.filePath(QStringLiteral("downloads/sicher.umleitung")), https->url(QStringLiteral("/downloads/ziel")).toUtf8());
    writeFile(root.filePath(QStringLiteral("downloads/unsicher.umleitung")), http->url(QStringLiteral("/downloads/ziel")).toUtf8());
    // An empty file is enough, as the server checks just whether this hint exists. It affects the
    // headers of "ziel" and leaves its body alone.
    writeFile(root.filePath(QStringLiteral("downloads/ziel.ohne-datum")), "");

    HttpOptions o;
    o.httpsOnly = true;
    o.caFile = cert;
    HttpClient client(o);
    EXPECT_EQ(client.get(https->url(QStringLiteral("/downloads/sicher"))), QByteArray("Ziel\n"));
    const auto info = client.head(https->url(QStringLiteral("/downloads/ziel")));
    // "Ziel" and the line feed are 5 bytes. The length is still reported, so the missing date does
    // not spoil the rest of the answer.
    EXPECT_EQ(info.contentLength, 5);
    EXPECT_FALSE(info.lastModified.isValid());
    // The redirect points to a file that the http server does have, so a client that followed it
    // would return the text and reach ADD_FAILURE.
    try {
        (void)client.get(https->url(QStringLiteral("/downloads/unsicher")));
        ADD_FAILURE() << "kein Fehler";
    } catch (const HttpError& e) {
        EXPECT_EQ(int(e.kind()), int(HttpError::Kind::BadUrl)) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("nur https ist erlaubt"))) << e.what();
    }
}

// The transfer guard over a server that sends too slowly, stops after its headers, announces too
// much, or whose answer the caller cancels: each ends in the time allowed with its own kind and
// a text that names the cause, and no byte of a file announced too large is read.
TEST_F(HttpClientTest, GuardEndsStalledSlowOversizedAndCancelledTransfers)
{
    writeFile(root.filePath(QStringLiteral("downloads/tropft.bin")), QByteArray(4000, 't'));
    // 16 bytes a second would take 250 seconds for the 4000 bytes, far beyond each limit used with
    // this file.
    writeFile(root.filePath(QStringLiteral("downloads/tropft.bin.tropfen")), "16");
    writeFile(root.filePath(QStringLiteral("downloads/stockt.bin")), QByteArray(4000, 's'));
    writeFile(root.filePath(QStringLiteral("downloads/stockt.bin.stockt")), "");
    writeFile(root.filePath(QStringLiteral("downloads/riesig.bin")), QByteArray(4000, 'r'));
    // More than 32 bits can hold (4294967295), so a length cut to 32 bits would be noticed. The
    // file itself has 4000 bytes, below the limit of 1000000, so it is the announcement that has
    // to trigger the refusal.
    writeFile(root.filePath(QStringLiteral("downloads/riesig.bin.laenge")), "5000000000");
    struct Case {
        const char* name;
        const char* file;
        korv::net::TransferLimits limits;
        bool cancel;
        HttpError::Kind kind;
        QString text;
        // Upper bound for the whole request in ms, set per row with room above the limit that
        // should end it.
        qint64 atMostMs;
    };
    // Limits are stall time, total time and size, with 0 for none. The dripping file sends every
    // second, within the 2500 ms of stall time, so the total of 2000 ms must act. The size of
    // 1000000 bytes appears in the message as 1000000 / 1024 = 976.56 KB, written with a decimal
    // comma.
    const Case cases[] = {
        // A piece every second never stalls; the total limit ends it.
        {"tröpfelt", "tropft.bin", korv::net::TransferLimits{2500, 2000, 0}, false, HttpError::Kind::TimeLimit,
         QStringLiteral("es hat länger als die erlaubten 2 Sekunden gedauert"), 6000},
        {"stockt nach dem Kopf", "stockt.bin", korv::net::TransferLimits{1000, 0, 0}, false, HttpError::Kind::Stalled,
         QStringLiteral("vom Server \"127.0.0.1\" ist 1 Sekunde lang nichts angekommen"), 5000},
        {"zu groß angekündigt", "riesig.bin", korv::net::TransferLimits{1500, 0, 1000000}, false, HttpError::Kind::TooLarge,
         QStringLiteral("wurde abgelehnt: die Datei ist größer als erlaubt (höchstens 976,56 KB)"), 3000},
        {"abgebrochen", "tropft.bin", korv::net::TransferLimits{1500, 0, 0}, true, HttpError::Kind::Cancelled,
         QStringLiteral("wurde abgebrochen."), 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpOptions o;
        o.limits = c.limits;
        const QString url = server->url(QStringLiteral("/downloads/") + QLatin1String(c.file));
        qint64 received = 0;
        // Kept apart from the receiver, which accepts everything: the cancelled row is stopped by
        // the progress callback and must therefore report Cancelled and not File.
        const korv::net::Progress progress = [&](qint64 now, qint64) { return !(c.cancel && now > 0); };
        QElapsedTimer clock;
        clock.start();
        try {
            HttpClient(o).get(
                url,
                [&](const char*, qsizetype size) {
                    received += size;
                    return true;
                },
                progress);
            ADD_FAILURE() << "kein Fehler";
        } catch (const HttpError& e) {
            EXPECT_EQ(int(e.kind()), int(c.kind)) << e.what();
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Das Laden von \"%1\"").arg(url))) << e.what();
            EXPECT_TRUE(e.message().contains(c.text)) << e.what();
        }
        EXPECT_LT(clock.elapsed(), c.atMostMs);
        if (c.kind == HttpError::Kind::TooLarge) {
            // The server does send body bytes after its headers, so 0 shows that the client
            // refused on the announced length before handing anything on.
            EXPECT_EQ(received, 0);
        }
    }
}

// The program waits 30 seconds for a transfer on which nothing moves, whatever client runs it.
TEST(TransferLimits, TheProgramWaitsThirtySecondsForAStalledTransfer)
{
    EXPECT_EQ(korv::net::TransferLimits{}.stallMs, 30000);
    // HttpOptions must take over the default of TransferLimits and not bring one of its own.
    EXPECT_EQ(HttpOptions{}.limits.stallMs, 30000);
    EXPECT_EQ(korv::net::durationText(30000), QStringLiteral("30 Sekunden"));
    // 1800000 ms are exactly 30 minutes and are named in minutes. 90000 ms are one and a half, so
    // the text below stays with seconds and loses nothing by rounding; a single second takes the
    // singular.
    EXPECT_EQ(korv::net::durationText(30 * 60 * 1000), QStringLiteral("30 Minuten"));
    EXPECT_EQ(korv::net::durationText(1000), QStringLiteral("1 Sekunde"));
    EXPECT_EQ(korv::net::durationText(90000), QStringLiteral("90 Sekunden"));
}

} // namespace
