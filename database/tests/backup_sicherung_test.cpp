// Backup and restore of the live database through the services: a round trip keeps every row, a
// damaged backup or a wrong target leaves the live database and the folder as they were, and a
// failed backup says so and keeps the last-backup settings.
#include "database/tests/backup_fixture.h"

#include "core/Zahlformat.h"
#include "platform/data/DbError.h"

using korv::test::BackupTest;
using korv::test::TestDatabase;
using korv::ui::DialogButton;
using korv::ui::DialogKind;

namespace korv {
namespace {

TEST_P(BackupTest, BackupAndRestoreKeepEveryRow)
{
    const QString ordner = NeuerOrdner(QStringLiteral("sicherungen"));
    Setzen(SchluesselSicherungsOrdner, ordner);
    // The rows are read before the backup and compared twice below, once with the restored
    // database and once with the live one, so a change on either side shows.
    const QStringList vorher = Inhalt(db->connection());

    QString ergebnis;
    // The two flags are the forced backup and the suppressed question. With both true neither the
    // age of the last backup nor a dialog has a say, and the backup runs at once.
    DatenbankKopieSichern(true, true, ergebnis);
    EXPECT_EQ(ergebnis, "DB Kopie erstellt") << Texte().join("\n").toStdString();
    // The name is predictable because the fixture's clock stands still: 24.12.2026 09:15:02
    // becomes 20261224_091502 behind the database name, with no file extension.
    const QString datei = ordner + "/Korvantis_Backup_20261224_091502";
    EXPECT_TRUE(QFileInfo(datei).size() > 0);
    EXPECT_EQ(Wert(SchluesselLetzteSicherungDatei).value_or(""), datei);
    EXPECT_EQ(Wert(SchluesselLetzteSicherungZeitpunkt).value_or(""), "24.12.2026 09:15:02");
    EXPECT_TRUE(Texte().isEmpty()) << Texte().join("\n").toStdString();

    // The restore: the backup in the file dialog, a new file as target.
    const QString ziel = ordner + "/Wieder.fdb";
    // The scripted answers are used up in the order in which the dialogs open, so the backup to
    // read must come before the target to write.
    dialoge->answerText(datei).answerText(ziel);
    DatenbankAusSicherungWiederherstellen(ergebnis);
    EXPECT_EQ(ergebnis, "Restore gelungen nach " + ziel);
    ASSERT_FALSE(dialoge->asked().isEmpty());
    EXPECT_EQ(dialoge->asked().first().kind, DialogKind::OpenFile);
    EXPECT_EQ(dialoge->asked().first().text, "Backup-DB (aus der wiederhergestellt werden soll)");
    // The dialog for the backup opens in the backup folder from the settings, which is where the
    // last backup went.
    EXPECT_EQ(dialoge->asked().first().value, ordner);
    // The restore does not put the new database in place of the live one; its last message tells
    // the user how to do that by hand. The names in it come from the chosen target and from the
    // connection data set in SetUp.
    EXPECT_EQ(Texte().last(), "Beenden Sie nun bitte Korvantis, ändern den Namen der soeben im Ordner " + ordner
                                  + " erzeugten Datenbank Wieder.fdb in \"Korvantis.fdb\" und kopieren sie danach\r\n"
                                  + "in den Datenbankordner " + db->folder());
    // Only the backup and the new database lie in the folder: no temporary restore file is left.
    EXPECT_EQ(Dateien(ordner), QStringList({"Korvantis_Backup_20261224_091502", "Wieder.fdb"}));

    // The restored file is opened over a connection of its own, on the server or embedded as the
    // test mode demands, while the live connection stays open beside it.
    data::Connection wieder;
    wieder.setParams(ParameterFuer(ziel));
    wieder.open();
    EXPECT_EQ(Inhalt(wieder), vorher);
    EXPECT_TRUE(vorher.last().startsWith("2000:"));
    wieder.close();
    // The live database goes on as before.
    EXPECT_EQ(Inhalt(db->connection()), vorher);
    // Key 3 is free because the fixture stores rows 1 and 2. Reading alone would not show that the
    // live database still takes changes.
    db->exec("INSERT INTO RAD (ID, NAME) VALUES (3, 'Neu')");
}

// A restore that cannot succeed ends with its message; the live database, its rows and the
// folder stay as they were.
TEST_P(BackupTest, FailedRestoreLeavesTheLiveDatabaseUntouched)
{
    const QString ordner = NeuerOrdner(QStringLiteral("sicherungen"));
    Setzen(SchluesselSicherungsOrdner, ordner);
    QString ergebnis;
    DatenbankKopieSichern(true, true, ergebnis);
    // The cases below are cut from this backup, so the test ends here if there is none.
    ASSERT_EQ(ergebnis, "DB Kopie erstellt");
    const QString gut = ordner + "/Korvantis_Backup_20261224_091502";
    QFile in(gut);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray alles = in.readAll();
    in.close();
    const QStringList vorher = Inhalt(db->connection());
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    // The truncated case starts as a genuine backup and breaks off half-way, the second is 1500
    // bytes of plain text (50 times 30), and the last has no bytes at all. They must all end in
    // the same message and the same folder contents.
    const Fall faelle[] = {
        {"abgeschnitten", alles.left(alles.size() / 2)},
        {"keine Sicherung", QByteArray("Das ist keine Datensicherung.\n").repeated(50)},
        {"leer", QByteArray()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Messages of the case before would otherwise still be in Texte(), and last() could pass
        // on an old one.
        dialoge->clear();
        const QString kaputt = ordner + "/kaputt.fbk";
        QFile::remove(kaputt);
        QFile out(kaputt);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(f.inhalt);
        // QFile buffers what is written; closing puts the bytes on disk before the restore opens
        // the file.
        out.close();
        // The right to read is added to the permissions the file already has, so that a server
        // running under another account can open it too.
        QFile::setPermissions(kaputt, QFile::permissions(kaputt) | QFileDevice::ReadOther);
        const QString ziel = ordner + "/Wieder.fdb";
        dialoge->answerText(kaputt).answerText(ziel);
        DatenbankAusSicherungWiederherstellen(ergebnis);
        EXPECT_EQ(ergebnis, "Restore misslungen");
        ASSERT_FALSE(Texte().isEmpty());
        EXPECT_TRUE(Texte().last().startsWith("Datenbank-Restore misslungen\r\n")) << Texte().last().toStdString();
        EXPECT_EQ(dialoge->asked().last().kind, DialogKind::Error);
        // This waits at most 50 times 100 ms, five seconds, and just in server mode. Without it
        // the listing below could still catch a target that the server is about to delete.
        AufServerWarten(ziel);
        // Dateien lists hidden files as well, so a temporary restore file under a hidden name
        // would be found here too.
        EXPECT_EQ(Dateien(ordner), QStringList({"Korvantis_Backup_20261224_091502", "kaputt.fbk"}));
    }

    // The live database itself named as target: refused before anything runs.
    dialoge->clear();
    // Three dialogs are scripted: the good backup, the live database file as target, and No to the
    // question about choosing again.
    dialoge->answerText(gut).answerText(db->filePath()).answer(DialogButton::No);
    DatenbankAusSicherungWiederherstellen(ergebnis);
    // The result stays empty instead of "Restore misslungen", because no restore was started that
    // could have failed.
    EXPECT_EQ(ergebnis, "");
    EXPECT_EQ(Texte().last(), "Möchten Sie die Auswahl wiederholen?");
    // No answer is left over, so the refusal came after both files were chosen and the question
    // was really put.
    EXPECT_EQ(dialoge->pending(), 0);

    EXPECT_EQ(Inhalt(db->connection()), vorher);
    db->exec("INSERT INTO RAD (ID, NAME) VALUES (3, 'Neu')");
}

// The lower-level restore never replaces a file, and a restored database gets the target name
// only after every table was read.
TEST_P(BackupTest, RestoreRefusesAnExistingTarget)
{
    const QString ordner = NeuerOrdner(QStringLiteral("s"));
    const QString datei = ordner + "/b.fbk";
    // This backup goes straight to the service, past the settings and dialogs, and so can have a
    // name of the test's choosing.
    data::backupDatabase(SicherungsDienstParameter(), db->filePath(), datei);
    const QString ziel = ordner + "/da.fdb";
    {
        // The inner block closes the file before the restore starts, so its six bytes are on disk
        // by then.
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bleibt");
    }
    // At this level a failure arrives as an exception; the dialog-driven restore above reports its
    // failures as a message and a result text. The backup is a good one, which leaves the existing
    // target as the reason for the refusal.
    EXPECT_THROW(DatenbankWiederherstellen(SicherungsDienstParameter(), datei, ziel), data::DbError);
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bleibt"));
}

// A backup that fails says so, leaves no half file, keeps the last-backup settings and still
// lets the document copy run; the result never stops the caller.
TEST_P(BackupTest, FailedBackupSaysSoAndKeepsTheSettings)
{
    const QString ordner = NeuerOrdner(QStringLiteral("sicherungen"));
    // These older values differ from what the fixed clock would give (24.12.2026 09:15:02), so a
    // failed backup that wrote its own moment or file name would be noticed.
    Setzen(SchluesselLetzteSicherungZeitpunkt, "01.12.2026 08:00:00");
    Setzen(SchluesselLetzteSicherungDatei, "/alt/Korvantis_Backup_20261201_080000");
    const QString lokal = NeuerOrdner(QStringLiteral("dok"));
    const QString extern_ = NeuerOrdner(QStringLiteral("dok_extern"));
    // With both document folders set, the same call also copies documents from the first to the
    // second, which the loop checks with a.pdf.
    Setzen(SchluesselOrdnerDokumente, lokal);
    Setzen(SchluesselOrdnerDokumenteExtern, extern_);

    // A plain file stands where the backup path needs a folder. Creating a folder below it fails
    // for any user, even for root, whom missing write permissions would not stop.
    QFile blockiert(db->folder() + "/datei");
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();

    struct Fall {
        const char* name;
        QString sicherungsOrdner;
        QString dbDateiName; // another name: the service cannot find the database
        QString meldungBeginn;
    };
    // The first case fails at the folder, before a backup can be written; the second has a good
    // folder but names a database that does not exist. The doubled blanks around the path are part
    // of the message, as Texte() strips blanks just at line ends.
    const Fall faelle[] = {
        {"Ordner unter einer Datei", db->folder() + "/datei/sicher", "Korvantis",
         "Der Ordner  " + db->folder() + "/datei/sicher  konnte nicht erstellt werden.\r\n\r\nIn \"Globale "
         "Einstellungen\" im Register Datenbank können Sie die entsprechende Einstellung vornehmen."},
        // The service's failure is not the folder's: the message says what could not be read.
        {"Datenbank fehlt", ordner, "GibtEsNicht",
         "Backup misslungen\r\nDie Datenbank " + db->folder() + "/GibtEsNicht.fdb konnte nicht gesichert werden.\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge->clear();
        Setzen(SchluesselSicherungsOrdner, f.sicherungsOrdner);
        // This changes the name from which the backup path is built; the fixture's open connection
        // to the real database is not touched.
        VerbindungsDaten.DBDateiName = f.dbDateiName;
        // Source and copy are removed before each case. Otherwise the copy made in the first case
        // would satisfy the check for a.pdf in the second.
        QFile::remove(lokal + "/a.pdf");
        QFile::remove(extern_ + "/a.pdf");
        QFile doc(lokal + "/a.pdf");
        ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
        doc.write("%PDF");
        doc.close();

        QString ergebnis;
        DatenbankKopieSichern(true, true, ergebnis);
        EXPECT_EQ(ergebnis, "DB Kopie misslungen");
        // A failure is reported once: a second message, for instance from the document copy, would
        // fail here.
        ASSERT_EQ(Texte().size(), 1) << Texte().join("\n").toStdString();
        // Just the beginning is compared, so further detail may follow it in the message.
        EXPECT_TRUE(Texte().first().startsWith(f.meldungBeginn)) << Texte().first().toStdString();
        EXPECT_EQ(Wert(SchluesselLetzteSicherungZeitpunkt).value_or(""), "01.12.2026 08:00:00");
        EXPECT_EQ(Wert(SchluesselLetzteSicherungDatei).value_or(""), "/alt/Korvantis_Backup_20261201_080000");
        EXPECT_TRUE(Dateien(ordner).isEmpty()) << Dateien(ordner).join(", ").toStdString();
        EXPECT_TRUE(QFileInfo::exists(extern_ + "/a.pdf"));
    }
    VerbindungsDaten.DBDateiName = QStringLiteral("Korvantis");
}

// When a backup is due, and when the user is asked first.
TEST_P(BackupTest, DueRuleAndQuestion)
{
    if (server())
        GTEST_SKIP() << "the rule does not depend on the engine";
    // An empty optional in the three settings means that the setting is not written at all, which
    // is a different case from an unreadable text. An empty antwort means that no question may
    // appear.
    struct Fall {
        const char* name;
        std::optional<QString> abStunden;
        std::optional<QString> letzte; // last backup moment
        std::optional<QString> ohneNachfrage;
        bool erzwingen;
        bool flagOhneFrage;
        std::optional<DialogButton> antwort; // the question is expected, with this answer
        bool sicherung;
    };
    using O = std::optional<QString>;
    // Ages count from the fixed clock, 24.12.2026 09:15:02. Exactly 24 hours is already due. Half
    // hours go to the even number: 23.5 counts as 24 and is due at a limit of 24, while 22.5
    // counts as 22 and is not due at 23, where rounding up would make it so. A limit or moment
    // that is missing or unreadable, or a moment in the future, makes the backup due rather than
    // putting it off.
    const Fall faelle[] = {
        {"23 Stunden alt", O("24"), O("23.12.2026 10:15:02"), O("true"), false, false, {}, false},
        {"24 Stunden alt", O("24"), O("23.12.2026 09:15:02"), O("true"), false, false, {}, true},
        {"23,5 Stunden zählen 24", O("24"), O("23.12.2026 09:45:02"), O("true"), false, false, {}, true},
        {"22,5 Stunden zählen 22", O("23"), O("23.12.2026 10:45:02"), O("true"), false, false, {}, false},
        {"ohne Altersgrenze", O(), O("24.12.2026 09:00:00"), O("true"), false, false, {}, true},
        {"Altersgrenze keine Zahl", O("viel"), O("24.12.2026 09:00:00"), O("true"), false, false, {}, true},
        {"Zeitpunkt unlesbar", O("24"), O("gestern"), O("true"), false, false, {}, true},
        {"Zeitpunkt fehlt", O("24"), O(), O("true"), false, false, {}, true},
        {"Zeitpunkt in der Zukunft", O("24"), O("24.12.2027 09:00:00"), O("true"), false, false, {}, true},
        {"erzwungen", O("24"), O("24.12.2026 09:00:00"), O("true"), true, false, {}, true},
        {"Frage mit Ja", O("24"), O(), O("false"), false, false, DialogButton::Yes, true},
        {"Frage mit Nein", O("24"), O(), O("0"), false, false, DialogButton::No, false},
        {"ohne Frage-Einstellung keine Frage", O("24"), O(), O(), false, false, {}, true},
        {"Aufrufer will keine Frage", O("24"), O(), O("false"), true, true, {}, true},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        dialoge->clear();
        // A successful case stores its last-backup moment; left in place, it would answer for the
        // later cases that need this setting missing.
        einstellungen.Leeren();
        // With the clock standing still each backup gets the same file name, so each case has its
        // own folder (fall1, fall2 and so on) and the count there is exactly 0 or 1.
        const QString ordner = NeuerOrdner(QStringLiteral("fall%1").arg(++n));
        Setzen(SchluesselSicherungsOrdner, ordner);
        if (f.abStunden)
            Setzen(SchluesselSichernAbStunden, *f.abStunden);
        if (f.letzte)
            Setzen(SchluesselLetzteSicherungZeitpunkt, *f.letzte);
        if (f.ohneNachfrage)
            Setzen(SchluesselSichernOhneNachfrage, *f.ohneNachfrage);
        if (f.antwort)
            dialoge->answer(*f.antwort);
        QString ergebnis;
        DatenbankKopieSichern(f.erzwingen, f.flagOhneFrage, ergebnis);
        // Not being due and a No from the user give the same empty result; neither counts as a
        // failure.
        EXPECT_EQ(ergebnis, f.sicherung ? "DB Kopie erstellt" : "");
        EXPECT_EQ(Dateien(ordner).size(), f.sicherung ? 1 : 0);
        // No dialog came without a scripted answer, and the next check makes sure that no scripted
        // answer stayed unused.
        EXPECT_EQ(dialoge->unforeseen(), 0);
        EXPECT_EQ(dialoge->pending(), 0);
        if (f.antwort) {
            ASSERT_EQ(dialoge->asked().size(), 1);
            EXPECT_EQ(dialoge->asked().first().text, "Jetzt Datenbank-Kopie sichern?");
        } else {
            EXPECT_TRUE(dialoge->asked().isEmpty()) << Texte().join("\n").toStdString();
        }
        if (f.sicherung) {
            EXPECT_EQ(Wert(SchluesselLetzteSicherungZeitpunkt).value_or(""), "24.12.2026 09:15:02");
        }
    }
}

// Without a backup folder the user is warned and the copy goes into the database folder.
TEST_P(BackupTest, WithoutBackupFolderWarnsAndUsesTheDatabaseFolder)
{
    QString ergebnis;
    DatenbankKopieSichern(true, true, ergebnis);
    EXPECT_EQ(ergebnis, "DB Kopie erstellt");
    // The missing setting costs the user one warning but does not stop the backup, even though the
    // question is suppressed.
    ASSERT_EQ(Texte().size(), 1);
    EXPECT_TRUE(Texte().first().startsWith("Sie haben keinen Datensicherungsordner angegeben."));
    EXPECT_TRUE(Texte().first().endsWith("und tragen ihn bei \"Globale Einstellungen\" im Register \"Datenbank\" ein."));
    EXPECT_TRUE(QFileInfo(db->folder() + "/Korvantis_Backup_20261224_091502").size() > 0);
}

// Each TEST_P above runs once per mode from allModes(); SetUp skips the server mode when no test
// server is available.
INSTANTIATE_TEST_SUITE_P(Modes, BackupTest, ::testing::ValuesIn(korv::test::allModes()), korv::test::modeParamName);

TEST(BackupNames, FileNameAndMomentText)
{
    // A plain TEST has no fixture to reset the global connection data, so the old name is kept
    // here and put back at the end.
    const QString alt = VerbindungsDaten.DBDateiName;
    VerbindungsDaten.DBDateiName = QStringLiteral("Korvantis");
    const QDateTime m(QDate(2026, 12, 24), QTime(9, 15, 2));
    // The slash at the end of the folder is not doubled in the path.
    EXPECT_EQ(SicherungsDateiName("/srv/sicher/", m), "/srv/sicher/Korvantis_Backup_20261224_091502");
    EXPECT_EQ(SicherungsZeitpunktText(m), "24.12.2026 09:15:02");
    struct Fall {
        const char* text;
        bool gelesen;
        QDateTime wert;
    };
    // Blanks around the text, one-digit parts, missing seconds and a missing time (then midnight)
    // are accepted. The year-first order is refused, and so is 31.02.2026, which has the right
    // form but is no real day.
    const Fall faelle[] = {
        {"24.12.2026 09:15:02", true, m},
        {" 24.12.2026 9:15:02 ", true, m},
        {"4.1.2026 09:15", true, QDateTime(QDate(2026, 1, 4), QTime(9, 15))},
        {"24.12.2026", true, QDateTime(QDate(2026, 12, 24), QTime(0, 0))},
        {"2026-12-24 09:15:02", false, {}},
        {"31.02.2026 09:00:00", false, {}},
        {"", false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        QDateTime d;
        EXPECT_EQ(SicherungsZeitpunktLesen(f.text, d), f.gelesen);
        // After a refusal the value of d is left unchecked, so callers have to go by the return
        // value.
        if (f.gelesen) {
            EXPECT_EQ(d, f.wert);
        }
    }
    VerbindungsDaten.DBDateiName = alt;
}

} // namespace
} // namespace korv
