// The catalogue rules of labour lines and the catalogue tree's views, as functions of values.
#include "database/business/Arbeitsregeln.h"

#include "core/TextVergleich.h"

#include <QSet>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// The key a line names its work by: the database compares the texts without their trailing
// blanks, and the windows trim what is typed.
QString Schluessel(const QString& Text)
{
    return TextTrimmen(Text);
}

bool HatKosten(const TAuftragsArbeit& z)
{
    return z.Festpreis.value_or(0) >= 0.01 || z.Sekunden.value_or(0) > 0;
}

// The document's lines while the rules work on them: stored ones first, appended ones after.
class TArbeitsstand {
public:
    TArbeitsstand(const QList<TAuftragsArbeit>& Zeilen) : Zeilen_(Zeilen), Gespeichert_(Zeilen.size())
    {
        // When two lines carry the same text, the later insert replaces the earlier one, so a
        // lookup by text gives the last of them.
        for (qsizetype i = 0; i < Zeilen_.size(); ++i)
            Index_.insert(Schluessel(Zeilen_.at(i).Text), i);
    }

    // The pointer leads into Zeilen_ and holds only until the next Anhaengen, which may move the
    // list's storage. Null when no line has the text.
    TAuftragsArbeit* Zeile(const QString& Text)
    {
        const auto it = Index_.constFind(Schluessel(Text));
        return it == Index_.constEnd() ? nullptr : &Zeilen_[*it];
    }
    TAuftragsArbeit* ZeileNr(qint64 Nr)
    {
        for (TAuftragsArbeit& z : Zeilen_)
            if (z.Zeile == Nr)
                return &z;
        return nullptr;
    }
    bool Vorhanden(const QString& Text) const { return Index_.contains(Schluessel(Text)); }

    // Whether a work that contains the item is a line.
    bool Enthalten(const TKatalogArbeit& a) const
    {
        // Looks one step far: the works named by the item itself are checked, not the works that
        // contain those in turn.
        return std::any_of(a.EnthaltenIn.cbegin(), a.EnthaltenIn.cend(),
                           [this](const QString& c) { return Vorhanden(c); });
    }

    qint64 GroessteZeile() const
    {
        qint64 n = 0;
        for (const TAuftragsArbeit& z : Zeilen_)
            n = std::max(n, z.Zeile);
        return n;
    }

    void Anhaengen(TAuftragsArbeit z)
    {
        // The size before the append is the place the new line will get, so the index entry has to
        // be made first.
        Index_.insert(Schluessel(z.Text), Zeilen_.size());
        Zeilen_.append(std::move(z));
    }

    // Equal values leave the line unmarked, so a rule that confirms what is stored causes no
    // change record. Null and 0 are different values here: null seconds set to 0 do count as a
    // change.
    void Setzen(TAuftragsArbeit& z, std::optional<qint64> Sekunden, std::optional<double> Festpreis)
    {
        if (z.Sekunden == Sekunden && z.Festpreis == Festpreis)
            return;
        z.Sekunden = Sekunden;
        z.Festpreis = Festpreis;
        Geaendert_.insert(z.Zeile);
    }

    // The rules may change seconds and prices through this list, but not a text, since Index_
    // finds lines by it, and they must not append while they walk it.
    QList<TAuftragsArbeit>& Zeilen() { return Zeilen_; }

    // Runs after the last rule, since it reads the final values. An appended line comes out whole
    // as a new line, with whatever the later rules did to it; a stored line comes out as a change
    // record when Setzen marked its number.
    void Ergebnis(TArbeitsregelErgebnis& e) const
    {
        for (qsizetype i = 0; i < Zeilen_.size(); ++i) {
            const TAuftragsArbeit& z = Zeilen_.at(i);
            if (i >= Gespeichert_)
                e.NeueZeilen << z;
            else if (Geaendert_.contains(z.Zeile))
                e.Aenderungen << TArbeitAenderung{z.Zeile, z.Sekunden, z.Festpreis};
        }
    }

private:
    QList<TAuftragsArbeit> Zeilen_;
    // The boundary between stored and appended lines: places below it were there at the start. It
    // stays fixed while Zeilen_ grows.
    qsizetype Gespeichert_;
    QHash<QString, qsizetype> Index_;
    // Holds line numbers, not places in the list; being a set, it keeps a line changed by two
    // rules down to one record.
    QSet<qint64> Geaendert_;
};

