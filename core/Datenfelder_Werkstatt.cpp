// Dictionary entries of the workshop catalogue of labour items, customers' objects and the bicycle
// calculators.
#include "core/DatenfelderTabellen.h"

namespace korv {

using enum Tdatentyp;

void FeldRecs_FELGEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("FELGEN");
    e.FeldRecHinzufuegen("FLG_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("FLG_Nennmass", "Nennmaß", si, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("FLG_Hersteller", "Hersteller", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("FLG_Modell", "Modell", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("FLG_Durchmesser", "Durchmesser", r, "", 0, false, "", true, false, false);
}

void FeldRecs_KETTENKOMPKURBEL(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KETTENKOMPKURBEL");
    e.FeldRecHinzufuegen("KTKKU_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_ModelljahrVon", "von", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_ModelljahrBis", "bis", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_Ausrichtung", "Ausrichtung", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_Gruppe", "Gruppe", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_Innenlagertyp", "Innenlager-Typ", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKU_Baureihe", "Baureihe", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("KTKKU_FuerRitzelAnzahl", "Für Ritzelzahl", si, "", 0, false, "", false, false, false);
}

void FeldRecs_KETTENKOMPKETTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KETTENKOMPKETTE");
    e.FeldRecHinzufuegen("KTKKT_Kurbel_ID", "Kurbel ID", i, "", 0, true, "KTKKU_ID", true, false, false);
    e.FeldRecHinzufuegen("KTKKT_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKT_Modell", "Kompatible Kette", s, "", 30, false, "", true, false, false);
}

void FeldRecs_KETTENKOMPKASSETTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KETTENKOMPKASSETTE");
    e.FeldRecHinzufuegen("KTKKS_Kurbel_ID", "Kurbel ID", i, "", 0, true, "KTKKU_ID", true, false, false);
    e.FeldRecHinzufuegen("KTKKS_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKS_Modell", "Kompatible Kassette", s, "", 30, false, "", true, false, false);
}

void FeldRecs_KETTENKOMPINNENLAGER(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KETTENKOMPINNENLAGER");
    e.FeldRecHinzufuegen("KTKIL_Kurbel_ID", "Kurbel ID", i, "", 0, true, "KTKKU_ID", true, false, false);
    e.FeldRecHinzufuegen("KTKIL_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTKIL_AchsLaenge", "Achslänge", r, "", 0, false, "", true, false, false);
}

void FeldRecs_KETTENKOMPKETTENBLATT(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("KETTENKOMPKETTENBLATT");
    e.FeldRecHinzufuegen("KTKKB_Kurbel_ID", "Kurbel ID", i, "", 0, true, "KTKKU_ID", true, false, false);
    e.FeldRecHinzufuegen("KTKKB_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("KTKKB_KompatibelKS", "Kompatibel mit Kurbelsatz", s, "", 60, false, "", true, false, false);
}

void FeldRecs_NABEN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("NABEN");
    e.FeldRecHinzufuegen("NAB_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("NAB_Hersteller", "Hersteller", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("NAB_Modell", "Modell", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("NAB_Eigenschaften", "Eigenschaften", s, "", 500, false, "", false, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_L", "L", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_FF", "FF", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_R", "R", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_FL", "FL", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_FR", "FR", r, "", 0, false, "", true, false, false);
    e.FeldRecHinzufuegen("NAB_Mass_S", "S", r, "", 0, false, "", true, false, false);
}

void FeldRecs_WSAW(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("WSAW");
    e.FeldRecHinzufuegen("WSAW_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAW_Text", "Text", s, "", 80, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAW_Sekunden", "Sekunden", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAW_Hebesatz", "Hebesatz %", i, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAW_Festpreis", "Festpreis", r, "", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAW_ZeigenVerbergenBauarten", "Bauarten", s, "", 800, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAW_ZeigenOderVerbergen", "Zeigen/Verbergen", b, "Zeigen;Verbergen", 0, false, "", false, false, false);
}

void FeldRecs_WSAWZUSA(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("WSAWZUSA");
    e.FeldRecHinzufuegen("WSAWZA_ID", "ID", i, "", 0, true, "WSAW_ID", true, false, false);
    e.FeldRecHinzufuegen("WSAWZA_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWZA_Text", "Text", s, "", 100, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAWZA_TextInBauart", "Text in Bauart", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWZA_TextNichtInBauart", "Text nicht in Bauart", s, "", 100, false, "", false, false, false);
}

void FeldRecs_WSAWFRAGE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("WSAWFRAGE");
    e.FeldRecHinzufuegen("WSAWFR_ID", "ID", i, "", 0, true, "WSAW_ID", true, false, false);
    e.FeldRecHinzufuegen("WSAWFR_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWFR_Text", "Text", s, "", 160, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSAWFR_TextInArbeiten", "Text in Arbeiten", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWFR_TextNichtInArbeiten", "Text nicht in Arbeiten", s, "", 120, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWFR_TextInBauart", "Text in Bauart", s, "", 40, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWFR_TextNichtInBauart", "Text nicht in Bauart", s, "", 40, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWFR_TextNichtInMaterial", "Text nicht in Material(1)", s, "", 120, false, "", false, false, false);
}

void FeldRecs_WSAWENTHALTENIN(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("WSAWENTHALTENIN");
    e.FeldRecHinzufuegen("WSAWEI_ID", "ID", i, "", 0, true, "WSAW_ID", true, false, false);
    e.FeldRecHinzufuegen("WSAWEI_Zeile", "Zeile", i, "", 0, true, "", false, false, false);
    e.FeldRecHinzufuegen("WSAWEI_Text", "Text", s, "", 100, false, "", true, false, false);
}

void FeldRecs_WSOBJEKTE(TFeldRecErzeuger& e)
{
    e.TabelleSetzen("WSOBJEKTE");
    e.FeldRecHinzufuegen("WSO_ID", "ID", i, "", 0, true, "", false, false, false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSO_MietobjektID", "Mietobjekt ID", i, "", 0, false, "MIO_ID", false);
    e.FeldRecNurAnzeigeSuchbarHinzufuegen("WSO_KontaktID", "Kontakt ID", i, "", 0, false, "KT_ID", true);
    e.FeldRecHinzufuegen("WSO_inaktiv", "inaktiv", b, "inaktiv;", 0, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_Bauart1", "Bauart 1", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSO_Bauart2", "Bauart 2", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSO_Marke", "Marke", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSO_Modell", "Modell", s, "", 30, false, "", true, false, false);
    e.FeldRecHinzufuegen("WSO_Kennzeichen", "Kennzeichen", s, "", 100, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_EigeneSerienNr", "Eigene SerienNr", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_Farbe", "Farbe", s, "", 30, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_HerstellerSerienNr", "Hersteller-SerienNr", s, "", 50, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_InfoWerkstatt", "Info für Werkstatt", s, "", 300, false, "", false, false, false);
    e.FeldRecHinzufuegen("WSO_InfoIntern", "Info Intern", s, "", 300, false, "", false, false, false);
}

} // namespace korv
