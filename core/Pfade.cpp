#include "core/Pfade.h"

#include "platform/os/SpecialFolders.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <stdexcept>

namespace korv {

namespace {

// Trimming in this program strips characters up to U+0020 only.
QString getrimmt(const QString& s)
{
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20)
        ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(a, e - a);
}

bool leer(const QString& s)
{
    return getrimmt(s).isEmpty();
}

} // namespace

QString ProgrammOrdner()
{
    const QFileInfo exe(QStringLiteral("/proc/self/exe"));
    QString ordner = exe.canonicalFilePath();
    ordner = ordner.isEmpty() ? QDir::currentPath() : QFileInfo(ordner).absolutePath();
    return MitEndBackslash(ordner);
}

QString OhneEndBackslash(const QString& pfad)
{
    QString s = getrimmt(pfad);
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
    const QString frage = leer(beschreibung)
        ? QStringLiteral("Der Ordner  %1  existiert nicht. Soll er jetzt angelegt werden? ").arg(ordner)
        : QStringLiteral("Der Ordner  %1  (%2) existiert nicht. Soll er jetzt angelegt werden? ")
              .arg(ordner, beschreibung);
    if (!ordner.isEmpty() && QFileInfo(ordner).isDir())
        return true;
    if (fragen) {
        if (ui::DialogService::ask(frage, ui::DialogButton::Yes | ui::DialogButton::No) != ui::DialogButton::Yes)
            return true;
    }
    if (ordner.isEmpty())
        return false;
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
    throw std::runtime_error("SHGetPathFromIDList failed : invalid pidl");
}

QString DateiPfadBilden(const QString& ordner, const QString& name, const QString& erweiterung, bool zeitStempel)
{
    QString datei = name;
    if (zeitStempel)
        datei = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_hhmmss")) + u'_' + datei;
    QString o = ordner;
    if (o.endsWith(u'/'))
        o.chop(1);
    QString e = erweiterung;
    if (!leer(e) && e.startsWith(u'.'))
        e.remove(0, 1);
    QString pfad;
    if (!leer(o))
        pfad = o + u'/';
    pfad += datei;
    if (!leer(e))
        pfad += u'.' + e;
    return pfad;
}

} // namespace korv
