#include "database/sql/FahrtSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::FahrtSQL {

namespace {

QString B(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

} // namespace

QString EinsatzstelleID()
{
    return u"SELECT FIRST 1 "_s + B(u"ES_ID"_s) + u" FROM EINSATZSTELLEN WHERE "_s + B(u"ES_Name"_s) + u" = ? ORDER BY "_s
           + B(u"ES_ID"_s);
}

QString Entfernung()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"EFG_Einsatzstelle_km"_s, u"EFG_Einsatzstelle_Minuten"_s})
           + u" FROM ENTFERNUNG WHERE "_s + B(u"EFG_Einsatzstelle_IDvon"_s) + u" = ? AND "_s
           + B(u"EFG_Einsatzstelle_IDbis"_s) + u" = ?"_s;
}

QString Betriebssitz()
{
    return u"SELECT FIRST 1 "_s + B(u"ES_Name"_s) + u" FROM EINSATZSTELLEN WHERE "_s + B(u"ES_Betriebssitz"_s)
           + u" = TRUE ORDER BY "_s + B(u"ES_ID"_s);
}

QString FahrtAusHerkunft()
{
    return u"SELECT FIRST 1 "_s + B(u"FRT_ID"_s) + u" FROM FAHRT WHERE "_s + B(u"FRT_Typ"_s) + u" = ? AND "_s
           + B(u"FRT_Herkunft_ID"_s) + u" = ? ORDER BY "_s + B(u"FRT_ID"_s);
}

QString FahrtDoppelt(bool MitZeit)
{
    return u"SELECT COUNT(*) FROM FAHRT WHERE "_s + B(u"FRT_Herkunft_ID"_s) + u" = ? AND "_s
           + B(u"FRT_StartDatum_Zahl"_s) + u" = ? AND "_s + B(u"FRT_Startort"_s) + u" = ?"_s
           + (MitZeit ? u" AND "_s + B(u"FRT_StartZeit"_s) + u" = ?"_s : QString());
}

QStringList FahrtFelder()
{
    return {u"FRT_ID"_s,         u"FRT_Typ"_s,          u"FRT_Zustand"_s,        u"FRT_Grund"_s,
            u"FRT_StartDatum_Zahl"_s, u"FRT_StartZeit"_s, u"FRT_Startort"_s,      u"FRT_ZielDatum_Zahl"_s,
            u"FRT_ZielZeit"_s,   u"FRT_ZielOrt"_s,      u"FRT_Bereich"_s,        u"FRT_Fahrer"_s,
            u"FRT_FahrzeugSelbstFahrend"_s, u"FRT_FahrzeugTrailer"_s, u"FRT_Info"_s, u"FRT_Distanz"_s,
            u"FRT_Dauer"_s,      u"FRT_RoundTrip"_s,    u"FRT_Herkunft_ID"_s};
}

QString FahrtenNachIDs(int Anzahl)
{
    return u"SELECT "_s + SQLBezeichnerListe(FahrtFelder()) + u" FROM FAHRT WHERE "_s + B(u"FRT_ID"_s) + u" IN ("_s
           + SQLMarken(Anzahl) + u") ORDER BY "_s + B(u"FRT_StartDatum_Zahl"_s) + u", "_s + B(u"FRT_ID"_s);
}

QString MitarbeiterKontakt()
{
    return u"SELECT FIRST 1 "_s + B(u"MAB_Kontakt_ID"_s) + u" FROM MITARBEITER WHERE "_s + B(u"MAB_Kurzname"_s)
           + u" = ? ORDER BY "_s + B(u"MAB_Kontakt_ID"_s);
}

QStringList NeueFahrtFelder()
{
    return {u"FRT_ID"_s,        u"FRT_StartDatum_Zahl"_s, u"FRT_StartZeit"_s,   u"FRT_Startort"_s,
            u"FRT_ZielDatum_Zahl"_s, u"FRT_ZielZeit"_s,  u"FRT_ZielOrt"_s,     u"FRT_Reihenfolge"_s,
            u"FRT_RoundTrip"_s, u"FRT_Distanz"_s,         u"FRT_Dauer"_s,       u"FRT_Grund"_s,
            u"FRT_Typ"_s,       u"FRT_Bereich"_s,         u"FRT_Zustand"_s,     u"FRT_Fahrer"_s,
            u"FRT_FahrzeugSelbstFahrend"_s, u"FRT_FahrzeugTrailer"_s, u"FRT_Herkunft_ID"_s,
            u"FRT_created_DT"_s, u"FRT_created_User"_s};
}

QString FeldSetzen(const QString& Feld)
{
    const QString z = B(u"FRT_Zustand"_s);
    return u"UPDATE FAHRT SET "_s + B(Feld) + u" = ?, "_s + B(u"FRT_LastChange_DT"_s) + u" = ?, "_s
           + B(u"FRT_LastChange_User"_s) + u" = ? WHERE "_s + B(u"FRT_ID"_s) + u" = ? AND ("_s + z
           + u" IS NULL OR UPPER(TRIM("_s + z + u")) <> "_s + WertQuoten(u"GEBUCHT"_s) + u")"_s;
}

} // namespace korv::FahrtSQL
