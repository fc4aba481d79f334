#include "core/Versionen.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "platform/os/WhatString.h"

#include <QStringList>

#include <cstring>

namespace korv {

QString DateiVersion(const QString& dateiName)
{
    const QString datei = TextTrimmen(dateiName).isEmpty() ? QStringLiteral("/proc/self/exe") : dateiName;
    const QString version = os::readWhatStringVersion(datei);
    return version.isEmpty() ? KeineVersionsangabe : version;
}

// The what-string that a program's main file compiles in (KORV_WHAT_STRING). Weak: a program
// without one still links, and its version is then looked for in its file.
extern "C" __attribute__((weak)) const char korv_what_string[];

QString ProgrammVersion()
{
    // The running image does not change while it runs, and its own what-string is already in
    // memory: reading it there spares a scan of the whole program file (megabytes) at every start.
    static const QString version = [] {
        if (korv_what_string) {
            const QString v = os::findWhatStringVersion(korv_what_string, qsizetype(std::strlen(korv_what_string)));
            if (!v.isEmpty())
                return v;
        }
        return DateiVersion(QString());
    }();
    return version;
}

std::array<quint32, 4> VersionsTeile(const QString& version)
{
    std::array<quint32, 4> teile {};
    const QStringList stuecke = version.split(u'.');
    for (int i = 0; i < 4 && i < stuecke.size(); ++i) {
        bool ok = false;
        const qlonglong wert = TextTrimmen(stuecke.at(i)).toLongLong(&ok);
        if (ok && wert > 0)
            teile[i] = wert > 0xFFFFFFFFLL ? 0xFFFFFFFFu : quint32(wert);
    }
    return teile;
}

int VersionenVergleichen(const QString& a, const QString& b)
{
    const auto ta = VersionsTeile(a);
    const auto tb = VersionsTeile(b);
    for (int i = 0; i < 4; ++i)
        if (ta[i] != tb[i])
            return ta[i] < tb[i] ? -1 : 1;
    return 0;
}

quint64 VersionAlsZahl(const QString& version)
{
    quint64 zahl = 0;
    for (quint32 teil : VersionsTeile(version))
        zahl = (zahl << 16) | qMin<quint32>(teil, 0xFFFF);
    return zahl;
}

bool KorvVersion_WebJuengerAlsLokal(const QString& webVersion, const QString& lokaleVersion)
{
    const QString lokal = TextTrimmen(lokaleVersion).isEmpty() ? ProgrammVersion() : lokaleVersion;
    LogZeileSchreiben(QStringLiteral("Nun Abschließende Beurteilung ob KorvVersion_WebJuengerAlsLokal (Das ist der "
                                     "Fall, wenn sich VersionLokal_Zahl und VersionWeb_Zahl unterscheiden.)"),
                      false, 1);
    LogZeileSchreiben(QStringLiteral("VersionLokal      : ") + lokal, false, 1);
    LogZeileSchreiben(QStringLiteral("VersionLokal_Zahl : ") + QString::number(VersionAlsZahl(lokal)), false, 1);
    LogZeileSchreiben(QStringLiteral("Version_Web       : ") + webVersion, false, 1);
    LogZeileSchreiben(QStringLiteral("VersionWeb_Zahl   : ") + QString::number(VersionAlsZahl(webVersion)), false, 1);
    return VersionenVergleichen(webVersion, lokal) > 0;
}

} // namespace korv
