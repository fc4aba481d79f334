// The permission bits of files, for the tests of what the program writes readable by its owner
// only, and a umask that lets everything through while a test runs (so that only the program's
// own choice can keep a file private).
#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace korv::test {

// st_mode & 07777 of the file; 0 when it does not exist.
inline unsigned fileMode(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

class OpenUmask {
public:
    OpenUmask() : old_(::umask(0)) {}
    ~OpenUmask() { ::umask(old_); }
    OpenUmask(const OpenUmask&) = delete;
    OpenUmask& operator=(const OpenUmask&) = delete;

private:
    mode_t old_;
};

} // namespace korv::test
