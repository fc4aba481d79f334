// The verdict stamp of the damage check, like a file system's clean flag: at a clean close the
// program records the database file's identity (size, time of last change, the header page's
// transaction counters and a hash of that page) in the local data folder, readable by its owner
// only. A start whose file still has that identity opens it at once; any change, an unclean close
// (the program replaces the stamp by a note when it opens the file, and only a clean close writes
// a new one)
// or a full check older than seven days runs the check first.
#pragma once

#include "platform/data/FileCheck.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace korv {

// The stamp's file in the local data folder.
inline const QString PruefstempelDateiName = QStringLiteral("Datenbankpruefung.txt");
// After this many days a full check runs whatever the stamp says.
inline constexpr int PruefstempelTage = 7;

struct TPruefstempel {
    QString Datei;            // the database file, as the settings name it
    data::FileIdentity Identitaet;
    QDateTime LetztePruefung; // the last full check that found the file healthy
    // Set instead of the above while a program has the file open: found at a start, the program
    // before did not close it cleanly.
    QDateTime Geoeffnet;
};

QString PruefstempelPfad(const QString& LokalerOrdner);
std::optional<TPruefstempel> PruefstempelLesen(const QString& LokalerOrdner);

// Why the check must run for `Datei` now despite the stamp; empty when the stamp holds: it names
// this file, the file has the recorded identity and the last full check is less than seven days
// before `Jetzt`.
QString PruefstempelAbweichung(const std::optional<TPruefstempel>& Stempel, const QString& Datei, const QDateTime& Jetzt);

// Records the file as it lies on disk now, with the moment of its last full check; false when the
// file or the stamp cannot be read resp. written.
bool PruefstempelSchreiben(const QString& LokalerOrdner, const QString& Datei, const QDateTime& LetztePruefung);
// Replaces the stamp by the note that the program opens `Datei` now: only a clean close stamps
// it again, and a start that finds the note knows that the close before it was not clean.
void PruefstempelEntwerten(const QString& LokalerOrdner, const QString& Datei);
// True when the stamp is the note of a program that opened `Datei` and did not close it cleanly.
bool PruefstempelUnsauberBeendet(const std::optional<TPruefstempel>& Stempel, const QString& Datei);

} // namespace korv
