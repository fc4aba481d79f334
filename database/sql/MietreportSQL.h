// The statements of the rental order's printouts: the customer block of the contract, the heads
// and lines of the packing list over blocks of listed orders, and the objects of the blank form.
// The columns come in the order named.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::MietreportSQL {

// The order's key, then the customer and deposit fields the contract prints.
QStringList VertragskopfFelder();
// MIH_ID, MIH_Fahrer, MIH_Fahrzeug_Zug, MIH_Fahrzeug_Trailer, MIH_Bereich of the orders whose key
// lies in a range (? first key, ? last key).
QString PacklistenKoepfe();
// MIL_Head_ID, MIO_Bezeichnung of the line's object (Null for a missing object), MIL_Anzahl,
// MIL_Anzahl_nicht_verwendet of the lines of the orders whose key lies in a range (? first key,
// ? last key), in no order.
QString PacklistenZeilen();
// The head fields the lists sum (the key first) of the orders whose key lies in a range (? first
// key, ? last key).
QStringList ListenkopfFelder();
QString ListenKoepfe();
// MIO_ID, MIO_Bezeichnung, MIO_Preislinie of the objects marked for the blank contract, by key.
QString BlankoObjekte();

} // namespace korv::MietreportSQL
