// The database side of the labour-line and head rules of quotes and orders.
#include "database/queries/AuftragsarbeitenAbfragen.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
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

namespace ASQL = AuftragsarbeitenSQL;

// A column of the current row, empty when Null.
template <typename T>
std::optional<T> Spaltenwert(const data::Statement& z, int Spalte)
{
    // The Null test comes before the conversion because value<T>() of a Null would give 0, which
    // the rules could not tell from a stored 0.
    const QVariant v = z.value(Spalte);
    return v.isNull() ? std::nullopt : std::optional<T>(v.value<T>());
}

// Keys and line numbers go on through value_or(0), while amounts such as Sekunden or Hebesatz stay
// optional, so a missing amount remains distinguishable from zero.
std::optional<qint64> GanzzahlAuftragsarbeitenAbfragen(const data::Statement& z, int Spalte)
{
    return Spaltenwert<qint64>(z, Spalte);
}

std::optional<double> ZahlAuftragsarbeitenAbfragen(const data::Statement& z, int Spalte)
{
    return Spaltenwert<double>(z, Spalte);
}

// The way back from Spaltenwert: an empty optional becomes an invalid QVariant and is bound as
// Null, while a 0 that is present stays a 0.
template <typename W>
QVariant WertAuftragsarbeitenAbfragen(const std::optional<W>& w)
{
    return w ? QVariant::fromValue(*w) : QVariant();
}

// An empty level is stored as Null, as a line saved without one.
QVariant LeerAuftragsarbeitenAbfragen(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant(t);
}

QString TextAuftragsarbeitenAbfragen(const data::Statement& z, int Spalte)
{
    return z.value(Spalte).toString();
}

// Opens a read, counting it.
std::unique_ptr<data::Statement> OeffnenAuftragsarbeitenAbfragen(const QString& SQL, int& Anweisungen)
{
    // The caller owns the statement, and the cursor lives as long as the pointer. Several callers
    // therefore put it in a block of its own, which ends the read before the next statement runs.
    // The count rises only once the cursor is open, so a statement that fails there is not
    // counted.
    auto z = std::make_unique<data::Statement>(SQLVerbindungOffen(), SQL);
    z->openCursor();
    ++Anweisungen;
    return z;
}

// The row is built by position: the columns of ArbeitszeilenLesen and the members of
// TAuftragsArbeit have to stay in the same order, starting with line number and text. The lines
// keep the order in which the statement delivers them.
QList<TAuftragsArbeit> ZeilenLesen(const ASQL::TArbeitenTabellen& T, qint64 BelegID, int& Anweisungen)
{
    QList<TAuftragsArbeit> Zeilen;
    const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::ArbeitszeilenLesen(T, BelegID), Anweisungen);
    while (z->fetch())
        Zeilen.append({GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0), TextAuftragsarbeitenAbfragen(*z, 1), GanzzahlAuftragsarbeitenAbfragen(*z, 2), GanzzahlAuftragsarbeitenAbfragen(*z, 3), ZahlAuftragsarbeitenAbfragen(*z, 4),
                       TextAuftragsarbeitenAbfragen(*z, 5), TextAuftragsarbeitenAbfragen(*z, 6), TextAuftragsarbeitenAbfragen(*z, 7)});
    return Zeilen;
}

