#include "database/sql/PlanerSQL.h"

#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::PlanerSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

QString PlanungSpalten()
{
    return SQLBezeichnerListe({u"ZPL_Zeile"_s, u"ZPL_VonDatum_Zahl"_s, u"ZPL_VonZeit"_s, u"ZPL_BisDatum_Zahl"_s,
                               u"ZPL_BisZeit"_s, u"ZPL_Typ"_s, u"ZPL_Woechentlich"_s, u"ZPL_Wochentage"_s,
                               u"ZPL_WSanteilProzent"_s});
}

// The orders not finished.
QString Offen()
{
    const QString Zustand = F(u"WSA_Zustand"_s);
    return Zustand + u" IS NULL OR "_s + Zustand + u" NOT IN ("_s + WertQuoten(u"ERLEDIGT"_s) + u", "_s
        + WertQuoten(u"OK abholbereit"_s) + u", "_s + WertQuoten(u"GEBUCHT"_s) + u")"_s;
}

} // namespace

QString AktiveMitarbeiter()
{
    const QString Inaktiv = F(u"MAB_inaktiv"_s);
    return u"SELECT "_s + SQLBezeichnerListe({u"MAB_Kurzname"_s, u"MAB_Kontakt_ID"_s, u"MAB_Eigenschaften"_s}) + u" FROM "_s
        + SQLTabelle(u"MITARBEITER"_s) + u" WHERE ("_s + Inaktiv + u" = FALSE OR "_s + Inaktiv
        + u" IS NULL) ORDER BY "_s + F(u"MAB_Kontakt_ID"_s);
}

QString PlanungImZeitraum()
{
    return u"SELECT "_s + PlanungSpalten() + u", "_s + F(u"ZPL_MABID"_s) + u" FROM "_s + SQLTabelle(u"ZEITPLANUNG"_s)
        + u" WHERE "_s + F(u"ZPL_VonDatum_Zahl"_s) + u" <= ? AND "_s + F(u"ZPL_BisDatum_Zahl"_s) + u" >= ? ORDER BY "_s
        + F(u"ZPL_MABID"_s) + u", "_s + F(u"ZPL_Zeile"_s);
}

QString PlanungAlle()
{
    return u"SELECT "_s + PlanungSpalten() + u" FROM "_s + SQLTabelle(u"ZEITPLANUNG"_s) + u" WHERE "_s
        + F(u"ZPL_MABID"_s) + u" = ? ORDER BY "_s + F(u"ZPL_Zeile"_s);
}

QString OffeneAuftraege()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"WSA_ID"_s, u"WSA_Zustand"_s, u"WSA_MitarbeiterZustaendig"_s, u"WSA_Kunde_Name"_s,
                   u"WSA_ErledigenBis_DT"_s, u"WSA_ErledigenBis_Zeit"_s})
        + u" FROM "_s + SQLTabelle(u"AUFTRAG"_s) + u" WHERE "_s + Offen() + u" ORDER BY "_s + F(u"WSA_ErledigenBis_DT"_s)
        + u", "_s + F(u"WSA_ID"_s);
}

QString ArbeitsSekundenOffenerAuftraege()
{
    // From the open orders to their lines by the lines' order key: a shop's finished orders, the
    // most by far, are never read line by line.
    return u"SELECT "_s + F(u"WSAA_AuftragID"_s) + u", SUM("_s + F(u"WSAA_Sekunden"_s) + u") FROM "_s
        + SQLTabelle(u"AUFTRAG"_s) + u" JOIN "_s + SQLTabelle(u"AUFTRAGARBEITEN"_s) + u" ON "_s + F(u"WSAA_AuftragID"_s)
        + u" = "_s + F(u"WSA_ID"_s) + u" WHERE "_s + Offen() + u" GROUP BY "_s + F(u"WSAA_AuftragID"_s);
}

QString Entlohnung()
{
    const QString Bis = F(u"LOHN_BisDatum"_s);
    return u"SELECT "_s
        + SQLBezeichnerListe({u"LOHN_AbDatum"_s, u"LOHN_BisDatum"_s, u"LOHN_Stundenlohn"_s, u"LOHN_UhrzeitVon"_s,
                   u"LOHN_UhrzeitBis"_s, u"LOHN_WochenTage"_s})
        + u" FROM "_s + SQLTabelle(u"ENTLOHNUNG"_s) + u" WHERE "_s + F(u"LOHN_MAB_ID"_s) + u" = ? AND "_s
        + F(u"LOHN_AbDatum"_s) + u" <= ? AND ("_s + Bis + u" >= ? OR "_s + Bis + u" IS NULL) ORDER BY "_s
        + F(u"LOHN_Stundenlohn"_s) + u", "_s + F(u"LOHN_Zeile"_s);
}

QString MitarbeiterKurz()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MAB_Kontakt_ID"_s, u"MAB_Kurzname"_s, u"MAB_Kurzwahl"_s}) + u" FROM "_s
        + SQLTabelle(u"MITARBEITER"_s);
}

} // namespace korv::PlanerSQL
