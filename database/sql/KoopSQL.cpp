#include "database/sql/KoopSQL.h"

#include "core/Feldnamen.h"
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
        feld::MIH_ID, feld::MIH_Zustand, feld::MIH_Tour_Typ, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit,
        feld::MIH_Start_Ort, feld::MIH_Bereich, feld::MIH_Kunde_Name, feld::MIH_Kunde_Festnetz, feld::MIH_Kunde_Mobil,
        feld::MIH_Kunde_Festnetz_Job, feld::MIH_Kunde_Mobil_Job, feld::MIH_Info, feld::MIH_Ziel_Datum_Zahl,
        feld::MIH_Ziel_Ort, feld::MIH_Partner, feld::MIH_Partner_Ausfuehrung};
    return Spalten;
}

QString KoopAuftraege(bool MitGrenze)
{
    const QString Start = F(feld::MIH_Start_Datum_Zahl);
    const QString Ziel = F(feld::MIH_Ziel_Datum_Zahl);
    QString SQL = u"SELECT "_s + SQLBezeichnerListe(KoopSpalten()) + u" FROM "_s + SQLTabelle(tabelle::MIETHEAD)
        + u" WHERE ("_s + Start + u" >= ? OR "_s + Ziel + u" >= ?)"_s;
    if (MitGrenze)
        SQL += u" AND ("_s + Start + u" <= ? OR "_s + Ziel + u" <= ?)"_s;
    return SQL;
}

QString ZuweisungLesen(const QString& Feld)
{
    return u"SELECT "_s
        + SQLBezeichnerListe({feld::MIH_Zustand, Feld, feld::MIH_Start_Datum_Zahl, feld::MIH_Start_Zeit, feld::MIH_Aufgabe})
        + u" FROM "_s + SQLTabelle(tabelle::MIETHEAD) + u" WHERE "_s + F(feld::MIH_ID) + u" = ?"_s;
}

QString ZuweisungSchreiben(const QString& Feld)
{
    const QString Zustand = F(feld::MIH_Zustand);
    return u"UPDATE "_s + SQLTabelle(tabelle::MIETHEAD) + u" SET "_s + F(Feld) + u" = ? WHERE "_s + F(feld::MIH_ID)
        + u" = ? AND ("_s + Zustand + u" IS NULL OR UPPER(TRIM("_s + Zustand + u")) <> ?)"_s;
}

} // namespace korv::KoopSQL
