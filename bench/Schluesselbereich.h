// The keys 1 to n, as a benchmark over the first n rows of a table hands them to a routine.
#pragma once

#include <QList>

namespace korv::bench {

inline QList<qint64> SchluesselBis(int n)
{
    QList<qint64> IDs;
    IDs.reserve(n);
    for (qint64 id = 1; id <= n; ++id)
        IDs << id;
    return IDs;
}

} // namespace korv::bench