// Rule 1. Each containing work that is a line gets its own log entry, while setting the costs to 0
// a second time changes nothing. A text without a catalogue item ends the rule quietly.
void InhaltKostenlos(TArbeitsstand& s, const TArbeitsKatalog& K, const QString& T, qint64 Zeile,
                     TArbeitsregelErgebnis& e)
{
    const TKatalogArbeit* a = K.Finden(T);
    if (!a)
        return;
    for (const QString& c : a->EnthaltenIn) {
        if (!s.Vorhanden(c))
            continue;
        e.Protokoll << u"Die Arbeit: "_s + T + u" ist bereits in der vorhandenen Arbeit: "_s + c + u" enthalten."_s;
        // Number and text must both fit, so that a line which has since taken the number of
        // another work is not made free; a mismatch goes to Fehler and leaves the lines as they
        // are.
        TAuftragsArbeit* z = s.ZeileNr(Zeile);
        if (z && Schluessel(z->Text) == Schluessel(T))
            s.Setzen(*z, 0, 0.0);
        else
            e.Fehler << u"Die Arbeit: "_s + T
                            + u" sollte, weil schon in anderer Arbeit des Auftrags enthalten, "_s
                            + u"auf 0 (Minuten und Preis) gesetzt werden,"_s
                            + u" wurde aber in der aktuellen FDQ-Zeile nicht gefunden."_s;
    }
}

// Rule 2, for the saved work alone: the additional works of a work appended here are not followed.
void ZusatzErgaenzen(TArbeitsstand& s, const TArbeitsKatalog& K, qint64 BelegID, const QString& T,
                     const QString& Bauart1, const QString& Bauart2, const TTextBaum* Baum,
                     TArbeitsregelErgebnis& e)
{
    const TKatalogArbeit* a = K.Finden(T);
    if (!a)
        return;
    for (const TKatalogZusatz& z : a->Zusatz) {
        // Looked up anew for each entry, so an additional work named twice in the catalogue is
        // appended once: the second time it finds the line just added.
        const TAuftragsArbeit* vorhanden = s.Zeile(z.Text);
        if (vorhanden || !ZusatzArbeitPasstZuBauart(z.TextInBauart, z.TextNichtInBauart, Bauart1, Bauart2)) {
            e.Protokoll << u"Zusatzarbeit: "_s + z.Text + u" ist in Auftrag: "_s + QString::number(BelegID)
                               + u" bereits in Zeile: "_s
                               + (vorhanden ? QString::number(vorhanden->Zeile) : QString()) + u" enthalten."_s;
            continue;
        }
        TAuftragsArbeit n;
        n.Zeile = s.GroessteZeile() + 1;
        n.Text = z.Text;
        // An additional work that is no catalogue item itself is still appended, with its number
        // and text and everything else left empty.
        if (const TKatalogArbeit* w = K.Finden(z.Text)) {
            n.Sekunden = w->Sekunden;
            n.Hebesatz = w->Hebesatz;
            n.Festpreis = w->Festpreis;
            if (Baum)
                ArbeitEbenen(*Baum, z.Text, n.Ebene1, n.Ebene2, n.Ebene3);
        }
        s.Anhaengen(std::move(n));
    }
}

// Rule 3. A line that some other line contains is passed over, so the zeros set by rule 1 survive
// this step. The result tells whether a line was changed, which the caller turns into
// KostenAngepasst.
bool KostenWiederherstellen(TArbeitsstand& s, const TArbeitsKatalog& K)
{
    bool geaendert = false;
    for (TAuftragsArbeit& z : s.Zeilen()) {
        if (HatKosten(z))
            continue;
        const TKatalogArbeit* a = K.Finden(z.Text);
        if (!a || !(a->Festpreis.value_or(0) >= 0.01 || a->Sekunden.value_or(0) > 0) || s.Enthalten(*a))
            continue;
        // The catalogue's price as it stands: a price of 0 left by the first rule would keep the
        // work free although nothing contains it any more.
        const std::optional<qint64> Sekunden = a->Sekunden.value_or(0) > 0 ? a->Sekunden : z.Sekunden;
        // For a line with 0 seconds and price 0.0 and an item with 600 seconds and no price, the
        // line gets 600 and Null. The other way round, an item with a price but no time leaves the
        // line's seconds alone.
        const std::optional<double> Festpreis = a->Festpreis;
        if (Sekunden != z.Sekunden || Festpreis != z.Festpreis) {
            s.Setzen(z, Sekunden, Festpreis);
            geaendert = true;
        }
    }
    return geaendert;
}

