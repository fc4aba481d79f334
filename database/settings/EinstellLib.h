// The in-memory list of setting bindings GlobConfRec: one entry per editable setting with its
// area, key, control, type, storage place and current value, and the readers every part of the
// program uses (EinstellungLesen, EinstellungBool, EinstellungInt).
#pragma once

#include "core/Datenfelder.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace korv {

// One binding. Wert holds the table's default until a read or a save replaces it.
struct TEinRec {
    QString Bereich;
    QString Control;
    QVariant Wert;
    Tdatentyp WertTyp = Tdatentyp::s;
    QString Key;
    bool UserAbhaengig = false;
    int Laenge = 0;
};
using TEinRecArr = QList<TEinRec>;

// The program's one list of bindings, built at start-up before connecting.
inline TEinRecArr GlobConfRec;

// The two areas.
inline const QString BereichAktuellerBenutzer = QStringLiteral("Aktueller Benutzer");

// Empties GlobConfRec and appends every binding of the key table in its order.
void GlobConfRecordsErzeugen();
void EinRecHinzufuegen(const QString& Bereich, const QString& Control, const QString& Key,
                       const QVariant& Wert, Tdatentyp WertTyp, bool UserAbhaengig,
                       const QString& LaengeText);
// Empty text: 0; a whole number: that number; any other text is a field name: its length in the
// dictionary (0 for an unknown field).
int LaengeAusText(const QString& Text);

// Copies the value of the first binding with that area and key (both trimmed, without case);
// true when the value is not empty. No binding: false, the value is left as it was.
bool EinstellungLesen(const QString& Bereich, const QString& Key, QVariant& Wert);
// The truth of the value when there is one (WertIstWahr), else the default.
bool EinstellungBool(const QString& Key, bool Standard, const QString& Bereich);
// The value as a whole number (0 when it is none) when there is one; else -1 with
// MinusEinsWennFehlt, 0 otherwise.
int EinstellungInt(const QString& Key, bool MinusEinsWennFehlt, const QString& Bereich);

int EinRecIndex(const QString& Bereich, const QString& Key);

// EinRecIndex for many rows at once (a bulk read): the bindings as GlobConfRec holds them when it
// is made, found by area and key in constant time instead of one pass over every binding per row.
// Gives what EinRecIndex gives as long as no binding is added or removed meanwhile.
class TEinRecSuche {
public:
    TEinRecSuche();
    int Index(const QString& Bereich, const QString& Key) const;

private:
    // Area and key as plain ASCII, trimmed and in lower case; those of other texts are compared
    // one by one as EinRecIndex does, since case-free equality beyond ASCII can pair an ASCII
    // letter with another one.
    QHash<QString, int> Ascii_;
    QList<int> AndereIndizes_;
};
// Stores the value into the first binding with that area and key; without one, an error line in
// the log.
void EinRecWertSetzen(const QString& Bereich, const QString& Key, const QVariant& Wert);
// The length of the first binding whose control is named so (any area); 0 when none.
int EinRecLaengeZuControl(const QString& ControlName);
int EinRecLaengeZuControl(const QObject* ListBox);
// Deletes the global row of the setting ("Basis" when the area is empty).
void EinstellungLoeschen(const QString& Bereich, const QString& Key);

// Lookups by control name (area and name trimmed, without case).
bool EinRecKeyZuControl(const QString& Bereich, const QString& ControlName, QString& Key,
                        Tdatentyp& WertTyp);
bool EinRecKeyUndUserZuControl(const QString& Bereich, const QString& ControlName, QString& Key,
                               bool& UserAbhaengig);
Tdatentyp EinRecWertTypZuControl(const QString& Bereich, const QString& ControlName);
bool EinRecUserAbhaengigZuControl(const QString& Bereich, const QString& ControlName);

// The rule by which a stored flag is read as a Boolean: trimmed "-1", "1" or "true" (any case).
bool EinstellungWahr(const QVariant& Wert);
// A whole number from a value: 0 when it is none.
int EinstellungGanzzahl(const QVariant& Wert);

} // namespace korv
