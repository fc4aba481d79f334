// Edits that show one duration in seconds, minutes and hours (or hours and days) at once: the
// converters from one edit to another and the routine that keeps the three in step.
#pragma once

class QLineEdit;
class QObject;

namespace korv {

// Each converter writes the target from the source; an error while converting leaves the target empty.

// Source as a whole number / 60, with 0 to maxStellen decimals (cut).
void MinutenEditZuStundenEdit(const QLineEdit* quelle, QLineEdit* ziel, int maxStellen);
// Whole part of source x 60, as a plain number.
void StundenEditZuMinutenEdit(const QLineEdit* quelle, QLineEdit* ziel);
// Source / 60 with exactly two decimals.
void MinutenEditZuStundenEditDezimal(const QLineEdit* quelle, QLineEdit* ziel);
// Whole part of source x 60, written with two decimals ("90,00").
void StundenEditZuMinutenEditDezimal(const QLineEdit* quelle, QLineEdit* ziel);

// Source x 24 (or / 24): ganz rounds to a whole number with halves to even, else two decimals.
// The source is read before the protection: a text that is no number raises KonvertierungsFehler.
void TageEditZuStundenEdit(const QLineEdit* quelle, QLineEdit* ziel, bool ganz);
void StundenEditZuTageEdit(const QLineEdit* quelle, QLineEdit* ziel, bool ganz);

// Called from the change events of the seconds, minutes and hours edits of one duration: fills the
// other two from the sender and shows "hh:mm:ss" in the display edit. With nurMitFokus nothing
// happens unless the sender has the keyboard focus, so the edits filled here do not start it again.
void ZeitdauerEditsAbgleichen(QObject* sender, QLineEdit* sekundenEdit, QLineEdit* minutenEdit,
                              QLineEdit* stundenEdit, QLineEdit* anzeigeEdit, bool nurMitFokus);

} // namespace korv
