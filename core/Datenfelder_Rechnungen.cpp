// Dictionary entries of debtor invoices, daily business, employees, wages and working-time
// planning.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_DEBRECHHEAD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("DEBRECHHEAD");
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("DRH_ID", "ID", i, "", 0, true, "", false);
    e.FeldRecHinzufuegen("DRH_EigeneRgNr", "Eigene Rechnungs-Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRH_Bereich", "Bereich", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_MitarbeiterZustaendig", "Zuständig", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("DRH_Rechnungsdatum", "Rechnungsdatum", dt, "", 0, false, "", true, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("DRH_Kunde_ID", "ID", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("DRH_KundeEigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Anrede", "Anrede", s, "", 10, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Name1", "Name 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Name2", "Name 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Adresse1", "Adresse 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Adresse2", "Adresse 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Ort", "Ort", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Kunde_Land", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("DRH_Herkunft_Bereich", "Herkunft", s, "", 50, false, "", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("DRH_Herkunft_ID", "Herkunft ID", i, "", 0, false, "", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("DRH_Kassenbon_ID", "Kassenbon ID", i, "", 0, false, "KSH_ID", false);
    e.FeldRecHinzufuegen("DRH_Rechnung_ArbeitUSTprozent", "Arbeiten USt %", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_RechnungsInhalt", "Rechnungsinhalt", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Bemerkung_Gedruckt", "Bemerkung Gedruckt", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRH_Bemerkung_Privat", "Bemerkung Privat", s, "", 300, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("DRH_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DRH_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DRH_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DRH_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("DRH_LetzterDruck_DT", "Letzter Druck", dt, "", 0, false, "", false);
}

void FeldRecs_DEBRECHLINE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("DEBRECHLINE");
    e.FeldRecHinzufuegen("DRL_Head_Nr", "Rg ID", i, "", 0, true, "DRH_ID", true, false, false);
    e.FeldRecHinzufuegen("DRL_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Text1", "Text1", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRL_Text2", "Text2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Text3", "Text3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Zusatztexte", "Zusatztexte", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Artikel_Seriennummer", "Serien-Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("DRL_Art_ID", "Artikel ID", i, "", 0, false, "ART_ID", false);
    e.FeldRecHinzufuegen("DRL_ArtNr_Eigen", "Eigene Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Hersteller", "Hersteller", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_ArtNr_Hersteller", "Nr Hersteller", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Menge", "Menge", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRL_Einheit", "Einheit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Aufpreistext", "Aufpreis-Text", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_USt_Bezeichnung", "USt Name", s, "", 20, false, "UST_Bezeichnung", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("DRL_USt_ProzentZahl", "USt %", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("DRL_Brutto_1Einheit", "Brutto/1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_AufpreisTyp", "Aufpreistyp", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("DRL_Brutto_Aufpreis", "Aufpreis Brutto", r, "", 0, false, "", false, false, false);
}

void FeldRecs_DEBRECHARBEITEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("DEBRECHARBEITEN");
    e.FeldRecHinzufuegen("DRA_Head_Nr", "Rg ID", i, "", 0, true, "DRH_ID", true, false, false);
    e.FeldRecHinzufuegen("DRA_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("DRA_Text", "Text", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRA_Brutto", "Brutto/1", r, "", 0, false, "", false, false, false);
}

void FeldRecs_DEBRECHZAHLUNG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("DEBRECHZAHLUNG");
    e.FeldRecHinzufuegen("DRZ_HeadID", "Rg ID", i, "", 0, true, "DRH_ID", true, false, false);
    e.FeldRecHinzufuegen("DRZ_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("DRZ_Datum", "Datum", dt, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRZ_EingangsKonto", "Eingangskonto", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRZ_Betrag", "Betrag", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("DRZ_Info", "Info", s, "", 30, false, "", false, false, false);
}

void FeldRecs_ENTLOHNUNG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ENTLOHNUNG");
    e.FeldRecHinzufuegen("LOHN_MAB_ID", "Mitarbeiter", i, "", 0, true, "MAB_Kontakt_ID", true, false, false);
    e.FeldRecHinzufuegen("LOHN_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("LOHN_AbDatum", "gültig ab", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("LOHN_BisDatum", "gültig bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("LOHN_Stundenlohn", "Stundenlohn", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("LOHN_WochenTage", "Wochentage", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("LOHN_UhrzeitVon", "Uhrzeit von", s, "", 5, false, "", false, false, false);
    e.FeldRecHinzufuegen("LOHN_UhrzeitBis", "Uhrzeit bis", s, "", 5, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("LOHN_created_DT", "angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LOHN_created_User", "angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LOHN_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("LOHN_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_MITARBEITER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MITARBEITER");
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MAB_Kontakt_ID", "Kontakt ID", i, "", 0, true, "KT_ID", true);
    e.FeldRecHinzufuegen("MAB_Kurzname", "Kurzname", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("MAB_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MAB_VerfuegbarkeitExplizit", "Verfügbarkeit muss explizit in Arbeitszeitplanung eingetragen sein", b, "Muss eingetragen sein;Immer außer Urlaub u.ä.", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MAB_Eigenschaften", "Eigenschaften", s, "", 500, false, "", false, false, false);
    e.FeldRecHinzufuegen("MAB_Kurzwahl", "Kurzwahl", s, "", 3, false, "", false, false, false);
    e.FeldRecHinzufuegen("MAB_Info", "Info", s, "", 250, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MAB_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MAB_created_User", "angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MAB_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MAB_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_TAGESGESCHAEFT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("TAGESGESCHAEFT");
    e.FeldRecHinzufuegen("TG_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Zustand", "Zustand", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("TG_Bereich", "Bereich", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Prio", "Priorität", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("TG_MitarbeiterZustaendig", "Zuständig", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("TG_MinutenGeschaetzt", "Minuten", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Ansprechpartner", "Ansprechpartner", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("TG_Typ", "Typ", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ErledigenBis_DT", "Erledigen bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ErledigenBis_Zeit", "Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_TextOffiziell", "Text Offiziell", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_TextIntern", "Text Intern", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_KundeWeissBescheid", "Kunde informiert", b, "Ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_AnrufenWennFertig", "Anrufen, wenn fertig", b, "Ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("TG_Art_ID", "Artikel ID", i, "", 0, false, "ART_ID", false);
    e.FeldRecHinzufuegen("TG_ArtNr_Eigen", "Eigene Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ArtNr_Hersteller", "Nr Hersteller", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Hersteller", "Hersteller", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ArtNr_Lieferant", "Best.Nr Lieferant", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ArtText_Eigen1", "Text1", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ArtText_Eigen2", "Text2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_ArtText_Eigen3", "Text3", s, "", 160, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_LieferantID", "Lieferant ID", i, "", 0, false, "LFT_Kontakt_ID", false, false, false);
    e.FeldRecHinzufuegen("TG_USt", "USt", s, "", 20, false, "UST_Bezeichnung", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_USt_ProzentZahl", "USt %", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("TG_Menge", "Menge", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Einheit", "Einheit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_EK1_Grund", "EK/1 Grund", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_VK1_Grund", "Brutto/1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Aufpreis", "Aufpreis Brutto", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_AufpreisTyp", "Aufpreistyp", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_AufpreisText", "Aufpreistext", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Anzahlungsbeleg", "Anz.Beleg", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Anzahlung", "Anzahlung", r, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("TG_Kunde_ID", "Nr", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("TG_KundeEigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Anrede", "Anrede", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Vorname", "Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Name", "Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Festnetz", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Mobil", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_EMail", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Festnetz_Job", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Mobil_Job", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_EMail_Job", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Info", "Kunden Info", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgAnrede", "Rg-Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgName1", "Rg-Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgName2", "Rg-Name 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgAdresse1", "Rg-Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgAdresse2", "Rg-Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgPLZ", "Rg-PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgOrt", "Rg-Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_RgLand", "Rg-Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Adresse1", "Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Adresse2", "Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Ort", "Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("TG_Kunde_Land", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("TG_HerkunftBereich", "Herkunft", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("TG_HerkunftID", "ID", i, "", 0, false, "", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("TG_HerkunftZeile", "Zeile", i, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_ZustandsWechsel", "Letzte Zustands-Änderung", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TG_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_ZEITPLANUNG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ZEITPLANUNG");
    e.FeldRecHinzufuegen("ZPL_MABID", "Mitarbeiter ID", i, "", 0, true, "MAB_Kontakt_ID", true, false, false);
    e.FeldRecHinzufuegen("ZPL_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_VonDatum_Zahl", "Von Datum", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ZPL_VonZeit", "Von Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_BisDatum_Zahl", "Bis Datum", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_BisZeit", "Bis Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ZPL_Typ", "Typ", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ZPL_Text", "Text", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_Woechentlich", "Wöchentlich wiederkehrend", b, "Wöchentlich;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_Wochentage", "Wochentage", s, "", 28, false, "", false, false, false);
    e.FeldRecHinzufuegen("ZPL_WSanteilProzent", "Auftrags-Anteil %", i, "", 0, false, "", false, false, false);
}

} // namespace korv
