// The invoice made from a rental order and the rental orders' VAT split, as the rental window and
// its lists call them. The invoice is written in one transaction: its head, every line and the
// link in both directions together, or nothing, with the message of the write that failed.
#pragma once

#include "database/business/Belegumwandlung.h"
#include "database/business/Mietrechnung.h"

#include <QHash>
#include <QList>

#include <functional>

namespace korv {

// What pricing gives for an object line of an order: the gross price of one object for the rental
// period and the reduction per unused object (a positive amount).
struct TMietzeilenPreis {
    double Einzelpreis = 0;
    double AbzugProStueck = 0;
};
// The pricing of the rental window, handed in by its caller; without it the line's stored special
// price (MIL_Preis1Variabel) is the price of one object and nothing is taken off for unused ones.
using TMietzeilenPreisung = std::function<TMietzeilenPreis(const TQuellZeile& Mietauftrag, const TQuellZeile& Zeile)>;

// The menu command "Rechnung erzeugen" after its unsaved-work check and the question.
// EinstellungFehlt (Meldung: the setting's caption) when the transport rate is not set;
// BereitsErzeugt when the order is linked to an invoice; Fehlgeschlagen with the message when a
// VAT rate has no valid value or a write fails, and then nothing of the invoice remains. Any state
// of the order can be invoiced; a canceled one ("STORNIERT") costs nothing, so its lines carry
// 0,00 and it has no surcharge line.
TUmwandlungErgebnis RechnungAusMietauftragErzeugen(qint64 MietID, const TMietzeilenPreisung& Preise = {},
                                                   const TUmwandlungFortschritt& Fortschritt = {});

// Whether the transport-rate setting is missing or empty: then no rental invoice, contract or VAT
// list is made, and the window sends the user to the global settings.
bool MietTransportUStFehlt();

// The VAT split of the order: false, with the list left as it was, when the transport-rate
// setting is missing; else the list holds one entry per rate. The logistics amount is the order's
// stored logistics price. Database and VAT errors (UStFehler) reach the caller.
bool MietauftragUStBetraegeErmitteln(qint64 MietID, TUStRecArr& Liste, const TMietzeilenPreisung& Preise = {});

// The same for the listed orders at once (the list's VAT columns): by order key, reading heads and
// lines in blocks of keys. Empty when the setting is missing; an order that does not exist has no
// entry.
QHash<qint64, TUStRecArr> MietauftraegeUStBetraegeErmitteln(const QList<qint64>& MietIDs,
                                                           const TMietzeilenPreisung& Preise = {});

} // namespace korv
