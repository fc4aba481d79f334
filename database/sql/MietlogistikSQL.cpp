// The statements of rental logistics and add-on objects.
#include "database/sql/MietlogistikSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietlogistikSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// The price of a logistics row (alias l) for an order from StartTag to ZielTag.
QString ZeilenPreis(int StartTag, int ZielTag)
{
    // The price for differing days applies only when the order ends on another day than it starts
    // and that price is above zero. With 50 as normal price and 80 for differing days, days 10 to
    // 12 cost 80 and day 10 alone costs 50. If the second price is 0 or NULL, the normal one holds
    // for both, and a NULL normal price counts as 0.
    const QString Mehr = u"l."_s + F(feld::ESL_Preis_EinAusDatumDiff);
    return u"CASE WHEN "_s + (StartTag != ZielTag ? u"TRUE"_s : u"FALSE"_s) + u" AND "_s + Mehr
        + u" > 0 THEN "_s + Mehr + u" ELSE COALESCE(l."_s + F(feld::ESL_Preis) + u", 0) END"_s;
}

} // namespace

QString Betriebssitz()
{
    // If several sites carry the flag, the one with the lowest key is taken.
    return u"SELECT FIRST 1 "_s + F(feld::ES_Name) + u" FROM EINSATZSTELLEN WHERE "_s + F(feld::ES_Betriebssitz)
        + u" = TRUE ORDER BY "_s + F(feld::ES_ID) + u";"_s;
}

QString LogistikZeilenDerStelle()
{
    // Rows ascend by start of validity, so the last one starting no later than a given day is the
    // one in force. Both prices come unmerged; the choice ZeilenPreis makes in SQL is left to the
    // caller here.
    return u"SELECT l."_s + F(feld::ESL_Einsatzstelle_ID) + u", l."_s + F(feld::ESL_abDatum) + u", l."_s
        + F(feld::ESL_Preis) + u", l."_s + F(feld::ESL_Preis_EinAusDatumDiff) + u" FROM EINSATZLOGISTIK l WHERE l."_s
        + F(feld::ESL_Einsatzstelle_ID) + u" = ? ORDER BY l."_s + F(feld::ESL_abDatum);
}

QString LogistikPreisSpanne(int Bestelltag, int StartTag, int ZielTag)
{
    // The valid row of each site is the one with the greatest start of validity up to the order
    // day: a row for which the site has no later one up to that day. The key (site, start) finds
    // that later row by its index; numbering each site's rows in a window grew much faster than
    // the rows did.
    const QString Preis = ZeilenPreis(StartTag, ZielTag);
    // Take a site with rows starting on days 100, 200 and 300 and an order on day 250: 300 is too
    // late, 100 is displaced by 200, so 200 remains. A site with only the row of day 300
    // contributes nothing, nor does a row whose start is 0 or NULL.
    const QString Stelle = F(feld::ESL_Einsatzstelle_ID);
    const QString Ab = F(feld::ESL_abDatum);
    // The CASE has no ELSE, so prices of zero become NULL and MIN skips them, while MAX still sees
    // them. Valid prices 0, 40 and 90 give 90 and 40; zeros alone give 0 and NULL. With no valid
    // row the result is still one row, holding two NULLs.
    return u"SELECT MAX(p.P), MIN(CASE WHEN p.P > 0 THEN p.P END) FROM (SELECT "_s + Preis
        + u" AS P FROM EINSATZLOGISTIK l WHERE l."_s + Ab + u" > 0 AND l."_s + Ab + u" <= "_s + W(Bestelltag)
        + u" AND NOT EXISTS (SELECT 1 FROM EINSATZLOGISTIK s WHERE s."_s + Stelle + u" = l."_s + Stelle + u" AND s."_s
        + Ab + u" > l."_s + Ab + u" AND s."_s + Ab + u" <= "_s + W(Bestelltag) + u")) p;"_s;
}

