/*
 * Builds a small dialog with a read-only text on choosing the installation folder and an OK button
 * that closes it; TFordner creates it on the stack and runs it with exec().
 */
#include "setup/wizard/Ordnertipps.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korv::setup {

TFordnertipps::TFordnertipps(QWidget* Eltern)
    : QDialog(Eltern)
{
    setObjectName(QStringLiteral("TFordnertipps"));
    setWindowTitle(QStringLiteral("Tipps zur Wahl des richtigen Installationsordners"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("MTipps"));
    text->setReadOnly(true);
    text->setPlainText(QStringLiteral(
        "Korvantis liest und schreibt Dateien in seinem Installationsordner: die Einstellungen (Korvantis.ini), "
        "die Datenbank einer Einzelplatz-Installation und die Protokolle.\n\n"
        "Ein Ordner unter den Programmordnern des Systems (/usr, /opt) ist deshalb ungeeignet: dort dürfen normale "
        "Benutzer meist keine Dateien schreiben oder ändern.\n\n"
        "Für einen einzelnen Benutzer ist ein Ordner in seinem Home-Verzeichnis richtig. Sollen mehrere Benutzer "
        "dieses Computers mit Korvantis arbeiten, legt der Administrator einen Ordner an, der einer gemeinsamen "
        "Gruppe gehört; Korvantis wird dann für diese Gruppe installiert.\n\n"
        "Den lokalen Datenordner (\"Daten Lokal\") können Sie später jederzeit in der Datei Korvantis.ini ändern."));
    auto* knoepfe = new QDialogButtonBox(this);
    // The accept role makes the button box emit accepted() when the button is pressed; with a role
    // that does not, the connection below would not close the dialog.
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BOK"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(text);
    layout->addWidget(knoepfe);
    // Only a starting size: the user can resize the dialog, and the text field scrolls when the
    // text does not fit.
    resize(460, 320);
}

} // namespace korv::setup
