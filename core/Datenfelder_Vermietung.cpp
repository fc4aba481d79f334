// Dictionary entries of rental orders, rental objects, price lines and deployment sites.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_EINSATZSTELLEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("EINSATZSTELLEN");
    e.FeldRecHinzufuegen("ES_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ES_Bereich", "Bereich", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("ES_Name", "Name", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("ES_Position", "Position", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("ES_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ES_Betriebssitz", "Betriebssitz", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ES_StandardEinsatzstelle", "Standard Einsatzstelle", b, "Ein;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ES_StandardAussatzstelle", "Standard Aussatzstelle", b, "Aus;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ES_Koordinaten", "Koordinaten", s, "", 30, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ES_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ES_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ES_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ES_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_EINSATZLOGISTIK(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("EINSATZLOGISTIK");
    e.FeldRecHinzufuegen("ESL_Einsatzstelle_ID", "Einsatzstelle ID", i, "", 0, true, "ES_ID", true, false, false);
    e.FeldRecHinzufuegen("ESL_abDatum", "gültig ab", i, "", 0, true, "", true, false, false);
    e.FeldRecHinzufuegen("ESL_Preis", "Preis (Standard)", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ESL_Preis_EinAusDatumDiff", "Preis (> 1 Tag)", r, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("ESL_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ESL_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ESL_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("ESL_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_EINSATZSTELLENSTANDARD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("EINSATZSTELLENSTANDARD");
    e.FeldRecHinzufuegen("ESS_ID", "ID", i, "", 0, true, "ES_ID", true, false, false);
    e.FeldRecHinzufuegen("ESS_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("ESS_Standardtour", "Standardtour", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("ESS_StartZiel", "Start/Ziel", b, "Start;Ziel", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("ESS_Zeit", "Zeit", s, "", 20, false, "", false, false, false);
}

void FeldRecs_ENTFERNUNG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("ENTFERNUNG");
    e.FeldRecHinzufuegen("EFG_Einsatzstelle_IDvon", "ID von", i, "", 0, true, "ES_ID", true, false, false);
    e.FeldRecHinzufuegen("EFG_Einsatzstelle_IDbis", "ID bis", i, "", 0, true, "", true, false, false);
    e.FeldRecHinzufuegen("EFG_Einsatzstelle_km", "km", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("EFG_Einsatzstelle_Minuten", "Minuten", i, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("EFG_LastChange_DT", "am", dt, "", 0, false, "", false);
}

void FeldRecs_MIETHEAD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETHEAD");
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MIH_ID", "ID", i, "", 0, true, "", false);
    e.FeldRecHinzufuegen("MIH_Start_Zeit", "Start Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Start_Ort", "Start Ort", s, "", 50, false, "ES_Name", false, false, false);
    e.FeldRecHinzufuegen("MIH_Bereich", "Bereich", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIH_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIH_Tour_Typ", "Tour Typ", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIH_Aufgabe", "Aufgabe", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Standardtour", "Standard-Tour", s, "", 80, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MIH_RECHNUNGSID", "Rechnungs-ID", i, "", 0, false, "DRH_ID", false);
    e.FeldRecHinzufuegen("MIH_Start_Datum_Zahl", "Start Dat Z", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Info", "Info", s, "", 500, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Ziel_Datum_Zahl", "Ziel Dat Z", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Ziel_Zeit", "Ziel Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Ziel_Ort", "Ziel Ort", s, "", 50, false, "ES_Name", false, false, false);
    e.FeldRecHinzufuegen("MIH_Ansprechpartner", "Ansprechpartner", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("MIH_Reihenfolge", "Reihenf.", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Fahrer", "Fahrer", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("MIH_Guide", "Guide ", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("MIH_Fahrzeug_Zug", "Fahrzeug", s, "", 30, false, "FZG_KurzBezeichnung", false, false, false);
    e.FeldRecHinzufuegen("MIH_Fahrzeug_Trailer", "Trailer", s, "", 30, false, "FZG_KurzBezeichnung", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MIH_Abhol_ID", "Abhol ID", i, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIH_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIH_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIH_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIH_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIH_Objekt_Kurztext", "Objekte", s, "", 300, false, "", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MIH_Anzahl_Fuhren", "Fuhren", i, "", 0, false, "", false);
    e.FeldRecHinzufuegen("MIH_Preis_Objekte", "Preis Objekte", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Preis_Logistik", "Preis Logistik", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Preis_Kaution", "Kaution", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Preis_Aufpreis", "Preis Aufpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_AufpreisText", "Aufpreistext", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Anzahl_Fuhren_vereinbart", "Fuhren vereinbart", i, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("MIH_Kunde_ID", "Kd-Nr", i, "", 0, false, "KT_ID", false);
    e.FeldRecHinzufuegen("MIH_Kunde_KundeEigeneNr", "Eigene Nr", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Anrede", "Anrede", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Vorname", "Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Name", "Name", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Festnetz", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Mobil", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_EMail", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Festnetz_Job", "Festnetz", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Mobil_Job", "Mobil", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_EMail_Job", "E-Mail", s, "", 60, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Info", "Kunden Info", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgAnrede", "Rg-Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgName1", "Rg-Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgName2", "Rg-Name 2", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Adresse1", "Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Adresse2", "Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_PLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Ort", "Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_Land", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgAdresse1", "Adresse", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgAdresse2", "Adresse 2", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgPLZ", "PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgOrt", "Ort", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Kunde_RgLand", "Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner", "Partner", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Ausfuehrung", "Partner Ausführung", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung1_Richtung", "Partner Zahlung 1 Richtung", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung1_Betrag", "Partner Zahlung 1 Betrag", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung1_Zustand", "Partner Zahlung 1 Zustand", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung1_Bemerkung", "Partner Zahlung 1 Bemerkung", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung2_Richtung", "Partner Zahlung 2 Richtung", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung2_Betrag", "Partner Zahlung 2 Betrag", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung2_Zustand", "Partner Zahlung 2 Zustand", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung2_Bemerkung", "Partner Zahlung 2 Bemerkung", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung3_Richtung", "Partner Zahlung 3 Richtung", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung3_Betrag", "Partner Zahlung 3 Betrag", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung3_Zustand", "Partner Zahlung 3 Zustand", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlung3_Bemerkung", "Partner Zahlung 3 Bemerkung", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIH_Partner_Zahlungen_Erledigt", "Zahlungen erledigt", b, "ja;nein", 0, false, "", false, false, false);
}

void FeldRecs_MIETLINE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETLINE");
    e.FeldRecHinzufuegen("MIL_Head_ID", "ID", i, "", 0, true, "MIH_ID", true, false, false);
    e.FeldRecHinzufuegen("MIL_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("MIL_Preislinie_Text", "Preislinie", s, "", 30, false, "MPL_Text", false, false, false);
    e.FeldRecHinzufuegen("MIL_Objekt_ID", "Objekt ID", i, "", 0, false, "MIO_ID", true, false, false);
    e.FeldRecHinzufuegen("MIL_Bemerkung", "Bemerkung", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIL_ZusatzObjektMengen", "Zusatzobjekt-Mengen", s, "", 4000, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIL_Anzahl", "Anzahl", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIL_Preis1Variabel", "Sonderpreis/1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIL_Seriennummern", "Seriennummern", s, "", 200, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIL_Anzahl_nicht_verwendet", "Anzahl ungenutzt", i, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MIL_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIL_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIL_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIL_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_MIETOBJEKT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETOBJEKT");
    e.FeldRecHinzufuegen("MIO_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_In_GruppeID", "in Gruppe", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Bezeichnung", "Bezeichnung", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIO_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Gruppe", "Gruppe", b, "Gruppe;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Kennzeichen", "Kennzeichen", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Kurztext", "Kurzbezeichnung", s, "", 10, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIO_Anzahl", "Anzahl (aktiv)", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Platzverbrauch", "Platzverbrauch", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MIO_Preislinie", "Preislinie", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail1", "Detail 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail2", "Detail 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail3", "Detail 3", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail4", "Detail 4", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail5", "Detail 5", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail6", "Detail 6", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail7", "Detail 7", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Detail8", "Detail 8", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Standardobjekt", "Standard", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_Koop_MengeNichtSenden", "Verfügbare Menge nicht senden/zeigen", b, "nicht senden;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MIO_InBlankoAuftrag", "In Blanko-Mietauftrag", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MIO_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIO_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIO_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MIO_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_MIETOBJEKTSERNR(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETOBJEKTSERNR");
    e.FeldRecHinzufuegen("MOS_MIO_ID", "Mietobjekt ID", i, "", 0, true, "MIO_ID", true, false, false);
    e.FeldRecHinzufuegen("MOS_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_Nr", "Eigene Seriennummer", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_Merkmal", "Hersteller-Seriennummer", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_Reparieren", "Reparieren", b, "!!!;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_Termin", "Termin", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_ImVerleihSeit", "Im Verleih seit", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MOS_Reparaturen", "Reparaturen", s, "", 200, false, "", false, false, false);
}

void FeldRecs_MIETOBJEKTZUSATZOBJEKTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETOBJEKTZUSATZOBJEKTE");
    e.FeldRecHinzufuegen("MZO_MIO_ID", "Mietobjekt ID", i, "", 0, true, "MIO_ID", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MZO_Zusatz_MIO_ID", "Zusatzobjekt", i, "", 0, true, "", true);
    e.FeldRecHinzufuegen("MZO_Anzahl", "Anzahl", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MZO_AnzahlProAuftrag", "pro", b, "Objekt;Auftrag", 0, false, "", false, false, false);
}

void FeldRecs_MIETOBJEKTZUSATZPL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETOBJEKTZUSATZPL");
    e.FeldRecHinzufuegen("MZP_MIO_ID", "Mietobjekt ID", i, "", 0, true, "MIO_ID", true, false, false);
    e.FeldRecHinzufuegen("MZP_Standardtour", "Standardtour", s, "", 80, true, "", true, false, false);
    e.FeldRecHinzufuegen("MZP_PL", "Preislinie", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("MZP_KeinLogisikBetrag", "Kein Logistik-Betrag", b, "ja;", 0, false, "", false, false, false);
}

void FeldRecs_MIETPREISLINIEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETPREISLINIEN");
    e.FeldRecHinzufuegen("MPL_Text", "Preislinie", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("MPL_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MPL_UStBezeichnung", "USt", s, "", 30, false, "UST_Bezeichnung", true, false, false);
    e.FeldRecHinzufuegen("MPL_Festpreis", "Festpreis", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MPL_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MPL_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MPL_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MPL_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_MIETPREISLINIENDETAILS(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETPREISLINIENDETAILS");
    e.FeldRecHinzufuegen("MPLdetails_Text", "Preislinie", s, "", 30, true, "MPL_Text", true, false, false);
    e.FeldRecHinzufuegen("MPLdetails_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("MPLdetails_AbDatum", "gültig ab", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLdetails_BisDatum", "gültig bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MPLdetails_Einheit", "Einheit", s, "", 20, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLdetails_ab_Einheit", "ab", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLdetails_Preis", "Preis", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLdetails_AbMietbeginn", "ab Mietbeginn", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MPLdetails_Wochentage", "Wochentage", s, "", 26, false, "", false, false, false);
    e.FeldRecHinzufuegen("MPLdetails_Abzug_Ungenutzt", "Abzug ungenutzt", r, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MPLaufpreis_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MPLaufpreis_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_MIETPREISLINIENAUFPREISORT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("MIETPREISLINIENAUFPREISORT");
    e.FeldRecHinzufuegen("MPLaufpreis_Text", "Preislinie", s, "", 30, true, "MPL_Text", true, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_OrtID", "Ort ID", i, "", 0, false, "ES_ID", true, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_AbDatum", "gültig ab", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_BisDatum", "gültig bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_Preis", "Preis", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("MPLaufpreis_NurStartOrt", "Nur falls Startort", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("MPLaufpreis_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("MPLaufpreis_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

} // namespace korv
