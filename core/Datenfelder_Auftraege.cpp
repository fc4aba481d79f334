// Dictionary entries of quotes and workshop orders with their labour and material lines.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_ANGEBOT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ANGEBOT");
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("ANG_ID", "ID", i, "", 0, true, "", false);
    e.FeldRecHinzufuegen("ANG_EigeneNr", "Eigene Angebots-Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ANG_Bereich", "Bereich", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Ueberschrift", "Überschrift", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Annehmer", "Annehmer", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("ANG_MitarbeiterZustaendig", "Zuständig", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("ANG_Inhalt", "Inhalt", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_ErledigenBis_DT", "Erledigen bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_StatusKunde", "Status Kunde", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_TextAnnahme", "Text Annahme", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_TextVerlauf", "Text Verlauf", s, "", 300, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_BasisStundenlohnBrutto", "Basis Stundenlohn Brutto", r, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_Arbeiten_UStProzent", "Arbeitslohn USt%", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("ANG_Arbeiten_UStBezeichnung", "Arbeitslohn USt Bezeichnung", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("ANG_Objekt_ID", "Nr", i, "", 0, false, "WSO_ID", false);
    e.FeldRecHinzufuegen("ANG_Objekt_Bauart1", "Bauart 1", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Objekt_Bauart2", "Bauart 2", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Objekt_Bauart3", "Bauart 3", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Objekt_Marke", "Marke", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Objekt_Modell", "Modell", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Objekt_Farbe", "Farbe", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("ANG_Kunde_ID", "Nr", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("ANG_KundeEigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Anrede", "Anrede", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Vorname", "Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Name", "Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Festnetz", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Mobil", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_EMail", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Festnetz_Job", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Mobil_Job", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_EMail_Job", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Info", "Kunden Info", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgAnrede", "Rg-Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgName1", "Rg-Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgName2", "Rg-Name 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgAdresse1", "Rg-Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgAdresse2", "Rg-Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgPLZ", "Rg-PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgOrt", "Rg-Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_RgLand", "Rg-Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Adresse1", "Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Adresse2", "Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Ort", "Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANG_Kunde_Land", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("ANG_AuftragsID", "Auftrags-ID", i, "", 0, false, "WSA_ID", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ANG_LetzterDruck", "Letzter Druck", dt, "", 0, false, "", false);
}

void FeldRecs_ANGEBOTARBEITEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ANGEBOTARBEITEN");
    e.FeldRecHinzufuegen("ANGA_AuftragID", "ID", i, "", 0, true, "ANG_ID", true, false, false);
    e.FeldRecHinzufuegen("ANGA_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_Ebene1", "Ebene 1", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_Ebene2", "Ebene 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_Ebene3", "Ebene 3", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_Text", "Text", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("ANGA_Sekunden", "Sekunden", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ANGA_Hebesatz", "Hebesatz %", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_Festpreis", "Festpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGA_InfoBeachten", "Info beachten", b, "Info beachten", 0, false, "", false, false, false);
}

void FeldRecs_ANGEBOTMATERIAL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ANGEBOTMATERIAL");
    e.FeldRecHinzufuegen("ANGM_AuftragID", "Angebot ID", i, "", 0, true, "ANG_ID", true, false, false);
    e.FeldRecHinzufuegen("ANGM_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_Text1", "Text1", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ANGM_Text2", "Text2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_Text3", "Text3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_InfoIntern", "Info intern", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_Artikel_SerNr", "Serien-Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ANGM_ArtikelID", "Artikel ID", i, "", 0, false, "ART_ID", false);
    e.FeldRecHinzufuegen("ANGM_Menge", "Menge", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ANGM_Einheit", "Einheit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_USt_Bezeichnung", "USt Name", s, "", 30, false, "UST_Bezeichnung", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ANGM_USt_USt_ProzentZahl", "USt %", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("ANGM_Brutto_1Einheit", "Brutto/1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_Aufpreistext", "Aufpreis-Text", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_AufpreisTyp", "Aufpreistyp", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("ANGM_Brutto_Aufpreis", "Aufpreis Brutto", r, "", 0, false, "", false, false, false);
}

void FeldRecs_AUFTRAG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("AUFTRAG");
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_ID", "ID", i, "", 0, true, "", false);
    e.FeldRecHinzufuegen("WSA_EigeneAuftragsNr", "Eigene Auftrags-Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSA_Bereich", "Bereich", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Prio", "Priorität", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSA_Aufgabe", "Aufgabe", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Annehmer", "Annehmer", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("WSA_MitarbeiterZustaendig", "Zuständig", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("WSA_Berechner", "Berechnet", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("WSA_Typ", "Typ", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_ErledigenBis_DT", "Erledigen bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_TerminNichtFestVereinbart", "Termin nicht fest", b, "nicht fest vereinbart;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_KundeWeissBescheid", "Kunde informiert", b, "Ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_AnrufenWennFertig", "Anrufen, wenn fertig", b, "Ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_IstKVA", "KVA", b, "Ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_ErledigenBis_Zeit", "Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_TextAnnahme", "Text Annahme", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_TextVerlauf", "Text Verlauf", s, "", 300, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_BasisStundenlohnBrutto", "Basis Stundenlohn Brutto", r, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_Arbeiten_UStProzent", "Arbeitslohn USt%", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("WSA_Arbeiten_UStBezeichnung", "Arbeitslohn USt Bezeichnung", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_Objekt_ID", "Nr", i, "", 0, false, "WSO_ID", false);
    e.FeldRecHinzufuegen("WSA_Objekt_Bauart1", "Bauart 1", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Objekt_Bauart2", "Bauart 2", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Objekt_Bauart3", "Bauart 3", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Objekt_Marke", "Marke", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Objekt_Modell", "Modell", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Objekt_Farbe", "Farbe", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_Kunde_ID", "Nr", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("WSA_KundeEigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Anrede", "Anrede", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Vorname", "Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Name", "Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Festnetz", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Mobil", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_EMail", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Festnetz_Job", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Mobil_Job", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_EMail_Job", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Info", "Kunden Info", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgAnrede", "Rg-Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgName1", "Rg-Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgName2", "Rg-Name 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgAdresse1", "Rg-Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgAdresse2", "Rg-Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgPLZ", "Rg-PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgOrt", "Rg-Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_RgLand", "Rg-Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Adresse1", "Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Adresse2", "Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Ort", "Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSA_Kunde_Land", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_AngebotsID", "Angebots-ID", i, "", 0, false, "ANG_ID", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_RechnungsID", "Rechnungs-ID", i, "", 0, false, "DRH_ID", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSA_KassenbonID", "Kassenbon-ID", i, "", 0, false, "KSH_ID", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("WSA_LetzterDruck_DT", "Letzter Druck", dt, "", 0, false, "", false);
}

void FeldRecs_AUFTRAGARBEITEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("AUFTRAGARBEITEN");
    e.FeldRecHinzufuegen("WSAA_AuftragID", "ID", i, "", 0, true, "WSA_ID", true, false, false);
    e.FeldRecHinzufuegen("WSAA_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Ebene1", "Ebene 1", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Ebene2", "Ebene 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Ebene3", "Ebene 3", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Text", "Text", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAA_Sekunden", "Sekunden", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAA_Hebesatz", "Hebesatz %", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Festpreis", "Festpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_InfoBeachten", "Info beachten", b, "Info beachten", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAA_Erledigt", "Erledigt", b, "erledigt", 0, false, "", false, false, false);
}

void FeldRecs_AUFTRAGMATERIAL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("AUFTRAGMATERIAL");
    e.FeldRecHinzufuegen("WSAM_AuftragID", "Auftrag ID", i, "", 0, true, "WSA_ID", true, false, false);
    e.FeldRecHinzufuegen("WSAM_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Text1", "Text1", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAM_Text2", "Text2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Text3", "Text3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_InfoIntern", "Info intern", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Artikel_SerNr", "Serien-Nr", s, "", 50, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("WSAM_ArtikelID", "Artikel ID", i, "", 0, false, "ART_ID", false);
    e.FeldRecHinzufuegen("WSAM_Menge", "Menge", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAM_Einheit", "Einheit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Verfuegbarkeit", "Verfügbarkeit", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_USt_Bezeichnung", "USt Name", s, "", 30, false, "UST_Bezeichnung", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("WSAM_USt_USt_ProzentZahl", "USt %", r, "", 0, false, "", false);
    e.FeldRecHinzufuegen("WSAM_Brutto_1Einheit", "Brutto/1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Aufpreistext", "Aufpreis-Text", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_AufpreisTyp", "Aufpreistyp", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAM_Brutto_Aufpreis", "Aufpreis Brutto", r, "", 0, false, "", false, false, false);
}

} // namespace korv
