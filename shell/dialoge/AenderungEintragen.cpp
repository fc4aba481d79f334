/*
 * Works out what the change dialog has to offer and for which record. AenderungZeilenErmitteln
 * pairs handed-over values with control records, and the field of a resulting row then leads
 * AenderungZielErmitteln to the table and key.
 */
#include "shell/dialoge/AenderungEintragen.h"

#include "core/TextVergleich.h"
#include "core/Varianten.h"
#include "database/datenfenster/Feldverzeichnis.h"

using namespace Qt::StringLiterals;

namespace korv {

// A field held by two control records can give two rows, and a handed-over field without a control
// record gives none.
QList<TAenderungZeile> AenderungZeilenErmitteln(const TDatContRecArray& RecArr,
                                                const QList<TTransferRec>& Transfer)
{
    QList<TAenderungZeile> Zeilen;
    for (const TTransferRec& t : Transfer)
        for (const TDatControlRec& r : RecArr)
            if (!r.FeldName.isEmpty() && TextGleich(r.FeldName, t.Feld) && !VariantGleich(r.Wert, t.Wert))
                Zeilen.append({r.FeldName, AnzeigeNameZuFeld(r.FeldName), r.Wert, t.Wert});
    return Zeilen;
}

QString AenderungWertText(const QVariant& Wert) { return VariantText(Wert); }

TAenderungZiel AenderungZielErmitteln(const TDatContRecArray& RecArr, const QString& Feld)
{
    TAenderungZiel Ziel;
    // The first control record of the field decides the table; if it names none, the result stays
    // without table and key.
    for (const TDatControlRec& r : RecArr)
        if (!r.FeldName.isEmpty() && TextGleich(r.FeldName, Feld)) {
            Ziel.Tabelle = r.Tabelle;
            break;
        }
    if (Ziel.Tabelle.isEmpty())
        return Ziel;
    // A key of several fields is collected in the order of the control records.
    for (const TDatControlRec& r : RecArr)
        if (r.PrimaryKey && TextGleich(r.Tabelle, Ziel.Tabelle))
            Ziel.Schluessel.append({r.FeldName, r.Wert});
    return Ziel;
}

} // namespace korv
