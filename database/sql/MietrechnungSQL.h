// The statements of the rental invoice and of the rental VAT split, built from dictionary names
// and run with bound values.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::MietrechnungSQL {

// The fields the object lines are read with, in select order: the line's own fields, the object's
// name and space, the price line's VAT name.
QStringList ObjektzeilenFelder();
// (order key): the order's object lines with their object and price line, in line order.
QString Objektzeilen();
// (n order keys): the object lines of n orders, each order's lines in line order.
QString ObjektzeilenVonAuftraegen(int Anzahl);
// (n order keys): the head fields of n orders.
QString KoepfeVonAuftraegen(const QStringList& Felder, int Anzahl);

} // namespace korv::MietrechnungSQL
