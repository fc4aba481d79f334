// Small shared behaviours of the data windows' edit controls: display-only fields shown
// read-only but opened for search input, computed-field controls, guards on combinations of
// inputs, completion of typed text, caret and monitor, deployment-site lists, controls shown
// only with a value, the public-holiday prefix of a remark, the first control of a new record
// and the employee quick-choice menu.
#pragma once

#include "database/binding/DatControlRec.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace korv {
namespace ui {
class ButtonedEdit;
class CheckListBox;
class DateTimePicker;
} // namespace ui

// The controls of display-only but searchable fields: read-only while a record is shown,
// editable while search values are entered.
using TNurAnzeigeAberSuchControls = QList<QPointer<QWidget>>;

// A control whose tag is 4 is never editable.
void ControlBearbeitbarSetzen(QWidget* Control, bool Bearbeitbar);
void NurAnzeigeControls_SuchenUndEinstellen(QWidget* Fenster, const TDatContRecArray& Recs,
                                            TNurAnzeigeAberSuchControls& Controls);
void NurAnzeigeControlsEinstellen(const TNurAnzeigeAberSuchControls& Controls, bool Bearbeitbar);
// Whether the value is already used in one of the fields: a row holds exactly that value
// ("%" and "_" are plain characters). An empty value is false without a query.
bool WertInTextListe(const QVariant& Wert, const QStringList& Felder);
void NurEinWertErlaubt(QWidget* Control1, const QString& Name1, QWidget* Control2,
                       const QString& Name2, QWidget* Control3, const QString& Name3);
void EintragAuswaehlenFordern(QWidget* Control1, QWidget* Control2, const QString& Name,
                              QWidget* Control3);
void AutoVervollstaendigen(ui::ButtonedEdit* Edit, const QStringList& Liste);
void AutoVervollstaendigenRuecktaste(ui::ButtonedEdit* Edit, int Taste);
void EditFokusAmEnde(QLineEdit* Edit);
void FensterMonitorSetzen(QWidget* Fenster);
void EinsatzstellenEintragen(ui::CheckListBox* Bereiche, QComboBox* Start, QComboBox* Ziel,
                             bool TextBehalten, bool BetriebssitzZuerst);
void BetriebssitzNachOben(QComboBox* Box, const QString& Name);
bool ControlHatWert(const QWidget* Control);
void ControlsZeigenWennWert(QComboBox* Box, QLineEdit* Edit1, QLineEdit* Edit2,
                            const QList<QWidget*>& Controls);
void StartUndZielAnzeigen(TDatContRecArray& Recs, ui::DateTimePicker* Start,
                          ui::DateTimePicker* Ziel, QLabel* Label, QWidget* TextControl);
void FeldControlNameNachEinstellung(const QString& Fenstername, const QString& Key,
                                    QString& ControlName);
QWidget* FeldControlNachEinstellung(QWidget* Fenster, const QString& Key, QWidget* Vorgabe);
// "F5" to "F12" for the keys F5 to F12 (Windows key codes 116 to 123 or Qt's); else empty.
void FunktionstastenName(int Taste, QString& Text);
// Appends one item per function key that an employee holds: name prefix + key, caption
// prefix + " für " + short name, the key as shortcut, the handler on trigger.
void MitarbeiterKurzwahlMenue(QMenu* Menue, const QString& Praefix,
                              const std::function<void(QAction*)>& Klick, QWidget* Fenster);

} // namespace korv
