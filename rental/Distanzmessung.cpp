/*
 * Carries one pair of sites from the check of its coordinates through the page load to the stored
 * distance. The outcome of the load decides which parts of the result are filled, and log lines
 * mark the start and the end of an attempt.
 */
#include "rental/Distanzmessung.h"

#include "core/Log.h"
#include "core/Meldungen.h"
#include "database/queries/MietstammdatenEinsatzstellenAbfragen.h"
#include "platform/web/PageTextLoader.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace korv {

QString RoutenseiteNichtErreichbarMeldung(const QString& Host)
{
    return MeldungFuellen(u"Die Routenseite @@ ist nicht erreichbar. Bitte prüfen Sie die Verbindung zum Internet.\r\n"
                          u"Die Entfernung wurde nicht berechnet."_s,
                          {u'"' + Host + u'"'});
}

TDistanzErgebnis DistanzBerechnen(web::PageTextLoader& Lader, const TMessauftrag& Paar, bool Eintragen,
                                  const std::function<bool(int)>& Schritt, std::chrono::milliseconds Grenze)
{
    const QString Paartext = QString::number(Paar.VonID) + u" bis "_s + QString::number(Paar.BisID);
    LogZeileSchreiben(u"Distanz berechenen von "_s + Paartext + u"   (Anfang)"_s, false, 1);
    TDistanzErgebnis e;
    // A pair that cannot be measured ends here before any page is loaded. Abgebrochen stays false,
    // so a fill-in run is not told to stop because of it.
    e.Meldung = MessungVerhindert(Paar);
    if (!e.Meldung.isEmpty()) {
        LogZeileSchreiben(u"Keine vollständigen Koordinaten vorhanden."_s, false, 1);
        return e;
    }
    const QString Adresse = RoutenAdresseAusEinstellung(Paar.KoordinatenVon, Paar.KoordinatenBis);
    LogZeileSchreiben(u"Browser Entfernung abfragen mit: "_s + Adresse, false, 1);
    // The wait ends when the same parser that later reads the values finds them in the text, so a
    // Complete load is one whose text could be parsed.
    const web::PageTextResult r = Lader.load(
        QUrl(Adresse), [](const QString& t) { return EntfernungAusSeitentext(t).has_value(); },
        [&](std::chrono::milliseconds t) {
            // Without a Schritt nobody can cancel and only Grenze ends the wait. The time is cut
            // to whole seconds: 2900 ms is passed on as 2.
            return !Schritt || Schritt(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(t).count()));
        },
        {Grenze, std::chrono::seconds(1), false});
    e.Abgebrochen = r.outcome == web::PageTextOutcome::Cancelled || r.outcome == web::PageTextOutcome::TimedOut;
    // Without a connection every further pair fails alike: the user is told once and a fill-in
    // run stops.
    if (r.outcome == web::PageTextOutcome::LoadFailed) {
        // A missing or failing page reader is the installation's fault, not the connection's:
        // the log says so for whoever looks after the workstation.
        if (!r.readerFault.isEmpty())
            LogFehlerSchreiben(u"Routenseite: "_s + r.readerFault, false);
        e.Abgebrochen = true;
        e.Meldung = RoutenseiteNichtErreichbarMeldung(QUrl(Adresse).host());
    }
    if (r.outcome == web::PageTextOutcome::Complete)
        e.Werte = EntfernungAusSeitentext(r.text);
    // A failed save keeps Werte and puts the error into Meldung, so a caller has to look at both
    // to know whether the distance was stored.
    if (e.Werte && Eintragen) {
        QString Fehler;
        if (!GemesseneEntfernungSpeichern(Paar, *e.Werte, Fehler))
            e.Meldung = Fehler;
    }
    LogZeileSchreiben(u"Distanz berechenen von "_s + Paartext + (e.Werte ? u"   (ok)"_s : u"   (fehlgeschlagen)"_s),
                      false, 1);
    return e;
}

} // namespace korv
