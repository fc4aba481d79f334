#include "database/queries/BeleglistenAbfragen.h"

#include "core/TextVergleich.h"
#include "database/business/Zustandswechsel.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/sql/BeleglistenSQL.h"
#include "database/sql/SQLAbfragen.h"

using namespace Qt::StringLiterals;

namespace korv {

namespace {

struct TKopf {
    QString Tabelle, Praefix;
};

TKopf Kopf(TBelegArt Art)
{
    return Art == TBelegArt::Auftrag ? TKopf{u"AUFTRAG"_s, u"WSA_"_s} : TKopf{u"ANGEBOT"_s, u"ANG_"_s};
}

} // namespace

void BelegeOhneZustaendigenAbfrage(data::Dataset& FDQ, TBelegArt Art)
{
    const TKopf k = Kopf(Art);
    SQLTextSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, false, true));
}

void BelegeKurzwahlAbfrage(data::Dataset& FDQ, TBelegArt Art, const QString& Taste)
{
    const TKopf k = Kopf(Art);
    const QString Kurzname = MitarbeiterZurKurzwahl(Taste);
    if (TextLeer(Kurzname))
        SQLTextSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, false, false));
    else
        SQLTextSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, true, false), {Kurzname});
}

void AuftraegeMitAufgabeAbfrage(data::Dataset& FDQ)
{
    SQLTextSetzen(FDQ, BeleglistenSQL::MitAufgabe());
}

void AuftraegeNachIDsAbfrage(data::Dataset& FDQ, const QList<qint64>& IDs)
{
    SQLTextSetzen(FDQ, ZustandswechselNeuLadenSQL(IDs));
}

} // namespace korv
