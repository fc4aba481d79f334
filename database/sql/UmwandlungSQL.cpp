/*
 * Composes the statements for reading documents and their lines, inserting rows, linking documents
 * and changing states; nothing is executed here. Apart from AuftraegeNachIDs, which hands its keys
 * to a select builder, the caller's values are left as ? markers and have to be bound in the order
 * they appear. The two updates test the stored row in their own WHERE, so a row that fails the
 * test is simply not changed.
 */
#include "database/sql/UmwandlungSQL.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace korv::UmwandlungSQL {

namespace {

// The state of a booked row, compared as the program compares states: trimmed, without case.
QString NichtGebucht(const QString& ZustandFeld)
{
    // UPPER and TRIM make " Gebucht " count as booked too; a NULL state is let through by its own
    // test, since comparing it would not be true.
    const QString z = SQLBezeichner(ZustandFeld);
    return u"("_s + z + u" IS NULL OR UPPER(TRIM("_s + z + u")) <> "_s + WertQuoten(u"GEBUCHT"_s) + u")"_s;
}

} // namespace

QString ZeileLesen(const QString& Tabelle, const QStringList& Felder, const QString& Schluessel)
{
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + SQLBezeichner(Schluessel)
           + u" = ?"_s;
}

QString ZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& KopfFeld,
                    const QString& ZeilenFeld)
{
    return u"SELECT "_s + SQLBezeichnerListe(Felder) + u" FROM "_s + SQLTabelle(Tabelle) + u" WHERE "_s + SQLBezeichner(KopfFeld)
           + u" = ? ORDER BY "_s + SQLBezeichner(ZeilenFeld);
}

QString AuftragsMaterialMitArtikel(const QStringList& Felder, const QStringList& ArtikelFelder)
{
    // The LEFT JOIN keeps lines whose article is not found; the article fields follow the line
    // fields in the result columns.
    return u"SELECT "_s + SQLBezeichnerListe(Felder + ArtikelFelder) + u" FROM AUFTRAGMATERIAL LEFT JOIN ARTIKEL ON "_s
           + SQLBezeichner(feld::ART_ID) + u" = "_s + SQLBezeichner(feld::WSAM_ArtikelID) + u" WHERE "_s
           + SQLBezeichner(feld::WSAM_AuftragID) + u" = ? ORDER BY "_s + SQLBezeichner(feld::WSAM_Zeile);
}

QString Einfuegen(const QString& Tabelle, const QStringList& Felder)
{
    QStringList Marken;
    for (qsizetype i = 0; i < Felder.size(); ++i)
        Marken << u"?"_s;
    return u"INSERT INTO "_s + SQLTabelle(Tabelle) + u" ("_s + SQLBezeichnerListe(Felder) + u") VALUES ("_s
           + Marken.join(u", "_s) + u")"_s;
}

QString VerknuepfungSetzen(const QString& Tabelle, const QString& LinkFeld, const QString& Schluessel)
{
    // 0 counts as no link just as NULL does; with another value in the field the update touches no
    // row.
    const QString l = SQLBezeichner(LinkFeld);
    return u"UPDATE "_s + SQLTabelle(Tabelle) + u" SET "_s + l + u" = ? WHERE "_s + SQLBezeichner(Schluessel)
           + u" = ? AND ("_s + l + u" IS NULL OR "_s + l + u" = 0)"_s;
}

QString ZustandSetzen(const QString& Tabelle, const QString& ZustandFeld, const QString& Schluessel,
                      const QString& WechselFeld)
{
    QString Set = SQLBezeichner(ZustandFeld) + u" = ?"_s;
    // With a moment field the values are state, moment, key; without it the key moves up to second
    // place.
    if (!WechselFeld.isEmpty())
        Set += u", "_s + SQLBezeichner(WechselFeld) + u" = ?"_s;
    return u"UPDATE "_s + SQLTabelle(Tabelle) + u" SET "_s + Set + u" WHERE "_s + SQLBezeichner(Schluessel)
           + u" = ? AND "_s + NichtGebucht(ZustandFeld);
}

QString Abholtermine()
{
    return u"SELECT "_s + SQLBezeichnerListe({feld::WSA_ID, feld::WSA_Zustand, feld::WSA_ErledigenBis_DT})
           + u" FROM AUFTRAG WHERE "_s + SQLBezeichner(feld::WSA_ErledigenBis_DT) + u" IS NOT NULL"_s;
}

QString AuftraegeNachIDs(const QList<qint64>& IDs)
{
    QVariantList Werte;
    for (qint64 id : IDs)
        Werte << id;
    TSQL_Select s;
    s.AddTable(tabelle::AUFTRAG);
    s.AddWhere(feld::WSA_ID, Werte, u"in"_s);
    return s.SQLausgeben();
}

} // namespace korv::UmwandlungSQL
