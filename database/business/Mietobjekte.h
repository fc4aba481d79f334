// The rules of rental objects and groups as functions of values: the one standard object, the
// short name of an object in a group and of a group, a group placed into itself at any depth,
// the shop's own serial numbers and the one extra price line per object and standard tour.
#pragma once

#include "database/business/Regelantwort.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace korv {

// A row of MIETOBJEKT as the rules name it: "ID: " + ID + two blanks + designation.
struct TMietobjektKurz {
    int ID = 0;
    QString Bezeichnung;
};
QString MietobjektNennung(const TMietobjektKurz& o);

// Saving a record with the standard flag set: a new one is refused while any row has the flag,
// a changed one while another row has it. Aktuelles: the first row carrying the flag.
TRegelAntwort StandardobjektPruefen(bool Gesetzt, bool Neu, int EigeneID,
                                    const std::optional<TMietobjektKurz>& Aktuelles);

// The short name of an object inside a group: the group's, when the typed one differs (trimmed,
// without case). Meldung tells the user it was changed; Kurzbezeichnung is what to store.
struct TKurzbezeichnung {
    QString Kurzbezeichnung;
    QString Meldung;
};
TKurzbezeichnung ObjektKurzbezeichnung(const QString& Eingegeben, const QString& Gruppe);

// The short name of a group: not empty, and not that of another group (Andere: a group with
// that short name and another ID, as GruppeMitKurzbezeichnung finds it).
TRegelAntwort GruppenKurzbezeichnungPruefen(const QString& Kurzbezeichnung,
                                            const std::optional<TMietobjektKurz>& Andere);
// The message after a group's short name was written into its direct members.
QString MitgliederAngepasstMeldung(const QStringList& Bezeichnungen);

// One row on the way up through the groups: its own group (none at the top).
struct TGruppenglied {
    TMietobjektKurz Objekt;
    std::optional<int> InGruppe;
};
// Placing the record (ID 0 when new) into the group Gewaehlt is refused when the record's
// designation equals the group's (trimmed, without case), or, for a stored record, when the way
// up from the group meets the record itself or a group met before: a cycle of any depth. Lesen
// gives a row by ID (nothing for an unknown one, which ends the way up).
TRegelAntwort GruppeInSichSelbstEnthalten(const TMietobjektKurz& Datensatz, bool Neu, const TGruppenglied& Gewaehlt,
                                          const std::function<std::optional<TGruppenglied>(int)>& Lesen);

// A serial-number row holding a number: its object and unit.
struct TSeriennummerInhaber {
    int MietobjektID = 0;
    int ZeilenID = 0;
    QString Bezeichnung;
};
// The shop's own serial number is refused when another row holds it; a changed row is not
// measured against itself. An empty number is no number and may repeat.
TRegelAntwort EigeneSeriennummerVergeben(const QString& Nr, bool Neu, int MietobjektID, int ZeilenID,
                                         const QList<TSeriennummerInhaber>& Inhaber);

// The extra price line of an object for a standard tour, on the saving press of a new or
// changed row. GespeichertePL: the price line stored for this object and the chosen tour
// (nothing without such a row); GespeicherteTour: the changed row's stored tour. ListeOeffnen
// asks the window to drop the price-line list down.
struct TZusatzPLAntwort {
    TRegelAntwort Antwort;
    bool ListeOeffnen = false;
};
TZusatzPLAntwort Kombination_ID_Standardtour_OK(const TMietobjektKurz& Objekt, bool Neu, const QString& Tour,
                                                const QString& Preislinie,
                                                const std::optional<QString>& GespeichertePL,
                                                const QString& GespeicherteTour);

// Handing a group's price line for a standard tour to its members needs the tour and the price
// line of the chosen row.
TRegelAntwort TourPreislinieVererbenPruefen(const QString& Tour, const QString& Preislinie);
// What the user is told once it was handed to the members (their designations, in order).
QString TourPreislinieVererbtMeldung(const QString& Preislinie, const QStringList& Mitglieder);

// An entry of the rental order's object list: a group or an object.
struct TMO_Rec {
    QString Bezeichnung;
    int ID = 0;
    bool IstGruppe = false;
};
// A row as the object list reads it; InGruppeID 0 without a group.
struct TObjektlistenZeile {
    int ID = 0;
    QString Bezeichnung;
    int InGruppeID = 0;
};
// The object list of an order line: the groups in the order given (by name), each followed by its
// objects in ascending order of name; objects without a known group come first, or last when
// GruppenloseHinten (then in descending order of name, as the shop has always seen them there).
// Objekte come sorted by name.
QList<TMO_Rec> AuftragsObjektliste(const QList<TObjektlistenZeile>& Gruppen, const QList<TObjektlistenZeile>& Objekte,
                                   bool GruppenloseHinten);

} // namespace korv
