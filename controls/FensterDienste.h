// What the widget routines below the shell use of the application shell besides its services
// without widgets (core/ShellDienste.h): the dispatcher that hands back the window it opened, the
// shared cancel action and the save button of a data window, the grid of the priority colours and
// the value-choice dialog. The main frame implements both; until then a quiet default does
// nothing.
#pragma once

#include "core/ShellDienste.h"

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;

namespace korv::ui {
class StringGrid;
class ActionList;
} // namespace korv::ui

namespace korv {

class FensterDienste : public ShellDienste {
public:
    QWidget* Rahmen() const override { return nullptr; }
    QWidget* Cockpit() const override { return nullptr; }
    QWidget* EinBasisFenster() const override { return nullptr; }
    // Disables the program's enabled top-level windows and enables exactly those again when
    // the answer is let go.
    std::shared_ptr<void> FensterSperren() override;

    // The cockpit's dispatcher of program functions; false when no function matched.
    virtual bool ProgFunc_Ausfuehren(const QString& Kapitel, const QString& Thema,
                                     QWidget** Fenster, bool AufFensterWarten,
                                     bool ImHintergrund)
    {
        (void)Kapitel, (void)Thema, (void)AufFensterWarten, (void)ImHintergrund;
        if (Fenster)
            *Fenster = nullptr;
        return false;
    }

    // The shared cancel action of a data window: leaves editing without saving.
    virtual void Action_Abbrechen(QWidget* Fenster, TDatContRecArray* ControlRecs,
                                  TActionQuelle& AQ, ui::ActionList* AL, bool Flag)
    {
        (void)Fenster, (void)ControlRecs, (void)AQ, (void)AL, (void)Flag;
    }
    // Points the user to the button bound to an action that still waits for "Speichern": with
    // the flag "Bitte speichern Sie zunächst Ihre Änderungen.", and the button flashes unless
    // the user switched that off. False when the window has no such enabled button.
    virtual bool ButtonAufblenden(QWidget* Fenster, QAction* Action, bool MitMeldung)
    {
        (void)Fenster, (void)Action, (void)MitMeldung;
        return false;
    }

    // The global settings window's grid of priority-colour rules (row 0 the title row); nullptr
    // without the window.
    virtual ui::StringGrid* EinBasisPrioFarbenGrid() const { return nullptr; }

    // The value-choice dialog: Art 'B' list box, 'G' string grid, 'V' picture list.
    virtual void WertDialogSG_FensterErzeugen(int Spalten, QChar Art, const QString& Hinweis,
                                              const QString& Caption)
    {
        (void)Spalten, (void)Art, (void)Hinweis, (void)Caption;
    }
    virtual void WertDialogSG_SpaltenUeberschriftenEintragen(const QStringList& Titel)
    {
        (void)Titel;
    }
    // The dialog's grid, filled by the caller from row 1 on; nullptr without the dialog.
    virtual ui::StringGrid* WertDialogSG_Grid() const { return nullptr; }
    // Shows the dialog modally; the choice, empty when the dialog was cancelled.
    virtual QString WertDialogSG_Zeigen() { return {}; }
};

// The installed services as far as they serve widgets: the quiet default while none are
// installed or the installed ones have no widgets.
FensterDienste& Fensterdienste();

} // namespace korv
