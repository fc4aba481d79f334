// What the "Programmversion" menu items and the cockpit's "Version" show: program and database
// version, workstation, user, operating mode and the last backup; and the document folders.
#pragma once

#include <QString>

namespace korv {

// The value of "DB-Version" (area "Basis") read from the table; empty when the row is missing.
void DatenbankVersion(QString& Version);
QString DatenbankVersion();

// The information text, lines separated by "\r\n".
void ProgrammInfoText(QString& Text);
QString ProgrammInfoText();

// The global setting "Basis_OrdnerDokumente" (empty when missing) and the folder of documents
// common to all users.
void DokumentenOrdnerLesen(QString& DokumentenOrdner, QString& GemeinsameDokumente);

} // namespace korv
