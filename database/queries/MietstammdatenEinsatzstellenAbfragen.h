// What the deployment-site rules read and write: the sites, the distances stored for a site or a
// pair, a measured distance, the name lock and the route page's address from the settings.
#pragma once

#include "database/business/Einsatzstellen.h"

namespace korv {

// Every site, inactive ones included, by key.
QList<TEinsatzstelle> EinsatzstellenLesen();
// The other sites of the distances stored for a site, either direction.
QList<int> EntfernungsPartnerLesen(int EinsatzstelleID);
// Which way a distance between the two sites is stored.
TEntfernungsrichtung EntfernungsrichtungLesen(int VonID, int BisID);

// Stores the distance measured for the pair of the measurement, with bound values. False with
// Firebird's message (a pair stored meanwhile, a lost connection).
bool GemesseneEntfernungSpeichern(const TMessauftrag& Paar, const TEntfernungswerte& Werte, QString& Fehler);
// Reads the page text of a measurement and, when it holds both values, stores them for the
// measured pair. False when the page delivered nothing or the insert failed (Fehler says which).
bool MessungEintragen(const TMessauftrag& Paar, const QString& Seitentext, QString& Fehler);

// The missing distances of one site; with Messen each missing pair is measured (and stored by
// the measurement) one after the other.
TFehlendeEntfernungen FehlendeEntfernungenErmitteln(const TEinsatzstelle& X,
                                                    const std::function<bool(const TMessauftrag&)>& Messen,
                                                    const std::function<bool()>& Abbruch);

// The checks on the saving press of a site against the stored sites.
TRegelAntwort EinsatzstelleSpeichernErlaubt(const TEinsatzstelle& Eingabe, bool Neu, const QString& AngezeigterName);

// Whether an order or a trip names the site: then its name may no longer be changed.
bool EinsatzstellenNameVerwendet(const QString& Name);

// The route page's address for two coordinate texts, from the global setting
// "Basis_Verleih_Routenseite" (the map site's address; the public map site when it is empty).
QString RoutenAdresseAusEinstellung(const QString& KoordinatenVon, const QString& KoordinatenBis);

} // namespace korv
