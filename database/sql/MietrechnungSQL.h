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
// The fields the VAT split reads of the lines: what pricing and the split need, no texts to show.
QStringList UStZeilenFelder();
// (first key, last key): the VAT split's fields of the object lines of the orders in that range of
// keys, in no order.
QString ObjektzeilenImBereich();
// (first key, last key): the head fields of the orders in that range of keys.
QString KoepfeImBereich(const QStringList& Felder);

} // namespace korv::MietrechnungSQL
