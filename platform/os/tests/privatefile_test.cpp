// Files that hold business data: written readable by their owner only whatever the umask, whole or
// not at all, with a full disk named as such, and what a killed write left removed at the next
// write of the same file while a write still at work is left alone.
#include "platform/os/PrivateFile.h"
#include "tests/support/FileMode.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace korv::os {
namespace {

using korv::test::fileMode;

QByteArray Inhalt(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList Dateien(const QString& Ordner)
{
    return QDir(Ordner).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

TEST(PrivateFile, WrittenForTheOwnerOnlyAndReplacedWhole)
{
    korv::test::TempDir dir;
    korv::test::OpenUmask offen;
    const QString pfad = dir.filePath(QStringLiteral("Auftrag.pdf"));
    QString fehler;
    ASSERT_TRUE(writePrivateFile(pfad, "eins", &fehler)) << fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), "eins");
    EXPECT_EQ(fileMode(pfad), 0600u);

    // A file of an earlier version, readable by everyone, becomes private with its new content.
    ASSERT_TRUE(QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    const QDateTime damals(QDate(2024, 3, 15), QTime(9, 15, 2));
    ASSERT_TRUE(writePrivateFile(pfad, "zwei", &fehler, damals)) << fehler.toStdString();
    EXPECT_EQ(Inhalt(pfad), "zwei");
    EXPECT_EQ(fileMode(pfad), 0600u);
    EXPECT_EQ(QFileInfo(pfad).lastModified(), damals);
    EXPECT_EQ(Dateien(dir.path()), QStringList{QStringLiteral("Auftrag.pdf")});

    // A folder that does not exist: the file is named, nothing is written.
    EXPECT_FALSE(writePrivateFile(dir.filePath(QStringLiteral("fehlt/x.pdf")), "x", &fehler));
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Datei \"") + dir.filePath(QStringLiteral("fehlt/x.pdf"))
                                  + QStringLiteral("\" kann nicht geschrieben werden: ")))
        << fehler.toStdString();
}

TEST(PrivateFile, TheLeftoverOfAKilledWriteGoesALiveOneStays)
{
    korv::test::TempDir dir;
    const QString pfad = dir.filePath(QStringLiteral("Etikett.pdf"));
    // What a write killed half-way left (another process, no lock held any more) ...
    const QString tot = dir.filePath(QStringLiteral(".Etikett.pdf.4711.unvollstaendig"));
    {
        QFile f(tot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("halb");
    }
    // ... one that a writer still holds, and a file of another name.
    LockedNewFile lebend(dir.filePath(QStringLiteral(".Etikett.pdf.4712.unvollstaendig")));
    ASSERT_TRUE(lebend.create());
    const QString fremd = dir.filePath(QStringLiteral(".Rechnung.pdf.4711.unvollstaendig"));
    {
        QFile f(fremd);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(removeIfAbandoned(lebend.path()));
    QString fehler;
    ASSERT_TRUE(writePrivateFile(pfad, "ganz", &fehler)) << fehler.toStdString();
    EXPECT_EQ(Dateien(dir.path()), (QStringList{QStringLiteral(".Etikett.pdf.4712.unvollstaendig"),
                                                QStringLiteral(".Rechnung.pdf.4711.unvollstaendig"),
                                                QStringLiteral("Etikett.pdf")}));
    lebend.close();
    EXPECT_TRUE(removeIfAbandoned(lebend.path()));
    EXPECT_FALSE(QFile::exists(lebend.path()));
}

TEST(PrivateFile, AFullDiskIsNamedAndLeavesTheOldFileWhole)
{
    korv::test::TempDir dir;
    const QString ordner = dir.filePath(QStringLiteral("voll"));
    korv::test::TinyDisk disk(ordner, 64 * 1024);
    const QString pfad = ordner + QStringLiteral("/Export.txt");
    QString fehler;
    ASSERT_TRUE(writePrivateFile(pfad, "alt", &fehler)) << fehler.toStdString();
    std::optional<korv::test::FileSizeLimit> grenze;
    if (!disk.mounted)
        grenze.emplace(64 * 1024);
    EXPECT_FALSE(writePrivateFile(pfad, QByteArray(256 * 1024, 'x'), &fehler));
    grenze.reset();
    EXPECT_EQ(fehler, QStringLiteral("Der Datenträger ist voll: die Datei \"") + pfad
                          + QStringLiteral("\" kann nicht geschrieben werden. Schaffen Sie Platz oder wählen Sie "
                                           "einen anderen Ordner."));
    EXPECT_EQ(Inhalt(pfad), "alt");
    EXPECT_EQ(Dateien(ordner), QStringList{QStringLiteral("Export.txt")});
}

} // namespace
} // namespace korv::os
