// Bulk state change, old pick-ups and the amount summary of shown orders.
#include "database/business/Zustandswechsel.h"

#include "core/Datum.h"
#include "core/Feldnamen.h"
#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "core/Zahlen.h"
#include "database/business/Belegzustand.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/UmwandlungSQL.h"
#include "platform/data/Statement.h"
#include "platform/data/Transaction.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Moves many documents to a new state at once and sums up the amounts of shown orders.
// ZustandswechselPruefen yields the keys and the common state, ZustandsAuswahl the states on
// offer, and ZustandWechseln does the writing in one transaction on the shared connection.
// AlteAbholungenErledigen first collects the overdue orders and then passes their keys to the same
// write, so booked rows are treated alike on both ways. The amount summary uses no database:
// BetraegeZusammenfassen computes it and BetragsUebersichtText formats it.
const QString Erledigt = u"ERLEDIGT"_s;

// The table and column names a bulk change works with. An empty Wechsel means that no moment of
// change is stamped, which also shifts the parameter positions in ZustandWechseln.
struct TZielTabelle {
    QString Tabelle, Schluessel, Zustand, Wechsel;
};

TZielTabelle TabelleZustandswechsel(TZustandswechselZiel Ziel)
{
    return Ziel == TZustandswechselZiel::Auftrag
               ? TZielTabelle{tabelle::AUFTRAG, feld::WSA_ID, feld::WSA_Zustand, {}}
               : TZielTabelle{tabelle::TAGESGESCHAEFT, feld::TG_ID, feld::TG_Zustand, feld::TG_ZustandsWechsel};
}

} // namespace

TZustandswechselAuswahl ZustandswechselPruefen(const QList<TAngezeigterBeleg>& Angezeigt)
{
    TZustandswechselAuswahl a;
    if (Angezeigt.isEmpty()) {
        a.Meldung = MeldungNurAngezeigteAenderbar;
        return a;
    }
    const TAngezeigterBeleg& Letzter = Angezeigt.last();
    for (qsizetype i = Angezeigt.size() - 1; i >= 0; --i) {
        const TAngezeigterBeleg& b = Angezeigt[i];
        if (b.Typ != Letzter.Typ || b.Zustand != Letzter.Zustand) {
            // Keys gathered before the first difference are dropped, so a refusal never carries a
            // partial list.
            a.IDs.clear();
            a.Meldung = MeldungGleicherTypUndZustand;
            return a;
        }
        a.IDs << b.ID;
    }
    a.Erlaubt = true;
    a.Zustand = Letzter.Zustand;
    return a;
}

QStringList ZustandsAuswahl(const QStringList& Zustaende, const QString& AktuellerZustand)
{
    QStringList Auswahl;
    // Leaves out the two kinds of state that ZustandWechseln would ignore, and the current one,
    // which would change nothing.
    for (const QString& z : Zustaende)
        if (!TextLeer(z) && !BelegGebucht(z) && !TextGleich(z, AktuellerZustand))
            Auswahl << z;
    return Auswahl;
}

QString TZustandswechselErgebnis::Meldung() const
{
    return GebuchtBelassen > 0 ? MeldungFuellen(MeldungGebuchteBelassen, {QString::number(GebuchtBelassen)})
                               : QString();
}

TZustandswechselErgebnis ZustandWechseln(TZustandswechselZiel Ziel, const QList<qint64>& IDs,
                                         const QString& NeuerZustand, double Jetzt)
{
    TZustandswechselErgebnis r;
    // Returns before the connection is requested, so a refused call has all counters at 0.
    if (IDs.isEmpty() || TextLeer(NeuerZustand) || BelegGebucht(NeuerZustand))
        return r;
    const TZielTabelle t = TabelleZustandswechsel(Ziel);
    data::Connection& c = SQLVerbindungOffen();
    data::Transaction T(c);
    data::Statement Setzen(c, UmwandlungSQL::ZustandSetzen(t.Tabelle, t.Zustand, t.Schluessel, t.Wechsel));
    // Only for the keys the change left: booked, or gone.
    std::unique_ptr<data::Statement> Lesen;
    // Position 0 takes the new state. The moment of change, if there is one, takes position 1 and
    // moves the key to 2; otherwise the key is at 1.
    const int SchluesselNr = t.Wechsel.isEmpty() ? 1 : 2;
    Setzen.setValue(0, NeuerZustand);
    if (!t.Wechsel.isEmpty())
        Setzen.setValue(1, Jetzt);
    for (qint64 id : IDs) {
        Setzen.setValue(SchluesselNr, id);
        // No affected row means that the key is booked or gone. The read below tells the two
        // apart: a row found counts as booked, none as missing.
        if (Setzen.execute() > 0) {
            ++r.Geaendert;
            continue;
        }
        if (!Lesen)
            Lesen = std::make_unique<data::Statement>(
                c, UmwandlungSQL::ZeileLesen(t.Tabelle, {t.Zustand}, t.Schluessel));
        Lesen->setValue(0, id);
        Lesen->openCursor();
        if (Lesen->fetch())
            ++r.GebuchtBelassen;
        else
            ++r.Fehlend;
        // Closed on each pass because the same statement is opened again for the next key that was
        // left.
        Lesen->closeCursor();
    }
    T.commit();
    return r;
}

QString ZustandswechselNeuLadenSQL(const QList<qint64>& IDs)
{
    return UmwandlungSQL::AuftraegeNachIDs(IDs);
}

