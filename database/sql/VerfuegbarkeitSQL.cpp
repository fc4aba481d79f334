// The statements of the availability routines.
#include "database/sql/VerfuegbarkeitSQL.h"

#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/MietzeitraumSQL.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::VerfuegbarkeitSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// "Field = FALSE or empty", the way Boolean flags of old rows are stored.
QString Falsch(const QString& Feld, const QString& Alias = {})
{
    const QString f = Alias + F(Feld);
    return u"("_s + f + u" = FALSE OR "_s + f + u" IS NULL)"_s;
}

QString Reparaturen(const QString& ObjektSpalte)
{
    return u"(SELECT COUNT(*) FROM MIETOBJEKTSERNR WHERE "_s + F(u"MOS_MIO_ID"_s) + u" = "_s + ObjektSpalte
        + u" AND "_s + F(u"MOS_Reparieren"_s) + u" = TRUE)"_s;
}

// Orders that block objects: not cancelled and not carried out by a partner shop.
QString BlockierendeAuftraege()
{
    return u"("_s + F(u"MIH_Zustand"_s) + u" IS NULL OR "_s + F(u"MIH_Zustand"_s) + u" <> "_s
        + WertQuoten(u"STORNIERT"_s) + u") AND ("_s + F(u"MIH_Partner_Ausfuehrung"_s) + u" IS NULL OR "_s
        + F(u"MIH_Partner_Ausfuehrung"_s) + u" <> "_s + WertQuoten(u"Partner"_s) + u")"_s;
}

} // namespace

QString EinWert(const QString& Feld, const QString& KeyFeld, const QString& KeyWert)
{
    return u"SELECT FIRST 1 "_s + F(Feld) + u" FROM "_s + SQLTabelle(TabelleZuFeld(KeyFeld)) + u" WHERE "_s
        + F(KeyFeld) + u" = "_s + WertQuoten(KeyWert) + u";"_s;
}

QString ObjektGruppe()
{
    return u"SELECT "_s + F(u"MIO_In_GruppeID"_s) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_ID"_s) + u" = ?"_s;
}

QString ObjektSperren()
{
    return u"SELECT "_s + F(u"MIO_ID"_s) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_ID"_s) + u" = ? WITH LOCK"_s;
}

QString MietzeileObjektUndAnzahl()
{
    return u"SELECT "_s + F(u"MIL_Objekt_ID"_s) + u", "_s + F(u"MIL_Anzahl"_s) + u" FROM MIETLINE WHERE "_s
        + F(u"MIL_Head_ID"_s) + u" = ? AND "_s + F(u"MIL_Zeile"_s) + u" = ?"_s;
}

QString Mietobjekt(int MietobjektID)
{
    return u"SELECT "_s + F(u"MIO_Gruppe"_s) + u", "_s + F(u"MIO_Anzahl"_s) + u", "_s
        + Reparaturen(u"MIETOBJEKT."_s + F(u"MIO_ID"_s)) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_ID"_s)
        + u" = "_s + W(MietobjektID) + u";"_s;
}

QString Untergruppen(int GruppeID)
{
    return u"SELECT "_s + F(u"MIO_ID"_s) + u" FROM MIETOBJEKT WHERE "_s + Falsch(u"MIO_inaktiv"_s) + u" AND "_s
        + F(u"MIO_Gruppe"_s) + u" = TRUE AND "_s + F(u"MIO_In_GruppeID"_s) + u" = "_s + W(GruppeID) + u";"_s;
}

QString Gruppenmitglieder(int GruppeID)
{
    return u"SELECT "_s + F(u"MIO_Anzahl"_s) + u", "_s + Reparaturen(u"MIETOBJEKT."_s + F(u"MIO_ID"_s))
        + u" FROM MIETOBJEKT WHERE "_s + Falsch(u"MIO_inaktiv"_s) + u" AND "_s + F(u"MIO_In_GruppeID"_s)
        + u" = "_s + W(GruppeID) + u";"_s;
}

QString Buchungen(int VonTag, int BisTag)
{
    return u"SELECT "_s + F(u"MIL_Head_ID"_s) + u", "_s + F(u"MIL_Objekt_ID"_s) + u", "_s + F(u"MIL_Anzahl"_s)
        + u", "_s + F(u"MIH_Start_Datum_Zahl"_s) + u", "_s + MietzeitraumSQL::ZielTag() + u", "_s
        + F(u"MIO_In_GruppeID"_s)
        + u" FROM MIETLINE JOIN MIETHEAD ON "_s + F(u"MIH_ID"_s) + u" = "_s + F(u"MIL_Head_ID"_s)
        + u" LEFT JOIN MIETOBJEKT ON "_s + F(u"MIO_ID"_s) + u" = "_s + F(u"MIL_Objekt_ID"_s) + u" WHERE "_s
        + BlockierendeAuftraege() + u" AND "_s + MietzeitraumSQL::TeiltTagMit(VonTag, BisTag) + u";"_s;
}

