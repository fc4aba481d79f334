// The keys 1 to n, as a benchmark over the first n rows of a table hands them to a routine, and
// the key lists a raw side writes by hand into its statements.
#pragma once

#include <QList>

#include <string>
#include <vector>

namespace korv::bench {

inline QList<qint64> SchluesselBis(int n)
{
    QList<qint64> IDs;
    IDs.reserve(n);
    for (qint64 id = 1; id <= n; ++id)
        IDs << id;
    return IDs;
}

// The keys as the lists of an IN condition ("1, 2, 3"), each at most as long as the engine takes
// (1,500 values): a statement over the keys is written once per list.
inline std::vector<std::string> SchluesselListen(const QList<qint64>& IDs, qsizetype Hoechstens = 1500)
{
    std::vector<std::string> Listen;
    for (qsizetype i = 0; i < IDs.size(); ++i) {
        if (i % Hoechstens == 0)
            Listen.emplace_back();
        else
            Listen.back() += ", ";
        Listen.back() += std::to_string(IDs[i]);
    }
    return Listen;
}

} // namespace korv::bench
