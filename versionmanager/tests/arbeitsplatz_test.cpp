// The set-up of a new workstation, where the main program is missing: a single workstation runs
// the setup of the signed archive, a client gets its settings file once the client library
// loads, and every early stop leaves the window open with nothing written.
#include "versionmanager/Arbeitsplatz.h"
#include "versionmanager/tests/ManagerFixture.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <sys/stat.h>

namespace korv::test {
namespace {

using ui::DialogButton;

// The expected dialog texts are compared character for character, so a change of wording in the
// program, its spelling included, has to be repeated here.
const QString Wahl =
    "Korvantis kann an diesem Arbeitsplatz sowohl als Einzelplatzversion als auch als Client/Server-Version "
    "eingerichtet werden.\r\nEinfacher zu installieren ist die Einzelplatz-Version.\r\nFalls Sie aber auf bereits in "
    "Ihrem Netzwerk installiere Korvantis-Datenbanken zugreifen möchten (dann haben Sie auch schon die "
    "Lizenz-Bedingungen bestätigt), verwenden Sie hier ebenfalls die Client/Server-Version\r\n\r\nMöchten Sie Korvantis "
    "an diesem Arbeitsplatz als Einzelplatz-Version einrichten?\r\n";
const QString ServerFrage = "Es wird der Name des Servers benötigt. Das ist der Name des Computers auf dem der "
                            "Firebird-Datenbankserver läuft (und sich die Datenbank befindet)";
// Escaped for C++: the user reads \\servername\... and C:\... with plain backslashes.
const QString OrdnerFrage = "Es wird der Pfad des Ordners, in dem sich die Datenbank auf dem Server befindet, "
                            "benötigt.\r\nDabei MUSS diese Angabe aus \"Serversicht\" erfolgen, NICHT aus der Sicht von "
                            "diesem Arbeitsplatz aus.\r\nAlso nicht: \\\\servername\\...   sondern z.B. C:\\...";

// No test here calls ProgrammAnlegen(), so the program folder starts without a main program, and
// that is what leads each run into the set-up after its update check.
class ArbeitsplatzTest : public ManagerTest {
protected:
    // The set-up archive on the server: a setup that notes its start, and the files it installs.
    QByteArray SetupArchiv()
    {
        test::TempDir inhalt;
        EXPECT_TRUE(QDir(inhalt.path()).mkpath("Programm"));
        // The script writes its mark one folder above its own. Unpacked into KorvantisSetup that
        // is the program folder, where Gestartet() looks. The rename makes the mark appear only
        // once it is complete.
        Schreiben(inhalt.filePath("Setup"), "#!/bin/sh\nd=$(dirname \"$0\")\necho setup > \"$d/../gestartet.tmp\" && mv "
                                            "\"$d/../gestartet.tmp\" \"$d/../gestartet\"\n");
        // tar records the file mode, so the execute bit has to be set before packing for the
        // unpacked Setup to be runnable.
        QFile::setPermissions(inhalt.filePath("Setup"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Schreiben(inhalt.filePath("Programm/Korvantis"), Stub("neu"));
        QProcess tar;
        // Packed straight into the server's folder. With -C the entries are named relative to the
        // temporary folder, so Setup and Programm lie at the top of the archive.
        tar.start("tar", {"-c", "-z", "-f", server.Pfad(SetupArchivName), "-C", inhalt.path(), "Setup", "Programm"});
        EXPECT_TRUE(tar.waitForFinished(30000) && tar.exitCode() == 0) << tar.readAllStandardError().toStdString();
        return *Inhalt(server.Pfad(SetupArchivName));
    }
};

// The good path of the single workstation: the update offer is declined, the single version
// chosen, and then the archive is loaded, unpacked and its Setup run.
TEST_F(ArbeitsplatzTest, SingleWorkstationRunsTheSetupOfTheSignedArchive)
{
    const QByteArray archiv = SetupArchiv();
    // Has to follow SetupArchiv(), because the sum is taken from the archive already lying on the
    // server.
    VersionAufServer("5.1.0.0", {SetupArchivName});
    ui::ScriptedDialogs dialoge;
    // No declines the offer of the update check, Yes picks the single workstation. The third
    // dialog has only an Ok button and needs no scripted answer, but still counts in asked().
    dialoge.answer(DialogButton::No).answer(DialogButton::Yes);
    auto f = Laufen();
    ASSERT_EQ(dialoge.asked().size(), 3);
    EXPECT_EQ(dialoge.asked()[1].text, Wahl);
    EXPECT_EQ(dialoge.asked()[1].buttons, DialogButton::Yes | DialogButton::No | DialogButton::Cancel);
    EXPECT_EQ(dialoge.asked()[2].text, "\r\nMöchten Sie benötigten Datei(en) nun downloaden?\r\nBis zum Ende des Downloads "
                                       "deaktivieren Sie bitte Ihren Virenscanner\r\nEs wird die Setup-Datei vom Server "
                                       "geholt und ausgeführt.\r\n");
    EXPECT_EQ(dialoge.asked()[2].buttons, ui::DialogButtons(DialogButton::Ok));
    // Gestartet() polls for the mark, so the check does not rely on the script having finished by
    // the time the run ends.
    EXPECT_EQ(Gestartet(), QByteArray("setup"));
    EXPECT_TRUE(f->Beendet());
    // The size shown is not that of the tiny test archive: DateiHerunterladen() only displays the
    // size it is given, so the difference does not make the download fail.
    EXPECT_TRUE(status.contains("KorvantisSetup.tar.gz (16,21 MB)")) << status.join('|').toStdString();
    // Besides the Setup that ran, the files beneath it must have been unpacked with their folder,
    // and the archive itself stays in the program folder.
    EXPECT_EQ(Inhalt(Lokal("KorvantisSetup/Programm/Korvantis")), Stub("neu"));
    EXPECT_EQ(Inhalt(Lokal(SetupArchivName)), archiv);
}

// An archive that is not the one the signed version file names is neither kept nor unpacked nor
// run; the window stays open.
TEST_F(ArbeitsplatzTest, SingleWorkstationRefusesAnArchiveWithTheWrongSum)
{
    SetupArchiv();
    // The version file is properly signed and names the right archive, but with the sum of other
    // bytes. The refusal therefore comes from the sum and not from the signature.
    server.VersionSigniert("5.1.0.0\n" + Sha("ein anderes Archiv") + "  " + SetupArchivName.toUtf8() + "\n");
    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::No).answer(DialogButton::Yes);
    auto f = Laufen();
    // One dialog more than on the good path: the message with the reason follows the announcement
    // of the download.
    ASSERT_EQ(dialoge.asked().size(), 4);
    EXPECT_EQ(dialoge.asked()[3].text, "Die Setup-Datei konnte nicht heruntergeladen werden.\r\nDie heruntergeladene Datei "
                                       "KorvantisSetup.tar.gz stimmt nicht mit der Prüfsumme des Korvantis-Servers "
                                       "überein und wurde verworfen.");
    EXPECT_FALSE(f->Beendet());
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(QFileInfo::exists(Lokal(SetupArchivName)));
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvantisSetup")));
    EXPECT_FALSE(QFileInfo::exists(Lokal("gestartet")));
}

// Stops of the client set-up: each says why, writes nothing and leaves the window open.
TEST_F(ArbeitsplatzTest, ClientSetUpStopsWithoutWriting)
{
    // Kept aside because the loop overwrites ort.ClientBibliothek, and just one case wants a
    // library that cannot be loaded.
    const QString Bibliothek = ort.ClientBibliothek;
    const std::optional<QString> Abbruch; // an input box closed with "Abbrechen"
    struct Fall {
        const char* name;
        QString bibliothek;
        DialogButton wahl;         // the answer to the choice of the workstation's kind
        DialogButton clientServer; // the answer to "Als Client/Server-Version einrichten?"
        QList<std::optional<QString>> eingaben;
        QString meldung; // the beginning of the last message
    };
    // Most cases go a step further into the set-up than the one before. DialogButton::None means
    // the run must stop before the client/server question. Where the user simply declines, no
    // message follows, so the last text expected is the question itself. The line break case needs
    // both inputs, as the check comes after the second; its name would otherwise put a section
    // line of its own into the settings file.
    const Fall faelle[] = {
        {"abgebrochen", Bibliothek, DialogButton::Cancel, DialogButton::None, {}, Wahl},
        {"kein Client/Server", Bibliothek, DialogButton::No, DialogButton::No, {}, "Als Client/Server-Version einrichten?"},
        {"Client-Bibliothek lädt nicht", "libfbclient-gibt-es-nicht.so.2", DialogButton::No, DialogButton::Yes, {},
         "Die Firebird-Client-Bibliothek libfbclient-gibt-es-nicht.so.2 lässt sich nicht laden ("},
        {"Servername aus Leerzeichen", Bibliothek, DialogButton::No, DialogButton::Yes, {"   "},
         "Ohne Servernamen kann keine Client/Server-Version eingerichtet werden."},
        {"Servername abgebrochen", Bibliothek, DialogButton::No, DialogButton::Yes, {Abbruch},
         "Ohne Servernamen kann keine Client/Server-Version eingerichtet werden."},
        {"Ordner leer", Bibliothek, DialogButton::No, DialogButton::Yes, {"kasse-server", ""},
         "Ohne Datenbank-Ordner kann keine Client/Server-Version eingerichtet werden."},
        {"Zeilenumbruch im Namen", Bibliothek, DialogButton::No, DialogButton::Yes, {"kasse\n[DB]", "/srv/db"},
         "Servername und Datenbank-Ordner dürfen keine Zeilenumbrüche oder Steuerzeichen enthalten"},
    };
    // Written once for all cases: each has to leave it untouched, so the next one starts from the
    // same state.
    Schreiben(Lokal("Korvantis.ini"), "[DB]\nServer Name=alt\n");
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        ort.ClientBibliothek = fall.bibliothek;
        ui::ScriptedDialogs dialoge;
        dialoge.answer(DialogButton::No); // the offer of the update check
        dialoge.answer(fall.wahl);
        if (fall.clientServer != DialogButton::None)
            dialoge.answer(fall.clientServer);
        // An empty optional closes the input box with cancel, while an empty string is confirmed
        // as entered; both have to end the set-up.
        for (const auto& e : fall.eingaben)
            dialoge.answer(e ? ui::DialogAnswer::entered(*e) : ui::DialogAnswer::cancelled());
        auto f = Laufen();
        // Together with pending() this fixes the exact course: no question without a prepared
        // answer, and no answer left over. For the missing library it shows that the library is
        // tried before the server name is asked for.
        EXPECT_EQ(dialoge.unforeseen(), 0) << Texte(dialoge).join("\n|").toStdString();
        EXPECT_EQ(dialoge.pending(), 0);
        // Only the beginning is compared, since the library message goes on with a reason in
        // brackets that the table does not fix.
        EXPECT_TRUE(Texte(dialoge).last().startsWith(fall.meldung)) << Texte(dialoge).last().toStdString();
        EXPECT_FALSE(f->Beendet());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Inhalt(Lokal("Korvantis.ini")), QByteArray("[DB]\nServer Name=alt\n"));
        // The pattern would also match a backup such as Korvantis.ini_ with a time stamp, so this
        // shows that the old file was not renamed or copied before the stop.
        EXPECT_EQ(QDir(prog.path()).entryList({"Korvantis.ini*"}, QDir::Files), QStringList{"Korvantis.ini"});
        EXPECT_FALSE(LogText().contains("Korvantis starten 1"));
    }
}

// A client after the update check loaded the main program: the old settings stay under their
// backup name, the new file holds exactly the four lines for its owner only, and the new main
// program starts without announcement.
TEST_F(ArbeitsplatzTest, ClientSetUpWritesTheSettingsAndStartsTheMainProgram)
{
    server.Datei("Korvantis", Stub("neu"), VorTagen(1));
    server.Datei("KorvHelp.chm", "Hilfe", VorTagen(1));
    // Sums both files as they lie on the server, so it has to come after they are put there.
    VersionAufServer("5.1.0.0", {"Korvantis", "KorvHelp.chm"});
    Schreiben(Lokal("Korvantis.ini"), "[DB]\nServer Name=alter-server\n");
    ui::ScriptedDialogs dialoge;
    // In order: load the offered files, no single workstation, yes to client/server, then the two
    // inputs. The set-up follows although the update has just brought the main program, because
    // what counts is whether it was there when the run began.
    dialoge.answer(DialogButton::Yes)
        .answer(DialogButton::No)
        .answer(DialogButton::Yes)
        .answerText("kasse-server")
        .answerText("D:\\Daten\\Korvantis ");
    auto f = Laufen();
    EXPECT_EQ(dialoge.unforeseen(), 0);
    const QStringList texte = Texte(dialoge);
    // Five answered dialogs and four plain messages: the download report, the explanations before
    // each of the two inputs, and the note about the backup.
    ASSERT_EQ(texte.size(), 9) << texte.join("\n|").toStdString();
    EXPECT_EQ(texte[1], "Die neue Hilfedatei wurde erfolgreich heruntergeladen.\r\n"
                        "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\r\n\r\n");
    EXPECT_EQ(texte[2], Wahl);
    EXPECT_EQ(texte[3], "Als Client/Server-Version einrichten?");
    EXPECT_EQ(texte[4], ServerFrage);
    EXPECT_EQ(dialoge.asked()[5].kind, ui::DialogKind::Input);
    EXPECT_EQ(dialoge.asked()[5].caption, "Servername");
    EXPECT_EQ(texte[5], "");
    EXPECT_EQ(texte[6], OrdnerFrage);
    EXPECT_EQ(dialoge.asked()[7].caption, "Server-Ordner der Datenbank");

    // The underscore in the pattern leaves out the new Korvantis.ini, so only backups are counted.
    const QStringList gesichert = QDir(prog.path()).entryList({"Korvantis.ini_*"}, QDir::Files);
    ASSERT_EQ(gesichert.size(), 1);
    EXPECT_TRUE(QRegularExpression("^Korvantis\\.ini_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$").match(gesichert[0]).hasMatch())
        << gesichert[0].toStdString();
    EXPECT_EQ(texte[8], "Die bestehende \"Korvantis.ini\" wurde in \"" + Lokal(gesichert[0]) + "\" umbenannt.");
    EXPECT_EQ(Inhalt(Lokal(gesichert[0])), QByteArray("[DB]\nServer Name=alter-server\n"));
    // The inputs arrive unchanged: backslashes are not doubled, and the blank typed after the
    // folder name is still there before the line end.
    EXPECT_EQ(Inhalt(Lokal("Korvantis.ini")),
              QByteArray("[DB]\nDB Name=Korvantis\nServer Name=kasse-server\nDB Ordner Server=D:\\Daten\\Korvantis \n"));
    // stat() gives the raw mode. The mask 07777 drops the file type but keeps the setuid, setgid
    // and sticky bits, so 0600 means read and write for the owner and nothing else.
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(Lokal("Korvantis.ini")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);

    // Started without announcement: no message after the backup's.
    EXPECT_EQ(Gestartet(), QByteArray("neu"));
    EXPECT_TRUE(f->Beendet());
}

} // namespace
} // namespace korv::test
