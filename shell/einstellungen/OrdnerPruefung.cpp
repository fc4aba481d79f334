/*
 * Checks a folder that the user entered in steps that build on each other: it must not be a file,
 * a missing one is created on request, and at last a trial file shows whether it can be written.
 * Each refusal except the user's own "No" comes with a message.
 */
#include "shell/einstellungen/OrdnerPruefung.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

namespace korv {

bool OrdnerPruefenOderAnlegen(const QString& Eingabe)
{
    const QString Ordner = TextTrimmen(Eingabe);
    if (Ordner.isEmpty())
        return true;
    const QFileInfo Info(Ordner);
    if (Info.exists() && !Info.isDir()) {
        ui::DialogService::warning(MeldungFuellen(u"\"@@\" ist eine Datei und kein Ordner."_s, {Ordner}));
        return false;
    }
    if (!Info.exists()) {
        if (ui::DialogService::ask(MeldungFuellen(u"Der Ordner \"@@\" existiert nicht. Möchten Sie ihn anlegen?"_s, {Ordner}),
                                   ui::DialogButton::Yes | ui::DialogButton::No)
            != ui::DialogButton::Yes)
            return false;
        // mkpath also creates missing parent folders.
        if (!QDir().mkpath(Ordner)) {
            ui::DialogService::warning(MeldungFuellen(u"Der Ordner \"@@\" konnte nicht angelegt werden."_s, {Ordner}));
            return false;
        }
    }
    // The rights a directory shows do not tell what the file system allows (root, read-only
    // mounts, ACLs): a file is made and removed again.
    QTemporaryFile Probe(QDir(Ordner).filePath(u".korvantis_schreibprobe_XXXXXX"_s));
    // open() replaces the X characters with a unique ending, so no existing file is overwritten;
    // the destructor removes the file on return.
    if (!Probe.open()) {
        ui::DialogService::warning(MeldungFuellen(
            u"In den Ordner \"@@\" kann nicht geschrieben werden. Bitte wählen Sie einen anderen Ordner."_s, {Ordner}));
        return false;
    }
    return true;
}

} // namespace korv
