// Conversions of earlier field layouts around the schema upgrade.
#include "database/schema/Konvertierung.h"

#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/schema/DBupdate.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/SQLeditor.h"
#include "database/sql/WertAbfragen.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"

namespace korv {

using namespace Qt::StringLiterals;

// The list is cleared first, so entries a caller left in it are lost and only this run's values
// remain. An exception thrown by a conversion is not caught here: it ends the run and passes
// through DatenbankBeimStartPruefen before the upgrade begins.
bool DatenAusFrueherenFeldernUmwandeln(TDBwerteAusFrueherenVersionen& DBwerteAusFrueherenVersionen,
                                       const QList<TKonvertierung>& Konvertierungen)
{
    LogZeileSchreiben(u"DatenAusFrueherenFeldernUmwandeln 1"_s, true, 1);
    DBwerteAusFrueherenVersionen.clear();
    bool Ergebnis = false;
    // The call stands left of the || so that each conversion runs even after an earlier one
    // answered true; swapped, the first true would skip the rest. Empty function objects are
    // passed over, as calling one would throw.
    for (const TKonvertierung& k : Konvertierungen)
        if (k)
            Ergebnis = k(DBwerteAusFrueherenVersionen) || Ergebnis;
    LogZeileSchreiben(u"DatenAusFrueherenFeldernUmwandeln 2"_s, true, 1);
    return Ergebnis;
}

bool DatenAusFrueherenFeldernSchreiben(const TDBwerteAusFrueherenVersionen& DBwerteAusFrueherenVersionen)
{
    // The answer of each write is dropped, since failures were already shown there. Two entries
    // for the same field and key are written one after the other, so the later non-empty value
    // stands.
    for (const T_DBwerteAusFrueherenVersionen& e : DBwerteAusFrueherenVersionen)
        SQL_update_1Wert_1Key(e.Feldname, e.NeuerWert, e.IDfeld, e.ID);
    return false;
}

bool SQL_update_1Wert_1Key(const QString& Feld, const QVariant& Wert, const QString& KeyFeld, int KeyWert)
{
    // An empty value leaves the stored one as it is, so a conversion cannot clear a field this
    // way; the false comes without a message.
    if (VariantLeer(Wert))
        return false;
    const QString Tabelle = TabelleZuFeld(Feld);
    // Declared outside the try so that the handlers can show the statement; it is still empty when
    // the failure came before it was built.
    QString SQL;
    try {
        if (Tabelle.isEmpty() || !TextGleich(Tabelle, TabelleZuFeld(KeyFeld)))
            throw data::DbError(u"Die Felder "_s + Feld + u" und "_s + KeyFeld
                                + u" gehören zu keiner gemeinsamen Tabelle der Datenbank."_s);
        // The count picks the statement: with KeyWert 7 and a count of 0, an INSERT sets just the
        // key 7 and the one value, so it fails if the table has another mandatory column without a
        // default.
        const bool Vorhanden = DatensaetzeZaehlen(Tabelle, KeyFeld, QString::number(KeyWert)) > 0;
        FDQs1().close();
        if (Vorhanden) {
            TSQL_Update u;
            u.AddSet(Feld, Wert);
            u.AddWhere(KeyFeld, KeyWert, u"="_s);
            SQL = u.SQLausgeben();
        } else {
            TSQL_Insert n;
            n.AddSet(KeyFeld, KeyWert);
            n.AddSet(Feld, Wert);
            SQL = n.SQLausgeben();
        }
        if (SQL.isEmpty())
            throw data::DbError(u"Die Anweisung ließ sich nicht bilden."_s);
        LogZeileSchreiben(u"SQL_update_1Wert_1Key: "_s + SQL, false, 1);
        std::unique_ptr<data::Dataset> Q = SQLNeueAbfrage();
        SQLTextSetzen(*Q, SQL);
        Q->execute();
        return true;
    } catch (const data::DbError& e) {
        SQLFehlerZeigen(SQL, e.message());
    } catch (const std::exception& e) {
        SQLFehlerZeigen(SQL, QString::fromUtf8(e.what()));
    }
    return false;
}

void DatenbankBeimStartPruefen(QString& Ergebnis, const QList<TKonvertierung>& Konvertierungen,
                               TDBwerteAusFrueherenVersionen* Gesammelt)
{
    LogZeileSchreiben(u"FRahmen.formresize. DB-Version checken..."_s, true, 1);
    // Holds the values when the caller passes no list. With Gesammelt, the caller keeps them even
    // if they are not written below.
    TDBwerteAusFrueherenVersionen Eigene;
    TDBwerteAusFrueherenVersionen& DBwerteAusFrueherenVersionen = Gesammelt ? *Gesammelt : Eigene;
    DatenAusFrueherenFeldernUmwandeln(DBwerteAusFrueherenVersionen, Konvertierungen);
    DatenbankAktualisieren(DBupdateModusProgrammstart, false, Ergebnis);
    // The values are written whether the upgrade ran, succeeded, failed or was not needed, but
    // never into a database newer than the program, a damaged one or one the user left in its
    // earlier layout.
    const bool NichtImAufbauDesProgramms = TextGleich(Ergebnis, u"-1"_s) || Ergebnis == DBupdateDatenbankBeschaedigt
                                           || Ergebnis == DBupdateNichtDurchgefuehrt;
    if (!NichtImAufbauDesProgramms && !DBwerteAusFrueherenVersionen.isEmpty())
        DatenAusFrueherenFeldernSchreiben(DBwerteAusFrueherenVersionen);
}

} // namespace korv
