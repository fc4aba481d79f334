// VAT and prices in the controls of a window: the pair of price edits converted at a rate, the
// standard rate chosen in a combo box, the rate written beside its name, and a document line
// recomputed after an edit.
#pragma once

#include "core/ShellDienste.h"
#include "database/business/UStPreise.h"

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

namespace korv::ui {
class ActionList;
}

namespace korv {

// Converts the pair of price edits at the rate (hundredths of a percent): from the net edit with
// VonNetto, else from the gross edit; both written with two decimals, and gross minus net into the
// VAT edit when one is given.
void BruttoNettoRechnen(QLineEdit* Brutto, QLineEdit* Netto, QLineEdit* USt, int Satz, bool VonNetto);
// The same, but a price edit with the input focus keeps what the user is typing there.
void BruttoNettoGetipptRechnen(QLineEdit* Brutto, QLineEdit* Netto, QLineEdit* USt, int Satz,
                               bool VonNetto);
// The same at the rate of the name on that day; a price edit with the input focus keeps what the
// user typed. Without a valid rate the message is shown, nothing is written and false returned.
bool BruttoNettoNachUStName(const QString& UStName, QLineEdit* Brutto, QLineEdit* Netto,
                            double Datum, QLineEdit* USt, bool VonNetto);
// The standard rate selected in a combo box.
void UStStandardWaehlen(QComboBox* CoB);

// Writes the rate of the combo box's VAT name, valid on the window's invoice date
// (DRH_Rechnungsdatum of the control records, today without one), into the percent edit; both
// controls' values are then taken into their control records.
void UStProzentEintragen(QComboBox* CoB, QLineEdit* ProzentEdit, TDatContRecArray& FormRecArr);

// The controls of a document line that the line computation reads and writes.
struct TPositionsControls {
    TActionQuelle AQ = AQ_ohneZiel;     // edit state of the line table
    ui::ActionList* AL = nullptr;       // action list of the line table
    bool Voll = false;                  // full recompute (control left, combo closed)
    QComboBox* Einheit = nullptr;       // CoB_Pos_Einheit
    QComboBox* AufpreisTyp = nullptr;   // CoB_Pos_AufpreisTyp
    QLineEdit* Menge = nullptr;         // E_Pos_Menge
    QLineEdit* UStProzent = nullptr;    // E_Pos_USt_ProzentZahl
    QLineEdit* Brutto1 = nullptr;       // E_Pos_Brutto_1Einheit
    QLineEdit* Netto1 = nullptr;        // E_Pos_Netto_1Einheit
    QLineEdit* AufpreisBrutto = nullptr;
    QLineEdit* AufpreisNetto = nullptr;
    QLineEdit* ZeileBrutto = nullptr;
    QLineEdit* ZeileNetto = nullptr;
    QLineEdit* ZeileUSt = nullptr;
};

inline const QString AufpreisGesamtmenge = QStringLiteral("Gesamtmenge");
inline const QString EinheitStueck = QStringLiteral("Stück");

// Recomputes a document line after an edit of Sender; every value written is taken into the
// window's control records. The grid's dynamic property "CalcfieldsVerhindern" is true while the
// net prices are being typed.
void PositionsbetraegeBerechnen(QObject* Sender, TDatContRecArray& FormRecArr, QWidget* Grid,
                                TPositionsControls& C);

} // namespace korv
