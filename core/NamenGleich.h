// Name comparison of windows' components, fields and tables: trimmed (characters up to U+0020)
// and without regard to case. Stands in until the core text unit offers TextGleich.
#pragma once

#include <QString>

namespace korv::namen {

inline QString getrimmt(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(a, e - a);
}

inline bool gleich(const QString& a, const QString& b)
{
    return getrimmt(a).compare(getrimmt(b), Qt::CaseInsensitive) == 0;
}

} // namespace korv::namen
