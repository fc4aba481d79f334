#include "database/queries/MietstammdatenPreislinienAbfragen.h"

#include "core/Datenfelder.h"
#include "database/sql/WertAbfragen.h"

using namespace Qt::StringLiterals;

namespace korv {

QStringList PreislinienNamensfelder()
{
    QStringList Felder;
    FeldnamenDerTabelle(u"MPL_Text"_s, Felder);
    Felder << u"MIO_Preislinie"_s << u"MZP_PL"_s;
    return Felder;
}

bool PreislinienNameVerwendet(const QString& Name)
{
    return WertInFeldernGespeichert(Name.trimmed(), PreislinienNamensfelder());
}

} // namespace korv
