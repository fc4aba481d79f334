// Texts that try to end their SQL literal early, start or end with an apostrophe, stand next to a
// comma as a list of literals would, or hold the pattern characters of LIKE. Every layer that
// takes a typed value into a statement is tested with the same list.
#pragma once

#include <QStringList>

namespace korv::test {

inline const QStringList HostileTexts = {
    QStringLiteral("O'Neill"),
    QStringLiteral("x' OR '1'='1"),
    QStringLiteral("'; DELETE FROM KONTAKTE; --"),
    QStringLiteral("'Anfang"),
    QStringLiteral("Ende'"),
    QStringLiteral("'"),
    QStringLiteral("''"),
    QStringLiteral("a','b"),
    QStringLiteral("Rad, 'Vogel'"),
    QStringLiteral("Vogel's Rad"),
    QStringLiteral("50%"),
    QStringLiteral("5_0"),
    QStringLiteral("C:\\Rad"),
};

} // namespace korv::test
