// The statements of the rental pricing and of the rental-order rules, with "?" markers so that each
// is prepared once and run per price line, site, object or order. The columns come in the order
// named.
#pragma once

#include <QString>

namespace korv::MietauftragSQL {

// MPL_Festpreis, MPL_UStBezeichnung of the price line (? name).
QString Preislinie();
// MPLdetails_Zeile, MPLdetails_AbDatum, MPLdetails_BisDatum, MPLdetails_Einheit,
// MPLdetails_ab_Einheit, MPLdetails_Preis, MPLdetails_AbMietbeginn, MPLdetails_Wochentage,
// MPLdetails_Abzug_Ungenutzt of the price line's detail rows (? name), by line.
QString Preisliniendetails();
// MPLaufpreis_Zeile, MPLaufpreis_OrtID, MPLaufpreis_AbDatum, MPLaufpreis_BisDatum,
// MPLaufpreis_Preis, MPLaufpreis_NurStartOrt of the price line's surcharges (? name), by line.
QString AufpreiseOrt();
// ES_ID, ES_Bereich of the sites of the name (? name), by key: the order's ticked areas choose
// among them (EinsatzstelleDesAuftrags).
QString GleichnamigeEinsatzstellen();
// MIO_Bezeichnung, MIO_Kurztext, MIO_Platzverbrauch of the object (? key).
QString Mietobjekt();
// MIL_Zeile, MIL_Objekt_ID, MIL_Anzahl, MIL_Anzahl_nicht_verwendet, MIL_Bemerkung,
// MIL_Preislinie_Text, MIL_Preis1Variabel of the order's lines (? order), by line.
QString Mietzeilen();
// The same columns, with MIL_Head_ID first, of the lines of up to Anzahl orders (Anzahl ? keys), in
// no order: sorted by the engine, the key's index would be walked whole instead of looked up per key.
QString MietzeilenMehrerer(int Anzahl);
// MIH_ID, MIH_Start_Datum_Zahl, MIH_Start_Zeit, MIH_Ziel_Datum_Zahl, MIH_Ziel_Zeit,
// MIH_created_DT, MIH_Zustand, MIH_Bereich, MIH_Start_Ort, MIH_Ziel_Ort, MIH_Preis_Objekte,
// MIH_Preis_Logistik, MIH_Preis_Aufpreis: of one order (Mietkopf, ? key) or of the orders whose
// start day lies in a range (Mietkoepfe, ? first day, ? last day), by start day and key.
QString Mietkopf();
QString Mietkoepfe();
// MIH_Zustand, MIH_Kunde_ID, MIH_RECHNUNGSID and the state DRH_Zustand of that invoice (Null
// without one) of the order as stored (? key).
QString MietauftragStand();
// Whether any rental object is stored: one row or none.
QString MietobjektVorhanden();
// Writes MIH_Preis_Objekte and MIH_Objekt_Kurztext of the order (? price, ? text, ? key).
QString ObjektpreisSchreiben();
// The whole rows of the orders neither done nor booked (? "ERLEDIGT", ? "GEBUCHT"; an empty state
// counts as neither): without a driver (OhneFahrer), or with the driver named (MitFahrer, a third
// ?), or all of them.
enum class TFahrerWahl { OhneFahrer, MitFahrer, Alle };
QString OffeneAuftraege(TFahrerWahl Wahl);
// The whole rows of the orders holding a task, whatever their state, by key.
QString MitAufgabe();

} // namespace korv::MietauftragSQL
