// The parties of a rental contract as functions of values: which address block is billed, the
// tenant line with "vertreten durch", and the contact numbers under the other party's block. The
// blocks are written as the documents' address blocks are (database/business/Belegdruck.h); the
// contract report only places these texts.
#pragma once

#include <QString>

namespace korv {

// The customer fields of a rental order that the contract names.
struct TMietvertragKunde {
    QString Anrede, Vorname, Name;
    QString Adresse1, Adresse2, PLZ, Ort, Land;
    QString RgAnrede, RgName1, RgName2;
    QString RgAdresse1, RgAdresse2, RgPLZ, RgOrt, RgLand;
    QString Festnetz, Mobil, EMail, FestnetzJob, MobilJob, EMailJob;
};

// The three texts of the contract's parties.
struct TVertragsparteien {
    QString Vertragspartner; // the landlord and, unless blank form, the tenant line
    QString RgDaten;         // the billed party's block
    QString RgDatenZusatz;   // the other party's block and the contact numbers
};

// Whether the order is billed to an address of its own: the invoice names are not blank.
bool MitRechnungsadresse(const TMietvertragKunde& K);

// The tenant line: salutation, first name and name; billed to an invoice address, that address's
// salutation and names + " vertreten durch " + the customer's line. "herr" is written "Herrn".
QString MieterZeile(const TMietvertragKunde& K);

// All three texts; the blank form names the landlord only and leaves both blocks empty.
// Lines are separated by "\r\n".
TVertragsparteien Vertragsparteien(const TMietvertragKunde& K, const QString& FirmaName1, bool Blanko);

} // namespace korv
