// What protects a workstation from a bad update: no lower version is ever offered or loaded,
// whatever the dates of the files say; a server that trickles or stops ends the download with its
// message within the limits, and so does the user's cancel; every message names its real cause.
// The program folder stays as it was in each of these cases.
#include "versionmanager/tests/ManagerFixture.h"

#include "tests/support/Bedienung.h"

#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace korv::test {
namespace {

using ui::DialogButton;

class ManagerSchutz : public ManagerTest {
protected:
    // The files of the program folder, in the order of their names.
    QStringList Dateien() const
    {
        QStringList l = QDir(prog.path()).entryList(QDir::Files | QDir::Hidden);
        l.sort();
        return l;
    }
    static QStringList Sortiert(QStringList l)
    {
        l.sort();
        return l;
    }
};

// A version file played back from an earlier release, its files with newer dates: nothing is
// offered, and the installed program starts. The same version with newer files stays an update.
// Without the information file the server is asked only after the offer, and a lower version
// is refused then.
TEST_F(ManagerSchutz, ALowerVersionIsNeverOfferedOrLoaded)
{
    struct Fall {
        const char* name;
        const char* web;
        const char* info; // line 4 of the information file; nullptr: no information file
        bool angeboten;
        QString bericht; // the report after "Ja"; empty: nothing offered
    };
    const Fall faelle[] = {
        {"ältere Version, neuere Dateien", "0.9.0.0", "1.0.0.0", false, {}},
        {"gleiche Version, neuere Dateien", "1.0.0.0", "1.0.0.0", true,
         "Die neue Hilfedatei wurde erfolgreich heruntergeladen.\r\n"
         "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.\r\n\r\n"},
        {"ältere Version ohne Informationsdatei", "0.9.0.0", nullptr, true,
         "Ohne die geprüfte Versionsdatei des Korvantis-Servers wird nichts heruntergeladen: Die Programmversion 0.9.0.0 "
         "auf dem Korvantis-Server ist älter als die installierte Version 1.0.0.0; eine ältere Version wird nicht "
         "installiert.\r\nDie neue Hilfedatei konnte nicht heruntergeladen werden.\r\n"
             + NichtGeladen},
    };
    // The installed program carries its version in its file, as every program of ours does.
    const QByteArray alt = Stub("alt") + "# @(#)Korvantis 1.0.0.0\n";
    const QByteArray neu = Stub("neu") + "# @(#)Korvantis 0.9.0.0\n";
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString& n : Dateien())
            QFile::remove(Lokal(n));
        ProgrammAnlegen(alt, VorTagen(30));
        Schreiben(Lokal("KorvHelp.chm"), "Hilfe", VorTagen(30));
        if (fall.info)
            InfoDatei(fall.info);
        server.Datei("Korvantis", neu, VorTagen(1));
        server.Datei("KorvHelp.chm", "alte Hilfe", VorTagen(1));
        VersionAufServer(fall.web, {"Korvantis", "KorvHelp.chm"});
        const QStringList vorher = Dateien();

        ui::ScriptedDialogs dialoge;
        if (fall.angeboten)
            dialoge.answer(DialogButton::Yes);
        auto f = Laufen();
        const QStringList gezeigt = Texte(dialoge);
        if (!fall.angeboten) {
            EXPECT_TRUE(gezeigt.isEmpty()) << gezeigt.join('|').toStdString();
            EXPECT_TRUE(LogText().contains("Version des Servers 0.9.0.0 älter als die installierte 1.0.0.0: nichts "
                                           "angeboten."));
        } else {
            ASSERT_EQ(gezeigt.size(), 3) << gezeigt.join('|').toStdString();
            EXPECT_TRUE(gezeigt[0].startsWith("Es steht eine neuere Korvantis Programmversion ("));
            EXPECT_EQ(gezeigt[1], fall.bericht);
        }
        const bool geladen = fall.angeboten && fall.web == QByteArray("1.0.0.0");
        EXPECT_EQ(Gestartet(), QByteArray(geladen ? "neu" : "alt"));
        if (!geladen) {
            EXPECT_EQ(Inhalt(Lokal("Korvantis")), alt);
            EXPECT_EQ(Inhalt(Lokal("KorvHelp.chm")), QByteArray("Hilfe"));
            QStringList danach = vorher;
            danach << "KorvVersion" << "gestartet";
            danach.removeDuplicates();
            EXPECT_EQ(Dateien(), Sortiert(danach));
        }
        QFile::remove(Lokal("gestartet"));
    }
}

