// The database side of the labour-line and head rules of quotes and orders.
#include "database/queries/AuftragsarbeitenAbfragen.h"

#include "core/Datum.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/business/Artikelstamm.h"
#include "database/business/Baumspeicher.h"
#include "database/sql/AuftragsarbeitenSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/Schnellsuche.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <QDate>
#include <QSet>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

namespace S = AuftragsarbeitenSQL;

// A column of the current row, empty when Null.
template <typename T>
std::optional<T> Spaltenwert(const data::Statement& z, int Spalte)
{
    const QVariant v = z.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<T>(v.value<T>());
}

std::optional<qint64> Ganzzahl(const data::Statement& z, int Spalte)
{
    return Spaltenwert<qint64>(z, Spalte);
}

std::optional<double> Zahl(const data::Statement& z, int Spalte)
{
    return Spaltenwert<double>(z, Spalte);
}

template <typename W>
QVariant Wert(const std::optional<W>& w)
{
    return w ? QVariant::fromValue(*w) : QVariant();
}

// An empty level is stored as Null, as a line saved without one.
QVariant Leer(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QString Text(const data::Statement& z, int Spalte)
{
    return z.value(Spalte).toString();
}

// Opens a read, counting it.
std::unique_ptr<data::Statement> Oeffnen(const QString& SQL, int& Anweisungen)
{
    auto z = std::make_unique<data::Statement>(SQLVerbindungOffen(), SQL);
    z->openCursor();
    ++Anweisungen;
    return z;
}

QList<TAuftragsArbeit> ZeilenLesen(const S::TArbeitenTabellen& T, qint64 BelegID, int& Anweisungen)
{
    QList<TAuftragsArbeit> Zeilen;
    const auto z = Oeffnen(S::ArbeitszeilenLesen(T, BelegID), Anweisungen);
    while (z->fetch())
        Zeilen.append({Ganzzahl(*z, 0).value_or(0), Text(*z, 1), Ganzzahl(*z, 2), Ganzzahl(*z, 3), Zahl(*z, 4),
                       Text(*z, 5), Text(*z, 6), Text(*z, 7)});
    return Zeilen;
}

// The catalogue items that the statement reads (all when Ganz), with their contained-in rows and,
// of the items whose additional works are asked for, their additional rows.
void KatalogLesen(TArbeitsKatalog& K, const QString& ArbeitenSQL, bool Ganz, bool MitZusatzVon,
                  const QString& ZusatzVon, int& Anweisungen)
{
    QList<TKatalogArbeit> Neu;
    {
        const auto z = Oeffnen(ArbeitenSQL, Anweisungen);
        while (z->fetch()) {
            TKatalogArbeit a;
            a.ID = Ganzzahl(*z, 0).value_or(0);
            a.Text = Text(*z, 1);
            a.Sekunden = Ganzzahl(*z, 2);
            a.Hebesatz = Ganzzahl(*z, 3);
            a.Festpreis = Zahl(*z, 4);
            a.ZeigenVerbergenBauarten = Text(*z, 5);
            a.Zeigen = z->value(6).toBool();
            Neu << a;
        }
    }
    if (Neu.isEmpty())
        return;
    QHash<qint64, qsizetype> Index;
    QList<qint64> IDs;
    for (qsizetype i = 0; i < Neu.size(); ++i) {
        Index.insert(Neu.at(i).ID, i);
        IDs << Neu.at(i).ID;
    }
    {
        const auto z = Oeffnen(S::KatalogEnthaltenInLesen(Ganz ? std::nullopt : std::optional(IDs)), Anweisungen);
        while (z->fetch())
            if (const auto it = Index.constFind(Ganzzahl(*z, 0).value_or(0)); it != Index.constEnd())
                Neu[*it].EnthaltenIn << Text(*z, 1);
    }
    QList<qint64> ZusatzIDs;
    for (const TKatalogArbeit& a : Neu)
        if (Ganz || (MitZusatzVon && TextTrimmen(a.Text) == TextTrimmen(ZusatzVon)))
            ZusatzIDs << a.ID;
    if (!ZusatzIDs.isEmpty()) {
        const auto z = Oeffnen(S::KatalogZusatzLesen(Ganz ? std::nullopt : std::optional(ZusatzIDs)), Anweisungen);
        while (z->fetch())
            if (const auto it = Index.constFind(Ganzzahl(*z, 0).value_or(0)); it != Index.constEnd())
                Neu[*it].Zusatz.append({Text(*z, 1), Text(*z, 2), Text(*z, 3)});
    }
    for (TKatalogArbeit& a : Neu)
        K.Hinzufuegen(std::move(a));
}

} // namespace

