/*
 * Reads a record's row by its key and later writes changed values into that same row, provided it
 * was not altered meanwhile. AenderungZeileLesen gives the row as a map, which comes back to
 * AenderungEintragen as Stand. There one transaction locks the row, reads it again with the same
 * helpers, compares and writes; a return before the commit leaves the data as it was. A statement
 * text that comes out empty means no row when reading, but an exception when writing.
 */
#include "database/queries/AenderungAbfragen.h"

#include "core/Varianten.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/SQLWerte.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/Field.h"
#include "platform/data/Transaction.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korv {

// One empty key value is enough to refuse the target, because a condition built from it could not
// single out the record.
bool TAenderungZiel::Gueltig() const
{
    if (Tabelle.isEmpty() || Schluessel.isEmpty())
        return false;
    for (const auto& [Feld, Wert] : Schluessel)
        if (VariantLeer(Wert))
            return false;
    return true;
}

namespace {

QString ZeileSQL(const TAenderungZiel& Ziel)
{
    TSQL_Select s;
    s.AddTable(Ziel.Tabelle);
    for (const auto& [Feld, Wert] : Ziel.Schluessel)
        s.AddWhere(Feld, Wert, u"="_s);
    return s.SQLausgeben();
}

std::optional<QVariantMap> ZeileHolen(const QString& SQL)
{
    if (SQL.isEmpty())
        return std::nullopt;
    std::unique_ptr<data::Dataset> q = SQLAbfrageOeffnen(SQL);
    if (q->isEmpty())
        return std::nullopt;
    q->first();
    QVariantMap Zeile;
    // Capitals make the names comparable: the stamp names and the names from Bisher are also
    // turned to capitals before they are compared or looked up.
    for (int i = 0; i < q->fieldCount(); ++i)
        Zeile.insert(q->field(i)->fieldName().toUpper(), q->field(i)->value());
    return Zeile;
}

// Exactly the same stored value: a change of case or of blanks counts.
bool GleichGespeichert(const QVariant& a, const QVariant& b)
{
    // An invalid variant counts as Null, so a column missing from the row read again equals a
    // stored Null and differs from any other value.
    const bool aNull = !a.isValid() || a.isNull();
    const bool bNull = !b.isValid() || b.isNull();
    if (aNull || bNull)
        return aNull == bNull;
    return VariantText(a) == VariantText(b);
}

int Ausfuehren(const QString& SQL)
{
    if (SQL.isEmpty())
        throw std::runtime_error("Die Anweisung konnte nicht gebildet werden.");
    std::unique_ptr<data::Dataset> q = SQLNeueAbfrage();
    SQLTextSetzen(*q, SQL);
    return q->execute();
}

} // namespace

std::optional<QVariantMap> AenderungZeileLesen(const TAenderungZiel& Ziel)
{
    if (!Ziel.Gueltig())
        return std::nullopt;
    return ZeileHolen(ZeileSQL(Ziel));
}

TAenderungErgebnis AenderungEintragen(const TAenderungZiel& Ziel, const QVariantMap& Stand,
                                      const TFeldWerte& Bisher, const TFeldWerte& Werte)
{
    if (!Ziel.Gueltig() || Stand.isEmpty())
        return TAenderungErgebnis::Geloescht;
    data::Connection* Verbindung = SQLVerbindung();
    if (!Verbindung)
        throw std::runtime_error("Keine Verbindung zur Datenbank.");
    data::Transaction Tx(*Verbindung);

    // Setting the key to itself locks the row until the end of the transaction, so no other
    // workstation can change it between the comparison and the write.
    TSQL_Update Sperre;
    for (const auto& [Feld, Wert] : Ziel.Schluessel) {
        Sperre.AddSet(Feld, Wert);
        Sperre.AddWhere(Feld, Wert, u"="_s);
    }
    // The number of touched rows tells whether the key still exists; 0 means that the record is
    // gone.
    if (Ausfuehren(Sperre.SQLausgeben()) == 0)
        return TAenderungErgebnis::Geloescht;

    const std::optional<QVariantMap> Jetzt = ZeileHolen(ZeileSQL(Ziel));
    if (!Jetzt)
        return TAenderungErgebnis::Geloescht;
    const QString StempelDT = FeldnameLastChangeDT(Ziel.Tabelle).toUpper();
    const QString StempelUser = FeldnameLastChangeUser(Ziel.Tabelle).toUpper();
    for (auto it = Stand.cbegin(); it != Stand.cend(); ++it) {
        if (it.key() == StempelDT || it.key() == StempelUser)
            continue;
        if (!GleichGespeichert(it.value(), Jetzt->value(it.key())))
            return TAenderungErgebnis::Geaendert;
    }
    // Stand was compared strictly, Bisher is compared with VariantGleich. Its names may carry a
    // table prefix, which the keys of the row map do not have.
    for (const auto& [Feld, Wert] : Bisher)
        if (!VariantGleich(Wert, Jetzt->value(FeldOhneTabellenpraefix(Feld).toUpper())))
            return TAenderungErgebnis::Geaendert;

    TSQL_Update u;
    for (const auto& [Feld, Wert] : Werte)
        u.AddSet(Feld, VariantLeer(Wert) ? SQLNull() : Wert);
    for (const auto& [Feld, Wert] : Ziel.Schluessel)
        u.AddWhere(Feld, Wert, u"="_s);
    // Anything but exactly one row leaves before commit(), so a key that matched several rows
    // changes none of them.
    if (Ausfuehren(u.SQLausgeben()) != 1)
        return TAenderungErgebnis::Geloescht;
    Tx.commit();
    return TAenderungErgebnis::Eingetragen;
}

} // namespace korv
