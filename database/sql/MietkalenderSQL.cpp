// The statements of the availability calendar.
#include "database/sql/MietkalenderSQL.h"

#include "database/sql/MietzeitraumSQL.h"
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
        + Gezeigt(false) + u" ORDER BY "_s + F(u"MIO_Bezeichnung"_s) + u", "_s + F(u"MIO_ID"_s) + u";"_s;
}

QString Reparaturen()
{
    return u"SELECT "_s + F(u"MOS_MIO_ID"_s) + u", COUNT(*) FROM MIETOBJEKTSERNR WHERE "_s + F(u"MOS_Reparieren"_s)
        + u" = TRUE AND "_s + NichtGesetzt(u"MOS_inaktiv"_s) + u" GROUP BY "_s + F(u"MOS_MIO_ID"_s) + u";"_s;
}

QString Buchungen(int Von, int Bis)
{
    // "+ 0" keeps the engine from walking every line and looking its order up by key: the orders
    // of the range come first, through the index of their start day, and their lines by key.
    return u"SELECT "_s + F(u"MIH_ID"_s) + u", "_s + F(u"MIH_Start_Datum_Zahl"_s) + u", "_s
        + MietzeitraumSQL::ZielTag() + u", "_s + F(u"MIL_Objekt_ID"_s) + u", "_s + F(u"MIL_Anzahl"_s)
        + u" FROM MIETHEAD JOIN MIETLINE ON "_s + F(u"MIL_Head_ID"_s) + u" = "_s + F(u"MIH_ID"_s) + u" + 0 WHERE ("_s
        + F(u"MIH_Zustand"_s) + u" IS NULL OR "_s + F(u"MIH_Zustand"_s) + u" <> "_s + WertQuoten(u"STORNIERT"_s)
        + u") AND "_s + MietzeitraumSQL::TeiltTagMit(Von, Bis) + u";"_s;
}

QString Auftrag(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIH_Tour_Typ"_s, u"MIH_Kunde_Anrede"_s, u"MIH_Kunde_Vorname"_s, u"MIH_Kunde_Name"_s,
                              u"MIH_Start_Datum_Zahl"_s, u"MIH_Start_Zeit"_s, u"MIH_Start_Ort"_s,
                              u"MIH_Ziel_Datum_Zahl"_s, u"MIH_Ziel_Zeit"_s, u"MIH_Ziel_Ort"_s, u"MIH_Aufgabe"_s,
                              u"MIH_Info"_s})
        + u" FROM MIETHEAD WHERE "_s + F(u"MIH_ID"_s) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString AuftragZeilen(int MietauftragID)
{
    return u"SELECT l."_s + F(u"MIL_Anzahl"_s) + u", o."_s + F(u"MIO_Bezeichnung"_s) + u", l."_s
        + F(u"MIL_Bemerkung"_s) + u" FROM MIETLINE l LEFT JOIN MIETOBJEKT o ON o."_s + F(u"MIO_ID"_s) + u" = l."_s
        + F(u"MIL_Objekt_ID"_s) + u" WHERE l."_s + F(u"MIL_Head_ID"_s) + u" = "_s + W(MietauftragID)
        + u" ORDER BY l."_s + F(u"MIL_Zeile"_s) + u";"_s;
}

} // namespace korv::MietkalenderSQL
