// The statements of the availability routines: joins, sub-selects and day arithmetic that the
// builders cannot express, each named after what it reads. Values are rendered as literals.
#pragma once

#include <QString>

namespace korv::VerfuegbarkeitSQL {

// One value of the first row whose key field equals the text exactly.
QString EinWert(const QString& Feld, const QString& KeyFeld, const QString& KeyWert);

// The object: MIO_Gruppe, MIO_Anzahl and its units under repair.
QString Mietobjekt(int MietobjektID);
// The group an object belongs to (bound: the object).
QString ObjektGruppe();
// Holds the row of an object in the caller's transaction (bound: the object).
QString ObjektSperren();
// The stored object and quantity of a rental line (bound: order, line).
QString MietzeileObjektUndAnzahl();
// MIO_ID of the active groups directly inside the group.
QString Untergruppen(int GruppeID);
// MIO_Anzahl and the units under repair of every active member of the group.
QString Gruppenmitglieder(int GruppeID);

// The booked lines of blocking orders that share a day with the period: MIL_Head_ID,
// MIL_Objekt_ID, MIL_Anzahl, the start day, the effective target day, the object's group.
QString Buchungen(int VonTag, int BisTag);
// MIH_Start_Datum_Zahl and MIH_Ziel_Datum_Zahl of the order.
QString Mietzeitraum(int MietauftragID);

// The active, grouped objects that are offered to partners: MIO_ID, MIO_In_GruppeID,
// MIO_Kurztext, MIO_Anzahl, units under repair, the group's MIO_Bezeichnung.
QString GruppierteObjekte();
// MIL_Anzahl, MIO_Kurztext and MIH_Bereich of the lines of blocking orders running on the day.
QString BuchungenAmTag(int Tag);

// FZG_KurzBezeichnung of the vehicles available on the day, self-driving or not.
QString Fahrzeuge(int Tag, bool SelbstFahrend);

// MAB_Kurzname and MAB_VerfuegbarkeitExplizit of the employee.
QString Mitarbeiter(int KontaktID);
// The employee's planning entries in their line order: from day, from time, to day, to time,
// type and state.
QString Zeitplanung(int KontaktID);

} // namespace korv::VerfuegbarkeitSQL