// The catalogue items that the statement reads (all when Ganz), with their contained-in rows and,
// of the items whose additional works are asked for, their additional rows.
void KatalogLesen(TArbeitsKatalog& K, const QString& ArbeitenSQL, bool Ganz, bool MitZusatzVon,
                  const QString& ZusatzVon, int& Anweisungen)
{
    // The items are collected here first and reach K only at the end, because the two later reads
    // still add their rows to them.
    QList<TKatalogArbeit> Neu;
    {
        const auto z = OeffnenAuftragsarbeitenAbfragen(ArbeitenSQL, Anweisungen);
        while (z->fetch()) {
            TKatalogArbeit a;
            a.ID = GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0);
            a.Text = TextAuftragsarbeitenAbfragen(*z, 1);
            a.Sekunden = GanzzahlAuftragsarbeitenAbfragen(*z, 2);
            a.Hebesatz = GanzzahlAuftragsarbeitenAbfragen(*z, 3);
            a.Festpreis = ZahlAuftragsarbeitenAbfragen(*z, 4);
            a.ZeigenVerbergenBauarten = TextAuftragsarbeitenAbfragen(*z, 5);
            a.Zeigen = z->value(6).toBool();
            Neu << a;
        }
    }
    // Without items there is nothing the dependent rows could hang on, and the next statement
    // would get an empty key list.
    if (Neu.isEmpty())
        return;
    // Maps a catalogue key to the item's position in Neu, so that the rows of the later reads,
    // which carry only the key, find their item without a search. Neu must not be reordered or
    // shortened from here on.
    QHash<qint64, qsizetype> Index;
    QList<qint64> IDs;
    for (qsizetype i = 0; i < Neu.size(); ++i) {
        Index.insert(Neu.at(i).ID, i);
        IDs << Neu.at(i).ID;
    }
    {
        // For the whole catalogue the statement gets no key list; otherwise it is limited to the
        // items just read. A row whose key is not in Index is passed over.
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::KatalogEnthaltenInLesen(Ganz ? std::nullopt : std::optional(IDs)), Anweisungen);
        while (z->fetch())
            if (const auto it = Index.constFind(GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0)); it != Index.constEnd())
                Neu[*it].EnthaltenIn << TextAuftragsarbeitenAbfragen(*z, 1);
    }
    // Additional rows are read for every item when Ganz, otherwise just for items whose text
    // equals ZusatzVon after trimming both. Several items may share that text, and then each gets
    // its rows. If none qualifies, the third statement is saved.
    QList<qint64> ZusatzIDs;
    for (const TKatalogArbeit& a : Neu)
        if (Ganz || (MitZusatzVon && TextTrimmen(a.Text) == TextTrimmen(ZusatzVon)))
            ZusatzIDs << a.ID;
    if (!ZusatzIDs.isEmpty()) {
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::KatalogZusatzLesen(Ganz ? std::nullopt : std::optional(ZusatzIDs)), Anweisungen);
        while (z->fetch())
            if (const auto it = Index.constFind(GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0)); it != Index.constEnd())
                Neu[*it].Zusatz.append({TextAuftragsarbeitenAbfragen(*z, 1), TextAuftragsarbeitenAbfragen(*z, 2), TextAuftragsarbeitenAbfragen(*z, 3)});
    }
    // The items are moved out, so Neu is not to be read after this loop.
    for (TKatalogArbeit& a : Neu)
        K.Hinzufuegen(std::move(a));
}

} // namespace

// KatalogLesen needs a counter for its statements; here the count is dropped, as in the other
// readers that return no TArbeitsregelLauf.
TArbeitsKatalog ArbeitsKatalogLesen()
{
    TArbeitsKatalog K;
    int n = 0;
    KatalogLesen(K, ASQL::KatalogArbeitenLesen(std::nullopt), true, false, {}, n);
    return K;
}

// Reads the cursor directly instead of going through KatalogLesen, so one statement is enough. The
// columns for ZeigenVerbergenBauarten and Zeigen are not taken over, so both members keep their
// defaults and these items are no basis for the construction-type filter.
QList<TKatalogArbeit> KatalogArbeitenZuText(const QString& Arbeit)
{
    QList<TKatalogArbeit> l;
    int n = 0;
    const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::KatalogArbeitenLesen(QStringList{Arbeit}), n);
    while (z->fetch())
        l.append({.ID = GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0),
                  .Text = TextAuftragsarbeitenAbfragen(*z, 1),
                  .Sekunden = GanzzahlAuftragsarbeitenAbfragen(*z, 2),
                  .Hebesatz = GanzzahlAuftragsarbeitenAbfragen(*z, 3),
                  .Festpreis = ZahlAuftragsarbeitenAbfragen(*z, 4)});
    return l;
}

QList<TAuftragsArbeit> ArbeitszeilenLesen(TBelegArt Art, qint64 BelegID)
{
    int n = 0;
    return ZeilenLesen(ASQL::Tabellen(Art == TBelegArt::Auftrag), BelegID, n);
}