QString Platzbedarf(int MietauftragID)
{
    // Adds count times space over the order's lines: 4 pieces at 2 and 1 piece at 3 make 11. A
    // missing count, space or object adds 0 instead of turning the product NULL. An order without
    // lines yields one row holding NULL, not 0.
    return u"SELECT SUM(COALESCE(l."_s + F(feld::MIL_Anzahl) + u", 0) * COALESCE(o."_s + F(feld::MIO_Platzverbrauch)
        + u", 0)) FROM MIETLINE l LEFT JOIN MIETOBJEKT o ON o."_s + F(feld::MIO_ID) + u" = l."_s
        + F(feld::MIL_Objekt_ID) + u" WHERE l."_s + F(feld::MIL_Head_ID) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString KeinLogistikBetrag(int MietauftragID, const QString& Standardtour)
{
    // Returns one row per order line, in line order. The value is NULL when no entry fits the
    // line's object, its price line and the given tour together, which also happens when the line
    // has no price line. FIRST 1 holds the subselect to a single value.
    return u"SELECT (SELECT FIRST 1 z."_s + F(feld::MZP_KeinLogisikBetrag) + u" FROM MIETOBJEKTZUSATZPL z WHERE z."_s
        + F(feld::MZP_MIO_ID) + u" = l."_s + F(feld::MIL_Objekt_ID) + u" AND z."_s + F(feld::MZP_Standardtour)
        + u" = "_s + WertQuoten(Standardtour) + u" AND z."_s + F(feld::MZP_PL) + u" = l."_s
        + F(feld::MIL_Preislinie_Text) + u") FROM MIETLINE l WHERE l."_s + F(feld::MIL_Head_ID) + u" = "_s
        + W(MietauftragID) + u" ORDER BY l."_s + F(feld::MIL_Zeile) + u";"_s;
}

QString Standardtouren()
{
    // The LEFT JOIN keeps tour rows whose site is not found, with area and name NULL. Rows of one
    // site stand together, in line order.
    return u"SELECT t."_s + F(feld::ESS_Standardtour) + u", t."_s + F(feld::ESS_StartZiel) + u", s."_s
        + F(feld::ES_Bereich) + u", s."_s + F(feld::ES_Name) + u", t."_s + F(feld::ESS_Zeit)
        + u" FROM EINSATZSTELLENSTANDARD t LEFT JOIN EINSATZSTELLEN s ON s."_s + F(feld::ES_ID) + u" = t."_s
        + F(feld::ESS_ID) + u" ORDER BY t."_s + F(feld::ESS_ID) + u", t."_s + F(feld::ESS_Zeile) + u";"_s;
}

QString LogistikAuftrag(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIH_Zustand, feld::MIH_Anzahl_Fuhren, feld::MIH_Anzahl_Fuhren_vereinbart,
                              feld::MIH_Bereich, feld::MIH_Start_Ort, feld::MIH_Ziel_Ort, feld::MIH_Start_Datum_Zahl,
                              feld::MIH_Ziel_Datum_Zahl, feld::MIH_created_DT, feld::MIH_Standardtour})
        + u" FROM MIETHEAD WHERE "_s + F(feld::MIH_ID) + u" = "_s + W(MietauftragID) + u";"_s;
}

SQLAnweisung LogistikSchreiben(int MietauftragID, int Fuhren, double PreisLogistik)
{
    // The values follow the markers in the text: trips, price, then the key of the WHERE clause.
    // Reordering one without the other would write to the wrong column or order.
    return {u"UPDATE MIETHEAD SET "_s + F(feld::MIH_Anzahl_Fuhren) + u" = ?, "_s + F(feld::MIH_Preis_Logistik)
                + u" = ? WHERE "_s + F(feld::MIH_ID) + u" = ?;"_s,
            {Fuhren, PreisLogistik, MietauftragID}};
}

QString GruppeDesObjekts(int MietobjektID)
{
    // An object outside any group gives a row holding NULL; an unknown object gives no row.
    return u"SELECT "_s + F(feld::MIO_In_GruppeID) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_ID) + u" = "_s
        + W(MietobjektID) + u";"_s;
}

QString ZusatzDefinitionen(int MietobjektID)
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::MZO_Zusatz_MIO_ID, feld::MZO_Anzahl, feld::MZO_AnzahlProAuftrag})
        + u" FROM MIETOBJEKTZUSATZOBJEKTE WHERE "_s + F(feld::MZO_MIO_ID) + u" = "_s + W(MietobjektID)
        + u" ORDER BY "_s + F(feld::MZO_Zusatz_MIO_ID) + u";"_s;
}

