// Choice lists of the data windows that the user keeps in the settings (one entry per line),
// the fixed choices of two state fields, labels and combo-box styles taken from settings, and
// the filter that lets the labour tree offer only the labour values of the bicycle's
// construction types.
#pragma once

#include "core/EinstellungsZugriff.h"
#include "database/binding/DatControlRec.h"

#include <QString>

#include <optional>

class QComboBox;
class QLabel;
class QTableView;
class QTreeWidget;
class QWidget;

namespace korv {
namespace ui {
class CheckListBox;
}

void ComboBoxStilNachEinstellung(QComboBox* Box, const QString& Bereich, const QString& Key);
void ComboBoxVorgabeAusEinstellung(QComboBox* Box, const QString& Bereich, const QString& Key,
                                   TDatContRecArray& Recs);
void FesteAuswahlwerteEintragen(QWidget* Liste, const QString& FeldName);
void ListeAusEinstellungFuellen(QWidget* Liste, const QString& Bereich, const QString& Key,
                                bool Zusammenfuehren, bool LeerZuerst, bool Kuerzen);
void LabelAusEinstellung(QLabel* Label, const QString& Bereich, const QString& Key,
                         QComboBox* Box);
void CheckListeAusEinstellungFuellen(ui::CheckListBox* Liste, const QString& Bereich,
                                     const QString& Key, bool Behalten);
// Loads the labour tree and keeps only the nodes whose labour value fits (or, for hiding rows,
// does not fit) the construction types chosen in the three combo boxes.
void ArbeitenAnBauartAnpassen(QTreeWidget* Baum, int BaumNr, QTableView* Grid, QComboBox* Bauart1,
                              QComboBox* Bauart2, QComboBox* Bauart3);

} // namespace korv
