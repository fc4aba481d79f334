// The statements of rental logistics and add-on objects: the sites and their prices, the space of
// an order, standard tours, the add-on definitions and the add-on lines of an order. Values are
// rendered as literals through the one renderer; the writes of add-on lines take markers.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QString>

namespace korv::MietlogistikSQL {

// ES_Name of the first site marked as the shop's own.
QString Betriebssitz();
// ESL_Einsatzstelle_ID, ESL_abDatum, ESL_Preis, ESL_Preis_EinAusDatumDiff of the rows of the site
// (? ES_ID).
QString LogistikZeilenDerStelle();
// One row: the highest and the smallest positive price over the valid row of every site (by the
// order day; the multi-day price when start and end day differ and it is above 0), Null when none.
QString LogistikPreisSpanne(int Bestelltag, int StartTag, int ZielTag);
// The space of the order: the sum of MIL_Anzahl x MIO_Platzverbrauch over its lines.
QString Platzbedarf(int MietauftragID);
// Per line of the order: whether the tour row of its object and price line is free of logistics.
QString KeinLogistikBetrag(int MietauftragID, const QString& Standardtour);
// ESS_Standardtour, ESS_StartZiel, ES_Bereich, ES_Name, ESS_Zeit in table order.
QString Standardtouren();
// The order's values for its logistics: state, loads, agreed loads, area, places, days, creation.
QString LogistikAuftrag(int MietauftragID);
// Writes the loads and the logistics price of the order.
SQLAnweisung LogistikSchreiben(int MietauftragID, int Fuhren, double PreisLogistik);

// MIO_In_GruppeID of the object.
QString GruppeDesObjekts(int MietobjektID);
// MZO_Zusatz_MIO_ID, MZO_Anzahl, MZO_AnzahlProAuftrag of the add-ons defined for the object.
QString ZusatzDefinitionen(int MietobjektID);
// MIO_Preislinie of the object.
QString Preislinie(int MietobjektID);
// MIO_ID of the first object or group of that name.
QString ObjektNachBezeichnung(const QString& Bezeichnung);
// MIL_Zeile, MIL_Objekt_ID, MIL_ZusatzObjektMengen, MIL_Anzahl of the order's lines.
QString ZeilenDesAuftrags(int MietauftragID);
// The object and quantity of one line.
QString ObjektUndAnzahl(int MietauftragID, int Zeile);
// The largest MIL_Zeile of the order.
QString GroessteZeile(int MietauftragID);
// Writes of add-on lines.
SQLAnweisung ZusatzZeileAendern(int MietauftragID, int Zeile, const QString& Mengen, int Anzahl);
SQLAnweisung ZusatzZeileEinfuegen(int MietauftragID, int Zeile, int ObjektID, const QString& Preislinie,
                                  const QString& Mengen, int Anzahl);
SQLAnweisung ZeileLoeschen(int MietauftragID, int Zeile);

// MOS_Nr, MOS_inaktiv, MOS_Reparieren of the object's serial numbers in their order.
QString Seriennummern(int MietobjektID);

} // namespace korv::MietlogistikSQL
