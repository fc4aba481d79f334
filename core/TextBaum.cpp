// A tree of texts in one store of linked nodes.
#include "core/TextBaum.h"

#include "core/TextVergleich.h"

#include <QChar>

#include <algorithm>
#include <bit>
#include <vector>

namespace korv {

// The nodes of one tree. Block b holds 64 · 2^b nodes, so a node's number gives its block and
// place with a shift, and the blocks stay few (eight for eleven thousand nodes).
struct TKnotenSpeicher {
    static constexpr qint32 Erster = 64;

    std::vector<std::unique_ptr<TBaumKnoten[]>> Bloecke;
    // The captions in blocks of the same sizes: a walk reads only the links and search forms.
    std::vector<std::unique_ptr<QString[]>> Texte;
    qint32 Belegt = 0;
    // The search forms of all captions one after the other.
    QString Suchformen;
    // The nodes out of view, in the order they were taken out.
    std::vector<qint32> Ausgeblendet;

    static qint32 Block(qint32 Nr) { return qint32(std::bit_width(quint32(Nr / Erster + 1))) - 1; }
    static qint32 BlockAnfang(qint32 b) { return Erster * ((qint32(1) << b) - 1); }

    TBaumKnoten* Knoten(qint32 Nr)
    {
        if (Nr < 0)
            return nullptr;
        const qint32 b = Block(Nr);
        return &Bloecke[size_t(b)][size_t(Nr - BlockAnfang(b))];
    }

    QString& Text(qint32 Nr)
    {
        const qint32 b = Block(Nr);
        return Texte[size_t(b)][size_t(Nr - BlockAnfang(b))];
    }

    TBaumKnoten* Neu(const QString& Text)
    {
        const qint32 Nr = Belegt++;
        const qint32 b = Block(Nr);
        if (size_t(b) >= Bloecke.size()) {
            Bloecke.push_back(std::unique_ptr<TBaumKnoten[]>(new TBaumKnoten[size_t(Erster) << b]));
            Texte.push_back(std::make_unique<QString[]>(size_t(Erster) << b));
        }
        TBaumKnoten* k = &Bloecke[size_t(b)][size_t(Nr - BlockAnfang(b))];
        // A place used before Leeren keeps its old values.
        k->S_ = this;
        k->Nr_ = Nr;
        k->Eltern_ = k->Erstes_ = k->Letztes_ = k->Vor_ = k->Nach_ = -1;
        k->Anzahl_ = 0;
        k->TextSetzen(Text);
        return k;
    }

    // Links the node in among the children of p after the child v (first when v is -1).
    void Einhaengen(TBaumKnoten* k, TBaumKnoten* p, qint32 v)
    {
        TBaumKnoten* Vor = Knoten(v);
        const qint32 n = Vor ? Vor->Nach_ : p->Erstes_;
        k->Eltern_ = p->Nr_;
        k->Vor_ = v;
        k->Nach_ = n;
        if (Vor)
            Vor->Nach_ = k->Nr_;
        else
            p->Erstes_ = k->Nr_;
        if (TBaumKnoten* Nach = Knoten(n))
            Nach->Vor_ = k->Nr_;
        else
            p->Letztes_ = k->Nr_;
        ++p->Anzahl_;
    }

    // Whether the node is among its parent's children (not removed or out of view).
    bool Eingehaengt(const TBaumKnoten* k)
    {
        const TBaumKnoten* p = Knoten(k->Eltern_);
        const TBaumKnoten* Vor = Knoten(k->Vor_);
        return p && (Vor ? Vor->Nach_ == k->Nr_ : p->Erstes_ == k->Nr_);
    }

