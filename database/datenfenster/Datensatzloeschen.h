// Deleting a record of a data window together with its line rows: the line tables' deletes tie
// each of their references to the record's keys together, so that a key of several fields never
// takes the lines of another record along, and all of it is one transaction. Nothing here shows
// anything: the deletion answers what happened, and the window shows it.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>

namespace korv::data {
class Dataset;
}

namespace korv {

// The deletes of the line rows of the record (the control records' keys of Tabelle), one per
// line table in Kinder that refers to a key of the record; a line table referring to none gets
// none. The values are written through the renderer, so a failed delete can be named as it ran.
QStringList KinderLoeschAnweisungen(const TDatContRecArray& RecArr, const QString& Tabelle,
                                    const QStringList& Kinder);

struct TMitKindernLoeschErgebnis {
    bool Geloescht = false;
    // Why nothing was deleted: the statement that failed with the database's error, or the error
    // alone when the record's own delete failed.
    QString Meldung;
};

// Runs the line deletes, then deletes the current row of Abfrage, in one transaction on the
// program's connection. On any failure nothing is deleted, and the list is read anew so that it
// shows the stored rows again.
TMitKindernLoeschErgebnis MitKindernLoeschen(data::Dataset& Abfrage, const QStringList& KinderAnweisungen);

} // namespace korv
