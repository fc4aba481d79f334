// The integrity check: finds child rows whose parent row is missing, for every key field that the
// data dictionary links to a parent field, lists them and deletes them when the user agrees.
#pragma once

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

// One key value without parent, in the order found.
struct TOhneElternRec {
    QString Tabelle;
    QString Feld;
    QVariant Wert;
};
using TOhneElternArr = QList<TOhneElternRec>;

inline const QString IntegritaetThema = QStringLiteral("Datenbank-Integrität");

// The whole check with its messages. Ergebnis: empty, or the denial text when the user lacks the
// right "a" on "Datenbank-Integrität".
void DatenbankIntegritaetPruefen(QString& Ergebnis);

// The search alone, for the check and its tests: the orphans and the report lines of the tables
// in the dictionary's order; stops after the table in which FortschrittAbbrechen became true.
// A key field that cannot be read is shown with its statement and skipped.
void OhneElternSuchen(TOhneElternArr& Waisen, QStringList& Bericht);

} // namespace korv
