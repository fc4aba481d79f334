/*
 * Builds and runs the deletes that remove a record along with its dependent line rows.
 * KinderLoeschAnweisungen turns the key values in the control records into statements, which
 * MitKindernLoeschen executes before the record's own delete, so that no line row is left pointing
 * at a missing record. The control records must hold the keys of the row that is current in the
 * dataset, as the two deletes find their record independently.
 */
#include "database/datenfenster/Datensatzloeschen.h"

#include "core/Datenfelder.h"
#include "core/Log.h"
#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/datenfenster/Tabellenabfragen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/sql/SQLeditor.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/data/DbError.h"
#include "platform/data/Transaction.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace korv {

QStringList KinderLoeschAnweisungen(const TDatContRecArray& RecArr, const QString& Tabelle,
                                    const QStringList& Kinder)
{
    QStringList Anweisungen;
    for (const QString& Kind : Kinder) {
        TSQL_Delete d;
        d.AddTable(Kind);
        bool Bedingung = false;
        for (const TDatControlRec& P : RecArr) {
            if (!P.PrimaryKey || !TextGleich(P.Tabelle, Tabelle) || VariantLeer(P.Wert))
                continue;
            for (int n = 1; n <= FeldRecAnzahl; ++n) {
                const TFeldRec& C = FeldRecs[n];
                if (TextGleich(C.Tabelle, Kind) && TextGleich(C.ForeignKeyTo, P.FeldName)) {
                    d.AddWhere(C.FeldName, P.Wert, u"="_s);
                    Bedingung = true;
                }
            }
        }
        // Without a condition the statement would empty the whole line table, so it is dropped.
        if (Bedingung)
            Anweisungen << d.SQLausgeben(nullptr);
    }
    return Anweisungen;
}

TMitKindernLoeschErgebnis MitKindernLoeschen(data::Dataset& Abfrage, const QStringList& KinderAnweisungen)
{
    TMitKindernLoeschErgebnis Ergebnis;
    data::Connection* c = SQLVerbindung();
    if (!c)
        return Ergebnis;
    QString Anweisung;
    try {
        data::Transaction tx(*c);
        for (const QString& a : KinderAnweisungen) {
            Anweisung = a;
            if (a.isEmpty())
                throw data::DbError(u"Die Anweisung konnte nicht gebildet werden."_s);
            SQLAusfuehrenAufFDQs1(a);
        }
        // Anweisung names the statement in progress for the error message; cleared here, it makes
        // a failure of the record's own delete or of the commit report the database's error alone.
        Anweisung.clear();
        Abfrage.deleteRecord();
        tx.commit();
        Ergebnis.Geloescht = true;
        return Ergebnis;
    } catch (const data::DbError& e) {
        Ergebnis.Meldung = Anweisung.isEmpty() ? e.message() : AnweisungsFehlerMeldung(Anweisung, e.message());
    } catch (const std::exception& e) {
        Ergebnis.Meldung = QString::fromUtf8(e.what());
    }
    // The transaction was rolled back: the list shows the stored rows again.
    try {
        // A failed reload is only logged, so Meldung keeps the reason the deletion failed.
        Abfrage.close();
        Abfrage.open();
    } catch (const std::exception& e) {
        LogFehlerSchreiben(u"Liste nach fehlgeschlagenem Löschen nicht neu gelesen: "_s
                               + QString::fromUtf8(e.what()),
                           true);
    }
    return Ergebnis;
}

} // namespace korv
