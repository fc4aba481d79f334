/*
 * Resolves a host name and tries the resulting addresses in turn with a non-blocking TCP connect,
 * stopping at the first that accepts. Two small owner structs free the address list and close each
 * socket on whatever path returns. The timeout applies to each address, so three silent ones at
 * 1500 ms take about 4.5 seconds, and name resolution is not covered by it.
 */
#include "platform/os/FirebirdProbe.h"

#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace korv::os {

namespace {

struct AddrInfoList {
    addrinfo* head = nullptr;
    ~AddrInfoList()
    {
        if (head)
            ::freeaddrinfo(head);
    }
};

struct Socket {
    int fd = -1;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool accepts(const addrinfo& address, int timeoutMs)
{
    Socket s;
    s.fd = ::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
    if (s.fd < 0)
        return false;
    if (::connect(s.fd, address.ai_addr, address.ai_addrlen) == 0)
        return true;
    if (errno != EINPROGRESS)
        return false;
    pollfd p { s.fd, POLLOUT, 0 };
    int rc;
    do
        rc = ::poll(&p, 1, timeoutMs);
    while (rc < 0 && errno == EINTR);
    if (rc <= 0)
        return false;
    // Writable only means that the attempt has ended. SO_ERROR tells how: 0 for a connection,
    // otherwise an error such as ECONNREFUSED.
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    return error == 0;
}

} // namespace

int firebirdServerState(const QString& host, quint16 port, int timeoutMs)
{
    const QByteArray name = host.trimmed().toUtf8();
    if (name.isEmpty())
        return kServerUnknown;
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    AddrInfoList list;
    if (::getaddrinfo(name.constData(), QByteArray::number(port).constData(), &hints, &list.head) != 0)
        return kServerUnknown;
    for (const addrinfo* a = list.head; a; a = a->ai_next)
        if (accepts(*a, timeoutMs))
            return kServerRunning;
    return kServerStopped;
}

} // namespace korv::os
