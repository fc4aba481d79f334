#include "database/business/Auftragsfragen.h"

#include "core/TextVergleich.h"

namespace korv {

namespace {

bool LeerOderEnthalten(const QString& Teil, const QString& Text)
{
    return Teil.isEmpty() || TextEnthaelt(Teil, Text);
}

bool LeerOderNichtEnthalten(const QString& Teil, const QString& Text)
{
    return Teil.isEmpty() || !TextEnthaelt(Teil, Text);
}

bool Passt(const TKatalogFrage& Q, const QString& Arbeit, const TFragenEingabe& E)
{
    bool Gilt = (Q.TextInBauart.isEmpty() || TextEnthaelt(Q.TextInBauart, E.Bauart1)
                 || TextEnthaelt(Q.TextInBauart, E.Bauart2))
                && LeerOderNichtEnthalten(Q.TextNichtInBauart, E.Bauart1)
                && LeerOderNichtEnthalten(Q.TextNichtInBauart, E.Bauart2);
    if (!Gilt)
        return false;
    // The other works and the material each decide by their last line: a question that only one
    // of several works excludes may still be listed, which the shop's catalogues are written for.
    const QString Selbst = TextTrimmen(Arbeit);
    for (const QString& L : E.Arbeiten)
        if (!TextGleich(TextTrimmen(L), Selbst))
            Gilt = LeerOderEnthalten(Q.TextInArbeiten, L) && LeerOderNichtEnthalten(Q.TextNichtInArbeiten, L);
    if (!Gilt)
        return false;
    for (const QString& M : E.Material)
        Gilt = LeerOderNichtEnthalten(Q.TextNichtInMaterial, M);
    return Gilt;
}

} // namespace

QStringList FragenUndHinweiseSammeln(const TFragenEingabe& E)
{
    QStringList Liste;
    for (const QString& Arbeit : E.Arbeiten) {
        const auto it = E.Fragen.constFind(TextTrimmen(Arbeit));
        if (it == E.Fragen.cend())
            continue;
        for (const TKatalogFrage& Q : *it)
            if (!Liste.contains(Q.Text) && Passt(Q, Arbeit, E))
                Liste << Q.Text;
    }
    return Liste;
}

} // namespace korv
