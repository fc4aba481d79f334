/*
 * Reads what orders and offers show beyond their head row: totals, the brands in use and a
 * material state code. Totals come in two ways: the _AusDB functions fetch the lines of one head
 * and pass them on to be added up in code, while TKopfBetraegeLeser lets the database form the
 * sums for many heads. For totals, orders and offers share the same code, with tables and field
 * prefixes chosen by the document kind. TMaterialCodeSpeicher keeps the codes it has read, so
 * asking again for a row needs no statement.
 */
#include "database/queries/AuftragAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/queries/Schluesselbloecke.h"
#include "database/settings/Zustandsfarben.h"
#include "database/sql/BelegSummenSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Statement.h"

#include <memory>

#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

struct TBelegFelder {
    QString Kopf, Arbeiten, Material;
};

// The prefixes of head, labour lines and material lines.
TBelegFelder Praefixe(TBelegArt Art)
{
    return Art == TBelegArt::Auftrag ? TBelegFelder{u"WSA_"_s, u"WSAA_"_s, u"WSAM_"_s}
                                     : TBelegFelder{u"ANG_"_s, u"ANGA_"_s, u"ANGM_"_s};
}

BelegSummenSQL::TBelegTabellen TabellenAuftragAbfragen(TBelegArt Art)
{
    const TBelegFelder p = Praefixe(Art);
    return Art == TBelegArt::Auftrag
               ? BelegSummenSQL::TBelegTabellen{tabelle::AUFTRAG, p.Kopf, tabelle::AUFTRAGARBEITEN, p.Arbeiten,
                                                tabelle::AUFTRAGMATERIAL, p.Material}
               : BelegSummenSQL::TBelegTabellen{tabelle::ANGEBOT, p.Kopf, tabelle::ANGEBOTARBEITEN, p.Arbeiten,
                                                tabelle::ANGEBOTMATERIAL, p.Material};
}

// A column of the current row: empty when Null.
std::optional<double> ZahlAuftragAbfragen(const data::Statement& z, int Spalte)
{
    const QVariant v = z.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
}

std::optional<qint64> Ganzzahl(const data::Statement& z, int Spalte)
{
    const QVariant v = z.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<qint64>(v.toLongLong());
}

// The lines' statement opened: the head keys as one list (split by the builder where it is long),
// the columns in the order they were added, the lines of a head in line order: the sums are added
// in that order wherever a document's totals are formed. Read through a bare statement rather than a dataset:
// a list reads these lines for every block of heads it shows and keeps none of them.
std::unique_ptr<data::Statement> ZeilenOeffnen(TSQL_Select& s, const QString& Schluessel,
                                               const QList<qint64>& KopfIDs)
{
    QVariantList ids;
    for (qint64 id : KopfIDs)
        ids << id;
    s.AddWhere(Schluessel, ids, u"in"_s);
    auto z = std::make_unique<data::Statement>(SQLVerbindungOffen(), s.SQLausgeben());
    // The cursor stands before the first row; the caller's first fetch() moves onto it, and
    // fetch() gives false at the end.
    z->openCursor();
    return z;
}

// Labour lines by head, with each head's rate and VAT percent.
struct TArbeitenEinesKopfs {
    QList<TArbeitszeile> Zeilen;
    std::optional<double> Stundenlohn, UStProzent;
};

QHash<qint64, TArbeitenEinesKopfs> ArbeitszeilenLesen(TBelegArt Art, const QList<qint64>& KopfIDs)
{
    const TBelegFelder p = Praefixe(Art);
    TSQL_Select s;
    s.AddTable(TabellenAuftragAbfragen(Art).Arbeiten);
    s.AddJoin(p.Arbeiten + u"AuftragID"_s, p.Kopf + u"ID"_s);
    // Columns 0 to 5.
    for (const QString& f : {p.Arbeiten + u"AuftragID"_s, p.Arbeiten + u"Sekunden"_s, p.Arbeiten + u"Hebesatz"_s,
                             p.Arbeiten + u"Festpreis"_s, p.Kopf + u"BasisStundenlohnBrutto"_s,
                             p.Kopf + u"Arbeiten_UStProzent"_s})
        s.AddFeld(f);
    s.AddSort(p.Arbeiten + u"AuftragID"_s, p.Arbeiten + u"Zeile"_s);
    const std::unique_ptr<data::Statement> z = ZeilenOeffnen(s, p.Arbeiten + u"AuftragID"_s, KopfIDs);
    QHash<qint64, TArbeitenEinesKopfs> Ergebnis;
    while (z->fetch()) {
        TArbeitenEinesKopfs& k = Ergebnis[Ganzzahl(*z, 0).value_or(0)];
        // The join repeats the head's rate and VAT percent on each of its lines, so overwriting
        // them per line leaves the same values. The column numbers are positions in the field list
        // above and shift when a field is inserted there.
        k.Stundenlohn = ZahlAuftragAbfragen(*z, 4);
        k.UStProzent = ZahlAuftragAbfragen(*z, 5);
        k.Zeilen.append({Ganzzahl(*z, 1), Ganzzahl(*z, 2), ZahlAuftragAbfragen(*z, 3)});
    }
    return Ergebnis;
}

