// Writing the record of a data window: numbering new keys, stamping the audit fields, inserting
// and updating through the window's dataset, the change mark for the other workstations, and the
// two save sequences of the shared record actions. Nothing here shows anything: a save answers
// what happened, and the window shows it.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace korv::data {
class Dataset;
} // namespace korv::data

namespace korv {

// Called between numbering the keys of a new record and inserting it, by the window saves and by
// the document conversions before each row they insert (tests put a second workstation's writer
// or a failing write there); unset in the program.
inline std::function<void()> NachSchluesselVergabeHook;

// Called where a write that must stay unique across workstations has made its check and not yet
// written (an imported record's duplicate test, a material line's look-up for its case, a rental
// line's free quantity): tests let several workstations meet there; unset in the program.
inline std::function<void()> NachPruefungVorSchreibenHook;

// What a window adds to the save of a new record of one of its tables: values that must be drawn
// in the very transaction that inserts the row (a document number the customer sees), so that a
// save that fails or is never made takes nothing away for good.
struct TNeuerDatensatzSchritt {
    // Before the save transaction begins: work the database allows only outside one (making a
    // table). An exception refuses the save with its text.
    std::function<void()> Vorbereiten;
    // Inside the save transaction, after the keys are numbered and right before the insert: fills
    // values into the record. An exception refuses the save with its text; when the row is not
    // written, the record is given back as it was before this step.
    std::function<void(TDatContRecArray&)> VorDemEinfuegen;
    // The fields the step fills: a copy of a record starts without their values.
    QStringList Felder;
};

// What a window adds to the save of a changed record of one of its tables: a check that must
// hold in the very transaction that writes the row (a rental object's free quantity, read again
// with the object held), so that no other workstation's write can come between the check and the
// row. An exception refuses the save with its text; nothing is written then.
using TAenderungsSchritt = std::function<void(const TDatContRecArray&)>;

// What a save answered.
struct TSpeicherErgebnis {
    enum class Art {
        Gespeichert,   // the row is written; the record's values are unmarked
        AngabenFehlen, // refused before writing: required values are missing
        Abgelehnt,     // the database refused the row; the record keeps every typed value
    };
    Art Ergebnis = Art::Abgelehnt;
    bool Gespeichert() const { return Ergebnis == Art::Gespeichert; }

    // The text to show for a refusal: "Es fehlen notwendige Angaben:" with the captions, or why
    // the database refused the row.
    QString Meldung;
    // Missing values: their captions (each ended by "\r\n"), their fields in the record's order,
    // the first of them and the control bound to it; Modus 0 for a new, 1 for a changed record.
    QString FehlendeAngaben;
    QStringList FehlendeFelder;
    QString ErstesFeld;
    QString ErstesCtrl;
    int Modus = 0;
    // Program faults met on the way (more filled keys than a key can take), to be shown as well.
    QStringList Hinweise;
    // The text for status panel 3 after a refused write.
    QString Statuszeile;
    // The key of the saved row (the last key field of its table); invalid when nothing was saved.
    QVariant Schluessel;
};

// Record I/O.
// Numbers the table's empty integer keys of a new record; the text of a program fault met
// ("Programmfehler: Zu viele gefüllte PrimKey-Felder"), else empty.
QString PrimKeyWerteVergeben(TDatContRecArray& Recs, const QString& Tabelle);
void AenderungsStempelEintragen(TDatContRecArray& Recs, const QString& Tabelle,
                                const QString& UserFeld, const QString& DTFeld);
// Writes the table's bindings into the dataset's current row (an empty value as Null); a failure
// gives false with its reason, and returns the row to browsing.
bool ControlRecsInDatensatzSchreiben(const TDatContRecArray& Recs, data::Dataset* Daten,
                                     const QString& Tabelle, QString* Meldung = nullptr);
// The change mark of the window: workstation and moment in CONFIGLASTCHANGE. Another
// workstation's mark written at the same moment is waited for and written over; any other
// database error reaches the caller. Nothing is shown.
void LastChangeEintragen(const QString& Fenster, const QString& Arbeitsplatz);
// The change mark of the window for this workstation after a row was saved or deleted; a database
// error is logged, not raised, since the row's own write stands.
void AenderungsmarkeSetzen(const QString& Fenster);

// The key of the dataset's current row as a window that asked for a new record is answered: the
// last field of the query that is a primary key; invalid without a dataset or a row.
QVariant NeuerSchluessel(const data::Dataset* q);

// The save sequences of the shared record actions (second press of "Neu" resp. "Ändern") on the
// record of the window named Fenster. Saved: the values are unmarked, the dataset stands on the
// saved row, the change mark is written, and a window that asked for this table's new record
// (TransferAntwort) is answered with the new key. Refused for missing values or by the database:
// nothing is written, the typed values stay in the record, still marked, and no key is handed
// out (keys numbered for the try are emptied again). A new key that another workstation took
// between reading and writing is numbered again (up to three tries). KopfTabelle names the head
// table whose keys a line takes. With a Schritt the row is inserted in a transaction of its own
// in which the step fills its values first; it commits with the row or not at all. A changed row
// with a Schritt is written in a transaction of its own that the step's check opens.
TSpeicherErgebnis NeuSpeichern(TDatContRecArray& Recs, const QString& Tabelle,
                               data::Dataset* Query, const QString& KopfTabelle,
                               const QString& Fenster, const TNeuerDatensatzSchritt& Schritt = {});
TSpeicherErgebnis AenderungSpeichern(TDatContRecArray& Recs, const QString& Tabelle,
                                     data::Dataset* Query, const QString& Fenster,
                                     const TAenderungsSchritt& Schritt = {});

} // namespace korv
