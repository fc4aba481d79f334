// The checks of a target folder, as one table: the refusals of a new folder, the warning for a
// folder of the system, the write test and the rename test of a settings file.
#include "setup/engine/tests/setup_fixture.h"

#include "platform/os/FileSystem.h"
#include "setup/engine/Zielordner.h"

#include <functional>

namespace korv::test {
namespace {

using setup::TAntwort;

// Adds nothing to the fixture; the empty class gives these tests their own suite name while SetUp
// still builds a fresh temporary tree and environment for each test.
class Zielpruefung : public SetupTest {};

// Runs three kinds of check through one table: each row names a check, a folder and the exact text
// expected back. The folders have to be prepared and locked before the table runs, and the locks
// are locals so that their destructors lift them before the fixture removes the temporary tree; a
// file still marked immutable could not be deleted.
TEST_F(Zielpruefung, TabelleDerPruefungen)
{
    PaketAnlegen();
    DateiSchreiben(Wurzel + QStringLiteral("/eineDatei"), "kein Ordner");
    // Stays in force until the test ends. Where mounting is not permitted, the 1 MB file size
    // limit applies to the whole process and so to the other rows as well; the package files are
    // only a few bytes long and fit under it.
    KleinerDatentraeger klein(Wurzel + QStringLiteral("/klein"));
    ASSERT_TRUE(klein.ok());

    const QString mitIni = Wurzel + QStringLiteral("/mitIni");
    const QString installiert = Wurzel + QStringLiteral("/installiert");
    // Both settings files must be written before they are locked below, because DateiSchreiben
    // opens them for writing. The two folders differ in one point: "installiert" also holds the
    // program Korvantis, and that selects the message advising the user to log in as administrator
    // instead of the one asking for a new folder.
    DateiSchreiben(mitIni + QStringLiteral("/Korvantis.ini"), "[DB]\n");
    DateiSchreiben(installiert + QStringLiteral("/Korvantis.ini"), "[DB]\n");
    DateiSchreiben(installiert + QStringLiteral("/Korvantis"), "Programm", true);
    QDir().mkpath(Wurzel + QStringLiteral("/ohneIni"));
    Unveraenderlich iniGesperrt(mitIni + QStringLiteral("/Korvantis.ini"));
    Unveraenderlich iniGesperrt2(installiert + QStringLiteral("/Korvantis.ini"));
    // Locking can fail, for instance on a file system without the immutable flag. Stopping here
    // keeps the rename rows from reporting a wrong result for a file that was never locked.
    ASSERT_TRUE(iniGesperrt.ok() && iniGesperrt2.ok());

    // Reduces an installation to one comparable text: its messages joined by "|", followed by
    // "installiert" if it succeeded. A refusal therefore yields just its message, and a success
    // that also produced a message would give "message|installiert" and fail the row expecting
    // plain "installiert". Recorder and log are new for each call, so no message carries over from
    // an earlier row. An unexpected question is answered with its default and does not appear in
    // the text.
    const auto installieren = [&](const QString& Ordner) {
        TAufzeichnung r;
        setup::TSetupLog log(SetupOrdner);
        setup::TInstallation inst(Auftrag(Ordner), r, log);
        const auto e = inst.InstallationDurchfuehren();
        QStringList l = r.Meldungen;
        if (e.Installiert)
            l << QStringLiteral("installiert");
        return l.join(u'|');
    };
    // The condition is evaluated first, so datei already holds what DateiAenderbar put there when
    // the message is built from it.
    const auto umbenennen = [](const QString& Ordner) {
        QString datei;
        return setup::DateiAenderbar(Ordner, datei) ? QStringLiteral("änderbar")
                                                     : setup::NichtAenderbarMeldung(Ordner, datei);
    };
    // Asks only for the verdict and the wording of the question and starts no installation, which
    // is why its rows can name the real /usr and /opt.
    const auto systemordner = [&](const QString& Ordner) {
        return setup::SystemOrdner(Ordner) ? setup::SystemOrdnerFrage(Ordner, Heim + QStringLiteral("/Korvantis"))
                                           : QStringLiteral("kein Systemordner");
    };

    // std::function gives the three lambdas, each of its own closure type, one common type, so a
    // single table can hold them all.
    struct Fall {
        const char* name;
        std::function<QString(const QString&)> pruefen;
        QString ordner;
        QString erwartet;
    };
    // Expected texts are compared character by character, including double spaces and \r. For
    // "/a?b<c" both "?" and "<" are forbidden, and the row expects the later one, "<", to be
    // named. The row with a file as parent takes the mount point from os::mountPointOf, since it
    // depends on where the temporary folder lies.
    const Fall faelle[] = {
        {"relativer Pfad", installieren, QStringLiteral("Korvantis"),
         QStringLiteral("Der Pfad des Installationsverzeichnisses muss vollständig angegeben werden und mit \"/\" beginnen !")},
        {"relativer Pfad mit Punkt", installieren, QStringLiteral("./Korvantis"),
         QStringLiteral("Der Pfad des Installationsverzeichnisses muss vollständig angegeben werden und mit \"/\" beginnen !")},
        {"Elternteil ist eine Datei", installieren, Wurzel + QStringLiteral("/eineDatei/Korvantis"),
         QStringLiteral("Das Verzeichnis konnte nicht erstellt werden .       Ist das Laufwerk  ") + os::mountPointOf(Wurzel)
             + QStringLiteral("  evtl. schreibgeschützt , z.B. weil es ein CD-ROM-Laufwerk ist ?   Versuchen Sie es noch einmal")},
        {"zu wenig Platz", installieren, Wurzel + QStringLiteral("/klein/Korvantis"),
         QStringLiteral("Der Platz auf dem Datenträger reicht für die Installation leider nicht aus!")},
        {"Stern im Namen", installieren, Wurzel + QStringLiteral("/Kor*vantis"),
         QStringLiteral("Das Zeichen  *  darf in Verzeichnisnamen nicht verwendet werden !")},
        {"das letzte verbotene Zeichen wird genannt", installieren, Wurzel + QStringLiteral("/a?b<c"),
         QStringLiteral("Das Zeichen  <  darf in Verzeichnisnamen nicht verwendet werden !")},
        {"Zeilenumbruch im Namen", installieren, Wurzel + QStringLiteral("/Kor\nvantis"),
         QStringLiteral("Das Zeichen  \n  darf in Verzeichnisnamen nicht verwendet werden !")},
        {"gültiger neuer Ordner mit Leerzeichen", installieren, Wurzel + QStringLiteral("/Mein Laden/Korvantis"),
         QStringLiteral("installiert")},
        {"Systemordner /usr", systemordner, QStringLiteral("/usr/local/Korvantis"),
         QStringLiteral("Der Ordner /usr/local/Korvantis ist keine gute Wahl, da dort -was für den Betrieb von Korvantis "
                        "notwendig ist- oft keine Dateien geschrieben/geändert werden können.\rMöchten Sie das bisherige "
                        "Verzeichnis ")
             + Heim + QStringLiteral("/Korvantis beibehalten?")},
        {"Systemordner /opt", systemordner, QStringLiteral("/opt/Korvantis"),
         QStringLiteral("Der Ordner /opt/Korvantis ist keine gute Wahl, da dort -was für den Betrieb von Korvantis "
                        "notwendig ist- oft keine Dateien geschrieben/geändert werden können.\rMöchten Sie das bisherige "
                        "Verzeichnis ")
             + Heim + QStringLiteral("/Korvantis beibehalten?")},
        {"Ordner im Heimverzeichnis", systemordner, Heim + QStringLiteral("/Korvantis"), QStringLiteral("kein Systemordner")},
        {"Korvantis.ini nicht umbenennbar", umbenennen, mitIni,
         QStringLiteral("Im Ordner ") + mitIni + QStringLiteral(" sind bereits Dateien (z.B. Korvantis.ini) enthalten die (mit "
                        "Ihren Rechten) nicht änderbar sind. Bitte erstellen Sie einen neuen (leeren ) Ordner, in dem Sie "
                        "Korvantis installieren können.")},
        {"nicht umbenennbar neben einem installierten Programm", umbenennen, installiert,
         QStringLiteral("Im Ordner ") + installiert + QStringLiteral(" sind bereits Dateien (z.B. Korvantis.ini) enthalten die "
                        "(mit Ihren Rechten) nicht änderbar sind. Da in dem gewählten Ordner offensichtlich bereits Korvantis "
                        "installiert ist, sollten Sie sich als Administrator anmelden um die Installation durchführen zu "
                        "können. ")},
        {"ohne Einstellungsdatei bestanden", umbenennen, Wurzel + QStringLiteral("/ohneIni"), QStringLiteral("änderbar")},
    };
    for (const Fall& f : faelle) {
        // Adds the row's name to a failure message; as EXPECT_EQ does not stop the test, the
        // remaining rows still run.
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.pruefen(f.ordner), f.erwartet);
    }
    // The refused folders were not created, the rename test left its file as it was.
    EXPECT_FALSE(QFileInfo::exists(Wurzel + QStringLiteral("/klein/Korvantis")));
    EXPECT_FALSE(QFileInfo::exists(Wurzel + QStringLiteral("/Kor*vantis")));
    EXPECT_EQ(QDir(Wurzel + QStringLiteral("/ohneIni")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 0);
    // A single entry proves that no trial name such as "Korvantis.initemp" was left beside the
    // locked file.
    EXPECT_EQ(QDir(mitIni).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Korvantis.ini"});
}

// The rename test tries a file under its own name plus "temp", here "Kasse.ini" as
// "Kasse.initemp", and must put it back. With two settings files present, the name reported is
// Kasse.ini, so callers can't assume Korvantis.ini.
TEST_F(Zielpruefung, UmbenennenUndZurueckLaesstDieDateiStehen)
{
    const QString ordner = Wurzel + QStringLiteral("/Laden");
    DateiSchreiben(ordner + QStringLiteral("/Kasse.ini"), "[DB]\nServer Name=kasse\n");
    DateiSchreiben(ordner + QStringLiteral("/Korvantis.ini"), "[DB]\n");
    QString datei;
    EXPECT_TRUE(setup::DateiAenderbar(ordner, datei));
    EXPECT_EQ(datei, "Kasse.ini");
    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/Kasse.ini")), "[DB]\nServer Name=kasse\n");
    EXPECT_FALSE(QFileInfo::exists(ordner + QStringLiteral("/Kasse.initemp")));

    // The trial name is taken by another file: refused rather than replacing that file.
    DateiSchreiben(ordner + QStringLiteral("/Kasse.initemp"), "fremd");
    EXPECT_FALSE(setup::DateiAenderbar(ordner, datei));
    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/Kasse.initemp")), "fremd");
}

// Covers the write test on an existing folder, a locked one, and folders that do not exist yet. In
// an existing folder the probe file InstTest with the content "1234" stays behind, and the later
// listing relies on that.
TEST_F(Zielpruefung, SchreibtestLegtDieProbedateiAn)
{
    const QString ordner = Wurzel + QStringLiteral("/Laden");
    QDir().mkpath(ordner);
    EXPECT_TRUE(setup::SchreibtestOrdner(ordner));
    EXPECT_EQ(DateiInhalt(ordner + QStringLiteral("/InstTest")), "1234");
    const QString gesperrt = Wurzel + QStringLiteral("/gesperrt");
    QDir().mkpath(gesperrt);
    // The folder itself is locked, not a file in it, so no new entry can be created there. It must
    // exist first, hence the mkpath before.
    Unveraenderlich schutz(gesperrt);
    ASSERT_TRUE(schutz.ok());
    EXPECT_FALSE(setup::SchreibtestOrdner(gesperrt));
    EXPECT_EQ(setup::SchreibtestMeldung(gesperrt),
              QStringLiteral("Leider können Sie im Verzeichnis\r") + gesperrt
                  + QStringLiteral("\rkeine Dateien anlegen. Ihnen fehlen die Schreibrechte. Bitte melden Sie sich als "
                                   "Administrator an.\rBitte wählen Sie ein anderes Verzeichnis."));
    EXPECT_EQ(setup::StandardZielordner(), Heim + QStringLiteral("/Korvantis"));

    // A folder still to be made: tested where it will be made, nothing left there.
    EXPECT_TRUE(setup::SchreibtestOrdner(ordner + QStringLiteral("/neu/Korvantis")));
    // InstTest comes from the first write test above. Neither "neu" nor a second probe may appear,
    // and QDir::Hidden makes hidden leftovers count too.
    EXPECT_EQ(QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"InstTest"});
    // The missing folder would have to be made inside the locked one, so the refusal carries over
    // to it.
    EXPECT_FALSE(setup::SchreibtestOrdner(gesperrt + QStringLiteral("/Korvantis")));
}

} // namespace
} // namespace korv::test
