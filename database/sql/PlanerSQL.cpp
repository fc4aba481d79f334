/*
 * Builds the reads from which the scheduler gets its staff, their planned times and wages, and the
 * open orders with their labour. What counts as an open order is decided in one shared condition,
 * so the order list and the labour sums cover the same orders and can be joined by order key. The
 * planning reads share their column list in the same way. Where a period is asked for, its last
 * day is bound before its first.
 */
#include "database/sql/PlanerSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::PlanerSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

// Both planning reads begin with these nine columns, so one row reader can serve both;
// PlanungImZeitraum puts ZPL_MABID behind them as the tenth.
QString PlanungSpalten()
{
    return SQLBezeichnerListe({feld::ZPL_Zeile, feld::ZPL_VonDatum_Zahl, feld::ZPL_VonZeit, feld::ZPL_BisDatum_Zahl,
                               feld::ZPL_BisZeit, feld::ZPL_Typ, feld::ZPL_Woechentlich, feld::ZPL_Wochentage,
                               feld::ZPL_WSanteilProzent});
}

// The orders not finished.
QString Offen()
{
    // An order without a state is open, which NOT IN alone would miss, since NULL makes it
    // unknown. The result has no outer brackets: it may stand alone after WHERE, but must be
    // bracketed before anything is joined to it with AND.
    const QString Zustand = F(feld::WSA_Zustand);
    return Zustand + u" IS NULL OR "_s + Zustand + u" NOT IN ("_s + WertQuoten(u"ERLEDIGT"_s) + u", "_s
        + WertQuoten(u"OK abholbereit"_s) + u", "_s + WertQuoten(u"GEBUCHT"_s) + u")"_s;
}

} // namespace

QString AktiveMitarbeiter()
{
    // An unset flag counts as active; the brackets hold the two cases together.
    const QString Inaktiv = F(feld::MAB_inaktiv);
    return u"SELECT "_s + SQLBezeichnerListe({feld::MAB_Kurzname, feld::MAB_Kontakt_ID, feld::MAB_Eigenschaften}) + u" FROM "_s
        + SQLTabelle(tabelle::MITARBEITER) + u" WHERE ("_s + Inaktiv + u" = FALSE OR "_s + Inaktiv
        + u" IS NULL) ORDER BY "_s + F(feld::MAB_Kontakt_ID);
}

QString PlanungImZeitraum()
{
    // Two periods touch when each begins no later than the other ends. For days 10 to 16, bound as
    // 16 and 10, a row from 8 to 10 is found and one from 17 to 18 is not. A row with a NULL day
    // at either end is never found.
    return u"SELECT "_s + PlanungSpalten() + u", "_s + F(feld::ZPL_MABID) + u" FROM "_s + SQLTabelle(tabelle::ZEITPLANUNG)
        + u" WHERE "_s + F(feld::ZPL_VonDatum_Zahl) + u" <= ? AND "_s + F(feld::ZPL_BisDatum_Zahl) + u" >= ? ORDER BY "_s
        + F(feld::ZPL_MABID) + u", "_s + F(feld::ZPL_Zeile);
}

QString PlanungAlle()
{
    // No day limits the rows, so past and future planning come alike.
    return u"SELECT "_s + PlanungSpalten() + u" FROM "_s + SQLTabelle(tabelle::ZEITPLANUNG) + u" WHERE "_s
        + F(feld::ZPL_MABID) + u" = ? ORDER BY "_s + F(feld::ZPL_Zeile);
}

QString OffeneAuftraege()
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::WSA_ID, feld::WSA_Zustand, feld::WSA_MitarbeiterZustaendig, feld::WSA_Kunde_Name,
                   feld::WSA_ErledigenBis_DT, feld::WSA_ErledigenBis_Zeit})
        + u" FROM "_s + SQLTabelle(tabelle::AUFTRAG) + u" WHERE "_s + Offen() + u" ORDER BY "_s + F(feld::WSA_ErledigenBis_DT)
        + u", "_s + F(feld::WSA_ID);
}

// The inner join leaves out open orders without labour lines, so a missing key means no labour
// recorded. SUM skips NULL seconds and is itself NULL when an order has no other.
QString ArbeitsSekundenOffenerAuftraege()
{
    // From the open orders to their lines by the lines' order key: a shop's finished orders, the
    // most by far, are never read line by line.
    return u"SELECT "_s + F(feld::WSAA_AuftragID) + u", SUM("_s + F(feld::WSAA_Sekunden) + u") FROM "_s
        + SQLTabelle(tabelle::AUFTRAG) + u" JOIN "_s + SQLTabelle(tabelle::AUFTRAGARBEITEN) + u" ON "_s + F(feld::WSAA_AuftragID)
        + u" = "_s + F(feld::WSA_ID) + u" WHERE "_s + Offen() + u" GROUP BY "_s + F(feld::WSAA_AuftragID);
}

QString Entlohnung()
{
    // A missing end day means the wage line still runs, hence the IS NULL branch; a line without a
    // start day is never found. For days 10 to 16, a line from 12 without an end applies and one
    // ending on 9 does not.
    const QString Bis = F(feld::LOHN_BisDatum);
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::LOHN_AbDatum, feld::LOHN_BisDatum, feld::LOHN_Stundenlohn, feld::LOHN_UhrzeitVon,
                   feld::LOHN_UhrzeitBis, feld::LOHN_WochenTage})
        + u" FROM "_s + SQLTabelle(tabelle::ENTLOHNUNG) + u" WHERE "_s + F(feld::LOHN_MAB_ID) + u" = ? AND "_s
        + F(feld::LOHN_AbDatum) + u" <= ? AND ("_s + Bis + u" >= ? OR "_s + Bis + u" IS NULL) ORDER BY "_s
        + F(feld::LOHN_Stundenlohn) + u", "_s + F(feld::LOHN_Zeile);
}

QString MitarbeiterKurz()
{
    // Inactive employees are included, unlike in AktiveMitarbeiter, and the rows come in no set
    // order.
    return u"SELECT "_s + SQLBezeichnerListe({feld::MAB_Kontakt_ID, feld::MAB_Kurzname, feld::MAB_Kurzwahl}) + u" FROM "_s
        + SQLTabelle(tabelle::MITARBEITER);
}

} // namespace korv::PlanerSQL
