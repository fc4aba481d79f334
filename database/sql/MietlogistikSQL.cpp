// The statements of rental logistics and add-on objects.
#include "database/sql/MietlogistikSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietlogistikSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// The price of a logistics row (alias l) for an order from StartTag to ZielTag.
QString ZeilenPreis(int StartTag, int ZielTag)
{
    const QString Mehr = u"l."_s + F(u"ESL_Preis_EinAusDatumDiff"_s);
    return u"CASE WHEN "_s + (StartTag != ZielTag ? u"TRUE"_s : u"FALSE"_s) + u" AND "_s + Mehr
        + u" > 0 THEN "_s + Mehr + u" ELSE COALESCE(l."_s + F(u"ESL_Preis"_s) + u", 0) END"_s;
}

} // namespace

QString Betriebssitz()
{
    return u"SELECT FIRST 1 "_s + F(u"ES_Name"_s) + u" FROM EINSATZSTELLEN WHERE "_s + F(u"ES_Betriebssitz"_s)
        + u" = TRUE ORDER BY "_s + F(u"ES_ID"_s) + u";"_s;
}

QString LogistikZeilenDerStelle()
{
    return u"SELECT l."_s + F(u"ESL_Einsatzstelle_ID"_s) + u", l."_s + F(u"ESL_abDatum"_s) + u", l."_s
        + F(u"ESL_Preis"_s) + u", l."_s + F(u"ESL_Preis_EinAusDatumDiff"_s) + u" FROM EINSATZLOGISTIK l WHERE l."_s
        + F(u"ESL_Einsatzstelle_ID"_s) + u" = ? ORDER BY l."_s + F(u"ESL_abDatum"_s);
}

QString LogistikPreisSpanne(int Bestelltag, int StartTag, int ZielTag)
{
    // The valid row of each site is the one with the greatest start of validity up to the order
    // day: a row for which the site has no later one up to that day. The key (site, start) finds
    // that later row by its index; numbering each site's rows in a window grew much faster than
    // the rows did.
    const QString Preis = ZeilenPreis(StartTag, ZielTag);
    const QString Stelle = F(u"ESL_Einsatzstelle_ID"_s);
    const QString Ab = F(u"ESL_abDatum"_s);
    return u"SELECT MAX(p.P), MIN(CASE WHEN p.P > 0 THEN p.P END) FROM (SELECT "_s + Preis
        + u" AS P FROM EINSATZLOGISTIK l WHERE l."_s + Ab + u" > 0 AND l."_s + Ab + u" <= "_s + W(Bestelltag)
        + u" AND NOT EXISTS (SELECT 1 FROM EINSATZLOGISTIK s WHERE s."_s + Stelle + u" = l."_s + Stelle + u" AND s."_s
        + Ab + u" > l."_s + Ab + u" AND s."_s + Ab + u" <= "_s + W(Bestelltag) + u")) p;"_s;
}

QString Platzbedarf(int MietauftragID)
{
    return u"SELECT SUM(COALESCE(l."_s + F(u"MIL_Anzahl"_s) + u", 0) * COALESCE(o."_s + F(u"MIO_Platzverbrauch"_s)
        + u", 0)) FROM MIETLINE l LEFT JOIN MIETOBJEKT o ON o."_s + F(u"MIO_ID"_s) + u" = l."_s
        + F(u"MIL_Objekt_ID"_s) + u" WHERE l."_s + F(u"MIL_Head_ID"_s) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString KeinLogistikBetrag(int MietauftragID, const QString& Standardtour)
{
    return u"SELECT (SELECT FIRST 1 z."_s + F(u"MZP_KeinLogisikBetrag"_s) + u" FROM MIETOBJEKTZUSATZPL z WHERE z."_s
        + F(u"MZP_MIO_ID"_s) + u" = l."_s + F(u"MIL_Objekt_ID"_s) + u" AND z."_s + F(u"MZP_Standardtour"_s)
        + u" = "_s + WertQuoten(Standardtour) + u" AND z."_s + F(u"MZP_PL"_s) + u" = l."_s
        + F(u"MIL_Preislinie_Text"_s) + u") FROM MIETLINE l WHERE l."_s + F(u"MIL_Head_ID"_s) + u" = "_s
        + W(MietauftragID) + u" ORDER BY l."_s + F(u"MIL_Zeile"_s) + u";"_s;
}

QString Standardtouren()
{
    return u"SELECT t."_s + F(u"ESS_Standardtour"_s) + u", t."_s + F(u"ESS_StartZiel"_s) + u", s."_s
        + F(u"ES_Bereich"_s) + u", s."_s + F(u"ES_Name"_s) + u", t."_s + F(u"ESS_Zeit"_s)
        + u" FROM EINSATZSTELLENSTANDARD t LEFT JOIN EINSATZSTELLEN s ON s."_s + F(u"ES_ID"_s) + u" = t."_s
        + F(u"ESS_ID"_s) + u" ORDER BY t."_s + F(u"ESS_ID"_s) + u", t."_s + F(u"ESS_Zeile"_s) + u";"_s;
}

QString LogistikAuftrag(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIH_Zustand"_s, u"MIH_Anzahl_Fuhren"_s, u"MIH_Anzahl_Fuhren_vereinbart"_s,
                              u"MIH_Bereich"_s, u"MIH_Start_Ort"_s, u"MIH_Ziel_Ort"_s, u"MIH_Start_Datum_Zahl"_s,
                              u"MIH_Ziel_Datum_Zahl"_s, u"MIH_created_DT"_s, u"MIH_Standardtour"_s})
        + u" FROM MIETHEAD WHERE "_s + F(u"MIH_ID"_s) + u" = "_s + W(MietauftragID) + u";"_s;
}