int AbholGrenztag(double Jetzt)
{
    // Example: 45000.75 - 14 is 44986.75, which gives day 44986.
    return static_cast<int>(std::floor(Jetzt - 14));
}

QString AbholFrage(int Grenztag)
{
    return MeldungFuellen(FrageAbholungenErledigen, {TagNummerZuDatum(Grenztag).toString(u"dd.MM.yyyy"_s), Erledigt});
}

bool AbholtagAbgelaufen(std::optional<double> ErledigenBisTag, int Grenztag)
{
    if (!ErledigenBisTag)
        return false;
    // Rounded as the engine's day numbers are: halves to the even neighbour.
    const double Tag = std::nearbyint(*ErledigenBisTag);
    // With limit 44986, a due day of 44984.5 rounds to 44984 and is past, while 44985.5 rounds to
    // 44986 and is not. Values that round to 1 or less do not count as a due day.
    return Tag > 1 && Tag < Grenztag;
}

bool AbholungAbgelaufen(std::optional<double> ErledigenBisTag, const QString& Zustand, int Grenztag)
{
    // Only an order that waits for its customer is closed: one still in work ("angelegt", a
    // problem) keeps its state however old its due day is.
    return AbholtagAbgelaufen(ErledigenBisTag, Grenztag) && TextGleich(Zustand, u"OK abholbereit"_s);
}

TZustandswechselErgebnis AlteAbholungenErledigen(double Jetzt)
{
    const int Grenze = AbholGrenztag(Jetzt);
    QList<qint64> Faellig;
    int Gebuchte = 0;
    {
        // The block ends the life of the reading statement before ZustandWechseln opens its
        // transaction. Keys are therefore collected first rather than changed while reading.
        data::Statement s(SQLVerbindungOffen(), UmwandlungSQL::Abholtermine());
        s.openCursor();
        while (s.fetch()) {
            const QVariant Tag = s.value(2);
            const std::optional<double> t = Tag.isNull() ? std::nullopt : std::optional<double>(Tag.toDouble());
            const QString Zustand = s.value(1).toString();
            // Booked orders with a past due day are only counted; other orders that do not qualify
            // are passed over without a count.
            if (AbholungAbgelaufen(t, Zustand, Grenze))
                Faellig << s.value(0).toLongLong();
            else if (BelegGebucht(Zustand) && AbholtagAbgelaufen(t, Grenze))
                ++Gebuchte;
        }
    }
    TZustandswechselErgebnis r = ZustandWechseln(TZustandswechselZiel::Auftrag, Faellig, Erledigt, Jetzt);
    // Added to, not replaced: ZustandWechseln may itself have met orders booked since the read.
    // None is counted twice, because the keys counted here were not handed over.
    r.GebuchtBelassen += Gebuchte;
    return r;
}

TBetragsUebersicht BetraegeZusammenfassen(const QList<TKopfBetraege>& Koepfe)
{
    TBetragsUebersicht u;
    u.Anzahl = static_cast<int>(Koepfe.size());
    for (const TKopfBetraege& k : Koepfe) {
        // A head without a computed amount adds 0 to the sum but still counts in Anzahl.
        u.Brutto += k.Brutto.value_or(0);
        u.Netto += k.Netto.value_or(0);
        u.ArbeitenBrutto += k.ArbeitenBrutto.value_or(0);
        u.ArbeitenNetto += k.ArbeitenNetto.value_or(0);
        u.MaterialBrutto += k.MaterialBrutto.value_or(0);
        u.MaterialNetto += k.MaterialNetto.value_or(0);
    }
    // Without a gross sum there is nothing to share: 0 % rather than a division by zero.
    if (u.Brutto != 0) {
        // Example: work of 50 in a gross sum of 200 gives 50 / 2 = 25 percent.
        u.ArbeitenAnteil = u.ArbeitenBrutto / (u.Brutto / 100);
        u.MaterialAnteil = u.MaterialBrutto / (u.Brutto / 100);
    }
    return u;
}

QString BetragsUebersichtText(const TBetragsUebersicht& U)
{
    const QString n = u"\r\n"_s;
    // The tax line is derived here as gross minus net, so 119 and 100 show 19; the structure holds
    // no sum of its own for it.
    return u"Anzahl Aufträge: "_s + QString::number(U.Anzahl) + n
           + u"Gesamtsumme Brutto: "_s + BetragAlsText(U.Brutto) + n + n
           + u"Gesamtsumme Netto : "_s + BetragAlsText(U.Netto) + n
           + u"Gesamtsumme USt   : "_s + BetragAlsText(U.Brutto - U.Netto) + n + n
           + u"Arbeiten Anteil   : "_s + FloatZuText(2, 2, U.ArbeitenAnteil) + u" %"_s + n
           + u"Arbeiten Brutto   : "_s + BetragAlsText(U.ArbeitenBrutto) + n
           + u"Arbeiten Netto    : "_s + BetragAlsText(U.ArbeitenNetto) + n + n
           + u"Material Anteil   : "_s + FloatZuText(2, 2, U.MaterialAnteil) + u" %"_s + n
           + u"Material Brutto   : "_s + BetragAlsText(U.MaterialBrutto) + n
           + u"Material Netto    : "_s + BetragAlsText(U.MaterialNetto);
}

} // namespace korv
