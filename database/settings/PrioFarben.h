// The priority-colour rules as stored: one CONFIGALL row "PrioFarben<n>" per rule with six lines
// (priority, effort yes/no, period, unit, font colour, background colour), read into
// PrioFarbenListe and written from the rule grid of the global settings window.
#pragma once

#include "database/settings/Zustandsfarben.h"

#include <QString>
#include <QStringList>

namespace korv {

// The colours a rule takes when its cells are empty: window text and window.
inline constexpr int PrioStandardSchrift = -16777208;
inline constexpr int PrioStandardHintergrund = -16777211;

// Replaces PrioFarbenListe with the stored rules, in the order the database delivers them. A
// table that cannot be read is reported and leaves the list empty.
void PrioFarbenLesen();

// Whether a CONFIGALL row is a rule row as PrioFarbenLesen selects them: area "Basis" (trailing
// blanks do not count, as in the database's comparison) and a key that holds "PrioFarben" in any
// case.
bool IstPrioFarbenZeile(const QString& Bereich, const QString& Key);

// While one is alive, the bulk read of the global settings keeps the rule rows it reads anyway,
// and PrioFarbenLesen takes its rules from them instead of a statement of its own: the start and
// the global settings window read both, one after the other. Writing or deleting a global setting
// meanwhile, or a bulk read that failed, lets PrioFarbenLesen read the table itself. Scopes nest.
class TGlobaleEinstellungenLesung {
public:
    TGlobaleEinstellungenLesung() { Zustandsfarben().PrioFarbenZeilen.Beginnen(); }
    ~TGlobaleEinstellungenLesung() { Zustandsfarben().PrioFarbenZeilen.Beenden(); }
    TGlobaleEinstellungenLesung(const TGlobaleEinstellungenLesung&) = delete;
    TGlobaleEinstellungenLesung& operator=(const TGlobaleEinstellungenLesung&) = delete;
};

// One rule from its six stored lines; missing lines count as empty.
TPrioFarben PrioFarbeAusZeilen(const QStringList& Zeilen);

// Rewrites the stored rules from the rows of the rule grid (six cells each, row 0 the title row):
// every old rule row goes, then each row with a priority is completed in place ("nein", "0",
// "Tage", the two default colours) and stored under "PrioFarben" + its row number.
// PrioFarbenListe takes the new rules. Returns the keys that could not be written (empty when
// all were).
QStringList PrioFarbenSpeichern(QList<QStringList>& Regeln);

} // namespace korv
