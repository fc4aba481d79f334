// The licence page: "weiter" only once the agreement is accepted.
#pragma once

#include <QWizardPage>

class QPlainTextEdit;
class QRadioButton;

namespace korv::setup {

class TFLizenz : public QWizardPage {
    Q_OBJECT
public:
    explicit TFLizenz(QWidget* Eltern);

    // Neither choice ticked, each time the page opens from the welcome page.
    void initializePage() override;
    bool isComplete() const override;

    QPlainTextEdit* MLizenz = nullptr;
    QRadioButton* RBakzeptieren = nullptr;
    QRadioButton* RBablehnen = nullptr;
};

// The licence agreement's text.
QString Lizenztext();

} // namespace korv::setup