// Rule 4, the counterpart of rule 3: the two conditions on containment exclude each other, so no
// line is restored and then emptied again in one run.
bool KostenEntfernen(TArbeitsstand& s, const TArbeitsKatalog& K)
{
    bool geaendert = false;
    for (TAuftragsArbeit& z : s.Zeilen()) {
        if (!HatKosten(z))
            continue;
        const TKatalogArbeit* a = K.Finden(z.Text);
        if (!a || !s.Enthalten(*a))
            continue;
        // Only a value above 0 becomes 0, and a Null stays Null: 600 seconds without a price turn
        // into 0 seconds and still no price.
        s.Setzen(z, z.Sekunden.value_or(0) > 0 ? std::optional<qint64>(0) : z.Sekunden,
                 z.Festpreis.value_or(0) > 0 ? std::optional<double>(0.0) : z.Festpreis);
        geaendert = true;
    }
    return geaendert;
}

// Compares exactly after trimming, case included, and gives the first match in tree order. The
// invisible root is the start of the walk and is not compared itself.
const TBaumKnoten* KnotenFinden(const TTextBaum& Baum, const QString& Text)
{
    const QStringView t = TextTrimmenAnsicht(Text);
    const TBaumKnoten* w = &Baum.Wurzel();
    for (const TBaumKnoten* k = w->ErstesKind(); k; k = k->Folgender(w))
        if (TextTrimmenAnsicht(k->Text()) == t)
            return k;
    return nullptr;
}

// Takes every node whose item does not stay out of view, in tree order; what is below such a
// node goes with it unlooked at. Bleibt holds the decision for each of the catalogue's lists. Each
// node keeps the place of its item, found by text once for this catalogue: a later cut reads
// the tree and two small arrays one after the other instead of looking every caption up.
int Beschneiden(TTextBaum& Baum, const TArbeitsKatalog& K, const std::vector<char>& Bleibt)
{
    // The places kept in the nodes count for one state of the catalogue. Without this reset a
    // changed catalogue would be read at old places, and a node could be judged by another item's
    // list.
    if (!Baum.VerweiseFuer(K.Stand()))
        Baum.VerweiseNeuFuer(K.Stand());
    // Separate from -1, which marks a node not looked up yet. A caption without an item is thereby
    // remembered as such and not searched again at the next cut.
    constexpr qint32 KeinItem = -2;
    int n = 0;
    const TBaumKnoten* w = &Baum.Wurzel();
    TBaumKnoten* k = w->ErstesKind();
    while (k) {
        qint32 i = k->Verweis();
        if (i == -1) {
            const qsizetype Nr = K.Nr(k->Text());
            i = Nr < 0 ? KeinItem : qint32(Nr);
            k->VerweisSetzen(i);
        }
        // Both a caption without an item and an item without a list end as -1 here and so stay in
        // view.
        const qint32 Liste = i >= 0 ? K.BauartlisteVon(i) : -1;
        if (Liste >= 0 && !Bleibt[size_t(Liste)]) {
            // The next node is fetched before k is hidden, and beside k rather than below it,
            // because the whole branch goes with k.
            TBaumKnoten* Weiter = k->FolgenderNebenan(w);
            n += k->Umfang();
            Baum.Ausblenden(k);
            k = Weiter;
        } else {
            k = k->Folgender(w);
        }
    }
    return n;
}

} // namespace

void TArbeitsKatalog::Hinzufuegen(TKatalogArbeit Arbeit)
{
    // Taken before Arbeit is moved into the list further down; afterwards its text could no longer
    // be relied on.
    const QString k = Schluessel(Arbeit.Text);
    ++Anzahl_[k];
    qint32 Liste = -1;
    if (TextNichtLeer(Arbeit.ZeigenVerbergenBauarten)) {
        MitBauarten_ = true;
        // Text and flag together make a list: the same types once shown and once hidden are two
        // entries, since they lead to opposite decisions.
        const std::pair<QString, bool> l{Arbeit.ZeigenVerbergenBauarten, Arbeit.Zeigen};
        const auto it = ListenIndex_.constFind(l);
        if (it != ListenIndex_.constEnd()) {
            Liste = *it;
        } else {
            Liste = qint32(Listen_.size());
            ListenIndex_.insert(l, Liste);
            Listen_.append(l);
        }
    }
    // A second item of the same text is stored and counted but does not replace the first in the
    // index, so Finden keeps giving the first.
    if (!Index_.contains(k))
        Index_.insert(k, Arbeiten_.size());
    Arbeiten_.append(std::move(Arbeit));
    // Runs parallel to Arbeiten_: each item needs its entry, -1 included, or BauartlisteVon would
    // answer for a different item.
    ListeVon_.append(Liste);
    // The next Stand() makes a new token, by which a tree notices that the places it keeps are out
    // of date.
    Stand_.reset();
}