TArbeitsKatalog ArbeitsKatalogLesen()
{
    TArbeitsKatalog K;
    int n = 0;
    KatalogLesen(K, S::KatalogArbeitenLesen(std::nullopt), true, false, {}, n);
    return K;
}

QList<TKatalogArbeit> KatalogArbeitenZuText(const QString& Arbeit)
{
    QList<TKatalogArbeit> l;
    int n = 0;
    const auto z = Oeffnen(S::KatalogArbeitenLesen(QStringList{Arbeit}), n);
    while (z->fetch())
        l.append({.ID = Ganzzahl(*z, 0).value_or(0),
                  .Text = Text(*z, 1),
                  .Sekunden = Ganzzahl(*z, 2),
                  .Hebesatz = Ganzzahl(*z, 3),
                  .Festpreis = Zahl(*z, 4)});
    return l;
}

QList<TAuftragsArbeit> ArbeitszeilenLesen(TBelegArt Art, qint64 BelegID)
{
    int n = 0;
    return ZeilenLesen(S::Tabellen(Art == TBelegArt::Auftrag), BelegID, n);
}

TArbeitsregelLauf ArbeitsregelnAusfuehren(TBelegArt Art, qint64 BelegID, TArbeitsAnlass Anlass, const QString& Text,
                                          qint64 Zeile)
{
    TArbeitsregelLauf Lauf;
    int& n = Lauf.Anweisungen;
    const S::TArbeitenTabellen T = S::Tabellen(Art == TBelegArt::Auftrag);
    const bool Gespeichert = Anlass == TArbeitsAnlass::Gespeichert;

    QString Bauart1, Bauart2;
    if (Gespeichert) {
        const auto z = Oeffnen(S::KopfBauartLesen(T, BelegID), n);
        if (z->fetch()) {
            Bauart1 = z->value(0).toString();
            Bauart2 = z->value(1).toString();
        }
    }
    const QList<TAuftragsArbeit> Zeilen = ZeilenLesen(T, BelegID, n);
    if (Zeilen.isEmpty())
        return Lauf;

    // The items of the document's works (the saved one among them), and the additional works of
    // the saved one with their own items.
    TArbeitsKatalog K;
    KatalogLesen(K, S::KatalogArbeitenDesBelegs(T, BelegID), false, Gespeichert, Text, n);
    if (const TKatalogArbeit* a = Gespeichert ? K.Finden(Text) : nullptr) {
        QSet<QString> Gesehen;
        for (const TAuftragsArbeit& z : Zeilen)
            Gesehen.insert(TextTrimmen(z.Text));
        QStringList Zusatz;
        for (const TKatalogZusatz& z : a->Zusatz)
            if (!Gesehen.contains(TextTrimmen(z.Text)) && !Zusatz.contains(z.Text))
                Zusatz << z.Text;
        if (!Zusatz.isEmpty())
            KatalogLesen(K, S::KatalogArbeitenLesen(Zusatz), false, false, {}, n);
    }

    Lauf.Ergebnis = ArbeitsregelnAnwenden(BelegID, Zeilen, K, Anlass, Text, Zeile, Bauart1, Bauart2, nullptr);
    TArbeitsregelErgebnis& e = Lauf.Ergebnis;
    if (!e.NeueZeilen.isEmpty()) {
        // The levels of the added works come from their nodes in the stored tree.
        TTextBaum Baum;
        TreeViewAusBlobDivLaden(Baum, BlobDivBaumWSAW);
        ++n;
        for (TAuftragsArbeit& z : e.NeueZeilen)
            if (K.Finden(z.Text))
                ArbeitEbenen(Baum, z.Text, z.Ebene1, z.Ebene2, z.Ebene3);
    }
    if (!e.Aenderungen.isEmpty() || !e.NeueZeilen.isEmpty()) {
        data::Connection& c = SQLVerbindungOffen();
        data::Transaction tx(c);
        if (!e.Aenderungen.isEmpty()) {
            data::Statement u(c, S::KostenSchreiben(T));
            for (const TArbeitAenderung& a : e.Aenderungen) {
                u.setValue(0, Wert(a.Sekunden));
                u.setValue(1, Wert(a.Festpreis));
                u.setValue(2, BelegID);
                u.setValue(3, a.Zeile);
                u.run();
                ++n;
            }
        }
        if (!e.NeueZeilen.isEmpty()) {
            data::Statement i(c, S::ArbeitEinfuegen(T));
            for (const TAuftragsArbeit& z : e.NeueZeilen) {
                const QVariant Werte[] = {BelegID, z.Zeile, z.Text, Wert(z.Sekunden), Wert(z.Hebesatz),
                                          Wert(z.Festpreis), Leer(z.Ebene1), Leer(z.Ebene2), Leer(z.Ebene3)};
                for (int k = 0; k < 9; ++k)
                    i.setValue(k, Werte[k]);
                i.run();
                ++n;
            }
        }
        tx.commit();
    }
    const quint16 Stufe = Art == TBelegArt::Auftrag ? 1 : 0;
    for (const QString& l : e.Protokoll)
        LogZeileSchreiben(l, true, Stufe);
    for (const QString& l : e.Fehler)
        LogFehlerSchreiben(l, true);
    return Lauf;
}

