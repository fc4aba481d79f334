// The postal codes window: postal code, place and federal state (stored as its abbreviation,
// chosen from a drop-down list of the state names laid over the state edit).
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "shell/datenfenster/Fenstermenue.h"
#include "ui_Postleitzahlen.h"

#include <QComboBox>
#include <QPointer>

namespace korv {

// A selection list that reports when its drop-down closes, after the choice made in it (if any)
// has become its current entry.
class TZuklappListe : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void hidePopup() override;
signals:
    void Zugeklappt();
};

class TF_Postleitzahlen : public TDatenfensterForm {
    Q_OBJECT
public:
    TF_Postleitzahlen();

    static TF_Postleitzahlen* Fensterzeigen(bool FormImHintergrund);

    // The state field's three handlers: entering it lays the state list over it, closing the
    // list takes the chosen state's abbreviation, and a changed abbreviation selects its state.
    void E_BundeslandEnter();
    void CobBundeslandCloseUp();
    void E_BundeslandChange();

    Ui::TF_Postleitzahlen ui;
    TZuklappListe* CobBundesland = nullptr;
    TFenstermenue Menue;

protected:
    void NachGridKlick(const TDatenfensterTabelle& T) override;
    bool eventFilter(QObject* Objekt, QEvent* Event) override;

private:
    // A stored postal code is shown with its five digits (01067); what the user is typing stays
    // as typed.
    void PLZAnzeigen();
    // The quick search finds a code typed with its leading zero.
    void SchnellsucheVorbereiten();
    bool ListeSchliesst_ = false;
};

} // namespace korv
