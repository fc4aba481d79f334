// The indexes the dictionary asks for: fields that refer to other rows and the fields the standard
// lists limit and sort by.
#include "database/sql/Indexdefinitionen.h"

#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/MietzeitraumSQL.h"
#include "database/sql/SQLWerte.h"

#include <QHash>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

const QString PraefixIndexdefinitionen = u"IX_"_s;

// The first key field of each table (by the table in upper case).
QHash<QString, QString> ErsteSchluessel()
{
    QHash<QString, QString> Erste;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        const QString T = f.Tabelle.trimmed().toUpper();
        if (f.PrimaryKey && !T.isEmpty() && !Erste.contains(T))
            Erste.insert(T, f.FeldName);
    }
    return Erste;
}

// The days by which lists of documents and rental orders open or are limited.
const QStringList& ListenTage()
{
    static const QStringList Felder = {feld::DRH_Rechnungsdatum, feld::MIH_Start_Datum_Zahl, feld::MIH_Ziel_Datum_Zahl};
    return Felder;
}

// Moments searched from a point both ways: the refuelling log finds the full fill before and the
// one after a refuelling among every fill of a vehicle.
const QStringList& BeidseitigeZeitpunkte()
{
    static const QStringList Felder = {feld::FZGT_ZeitPunkt};
    return Felder;
}

// Why a field gets an index; empty when it needs none.
bool BrauchtIndex(const TFeldRec& f)
{
    static const QRegularExpression EigeneNummer(u"^[A-Za-z]+_Eigene[A-Za-z]*Nr$"_s);
    // A reference to another row: the line's head, and every reference the check before a
    // delete looks for.
    if (!f.ForeignKeyTo.trimmed().isEmpty())
        return true;
    // Creation day: the contact list opens with the contacts of the last days.
    if (f.FeldName.contains(u"_created_dt"_s, Qt::CaseInsensitive) && TextGleich(f.FeldName, FeldnameCreatedDT(f.Tabelle)))
        return true;
    // Due day and state: the work lists leave finished rows out and sort by what is due.
    if (f.FeldName.endsWith(u"ErledigenBis_DT"_s, Qt::CaseInsensitive) || TextGleich(f.AnzeigeName, u"Zustand"_s))
        return true;
    // The shop's own numbers and the barcodes: typed and scanned to find one row.
    if (EigeneNummer.match(f.FeldName).hasMatch() || f.Datentyp == Tdatentyp::li)
        return true;
    return ListenTage().contains(f.FeldName, Qt::CaseInsensitive)
           || BeidseitigeZeitpunkte().contains(f.FeldName, Qt::CaseInsensitive);
}

} // namespace

QString IndexPraefix() { return PraefixIndexdefinitionen; }

QString IndexName(const QString& Feld)
{
    return AbgeleiteterName(PraefixIndexdefinitionen, Feld.trimmed());
}

QList<IndexDefinition> DefinierteIndizes()
{
    const QHash<QString, QString> Erste = ErsteSchluessel();
    QList<IndexDefinition> Indizes;
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        if (f.FeldName.trimmed().isEmpty() || f.Tabelle.trimmed().isEmpty() || !BrauchtIndex(f))
            continue;
        if (TextGleich(Erste.value(f.Tabelle.trimmed().toUpper()), f.FeldName))
            continue;
        Indizes.append({f.Tabelle.trimmed(), f.FeldName.trimmed(), IndexName(f.FeldName)});
        if (BeidseitigeZeitpunkte().contains(f.FeldName, Qt::CaseInsensitive))
            Indizes.append({f.Tabelle.trimmed(), f.FeldName.trimmed(), IndexName(f.FeldName.trimmed() + u"_AB"_s), true});
    }
    Indizes.append({tabelle::MIETHEAD, {}, IndexName(u"MIH_Mietdauer"_s), true, MietzeitraumSQL::Mietdauer()});
    return Indizes;
}

bool FeldHatIndex(const QString& Feld)
{
    const TFeldRec f = FeldRecZuFeld(Feld);
    if (f.FeldName.isEmpty())
        return false;
    if (TextGleich(ErsteSchluessel().value(f.Tabelle.trimmed().toUpper()), f.FeldName))
        return true;
    return BrauchtIndex(f);
}

QString IndexErzeugenSQL(const IndexDefinition& Index)
{
    const QString Inhalt = Index.Ausdruck.isEmpty() ? u" ("_s + SQLBezeichner(Index.Feld) + u");"_s
                                                    : u" COMPUTED BY ("_s + Index.Ausdruck + u");"_s;
    return (Index.Absteigend ? u"CREATE DESCENDING INDEX "_s : u"CREATE INDEX "_s) + SQLBezeichner(Index.Name)
        + u" ON "_s + SQLTabelle(Index.Tabelle) + Inhalt;
}

} // namespace korv
