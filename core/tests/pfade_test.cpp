// Folders and paths: separators, file paths, the program folder and the test-and-create of a folder.
#include "core/Pfade.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace korv;

// Both functions trim outer blanks and then touch one separator at most. "/daten//" loses a single
// slash and keeps the other, and MitEndBackslash leaves it alone because it already ends in one.
// The root "/" becomes empty without its separator and an empty path becomes "/" with it, so after
// either call the root and "no path" look the same.
TEST(Pfade, TrailingSeparator)
{
    struct Case {
        const char* pfad;
        const char* ohne;
        const char* mit;
    } cases[] = {
        { "/daten/", "/daten", "/daten/" },
        { "/daten", "/daten", "/daten/" },
        { "/daten//", "/daten/", "/daten//" },
        { "  /daten/  ", "/daten", "/daten/" },
        { "/", "", "/" },
        { "", "", "/" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OhneEndBackslash(c.pfad), QString(c.ohne)) << c.pfad;
        EXPECT_EQ(MitEndBackslash(c.pfad), QString(c.mit)) << c.pfad;
    }
}

TEST(Pfade, FilePaths)
{
    // A blank folder gives the bare file name and not "/Korvantis.fdb", which MitEndBackslash
    // alone would lead to. The extension gets a dot only if it has none: "fdb" becomes ".fdb",
    // "..fdb" keeps both dots, and a blank one adds nothing, not even a dot.
    struct Case {
        const char* ordner;
        const char* name;
        const char* erweiterung;
        const char* pfad;
    } cases[] = {
        { "/daten/", "Korvantis", ".fdb", "/daten/Korvantis.fdb" },
        { "/daten", "Korvantis", "fdb", "/daten/Korvantis.fdb" },
        { "", "Korvantis", ".fdb", "Korvantis.fdb" },
        { "  ", "Korvantis", ".fdb", "Korvantis.fdb" },
        { "/daten/", "Korvantis", "", "/daten/Korvantis" },
        { "/daten/", "Korvantis", "  ", "/daten/Korvantis" },
        { "/daten/", "Korvantis", "..fdb", "/daten/Korvantis..fdb" },
        { "/daten/", "Auftrag 12", ".pdf", "/daten/Auftrag 12.pdf" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateiPfadBilden(c.ordner, c.name, c.erweiterung, false), QString(c.pfad)) << c.pfad;

    // The last argument puts a stamp of eight and six digits before the name. The digits change
    // with each run, so an anchored pattern is matched instead of a fixed text.
    const QString mitZeit = DateiPfadBilden("/daten/", "Korvantis", ".pdf", true);
    EXPECT_TRUE(QRegularExpression("^/daten/\\d{8}_\\d{6}_Korvantis\\.pdf$").match(mitZeit).hasMatch())
        << mitZeit.toStdString();
}

TEST(Pfade, ProgramAndSpecialFolders)
{
    // Qt returns the application folder without a separator at the end; ProgrammOrdner has to add
    // it.
    EXPECT_EQ(ProgrammOrdner(), QCoreApplication::applicationDirPath() + "/");
    EXPECT_EQ(SpezialOrdnerHolen(SO_ProgrammeAlle), "/usr/share/applications");
    EXPECT_FALSE(SpezialOrdnerHolen(SO_Desktop).isEmpty());
    // Caught by hand and not with EXPECT_THROW, because the message is compared as well.
    try {
        SpezialOrdnerHolen(0x7777);
        FAIL() << "an unknown folder number must raise";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "SHGetPathFromIDList failed : invalid pidl");
    }
}

TEST(Pfade, CheckAndCreateFolder)
{
    korv::test::TempDir dir;
    using ui::DialogButton;
    // The template routine appends two blanks for every value slot left unused.
    const QString zweiFrei(2, u' '), vierFrei(4, u' ');
    // Result and existence are separate columns because declining the question still returns true
    // although no folder is there; false is expected only where the folder cannot be created. A
    // description fills one value slot and leaves two blanks, no description leaves four.
    struct Case {
        QString ordner;
        QString beschreibung;
        bool fragen;
        DialogButton antwort; // None: no question expected; Cancel: the box is closed unanswered
        bool ergebnis;
        bool existiertDanach;
        QString frage;
    } cases[] = {
        { dir.path() + "/", "", true, DialogButton::None, true, true, "" },
        { dir.path() + "/a/b/", "", false, DialogButton::None, true, true, "" },
        { dir.path() + "/c/d", "Sicherungsordner", true, DialogButton::Yes, true, true,
          "Der Ordner  " + dir.path() + "/c/d  (Sicherungsordner) existiert nicht. Soll er jetzt angelegt werden? " + zweiFrei },
        { dir.path() + "/e ", "", true, DialogButton::No, true, false,
          "Der Ordner  " + dir.path() + "/e  existiert nicht. Soll er jetzt angelegt werden? " + vierFrei },
        { dir.path() + "/f", "", true, DialogButton::Cancel, true, false,
          "Der Ordner  " + dir.path() + "/f  existiert nicht. Soll er jetzt angelegt werden? " + vierFrei },
        { dir.path() + "/datei/unter", "", false, DialogButton::None, false, false, "" },
    };
    // A plain file takes the place of the parent folder, so "/datei/unter" cannot be created and
    // the last case fails as expected. It has to exist before the loop runs.
    QFile datei(dir.path() + "/datei");
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    for (const Case& c : cases) {
        ui::ScriptedDialogs dialoge;
        // For Cancel nothing is scripted, and the outcome has to match that of No: true, but no
        // folder.
        if (c.antwort != DialogButton::None && c.antwort != DialogButton::Cancel)
            dialoge.answer(c.antwort);
        // The function rewrites its argument, so it gets a copy and the case keeps the path as
        // given.
        QString ordner = c.ordner;
        EXPECT_EQ(OrdnerPruefenUndAnlegen(ordner, c.beschreibung, c.fragen), c.ergebnis) << c.ordner.toStdString();
        // The path comes back trimmed and without its separator in every case, even the failing
        // one: "/a/b/" ends up as "/a/b" and "/e " as "/e".
        EXPECT_FALSE(ordner.endsWith('/'));
        EXPECT_EQ(ordner, ordner.trimmed());
        EXPECT_EQ(QFileInfo(ordner).isDir(), c.existiertDanach) << c.ordner.toStdString();
        if (c.frage.isEmpty()) {
            EXPECT_TRUE(dialoge.asked().isEmpty()) << c.ordner.toStdString();
        } else {
            ASSERT_EQ(dialoge.asked().size(), 1);
            EXPECT_EQ(dialoge.asked().first().text, c.frage);
            EXPECT_EQ(dialoge.asked().first().buttons, DialogButton::Yes | DialogButton::No);
        }
    }
}
