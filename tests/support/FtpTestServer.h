// A real FTP server on loopback for one test (scripts/ftp-testserver.py): one user whose login
// folder is a folder of the test, plain or with TLS and a certificate made at its start. The test
// ends the server it started. Outside CI a machine without the server's packages skips the test
// with the reason; under CI=1 the test fails instead.
#pragma once

#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korv::test {

// How a plain server sends the data of a file: as fast as it can, a few bytes a second, or
// nothing at all once the data channel is open; and what it answers when asked a file's size
// (empty: the truth, "none": it refuses to tell, a number: that number).
struct FtpDatenSenden {
    int BytesJeSekunde = 0;
    bool Stockt = false;
    QString Groesse = {};
};

class FtpTestServer {
public:
    // ExtraNamen: names the listing shows beside the folder's files, as a hostile server would.
    explicit FtpTestServer(bool Tls, const QStringList& ExtraNamen = {}, const QString& User = QStringLiteral("koop"),
                           const QString& Passwort = QStringLiteral("geheim-ftp"), FtpDatenSenden Senden = {})
        : User_(User)
        , Passwort_(Passwort)
    {
        QStringList args {QStringLiteral("--root"), Root_.path(), QStringLiteral("--user"), User,
                          QStringLiteral("--password"), Passwort};
        if (Tls)
            args << QStringLiteral("--tls-cert") << Zert_.filePath(QStringLiteral("server.pem"));
        for (const QString& n : ExtraNamen)
            args << QStringLiteral("--extra-name") << n;
        if (Senden.BytesJeSekunde > 0)
            args << QStringLiteral("--rate") << QString::number(Senden.BytesJeSekunde);
        if (Senden.Stockt)
            args << QStringLiteral("--stall");
        if (!Senden.Groesse.isEmpty())
            args << QStringLiteral("--size-answer") << Senden.Groesse;
        Prozess_.setProgram(QStringLiteral(KORV_FTP_TESTSERVER));
        Prozess_.setArguments(args);
        Prozess_.setProcessChannelMode(QProcess::SeparateChannels);
        Prozess_.start();
        if (!Prozess_.waitForStarted(10000)) {
            Fehler_ = Prozess_.errorString();
            return;
        }
        // The script prints its port once it listens (after making the certificate).
        while (Port_ == 0 && Prozess_.waitForReadyRead(20000)) {
            while (Prozess_.canReadLine()) {
                const QByteArray z = Prozess_.readLine().trimmed();
                if (z.startsWith("PORT "))
                    Port_ = z.mid(5).toInt();
            }
        }
        if (Port_ == 0)
            Fehler_ = QString::fromLocal8Bit(Prozess_.readAllStandardError());
    }
    ~FtpTestServer()
    {
        if (Prozess_.state() != QProcess::NotRunning) {
            Prozess_.terminate();
            if (!Prozess_.waitForFinished(5000)) {
                Prozess_.kill();
                Prozess_.waitForFinished(5000);
            }
        }
    }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    bool laeuft() const { return Port_ > 0; }
    // Why it does not run; for the skip message or the failure under CI.
    QString fehler() const { return Fehler_.isEmpty() ? QStringLiteral("FTP-Testserver startet nicht") : Fehler_; }
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(Port_); }
    QString user() const { return User_; }
    QString passwort() const { return Passwort_; }
    // The login folder on disk.
    QString ordner() const { return Root_.path(); }
    // The certificate to trust (TLS only).
    QString zertifikat() const { return Zert_.filePath(QStringLiteral("server.pem")); }

private:
    QTemporaryDir Root_;
    QTemporaryDir Zert_;
    QString User_;
    QString Passwort_;
    QProcess Prozess_;
    int Port_ = 0;
    QString Fehler_;
};

// Skips (outside CI) or fails (CI=1) the current test when the server does not run.
#define KORV_FTP_SERVER_ODER_SKIP(server)                                                               \
    do {                                                                                                \
        if (!(server).laeuft()) {                                                                       \
            if (qEnvironmentVariableIsSet("CI"))                                                        \
                FAIL() << "FTP-Testserver nicht gestartet: " << (server).fehler().toStdString();        \
            GTEST_SKIP() << "FTP-Testserver nicht gestartet (Paket python3-pyftpdlib fehlt?): "         \
                         << (server).fehler().toStdString();                                            \
        }                                                                                               \
    } while (0)

} // namespace korv::test
