/*
 * Builds and normalises folder and file paths as text and looks up the program's and the desktop's
 * folders. OhneEndBackslash is the common base: MitEndBackslash and OrdnerPruefenUndAnlegen go
 * through it, so one trailing "/" makes no difference to them. Despite the names the separator is
 * "/". OrdnerPruefenUndAnlegen can also ask the user and create the folder.
 */
#include "core/Pfade.h"

#include "core/Meldungen.h"
#include "core/TextVergleich.h"
#include "platform/os/SpecialFolders.h"
#include "platform/dialog/DialogService.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace korv {

QString ProgrammOrdner()
{
    // canonicalFilePath follows the link to the real program file, so a start through a symlink
    // still gives the folder the program lies in. It is empty when the link cannot be resolved,
    // and then the current folder serves.
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    QString ordner = exe.canonicalFilePath();
    ordner = ordner.isEmpty() ? QDir::currentPath() : QFileInfo(ordner).absolutePath();
    return MitEndBackslash(ordner);
}

QString OhneEndBackslash(const QString& pfad)
{
    QString s = TextTrimmen(pfad);
    // At most one separator goes: "/a//" becomes "/a/", and "/" becomes empty.
    if (s.endsWith(u'/'))
        s.chop(1);
    return s;
}

QString MitEndBackslash(const QString& pfad)
{
    return OhneEndBackslash(pfad) + u'/';
}

bool OrdnerPruefenUndAnlegen(QString& ordner, const QString& beschreibung, bool fragen)
{
    ordner = OhneEndBackslash(ordner);
    const QString frage = TextLeer(beschreibung)
        ? MeldungMitWerten(QStringLiteral("@@Ordner  @@  existiert nicht. Soll er jetzt angelegt werden? "),
                           QStringLiteral("Der "), ordner)
        : MeldungMitWerten(QStringLiteral("@@Ordner  @@  (@@) existiert nicht. Soll er jetzt angelegt werden? "),
                           QStringLiteral("Der "), ordner, beschreibung);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        return true;
    if (fragen) {
        if (ui::DialogService::ask(frage, ui::DialogButton::Yes | ui::DialogButton::No) != ui::DialogButton::Yes)
            return true;
    }
    if (ordner.isEmpty())
        return false;
    // mkpath also makes missing parents. Its result is not needed, because the check after it
    // tells whether a folder is really there.
    QDir().mkpath(ordner);
    return QFileInfo(ordner).isDir();
}

QString SpezialOrdnerHolen(int nummer)
{
    using os::SpecialFolder;
    switch (nummer) {
    case SO_Desktop:
        return os::specialFolderPath(SpecialFolder::Desktop);
    case SO_Programme:
        return os::specialFolderPath(SpecialFolder::UserApplications);
    case SO_Dokumente:
        return os::specialFolderPath(SpecialFolder::Documents);
    case SO_Autostart:
        return os::specialFolderPath(SpecialFolder::Autostart);
    case SO_ProgrammeAlle:
        return os::specialFolderPath(SpecialFolder::SystemApplications);
    case SO_AnwendungsDaten:
        return os::specialFolderPath(SpecialFolder::UserData);
    case SO_AnwendungsDatenAlle:
        return os::specialFolderPath(SpecialFolder::SystemData);
    case SO_ProgrammDateien:
        return os::specialFolderPath(SpecialFolder::Programs);
    case SO_Benutzer:
        return os::specialFolderPath(SpecialFolder::Home);
    }
    // A number without a case throws instead of giving an empty path, so callers must pass one of
    // the SO_ constants above or catch this.
    throw std::runtime_error("SHGetPathFromIDList failed : invalid pidl");
}

// Folder "/a/", name "b" and extension ".txt" give "/a/b.txt". An extension already in the name
// stays, so "b.txt" with "pdf" ends in "b.txt.pdf".
QString DateiPfadBilden(const QString& ordner, const QString& name, const QString& erweiterung, bool zeitStempel)
{
    QString datei = name;
    // The stamp goes in front, so names sort by time; it counts whole seconds, and two calls
    // within one second give the same path for the same name.
    if (zeitStempel)
        datei = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) + u'_' + datei;
    QString o = ordner;
    if (o.endsWith(u'/'))
        o.chop(1);
    QString e = erweiterung;
    if (!TextLeer(e) && e.startsWith(u'.'))
        e.remove(0, 1);
    QString pfad;
    if (!TextLeer(o))
        pfad = o + u'/';
    pfad += datei;
    if (!TextLeer(e))
        pfad += u'.' + e;
    return pfad;
}

} // namespace korv
