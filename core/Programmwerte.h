// Values that the data windows share program-wide: one per program, not per window. Everything
// that belongs to a single window lives in that window's state instead.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QObject>

namespace korv {

// A value that an asking window hands to the window it opens next.
struct TTransferRec {
    QPointer<QObject> Sender;
    QString Feld;
    QVariant Wert;
};

// The answer to the asking window: the table of the new record and its key. The sender turns
// null when that window is closed meanwhile, so nobody focuses a window that is gone.
struct TTransferRueckmeldung {
    QPointer<QObject> Sender;
    QString Tabelle;
    QVariant Wert;
};

// Set by the "Neu (Kopie)" menu items: the next new record keeps the shown values as if Shift
// were held, and sets it back.
inline bool NeuAlsKopie = false;
// Values handed from an asking window to the new record of the window it opens; filled by the
// asker, read and emptied by the new-record action.
inline QList<TTransferRec> TransferListe;
// Set by the new-record action after saving, read and cleared by the asking window when it is
// activated again.
inline TTransferRueckmeldung TransferAntwort;

// The display settings and the rows-walked flag are Programm().Anzeige and
// Programm().ZeilenDurchlaufAktiv.

} // namespace korv
