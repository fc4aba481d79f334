#include "database/sql/FahrzeugSQL.h"

#include "core/Feldnamen.h"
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
    return u" FROM FAHRZEUGTANK WHERE "_s + B(feld::FZGT_Fahrzeug) + u" = ?"_s;
}

} // namespace

QString Volltankung(bool Nach)
{
    const QString Z = B(feld::FZGT_ZeitPunkt);
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({feld::FZGT_ID, feld::FZGT_ZeitPunkt, feld::FZGT_kmStandTotal})
           + VonFahrzeug() + u" AND "_s + B(feld::FZGT_Vollgetankt) + u" = TRUE AND "_s + B(feld::FZGT_kmStandTotal)
           + u" > 0 AND "_s + Z + (Nach ? u" > ? ORDER BY "_s + Z + u" ASC"_s : u" < ? ORDER BY "_s + Z + u" DESC"_s);
}

QString Randtankung(bool Letzte)
{
    // By the ordered index on the moment, not by an aggregate: the engine stops after one row.
    const QString Z = B(feld::FZGT_ZeitPunkt);
    return u"SELECT FIRST 1 "_s + Z + VonFahrzeug() + u" AND "_s + Z + u" IS NOT NULL ORDER BY "_s + Z
           + (Letzte ? u" DESC"_s : u" ASC"_s);
}

QString Tankungen()
{
    const QString Z = B(feld::FZGT_ZeitPunkt);
    return u"SELECT "_s
           + SQLBezeichnerListe({feld::FZGT_ID, feld::FZGT_ZeitPunkt, feld::FZGT_Vollgetankt, feld::FZGT_kmStandTotal,
                                 feld::FZGT_Liter})
           + VonFahrzeug() + u" AND "_s + Z + u" >= ? AND "_s + Z + u" <= ? ORDER BY "_s + Z;
}

QString VerbrauchSetzen()
{
    return u"UPDATE FAHRZEUGTANK SET "_s + B(feld::FZGT_Spritverbrauch) + u" = ? WHERE "_s + B(feld::FZGT_ID)
           + u" = ? AND "_s + B(feld::FZGT_Fahrzeug) + u" = ?"_s;
}

QString ZeitBelegt()
{
    return u"SELECT COUNT(*)"_s + VonFahrzeug() + u" AND "_s + B(feld::FZGT_Datum_Zahl) + u" = ? AND "_s
           + B(feld::FZGT_ZeitVolleStunde) + u" = ? AND "_s + B(feld::FZGT_ID) + u" <> ?"_s;
}

QStringList ReportFelder()
{
    return {feld::FZGT_Fahrzeug,   feld::FZGT_Datum_Zahl,     feld::FZGT_ZeitPunkt, feld::FZGT_kmStandTotal,
            feld::FZGT_Liter,      feld::FZGT_Zahlbetrag,     feld::FZGT_Vollgetankt, feld::FZGT_Spritverbrauch,
            feld::FZGT_Fahrer};
}

QString Report(bool MitFahrzeug, bool MitVon, bool MitBis)
{
    QStringList Bedingungen;
    if (MitFahrzeug)
        Bedingungen << B(feld::FZGT_Fahrzeug) + u" = ?"_s;
    if (MitVon)
        Bedingungen << B(feld::FZGT_Datum_Zahl) + u" >= ?"_s;
    if (MitBis)
        Bedingungen << B(feld::FZGT_Datum_Zahl) + u" <= ?"_s;
    return u"SELECT "_s + SQLBezeichnerListe(ReportFelder()) + u" FROM FAHRZEUGTANK"_s
           + (Bedingungen.isEmpty() ? QString() : u" WHERE "_s + Bedingungen.join(u" AND "_s)) + u" ORDER BY "_s
           + B(feld::FZGT_ZeitPunkt);
}

} // namespace korv::FahrzeugSQL
