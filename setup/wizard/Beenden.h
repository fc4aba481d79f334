// The finish page: the database server's panel while a client/server installation waits for its
// server, then "fertig stellen" with the choice to start the program.
#pragma once

#include "setup/engine/Installation.h"

#include <QWizardPage>

class QCheckBox;
class QFrame;
class QLabel;
class QProcess;
class QPushButton;
class QTimer;

namespace korv::setup {

class TFsetup;

class TFbeenden : public QWizardPage {
    Q_OBJECT
public:
    explicit TFbeenden(TFsetup* Assistent);
    ~TFbeenden() override;

    // After a successful installation: the closing text, and the server panel by the choice.
    void Einrichten(const TInstallationsErgebnis& Ergebnis, bool ClientServer);
    // With the client/server choice the panel stays until the server's service runs.
    void FirebirdStatusAnzeigen(bool ClientServer);

    bool isComplete() const override;
    // "fertig stellen": starts the program in its folder when "Korvantis starten" is ticked.
    bool validatePage() override;

    QFrame* PFirebird = nullptr;
    QPushButton* B_FirebirdInstallieren = nullptr;
    QPushButton* BFirebirdAbbrechen = nullptr;
    QFrame* Pbeenden = nullptr;
    QLabel* L_Abgeschlossen = nullptr;
    QCheckBox* CBstarten = nullptr;
    QTimer* Timer_FBrunning = nullptr;

private:
    void FirebirdInstallieren();
    void FirebirdPruefen();
    void FertigErlauben(bool Erlaubt);

    QString zielordner_;
    bool fertigErlaubt_ = false;
    QProcess* serverInstallation_ = nullptr;
};

} // namespace korv::setup
