// Test files of the previous generation's order and case formats: lines in Windows-1252 with
// "\r\n", a record of plain default values in which a test replaces the lines it is about.
#pragma once

#include "platform/report/CodePage.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

#include <stdexcept>

namespace korv::test {

// The lines in Windows-1252, each ended by "\r\n".
inline QByteArray AltDateiBytes(const QStringList& Zeilen)
{
    QByteArray b;
    for (const QString& z : Zeilen) {
        for (QChar c : z) {
            unsigned char x = 0;
            if (!report::toCp1252(c, x))
                throw std::invalid_argument("Zeichen ohne Windows-1252-Byte in einer Testdatei");
            b += char(x);
        }
        b += "\r\n";
    }
    return b;
}

inline QStringList Zeilen(QStringList Standard, const QMap<int, QString>& Ersetzt)
{
    for (auto it = Ersetzt.begin(); it != Ersetzt.end(); ++it)
        Standard[it.key() - 1] = it.value();
    return Standard;
}

// A case of 12 lines: number, kind, article text, quantity, order number, supplier, -, customer,
// tags, day, -, internal text.
inline QStringList VorfallZeilen(const QMap<int, QString>& Ersetzt = {})
{
    return Zeilen({QStringLiteral("V-1"), QStringLiteral("Bestellen!"), QStringLiteral("Kette 9-fach"),
                   QStringLiteral("1"), QStringLiteral("B-100"), QString(), QString(), QStringLiteral("Meier"),
                   QString(), QStringLiteral("15.03.23"), QString(), QString()},
                  Ersetzt);
}

// An order of 23 lines, taken on 15.03.23 by Uwe.
inline QStringList AuftragZeilen(const QMap<int, QString>& Ersetzt = {})
{
    QStringList z{QStringLiteral("A-1"),  QStringLiteral("Uwe"),   QString(), QString(), QString(),
                  QStringLiteral("Trekking"), QStringLiteral("Velo"), QStringLiteral("blau"),
                  QStringLiteral("nicht fertig"), QString(), QStringLiteral("normal"), QString(),
                  QStringLiteral("Herr Meier"), QStringLiteral("0711 1"), QString(), QString(),
                  QStringLiteral("15.03.23 Uwe"), QString(), QString()};
    while (z.size() < 23)
        z << QString();
    return Zeilen(z, Ersetzt);
}

} // namespace korv::test