// The version file behind a redirect to plain http, or from a server that stops after its
// headers: the message names the refused redirect or the stall, not a missing connection, and
// the program starts.
TEST_F(ManagerSchutz, FailuresOfTheVersionFileNameTheirCause)
{
    auto http = HttpTestServer::fileServer(server.root.path());
    ASSERT_TRUE(http->isRunning());
    struct Fall {
        const char* name;
        const char* hinweis;
        QByteArray inhalt;
        QString grund;
    };
    const Fall faelle[] = {
        {"Umleitung auf http", "KorvVersion.umleitung", http->url("/downloads/KorvVersion").toUtf8(),
         "Der Server leitet \"" + server.URL("KorvVersion") + "\" auf eine nicht erlaubte Adresse um (nur https ist "
                                                              "erlaubt)."},
        {"stockt", "KorvVersion.stockt", "",
         "Das Laden von \"" + server.URL("KorvVersion") + "\" wurde abgebrochen: vom Server \"127.0.0.1\" ist 1 Sekunde "
                                                          "lang nichts angekommen."},
    };
    ort.Grenzen.stallMs = 1000;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString& n : Dateien())
            QFile::remove(Lokal(n));
        for (const char* n : {"KorvVersion.umleitung", "KorvVersion.stockt"})
            QFile::remove(server.Pfad(n));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        InfoDatei("5.1.0.0");
        VersionAufServer("5.2.0.0", {});
        server.Datei(fall.hinweis, fall.inhalt);
        ui::ScriptedDialogs dialoge;
        auto f = Laufen();
        EXPECT_EQ(Texte(dialoge), QStringList{"Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine neuere "
                                              "Programmversion erhältlich ist.\r\n" + fall.grund});
        EXPECT_EQ(dialoge.asked().first().kind, ui::DialogKind::Warning);
        EXPECT_EQ(Gestartet(), QByteArray("alt"));
    }
}

// A server that sends the new program at 16 bytes a second never stalls: the total limit ends
// the download with its message; one that stops after its headers ends at the stall time. The
// old program stays untouched and starts, the folder holds nothing of the download, and the run
// is over well within a minute.
TEST_F(ManagerSchutz, ATricklingOrStoppedServerEndsTheDownloadWithItsMessage)
{
    struct Fall {
        const char* name;
        const char* hinweis;
        int stallMs;
        int gesamtMs;
        QString grund;
    };
    const Fall faelle[] = {
        // A piece every second: the stall time stays well above the pause between the pieces.
        {"tröpfelt", "Korvantis.tropfen", 2500, 3000,
         "Das Laden von \"" + server.URL("Korvantis") + "\" wurde abgebrochen: es hat länger als die erlaubten 3 Sekunden "
                                                       "gedauert.\r\n"},
        {"stockt", "Korvantis.stockt", 1000, 0,
         "Das Laden von \"" + server.URL("Korvantis") + "\" wurde abgebrochen: vom Server \"127.0.0.1\" ist 1 Sekunde lang "
                                                       "nichts angekommen.\r\n"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString& n : Dateien())
            QFile::remove(Lokal(n));
        for (const char* n : {"Korvantis.tropfen", "Korvantis.stockt"})
            QFile::remove(server.Pfad(n));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        InfoDatei("5.1.0.0");
        server.Datei("Korvantis", Stub("neu", 4096), VorTagen(1));
        server.Datei(fall.hinweis, "16");
        VersionAufServer("5.2.0.0", {"Korvantis"});
        ort.Grenzen.stallMs = fall.stallMs;
        ort.Grenzen.totalMs = fall.gesamtMs;

        ui::ScriptedDialogs dialoge;
        dialoge.answer(DialogButton::Yes);
        QElapsedTimer uhr;
        uhr.start();
        auto f = Laufen();
        EXPECT_LT(uhr.elapsed(), 60000);
        ASSERT_EQ(dialoge.asked().size(), 3) << Texte(dialoge).join('|').toStdString();
        EXPECT_EQ(dialoge.asked()[1].text, fall.grund + NichtGeladen);
        EXPECT_EQ(Gestartet(), QByteArray("alt"));
        EXPECT_TRUE(f->Beendet());
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), Stub("alt"));
        EXPECT_EQ(Dateien(), Sortiert({"Korvantis", "KorvVersMan", "KorvVersion", "gestartet"}));
    }
}

