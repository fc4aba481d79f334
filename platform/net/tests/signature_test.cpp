// Detached Ed25519 signatures: the signature text is read only in its one strict form, and a
// signature counts only for the exact bytes it was made over, by the key given.
#include "platform/net/Signature.h"
#include "platform/net/tests/TestKeyPair.h"

#include <gtest/gtest.h>

using korv::net::checkSignature;
using korv::net::SignatureCheck;
using korv::net::signatureFromText;
using korv::net::signatureToText;

namespace {

using KeyPair = korv::test::TestKeyPair;

// Every row is a variant of one real signature; blanks and line ends are tolerated around the text
// but not inside it.
TEST(SignatureText, OnlyTheOneBase64FormIsRead)
{
    const KeyPair keys;
    const QByteArray sig = keys.sign("1.2.3.4\n");
    const QByteArray b64 = sig.toBase64();
    // 64 bytes are 21 groups of 3, giving 84 characters, and the last byte adds two more and "==".
    // A failed assert stops the test before the fixed indexes below are used.
    ASSERT_EQ(b64.size(), 88);
    // The last character before "==" carries 4 unused bits; a different one that still decodes to
    // the same bytes is a second spelling and is refused.
    QByteArray nonCanonical = b64;
    const char last = nonCanonical[85];
    // The canonical character here is A, Q, g or w, as only its top 2 bits carry data. The next
    // letter, such as h for g, changes just an unused bit.
    nonCanonical[85] = (last == 'A') ? 'B' : (last == 'Q' ? 'R' : char(last + 1));
    QByteArray twoLines = b64;
    // 44 is a multiple of 4, so both lines are whole Base64 groups and only the line break can
    // cause the refusal.
    twoLines.insert(44, '\n');
    struct Case {
        const char* name;
        QByteArray text;
        // The url-safe row works this out at run time: a signature whose Base64 has neither '+'
        // nor '/' is spelled the same in both alphabets and must then be read.
        bool read;
    } const cases[] = {
        {"plain", b64, true},
        {"with line end", signatureToText(sig), true},
        {"blanks and CRLF around", "  " + b64 + "\r\n", true},
        {"empty", "", false},
        {"hex", sig.toHex(), false},
        {"without padding", b64.left(86), false},
        {"one character short", b64.left(87), false},
        {"url-safe alphabet", sig.toBase64(QByteArray::Base64UrlEncoding), sig.toBase64(QByteArray::Base64UrlEncoding) == b64},
        {"broken over two lines", twoLines, false},
        {"second line with content", b64 + "\nmehr", false},
        {"non-canonical last character", nonCanonical, false},
        {"a NUL inside", b64.left(40) + QByteArray(1, '\0') + b64.mid(41), false},
        {"signature of 63 bytes", sig.left(63).toBase64(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // QByteArray compares null and empty as equal, so a refusal may return either.
        EXPECT_EQ(signatureFromText(c.text), c.read ? sig : QByteArray());
    }
}

// Line ends are signed bytes too: the "cut short" row drops only the final newline and must
// already fail.
TEST(SignatureCheck, ValidOnlyForTheExactBytesAndTheKey)
{
    const KeyPair keys;
    const KeyPair other;
    const QByteArray message = "1.2.3.4\r\n0123  Korvantis\r\n";
    const QByteArray text = signatureToText(keys.sign(message));
    QByteArray flipped = message;
    flipped[0] = '2';
    struct Case {
        const char* name;
        QByteArray message;
        QByteArray signatureText;
        QByteArray publicKey;
        // Missing stands for empty or blank text, Malformed for text that is no signature, and
        // Invalid for a readable signature that does not fit the message and key, including a key
        // of the wrong length.
        SignatureCheck expected;
    } const cases[] = {
        {"valid", message, text, keys.publicKey, SignatureCheck::Valid},
        {"another key", message, text, other.publicKey, SignatureCheck::Invalid},
        {"signed by the other key", message, signatureToText(other.sign(message)), keys.publicKey, SignatureCheck::Invalid},
        {"one byte changed", flipped, text, keys.publicKey, SignatureCheck::Invalid},
        {"a line appended", message + "ffff  Korvantis\r\n", text, keys.publicKey, SignatureCheck::Invalid},
        {"cut short", message.left(message.size() - 1), text, keys.publicKey, SignatureCheck::Invalid},
        {"no signature", message, "", keys.publicKey, SignatureCheck::Missing},
        {"only blanks", message, " \r\n", keys.publicKey, SignatureCheck::Missing},
        {"garbage", message, "keine Signatur", keys.publicKey, SignatureCheck::Malformed},
        {"empty key", message, text, QByteArray(), SignatureCheck::Invalid},
        {"short key", message, text, keys.publicKey.left(31), SignatureCheck::Invalid},
        {"all-zero key", message, text, QByteArray(32, '\0'), SignatureCheck::Invalid},
        {"all-zero signature", message, signatureToText(QByteArray(64, '\0')), keys.publicKey, SignatureCheck::Invalid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkSignature(c.message, c.signatureText, c.publicKey), c.expected);
    }
}

} // namespace
