// Small HTTP servers on loopback for tests, each a Python process that the test starts and ends:
// a file server over a folder (GET and HEAD with Last-Modified and Content-Length), and a
// server that accepts connections but never answers. No outside network is touched.
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

namespace korv::test {

class HttpTestServer {
public:
    // Serves the files below `root` (a folder "downloads" in it answers "/downloads/...").
    static std::unique_ptr<HttpTestServer> fileServer(const QString& root)
    {
        return start({QStringLiteral("-u"), QStringLiteral("-m"), QStringLiteral("http.server"), QStringLiteral("--bind"),
                      QStringLiteral("127.0.0.1"), QStringLiteral("--directory"), root, QStringLiteral("0")},
                     QStringLiteral("port (\\d+)"));
    }

    // Accepts connections and keeps them open without a word.
    static std::unique_ptr<HttpTestServer> silentServer()
    {
        const QString script = QStringLiteral(
            "import socket, time\n"
            "s = socket.socket(); s.bind(('127.0.0.1', 0)); s.listen(8)\n"
            "print('port %d' % s.getsockname()[1], flush=True)\n"
            "held = []\n"
            "while True:\n"
            "    c, _ = s.accept(); held.append(c)\n");
        return start({QStringLiteral("-u"), QStringLiteral("-c"), script}, QStringLiteral("port (\\d+)"));
    }

    // A loopback port on which nothing listens (refused at once).
    static quint16 closedPort()
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t len = sizeof a;
        quint16 port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
            && ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    ~HttpTestServer()
    {
        process_.kill();
        process_.waitForFinished(3000);
    }

    bool isRunning() const { return port_ != 0; }
    quint16 port() const { return port_; }
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    QString url(const QString& path) const { return baseUrl() + path; }

private:
    static std::unique_ptr<HttpTestServer> start(const QStringList& args, const QString& portPattern)
    {
        auto server = std::unique_ptr<HttpTestServer>(new HttpTestServer);
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            return server;
        // The request log goes to stderr; unread, it would fill the pipe and stall the server.
        server->process_.setStandardErrorFile(QProcess::nullDevice());
        server->process_.start(python, args);
        if (!server->process_.waitForStarted(5000))
            return server;
        const QRegularExpression re(portPattern);
        QByteArray seen;
        for (int i = 0; i < 100 && server->port_ == 0; ++i) {
            server->process_.waitForReadyRead(100);
            seen += server->process_.readAll();
            const auto m = re.match(QString::fromUtf8(seen));
            if (m.hasMatch())
                server->port_ = quint16(m.captured(1).toUInt());
        }
        return server;
    }

    HttpTestServer() = default;
    QProcess process_;
    quint16 port_ = 0;
};

} // namespace korv::test
