// Dictionary entries of debtor invoices, daily business, employees, wages and working-time
// planning.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// The head is the parent of three tables: article lines, labour lines and payments all point to
// DRH_ID. It has to exist before any of them can refer to it. DRH_EigeneRgNr is a separate number
// and not mandatory, so an invoice can exist before it has one; never use it as the link.
void FeldRecs_DEBRECHHEAD(TFeldRecErzeuger& e)
{
    // The columns for name and address hold the invoice's own copy, so later changes to the
    // contact need not alter it. Their lengths differ from those of other tables: a name of 60
    // characters fits in KSH_Kunde_Name2 with 80 but not in DRH_Kunde_Name2 with 50, so check the
    // length when copying. NurAnzeigeSuchbar marks numbers and origin fields that are shown and
    // can be searched, in contrast to plain NurAnzeige on the change stamps.
    e.TabelleHinzufuegen("DEBRECHHEAD", {
        {.FeldName = "DRH_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "DRH_EigeneRgNr", .AnzeigeName = "Eigene Rechnungs-Nr", .Feldlaenge = 30},
        {.FeldName = "DRH_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "DRH_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 30},
        {.FeldName = "DRH_MitarbeiterZustaendig", .AnzeigeName = "Zuständig", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "DRH_Rechnungsdatum", .AnzeigeName = "Rechnungsdatum", .Datentyp = dt, .AngabeNotwendig = true},
        {.FeldName = "DRH_Kunde_ID", .AnzeigeName = "ID", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "DRH_KundeEigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "DRH_Kunde_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 10},
        {.FeldName = "DRH_Kunde_Name1", .AnzeigeName = "Name 1", .Feldlaenge = 50},
        {.FeldName = "DRH_Kunde_Name2", .AnzeigeName = "Name 2", .Feldlaenge = 50},
        {.FeldName = "DRH_Kunde_Adresse1", .AnzeigeName = "Adresse 1", .Feldlaenge = 50},
        {.FeldName = "DRH_Kunde_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 50},
        {.FeldName = "DRH_Kunde_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "DRH_Kunde_Ort", .AnzeigeName = "Ort", .Feldlaenge = 50},
        {.FeldName = "DRH_Kunde_Land", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "DRH_Herkunft_Bereich", .AnzeigeName = "Herkunft", .Feldlaenge = 50, .NurAnzeigeSuchbar = true},
        {.FeldName = "DRH_Herkunft_ID", .AnzeigeName = "Herkunft ID", .Datentyp = i, .NurAnzeigeSuchbar = true},
        {.FeldName = "DRH_Kassenbon_ID", .AnzeigeName = "Kassenbon ID", .Datentyp = i, .ForeignKeyTo = "KSH_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "DRH_Rechnung_ArbeitUSTprozent", .AnzeigeName = "Arbeiten USt %", .Datentyp = r},
        {.FeldName = "DRH_RechnungsInhalt", .AnzeigeName = "Rechnungsinhalt", .Feldlaenge = 120},
        {.FeldName = "DRH_Bemerkung_Gedruckt", .AnzeigeName = "Bemerkung Gedruckt", .Feldlaenge = 300},
        {.FeldName = "DRH_Bemerkung_Privat", .AnzeigeName = "Bemerkung Privat", .Feldlaenge = 300},
        {.FeldName = "DRH_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "DRH_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "DRH_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "DRH_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "DRH_LetzterDruck_DT", .AnzeigeName = "Letzter Druck", .Datentyp = dt, .NurAnzeige = true},
    });
}

// Apart from the link to the head, only the first text, the quantity and the VAT name are
// mandatory. DRL_Art_ID may stay empty, so a line can be free text without an article, and code
// that follows the link to ART_ID has to expect that.
void FeldRecs_DEBRECHLINE(TFeldRecErzeuger& e)
{
    // DRL_Brutto_1Einheit is the gross price of one unit and no column holds the line total, so it
    // has to be worked out: quantity 3 at 10.00 gives 30.00 before any surcharge. The percentage
    // is stored next to the VAT name because a name can have several rates over time in
    // UMSATZSTEUER; the name alone would not tell which one applied to this line.
    e.TabelleHinzufuegen("DEBRECHLINE", {
        {.FeldName = "DRL_Head_Nr", .AnzeigeName = "Rg ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "DRH_ID", .AngabeNotwendig = true},
        {.FeldName = "DRL_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "DRL_Text1", .AnzeigeName = "Text1", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "DRL_Text2", .AnzeigeName = "Text2", .Feldlaenge = 50},
        {.FeldName = "DRL_Text3", .AnzeigeName = "Text3", .Feldlaenge = 50},
        {.FeldName = "DRL_Zusatztexte", .AnzeigeName = "Zusatztexte", .Feldlaenge = 300},
        {.FeldName = "DRL_Artikel_Seriennummer", .AnzeigeName = "Serien-Nr", .Feldlaenge = 50},
        {.FeldName = "DRL_Art_ID", .AnzeigeName = "Artikel ID", .Datentyp = i, .ForeignKeyTo = "ART_ID", .NurAnzeige = true},
        {.FeldName = "DRL_ArtNr_Eigen", .AnzeigeName = "Eigene Nr", .Feldlaenge = 50},
        {.FeldName = "DRL_Hersteller", .AnzeigeName = "Hersteller", .Feldlaenge = 30},
        {.FeldName = "DRL_ArtNr_Hersteller", .AnzeigeName = "Nr Hersteller", .Feldlaenge = 50},
        {.FeldName = "DRL_Menge", .AnzeigeName = "Menge", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "DRL_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20},
        {.FeldName = "DRL_Aufpreistext", .AnzeigeName = "Aufpreis-Text", .Feldlaenge = 30},
        {.FeldName = "DRL_USt_Bezeichnung", .AnzeigeName = "USt Name", .Feldlaenge = 20, .ForeignKeyTo = "UST_Bezeichnung", .AngabeNotwendig = true},
        {.FeldName = "DRL_USt_ProzentZahl", .AnzeigeName = "USt %", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "DRL_Brutto_1Einheit", .AnzeigeName = "Brutto/1", .Datentyp = r},
        {.FeldName = "DRL_AufpreisTyp", .AnzeigeName = "Aufpreistyp", .Feldlaenge = 30},
        {.FeldName = "DRL_Brutto_Aufpreis", .AnzeigeName = "Aufpreis Brutto", .Datentyp = r},
    });
}

// Labour lines carry no VAT column. Their rate stands once on the head in
// DRH_Rechnung_ArbeitUSTprozent, so all labour on an invoice shares one rate, while article lines
// each name their own.
void FeldRecs_DEBRECHARBEITEN(TFeldRecErzeuger& e)
{
    // There is no quantity or unit either, so DRA_Brutto is the only figure on a line. It is not
    // mandatory, which lets a line describe work without a price; treat an empty amount
    // accordingly when adding up.
    e.TabelleHinzufuegen("DEBRECHARBEITEN", {
        {.FeldName = "DRA_Head_Nr", .AnzeigeName = "Rg ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "DRH_ID", .AngabeNotwendig = true},
        {.FeldName = "DRA_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "DRA_Text", .AnzeigeName = "Text", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "DRA_Brutto", .AnzeigeName = "Brutto/1", .Datentyp = r},
    });
}

// Payments are rows of their own, so an invoice can be paid in any number of parts, unlike a
// receipt in KASSEHEAD with its three fixed pairs. An invoice of 100.00 paid with 60.00 and later
// 40.00 has two rows here. No column holds the open amount; it follows from the invoice total less
// the sum of DRZ_Betrag.
void FeldRecs_DEBRECHZAHLUNG(TFeldRecErzeuger& e)
{
    // Date, receiving account and amount are mandatory, so a row stands for money received and not
    // for a payment still expected.
    e.TabelleHinzufuegen("DEBRECHZAHLUNG", {
        {.FeldName = "DRZ_HeadID", .AnzeigeName = "Rg ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "DRH_ID", .AngabeNotwendig = true},
        {.FeldName = "DRZ_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "DRZ_Datum", .AnzeigeName = "Datum", .Datentyp = dt, .AngabeNotwendig = true},
        {.FeldName = "DRZ_EingangsKonto", .AnzeigeName = "Eingangskonto", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "DRZ_Betrag", .AnzeigeName = "Betrag", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "DRZ_Info", .AnzeigeName = "Info", .Feldlaenge = 30},
    });
}

void FeldRecs_ENTLOHNUNG(TFeldRecErzeuger& e)
{
    // The start date is mandatory but the end date is not, so a row without an end has to be read
    // as open-ended. Weekdays and times can narrow a wage further. These limits are not part of
    // the key, so the key does not prevent two rows from covering the same hour. Five characters
    // for the times are enough for a form such as 08:30.
    e.TabelleHinzufuegen("ENTLOHNUNG", {
        {.FeldName = "LOHN_MAB_ID", .AnzeigeName = "Mitarbeiter", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MAB_Kontakt_ID", .AngabeNotwendig = true},
        {.FeldName = "LOHN_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "LOHN_AbDatum", .AnzeigeName = "gültig ab", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "LOHN_BisDatum", .AnzeigeName = "gültig bis", .Datentyp = i},
        {.FeldName = "LOHN_Stundenlohn", .AnzeigeName = "Stundenlohn", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "LOHN_WochenTage", .AnzeigeName = "Wochentage", .Feldlaenge = 20},
        {.FeldName = "LOHN_UhrzeitVon", .AnzeigeName = "Uhrzeit von", .Feldlaenge = 5},
        {.FeldName = "LOHN_UhrzeitBis", .AnzeigeName = "Uhrzeit bis", .Feldlaenge = 5},
        {.FeldName = "LOHN_created_DT", .AnzeigeName = "angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "LOHN_created_User", .AnzeigeName = "angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "LOHN_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "LOHN_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// An employee extends a contact: MAB_Kontakt_ID is the key and at the same time points to KT_ID.
// The contact therefore has to exist first, and a contact can be an employee only once. Address
// and telephone are not repeated here.
void FeldRecs_MITARBEITER(TFeldRecErzeuger& e)
{
    // MAB_Kurzname is not the key, yet trips, refuelling, invoices and daily business refer to
    // employees by it. It therefore has to stay unique, and renaming somebody means updating those
    // tables too. ENTLOHNUNG and ZEITPLANUNG link by MAB_Kontakt_ID and are not affected. The two
    // texts of MAB_VerfuegbarkeitExplizit show its meaning: when set, availability must be
    // entered; otherwise the employee counts as available except for holidays and the like.
    e.TabelleHinzufuegen("MITARBEITER", {
        {.FeldName = "MAB_Kontakt_ID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "MAB_Kurzname", .AnzeigeName = "Kurzname", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "MAB_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "MAB_VerfuegbarkeitExplizit", .AnzeigeName = "Verfügbarkeit muss explizit in Arbeitszeitplanung eingetragen sein", .Datentyp = b, .BoolDisplay = "Muss eingetragen sein;Immer außer Urlaub u.ä."},
        {.FeldName = "MAB_Eigenschaften", .AnzeigeName = "Eigenschaften", .Feldlaenge = 500},
        {.FeldName = "MAB_Kurzwahl", .AnzeigeName = "Kurzwahl", .Feldlaenge = 3},
        {.FeldName = "MAB_Info", .AnzeigeName = "Info", .Feldlaenge = 250},
        {.FeldName = "MAB_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MAB_created_User", .AnzeigeName = "angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "MAB_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "MAB_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Only state and priority are mandatory, so an entry can be anything from a short note to a full
// order with article, price, deposit and customer. Code working on these rows must not rely on a
// customer or an article being there. Both employee columns, for the person responsible and the
// contact person, refer to MAB_Kurzname.
void FeldRecs_TAGESGESCHAEFT(TFeldRecErzeuger& e)
{
    // The customer has two sets of address columns, one of them with Rg in the names, and two sets
    // of telephone and e-mail columns. The private and the _Job set share the labels "Festnetz",
    // "Mobil" and "E-Mail", so tell them apart by FeldName and never by AnzeigeName.
    // TG_ErledigenBis_DT is declared as i in spite of its ending, unlike TG_ZustandsWechsel with
    // dt, and its time of day has a column of its own. Origin takes three values together: area,
    // number and line.
    e.TabelleHinzufuegen("TAGESGESCHAEFT", {
        {.FeldName = "TG_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "TG_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "TG_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 30},
        {.FeldName = "TG_Prio", .AnzeigeName = "Priorität", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "TG_MitarbeiterZustaendig", .AnzeigeName = "Zuständig", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "TG_MinutenGeschaetzt", .AnzeigeName = "Minuten", .Datentyp = i},
        {.FeldName = "TG_Ansprechpartner", .AnzeigeName = "Ansprechpartner", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "TG_Typ", .AnzeigeName = "Typ", .Feldlaenge = 30},
        {.FeldName = "TG_ErledigenBis_DT", .AnzeigeName = "Erledigen bis", .Datentyp = i},
        {.FeldName = "TG_ErledigenBis_Zeit", .AnzeigeName = "Zeit", .Feldlaenge = 20},
        {.FeldName = "TG_TextOffiziell", .AnzeigeName = "Text Offiziell", .Feldlaenge = 300},
        {.FeldName = "TG_TextIntern", .AnzeigeName = "Text Intern", .Feldlaenge = 300},
        {.FeldName = "TG_KundeWeissBescheid", .AnzeigeName = "Kunde informiert", .Datentyp = b, .BoolDisplay = "Ja;"},
        {.FeldName = "TG_AnrufenWennFertig", .AnzeigeName = "Anrufen, wenn fertig", .Datentyp = b, .BoolDisplay = "Ja;"},
        {.FeldName = "TG_Art_ID", .AnzeigeName = "Artikel ID", .Datentyp = i, .ForeignKeyTo = "ART_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "TG_ArtNr_Eigen", .AnzeigeName = "Eigene Nr", .Feldlaenge = 50},
        {.FeldName = "TG_ArtNr_Hersteller", .AnzeigeName = "Nr Hersteller", .Feldlaenge = 50},
        {.FeldName = "TG_Hersteller", .AnzeigeName = "Hersteller", .Feldlaenge = 50},
        {.FeldName = "TG_ArtNr_Lieferant", .AnzeigeName = "Best.Nr Lieferant", .Feldlaenge = 50},
        {.FeldName = "TG_ArtText_Eigen1", .AnzeigeName = "Text1", .Feldlaenge = 120},
        {.FeldName = "TG_ArtText_Eigen2", .AnzeigeName = "Text2", .Feldlaenge = 120},
        {.FeldName = "TG_ArtText_Eigen3", .AnzeigeName = "Text3", .Feldlaenge = 160},
        {.FeldName = "TG_LieferantID", .AnzeigeName = "Lieferant ID", .Datentyp = i, .ForeignKeyTo = "LFT_Kontakt_ID"},
        {.FeldName = "TG_USt", .AnzeigeName = "USt", .Feldlaenge = 20, .ForeignKeyTo = "UST_Bezeichnung"},
        {.FeldName = "TG_USt_ProzentZahl", .AnzeigeName = "USt %", .Datentyp = r, .NurAnzeige = true},
        {.FeldName = "TG_Menge", .AnzeigeName = "Menge", .Datentyp = r},
        {.FeldName = "TG_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20},
        {.FeldName = "TG_EK1_Grund", .AnzeigeName = "EK/1 Grund", .Datentyp = r},
        {.FeldName = "TG_VK1_Grund", .AnzeigeName = "Brutto/1", .Datentyp = r},
        {.FeldName = "TG_Aufpreis", .AnzeigeName = "Aufpreis Brutto", .Datentyp = r},
        {.FeldName = "TG_AufpreisTyp", .AnzeigeName = "Aufpreistyp", .Feldlaenge = 30},
        {.FeldName = "TG_AufpreisText", .AnzeigeName = "Aufpreistext", .Feldlaenge = 30},
        {.FeldName = "TG_Anzahlungsbeleg", .AnzeigeName = "Anz.Beleg", .Feldlaenge = 30},
        {.FeldName = "TG_Anzahlung", .AnzeigeName = "Anzahlung", .Datentyp = r},
        {.FeldName = "TG_Kunde_ID", .AnzeigeName = "Nr", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "TG_KundeEigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "TG_Kunde_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 20},
        {.FeldName = "TG_Kunde_Vorname", .AnzeigeName = "Vorname", .Feldlaenge = 50},
        {.FeldName = "TG_Kunde_Name", .AnzeigeName = "Name", .Feldlaenge = 80},
        {.FeldName = "TG_Kunde_Festnetz", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_Mobil", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_EMail", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_Festnetz_Job", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_Mobil_Job", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_EMail_Job", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "TG_Kunde_Info", .AnzeigeName = "Kunden Info", .Feldlaenge = 200},
        {.FeldName = "TG_Kunde_RgAnrede", .AnzeigeName = "Rg-Anrede", .Feldlaenge = 30},
        {.FeldName = "TG_Kunde_RgName1", .AnzeigeName = "Rg-Name", .Feldlaenge = 80},
        {.FeldName = "TG_Kunde_RgName2", .AnzeigeName = "Rg-Name 2", .Feldlaenge = 80},
        {.FeldName = "TG_Kunde_RgAdresse1", .AnzeigeName = "Rg-Adresse", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_RgAdresse2", .AnzeigeName = "Rg-Adresse 2", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_RgPLZ", .AnzeigeName = "Rg-PLZ", .Feldlaenge = 9},
        {.FeldName = "TG_Kunde_RgOrt", .AnzeigeName = "Rg-Ort", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_RgLand", .AnzeigeName = "Rg-Land", .Feldlaenge = 50},
        {.FeldName = "TG_Kunde_Adresse1", .AnzeigeName = "Adresse", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "TG_Kunde_Ort", .AnzeigeName = "Ort", .Feldlaenge = 120},
        {.FeldName = "TG_Kunde_Land", .AnzeigeName = "Land", .Feldlaenge = 50},
        {.FeldName = "TG_HerkunftBereich", .AnzeigeName = "Herkunft", .Feldlaenge = 30, .NurAnzeigeSuchbar = true},
        {.FeldName = "TG_HerkunftID", .AnzeigeName = "ID", .Datentyp = i, .NurAnzeigeSuchbar = true},
        {.FeldName = "TG_HerkunftZeile", .AnzeigeName = "Zeile", .Datentyp = i, .NurAnzeigeSuchbar = true},
        {.FeldName = "TG_ZustandsWechsel", .AnzeigeName = "Letzte Zustands-Änderung", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "TG_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "TG_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "TG_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "TG_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// What a lack of rows means depends on the employee. With MAB_VerfuegbarkeitExplizit set, no entry
// means not available; without it, no entry means available. Code that evaluates the plan
// therefore has to read MITARBEITER as well.
void FeldRecs_ZEITPLANUNG(TFeldRecErzeuger& e)
{
    // Date and time are separate columns at both ends, so a shift from 22:00 to 06:00 can be told
    // from one within a day only by comparing the dates too. Only the start date is mandatory; a
    // row may lack its times and its end. With ZPL_Woechentlich set the entry repeats, and
    // ZPL_Wochentage can name the days, so comparing the dates alone is not enough to find the
    // entries for a given day.
    e.TabelleHinzufuegen("ZEITPLANUNG", {
        {.FeldName = "ZPL_MABID", .AnzeigeName = "Mitarbeiter ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "MAB_Kontakt_ID", .AngabeNotwendig = true},
        {.FeldName = "ZPL_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ZPL_VonDatum_Zahl", .AnzeigeName = "Von Datum", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "ZPL_VonZeit", .AnzeigeName = "Von Zeit", .Feldlaenge = 20},
        {.FeldName = "ZPL_BisDatum_Zahl", .AnzeigeName = "Bis Datum", .Datentyp = i},
        {.FeldName = "ZPL_BisZeit", .AnzeigeName = "Bis Zeit", .Feldlaenge = 20},
        {.FeldName = "ZPL_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ZPL_Typ", .AnzeigeName = "Typ", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ZPL_Text", .AnzeigeName = "Text", .Feldlaenge = 100},
        {.FeldName = "ZPL_Woechentlich", .AnzeigeName = "Wöchentlich wiederkehrend", .Datentyp = b, .BoolDisplay = "Wöchentlich;"},
        {.FeldName = "ZPL_Wochentage", .AnzeigeName = "Wochentage", .Feldlaenge = 28},
        {.FeldName = "ZPL_WSanteilProzent", .AnzeigeName = "Auftrags-Anteil %", .Datentyp = i},
    });
}

} // namespace korv
