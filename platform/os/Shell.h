// Hands a file, folder or web address to the desktop's default application (xdg-open).
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace korv::os {

// Opens a local path or an address with a scheme ("https:", "mailto:", "file:"); true when the
// desktop accepted it. A text without scheme is taken as a local path.
bool openFileOrUrl(const QString& pathOrUrl);

// The address that openFileOrUrl hands on for a text.
QUrl urlForOpening(const QString& pathOrUrl);

// Replaces the hand-off to the desktop (tests record what would be opened); an empty function
// restores the desktop.
void setOpenHandler(std::function<bool(const QUrl&)> handler);

} // namespace korv::os
