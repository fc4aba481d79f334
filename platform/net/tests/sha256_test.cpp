// SHA-256 in pieces: the standard's test vectors, any cut into pieces giving the same sum, and
// the object starting anew after each result.
#include "platform/net/Sha256.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

using korv::net::Sha256;

TEST(Sha256, VectorsPiecesAndReuse)
{
    Sha256 sum;
    EXPECT_EQ(sum.hexResult(), QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    sum.add("abc", 3);
    EXPECT_EQ(sum.hexResult(), QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));

    QByteArray data(100000, Qt::Uninitialized);
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 251);
    const QByteArray expected = QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    for (const qsizetype piece : {qsizetype(1), qsizetype(63), qsizetype(64), qsizetype(4096), data.size()}) {
        for (qsizetype at = 0; at < data.size(); at += piece)
            sum.add(data.constData() + at, std::min(piece, data.size() - at));
        EXPECT_EQ(sum.hexResult(), expected) << piece;
    }
}
