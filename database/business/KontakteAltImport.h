// The contact file of the previous program generation: after a head, three lines a contact (a
// line of tagged values "[-nn" value "nn-]", the internal note, one unused line), in
// Windows-1252. The import only adds: a contact already stored with the same name, first name,
// street, place, landline and mobile is left out, also when the file holds it twice. One file
// is one transaction: a cancel or an error leaves the contacts as they were.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace korv {

struct TKontaktAlt {
    QString Anrede, Name, Vorname, Adresse1, PLZ, Ort, Festnetz, JobFestnetz, Mobil, EMail, Info;
    QString InfoDiskret; // the whole second line
    int Zeile = 0;       // the tagged line's number, from 1
};

struct TKontakteAltDatei {
    QList<TKontaktAlt> Kontakte;
    // A record whose first line carries no tags: the file is out of step from there on.
    std::optional<int> FehlerZeile;
    QString Fehler;
};

// The value of a tag in a tagged line: the text between "[-" + tag and the first tag + "-]";
// empty when either marker is missing or the end marker stands before the start.
QString AltKontaktTagWert(const QString& Zeile, const QString& Tag);

// The records of the file's bytes (read as Windows-1252).
TKontakteAltDatei KontakteAltLesen(const QByteArray& Bytes);

// A value as the contact stores it: trimmed, cut to the field's length, trimmed again.
QString AltKontaktWert(const QString& Wert, const QString& Feld);

struct TKontakteAltErgebnis {
    int Anzahl = 0; // contacts inserted
    int Vorhanden = 0; // records left out because the contact is there
    bool Abgebrochen = false;
    QString Fehler; // not empty: nothing was written, this is why
};

// Inserts the contacts that are not there yet. The progress display steps per record and its
// cancel button stops the import.
TKontakteAltErgebnis KontakteAltEintragen(const QList<TKontaktAlt>& Kontakte);

} // namespace korv
