// The rules of a rental order's head and lines as functions of values: the state chosen in the
// state combo ("GEBUCHT", "ERLEDIGT"), the refusals when an order is saved, changed or deleted,
// the partner consistency, and the line checks. The window shows the messages and asks the questions these
// rules return; "STORNIERT" is read by the pricing (AuftragStorniert, Mietpreise.h).
#pragma once

#include "database/business/Auftragsregeln.h"
#include "database/business/Regelantwort.h"

#include <QString>

#include <functional>
#include <optional>

namespace korv {

inline const QString ZustandErledigt = QStringLiteral("ERLEDIGT");
inline const QString ZustandStorniert = QStringLiteral("STORNIERT");

inline const QString MeldungMietauftragGeloescht = QStringLiteral(
    "Der Datensatz ist nicht mehr in der Datenbank vorhanden. Er wurde zwischenzeitlich an einem anderen "
    "Arbeitsplatz gelöscht.");
inline const QString MeldungBuchenVorLeistung = QStringLiteral(
    "Ein Vorgang kann nicht gebucht werden, wenn das Datum der Leistung (@@) noch nicht erreicht ist.\r\nBitte "
    "ändern Sie den Zustand.");
inline const QString MeldungErledigtZahlungOffen =
    QStringLiteral("Ein Vorgang kann nicht erledigt sein, wenn die Zahlung noch offen ist.");
inline const QString MeldungErledigtAufgabe =
    QStringLiteral("Der Vorgang kann nicht erledigt sein, wenn die Aufgabe (@@) noch nicht erledigt ist.");
inline const QString MeldungStartdatumFehlt =
    QStringLiteral("Bitte wählen Sie zunächst ein Datum im Bereich \"Start\". ");
inline const QString MeldungNotwendigeAngaben = QStringLiteral("Es fehlen notwendige Angaben:\r\n@@ ");
inline const QString FrageGebuchtKundeEintragen = QStringLiteral(
    "Ein gebuchter Vorgang kann nicht mehr verändert oder gelöscht werden.\r\nSie können lediglich den Kunden "
    "dieses Auftrags in die Kontakte eintrag  en oder ihm eine Kunden-ID (aus den Kontakten) zuweisen\r\nMöchten "
    "Sie das jetzt tun?");
inline const QString MeldungPartnerFehlt = QStringLiteral(
    "Wenn Sie gewählt haben wer die Tour ausführt (Sie oder der Partner) muss auch der Name des Partners gewählt "
    "werden.");
inline const QString MeldungAusfuehrungFehlt = QStringLiteral(
    "Wenn Sie einen Partner gewählt haben müssen Sie auch wählen ob Sie oder der Partner die Tour ausführt.");
inline const QString MeldungKeineMietobjekte =
    QStringLiteral("Sie haben noch keine Mietobjekte eingetragen. Die Eingabe finden Sie hier: @@");
inline const QString MeldungAnzahlMindestens1 = QStringLiteral("Die Anzahl muss mindestens 1 sein.");
inline const QString MeldungNichtVerwendetZuViele = QStringLiteral(
    "Die Anzahl der NICHT verwendeten Objekte kann nicht größer als die Anzahl der (georderten) Objekte sein.");

// Whether a state closes the order for the default lists ("ERLEDIGT", trimmed, any case).
bool AuftragErledigt(const QString& Zustand);

// Whether choosing that state needs the booking right "b": booking the order, or taking an order
// stored as "GEBUCHT" (Gespeichert) back from it. No other choice does, and none while search
// values are entered.
bool MietZustandBrauchtBuchungsrecht(const QString& Gewaehlt, const QString& Gespeichert, bool InSuche);

// A state chosen in the state combo of a rental order. Booking needs the right "b", no open task,
// the start day reached (not after Heute), a tour type other than "Zahlung offen" and the
// confirmation; leaving the stored state "GEBUCHT" (Gespeichert) needs the right "b" too;
// "ERLEDIGT" needs a tour type other than "Zahlung offen" and no task. In search mode every text
// is taken.
TZustandWahlErgebnis MietZustandWahlPruefen(const QString& Gewaehlt, const QString& Gespeichert, bool InSuche,
                                            bool RechtB, const QString& Aufgabe, const QString& TourTyp,
                                            int StartDatum, int Heute);

// What saving the head checks, new or changed: a new order needs a start day (a day number
// below 2 is none); an order shown as "GEBUCHT" cannot be saved before its start day; with the
// own number required it must not be empty (the message names its caption, the focus goes to
// Control).
struct TMietSpeichernPruefung {
    TRegelAntwort Antwort;
    QString Control;
};
TMietSpeichernPruefung MietauftragSpeichernPruefen(bool Neu, int StartDatum, const QString& ZustandAngezeigt,
                                                   int Heute, bool EigeneNrNotwendig, const QString& EigeneNr,
                                                   const QString& EigeneNrCaption);

// What the change action does with the stored order: start the change, refuse it, or (a booked
// order without customer) ask whether the customer is to be entered.
enum class TMietAendernArt { Erlaubt, Abgelehnt, KundeFragen };
struct TMietAendernErgebnis {
    TMietAendernArt Art = TMietAendernArt::Erlaubt;
    QString Meldung;
};
TMietAendernErgebnis MietauftragAendernPruefen(bool Vorhanden, const QString& GespeicherterZustand,
                                               bool KundeGesetzt);

// The stored order as the delete action sees it: it must still exist, not be booked, and have no
// invoice (the message names it and, when that invoice is booked, says that the link stays).
TRegelAntwort MietauftragLoeschenPruefen(bool Vorhanden, const QString& GespeicherterZustand,
                                         std::optional<qint64> RechnungsID, const QString& RechnungZustand);

// Partner and execution go together when a change is saved: the message and the list to drop
// down ("CobPartner" or "CoB_Partner_AusfuehrungDurch").
struct TIntegritaet {
    bool OK = true;
    QString Meldung;
    QString Control;
};
TIntegritaet Test_DatensatzIntegritaet_OK(const QString& Partner, const QString& Ausfuehrung);

// Lines: a new line needs a stored rental object (the message names the table's display name);
// a saved line a quantity of at least 1; a booked order's lines are neither changed nor deleted.
TRegelAntwort MietzeileNeuPruefen(bool MietobjekteVorhanden, const QString& MietobjekteAnzeigename);
TRegelAntwort MietzeileAnzahlPruefen(std::optional<int> Anzahl);
// A line cannot mark more objects as not used than it ordered: the price would deduct for objects
// never rented. Both are the texts of their boxes; a text that is not a whole number counts 0.
TRegelAntwort MietzeileNichtVerwendetPruefen(const QString& AnzahlText, const QString& NichtVerwendetText);
TRegelAntwort MietzeileAendernPruefen(const QString& GespeicherterZustand);

// The customer's names and the rental day of a new order from the parts its clipboard text gave:
// with no first name, a name of several words gives its first word as the first name and the
// rest as the name; the appointment text is the rental day when it is a date ("d.M.yyyy", after
// day 0), else Tag stays 0 and the order's dates stay as they are.
struct TKundeAusZwischenablage {
    QString Vorname;
    QString Name;
    int Tag = 0;
    bool operator==(const TKundeAusZwischenablage&) const = default;
};
TKundeAusZwischenablage KundeAusZwischenablage(const QString& Vorname, const QString& Name, const QString& Termin);

// Recomputes loads and logistics of the order after a saved change (with Neuberechnen true): the
// logistics routine that the window hands to the steps after a saved line; empty does nothing.
using TMietLogistikBerechnen = std::function<void(int MietauftragID, bool Neuberechnen)>;

} // namespace korv
