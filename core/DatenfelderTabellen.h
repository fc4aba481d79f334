// The dictionary entries of each table, one routine per table; FeldRecordsErzeugen calls them
// in the order of the tables in the dictionary.
#pragma once

#include "core/Datenfelder.h"

namespace korv {

// Datenfelder_Einstellungen.cpp
void FeldRecs_BENUTZERRECHTE(TFeldRecErzeuger& e);
// The grouping here follows the source files, not the slots: BLOBDIV is declared second but called
// thirteenth. A new routine also needs its call in TabellenErzeugen, or its table is missing from
// the dictionary.
void FeldRecs_BLOBDIV(TFeldRecErzeuger& e);
void FeldRecs_BILDER(TFeldRecErzeuger& e);
// UmbenennungenErzeugen lists this table's old name and six old field names; a further rename
// needs its entry there as well.
void FeldRecs_CONFIGUSER(TFeldRecErzeuger& e);
void FeldRecs_CONFIGALL(TFeldRecErzeuger& e);
void FeldRecs_CONFIGPRINTER(TFeldRecErzeuger& e);
void FeldRecs_CONFIGLASTCHANGE(TFeldRecErzeuger& e);
void FeldRecs_KASSEHEAD(TFeldRecErzeuger& e);
void FeldRecs_KASSELINE(TFeldRecErzeuger& e);
void FeldRecs_POSTLEITZAHLEN(TFeldRecErzeuger& e);
void FeldRecs_SELECTTEMP(TFeldRecErzeuger& e);
void FeldRecs_TEXTE(TFeldRecErzeuger& e);
// ARTVK_UStBezeichnung refers to this table by the text UST_Bezeichnung, formerly UST_Name, not by
// a number.
void FeldRecs_UMSATZSTEUER(TFeldRecErzeuger& e);

// Datenfelder_Artikel.cpp
void FeldRecs_ARTIKELGRUPPEN(TFeldRecErzeuger& e);
// ART_ID from here is the target of the sale price, purchase price and ARTINIAUFTRAG entries.
void FeldRecs_ARTIKEL(TFeldRecErzeuger& e);
void FeldRecs_ARTIKELVK(TFeldRecErzeuger& e);
void FeldRecs_ARTIKELEK(TFeldRecErzeuger& e);
void FeldRecs_ARTINIAUFTRAG(TFeldRecErzeuger& e);
void FeldRecs_BLACKLISTMAIL(TFeldRecErzeuger& e);
void FeldRecs_DIALOG(TFeldRecErzeuger& e);
// KT_ID from here is the key that suppliers, partners, dialog and contact entries point to.
void FeldRecs_KONTAKTE(TFeldRecErzeuger& e);
void FeldRecs_KONTAKTAUFNAHME(TFeldRecErzeuger& e);
void FeldRecs_LIEFERANT(TFeldRecErzeuger& e);
void FeldRecs_PARTNER(TFeldRecErzeuger& e);
void FeldRecs_PREISSCHILD(TFeldRecErzeuger& e);
void FeldRecs_PSFELD(TFeldRecErzeuger& e);

// Datenfelder_Werkstatt.cpp
void FeldRecs_FELGEN(TFeldRecErzeuger& e);
void FeldRecs_KETTENKOMPKURBEL(TFeldRecErzeuger& e);
void FeldRecs_KETTENKOMPKETTE(TFeldRecErzeuger& e);
void FeldRecs_KETTENKOMPKASSETTE(TFeldRecErzeuger& e);
void FeldRecs_KETTENKOMPINNENLAGER(TFeldRecErzeuger& e);
void FeldRecs_KETTENKOMPKETTENBLATT(TFeldRecErzeuger& e);
void FeldRecs_NABEN(TFeldRecErzeuger& e);
void FeldRecs_WSAW(TFeldRecErzeuger& e);
void FeldRecs_WSAWZUSA(TFeldRecErzeuger& e);
void FeldRecs_WSAWFRAGE(TFeldRecErzeuger& e);
void FeldRecs_WSAWENTHALTENIN(TFeldRecErzeuger& e);
void FeldRecs_WSOBJEKTE(TFeldRecErzeuger& e);

// Datenfelder_Auftraege.cpp
void FeldRecs_ANGEBOT(TFeldRecErzeuger& e);
void FeldRecs_ANGEBOTARBEITEN(TFeldRecErzeuger& e);
void FeldRecs_ANGEBOTMATERIAL(TFeldRecErzeuger& e);
// The old table name WSAUFTRAG lives on in the rename list, and the day and money lists name this
// area's fields with the prefixes WSA_, WSAA_ and WSAM_.
void FeldRecs_AUFTRAG(TFeldRecErzeuger& e);
void FeldRecs_AUFTRAGARBEITEN(TFeldRecErzeuger& e);
void FeldRecs_AUFTRAGMATERIAL(TFeldRecErzeuger& e);

// Datenfelder_Rechnungen.cpp
void FeldRecs_DEBRECHHEAD(TFeldRecErzeuger& e);
void FeldRecs_DEBRECHLINE(TFeldRecErzeuger& e);
void FeldRecs_DEBRECHARBEITEN(TFeldRecErzeuger& e);
void FeldRecs_DEBRECHZAHLUNG(TFeldRecErzeuger& e);
void FeldRecs_ENTLOHNUNG(TFeldRecErzeuger& e);
void FeldRecs_MITARBEITER(TFeldRecErzeuger& e);
// Two of this table's text fields have rename entries, TG_Text1 and TG_Text2 being the old names.
void FeldRecs_TAGESGESCHAEFT(TFeldRecErzeuger& e);
void FeldRecs_ZEITPLANUNG(TFeldRecErzeuger& e);

// Datenfelder_Vermietung.cpp
void FeldRecs_EINSATZSTELLEN(TFeldRecErzeuger& e);
void FeldRecs_EINSATZLOGISTIK(TFeldRecErzeuger& e);
void FeldRecs_EINSATZSTELLENSTANDARD(TFeldRecErzeuger& e);
void FeldRecs_ENTFERNUNG(TFeldRecErzeuger& e);
// StartDatumFeld answers with a field of this table, MIH_Start_Datum_Zahl, so renaming that field
// means changing the text there and in Tagfelder.
void FeldRecs_MIETHEAD(TFeldRecErzeuger& e);
void FeldRecs_MIETLINE(TFeldRecErzeuger& e);
void FeldRecs_MIETOBJEKT(TFeldRecErzeuger& e);
void FeldRecs_MIETOBJEKTSERNR(TFeldRecErzeuger& e);
void FeldRecs_MIETOBJEKTZUSATZOBJEKTE(TFeldRecErzeuger& e);
void FeldRecs_MIETOBJEKTZUSATZPL(TFeldRecErzeuger& e);
void FeldRecs_MIETPREISLINIEN(TFeldRecErzeuger& e);
void FeldRecs_MIETPREISLINIENDETAILS(TFeldRecErzeuger& e);
void FeldRecs_MIETPREISLINIENAUFPREISORT(TFeldRecErzeuger& e);

// Datenfelder_Fahrzeuge.cpp
void FeldRecs_FAHRT(TFeldRecErzeuger& e);
// FZG_TUEV and FZG_Inspektion show as dates because Tagfelder names them; another day field needs
// its name added there.
void FeldRecs_FAHRZEUG(TFeldRecErzeuger& e);
void FeldRecs_FAHRZEUGTANK(TFeldRecErzeuger& e);

} // namespace korv
