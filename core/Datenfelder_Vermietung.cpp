// Dictionary entries of rental orders, rental objects, price lines and deployment sites.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Describes the deployment sites that other tables point to in two ways. EINSATZLOGISTIK,
// EINSATZSTELLENSTANDARD, ENTFERNUNG and the surcharge field MPLaufpreis_OrtID link to ES_ID,
// while the start and destination of a rental order link to ES_Name. The links are plain strings
// in ForeignKeyTo, so the compiler does not notice when a field is renamed here and the old name
// stays there.
void FeldRecs_EINSATZSTELLEN(TFeldRecErzeuger& e)
{
    // The whole table goes over in one call, as a name and a braced list of entries. Members left
    // out of an entry keep their defaults; the text fields rely on this, giving a Feldlaenge but
    // no Datentyp. C++20 demands that the designators follow the declaration order of the members,
    // so a new one cannot be put just anywhere. The bare type names come from the using enum
    // above, and a local variable called i would hide the enumerator.
    e.TabelleHinzufuegen("EINSATZSTELLEN", {
        {.FeldName = "ES_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ES_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50},
        {.FeldName = "ES_Name", .AnzeigeName = "Name", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ES_Position", .AnzeigeName = "Position", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "ES_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "ES_Betriebssitz", .AnzeigeName = "Betriebssitz", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "ES_StandardEinsatzstelle", .AnzeigeName = "Standard Einsatzstelle", .Datentyp = b, .BoolDisplay = "Ein;"},
        {.FeldName = "ES_StandardAussatzstelle", .AnzeigeName = "Standard Aussatzstelle", .Datentyp = b, .BoolDisplay = "Aus;"},
        {.FeldName = "ES_Koordinaten", .AnzeigeName = "Koordinaten", .Feldlaenge = 30},
        {.FeldName = "ES_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ES_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "ES_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ES_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Keeps the logistics prices of a site as a history. A new price is a further row with a later
// start date, so the earlier price stays on record beside it.
void FeldRecs_EINSATZLOGISTIK(TFeldRecErzeuger& e)
{
    // Site and start date form the key together. Site 3 can have one row from January and another
    // from July, but not two rows with the same start date. The date is typed i, like the IDs, and
    // not dt like the creation and change stamps, so code that reads it must treat it as a number.
    // Both prices are optional: a row may carry the standard price, the one for more than one day,
    // or neither.
    e.TabelleHinzufuegen("EINSATZLOGISTIK", {
        {.FeldName = "ESL_Einsatzstelle_ID", .AnzeigeName = "Einsatzstelle ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ES_ID", .AngabeNotwendig = true},
        {.FeldName = "ESL_abDatum", .AnzeigeName = "gültig ab", .Datentyp = i, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "ESL_Preis", .AnzeigeName = "Preis (Standard)", .Datentyp = r},
        {.FeldName = "ESL_Preis_EinAusDatumDiff", .AnzeigeName = "Preis (> 1 Tag)", .Datentyp = r},
        {.FeldName = "ESL_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ESL_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "ESL_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ESL_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Holds the standard tours of a site, several per site. The tour text has 80 characters here, in
// MIH_Standardtour and in MZP_Standardtour; keep the three lengths equal, or a tour name that fits
// in one table no longer fits in the others.
void FeldRecs_EINSATZSTELLENSTANDARD(TFeldRecErzeuger& e)
{
    // ESS_ID is the ID of the site and not one of its own, so it repeats from row to row and
    // ESS_Zeile makes the key unique: site 3 with two tours has the keys (3, 1) and (3, 2).
    // BoolDisplay holds two texts split by a semicolon, and here both are filled, so the start and
    // the destination case each show a word. The time is free text of up to 20 characters, as in
    // the order header.
    e.TabelleHinzufuegen("EINSATZSTELLENSTANDARD", {
        {.FeldName = "ESS_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ES_ID", .AngabeNotwendig = true},
        {.FeldName = "ESS_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ESS_Standardtour", .AnzeigeName = "Standardtour", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "ESS_StartZiel", .AnzeigeName = "Start/Ziel", .Datentyp = b, .BoolDisplay = "Start;Ziel"},
        {.FeldName = "ESS_Zeit", .AnzeigeName = "Zeit", .Feldlaenge = 20},
    });
}

// Stores distance and travel time between two sites, with the pair of site IDs as the key.
void FeldRecs_ENTFERNUNG(TFeldRecErzeuger& e)
{
    // The order of the two IDs counts. (3, 7) and (7, 3) are different keys, so the way there and
    // the way back can have their own kilometres and minutes, and a lookup has to decide which
    // direction it asks for. Both values are optional, so a row may exist without them. Of the
    // usual stamps there is just the change time, with no user and no creation data.
    e.TabelleHinzufuegen("ENTFERNUNG", {
        {.FeldName = "EFG_Einsatzstelle_IDvon", .AnzeigeName = "ID von", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ES_ID", .AngabeNotwendig = true},
        {.FeldName = "EFG_Einsatzstelle_IDbis", .AnzeigeName = "ID bis", .Datentyp = i, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "EFG_Einsatzstelle_km", .AnzeigeName = "km", .Datentyp = r},
        {.FeldName = "EFG_Einsatzstelle_Minuten", .AnzeigeName = "Minuten", .Datentyp = i},
        {.FeldName = "EFG_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
    });
}

// Describes the header of a rental order; its positions are in MIETLINE, joined through MIH_ID.
// The header carries its own name, contact and address fields for the customer next to
// MIH_Kunde_ID. The name must be given but the ID need not, so an order can be entered for
// somebody without a linked contact, and code must not count on the ID being filled.
void FeldRecs_MIETHEAD(TFeldRecErzeuger& e)
{
    // Links in this table mostly use readable names instead of IDs: places go to ES_Name, contact
    // person, driver and guide share MAB_Kurzname, and both vehicle fields share
    // FZG_KurzBezeichnung. Labels repeat as well: Festnetz, Mobil and E-Mail occur for private and
    // job, Adresse, PLZ and Ort for the customer and the invoice. Only FeldName tells such entries
    // apart. Each of the three partner payments has the same four fields, and one flag closes them
    // all, so a fourth payment needs four more entries.
    e.TabelleHinzufuegen("MIETHEAD", {
        {.FeldName = "MIH_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "MIH_Start_Zeit", .AnzeigeName = "Start Zeit", .Feldlaenge = 20},
        {.FeldName = "MIH_Start_Ort", .AnzeigeName = "Start Ort", .Feldlaenge = 50, .ForeignKeyTo = "ES_Name"},
        {.FeldName = "MIH_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "MIH_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "MIH_Tour_Typ", .AnzeigeName = "Tour Typ", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "MIH_Aufgabe", .AnzeigeName = "Aufgabe", .Feldlaenge = 50},
        {.FeldName = "MIH_Standardtour", .AnzeigeName = "Standard-Tour", .Feldlaenge = 80},
        {.FeldName = "MIH_RECHNUNGSID", .AnzeigeName = "Rechnungs-ID", .Datentyp = i, .ForeignKeyTo = "DRH_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "MIH_Start_Datum_Zahl", .AnzeigeName = "Start Dat Z", .Datentyp = i},
        {.FeldName = "MIH_Info", .AnzeigeName = "Info", .Feldlaenge = 500},
        {.FeldName = "MIH_Ziel_Datum_Zahl", .AnzeigeName = "Ziel Dat Z", .Datentyp = i},
        {.FeldName = "MIH_Ziel_Zeit", .AnzeigeName = "Ziel Zeit", .Feldlaenge = 20},
        {.FeldName = "MIH_Ziel_Ort", .AnzeigeName = "Ziel Ort", .Feldlaenge = 50, .ForeignKeyTo = "ES_Name"},
        {.FeldName = "MIH_Ansprechpartner", .AnzeigeName = "Ansprechpartner", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "MIH_Reihenfolge", .AnzeigeName = "Reihenf.", .Datentyp = i},
        {.FeldName = "MIH_Fahrer", .AnzeigeName = "Fahrer", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "MIH_Guide", .AnzeigeName = "Guide ", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "MIH_Fahrzeug_Zug", .AnzeigeName = "Fahrzeug", .Feldlaenge = 30, .ForeignKeyTo = "FZG_KurzBezeichnung"},
        {.FeldName = "MIH_Fahrzeug_Trailer", .AnzeigeName = "Trailer", .Feldlaenge = 30, .ForeignKeyTo = "FZG_KurzBezeichnung"},
        {.FeldName = "MIH_Abhol_ID", .AnzeigeName = "Abhol ID", .Datentyp = i, .NurAnzeigeSuchbar = true},
        {.FeldName = "MIH_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIH_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MIH_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIH_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MIH_Objekt_Kurztext", .AnzeigeName = "Objekte", .Feldlaenge = 300, .NurAnzeige = true},
        {.FeldName = "MIH_Anzahl_Fuhren", .AnzeigeName = "Fuhren", .Datentyp = i, .NurAnzeigeSuchbar = true},
        {.FeldName = "MIH_Preis_Objekte", .AnzeigeName = "Preis Objekte", .Datentyp = r},
        {.FeldName = "MIH_Preis_Logistik", .AnzeigeName = "Preis Logistik", .Datentyp = r},
        {.FeldName = "MIH_Preis_Kaution", .AnzeigeName = "Kaution", .Datentyp = r},
        {.FeldName = "MIH_Preis_Aufpreis", .AnzeigeName = "Preis Aufpreis", .Datentyp = r},
        {.FeldName = "MIH_AufpreisText", .AnzeigeName = "Aufpreistext", .Feldlaenge = 30},
        {.FeldName = "MIH_Anzahl_Fuhren_vereinbart", .AnzeigeName = "Fuhren vereinbart", .Datentyp = i},
        {.FeldName = "MIH_Kunde_ID", .AnzeigeName = "Kd-Nr", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "MIH_Kunde_KundeEigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "MIH_Kunde_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 20},
        {.FeldName = "MIH_Kunde_Vorname", .AnzeigeName = "Vorname", .Feldlaenge = 50},
        {.FeldName = "MIH_Kunde_Name", .AnzeigeName = "Name", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "MIH_Kunde_Festnetz", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_Mobil", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_EMail", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_Festnetz_Job", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_Mobil_Job", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_EMail_Job", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "MIH_Kunde_Info", .AnzeigeName = "Kunden Info", .Feldlaenge = 200},
        {.FeldName = "MIH_Kunde_RgAnrede", .AnzeigeName = "Rg-Anrede", .Feldlaenge = 30},
        {.FeldName = "MIH_Kunde_RgName1", .AnzeigeName = "Rg-Name", .Feldlaenge = 80},
        {.FeldName = "MIH_Kunde_RgName2", .AnzeigeName = "Rg-Name 2", .Feldlaenge = 80},
        {.FeldName = "MIH_Kunde_Adresse1", .AnzeigeName = "Adresse", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "MIH_Kunde_Ort", .AnzeigeName = "Ort", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_Land", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "MIH_Kunde_RgAdresse1", .AnzeigeName = "Adresse", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_RgAdresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_RgPLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "MIH_Kunde_RgOrt", .AnzeigeName = "Ort", .Feldlaenge = 120},
        {.FeldName = "MIH_Kunde_RgLand", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "MIH_Partner", .AnzeigeName = "Partner", .Feldlaenge = 30},
        {.FeldName = "MIH_Partner_Ausfuehrung", .AnzeigeName = "Partner Ausführung", .Feldlaenge = 30},
        {.FeldName = "MIH_Partner_Zahlung1_Richtung", .AnzeigeName = "Partner Zahlung 1 Richtung", .Feldlaenge = 30},
        {.FeldName = "MIH_Partner_Zahlung1_Betrag", .AnzeigeName = "Partner Zahlung 1 Betrag", .Datentyp = r},
        {.FeldName = "MIH_Partner_Zahlung1_Zustand", .AnzeigeName = "Partner Zahlung 1 Zustand", .Feldlaenge = 50},
        {.FeldName = "MIH_Partner_Zahlung1_Bemerkung", .AnzeigeName = "Partner Zahlung 1 Bemerkung", .Feldlaenge = 100},
        {.FeldName = "MIH_Partner_Zahlung2_Richtung", .AnzeigeName = "Partner Zahlung 2 Richtung", .Feldlaenge = 30},
        {.FeldName = "MIH_Partner_Zahlung2_Betrag", .AnzeigeName = "Partner Zahlung 2 Betrag", .Datentyp = r},
        {.FeldName = "MIH_Partner_Zahlung2_Zustand", .AnzeigeName = "Partner Zahlung 2 Zustand", .Feldlaenge = 50},
        {.FeldName = "MIH_Partner_Zahlung2_Bemerkung", .AnzeigeName = "Partner Zahlung 2 Bemerkung", .Feldlaenge = 100},
        {.FeldName = "MIH_Partner_Zahlung3_Richtung", .AnzeigeName = "Partner Zahlung 3 Richtung", .Feldlaenge = 30},
        {.FeldName = "MIH_Partner_Zahlung3_Betrag", .AnzeigeName = "Partner Zahlung 3 Betrag", .Datentyp = r},
        {.FeldName = "MIH_Partner_Zahlung3_Zustand", .AnzeigeName = "Partner Zahlung 3 Zustand", .Feldlaenge = 50},
        {.FeldName = "MIH_Partner_Zahlung3_Bemerkung", .AnzeigeName = "Partner Zahlung 3 Bemerkung", .Feldlaenge = 100},
        {.FeldName = "MIH_Partner_Zahlungen_Erledigt", .AnzeigeName = "Zahlungen erledigt", .Datentyp = b, .BoolDisplay = "ja;nein"},
    });
}

// Describes the positions of a rental order, each naming one rental object and a quantity. The
// change stamps are kept per position, so an edit to one line can be told from an edit to the
// header, which has stamps of its own.
void FeldRecs_MIETLINE(TFeldRecErzeuger& e)
{
    // The key is the order ID plus a line number: order 120 with three positions has the keys
    // (120, 1) to (120, 3), and the line number alone identifies nothing. Object and quantity are
    // required, but the price line is not, so readers must cope with a position that names none.
    // Quantities of additional objects sit together in one text field of 4000 characters and
    // serial numbers in one of 200, not in rows of their own, which caps how much a position can
    // hold.
    e.TabelleHinzufuegen("MIETLINE", {
        {.FeldName = "MIL_Head_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MIH_ID", .AngabeNotwendig = true},
        {.FeldName = "MIL_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "MIL_Preislinie_Text", .AnzeigeName = "Preislinie", .Feldlaenge = 30, .ForeignKeyTo = "MPL_Text"},
        {.FeldName = "MIL_Objekt_ID", .AnzeigeName = "Objekt ID", .Datentyp = i, .ForeignKeyTo = "MIO_ID", .AngabeNotwendig = true},
        {.FeldName = "MIL_Bemerkung", .AnzeigeName = "Bemerkung", .Feldlaenge = 50},
        {.FeldName = "MIL_ZusatzObjektMengen", .AnzeigeName = "Zusatzobjekt-Mengen", .Feldlaenge = 4000},
        {.FeldName = "MIL_Anzahl", .AnzeigeName = "Anzahl", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MIL_Preis1Variabel", .AnzeigeName = "Sonderpreis/1", .Datentyp = r},
        {.FeldName = "MIL_Seriennummern", .AnzeigeName = "Seriennummern", .Feldlaenge = 200},
        {.FeldName = "MIL_Anzahl_nicht_verwendet", .AnzeigeName = "Anzahl ungenutzt", .Datentyp = i},
        {.FeldName = "MIL_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIL_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MIL_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIL_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Describes the rental objects and also their groups, which live in the same table: MIO_Gruppe
// marks a row as a group and MIO_In_GruppeID puts a row into one. Code that counts or lists
// objects has to look at the flag, or it takes groups for objects.
void FeldRecs_MIETOBJEKT(TFeldRecErzeuger& e)
{
    // Besides the long name a short one of at most 10 characters is required, so a longer name
    // cannot simply be copied into it. Space consumption must be given too, whereas the quantity
    // may stay empty. The flags give a BoolDisplay whose second half is empty, as in "inaktiv;",
    // so one of the two states shows no text and a list stays quiet for it. The eight detail
    // fields are equal in length and all optional; their labels are just numbered.
    e.TabelleHinzufuegen("MIETOBJEKT", {
        {.FeldName = "MIO_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "MIO_In_GruppeID", .AnzeigeName = "in Gruppe", .Datentyp = i},
        {.FeldName = "MIO_Bezeichnung", .AnzeigeName = "Bezeichnung", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "MIO_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "MIO_Gruppe", .AnzeigeName = "Gruppe", .Datentyp = b, .BoolDisplay = "Gruppe;"},
        {.FeldName = "MIO_Kennzeichen", .AnzeigeName = "Kennzeichen", .Feldlaenge = 50},
        {.FeldName = "MIO_Kurztext", .AnzeigeName = "Kurzbezeichnung", .Feldlaenge = 10, .AngabeNotwendig = true},
        {.FeldName = "MIO_Anzahl", .AnzeigeName = "Anzahl (aktiv)", .Datentyp = i},
        {.FeldName = "MIO_Platzverbrauch", .AnzeigeName = "Platzverbrauch", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MIO_Preislinie", .AnzeigeName = "Preislinie", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail1", .AnzeigeName = "Detail 1", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail2", .AnzeigeName = "Detail 2", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail3", .AnzeigeName = "Detail 3", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail4", .AnzeigeName = "Detail 4", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail5", .AnzeigeName = "Detail 5", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail6", .AnzeigeName = "Detail 6", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail7", .AnzeigeName = "Detail 7", .Feldlaenge = 50},
        {.FeldName = "MIO_Detail8", .AnzeigeName = "Detail 8", .Feldlaenge = 50},
        {.FeldName = "MIO_Standardobjekt", .AnzeigeName = "Standard", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "MIO_Koop_MengeNichtSenden", .AnzeigeName = "Verfügbare Menge nicht senden/zeigen", .Datentyp = b, .BoolDisplay = "nicht senden;"},
        {.FeldName = "MIO_InBlankoAuftrag", .AnzeigeName = "In Blanko-Mietauftrag", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "MIO_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIO_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MIO_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MIO_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Tracks single pieces of a rental object by serial number, with the repair state of each piece.
// An object with a quantity of 5 can thus have five rows here, each set inactive or marked for
// repair without touching the others.
void FeldRecs_MIETOBJEKTSERNR(TFeldRecErzeuger& e)
{
    // The key joins the object ID with MOS_ID, not with a serial number. Both the own number and
    // the manufacturer's number are optional and may be changed later without breaking the key.
    // The appointment and the start of rental use are typed i like other day values in these
    // tables, not dt. The repair history is one text of 200 characters, so long histories run into
    // that limit.
    e.TabelleHinzufuegen("MIETOBJEKTSERNR", {
        {.FeldName = "MOS_MIO_ID", .AnzeigeName = "Mietobjekt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MIO_ID", .AngabeNotwendig = true},
        {.FeldName = "MOS_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "MOS_Nr", .AnzeigeName = "Eigene Seriennummer", .Feldlaenge = 30},
        {.FeldName = "MOS_Merkmal", .AnzeigeName = "Hersteller-Seriennummer", .Feldlaenge = 50},
        {.FeldName = "MOS_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "MOS_Reparieren", .AnzeigeName = "Reparieren", .Datentyp = b, .BoolDisplay = "!!!;"},
        {.FeldName = "MOS_Termin", .AnzeigeName = "Termin", .Datentyp = i},
        {.FeldName = "MOS_ImVerleihSeit", .AnzeigeName = "Im Verleih seit", .Datentyp = i},
        {.FeldName = "MOS_Reparaturen", .AnzeigeName = "Reparaturen", .Feldlaenge = 200},
    });
}

// Lists which further objects go along with a rental object, and how many of them.
void FeldRecs_MIETOBJEKTZUSATZOBJEKTE(TFeldRecErzeuger& e)
{
    // Both halves of the key are object IDs: (5, 8) with quantity 2 means that object 5 brings two
    // of object 8. The pair can occur once, so a larger amount is a change of the quantity and not
    // a second row. The additional object is required and at the same time display-only, so its
    // value has to be supplied by something other than typing into that field.
    e.TabelleHinzufuegen("MIETOBJEKTZUSATZOBJEKTE", {
        {.FeldName = "MZO_MIO_ID", .AnzeigeName = "Mietobjekt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MIO_ID", .AngabeNotwendig = true},
        {.FeldName = "MZO_Zusatz_MIO_ID", .AnzeigeName = "Zusatzobjekt", .Datentyp = i, .PrimaryKey = true, .AngabeNotwendig = true, .NurAnzeige = true},
        {.FeldName = "MZO_Anzahl", .AnzeigeName = "Anzahl", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MZO_AnzahlProAuftrag", .AnzeigeName = "pro", .Datentyp = b, .BoolDisplay = "Objekt;Auftrag"},
    });
}

// Lets a rental object use a different price line on a particular standard tour.
void FeldRecs_MIETOBJEKTZUSATZPL(TFeldRecErzeuger& e)
{
    // The tour is part of the key as text, not as a number, so one object has at most one row per
    // tour and the spelling must match the tour exactly. The price line may stay empty, which
    // allows a row that does no more than set the logistics flag. Keep MZP_PL at 30 characters,
    // the length of MPL_Text, so that each price line name fits.
    e.TabelleHinzufuegen("MIETOBJEKTZUSATZPL", {
        {.FeldName = "MZP_MIO_ID", .AnzeigeName = "Mietobjekt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MIO_ID", .AngabeNotwendig = true},
        {.FeldName = "MZP_Standardtour", .AnzeigeName = "Standardtour", .Feldlaenge = 80, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "MZP_PL", .AnzeigeName = "Preislinie", .Feldlaenge = 30},
        {.FeldName = "MZP_KeinLogisikBetrag", .AnzeigeName = "Kein Logistik-Betrag", .Datentyp = b, .BoolDisplay = "ja;"},
    });
}

// Describes the price lines themselves; the prices are in MIETPREISLINIENDETAILS and the
// surcharges by place in MIETPREISLINIENAUFPREISORT, both tied to MPL_Text.
void FeldRecs_MIETPREISLINIEN(TFeldRecErzeuger& e)
{
    // The name is the key, with no number behind it. Order positions, price details and surcharges
    // all store this text, so renaming a price line touches each of those tables, and a change to
    // the length of 30 has to be made in all of them. The tax rate is required and linked by its
    // designation, again a text.
    e.TabelleHinzufuegen("MIETPREISLINIEN", {
        {.FeldName = "MPL_Text", .AnzeigeName = "Preislinie", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "MPL_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "MPL_UStBezeichnung", .AnzeigeName = "USt", .Feldlaenge = 30, .ForeignKeyTo = "UST_Bezeichnung", .AngabeNotwendig = true},
        {.FeldName = "MPL_Festpreis", .AnzeigeName = "Festpreis", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "MPL_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MPL_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MPL_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MPL_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Holds the actual prices of a price line, graded by validity, unit and the amount from which a
// price applies.
void FeldRecs_MIETPREISLINIENDETAILS(TFeldRecErzeuger& e)
{
    // The key is price line plus line number, with no date or unit in it. Several rows may
    // therefore start on the same day, for instance one from 1 unit and one from 3 units, and
    // nothing in the key stops two rows from overlapping; whoever picks a price must allow for
    // more than one match. The start date is required and the end date is not, so an empty end has
    // to be handled. The price itself is required, the deduction for unused objects optional.
    e.TabelleHinzufuegen("MIETPREISLINIENDETAILS", {
        {.FeldName = "MPLdetails_Text", .AnzeigeName = "Preislinie", .Feldlaenge = 30, .PrimaryKey = true, .ForeignKeyTo = "MPL_Text", .AngabeNotwendig = true},
        {.FeldName = "MPLdetails_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "MPLdetails_AbDatum", .AnzeigeName = "gültig ab", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MPLdetails_BisDatum", .AnzeigeName = "gültig bis", .Datentyp = i},
        {.FeldName = "MPLdetails_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20, .AngabeNotwendig = true},
        {.FeldName = "MPLdetails_ab_Einheit", .AnzeigeName = "ab", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MPLdetails_Preis", .AnzeigeName = "Preis", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "MPLdetails_AbMietbeginn", .AnzeigeName = "ab Mietbeginn", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "MPLdetails_Wochentage", .AnzeigeName = "Wochentage", .Feldlaenge = 26},
        {.FeldName = "MPLdetails_Abzug_Ungenutzt", .AnzeigeName = "Abzug ungenutzt", .Datentyp = r},
        {.FeldName = "MPLaufpreis_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MPLaufpreis_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Adds surcharges to a price line depending on the place, with validity dates as in the price
// details.
void FeldRecs_MIETPREISLINIENAUFPREISORT(TFeldRecErzeuger& e)
{
    // The place is linked by ES_ID, unlike in the order header, which stores ES_Name. To match an
    // order with a surcharge, the name must first be resolved to the ID through EINSATZSTELLEN.
    // The line number completes the key, so one place can appear several times, for example with
    // one surcharge per season. MPLaufpreis_NurStartOrt narrows a row to orders that begin at the
    // place.
    e.TabelleHinzufuegen("MIETPREISLINIENAUFPREISORT", {
        {.FeldName = "MPLaufpreis_Text", .AnzeigeName = "Preislinie", .Feldlaenge = 30, .PrimaryKey = true, .ForeignKeyTo = "MPL_Text", .AngabeNotwendig = true},
        {.FeldName = "MPLaufpreis_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "MPLaufpreis_OrtID", .AnzeigeName = "Ort ID", .Datentyp = i, .ForeignKeyTo = "ES_ID", .AngabeNotwendig = true},
        {.FeldName = "MPLaufpreis_AbDatum", .AnzeigeName = "gültig ab", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "MPLaufpreis_BisDatum", .AnzeigeName = "gültig bis", .Datentyp = i},
        {.FeldName = "MPLaufpreis_Preis", .AnzeigeName = "Preis", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "MPLaufpreis_NurStartOrt", .AnzeigeName = "Nur falls Startort", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "MPLaufpreis_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MPLaufpreis_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

} // namespace korv