// Works in three stages: read everything into memory, let ArbeitsregelnAnwenden decide, then write
// and log. The transaction is opened only after the last read and therefore spans nothing but the
// writes. For a deleted line the rules get neither construction types nor additional works.
TArbeitsregelLauf ArbeitsregelnAusfuehren(TBelegArt Art, qint64 BelegID, TArbeitsAnlass Anlass, const QString& TextAuftragsarbeitenAbfragen,
                                          qint64 Zeile)
{
    TArbeitsregelLauf Lauf;
    // A reference, so that each early return also carries the statements counted so far.
    int& n = Lauf.Anweisungen;
    const ASQL::TArbeitenTabellen T = ASQL::Tabellen(Art == TBelegArt::Auftrag);
    const bool Gespeichert = Anlass == TArbeitsAnlass::Gespeichert;

    QString Bauart1, Bauart2;
    if (Gespeichert) {
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::KopfBauartLesen(T, BelegID), n);
        if (z->fetch()) {
            Bauart1 = z->value(0).toString();
            Bauart2 = z->value(1).toString();
        }
    }
    const QList<TAuftragsArbeit> Zeilen = ZeilenLesen(T, BelegID, n);
    // A document without lines ends here with an empty result: two statements are counted after a
    // save, one after a deletion, where the head is not read.
    if (Zeilen.isEmpty())
        return Lauf;

    // The items of the document's works (the saved one among them), and the additional works of
    // the saved one with their own items.
    TArbeitsKatalog K;
    KatalogLesen(K, ASQL::KatalogArbeitenDesBelegs(T, BelegID), false, Gespeichert, TextAuftragsarbeitenAbfragen, n);
    // First the texts of the additional works are copied into Zusatz, then KatalogLesen adds to K.
    // Keep this order and do not use the pointer a afterwards, since K may move its items as it
    // grows.
    if (const TKatalogArbeit* a = Gespeichert ? K.Finden(TextAuftragsarbeitenAbfragen) : nullptr) {
        QSet<QString> Gesehen;
        for (const TAuftragsArbeit& z : Zeilen)
            Gesehen.insert(TextTrimmen(z.Text));
        QStringList Zusatz;
        // Works the document already has are left out, as their items came with the document's own
        // catalogue read, and a text named twice is asked for once. With the lines A and B and the
        // additional works B, C and C, only C is read.
        for (const TKatalogZusatz& z : a->Zusatz)
            if (!Gesehen.contains(TextTrimmen(z.Text)) && !Zusatz.contains(z.Text))
                Zusatz << z.Text;
        if (!Zusatz.isEmpty())
            KatalogLesen(K, ASQL::KatalogArbeitenLesen(Zusatz), false, false, {}, n);
    }

    Lauf.Ergebnis = ArbeitsregelnAnwenden(BelegID, Zeilen, K, Anlass, TextAuftragsarbeitenAbfragen, Zeile, Bauart1, Bauart2, nullptr);
    // A reference into Lauf, so the levels filled in below are part of what the caller gets back,
    // not only of what is inserted.
    TArbeitsregelErgebnis& e = Lauf.Ergebnis;
    if (!e.NeueZeilen.isEmpty()) {
        // The levels of the added works come from their nodes in the stored tree.
        TTextBaum Baum;
        // The tree is loaded only when lines are added, as changed lines keep their levels. The
        // call does not know the counter, so its read is counted by hand.
        TreeViewAusBlobDivLaden(Baum, BlobDivBaumWSAW);
        ++n;
        // An added work without an item in K is not looked up in the tree and keeps the levels the
        // rules gave it.
        for (TAuftragsArbeit& z : e.NeueZeilen)
            if (K.Finden(z.Text))
                ArbeitEbenen(Baum, z.Text, z.Ebene1, z.Ebene2, z.Ebene3);
    }
    if (!e.Aenderungen.isEmpty() || !e.NeueZeilen.isEmpty()) {
        data::Connection& c = SQLVerbindungOffen();
        // Changes and new lines share this transaction. An error in any run() leaves the block
        // before commit(), so the document never keeps the new costs without the added lines or
        // the reverse.
        data::Transaction tx(c);
        if (!e.Aenderungen.isEmpty()) {
            // One statement serves all changes; each pass overwrites all four parameters. Their
            // order is seconds, fixed price, document, line, and a value that is not set is
            // written as Null.
            data::Statement u(c, ASQL::KostenSchreiben(T));
            for (const TArbeitAenderung& a : e.Aenderungen) {
                u.setValue(0, WertAuftragsarbeitenAbfragen(a.Sekunden));
                u.setValue(1, WertAuftragsarbeitenAbfragen(a.Festpreis));
                u.setValue(2, BelegID);
                u.setValue(3, a.Zeile);
                u.run();
                ++n;
            }
        }
        if (!e.NeueZeilen.isEmpty()) {
            data::Statement i(c, ASQL::ArbeitEinfuegen(T));
            for (const TAuftragsArbeit& z : e.NeueZeilen) {
                // The order of the values must match the parameters of ArbeitEinfuegen. A further
                // column needs a change there, in this array and in the loop's bound of 9.
                const QVariant Werte[] = {BelegID, z.Zeile, z.Text, WertAuftragsarbeitenAbfragen(z.Sekunden), WertAuftragsarbeitenAbfragen(z.Hebesatz),
                                          WertAuftragsarbeitenAbfragen(z.Festpreis), LeerAuftragsarbeitenAbfragen(z.Ebene1), LeerAuftragsarbeitenAbfragen(z.Ebene2), LeerAuftragsarbeitenAbfragen(z.Ebene3)};
                for (int k = 0; k < 9; ++k)
                    i.setValue(k, Werte[k]);
                i.run();
                ++n;
            }
        }
        tx.commit();
    }
    // Logging follows the commit, so a failed write leaves no log lines about changes that were
    // never stored. When nothing had to be written, the rules' messages are logged all the same.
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
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::AuftragVerweiseLesen(AuftragID), n);
        if (z->fetch()) {
            v.AngebotsID = GanzzahlAuftragsarbeitenAbfragen(*z, 0);
            v.RechnungsID = GanzzahlAuftragsarbeitenAbfragen(*z, 1);
        }
    }
    // The order holds only the quote's key, which may outlive the quote, hence the separate
    // look-up. Without a key no statement runs and AngebotVorhanden keeps its default.
    if (v.AngebotsID)
        v.AngebotVorhanden = DatensatzVorhanden_1Feld(feld::ANG_ID, *v.AngebotsID);
    if (v.RechnungsID) {
        // One read answers both questions: a row proves that the invoice exists and also brings
        // its state.
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::RechnungZustandLesen(*v.RechnungsID), n);
        if (z->fetch()) {
            v.RechnungVorhanden = true;
            v.RechnungZustand = z->value(0).toString();
        }
    }
    // Counted from the same list that is shown to the user, so the number and the listed cases
    // follow one rule.
    v.Vorfaelle = int(VorfaelleAnzeigen_NachHerkunftID(AuftragID).size());
    return v;
}

