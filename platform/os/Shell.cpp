#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QDir>

namespace korv::os {

namespace {

std::function<bool(const QUrl&)>& handler()
{
    static std::function<bool(const QUrl&)> instance;
    return instance;
}

} // namespace

QUrl urlForOpening(const QString& pathOrUrl)
{
    const QString text = pathOrUrl.trimmed();
    // "C:" style drive letters do not occur here; a scheme has at least two letters before ":".
    const QUrl asUrl(text, QUrl::StrictMode);
    if (asUrl.isValid() && asUrl.scheme().size() > 1)
        return asUrl;
    return QUrl::fromLocalFile(QDir::cleanPath(text));
}

bool openFileOrUrl(const QString& pathOrUrl)
{
    if (pathOrUrl.trimmed().isEmpty())
        return false;
    const QUrl url = urlForOpening(pathOrUrl);
    if (handler())
        return handler()(url);
    return QDesktopServices::openUrl(url);
}

void setOpenHandler(std::function<bool(const QUrl&)> h)
{
    handler() = std::move(h);
}

} // namespace korv::os
