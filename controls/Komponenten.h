// Components and controls of a window found by name or class, values written into controls of
// any kind, focus and selection, picker formats, hints, menu items and actions by caption, and
// drawing attention to a control.
//
// Names are compared trimmed and without case. A window's components are its descendants in the
// order of QObject::findChildren; class names are Qt meta-object names ("QLineEdit",
// "korv::ui::CheckListBox") and match derived classes where the routine says so. A button is
// bound to an action when it is a QToolButton whose default action it is, or any button whose
// dynamic property "action" holds the QAction. Control tags are the dynamic property "tag".
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAbstractButton;
class QAction;
class QMenu;
class QPlainTextEdit;
class QTableView;
class QWidget;

namespace korv {
namespace ui {
class ActionList;
class DateTimePicker;
} // namespace ui

QObject* KomponenteNachName(const QString& Name, const QObject* Besitzer);
QWidget* WinControlNachName(const QString& Name, const QObject* Fenster);
// First component of the class or a class derived from it.
QObject* ErsteKomponenteDerKlasse(const QObject* Besitzer, const char* Klasse);
// First control of the class whose parent is the given one (any parent when none is given).
QWidget* ControlDerKlasse(const QObject* Fenster, const char* Klasse, const QWidget* Eltern);
int AnzahlKomponentenDerKlasse(const QObject* Fenster, const char* Klasse);
bool IstKindControl(const QObject* Komponente, const QWidget* Eltern);
bool KindControlMitNameVorhanden(const QString& Name, const QWidget* Eltern);
// The first window among the control's parents.
QWidget* FormVonControl(const QWidget* Control);
QAbstractButton* ButtonZuAction(const QAction* Action, const QObject* Fenster);
// The buttons of the window bound to actions, by action: one walk over the window for a caller
// that looks up many actions at once.
QHash<const QAction*, QAbstractButton*> ButtonsZuActions(const QObject* Fenster);
void ActionListNamen(const QObject* Fenster, QStringList& Liste);
// The grid paired with the action list that holds the search action; nullptr without one.
QTableView* HauptGrid(const QObject* Fenster);
void HauptGridFokussieren(QWidget* Fenster);
// The first direct child whose class name is one of the given ones (an editable edit unless
// read-only ones are allowed), looking one level into group boxes ("QGroupBox").
QWidget* ErstesEingabeControl(const QWidget* Eltern, const QStringList& Klassennamen,
                              bool AuchNurLesen);

// Writes a value into a control by its kind: date/time picker, combo box (exact item), edit,
// memo, check list box (quoted form).
void ControlWertSetzen(QWidget* Control, const QVariant& Wert);
// Brings the control's tab page to the front, focuses it, drops a combo box down and opens a
// date picker's calendar.
void ControlAnzeigenUndFokussieren(QWidget* Control);
void ControlFokussieren(const QString& Name, QWidget* Fenster, bool Aufklappen);
void MemoZeileMarkieren(QPlainTextEdit* Memo, int Zeile);
bool AktivesControlIstEdit(const QWidget* Fenster);
bool AktivesControlIstEditCombo(const QWidget* Fenster);
bool MarkierterTextVorhanden(const QWidget* Fenster);
// Flashes the control Anzahl times (bold, larger; then as before, 200 ms each half).
void ControlBlinken(QWidget* Control, int Anzahl);
// Pause of each half flash in milliseconds.
inline int ControlBlinkenPauseMs = 200;

// "ddd dd.MM.yyyy" (with the flag and a date after day 1) or "?"; only for date pickers.
void DatumsPickerFormatSetzen(ui::DateTimePicker* Picker, bool Zeigen);
// "hh:mm" (with the flag and at least 24 seconds) or "?"; only for time pickers.
void ZeitPickerFormatSetzen(ui::DateTimePicker* Picker, bool Zeigen);
void DatumsPickerHeuteWennLeer(ui::DateTimePicker* Picker);

void HinweisSetzen(QWidget* Fenster, QWidget* Control, const QString& Hinweis, bool GleicheKlasse);
void HinweisFuerNamenspraefix(QWidget* Fenster, const QString& Praefix, const QString& Hinweis);
// Enables or disables the menu's top-level items whose caption contains the text (case-free).
void MenuePunkteSchalten(QMenu* Menue, bool Aktiv, const QString& Text);
// Runs the new, change and delete actions of the list named in a menu caption.
void ActionsAusBeschriftung(const QString& Beschriftung, ui::ActionList* AL);

} // namespace korv
