// The rules of deployment sites and their distances as functions of values: coordinate texts,
// the address of the route page, reading a measured distance from the page's text, the checks
// of a new or changed site and of a new distance, and the missing-distance report.
#pragma once

#include "database/business/Regelantwort.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// One site as the checks and the report see it.
struct TEinsatzstelle {
    int ID = 0;
    QString Name;
    QString Bereich;
    QString Koordinaten;
    bool Betriebssitz = false;
    bool StandardEinsatzstelle = false;
    bool StandardAussatzstelle = false;
};

// The two parts of a coordinate text in the order the route page wants them: the part with the
// larger whole-number part first (latitude), so that "13.40, 52.52" and "52.52,13.40" give the
// same request. A text with characters other than digits, "-", "." and "," is kept whole as the
// second part; a text of numbers without "," gives two empty parts.
struct TKoordinatenTeile {
    QString Erster;
    QString Zweiter;
    bool operator==(const TKoordinatenTeile&) const = default;
};
TKoordinatenTeile KoordinatenAufteilen(const QString& Text);

// The route page's address: the site address of the global setting (a "/" added when it lacks
// one), the car-routing path and both coordinate pairs. The parts are percent-encoded, so a text
// typed into the coordinates cannot add parameters or leave the page.
QString RoutenAdresse(const QString& Seitenadresse, const QString& KoordinatenVon, const QString& KoordinatenBis);
// The default site address when the setting is empty.
QString StandardRoutenSeite();

// Road distance and driving time read from a page.
struct TEntfernungswerte {
    double Km = 0;
    int Minuten = 0;
};
// Reads "Distanz: <km> km." and "Zeit: <h:mm or mm>." after "Routenanweisungen:" from the page's
// text. Nothing unless both are plain numbers (a decimal point or comma allowed in the
// kilometres; at most 59 minutes after the hours): a page of other text, a changed layout or a
// hostile text gives no values rather than wrong ones.
std::optional<TEntfernungswerte> EntfernungAusSeitentext(const QString& Seitentext);

// The pair a measurement is made for; the measured values belong to this pair and no other.
struct TMessauftrag {
    int VonID = 0;
    int BisID = 0;
    QString KoordinatenVon;
    QString KoordinatenBis;
};
// Why a pair is not measured: either coordinate text empty, or both the same (trimmed, without
// case). Empty when it may be measured.
QString MessungVerhindert(const TMessauftrag& a);

// The checks on the saving press of a site, in the window's order: each of the three flags held
// by another site, then the name. Neu: a new site; otherwise AngezeigterName is the stored name
// of the site being changed. Bestehende: every stored site.
TRegelAntwort EinsatzstelleSpeichernPruefen(const TEinsatzstelle& Eingabe, bool Neu, const QString& AngezeigterName,
                                            const QList<TEinsatzstelle>& Bestehende);

// Which way a distance between two sites is stored, if at all.
enum class TEntfernungsrichtung { Keine, VonNachBis, BisNachVon };
// A new distance between the shown site (Von) and the chosen one (Bis) is refused when either
// direction is stored; the message names the sites in the stored row's direction.
TRegelAntwort NeueEntfernungPruefen(TEntfernungsrichtung Gespeichert, const QString& NameVon, const QString& NameBis);

// Whether a site of the area Stellenbereich belongs to an order whose ticked areas are the text
// Auftragsbereiche. The area list keeps its ticks as "a, b"; an area whose own name holds ", "
// counts as a whole; a text in the quoted form ("a""b") is read as well. With no area ticked
// only a site without an area belongs. Trimmed and case-free, as the list ticks its items.
bool BereichImAuftrag(const QString& Auftragsbereiche, const QString& Stellenbereich);

// A site that carries the name of an order's place.
struct TGleichnamigeStelle {
    int ID = 0;
    QString Bereich;
};
// The site an order's place means: the first of the sites of that name (in the given order, by
// ES_ID) whose area is one of the order's ticked areas; 0 when there is none.
int EinsatzstelleDesAuftrags(const QString& Auftragsbereiche, const QList<TGleichnamigeStelle>& Gleichnamige);

// The missing distances of one site X.
struct TFehlendeEntfernungen {
    QStringList OhneKoordinaten; // names of all sites without coordinates
    int Vorhanden = 0;           // sites with a stored distance to X, X itself included
    int Neu = 0;                 // distances measured and stored in this run
    int Fehlend = 0;
    QString FehlendText; // "- " + name + "\r\n" per missing site
    bool Abgebrochen = false;
};
// Partner: the other sites of X's stored distances (either direction). Messen, when given,
// measures and stores the pair X, S and says whether it did; Abbruch is asked before each site.
// A site without coordinates is never measured and never missing; when X has none, nothing is
// missing.
TFehlendeEntfernungen FehlendeEntfernungenZeigen(const TEinsatzstelle& X, const QList<TEinsatzstelle>& Alle,
                                                 const QList<int>& Partner,
                                                 const std::function<bool(const TMessauftrag&)>& Messen,
                                                 const std::function<bool()>& Abbruch);

// The report of one site; MitErgaenzen adds the count of new distances.
QString FehlendeEntfernungenBericht(const QString& Name, const TFehlendeEntfernungen& f, bool MitErgaenzen);
// The report over several sites (each entry a site's name and its result), in their order;
// Abgebrochen when the run stopped before the last site.
QString FehlendeEntfernungenBerichtAlle(const QList<std::pair<QString, TFehlendeEntfernungen>>& Ergebnisse,
                                        bool MitErgaenzen, bool Abgebrochen);

} // namespace korv
