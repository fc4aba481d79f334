// What the objects of rental-order lines read and write: the add-on objects due for a line and
// the writes of add-on lines after a line was saved or deleted, the free quantity of an object in
// an order's period, the serial numbers offered and the short availability texts of listed orders.
#pragma once

#include "database/binding/DatControlRec.h"
#include "database/business/Zusatzobjekte.h"

#include <QList>
#include <optional>
#include <utility>
#include <QString>
#include <QStringList>

namespace korv {

// The add-ons due for the object, walking up its groups (ZusatzobjekteSammeln).
QList<T_SollHinzugefuegtWerden> ZusatzobjekteLesen(int ObjektID);

// After line Zeile of the order was saved or deleted: the add-on lines are updated, inserted or
// deleted by direct statements; the writes made are returned. A database error reaches the caller.
QList<TZusatzAenderung> ZusatzObjektePruefenUndSchreiben(int HeadID, int Zeile);
QList<TZusatzAenderung> ZusatzObjekteLoeschenUndSchreiben(int HeadID, int Zeile);

// The free quantity of the object in the order's period for the requested text; the order's own
// lines are left out while the line is being changed and counted while it is new.
TVerfuegbarkeitsAntwort ObjektVerfuegbarkeitPruefen(int MietauftragID, int ObjektID, const QString& AnzahlText,
                                                    bool ZeileWirdGeaendert, bool VerfuegbarkeitBeachten);

// The guard of a rental line's save while "Verfügbarkeit beachten" is on, run inside the save's
// transaction with the line's values: the object's tree of groups is held (the row of its top
// group), so that saves of lines of objects of one tree on several workstations follow one
// another, and the free quantity is read again with every such save before it committed. A
// quantity beyond it refuses the save (a DbError with the message); not so the quantity the user
// chose to keep for that object when asked (BewusstUeberbucht: object and quantity), since an
// order may be overbooked on purpose, nor a changed line that books no more than it had stored.
void MietzeileVerfuegbarkeitSichern(const TDatContRecArray& Recs, bool ZeileWirdGeaendert,
                                    std::optional<std::pair<int, int>> BewusstUeberbucht);
inline const QString MeldungInzwischenGebucht =
    QStringLiteral("Die gewünschte Menge @@ übersteigt die verfügbare Menge @@: das Objekt wurde inzwischen "
                   "anderweitig gebucht. Bitte verringern Sie die Menge.");

// The key of the object or group of that name; none when no row carries it.
std::optional<int> MietobjektIDNachBezeichnung(const QString& Bezeichnung);
// The price line a line of the object takes: the object's own for the standard tour when one is
// chosen and set, else its default price line; Tour tells which one it was.
QString ObjektPreislinieLesen(int ObjektID, const QString& Standardtour, bool& Tour);

// The serial numbers offered for a line of the object.
QStringList SeriennummernLesen(int ObjektID, bool NurAktiveEintragen);

// One listed order: its start day and the text of its start date (MIH_Start_Datum_Text).
struct TGelisteterAuftrag {
    int StartTag = 0;
    QString StartDatumText;
};
// MIH_Verfuegbarkeit_Kurz of each listed order, in list order; a start day shared by several
// orders is read once.
QStringList ObjektVerfuegbarkeit_inFDQ_eintragen(const QList<TGelisteterAuftrag>& Auftraege);

} // namespace korv
