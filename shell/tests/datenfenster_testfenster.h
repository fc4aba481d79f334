// A data window used only by the tests: contacts as the head table and their dialog lines as
// its line table, its form from a Designer file, its class no more than the binding table that
// every data window has.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_datenfenster_testfenster.h"

#include <QPointer>

namespace korv::test {

// Registers KONTAKTE and DIALOG with the base form in the constructor, then calls FormCreate.
// ControlsBinden ties database columns to edit fields. It uses the same table names, and Kopf and
// Zeilen look the tables up by them again, so a renamed table must be renamed in all these places.
class TF_Testfenster : public TDatenfensterForm {
public:
    TF_Testfenster()
    {
        // setupUi fills the pointers in ui. The registrations copy them, so before this call they
        // would pick up uninitialised ones.
        ui.setupUi(this);
        // Each button is paired with the same action that the role list names: Bneu and the role
        // Neu both lead to A_Neu. An exchanged action must be exchanged in both lists.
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
        // The lines have no search: four roles and four buttons against the head's five.
        TabelleRegistrieren({QStringLiteral("DIALOG"), QStringLiteral("Dialog"), false,
                             ui.DBG_Dialog,
                             {{TAktionsRolle::Neu, ui.A_neu_Dialog},
                              {TAktionsRolle::Aendern, ui.A_Aendern_Dialog},
                              {TAktionsRolle::Loeschen, ui.A_Loeschen_Dialog},
                              {TAktionsRolle::Abbrechen, ui.A_Abbrechen_Dialog}},
                             {{ui.BzeileNeu, ui.A_neu_Dialog},
                              {ui.BzeileAendern, ui.A_Aendern_Dialog},
                              {ui.BzeileLoeschen, ui.A_Loeschen_Dialog},
                              {ui.BzeileAbbrechen, ui.A_Abbrechen_Dialog}},
                             ui.E_Kurztext, nullptr});
        // Called from this constructor and not the base's, so virtual calls made in it reach the
        // ControlsBinden below.
        FormCreate();
    }

    // The window's one instance and its show-by-ID routine.
    static TF_Testfenster* Fensterzeigen(bool FormImHintergrund)
    {
        // This function hides the base template of the same name, hence the qualified call.
        return TDatenfensterForm::Fensterzeigen<TF_Testfenster>(FormImHintergrund);
    }
    static bool KontaktAnzeigen(const QString& ID)
    {
        // An empty ID returns before the window is asked for.
        if (ID.isEmpty())
            return false;
        return Fensterzeigen(false)->DatensatzMitIdZeigen(ID);
    }

    TDatenfensterTabelle& Kopf() { return *Kern().Tabelle(QStringLiteral("KONTAKTE")); }
    TDatenfensterTabelle& Zeilen() { return *Kern().Tabelle(QStringLiteral("DIALOG")); }

    Ui::TF_Testfenster ui;

protected:
    void ControlsBinden() override
    {
        const QString k = QStringLiteral("KONTAKTE");
        // A null control binds a column without an edit field, as for DLG_Kontakt_ID and DLG_Zeile
        // below.
        FeldBinden(k, nullptr, QStringLiteral("KT_ID"));
        FeldBinden(k, ui.E_Name, QStringLiteral("KT_Name"));
        FeldBinden(k, ui.E_Vorname, QStringLiteral("KT_Vorname"));
        FeldBinden(k, ui.E_Ort, QStringLiteral("KT_Ort"));
        const QString d = QStringLiteral("DIALOG");
        FeldBinden(d, nullptr, QStringLiteral("DLG_Kontakt_ID"));
        FeldBinden(d, nullptr, QStringLiteral("DLG_Zeile"));
        FeldBinden(d, ui.E_Kurztext, QStringLiteral("DLG_Kurztext"));
        FeldBinden(d, ui.E_KommMittel, QStringLiteral("DLG_KommMittel"));
    }
};

} // namespace korv::test
