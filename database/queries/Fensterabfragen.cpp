#include "database/queries/Fensterabfragen.h"

#include "database/queries/Stammdatenabfragen.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace korv {

int NaechsteBildVersion(const QString& Bereich, const QString& Bezeichnung)
{
    return 1 + MaxWert_AusTabellenFeld(u"Bilder_Version"_s, u"BLD_Bereich"_s, Bereich, u"BLD_Bezeichnung"_s,
                                       Bezeichnung);
}

int NaechsteTextVersion(const QString& Bereich, const QString& Bezeichnung)
{
    return 1 + MaxWert_AusTabellenFeld(u"TXT_Version"_s, u"TXT_Bereich"_s, Bereich, u"TXT_Bezeichnung"_s,
                                       Bezeichnung);
}

data::Dataset* ListeAllerZeilenAnlegen(QObject* Eltern, const QString& Tabelle, const QString& Name)
{
    auto* q = new data::Dataset(SQLVerbindung(), Eltern);
    q->setObjectName(Name);
    AlleZeilenAbfrage(q, Tabelle);
    return q;
}

} // namespace korv
