// What the core and database layer use of the application shell (splash, status bar, progress,
// window closing, refresh timer, settings window, value-choice dialog), as an interface whose
// real implementation the main frame installs; until then a quiet default does nothing.
#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QWidget;

namespace korv::ui {
class StringGrid;
class ActionList;
} // namespace korv::ui

namespace korv {

// The control records of a data window; the database layer defines them.
struct TDatControlRec;
using TDatContRecArray = QList<TDatControlRec>;

// What set a data window's edit state, in this order (the shared actions rely on the values).
enum TActionQuelle {
    AQ_ohneZiel,
    AQ_Suchen,
    AQ_Abbrechen,
    AQ_Loeschen,
    AQ_Neu,
    AQ_Aendern,
    AQ_GridClick,
    AQ_allesErlaubt,
    AQ_allesVerboten,
};

// Set true by the cancel button of the status bar, false by FortschrittStarten; long loops test
// it after each row or table and stop.
inline bool FortschrittAbbrechen = false;

// The choice of the value-choice dialog: emptied and set by its OK button; callers empty it
// before they show the dialog, so a cancelled dialog yields an empty choice.
inline QString WertDialogSG_Auswahl;

// The shell's services. Every method has a quiet default that does what the shell does while
// the main frame (or the splash, the settings window, the dialog) does not exist: nothing.
class ShellDienste {
public:
    virtual ~ShellDienste() = default;

    // Splash window: advance its bar by one step and show the step text.
    virtual void StartbildSchritt(const QString& Text) { (void)Text; }

    // The main frame and the cockpit; nullptr while they do not exist.
    virtual QWidget* Rahmen() const { return nullptr; }
    virtual QWidget* Cockpit() const { return nullptr; }

    // Writes into a panel of the main frame's status bar; a negative index or one beyond the
    // last panel writes panel 1.
    virtual void StatusbarTextSetzen(const QString& Text, int Panel) { (void)Text, (void)Panel; }

    // Progress bar PB1 of the main frame and its cancel button.
    virtual void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen)
    {
        (void)Maximum, (void)Schritt, (void)MitAbbrechen;
    }
    virtual void FortschrittSchritt(int Schrittweite, const QString& Text)
    {
        (void)Schrittweite, (void)Text;
    }
    virtual void FortschrittBeenden() {}
    virtual bool FortschrittSichtbar() const { return false; }
    // Advances PB1 by its own step (callers that drive the bar directly).
    virtual void FortschrittEinSchritt() {}
    // Sets PB1's maximum and position directly (downloads).
    virtual void FortschrittSetzen(int Maximum, int Position) { (void)Maximum, (void)Position; }

    // The main frame's refresh timer (reads "Basis_FDQaktualisierenSekunden"; its query's error
    // reaches the caller).
    virtual void TimerFuerFDQaktualisierungEinstellen() {}
    // Closes every open program window, the cockpit only with the flag.
    virtual void OffeneFensterSchliessen(bool MitCockpit) { (void)MitCockpit; }
    // With true: "Das Update der Datenbank war erfolgreich." as message and in status panel 3.
    virtual void UpdateErfolgMelden(bool Erfolg) { (void)Erfolg; }
    virtual void ToolButtonsEinlesen() {}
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

    // The global settings window: shown after the rights test; nullptr while it does not exist.
    virtual void EinBasisFensterZeigen() {}
    virtual QWidget* EinBasisFenster() const { return nullptr; }
    // Its grid of priority-colour rules (row 0 the title row); nullptr without the window.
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
    // Shows the dialog modally; the choice lands in WertDialogSG_Auswahl.
    virtual void WertDialogSG_Zeigen() {}
};

// The installed services; never null (the quiet default while none is installed).
ShellDienste& Shell();
// Installs the shell's implementation (nullptr returns to the quiet default). The caller keeps
// ownership and removes it before destroying it.
void ShellDiensteSetzen(ShellDienste* Dienste);

// Free forms under the names the callers use.
inline void StatusbarTextSetzen(const QString& Text, int Panel)
{
    Shell().StatusbarTextSetzen(Text, Panel);
}
inline void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen)
{
    Shell().FortschrittStarten(Maximum, Schritt, MitAbbrechen);
}
inline void FortschrittSchritt(int Schrittweite, const QString& Text)
{
    Shell().FortschrittSchritt(Schrittweite, Text);
}
inline void FortschrittBeenden() { Shell().FortschrittBeenden(); }

} // namespace korv
