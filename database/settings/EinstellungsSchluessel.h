// The fixed table of every setting a user can edit: area, key, the settings-window control that
// edits it, value type, whether it is kept per user and workstation, list length and default.
// A setting's default lives here and nowhere else.
#pragma once

#include "core/Datenfelder.h"

#include <QList>
#include <QString>

#include <span>

namespace korv {

// One row of the table. The length text is empty (no limit), a number, or a field name whose
// dictionary length applies. The default is read by the value type: for b "true"/"false", for i
// a whole number, for s the text; an empty default means "no value".
struct TEinstellungsSchluessel {
    const char16_t* Bereich;
    const char16_t* Control;
    const char16_t* Key;
    Tdatentyp WertTyp;
    bool UserAbhaengig;
    const char16_t* Laenge;
    const char16_t* Standard;
};

// The table in the order in which the bindings are appended. Its first row's key
// "User_FormRandUnsichtbar_" gets this computer's name appended when the list is built.
std::span<const TEinstellungsSchluessel> EinstellungsSchluesselTabelle();

// Settings without a control that stand for values once built into the program (the two
// built-in administrator passwords, the support address, the mail command of a workstation),
// appended after the table.
struct TEinstellungsZusatz {
    QString Bereich;
    QString Key;
    Tdatentyp WertTyp;
    bool UserAbhaengig;
    QString Standard;
};
QList<TEinstellungsZusatz> EinstellungsSchluesselZusatz();

inline const QString SchluesselSupportEmailAdresse = QStringLiteral("Basis_SupportEmailAdresse");

} // namespace korv
