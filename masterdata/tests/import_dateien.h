// Import files written by the tests: bytes into a file, and a text in Windows-1252 as the
// previous program generation and many price lists write it.
#pragma once

#include "platform/report/CodePage.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace korv::test {

inline void ImportDateiSchreiben(const QString& Pfad, const QByteArray& Bytes)
{
    QFile f(Pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Bytes);
}

inline QByteArray Cp1252(const QString& Text)
{
    QByteArray b;
    for (QChar c : Text) {
        unsigned char x = 0;
        EXPECT_TRUE(report::toCp1252(c, x));
        b.append(char(x));
    }
    return b;
}

} // namespace korv::test
