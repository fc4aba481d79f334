/*
 * Reads rows of any table into plain value lists and, on top of that, the head data for an e-mail,
 * the write-back after sending and the largest key of a table. The readers share one path: Auswahl
 * builds the select, the caller adds its condition, and ZeilenAnfuegen runs it and copies the rows
 * by position. The order of the field list therefore decides which column a value lands in. Quotes
 * and orders go through the same code and differ only in table and column prefix.
 */
#include "database/queries/BelegAusgabeAbfragen.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Statement.h"

#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

// An unknown field or a row out of range gives an invalid QVariant, just as a stored value may be
// empty, so callers cannot tell the cases apart here.
QVariant TBelegZeilen::Wert(int Zeile, const QString& Feld) const
{
    const qsizetype Spalte = Felder.indexOf(Feld);
    if (Spalte < 0 || Zeile < 0 || Zeile >= Zeilen.size())
        return {};
    return Zeilen[Zeile].value(Spalte);
}

namespace {

// Opens the statement and appends its rows, one value per column asked for.
void ZeilenAnfuegen(TSQL_Select& s, int Spalten, QList<QVariantList>& Zeilen)
{
    data::Statement z(SQLVerbindungOffen(), s.SQLausgeben());
    z.openCursor();
    while (z.fetch()) {
        QVariantList Zeile;
        Zeile.reserve(Spalten);
        for (int i = 0; i < Spalten; ++i)
            Zeile << z.value(i);
        Zeilen << std::move(Zeile);
    }
}

TSQL_Select Auswahl(const QString& Tabelle, const QStringList& Felder)
{
    TSQL_Select s;
    s.AddTable(Tabelle);
    for (const QString& f : Felder)
        s.AddFeld(f);
    return s;
}

} // namespace

TBelegZeilen BelegZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& SchluesselFeld,
                              qint64 ID, const QString& SortFeld)
{
    TBelegZeilen Ergebnis{Felder, {}};
    TSQL_Select s = Auswahl(Tabelle, Felder);
    s.AddWhere(SchluesselFeld, ID, u"="_s);
    // Without a sort field the order of the rows is left to the database.
    if (!SortFeld.isEmpty())
        s.AddSort(SortFeld);
    ZeilenAnfuegen(s, int(Felder.size()), Ergebnis.Zeilen);
    return Ergebnis;
}

TBelegZeilen BelegZeilenLesen(const QString& Tabelle, const QStringList& Felder, const QString& SchluesselFeld,
                              const QList<qint64>& IDs)
{
    // The key column is read too (once: the builder names a column once), so that the rows can
    // be put into the order of the IDs.
    QStringList MitSchluessel = Felder;
    // Where the key is among the fields its own column is used; otherwise it is appended. With
    // three fields and no key it becomes column 3, and four columns are read.
    qsizetype Schluesselspalte = Felder.indexOf(SchluesselFeld);
    if (Schluesselspalte < 0) {
        Schluesselspalte = MitSchluessel.size();
        MitSchluessel << SchluesselFeld;
    }
    const int Spalten = int(MitSchluessel.size());
    QList<QVariantList> Gelesen;
    // Blocks keep each statement's text short; the builder would split a longer list anyway.
    constexpr qsizetype Block = 1000;
    // 2500 IDs give blocks of 1000, 1000 and 500; an empty list runs no statement.
    for (qsizetype i = 0; i < IDs.size(); i += Block) {
        QVariantList Teil;
        for (qint64 id : IDs.mid(i, Block))
            Teil << id;
        TSQL_Select s = Auswahl(Tabelle, MitSchluessel);
        s.AddWhere(SchluesselFeld, Teil, u"in"_s);
        ZeilenAnfuegen(s, Spalten, Gelesen);
    }
    // Holds one row per key: if several rows share a key, the last one read counts. The field is
    // thus expected to be unique in the table.
    QHash<qint64, qsizetype> Stelle;
    for (qsizetype i = 0; i < Gelesen.size(); ++i)
        Stelle.insert(Gelesen[i].at(Schluesselspalte).toLongLong(), i);
    TBelegZeilen Ergebnis{Felder, {}};
    Ergebnis.Zeilen.reserve(IDs.size());
    QSet<qint64> Gesehen;
    // The result follows the order of the IDs, but skips unknown ones and repeats. For 7, 3, 7, 9
    // without a row for 9 it holds the rows of 7 and 3, so a row's position is not the position of
    // its ID.
    for (qint64 id : IDs) {
        const auto it = Stelle.constFind(id);
        if (it == Stelle.cend() || Gesehen.contains(id))
            continue;
        Gesehen.insert(id);
        QVariantList Zeile = Gelesen[*it];
        // Cuts off the appended key column, so that each row is again as long as Felder.
        Zeile.resize(Felder.size());
        Ergebnis.Zeilen << std::move(Zeile);
    }
    return Ergebnis;
}

