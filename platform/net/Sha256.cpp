/*
 * Wraps an OpenSSL digest context that is ready for data from construction on; add feeds it and
 * hexResult closes the sum and starts the next one.
 */
#include "platform/net/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace korv::net {

struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    // Also runs when the constructor throws, since context_ is already built then; OpenSSL accepts
    // null here.
    ~Context() { EVP_MD_CTX_free(md); }
};

Sha256::Sha256()
    : context_(std::make_unique<Context>())
{
    context_->md = EVP_MD_CTX_new();
    if (!context_->md || EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr) != 1)
        throw std::runtime_error("SHA-256 nicht verfügbar");
}

Sha256::~Sha256() = default;

void Sha256::add(const char* data, qsizetype size)
{
    EVP_DigestUpdate(context_->md, data, size_t(size));
}

QByteArray Sha256::hexResult()
{
    unsigned char sum[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_->md, sum, &length);
    // A finished context takes no more data until it is initialised again.
    EVP_DigestInit_ex(context_->md, EVP_sha256(), nullptr);
    return QByteArray(reinterpret_cast<const char*>(sum), int(length)).toHex();
}

} // namespace korv::net
