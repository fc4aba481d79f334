// The install page: the summary of the choices, single workstation or client/server, and the
// installation itself behind "installieren".
#pragma once

#include <QWizardPage>

class QPlainTextEdit;
class QProgressBar;
class QRadioButton;

namespace korv::setup {

class TFsetup;

class TFinstallieren : public QWizardPage {
    Q_OBJECT
public:
    explicit TFinstallieren(TFsetup* Assistent);

    // "installieren": runs the installation. Success opens the finish page; a refused target
    // folder has shown its message and the wizard goes back to the folder page.
    bool validatePage() override;
    void cleanupPage() override {}

    QPlainTextEdit* M1 = nullptr;
    QProgressBar* PB_Installation = nullptr;
    QRadioButton* RB_FirebirdEmbedded = nullptr;
    QRadioButton* RB_FirebirdServer = nullptr;

private:
    TFsetup* assistent_;
    bool serverVerfuegbar_ = false;
};

} // namespace korv::setup
