#include "platform/net/Signature.h"

#include <sodium.h>

namespace korv::net {

namespace {

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
           || c == '=';
}

bool sodiumReady()
{
    // Safe to call repeatedly and from several threads; negative only when no randomness source
    // exists, which verifying does not need but the library then refuses every call.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

QByteArray signatureFromText(const QByteArray& text)
{
    const QByteArray t = text.trimmed();
    if (t.size() != 88)
        return {};
    for (char c : t)
        if (!isBase64Char(c))
            return {};
    const auto decoded = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != signatureBytes)
        return {};
    // Only the one canonical spelling: trailing bits that decode to nothing must be zero.
    if (decoded.decoded.toBase64() != t)
        return {};
    return decoded.decoded;
}

QByteArray signatureToText(const QByteArray& signature)
{
    return signature.toBase64() + '\n';
}

SignatureCheck checkSignature(const QByteArray& message, const QByteArray& signatureText, const QByteArray& publicKey)
{
    if (signatureText.trimmed().isEmpty())
        return SignatureCheck::Missing;
    const QByteArray signature = signatureFromText(signatureText);
    if (signature.size() != signatureBytes)
        return SignatureCheck::Malformed;
    if (publicKey.size() != signaturePublicKeyBytes || !sodiumReady())
        return SignatureCheck::Invalid;
    const int rc = crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(signature.constData()),
                                               reinterpret_cast<const unsigned char*>(message.constData()),
                                               static_cast<unsigned long long>(message.size()),
                                               reinterpret_cast<const unsigned char*>(publicKey.constData()));
    return rc == 0 ? SignatureCheck::Valid : SignatureCheck::Invalid;
}

} // namespace korv::net
