// What the rental-object rules read and write: the standard object, the short names of groups and
// their members, the way up through the groups, the holders of a serial number, the extra price
// line of an object and tour, an object's designation, and the searches over serial numbers.
#pragma once

#include "database/business/Mietobjekte.h"

#include <QVariant>
#include <QVariantList>

namespace korv {

std::optional<TMietobjektKurz> StandardobjektLesen();
// The standard-object check of a record against the stored rows.
TRegelAntwort StandardobjektErlaubt(bool Gesetzt, bool Neu, int EigeneID);

// A group with this short name and another key (the first by key).
std::optional<TMietobjektKurz> GruppeMitKurzbezeichnung(const QString& Kurzbezeichnung, int OhneID);

// The record's values that the short-name rule looks at.
struct TMietobjektEingabe {
    int ID = 0; // 0: a new record
    QString Bezeichnung;
    QString Kurzbezeichnung;
    bool Gruppe = false;
    std::optional<int> InGruppe;
};
// The short name on the saving press: an object in a group takes the group's; a group's must be
// given and not another group's (a new group is not compared); a group's short name is written
// into its direct object members (not those of sub-groups). Ok false stops the save.
struct TKurzbezeichnungsAbgleich {
    bool Ok = true;
    QString Kurzbezeichnung; // what the record is saved with
    QString Meldung;         // shown whether or not the save goes on
};
TKurzbezeichnungsAbgleich KurzbezeichnungSynchronisieren(const TMietobjektEingabe& e);

// One row by key, with its own group; nothing for an unknown key.
std::optional<TGruppenglied> GruppengliedLesen(int ID);
// Whether placing the record into its chosen group would put it into itself at any depth.
TRegelAntwort MIO_GruppeInSichSelbstEnthalten(const TMietobjektEingabe& e);

// The serial-number rows holding the shop's own number.
QList<TSeriennummerInhaber> SeriennummerInhaberLesen(const QString& Nr);
TRegelAntwort EigeneSeriennummerVergeben(const QString& Nr, bool Neu, int MietobjektID, int ZeilenID);

// The price line stored for an object and tour; nothing without such a row.
std::optional<QString> ZusatzPLLesen(int MietobjektID, const QString& Tour);

// Gives every direct member of the group (objects and sub-groups) the price line for the tour,
// overwriting what they had; with KeinLogistik their rows charge no logistics amount either (a
// cleared flag is not passed on). The members' designations, by key.
QStringList TourPreislinieVererben(int GruppeID, const QString& Tour, const QString& Preislinie, bool KeinLogistik);

// The designation of the row with that key; empty for an empty value or no row.
QString MietobjektBezeichnungNachID(const QVariant& ID);

// The rental order's object list (AuftragsObjektliste) with "Basis_MIA_GruppenloseObjekteHinten".
QList<TMO_Rec> AuftragsObjektlisteLesen();

// The searches of the objects by their serial numbers.
enum class TMietobjektSuche { AbgelaufeneTermine, TermineNaechsteTage, Merkmal, Reparieren, Reparaturen, Seriennummer };
// The statement for the objects' list and its values, or Meldung when the typed text does not
// fit (days that are no whole number). Heute: today's day number.
struct TMietobjektAbfrage {
    QString SQL;
    QVariantList Parameter;
    QString Meldung;
};
TMietobjektAbfrage MietobjektSucheErstellen(TMietobjektSuche Art, const QString& Eingabe, int Heute);
// The keys of the objects the statement finds, in order.
QList<int> MietobjektIDsSuchen(const TMietobjektAbfrage& a);

} // namespace korv
