/*
 * Builds the wizard page on which the user picks a desktop icon, a menu entry and an update of
 * program and help alone, and turns the choice into the summary shown on the installation page.
 * The check boxes hold the state: the constructor sets their defaults, Anzeigen adapts them to the
 * assistant's update mode, and validatePage reads them. Folder and summary field are reached
 * through the assistant, so its other pages must exist by then.
 */
#include "setup/wizard/Aufgaben.h"

#include "setup/wizard/Installieren.h"
#include "setup/wizard/Ordnerwahl.h"
#include "setup/wizard/SetupAssistent.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace korv::setup {

TFaufgaben::TFaufgaben(TFsetup* Assistent)
    : QWizardPage(Assistent)
    , assistent_(Assistent)
{
    setObjectName(QStringLiteral("TFaufgaben"));
    setTitle(QStringLiteral("Zusätzliche Aufgaben auswählen"));
    setSubTitle(QStringLiteral("Welche zusätzlichen Aufgaben sollen ausgeführt werden?"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(QStringLiteral("Wählen Sie die zusätzlichen Aufgaben aus, die Setup während der Installation "
                                           "ausführen soll und klicken Sie danach auf \"Weiter\"."),
                            this);
    text->setWordWrap(true);
    CBdesktopIcon = new QCheckBox(QStringLiteral("Desktop-Icon erstellen"), this);
    CBdesktopIcon->setObjectName(QStringLiteral("CBdesktopIcon"));
    CBdesktopIcon->setChecked(true);
    CBstartmenueEintrag = new QCheckBox(QStringLiteral("Startmenü-Eintrag erstellen"), this);
    CBstartmenueEintrag->setObjectName(QStringLiteral("CBstartmenueEintrag"));
    CBstartmenueEintrag->setChecked(true);
    CBnurEXE = new QCheckBox(QStringLiteral("Nur Update von Programm und Hilfe"), this);
    CBnurEXE->setObjectName(QStringLiteral("CBnurEXE"));
    L_NurEXEHinweis = new QLabel(QStringLiteral("Datenbank, Firebird-Client-Bibliothek und Korvantis.ini werden in diesem Fall "
                                                "nicht installiert."),
                                 this);
    L_NurEXEHinweis->setObjectName(QStringLiteral("L_NurEXEHinweis"));
    L_NurEXEHinweis->setWordWrap(true);
    layout->addWidget(text);
    layout->addWidget(CBdesktopIcon);
    layout->addWidget(CBstartmenueEintrag);
    layout->addWidget(CBnurEXE);
    layout->addWidget(L_NurEXEHinweis);
    layout->addStretch();
}

// Changes only whether the box can be clicked; a tick already set stays and still counts in
// validatePage.
void TFaufgaben::NurUpdateErlauben(bool Erlaubt)
{
    CBnurEXE->setEnabled(Erlaubt);
}

void TFaufgaben::Anzeigen()
{
    const bool update = assistent_->UpdateModus();
    // Each call overwrites the user's own tick with the current mode.
    CBnurEXE->setChecked(update);
    if (!update)
        return;
    // In update mode the tick is fixed, while icon and menu entry are merely unticked and can
    // still be chosen.
    CBnurEXE->setEnabled(false);
    L_NurEXEHinweis->setEnabled(false);
    CBdesktopIcon->setChecked(false);
    CBstartmenueEintrag->setChecked(false);
}

// Refuses nothing; it uses the moment the user leaves the page to write the summary.
bool TFaufgaben::validatePage()
{
    // The empty strings become blank lines. With both default ticks, the list holds seven entries:
    // heading, folder, blank, icon, blank, menu entry, blank.
    QStringList zeilen = {QStringLiteral("Installationsverzeichnis"), assistent_->Ordner->GewaehlterOrdner(), QString()};
    if (CBdesktopIcon->isChecked())
        zeilen << QStringLiteral("Desktop-Icon erstellen.") << QString();
    if (CBstartmenueEintrag->isChecked())
        zeilen << QStringLiteral("Startmenü-Eintrag erstellen.") << QString();
    if (CBnurEXE->isChecked())
        zeilen << QStringLiteral("nur Programm und Hilfe installieren.");
    // Replaces the whole text, so going back and choosing again leaves no old lines.
    assistent_->Installieren->M1->setPlainText(zeilen.join(u'\n'));
    return true;
}

} // namespace korv::setup
