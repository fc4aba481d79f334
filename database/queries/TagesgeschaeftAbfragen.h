// What the daily-business window reads: its first list, its quick search and the cases shown
// again after a bulk change.
#pragma once

#include "database/sql/SQLAbfragen.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace korv::data {
class Dataset;
}

namespace korv {

// The first list: every case that is not "ERLEDIGT" and not of one of the types the shop leaves
// out at first ("Basis_TG_TypenZunaechstNichtZeigen", one a line), in key order.
SQLAnweisung TGListeAnweisung(const QStringList& AusgelasseneTypen);
// The first list with the left-out types of the global settings.
SQLAnweisung TGListeAnweisung();

// One case (shown for another window); nothing when the text is empty or no whole number of 0
// or more.
std::optional<SQLAnweisung> TGVorfallAnweisung(const QString& IDText);
// The cases of one origin: the order's (area "Auftrag") under "Auftrag" or the older "Werkstatt",
// any other under its own area. Nothing unless both texts are set and the key is a whole number
// of 0 or more.
std::optional<SQLAnweisung> TGHerkunftAnweisung(const QString& Herkunft, const QString& HerkunftID);
// The cases of one type in one state (the layout preview shows a "Bestellung" still "angelegt").
SQLAnweisung TGTypZustandAnweisung(const QString& Typ, const QString& Zustand);
// The cases not "ERLEDIGT" without a responsible employee.
SQLAnweisung TGOhneZustaendigenAnweisung();
// The cases not "ERLEDIGT" of the employee whose short-dial key ("F5" … "F12") is Taste; all of
// them when no employee has the key. A database error reaches the caller.
SQLAnweisung TGKurzwahlAnweisung(const QString& Taste);

// The quick search over every text field of the cases, done ones included, in key order; the text
// travels as a parameter. (The window's own search over its bound controls leaves done cases out
// unless Shift is held.)
SQLAnweisung TGSchnellsucheAnweisung(const QString& Suchtext);

// The cases with these keys, shown again after a bulk change, however many there are: up to the
// database's list limit by an exact list of parameters; beyond it by the range of the keys, which
// the query's filter narrows to exactly the keys. The statement stays short: lists of literal keys
// joined by OR grow by some nine characters a key, take seconds to prepare at 100,000 keys and
// are refused by the engine at 300,000. The query must keep that filter on when it is opened.
struct TTGNeuLaden {
    SQLAnweisung Anweisung;
    // Empty when the statement itself selects exactly the keys.
    QSet<qint64> Filter;
};
TTGNeuLaden TGNeuLadenAnweisung(const QList<qint64>& IDs);
// The query opened on the connection of the SQL layer, its filter set and every row fetched. A
// database error reaches the caller.
std::unique_ptr<data::Dataset> TGNeuLaden(const QList<qint64>& IDs);

// Gives a closed list of cases its statement and its filter: with a filter it lists only the rows
// whose key the filter holds, without one every row the statement selects (the filter of an
// earlier list is dropped, so no list but the reload after a bulk change is ever narrowed).
void TGListeSetzen(data::Dataset& Liste, const SQLAnweisung& Anweisung, const QSet<qint64>& Filter = {});

} // namespace korv