QString Preislinie(int MietobjektID)
{
    return u"SELECT "_s + F(feld::MIO_Preislinie) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_ID) + u" = "_s
        + W(MietobjektID) + u";"_s;
}

QString ObjektNachBezeichnung(const QString& Bezeichnung)
{
    // Designations may repeat, so the lowest key decides and the same text finds the same object
    // each time.
    return u"SELECT FIRST 1 "_s + F(feld::MIO_ID) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_Bezeichnung) + u" = "_s
        + WertQuoten(Bezeichnung) + u" ORDER BY "_s + F(feld::MIO_ID) + u";"_s;
}

QString ZeilenDesAuftrags(int MietauftragID)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIL_Zeile, feld::MIL_Objekt_ID, feld::MIL_ZusatzObjektMengen, feld::MIL_Anzahl})
        + u" FROM MIETLINE WHERE "_s + F(feld::MIL_Head_ID) + u" = "_s + W(MietauftragID) + u" ORDER BY "_s
        + F(feld::MIL_Zeile) + u";"_s;
}

QString ObjektUndAnzahl(int MietauftragID, int Zeile)
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::MIL_Objekt_ID, feld::MIL_Anzahl}) + u" FROM MIETLINE WHERE "_s
        + F(feld::MIL_Head_ID) + u" = "_s + W(MietauftragID) + u" AND "_s + F(feld::MIL_Zeile) + u" = "_s + W(Zeile)
        + u";"_s;
}

QString GroessteZeile(int MietauftragID)
{
    return u"SELECT MAX("_s + F(feld::MIL_Zeile) + u") FROM MIETLINE WHERE "_s + F(feld::MIL_Head_ID) + u" = "_s
        + W(MietauftragID) + u";"_s;
}

SQLAnweisung ZusatzZeileAendern(int MietauftragID, int Zeile, const QString& Mengen, int Anzahl)
{
    // Both fields are overwritten, not added to, so the caller passes the new totals. Order key
    // and line number together address the line.
    return {u"UPDATE MIETLINE SET "_s + F(feld::MIL_ZusatzObjektMengen) + u" = ?, "_s + F(feld::MIL_Anzahl)
                + u" = ? WHERE "_s + F(feld::MIL_Head_ID) + u" = ? AND "_s + F(feld::MIL_Zeile) + u" = ?;"_s,
            {Mengen, Anzahl, MietauftragID, Zeile}};
}

SQLAnweisung ZusatzZeileEinfuegen(int MietauftragID, int Zeile, int ObjektID, const QString& Preislinie,
                                  const QString& Mengen, int Anzahl)
{
    // Column list, markers and values must keep the same order and number. The line number is not
    // chosen here; GroessteZeile supplies the highest one in use.
    return {u"INSERT INTO MIETLINE ("_s
                + SQLBezeichnerListe({feld::MIL_Head_ID, feld::MIL_Zeile, feld::MIL_Objekt_ID, feld::MIL_Preislinie_Text,
                                      feld::MIL_ZusatzObjektMengen, feld::MIL_Anzahl})
                + u") VALUES (?, ?, ?, ?, ?, ?);"_s,
            {MietauftragID, Zeile, ObjektID, Preislinie, Mengen, Anzahl}};
}

SQLAnweisung ZeileLoeschen(int MietauftragID, int Zeile)
{
    return {u"DELETE FROM MIETLINE WHERE "_s + F(feld::MIL_Head_ID) + u" = ? AND "_s + F(feld::MIL_Zeile) + u" = ?;"_s,
            {MietauftragID, Zeile}};
}

QString Seriennummern(int MietobjektID)
{
    // Unlike a count of usable pieces, this lists inactive serial numbers and those under repair
    // as well, with both flags for the caller to judge.
    return u"SELECT "_s + SQLBezeichnerListe({feld::MOS_Nr, feld::MOS_inaktiv, feld::MOS_Reparieren})
        + u" FROM MIETOBJEKTSERNR WHERE "_s + F(feld::MOS_MIO_ID) + u" = "_s + W(MietobjektID) + u" ORDER BY "_s
        + F(feld::MOS_ID) + u";"_s;
}

} // namespace korv::MietlogistikSQL
