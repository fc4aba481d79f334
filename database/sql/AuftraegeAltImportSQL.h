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

} // namespace korv::AuftraegeAltImportSQL
