// A folder of its own for one test, removed afterwards. It is readable by every user, so that the
// Firebird server (running as its own user) can open database files inside it.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace korv::test {

class TempDir {
public:
    TempDir();
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

} // namespace korv::test
