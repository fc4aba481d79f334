/*
 * Shows the licence text and lets the user go on only while the accepting choice is ticked.
 * initializePage() clears both choices, a click on either makes the wizard ask isComplete() again,
 * and that looks at the accepting button alone.
 */
#include "setup/wizard/Lizenz.h"

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace korv::setup {

// Kept apart from the page, so the text can be had without building a widget.
QString Lizenztext()
{
    return QStringLiteral(
        "Lizenzvereinbarung für Korvantis\n\n"
        "1. Korvantis ist ein Programm für die Verwaltung eines Fahrradgeschäfts mit Werkstatt und Verleih. Mit der "
        "Installation erhalten Sie das Recht, Korvantis in Ihrem Betrieb auf so vielen Arbeitsplätzen zu nutzen, wie "
        "Ihre Lizenz angibt.\n\n"
        "2. Das Programm darf nicht verändert, weiterverkauft oder Dritten zur Nutzung überlassen werden.\n\n"
        "3. Ihre Daten gehören Ihnen. Sichern Sie die Datenbank regelmäßig; Korvantis bietet dazu eine eigene "
        "Datensicherung an. Für Datenverluste, die durch fehlende Sicherungen entstehen, wird nicht gehaftet.\n\n"
        "4. Die Haftung für Schäden durch die Nutzung des Programms ist auf Vorsatz und grobe Fahrlässigkeit "
        "beschränkt, soweit das Gesetz dies zulässt.\n\n"
        "5. Es gilt deutsches Recht.");
}

TFLizenz::TFLizenz(QWidget* Eltern)
    : QWizardPage(Eltern)
{
    setObjectName(QStringLiteral("TFLizenz"));
    setTitle(QStringLiteral("Lizenzvereinbarung"));
    setSubTitle(QStringLiteral("Lesen Sie bitte folgende, wichtige Information bevor Sie fortfahren"));
    auto* layout = new QVBoxLayout(this);
    MLizenz = new QPlainTextEdit(Lizenztext(), this);
    MLizenz->setObjectName(QStringLiteral("MLizenz"));
    MLizenz->setReadOnly(true);
    RBakzeptieren = new QRadioButton(QStringLiteral("Ich akzeptiere die Vereinbarung"), this);
    RBakzeptieren->setObjectName(QStringLiteral("RBakzeptieren"));
    RBablehnen = new QRadioButton(QStringLiteral("Ich lehne die Vereinbarung ab"), this);
    RBablehnen->setObjectName(QStringLiteral("RBablehnen"));
    layout->addWidget(MLizenz);
    layout->addWidget(RBakzeptieren);
    layout->addWidget(RBablehnen);
    // Both buttons report, since changing from accepting to rejecting has to lock the way on
    // again. setChecked() does not emit clicked, so the reset in initializePage() stays silent.
    connect(RBakzeptieren, &QRadioButton::clicked, this, &TFLizenz::completeChanged);
    connect(RBablehnen, &QRadioButton::clicked, this, &TFLizenz::completeChanged);
}

void TFLizenz::initializePage()
{
    // Auto-exclusive buttons cannot be unticked one by one.
    for (QRadioButton* b : {RBakzeptieren, RBablehnen}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        // Switched on again for the user's clicks, or both choices could be ticked together.
        b->setAutoExclusive(true);
    }
}

bool TFLizenz::isComplete() const
{
    // Also false with neither choice ticked, so an untouched page cannot be passed.
    return RBakzeptieren->isChecked();
}

} // namespace korv::setup
