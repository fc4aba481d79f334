#include "core/EinstellungsZugriff.h"

#include "core/TextVergleich.h"

namespace korv {

namespace {

EinstellungenImSpeicher& ImSpeicher()
{
    static EinstellungenImSpeicher einstellungen;
    return einstellungen;
}

EinstellungsZugriff* eingesetzt = nullptr;

} // namespace

EinstellungsZugriff& EinstellungsZugriff::Instanz()
{
    return eingesetzt ? *eingesetzt : ImSpeicher();
}

void EinstellungsZugriff::InstanzSetzen(EinstellungsZugriff* zugriff)
{
    eingesetzt = zugriff;
}

QString EinstellungenImSpeicher::Name(const QString& bereich, const QString& schluessel)
{
    return TextTrimmen(bereich).toLower() + QChar(u'\n') + TextTrimmen(schluessel).toLower();
}

std::optional<QString> EinstellungenImSpeicher::Lesen(const QString& bereich, const QString& schluessel) const
{
    const auto it = werte_.constFind(Name(bereich, schluessel));
    if (it == werte_.constEnd())
        return std::nullopt;
    return *it;
}

void EinstellungenImSpeicher::Schreiben(const QString& bereich, const QString& schluessel, const QString& wert)
{
    werte_.insert(Name(bereich, schluessel), wert);
}

void EinstellungenImSpeicher::Entfernen(const QString& bereich, const QString& schluessel)
{
    werte_.remove(Name(bereich, schluessel));
}

} // namespace korv