// The pointer leads into Arbeiten_ and should not be kept across a Hinzufuegen, which may move the
// items.
const TKatalogArbeit* TArbeitsKatalog::Finden(const QString& Text) const
{
    const qsizetype i = Nr(Text);
    return i < 0 ? nullptr : &Arbeiten_.at(i);
}

qsizetype TArbeitsKatalog::Nr(const QString& Text) const
{
    return Index_.value(Schluessel(Text), -1);
}

const std::shared_ptr<const void>& TArbeitsKatalog::Stand() const
{
    // Made on first demand, so filling a catalogue item by item creates no tokens. What counts is
    // the address: as long as someone holds the old token, a new one cannot get the same address.
    if (!Stand_)
        Stand_ = std::make_shared<const char>('\0');
    return Stand_;
}

int TArbeitsKatalog::Anzahl(const QString& Text) const
{
    return Anzahl_.value(Schluessel(Text));
}

bool ZusatzArbeitPasstZuBauart(const QString& I, const QString& N, const QString& Bauart1, const QString& Bauart2)
{
    const bool in = I.isEmpty() || TextEnthaelt(I, Bauart1) || TextEnthaelt(I, Bauart2);
    const bool nichtIn = N.isEmpty() || (!TextEnthaelt(N, Bauart1) && !TextEnthaelt(N, Bauart2));
    // One fitting type is enough to admit the work, and one is enough to refuse it. When Bauart1
    // meets the "in" text and Bauart2 the "not in" text, the result is false.
    return in && nichtIn;
}

TArbeitsregelErgebnis ArbeitsregelnAnwenden(qint64 BelegID, const QList<TAuftragsArbeit>& Zeilen,
                                            const TArbeitsKatalog& Katalog, TArbeitsAnlass Anlass,
                                            const QString& T, qint64 Zeile, const QString& Bauart1,
                                            const QString& Bauart2, const TTextBaum* Baum)
{
    TArbeitsregelErgebnis e;
    // Works on its own copy of the lines; the caller's list stays untouched and the changes come
    // back in the result alone.
    TArbeitsstand s(Zeilen);
    // Rule 2 has to come before rules 3 and 4, which then see the appended lines as well. An
    // additional work added with 300 seconds that is contained in a line leaves here as a new line
    // with 0 seconds.
    if (Anlass == TArbeitsAnlass::Gespeichert) {
        InhaltKostenlos(s, Katalog, T, Zeile, e);
        ZusatzErgaenzen(s, Katalog, BelegID, T, Bauart1, Bauart2, Baum, e);
    }
    if (KostenWiederherstellen(s, Katalog)) {
        e.Protokoll << u"ArbeitenOhneKostenVorhanden_ObwohlInKeinerAnderenAuftragsArbeitVorhanden 1"_s;
        e.KostenAngepasst = true;
    }
    if (Anlass == TArbeitsAnlass::Gespeichert && KostenEntfernen(s, Katalog)) {
        e.Protokoll << u"ArbeitenMitKostenVorhanden_ObwohlInAndererAuftragsArbeitVorhanden 1"_s;
        e.KostenAngepasst = true;
    }
    s.Ergebnis(e);
    return e;
}

void ArbeitEbenen(const TTextBaum& Baum, const QString& Text, QString& Ebene1, QString& Ebene2, QString& Ebene3)
{
    // Emptied first, so that a text without a node, or one at the top of the tree, does not keep
    // levels from an earlier call.
    Ebene1.clear();
    Ebene2.clear();
    Ebene3.clear();
    const TBaumKnoten* k = KnotenFinden(Baum, Text);
    if (!k)
        return;
    // Ancestors from the root down; the invisible root is none of them.
    QStringList Pfad;
    // The node's own text is not part of the path. For A > B > C > D > node the path is A, B, C,
    // D, and the three levels become A, B and C.
    for (const TBaumKnoten* p = k->Eltern(); p && p->Eltern(); p = p->Eltern())
        Pfad.prepend(p->Text());
    QString* Ebenen[] = {&Ebene1, &Ebene2, &Ebene3};
    for (qsizetype i = 0; i < Pfad.size() && i < 3; ++i)
        *Ebenen[i] = Pfad.at(i);
}

