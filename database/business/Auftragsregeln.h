// The rules of a quote's or an order's head and of its material lines as functions of values: the
// due-date check on saving, the contact data check, the guard of the booked state, the links that
// keep an order from being deleted, the defaults of a new head and of a new material line, and
// what an article brings into a material line. The windows show the messages and ask the
// questions these rules return.
#pragma once

#include "database/business/Belegzustand.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace korv {


// --- Due date -------------------------------------------------------------------------------

inline const QString MeldungTerminVorHeute =
    QStringLiteral("Bitte wählen Sie einen Fertigstellungstermin, der nicht vor dem heutigen Datum liegt.");
inline const QString HinweisTerminVorHeute =
    QStringLiteral("Hinweis: Der Fertigstellungstermin liegt vor dem heutigen Datum.");

enum class TPruefArt { Ok, Hinweis, Abgelehnt };
struct TPruefErgebnis {
    TPruefArt Art = TPruefArt::Ok;
    QString Meldung = {};
};

// The due-date check of an order being saved (with the setting "Basis_WSA_TerminPruefen" on).
// Termintag is the picker's day number, below 2 when it holds no date. A new order with a day
// before today is refused; a changed one only gets the note when it has a real date, and is
// refused without; orders picked up, finished or booked are not checked on change.
TPruefErgebnis TerminPruefen(bool Neu, bool TerminPruefenEin, const QString& GespeicherterZustand,
                             qint64 Termintag, qint64 Heute);

// --- Contact data ---------------------------------------------------------------------------

inline const QString MeldungKontaktdaten = QStringLiteral("Bitte tragen Sie ausreichende Kontaktdaten (@@) ein.");

struct TKontaktPruefung {
    bool Ausreichend = true;
    // The missing kind and the control to focus.
    QString Art = {};
    QString Control = {};
};

// A name (first name or name) and a phone number of the four are needed. An order whose Bereich
// contains the text of "Basis_WSA_KontaktdatenUnnoetig_BeiTextBereich" (without case) needs none.
TKontaktPruefung KontaktdatenAusreichend(const QString& Vorname, const QString& Name, const QStringList& Telefone,
                                         bool Auftrag, const QString& Bereich,
                                         const QString& BereichOhneKontaktdaten);

// --- Booked state ---------------------------------------------------------------------------

inline const QString MeldungGebuchtAufgabe =
    QStringLiteral("Vor dem Buchen dieses Vorgangs muss noch die Aufgabe (@@) erledigt werden.");
inline const QString MeldungGebuchtZahlungOffen =
    QStringLiteral("Ein Vorgang kann nicht gebucht werden, wenn die Zahlung noch offen ist.");
inline const QString FrageBuchen =
    QStringLiteral("Sie möchten diesen Vorgang buchen. Nach der Speicherung dieser Änderung wird er endgültig "
                   "weder verändert noch gelöscht werden können.");
inline const QString TypZahlungOffen = QStringLiteral("Zahlung offen");

// The message that refuses changing or deleting a document in its stored state; empty when it is
// not booked.
QString GebuchtSperre(const QString& GespeicherterZustand);

enum class TZustandWahl {
    // Record the chosen state.
    Aufnehmen,
    // Put the combo back to its stored value (after the message, when there is one).
    Zuruecksetzen,
    // Show the message; the combo keeps its text, nothing is recorded.
    Stehenlassen,
    // Ask the question (OK records the state, Cancel records nothing).
    Fragen,
};
struct TZustandWahlErgebnis {
    TZustandWahl Art = TZustandWahl::Aufnehmen;
    QString Meldung = {};
};

// A state chosen in the combo. Booking needs the right "b" (the rights check shows its own
// message, so none comes back then), an order's task must be done, the payment not open
// (TypOderInhalt: the order's type, the quote's content), and the user's confirmation.
TZustandWahlErgebnis ZustandWahlPruefen(const QString& Gewaehlt, bool InSuche, bool RechtB, bool Auftrag,
                                        const QString& Aufgabe, const QString& TypOderInhalt);

// --- Links that keep a document from being deleted ------------------------------------------

// What refers to an order, as read from the database.
struct TAuftragVerweise {
    std::optional<qint64> AngebotsID = {};
    bool AngebotVorhanden = false;
    std::optional<qint64> RechnungsID = {};
    bool RechnungVorhanden = false;
    QString RechnungZustand = {};
    // Daily-business cases whose origin is this order ("Auftrag", or "Werkstatt" in older data).
    int Vorfaelle = 0;
};

