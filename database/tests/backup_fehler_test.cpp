// The backup where things go wrong or stay private: a full disk is named as such and leaves no
// file, backups are readable by their owner only, a server that may not write a folder has that
// folder named, and a restore cancelled at a choice says once what was not chosen.
#include "database/tests/backup_fixture.h"

#include "platform/data/Services.h"
#include "tests/support/FullDisk.h"

#include <memory>
#include <sys/stat.h>

using korv::test::BackupTest;
using korv::test::FileSizeLimit;
using korv::test::TinyDisk;
using korv::test::TestDatabase;
using korv::ui::DialogAnswer;
using korv::ui::DialogKind;

namespace korv {
namespace {

class BackupFehlerTest : public BackupTest {};

unsigned Modus(const QString& datei)
{
    struct stat st {};
    if (::stat(QFile::encodeName(datei).constData(), &st) != 0)
        return 0;
    return st.st_mode & 07777;
}

TEST_P(BackupFehlerTest, FullDiskIsNamedAndLeavesNoFile)
{
    const QString ordner = db->folder() + "/voll";
    TinyDisk disk(ordner);
    std::optional<FileSizeLimit> limit;
    if (!disk.mounted) {
        if (!server())
            GTEST_SKIP() << "kein tmpfs einzuhängen, und die Dateigrenze träfe die eingebettete Datenbank";
        limit.emplace();
    }
    Setzen(SchluesselSicherungsOrdner, ordner);
    Setzen(SchluesselLetzteSicherungZeitpunkt, "01.12.2026 08:00:00");
    Setzen(SchluesselLetzteSicherungDatei, "/alt/Korvantis_Backup_20261201_080000");

    QString ergebnis;
    DatenbankKopieSichern(true, true, ergebnis);
    limit.reset();

    EXPECT_EQ(ergebnis, "DB Kopie misslungen");
    ASSERT_EQ(Texte().size(), 1) << Texte().join("\n").toStdString();
    EXPECT_EQ(dialoge->asked().first().kind, DialogKind::Error);
    const QString text = Texte().first();
    EXPECT_TRUE(text.startsWith("Backup misslungen\r\nDer Datenträger ist voll: im Ordner " + ordner
                                + " ist kein Platz mehr für die Datensicherung. Schaffen Sie Platz oder wählen Sie "
                                  "einen anderen Ordner.\r\n"))
        << text.toStdString();
    // The system's own words come only after the German ones and a blank line.
    EXPECT_TRUE(text.endsWith("Die Datensicherung konnte nicht in den Ordner " + ordner + " geschrieben werden.\r\n\r\n"
                              + (disk.mounted ? "No space left on device" : "File too large")))
        << text.toStdString();
    // Neither a file under the real name nor a leftover: the disk is as it was.
    EXPECT_TRUE(Dateien(ordner).isEmpty()) << Dateien(ordner).join(", ").toStdString();
    EXPECT_EQ(Wert(SchluesselLetzteSicherungZeitpunkt).value_or(""), "01.12.2026 08:00:00");
    EXPECT_EQ(Wert(SchluesselLetzteSicherungDatei).value_or(""), "/alt/Korvantis_Backup_20261201_080000");
}

// Backups hold all business data and the users' password hashes: owner only, whatever the
// user's umask, and also where the server could not even enter the folder.
TEST_P(BackupFehlerTest, BackupIsTheOwnersAloneAndNeedsNoRightOfTheServer)
{
    const QString privat = db->folder() + "/privat";
    ASSERT_TRUE(QDir().mkpath(privat));
    ASSERT_TRUE(QFile::setPermissions(privat, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    Setzen(SchluesselSicherungsOrdner, privat);
    const mode_t alt = ::umask(0);
    QString ergebnis;
    DatenbankKopieSichern(true, true, ergebnis);
    ::umask(alt);
    EXPECT_EQ(ergebnis, "DB Kopie erstellt") << Texte().join("\n").toStdString();
    EXPECT_TRUE(Texte().isEmpty()) << Texte().join("\n").toStdString();
    const QString datei = privat + "/Korvantis_Backup_20261224_091502";
    EXPECT_EQ(Modus(datei), 0600u);
    EXPECT_EQ(Dateien(privat), QStringList({"Korvantis_Backup_20261224_091502"}));

    // The private backup restores (the program hands its bytes to the engine) into a folder
    // the engine may write into.
    const QString wieder = NeuerOrdner("wieder");
    const QStringList vorher = Inhalt(db->connection());
    dialoge->clear();
    dialoge->answerText(datei).answerText(wieder + "/Wieder.fdb");
    DatenbankAusSicherungWiederherstellen(ergebnis);
    EXPECT_EQ(ergebnis, "Restore gelungen nach " + wieder + "/Wieder.fdb") << Texte().join("\n").toStdString();
    data::Connection c;
    c.setParams(ParameterFuer(wieder + "/Wieder.fdb"));
    c.open();
    EXPECT_EQ(Inhalt(c), vorher);
    c.close();

    // A restore into the private folder: the embedded engine is this process and may; a server
    // runs as its own user and may not, and the message names the folder before Firebird's words.
    dialoge->clear();
    dialoge->answerText(datei).answerText(privat + "/Wieder.fdb");
    DatenbankAusSicherungWiederherstellen(ergebnis);
    if (!server()) {
        EXPECT_EQ(ergebnis, "Restore gelungen nach " + privat + "/Wieder.fdb") << Texte().join("\n").toStdString();
        return;
    }
    EXPECT_EQ(ergebnis, "Restore misslungen");
    ASSERT_FALSE(Texte().isEmpty());
    EXPECT_EQ(dialoge->asked().last().kind, DialogKind::Error);
    // The German sentences, a blank line, the engine's words without blanks around them.
    const QString text = dialoge->asked().last().text;
    const QStringList teile = text.split("\r\n\r\n");
    ASSERT_EQ(teile.size(), 2) << text.toStdString();
    EXPECT_EQ(teile[0], "Datenbank-Restore misslungen\r\nDer Datenbank-Server darf im Ordner " + privat
                            + " keine Datei anlegen. Wählen Sie einen Ordner, in den der Server schreiben darf, oder "
                              "geben Sie dem Server dort Schreibrechte.");
    EXPECT_TRUE(teile[1].startsWith("I/O error")) << text.toStdString();
    EXPECT_TRUE(teile[1].endsWith("Permission denied")) << text.toStdString();
    EXPECT_EQ(Dateien(privat), QStringList({"Korvantis_Backup_20261224_091502"}));
}

// A backup cut off half-way (a copy that broke off, a full stick): the restore ends at once with
// one German message that names the backup as incomplete, leaves neither the target nor a hidden
// half file behind, and the live database and a connection opened just before keep working. On
// a server the engine is handed the bytes by this program, so it never asks on its own output
// for a next volume (which on a server may be another client's connection or file).
TEST_P(BackupFehlerTest, CutOffBackupIsNamedAndLeavesNothing)
{
    const QString ordner = NeuerOrdner("sicherungen");
    Setzen(SchluesselSicherungsOrdner, ordner);
    QString ergebnis;
    DatenbankKopieSichern(true, true, ergebnis);
    ASSERT_EQ(ergebnis, "DB Kopie erstellt") << Texte().join("\n").toStdString();
    QFile ganz(ordner + "/Korvantis_Backup_20261224_091502");
    ASSERT_TRUE(ganz.open(QIODevice::ReadOnly));
    const QByteArray alles = ganz.readAll();
    ganz.close();
    const QString kaputt = ordner + "/Korvantis_Backup_20261224_101502";
    {
        QFile f(kaputt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alles.left(alles.size() / 2));
    }
    const QStringList vorher = Inhalt(db->connection());

    dialoge->clear();
    std::unique_ptr<data::Connection> zweite;
    dialoge->whileAsked = [&](const ui::DialogQuestion& q) {
        if (q.kind == DialogKind::SaveFile && !zweite) {
            zweite = std::make_unique<data::Connection>();
            zweite->setParams(ParameterFuer(db->filePath()));
            if (server())
                zweite->open();
        }
    };
    const QString ziel = ordner + "/Wieder.fdb";
    dialoge->answerText(kaputt).answerText(ziel);
    DatenbankAusSicherungWiederherstellen(ergebnis);
    dialoge->whileAsked = nullptr;

    EXPECT_EQ(ergebnis, "Restore misslungen");
    EXPECT_EQ(dialoge->pending(), 0);
    EXPECT_EQ(dialoge->unforeseen(), 0);
    ASSERT_FALSE(dialoge->asked().isEmpty());
    EXPECT_EQ(dialoge->asked().last().kind, DialogKind::Error);
    const QString text = dialoge->asked().last().text;
    EXPECT_TRUE(text.startsWith("Datenbank-Restore misslungen\r\nDie Wiederherstellung aus " + kaputt
                                + " ist misslungen: die Datensicherung ist unvollständig oder beschädigt. Es wurde keine "
                                  "neue Datenbank angelegt."))
        << text.toStdString();
    EXPECT_EQ(text.count("Datenbank-Restore misslungen"), 1);
    // At once: no waiting for a server to clean up in its own time.
    EXPECT_EQ(Dateien(ordner), QStringList({"Korvantis_Backup_20261224_091502", "Korvantis_Backup_20261224_101502"}));

    EXPECT_EQ(Inhalt(db->connection()), vorher);
    db->exec("INSERT INTO RAD (ID, NAME) VALUES (3, 'Neu')");
    if (server()) {
        ASSERT_TRUE(zweite && zweite->isConnected());
        EXPECT_EQ(zweite->selectValue(QStringLiteral("SELECT COUNT(*) FROM RAD")).toInt(), 3);
        zweite->close();
    }
}

// Closing a choice of the restore ends it with exactly one message that names what was not
// chosen; nothing else is asked and nothing runs.
TEST_P(BackupFehlerTest, CancelledRestoreChoiceSaysOnceWhatWasNotChosen)
{
    if (server())
        GTEST_SKIP() << "the choices do not depend on the engine";
    const QString ordner = NeuerOrdner("sicherungen");
    const QString datei = ordner + "/Korvantis_Backup_20261201_080000";
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    struct Fall {
        const char* name;
        QString server;                // DBServerName; another computer means typed paths
        QList<DialogAnswer> antworten; // the last one cancels
        DialogKind abgebrochen;        // the kind of choice that was cancelled
        QString meldung;
    };
    const QString ohneQuelle = "Es wurde keine Backup-Datei gewählt. Die Wiederherstellung der Datenbank wurde abgebrochen.";
    const QString ohneZiel = "Es wurde keine Ziel-Datenbank gewählt. Die Wiederherstellung der Datenbank wurde abgebrochen.";
    const Fall faelle[] = {
        {"Sicherungsdatei", "", {DialogAnswer::cancelled()}, DialogKind::OpenFile, ohneQuelle},
        {"Ziel-Datei", "", {DialogAnswer::entered(datei), DialogAnswer::cancelled()}, DialogKind::SaveFile, ohneZiel},
        {"Quell-Pfad auf dem Server", "fernerserver", {DialogAnswer::cancelled()}, DialogKind::Input,
         "Es wurde keine Quell-Datenbank angegeben. Die Wiederherstellung der Datenbank wurde abgebrochen."},
        {"Ziel-Pfad auf dem Server", "fernerserver", {DialogAnswer::entered("/srv/b.fbk"), DialogAnswer::cancelled()},
         DialogKind::Input, ohneZiel},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge->clear();
        VerbindungsDaten.DBServerName = f.server;
        for (const DialogAnswer& a : f.antworten)
            dialoge->answer(a);
        QString ergebnis = "vorher";
        DatenbankAusSicherungWiederherstellen(ergebnis);
        EXPECT_EQ(ergebnis, "");
        EXPECT_EQ(dialoge->pending(), 0);
        EXPECT_EQ(dialoge->unforeseen(), 0);
        const auto& gefragt = dialoge->asked();
        ASSERT_GE(gefragt.size(), 2);
        EXPECT_EQ(gefragt[gefragt.size() - 2].kind, f.abgebrochen);
        EXPECT_EQ(gefragt.last().kind, DialogKind::Information);
        EXPECT_EQ(gefragt.last().text, f.meldung);
    }
    VerbindungsDaten.DBServerName.clear();
    EXPECT_EQ(Dateien(ordner), QStringList({"Korvantis_Backup_20261201_080000"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, BackupFehlerTest, ::testing::ValuesIn(korv::test::allModes()), korv::test::modeParamName);

} // namespace
} // namespace korv
