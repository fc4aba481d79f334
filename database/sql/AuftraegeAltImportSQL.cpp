/*
 * Builds the SQL texts for taking over old orders and cases: inserts with and without a generated
 * key, tests for records that already exist, and the register of locked days. The register's texts
 * belong in a fixed order: SperrenZaehlen tells whether the table exists, SperrenAnlegen creates
 * it if not, and TagSperren then takes the day's row before the duplicate test runs. The functions
 * hold no state and only return text.
 */
#include "database/sql/AuftraegeAltImportSQL.h"

#include "database/sql/SQLAnweisungen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::AuftraegeAltImportSQL {

QString Einfuegen(const QString& Tabelle, const QStringList& Felder)
{
    return SQL_ZeileEinfuegen(Tabelle, Felder);
}

QString EinfuegenMitSchluessel(const QString& Tabelle, const QString& Schluessel, const QString& Sequenz,
                               const QStringList& Felder)
{
    // The cast gives the parameter a type, which a bare "?" inside COALESCE would lack. The key
    // column and its marker start both lists, so the key is bound first and the fields follow in
    // their order.
    QStringList Spalten{SQLBezeichner(Schluessel)}, Marken{u"COALESCE(CAST(? AS BIGINT), NEXT VALUE FOR "_s + SQLTabelle(Sequenz) + u')'};
    for (const QString& f : Felder) {
        Spalten << SQLBezeichner(f);
        Marken << u"?"_s;
    }
    return u"INSERT INTO "_s + SQLTabelle(Tabelle) + u" ("_s + Spalten.join(u", "_s) + u") VALUES ("_s
           + Marken.join(u", "_s) + u") RETURNING "_s + SQLBezeichner(Schluessel);
}

QString VorfallVorhanden(bool MitName)
{
    // IS NOT DISTINCT FROM treats two NULLs as equal, where "=" would find nothing. The range
    // includes its start and excludes its end, so binding a day and the next day covers the whole
    // day once.
    QString s = uR"(SELECT FIRST 1 "TG_ID" FROM TAGESGESCHAEFT WHERE "TG_ArtText_Eigen1" IS NOT DISTINCT FROM ? )"
                uR"(AND "TG_created_DT" >= ? AND "TG_created_DT" < ?)"_s;
    // Adds a fourth marker, so the caller binds three or four values depending on MitName.
    if (MitName)
        s += uR"( AND "TG_Kunde_Name" CONTAINING ?)"_s;
    return s;
}

QString AuftragVorhanden()
{
    // "+ 0" keeps the engine from reading the day's index too: an import brings many orders of
    // one day, and the own number alone finds the few candidates.
    return uR"(SELECT FIRST 1 "WSA_ID" FROM AUFTRAG WHERE "WSA_EigeneAuftragsNr" IS NOT DISTINCT FROM ? )"
           uR"(AND "WSA_created_DT" + 0 >= ? AND "WSA_created_DT" + 0 < ?)"_s;
}

QString LieferantZuKurzname()
{
    // When several suppliers share the short name, the sort makes FIRST 1 pick the lowest contact
    // key on every run.
    return uR"(SELECT FIRST 1 "LFT_Kontakt_ID" FROM LIEFERANT WHERE "LFT_Kurzname" = ? ORDER BY "LFT_Kontakt_ID")"_s;
}

QString ArtikelNameUndEigenschaften()
{
    return uR"(SELECT "ART_Bezeichnung1", "ART_Eigenschaften" FROM ARTIKEL WHERE "ART_ID" = ?)"_s;
}

QString SperrenTabelle()
{
    return u"ALTIMPORTSPERRE"_s;
}

QString SperrenZaehlen()
{
    // The table's name is compared as a text value here, hence WertQuoten, and not quoted as an
    // identifier as in the statements below.
    return u"SELECT COUNT(*) AS Anzahl FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = "_s + WertQuoten(SperrenTabelle());
}

QString SperrenAnlegen()
{
    // The primary key over both columns allows only one row per kind and day, so two imports
    // cannot each insert their own.
    return u"CREATE TABLE "_s + SQLTabelle(SperrenTabelle()) + u" ("_s + SQLBezeichner(u"AIS_Art"_s)
           + u" VARCHAR(20) NOT NULL, "_s + SQLBezeichner(u"AIS_Tag"_s) + u" INTEGER NOT NULL, PRIMARY KEY ("_s
           + SQLBezeichnerListe({u"AIS_Art"_s, u"AIS_Tag"_s}) + u"))"_s;
}

QString TagSperren()
{
    // Both columns are also the matching ones, so an existing row is rewritten with the same
    // values. No data changes, but the write holds the row until the transaction ends.
    return u"UPDATE OR INSERT INTO "_s + SQLTabelle(SperrenTabelle()) + u" ("_s
           + SQLBezeichnerListe({u"AIS_Art"_s, u"AIS_Tag"_s}) + u") VALUES (?, ?) MATCHING ("_s
           + SQLBezeichnerListe({u"AIS_Art"_s, u"AIS_Tag"_s}) + u")"_s;
}

} // namespace korv::AuftraegeAltImportSQL
