// An Ed25519 key pair made for a test, in place of the maker's, and the signatures it makes.
#pragma once

#include <QByteArray>
#include <gtest/gtest.h>
#include <sodium.h>

namespace korv::test {

struct TestKeyPair {
    QByteArray publicKey = QByteArray(crypto_sign_PUBLICKEYBYTES, 0);
    QByteArray secretKey = QByteArray(crypto_sign_SECRETKEYBYTES, 0);
    TestKeyPair()
    {
        EXPECT_GE(sodium_init(), 0);
        crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                            reinterpret_cast<unsigned char*>(secretKey.data()));
    }
    // The raw detached signature of the message.
    QByteArray sign(const QByteArray& message) const
    {
        QByteArray sig(crypto_sign_BYTES, 0);
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(message.constData()),
                             static_cast<unsigned long long>(message.size()),
                             reinterpret_cast<const unsigned char*>(secretKey.constData()));
        return sig;
    }
    // The text of a signature file for the message: base64 on one line.
    QByteArray signatureFile(const QByteArray& message) const { return sign(message).toBase64() + "\n"; }
};

} // namespace korv::test
