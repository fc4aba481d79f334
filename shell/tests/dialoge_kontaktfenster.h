// A data window used only by the tests of the shared dialogs: the contacts table alone, its form
// from a Designer file, its class no more than its binding table.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_dialoge_kontaktfenster.h"

#include <QPointer>

namespace korv::test {

// The constructor builds the form, registers one table under the key KONTAKTE, and then calls
// FormCreate. ControlsBinden adds the field bindings under the same key.
class TF_Kontakttest : public TDatenfensterForm {
public:
    TF_Kontakttest()
    {
        ui.setupUi(this);
        // setupUi must have run by now: the action, button, grid and edit pointers handed over
        // here are only set there.
        TabelleRegistrieren({QStringLiteral("KONTAKTE"), QStringLiteral("Kontakte"), true,
                             ui.DBG_Kontakte,
                             {{TAktionsRolle::Neu, ui.A_Neu},
                              {TAktionsRolle::Aendern, ui.A_Aendern},
                              {TAktionsRolle::Loeschen, ui.A_Loeschen},
                              {TAktionsRolle::Abbrechen, ui.A_Abbrechen},
                              {TAktionsRolle::Suchen, ui.A_Suchen}},
                             {{ui.Bneu, ui.A_Neu},
                              {ui.Baendern, ui.A_Aendern},
                              {ui.Bloeschen, ui.A_Loeschen},
                              {ui.Bsuchen, ui.A_Suchen},
                              {ui.Babbrechen, ui.A_Abbrechen}},
                             ui.E_Name, nullptr});
        // Called from this constructor's body, so virtual calls made from it reach the overrides
        // of this class, which a call from the base constructor would not.
        FormCreate();
    }

    static TF_Kontakttest* Fensterzeigen(bool FormImHintergrund)
    {
        return TDatenfensterForm::Fensterzeigen<TF_Kontakttest>(FormImHintergrund);
    }

    // Dereferences the lookup without a check, so it relies on the registration in the constructor
    // using exactly this key.
    TDatenfensterTabelle& Kopf() { return *Kern().Tabelle(QStringLiteral("KONTAKTE")); }

    Ui::TF_Kontakttest ui;

protected:
    void ControlsBinden() override
    {
        const QString k = QStringLiteral("KONTAKTE");
        // The key field is bound without a control; the three name and place fields each have one.
        FeldBinden(k, nullptr, QStringLiteral("KT_ID"));
        FeldBinden(k, ui.E_Name, QStringLiteral("KT_Name"));
        FeldBinden(k, ui.E_Vorname, QStringLiteral("KT_Vorname"));
        FeldBinden(k, ui.E_Ort, QStringLiteral("KT_Ort"));
    }
};

} // namespace korv::test
