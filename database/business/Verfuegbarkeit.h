// Availability questions of the rental business: free units of a rental object or group during
// an order, free objects on a day, required properties of articles, employees and drivers,
// vehicles available on a day, and employees available in a period by the working-time plan.
#pragma once

#include <QList>
#include <QString>


namespace korv {

// One entry of the free-objects overview: objects pooled by their short name.
struct TObjektGruppe {
    QString Langbezeichnung;
    QString Kurzbezeichnung;
    QString KindVonGruppe;
    int MengeTotal = 0;
    int MengeBelegt = 0;
    int MengeBelegt_Bereich = 0;
    int MengeNichtVermietbar = 0;
};
using TObjektGruppeArr = QList<TObjektGruppe>;

// Free units of the object (or group, with all its sub-groups) during the order's period: the
// rentable total minus the largest number booked on any one day of the period by orders that
// overlap it (cancelled orders and orders carried out by a partner do not block). 0 without a
// start day (the out quantities are then left alone). With AusserEigenem the asked object's
// line of the order itself does not count.
int MietobjektMengeVerfuegbar(int MietauftragID, int MietobjektID, int& Belegt, int& Gesamt,
                              bool AusserEigenem);

// Inner steps, also for the rental calendar: the rentable total and the group list (the object
// itself and every active sub-group at any depth when it is a group, else empty); the largest
// booking of one day within [StartTag, ZielTag].
int GesamtmengeErmitteln(int MietobjektID, QList<int>& Gruppen);
int BelegteMengeErmitteln(int MietauftragID, int MietobjektID, int StartTag, int ZielTag,
                          const QList<int>& Gruppen, bool AusserEigenem);

// Free objects on the day as "name|total|booked|not rentable," per short name; "---" without
// objects.
void VerfuegbareVerleihObjekte_Text(int Tag, QString& Text, bool LangeNamen, const QString& Bereich);
// The pooled entries of that day (for the calendar and the tests).
TObjektGruppeArr ObjektGruppenAmTag(int Tag, const QString& Bereich);

bool ArtikelHatEigenschaften(const QString& Eigenschaft, int ArtikelID);
bool MitarbeiterHatEigenschaft(const QString& Eigenschaft, const QString& Kurzname);
// True when the trailer requires no property or the driver has it; else, with the flag, a warning.
bool FahrerDarfTrailerFahren(const QString& Fahrer, const QString& Trailer, bool MitMeldung);
// The short names of the vehicles available on the day, self-driving or not.
QStringList VerfuegbareFahrzeuge(bool SelbstFahrend, double Datum);

// Whether the employee is available from Start to Ende by the working-time plan; a holiday, sick
// or unavailable entry that overlaps is appended to Text (with Praefix ": " in front when given).
bool MitarbeiterVerfuegbarkeitText(int KontaktID, QString& Text, const QString& Praefix, double Start,
                                   double Ende);
// Whether the employee may be assigned to the period; asks when the plan reports a conflict.
bool MitarbeiterVerfuegbarPruefen(const QString& Kurzname, int StartTag, const QString& StartZeit,
                                  int EndTag, const QString& EndZeit);

} // namespace korv
