// Which integer fields hold a calendar day and which floating-point fields hold money. The
// dictionary's types do not tell (a day is an integer like a count, money a number like a
// quantity), and names do not either (a model year, a TÜV date): each such field is named here,
// and a test checks every number field of the dictionary against these lists.
#include "core/Datenfelder_Anzeige.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Whole day numbers (the day 1 is 31.12.1899).
const QStringList Tagfelder{
    u"ARTVK_AbDatum"_s, u"ARTVK_BisDatum"_s, u"ARTEK_AbDatum"_s, u"ARTEK_BisDatum"_s, u"DLG_Datum_Zahl"_s,
    u"KT_Geburtstag"_s, u"KT_KontaktAb"_s, u"ANG_ErledigenBis_DT"_s, u"WSA_ErledigenBis_DT"_s,
    u"UST_Datum_Ab"_s, u"FRT_StartDatum_Zahl"_s, u"FRT_ZielDatum_Zahl"_s, u"FZG_VerfuegbarSeit"_s,
    u"FZG_VerfuegbarBis"_s, u"FZG_TUEV"_s, u"FZG_Inspektion"_s, u"FZGT_Datum_Zahl"_s, u"LOHN_AbDatum"_s,
    u"LOHN_BisDatum"_s, u"TG_ErledigenBis_DT"_s, u"ZPL_VonDatum_Zahl"_s, u"ZPL_BisDatum_Zahl"_s,
    u"ESL_abDatum"_s, u"MIH_Start_Datum_Zahl"_s, u"MIH_Ziel_Datum_Zahl"_s, u"MOS_Termin"_s,
    u"MOS_ImVerleihSeit"_s, u"MPLdetails_AbDatum"_s, u"MPLdetails_BisDatum"_s, u"MPLaufpreis_AbDatum"_s,
    u"MPLaufpreis_BisDatum"_s
};

// Amounts of money in the shop's currency.
const QStringList Geldfelder{
    u"ARTVK_Preis"_s, u"ARTVK_StreichPreis"_s, u"ARTEK_Preis"_s, u"ARTINIWSA_PreisBrutto"_s,
    u"ANG_BasisStundenlohnBrutto"_s, u"ANGA_Festpreis"_s, u"ANGM_Brutto_1Einheit"_s, u"ANGM_Brutto_Aufpreis"_s,
    u"WSA_BasisStundenlohnBrutto"_s, u"WSAA_Festpreis"_s, u"WSAM_Brutto_1Einheit"_s, u"WSAM_Brutto_Aufpreis"_s,
    u"KSH_Brutto_Aufpreis"_s, u"KSH_Zahlung1"_s, u"KSH_Zahlung2"_s, u"KSH_Zahlung3"_s, u"KSH_RueckgeldBar"_s,
    u"FZGT_Zahlbetrag"_s, u"DRL_Brutto_1Einheit"_s, u"DRL_Brutto_Aufpreis"_s, u"DRA_Brutto"_s, u"DRZ_Betrag"_s,
    u"LOHN_Stundenlohn"_s, u"TG_EK1_Grund"_s, u"TG_VK1_Grund"_s, u"TG_Aufpreis"_s, u"TG_Anzahlung"_s,
    u"ESL_Preis"_s, u"ESL_Preis_EinAusDatumDiff"_s, u"MIH_Preis_Objekte"_s, u"MIH_Preis_Logistik"_s,
    u"MIH_Preis_Kaution"_s, u"MIH_Preis_Aufpreis"_s, u"MIH_Partner_Zahlung1_Betrag"_s,
    u"MIH_Partner_Zahlung2_Betrag"_s, u"MIH_Partner_Zahlung3_Betrag"_s, u"MIL_Preis1Variabel"_s,
    u"MPLdetails_Preis"_s, u"MPLdetails_Abzug_Ungenutzt"_s, u"MPLaufpreis_Preis"_s, u"WSAW_Festpreis"_s
};

bool Enthalten(const QStringList& Liste, const QString& Feld)
{
    return Liste.contains(Feld.trimmed(), Qt::CaseInsensitive);
}

} // namespace

const QStringList& FelderMitAnzeige(TFeldAnzeige Art)
{
    static const QStringList Keine;
    switch (Art) {
    case TFeldAnzeige::Tag:
        return Tagfelder;
    case TFeldAnzeige::Geld:
        return Geldfelder;
    default:
        return Keine;
    }
}

TFeldAnzeige FeldAnzeigeArt(const TFeldRec& Feld)
{
    switch (Feld.Datentyp) {
    case Tdatentyp::dt:
        return TFeldAnzeige::DatumZeit;
    case Tdatentyp::si:
    case Tdatentyp::i:
    case Tdatentyp::li:
        return Enthalten(Tagfelder, Feld.FeldName) ? TFeldAnzeige::Tag : TFeldAnzeige::Wert;
    case Tdatentyp::r:
        return Enthalten(Geldfelder, Feld.FeldName) ? TFeldAnzeige::Geld : TFeldAnzeige::Wert;
    default:
        return TFeldAnzeige::Wert;
    }
}

} // namespace korv
