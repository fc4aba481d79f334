// The duplicate search of contacts as functions of values: the rows of all contacts in, the keys
// of the contacts that share a mail address, a landline, a postcode and street or a place and
// street out. Each value is looked up by hash, so the search grows with the number of contacts,
// and gives the keys in the order a walk over the rows, pairing each later holder of a value with
// its first holder, gives them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace korv {

// The fields of one contact the searches compare.
struct TDoublettenZeile {
    qint64 ID = 0;
    QString EMail;
    QString JobEMail;
    QString Festnetz;
    QString JobFestnetz;
    QString PLZ;
    QString Ort;
    QString Adresse1;
    bool inaktiv = false;
    // The employer or head office (KT_Job_KontaktID); 0 without one.
    qint64 JobKontaktID = 0;
};

// Pairs of keys, flattened: for each later holder of a value, the key of the value's first holder
// and then its own. The landline search compares digits only ("-" and "/" dropped), taking a
// row's private number before its job number from one pool; the other two compare the trimmed
// parts without letter case and skip a row when either part is empty.
QList<qint64> FestnetzDoubletten(const QList<TDoublettenZeile>& Zeilen);
QList<qint64> PLZAdresseDoubletten(const QList<TDoublettenZeile>& Zeilen);
QList<qint64> OrtAdresseDoubletten(const QList<TDoublettenZeile>& Zeilen);

// The mail search. Private and job addresses form one pool (trimmed, without letter case); an
// address seen a second time, also in the same row, is a duplicate.
struct TMailDoubletten {
    // Each duplicate address once, upper-cased, in the order its second occurrence was met.
    QStringList Adressen;
    // The active contacts whose private or job address is a duplicate, in row order.
    QList<qint64> Gefunden;
    // Of those: head offices (some contact names them as employer), and branches whose private
    // address is their head office's private or job address.
    QList<qint64> Ausgeblendet;
    // Gefunden without Ausgeblendet: the contacts to list.
    QList<qint64> Angezeigt;
};
TMailDoubletten MailDoubletten(const QList<TDoublettenZeile>& Zeilen);

// Each key once, in the order of its first occurrence.
QList<qint64> EindeutigeIDs(const QList<qint64>& IDs);

} // namespace korv