bool ArbeitBleibtBeiBauart(const QString& l, bool Zeigen, const QString& Bauart1, const QString& Bauart2,
                           const QString& Bauart3)
{
    if (TextLeer(l))
        return true;
    const bool Passt = EigenschaftenPassen(Bauart1, l) || EigenschaftenPassen(Bauart2, l)
                       || EigenschaftenPassen(Bauart3, l);
    // With the list "Rennrad" and a bicycle of that type, a showing item stays and a hiding one
    // goes; for a bicycle of no listed type it is the reverse.
    return Zeigen ? Passt : !Passt;
}

int ArbeitenAnBauartAnpassen(TTextBaum& Baum, const TArbeitsKatalog& Katalog, const QString& Bauart1,
                             const QString& Bauart2, const QString& Bauart3)
{
    // Comes before the early return, so that changing to a catalogue without construction types
    // also brings back what an earlier cut had hidden.
    Baum.AlleEinblenden();
    if (!Katalog.MitBauarten())
        return 0;
    std::vector<char> Bleibt;
    Bleibt.reserve(size_t(Katalog.Bauartlisten().size()));
    // Kept in the order of Bauartlisten, because Beschneiden uses an item's list number as the
    // index into Bleibt.
    for (const auto& [Liste, Zeigen] : Katalog.Bauartlisten())
        Bleibt.push_back(ArbeitBleibtBeiBauart(Liste, Zeigen, Bauart1, Bauart2, Bauart3));
    return Beschneiden(Baum, Katalog, Bleibt);
}

QString TreeSuchtext(const QString& Suchtext)
{
    QString s = Suchtext;
    // The mark is found with exact case and before lowering: "Kette VergleichenBis 5" becomes
    // "kette", the blank before the mark falling to the trim. A text that begins with the mark
    // becomes empty.
    const qsizetype bis = s.indexOf(QLatin1String("VergleichenBis"));
    if (bis >= 0)
        s.truncate(bis);
    return TextTrimmen(s).toLower();
}

bool TreeBeschriftungPasst(const QString& Beschriftung, const QString& s, bool GanzeBeschriftung,
                           const QString& Praefix)
{
    // Compared without case instead of lowering a copy of every caption: a search runs over the
    // whole catalogue at each keystroke. Case folding keeps the length, so only a caption of the
    // text's length can equal it.
    const QStringView b = TextTrimmenAnsicht(Beschriftung);
    // Praefix acts as a switch: whether it is empty decides, its content is not compared. When it
    // is set, GanzeBeschriftung has no effect. An empty s would match every caption in the
    // containing mode, which TreeSuchen prevents by returning early.
    return (b.size() == s.size() && b.compare(s, Qt::CaseInsensitive) == 0)
           || (!Praefix.isEmpty() && b.startsWith(s, Qt::CaseInsensitive))
           || (!GanzeBeschriftung && Praefix.isEmpty() && b.contains(s, Qt::CaseInsensitive));
}

QList<const TBaumKnoten*> TreeSuchen(const TTextBaum& Baum, const QString& Suchtext, bool GanzeBeschriftung,
                                     const QString& Praefix)
{
    QList<const TBaumKnoten*> Treffer;
    const QString s = TreeSuchtext(Suchtext);
    if (s.isEmpty())
        return Treffer;
    // The search text folded as the nodes' search forms are: then TreeBeschriftungPasst's
    // comparisons without case are plain ones on what each node prepared.
    const QString f = TextSuchform(s);
    // The same precedence as in TreeBeschriftungPasst: a prefix comes before the whole caption,
    // and containing is left for when neither is asked. Equality counts in all three modes, so 0
    // needs no test of its own below.
    const int Art = !Praefix.isEmpty() ? 1 : GanzeBeschriftung ? 0 : 2;
    const TBaumKnoten* w = &Baum.Wurzel();
    for (const TBaumKnoten* k = w->ErstesKind(); k; k = k->Folgender(w)) {
        const QStringView b = k->Suchform();
        if (b == f || (Art == 1 && b.startsWith(f)) || (Art == 2 && b.contains(f)))
            Treffer << k;
    }
    return Treffer;
}

} // namespace korv
