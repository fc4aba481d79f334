// SHA-256 of data that arrives piece by piece, through the same OpenSSL that carries the https
// connections: it uses the processor's SHA instructions where there are any, so checking a
// download costs little beside receiving it.
#pragma once

#include <QByteArray>

#include <memory>

namespace korv::net {

class Sha256 {
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void add(const char* data, qsizetype size);
    // The sum as 64 lower-case hex digits; afterwards the object starts anew.
    QByteArray hexResult();

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace korv::net
