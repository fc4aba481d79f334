// Writes that several workstations may make to the same row at the same moment. The engine lets
// the later one wait for the earlier one's commit and then reports the conflict; a new try in a
// fresh statement sees what the earlier one committed.
#pragma once

#include <QString>
#include <QVariantList>

#include <functional>

namespace korv {

// Runs the write again, up to Versuche times, while it meets a row another transaction changed
// or locked; with MitSchluessel also while it meets a key another transaction inserted at the
// same moment (the row is there at the next try). Any other error, and the last try's, reaches
// the caller.
void BeiGleichzeitigkeitWiederholen(const std::function<void()>& Schreiben, bool MitSchluessel = false,
                                    int Versuche = 20);

// Holds the row the statement selects "WITH LOCK" (bound: Werte) in the caller's transaction,
// after another workstation's hold of it ended.
void ZeileSperren(const QString& SQL, const QVariantList& Werte);

} // namespace korv
