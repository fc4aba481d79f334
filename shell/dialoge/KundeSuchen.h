// The customer search of the document windows, and the hand-over of a document's customer data
// to the contacts window. Both use the map between the document's customer fields and the
// contacts table.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace korv::data {
class Dataset;
}

namespace korv {

// What the customer search needs of the asking document window. The window is told by the
// table of its document head: "MIETHEAD" (rental order), "TAGESGESCHAEFT" (daily business),
// "DEBRECHHEAD" (invoice), "AUFTRAG" (workshop order), "ANGEBOT" (quote).
struct TKundeSucheFenster {
    QPointer<QWidget> Form;          // its controls show the bound values
    QString Dokumenttabelle;
    data::Dataset* Kopfabfrage = nullptr; // the head query; a booked document gets the ID here
    QString Zustand;                 // the document's state ("GEBUCHT" when booked)
    std::function<bool()> ZeigtSpeichern; // its "aendern" or "neu" action shows "Speichern"
    std::function<void()> Aendern;   // its change action
    std::function<void()> Neu;       // its new action
    QPointer<QWidget> BkundeEintragen; // "Kontakt aktualisieren"
};

// Searches Tabelle ("KONTAKTE") for the contacts that match the document's customer fields
// (with a customer ID by that alone; with SuchFeld only by that field's value) and puts the
// chosen contact into the document: all fields after "OK", only the empty ones after "Nur
// bisher Leere übernehmen".
void KundeSuchen(const TKundeSucheFenster& Fenster, TDatContRecArray& RecArr, const QString& Tabelle,
                 bool KundeIDVorhanden, const QString& SuchFeld = {}, const QString& SuchWert = {});

// Fills the transfer list with the document's customer values under the contact fields.
void KundeInTransferRecEintragen(const TDatContRecArray& RecArr, QWidget* Form,
                                 const QString& Dokumenttabelle, const QString& Zieltabelle);

} // namespace korv
