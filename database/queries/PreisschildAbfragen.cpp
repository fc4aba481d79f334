/*
 * Each function builds a SELECT from field names alone, opens it on a new dataset and copies the
 * result out, so that nothing handed back depends on the dataset after the return. The two lookups
 * with conditions bind their values; the list has none to bind.
 */
#include "database/queries/PreisschildAbfragen.h"

#include "core/Feldnamen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

QList<QStringList> AuswahlWerteLesen(const QString& Bereich, const QString& Bezeichnung, const QString& Version)
{
    TSQL_Select s;
    s.AddFeld(Bereich);
    s.AddFeld(Bezeichnung);
    s.AddFeld(Version);
    s.AddSort(Bereich, Bezeichnung);
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    s.SQLausgeben(Q.get());
    Q->open();
    QList<QStringList> Zeilen;
    for (; !Q->eof(); Q->next())
        Zeilen << QStringList{Q->fieldByName(Bereich)->asString(), Q->fieldByName(Bezeichnung)->asString(),
                              Q->fieldByName(Version)->asString()};
    return Zeilen;
}

std::optional<int> AuswahlSchluesselLesen(const QString& Key, const QString& Bereich, const QString& Bezeichnung,
                                          const QString& Version, const QString& BereichWert,
                                          const QString& BezeichnungWert, std::optional<int> VersionWert)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddFeld(Key);
    s.AddWhere(Bereich, BereichWert, u"="_s);
    s.AddWhere(Bezeichnung, BezeichnungWert, u"="_s);
    // Without a version the condition is left out, so several versions may match and the first row
    // delivered gives the key.
    if (VersionWert)
        s.AddWhere(Version, *VersionWert, u"="_s);
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    s.SQLausgeben(Q.get());
    Q->open();
    if (Q->eof())
        return std::nullopt;
    return Q->fieldByName(Key)->asInteger();
}

bool PreisschildNameVorhanden(const QString& Name, std::optional<int> Ausser)
{
    TSQL_Select s;
    s.WerteBinden = true;
    s.AddFeld(feld::PS_ID);
    s.AddWhere(feld::PS_Name, Name, u"="_s);
    // Leaving out the design's own key lets it keep its name: if only design 7 holds the name,
    // Ausser 7 gives false, and no Ausser gives true.
    if (Ausser)
        s.AddWhere(feld::PS_ID, *Ausser, u"<>"_s);
    std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
    s.SQLausgeben(Q.get());
    Q->open();
    return !Q->eof();
}

} // namespace korv
