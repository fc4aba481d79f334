// A data window used only by the search tests: workshop orders (a table with a state field) as
// the head table and their labour lines as its line table, its form from a Designer file. It is
// named as the program's orders window, so that the refresh timer counts it among the open
// program windows.
#pragma once

#include "shell/datenfenster/DatenfensterForm.h"
#include "ui_suche_testfenster.h"

namespace korv::test {

class TF_Suchfenster : public TDatenfensterForm {
public:
    TF_Suchfenster()
    {
        ui.setupUi(this);
        setObjectName(QStringLiteral("F_Auftrag"));
        TabelleRegistrieren({QStringLiteral("AUFTRAG"), QStringLiteral("Auftrag"), true,
                             ui.DBG_Auftrag,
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
                             ui.E_Aufgabe, nullptr});
        TabelleRegistrieren({QStringLiteral("AUFTRAGARBEITEN"), QStringLiteral("Auftragarbeiten"),
                             false, ui.DBG_Auftragarbeiten,
                             {{TAktionsRolle::Neu, ui.A_neu_Auftragarbeiten},
                              {TAktionsRolle::Aendern, ui.A_Aendern_Auftragarbeiten},
                              {TAktionsRolle::Loeschen, ui.A_Loeschen_Auftragarbeiten},
                              {TAktionsRolle::Abbrechen, ui.A_Abbrechen_Auftragarbeiten}},
                             {{ui.BzeileNeu, ui.A_neu_Auftragarbeiten},
                              {ui.BzeileAbbrechen, ui.A_Abbrechen_Auftragarbeiten}},
                             ui.E_ArbeitText, nullptr});
        FormCreate();
    }

    TDatenfensterTabelle& Kopf() { return *Kern().Tabelle(QStringLiteral("AUFTRAG")); }

    Ui::TF_Suchfenster ui;

protected:
    void ControlsBinden() override
    {
        const QString k = QStringLiteral("AUFTRAG");
        FeldBinden(k, ui.E_ID, QStringLiteral("WSA_ID"));
        FeldBinden(k, ui.E_Aufgabe, QStringLiteral("WSA_Aufgabe"));
        FeldBinden(k, ui.E_Zustand, QStringLiteral("WSA_Zustand"));
        FeldBinden(k, ui.E_KundeName, QStringLiteral("WSA_Kunde_Name"));
        FeldBinden(k, ui.E_ErledigenBis, QStringLiteral("WSA_ErledigenBis_DT"));
        const QString z = QStringLiteral("AUFTRAGARBEITEN");
        FeldBinden(z, nullptr, QStringLiteral("WSAA_AuftragID"));
        FeldBinden(z, nullptr, QStringLiteral("WSAA_Zeile"));
        FeldBinden(z, ui.E_ArbeitText, QStringLiteral("WSAA_Text"));
    }
};

} // namespace korv::test
