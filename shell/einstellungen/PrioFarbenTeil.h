// The priority-colour rules of the global settings window: a grid of rules (priority, whether the
// work time counts, amount, unit, font and background colour) edited through choice boxes laid
// over its cells and two colour buttons, the filter of its rows by the chosen priority, and the
// check lists of the columns that the lists mark. The rules are written from the grid when the
// window saves (PrioFarbenAusGridSpeichern).
#pragma once

#include "platform/ui/StringGrid.h"
#include "shell/einstellungen/EinstellungsTeil.h"

#include <QListWidget>
#include <QPointer>
#include <QString>

class QComboBox;
class QPushButton;

namespace korv {

// The amount typed into a rule: the whole number when it is above 0, else empty.
QString PrioMengeAusText(const QString& Text);
// The unit word of a stored unit letter ("Tage" for T, "Stunden" for S, "Minuten" for M).
QString PrioEinheitWort(QChar Einheit);

class TPrioFarbenTeil : public TEinstellungsTeil {
public:
    void VorDemLesen(QWidget* Fenster) override;
    void NachDemLesen(QWidget* Fenster) override;

    ui::StringGrid* Grid() const { return Grid_; }

    // Fills the grid from PrioFarbenListe, with one empty row at its end.
    void PrioFarbenConfigArray_InSGeintragen();
    void ZelleGewaehlt(int Zeile, int Spalte);
    void BoxGewaehlt(QComboBox* Box);
    void MengeGetippt(int Zeile);
    void FarbeWaehlen(bool Hintergrund);
    void NachPrioritaetFiltern();
    void ZuDenEinstellungen();

private:
    void Einrichten(QWidget* Fenster);
    void MarkierListenFuellen();
    void Geaendert();

    QPointer<ui::StringGrid> Grid_;
    QPointer<QComboBox> CobText_;
    QPointer<QComboBox> CobAufwand_;
    QPointer<QComboBox> CobEinheit_;
    QPointer<QPushButton> BSchrift_;
    QPointer<QPushButton> BHintergrund_;
    QPointer<QListWidget> Prioritaeten_;
    bool Fuellt_ = false;
};

} // namespace korv
