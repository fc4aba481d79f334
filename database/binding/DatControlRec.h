// The binding of one edit control of a data window to a table field, without the control: the
// window's in-memory copy of the record being edited, which saving, searches, the quick search
// and deletions read; the register of computed display fields; and the routines that read and mark
// their values. Binding real controls to it is controls/binding.
#pragma once

#include "core/Controltyp.h"
#include "core/Datenfelder.h"
#include "core/ShellDienste.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

struct TDatControlRec {
    QString Tabelle;
    QString FeldName;
    QString Lookup_Tabelle;
    QString Lookup_FeldKey;
    QString Lookup_FeldResult;
    bool PrimaryKey = false;
    QString AnzeigeName;
    QString ForeignKeyTo;
    Tdatentyp Datentyp = Tdatentyp::s;
    QString BoolDisplay;
    bool AngabeNotwendig = false;
    QString EditCtrl;
    TControltyp Controltyp = TControltyp::ct_nix;
    QVariant Wert;     // unassigned, Null, or a text, number, Boolean or day number
    QVariant Wert_Max; // end of a range; with Wert the bounds of a range search
    bool WertGeaendert = false;
    bool NurZurAnzeige = false;
    bool SucheMoeglich = false;
};

// Slot 0 exists and stays empty; the bindings occupy slots 1 to Control_Count. Every routine
// walks the whole array, so the empty slot 0 must match nothing.
using TDatContRecArray = QList<TDatControlRec>;

// What a data window's search values were, for printed lists: one line per filtered field
// ("caption:") and, line for line, its value.
struct TSuchFilter {
    QString FilterFelder;
    QString FilterWerte;
};

// One computed field of a window's query shown in one control.
struct TIntCalcRec {
    QString Tabelle;
    QString FeldName;
    QString AnzeigeName;
    QString Controlname;
    bool IsCurrency = false;
    bool DarfEnabledWerden = false;
};
using TIntCalcRecArr = QList<TIntCalcRec>;

// Value access. "Exact" lookups compare case-sensitively, the others with TextGleich.
void ControlRecWert(const TDatContRecArray& Recs, const QString& FeldName, bool LeerAlsText,
                    QVariant& Wert);
void ControlRecWertText(const TDatContRecArray& Recs, const QString& FeldName, QString& Text);
bool ControlRecWertSetzen(TDatContRecArray& Recs, const QString& FeldName, const QVariant& Wert,
                          bool Geaendert);
bool ControlRecWertLeeren(TDatContRecArray& Recs, const QString& FeldName);
void ControlRecGeaendertSetzen(TDatContRecArray& Recs, const QString& FeldName, bool Geaendert);
bool FeldGeaendert(const TDatContRecArray& Recs, const QString& FeldName);
bool CheckBoxGeaendert(const TDatContRecArray& Recs, const QObject* CheckBox);
bool FeldWertVorhanden(const TDatContRecArray& Recs, const QString& FeldName);
void AngabeNotwendigSetzen(TDatContRecArray& Recs, const QString& FeldName, bool Notwendig);
void ControlRecEditCtrl(const TDatContRecArray& Recs, const QString& FeldName, QString& Ctrl);
void ControlRecFeldZuCtrl(const TDatContRecArray& Recs, const QString& Ctrl, QString& FeldName);
void ControlRecZuFeld(const TDatContRecArray& Recs, const QString& FeldName, TDatControlRec& Rec);
void ControlRecZuCtrl(const TDatContRecArray& Recs, const QString& Ctrl, TDatControlRec& Rec);
// Unmarks the bindings of the table (lower-cased comparison), of all tables for an empty name.
void GeaendertZuruecksetzen(TDatContRecArray& Recs, const QString& Tabelle);

// Clears the table's values; with the copy flag only its own keys, and marks the kept values
// changed so that they are saved with the new record.
void ControlRecWerteLeeren(TDatContRecArray& Recs, const QString& Tabelle, bool Kopie);
TDatContRecArray ControlRecsKopieren(const TDatContRecArray& Recs, const QString& Tabelle);


// Whether the binding's value counts as missing in a new (mode 0) or changed (mode 1) record: an
// empty key always in a changed record and in a new one only when required (new keys are
// numbered when saving), any other field when it is required and empty.
bool IstFehlend(const TDatControlRec& Rec, int Modus);
// The required values missing in a new (mode 0) or changed (mode 1) record of the table: their
// captions, each ended by "\r\n", and the control of the first.
void FehlendeAngabenErmitteln(const TDatContRecArray& Recs, const QString& Tabelle, int Modus,
                              QString& ErstesCtrl, QString& Liste);
// Unsaved changes of the table (any table for an empty name) in the edit states AQ_Neu and
// AQ_Aendern; the first changed caption goes into status panel 3.
bool AenderungVorhanden(const TDatContRecArray& Recs, TActionQuelle AQ, const QString& Tabelle,
                        const QString& Ausgenommen1 = {}, const QString& Ausgenommen2 = {});
// The current search values as captions and values, line for line. MitShift: the search keeps
// finished and inactive rows (the Shift flag of the window's search), so they are no filter.
TSuchFilter FilterBeschreibung(const TDatContRecArray& Recs, bool MitShift);

} // namespace korv
