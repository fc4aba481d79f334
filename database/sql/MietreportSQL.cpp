/*
 * Builds the field lists and statements for the printouts of rental orders. Heads and lines are
 * read separately over a range of order keys with both ends included, and are brought together by
 * the order key, which stands first in each result. The range statements set no order, so the
 * sequence of the printed list has to come from the caller.
 */
#include "database/sql/MietreportSQL.h"

#include "core/Feldnamen.h"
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
    // Only the list is given here, not a statement. A new field is best added at the end, since
    // one put in between shifts the index of all that follow.
    return {feld::MIH_ID,              feld::MIH_Kunde_Anrede,    feld::MIH_Kunde_Vorname,     feld::MIH_Kunde_Name,     feld::MIH_Kunde_Adresse1,
            feld::MIH_Kunde_Adresse2,  feld::MIH_Kunde_PLZ,         feld::MIH_Kunde_Ort,      feld::MIH_Kunde_Land,
            feld::MIH_Kunde_RgAnrede,  feld::MIH_Kunde_RgName1,     feld::MIH_Kunde_RgName2,  feld::MIH_Kunde_RgAdresse1,
            feld::MIH_Kunde_RgAdresse2, feld::MIH_Kunde_RgPLZ,      feld::MIH_Kunde_RgOrt,    feld::MIH_Kunde_RgLand,
            feld::MIH_Kunde_Festnetz,  feld::MIH_Kunde_Mobil,       feld::MIH_Kunde_EMail,    feld::MIH_Kunde_Festnetz_Job,
            feld::MIH_Kunde_Mobil_Job, feld::MIH_Kunde_EMail_Job,   feld::MIH_Preis_Kaution};
}

QString PacklistenKoepfe()
{
    return u"SELECT "_s
           + SQLBezeichnerListe({feld::MIH_ID, feld::MIH_Fahrer, feld::MIH_Fahrzeug_Zug, feld::MIH_Fahrzeug_Trailer,
                                 feld::MIH_Bereich})
           + u" FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE "_s + F(feld::MIH_ID) + u" BETWEEN ? AND ?"_s;
}

QString PacklistenZeilen()
{
    // The aliases l and o tell the line's columns from the object's. The LEFT JOIN keeps lines
    // whose object no longer exists, so that they still appear in the result.
    return u"SELECT l."_s + F(feld::MIL_Head_ID) + u", o."_s + F(feld::MIO_Bezeichnung) + u", l."_s
           + F(feld::MIL_Anzahl) + u", l."_s + F(feld::MIL_Anzahl_nicht_verwendet) + u" FROM "_s
           + SQLTabelle(tabelle::MIETLINE) + u" l LEFT JOIN "_s + SQLTabelle(tabelle::MIETOBJEKT) + u" o ON o."_s
           + F(feld::MIO_ID) + u" = l."_s + F(feld::MIL_Objekt_ID) + u" WHERE l."_s + F(feld::MIL_Head_ID)
           + u" BETWEEN ? AND ?"_s;
}

QStringList ListenkopfFelder()
{
    QStringList f{feld::MIH_ID,           feld::MIH_Zustand,        feld::MIH_Tour_Typ,          feld::MIH_Kunde_Name,
                  feld::MIH_Kunde_Vorname, feld::MIH_Bereich,        feld::MIH_Start_Datum_Zahl,  feld::MIH_Start_Ort,
                  feld::MIH_Ziel_Ort,     feld::MIH_Objekt_Kurztext, feld::MIH_Preis_Objekte,   feld::MIH_Preis_Logistik,
                  feld::MIH_Preis_Aufpreis, feld::MIH_Partner_Ausfuehrung, feld::MIH_Partner_Zahlungen_Erledigt,
                  feld::MIH_Start_Zeit,   feld::MIH_Ziel_Datum_Zahl, feld::MIH_Ziel_Zeit,      feld::MIH_created_DT};
    // Appends nine names to the nineteen above, the three parts of payment 1 first, then those of
    // 2 and 3. The part at offset t of payment i stands at index 19 + 3 * (i - 1) + t, so
    // MIH_Partner_Zahlung2_Betrag is at 23. The names are composed as text, so the compiler does
    // not notice when one of these columns is renamed.
    for (int i = 1; i <= 3; ++i)
        for (const QString& Teil : {u"_Richtung"_s, u"_Betrag"_s, u"_Zustand"_s})
            f << u"MIH_Partner_Zahlung"_s + QString::number(i) + Teil;
    return f;
}

QString ListenKoepfe()
{
    // Selects exactly ListenkopfFelder, so an index into that list is also the column index of the
    // result.
    return u"SELECT "_s + SQLBezeichnerListe(ListenkopfFelder()) + u" FROM "_s + SQLTabelle(tabelle::MIETHEAD)
           + u" WHERE "_s + F(feld::MIH_ID) + u" BETWEEN ? AND ?"_s;
}

QString BlankoObjekte()
{
    // Objects whose mark is NULL are left out, just like those marked FALSE.
    return u"SELECT "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung, feld::MIO_Preislinie}) + u" FROM "_s
           + SQLTabelle(tabelle::MIETOBJEKT) + u" WHERE "_s + F(feld::MIO_InBlankoAuftrag) + u" = TRUE ORDER BY "_s
           + F(feld::MIO_ID);
}

} // namespace korv::MietreportSQL