namespace {

QString Kopftabelle(TBelegArt Art)
{
    return Art == TBelegArt::Auftrag ? tabelle::AUFTRAG : tabelle::ANGEBOT;
}

QString PraefixBelegAusgabeAbfragen(TBelegArt Art)
{
    return Art == TBelegArt::Auftrag ? u"WSA_"_s : u"ANG_"_s;
}

} // namespace

TMailKopf MailKopfLesen(TBelegArt Art, qint64 ID)
{
    const QString p = PraefixBelegAusgabeAbfragen(Art);
    const QStringList Felder{p + u"Kunde_EMail"_s, p + u"Kunde_Anrede"_s, p + u"Kunde_Vorname"_s,
                             p + u"Kunde_Name"_s,  p + u"Zustand"_s,      p + u"TextVerlauf"_s};
    const TBelegZeilen z = BelegZeilenLesen(Kopftabelle(Art), Felder, p + u"ID"_s, ID);
    TMailKopf k;
    if (z.Zeilen.isEmpty())
        return k;
    // The positions 0 to 5 follow the field list above; change both together.
    const QVariantList& r = z.Zeilen.first();
    k.Gefunden = true;
    k.EMail = r[0].toString();
    k.Anrede = r[1].toString();
    k.Vorname = r[2].toString();
    k.Name = r[3].toString();
    k.Zustand = r[4].toString();
    k.Verlauf = r[5].toString();
    return k;
}

void BelegNachSendenSchreiben(TBelegArt Art, qint64 ID, const std::optional<QString>& Zustand,
                              const std::optional<QString>& Verlauf)
{
    // With neither value there would be an update without any column to set.
    if (!Zustand && !Verlauf)
        return;
    TSQL_Update u;
    u.AddTable(Kopftabelle(Art));
    // An unset value leaves its column untouched, whereas a set but empty text is written.
    if (Zustand)
        u.AddSet(PraefixBelegAusgabeAbfragen(Art) + u"Zustand"_s, *Zustand);
    if (Verlauf)
        u.AddSet(PraefixBelegAusgabeAbfragen(Art) + u"TextVerlauf"_s, *Verlauf);
    u.AddWhere(PraefixBelegAusgabeAbfragen(Art) + u"ID"_s, ID, u"="_s);
    SQLAusfuehrenAufFDQs1(u.SQLausgeben());
}

std::optional<qint64> GroessteBelegID(const QString& Tabelle, const QString& SchluesselFeld)
{
    TSQL_Select s = Auswahl(Tabelle, {SchluesselFeld});
    s.Aufgabe_MaxWertErmitteln();
    QList<QVariantList> Zeilen;
    ZeilenAnfuegen(s, 1, Zeilen);
    // The maximum over an empty table comes as one row holding Null, so the row alone does not
    // prove that a key exists.
    if (Zeilen.isEmpty() || Zeilen.first().first().isNull())
        return std::nullopt;
    return Zeilen.first().first().toLongLong();
}

} // namespace korv
