#include "database/sql/MietrechnungSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietrechnungSQL {

namespace {

QString ZeilenAbfrage(const QStringList& Felder, const QString& Bedingung)
{
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM MIETLINE LEFT JOIN MIETOBJEKT ON "_s
           + SQLBezeichner(u"MIO_ID"_s) + u" = "_s + SQLBezeichner(u"MIL_Objekt_ID"_s)
           + u" LEFT JOIN MIETPREISLINIEN ON "_s + SQLBezeichner(u"MPL_Text"_s) + u" = "_s
           + SQLBezeichner(u"MIL_Preislinie_Text"_s) + u" WHERE "_s + Bedingung;
}

QString InZeilenfolge(const QString& Abfrage)
{
    return Abfrage + u" ORDER BY "_s + SQLBezeichner(u"MIL_Head_ID"_s) + u", "_s + SQLBezeichner(u"MIL_Zeile"_s);
}

} // namespace

QStringList ObjektzeilenFelder()
{
    return {u"MIL_Head_ID"_s,     u"MIL_Zeile"_s,          u"MIL_Preislinie_Text"_s,
            u"MIL_Objekt_ID"_s,   u"MIL_Bemerkung"_s,      u"MIL_Anzahl"_s,
            u"MIL_Preis1Variabel"_s, u"MIL_Seriennummern"_s, u"MIL_Anzahl_nicht_verwendet"_s,
            u"MIO_Bezeichnung"_s, u"MIO_Platzverbrauch"_s, u"MPL_UStBezeichnung"_s};
}

QStringList UStZeilenFelder()
{
    return {u"MIL_Head_ID"_s,         u"MIL_Zeile"_s,     u"MIL_Preislinie_Text"_s,
            u"MIL_Objekt_ID"_s,       u"MIL_Anzahl"_s,    u"MIL_Preis1Variabel"_s,
            u"MIL_Anzahl_nicht_verwendet"_s, u"MIO_Platzverbrauch"_s, u"MPL_UStBezeichnung"_s};
}

QString Objektzeilen()
{
    return InZeilenfolge(ZeilenAbfrage(ObjektzeilenFelder(), SQLBezeichner(u"MIL_Head_ID"_s) + u" = ?"_s));
}

QString ObjektzeilenImBereich()
{
    return ZeilenAbfrage(UStZeilenFelder(), SQLBezeichner(u"MIL_Head_ID"_s) + u" BETWEEN ? AND ?"_s);
}

QString KoepfeImBereich(const QStringList& Felder)
{
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM MIETHEAD WHERE "_s + SQLBezeichner(u"MIH_ID"_s)
           + u" BETWEEN ? AND ?"_s;
}

} // namespace korv::MietrechnungSQL
