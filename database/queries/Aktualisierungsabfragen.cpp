/*
 * Supports the refresh of a list after a change at another workstation.
 * NeuesteFremdeAenderungLesen fetches the newest foreign mark as a number, ZeileMerken notes the
 * key of the current row, and SucheWiederholen closes and reopens the list and looks for that key.
 * ZeileMerken has to run first, because reopening loses the position.
 */
#include "database/queries/Aktualisierungsabfragen.h"

#include "core/Feldnamen.h"
#include "database/connection/DatConn.h"
#include "database/datenfenster/Nachbartabellen.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

double NeuesteFremdeAenderungLesen(const QString& Fenstername, const QString& Arbeitsplatz)
{
    data::Connection* c = FDatConn ? FDatConn->FDConn : nullptr;
    if (!c)
        return 0;
    TSQL_Select s;
    s.AddTable(korv::tabelle::CONFIGLASTCHANGE);
    s.AddFeld(korv::feld::CLC_TimeStamp);
    s.Aufgabe_MaxWertErmitteln();
    s.AddWhere(korv::feld::CLC_Fenster, Fenstername, u"="_s);
    s.AddWhere(korv::feld::CLC_Arbeitsplatz, Arbeitsplatz, u"<>"_s);
    data::Dataset q(c);
    if (s.SQLausgeben(&q).isEmpty())
        return 0;
    q.open();
    if (q.isEmpty())
        return 0;
    q.first();
    const QVariant v = q.field(0)->value();
    // A maximum over no rows arrives as one row holding Null, which gives 0 just like an empty
    // result.
    return v.isNull() ? 0 : v.toDouble();
}

TGemerkteZeile ZeileMerken(const data::Dataset* Liste, const QString& Tabelle)
{
    TGemerkteZeile Zeile;
    PrimKeyFelderDerTabelle(Tabelle, Zeile.Felder);
    while (Zeile.Felder.size() > 3)
        Zeile.Felder.removeLast();
    if (Liste && Liste->isOpen() && !Liste->isEmpty()) {
        for (const QString& f : Zeile.Felder) {
            const data::Field* feld = Liste->findField(f);
            // A missing column adds an empty value, so Werte and Felder stay equally long and
            // match by index.
            Zeile.Werte << (feld ? feld->value() : QVariant());
        }
    }
    return Zeile;
}

void SucheWiederholen(data::Dataset& Liste, const QString& SQL, const TGemerkteZeile& Zeile)
{
    Liste.close();
    Liste.setSql(SQL);
    Liste.open();
    if (!Zeile.Werte.isEmpty() && !ZeileSuchen(Liste, Zeile.Felder, Zeile.Werte))
        Liste.first();
}

} // namespace korv
