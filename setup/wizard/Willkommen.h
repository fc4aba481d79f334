// The welcome page: what the setup is about to do, a new installation or an update.
#pragma once

#include <QWizardPage>

class QLabel;

namespace korv::setup {

class TFsetup;

class TFwillkommen : public QWizardPage {
    Q_OBJECT
public:
    explicit TFwillkommen(TFsetup* Assistent);

    QLabel* LTitel = nullptr;
    QLabel* LText = nullptr;
    QLabel* LUpdate = nullptr;
    QLabel* LWeiter = nullptr;
};

} // namespace korv::setup
