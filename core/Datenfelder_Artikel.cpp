// Dictionary entries of articles and their prices, contacts with suppliers, partners and dialog,
// price tags and labels.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Each routine hands a table name and a braced list of fields to TabelleHinzufuegen, which appends
// them to the shared dictionary in the written order. A property left out keeps its TFeldAngabe
// default, so an entry without Datentyp is a text field. TabellenErzeugen decides the order
// between tables; the order of the routines here has no effect. Tables are linked by field names
// in ForeignKeyTo, which are plain text and may name a table that is built later. An integer field
// holding a day or an r field holding money also needs its name in Datenfelder_Anzeige.cpp to be
// shown as such.
void FeldRecs_ARTIKELGRUPPEN(TFeldRecErzeuger& e)
{
    // After ID and text come twelve numbered triples of a name, a number-or-text flag and a
    // Vererben flag, then four display-only stamps. That makes 2 + 36 + 4 = 42 entries, and as
    // this table is built first they take slots 1 to 42. The display names "Zahl" and "Vererben"
    // each occur twelve times, so a field has to be told apart by FeldName, not by AnzeigeName.
    // The designators must keep the order of the members in TFeldAngabe, as C++20 demands.
    e.TabelleHinzufuegen("ARTIKELGRUPPEN", {
        {.FeldName = "AGR_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "AGR_Text", .AnzeigeName = "Text", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "AGR_Eigenschaft1", .AnzeigeName = "Eigenschaft 1", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft1_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft1_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft2", .AnzeigeName = "Eigenschaft 2", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft2_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft2_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft3", .AnzeigeName = "Eigenschaft 3", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft3_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft3_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft4", .AnzeigeName = "Eigenschaft 4", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft4_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft4_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft5", .AnzeigeName = "Eigenschaft 5", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft5_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft5_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft6", .AnzeigeName = "Eigenschaft 6", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft6_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft6_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft7", .AnzeigeName = "Eigenschaft 7", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft7_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft7_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft8", .AnzeigeName = "Eigenschaft 8", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft8_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft8_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft9", .AnzeigeName = "Eigenschaft 9", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft9_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft9_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft10", .AnzeigeName = "Eigenschaft 10", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft10_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft10_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft11", .AnzeigeName = "Eigenschaft 11", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft11_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft11_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_Eigenschaft12", .AnzeigeName = "Eigenschaft 12", .Feldlaenge = 30},
        {.FeldName = "AGR_Eigenschaft12_IstZahl", .AnzeigeName = "Zahl", .Datentyp = b, .BoolDisplay = "Zahl;Text"},
        {.FeldName = "AGR_Eigenschaft12_Vererben", .AnzeigeName = "Vererben", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "AGR_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "AGR_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "AGR_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "AGR_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The 34 entries follow directly on the article groups and take slots 43 to 76. ART_ID is the
// number that the price tables and ARTINIAUFTRAG repeat as their own key. The group is required
// and the main supplier is not, so code reading ART_HauptlieferantID has to cope with an article
// that has none.
void FeldRecs_ARTIKEL(TFeldRecErzeuger& e)
{
    // ART_HauptlieferantID points to LFT_Kontakt_ID, which is itself a KT_ID, so the number stored
    // is that of a contact. Stock and reorder level are of type r whatever ART_LagerbestandInteger
    // says; the flag does not change how the dictionary types them. ART_Eigenschaft1 to 12 match
    // the group's properties by number alone, with no ForeignKeyTo between them, so adding a
    // thirteenth means extending both tables. The barcodes are li fields absent from Tagfelder,
    // hence shown as plain numbers.
    e.TabelleHinzufuegen("ARTIKEL", {
        {.FeldName = "ART_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ART_EigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaften", .AnzeigeName = "Eigenschaften", .Feldlaenge = 300},
        {.FeldName = "ART_ArtikelgruppeID", .AnzeigeName = "Artikelgruppe", .Datentyp = i, .ForeignKeyTo = "AGR_ID", .AngabeNotwendig = true},
        {.FeldName = "ART_HauptlieferantID", .AnzeigeName = "Hauptlieferant", .Datentyp = i, .ForeignKeyTo = "LFT_Kontakt_ID"},
        {.FeldName = "ART_Bezeichnung1", .AnzeigeName = "Bezeichnung 1", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "ART_Bezeichnung2", .AnzeigeName = "Bezeichnung 2", .Feldlaenge = 50},
        {.FeldName = "ART_Bezeichnung3", .AnzeigeName = "Bezeichnung 3", .Feldlaenge = 50},
        {.FeldName = "ART_BarcodeAlleTypen", .AnzeigeName = "Barcode (Alle)", .Datentyp = li},
        {.FeldName = "ART_BarcodeEAN13", .AnzeigeName = "EAN-13", .Datentyp = li},
        {.FeldName = "ART_BarcodeEAN13Erzeugt", .AnzeigeName = "EAN-13 Erzeugt", .Datentyp = b, .BoolDisplay = "ja;nein"},
        {.FeldName = "ART_Hersteller", .AnzeigeName = "Hersteller", .Feldlaenge = 25},
        {.FeldName = "ART_OriginalNr", .AnzeigeName = "Original-Nr", .Feldlaenge = 40},
        {.FeldName = "ART_Meldebestand", .AnzeigeName = "Meldebestand", .Datentyp = r},
        {.FeldName = "ART_Einheit", .AnzeigeName = "Einheit", .Feldlaenge = 20},
        {.FeldName = "ART_Lagerbestand", .AnzeigeName = "Lagerbestand", .Datentyp = r},
        {.FeldName = "ART_LagerbestandInteger", .AnzeigeName = "Nur ganze Zahlen", .Datentyp = b, .BoolDisplay = "ja"},
        {.FeldName = "ART_LagerbestandDT", .AnzeigeName = "Lagerbestand am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ART_Eigenschaft1", .AnzeigeName = "Eigenschaft 1", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft2", .AnzeigeName = "Eigenschaft 2", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft3", .AnzeigeName = "Eigenschaft 3", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft4", .AnzeigeName = "Eigenschaft 4", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft5", .AnzeigeName = "Eigenschaft 5", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft6", .AnzeigeName = "Eigenschaft 6", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft7", .AnzeigeName = "Eigenschaft 7", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft8", .AnzeigeName = "Eigenschaft 8", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft9", .AnzeigeName = "Eigenschaft 9", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft10", .AnzeigeName = "Eigenschaft 10", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft11", .AnzeigeName = "Eigenschaft 11", .Feldlaenge = 25},
        {.FeldName = "ART_Eigenschaft12", .AnzeigeName = "Eigenschaft 12", .Feldlaenge = 25},
        {.FeldName = "ART_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ART_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "ART_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ART_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Sale prices, several rows to an article: ARTVK_ID and ARTVK_Zeile together form the key.
// ARTVK_ID is both part of the key and the reference to ART_ID, so a price row cannot belong to no
// article. The table has no created stamps, just those of the last change.
void FeldRecs_ARTIKELVK(TFeldRecErzeuger& e)
{
    // The tax rate is referred to by its name, a text of up to 30 characters, and is required
    // although display-only and searchable, so its value does not come from the user's typing in
    // that field. The two dates are integers shown as days because Tagfelder names them.
    // ARTVK_Preis and ARTVK_StreichPreis are in Geldfelder and get two decimals, while
    // ARTVK_AbMenge, also of type r, is a quantity and stays as stored.
    e.TabelleHinzufuegen("ARTIKELVK", {
        {.FeldName = "ARTVK_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ART_ID", .AngabeNotwendig = true},
        {.FeldName = "ARTVK_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ARTVK_UStBezeichnung", .AnzeigeName = "USt", .Feldlaenge = 30, .ForeignKeyTo = "UST_Bezeichnung", .AngabeNotwendig = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "ARTVK_AbDatum", .AnzeigeName = "Ab Datum", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "ARTVK_BisDatum", .AnzeigeName = "Bis Datum", .Datentyp = i},
        {.FeldName = "ARTVK_AbMenge", .AnzeigeName = "Ab Menge", .Datentyp = r},
        {.FeldName = "ARTVK_Preis", .AnzeigeName = "Preis Brutto", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "ARTVK_StreichPreis", .AnzeigeName = "Streichpreis", .Datentyp = r},
        {.FeldName = "ARTVK_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ARTVK_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Purchase prices, keyed like the sale prices by article and line, but with a supplier in each
// row. The display names differ on purpose of meaning: "Preis Netto" here, "Preis Brutto" in
// ARTIKELVK, so the two amounts must not be compared directly. There is no tax field in this
// table.
void FeldRecs_ARTIKELEK(TFeldRecErzeuger& e)
{
    // ARTEK_Lieferant points to LFT_Kontakt_ID just as ART_HauptlieferantID does.
    // FeldnamenDerTabelle called with that key therefore meets ART_HauptlieferantID in slot 47
    // first and ARTEK_Lieferant in slot 91 after it. Unlike the main supplier of an article, the
    // supplier of a price row is required. The order number belongs to the row, so one article can
    // have a different one for each supplier.
    e.TabelleHinzufuegen("ARTIKELEK", {
        {.FeldName = "ARTEK_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ART_ID", .AngabeNotwendig = true},
        {.FeldName = "ARTEK_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "ARTEK_AbDatum", .AnzeigeName = "Ab Datum", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "ARTEK_BisDatum", .AnzeigeName = "Bis Datum", .Datentyp = i},
        {.FeldName = "ARTEK_Lieferant", .AnzeigeName = "Lieferant", .Datentyp = i, .ForeignKeyTo = "LFT_Kontakt_ID", .AngabeNotwendig = true},
        {.FeldName = "ARTEK_LieferantBestNr", .AnzeigeName = "Bestell-Nr", .Feldlaenge = 50},
        {.FeldName = "ARTEK_AbMenge", .AnzeigeName = "Ab Menge", .Datentyp = r},
        {.FeldName = "ARTEK_Preis", .AnzeigeName = "Preis Netto", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "ARTEK_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "ARTEK_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The article number is the whole key, with no line number beside it, so an article can stand in
// this table once at most. The field names keep the prefix ARTINIWSA_ although the table was
// renamed from ARTINIWSAUFTRAG.
void FeldRecs_ARTINIAUFTRAG(TFeldRecErzeuger& e)
{
    // The quantity is required, the price is not, so a row may come without a price of its own.
    // ARTINIWSA_PreisBrutto is listed in Geldfelder under this exact prefix; renaming the field
    // here alone would turn its display back into a plain number.
    e.TabelleHinzufuegen("ARTINIAUFTRAG", {
        {.FeldName = "ARTINIWSA_id", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "ART_ID", .AngabeNotwendig = true},
        {.FeldName = "ARTINIWSA_Menge", .AnzeigeName = "Menge", .Datentyp = r, .AngabeNotwendig = true},
        {.FeldName = "ARTINIWSA_PreisBrutto", .AnzeigeName = "Preis Brutto", .Datentyp = r},
    });
}

// The mail address itself is the key, so there is no ID and the same address cannot be entered
// twice.
void FeldRecs_BLACKLISTMAIL(TFeldRecErzeuger& e)
{
    // The inner braces are one field, the outer ones the list; both are needed even for a single
    // entry. No ForeignKeyTo links the address to KT_EMail or KT_Job_EMail, so a match with a
    // contact is by text alone. It may be 300 characters long, the contact fields 60.
    e.TabelleHinzufuegen("BLACKLISTMAIL", {
        {.FeldName = "BLM_Mailadresse", .AnzeigeName = "Mail", .Feldlaenge = 300, .PrimaryKey = true, .AngabeNotwendig = true},
    });
}

// Entries of the dialog with a contact, keyed by contact and line. TabellenAnzeigeName has no row
// for this table, so messages show it as "DIALOG".
void FeldRecs_DIALOG(TFeldRecErzeuger& e)
{
    // DLG_Datum_Zahl is a whole day number, listed in Tagfelder, whereas the created and changed
    // stamps are of type dt and show as date and time without any list. Both stamps have the
    // display name "am", which makes sense just beside the user field that follows each. The
    // employee is held by short name through MAB_Kurzname, not by a number, and may be left empty;
    // the means of communication is required but refers to no table.
    e.TabelleHinzufuegen("DIALOG", {
        {.FeldName = "DLG_Kontakt_ID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true},
        {.FeldName = "DLG_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "DLG_Datum_Zahl", .AnzeigeName = "Datum", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "DLG_Kurztext", .AnzeigeName = "Kurztext", .Feldlaenge = 40, .AngabeNotwendig = true},
        {.FeldName = "DLG_Info", .AnzeigeName = "Info", .Feldlaenge = 400},
        {.FeldName = "DLG_Mitarbeiter", .AnzeigeName = "Mitarbeiter", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "DLG_VonKontakt", .AnzeigeName = "Von Kontakt", .Datentyp = b, .BoolDisplay = "ja;"},
        {.FeldName = "DLG_KommMittel", .AnzeigeName = "Komm.Mittel", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "DLG_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "DLG_created_User", .AnzeigeName = "angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "DLG_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "DLG_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The centre of this group of tables: the keys of DIALOG, KONTAKTAUFNAHME, LIEFERANT and PARTNER
// refer to KT_ID. It also refers to itself, since KT_Job_KontaktID holds the number of another
// contact. Just KT_Name is marked as required, so code that builds an address or salutation has to
// allow for every other part being empty.
void FeldRecs_KONTAKTE(TFeldRecErzeuger& e)
{
    // KT_Bundesland and KT_Rg_Bundesland take three characters, enough for an abbreviation such as
    // "NRW" but not for a state name, so the name has to go through BundeslandZuKuerzel before it
    // is stored. KT_Geburtstag and KT_KontaktAb are day numbers although neither name says so;
    // Tagfelder makes them show as dates. The postal codes are texts of nine characters, which
    // keeps leading zeros. KT_inaktiv, KT_KeineKontaktaufnahme and KT_NichtKontaktieren are three
    // separate flags, and the dictionary ties none of them to another.
    e.TabelleHinzufuegen("KONTAKTE", {
        {.FeldName = "KT_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KT_Anrede", .AnzeigeName = "Anrede", .Feldlaenge = 30},
        {.FeldName = "KT_Vorname", .AnzeigeName = "Vorname", .Feldlaenge = 50},
        {.FeldName = "KT_Name", .AnzeigeName = "Name", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "KT_EigeneNr", .AnzeigeName = "Eigene Nr", .Feldlaenge = 30},
        {.FeldName = "KT_Festnetz", .AnzeigeName = "Festnetz", .Feldlaenge = 60},
        {.FeldName = "KT_Mobil", .AnzeigeName = "Mobil", .Feldlaenge = 60},
        {.FeldName = "KT_EMail", .AnzeigeName = "E-Mail", .Feldlaenge = 60},
        {.FeldName = "KT_Adresse1", .AnzeigeName = "Adresse 1", .Feldlaenge = 50},
        {.FeldName = "KT_Adresse2", .AnzeigeName = "Adresse 2", .Feldlaenge = 50},
        {.FeldName = "KT_PLZ", .AnzeigeName = "PLZ", .Feldlaenge = 9},
        {.FeldName = "KT_Bundesland", .AnzeigeName = "BDL", .Feldlaenge = 3},
        {.FeldName = "KT_Ort", .AnzeigeName = "Ort", .Feldlaenge = 50},
        {.FeldName = "KT_Land", .AnzeigeName = "Land", .Feldlaenge = 30},
        {.FeldName = "KT_Job_KontaktID", .AnzeigeName = "Job Kontakt ID", .Datentyp = i, .ForeignKeyTo = "KT_ID", .NurAnzeigeSuchbar = true},
        {.FeldName = "KT_Job_Festnetz", .AnzeigeName = "Job Festnetz", .Feldlaenge = 60},
        {.FeldName = "KT_Job_Mobil", .AnzeigeName = "Job Mobil", .Feldlaenge = 60},
        {.FeldName = "KT_Job_EMail", .AnzeigeName = "Job E-Mail", .Feldlaenge = 60},
        {.FeldName = "KT_Rg_Anrede", .AnzeigeName = "Rg Anrede", .Feldlaenge = 30},
        {.FeldName = "KT_Rg_Name1", .AnzeigeName = "Rg Name 1", .Feldlaenge = 80},
        {.FeldName = "KT_Rg_Name2", .AnzeigeName = "Rg Name 2", .Feldlaenge = 80},
        {.FeldName = "KT_Rg_Adresse1", .AnzeigeName = "Rg Adresse 1", .Feldlaenge = 50},
        {.FeldName = "KT_Rg_Adresse2", .AnzeigeName = "Rg Adresse 2", .Feldlaenge = 50},
        {.FeldName = "KT_Rg_PLZ", .AnzeigeName = "Rg PLZ", .Feldlaenge = 9},
        {.FeldName = "KT_Rg_Bundesland", .AnzeigeName = "Rg BDL", .Feldlaenge = 3},
        {.FeldName = "KT_Rg_Ort", .AnzeigeName = "Rg Ort", .Feldlaenge = 50},
        {.FeldName = "KT_Rg_Land", .AnzeigeName = "Rg Land", .Feldlaenge = 30},
        {.FeldName = "KT_Merkmal1", .AnzeigeName = "Merkmal 1", .Feldlaenge = 50},
        {.FeldName = "KT_Merkmal2", .AnzeigeName = "Merkmal 2", .Feldlaenge = 50},
        {.FeldName = "KT_Merkmal3", .AnzeigeName = "Merkmal 3", .Feldlaenge = 50},
        {.FeldName = "KT_Merkmal4", .AnzeigeName = "Merkmal 4", .Feldlaenge = 300},
        {.FeldName = "KT_Merkmal5", .AnzeigeName = "Merkmal 5", .Feldlaenge = 300},
        {.FeldName = "KT_Merkmal6", .AnzeigeName = "Merkmal 6", .Feldlaenge = 50},
        {.FeldName = "KT_LetzteMailingAktion", .AnzeigeName = "Letztes Mailing", .Feldlaenge = 30},
        {.FeldName = "KT_Kundentyp", .AnzeigeName = "Kundentyp", .Feldlaenge = 30},
        {.FeldName = "KT_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "KT_Web", .AnzeigeName = "Web", .Feldlaenge = 100},
        {.FeldName = "KT_Fax", .AnzeigeName = "Fax", .Feldlaenge = 30},
        {.FeldName = "KT_Info", .AnzeigeName = "Info", .Feldlaenge = 250},
        {.FeldName = "KT_Info_Diskret", .AnzeigeName = "Info Diskret", .Feldlaenge = 250},
        {.FeldName = "KT_Branche", .AnzeigeName = "Branche", .Feldlaenge = 60},
        {.FeldName = "KT_JobTitel", .AnzeigeName = "Job-Titel", .Feldlaenge = 60},
        {.FeldName = "KT_Geburtstag", .AnzeigeName = "Geburtstag", .Datentyp = i},
        {.FeldName = "KT_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "KT_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "KT_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "KT_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "KT_KeineKontaktaufnahme", .AnzeigeName = "Möchte keinen Kontakt", .Datentyp = b, .BoolDisplay = "Möchte 0 Kontakt!;"},
        {.FeldName = "KT_NichtKontaktieren", .AnzeigeName = "Nicht Kontaktieren", .Datentyp = b, .BoolDisplay = "Nicht kontaktieren;"},
        {.FeldName = "KT_KontaktAb", .AnzeigeName = "KontaktAb", .Datentyp = i},
    });
}

// Keyed by contact and line like DIALOG, but a table of its own with a done flag and a person in
// charge. Messages name it "Fenster: Kontakte, Register:Kontaktaufnahme".
void FeldRecs_KONTAKTAUFNAHME(TFeldRecErzeuger& e)
{
    // KTA_Datum is of type dt in spite of its plain name, so FeldAnzeigeArt answers DatumZeit from
    // the type and the field must not be added to Tagfelder. DLG_Datum_Zahl is the opposite case,
    // an integer. Code that moves a date from one table to the other has to convert it.
    // KTA_Erledigt gives a text for both states, "Erledigt;Aktuell", where the flags of the
    // contact leave the second one empty.
    e.TabelleHinzufuegen("KONTAKTAUFNAHME", {
        {.FeldName = "KTA_KTID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true},
        {.FeldName = "KTA_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "KTA_Datum", .AnzeigeName = "Datum", .Datentyp = dt, .AngabeNotwendig = true},
        {.FeldName = "KTA_MitarbeiterZustaendig", .AnzeigeName = "Zuständig", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "KTA_Text1", .AnzeigeName = "Text 1", .Feldlaenge = 80},
        {.FeldName = "KTA_Text2", .AnzeigeName = "Text 2", .Feldlaenge = 300},
        {.FeldName = "KTA_Erledigt", .AnzeigeName = "Erledigt", .Datentyp = b, .BoolDisplay = "Erledigt;Aktuell"},
    });
}

// Extends a contact instead of standing alone: LFT_Kontakt_ID is the whole key and refers to
// KT_ID, so a contact has at most one supplier row. Name and address are not repeated here; they
// have to be read from KONTAKTE with the same number.
void FeldRecs_LIEFERANT(TFeldRecErzeuger& e)
{
    // ART_HauptlieferantID and ARTEK_Lieferant refer to LFT_Kontakt_ID, not to KT_ID, so the
    // contact chosen there needs a row in this table. LFT_inaktiv is separate from KT_inaktiv: a
    // contact can be retired as a supplier and stay active otherwise. The short name is required
    // because the table holds no other name.
    e.TabelleHinzufuegen("LIEFERANT", {
        {.FeldName = "LFT_Kontakt_ID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true},
        {.FeldName = "LFT_Kurzname", .AnzeigeName = "Kurzname", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "LFT_LieferantenNr", .AnzeigeName = "Lieferanten-Nr", .Feldlaenge = 30},
        {.FeldName = "LFT_KundenNr", .AnzeigeName = "Kunden-Nr", .Feldlaenge = 40},
        {.FeldName = "LFT_TextUnterAuftrag", .AnzeigeName = "Text unter Auftrag", .Feldlaenge = 300},
        {.FeldName = "LFT_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "LFT_Info", .AnzeigeName = "Info", .Feldlaenge = 250},
        {.FeldName = "LFT_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "LFT_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "LFT_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "LFT_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// Built like LIEFERANT, with the contact's number as the whole key. As the two are separate
// tables, the same contact may have a row in both.
void FeldRecs_PARTNER(TFeldRecErzeuger& e)
{
    // The short name and the inactive flag are the partner's own and are not drawn from
    // LFT_Kurzname or LFT_inaktiv, so a contact that is both has to be changed in each table. No
    // field in this source file refers to PTN_Kontakt_ID.
    e.TabelleHinzufuegen("PARTNER", {
        {.FeldName = "PTN_Kontakt_ID", .AnzeigeName = "Kontakt ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "KT_ID", .AngabeNotwendig = true},
        {.FeldName = "PTN_Kurzname", .AnzeigeName = "Kurzname", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "PTN_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "PTN_Info", .AnzeigeName = "Info", .Feldlaenge = 250},
        {.FeldName = "PTN_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "PTN_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "PTN_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "PTN_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The label or price tag as a whole: its size, margins and where it is used. What is printed on it
// stands in PSFELD, one row for each element, tied to PS_ID.
void FeldRecs_PREISSCHILD(TFeldRecErzeuger& e)
{
    // Height and width are required, the four margins are not, so a layout has to expect margins
    // without a value. PS_Bereich and PS_Thema are required as well as display-only and
    // searchable, which means they must be filled by other means than typing into the field. The
    // literal "Höhe" becomes a QString by way of UTF-8, so the source has to stay in that encoding
    // or the umlauts break on screen.
    e.TabelleHinzufuegen("PREISSCHILD", {
        {.FeldName = "PS_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "PS_Name", .AnzeigeName = "Name", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "PS_Standardformat", .AnzeigeName = "Standardformat", .Feldlaenge = 20},
        {.FeldName = "PS_Hoehe", .AnzeigeName = "Höhe", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PS_Breite", .AnzeigeName = "Breite", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PS_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 30, .AngabeNotwendig = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "PS_Thema", .AnzeigeName = "Thema", .Feldlaenge = 30, .AngabeNotwendig = true, .NurAnzeigeSuchbar = true},
        {.FeldName = "PS_RandLinks", .AnzeigeName = "RandLinks", .Datentyp = i},
        {.FeldName = "PS_RandRechts", .AnzeigeName = "RandRechts", .Datentyp = i},
        {.FeldName = "PS_RandOben", .AnzeigeName = "RandOben", .Datentyp = i},
        {.FeldName = "PS_RandUnten", .AnzeigeName = "RandUnten", .Datentyp = i},
    });
}

// One element of a label, keyed by the label's PS_ID and a line number. Position and size are
// required for each element; frame, colours, font and barcode settings are optional, since not
// each kind of element has a use for them.
void FeldRecs_PSFELD(TFeldRecErzeuger& e)
{
    // PSF_SchriftStilDurchgestrichen is exactly 30 characters long and still passes, as the check
    // reports names of more than 30; one letter more would bring up the message. "Oben" and
    // "Links" each stand for two fields, the position and the frame side, so the display name does
    // not identify a field. The fixed text and image are optional references to TXT_ID and BLD_ID,
    // with a text field of their own beside each. The flags give no BoolDisplay, so it stays empty
    // in their entries.
    e.TabelleHinzufuegen("PSFELD", {
        {.FeldName = "PSF_PSID", .AnzeigeName = "PS ID", .Datentyp = i, .PrimaryKey = true, .ForeignKeyTo = "PS_ID", .AngabeNotwendig = true},
        {.FeldName = "PSF_Zeile", .AnzeigeName = "Zeile", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "PSF_Typ", .AnzeigeName = "Typ", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "PSF_Name", .AnzeigeName = "Name", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "PSF_Hoehe", .AnzeigeName = "Höhe", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PSF_Breite", .AnzeigeName = "Breite", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PSF_Oben", .AnzeigeName = "Oben", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PSF_Links", .AnzeigeName = "Links", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "PSF_RahmenFarbe", .AnzeigeName = "Rahmenfarbe", .Datentyp = i},
        {.FeldName = "PSF_RahmenOben", .AnzeigeName = "Oben", .Datentyp = b},
        {.FeldName = "PSF_RahmenUnten", .AnzeigeName = "Unten", .Datentyp = b},
        {.FeldName = "PSF_RahmenLinks", .AnzeigeName = "Links", .Datentyp = b},
        {.FeldName = "PSF_RahmenRechts", .AnzeigeName = "Rechts", .Datentyp = b},
        {.FeldName = "PSF_RahmenDicke", .AnzeigeName = "Dicke", .Datentyp = si},
        {.FeldName = "PSF_RahmenAbstandInhalt", .AnzeigeName = "Abstand Inhalt", .Datentyp = i},
        {.FeldName = "PSF_TabFelder", .AnzeigeName = "Felder", .Feldlaenge = 300},
        {.FeldName = "PSF_TabFelderZeilenvorschub", .AnzeigeName = "Zeilenvorschub zwischen Feldern", .Datentyp = b},
        {.FeldName = "PSF_DruckenWennUngleichNull", .AnzeigeName = "Drucken wenn <> 0", .Datentyp = b},
        {.FeldName = "PSF_Ausrichtung", .AnzeigeName = "Ausrichtung", .Datentyp = i},
        {.FeldName = "PSF_HiGruFarbe", .AnzeigeName = "HiGru", .Datentyp = i},
        {.FeldName = "PSF_HiGruFarbeDurchsichtig", .AnzeigeName = "Durch- sichtig", .Datentyp = b},
        {.FeldName = "PSF_SchriftArt", .AnzeigeName = "Schriftart", .Feldlaenge = 30},
        {.FeldName = "PSF_SchriftFarbe", .AnzeigeName = "Farbe", .Datentyp = i},
        {.FeldName = "PSF_SchriftGroesse", .AnzeigeName = "Größe", .Datentyp = i},
        {.FeldName = "PSF_SchriftStilFett", .AnzeigeName = "Fett", .Datentyp = b},
        {.FeldName = "PSF_SchriftStilKursiv", .AnzeigeName = "Kursiv", .Datentyp = b},
        {.FeldName = "PSF_SchriftStilUnterstrichen", .AnzeigeName = "Unterstrichen", .Datentyp = b},
        {.FeldName = "PSF_SchriftStilDurchgestrichen", .AnzeigeName = "Durchgestrichen", .Datentyp = b},
        {.FeldName = "PSF_FesterTextID", .AnzeigeName = "Text ID", .Datentyp = i, .ForeignKeyTo = "TXT_ID"},
        {.FeldName = "PSF_FestesBildID", .AnzeigeName = "Bild ID", .Datentyp = i, .ForeignKeyTo = "BLD_ID"},
        {.FeldName = "PSF_FesterTextText", .AnzeigeName = "Text-Text", .Feldlaenge = 60},
        {.FeldName = "PSF_FestesBildText", .AnzeigeName = "Bild-Text", .Feldlaenge = 60},
        {.FeldName = "PSF_TextStatisch", .AnzeigeName = "Bild-Text", .Feldlaenge = 300},
        {.FeldName = "PSF_BarcodeTyp", .AnzeigeName = "Barcode Typ", .Feldlaenge = 30},
        {.FeldName = "PSF_BarcodeRotation", .AnzeigeName = "Rotation°", .Datentyp = i},
        {.FeldName = "PSF_BarcodeGedehnt", .AnzeigeName = "gedehnt", .Datentyp = b},
        {.FeldName = "PSF_BarcodeZoom", .AnzeigeName = "Zoom", .Datentyp = si},
    });
}

} // namespace korv
