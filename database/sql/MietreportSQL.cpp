#include "database/sql/MietreportSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietreportSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

} // namespace

QStringList VertragskopfFelder()
{
    return {u"MIH_ID"_s,              u"MIH_Kunde_Anrede"_s,    u"MIH_Kunde_Vorname"_s,     u"MIH_Kunde_Name"_s,     u"MIH_Kunde_Adresse1"_s,
            u"MIH_Kunde_Adresse2"_s,  u"MIH_Kunde_PLZ"_s,         u"MIH_Kunde_Ort"_s,      u"MIH_Kunde_Land"_s,
            u"MIH_Kunde_RgAnrede"_s,  u"MIH_Kunde_RgName1"_s,     u"MIH_Kunde_RgName2"_s,  u"MIH_Kunde_RgAdresse1"_s,
            u"MIH_Kunde_RgAdresse2"_s, u"MIH_Kunde_RgPLZ"_s,      u"MIH_Kunde_RgOrt"_s,    u"MIH_Kunde_RgLand"_s,
            u"MIH_Kunde_Festnetz"_s,  u"MIH_Kunde_Mobil"_s,       u"MIH_Kunde_EMail"_s,    u"MIH_Kunde_Festnetz_Job"_s,
            u"MIH_Kunde_Mobil_Job"_s, u"MIH_Kunde_EMail_Job"_s,   u"MIH_Preis_Kaution"_s};
}

QString PacklistenKoepfe()
{
    return u"SELECT "_s
           + SQLBezeichnerListe({u"MIH_ID"_s, u"MIH_Fahrer"_s, u"MIH_Fahrzeug_Zug"_s, u"MIH_Fahrzeug_Trailer"_s,
                                 u"MIH_Bereich"_s})
           + u" FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE "_s + F(u"MIH_ID"_s) + u" BETWEEN ? AND ?"_s;
}

QString PacklistenZeilen()
{
    return u"SELECT l."_s + F(u"MIL_Head_ID"_s) + u", o."_s + F(u"MIO_Bezeichnung"_s) + u", l."_s
           + F(u"MIL_Anzahl"_s) + u", l."_s + F(u"MIL_Anzahl_nicht_verwendet"_s) + u" FROM "_s
           + SQLTabelle(u"MIETLINE"_s) + u" l LEFT JOIN "_s + SQLTabelle(u"MIETOBJEKT"_s) + u" o ON o."_s
           + F(u"MIO_ID"_s) + u" = l."_s + F(u"MIL_Objekt_ID"_s) + u" WHERE l."_s + F(u"MIL_Head_ID"_s)
           + u" BETWEEN ? AND ?"_s;
}

QStringList ListenkopfFelder()
{
    QStringList f{u"MIH_ID"_s,           u"MIH_Zustand"_s,        u"MIH_Tour_Typ"_s,          u"MIH_Kunde_Name"_s,
                  u"MIH_Kunde_Vorname"_s, u"MIH_Bereich"_s,        u"MIH_Start_Datum_Zahl"_s,  u"MIH_Start_Ort"_s,
                  u"MIH_Ziel_Ort"_s,     u"MIH_Objekt_Kurztext"_s, u"MIH_Preis_Objekte"_s,   u"MIH_Preis_Logistik"_s,
                  u"MIH_Preis_Aufpreis"_s, u"MIH_Partner_Ausfuehrung"_s, u"MIH_Partner_Zahlungen_Erledigt"_s,
                  u"MIH_Start_Zeit"_s,   u"MIH_Ziel_Datum_Zahl"_s, u"MIH_Ziel_Zeit"_s,      u"MIH_created_DT"_s};
    for (int i = 1; i <= 3; ++i)
        for (const QString& Teil : {u"_Richtung"_s, u"_Betrag"_s, u"_Zustand"_s})
            f << u"MIH_Partner_Zahlung"_s + QString::number(i) + Teil;
    return f;
}

QString ListenKoepfe()
{
    return u"SELECT "_s + SQLBezeichnerListe(ListenkopfFelder()) + u" FROM "_s + SQLTabelle(u"MIETHEAD"_s)
           + u" WHERE "_s + F(u"MIH_ID"_s) + u" BETWEEN ? AND ?"_s;
}

QString BlankoObjekte()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s, u"MIO_Preislinie"_s}) + u" FROM "_s
           + SQLTabelle(u"MIETOBJEKT"_s) + u" WHERE "_s + F(u"MIO_InBlankoAuftrag"_s) + u" = TRUE ORDER BY "_s
           + F(u"MIO_ID"_s);
}

} // namespace korv::MietreportSQL
