// The statements of the availability routines.
#include "database/sql/VerfuegbarkeitSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/MietzeitraumSQL.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::VerfuegbarkeitSQL {

namespace {

QString F(const QString& Feld) { return SQLBezeichner(Feld); }
// The number becomes a quoted literal, which Firebird converts when it compares it with a numeric
// column.
QString W(qint64 Zahl) { return WertQuoten(QString::number(Zahl)); }

// "Field = FALSE or empty", the way Boolean flags of old rows are stored.
QString Falsch(const QString& Feld, const QString& Alias = {})
{
    // Alias is put straight before the name and so has to bring its own dot, as "o." does. NULL =
    // FALSE is not true in SQL, hence the second test.
    const QString f = Alias + F(Feld);
    return u"("_s + f + u" = FALSE OR "_s + f + u" IS NULL)"_s;
}

QString Reparaturen(const QString& ObjektSpalte)
{
    // Counts per outer row and gives 0, not NULL, where nothing is under repair. ObjektSpalte is
    // passed with its table or alias, so that it points to the outer row.
    return u"(SELECT COUNT(*) FROM MIETOBJEKTSERNR WHERE "_s + F(feld::MOS_MIO_ID) + u" = "_s + ObjektSpalte
        + u" AND "_s + F(feld::MOS_Reparieren) + u" = TRUE)"_s;
}

// Orders that block objects: not cancelled and not carried out by a partner shop.
QString BlockierendeAuftraege()
{
    // A NULL state or partner mark counts as blocking. Each OR pair has its own brackets, so
    // further conditions can follow with AND.
    return u"("_s + F(feld::MIH_Zustand) + u" IS NULL OR "_s + F(feld::MIH_Zustand) + u" <> "_s
        + WertQuoten(u"STORNIERT"_s) + u") AND ("_s + F(feld::MIH_Partner_Ausfuehrung) + u" IS NULL OR "_s
        + F(feld::MIH_Partner_Ausfuehrung) + u" <> "_s + WertQuoten(u"Partner"_s) + u")"_s;
}

} // namespace

QString EinWert(const QString& Feld, const QString& KeyFeld, const QString& KeyWert)
{
    // The table is looked up from KeyFeld alone, so Feld has to belong to the same one. Nothing is
    // sorted: if several rows match, the database decides which comes first.
    return u"SELECT FIRST 1 "_s + F(Feld) + u" FROM "_s + SQLTabelle(TabelleZuFeld(KeyFeld)) + u" WHERE "_s
        + F(KeyFeld) + u" = "_s + WertQuoten(KeyWert) + u";"_s;
}

QString ObjektGruppe()
{
    return u"SELECT "_s + F(feld::MIO_In_GruppeID) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_ID) + u" = ?"_s;
}

QString ObjektSperren()
{
    // The lock takes hold when the row is fetched, so running the statement without fetching is
    // not enough.
    return u"SELECT "_s + F(feld::MIO_ID) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_ID) + u" = ? WITH LOCK"_s;
}

QString MietzeileObjektUndAnzahl()
{
    return u"SELECT "_s + F(feld::MIL_Objekt_ID) + u", "_s + F(feld::MIL_Anzahl) + u" FROM MIETLINE WHERE "_s
        + F(feld::MIL_Head_ID) + u" = ? AND "_s + F(feld::MIL_Zeile) + u" = ?"_s;
}

QString Mietobjekt(int MietobjektID)
{
    return u"SELECT "_s + F(feld::MIO_Gruppe) + u", "_s + F(feld::MIO_Anzahl) + u", "_s
        + Reparaturen(u"MIETOBJEKT."_s + F(feld::MIO_ID)) + u" FROM MIETOBJEKT WHERE "_s + F(feld::MIO_ID)
        + u" = "_s + W(MietobjektID) + u";"_s;
}

QString Untergruppen(int GruppeID)
{
    // Reads one level only; deeper groups need a further call for each group found.
    return u"SELECT "_s + F(feld::MIO_ID) + u" FROM MIETOBJEKT WHERE "_s + Falsch(feld::MIO_inaktiv) + u" AND "_s
        + F(feld::MIO_Gruppe) + u" = TRUE AND "_s + F(feld::MIO_In_GruppeID) + u" = "_s + W(GruppeID) + u";"_s;
}

QString Gruppenmitglieder(int GruppeID)
{
    // MIO_Gruppe is not tested, so subgroups come back as members too, each in a row of its own.
    return u"SELECT "_s + F(feld::MIO_Anzahl) + u", "_s + Reparaturen(u"MIETOBJEKT."_s + F(feld::MIO_ID))
        + u" FROM MIETOBJEKT WHERE "_s + Falsch(feld::MIO_inaktiv) + u" AND "_s + F(feld::MIO_In_GruppeID)
        + u" = "_s + W(GruppeID) + u";"_s;
}

