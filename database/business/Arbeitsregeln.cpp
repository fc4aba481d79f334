// The catalogue rules of labour lines and the catalogue tree's views, as functions of values.
#include "database/business/Arbeitsregeln.h"

#include "core/TextVergleich.h"

#include <QSet>

#include <algorithm>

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
        for (qsizetype i = 0; i < Zeilen_.size(); ++i)
            Index_.insert(Schluessel(Zeilen_.at(i).Text), i);
    }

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
        Index_.insert(Schluessel(z.Text), Zeilen_.size());
        Zeilen_.append(std::move(z));
    }

    void Setzen(TAuftragsArbeit& z, std::optional<qint64> Sekunden, std::optional<double> Festpreis)
    {
        if (z.Sekunden == Sekunden && z.Festpreis == Festpreis)
            return;
        z.Sekunden = Sekunden;
        z.Festpreis = Festpreis;
        Geaendert_.insert(z.Zeile);
    }

    QList<TAuftragsArbeit>& Zeilen() { return Zeilen_; }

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
    qsizetype Gespeichert_;
    QHash<QString, qsizetype> Index_;
    QSet<qint64> Geaendert_;
};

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

void ZusatzErgaenzen(TArbeitsstand& s, const TArbeitsKatalog& K, qint64 BelegID, const QString& T,
                     const QString& Bauart1, const QString& Bauart2, const TTextBaum* Baum,
                     TArbeitsregelErgebnis& e)
{
    const TKatalogArbeit* a = K.Finden(T);
    if (!a)
        return;
    for (const TKatalogZusatz& z : a->Zusatz) {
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
        const std::optional<double> Festpreis = a->Festpreis;
        if (Sekunden != z.Sekunden || Festpreis != z.Festpreis) {
            s.Setzen(z, Sekunden, Festpreis);
            geaendert = true;
        }
    }
    return geaendert;
}

bool KostenEntfernen(TArbeitsstand& s, const TArbeitsKatalog& K)
{
    bool geaendert = false;
    for (TAuftragsArbeit& z : s.Zeilen()) {
        if (!HatKosten(z))
            continue;
        const TKatalogArbeit* a = K.Finden(z.Text);
        if (!a || !s.Enthalten(*a))
            continue;
        s.Setzen(z, z.Sekunden.value_or(0) > 0 ? std::optional<qint64>(0) : z.Sekunden,
                 z.Festpreis.value_or(0) > 0 ? std::optional<double>(0.0) : z.Festpreis);
        geaendert = true;
    }
    return geaendert;
}

const TBaumKnoten* KnotenFinden(const TTextBaum& Baum, const QString& Text)
{
    const QString t = Schluessel(Text);
    for (const TBaumKnoten* k : Baum.AlleKnoten())
        if (Schluessel(k->Text) == t)
            return k;
    return nullptr;
}

int KnotenZaehlen(const TBaumKnoten& k)
{
    int n = 1;
    for (int i = 0; i < k.Anzahl(); ++i)
        n += KnotenZaehlen(*k.Kind(i));
    return n;
}

// The construction types a tree is cut to, and the decisions taken so far by list: a catalogue
// has few distinct lists, and comparing a list with three types costs more than looking it up.
struct TBauartSchnitt {
    const QString &B1, &B2, &B3;
    QHash<QString, bool> Zeigen = {}, Verbergen = {};

    bool Bleibt(const TKatalogArbeit& a)
    {
        QHash<QString, bool>& Schon = a.Zeigen ? Zeigen : Verbergen;
        auto it = Schon.constFind(a.ZeigenVerbergenBauarten);
        if (it == Schon.constEnd())
            it = Schon.insert(a.ZeigenVerbergenBauarten,
                              ArbeitBleibtBeiBauart(a.ZeigenVerbergenBauarten, a.Zeigen, B1, B2, B3));
        return *it;
    }
};

// Removes the children that do not stay, from the last to the first, after their own children.
int Beschneiden(TBaumKnoten& Knoten, const TArbeitsKatalog& K, TBauartSchnitt& B)
{
    int n = 0;
    for (int i = Knoten.Anzahl() - 1; i >= 0; --i) {
        TBaumKnoten* k = Knoten.Kind(i);
        const TKatalogArbeit* a = K.Finden(k->Text);
        if (a && !B.Bleibt(*a)) {
            n += KnotenZaehlen(*k);
            Knoten.Entfernen(k);
        } else {
            n += Beschneiden(*k, K, B);
        }
    }
    return n;
}

} // namespace

