// The menu commands that turn a workshop document into the next one: "Auftrag erzeugen" of the
// quote window makes an order of the shown quote, "Rechnung erzeugen" of the order window makes
// an invoice of the shown order. Each checks what the window shows, runs the conversion (the new
// head, its lines and both links in one transaction) with the main frame's progress bar, shows
// the link in the source window and the new document in its own window. A refusal or a failed
// write is told, and both windows stay at rest.
#pragma once

#include "database/business/Belegumwandlung.h"

#include <QString>

#include <functional>
#include <optional>

namespace korv {

class TDatenfensterForm;
class TF_Angebot;
class TF_Auftrag;

// The key of the head row the window shows, for a command that works on what is stored: none
// while the window holds a new or changed record not yet saved (the user is told so), none
// without a shown row.
std::optional<qint64> GespeicherterKopf(TDatenfensterForm& F, const QString& Schluessel);

// Whether the shown document has the one a conversion makes already, by the key in its field
// VerweisFeld; if so the user is told with Meldung, which names that document's number.
bool BereitsUmgewandelt(TDatenfensterForm& F, const QString& VerweisFeld, const QString& Meldung);

// One conversion of the document a window shows, reporting its steps to the progress it is given.
using TUmwandlungslauf = std::function<TUmwandlungErgebnis(const TUmwandlungFortschritt&)>;

// Runs the conversion with the main frame's progress bar. A made document (or one another
// workstation made meanwhile) refreshes the source's shown row, so that its link shows, and a
// new one is shown by ZielZeigen. A failed write names its step and fault; a refusal shows its
// message, a missing setting too unless EinstellungFehlt asks for it instead.
void UmwandlungAusfuehren(TDatenfensterForm& Quelle, const TUmwandlungslauf& Lauf,
                          const std::function<void(const QString& NeueID)>& ZielZeigen,
                          const std::function<void()>& EinstellungFehlt = {});

// Refused while the window holds unsaved work, and for a quote that has an order already (the
// message names that order); otherwise the order is made without a question. Nothing happens
// without a shown quote.
void AuftragErzeugenClick(TF_Angebot& F);

// Refused while the window holds unsaved work and for an order whose state allows no invoice;
// otherwise the user is asked, and only "Ja" goes on. An order that has an invoice already gets
// the message with that invoice's number. Nothing happens without a shown order.
void RechnungErzeugenClick(TF_Auftrag& F);

} // namespace korv
