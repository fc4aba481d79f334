/*
 * Gives the program one exchangeable access point for its settings and a simple implementation
 * that keeps them in memory. Instanz and InstanzSetzen share the single holder inside Naht, so a
 * replacement takes effect for later calls of Instanz, including those made by ListenEinstellung.
 */
#include "core/EinstellungsZugriff.h"

#include "core/Log.h"
#include "core/Naht.h"
#include "core/TextVergleich.h"

namespace korv {

namespace {

// The settings in memory are in force until an implementation is plugged in.
TNaht<EinstellungsZugriff, EinstellungenImSpeicher>& Naht()
{
    static TNaht<EinstellungsZugriff, EinstellungenImSpeicher> naht;
    return naht;
}

} // namespace

EinstellungsZugriff& EinstellungsZugriff::Instanz()
{
    return Naht().Aktuell();
}

void EinstellungsZugriff::InstanzSetzen(EinstellungsZugriff* zugriff)
{
    Naht().Einsetzen(zugriff);
}

QString EinstellungenImSpeicher::Name(const QString& bereich, const QString& schluessel)
{
    // Reading, writing and removing must all build the key here, or entries would not be found
    // again. The line break keeps "ab" + "c" apart from "a" + "bc".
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

std::optional<QString> ListenEinstellung(const QString& Bereich, const QString& Key)
{
    try {
        return EinstellungsZugriff::Instanz().Lesen(Bereich, Key);
    } catch (const std::exception& e) {
        // A failed read is logged and then looks like a missing setting, so callers need only
        // handle the empty optional.
        LogFehlerSchreiben(QStringLiteral("Einstellung ") + Key + QStringLiteral(" nicht lesbar: ")
                               + QString::fromUtf8(e.what()),
                           true);
        return std::nullopt;
    }
}

} // namespace korv
