// Named statements of the SQL layer.
#include "database/sql/SQLAnweisungen.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"

using namespace Qt::StringLiterals;

namespace korv {

// Builds statement texts only; running them and binding the "?" values in the stated order is the
// caller's part. Two sources of running numbers are served: the register table, with its index,
// highest number and insert, and the numbers read out of a table's own text field. For the latter,
// index and search both take their expression from SQL_EigeneNrJahrUndNummer.
QString SQL_AenderungsmarkeSchreiben()
{
    // MATCHING names the window alone, so a window keeps one mark and a second workstation
    // overwrites the first one's.
    return u"UPDATE OR INSERT INTO "_s + SQLTabelle(tabelle::CONFIGLASTCHANGE) + u" ("_s
        + SQLBezeichnerListe({feld::CLC_Fenster, feld::CLC_Arbeitsplatz, feld::CLC_TimeStamp}) + u") VALUES (?, ?, ?) MATCHING ("_s
        + SQLBezeichner(feld::CLC_Fenster) + u");"_s;
}

QString SQL_ZeileEinfuegen(const QString& Tabelle, const QStringList& Felder)
{
    return u"INSERT INTO "_s + SQLTabelle(Tabelle) + u" ("_s + SQLBezeichnerListe(Felder) + u") VALUES ("_s
           + SQLMarken(static_cast<int>(Felder.size())) + u')';
}

QString SQL_TabelleLeeren(const QString& Tabelle)
{
    return u"DELETE FROM "_s + SQLTabelle(Tabelle) + u";"_s;
}

namespace {
const QString Belegnummern = u"BELEGNUMMERN"_s;
}

QString SQL_BelegnummernTabelleAnlegen()
{
    return u"CREATE TABLE "_s + SQLTabelle(Belegnummern) + u" ("_s + SQLBezeichner(u"BN_Art"_s)
        + u" VARCHAR(30) NOT NULL, "_s + SQLBezeichner(u"BN_Jahr"_s) + u" INTEGER NOT NULL, "_s
        + SQLBezeichner(u"BN_Nr"_s) + u" INTEGER NOT NULL, PRIMARY KEY ("_s
        + SQLBezeichnerListe({u"BN_Art"_s, u"BN_Jahr"_s, u"BN_Nr"_s}) + u"));"_s;
}

QString SQL_BelegnummernIndexAnlegen()
{
    // The engine reads an index in one direction only, so the ascending primary key cannot give
    // MAX directly. With kind and year fixed, the first entry here is the highest number.
    return u"CREATE DESCENDING INDEX "_s + SQLTabelle(Belegnummern + u"_ABSTEIGEND"_s) + u" ON "_s
        + SQLTabelle(Belegnummern) + u" ("_s + SQLBezeichnerListe({u"BN_Art"_s, u"BN_Jahr"_s, u"BN_Nr"_s}) + u");"_s;
}

QString SQL_BelegnummerHoechste()
{
    return u"SELECT MAX("_s + SQLBezeichner(u"BN_Nr"_s) + u") FROM "_s + SQLTabelle(Belegnummern) + u" WHERE "_s
        + SQLBezeichner(u"BN_Art"_s) + u" = ? AND "_s + SQLBezeichner(u"BN_Jahr"_s) + u" = ?;"_s;
}

QString SQL_BelegnummerBelegen()
{
    // A plain INSERT, so that a number already taken fails on the primary key instead of being
    // overwritten.
    return u"INSERT INTO "_s + SQLTabelle(Belegnummern) + u" ("_s
        + SQLBezeichnerListe({u"BN_Art"_s, u"BN_Jahr"_s, u"BN_Nr"_s}) + u") VALUES (?, ?, ?);"_s;
}

QString SQL_TabellenUndIndizesVorhanden(const QStringList& Tabellen, const QStringList& Indizes)
{
    auto Liste = [](const QStringList& Namen) {
        QStringList l;
        // Names created without quotes are kept in capitals by the engine, and the catalog
        // comparison is case-sensitive.
        for (const QString& n : Namen)
            l << WertQuoten(n.toUpper());
        return l.join(u", "_s);
    };
    return u"SELECT "_s + WertQuoten(u"T"_s) + u", RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN ("_s
        + Liste(Tabellen) + u") UNION ALL SELECT "_s + WertQuoten(u"I"_s)
        + u", RDB$INDEX_NAME FROM RDB$INDICES WHERE RDB$INDEX_NAME IN ("_s + Liste(Indizes) + u");"_s;
}

QString SQL_EigeneNrJahrUndNummer(const QString& Feld)
{
    // The engine's patterns treat "-" as special, hence the escape. The running number's length is
    // found by trying each length, the short ones most stored first: the engine has no search for
    // a pattern's end.
    const QString F = SQLBezeichner(Feld);
    auto Passt = [&F](const QString& Muster) {
        return F + u" SIMILAR TO "_s + WertQuoten(Muster) + u" ESCAPE "_s + WertQuoten(u"\\"_s);
    };
    QString Nummer = u"CASE"_s;
    // After the digits the pattern allows only the end or a non-digit, so just one length can fit.
    // For "2026-17 / AU-4711" length 1 fails on the "7", length 2 fits and gives 17. Ten digits
    // fit no branch and give Null.
    for (int Stellen = 1; Stellen <= 9; ++Stellen)
        Nummer += u" WHEN "_s + Passt(u"[0-9]{4}\\-[0-9]{%1}([^0-9]%)?"_s.arg(Stellen)) + u" THEN CAST(SUBSTRING("_s + F
            + u" FROM 6 FOR "_s + QString::number(Stellen) + u") AS BIGINT)"_s;
    Nummer += u" END"_s;
    // The pattern is tested before the casts, so other texts give Null rather than a conversion
    // error. Nine digits stay below 10^10, so a later year outranks any number of an earlier one.
    return u"(CASE WHEN "_s + Passt(u"[0-9]{4}\\-[0-9]%"_s) + u" THEN CAST(SUBSTRING("_s + F
        + u" FROM 1 FOR 4) AS BIGINT) * 10000000000 + "_s + Nummer + u" END)"_s;
}

QString EigeneNrIndexName(const QString& Tabelle)
{
    // Trimmed and in capitals, so each spelling of a table gives the same index name; table names
    // over 22 characters are shortened with a hash.
    return AbgeleiteterName(u"EIGENENR_"_s, Tabelle.trimmed().toUpper());
}

QString SQL_EigeneNrIndexAnlegen(const QString& Tabelle, const QString& Feld)
{
    return u"CREATE DESCENDING INDEX "_s + SQLTabelle(EigeneNrIndexName(Tabelle)) + u" ON "_s + SQLTabelle(Tabelle)
        + u" COMPUTED BY "_s + SQL_EigeneNrJahrUndNummer(Feld) + u";"_s;
}

QString SQL_EigeneNrHoechste(const QString& Tabelle, const QString& Feld)
{
    // The same expression as the index's, so that the engine walks the index from the top.
    const QString Ausdruck = SQL_EigeneNrJahrUndNummer(Feld);
    // A bound of 20270000000000 finds the highest number up to the end of 2026, which may belong
    // to an earlier year. Null never passes the comparison, so texts without a number drop out.
    return u"SELECT FIRST 1 "_s + Ausdruck + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + Ausdruck
        + u" < ? ORDER BY 1 DESC;"_s;
}

} // namespace korv
