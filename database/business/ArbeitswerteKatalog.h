// The labour-item catalogue in the database: read whole for an export, and replaced whole by an
// import. A replacement runs in one transaction with the tree, so a failure leaves the
// catalogue as it was.
#pragma once

#include "database/business/ArbeitswerteDatei.h"

#include <QString>

namespace korv {

// Every work of the catalogue by ID, each with its line rows by line number. Database errors
// reach the caller.
TAWKatalog ArbeitswerteLesen();

// Empties the four tables and the stored tree, then writes the catalogue's rows and the tree, in
// one transaction. False with the database's message when anything failed; nothing changed then.
bool ArbeitswerteErsetzen(const TAWKatalog& Katalog, const TTextBaum& Baum, QString& Fehler);

// Writes the pair of files into the folder through temporary files, each readable by its owner
// only. False with the reason when a file could not be written; a file already there stays
// whole then.
bool ArbeitswerteDateienSchreiben(const QString& Ordner, const TAWKatalog& Katalog,
                                  const TTextBaum& Baum, QString& Fehler);

} // namespace korv

namespace korv {

// What contradicts a work as entered; empty when nothing does. A fixed price and a surcharge
// percentage exclude each other; a work's text names one work only (a new work: any other row
// of that text; a changed work: a row of that text with another ID).
QString AWWiderspruch(bool Neu, const QString& Hebesatz, const QString& Festpreis,
                      const QString& Text, const QVariant& AktuelleId);

} // namespace korv
