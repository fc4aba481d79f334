// Small HTTP servers on loopback for tests, each a Python process that the test starts and ends:
// a file server over a folder (GET and HEAD with Last-Modified and Content-Length), over plain
// http or over https with a self-signed certificate made for the test, and a server that accepts
// connections but never answers. No outside network is touched.
//
// The file server takes hints from files beside a served file, so a test can shape an answer
// while the server runs: "<file>.umleitung" holds an address that the file's requests are
// redirected to (302), "<file>.ohne-datum" makes its answers leave out "Last-Modified",
// "<file>.tropfen" holds a number of bytes that its body is sent at each second, "<file>.stockt"
// makes its answer stop after the headers, and "<file>.laenge" holds the Content-Length announced
// in place of the true one.
#pragma once

#include <QDir>
#include <QProcess>
#include <QElapsedTimer>
#include <QFileInfo>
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
        return start({QStringLiteral("-u"), QStringLiteral("-c"), fileServerScript(), root}, QStringLiteral("port (\\d+)"));
    }

    // A self-signed certificate for "127.0.0.1" (and "localhost") with its key, made by openssl in
    // `folder`: the server's certificate, and the only one a client handed it as CA file trusts.
    // False when openssl is missing or fails.
    static bool makeCertificate(const QString& folder, QString& certFile, QString& keyFile)
    {
        certFile = QDir(folder).filePath(QStringLiteral("server-cert.pem"));
        keyFile = QDir(folder).filePath(QStringLiteral("server-key.pem"));
        const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
        if (openssl.isEmpty())
            return false;
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(openssl, {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                          QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                          QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certFile, QStringLiteral("-days"),
                          QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                          QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0
               && QFileInfo::exists(certFile) && QFileInfo::exists(keyFile);
    }

    // Serves the files below `root` like fileServer, over https with the given certificate.
    static std::unique_ptr<HttpTestServer> httpsFileServer(const QString& root, const QString& certFile,
                                                           const QString& keyFile)
    {
        auto server = start({QStringLiteral("-u"), QStringLiteral("-c"), fileServerScript(), root, certFile, keyFile},
                            QStringLiteral("port (\\d+)"));
        server->scheme_ = QStringLiteral("https");
        return server;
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
    QString baseUrl() const { return QStringLiteral("%1://127.0.0.1:%2").arg(scheme_).arg(port_); }
    QString url(const QString& path) const { return baseUrl() + path; }

private:
    // The file server with its hints; https when a certificate and key follow the folder.
    // Threaded like http.server's own default; the port is printed only once the socket listens.
    // A failed handshake (a client that does not trust the certificate) only ends that
    // connection, and a client that goes away only ends its own answer.
    static QString fileServerScript()
    {
        return QStringLiteral(
            "import functools, http.server, os, ssl, sys, time\n"
            "root = sys.argv[1]\n"
            "def hint(path, name):\n"
            "    p = path + '.' + name\n"
            "    if not os.path.isfile(p):\n"
            "        return None\n"
            "    with open(p) as f:\n"
            "        return f.read().strip()\n"
            "class Handler(http.server.SimpleHTTPRequestHandler):\n"
            "    def send_head(self):\n"
            "        path = self.translate_path(self.path)\n"
            "        target = hint(path, 'umleitung')\n"
            "        if target is not None:\n"
            "            self.send_response(302)\n"
            "            self.send_header('Location', target)\n"
            "            self.send_header('Content-Length', '0')\n"
            "            self.end_headers()\n"
            "            return None\n"
            "        self.without_date = hint(path, 'ohne-datum') is not None\n"
            "        self.announced = hint(path, 'laenge')\n"
            "        rate = hint(path, 'tropfen')\n"
            "        self.rate = int(rate) if rate else 0\n"
            "        self.stalls = hint(path, 'stockt') is not None\n"
            "        return super().send_head()\n"
            "    def send_header(self, name, value):\n"
            "        if name == 'Last-Modified' and getattr(self, 'without_date', False):\n"
            "            return\n"
            "        if name == 'Content-Length' and getattr(self, 'announced', None):\n"
            "            value = self.announced\n"
            "        super().send_header(name, value)\n"
            "    def copyfile(self, source, out):\n"
            "        try:\n"
            "            if self.stalls:\n"
            "                out.flush()\n"
            "                time.sleep(3600)\n"
            "            if not self.rate:\n"
            "                return super().copyfile(source, out)\n"
            "            while True:\n"
            "                piece = source.read(self.rate)\n"
            "                if not piece:\n"
            "                    return\n"
            "                out.write(piece)\n"
            "                out.flush()\n"
            "                time.sleep(1)\n"
            "        except OSError:\n"
            "            pass\n"
            "    def log_message(self, *args):\n"
            "        pass\n"
            "handler = functools.partial(Handler, directory=root)\n"
            "srv = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)\n"
            "srv.daemon_threads = True\n"
            "if len(sys.argv) > 3:\n"
            "    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)\n"
            "    ctx.load_cert_chain(sys.argv[2], sys.argv[3])\n"
            "    srv.socket = ctx.wrap_socket(srv.socket, server_side=True)\n"
            "print('port %d' % srv.server_address[1], flush=True)\n"
            "srv.serve_forever()\n");
    }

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
        // A generous limit for a loaded machine; the loop ends as soon as the port is printed, or
        // at once when the server dies.
        const QRegularExpression re(portPattern);
        QByteArray seen;
        QElapsedTimer clock;
        clock.start();
        while (server->port_ == 0 && clock.elapsed() < 30000 && server->process_.state() == QProcess::Running) {
            server->process_.waitForReadyRead(200);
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
    QString scheme_ = QStringLiteral("http");
};

} // namespace korv::test
