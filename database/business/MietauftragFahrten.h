// The rules of the trips made from a rental order, as functions of values: which of the three trips
// (delivery, transfer, return) an order needs, their days, times, places and distances, the driver's
// name without its number, the texts of the export's report and the period of the staff check.
// Reading the order and writing the trips is FahrtMietauftragAbfragen.
#pragma once

#include "database/business/Betriebsfahrten.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// Setting keys (area "Basis").
inline const QString SchluesselFahrtUhrzeitEintragen = QStringLiteral("Basis_Betriebsfahrt_UhrzeitEintragen");
inline const QString SchluesselFahrtMinutenAmZiel = QStringLiteral("Basis_Verleih_MinutenAmZiel_FahrtErzeugung");
inline const QString SchluesselFahrtZustandStandard = QStringLiteral("Basis_FRT_Zustand_Standard");
inline const QString SchluesselFahrtOhneFahrerWarnen = QStringLiteral("Basis_Betriebsfahrt_OhneFahrerWarnen");
inline const QString SchluesselFahrtOhneFahrzeugWarnen = QStringLiteral("Basis_Betriebsfahrt_OhneFahrzeugWarnen");
inline const QString SchluesselFahrtKeineMeldung = QStringLiteral("Basis_Betriebsfahrt_KeineMeldungNachErzeugung");

// What the export reads of a rental order.
struct TMietauftragFahrtQuelle {
    qint64 ID = 0;
    QString KundeName;
    int StartTag = 0;
    QString StartZeit, StartOrt;
    int ZielTag = 0;
    QString ZielZeit, ZielOrt, Bereich, Fahrer, FahrzeugZug, FahrzeugTrailer;
};

struct TFahrtErzeugung {
    bool UhrzeitEintragen = false;
    int MinutenAmZiel = 0;
    QString ZustandStandard;
};

// A trip to write (FRT_ fields); no key yet.
struct TNeueFahrt {
    int StartTag = 0;
    QString StartZeit, Startort;
    int ZielTag = 0;
    QString ZielZeit, ZielOrt;
    std::optional<int> Reihenfolge;
    bool RoundTrip = false;
    TDistanz Distanz;
    QString Grund, Typ, Bereich, Zustand, Fahrer, Fahrzeug, Trailer;
    qint64 HerkunftID = 0;
};

using TDistanzSuche = std::function<TDistanz(const QString& Start, const QString& Ziel)>;

// The moment of a day and a time text: nothing for a time without ":" or with an hour that is no
// number; a minute part that is no number gives the day at 0:00.
std::optional<double> FahrtZeitpunkt(int Tag, const QString& Zeit);

// The driver's short name: trimmed, every trailing digit removed, trimmed again ("Kai 2" -> "Kai").
QString FahrerOhneNummer(const QString& Fahrer);

// The trips of the order in the order they are written: delivery from the head office to the start
// place (a round trip without sequence when start and target place are equal), then, for different
// places, the transfer from start to target and the return to the head office. Distances come from
// Suche; with a duration, a trip with a target moment but no start moment gets its start moment
// from it, and one with a start moment but no target moment its target moment.
QList<TNeueFahrt> FahrtenAusMietauftrag(const TMietauftragFahrtQuelle& Auftrag, const QString& Betriebssitz,
                                        const TFahrtErzeugung& Einstellungen, const TDistanzSuche& Suche);

// The texts of the export's report.
QString FahrtQuelleText(const TMietauftragFahrtQuelle& Auftrag);
QString FahrtDoppeltText(const TNeueFahrt& Fahrt);
QString FahrtenErgebnisText(int Erzeugt, int Fehlgeschlagen);
// Whether the single-order export shows its result: always, unless the setting asks for no message,
// nothing failed and at least one trip was made.
bool FahrtenErgebnisZeigen(bool KeineMeldungNachErzeugung, int Erzeugt, int Fehlgeschlagen);
// Whether a trip switch of the global settings is on: the settings window keeps them as flags,
// read back as "true"/"false"; a value kept as a number is on when it is not 0. Off when missing.
bool FahrtSchalterAn(const std::optional<QString>& Wert);
QString BetriebssitzFehltText();
QString FahrtenVorhandenText(qint64 FahrtID);
// The question before trips of an order without driver or vehicle (with the warnings on);
// nothing when nothing is missing.
std::optional<QString> FehlendeAngabenFrage(bool FahrerWarnen, bool FahrzeugWarnen, const QString& Fahrer,
                                            const QString& Fahrzeug);

// The period the staff check tests: the whole rental, from its start moment to its end moment. A
// day without a time counts from its beginning resp. to its end.
struct TMietZeitraum {
    double Start = 0;
    double Ende = 0;
};
TMietZeitraum MietZeitraum(int StartTag, const QString& StartZeit, int ZielTag, const QString& ZielZeit);
// The staff check's message: the conflicts or "Keine Konflikte".
QString KonflikteText(const QString& Konflikte);

} // namespace korv