// While the program trickles in, the user cancels: by the button "Abbrechen" beside the
// progress, by Esc, or by closing the window. The download ends, the report says so in a real
// message box that the user acknowledges, nothing in the folder has changed, and the old program
// starts.
TEST_F(ManagerSchutz, TheUserCancelsTheDownloadInTheWindow)
{
    enum class Weg { Knopf, Esc, Schliessen };
    for (const Weg weg : {Weg::Knopf, Weg::Esc, Weg::Schliessen}) {
        SCOPED_TRACE(int(weg));
        for (const QString& n : Dateien())
            QFile::remove(Lokal(n));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        InfoDatei("5.1.0.0");
        server.Datei("Korvantis", Stub("neu", 4096), VorTagen(1));
        server.Datei("Korvantis.tropfen", "16");
        VersionAufServer("5.2.0.0", {"Korvantis"});

        // Nobody answers through code: every box is worked as the user works it.
        ui::DialogService::setRealDialogsWhenHeadless(true);
        QString bericht;
        bool gestartetBeimBericht = true;
        Dialoge d(30000);
        d.Bei([&](QWidget* box) {
             EXPECT_TRUE(qobject_cast<QMessageBox*>(box)->text().startsWith("Es steht eine neuere Korvantis Programmversion"));
             Klicken(KnopfMitText(box, "Ja"));
         })
            .Bei([&](QWidget* box) {
                bericht = qobject_cast<QMessageBox*>(box)->text();
                gestartetBeimBericht = QFileInfo::exists(Lokal("gestartet"));
                Taste(Qt::Key_Return);
            })
            .Bei([&](QWidget*) { Taste(Qt::Key_Return); });
        auto f = std::make_unique<TF_Manager>(ort);
        QSignalSpy fertig(f.get(), &TF_Manager::LaufBeendet);
        // The button shows once the transfer runs; the user cancels then.
        bool abgebrochen = false;
        QTimer uhrDesBenutzers;
        QObject::connect(&uhrDesBenutzers, &QTimer::timeout, [&] {
            if (abgebrochen || !f->B_Abbrechen->isVisible() || !f->B_Abbrechen->isEnabled())
                return;
            abgebrochen = true;
            switch (weg) {
            case Weg::Knopf: Klicken(f->B_Abbrechen); break;
            case Weg::Esc: QTest::keyClick(f.get(), Qt::Key_Escape); break;
            case Weg::Schliessen: f->close(); break;
            }
        });
        uhrDesBenutzers.start(200);
        QElapsedTimer uhr;
        uhr.start();
        f->show();
        const bool beendet = fertig.wait(60000);
        ui::DialogService::setRealDialogsWhenHeadless(false);
        ASSERT_TRUE(beendet);
        EXPECT_TRUE(abgebrochen);
        EXPECT_LT(uhr.elapsed(), 20000);
        EXPECT_EQ(d.Offen(), 0);
        EXPECT_EQ(bericht, "Das Laden von \"" + server.URL("Korvantis") + "\" wurde abgebrochen.\n"
                               + "Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.\n");
        EXPECT_FALSE(gestartetBeimBericht);
        EXPECT_FALSE(f->B_Abbrechen->isVisible());
        EXPECT_EQ(Gestartet(), QByteArray("alt"));
        EXPECT_TRUE(f->Beendet());
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), Stub("alt"));
        EXPECT_EQ(Dateien(), Sortiert({"Korvantis", "KorvVersMan", "KorvVersion", "gestartet"}));
    }
}

// The program waits 30 seconds for a download on which nothing moves, and 30 minutes for one
// as a whole; tests shorten both.
TEST(ManagerGrenzen, ThirtySecondsWithoutDataEndADownload)
{
    const TManagerOrt ort;
    EXPECT_EQ(ort.Grenzen.stallMs, 30000);
    EXPECT_EQ(ort.Grenzen.totalMs, 30 * 60 * 1000);
    EXPECT_EQ(DownloadGrenzen().stallMs, 30000);
}

} // namespace
} // namespace korv::test
