/*
 * Fills the welcome page once, in its constructor, with the texts for a new installation or for an
 * update. The choice comes from the wizard passed in, which must have settled its update mode by
 * then; nothing is changed later.
 */
#include "setup/wizard/Willkommen.h"

#include "setup/wizard/SetupAssistent.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korv::setup {

namespace {

// Makes a label the tests can find by its object name. Word wrap is on because the texts are long
// sentences that would otherwise widen the page.
QLabel* Beschriftung(QWidget* Eltern, const char* Name, const QString& Text)
{
    auto* l = new QLabel(Text, Eltern);
    l->setObjectName(QLatin1String(Name));
    l->setWordWrap(true);
    return l;
}

} // namespace

TFwillkommen::TFwillkommen(TFsetup* Assistent)
    : QWizardPage(Assistent)
{
    setObjectName(QStringLiteral("TFwillkommen"));
    auto* layout = new QVBoxLayout(this);
    const bool update = Assistent->UpdateModus();
    LTitel = Beschriftung(this, "L_Titel",
                          update ? QStringLiteral("Willkommen zum Korvantis Udate-Assistenten") : QStringLiteral("Korvantis  5"));
    QFont gross = LTitel->font();
    // Relative to the font the label already has: 10 points become 16.
    gross.setPointSize(gross.pointSize() + 6);
    gross.setBold(true);
    LTitel->setFont(gross);
    LText = Beschriftung(this, "L_Text",
                         update ? QStringLiteral("Dieser Assistent wird jetzt ein Update Ihrer Korvantis-Version auf Ihrem "
                                                 "Computer durchführen. Korvantis muss dazu an allen Arbeitsplätzen beendet sein.")
                                : QStringLiteral("Dieser Assistent wird jetzt Korvantis 5 auf Ihrem Computer installieren. Falls "
                                                 "bereits eine vorherige Installation existiert, beenden Sie bitte Korvantis an "
                                                 "allen Arbeitsplätzen."));
    LUpdate = Beschriftung(this, "L_Update",
                           QStringLiteral("Bei diesem Update werden nur das Programm und die Online-Hilfe ersetzt. ")
                               + QStringLiteral("Alle Einstellungen und Daten (Werkstattaufträge, Tagesgeschäftsvorfälle, "
                                                "Artikelstamm etc.) ")
                               + QStringLiteral("bleiben unverändert."));
    LUpdate->setFixedWidth(250);
    // The label is made in both modes, so LUpdate is never null after construction; for a new
    // installation it is only hidden, and stays so when the page is shown.
    LUpdate->setVisible(update);
    LWeiter = Beschriftung(this, "L_Weiter", QStringLiteral("\"Weiter\" zum Fortfahren, \"Abbrechen\" zum Verlassen"));
    layout->addWidget(LTitel);
    layout->addWidget(LText);
    layout->addWidget(LUpdate);
    // Takes up the spare height, which keeps the hint about the buttons at the bottom edge
    // whichever texts stand above.
    layout->addStretch();
    layout->addWidget(LWeiter);
}

} // namespace korv::setup
