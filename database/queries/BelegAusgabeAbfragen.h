// What the printouts and customer mails of orders, quotes and invoices read and write: the head
// row and the lines of one document with the columns a design names, the heads of an invoice
// list, and the direct writes of a mail follow-up (state and history, without change mark).
#pragma once

#include "database/queries/AuftragAbfragen.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace korv {

// Rows with the columns asked for, in that order.
struct TBelegZeilen {
    QStringList Felder;
    QList<QVariantList> Zeilen;
    // The value of a column of a row; invalid for an unknown column or row.
    QVariant Wert(int Zeile, const QString& Feld) const;
};

// The rows of the table whose key column holds ID, in the order of the sort column (none: any
// order). The table is the one the dictionary gives the columns. A database error reaches the
// caller.
TBelegZeilen BelegZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& SchluesselFeld,
                              qint64 ID, const QString& SortFeld = {});

// The rows whose key column holds one of the IDs, in the order of the IDs given (each row once).
TBelegZeilen BelegZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& SchluesselFeld,
                              const QList<qint64>& IDs);

// The head fields a customer mail reads and writes, for a quote or an order.
struct TMailKopf {
    bool Gefunden = false;
    QString EMail, Anrede, Vorname, Name, Zustand, Verlauf;
};
TMailKopf MailKopfLesen(TBelegArt Art, qint64 ID);

// The direct write of a mail follow-up: the new state and the new history (each only when given)
// in one statement, so that a refused value leaves the row as it was; no change mark, no audit
// stamp. A database error reaches the caller.
void BelegNachSendenSchreiben(TBelegArt Art, qint64 ID, const std::optional<QString>& Zustand,
                              const std::optional<QString>& Verlauf);

// The largest key of the table (the newest document); none for an empty table.
std::optional<qint64> GroessteBelegID(const QString& Tabelle, const QString& SchluesselFeld);

} // namespace korv
