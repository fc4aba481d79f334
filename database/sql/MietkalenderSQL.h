// The statements of the availability calendar: the shown groups and objects, and the booked lines
// of a range of days. Values are rendered as literals through the one renderer.
#pragma once

#include <QString>

namespace korv::MietkalenderSQL {

// MIO_ID, MIO_In_GruppeID, MIO_Bezeichnung, MIO_Kurztext of the shown groups (active, not marked
// "Verfügbare Menge nicht senden/zeigen"), by short name.
QString Gruppen();
// MIO_ID, MIO_In_GruppeID, MIO_Bezeichnung, MIO_Kurztext, MIO_Anzahl and the serial numbers under
// repair and not inactive, of the shown objects, by designation.
QString Objekte();
// MIH_ID, start day, effective end day, MIL_Objekt_ID, MIL_Anzahl of the lines with a count of
// orders that share a day with Von..Bis; cancelled orders occupy nothing.
QString Buchungen(int Von, int Bis);

} // namespace korv::MietkalenderSQL
