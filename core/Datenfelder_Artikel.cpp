// Dictionary entries of articles and their prices, contacts with suppliers, partners and dialog,
// price tags and labels.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_ARTIKELGRUPPEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ARTIKELGRUPPEN");
    e.FeldRecHinzufuegen("AGR_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Text", "Text", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft1", "Eigenschaft 1", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft1_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft1_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft2", "Eigenschaft 2", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft2_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft2_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft3", "Eigenschaft 3", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft3_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft3_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft4", "Eigenschaft 4", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft4_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft4_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft5", "Eigenschaft 5", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft5_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft5_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft6", "Eigenschaft 6", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft6_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft6_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft7", "Eigenschaft 7", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft7_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft7_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft8", "Eigenschaft 8", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft8_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft8_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft9", "Eigenschaft 9", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft9_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft9_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft10", "Eigenschaft 10", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft10_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft10_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft11", "Eigenschaft 11", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft11_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft11_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft12", "Eigenschaft 12", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft12_IstZahl", "Zahl", b, "Zahl;Text", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("AGR_Eigenschaft12_Vererben", "Vererben", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("AGR_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("AGR_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("AGR_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("AGR_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_ARTIKEL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ARTIKEL");
    e.FeldRecHinzufuegen("ART_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ART_EigeneNr", "Eigene Nr", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaften", "Eigenschaften", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_ArtikelgruppeID", "Artikelgruppe", i, "", 0, false, "AGR_ID", true, false, false);
    e.FeldRecHinzufuegen("ART_HauptlieferantID", "Hauptlieferant", i, "", 0, false, "LFT_Kontakt_ID", false, false, false);
    e.FeldRecHinzufuegen("ART_Bezeichnung1", "Bezeichnung 1", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ART_Bezeichnung2", "Bezeichnung 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Bezeichnung3", "Bezeichnung 3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_BarcodeAlleTypen", "Barcode (Alle)", li, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_BarcodeEAN13", "EAN-13", li, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_BarcodeEAN13Erzeugt", "EAN-13 Erzeugt", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Hersteller", "Hersteller", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_OriginalNr", "Original-Nr", s, "", 40, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Meldebestand", "Meldebestand", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Einheit", "Einheit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Lagerbestand", "Lagerbestand", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_LagerbestandInteger", "Nur ganze Zahlen", b, "ja", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ART_LagerbestandDT", "Lagerbestand am", dt, "", 0, false, "", false);
    e.FeldRecHinzufuegen("ART_Eigenschaft1", "Eigenschaft 1", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft2", "Eigenschaft 2", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft3", "Eigenschaft 3", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft4", "Eigenschaft 4", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft5", "Eigenschaft 5", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft6", "Eigenschaft 6", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft7", "Eigenschaft 7", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft8", "Eigenschaft 8", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft9", "Eigenschaft 9", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft10", "Eigenschaft 10", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft11", "Eigenschaft 11", s, "", 25, false, "", false, false, false);
    e.FeldRecHinzufuegen("ART_Eigenschaft12", "Eigenschaft 12", s, "", 25, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ART_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ART_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ART_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ART_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_ARTIKELVK(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ARTIKELVK");
    e.FeldRecHinzufuegen("ARTVK_ID", "ID", i, "", 0, true, "ART_ID", true, false, false);
    e.FeldRecHinzufuegen("ARTVK_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("ARTVK_UStBezeichnung", "USt", s, "", 30, false, "UST_Bezeichnung", true);
    e.FeldRecHinzufuegen("ARTVK_AbDatum", "Ab Datum", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ARTVK_BisDatum", "Bis Datum", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ARTVK_AbMenge", "Ab Menge", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ARTVK_Preis", "Preis Brutto", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ARTVK_StreichPreis", "Streichpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ARTVK_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ARTVK_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_ARTIKELEK(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ARTIKELEK");
    e.FeldRecHinzufuegen("ARTEK_ID", "ID", i, "", 0, true, "ART_ID", true, false, false);
    e.FeldRecHinzufuegen("ARTEK_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ARTEK_AbDatum", "Ab Datum", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ARTEK_BisDatum", "Bis Datum", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ARTEK_Lieferant", "Lieferant", i, "", 0, false, "LFT_Kontakt_ID", true, false, false);
    e.FeldRecHinzufuegen("ARTEK_LieferantBestNr", "Bestell-Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ARTEK_AbMenge", "Ab Menge", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ARTEK_Preis", "Preis Netto", r, "", 0, false, "", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ARTEK_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ARTEK_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_ARTINIAUFTRAG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ARTINIAUFTRAG");
    e.FeldRecHinzufuegen("ARTINIWSA_id", "ID", i, "", 0, true, "ART_ID", true, false, false);
    e.FeldRecHinzufuegen("ARTINIWSA_Menge", "Menge", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ARTINIWSA_PreisBrutto", "Preis Brutto", r, "", 0, false, "", false, false, false);
}

void FeldRecs_BLACKLISTMAIL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("BLACKLISTMAIL");
    e.FeldRecHinzufuegen("BLM_Mailadresse", "Mail", s, "", 300, true, "", true, false, false);
}

void FeldRecs_DIALOG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("DIALOG");
    e.FeldRecHinzufuegen("DLG_Kontakt_ID", "Kontakt ID", i, "", 0, true, "KT_ID", true, false, false);
    e.FeldRecHinzufuegen("DLG_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("DLG_Datum_Zahl", "Datum", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("DLG_Kurztext", "Kurztext", s, "", 40, false, "", true, false, false);
    e.FeldRecHinzufuegen("DLG_Info", "Info", s, "", 400, false, "", false, false, false);
    e.FeldRecHinzufuegen("DLG_Mitarbeiter", "Mitarbeiter", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("DLG_VonKontakt", "Von Kontakt", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("DLG_KommMittel", "Komm.Mittel", s, "", 30, false, "", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("DLG_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DLG_created_User", "angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DLG_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DLG_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_KONTAKTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KONTAKTE");
    e.FeldRecHinzufuegen("KT_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Anrede", "Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Vorname", "Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Name", "Name", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("KT_EigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Festnetz", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Mobil", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_EMail", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Adresse1", "Adresse 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Adresse2", "Adresse 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Bundesland", "BDL", s, "", 3, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Ort", "Ort", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Land", "Land", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("KT_Job_KontaktID", "Job Kontakt ID", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("KT_Job_Festnetz", "Job Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Job_Mobil", "Job Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Job_EMail", "Job E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Anrede", "Rg Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Name1", "Rg Name 1", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Name2", "Rg Name 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Adresse1", "Rg Adresse 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Adresse2", "Rg Adresse 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_PLZ", "Rg PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Bundesland", "Rg BDL", s, "", 3, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Ort", "Rg Ort", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Rg_Land", "Rg Land", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal1", "Merkmal 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal2", "Merkmal 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal3", "Merkmal 3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal4", "Merkmal 4", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal5", "Merkmal 5", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Merkmal6", "Merkmal 6", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_LetzteMailingAktion", "Letztes Mailing", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Kundentyp", "Kundentyp", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Web", "Web", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Fax", "Fax", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Info", "Info", s, "", 250, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Info_Diskret", "Info Diskret", s, "", 250, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Branche", "Branche", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_JobTitel", "Job-Titel", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_Geburtstag", "Geburtstag", i, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("KT_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("KT_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("KT_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("KT_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
    e.FeldRecHinzufuegen("KT_KeineKontaktaufnahme", "Möchte keinen Kontakt", b, "Möchte 0 Kontakt!;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_NichtKontaktieren", "Nicht Kontaktieren", b, "Nicht kontaktieren;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KT_KontaktAb", "KontaktAb", i, "", 0, false, "", false, false, false);
}

void FeldRecs_KONTAKTAUFNAHME(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KONTAKTAUFNAHME");
    e.FeldRecHinzufuegen("KTA_KTID", "Kontakt ID", i, "", 0, true, "KT_ID", true, false, false);
    e.FeldRecHinzufuegen("KTA_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTA_Datum", "Datum", dt, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("KTA_MitarbeiterZustaendig", "Zuständig", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("KTA_Text1", "Text 1", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTA_Text2", "Text 2", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTA_Erledigt", "Erledigt", b, "Erledigt;Aktuell", 0, false, "", false, false, false);
}

void FeldRecs_LIEFERANT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("LIEFERANT");
    e.FeldRecHinzufuegen("LFT_Kontakt_ID", "Kontakt ID", i, "", 0, true, "KT_ID", true, false, false);
    e.FeldRecHinzufuegen("LFT_Kurzname", "Kurzname", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("LFT_LieferantenNr", "Lieferanten-Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("LFT_KundenNr", "Kunden-Nr", s, "", 40, false, "", false, false, false);
    e.FeldRecHinzufuegen("LFT_TextUnterAuftrag", "Text unter Auftrag", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("LFT_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("LFT_Info", "Info", s, "", 250, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("LFT_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LFT_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LFT_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LFT_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_PARTNER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("PARTNER");
    e.FeldRecHinzufuegen("PTN_Kontakt_ID", "Kontakt ID", i, "", 0, true, "KT_ID", true, false, false);
    e.FeldRecHinzufuegen("PTN_Kurzname", "Kurzname", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("PTN_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PTN_Info", "Info", s, "", 250, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("PTN_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("PTN_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("PTN_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("PTN_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_PREISSCHILD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("PREISSCHILD");
    e.FeldRecHinzufuegen("PS_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("PS_Name", "Name", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("PS_Standardformat", "Standardformat", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("PS_Hoehe", "Höhe", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("PS_Breite", "Breite", i, "", 0, false, "", true, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("PS_Bereich", "Bereich", s, "", 30, false, "", true);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("PS_Thema", "Thema", s, "", 30, false, "", true);
    e.FeldRecHinzufuegen("PS_RandLinks", "RandLinks", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PS_RandRechts", "RandRechts", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PS_RandOben", "RandOben", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PS_RandUnten", "RandUnten", i, "", 0, false, "", false, false, false);
}

void FeldRecs_PSFELD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("PSFELD");
    e.FeldRecHinzufuegen("PSF_PSID", "PS ID", i, "", 0, true, "PS_ID", true, false, false);
    e.FeldRecHinzufuegen("PSF_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_Typ", "Typ", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_Name", "Name", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_Hoehe", "Höhe", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_Breite", "Breite", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_Oben", "Oben", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_Links", "Links", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenFarbe", "Rahmenfarbe", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenOben", "Oben", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenUnten", "Unten", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenLinks", "Links", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenRechts", "Rechts", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenDicke", "Dicke", si, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_RahmenAbstandInhalt", "Abstand Inhalt", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_TabFelder", "Felder", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_TabFelderZeilenvorschub", "Zeilenvorschub zwischen Feldern", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_DruckenWennUngleichNull", "Drucken wenn <> 0", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_Ausrichtung", "Ausrichtung", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_HiGruFarbe", "HiGru", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_HiGruFarbeDurchsichtig", "Durch- sichtig", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftArt", "Schriftart", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftFarbe", "Farbe", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftGroesse", "Größe", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftStilFett", "Fett", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftStilKursiv", "Kursiv", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftStilUnterstrichen", "Unterstrichen", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_SchriftStilDurchgestrichen", "Durchgestrichen", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_FesterTextID", "Text ID", i, "", 0, false, "TXT_ID", false, false, false);
    e.FeldRecHinzufuegen("PSF_FestesBildID", "Bild ID", i, "", 0, false, "BLD_ID", false, false, false);
    e.FeldRecHinzufuegen("PSF_FesterTextText", "Text-Text", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_FestesBildText", "Bild-Text", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_TextStatisch", "Bild-Text", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_BarcodeTyp", "Barcode Typ", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_BarcodeRotation", "Rotation°", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_BarcodeGedehnt", "gedehnt", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("PSF_BarcodeZoom", "Zoom", si, "", 0, false, "", false, false, false);
}

} // namespace korv
