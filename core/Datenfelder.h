// The data dictionary: every table and field of the database, held in memory and built once at
// start-up. It is the only schema the program has; creation and upgrade of the database follow it.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>

namespace korv {

// Type of a field or a setting value. x means "no type": the answer for an undefined field.
enum class Tdatentyp { s, b, si, i, li, dt, r, m, bl, x };

// One field of the database.
struct TFeldRec {
    QString Tabelle;
    QString FeldName;
    bool PrimaryKey = false;
    QString AnzeigeName;
    QString ForeignKeyTo;
    Tdatentyp Datentyp = Tdatentyp::s;
    QString BoolDisplay;
    int Feldlaenge = 0;
    bool AngabeNotwendig = false;
    bool NurZurAnzeige = false;
    bool SucheMoeglich = false;
};

// A renamed table (FeldName and FeldName_Alt empty) or a renamed field of one table
// (Tabelle_Alt empty).
struct TFeldRec_Geaendert {
    QString Tabelle;
    QString FeldName;
    QString Tabelle_Alt;
    QString FeldName_Alt;
};

// Slot 0 always holds the empty entry; slots 1..FeldRecAnzahl hold the fields, the rest stay empty.
// Several lookups walk all slots and rely on the unused ones being empty.
inline constexpr int FeldRecsSlots = 1201;
namespace datenfelder_intern {
// The program's one dictionary. Written only while it is built (TFeldRecErzeuger,
// FeldRecordsErzeugen and the two emptying routines below); everybody else reads it through the
// constant views.
struct TVerzeichnis {
    std::array<TFeldRec, FeldRecsSlots> Speicher;
    int Anzahl = 0;
    QList<TFeldRec_Geaendert> Geaendert;
    // Counted up by every write, so that caches built from the dictionary see a change.
    int Stand = 0;
};
inline TVerzeichnis Verzeichnis;
} // namespace datenfelder_intern
inline const std::array<TFeldRec, FeldRecsSlots>& FeldRecs = datenfelder_intern::Verzeichnis.Speicher;
inline const int& FeldRecAnzahl = datenfelder_intern::Verzeichnis.Anzahl;
inline const QList<TFeldRec_Geaendert>& FeldRecsGeaendert = datenfelder_intern::Verzeichnis.Geaendert;

// Empties every slot, the count and the renames: the state before the dictionary is built, and
// the start of a small dictionary built by hand with TFeldRecErzeuger.
void DatenfelderLeeren();
// Empties the renames only.
void FeldRecsGeaendertLeeren();

// One field as a table of the dictionary writes it, by the names of its properties; a table
// writes only those that differ from these defaults. A display-only field is never written by a
// data window; NurAnzeigeSuchbar makes it display-only and still offered to the search.
struct TFeldAngabe {
    QString FeldName = {};
    QString AnzeigeName = {};
    Tdatentyp Datentyp = Tdatentyp::s;
    QString BoolDisplay = {};
    int Feldlaenge = 0;
    bool PrimaryKey = false;
    QString ForeignKeyTo = {};
    bool AngabeNotwendig = false;
    bool NurAnzeige = false;
    bool NurAnzeigeSuchbar = false;
};

// Appends entries to FeldRecs, each to the current table. The dictionary's table files use it;
// FeldRecordsErzeugen drives it.
class TFeldRecErzeuger {
public:
    void TabelleSetzen(const QString& Tabelle) { m_Tabelle = Tabelle; }
    const QString& Tabelle() const { return m_Tabelle; }

    // A name too long or holding a blank is shown to the user and added all the same. Returns
    // false when the dictionary is full; the entry is then refused, not written.
    bool FeldRecHinzufuegen(const TFeldAngabe& Feld);
    // Makes the table the current one and appends its fields in their order; false when the
    // dictionary could not take them all.
    bool TabelleHinzufuegen(const QString& Tabelle, std::initializer_list<TFeldAngabe> Felder);
    void FeldRecGeaendertHinzufuegen(const QString& Tabelle, const QString& FeldName,
                                     const QString& FeldName_Alt, const QString& Tabelle_Alt);

private:
    QString m_Tabelle;
};

// Empties and fills FeldRecsGeaendert and FeldRecs. Called once at start-up; calling it again
// rebuilds the same dictionary.
void FeldRecordsErzeugen();

// Name under which messages show a table: "Fenster: <window>[, Register:<tab>]" for the tables
// of a data window, the table's own name otherwise.
QString TabellenAnzeigeName(const QString& Tabelle);

// Appends (without clearing) every field whose ForeignKeyTo names the given key field.
void FeldnamenDerTabelle(const QString& KeyFeld, QStringList& Liste);

// How a list shows a field's stored value: a day number as a date, a date-time as date (and
// time), a money amount with two decimals; the others as they are. Calendar dates are whole day
// numbers in integer fields whatever their names end in, so the fields that hold a day or money
// are listed by name beside the dictionary (Datenfelder_Anzeige.cpp), never guessed from a name.
enum class TFeldAnzeige { Wert, Tag, DatumZeit, Geld };
TFeldAnzeige FeldAnzeigeArt(const TFeldRec& Feld);

// Field holding the start day by which finished rows of a table are judged; empty for most tables.
QString StartDatumFeld(const QString& Tabelle);

} // namespace korv
