#include "database/sql/MietobjekteSQL.h"

#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::MietobjekteSQL {

namespace {

QString Objekte()
{
    return SQLTabelle(u"MIETOBJEKT"_s);
}

QString IDUndBezeichnung()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s}) + u" FROM "_s + Objekte();
}

} // namespace

QString Standardobjekt()
{
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s}) + u" FROM "_s + Objekte()
        + u" WHERE "_s + SQLBezeichner(u"MIO_Standardobjekt"_s) + u" = TRUE ORDER BY "_s + SQLBezeichner(u"MIO_ID"_s);
}

QString Kurztext()
{
    return u"SELECT "_s + SQLBezeichner(u"MIO_Kurztext"_s) + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(u"MIO_ID"_s) + u" = ?"_s;
}

QString GruppeMitKurzbezeichnung()
{
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s}) + u" FROM "_s + Objekte()
        + u" WHERE "_s + SQLBezeichner(u"MIO_Gruppe"_s) + u" = TRUE AND "_s + SQLBezeichner(u"MIO_Kurztext"_s) + u" = ? AND "_s
        + SQLBezeichner(u"MIO_ID"_s) + u" <> ? ORDER BY "_s + SQLBezeichner(u"MIO_ID"_s);
}

QString AbweichendeMitglieder()
{
    const QString Gruppe = SQLBezeichner(u"MIO_Gruppe"_s), Kurz = SQLBezeichner(u"MIO_Kurztext"_s);
    return IDUndBezeichnung() + u" WHERE "_s + SQLBezeichner(u"MIO_In_GruppeID"_s) + u" = ? AND ("_s + Gruppe + u" IS NULL OR "_s
        + Gruppe + u" = FALSE) AND ("_s + Kurz + u" IS NULL OR "_s + Kurz + u" <> ?) ORDER BY "_s + SQLBezeichner(u"MIO_ID"_s);
}

QString KurztextSetzen()
{
    return u"UPDATE "_s + Objekte() + u" SET "_s + SQLBezeichner(u"MIO_Kurztext"_s) + u" = ? WHERE "_s + SQLBezeichner(u"MIO_ID"_s)
        + u" = ?"_s;
}

QString Gruppenglied()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MIO_ID"_s, u"MIO_Bezeichnung"_s, u"MIO_In_GruppeID"_s})
        + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(u"MIO_ID"_s) + u" = ?"_s;
}

QString SeriennummerInhaber()
{
    return u"SELECT "_s + SQLBezeichnerListe({u"MOS_MIO_ID"_s, u"MOS_ID"_s, u"MIO_Bezeichnung"_s}) + u" FROM "_s
        + SQLTabelle(u"MIETOBJEKTSERNR"_s) + u" LEFT JOIN "_s + Objekte() + u" ON "_s + SQLBezeichner(u"MIO_ID"_s) + u" = "_s
        + SQLBezeichner(u"MOS_MIO_ID"_s) + u" WHERE "_s + SQLBezeichner(u"MOS_Nr"_s) + u" = ? ORDER BY "_s + SQLBezeichner(u"MOS_MIO_ID"_s) + u", "_s
        + SQLBezeichner(u"MOS_ID"_s);
}

QString ZusatzPL()
{
    return u"SELECT "_s + SQLBezeichner(u"MZP_PL"_s) + u" FROM "_s + SQLTabelle(u"MIETOBJEKTZUSATZPL"_s) + u" WHERE "_s
        + SQLBezeichner(u"MZP_MIO_ID"_s) + u" = ? AND "_s + SQLBezeichner(u"MZP_Standardtour"_s) + u" = ?"_s;
}

QString Mitglieder()
{
    return IDUndBezeichnung() + u" WHERE "_s + SQLBezeichner(u"MIO_In_GruppeID"_s) + u" = ? ORDER BY "_s
        + SQLBezeichner(u"MIO_ID"_s);
}

QString ZusatzPLSetzen()
{
    return u"UPDATE OR INSERT INTO "_s + SQLTabelle(u"MIETOBJEKTZUSATZPL"_s) + u" ("_s
        + SQLBezeichnerListe({u"MZP_MIO_ID"_s, u"MZP_Standardtour"_s, u"MZP_PL"_s}) + u") VALUES (?, ?, ?) MATCHING ("_s
        + SQLBezeichnerListe({u"MZP_MIO_ID"_s, u"MZP_Standardtour"_s}) + u")"_s;
}

QString ZusatzPLOhneLogistik()
{
    return u"UPDATE "_s + SQLTabelle(u"MIETOBJEKTZUSATZPL"_s) + u" SET "_s + SQLBezeichner(u"MZP_KeinLogisikBetrag"_s)
        + u" = TRUE WHERE "_s + SQLBezeichner(u"MZP_MIO_ID"_s) + u" = ? AND "_s + SQLBezeichner(u"MZP_Standardtour"_s)
        + u" = ?"_s;
}

QString Bezeichnung()
{
    return u"SELECT "_s + SQLBezeichner(u"MIO_Bezeichnung"_s) + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(u"MIO_ID"_s)
        + u" = ?"_s;
}

QString Objektliste(bool Gruppen)
{
    const QString Gruppe = SQLBezeichner(u"MIO_Gruppe"_s);
    return u"SELECT "_s + SQLBezeichner(u"MIO_ID"_s) + u", "_s + SQLBezeichner(u"MIO_Bezeichnung"_s) + u", "_s
        + SQLBezeichner(u"MIO_In_GruppeID"_s) + u" FROM "_s + Objekte() + u" WHERE "_s
        + (Gruppen ? Gruppe + u" = TRUE"_s : u"("_s + Gruppe + u" = FALSE OR "_s + Gruppe + u" IS NULL)"_s)
        + u" ORDER BY "_s + SQLBezeichner(u"MIO_Bezeichnung"_s) + u", "_s + SQLBezeichner(u"MIO_ID"_s);
}

QString ObjekteMitSeriennummer(Seriennummernbedingung b)
{
    QString Bedingung;
    switch (b) {
    case Seriennummernbedingung::TerminVor:
        Bedingung = SQLBezeichner(u"MOS_Termin"_s) + u" < ?"_s;
        break;
    case Seriennummernbedingung::MerkmalWie:
        Bedingung = SQLBezeichner(u"MOS_Merkmal"_s) + u" LIKE ?"_s;
        break;
    case Seriennummernbedingung::Reparieren:
        Bedingung = SQLBezeichner(u"MOS_Reparieren"_s) + u" = TRUE"_s;
        break;
    case Seriennummernbedingung::ReparaturText:
        Bedingung = SQLBezeichner(u"MOS_Reparaturen"_s) + u" <> "_s + WertQuoten(QString());
        break;
    case Seriennummernbedingung::NummerGleich:
        Bedingung = SQLBezeichner(u"MOS_Nr"_s) + u" = ?"_s;
        break;
    }
    return u"SELECT * FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(u"MIO_ID"_s) + u" IN (SELECT "_s + SQLBezeichner(u"MOS_MIO_ID"_s)
        + u" FROM "_s + SQLTabelle(u"MIETOBJEKTSERNR"_s) + u" WHERE "_s + Bedingung + u") ORDER BY "_s
        + SQLBezeichner(u"MIO_ID"_s);
}

} // namespace korv::MietobjekteSQL
