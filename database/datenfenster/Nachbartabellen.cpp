/*
 * Picks the head among a set of tables from the key references in the data dictionary, and finds a
 * row in a dataset by the values of its fields, fetching further rows only as needed.
 */
#include "database/datenfenster/Nachbartabellen.h"

#include "core/Datenfelder.h"
#include "core/TextListen.h"
#include "core/TextVergleich.h"
#include "database/sql/Datenfeldabfragen.h"
#include "platform/data/Dataset.h"

namespace korv {

// The last table that refers to no other listed table wins: of two unrelated tables index 1 is
// returned. An empty list, or tables that all refer to one another, give -1.
int KopfTabelleIndex(const QStringList& Tabellen)
{
    QStringList schluessel;
    for (const QString& t : Tabellen) {
        QStringList k;
        PrimKeyFelderDerTabelle(t, k);
        schluessel += k;
    }
    int kopf = -1;
    for (int i = 0; i < Tabellen.size(); ++i) {
        QStringList eigene;
        PrimKeyFelderDerTabelle(Tabellen[i], eigene);
        bool verweist = false;
        for (const TFeldRec& r : FeldRecs) {
            if (r.ForeignKeyTo.isEmpty() || !TextGleich(r.Tabelle, Tabellen[i]))
                continue;
            // A reference to a key field the table itself has does not count, so tables sharing a
            // key name do not rule each other out.
            if (!TextGleichInListe(r.ForeignKeyTo, eigene) && TextGleichInListe(r.ForeignKeyTo, schluessel)) {
                verweist = true;
                break;
            }
        }
        if (!verweist)
            kopf = i;
    }
    return kopf;
}

bool ZeileSuchen(data::Dataset& Daten, const QStringList& Felder, const QVariantList& Werte)
{
    if (!Daten.isOpen() || Felder.isEmpty() || Felder.size() != Werte.size())
        return false;
    QList<int> spalten;
    for (const QString& f : Felder) {
        data::Field* feld = Daten.findField(f);
        if (!feld)
            return false;
        for (int i = 0; i < Daten.fieldCount(); ++i)
            if (Daten.field(i) == feld)
                spalten << i;
    }
    // Values are compared as text, case-sensitively, so a number matches its string form.
    QStringList gesucht;
    for (const QVariant& w : Werte)
        gesucht << w.toString();
    // The rows fetched so far first; further blocks only while the row is not among them.
    int zeile = 0;
    // zeile keeps its value across blocks, so no row is compared twice.
    do {
        for (; zeile < Daten.recordCount(); ++zeile) {
            bool passt = true;
            for (int k = 0; k < spalten.size() && passt; ++k)
                passt = Daten.value(zeile, spalten[k]).toString() == gesucht[k];
            // zeile counts from 0, moveTo from 1.
            if (passt)
                return Daten.moveTo(zeile + 1);
        }
    } while (Daten.fetchMore());
    return false;
}

} // namespace korv
