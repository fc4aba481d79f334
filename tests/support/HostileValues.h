// Texts that try to end their SQL literal early, start or end with an apostrophe, stand next to a
// comma as a list of literals would, or hold the pattern characters of LIKE. Every layer that
// takes a typed value into a statement is tested with the same list.
#pragma once

#include <QList>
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

// Texts that a case-free search must find in whatever case they are typed: letters that Qt and
// the database's character set fold differently ("ß" has no capital of its own there, where Qt
// writes "SS") and letters beyond Latin-1 ("ł", "€"). Each stored text with spellings a user may
// type for it; every spelling stands in no other stored text.
struct CaseText {
    QString stored;
    QStringList typed;
};
inline const QList<CaseText> CaseTexts = {
    {QStringLiteral("Straße"), {QStringLiteral("straße"), QStringLiteral("STRAßE"), QStringLiteral("Straße"),
                                QStringLiteral("aßE")}},
    {QStringLiteral("Größe"), {QStringLiteral("größe"), QStringLiteral("GRÖßE"), QStringLiteral("gRÖß")}},
    {QStringLiteral("Łódź ł"), {QStringLiteral("ł"), QStringLiteral("Ł"), QStringLiteral("ŁÓDŹ")}},
    {QStringLiteral("5 €"), {QStringLiteral("€"), QStringLiteral("5 €")}},
};

} // namespace korv::test
