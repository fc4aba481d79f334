// A web server on loopback for the tests of page loading: it serves one page at every address
// and counts the requests it got, keeping their paths. Link Qt6::Network.
#pragma once

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <memory>

namespace korv::test {

// Serves one page at every address, and counts the requests it got.
class Seitenserver {
public:
    explicit Seitenserver(QByteArray Seite) : Seite_(std::move(Seite))
    {
        Server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&Server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = Server_.nextPendingConnection()) {
                // A request may come in pieces: answered once its head is complete.
                auto Puffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, Puffer] {
                    *Puffer += s->readAll();
                    if (!Puffer->contains("\r\n\r\n"))
                        return;
                    Pfade << Puffer->left(Puffer->indexOf("\r\n")).split(' ').value(1);
                    Puffer->clear();
                    ++Anfragen;
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                             "Content-Length: "
                             + QByteArray::number(Seite_.size()) + "\r\n\r\n" + Seite_);
                    s->disconnectFromHost();
                });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    // The page's address, at a path of the route page's shape.
    QUrl Adresse() const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1/directions?route=1").arg(Server_.serverPort()));
    }
    // The server's own address, as a site address a setting holds.
    QString Basis() const { return QStringLiteral("http://127.0.0.1:%1/").arg(Server_.serverPort()); }
    int Anfragen = 0;
    // The path and query of every request, in their order.
    QList<QByteArray> Pfade;

private:
    QByteArray Seite_;
    QTcpServer Server_;
};

} // namespace korv::test
