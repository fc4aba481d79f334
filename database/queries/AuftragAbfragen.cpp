#include "database/queries/AuftragAbfragen.h"

#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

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

template <typename T>
std::optional<T> Wert(const data::Dataset& d, const QString& Feld)
{
    const data::Field* f = d.findField(Feld);
    if (!f || f->isNull())
        return std::nullopt;
    if constexpr (std::is_same_v<T, double>)
        return f->value().toDouble();
    else
        return f->value().toLongLong();
}

// The lines' statement: the head keys as one list (split by the builder where it is long).
std::unique_ptr<data::Dataset> ZeilenLesen(TSQL_Select& s, const QString& Schluessel,
                                           const QList<qint64>& KopfIDs)
{
    QVariantList ids;
    for (qint64 id : KopfIDs)
        ids << id;
    s.AddWhere(Schluessel, ids, u"in"_s);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    return d;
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
    s.AddTable(Art == TBelegArt::Auftrag ? u"AUFTRAGARBEITEN"_s : u"ANGEBOTARBEITEN"_s);
    s.AddJoin(p.Arbeiten + u"AuftragID"_s, p.Kopf + u"ID"_s);
    for (const QString& f : {p.Arbeiten + u"AuftragID"_s, p.Arbeiten + u"Sekunden"_s, p.Arbeiten + u"Hebesatz"_s,
                             p.Arbeiten + u"Festpreis"_s, p.Kopf + u"BasisStundenlohnBrutto"_s,
                             p.Kopf + u"Arbeiten_UStProzent"_s})
        s.AddFeld(f);
    std::unique_ptr<data::Dataset> d = ZeilenLesen(s, p.Arbeiten + u"AuftragID"_s, KopfIDs);
    QHash<qint64, TArbeitenEinesKopfs> Ergebnis;
    for (d->first(); !d->eof(); d->next()) {
        TArbeitenEinesKopfs& k = Ergebnis[Wert<qint64>(*d, p.Arbeiten + u"AuftragID"_s).value_or(0)];
        k.Stundenlohn = Wert<double>(*d, p.Kopf + u"BasisStundenlohnBrutto"_s);
        k.UStProzent = Wert<double>(*d, p.Kopf + u"Arbeiten_UStProzent"_s);
        k.Zeilen.append({Wert<qint64>(*d, p.Arbeiten + u"Sekunden"_s), Wert<qint64>(*d, p.Arbeiten + u"Hebesatz"_s),
                         Wert<double>(*d, p.Arbeiten + u"Festpreis"_s)});
    }
    return Ergebnis;
}

QHash<qint64, QList<TMaterialzeile>> MaterialzeilenLesen(TBelegArt Art, const QList<qint64>& KopfIDs)
{
    const QString m = Praefixe(Art).Material;
    TSQL_Select s;
    s.AddTable(Art == TBelegArt::Auftrag ? u"AUFTRAGMATERIAL"_s : u"ANGEBOTMATERIAL"_s);
    for (const QString& f : {m + u"AuftragID"_s, m + u"Menge"_s, m + u"Brutto_1Einheit"_s, m + u"Brutto_Aufpreis"_s,
                             m + u"AufpreisTyp"_s, m + u"USt_USt_ProzentZahl"_s})
        s.AddFeld(f);
    std::unique_ptr<data::Dataset> d = ZeilenLesen(s, m + u"AuftragID"_s, KopfIDs);
    QHash<qint64, QList<TMaterialzeile>> Ergebnis;
    for (d->first(); !d->eof(); d->next()) {
        const data::Field* typ = d->findField(m + u"AufpreisTyp"_s);
        Ergebnis[Wert<qint64>(*d, m + u"AuftragID"_s).value_or(0)].append(
            {Wert<double>(*d, m + u"Menge"_s).value_or(0), Wert<double>(*d, m + u"Brutto_1Einheit"_s),
             Wert<double>(*d, m + u"Brutto_Aufpreis"_s), typ ? typ->asString() : QString(),
             Wert<double>(*d, m + u"USt_USt_ProzentZahl"_s)});
    }
    return Ergebnis;
}

} // namespace

TArbeitenSummen ArbeitenBerechnen_AusDB(TBelegArt Art, qint64 KopfID)
{
    const TArbeitenEinesKopfs k = ArbeitszeilenLesen(Art, {KopfID}).value(KopfID);
    return ArbeitenBerechnen(k.Zeilen, k.Stundenlohn, k.UStProzent);
}

TMaterialSummen MaterialBerechnen_AusDB(TBelegArt Art, qint64 KopfID)
{
    return MaterialBerechnen(MaterialzeilenLesen(Art, {KopfID}).value(KopfID));
}

QHash<qint64, TKopfBetraege> KopfBetraegeLesen(TBelegArt Art, const QList<qint64>& KopfIDs)
{
    QHash<qint64, TKopfBetraege> Ergebnis;
    if (KopfIDs.isEmpty())
        return Ergebnis;
    const QHash<qint64, TArbeitenEinesKopfs> Arbeiten = ArbeitszeilenLesen(Art, KopfIDs);
    const QHash<qint64, QList<TMaterialzeile>> Material = MaterialzeilenLesen(Art, KopfIDs);
    for (qint64 id : KopfIDs) {
        const TArbeitenEinesKopfs a = Arbeiten.value(id);
        Ergebnis.insert(id, KopfBetraegeBerechnen(ArbeitenBerechnen(a.Zeilen, a.Stundenlohn, a.UStProzent),
                                                  MaterialBerechnen(Material.value(id))));
    }
    return Ergebnis;
}

} // namespace korv
