// The version manager's update check through its window: what it offers for which versions and
// dates, what it asks and reports, what it puts in place, and which program it starts.
#include "versionmanager/tests/ManagerFixture.h"

#include <QDir>
#include <QProgressBar>

namespace korv::test {
namespace {

using ui::DialogButton;

const QString Frageschluss = "\r\nMöchten Sie die Datei(en) nun downloaden?\r\n";
const QString Virenscanner = "Bis zum Ende des Downloads deaktivieren Sie bitte Ihren Virenscanner\r\n";

// Without the information file the main program never ran here: the offer names the main
// program and the help with empty brackets and asks before any request; what is loaded is
// still checked against the signed version file, and the new program starts.
TEST_F(ManagerTest, NoInformationFileOffersEverythingAndAsksFirst)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    server.Datei("Korvantis", Stub("neu"), VorTagen(1));
    server.Datei("KorvHelp.chm", "neue Hilfe", VorTagen(1));
    VersionAufServer("5.1.1.0", {"Korvantis", "KorvHelp.chm"});

    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Yes);
    QStringList statusBeiFrage;
    bool versionsdateiBeiFrage = true;
    dialoge.whileAsked = [&](const ui::DialogQuestion& q) {
        if (q.buttons.testFlag(DialogButton::Yes)) {
            statusBeiFrage = status;
            versionsdateiBeiFrage = QFileInfo::exists(Lokal("KorvVersion"));
        }
    };
    auto f = Laufen();

    const QString frage = "Es steht eine neuere Korvantis Programmversion () zum Download bereit.\r\n"
                          "Es steht eine neuere Korvantis Hilfe () zum Download bereit.\r\n"
        + Frageschluss + Virenscanner + "oder fügen Sie dort als Ausnahme die URL \"" + server.URL("Korvantis")
        + "\" hinzu.";
    EXPECT_EQ(Texte(dialoge), (QStringList{frage,
                                           "Die neue Hilfedatei wurde erfolgreich heruntergeladen.\r\n"
                                           "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\r\n\r\n",
                                           "Korvantis wird nun gestartet"}));
    EXPECT_EQ(dialoge.unforeseen(), 0);
    // Nothing was asked of the server before the question.
    EXPECT_TRUE(statusBeiFrage.isEmpty()) << statusBeiFrage.join('|').toStdString();
    EXPECT_FALSE(versionsdateiBeiFrage);
    // The sizes were unknown, so the status showed 0 for each download.
    EXPECT_TRUE(status.contains("Korvantis (0 Byte)")) << status.join('|').toStdString();
    EXPECT_TRUE(status.contains("KorvHelp.chm (0 Byte)"));

    EXPECT_EQ(Gestartet(), QByteArray("neu"));
    EXPECT_TRUE(f->Beendet());
    EXPECT_TRUE(QFileInfo(Lokal("Korvantis")).isExecutable());
    EXPECT_EQ(Inhalt(Lokal("Korvantis.temp")), Stub("alt"));
    EXPECT_EQ(Inhalt(Lokal("KorvHelp.chm")), QByteArray("neue Hilfe"));
    EXPECT_FALSE(QFileInfo(Lokal("KorvHelp.chm")).isExecutable());
    const QString log = LogText();
    EXPECT_TRUE(log.contains("GLL: 0  LBL: 3   VersionsInfoDatei fehlt: Neue Korvantis-Version IST vorhanden.\r\n"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("GLL: 0  LBL: 3   Korvantis starten 2 Datei: " + Lokal("Korvantis") + "   Code: Gestartet.\r\n"));
}

// Versions are compared part by part; the local files as new as the server's leave only the
// version to decide. Nothing newer: no question, the main program starts at once without the
// announcement. Newer: declined, it starts the same way.
TEST_F(ManagerTest, VersionsComparedPartByPart)
{
    struct Fall {
        const char* server;
        const char* lokal;
        bool angeboten;
    };
    const Fall faelle[] = {
        {"5.1.0.0", "5.1.0.0", false},     {"5.10.0.0", "5.9.9.9", true}, {"5.9.9.9", "5.10.0.0", false},
        {"5.1.0.123", "5.1.1.0", false},   {"5.1.1.0", "5.1.0.123", true}, {"6.0", "5.99.99.99", true},
    };
    ProgrammAnlegen(Stub("alt"), VorTagen(1));
    Schreiben(Lokal("KorvHelp.chm"), "Hilfe", VorTagen(1));
    Schreiben(Lokal("KorvantisVersionsManager"), "vm", VorTagen(1));
    server.Datei("Korvantis", Stub("neu"), VorTagen(2));
    server.Datei("KorvHelp.chm", "Hilfe", VorTagen(2));
    server.Datei("KorvantisVersionsManager", "vm", VorTagen(2));
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.server) + " gegen " + fall.lokal);
        QFile::remove(Lokal("gestartet"));
        InfoDatei(fall.lokal);
        VersionAufServer(fall.server, {"Korvantis"});
        ui::ScriptedDialogs dialoge;
        if (fall.angeboten)
            dialoge.answer(DialogButton::No);
        auto f = Laufen();
        if (fall.angeboten) {
            ASSERT_EQ(dialoge.asked().size(), 1);
            EXPECT_EQ(dialoge.asked().first().text, "Es steht eine neuere Korvantis Programmversion (" + QString(fall.server)
                                                        + ") zum Download bereit.\r\n" + Frageschluss + Virenscanner
                                                        + "oder fügen Sie dort als Ausnahme die URL \""
                                                        + server.URL("Korvantis") + "\" hinzu.");
        } else {
            EXPECT_TRUE(dialoge.asked().isEmpty()) << Texte(dialoge).join('|').toStdString();
        }
        EXPECT_EQ(Gestartet(), QByteArray("alt"));
        EXPECT_TRUE(f->Beendet());
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), Stub("alt"));
    }
    EXPECT_TRUE(LogText().contains("Neue Version nicht downloaden. Korvantis starten..."));
}

