#include "database/sql/KoopSQL.h"

#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::KoopSQL {

namespace {

QString F(const QString& Feld)
{
    return SQLBezeichner(Feld);
}

} // namespace

const QStringList& KoopSpalten()
{
    static const QStringList Spalten = {
        u"MIH_ID"_s, u"MIH_Zustand"_s, u"MIH_Tour_Typ"_s, u"MIH_Start_Datum_Zahl"_s, u"MIH_Start_Zeit"_s,
        u"MIH_Start_Ort"_s, u"MIH_Bereich"_s, u"MIH_Kunde_Name"_s, u"MIH_Kunde_Festnetz"_s, u"MIH_Kunde_Mobil"_s,
        u"MIH_Kunde_Festnetz_Job"_s, u"MIH_Kunde_Mobil_Job"_s, u"MIH_Info"_s, u"MIH_Ziel_Datum_Zahl"_s,
        u"MIH_Ziel_Ort"_s, u"MIH_Partner"_s, u"MIH_Partner_Ausfuehrung"_s};
    return Spalten;
}

QString KoopAuftraege(bool MitGrenze)
{
    const QString Start = F(u"MIH_Start_Datum_Zahl"_s);
    const QString Ziel = F(u"MIH_Ziel_Datum_Zahl"_s);
    QString SQL = u"SELECT "_s + SQLBezeichnerListe(KoopSpalten()) + u" FROM "_s + SQLTabelle(u"MIETHEAD"_s)
        + u" WHERE ("_s + Start + u" >= ? OR "_s + Ziel + u" >= ?)"_s;
    if (MitGrenze)
        SQL += u" AND ("_s + Start + u" <= ? OR "_s + Ziel + u" <= ?)"_s;
    return SQL;
}

QString ZuweisungLesen(const QString& Feld)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({u"MIH_Zustand"_s, Feld, u"MIH_Start_Datum_Zahl"_s, u"MIH_Start_Zeit"_s, u"MIH_Aufgabe"_s})
        + u" FROM "_s + SQLTabelle(u"MIETHEAD"_s) + u" WHERE "_s + F(u"MIH_ID"_s) + u" = ?"_s;
}

QString ZuweisungSchreiben(const QString& Feld)
{
    const QString Zustand = F(u"MIH_Zustand"_s);
    return u"UPDATE "_s + SQLTabelle(u"MIETHEAD"_s) + u" SET "_s + F(Feld) + u" = ? WHERE "_s + F(u"MIH_ID"_s)
        + u" = ? AND ("_s + Zustand + u" IS NULL OR UPPER(TRIM("_s + Zustand + u")) <> ?)"_s;
}

} // namespace korv::KoopSQL
