// The setup wizard: welcome, licence, target folder, tasks, installation and finish, one page at
// a time. It holds what the pages share (the setup folder, the update mode, the search's abort
// flag, the setup log) and asks before the user leaves.
#pragma once

#include "setup/engine/SetupLog.h"

#include <QWizard>

namespace korv::setup {

class TFwillkommen;
class TFLizenz;
class TFordner;
class TFaufgaben;
class TFinstallieren;
class TFbeenden;

class TFsetup : public QWizard {
    Q_OBJECT
public:
    enum Seite { SeiteWillkommen, SeiteLizenz, SeiteOrdner, SeiteAufgaben, SeiteInstallieren, SeiteBeenden };

    // SetupOrdner: the folder of the setup program; its "Programm" folder is the package.
    explicit TFsetup(QString SetupOrdner, QWidget* Parent = nullptr);

    const QString& SetupOrdner() const { return setupOrdner_; }
    // A package without database only updates an installation; decided once, at the start.
    bool UpdateModus() const { return updateModus_; }
    TSetupLog& Log() { return log_; }

    // Set by "Suche abbrechen" and by leaving the wizard; the search for earlier installations
    // stops when it sees it.
    bool SuchAbbruch = false;

    TFwillkommen* Willkommen = nullptr;
    TFLizenz* Lizenz = nullptr;
    TFordner* Ordner = nullptr;
    TFaufgaben* Aufgaben = nullptr;
    TFinstallieren* Installieren = nullptr;
    TFbeenden* Beenden = nullptr;

    // "abbrechen" (and Esc): asks, then ends the setup; while the search runs it only stops the
    // search. On the finish page it ends the setup.
    void reject() override;

    // The wizard's own buttons may be pressed (not while the installation runs).
    void KnoepfeSperren(bool Gesperrt);

protected:
    // Closing the window with its title-bar button acts as "zurück"; on the welcome and finish
    // pages it ends the setup.
    void closeEvent(QCloseEvent* Ereignis) override;

private:
    void SeiteGezeigt(int Id);

    QString setupOrdner_;
    bool updateModus_ = false;
    TSetupLog log_;
};

// The picture of the welcome and finish pages.
QPixmap Seitenbild();

} // namespace korv::setup
