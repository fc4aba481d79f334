#include "database/sql/FahrzeugSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::FahrzeugSQL {

namespace {

QString B(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

QString VonFahrzeug()
{
    return u" FROM FAHRZEUGTANK WHERE "_s + B(u"FZGT_Fahrzeug"_s) + u" = ?"_s;
}

} // namespace

QString Volltankung(bool Nach)
{
    const QString Z = B(u"FZGT_ZeitPunkt"_s);
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({u"FZGT_ID"_s, u"FZGT_ZeitPunkt"_s, u"FZGT_kmStandTotal"_s})
           + VonFahrzeug() + u" AND "_s + B(u"FZGT_Vollgetankt"_s) + u" = TRUE AND "_s + B(u"FZGT_kmStandTotal"_s)
           + u" > 0 AND "_s + Z + (Nach ? u" > ? ORDER BY "_s + Z + u" ASC"_s : u" < ? ORDER BY "_s + Z + u" DESC"_s);
}

QString Randtankung(bool Letzte)
{
    // By the ordered index on the moment, not by an aggregate: the engine stops after one row.
    const QString Z = B(u"FZGT_ZeitPunkt"_s);
    return u"SELECT FIRST 1 "_s + Z + VonFahrzeug() + u" AND "_s + Z + u" IS NOT NULL ORDER BY "_s + Z
           + (Letzte ? u" DESC"_s : u" ASC"_s);
}

QString Tankungen()
{
    const QString Z = B(u"FZGT_ZeitPunkt"_s);
    return u"SELECT "_s
           + SQLBezeichnerListe({u"FZGT_ID"_s, u"FZGT_ZeitPunkt"_s, u"FZGT_Vollgetankt"_s, u"FZGT_kmStandTotal"_s,
                                 u"FZGT_Liter"_s})
           + VonFahrzeug() + u" AND "_s + Z + u" >= ? AND "_s + Z + u" <= ? ORDER BY "_s + Z;
}

QString VerbrauchSetzen()
{
    return u"UPDATE FAHRZEUGTANK SET "_s + B(u"FZGT_Spritverbrauch"_s) + u" = ? WHERE "_s + B(u"FZGT_ID"_s)
           + u" = ? AND "_s + B(u"FZGT_Fahrzeug"_s) + u" = ?"_s;
}

QString ZeitBelegt()
{
    return u"SELECT COUNT(*)"_s + VonFahrzeug() + u" AND "_s + B(u"FZGT_Datum_Zahl"_s) + u" = ? AND "_s
           + B(u"FZGT_ZeitVolleStunde"_s) + u" = ? AND "_s + B(u"FZGT_ID"_s) + u" <> ?"_s;
}

QStringList ReportFelder()
{
    return {u"FZGT_Fahrzeug"_s,   u"FZGT_Datum_Zahl"_s,     u"FZGT_ZeitPunkt"_s, u"FZGT_kmStandTotal"_s,
            u"FZGT_Liter"_s,      u"FZGT_Zahlbetrag"_s,     u"FZGT_Vollgetankt"_s, u"FZGT_Spritverbrauch"_s,
            u"FZGT_Fahrer"_s};
}

QString Report(bool MitFahrzeug, bool MitVon, bool MitBis)
{
    QStringList Bedingungen;
    if (MitFahrzeug)
        Bedingungen << B(u"FZGT_Fahrzeug"_s) + u" = ?"_s;
    if (MitVon)
        Bedingungen << B(u"FZGT_Datum_Zahl"_s) + u" >= ?"_s;
    if (MitBis)
        Bedingungen << B(u"FZGT_Datum_Zahl"_s) + u" <= ?"_s;
    return u"SELECT "_s + SQLBezeichnerListe(ReportFelder()) + u" FROM FAHRZEUGTANK"_s
           + (Bedingungen.isEmpty() ? QString() : u" WHERE "_s + Bedingungen.join(u" AND "_s)) + u" ORDER BY "_s
           + B(u"FZGT_ZeitPunkt"_s);
}

} // namespace korv::FahrzeugSQL
