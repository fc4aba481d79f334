// The search for earlier installations: every file of a name in the folders below the start
// folders, a bounded number of levels deep. It follows no symbolic link, enters no folder twice,
// and leaves out /proc, /sys and network file systems.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <unordered_set>
#include <utility>

namespace korv::setup {

// How many levels below a start folder the search descends.
inline constexpr int SuchTiefe = 12;

class TDateiSuche {
public:
    // Called for every folder before it is read; false stops the search.
    std::function<bool(const QString& Ordner)> JeOrdner;
    // Hits in these folders are left out (the setup's own package).
    QStringList Ausgenommen;
    // Folders not entered; by default the system's pseudo and network mounts.
    QSet<QString> NichtBetreten;
    int Tiefe = SuchTiefe;

    TDateiSuche();

    // DateiSuche: the full paths of the files named DateiName below the start folders, each
    // folder's entries in name order. With Leeren the list is emptied first; without Rekursiv only
    // the start folders themselves are read.
    void DateiSuche(const QStringList& StartOrdner, const QString& DateiName, QStringList& Treffer, bool Leeren,
                    bool Rekursiv);

    // Whether the last search was stopped by JeOrdner.
    bool Abgebrochen() const { return abgebrochen_; }

private:
    struct OrdnerSchluessel {
        size_t operator()(const std::pair<dev_t, ino_t>& o) const
        {
            return std::hash<ino_t>()(o.second) * 31 + std::hash<dev_t>()(o.first);
        }
    };
    // What one search carries from folder to folder.
    struct Lauf {
        QByteArray Gesucht;
        bool Rekursiv = true;
        QSet<QString> Ausgenommen;
        // Folders already read, by device and inode: a bind mount or a folder reached twice is
        // read once.
        std::unordered_set<std::pair<dev_t, ino_t>, OrdnerSchluessel> Gelesen;
        QStringList Neu;
    };

    // The folder and those below it, down to Tiefe levels.
    void DateienSuchenRekursiv(const QString& StartOrdner, Lauf& lauf);

    bool abgebrochen_ = false;
};

// A folder path for the status line: longer than 80 characters, its first 40 + "..." + its
// last 40.
QString OrdnerKurz(const QString& Ordner);

} // namespace korv::setup
