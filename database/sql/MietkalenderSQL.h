// The statements of the availability calendar: the shown groups and objects, and the booked lines
// of a range of days. Values are rendered as literals through the one renderer.
#pragma once

#include <QString>

namespace korv::MietkalenderSQL {

// MIO_ID, MIO_In_GruppeID, MIO_Bezeichnung, MIO_Kurztext of the shown groups (active, not marked
// "Verfügbare Menge nicht senden/zeigen"), by short name.
QString Gruppen();
// MIO_ID, MIO_In_GruppeID, MIO_Bezeichnung, MIO_Kurztext, MIO_Anzahl of the shown objects, by
// designation.
QString Objekte();
// MOS_MIO_ID and the number of its serial numbers under repair and not inactive, for every object
// that has one: read once beside the objects, instead of a count looked up per object.
QString Reparaturen();
// MIH_ID, start day, effective end day, MIL_Objekt_ID, MIL_Anzahl of the lines of orders that
// share a day with Von..Bis; cancelled orders occupy nothing. A condition on the count is left to
// the caller: the optimizer would walk the count's index through every line.
QString Buchungen(int Von, int Bis);

// The order's tour type, customer, start, end, task and remark for a cell's memo.
QString Auftrag(int MietauftragID);
// MIL_Anzahl, the object's MIO_Bezeichnung and MIL_Bemerkung of the order's lines in line order.
QString AuftragZeilen(int MietauftragID);

} // namespace korv::MietkalenderSQL