SQLAnweisung LogistikSchreiben(int MietauftragID, int Fuhren, double PreisLogistik)
{
    return {u"UPDATE MIETHEAD SET "_s + F(u"MIH_Anzahl_Fuhren"_s) + u" = ?, "_s + F(u"MIH_Preis_Logistik"_s)
                + u" = ? WHERE "_s + F(u"MIH_ID"_s) + u" = ?;"_s,
            {Fuhren, PreisLogistik, MietauftragID}};
}

QString GruppeDesObjekts(int MietobjektID)
{
    return u"SELECT "_s + F(u"MIO_In_GruppeID"_s) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_ID"_s) + u" = "_s
        + W(MietobjektID) + u";"_s;
}

QString ZusatzDefinitionen(int MietobjektID)
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MZO_Zusatz_MIO_ID"_s, u"MZO_Anzahl"_s, u"MZO_AnzahlProAuftrag"_s})
        + u" FROM MIETOBJEKTZUSATZOBJEKTE WHERE "_s + F(u"MZO_MIO_ID"_s) + u" = "_s + W(MietobjektID)
        + u" ORDER BY "_s + F(u"MZO_Zusatz_MIO_ID"_s) + u";"_s;
}

QString Preislinie(int MietobjektID)
{
    return u"SELECT "_s + F(u"MIO_Preislinie"_s) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_ID"_s) + u" = "_s
        + W(MietobjektID) + u";"_s;
}

QString ObjektNachBezeichnung(const QString& Bezeichnung)
{
    return u"SELECT FIRST 1 "_s + F(u"MIO_ID"_s) + u" FROM MIETOBJEKT WHERE "_s + F(u"MIO_Bezeichnung"_s) + u" = "_s
        + WertQuoten(Bezeichnung) + u" ORDER BY "_s + F(u"MIO_ID"_s) + u";"_s;
}

QString ZeilenDesAuftrags(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIL_Zeile"_s, u"MIL_Objekt_ID"_s, u"MIL_ZusatzObjektMengen"_s, u"MIL_Anzahl"_s})
        + u" FROM MIETLINE WHERE "_s + F(u"MIL_Head_ID"_s) + u" = "_s + W(MietauftragID) + u" ORDER BY "_s
        + F(u"MIL_Zeile"_s) + u";"_s;
}

QString ObjektUndAnzahl(int MietauftragID, int Zeile)
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MIL_Objekt_ID"_s, u"MIL_Anzahl"_s}) + u" FROM MIETLINE WHERE "_s
        + F(u"MIL_Head_ID"_s) + u" = "_s + W(MietauftragID) + u" AND "_s + F(u"MIL_Zeile"_s) + u" = "_s + W(Zeile)
        + u";"_s;
}

QString GroessteZeile(int MietauftragID)
{
    return u"SELECT MAX("_s + F(u"MIL_Zeile"_s) + u") FROM MIETLINE WHERE "_s + F(u"MIL_Head_ID"_s) + u" = "_s
        + W(MietauftragID) + u";"_s;
}

SQLAnweisung ZusatzZeileAendern(int MietauftragID, int Zeile, const QString& Mengen, int Anzahl)
{
    return {u"UPDATE MIETLINE SET "_s + F(u"MIL_ZusatzObjektMengen"_s) + u" = ?, "_s + F(u"MIL_Anzahl"_s)
                + u" = ? WHERE "_s + F(u"MIL_Head_ID"_s) + u" = ? AND "_s + F(u"MIL_Zeile"_s) + u" = ?;"_s,
            {Mengen, Anzahl, MietauftragID, Zeile}};
}

SQLAnweisung ZusatzZeileEinfuegen(int MietauftragID, int Zeile, int ObjektID, const QString& Preislinie,
                                  const QString& Mengen, int Anzahl)
{
    return {u"INSERT INTO MIETLINE ("_s
                + SQLBezeichnerListe({u"MIL_Head_ID"_s, u"MIL_Zeile"_s, u"MIL_Objekt_ID"_s, u"MIL_Preislinie_Text"_s,
                                      u"MIL_ZusatzObjektMengen"_s, u"MIL_Anzahl"_s})
                + u") VALUES (?, ?, ?, ?, ?, ?);"_s,
            {MietauftragID, Zeile, ObjektID, Preislinie, Mengen, Anzahl}};
}

SQLAnweisung ZeileLoeschen(int MietauftragID, int Zeile)
{
    return {u"DELETE FROM MIETLINE WHERE "_s + F(u"MIL_Head_ID"_s) + u" = ? AND "_s + F(u"MIL_Zeile"_s) + u" = ?;"_s,
            {MietauftragID, Zeile}};
}

QString Seriennummern(int MietobjektID)
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MOS_Nr"_s, u"MOS_inaktiv"_s, u"MOS_Reparieren"_s})
        + u" FROM MIETOBJEKTSERNR WHERE "_s + F(u"MOS_MIO_ID"_s) + u" = "_s + W(MietobjektID) + u" ORDER BY "_s
        + F(u"MOS_ID"_s) + u";"_s;
}

} // namespace korv::MietlogistikSQL