QList<qint64> VorfaelleAnzeigen_NachHerkunftID(qint64 AuftragID)
{
    QList<qint64> IDs;
    int n = 0;
    const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::VorfaelleNachHerkunftID(AuftragID), n);
    while (z->fetch())
        IDs << GanzzahlAuftragsarbeitenAbfragen(*z, 0).value_or(0);
    return IDs;
}

bool MaterialArtikelLesen(qint64 ArtikelID, int Tag, TMaterialArtikel& a)
{
    int n = 0;
    {
        const auto z = OeffnenAuftragsarbeitenAbfragen(ASQL::MaterialArtikelLesen(ArtikelID), n);
        // Left before a is touched: when there is no such article, the caller's value stays as it
        // was.
        if (!z->fetch())
            return false;
        // Clears what a previous article left behind; otherwise its price would remain when none
        // is found for this one below.
        a = {};
        a.ID = ArtikelID;
        a.OriginalNr = TextAuftragsarbeitenAbfragen(*z, 1);
        a.Bezeichnung1 = TextAuftragsarbeitenAbfragen(*z, 2);
        a.Bezeichnung2 = TextAuftragsarbeitenAbfragen(*z, 3);
        a.Bezeichnung3 = TextAuftragsarbeitenAbfragen(*z, 4);
        a.EigeneNr = TextAuftragsarbeitenAbfragen(*z, 5);
        a.Hersteller = TextAuftragsarbeitenAbfragen(*z, 6);
    }
    QString USt;
    double VK = 0;
    // A day of 0 or less stands for today. An article without a price still counts as found: the
    // function returns true, and VK and VKUSt stay as the reset above left them.
    if (ArtikelVKErmitteln(QString::number(ArtikelID), Tag >= 1 ? Tag : DatumZuTagNummer(QDate::currentDate()), USt, VK)) {
        a.VK = VK;
        a.VKUSt = USt;
    }
    return true;
}

QList<qint64> ArtikelSchnellsuche(const QString& Suchtext)
{
    const SQLAnweisung A = SchnellsucheAnweisung_Tabelle(tabelle::ARTIKEL, TextTrimmen(Suchtext), {feld::ART_ID},
                                                         feld::ART_Bezeichnung1, feld::ART_Bezeichnung2, feld::ART_ID, true);
    QList<qint64> IDs;
    // The query is only walked once and the keys are copied out, so the result does not depend on
    // the dataset, which closes with this function. No hit gives an empty list.
    const std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(A);
    for (q->first(); !q->eof(); q->next())
        IDs << q->fieldByName(feld::ART_ID)->value().toLongLong();
    return IDs;
}

} // namespace korv
