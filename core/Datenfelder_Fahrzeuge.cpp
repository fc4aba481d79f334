// Dictionary entries of vehicles with their refuelling log, and business trips.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

// Driver and vehicles are linked by short name and not by number, so renaming one in its own table
// has to be carried over to the trips. Towing vehicle and trailer both point to
// FZG_KurzBezeichnung; the link does not tell the two apart, only the flags FZG_SelbstFahrend and
// FZG_Trailer do.
void FeldRecs_FAHRT(TFeldRecErzeuger& e)
{
    // Distance and driving time are stored for one way, as their labels say. With FRT_RoundTrip
    // set, an entry of 30 km therefore stands for 60 km driven, and sums have to allow for that.
    // Start date, start place and destination are mandatory, the arrival date is not, so a trip
    // can be entered before its end is known.
    e.TabelleHinzufuegen("FAHRT", {
        {.FeldName = "FRT_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "FRT_Typ", .AnzeigeName = "Typ", .Feldlaenge = 30, .AngabeNotwendig = true},
        {.FeldName = "FRT_Zustand", .AnzeigeName = "Zustand", .Feldlaenge = 50, .AngabeNotwendig = true},
        {.FeldName = "FRT_Grund", .AnzeigeName = "Grund", .Feldlaenge = 80},
        {.FeldName = "FRT_StartDatum_Zahl", .AnzeigeName = "Start Datum Zahl", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "FRT_StartZeit", .AnzeigeName = "Start Zeit", .Feldlaenge = 20},
        {.FeldName = "FRT_Bereich", .AnzeigeName = "Bereich", .Feldlaenge = 50, .ForeignKeyTo = "ES_Bereich"},
        {.FeldName = "FRT_Startort", .AnzeigeName = "Start Ort", .Feldlaenge = 50, .ForeignKeyTo = "ES_Name", .AngabeNotwendig = true},
        {.FeldName = "FRT_ZielDatum_Zahl", .AnzeigeName = "Ziel Datum Zahl", .Datentyp = i},
        {.FeldName = "FRT_ZielZeit", .AnzeigeName = "Ziel Zeit", .Feldlaenge = 20},
        {.FeldName = "FRT_ZielOrt", .AnzeigeName = "Ziel Ort", .Feldlaenge = 50, .ForeignKeyTo = "ES_Name", .AngabeNotwendig = true},
        {.FeldName = "FRT_Distanz", .AnzeigeName = "Distanz km (One Way)", .Datentyp = r},
        {.FeldName = "FRT_Dauer", .AnzeigeName = "Fahrzeit Min (One Way)", .Datentyp = i},
        {.FeldName = "FRT_RoundTrip", .AnzeigeName = "Hin- und zurück", .Datentyp = b, .BoolDisplay = "<-->;"},
        {.FeldName = "FRT_Fahrer", .AnzeigeName = "Fahrer", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
        {.FeldName = "FRT_FahrzeugSelbstFahrend", .AnzeigeName = "(Zug-)Fahrzeug", .Feldlaenge = 30, .ForeignKeyTo = "FZG_KurzBezeichnung"},
        {.FeldName = "FRT_FahrzeugTrailer", .AnzeigeName = "Trailer", .Feldlaenge = 30, .ForeignKeyTo = "FZG_KurzBezeichnung"},
        {.FeldName = "FRT_Herkunft_ID", .AnzeigeName = "Nr", .Datentyp = i},
        {.FeldName = "FRT_Reihenfolge", .AnzeigeName = "Reihenfolge", .Datentyp = i},
        {.FeldName = "FRT_Info", .AnzeigeName = "Zusatz-Info", .Feldlaenge = 80},
        {.FeldName = "FRT_created_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "FRT_created_User", .AnzeigeName = "angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "FRT_LastChange_DT", .AnzeigeName = "am", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "FRT_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// The short name is the key even though it comes second; the PrimaryKey mark decides this and not
// the position. Its length of 30 is repeated in both vehicle columns of FAHRT and in
// FZGT_Fahrzeug, so change all of them together.
void FeldRecs_FAHRZEUG(TFeldRecErzeuger& e)
{
    // Self-propelled and trailer are two independent flags, so the dictionary also allows a
    // vehicle with both or neither set. FZG_NotwendigeMABeigenschaft has no ForeignKeyTo; it can
    // be matched with MAB_Eigenschaften only by its text, so the spelling must agree in both
    // places.
    e.TabelleHinzufuegen("FAHRZEUG", {
        {.FeldName = "FZG_Bezeichnung", .AnzeigeName = "Bezeichnung", .Feldlaenge = 80, .AngabeNotwendig = true},
        {.FeldName = "FZG_KurzBezeichnung", .AnzeigeName = "Kurz-Bezeichnung", .Feldlaenge = 30, .PrimaryKey = true, .AngabeNotwendig = true},
        {.FeldName = "FZG_Platzangebot", .AnzeigeName = "Platz für Objekte", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "FZG_SelbstFahrend", .AnzeigeName = "selbst fahrend", .Datentyp = b, .BoolDisplay = "selbst;"},
        {.FeldName = "FZG_Trailer", .AnzeigeName = "Trailer", .Datentyp = b, .BoolDisplay = "Trailer;"},
        {.FeldName = "FZG_NotwendigeMABeigenschaft", .AnzeigeName = "Notwendig", .Feldlaenge = 50},
        {.FeldName = "FZG_inaktiv", .AnzeigeName = "inaktiv", .Datentyp = b, .BoolDisplay = "inaktiv;"},
        {.FeldName = "FZG_VerfuegbarSeit", .AnzeigeName = "Verfugbar seit", .Datentyp = i},
        {.FeldName = "FZG_VerfuegbarBis", .AnzeigeName = "Verfugbar bis", .Datentyp = i},
        {.FeldName = "FZG_TUEV", .AnzeigeName = "TÜV", .Datentyp = i},
        {.FeldName = "FZG_Inspektion", .AnzeigeName = "Inspektion", .Datentyp = i},
        {.FeldName = "FZG_created_DT", .AnzeigeName = "Angelegt", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "FZG_created_User", .AnzeigeName = "Angelegt von", .Feldlaenge = 30, .NurAnzeige = true},
        {.FeldName = "FZG_LastChange_DT", .AnzeigeName = "Zuletzt geändert", .Datentyp = dt, .NurAnzeige = true},
        {.FeldName = "FZG_LastChange_User", .AnzeigeName = "Zuletzt geändert von", .Feldlaenge = 30, .NurAnzeige = true},
    });
}

// FZGT_Fahrzeug is part of the key next to FZGT_ID, so code that looks up or changes a single
// entry should pass both values.
void FeldRecs_FAHRZEUGTANK(TFeldRecErzeuger& e)
{
    // FZGT_kmStandTotal is a total reading, so the distance driven is the difference between two
    // entries of the same vehicle. FZGT_Spritverbrauch is in litres per 100 km: 42 litres over 600
    // km make 42 * 100 / 600 = 7. After a partial fill the litres do not equal the fuel burnt,
    // hence the flag for a full tank.
    e.TabelleHinzufuegen("FAHRZEUGTANK", {
        {.FeldName = "FZGT_ID", .AnzeigeName = "ID", .Datentyp = i, .PrimaryKey = true},
        {.FeldName = "FZGT_Datum_Zahl", .AnzeigeName = "Datum", .Datentyp = i, .AngabeNotwendig = true},
        {.FeldName = "FZGT_ZeitVolleStunde", .AnzeigeName = "Uhrzeit", .Datentyp = i},
        {.FeldName = "FZGT_ZeitPunkt", .AnzeigeName = "Zeitpunkt", .Datentyp = dt},
        {.FeldName = "FZGT_Fahrzeug", .AnzeigeName = "Kurz-Bezeichnung", .Feldlaenge = 30, .PrimaryKey = true, .ForeignKeyTo = "FZG_KurzBezeichnung"},
        {.FeldName = "FZGT_kmStandTotal", .AnzeigeName = "km-Stand total", .Datentyp = i},
        {.FeldName = "FZGT_Liter", .AnzeigeName = "Liter", .Datentyp = r},
        {.FeldName = "FZGT_Spritverbrauch", .AnzeigeName = "Liter/100km", .Datentyp = r},
        {.FeldName = "FZGT_Zahlbetrag", .AnzeigeName = "Zahlbetrag", .Datentyp = r},
        {.FeldName = "FZGT_Vollgetankt", .AnzeigeName = "Voll getankt", .Datentyp = b, .BoolDisplay = "Voll;"},
        {.FeldName = "FZGT_Fahrer", .AnzeigeName = "Fahrer", .Feldlaenge = 30, .ForeignKeyTo = "MAB_Kurzname"},
    });
}

} // namespace korv