QString Mietzeitraum(int MietauftragID)
{
    return u"SELECT "_s + F(u"MIH_Start_Datum_Zahl"_s) + u", "_s + F(u"MIH_Ziel_Datum_Zahl"_s)
        + u" FROM MIETHEAD WHERE "_s + F(u"MIH_ID"_s) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString GruppierteObjekte()
{
    const QString o = u"o."_s;
    return u"SELECT o."_s + F(u"MIO_ID"_s) + u", o."_s + F(u"MIO_In_GruppeID"_s) + u", o."_s
        + F(u"MIO_Kurztext"_s) + u", o."_s + F(u"MIO_Anzahl"_s) + u", "_s + Reparaturen(o + F(u"MIO_ID"_s))
        + u", (SELECT FIRST 1 g."_s + F(u"MIO_Bezeichnung"_s) + u" FROM MIETOBJEKT g WHERE g."_s + F(u"MIO_ID"_s)
        + u" = o."_s + F(u"MIO_In_GruppeID"_s) + u") FROM MIETOBJEKT o WHERE "_s + Falsch(u"MIO_inaktiv"_s, o)
        + u" AND "_s + Falsch(u"MIO_Gruppe"_s, o) + u" AND o."_s + F(u"MIO_In_GruppeID"_s) + u" > 0 AND "_s
        + Falsch(u"MIO_Koop_MengeNichtSenden"_s, o) + u" ORDER BY o."_s + F(u"MIO_ID"_s) + u";"_s;
}

QString BuchungenAmTag(int Tag)
{
    return u"SELECT "_s + F(u"MIL_Anzahl"_s) + u", "_s + F(u"MIO_Kurztext"_s) + u", "_s + F(u"MIH_Bereich"_s)
        + u" FROM MIETLINE JOIN MIETHEAD ON "_s + F(u"MIH_ID"_s) + u" = "_s + F(u"MIL_Head_ID"_s)
        + u" JOIN MIETOBJEKT ON "_s + F(u"MIO_ID"_s) + u" = "_s + F(u"MIL_Objekt_ID"_s) + u" WHERE "_s
        + BlockierendeAuftraege() + u" AND "_s + MietzeitraumSQL::TeiltTagMit(Tag, Tag) + u";"_s;
}

QString Fahrzeuge(int Tag, bool SelbstFahrend)
{
    return u"SELECT "_s + F(u"FZG_KurzBezeichnung"_s) + u" FROM FAHRZEUG WHERE ("_s + F(u"FZG_VerfuegbarSeit"_s)
        + u" IS NULL OR "_s + F(u"FZG_VerfuegbarSeit"_s) + u" <= "_s + W(Tag) + u") AND ("_s
        + F(u"FZG_VerfuegbarBis"_s) + u" IS NULL OR "_s + F(u"FZG_VerfuegbarBis"_s) + u" >= "_s + W(Tag)
        + u") AND "_s + (SelbstFahrend ? F(u"FZG_SelbstFahrend"_s) + u" = TRUE"_s : Falsch(u"FZG_SelbstFahrend"_s))
        + u" ORDER BY "_s + F(u"FZG_KurzBezeichnung"_s) + u";"_s;
}

QString Mitarbeiter(int KontaktID)
{
    return u"SELECT "_s + F(u"MAB_Kurzname"_s) + u", "_s + F(u"MAB_VerfuegbarkeitExplizit"_s)
        + u" FROM MITARBEITER WHERE "_s + F(u"MAB_Kontakt_ID"_s) + u" = "_s + W(KontaktID) + u";"_s;
}

QString Zeitplanung(int KontaktID)
{
    return u"SELECT "_s + F(u"ZPL_VonDatum_Zahl"_s) + u", "_s + F(u"ZPL_VonZeit"_s) + u", "_s
        + F(u"ZPL_BisDatum_Zahl"_s) + u", "_s + F(u"ZPL_BisZeit"_s) + u", "_s + F(u"ZPL_Typ"_s) + u", "_s
        + F(u"ZPL_Zustand"_s) + u" FROM ZEITPLANUNG WHERE "_s + F(u"ZPL_MABID"_s) + u" = "_s + W(KontaktID)
        + u" ORDER BY "_s + F(u"ZPL_Zeile"_s) + u";"_s;
}

} // namespace korv::VerfuegbarkeitSQL
