// The binding of one edit control of a data window to a table field: the window's in-memory copy
// of the record being edited, which searches, the quick search and deletions read.
#pragma once

#include "core/Datenfelder.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace korv {

// Kind of a bound control.
enum class TControltyp { e, cob, cb, l, lb, clb, mm, dtp, mc, ct_nix, rg, im };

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

} // namespace korv
