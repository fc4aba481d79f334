// Dictionary entries of settings, users and rights, pictures, texts, VAT rates, postcodes and the
// cash register.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_BENUTZERRECHTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("BENUTZERRECHTE");
    e.FeldRecHinzufuegen("USR_User", "Benutzer", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("USR_Bereich", "Bereich", s, "", 50, true, "", true, false, false);
    e.FeldRecHinzufuegen("USR_Sehen", "Sehen", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("USR_NeuAnlegen", "Neu anlegen", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("USR_Aendern", "Ändern", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("USR_Buchen", "Buchen", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("USR_Loeschen", "Löschen", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("USR_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USR_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USR_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USR_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_BLOBDIV(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("BLOBDIV");
    e.FeldRecHinzufuegen("BLOBDIV_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("BLOBDIV_Inhalt", "Inhalt", bl, "", 0, false, "", false, false, false);
}

void FeldRecs_BILDER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("BILDER");
    e.FeldRecHinzufuegen("BLD_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("BLD_Bereich", "Bereich", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("BLD_Bezeichnung", "Bezeichnung", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("Bilder_Version", "Version", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("BLD_Bild", "Bild", bl, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("BLD_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("BLD_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_CONFIGUSER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("CONFIGUSER");
    e.FeldRecHinzufuegen("CU_User", "", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("CU_Computer", "", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("CU_Key", "", s, "", 50, true, "", true, false, false);
    e.FeldRecHinzufuegen("CU_Wert_I", "", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("CU_Wert_B", "", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("CU_Wert_S", "", s, "", 800, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("CU_LastChange_DT", "Last change DT", dt, "", 0, false, "", false);
}

void FeldRecs_CONFIGALL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("CONFIGALL");
    e.FeldRecHinzufuegen("CA_Bereich", "", s, "", 50, true, "", true, false, false);
    e.FeldRecHinzufuegen("CA_Key", "", s, "", 50, true, "", true, false, false);
    e.FeldRecHinzufuegen("CA_Wert_I", "", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("CA_Wert_B", "", b, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("CA_Wert_S", "", s, "", 3000, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("CA_LastChange_DT", "Last change DT", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("CA_LastChange_User", "Last change User", s, "", 30, false, "", false);
}

void FeldRecs_CONFIGPRINTER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("CONFIGPRINTER");
    e.FeldRecHinzufuegen("CD_Arbeitsplatz", "Arbeitsplatz", s, "", 300, true, "", true, false, false);
    e.FeldRecHinzufuegen("CD_ReportName", "Report Name", s, "", 80, true, "", true, false, false);
    e.FeldRecHinzufuegen("CD_Einstellung", "Einstellung", bl, "", 0, false, "", false, false, false);
}

void FeldRecs_CONFIGLASTCHANGE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("CONFIGLASTCHANGE");
    e.FeldRecHinzufuegen("CLC_Fenster", "Fenster", s, "", 50, true, "", true, false, false);
    e.FeldRecHinzufuegen("CLC_Arbeitsplatz", "Arbeitsplatz", s, "", 300, false, "", true, false, false);
    e.FeldRecHinzufuegen("CLC_TimeStamp", "TimeStamp", dt, "", 0, false, "", false, false, false);
}

void FeldRecs_KASSEHEAD(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KASSEHEAD");
    e.FeldRecHinzufuegen("KSH_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_KasseNr", "Kasse Nr", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("KSH_Workstation", "Workstation", s, "", 60, false, "", true, false, false);
    e.FeldRecHinzufuegen("KSH_Kassierer", "Kassierer", s, "", 60, false, "", true, false, false);
    e.FeldRecHinzufuegen("KSH_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_ID", "Kd ID", i, "", 0, false, "KT_ID", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Anrede", "Kd Anrede", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Name1", "Kd Vorname", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Name2", "Kd Name", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Adresse1", "Kd Adresse 1", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Adresse2", "Kd Adresse 2", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_PLZ", "Kd PLZ", s, "", 9, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Ort", "Kd Ort", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Land", "Kd Land", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Kunde_Bundesland", "Kd BDL", s, "", 3, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Herkunft_Bereich", "Herkunft Bereich", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Herkunft_ID", "Herkunft ID", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Bemerkung", "Bemerkung", s, "", 100, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("KSH_BuchungsZeitpunkt", "Buchung Zeitpunkt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("KSH_LetztesDruckdatum", "Letzter Druck", dt, "", 0, false, "", false);
    e.FeldRecHinzufuegen("KSH_Brutto_Aufpreis", "Brutto Aufpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlung1", "Zahlung 1", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlungsart1", "Zahlungsart 1", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlung2", "Zahlung 2", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlungsart2", "Zahlungsart 2", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlung3", "Zahlung 3", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_Zahlungsart3", "Zahlungsart 3", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("KSH_RueckgeldBar", "Rückgeld Bar", r, "", 0, false, "", false, false, false);
}

void FeldRecs_KASSELINE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KASSELINE");
    e.FeldRecHinzufuegen("KSL_Head_Nr", "Head ID", i, "", 0, true, "KSH_ID", false, false, false);
    e.FeldRecHinzufuegen("KSL_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
}

void FeldRecs_POSTLEITZAHLEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("POSTLEITZAHLEN");
    e.FeldRecHinzufuegen("PLZ_PLz", "PLZ", i, "", 0, true, "", true, false, false);
    e.FeldRecHinzufuegen("PLZ_Ort", "Ort", s, "", 60, true, "", true, false, false);
    e.FeldRecHinzufuegen("PLZ_Bundesland", "Bundesland", s, "", 60, false, "", false, false, false);
}

void FeldRecs_SELECTTEMP(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("SELECTTEMP");
    e.FeldRecHinzufuegen("SELTMP_TEXT", "Text", s, "", 120, true, "", false, false, false);
}

void FeldRecs_TEXTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("TEXTE");
    e.FeldRecHinzufuegen("TXT_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("TXT_Bereich", "Bereich", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("TXT_Bezeichnung", "Bezeichnung", s, "", 80, false, "", true, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("TXT_Version", "Version", i, "", 0, false, "", false);
    e.FeldRecHinzufuegen("TXT_Text", "Text", bl, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("TXT_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("TXT_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_UMSATZSTEUER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("UMSATZSTEUER");
    e.FeldRecHinzufuegen("UST_Bezeichnung", "Bezeichnung", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("UST_Datum_Ab", "Gültig ab", i, "", 0, true, "", true, false, false);
    e.FeldRecHinzufuegen("UST_Prozent", "%", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("UST_Standard", "Standard", b, "ja;nein", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("UST_inAktiv", "inaktiv", b, "ja;", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("USt_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USt_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USt_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("USt_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

} // namespace korv
