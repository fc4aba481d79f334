/*
 * Walks folder trees with an explicit stack and collects the full paths of regular files with one
 * exact name. DateiSuche prepares one Lauf for all start folders, so a folder reachable from two
 * of them is read once. DateienSuchenRekursiv fills that Lauf, asking JeOrdner before it opens a
 * folder. Hits found before a stop still reach the caller's list, so Abgebrochen has to be asked
 * to tell a partial result from a full one.
 */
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

// Closes the stream on every way out of a loop pass, the continues included. Copying is deleted
// because two owners would close the same stream twice.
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

// The root becomes an empty string, so that appending "/" and "usr" gives "/usr" and not "//usr";
// the search turns it back into "/" for opening and reporting.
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
    Lauf lauf;
    // Encoded once here, so that the raw names from readdir can be compared byte by byte without
    // decoding each one.
    lauf.Gesucht = QFile::encodeName(DateiName);
    lauf.Rekursiv = Rekursiv;
    for (const QString& a : Ausgenommen)
        lauf.Ausgenommen.insert(QDir::cleanPath(a));
    // Relative start folders are skipped silently, and after a stop the remaining ones are not
    // begun.
    for (const QString& start : StartOrdner)
        if (start.startsWith(u'/') && !abgebrochen_)
            DateienSuchenRekursiv(ohneEndSchraegstrich(start), lauf);
    // The hit list changes once, at the end.
    Treffer += lauf.Neu;
}

void TDateiSuche::DateienSuchenRekursiv(const QString& StartOrdner, Lauf& lauf)
{
    // Depth-first without recursion of the call stack, each folder's sub-folders in name order.
    std::vector<std::pair<QString, int>> stapel{{StartOrdner, 0}};
    while (!stapel.empty()) {
        auto [ordner, tiefe] = stapel.back();
        stapel.pop_back();
        const QString anzeige = ordner.isEmpty() ? QStringLiteral("/") : ordner;
        // Compared as text, so entries must be clean absolute paths without a trailing slash. A
        // start folder listed there is skipped too.
        if (NichtBetreten.contains(anzeige))
            continue;
        if (JeOrdner && !JeOrdner(anzeige)) {
            abgebrochen_ = true;
            return;
        }
        Verzeichnis dir(QFile::encodeName(anzeige));
        if (!dir.d)
            continue;
        const int fd = ::dirfd(dir.d);
        struct stat st {};
        // The insert tests and records in one step; its second value is false for a folder already
        // read.
        if (::fstat(fd, &st) != 0 || !lauf.Gelesen.insert({st.st_dev, st.st_ino}).second)
            continue;
        std::vector<Eintrag> eintraege;
        while (dirent* e = ::readdir(dir.d)) {
            const bool passt = std::strcmp(e->d_name, lauf.Gesucht.constData()) == 0;
            unsigned char typ = e->d_type;
            // Most entries are files of other names: they cost a comparison, nothing more.
            if (!passt && typ != DT_DIR && typ != DT_UNKNOWN)
                continue;
            if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                continue;
            // Some file systems do not report a type, and without this query their sub-folders
            // would be missed. Links stay DT_UNKNOWN and are dropped below.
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
        // Suppresses the hits of this one folder; its sub-folders are still searched.
        if (!lauf.Ausgenommen.contains(anzeige))
            for (const Eintrag& e : eintraege)
                if (e.Datei)
                    lauf.Neu << ordner + u'/' + QFile::decodeName(e.Name);
        // Start folders have depth 0. With Tiefe 12, a folder at depth 12 is still read, but its
        // sub-folders are not pushed.
        if (!lauf.Rekursiv || tiefe >= Tiefe)
            continue;
        // Pushed in reverse because the stack returns the last entry first: for "a" and "b", "b"
        // goes in before "a", so "a" and everything below it is read before "b".
        for (auto it = eintraege.crbegin(); it != eintraege.crend(); ++it)
            if (it->Ordner)
                stapel.emplace_back(ordner + u'/' + QFile::decodeName(it->Name), tiefe + 1);
    }
}

QString OrdnerKurz(const QString& Ordner)
{
    if (Ordner.size() <= 80)
        return Ordner;
    // A path of 100 characters becomes 40 + 3 + 40 = 83 and loses its middle.
    return Ordner.left(40) + QStringLiteral("...") + Ordner.right(40);
}

} // namespace korv::setup
