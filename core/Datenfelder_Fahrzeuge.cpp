// Dictionary entries of vehicles with their refuelling log, and business trips.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_FAHRT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("FAHRT");
    e.FeldRecHinzufuegen("FRT_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Typ", "Typ", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("FRT_Zustand", "Zustand", s, "", 50, false, "", true, false, false);
    e.FeldRecHinzufuegen("FRT_Grund", "Grund", s, "", 80, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_StartDatum_Zahl", "Start Datum Zahl", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("FRT_StartZeit", "Start Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Bereich", "Bereich", s, "", 50, false, "ES_Bereich", false, false, false);
    e.FeldRecHinzufuegen("FRT_Startort", "Start Ort", s, "", 50, false, "ES_Name", true, false, false);
    e.FeldRecHinzufuegen("FRT_ZielDatum_Zahl", "Ziel Datum Zahl", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_ZielZeit", "Ziel Zeit", s, "", 20, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_ZielOrt", "Ziel Ort", s, "", 50, false, "ES_Name", true, false, false);
    e.FeldRecHinzufuegen("FRT_Distanz", "Distanz km (One Way)", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Dauer", "Fahrzeit Min (One Way)", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_RoundTrip", "Hin- und zurück", b, "<-->;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Fahrer", "Fahrer", s, "", 30, false, "MAB_Kurzname", false, false, false);
    e.FeldRecHinzufuegen("FRT_FahrzeugSelbstFahrend", "(Zug-)Fahrzeug", s, "", 30, false, "FZG_KurzBezeichnung", false, false, false);
    e.FeldRecHinzufuegen("FRT_FahrzeugTrailer", "Trailer", s, "", 30, false, "FZG_KurzBezeichnung", false, false, false);
    e.FeldRecHinzufuegen("FRT_Herkunft_ID", "Nr", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Reihenfolge", "Reihenfolge", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FRT_Info", "Zusatz-Info", s, "", 80, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("FRT_created_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FRT_created_User", "angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FRT_LastChange_DT", "am", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FRT_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_FAHRZEUG(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("FAHRZEUG");
    e.FeldRecHinzufuegen("FZG_Bezeichnung", "Bezeichnung", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("FZG_KurzBezeichnung", "Kurz-Bezeichnung", s, "", 30, true, "", true, false, false);
    e.FeldRecHinzufuegen("FZG_Platzangebot", "Platz für Objekte", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("FZG_SelbstFahrend", "selbst fahrend", b, "selbst;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_Trailer", "Trailer", b, "Trailer;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_NotwendigeMABeigenschaft", "Notwendig", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_VerfuegbarSeit", "Verfugbar seit", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_VerfuegbarBis", "Verfugbar bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_TUEV", "TÜV", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZG_Inspektion", "Inspektion", i, "", 0, false, "", false, false, false);
    e.FeldRecNurAnzeigeHinzufuegen("FZG_created_DT", "Angelegt", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FZG_created_User", "Angelegt von", s, "", 30, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FZG_LastChange_DT", "Zuletzt geändert", dt, "", 0, false, "", false);
    e.FeldRecNurAnzeigeHinzufuegen("FZG_LastChange_User", "Zuletzt geändert von", s, "", 30, false, "", false);
}

void FeldRecs_FAHRZEUGTANK(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("FAHRZEUGTANK");
    e.FeldRecHinzufuegen("FZGT_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Datum_Zahl", "Datum", i, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("FZGT_ZeitVolleStunde", "Uhrzeit", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_ZeitPunkt", "Zeitpunkt", dt, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Fahrzeug", "Kurz-Bezeichnung", s, "", 30, true, "FZG_KurzBezeichnung", false, false, false);
    e.FeldRecHinzufuegen("FZGT_kmStandTotal", "km-Stand total", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Liter", "Liter", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Spritverbrauch", "Liter/100km", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Zahlbetrag", "Zahlbetrag", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Vollgetankt", "Voll getankt", b, "Voll;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FZGT_Fahrer", "Fahrer", s, "", 30, false, "MAB_Kurzname", false, false, false);
}

} // namespace korv
