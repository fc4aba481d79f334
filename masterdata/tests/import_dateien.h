// Import files written by the tests: bytes into a file, and a text in Windows-1252 as the
// previous program generation and many price lists write it; and the article tables emptied
// before an import, with the standard VAT rate the sale prices need.
#pragma once

#include "platform/report/CodePage.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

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

inline QStringList ArtikelTabellenLeer()
{
    return {
        QStringLiteral("DELETE FROM ARTIKELVK"), QStringLiteral("DELETE FROM ARTIKELEK"),
        QStringLiteral("DELETE FROM ARTINIAUFTRAG"), QStringLiteral("DELETE FROM ARTIKEL"),
        QStringLiteral("DELETE FROM ARTIKELGRUPPEN"), QStringLiteral("DELETE FROM UMSATZSTEUER"),
        QStringLiteral("DELETE FROM LIEFERANT"), QStringLiteral("DELETE FROM KONTAKTE"),
        QStringLiteral("DELETE FROM BLOBDIV"),
        QStringLiteral(R"(INSERT INTO UMSATZSTEUER ("UST_Bezeichnung", "UST_Prozent", "UST_Datum_Ab", "UST_Standard") VALUES ('Voll', 1900, 1, TRUE))"),
    };
}

} // namespace korv::test