// A server file without "Last-Modified" is never newer; a local file that is missing always is,
// when the server names a date. The help of today carries its date in the offer.
TEST_F(ManagerTest, ServerFilesWithoutDateAreNeverOffered)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    InfoDatei("5.1.0.0");
    server.Datei("Korvantis", Stub("neu"), VorTagen(1));
    server.Datei("KorvHelp.chm", "neue Hilfe", VorTagen(1));
    server.Datei("KorvantisVersionsManager", "neuer vm", VorTagen(1));
    for (const char* n : {"Korvantis", "KorvHelp.chm", "KorvantisVersionsManager"})
        server.Datei(QString(n) + ".ohne-datum", "");
    VersionAufServer("5.1.0.0", {"Korvantis", "KorvHelp.chm"});
    {
        ui::ScriptedDialogs dialoge;
        auto f = Laufen();
        EXPECT_TRUE(dialoge.asked().isEmpty()) << Texte(dialoge).join('|').toStdString();
        EXPECT_EQ(Gestartet(), QByteArray("alt"));
    }

    // The help with a date of today, missing here: offered with its date; declined.
    QFile::remove(Lokal("gestartet"));
    QFile::remove(server.Pfad("KorvHelp.chm.ohne-datum"));
    const QDateTime heute = QDateTime::currentDateTime().addSecs(-1);
    server.Datei("KorvHelp.chm", "neue Hilfe", heute);
    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::No);
    auto f = Laufen();
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(dialoge.asked().first().text, "Es steht eine neuere Korvantis Hilfe (vom "
                                                + heute.toString("dd.MM.yyyy hh:mm:ss") + ") zum Download bereit.\r\n"
                                                + Frageschluss);
    EXPECT_EQ(Gestartet(), QByteArray("alt"));
}

