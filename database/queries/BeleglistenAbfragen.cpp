/*
 * Picks the statement for each ready-made list of orders or quotes and puts it on the window's
 * dataset without opening it. The lists go through one helper that first drops the row filter a
 * former reload may have left, so that a new list does not start out narrowed. The reload by keys
 * sets a filter again afterwards, when there are more keys than one list of keys may hold.
 */
#include "database/queries/BeleglistenAbfragen.h"

#include "core/Feldnamen.h"
#include "core/TextVergleich.h"
#include "database/business/Zustandswechsel.h"
#include "database/queries/KontaktAbfragen.h"
#include "database/sql/BeleglistenSQL.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/TagesgeschaeftSQL.h"
#include "platform/data/Dataset.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv {

namespace {

struct TKopf {
    QString Tabelle, Praefix;
};

TKopf Kopf(TBelegArt Art)
{
    return Art == TBelegArt::Auftrag ? TKopf{tabelle::AUFTRAG, u"WSA_"_s} : TKopf{tabelle::ANGEBOT, u"ANG_"_s};
}

// A statement of the lists, the reload's filter dropped.
void ListeSetzen(data::Dataset& FDQ, const QString& SQL, const QVariantList& Parameter = {})
{
    FDQ.setFilter({});
    FDQ.setFiltered(false);
    SQLTextSetzen(FDQ, SQL, Parameter);
}

} // namespace

void BelegeOhneZustaendigenAbfrage(data::Dataset& FDQ, TBelegArt Art)
{
    const TKopf k = Kopf(Art);
    ListeSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, false, true));
}

void BelegeKurzwahlAbfrage(data::Dataset& FDQ, TBelegArt Art, const QString& Taste)
{
    const TKopf k = Kopf(Art);
    const QString Kurzname = MitarbeiterZurKurzwahl(Taste);
    if (TextLeer(Kurzname))
        ListeSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, false, false));
    else
        ListeSetzen(FDQ, BeleglistenSQL::Offene(k.Tabelle, k.Praefix, true, false), {Kurzname});
}

void AuftraegeMitAufgabeAbfrage(data::Dataset& FDQ)
{
    ListeSetzen(FDQ, BeleglistenSQL::MitAufgabe());
}

void AuftraegeNachIDsAbfrage(data::Dataset& FDQ, const QList<qint64>& IDs)
{
    // An empty list of IDs takes this branch too, so the smallest and largest key below are taken
    // from a list that has elements.
    if (IDs.size() <= TagesgeschaeftSQL::MaxListe) {
        ListeSetzen(FDQ, ZustandswechselNeuLadenSQL(IDs));
        return;
    }
    const auto [Min, Max] = std::minmax_element(IDs.begin(), IDs.end());
    const QString SQL = BeleglistenSQL::AuftraegeImBereich();
    ListeSetzen(FDQ, SQL, {*Min, *Max});
    // The filter holds only while the list shows this statement: any other list the window
    // opens afterwards (a search, a show-by-key) shows all its rows, whoever set its statement.
    FDQ.setFilter([SQL, Schluessel = QSet<qint64>(IDs.begin(), IDs.end())](data::Dataset& d) {
        if (d.sql() != SQL)
            return true;
        // With the keys 3 and 900 the range also brings in the orders between them. Rows whose key
        // is not in the set are hidden, as is a row without a key.
        const data::Field* f = d.findField(feld::WSA_ID);
        return f && !f->isNull() && Schluessel.contains(f->asLargeInt());
    });
    FDQ.setFiltered(true);
}

} // namespace korv
