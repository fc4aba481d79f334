// Filling and reading the list controls of the windows: combo boxes, list boxes, check list
// boxes and digit-only edits. An item is "found" for a text when the whole item equals it
// without regard to case.
#pragma once

#include "core/Listen.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace korv {
namespace ui {
class CheckListBox;
}

// Background of a check list box with at least one checked item (red 240, green 248, blue 255).
inline constexpr unsigned CheckListeFarbeAngehakt = 0x00FFF8F0;

// Combo boxes. Editable boxes keep a free text; the others only allow an item.
QString ComboBoxText(const QComboBox* Box, int MaxLaenge = 0);
bool ComboBoxLeer(const QComboBox* Box);
void ComboBoxFuellen(QComboBox* Box, const QStringList& Liste, bool NeuWaehlen, bool LeerZuerst);
void ComboBoxEintragWaehlen(QComboBox* Box, const QString& Text, bool Exakt);
void DropDownAnzahlSetzen(QComboBox* Box);
void ComboBoxEintragEntfernen(QComboBox* Box, const QString& Text);
void ComboBoxEintraegeErsetzen(const QString& Suchtext, const QString& Ersatz, QComboBox* Box);

// List boxes and lists.
void LeereEintraegeEntfernen(QListWidget* Box);
void ListenEintragVerschieben(QListWidget* Box, int Index, bool NachUnten);

// Check list boxes. Plain form "a, b, c"; quoted form "\"a\"\"b\"\"c\"".
QString CheckListeAlsText(const ui::CheckListBox* Box, bool Einfach);
void CheckListeAngehakteEintraege(const ui::CheckListBox* Box, QStringList& Liste);
void CheckListeEintraegeAnhaken(ui::CheckListBox* Box, const QString& Text, bool Einfach,
                                bool Behalten);
void CheckListeEinfachauswahl(ui::CheckListBox* Box);
void CheckListeFarbeNachAuswahl(QListWidget* Box);

// Digits only.
void EditNurZiffern(QLineEdit* Edit);
void ComboBoxNurZiffern(QComboBox* Box);

} // namespace korv
