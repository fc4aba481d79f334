// The statements of the availability calendar.
#include "database/sql/MietkalenderSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietkalenderSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// "Field is not set": FALSE or empty, the way Boolean flags of old rows are stored.
QString NichtGesetzt(const QString& Feld)
{
    return u"("_s + F(Feld) + u" = FALSE OR "_s + F(Feld) + u" IS NULL)"_s;
}

QString Gezeigt(bool Gruppe)
{
    return u" FROM MIETOBJEKT WHERE "_s + (Gruppe ? F(u"MIO_Gruppe"_s) + u" = TRUE"_s : NichtGesetzt(u"MIO_Gruppe"_s))
        + u" AND "_s + NichtGesetzt(u"MIO_inaktiv"_s) + u" AND "_s + NichtGesetzt(u"MIO_Koop_MengeNichtSenden"_s);
}

QString ZielTag()
{
    return u"MAXVALUE(h."_s + F(u"MIH_Start_Datum_Zahl"_s) + u", COALESCE(h."_s + F(u"MIH_Ziel_Datum_Zahl"_s)
        + u", h."_s + F(u"MIH_Start_Datum_Zahl"_s) + u"))"_s;
}

} // namespace

QString Gruppen()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_In_GruppeID"_s, u"MIO_Bezeichnung"_s, u"MIO_Kurztext"_s})
        + Gezeigt(true) + u" ORDER BY "_s + F(u"MIO_Kurztext"_s) + u", "_s + F(u"MIO_ID"_s) + u";"_s;
}

QString Objekte()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_In_GruppeID"_s, u"MIO_Bezeichnung"_s, u"MIO_Kurztext"_s,
                              u"MIO_Anzahl"_s})
        + u", (SELECT COUNT(*) FROM MIETOBJEKTSERNR s WHERE s."_s + F(u"MOS_MIO_ID"_s) + u" = MIETOBJEKT."_s
        + F(u"MIO_ID"_s) + u" AND s."_s + F(u"MOS_Reparieren"_s) + u" = TRUE AND (s."_s + F(u"MOS_inaktiv"_s)
        + u" = FALSE OR s."_s + F(u"MOS_inaktiv"_s) + u" IS NULL))"_s + Gezeigt(false) + u" ORDER BY "_s
        + F(u"MIO_Bezeichnung"_s) + u", "_s + F(u"MIO_ID"_s) + u";"_s;
}

QString Buchungen(int Von, int Bis)
{
    return u"SELECT h."_s + F(u"MIH_ID"_s) + u", h."_s + F(u"MIH_Start_Datum_Zahl"_s) + u", "_s + ZielTag()
        + u", l."_s + F(u"MIL_Objekt_ID"_s) + u", l."_s + F(u"MIL_Anzahl"_s) + u" FROM MIETHEAD h JOIN MIETLINE l ON l."_s
        + F(u"MIL_Head_ID"_s) + u" = h."_s + F(u"MIH_ID"_s) + u" WHERE h."_s + F(u"MIH_Start_Datum_Zahl"_s) + u" <= "_s
        + W(Bis) + u" AND "_s + ZielTag() + u" >= "_s + W(Von) + u" AND (h."_s + F(u"MIH_Zustand"_s)
        + u" IS NULL OR h."_s + F(u"MIH_Zustand"_s) + u" <> "_s + WertQuoten(u"STORNIERT"_s) + u") AND l."_s
        + F(u"MIL_Anzahl"_s) + u" > 0 ORDER BY h."_s + F(u"MIH_ID"_s) + u", l."_s + F(u"MIL_Zeile"_s) + u";"_s;
}

} // namespace korv::MietkalenderSQL
