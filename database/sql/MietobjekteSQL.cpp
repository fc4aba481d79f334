/*
 * Builds the Firebird statements on rental objects, their groups, their serial numbers and their
 * extra price lines per standard tour. Each function puts its text together afresh from dictionary
 * names and keeps no state; running it is the caller's part. The "?" markers are bound by
 * position, and the selects with a column list are read by position too, so moving a field or a
 * condition means changing the callers as well. A boolean flag may be NULL, which "= TRUE" and "=
 * FALSE" both miss, hence the IS NULL branches where unset has to count as no.
 */
#include "database/sql/MietobjekteSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korv::MietobjekteSQL {

namespace {

QString Objekte()
{
    return SQLTabelle(tabelle::MIETOBJEKT);
}

// Stops after the table name, so a caller appends its own condition beginning with a blank and
// WHERE.
QString IDUndBezeichnung()
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung}) + u" FROM "_s + Objekte();
}

} // namespace

QString Standardobjekt()
{
    // Should several rows carry the flag, the smallest key wins at every run; with none flagged
    // there is no row.
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung}) + u" FROM "_s + Objekte()
        + u" WHERE "_s + SQLBezeichner(feld::MIO_Standardobjekt) + u" = TRUE ORDER BY "_s + SQLBezeichner(feld::MIO_ID);
}

QString Kurztext()
{
    return u"SELECT "_s + SQLBezeichner(feld::MIO_Kurztext) + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(feld::MIO_ID) + u" = ?"_s;
}

QString GruppeMitKurzbezeichnung()
{
    // The second marker keeps the row being edited from finding itself. A NULL bound to either
    // marker makes the comparison unknown, and no group is found.
    return u"SELECT FIRST 1 "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung}) + u" FROM "_s + Objekte()
        + u" WHERE "_s + SQLBezeichner(feld::MIO_Gruppe) + u" = TRUE AND "_s + SQLBezeichner(feld::MIO_Kurztext) + u" = ? AND "_s
        + SQLBezeichner(feld::MIO_ID) + u" <> ? ORDER BY "_s + SQLBezeichner(feld::MIO_ID);
}

QString AbweichendeMitglieder()
{
    const QString Gruppe = SQLBezeichner(feld::MIO_Gruppe), Kurz = SQLBezeichner(feld::MIO_Kurztext);
    // NULL <> ? is unknown, not true, so members without a short name need their own IS NULL
    // branch. With the group's short name "AB", members holding "AB", "XY" and NULL give the last
    // two. The brackets keep each OR from escaping the AND conditions around it.
    return IDUndBezeichnung() + u" WHERE "_s + SQLBezeichner(feld::MIO_In_GruppeID) + u" = ? AND ("_s + Gruppe + u" IS NULL OR "_s
        + Gruppe + u" = FALSE) AND ("_s + Kurz + u" IS NULL OR "_s + Kurz + u" <> ?) ORDER BY "_s + SQLBezeichner(feld::MIO_ID);
}

QString KurztextSetzen()
{
    // The new short name is bound first and the key second, the reverse of how one would name
    // them. An unknown key changes no row and raises no error.
    return u"UPDATE "_s + Objekte() + u" SET "_s + SQLBezeichner(feld::MIO_Kurztext) + u" = ? WHERE "_s + SQLBezeichner(feld::MIO_ID)
        + u" = ?"_s;
}

QString Gruppenglied()
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::MIO_ID, feld::MIO_Bezeichnung, feld::MIO_In_GruppeID})
        + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(feld::MIO_ID) + u" = ?"_s;
}

QString SeriennummerInhaber()
{
    // The LEFT JOIN keeps a serial-number row whose object is gone, with a NULL designation. A
    // number may be held by several rows, so expect more than one result.
    return u"SELECT "_s + SQLBezeichnerListe({feld::MOS_MIO_ID, feld::MOS_ID, feld::MIO_Bezeichnung}) + u" FROM "_s
        + SQLTabelle(tabelle::MIETOBJEKTSERNR) + u" LEFT JOIN "_s + Objekte() + u" ON "_s + SQLBezeichner(feld::MIO_ID) + u" = "_s
        + SQLBezeichner(feld::MOS_MIO_ID) + u" WHERE "_s + SQLBezeichner(feld::MOS_Nr) + u" = ? ORDER BY "_s + SQLBezeichner(feld::MOS_MIO_ID) + u", "_s
        + SQLBezeichner(feld::MOS_ID);
}

QString ZusatzPL()
{
    return u"SELECT "_s + SQLBezeichner(feld::MZP_PL) + u" FROM "_s + SQLTabelle(tabelle::MIETOBJEKTZUSATZPL) + u" WHERE "_s
        + SQLBezeichner(feld::MZP_MIO_ID) + u" = ? AND "_s + SQLBezeichner(feld::MZP_Standardtour) + u" = ?"_s;
}

