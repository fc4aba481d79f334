// Dictionary entries of quotes and workshop orders with their labour and material lines.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Describes the quote and workshop order tables to the data dictionary. Each function passes one
// table name and a list of field records to TabelleHinzufuegen on the given TFeldRecErzeuger, and
// keeps no state of its own. The tables form two parallel groups, a header with labour lines and
// material lines, with ANG prefixes for quotes and WSA prefixes for orders. They are tied together
// only by field names written as strings in ForeignKeyTo, so the compiler does not notice a
// misspelt or outdated reference.
void FeldRecs_ANGEBOT(TFeldRecErzeuger& e)
{
    // Designated initialisers must follow the declaration order of the record's members, so a new
    // attribute has to keep the sequence used here; members left out take their defaults. Entries
    // that name no Datentyp give a Feldlaenge instead, and those that name one give no length.
    // Captions repeat within the table: "Nr" labels both ANG_Objekt_ID and ANG_Kunde_ID, and
    // "Festnetz" labels both the plain and the _Job number. Only FeldName tells such columns
    // apart, so a lookup by AnzeigeName would be ambiguous.
    e.TabelleHinzufuegen("ANGEBOT", {
        {.FeldName = "ANG_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "ANG_EigeneNr", .AnzeigeName = "Eigene Angebots-Nr", .Feldlaenge = 30},
        {.FeldName = "ANG_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ANG_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50},
        {.FeldName = "ANG_Ueberschrift", .AnzeigeName = "Überschrift", .Feldlaenge = 50},
        {.FeldName = "ANG_Annehmer", .AnzeigeName = "Annehmer", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "ANG_MitarbeiterZustaendig", .AnzeigeName = "Zuständig", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "ANG_Inhalt", .AnzeigeName = "Inhalt", .Feldlaenge = 120},
        {.FeldName = "ANG_ErledigenBis_DT", .AnzeigeName = "Erledigen bis", .Datentyp = i},
        {.FeldName = "ANG_StatusKunde", .AnzeigeName = "Status Kunde", .Feldlaenge = 30},
        {.FeldName = "ANG_TextAnnahme", .AnzeigeName = "Text Annahme", .Feldlaenge = 200},
        {.FeldName = "ANG_TextVerlauf", .AnzeigeName = "Text Verlauf", .Feldlaenge = 300},
        {.FeldName = "ANG_BasisStundenlohnBrutto", .AnzeigeName = "Basis Stundenlohn Brutto", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "ANG_Arbeiten_UStProzent", .AnzeigeName = "Arbeitslohn USt%", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "ANG_Arbeiten_UStBezeichnung", .AnzeigeName = "Arbeitslohn USt Bezeichnung", .Feldlaenge = 30},
        {.FeldName = "ANG_Objekt_ID", .AnzeigeName = "Nr", .Datentyp = i, .ForeignKeyTo = "WSO_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "ANG_Objekt_Bauart1", .AnzeigeName = "Bauart 1", .Feldlaenge = 30},
        {.FeldName = "ANG_Objekt_Bauart2", .AnzeigeName = "Bauart 2", .Feldlaenge = 30},
        {.FeldName = "ANG_Objekt_Bauart3", .AnzeigeName = "Bauart 3", .Feldlaenge = 20},
        {.FeldName = "ANG_Objekt_Marke", .AnzeigeName = "Marke", .Feldlaenge = 30},
        {.FeldName = "ANG_Objekt_Modell", .AnzeigeName = "Modell", .Feldlaenge = 30},
        {.FeldName = "ANG_Objekt_Farbe", .AnzeigeName = "Farbe", .Feldlaenge = 30},
        {.FeldName = "ANG_Kunde_ID", .AnzeigeName = "Nr", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "ANG_KundeEigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "ANG_Kunde_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 20},
        {.FeldName = "ANG_Kunde_Vorname", .AnzeigeName = "Vorname", .Feldlaenge = 50},
        {.FeldName = "ANG_Kunde_Name", .AnzeigeName = "Name", .Feldlaenge = 80},
        {.FeldName = "ANG_Kunde_Festnetz", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_Mobil", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_EMail", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_Festnetz_Job", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_Mobil_Job", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_EMail_Job", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "ANG_Kunde_Info", .AnzeigeName = "Kunden Info", .Feldlaenge = 200},
        {.FeldName = "ANG_Kunde_RgAnrede", .AnzeigeName = "Rg-Anrede", .Feldlaenge = 30},
        {.FeldName = "ANG_Kunde_RgName1", .AnzeigeName = "Rg-Name", .Feldlaenge = 80},
        {.FeldName = "ANG_Kunde_RgName2", .AnzeigeName = "Rg-Name 2", .Feldlaenge = 80},
        {.FeldName = "ANG_Kunde_RgAdresse1", .AnzeigeName = "Rg-Adresse", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_RgAdresse2", .AnzeigeName = "Rg-Adresse 2", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_RgPLZ", .AnzeigeName = "Rg-PLZ", .Feldlaenge = 9},
        {.FeldName = "ANG_Kunde_RgOrt", .AnzeigeName = "Rg-Ort", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_RgLand", .AnzeigeName = "Rg-Land", .Feldlaenge = 50},
        {.FeldName = "ANG_Kunde_Adresse1", .AnzeigeName = "Adresse", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "ANG_Kunde_Ort", .AnzeigeName = "Ort", .Feldlaenge = 120},
        {.FeldName = "ANG_Kunde_Land", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "ANG_AuftragsID", .AnzeigeName = "Auftrags-ID", .Datentyp = i, .ForeignKeyTo = "WSA_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "ANG_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ANG_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "ANG_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ANG_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "ANG_LetzterDruck", .AnzeigeName = "Letzter Druck", .Datentyp = dt, .NurAnzeige = true},
    });
}

// Labour lines of a quote. They carry no tax or hourly wage column of their own; those values sit
// once in the header, in ANG_Arbeiten_UStProzent and ANG_BasisStundenlohnBrutto, so one quote has
// a single labour tax rate for all its labour lines. What varies per line is the time, the
// Hebesatz and the Festpreis. AUFTRAGARBEITEN repeats these columns under its own prefix, so a
// column added here probably needs its counterpart there if the two are to stay parallel.
void FeldRecs_ANGEBOTARBEITEN(TFeldRecErzeuger& e)
{
    // Two entries are marked PrimaryKey, so a line is identified by the pair of parent ID and line
    // number: quote 7 can have lines (7, 1) and (7, 2), and quote 8 can use line number 1 again.
    // Despite its name, ANGA_AuftragID refers to ANG_ID, the key of the quote, and not to an
    // order. The parent ID is also marked AngabeNotwendig, while ANGA_Zeile is not.
    e.TabelleHinzufuegen("ANGEBOTARBEITEN", {
        {.FeldName = "ANGA_AuftragID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ANG_ID", .AngabeNotwendig = true},
        {.FeldName = "ANGA_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ANGA_Ebene1", .AnzeigeName = "Ebene 1", .Feldlaenge = 80},
        {.FeldName = "ANGA_Ebene2", .AnzeigeName = "Ebene 2", .Feldlaenge = 80},
        {.FeldName = "ANGA_Ebene3", .AnzeigeName = "Ebene 3", .Feldlaenge = 80},
        {.FeldName = "ANGA_Text", .AnzeigeName = "Text", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "ANGA_Sekunden", .AnzeigeName = "Sekunden", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "ANGA_Hebesatz", .AnzeigeName = "Hebesatz %", .Datentyp = i},
        {.FeldName = "ANGA_Festpreis", .AnzeigeName = "Festpreis", .Datentyp = r},
        {.FeldName = "ANGA_InfoBeachten", .AnzeigeName = "Info beachten", .Datentyp = b, .BoolDisplay = "Info beachten"},
    });
}

// Material lines of a quote. In contrast to labour, tax is kept per line, as a name and a
// percentage, so two lines of the same quote can hold different rates, for example 19 on one and 7
// on the next. The line also has its own text, unit and gross price columns beside the article
// reference, so these values exist separately from the article record that ANGM_ArtikelID points
// to.
void FeldRecs_ANGEBOTMATERIAL(TFeldRecErzeuger& e)
{
    // ANGM_Text1, ANGM_Menge and ANGM_USt_Bezeichnung are marked as required, but ANGM_ArtikelID
    // is not, so these entries do not demand an article for a line. The tax reference goes through
    // a text column, UST_Bezeichnung, rather than a numeric ID; the percentage next to it is
    // marked NurAnzeige. As with labour, the key is the pair of ANGM_AuftragID and ANGM_Zeile, and
    // the first of these holds an ANG_ID.
    e.TabelleHinzufuegen("ANGEBOTMATERIAL", {
        {.FeldName = "ANGM_AuftragID", .AnzeigeName = "Angebot ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ANG_ID", .AngabeNotwendig = true},
        {.FeldName = "ANGM_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ANGM_Text1", .AnzeigeName = "Text1", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ANGM_Text2", .AnzeigeName = "Text2", .Feldlaenge = 50},
        {.FeldName = "ANGM_Text3", .AnzeigeName = "Text3", .Feldlaenge = 50},
        {.FeldName = "ANGM_InfoIntern", .AnzeigeName = "Info intern", .Feldlaenge = 80},
        {.FeldName = "ANGM_Artikel_SerNr", .AnzeigeName = "Serien-Nr", .Feldlaenge = 50},
        {.FeldName = "ANGM_ArtikelID", .AnzeigeName = "Artikel ID", .Datentyp = i, .ForeignKeyTo = "ART_ID", .NurAnzeige = true},
        {.FeldName = "ANGM_Menge", .AnzeigeName = "Menge", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "ANGM_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20},
        {.FeldName = "ANGM_USt_Bezeichnung", .AnzeigeName = "USt Name", .Feldlaenge = 30, .ForeignKeyTo = "UST_Bezeichnung", .AngabeNotwendig = true},
        {.FeldName = "ANGM_USt_USt_ProzentZahl", .AnzeigeName = "USt %", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "ANGM_Brutto_1Einheit", .AnzeigeName = "Brutto/1", .Datentyp = r},
        {.FeldName = "ANGM_Aufpreistext", .AnzeigeName = "Aufpreis-Text", .Feldlaenge = 30},
        {.FeldName = "ANGM_AufpreisTyp", .AnzeigeName = "Aufpreistyp", .Feldlaenge = 30},
        {.FeldName = "ANGM_Brutto_Aufpreis", .AnzeigeName = "Aufpreis Brutto", .Datentyp = r},
    });
}

// Header of a workshop order. The object and customer columns match those of ANGEBOT in suffix,
// caption and length, from Objekt_ID to Kunde_Land, so a length changed in one table should be
// changed in the other or a text that fits the quote may not fit the order. Not all names outside
// that block line up: ANG_EigeneNr corresponds to WSA_EigeneAuftragsNr and ANG_LetzterDruck to
// WSA_LetzterDruck_DT, so swapping the prefix alone does not find every counterpart.
void FeldRecs_AUFTRAG(TFeldRecErzeuger& e)
{
    // Quote and order refer to each other: WSA_AngebotsID names ANG_ID, and ANG_AuftragsID names
    // WSA_ID. Neither is marked as required, so either record can be described without the other.
    // Renaming WSA_ID also means changing the strings in ANGEBOT, AUFTRAGARBEITEN and
    // AUFTRAGMATERIAL. A _DT suffix does not settle the type: WSA_ErledigenBis_DT is entered as i,
    // whereas WSA_created_DT is dt, so go by Datentyp. The semicolon in the BoolDisplay texts
    // belongs to the string that is handed over.
    e.TabelleHinzufuegen("AUFTRAG", {
        {.FeldName = "WSA_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_EigeneAuftragsNr", .AnzeigeName = "Eigene Auftrags-Nr", .Feldlaenge = 30},
        {.FeldName = "WSA_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "WSA_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50},
        {.FeldName = "WSA_Prio", .AnzeigeName = "Priorität", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "WSA_Aufgabe", .AnzeigeName = "Aufgabe", .Feldlaenge = 50},
        {.FeldName = "WSA_Annehmer", .AnzeigeName = "Annehmer", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "WSA_MitarbeiterZustaendig", .AnzeigeName = "Zuständig", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "WSA_Berechner", .AnzeigeName = "Berechnet", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "WSA_Typ", .AnzeigeName = "Typ", .Feldlaenge = 30},
        {.FeldName = "WSA_ErledigenBis_DT", .AnzeigeName = "Erledigen bis", .Datentyp = i},
        {.FeldName = "WSA_TerminNichtFestVereinbart", .AnzeigeName = "Termin nicht fest", .Datentyp = b, .BoolDisplay = "nicht fest vereinbart;"},
        {.FeldName = "WSA_KundeWeissBescheid", .AnzeigeName = "Kunde informiert", .Datentyp = b, .BoolDisplay = "Ja;"},
        {.FeldName = "WSA_AnrufenWennFertig", .AnzeigeName = "Anrufen, wenn fertig", .Datentyp = b, .BoolDisplay = "Ja;"},
        {.FeldName = "WSA_IstKVA", .AnzeigeName = "KVA", .Datentyp = b, .BoolDisplay = "Ja;"},
        {.FeldName = "WSA_ErledigenBis_Zeit", .AnzeigeName = "Zeit", .Feldlaenge = 20},
        {.FeldName = "WSA_TextAnnahme", .AnzeigeName = "Text Annahme", .Feldlaenge = 200},
        {.FeldName = "WSA_TextVerlauf", .AnzeigeName = "Text Verlauf", .Feldlaenge = 300},
        {.FeldName = "WSA_BasisStundenlohnBrutto", .AnzeigeName = "Basis Stundenlohn Brutto", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "WSA_Arbeiten_UStProzent", .AnzeigeName = "Arbeitslohn USt%", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "WSA_Arbeiten_UStBezeichnung", .AnzeigeName = "Arbeitslohn USt Bezeichnung", .Feldlaenge = 30},
        {.FeldName = "WSA_Objekt_ID", .AnzeigeName = "Nr", .Datentyp = i, .ForeignKeyTo = "WSO_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_Objekt_Bauart1", .AnzeigeName = "Bauart 1", .Feldlaenge = 30},
        {.FeldName = "WSA_Objekt_Bauart2", .AnzeigeName = "Bauart 2", .Feldlaenge = 30},
        {.FeldName = "WSA_Objekt_Bauart3", .AnzeigeName = "Bauart 3", .Feldlaenge = 20},
        {.FeldName = "WSA_Objekt_Marke", .AnzeigeName = "Marke", .Feldlaenge = 30},
        {.FeldName = "WSA_Objekt_Modell", .AnzeigeName = "Modell", .Feldlaenge = 30},
        {.FeldName = "WSA_Objekt_Farbe", .AnzeigeName = "Farbe", .Feldlaenge = 30},
        {.FeldName = "WSA_Kunde_ID", .AnzeigeName = "Nr", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_KundeEigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "WSA_Kunde_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 20},
        {.FeldName = "WSA_Kunde_Vorname", .AnzeigeName = "Vorname", .Feldlaenge = 50},
        {.FeldName = "WSA_Kunde_Name", .AnzeigeName = "Name", .Feldlaenge = 80},
        {.FeldName = "WSA_Kunde_Festnetz", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_Mobil", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_EMail", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_Festnetz_Job", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_Mobil_Job", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_EMail_Job", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "WSA_Kunde_Info", .AnzeigeName = "Kunden Info", .Feldlaenge = 200},
        {.FeldName = "WSA_Kunde_RgAnrede", .AnzeigeName = "Rg-Anrede", .Feldlaenge = 30},
        {.FeldName = "WSA_Kunde_RgName1", .AnzeigeName = "Rg-Name", .Feldlaenge = 80},
        {.FeldName = "WSA_Kunde_RgName2", .AnzeigeName = "Rg-Name 2", .Feldlaenge = 80},
        {.FeldName = "WSA_Kunde_RgAdresse1", .AnzeigeName = "Rg-Adresse", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_RgAdresse2", .AnzeigeName = "Rg-Adresse 2", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_RgPLZ", .AnzeigeName = "Rg-PLZ", .Feldlaenge = 9},
        {.FeldName = "WSA_Kunde_RgOrt", .AnzeigeName = "Rg-Ort", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_RgLand", .AnzeigeName = "Rg-Land", .Feldlaenge = 50},
        {.FeldName = "WSA_Kunde_Adresse1", .AnzeigeName = "Adresse", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "WSA_Kunde_Ort", .AnzeigeName = "Ort", .Feldlaenge = 120},
        {.FeldName = "WSA_Kunde_Land", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "WSA_AngebotsID", .AnzeigeName = "Angebots-ID", .Datentyp = i, .ForeignKeyTo = "ANG_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_RechnungsID", .AnzeigeName = "Rechnungs-ID", .Datentyp = i, .ForeignKeyTo = "DRH_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_KassenbonID", .AnzeigeName = "Kassenbon-ID", .Datentyp = i, .ForeignKeyTo = "KSH_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "WSA_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "WSA_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "WSA_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "WSA_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "WSA_LetzterDruck_DT", .AnzeigeName = "Letzter Druck", .Datentyp = dt, .NurAnzeige = true},
    });
}

// Labour lines of an order, with the columns of ANGEBOTARBEITEN under the WSAA prefix plus one
// more, WSAA_Erledigt, which records completion line by line. A quote line has no such column, so
// anything that carries lines from one table to the other must treat it separately. Tax rate and
// base wage again come from the header, here WSA_Arbeiten_UStProzent and
// WSA_BasisStundenlohnBrutto.
void FeldRecs_AUFTRAGARBEITEN(TFeldRecErzeuger& e)
{
    e.TabelleHinzufuegen("AUFTRAGARBEITEN", {
        {.FeldName = "WSAA_AuftragID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "WSA_ID", .AngabeNotwendig = true},
        {.FeldName = "WSAA_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAA_Ebene1", .AnzeigeName = "Ebene 1", .Feldlaenge = 80},
        {.FeldName = "WSAA_Ebene2", .AnzeigeName = "Ebene 2", .Feldlaenge = 80},
        {.FeldName = "WSAA_Ebene3", .AnzeigeName = "Ebene 3", .Feldlaenge = 80},
        {.FeldName = "WSAA_Text", .AnzeigeName = "Text", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "WSAA_Sekunden", .AnzeigeName = "Sekunden", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "WSAA_Hebesatz", .AnzeigeName = "Hebesatz %", .Datentyp = i},
        {.FeldName = "WSAA_Festpreis", .AnzeigeName = "Festpreis", .Datentyp = r},
        {.FeldName = "WSAA_InfoBeachten", .AnzeigeName = "Info beachten", .Datentyp = b, .BoolDisplay = "Info beachten"},
        {.FeldName = "WSAA_Erledigt", .AnzeigeName = "Erledigt", .Datentyp = b, .BoolDisplay = "erledigt"},
    });
}

// Material lines of an order. They mirror ANGEBOTMATERIAL except for WSAM_Verfuegbarkeit, which
// sits between the unit and the tax name and has no counterpart in the quote. Because of that
// extra entry, positions in the two lists differ from there on: the tax name is the eleventh entry
// for quotes and the twelfth here. Matching columns between the tables therefore has to go by the
// part of the name after the prefix, not by index.
void FeldRecs_AUFTRAGMATERIAL(TFeldRecErzeuger& e)
{
    // WSAM_USt_Bezeichnung has the same length of 30 as its counterpart in the quote lines, and
    // both refer to UST_Bezeichnung, so a longer tax name would need both columns widened
    // together. The surcharge has its own text, type and gross amount, none of them marked as
    // required, so a line without a surcharge is allowed by these entries. WSAM_Brutto_1Einheit is
    // not marked as required either, although WSAM_Menge is.
    e.TabelleHinzufuegen("AUFTRAGMATERIAL", {
        {.FeldName = "WSAM_AuftragID", .AnzeigeName = "Auftrag ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "WSA_ID", .AngabeNotwendig = true},
        {.FeldName = "WSAM_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "WSAM_Text1", .AnzeigeName = "Text1", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "WSAM_Text2", .AnzeigeName = "Text2", .Feldlaenge = 50},
        {.FeldName = "WSAM_Text3", .AnzeigeName = "Text3", .Feldlaenge = 50},
        {.FeldName = "WSAM_InfoIntern", .AnzeigeName = "Info intern", .Feldlaenge = 80},
        {.FeldName = "WSAM_Artikel_SerNr", .AnzeigeName = "Serien-Nr", .Feldlaenge = 50},
        {.FeldName = "WSAM_ArtikelID", .AnzeigeName = "Artikel ID", .Datentyp = i, .ForeignKeyTo = "ART_ID", .NurAnzeige = true},
        {.FeldName = "WSAM_Menge", .AnzeigeName = "Menge", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "WSAM_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20},
        {.FeldName = "WSAM_Verfuegbarkeit", .AnzeigeName = "Verfügbarkeit", .Feldlaenge = 30},
        {.FeldName = "WSAM_USt_Bezeichnung", .AnzeigeName = "USt Name", .Feldlaenge = 30, .ForeignKeyTo = "UST_Bezeichnung", .AngabeNotwendig = true},
        {.FeldName = "WSAM_USt_USt_ProzentZahl", .AnzeigeName = "USt %", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "WSAM_Brutto_1Einheit", .AnzeigeName = "Brutto/1", .Datentyp = r},
        {.FeldName = "WSAM_Aufpreistext", .AnzeigeName = "Aufpreis-Text", .Feldlaenge = 30},
        {.FeldName = "WSAM_AufpreisTyp", .AnzeigeName = "Aufpreistyp", .Feldlaenge = 30},
        {.FeldName = "WSAM_Brutto_Aufpreis", .AnzeigeName = "Aufpreis Brutto", .Datentyp = r},
    });
}

} // namespace korv