QHash<qint64, QList<TMaterialzeile>> MaterialzeilenLesen(TBelegArt Art, const QList<qint64>& KopfIDs)
{
    const QString m = Praefixe(Art).Material;
    TSQL_Select s;
    s.AddTable(TabellenAuftragAbfragen(Art).Material);
    // Columns 0 to 5.
    for (const QString& f : {m + u"AuftragID"_s, m + u"Menge"_s, m + u"Brutto_1Einheit"_s, m + u"Brutto_Aufpreis"_s,
                             m + u"AufpreisTyp"_s, m + u"USt_USt_ProzentZahl"_s})
        s.AddFeld(f);
    s.AddSort(m + u"AuftragID"_s, m + u"Zeile"_s);
    const std::unique_ptr<data::Statement> z = ZeilenOeffnen(s, m + u"AuftragID"_s, KopfIDs);
    QHash<qint64, QList<TMaterialzeile>> Ergebnis;
    // A missing quantity counts as 0, while missing prices, surcharges and VAT percents stay empty
    // and are left to MaterialBerechnen.
    while (z->fetch())
        Ergebnis[Ganzzahl(*z, 0).value_or(0)].append(
            {ZahlAuftragAbfragen(*z, 1).value_or(0), ZahlAuftragAbfragen(*z, 2), ZahlAuftragAbfragen(*z, 3), z->value(4).toString(), ZahlAuftragAbfragen(*z, 5)});
    return Ergebnis;
}

} // namespace

TArbeitenSummen ArbeitenBerechnen_AusDB(TBelegArt Art, qint64 KopfID)
{
    // A head without lines is missing from the hash, so value() gives an empty entry and the
    // totals are formed from no lines.
    const TArbeitenEinesKopfs k = ArbeitszeilenLesen(Art, {KopfID}).value(KopfID);
    return ArbeitenBerechnen(k.Zeilen, k.Stundenlohn, k.UStProzent);
}

TMaterialSummen MaterialBerechnen_AusDB(TBelegArt Art, qint64 KopfID)
{
    return MaterialBerechnen(MaterialzeilenLesen(Art, {KopfID}).value(KopfID));
}

QHash<qint64, TKopfBetraege> TKopfBetraegeLeser::Lesen(const QList<qint64>& KopfIDs)
{
    QHash<qint64, TKopfBetraege> Ergebnis;
    // Heads without a row keep these.
    for (qint64 id : KopfIDs)
        Ergebnis.insert(id, KopfBetraegeBerechnen({}, {}));
    const BelegSummenSQL::TBelegTabellen Beleg = TabellenAuftragAbfragen(Art_);
    // The first function forms the statement for a block of Anzahl keys; the second takes a result
    // row and turns it into the amounts of one head.
    SchluesselbloeckeLesen(
        KopfIDs, Texte_, [&Beleg](int Anzahl) { return BelegSummenSQL::Summen(Beleg, Anzahl); },
        [&Ergebnis](const data::Statement& z) {
            // The column numbers 0 to 7 must match the order in which BelegSummenSQL::Summen
            // selects them. A sum that is Null counts as 0.
            TArbeitenSummen A;
            A.Brutto = ZahlAuftragAbfragen(z, 1).value_or(0);
            A.Netto = ZahlAuftragAbfragen(z, 2).value_or(0);
            A.Minuten = ZahlAuftragAbfragen(z, 3).value_or(0);
            A.Sekunden = Ganzzahl(z, 4).value_or(0);
            TMaterialSummen M;
            M.Netto = ZahlAuftragAbfragen(z, 5).value_or(0);
            M.Brutto = ZahlAuftragAbfragen(z, 6).value_or(0);
            M.EsGibtAufpreise = Ganzzahl(z, 7).value_or(0) != 0;
            Ergebnis.insert(Ganzzahl(z, 0).value_or(0), KopfBetraegeBerechnen(A, M));
        });
    return Ergebnis;
}

