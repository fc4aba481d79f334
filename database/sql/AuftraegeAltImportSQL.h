// The statements of the import of old-generation orders and cases, each prepared once per import
// and run with bound values for every record.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::AuftraegeAltImportSQL {

// (the fields' values in their order)
QString Einfuegen(const QString& Tabelle, const QStringList& Felder);
// The same with a key field first: its value is the bound one, or when that is NULL the next of
// the sequence; the key is returned.
QString EinfuegenMitSchluessel(const QString& Tabelle, const QString& Schluessel, const QString& Sequenz,
                               const QStringList& Felder);
// A case with that article text (NULL matches an empty one) made on a day (from, before); with
// MitName also a customer name holding the given text, without regard to case.
QString VorfallVorhanden(bool MitName);
// An order with that own number (NULL matches an empty one) made on a day (from, before).
QString AuftragVorhanden();
// The supplier of a short name (bound).
QString LieferantZuKurzname();
// Name and properties of an article (bound: its key).
QString ArtikelNameUndEigenschaften();

// The register through which imports running at the same time hold a day of records: one row per
// kind of record and day, made on first use. Holding a day's row from the duplicate test to the
// commit lets no other import write a record of that day meanwhile.
QString SperrenTabelle();
QString SperrenZaehlen(); // 0 or 1, in a column "Anzahl"
QString SperrenAnlegen();
// Holds the row of a kind and day (bound: kind, day), inserting it when there is none.
QString TagSperren();

} // namespace korv::AuftraegeAltImportSQL
