/*
 * Builds a select over one table from the given field names and returns the from and to values of
 * each row found, with its line number if asked for.
 */
#include "database/queries/ZeitraumAbfragen.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"

using namespace Qt::StringLiterals;

namespace korv {

QList<TZeitraumZeile> ZeitraumZeilenLesen(int KeyWert, const QString& KeyFeld, const QString& ZeilenFeld,
                                          const QString& VonFeld, const QString& BisFeld,
                                          const QString& Bedingung2Feld, const QString& Bedingung2Wert)
{
    QList<TZeitraumZeile> Zeilen;
    if (TextLeer(VonFeld) || TextLeer(BisFeld) || TextLeer(KeyFeld) || KeyWert < 1)
        return Zeilen;
    TSQL_Select Sel;
    // The table comes from the key field alone, so the other fields must belong to it too.
    Sel.AddTable(TabelleZuFeld(KeyFeld));
    Sel.AddWhere(KeyFeld, KeyWert, u"="_s);
    // A condition with only one of its two parts is dropped, which widens the result to all rows
    // of the key.
    if (!TextLeer(Bedingung2Feld) && !TextLeer(Bedingung2Wert))
        Sel.AddWhere(Bedingung2Feld, Bedingung2Wert, u"="_s);
    const QString SQL = Sel.SQLausgeben();
    LogZeileSchreiben(u"DatumsUeberschneidungVorhanden 1  SQL: "_s + SQL, true, 1);
    if (SQL.isEmpty())
        return Zeilen;
    auto q = SQLAbfrageOeffnen(SQL);
    for (; !q->eof(); q->next()) {
        TZeitraumZeile z;
        if (!TextLeer(ZeilenFeld))
            z.Zeile = q->fieldByName(ZeilenFeld)->value();
        z.Von = q->fieldByName(VonFeld)->value();
        z.Bis = q->fieldByName(BisFeld)->value();
        Zeilen << z;
    }
    return Zeilen;
}

} // namespace korv
