/*
 * Connects the lookup windows with the statement builders: the three lookups share Setzen, which
 * lets a builder fill a statement and puts it on the dataset, and the remaining functions handle
 * the chosen or cancelled answer.
 */
#include "database/queries/LookupAbfragen.h"

#include "core/TextVergleich.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"

#include <functional>

namespace korv {

namespace {

QString Setzen(data::Dataset& Abfrage, const std::function<void(TSQL_Select&)>& Bilden)
{
    TSQL_Select S;
    // Switched on before Bilden runs, so that the values a builder adds become parameters.
    S.WerteBinden = true;
    Bilden(S);
    return S.SQLausgeben(&Abfrage);
}

} // namespace

QString xFelderLookupAbfrage(data::Dataset& Abfrage, const TxFelderLookupParameter& P,
                             const QString& GetippterText)
{
    return Setzen(Abfrage, [&](TSQL_Select& S) { xFelderLookupSQL(S, P, GetippterText); });
}

QString xFelderLookupOderAbfrage(data::Dataset& Abfrage, const TxFelderLookupOderParameter& P)
{
    return Setzen(Abfrage, [&](TSQL_Select& S) { xFelderLookupOderSQL(S, P); });
}

QString LookupDialogAbfrage(data::Dataset& Abfrage, const TLookupDialogParameter& P)
{
    return Setzen(Abfrage, [&](TSQL_Select& S) { LookupDialogSQL(S, P); });
}

void LookupAnweisungSetzen(data::Dataset& Abfrage, const SQLAnweisung& Anweisung)
{
    SQLTextSetzen(Abfrage, Anweisung);
}

QString LookupAnzeigeLesen(const QString& ErgebnisFeld, const QString& KeyFeld, const QVariant& Key)
{
    QVariant Anzeige;
    // Without a matching row Anzeige stays an empty variant, which turns into an empty text.
    WertAusTabelleLesen_Var1(ErgebnisFeld, KeyFeld, Key, Anzeige);
    return Anzeige.toString();
}

QString LookupSpalte(const QString& LookupFeld) { return FeldOhneTabellenpraefix(TextTrimmen(LookupFeld)); }

// Callers recognise this answer with IstDatenbankNull; comparing texts would not tell it from an
// empty choice.
QVariant LookupAbgebrochenWert() { return SQLNull(); }

bool IstDatenbankNull(const QVariant& Wert) { return IstSQLNull(Wert); }

} // namespace korv
