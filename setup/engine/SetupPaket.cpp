/*
 * Derives the package's location from the running program's folder, and the setup mode from the
 * package's content.
 */
#include "setup/engine/SetupPaket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace korv::setup {

QString SetupOrdnerErmitteln()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

QString PaketOrdner(const QString& SetupOrdner)
{
    return QDir::cleanPath(SetupOrdner) + u'/' + PaketOrdnerName;
}

bool UpdateModus(const QString& SetupOrdner)
{
    // A missing package folder counts as an update too.
    return !QFileInfo::exists(PaketOrdner(SetupOrdner) + u'/' + DatenbankName);
}

} // namespace korv::setup
