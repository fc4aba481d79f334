#include "tests/support/DatenbankVorlage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace korv::test {

namespace {

QString Kennung(const QByteArray& Text)
{
    return QString::fromLatin1(QCryptographicHash::hash(Text, QCryptographicHash::Sha1).toHex().left(16));
}

// Holds an exclusive lock on a file for as long as it lives.
class Sperre {
public:
    explicit Sperre(const QString& Datei)
        : fd_(::open(QFile::encodeName(Datei).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666))
    {
        if (fd_ >= 0)
            while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~Sperre()
    {
        if (fd_ >= 0)
            ::close(fd_); // closing the descriptor ends the lock
    }
    Sperre(const Sperre&) = delete;
    Sperre& operator=(const Sperre&) = delete;

private:
    int fd_;
};

} // namespace

QString DatenbankVorlage(const QString& name, const std::function<bool(data::Connection&)>& aufbauen)
{
    // A rebuilt program may build another schema: its build, not only its name, picks the file.
    const QFileInfo Programm(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const QString Ordner = QDir::tempPath() + QStringLiteral("/korv-vorlagen");
    QDir().mkpath(Ordner);
    const QString Anfang = name + u'-' + Kennung(Programm.absoluteFilePath().toUtf8()) + u'-';
    const QString Datei = Ordner + u'/' + Anfang
                          + Kennung(QByteArray::number(Programm.size()) + '|'
                                    + QByteArray::number(Programm.lastModified().toMSecsSinceEpoch()))
                          + QStringLiteral(".fdb");
    if (QFileInfo::exists(Datei))
        return Datei;

    const Sperre Gesperrt(Ordner + u'/' + Anfang + QStringLiteral("lock"));
    if (QFileInfo::exists(Datei)) // made by another process while this one waited
        return Datei;

    const QString Halb = Datei + u'.' + QString::number(::getpid());
    QFile::remove(Halb);
    bool Fertig = false;
    try {
        data::ConnectionParams p;
        p.database = Halb;
        data::Connection::createDatabase(p);
        data::Connection c;
        c.setParams(p);
        c.open();
        Fertig = aufbauen(c);
        c.close();
        // The copies commit without waiting for the disk: on a machine shared by many test
        // processes that wait was most of a window test's time. A killed process loses nothing
        // by it (the engine writes every commit to the system), only a crashed machine would.
        if (Fertig
            && QProcess::execute(QStringLiteral("gfix"), {QStringLiteral("-write"), QStringLiteral("async"), Halb,
                                                           QStringLiteral("-user"), QStringLiteral("SYSDBA")})
                   != 0)
            std::fprintf(stderr, "DatenbankVorlage %s: gfix -write async fehlgeschlagen\n", qPrintable(name));
    } catch (...) {
        Fertig = false;
    }
    if (!Fertig || !QFile::rename(Halb, Datei)) {
        QFile::remove(Halb);
        return {};
    }
    for (const QString& Alt : QDir(Ordner).entryList({Anfang + QStringLiteral("*.fdb")}, QDir::Files))
        if (Ordner + u'/' + Alt != Datei)
            QFile::remove(Ordner + u'/' + Alt);
    return Datei;
}

bool VorlageKopieren(const QString& vorlage, const QString& ziel)
{
    QFile::remove(ziel);
    if (!QFile::copy(vorlage, ziel))
        return false;
    return QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                           | QFileDevice::WriteOther);
}

} // namespace korv::test
