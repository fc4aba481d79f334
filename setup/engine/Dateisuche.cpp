#include "setup/engine/Dateisuche.h"

#include "platform/os/FileSystem.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <unordered_set>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace korv::setup {

namespace {

struct Verzeichnis {
    DIR* d = nullptr;
    explicit Verzeichnis(const QByteArray& pfad)
        : d(::opendir(pfad.constData()))
    {
    }
    ~Verzeichnis()
    {
        if (d)
            ::closedir(d);
    }
    Verzeichnis(const Verzeichnis&) = delete;
    Verzeichnis& operator=(const Verzeichnis&) = delete;
};

struct Eintrag {
    QByteArray Name;
    bool Ordner = false;
    bool Datei = false;
};

struct OrdnerSchluessel {
    size_t operator()(const std::pair<dev_t, ino_t>& o) const
    {
        return std::hash<ino_t>()(o.second) * 31 + std::hash<dev_t>()(o.first);
    }
};

QString ohneEndSchraegstrich(const QString& Ordner)
{
    const QString p = QDir::cleanPath(Ordner);
    return p == QLatin1String("/") ? QString() : p;
}

} // namespace

TDateiSuche::TDateiSuche()
    : NichtBetreten(os::mountPointsNotToSearch())
{
}

void TDateiSuche::DateiSuche(const QStringList& StartOrdner, const QString& DateiName, QStringList& Treffer,
                             bool Leeren, bool Rekursiv)
{
    if (Leeren)
        Treffer.clear();
    abgebrochen_ = false;
    const QByteArray gesucht = QFile::encodeName(DateiName);
    QSet<QString> ausgenommen;
    for (const QString& a : Ausgenommen)
        ausgenommen.insert(QDir::cleanPath(a));
    // Folders already read, by device and inode: a bind mount or a folder reached twice is read
    // once.
    std::unordered_set<std::pair<dev_t, ino_t>, OrdnerSchluessel> gelesen;
    QStringList neu;

    // Depth-first, each folder's sub-folders in name order.
    std::vector<std::pair<QString, int>> stapel;
    for (auto it = StartOrdner.crbegin(); it != StartOrdner.crend(); ++it)
        if (it->startsWith(u'/'))
            stapel.emplace_back(ohneEndSchraegstrich(*it), 0);

    while (!stapel.empty()) {
        auto [ordner, tiefe] = stapel.back();
        stapel.pop_back();
        const QString anzeige = ordner.isEmpty() ? QStringLiteral("/") : ordner;
        if (NichtBetreten.contains(anzeige))
            continue;
        if (JeOrdner && !JeOrdner(anzeige)) {
            abgebrochen_ = true;
            break;
        }
        const QByteArray pfad = QFile::encodeName(anzeige);
        Verzeichnis dir(pfad);
        if (!dir.d)
            continue;
        struct stat st {};
        if (::fstat(::dirfd(dir.d), &st) != 0 || !gelesen.insert({st.st_dev, st.st_ino}).second)
            continue;
        const int fd = ::dirfd(dir.d);
        std::vector<Eintrag> eintraege;
        while (dirent* e = ::readdir(dir.d)) {
            const bool passt = std::strcmp(e->d_name, gesucht.constData()) == 0;
            unsigned char typ = e->d_type;
            // Most entries are files of other names: they cost a comparison, nothing more.
            if (!passt && typ != DT_DIR && typ != DT_UNKNOWN)
                continue;
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            if (typ == DT_UNKNOWN) {
                struct stat es {};
                if (::fstatat(fd, e->d_name, &es, AT_SYMLINK_NOFOLLOW) != 0)
                    continue;
                typ = S_ISDIR(es.st_mode) ? DT_DIR : S_ISREG(es.st_mode) ? DT_REG : DT_UNKNOWN;
            }
            Eintrag eintrag;
            // Only the program file itself marks an installation: a link to it elsewhere (a
            // "bin" folder) does not.
            eintrag.Ordner = typ == DT_DIR;
            eintrag.Datei = passt && typ == DT_REG;
            if (eintrag.Ordner || eintrag.Datei) {
                eintrag.Name = QByteArray(e->d_name);
                eintraege.push_back(std::move(eintrag));
            }
        }
        std::sort(eintraege.begin(), eintraege.end(), [](const Eintrag& a, const Eintrag& b) { return a.Name < b.Name; });
        if (!ausgenommen.contains(anzeige))
            for (const Eintrag& e : eintraege)
                if (e.Datei)
                    neu << ordner + u'/' + QFile::decodeName(e.Name);
        if (!Rekursiv || tiefe >= Tiefe)
            continue;
        for (auto it = eintraege.crbegin(); it != eintraege.crend(); ++it)
            if (it->Ordner)
                stapel.emplace_back(ordner + u'/' + QFile::decodeName(it->Name), tiefe + 1);
    }
    Treffer += neu;
}

QString OrdnerKurz(const QString& Ordner)
{
    if (Ordner.size() <= 80)
        return Ordner;
    return Ordner.left(40) + QStringLiteral("...") + Ordner.right(40);
}

} // namespace korv::setup