inline const QString FrageVorfaelleAnzeigen = QStringLiteral(
    "Um diesen Datensatz zu löschen müssen Sie zunächst alle im Tagesgeschäft damit verknüpften Datensätze "
    "(Material-Bestellungen) löschen.\r\nMöchten Sie diese Datensätze im Tagesgeschäft jetzt anzeigen lassen?");

enum class TLoeschArt {
    Erlaubt,
    Abgelehnt,
    // Ask whether the linked daily-business cases are shown; nothing is deleted either way.
    VorfaelleFragen,
};
struct TLoeschErgebnis {
    TLoeschArt Art = TLoeschArt::Erlaubt;
    QString Meldung = {};
};

TLoeschErgebnis AuftragLoeschenPruefen(const QString& GespeicherterZustand, const TAuftragVerweise& Verweise);
TLoeschErgebnis AngebotLoeschenPruefen(const QString& GespeicherterZustand, std::optional<qint64> AuftragsID);

// --- Defaults of a new head -----------------------------------------------------------------

// The settings a new head takes its values from (empty: not set).
struct TNeuanlageEinstellungen {
    QString Bereich = {}, Typ = {}, Zustand = {}, Prioritaet = {};
    QString Bauart1 = {}, Bauart2 = {}, Bauart3 = {};
    // "Basis_WSA_StundensatzUSTBezeichnung", else the VAT marked standard.
    QString StundensatzUSt = {}, StandardUSt = {};
    double Stundenlohn = 0;
    // "Basis_WSA_TerminTage" and "Basis_WSA_TerminUhrzeit" (order only).
    int TerminTage = 0;
    QString TerminUhrzeit = {};
};

struct TNeuanlageWerte {
    QString Bereich, Typ, Zustand, Prioritaet, Bauart1, Bauart2, Bauart3;
    QString ArbeitenUSt;
    // The hourly rate as money text.
    QString Stundenlohn;
    // Set only when the due day or time is to change.
    std::optional<qint64> Termintag = {};
    std::optional<QString> Terminzeit = {};
};

// PickerTag and Uhrzeit are what the emptied due-date controls hold.
TNeuanlageWerte StandardWerte_BeiNeuanlage(const TNeuanlageEinstellungen& E, bool Auftrag, qint64 PickerTag,
                                           const QString& Uhrzeit, qint64 Heute);

// The settings of a new order or quote, read from the loaded settings.
TNeuanlageEinstellungen NeuanlageEinstellungenLesen(bool Auftrag);

// The labour VAT percent as the head shows it: the rate of the name valid on the document's
// creation day (below 1: today), with two decimals. Throws UStFehler as UStSatzAktuell does.
QString ArbeitenUStProzentText(const QString& UStName, double ErstelltAm);

// --- Material lines -------------------------------------------------------------------------

// The edits of a material line that the rules fill; a price is empty when not given.
struct TMaterialEingabe {
    QString Menge = {};
    QString UStBezeichnung = {};
    std::optional<double> UStProzent = {};
    std::optional<double> Brutto1Einheit = {};
    QString Text1 = {}, Text2 = {}, Text3 = {}, InfoIntern = {};
    QString ArtNrHersteller = {}, EigeneNr = {}, Hersteller = {};
};

// A new line: the standard VAT with its percent and the quantity "1".
TMaterialEingabe StandardWerte_Material_BeiNeuanlage(const QString& StandardUSt, double StandardProzent);

// The VAT name a new material line is saved with: the name the user chose, or the standard one
// when the user did not touch the VAT (or left it empty).
QString MaterialUStBeimSpeichern(bool UStVomBenutzerGewaehlt, const QString& Gewaehlt, const QString& Standard);
// The quantity saved: "1" for an empty one when "Basis_AnzahlMaterial1WennLeer" is on.
QString MaterialMengeBeimSpeichern(const QString& Menge, bool Anzahl1WennLeer);

// An article of the master as a material line takes it, with its sale price valid today (empty
// when it has none).
struct TMaterialArtikel {
    qint64 ID = 0;
    QString OriginalNr = {}, Bezeichnung1 = {}, Bezeichnung2 = {}, Bezeichnung3 = {}, EigeneNr = {}, Hersteller = {};
    std::optional<double> VK = {};
    QString VKUSt = {};
};

// The line after the article was taken: its texts and numbers; with a price also an empty quantity
// "1,00", the article's VAT name and the price. Without a current price the line keeps its price
// and VAT.
TMaterialEingabe ArtikelInMaterialUebernehmen(TMaterialEingabe Zeile, const TMaterialArtikel& Artikel);

} // namespace korv