QHash<qint64, TKopfBetraege> KopfBetraegeLesen(TBelegArt Art, const QList<qint64>& KopfIDs)
{
    return TKopfBetraegeLeser(Art).Lesen(KopfIDs);
}

QStringList ObjektMarkenLesen(int Tage)
{
    TSQL_Select s;
    s.DistinctSetzen();
    s.AddFeld(feld::WSA_Objekt_Marke);
    s.AddWhere(feld::WSA_created_DT, SQLJetzt() - Tage, u">="_s);
    s.AddWhere(feld::WSA_Objekt_Marke, SQLNull(), u"IS NOT"_s);
    s.AddSort(feld::WSA_Objekt_Marke);
    data::Statement z(SQLVerbindungOffen(), s.SQLausgeben());
    z.openCursor();
    QStringList Marken;
    while (z.fetch()) {
        const QString m = TextTrimmen(z.value(0).toString());
        // The database drops equal values before the trimming here, so " Abc", "Abc" and "ABC" can
        // all arrive; the first of them in sort order is kept, trimmed.
        if (!m.isEmpty() && !Marken.contains(m, Qt::CaseInsensitive))
            Marken << m;
    }
    return Marken;
}

// Both sources report through Hoechster, so an order ends with the highest code of all its rows:
// codes 1, 3 and 2 give 3. This needs TGZustandCode and MaterialCode to use one scale. An order
// without a row in either source keeps -1.
QHash<qint64, int> AuftragMaterialCodesLesen(const QList<qint64>& AuftragIDs)
{
    QHash<qint64, int> Codes;
    // Set for each id first, because Codes[id] would otherwise create a missing entry as 0, and
    // taking the higher value could not bring it down to -1.
    for (qint64 id : AuftragIDs)
        Codes.insert(id, -1);
    // An empty list would leave the in-condition without values.
    if (AuftragIDs.isEmpty())
        return Codes;
    auto Hoechster = [&Codes](qint64 id, int Code) {
        int& c = Codes[id];
        c = std::max(c, Code);
    };
    {
        TSQL_Select s;
        s.AddFeld(feld::TG_HerkunftID);
        s.AddFeld(feld::TG_Zustand);
        // TG_HerkunftID alone does not say what the number belongs to; without this condition,
        // rows of another origin with the same number would count for the order.
        s.AddWhereOder(feld::TG_HerkunftBereich, u"Auftrag"_s, u"="_s, feld::TG_HerkunftBereich, u"Werkstatt"_s,
                       u"="_s);
        const std::unique_ptr<data::Statement> z = ZeilenOeffnen(s, feld::TG_HerkunftID, AuftragIDs);
        while (z->fetch())
            Hoechster(Ganzzahl(*z, 0).value_or(0), TGZustandCode(z->value(1).toString()));
    }
    {
        TSQL_Select s;
        s.AddFeld(feld::WSAM_AuftragID);
        s.AddFeld(feld::WSAM_Verfuegbarkeit);
        s.AddWhere(feld::WSAM_Verfuegbarkeit, SQLNull(), u"IS NOT"_s);
        const std::unique_ptr<data::Statement> z = ZeilenOeffnen(s, feld::WSAM_AuftragID, AuftragIDs);
        while (z->fetch())
            Hoechster(Ganzzahl(*z, 0).value_or(0), MaterialCode(z->value(1).toString()));
    }
    return Codes;
}

int TMaterialCodeSpeicher::Code(const data::Dataset& Q, int Zeile, int IDFeld)
{
    // Enough rows for a screen of the list and the next scroll steps.
    constexpr int Block = 100;
    const qint64 id = Q.value(Zeile, IDFeld).toLongLong();
    // A stored code is returned as it is, -1 included, so a later change in the database does not
    // show while the entry remains.
    if (const auto it = Codes_.constFind(id); it != Codes_.cend())
        return *it;
    QList<qint64> Neue;
    // Collects ids from the asked row downwards, passing over those already known. With distinct
    // ids and an empty store, row 250 reads rows 250 to 349; row 200 then takes 200 to 249 and 350
    // to 399.
    for (int r = Zeile; r < Q.recordCount() && Neue.size() < Block; ++r) {
        const qint64 n = Q.value(r, IDFeld).toLongLong();
        if (!Codes_.contains(n) && !Neue.contains(n))
            Neue.append(n);
    }
    Codes_.insert(AuftragMaterialCodesLesen(Neue));
    // The asked id was the first one collected, so its code is normally stored by now; -1 is the
    // fallback.
    return Codes_.value(id, -1);
}

} // namespace korv
