// Starting one of our programs from the program folder as a process of its own, which outlives
// the version manager, and the texts that say why a start failed.
#pragma once

#include <QString>

namespace korv {

enum class TStartErgebnis { Gestartet, NichtGefunden, NichtAusfuehrbar, Fehlgeschlagen };

// Starts the program file without arguments, detached; nothing is waited for.
TStartErgebnis ProgrammStarten(const QString& Datei);

// "Gestartet." or why the program file could not be started, naming it.
QString StartErgebnisText(TStartErgebnis Ergebnis, const QString& Datei);

} // namespace korv
