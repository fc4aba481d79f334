#include "database/sql/FahrtSQL.h"

#include "core/Feldnamen.h"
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
    return u"SELECT FIRST 1 "_s + B(feld::ES_ID) + u" FROM EINSATZSTELLEN WHERE "_s + B(feld::ES_Name) + u" = ? ORDER BY "_s
           + B(feld::ES_ID);
}

QString Entfernung()
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::EFG_Einsatzstelle_km, feld::EFG_Einsatzstelle_Minuten})
           + u" FROM ENTFERNUNG WHERE "_s + B(feld::EFG_Einsatzstelle_IDvon) + u" = ? AND "_s
           + B(feld::EFG_Einsatzstelle_IDbis) + u" = ?"_s;
}

QString Betriebssitz()
{
    return u"SELECT FIRST 1 "_s + B(feld::ES_Name) + u" FROM EINSATZSTELLEN WHERE "_s + B(feld::ES_Betriebssitz)
           + u" = TRUE ORDER BY "_s + B(feld::ES_ID);
}

QString FahrtAusHerkunft()
{
    return u"SELECT FIRST 1 "_s + B(feld::FRT_ID) + u" FROM FAHRT WHERE "_s + B(feld::FRT_Typ) + u" = ? AND "_s
           + B(feld::FRT_Herkunft_ID) + u" = ? ORDER BY "_s + B(feld::FRT_ID);
}

QString FahrtDoppelt(bool MitZeit)
{
    return u"SELECT COUNT(*) FROM FAHRT WHERE "_s + B(feld::FRT_Herkunft_ID) + u" = ? AND "_s
           + B(feld::FRT_StartDatum_Zahl) + u" = ? AND "_s + B(feld::FRT_Startort) + u" = ?"_s
           + (MitZeit ? u" AND "_s + B(feld::FRT_StartZeit) + u" = ?"_s : QString());
}

QStringList FahrtFelder()
{
    return {feld::FRT_ID,         feld::FRT_Typ,          feld::FRT_Zustand,        feld::FRT_Grund,
            feld::FRT_StartDatum_Zahl, feld::FRT_StartZeit, feld::FRT_Startort,      feld::FRT_ZielDatum_Zahl,
            feld::FRT_ZielZeit,   feld::FRT_ZielOrt,      feld::FRT_Bereich,        feld::FRT_Fahrer,
            feld::FRT_FahrzeugSelbstFahrend, feld::FRT_FahrzeugTrailer, feld::FRT_Info, feld::FRT_Distanz,
            feld::FRT_Dauer,      feld::FRT_RoundTrip,    feld::FRT_Herkunft_ID};
}

QString FahrtenNachIDs(int Anzahl)
{
    return u"SELECT "_s + SQLBezeichnerListe(FahrtFelder()) + u" FROM FAHRT WHERE "_s + B(feld::FRT_ID) + u" IN ("_s
           + SQLMarken(Anzahl) + u") ORDER BY "_s + B(feld::FRT_StartDatum_Zahl) + u", "_s + B(feld::FRT_ID);
}

QString MitarbeiterKontakt()
{
    return u"SELECT FIRST 1 "_s + B(feld::MAB_Kontakt_ID) + u" FROM MITARBEITER WHERE "_s + B(feld::MAB_Kurzname)
           + u" = ? ORDER BY "_s + B(feld::MAB_Kontakt_ID);
}

QStringList NeueFahrtFelder()
{
    return {feld::FRT_ID,        feld::FRT_StartDatum_Zahl, feld::FRT_StartZeit,   feld::FRT_Startort,
            feld::FRT_ZielDatum_Zahl, feld::FRT_ZielZeit,  feld::FRT_ZielOrt,     feld::FRT_Reihenfolge,
            feld::FRT_RoundTrip, feld::FRT_Distanz,         feld::FRT_Dauer,       feld::FRT_Grund,
            feld::FRT_Typ,       feld::FRT_Bereich,         feld::FRT_Zustand,     feld::FRT_Fahrer,
            feld::FRT_FahrzeugSelbstFahrend, feld::FRT_FahrzeugTrailer, feld::FRT_Herkunft_ID,
            feld::FRT_created_DT, feld::FRT_created_User};
}

QString FeldSetzen(const QString& Feld)
{
    const QString z = B(feld::FRT_Zustand);
    return u"UPDATE FAHRT SET "_s + B(Feld) + u" = ?, "_s + B(feld::FRT_LastChange_DT) + u" = ?, "_s
           + B(feld::FRT_LastChange_User) + u" = ? WHERE "_s + B(feld::FRT_ID) + u" = ? AND ("_s + z
           + u" IS NULL OR UPPER(TRIM("_s + z + u")) <> "_s + WertQuoten(u"GEBUCHT"_s) + u")"_s;
}

} // namespace korv::FahrtSQL