void TArbeitsKatalog::Hinzufuegen(TKatalogArbeit Arbeit)
{
    const QString k = Schluessel(Arbeit.Text);
    ++Anzahl_[k];
    MitBauarten_ = MitBauarten_ || TextNichtLeer(Arbeit.ZeigenVerbergenBauarten);
    if (!Index_.contains(k))
        Index_.insert(k, Arbeiten_.size());
    Arbeiten_.append(std::move(Arbeit));
}

const TKatalogArbeit* TArbeitsKatalog::Finden(const QString& Text) const
{
    const auto it = Index_.constFind(Schluessel(Text));
    return it == Index_.constEnd() ? nullptr : &Arbeiten_.at(*it);
}

int TArbeitsKatalog::Anzahl(const QString& Text) const
{
    return Anzahl_.value(Schluessel(Text));
}

bool ZusatzArbeitPasstZuBauart(const QString& I, const QString& N, const QString& Bauart1, const QString& Bauart2)
{
    const bool in = I.isEmpty() || TextEnthaelt(I, Bauart1) || TextEnthaelt(I, Bauart2);
    const bool nichtIn = N.isEmpty() || (!TextEnthaelt(N, Bauart1) && !TextEnthaelt(N, Bauart2));
    return in && nichtIn;
}

TArbeitsregelErgebnis ArbeitsregelnAnwenden(qint64 BelegID, const QList<TAuftragsArbeit>& Zeilen,
                                            const TArbeitsKatalog& Katalog, TArbeitsAnlass Anlass,
                                            const QString& T, qint64 Zeile, const QString& Bauart1,
                                            const QString& Bauart2, const TTextBaum* Baum)
{
    TArbeitsregelErgebnis e;
    TArbeitsstand s(Zeilen);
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
    Ebene1.clear();
    Ebene2.clear();
    Ebene3.clear();
    const TBaumKnoten* k = KnotenFinden(Baum, Text);
    if (!k)
        return;
    // Ancestors from the root down; the invisible root is none of them.
    QStringList Pfad;
    for (const TBaumKnoten* p = k->Eltern(); p && p->Eltern(); p = p->Eltern())
        Pfad.prepend(p->Text);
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
    return Zeigen ? Passt : !Passt;
}

int ArbeitenAnBauartAnpassen(TTextBaum& Baum, const TArbeitsKatalog& Katalog, const QString& Bauart1,
                             const QString& Bauart2, const QString& Bauart3)
{
    if (!Katalog.MitBauarten())
        return 0;
    TBauartSchnitt Schnitt{Bauart1, Bauart2, Bauart3};
    return Beschneiden(Baum.Wurzel(), Katalog, Schnitt);
}

QString TreeSuchtext(const QString& Suchtext)
{
    QString s = Suchtext;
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
    return (b.size() == s.size() && b.compare(s, Qt::CaseInsensitive) == 0)
           || (!Praefix.isEmpty() && b.startsWith(s, Qt::CaseInsensitive))
           || (!GanzeBeschriftung && Praefix.isEmpty() && b.contains(s, Qt::CaseInsensitive));
}

namespace {

void Suchen(const TBaumKnoten& Knoten, const QString& s, bool GanzeBeschriftung, const QString& Praefix,
            QList<const TBaumKnoten*>& Treffer)
{
    for (int i = 0; i < Knoten.Anzahl(); ++i) {
        const TBaumKnoten* k = Knoten.Kind(i);
        if (TreeBeschriftungPasst(k->Text, s, GanzeBeschriftung, Praefix))
            Treffer << k;
        Suchen(*k, s, GanzeBeschriftung, Praefix, Treffer);
    }
}

} // namespace

QList<const TBaumKnoten*> TreeSuchen(const TTextBaum& Baum, const QString& Suchtext, bool GanzeBeschriftung,
                                     const QString& Praefix)
{
    QList<const TBaumKnoten*> Treffer;
    const QString s = TreeSuchtext(Suchtext);
    if (!s.isEmpty())
        Suchen(Baum.Wurzel(), s, GanzeBeschriftung, Praefix, Treffer);
    return Treffer;
}

} // namespace korv
