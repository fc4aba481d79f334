/*
 * Checks IniFile against real files in a temporary folder: a test writes bytes, loads them and
 * compares either single lookups or the bytes and rights of the saved file. The cases cover
 * lookup, text encoding, a missing file, editing in place and file permissions.
 */
#include "platform/os/IniFile.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using korv::os::IniFile;

namespace {

// Opening for writing truncates, so a second call with the same folder replaces the first file.
// The file is closed on return, which puts the bytes on disk before the caller loads the path.
QString writeFile(const korv::test::TempDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath("Korvantis.ini");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

} // namespace

TEST(IniFile, ReadsSectionsAndKeysTrimmedAndWithoutCase)
{
    korv::test::TempDir dir;
    // "Server Name" also stands in an earlier section with another value, so a lookup that ignored
    // sections would find "falsch".
    const QString path = writeFile(dir,
        "[Andere]\r\nServer Name=falsch\r\n"
        "  [ db ]  \r\n; Kommentar\r\n DB Ordner Server = /srv/daten \r\nserver name=\r\nDaten Lokal=C:\\a=b\r\n");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    struct Case { const char* section; const char* key; const char* value; bool present; };
    // Blanks around section names and keys are dropped, but those around a value are expected to
    // stay; only the line end goes.
    const Case cases[] = {
        {"DB", "DB Ordner Server", " /srv/daten ", true},
        {"db", "SERVER NAME", "", true},
        {"DB", "Daten Lokal", "C:\\a=b", true},   // only the first "=" separates, no escapes
        {"DB", "DB Name", "", false},
        {"Andere", "Server Name", "falsch", true},
        {"Fehlt", "Server Name", "", false},
    };
    for (const Case& c : cases) {
        // value gives an empty text both for a key without a value and for a missing key; contains
        // tells the two apart.
        EXPECT_EQ(ini.value(c.section, c.key), QString::fromUtf8(c.value)) << c.section << "/" << c.key;
        EXPECT_EQ(ini.contains(c.section, c.key), c.present) << c.section << "/" << c.key;
    }
}

TEST(IniFile, ReadsUtf8AndFallsBackToCp1252)
{
    korv::test::TempDir dir;
    IniFile ini;
    ASSERT_TRUE(ini.load(writeFile(dir, QByteArray("[DB]\nDaten Lokal=/home/jörg/€\n"))));
    EXPECT_EQ(ini.value("DB", "Daten Lokal"), QString::fromUtf8("/home/jörg/€"));
    // A lone F6 byte is not valid UTF-8, which forces the fallback. Byte 80 is the euro sign in
    // CP1252 but a control character in Latin-1, so the test tells these two apart as well.
    ASSERT_TRUE(ini.load(writeFile(dir, QByteArray("[DB]\nDaten Lokal=/home/j\xF6rg/\x80\n"))));
    EXPECT_EQ(ini.value("DB", "Daten Lokal"), QString::fromUtf8("/home/jörg/€"));
}

TEST(IniFile, MissingFileGivesNothing)
{
    IniFile ini;
    EXPECT_FALSE(ini.load("/nonexistent/Korvantis.ini"));
    EXPECT_EQ(ini.value("DB", "Server Name"), QString());
}

TEST(IniFile, SetValueKeepsOtherLinesAndSavesWhole)
{
    korv::test::TempDir dir;
    const QString path = writeFile(dir, "[DB]\nDB Ordner Server=/a\n\n[X]\nk=v\n");
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    ini.setValue("db", "db ordner server", "/b");
    ini.setValue("DB", "Server Name", "srv");
    ini.setValue("Neu", "Key", "1");
    ASSERT_TRUE(ini.save(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A changed key keeps the spelling it has in the file. A new key goes behind the last entry of
    // its section, before the blank line, and a new section goes to the end.
    EXPECT_EQ(f.readAll(), QByteArray("[DB]\nDB Ordner Server=/b\nServer Name=srv\n\n[X]\nk=v\n[Neu]\nKey=1\n"));
}

// The file may hold the server password: whatever rights an older copy had and whatever the
// process's umask allows, the saved file is readable by its owner only.
TEST(IniFile, SavedFileIsReadableByItsOwnerOnly)
{
    korv::test::TempDir dir;
    const QString path = writeFile(dir, "[DB]\nFirebird Passwort=geheim\n");
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ReadOther));
    // With a umask of 0 no right is masked out, so the expected 0600 can only come from save
    // itself.
    const mode_t before = ::umask(0);
    IniFile ini;
    ASSERT_TRUE(ini.load(path));
    ini.setValue("DB", "Server Name", "localhost");
    // Both results are kept and checked after the umask is back, since a failing ASSERT leaves the
    // test at once.
    const bool saved = ini.save(path);
    const QString fresh = dir.filePath("neu.ini");
    const bool savedFresh = ini.save(fresh);
    ::umask(before);
    ASSERT_TRUE(saved);
    ASSERT_TRUE(savedFresh);
    for (const QString& p : {path, fresh}) {
        struct stat st {};
        ASSERT_EQ(::stat(p.toLocal8Bit().constData(), &st), 0);
        // The mask drops the file type bits that st_mode carries beside the rights.
        EXPECT_EQ(st.st_mode & 0777, 0600u) << p.toStdString();
    }
}
