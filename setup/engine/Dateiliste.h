// The files the setup installs from its package, in their order, and the explanation that the
// question before replacing an existing one gives.
#pragma once

#include <QList>
#include <QString>

namespace korv::setup {

struct TInstallDatei {
    QString Name;
    bool AuchBeiUpdate = false; // installed also by "Nur Update von Programm und Hilfe"
};

// The install list: help file, main program, its damage check and its page reader always;
// without NurUpdate also the version manager, the database, the settings file, the client library
// and the engine's message and utility files.
QList<TInstallDatei> DateilisteErstellen(bool NurUpdate);

// "(Hilfedatei)", "(Dies ist das eigentliche Programm .)", ... by what the name contains, later
// matches winning; empty for files without one.
QString DateiErklaerung(const QString& Name);

} // namespace korv::setup
