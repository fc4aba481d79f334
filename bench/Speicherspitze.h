// The process's peak memory for the benchmarks that show how memory grows with their input: read
// from /proc, and set back to what the process holds now before each measured run.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korv::bench {

// The peak resident memory in kB (VmHWM).
inline long SpitzeKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith("VmHWM:"))
            return z.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// Sets the peak back to what the process holds now, so that each run measures its own growth.
inline void SpitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace korv::bench
