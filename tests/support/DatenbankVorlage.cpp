#include "tests/support/DatenbankVorlage.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

#include <cstdio>
#include <cstring>
#include <mutex>

#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace korv::test {

namespace {

QString Kennung(const QByteArray& Text)
{
    return QString::fromLatin1(QCryptographicHash::hash(Text, QCryptographicHash::Sha1).toHex().left(16));
}

// The build id the linker wrote into the running program (a hash of its content); empty where
// it wrote none.
QByteArray BuildId()
{
    QByteArray Id;
    dl_iterate_phdr(
        [](dl_phdr_info* Info, size_t, void* Ziel) -> int {
            for (int i = 0; i < Info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& Teil = Info->dlpi_phdr[i];
                if (Teil.p_type != PT_NOTE)
                    continue;
                const size_t Ausrichtung = Teil.p_align == 8 ? 8 : 4;
                const auto Auf = [Ausrichtung](size_t n) { return (n + Ausrichtung - 1) & ~(Ausrichtung - 1); };
                const char* p = reinterpret_cast<const char*>(Info->dlpi_addr + Teil.p_vaddr);
                const char* Ende = p + Teil.p_memsz;
                while (p + sizeof(ElfW(Nhdr)) <= Ende) {
                    ElfW(Nhdr) Kopf;
                    std::memcpy(&Kopf, p, sizeof Kopf);
                    const char* Name = p + sizeof Kopf;
                    const char* Inhalt = Name + Auf(Kopf.n_namesz);
                    if (Inhalt + Kopf.n_descsz > Ende)
                        break;
                    if (Kopf.n_type == NT_GNU_BUILD_ID && Kopf.n_namesz == 4 && std::memcmp(Name, "GNU", 4) == 0) {
                        *static_cast<QByteArray*>(Ziel) = QByteArray(Inhalt, int(Kopf.n_descsz));
                        return 1;
                    }
                    p = Inhalt + Auf(Kopf.n_descsz);
                }
            }
            return 1; // the first object is the program itself; the libraries do not matter
        },
        &Id);
    return Id;
}

// What tells this build of the program from another at the same path: its build id, else its
// file's size, time and inode.
QString ProgrammStempel(const QFileInfo& Programm)
{
    static const QString Stempel = [&Programm] {
        const QByteArray Id = BuildId();
        if (!Id.isEmpty())
            return Kennung(Id);
        struct stat s {};
        ::stat(QFile::encodeName(Programm.absoluteFilePath()).constData(), &s);
        return Kennung(QByteArray::number(qint64(s.st_size)) + '|'
                       + QByteArray::number(Programm.lastModified().toMSecsSinceEpoch()) + '|'
                       + QByteArray::number(quint64(s.st_ino)));
    }();
    return Stempel;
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

bool GleicheDatei(int fd, const QString& Datei)
{
    struct stat Offen {};
    struct stat Benannt {};
    return ::fstat(fd, &Offen) == 0 && ::stat(QFile::encodeName(Datei).constData(), &Benannt) == 0
           && Offen.st_dev == Benannt.st_dev && Offen.st_ino == Benannt.st_ino;
}

// The templates this process uses, each open with a shared lock until the process ends: a
// process that removes old templates takes the exclusive lock first and leaves a file it cannot
// get. Guarded by the mutex, as threads of a test may ask at once.
std::mutex& NutzungMutex()
{
    static std::mutex m;
    return m;
}

QHash<QString, int>& Genutzt()
{
    static QHash<QString, int> Dateien;
    return Dateien;
}

// Starts (or goes on) using the template file; false when there is no such file (any more).
bool Nutzen(const QString& Datei)
{
    QHash<QString, int>& g = Genutzt();
    if (const auto i = g.constFind(Datei); i != g.cend()) {
        if (GleicheDatei(*i, Datei))
            return true;
        ::close(*i); // removed or replaced meanwhile
        g.remove(Datei);
    }
    const int fd = ::open(QFile::encodeName(Datei).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    while (::flock(fd, LOCK_SH) != 0 && errno == EINTR) {
    }
    // A remover may have taken the file away while this process waited for the lock.
    if (!GleicheDatei(fd, Datei)) {
        ::close(fd);
        return false;
    }
    g.insert(Datei, fd);
    return true;
}

// Removes the program's templates of other builds that no process uses.
void AlteEntfernen(const QString& Ordner, const QString& Anfang, const QString& Behalten)
{
    for (const QString& Name : QDir(Ordner).entryList({Anfang + QStringLiteral("*.fdb")}, QDir::Files)) {
        const QString Alt = Ordner + u'/' + Name;
        if (Alt == Behalten || Genutzt().contains(Alt))
            continue;
        const int fd = ::open(QFile::encodeName(Alt).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && GleicheDatei(fd, Alt))
            ::unlink(QFile::encodeName(Alt).constData());
        ::close(fd);
    }
}

} // namespace

QString DatenbankVorlage(const QString& name, const std::function<bool(data::Connection&)>& aufbauen)
{
    const QFileInfo Programm(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    return DatenbankVorlage(name, ProgrammStempel(Programm), aufbauen);
}

QString DatenbankVorlage(const QString& name, const QString& stempel,
                         const std::function<bool(data::Connection&)>& aufbauen)
{
    // A rebuilt program may build another schema: its build, not only its name, picks the file.
    const QString Programm = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString Ordner = QDir::tempPath() + QStringLiteral("/korv-vorlagen");
    QDir().mkpath(Ordner);
    const QString Anfang = name + u'-' + Kennung(Programm.toUtf8()) + u'-';
    const QString Datei = Ordner + u'/' + Anfang + stempel + QStringLiteral(".fdb");

    const std::lock_guard Gesichert(NutzungMutex());
    if (Nutzen(Datei))
        return Datei;
    const Sperre Gesperrt(Ordner + u'/' + Anfang + QStringLiteral("lock"));
    if (Nutzen(Datei)) // made by another process while this one waited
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
    if (!Fertig || !QFile::rename(Halb, Datei) || !Nutzen(Datei)) {
        QFile::remove(Halb);
        return {};
    }
    AlteEntfernen(Ordner, Anfang, Datei);
    return Datei;
}

bool VorlageKopieren(const QString& vorlage, const QString& ziel)
{
    // Read through a descriptor of the template this process uses: a file removed by hand
    // meanwhile is still there.
    int Offen = -1;
    {
        const std::lock_guard Gesichert(NutzungMutex());
        if (const auto i = Genutzt().constFind(vorlage); i != Genutzt().cend())
            Offen = ::fcntl(*i, F_DUPFD_CLOEXEC, 0);
    }
    const QString Quelle = Offen >= 0 ? QStringLiteral("/proc/self/fd/") + QString::number(Offen) : vorlage;
    QFile::remove(ziel);
    const bool Kopiert = QFile::copy(Quelle, ziel);
    if (Offen >= 0)
        ::close(Offen);
    if (!Kopiert)
        return false;
    return QFile::setPermissions(ziel, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                           | QFileDevice::WriteGroup | QFileDevice::ReadOther
                                           | QFileDevice::WriteOther);
}

} // namespace korv::test
