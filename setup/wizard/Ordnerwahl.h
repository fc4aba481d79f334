// The target-folder page: the folder to install into, chosen in the system's folder dialog or
// among earlier installations found on this computer, and the checks made on it.
#pragma once

#include <QStringList>
#include <QWizardPage>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace korv::setup {

class TFsetup;

class TFordner : public QWizardPage {
    Q_OBJECT
public:
    explicit TFordner(TFsetup* Assistent);

    // Coming from the licence page: the default folder in the edit.
    void initializePage() override;
    // No folder page of its own to reset when going back.
    void cleanupPage() override {}
    // "weiter" is blocked while the search runs.
    bool isComplete() const override;
    // The rename test on the chosen folder; passed: the tasks page learns whether only program
    // and help may be updated.
    bool validatePage() override;

    // The folder to install into: the edit's, or the earlier installation chosen in the list.
    QString GewaehlterOrdner() const;
    bool SucheLaeuft() const { return sucheLaeuft_; }

    // Where the search for earlier installations looks: the home folder and /opt.
    QStringList SuchOrdner;

    QLineEdit* Eordner = nullptr;
    QPushButton* Bdurchsuchen = nullptr;
    QPushButton* B_VorherigeInstallationenSuchen = nullptr;
    QPushButton* B_SucheAbbrechen = nullptr;
    QPushButton* B_Tipps = nullptr;
    QListWidget* LBordnerBisherige = nullptr;
    QLabel* L_BitteOrdnerWaehlen = nullptr;
    QRadioButton* RBordner1 = nullptr;
    QRadioButton* RBordnerBisherigeInstallation = nullptr;
    QProgressBar* PB_Suche = nullptr;
    QLabel* L_Status = nullptr;

private:
    void AnderenOrdnerWaehlen();
    void BestehendeInstallationenSuchen();
    void WahlFaerben();

    TFsetup* assistent_;
    bool sucheLaeuft_ = false;
    bool ordnerWahlNachSuche_ = false;
};

} // namespace korv::setup
