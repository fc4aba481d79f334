// The process's peak memory for the benchmarks that show how memory grows with their input: read
// from /proc, and set back to what the process holds now before each measured run.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace korv::bench {

// A value of the process's status in kB ("VmHWM:", "VmRSS:").
inline long StatusKb(const QByteArray& Feld)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& z : f.readAll().split('\n'))
        if (z.startsWith(Feld))
            return z.mid(Feld.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// The peak resident memory in kB (VmHWM).
inline long SpitzeKb()
{
    return StatusKb("VmHWM:");
}

// The resident memory now in kB (VmRSS).
inline long ResidentKb()
{
    return StatusKb("VmRSS:");
}

// Sets the peak back to what the process holds now, so that each run measures its own growth.
inline void SpitzeZuruecksetzen()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

} // namespace korv::bench
