/*
 * Loads the database client with dlopen, trying the copy in the program folder before the bare
 * name, which the system's loader resolves. A failed local attempt only adds its dlerror text; the
 * exception comes when neither attempt gave a handle, and it then carries both reasons.
 */
#include "platform/data/ClientLibrary.h"

#include "platform/data/DbError.h"

#include <QFileInfo>
#include <QStringList>
#include <dlfcn.h>

namespace korv::data {

QString embeddedEngineRoot(const QString& programFolder)
{
    if (programFolder.isEmpty())
        return {};
    return QFileInfo::exists(programFolder + QStringLiteral("/plugins/libEngine12.so")) ? programFolder : QString();
}

ClientLibrary openClientLibrary(const QString& programFolder, const QString& libraryName)
{
    ClientLibrary lib;
    QStringList tried;
    QString errors;
    if (!programFolder.isEmpty()) {
        const QString local = programFolder + "/" + libraryName;
        if (QFileInfo::exists(local)) {
            tried << programFolder;
            // The engine reads its root when the library starts, so it is set before loading.
            const QString root = embeddedEngineRoot(programFolder);
            // A FIREBIRD value already in the environment wins. The one set here holds for the
            // whole process, so the system attempt below sees it too.
            if (!root.isEmpty() && qEnvironmentVariableIsEmpty("FIREBIRD"))
                qputenv("FIREBIRD", root.toLocal8Bit());
            // RTLD_NOW makes unresolved symbols fail here, while the system's copy can still be
            // tried, and not at some later call.
            lib.handle = dlopen(local.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
            if (lib.handle)
                lib.path = local;
            else
                errors += QString::fromLocal8Bit(dlerror()) + "\n";
        }
    }
    if (!lib.handle) {
        tried << QStringLiteral("System");
        lib.handle = dlopen(libraryName.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (lib.handle)
            lib.path = libraryName;
        else
            errors += QString::fromLocal8Bit(dlerror());
    }
    if (!lib.handle)
        throw DbError(QStringLiteral("Die Firebird-Client-Bibliothek %1 wurde nicht gefunden (gesucht: %2). "
                                     "Ohne sie kann keine Datenbank geöffnet werden.")
                          .arg(libraryName, tried.join(", ")),
                      errors.trimmed());
    return lib;
}

} // namespace korv::data
