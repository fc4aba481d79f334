/*
 * Looks a trimmed name up in a list of fields, built from the dictionary's links to one field plus
 * two fields that are added by hand.
 */
#include "database/queries/MietstammdatenPreislinienAbfragen.h"

#include "core/Datenfelder.h"
#include "core/Feldnamen.h"
#include "database/sql/WertAbfragen.h"

using namespace Qt::StringLiterals;

namespace korv {

QStringList PreislinienNamensfelder()
{
    QStringList Felder;
    FeldnamenDerTabelle(feld::MPL_Text, Felder);
    Felder << feld::MIO_Preislinie << feld::MZP_PL;
    return Felder;
}

bool PreislinienNameVerwendet(const QString& Name)
{
    return WertInFeldernGespeichert(Name.trimmed(), PreislinienNamensfelder());
}

} // namespace korv
