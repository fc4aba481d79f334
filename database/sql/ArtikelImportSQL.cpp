/*
 * Builds the SQL texts with which an article import looks up existing records and writes articles,
 * groups, prices, contacts and suppliers. Nothing is executed here; each function only returns
 * text. Values are left as "?" markers bound by position, so the column order in a text is a
 * contract with the code that binds. Names of columns and sequences cannot be bound, so those that
 * vary are quoted and built into the text.
 */
#include "database/sql/ArtikelImportSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv::ArtikelImportSQL {

namespace {

// Keeps the order of the fields, on which the binding by position depends.
QStringList Bezeichner(const QStringList& Felder)
{
    QStringList b;
    for (const QString& f : Felder)
        b << SQLBezeichner(f);
    return b;
}

} // namespace

QString ArtikelNummern()
{
    return uR"(SELECT "ART_EigeneNr", "ART_ID" FROM ARTIKEL WHERE "ART_EigeneNr" IS NOT NULL)"_s;
}

QString Gruppen()
{
    return uR"(SELECT "AGR_Text", "AGR_ID" FROM ARTIKELGRUPPEN)"_s;
}

QString Lieferanten()
{
    // The sort gives a fixed order: among suppliers with the same short name the lowest contact
    // key comes first.
    return uR"(SELECT "LFT_Kurzname", "LFT_LieferantenNr", "LFT_Kontakt_ID" FROM LIEFERANT ORDER BY "LFT_Kontakt_ID")"_s;
}

QString GroessteEKZeile()
{
    // On an empty table MAX still returns one row, holding NULL, so the reader must expect a null
    // value and not a missing row.
    return uR"(SELECT MAX("ARTEK_Zeile") FROM ARTIKELEK)"_s;
}

QString SequenzZiehen(const QString& Sequenz)
{
    // RDB$DATABASE has exactly one row, so each run draws exactly one value. A drawn value is not
    // given back by a rollback, so gaps in the keys are normal.
    return u"SELECT GEN_ID("_s + SQLTabelle(Sequenz) + u", 1) FROM RDB$DATABASE"_s;
}

QString ArtikelEigenschaften()
{
    return uR"(SELECT "ART_Eigenschaften" FROM ARTIKEL WHERE "ART_ID" = ?)"_s;
}

QString ArtikelMitEAN()
{
    return uR"(SELECT FIRST 1 "ART_ID" FROM ARTIKEL WHERE "ART_BarcodeEAN13" = ?)"_s;
}

QString GruppeEinfuegen()
{
    return uR"(INSERT INTO ARTIKELGRUPPEN ("AGR_ID", "AGR_Text") VALUES (?, ?))"_s;
}

QString ArtikelEinfuegen(const QStringList& Felder)
{
    // The markers are counted from the complete list, so they match the columns for any number of
    // fields: two fields give five columns and five markers.
    const QStringList Alle = QStringList{feld::ART_ID, feld::ART_EigeneNr} + Felder + QStringList{feld::ART_LastChange_DT};
    return u"INSERT INTO ARTIKEL ("_s + Bezeichner(Alle).join(u", "_s) + u") VALUES ("_s + SQLMarken(static_cast<int>(Alle.size())) + u')';
}

QString ArtikelAendern(const QStringList& Felder)
{
    // The change moment is always appended, so the SET list is never empty, even without fields.
    // The key's marker comes last.
    QStringList Set;
    for (const QString& f : Bezeichner(Felder + QStringList{feld::ART_LastChange_DT}))
        Set << f + u" = ?"_s;
    return u"UPDATE ARTIKEL SET "_s + Set.join(u", "_s) + uR"( WHERE "ART_ID" = ?)"_s;
}

QString VKNebenzeilenLoeschen()
{
    return uR"(DELETE FROM ARTIKELVK WHERE "ARTVK_ID" = ? AND "ARTVK_Zeile" <> 1)"_s;
}

QString VKZeileAendern(const QString& Preisfeld)
{
    // The price column is part of the text, so each price column needs its own prepared statement.
    // The quantity is set back to 1 along with the price.
    return u"UPDATE ARTIKELVK SET "_s + SQLBezeichner(Preisfeld)
           + uR"( = ?, "ARTVK_AbMenge" = 1, "ARTVK_UStBezeichnung" = ?, "ARTVK_AbDatum" = ?, "ARTVK_LastChange_DT" = ? )"
             uR"(WHERE "ARTVK_ID" = ? AND "ARTVK_Zeile" = 1)"_s;
}

QString VKZeileEinfuegen()
{
    // Line number and quantity are fixed at 1, so eight columns take only six bound values.
    return uR"(INSERT INTO ARTIKELVK ("ARTVK_ID", "ARTVK_Zeile", "ARTVK_AbMenge", "ARTVK_Preis", "ARTVK_StreichPreis", )"
           uR"("ARTVK_UStBezeichnung", "ARTVK_AbDatum", "ARTVK_LastChange_DT") VALUES (?, 1, 1, ?, ?, ?, ?, ?))"_s;
}

QString EKLieferantLoeschen()
{
    return uR"(DELETE FROM ARTIKELEK WHERE "ARTEK_ID" = ? AND "ARTEK_Lieferant" = ?)"_s;
}

QString EKZeileEinfuegen()
{
    // Here only the quantity is fixed; the line number is bound, which makes seven values for
    // eight columns.
    return uR"(INSERT INTO ARTIKELEK ("ARTEK_ID", "ARTEK_Zeile", "ARTEK_AbMenge", "ARTEK_Preis", "ARTEK_Lieferant", )"
           uR"("ARTEK_LieferantBestNr", "ARTEK_AbDatum", "ARTEK_LastChange_DT") VALUES (?, ?, 1, ?, ?, ?, ?, ?))"_s;
}

QString KontaktEinfuegen()
{
    return uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name") VALUES (?, ?))"_s;
}

QString LieferantEinfuegen()
{
    return uR"(INSERT INTO LIEFERANT ("LFT_Kontakt_ID", "LFT_Kurzname") VALUES (?, ?))"_s;
}

} // namespace korv::ArtikelImportSQL
