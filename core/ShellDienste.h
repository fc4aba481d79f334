// What the core and database layer use of the application shell (splash, status bar, progress,
// pending window messages, window closing, refresh timer, settings window), as an interface
// without widgets whose real implementation the main frame installs; until then a quiet default
// does nothing. What the widget routines use besides is controls/FensterDienste.h.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QObject;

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

// The shell's services. Every method has a quiet default that does what the shell does while
// the main frame (or the splash, the settings window, the dialog) does not exist: nothing.
class ShellDienste {
public:
    virtual ~ShellDienste() = default;

    // Splash window: advance its bar by one step and show the step text.
    virtual void StartbildSchritt(const QString& Text) { (void)Text; }

    // The main frame and the cockpit; nullptr while they do not exist.
    virtual QObject* Rahmen() const { return nullptr; }
    virtual QObject* Cockpit() const { return nullptr; }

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
    // Lets the windows handle what is pending (repaints, the cancel button) during a long step
    // of the calling routine; nothing without windows.
    virtual void NachrichtenVerarbeiten() {}
    // While an outside program has the user's attention (the mail program has a mail), the
    // program's windows take no input; they do again once the answer is let go.
    virtual std::shared_ptr<void> FensterSperren() { return {}; }

    // The main frame's refresh timer (reads "Basis_FDQaktualisierenSekunden"; its query's error
    // reaches the caller).
    virtual void TimerFuerFDQaktualisierungEinstellen() {}
    // Closes every open program window, the cockpit only with the flag.
    virtual void OffeneFensterSchliessen(bool MitCockpit) { (void)MitCockpit; }
    // With true: "Das Update der Datenbank war erfolgreich." as message and in status panel 3.
    virtual void UpdateErfolgMelden(bool Erfolg) { (void)Erfolg; }
    virtual void ToolButtonsEinlesen() {}
    // The global settings window: shown after the rights test; nullptr while it does not exist.
    virtual void EinBasisFensterZeigen() {}
    virtual QObject* EinBasisFenster() const { return nullptr; }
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
inline void NachrichtenVerarbeiten() { Shell().NachrichtenVerarbeiten(); }

} // namespace korv
