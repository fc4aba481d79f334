// An update killed at each of its steps: while the new program arrives, while it is checked,
// when it takes its waiting name, when the old one gets its backup name, when the new one takes
// the program's name, and right after. The program folder always holds a whole, working main
// program (the old one until the new one has taken its place), and the next run cleans up what
// the killed one left and updates.
#include "versionmanager/tests/ManagerFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <csignal>

namespace korv::test {
namespace {

using ui::DialogButton;

const char* const OrdnerVariable = "KORV_VM_ABBRUCH_ORDNER";

// Run as a child of the test below: the update of the program folder named in the environment,
// answered "Ja", killed (SIGKILL) as the step named there begins.
TEST(ManagerAbbruchKind, UpdateBisZumSchritt)
{
    const QString ordner = qEnvironmentVariable(OrdnerVariable);
    if (ordner.isEmpty())
        GTEST_SKIP() << "nur als Kindprozess";
    DatenOrdnerLokal = qEnvironmentVariable("KORV_VM_ABBRUCH_LOG");
    TManagerOrt ort;
    ort.ProgrammOrdner = ordner;
    ort.Server = qEnvironmentVariable("KORV_VM_ABBRUCH_SERVER");
    ort.Vertrauen = {qEnvironmentVariable("KORV_VM_ABBRUCH_ZERTIFIKAT"),
                     QByteArray::fromBase64(qgetenv("KORV_VM_ABBRUCH_SCHLUESSEL"))};
    const QString bis = qEnvironmentVariable("KORV_VM_ABBRUCH_SCHRITT");
    ort.Schritt = [&](const QString& s) {
        std::fprintf(stdout, "SCHRITT %s\n", qPrintable(s));
        std::fflush(stdout);
        if (s == bis)
            std::raise(SIGKILL);
    };
    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Yes);
    TF_Manager f(ort);
    QSignalSpy fertig(&f, &TF_Manager::LaufBeendet);
    f.show();
    EXPECT_TRUE(fertig.wait(60000));
    ADD_FAILURE() << "der Schritt " << bis.toStdString() << " kam nicht";
}

class ManagerAbbruch : public ManagerTest {
protected:
    // Runs the update in a child process that is killed as the step begins; the steps it saw.
    QStringList BisZumSchrittLaufen(const QString& Schritt)
    {
        QProcess kind;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(OrdnerVariable), prog.path());
        env.insert(QStringLiteral("KORV_VM_ABBRUCH_LOG"), log.path());
        env.insert(QStringLiteral("KORV_VM_ABBRUCH_SERVER"), ort.Server);
        env.insert(QStringLiteral("KORV_VM_ABBRUCH_ZERTIFIKAT"), ort.Vertrauen.Zertifikate);
        env.insert(QStringLiteral("KORV_VM_ABBRUCH_SCHLUESSEL"), QString::fromLatin1(ort.Vertrauen.OeffentlicherSchluessel.toBase64()));
        env.insert(QStringLiteral("KORV_VM_ABBRUCH_SCHRITT"), Schritt);
        kind.setProcessEnvironment(env);
        kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ManagerAbbruchKind.*")});
        EXPECT_TRUE(kind.waitForFinished(60000));
        EXPECT_EQ(kind.exitStatus(), QProcess::CrashExit) << kind.readAllStandardError().toStdString();
        QStringList schritte;
        for (const QByteArray& z : kind.readAllStandardOutput().split('\n'))
            if (z.startsWith("SCHRITT "))
                schritte << QString::fromUtf8(z.mid(8));
        return schritte;
    }

    // The main program of the folder runs, whole: the text it leaves says which one it is.
    std::optional<QByteArray> ProgrammLaeuft()
    {
        QFile::remove(Lokal("gestartet"));
        QProcess p;
        p.start(Lokal("Korvantis"), {});
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return std::nullopt;
        return Gestartet(0);
    }
};

TEST_F(ManagerAbbruch, AKillAtAnyStepLeavesAWorkingProgram)
{
    // Large enough that the kill while it arrives comes before its end.
    const QByteArray neu = Stub("neu", 2 * 1024 * 1024);
    server.Datei("Korvantis", neu, VorTagen(1));
    server.Datei("KorvHelp.chm", "neue Hilfe", VorTagen(1));
    VersionAufServer("5.2.0.0", {"Korvantis", "KorvHelp.chm"});
    struct Fall {
        const char* schritt;
        const char* laeuft; // the program the folder holds after the kill
    };
    const Fall faelle[] = {
        {"laden Korvantis", "alt"},          {"pruefen Korvantis", "alt"},   {"bereit Korvantis", "alt"},
        {"laden KorvHelp.chm", "alt"},       {"umbenennen Korvantis", "alt"}, {"ersetzen Korvantis", "alt"},
        {"ersetzt Korvantis", "neu"},        {"ersetzen KorvHelp.chm", "neu"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        for (const QString& n : QDir(prog.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(Lokal(n));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        Schreiben(Lokal("KorvHelp.chm"), "alte Hilfe", VorTagen(30));
        InfoDatei("5.1.0.0");

        const QStringList schritte = BisZumSchrittLaufen(fall.schritt);
        ASSERT_FALSE(schritte.isEmpty());
        EXPECT_EQ(schritte.last(), fall.schritt) << schritte.join('|').toStdString();
        EXPECT_EQ(ProgrammLaeuft(), QByteArray(fall.laeuft));
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), QByteArray(fall.laeuft) == "alt" ? Stub("alt") : neu);

        // The next run finds a whole program, cleans up and updates (the new program never ran, so
        // the information file still names the old version).
        QFile::remove(Lokal("gestartet"));
        ui::ScriptedDialogs dialoge;
        dialoge.answer(DialogButton::Yes);
        auto f = Laufen();
        EXPECT_EQ(dialoge.unforeseen(), 0);
        EXPECT_EQ(Gestartet(), QByteArray("neu"));
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), neu);
        EXPECT_EQ(Inhalt(Lokal("KorvHelp.chm")), QByteArray("neue Hilfe"));
        EXPECT_TRUE(QDir(prog.path()).entryList({"*.download*"}, QDir::Files | QDir::Hidden).isEmpty());
        // The old program stays beside the new one under its backup name.
        EXPECT_EQ(Inhalt(Lokal("Korvantis.temp")), Stub("alt"));
    }
}

} // namespace
} // namespace korv::test
