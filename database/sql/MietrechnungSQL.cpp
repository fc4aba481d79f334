/*
 * Builds the reads behind the rental invoice and the VAT split. Both line statements come from one
 * join of line, object and price line and differ in fields, condition and order, so a change to
 * the join reaches both. The field lists are public because they fix the column positions of the
 * results.
 */
#include "database/sql/MietrechnungSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::MietrechnungSQL {

namespace {

// The LEFT JOINs keep a line whose object or price line is missing, with NULL in the joined
// fields. Price lines are joined by their text, so a text held twice would return the line twice.
// Bedingung goes in as raw SQL and must bring its own markers.
QString ZeilenAbfrage(const QStringList& Felder, const QString& Bedingung)
{
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM MIETLINE LEFT JOIN MIETOBJEKT ON "_s
           + SQLBezeichner(feld::MIO_ID) + u" = "_s + SQLBezeichner(feld::MIL_Objekt_ID)
           + u" LEFT JOIN MIETPREISLINIEN ON "_s + SQLBezeichner(feld::MPL_Text) + u" = "_s
           + SQLBezeichner(feld::MIL_Preislinie_Text) + u" WHERE "_s + Bedingung;
}

QString InZeilenfolge(const QString& Abfrage)
{
    return Abfrage + u" ORDER BY "_s + SQLBezeichner(feld::MIL_Head_ID) + u", "_s + SQLBezeichner(feld::MIL_Zeile);
}

} // namespace

QStringList ObjektzeilenFelder()
{
    return {feld::MIL_Head_ID,     feld::MIL_Zeile,          feld::MIL_Preislinie_Text,
            feld::MIL_Objekt_ID,   feld::MIL_Bemerkung,      feld::MIL_Anzahl,
            feld::MIL_Preis1Variabel, feld::MIL_Seriennummern, feld::MIL_Anzahl_nicht_verwendet,
            feld::MIO_Bezeichnung, feld::MIO_Platzverbrauch, feld::MPL_UStBezeichnung};
}

QStringList UStZeilenFelder()
{
    // Positions differ from ObjektzeilenFelder: MIL_Anzahl is at index 4 here and at 5 there, so
    // an index belongs to one list only.
    return {feld::MIL_Head_ID,         feld::MIL_Zeile,     feld::MIL_Preislinie_Text,
            feld::MIL_Objekt_ID,       feld::MIL_Anzahl,    feld::MIL_Preis1Variabel,
            feld::MIL_Anzahl_nicht_verwendet, feld::MIO_Platzverbrauch, feld::MPL_UStBezeichnung};
}

QString Objektzeilen()
{
    return InZeilenfolge(ZeilenAbfrage(ObjektzeilenFelder(), SQLBezeichner(feld::MIL_Head_ID) + u" = ?"_s));
}

QString ObjektzeilenImBereich()
{
    // Both ends are included. Lines of different orders may come mixed, so the reader has to
    // assign them by MIL_Head_ID.
    return ZeilenAbfrage(UStZeilenFelder(), SQLBezeichner(feld::MIL_Head_ID) + u" BETWEEN ? AND ?"_s);
}

QString KoepfeImBereich(const QStringList& Felder)
{
    // MIH_ID is not added by itself: a caller who matches heads to lines must put it in Felder.
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM MIETHEAD WHERE "_s + SQLBezeichner(feld::MIH_ID)
           + u" BETWEEN ? AND ?"_s;
}

} // namespace korv::MietrechnungSQL
