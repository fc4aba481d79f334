// Numbers in edits: reading an edit as amount or whole number, the key filters of numeric edits and
// money texts written into edits.
#pragma once

#include <QChar>
#include <QVariant>

#include <functional>

class QLineEdit;
class QObject;
class QWidget;

namespace korv {

// TextZuFloat of the edit's filtered text.
double EditZuFloat(const QLineEdit* edit);

// The filtered text read as a whole number up to the first character that cannot continue it,
// without its sign ("12,7" -> 12, "-3,5" -> 3); "" gives 0.
int EditZuInteger(const QLineEdit* edit);

// A key filter gets the sender and the typed character; a refused key is set to QChar(0).
using TastenPruefung = std::function<void(QObject* sender, QChar& taste, bool minusErlaubt)>;

// Backspace, digits and, when allowed, "-" (wherever it stands).
void TasteNurGanzzahl(QObject* sender, QChar& taste, bool minusErlaubt);

// Backspace, digits, one "," and, when allowed, one "-" at the start of the text ("." is refused);
// a selected part of the text counts as replaced by the key.
void TasteNurDezimalzahl(QObject* sender, QChar& taste, bool minusErlaubt);

// Binds a key filter to an edit: typed characters that it refuses do not reach the edit. Keys
// without text and control keys other than backspace (Enter, Tab, shortcuts) pass unchanged. The
// edit also takes ZahlBeimBetretenWaehlen.
void TastenfilterSetzen(QLineEdit* edit, TastenPruefung pruefung, bool minusErlaubt);

// A number edit entered by a click shows its number selected, as when entered by Tab, so that
// typing replaces it (a "0,00" shown does not become "0,008,50"). Once per edit.
void ZahlBeimBetretenWaehlen(QLineEdit* edit);

// The edit's text becomes BetragsTextNormieren of it. Raises TypFehler when control is no edit.
void EditBetragFormatieren(QWidget* control);

// The value (0 when empty) written as a number text, then formatted as money.
void BetragInEditSchreiben(QWidget* control, const QVariant& wert);

} // namespace korv
