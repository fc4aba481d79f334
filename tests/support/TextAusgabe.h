// Texts and lists of texts readably in the failure messages of the tests: one definition for every
// test program, so that test files compiled together never meet two of them.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>
#include <string>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '{';
    for (const QString& s : l)
        *os << " \"" << s.toStdString() << '"';
    *os << " }";
}

namespace korv::test {

// A text as GoogleTest prints it readably.
inline std::string S(const QString& s)
{
    return s.toStdString();
}

} // namespace korv::test