// Main program and version manager both newer: one question with both addresses back to back and
// one virus-scanner line; the new version manager waits as "_Temp" for the main program's end.
TEST_F(ManagerTest, BothProgramsNewerInOneQuestion)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    Schreiben(Lokal("KorvantisVersionsManager"), "alter vm", VorTagen(30));
    Schreiben(Lokal("KorvHelp.chm"), "Hilfe", VorTagen(1));
    InfoDatei("5.1.0.0");
    server.Datei("Korvantis", Stub("neu"), VorTagen(2));
    server.Datei("KorvHelp.chm", "Hilfe", VorTagen(2));
    server.Datei("KorvantisVersionsManager", "neuer vm", VorTagen(2));
    VersionAufServer("5.2.0.0", {"Korvantis", "KorvantisVersionsManager"});

    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Yes);
    auto f = Laufen();
    const QString vmDatum = VorTagen(2).toString("dd.MM.yyyy hh:mm:ss");
    EXPECT_EQ(Texte(dialoge),
              (QStringList{"Es steht eine neuere Korvantis Programmversion (5.2.0.0) zum Download bereit.\r\n"
                           "Es steht ein neuerer Korvantis Versions-Manager (" + vmDatum + ") zum Download bereit.\r\n"
                               + Frageschluss + Virenscanner + "oder fügen Sie dort als Ausnahme die URL \""
                               + server.URL("Korvantis") + "\" hinzu.oder fügen Sie dort als Ausnahme die URL \""
                               + server.URL("KorvantisVersionsManager") + "\" hinzu.",
                           "Der neue Versions-Manager wurde erfolgreich heruntergeladen.\r\n"
                           "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\r\n\r\n",
                           "Korvantis wird nun gestartet"}));
    EXPECT_EQ(Gestartet(), QByteArray("neu"));
    EXPECT_EQ(Inhalt(Lokal("KorvantisVersionsManager")), QByteArray("alter vm"));
    EXPECT_EQ(Inhalt(Lokal("KorvantisVersionsManager_Temp")), QByteArray("neuer vm"));
    EXPECT_TRUE(QFileInfo(Lokal("KorvantisVersionsManager_Temp")).isExecutable());
    EXPECT_TRUE(status.contains("KorvantisVersionsManager_Temp (8 Byte)")) << status.join('|').toStdString();
}

// A backup of an earlier update stays where it is: the new program then replaces the old one
// directly once it passed its check; refused, the old one stays as well.
TEST_F(ManagerTest, StaleBackupOfAnEarlierUpdate)
{
    struct Fall {
        const char* name;
        bool summePasst;
    };
    for (const Fall& fall : {Fall{"geladen", true}, Fall{"abgelehnt", false}}) {
        SCOPED_TRACE(fall.name);
        QFile::remove(Lokal("gestartet"));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        Schreiben(Lokal("Korvantis.temp"), "vorvorherige Version");
        InfoDatei("5.1.0.0");
        server.Datei("Korvantis", Stub("neu"), VorTagen(1));
        if (fall.summePasst)
            VersionAufServer("5.2.0.0", {"Korvantis"});
        else
            server.VersionSigniert("5.2.0.0\n" + Sha("etwas anderes") + "  Korvantis\n");
        ui::ScriptedDialogs dialoge;
        dialoge.answer(DialogButton::Yes);
        auto f = Laufen();
        ASSERT_EQ(dialoge.asked().size(), 3);
        EXPECT_EQ(dialoge.asked()[1].text,
                  fall.summePasst ? QString("Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\r\n\r\n")
                                  : QString("Die heruntergeladene Datei Korvantis stimmt nicht mit der Prüfsumme des "
                                            "Korvantis-Servers überein und wurde verworfen.\r\n"
                                            "Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.\r\n"));
        EXPECT_EQ(Gestartet(), QByteArray(fall.summePasst ? "neu" : "alt"));
        EXPECT_EQ(Inhalt(Lokal("Korvantis.temp")), QByteArray("vorvorherige Version"));
        EXPECT_TRUE(QFileInfo(Lokal("Korvantis")).isExecutable());
    }
}

// A server that cannot be reached: two messages, then the main program starts once, without the
// announcement.
TEST_F(ManagerTest, UnreachableServerIsReportedAndTheProgramStarts)
{
    ProgrammAnlegen(Stub("alt"), VorTagen(30));
    InfoDatei("5.1.0.0");
    ort.Server = QStringLiteral("https://127.0.0.1:%1").arg(HttpTestServer::closedPort());
    ui::ScriptedDialogs dialoge;
    auto f = Laufen();
    EXPECT_EQ(Texte(dialoge),
              (QStringList{"Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere Programmversion "
                           "erhältlich ist.",
                           "Es besteht keine Internetverbindung oder es ist keine Ausnahme für \"127.0.0.1/downloads\" in "
                           "Ihrem Virenscanner eingetragen.\r\nDeshalb kann nicht geprüft werden ob auf dem "
                           "Korvantis-Server eine neuere Programmversion zum Download bereit liegt."}));
    EXPECT_EQ(Gestartet(), QByteArray("alt"));
    EXPECT_TRUE(f->Beendet());
    EXPECT_TRUE(LogText().contains("Web_NeueVersion: 0\r\n"));
}

} // namespace
} // namespace korv::test
