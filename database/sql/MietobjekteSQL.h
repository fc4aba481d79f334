// The statements of rental objects, groups and serial numbers, with "?" markers; the columns
// come in the order named.
#pragma once

#include <QString>

namespace korv::MietobjekteSQL {

// MIO_ID, MIO_Bezeichnung of the first row carrying the standard flag (by key).
QString Standardobjekt();
// MIO_Kurztext of one row (? ID).
QString Kurztext();
// MIO_ID, MIO_Bezeichnung of the first group with a short name and another key (? short name,
// ? key).
QString GruppeMitKurzbezeichnung();
// MIO_ID, MIO_Bezeichnung of the direct object members of a group whose short name is another
// or none (? group, ? short name), by key.
QString AbweichendeMitglieder();
// Sets the short name of one row (? short name, ? ID).
QString KurztextSetzen();
// MIO_ID, MIO_Bezeichnung, MIO_In_GruppeID of one row (? ID).
QString Gruppenglied();
// MOS_MIO_ID, MOS_ID, MIO_Bezeichnung of the serial-number rows holding a number (? number).
QString SeriennummerInhaber();
// MZP_PL of an object's extra price line for a standard tour (? object, ? tour).
QString ZusatzPL();
// MIO_Bezeichnung of one row (? ID).
QString Bezeichnung();
// MIO_ID, MIO_Bezeichnung, MIO_In_GruppeID of the groups (Gruppen) or of the objects, inactive
// ones too, by designation.
QString Objektliste(bool Gruppen);
// MIO_ID, MIO_Bezeichnung of the direct members of a group, objects and groups alike (? group),
// by key.
QString Mitglieder();
// Sets the price line of an object for a standard tour, the row made when missing (? object,
// ? tour, ? price line).
QString ZusatzPLSetzen();
// Marks an object's standard-tour row as charging no logistics amount (? object, ? tour).
QString ZusatzPLOhneLogistik();

// The condition on the serial numbers of a search of the objects.
enum class Seriennummernbedingung { TerminVor, MerkmalWie, Reparieren, ReparaturText, NummerGleich };
// Every column of the objects with a serial number meeting the condition (one "?" for the
// conditions that take a value), by key. The serial numbers are asked through a sub-select, so
// no list of keys is ever written into the text, however many objects match.
QString ObjekteMitSeriennummer(Seriennummernbedingung b);

} // namespace korv::MietobjekteSQL