QString Buchungen(int VonTag, int BisTag)
{
    // The inner join drops lines without a head, while the LEFT JOIN keeps lines whose object is
    // not found, with NULL as their group.
    return u"SELECT "_s + F(feld::MIL_Head_ID) + u", "_s + F(feld::MIL_Objekt_ID) + u", "_s + F(feld::MIL_Anzahl)
        + u", "_s + F(feld::MIH_Start_Datum_Zahl) + u", "_s + MietzeitraumSQL::ZielTag() + u", "_s
        + F(feld::MIO_In_GruppeID)
        + u" FROM MIETLINE JOIN MIETHEAD ON "_s + F(feld::MIH_ID) + u" = "_s + F(feld::MIL_Head_ID)
        + u" LEFT JOIN MIETOBJEKT ON "_s + F(feld::MIO_ID) + u" = "_s + F(feld::MIL_Objekt_ID) + u" WHERE "_s
        + BlockierendeAuftraege() + u" AND "_s + MietzeitraumSQL::TeiltTagMit(VonTag, BisTag) + u";"_s;
}

QString Mietzeitraum(int MietauftragID)
{
    // Gives the target day as stored, not the one Buchungen gets from ZielTag.
    return u"SELECT "_s + F(feld::MIH_Start_Datum_Zahl) + u", "_s + F(feld::MIH_Ziel_Datum_Zahl)
        + u" FROM MIETHEAD WHERE "_s + F(feld::MIH_ID) + u" = "_s + W(MietauftragID) + u";"_s;
}

QString GruppierteObjekte()
{
    const QString o = u"o."_s;
    // MIETOBJEKT is read twice, so its fields carry o or g; a bare name in the sub-select would
    // mean the group's row. The test > 0 also leaves out objects whose group is NULL, and FIRST 1
    // holds the sub-select to one value.
    return u"SELECT o."_s + F(feld::MIO_ID) + u", o."_s + F(feld::MIO_In_GruppeID) + u", o."_s
        + F(feld::MIO_Kurztext) + u", o."_s + F(feld::MIO_Anzahl) + u", "_s + Reparaturen(o + F(feld::MIO_ID))
        + u", (SELECT FIRST 1 g."_s + F(feld::MIO_Bezeichnung) + u" FROM MIETOBJEKT g WHERE g."_s + F(feld::MIO_ID)
        + u" = o."_s + F(feld::MIO_In_GruppeID) + u") FROM MIETOBJEKT o WHERE "_s + Falsch(feld::MIO_inaktiv, o)
        + u" AND "_s + Falsch(feld::MIO_Gruppe, o) + u" AND o."_s + F(feld::MIO_In_GruppeID) + u" > 0 AND "_s
        + Falsch(feld::MIO_Koop_MengeNichtSenden, o) + u" ORDER BY o."_s + F(feld::MIO_ID) + u";"_s;
}

QString BuchungenAmTag(int Tag)
{
    // A single day is passed as a period that starts and ends on it. Unlike in Buchungen, a line
    // whose object is not found is left out.
    return u"SELECT "_s + F(feld::MIL_Anzahl) + u", "_s + F(feld::MIO_Kurztext) + u", "_s + F(feld::MIH_Bereich)
        + u" FROM MIETLINE JOIN MIETHEAD ON "_s + F(feld::MIH_ID) + u" = "_s + F(feld::MIL_Head_ID)
        + u" JOIN MIETOBJEKT ON "_s + F(feld::MIO_ID) + u" = "_s + F(feld::MIL_Objekt_ID) + u" WHERE "_s
        + BlockierendeAuftraege() + u" AND "_s + MietzeitraumSQL::TeiltTagMit(Tag, Tag) + u";"_s;
}

QString Fahrzeuge(int Tag, bool SelbstFahrend)
{
    // Both ends count and a NULL end is open: a vehicle with 100 as first and last day is found
    // for day 100, not for 101. A NULL self-driving flag counts as not self-driving.
    return u"SELECT "_s + F(feld::FZG_KurzBezeichnung) + u" FROM FAHRZEUG WHERE ("_s + F(feld::FZG_VerfuegbarSeit)
        + u" IS NULL OR "_s + F(feld::FZG_VerfuegbarSeit) + u" <= "_s + W(Tag) + u") AND ("_s
        + F(feld::FZG_VerfuegbarBis) + u" IS NULL OR "_s + F(feld::FZG_VerfuegbarBis) + u" >= "_s + W(Tag)
        + u") AND "_s + (SelbstFahrend ? F(feld::FZG_SelbstFahrend) + u" = TRUE"_s : Falsch(feld::FZG_SelbstFahrend))
        + u" ORDER BY "_s + F(feld::FZG_KurzBezeichnung) + u";"_s;
}

QString Mitarbeiter(int KontaktID)
{
    return u"SELECT "_s + F(feld::MAB_Kurzname) + u", "_s + F(feld::MAB_VerfuegbarkeitExplizit)
        + u" FROM MITARBEITER WHERE "_s + F(feld::MAB_Kontakt_ID) + u" = "_s + W(KontaktID) + u";"_s;
}

QString Zeitplanung(int KontaktID)
{
    // No day or state is filtered out; the caller has to judge the entries by these columns.
    return u"SELECT "_s + F(feld::ZPL_VonDatum_Zahl) + u", "_s + F(feld::ZPL_VonZeit) + u", "_s
        + F(feld::ZPL_BisDatum_Zahl) + u", "_s + F(feld::ZPL_BisZeit) + u", "_s + F(feld::ZPL_Typ) + u", "_s
        + F(feld::ZPL_Zustand) + u" FROM ZEITPLANUNG WHERE "_s + F(feld::ZPL_MABID) + u" = "_s + W(KontaktID)
        + u" ORDER BY "_s + F(feld::ZPL_Zeile) + u";"_s;
}

} // namespace korv::VerfuegbarkeitSQL