TAuftragVerweise AuftragVerweiseLesen(qint64 AuftragID)
{
    TAuftragVerweise v;
    int n = 0;
    {
        const auto z = Oeffnen(S::AuftragVerweiseLesen(AuftragID), n);
        if (z->fetch()) {
            v.AngebotsID = Ganzzahl(*z, 0);
            v.RechnungsID = Ganzzahl(*z, 1);
        }
    }
    if (v.AngebotsID)
        v.AngebotVorhanden = DatensatzVorhanden_1Feld(u"ANG_ID"_s, *v.AngebotsID);
    if (v.RechnungsID) {
        const auto z = Oeffnen(S::RechnungZustandLesen(*v.RechnungsID), n);
        if (z->fetch()) {
            v.RechnungVorhanden = true;
            v.RechnungZustand = z->value(0).toString();
        }
    }
    v.Vorfaelle = int(VorfaelleAnzeigen_NachHerkunftID(AuftragID).size());
    return v;
}

QList<qint64> VorfaelleAnzeigen_NachHerkunftID(qint64 AuftragID)
{
    QList<qint64> IDs;
    int n = 0;
    const auto z = Oeffnen(S::VorfaelleNachHerkunftID(AuftragID), n);
    while (z->fetch())
        IDs << Ganzzahl(*z, 0).value_or(0);
    return IDs;
}

bool MaterialArtikelLesen(qint64 ArtikelID, int Tag, TMaterialArtikel& a)
{
    int n = 0;
    {
        const auto z = Oeffnen(S::MaterialArtikelLesen(ArtikelID), n);
        if (!z->fetch())
            return false;
        a = {};
        a.ID = ArtikelID;
        a.OriginalNr = Text(*z, 1);
        a.Bezeichnung1 = Text(*z, 2);
        a.Bezeichnung2 = Text(*z, 3);
        a.Bezeichnung3 = Text(*z, 4);
        a.EigeneNr = Text(*z, 5);
    }
    QString USt;
    double VK = 0;
    if (ArtikelVKErmitteln(QString::number(ArtikelID), Tag >= 1 ? Tag : DatumZuTagNummer(QDate::currentDate()), USt, VK)) {
        a.VK = VK;
        a.VKUSt = USt;
    }
    return true;
}

QList<qint64> ArtikelSchnellsuche(const QString& Suchtext)
{
    const SQLAnweisung A = SchnellsucheAnweisung_Tabelle(u"ARTIKEL"_s, TextTrimmen(Suchtext), {u"ART_ID"_s},
                                                         u"ART_Bezeichnung1"_s, u"ART_Bezeichnung2"_s, u"ART_ID"_s, true);
    QList<qint64> IDs;
    const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(A);
    for (q->first(); !q->eof(); q->next())
        IDs << q->fieldByName(u"ART_ID"_s)->value().toLongLong();
    return IDs;
}

} // namespace korv
