/*
 * Puts SELECT statements on a window's datasets and, as a separate step, runs them. The table
 * list, the rows of given keys and the criteria search are composed with TSQL_Select, while the
 * quick search gets its finished text from its own builder. A key that arrives as text is first
 * converted to the key field's type and then takes the same path as any other key values.
 * AbfrageNeuOeffnen does the opening and turns an exception into a message; the statement text it
 * is given serves only that message.
 */
#include "database/datenfenster/Tabellenabfragen.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/DatenfelderDatasets.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/Schnellsuche.h"
#include "platform/data/Dataset.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

data::Dataset* AbfrageErzeugen(QObject* Besitzer) { return new data::Dataset(SQLVerbindung(), Besitzer); }

data::Dataset* TabellenAbfrageErzeugen(const QString& Tabelle, QObject* Besitzer)
{
    data::Dataset* q = AbfrageErzeugen(Besitzer);
    // Every way of opening the list (first display, search, filter button, refresh, show by ID)
    // shows the dictionary's captions.
    AnzeigeNamenBeimOeffnenSetzen(q);
    TSQL_Select s;
    s.AddTable(Tabelle);
    s.SQLausgeben(q);
    return q;
}

bool ZeilenNachSchluesselnAbfrage(data::Dataset& Abfrage, const QString& Tabelle,
                                  const QStringList& Felder, const QVariantList& Werte)
{
    // Without a field the loop below would add no condition and the statement would cover the
    // whole table; lists of unequal length would leave a field without its value.
    if (Felder.isEmpty() || Felder.size() != Werte.size())
        return false;
    TSQL_Select s;
    // The keys travel as parameters: the statement's text is the same for every shown record, so
    // the data layer's prepared statement serves again.
    s.WerteBinden = true;
    s.AddTable(Tabelle);
    for (int i = 0; i < Felder.size(); ++i)
        s.AddWhere(Felder[i], Werte[i], u"="_s);
    // The returned statement text is the sign of success: empty means none was built.
    return !s.SQLausgeben(&Abfrage).isEmpty();
}

bool DatensatzMitIdAbfrage(data::Dataset& Abfrage, const QString& Tabelle, const QString& Schluessel)
{
    if (Schluessel.isEmpty())
        return false;
    QString Feld;
    // Feld stays empty when the table has no key field, which ends the call before anything is
    // set.
    PrimKeyFeldDerTabelle(Tabelle, Feld);
    if (Feld.isEmpty())
        return false;
    // The key comes from another window: it travels as a parameter.
    QVariant Wert = Schluessel;
    // Only the integer types are converted: " 42 " becomes 42, "42a" is refused. For any other
    // type the text is bound unchanged, blanks included.
    const Tdatentyp Typ = DatentypZuFeld(Feld);
    if (Typ == Tdatentyp::i || Typ == Tdatentyp::si || Typ == Tdatentyp::li) {
        bool ok = false;
        Wert = TextTrimmen(Schluessel).toLongLong(&ok);
        if (!ok)
            return false; // no row has a key that is no number
    }
    return ZeilenNachSchluesselnAbfrage(Abfrage, Tabelle, {Feld}, {Wert});
}

QString SchnellsucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                            const QString& Tabelle, const QString& Suchtext, bool AuchIntegerFelder,
                            bool MitShift)
{
    QString Anweisung;
    SchnellsucheSQL_ControlRecs(RecArr, Tabelle, Suchtext, QString(), QString(), QString(),
                                AuchIntegerFelder, MitShift, Anweisung);
    // Closed first, so the statement is not exchanged beneath an open result.
    Abfrage.close();
    SQLTextSetzen(Abfrage, Anweisung);
    return Anweisung;
}

QString KriteriensucheAbfrage(data::Dataset& Abfrage, const TDatContRecArray& RecArr,
                              const QString& Tabelle, bool MitShift)
{
    TSQL_Select s;
    s.AddWhere_RecArr(RecArr, Tabelle, MitShift);
    return s.SQLausgeben(&Abfrage);
}

QString AnweisungsFehlerMeldung(const QString& Anweisung, const QString& Fehler)
{
    // The values are passed in the order of the two @@ marks: statement, then error.
    return MeldungMitWerten(u"Die SQL Anweisung:\r\n @@ \r\n verursachte einen Fehler:\r\n@@"_s, Anweisung, Fehler);
}

std::optional<QString> AbfrageNeuOeffnen(data::Dataset& Abfrage, const QString& Anweisung)
{
    try {
        // Closing first makes open run the statement again even on an open dataset; inside the
        // try, an error while closing becomes a message as well.
        Abfrage.close();
        Abfrage.open();
        return std::nullopt;
    } catch (const std::exception& e) {
        // An error of this second close is swallowed, so the message names the first one, which is
        // the cause.
        try {
            Abfrage.close();
        } catch (const std::exception&) {
        }
        return AnweisungsFehlerMeldung(Anweisung, QString::fromUtf8(e.what()));
    }
}

} // namespace korv
