/*
 * Checks a program file before launching it detached, so that a missing or unusable file gets a
 * result of its own, and words the TStartErgebnis of that attempt as a German sentence for the
 * user.
 */
#include "versionmanager/ProgrammStart.h"

#include <QFileInfo>
#include <QProcess>

namespace korv {

TStartErgebnis ProgrammStarten(const QString& Datei)
{
    const QFileInfo Info(Datei);
    if (!Info.exists())
        return TStartErgebnis::NichtGefunden;
    // Folders usually carry the execute bit too, so isFile() is what keeps one from passing here.
    if (!Info.isFile() || !Info.isExecutable())
        return TStartErgebnis::NichtAusfuehrbar;
    // The absolute path keeps a bare file name from being searched for in PATH.
    return QProcess::startDetached(Info.absoluteFilePath(), {}) ? TStartErgebnis::Gestartet
                                                                 : TStartErgebnis::Fehlgeschlagen;
}

QString StartErgebnisText(TStartErgebnis Ergebnis, const QString& Datei)
{
    switch (Ergebnis) {
    case TStartErgebnis::Gestartet:
        return QStringLiteral("Gestartet.");
    case TStartErgebnis::NichtGefunden:
        return QStringLiteral("Die Programmdatei \"%1\" wurde nicht gefunden.").arg(Datei);
    case TStartErgebnis::NichtAusfuehrbar:
        return QStringLiteral("Die Programmdatei \"%1\" ist nicht ausführbar.").arg(Datei);
    case TStartErgebnis::Fehlgeschlagen:
        return QStringLiteral("Die Programmdatei \"%1\" konnte nicht gestartet werden.").arg(Datei);
    }
    // Reached only with a value outside the enumeration.
    return {};
}

} // namespace korv
