/*
 * Answers questions about the stored VAT rates: the lists come from selects with bound values,
 * read row by row so that no match gives an empty list, and the existence check from a record
 * count.
 */
#include "database/queries/UStAbfragen.h"

#include "core/Feldnamen.h"
#include "database/sql/Datensatzwerkzeuge.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

QList<TUStSatzSchluessel> UStStandardSaetze()
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(tabelle::UMSATZSTEUER);
    s.AddWhere(feld::UST_Standard, true, u"="_s);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    QList<TUStSatzSchluessel> Saetze;
    for (d->first(); !d->eof(); d->next())
        Saetze.append({d->fieldByName(feld::UST_Bezeichnung)->asString(),
                       d->fieldByName(feld::UST_Datum_Ab)->value().toLongLong()});
    return Saetze;
}

bool UStSaetzeVorhanden()
{
    return DatensaetzeZaehlen(tabelle::UMSATZSTEUER) > 0;
}

QStringList UStBezeichnungenBis(double Tag)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(tabelle::UMSATZSTEUER);
    s.AddFeld(feld::UST_Bezeichnung);
    // The cast drops the time of day: 45000.75 becomes 45000, and a rate starting on day 45000 is
    // included.
    s.AddWhere(feld::UST_Datum_Ab, static_cast<qlonglong>(Tag), u"<="_s);
    s.AddSort(feld::UST_Bezeichnung);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    QStringList Namen;
    // A name with several start days appears in several rows; the first is kept, which preserves
    // the sort order.
    for (d->first(); !d->eof(); d->next())
        if (const QString n = d->fieldByName(feld::UST_Bezeichnung)->asString(); !Namen.contains(n))
            Namen << n;
    return Namen;
}

} // namespace korv