QString Mitglieder()
{
    // Goes one level down only: the members of a group inside this group are not listed.
    return IDUndBezeichnung() + u" WHERE "_s + SQLBezeichner(feld::MIO_In_GruppeID) + u" = ? ORDER BY "_s
        + SQLBezeichner(feld::MIO_ID);
}

QString ZusatzPLSetzen()
{
    // MATCHING names the pair that identifies a row: if object and tour are found, only MZP_PL
    // changes and the row's other columns, MZP_KeinLogisikBetrag among them, keep their values;
    // otherwise a row is inserted.
    return u"UPDATE OR INSERT INTO "_s + SQLTabelle(tabelle::MIETOBJEKTZUSATZPL) + u" ("_s
        + SQLBezeichnerListe({feld::MZP_MIO_ID, feld::MZP_Standardtour, feld::MZP_PL}) + u") VALUES (?, ?, ?) MATCHING ("_s
        + SQLBezeichnerListe({feld::MZP_MIO_ID, feld::MZP_Standardtour}) + u")"_s;
}

QString ZusatzPLOhneLogistik()
{
    // A plain UPDATE that makes no row, so the row for this object and tour must exist first, for
    // instance through ZusatzPLSetzen.
    return u"UPDATE "_s + SQLTabelle(tabelle::MIETOBJEKTZUSATZPL) + u" SET "_s + SQLBezeichner(feld::MZP_KeinLogisikBetrag)
        + u" = TRUE WHERE "_s + SQLBezeichner(feld::MZP_MIO_ID) + u" = ? AND "_s + SQLBezeichner(feld::MZP_Standardtour)
        + u" = ?"_s;
}

QString Bezeichnung()
{
    return u"SELECT "_s + SQLBezeichner(feld::MIO_Bezeichnung) + u" FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(feld::MIO_ID)
        + u" = ?"_s;
}

QString Objektliste(bool Gruppen)
{
    const QString Gruppe = SQLBezeichner(feld::MIO_Gruppe);
    // An unset flag counts as an object, so every row falls into exactly one of the two lists. The
    // key settles the order of equal designations.
    return u"SELECT "_s + SQLBezeichner(feld::MIO_ID) + u", "_s + SQLBezeichner(feld::MIO_Bezeichnung) + u", "_s
        + SQLBezeichner(feld::MIO_In_GruppeID) + u" FROM "_s + Objekte() + u" WHERE "_s
        + (Gruppen ? Gruppe + u" = TRUE"_s : u"("_s + Gruppe + u" = FALSE OR "_s + Gruppe + u" IS NULL)"_s)
        + u" ORDER BY "_s + SQLBezeichner(feld::MIO_Bezeichnung) + u", "_s + SQLBezeichner(feld::MIO_ID);
}

QString ObjekteMitSeriennummer(Seriennummernbedingung b)
{
    QString Bedingung;
    // TerminVor, MerkmalWie and NummerGleich leave one marker to bind, the other two none. A new
    // enumerator needs a case here, or the sub-select ends in a WHERE without a condition.
    switch (b) {
    case Seriennummernbedingung::TerminVor:
        // Strictly before the bound day; rows without a MOS_Termin never match.
        Bedingung = SQLBezeichner(feld::MOS_Termin) + u" < ?"_s;
        break;
    case Seriennummernbedingung::MerkmalWie:
        // The wildcards have to be part of the bound value, as none are added here.
        Bedingung = SQLBezeichner(feld::MOS_Merkmal) + u" LIKE ?"_s;
        break;
    case Seriennummernbedingung::Reparieren:
        Bedingung = SQLBezeichner(feld::MOS_Reparieren) + u" = TRUE"_s;
        break;
    case Seriennummernbedingung::ReparaturText:
        Bedingung = SQLBezeichner(feld::MOS_Reparaturen) + u" <> "_s + WertQuoten(QString());
        break;
    case Seriennummernbedingung::NummerGleich:
        Bedingung = SQLBezeichner(feld::MOS_Nr) + u" = ?"_s;
        break;
    }
    // IN returns an object once even when several of its serial numbers match, where a join would
    // repeat it.
    return u"SELECT * FROM "_s + Objekte() + u" WHERE "_s + SQLBezeichner(feld::MIO_ID) + u" IN (SELECT "_s + SQLBezeichner(feld::MOS_MIO_ID)
        + u" FROM "_s + SQLTabelle(tabelle::MIETOBJEKTSERNR) + u" WHERE "_s + Bedingung + u") ORDER BY "_s
        + SQLBezeichner(feld::MIO_ID);
}

} // namespace korv::MietobjekteSQL
