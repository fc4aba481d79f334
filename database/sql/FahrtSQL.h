// The statements of business trips, deployment-site distances and the trips of rental orders,
// built from dictionary names and run with bound values.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::FahrtSQL {

// (name): the key of the deployment site of that name.
QString EinsatzstelleID();
// (from key, to key): km and minutes of the stored distance.
QString Entfernung();
// The name of the first site marked as head office.
QString Betriebssitz();
// (type, origin key): the smallest trip key of that type and origin.
QString FahrtAusHerkunft();
// (origin key, start day, start place[, start time]): the count of such trips.
QString FahrtDoppelt(bool MitZeit);
// The fields a trip is read with, in select order.
QStringList FahrtFelder();
// (n trip keys): the trips with these keys.
QString FahrtenNachIDs(int Anzahl);
// (short name): the contact key of the employee.
QString MitarbeiterKontakt();
// The fields a trip is written with, in the order of TNeueFahrt's values.
QStringList NeueFahrtFelder();
// (value, moment, user, key): the field of an unbooked trip.
QString FeldSetzen(const QString& Feld);

} // namespace korv::FahrtSQL
