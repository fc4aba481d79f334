// The tasks page: desktop icon, menu entry, and whether only program and help are updated.
#pragma once

#include <QWizardPage>

class QCheckBox;
class QLabel;

namespace korv::setup {

class TFsetup;

class TFaufgaben : public QWizardPage {
    Q_OBJECT
public:
    explicit TFaufgaben(TFsetup* Assistent);

    // Each time the page is shown: in update mode only program and help, locked, no shortcuts.
    void Anzeigen();
    // Whether "Nur Update von Programm und Hilfe" may be chosen: the chosen folder holds an
    // installation's client library.
    void NurUpdateErlauben(bool Erlaubt);
    // "weiter": the install page's summary.
    bool validatePage() override;

    QCheckBox* CBdesktopIcon = nullptr;
    QCheckBox* CBstartmenueEintrag = nullptr;
    QCheckBox* CBnurEXE = nullptr;
    QLabel* L_NurEXEHinweis = nullptr;

private:
    TFsetup* assistent_;
};

} // namespace korv::setup