    // Unlinks the node from its parent; its own links stay, so that it can be put back.
    void Aushaengen(TBaumKnoten* k)
    {
        if (!Eingehaengt(k))
            return;
        TBaumKnoten* p = Knoten(k->Eltern_);
        if (TBaumKnoten* Vor = Knoten(k->Vor_))
            Vor->Nach_ = k->Nach_;
        else
            p->Erstes_ = k->Nach_;
        if (TBaumKnoten* Nach = Knoten(k->Nach_))
            Nach->Vor_ = k->Vor_;
        else
            p->Letztes_ = k->Vor_;
        --p->Anzahl_;
    }
};

QString TextSuchform(QStringView Text)
{
    // Trimmed as the comparisons of captions trim, then folded code point by code point as a
    // comparison without case folds them; a lone surrogate stays as it is.
    const QStringView t = TextTrimmenAnsicht(Text);
    const char16_t* z = t.utf16();
    const qsizetype e = t.size();
    QString f(e, Qt::Uninitialized);
    char16_t* n = reinterpret_cast<char16_t*>(f.data());
    for (qsizetype i = 0; i < e; ++i) {
        if (QChar::isHighSurrogate(z[i]) && i + 1 < e && QChar::isLowSurrogate(z[i + 1])) {
            const char32_t c = QChar::toCaseFolded(QChar::surrogateToUcs4(z[i], z[i + 1]));
            *n++ = QChar::highSurrogate(c);
            *n++ = QChar::lowSurrogate(c);
            ++i;
        } else {
            *n++ = char16_t(QChar::toCaseFolded(char32_t(z[i])));
        }
    }
    return f;
}

const QString& TBaumKnoten::Text() const
{
    return S_->Text(Nr_);
}

void TBaumKnoten::TextSetzen(const QString& Text)
{
    S_->Text(Nr_) = Text;
    Verweis_ = -1;
    SuchAnfang_ = qint32(S_->Suchformen.size());
    S_->Suchformen += TextSuchform(Text);
    SuchLaenge_ = qint32(S_->Suchformen.size()) - SuchAnfang_;
}

QStringView TBaumKnoten::Suchform() const
{
    return S_ ? QStringView(S_->Suchformen).mid(SuchAnfang_, SuchLaenge_) : QStringView();
}

TBaumKnoten* TBaumKnoten::Eltern() const
{
    return S_ ? S_->Knoten(Eltern_) : nullptr;
}

TBaumKnoten* TBaumKnoten::Kind(int i) const
{
    if (i < 0 || i >= Anzahl_)
        return nullptr;
    TBaumKnoten* k = ErstesKind();
    while (i-- > 0)
        k = k->Naechster();
    return k;
}

TBaumKnoten* TBaumKnoten::ErstesKind() const
{
    return S_ ? S_->Knoten(Erstes_) : nullptr;
}

TBaumKnoten* TBaumKnoten::Naechster() const
{
    return S_ && Eltern_ >= 0 ? S_->Knoten(Nach_) : nullptr;
}

TBaumKnoten* TBaumKnoten::Folgender(const TBaumKnoten* Grenze) const
{
    if (TBaumKnoten* k = ErstesKind())
        return k;
    return FolgenderNebenan(Grenze);
}

TBaumKnoten* TBaumKnoten::FolgenderNebenan(const TBaumKnoten* Grenze) const
{
    for (const TBaumKnoten* k = this; k && k != Grenze; k = k->Eltern())
        if (TBaumKnoten* n = k->Naechster())
            return n;
    return nullptr;
}

int TBaumKnoten::Umfang() const
{
    int n = 1;
    for (const TBaumKnoten* k = ErstesKind(); k; k = k->Folgender(this))
        ++n;
    return n;
}

TBaumKnoten* TBaumKnoten::Hinzufuegen(const QString& Text)
{
    // The store may add a block, which leaves this node where it is.
    TBaumKnoten* k = S_->Neu(Text);
    S_->Einhaengen(k, this, Letztes_);
    return k;
}

void TBaumKnoten::Entfernen(const TBaumKnoten* Kind)
{
    if (!Kind || Kind->S_ != S_ || Kind->Eltern_ != Nr_)
        return;
    S_->Ausgeblendet.clear();
    TBaumKnoten* k = S_->Knoten(Kind->Nr_);
    S_->Aushaengen(k);
    // Removed: no longer hangs anywhere (what was below it goes with it).
    k->Eltern_ = k->Vor_ = k->Nach_ = -1;
}

int TBaumKnoten::Position(const TBaumKnoten* Kind) const
{
    if (!Kind || Kind->S_ != S_ || Kind->Eltern_ != Nr_)
        return -1;
    int i = 0;
    for (const TBaumKnoten* k = ErstesKind(); k; k = k->Naechster(), ++i)
        if (k == Kind)
            return i;
    return -1;
}

TBaumKnoten* TBaumKnoten::Einfuegen(int Index, TBaumKnoten* Knoten)
{
    if (!Knoten || Knoten->S_ != S_ || !S_ || Knoten->Nr_ == 0)
        return nullptr;
    for (const TBaumKnoten* p = this; p; p = p->Eltern())
        if (p == Knoten)
            return nullptr;
    S_->Ausgeblendet.clear();
    S_->Aushaengen(Knoten);
    Index = std::clamp(Index, 0, Anzahl_);
    S_->Einhaengen(Knoten, this, Index == 0 ? -1 : Kind(Index - 1)->Nr_);
    return Knoten;
}

void TBaumKnoten::Leeren()
{
    while (TBaumKnoten* k = ErstesKind())
        Entfernen(k);
}

QList<TBaumKnoten*> TBaumKnoten::Nachkommen() const
{
    QList<TBaumKnoten*> Liste;
    for (TBaumKnoten* k = ErstesKind(); k; k = k->Folgender(this))
        Liste << k;
    return Liste;
}

TTextBaum::TTextBaum()
    : S_(std::make_unique<TKnotenSpeicher>())
{
    Wurzel_ = S_->Neu(QString());
}

TTextBaum::~TTextBaum() = default;
TTextBaum::TTextBaum(TTextBaum&&) noexcept = default;
TTextBaum& TTextBaum::operator=(TTextBaum&&) noexcept = default;

bool TTextBaum::VerweiseFuer(const std::shared_ptr<const void>& Quelle) const
{
    // Compared by owner: a token that is gone leaves an expired pointer, never one equal to a new
    // token that happens to lie at its address.
    return Quelle && !VerweisQuelle_.expired() && !VerweisQuelle_.owner_before(Quelle)
           && !Quelle.owner_before(VerweisQuelle_);
}

void TTextBaum::VerweiseNeuFuer(const std::shared_ptr<const void>& Quelle)
{
    for (qint32 i = 0; i < S_->Belegt; ++i)
        S_->Knoten(i)->Verweis_ = -1;
    VerweisQuelle_ = Quelle;
}

void TTextBaum::Leeren()
{
    S_->Belegt = 0;
    S_->Suchformen.clear();
    S_->Ausgeblendet.clear();
    Wurzel_ = S_->Neu(QString());
}

void TTextBaum::Entfernen(TBaumKnoten* Knoten)
{
    if (Knoten && Knoten->Eltern())
        Knoten->Eltern()->Entfernen(Knoten);
}

void TTextBaum::Ausblenden(TBaumKnoten* Knoten)
{
    if (!Knoten || Knoten->S_ != S_.get() || !S_->Eingehaengt(Knoten))
        return;
    // The node keeps its parent and its neighbour before it: put back in the reverse order, each
    // finds the tree as it was when it went.
    S_->Aushaengen(Knoten);
    S_->Ausgeblendet.push_back(Knoten->Nr_);
}

void TTextBaum::AlleEinblenden()
{
    while (!S_->Ausgeblendet.empty()) {
        TBaumKnoten* k = S_->Knoten(S_->Ausgeblendet.back());
        S_->Ausgeblendet.pop_back();
        S_->Einhaengen(k, S_->Knoten(k->Eltern_), k->Vor_);
    }
}

} // namespace korv
