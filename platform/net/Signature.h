// Detached Ed25519 signatures of downloaded files (libsodium): reading the signature text that lies
// beside a file on a server, and checking it against a public key the program carries.
#pragma once

#include <QByteArray>
#include <QString>

namespace korv::net {

// Sizes of the raw key and signature.
inline constexpr int signaturePublicKeyBytes = 32;
inline constexpr int signatureBytes = 64;

// The text of a signature file: the 64 signature bytes in standard base64 (88 characters with
// padding), blanks and line ends around it allowed, nothing else. Empty when the text is anything
// else (a wrong length, a foreign character, a second line with content).
QByteArray signatureFromText(const QByteArray& text);

// The base64 text of a raw signature, as signatureFromText reads it (with a final line end).
QByteArray signatureToText(const QByteArray& signature);

enum class SignatureCheck { Valid, Missing, Malformed, Invalid };

// Whether `signatureText` (see signatureFromText) is a valid Ed25519 signature of exactly
// `message` by `publicKey` (32 raw bytes). An empty text is Missing; a public key of the wrong size
// never gives Valid.
SignatureCheck checkSignature(const QByteArray& message, const QByteArray& signatureText, const QByteArray& publicKey);

} // namespace korv::net
