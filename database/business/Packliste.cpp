#include "database/business/Packliste.h"

#include "core/TextVergleich.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

// Each distinct value once: a driver whose name is part of another's is still a driver of his own.
void Sammeln(QStringList& Liste, const QString& Wert)
{
    if (!Liste.contains(Wert))
        Liste << Wert;
}

QString OderLeer(const QString& Wert)
{
    return TextLeer(Wert) ? u"(leer)"_s : Wert;
}

} // namespace

void TPacklistenSammler::AuftragHinzufuegen(const QString& Fahrer, const QString& Zug, const QString& Trailer,
                                            const QString& Bereich)
{
    Sammeln(Fahrer_, OderLeer(Fahrer));
    Sammeln(Zug_, OderLeer(Zug));
    Sammeln(Trailer_, OderLeer(Trailer));
    if (TextNichtLeer(Bereich))
        Sammeln(Bereiche_, Bereich);
}

void TPacklistenSammler::ZeileHinzufuegen(const QString& ObjektText, int Anzahl)
{
    const auto Stelle = Zeile_.constFind(ObjektText);
    if (Stelle != Zeile_.cend()) {
        Zeilen_[*Stelle].Zahl += Anzahl;
        return;
    }
    Zeile_.insert(ObjektText, Zeilen_.size());
    Zeilen_.append({ObjektText, Anzahl});
}

QList<TPackliste> TPacklistenSammler::Zeilen() const
{
    QList<TPackliste> z = Zeilen_;
    // QString's operator< compares code units: upper-case letters come before lower-case ones.
    std::stable_sort(z.begin(), z.end(), [](const TPackliste& a, const TPackliste& b) { return a.Text < b.Text; });
    return z;
}

} // namespace korv
