// Own document numbers of quotes, workshop orders and debtor invoices (year and running number,
// origin code and ID, or both, as a global setting chooses), the net amounts of document lines,
// and a contact's salutation and name.
#pragma once

#include "database/datenfenster/Datensatzschreiben.h"

#include <QString>

namespace korv::data {
class Dataset;
}

namespace korv {

// Setting keys (area "Basis") of the number formats.
inline const QString SchluesselAngebotsnrFormat = QStringLiteral("Basis_Angebot_EigeneAngebotsnr_Format");
inline const QString SchluesselAuftragsnrFormat = QStringLiteral("Basis_Auftrag_EigeneAuftragsnr_Format");
inline const QString SchluesselRGnrFormat = QStringLiteral("Basis_DebRech_EigeneRGnr_Format");

// The origin type code of a document kind: "AN", "AU", "MI", else "XX".
QString HerkunftsCode(const QString& DokArt);

// The own number of a new document of the kind ("Angebot", "Auftrag", "Debitoren-Rechnung"),
// optionally made from an origin document; empty when the setting chooses no number.
//
// The running number of a year and kind is the largest one that the documents of that year
// carry (the highest running number stored, the highest taken, and for the year's first number
// taken the count of the year's documents) + 1, each read as one row of an index, and it is taken
// in a register whose key lets no number be taken twice. Called inside an open transaction of
// the connection (a conversion's, a window's save of a new document), the number is taken in it:
// rolled back, it is free again and the next document gets it. Called outside one, it is taken
// at once. Two workstations taking a number at the same moment get different ones. Database
// errors reach the caller.
void EigeneDokumentNrErzeugen(const QString& DokArt, const QString& HerkunftArt,
                              const QString& HerkunftID, QString& Nummer);

// Makes the register of taken numbers and the indexes the numbers are read through when the
// database has none yet; to be called before the transaction in which EigeneDokumentNrErzeugen
// takes a number. Database errors reach the caller.
void EigeneDokumentNrVorbereiten();

// What a window's save of a new document of the kind does: the own number drawn into the field
// inside the transaction that inserts the head, so that a document never saved, or whose save
// fails, takes no number; a number the user typed stays as it is.
TNeuerDatensatzSchritt EigeneDokumentNrBeimSpeichern(const QString& DokArt, const QString& Feld);

// Net := gross / (1 + rate / 100) rounded to cents, VAT := gross - net (not rounded again, so
// net and VAT add up to the gross amount), from the current row.
void BruttoNettoBerechnen(const data::Dataset& Daten, const QString& BruttoFeld,
                          const QString& NettoFeld, const QString& ProzentFeld, double& USt,
                          double& Netto, double& Brutto);
void NettoAusBrutto(const data::Dataset& Daten, const QString& BruttoFeld, const QString& ProzentFeld,
                    double& Netto, double& Brutto);

// KT_Anrede, KT_Vorname and KT_Name of the contact; empty texts for an unknown ID.
void KontaktAnredeNameLesen(int KontaktID, QString& Anrede, QString& Vorname, QString& Name);

} // namespace korv
