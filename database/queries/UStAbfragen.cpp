#include "database/queries/UStAbfragen.h"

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
    s.AddTable(u"UMSATZSTEUER"_s);
    s.AddWhere(u"UST_Standard"_s, true, u"="_s);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    QList<TUStSatzSchluessel> Saetze;
    for (d->first(); !d->eof(); d->next())
        Saetze.append({d->fieldByName(u"UST_Bezeichnung"_s)->asString(),
                       d->fieldByName(u"UST_Datum_Ab"_s)->value().toLongLong()});
    return Saetze;
}

bool UStSaetzeVorhanden()
{
    return DatensaetzeZaehlen(u"UMSATZSTEUER"_s) > 0;
}

QStringList UStBezeichnungenBis(double Tag)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddTable(u"UMSATZSTEUER"_s);
    s.AddFeld(u"UST_Bezeichnung"_s);
    s.AddWhere(u"UST_Datum_Ab"_s, static_cast<qlonglong>(Tag), u"<="_s);
    s.AddSort(u"UST_Bezeichnung"_s);
    std::unique_ptr<data::Dataset> d = FDQueryErzeugen();
    s.SQLausgeben(d.get());
    d->open();
    QStringList Namen;
    for (d->first(); !d->eof(); d->next())
        if (const QString n = d->fieldByName(u"UST_Bezeichnung"_s)->asString(); !Namen.contains(n))
            Namen << n;
    return Namen;
}

} // namespace korv
