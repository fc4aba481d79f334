// What the version manager refuses: a version file without the maker's signature, a file whose
// sum does not match, an http address and a redirect to http. Each is reported, nothing refused
// stays in the folder, and the old program is unchanged and starts.
#include "versionmanager/tests/ManagerFixture.h"

#include <QDir>

namespace korv::test {
namespace {

using ui::DialogButton;

const QString KeineSignatur = "Die Versionsdatei des Korvantis-Servers trägt keine Signatur. Aus Sicherheitsgründen wird "
                              "keine neuere Programmversion angeboten.";
const QString FalscheSignatur = "Die Signatur der Versionsdatei des Korvantis-Servers ist ungültig: die Datei stammt "
                                "nicht unverändert vom Hersteller. Aus Sicherheitsgründen wird keine neuere "
                                "Programmversion angeboten.";

TEST_F(ManagerTest, RefusedDownloadsLeaveTheOldProgram)
{
    auto http = HttpTestServer::fileServer(server.root.path());
    ASSERT_TRUE(http->isRunning());
    const QByteArray neu = Stub("neu");
    const test::TestKeyPair fremd;
    const QByteArray versionsDatei = "5.2.0.0\n" + Sha(neu) + "  Korvantis\n";

    enum class Server { Signiert, OhneSignatur, FremdSigniert, FalscheSumme, Http, UmleitungAufHttp };
    struct Fall {
        const char* name;
        Server server;
        bool infoDatei;
        QStringList dialoge; // every message in order; "?" marks the offer, answered "Ja"
    };
    const QString httpMeldung = "Die Adresse des Korvantis-Servers \"" + http->baseUrl()
        + "\" ist keine https-Adresse. Programmaktualisierungen werden nur über eine sichere Verbindung (https://) "
          "geladen; es wurde nicht nach einer neueren Programmversion gesucht.";
    const Fall faelle[] = {
        {"ohne Signatur", Server::OhneSignatur, true, {KeineSignatur}},
        {"fremde Signatur", Server::FremdSigniert, true, {FalscheSignatur}},
        {"ohne Signatur, ohne Informationsdatei", Server::OhneSignatur, false,
         {"?",
          "Ohne die geprüfte Versionsdatei des Korvantis-Servers wird nichts heruntergeladen: " + KeineSignatur + "\r\n"
              + "Die neue Hilfedatei konnte nicht heruntergeladen werden.\r\n" + NichtGeladen,
          "Korvantis wird nun gestartet"}},
        {"falsche Summe", Server::FalscheSumme, true,
         {"?",
          "Die heruntergeladene Datei Korvantis stimmt nicht mit der Prüfsumme des Korvantis-Servers überein und wurde "
          "verworfen.\r\n" + NichtGeladen,
          "Korvantis wird nun gestartet"}},
        {"http-Adresse", Server::Http, true, {httpMeldung}},
        {"Umleitung auf http", Server::UmleitungAufHttp, true,
         {"?",
          "Der Server leitet \"" + server.URL("Korvantis") + "\" auf eine nicht erlaubte Adresse um (nur https ist "
          "erlaubt).\r\n" + NichtGeladen,
          "Korvantis wird nun gestartet"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (const QString& n : QDir(prog.path()).entryList(QDir::Files))
            QFile::remove(Lokal(n));
        for (const char* n : {"KorvVersion.sig", "Korvantis.umleitung"})
            QFile::remove(server.Pfad(n));
        ProgrammAnlegen(Stub("alt"), VorTagen(30));
        if (fall.infoDatei)
            InfoDatei("5.1.0.0");
        server.Datei("Korvantis", neu, VorTagen(1));
        server.Datei("KorvVersion", versionsDatei);
        ort.Server = server.Basis();
        switch (fall.server) {
        case Server::Signiert:
        case Server::OhneSignatur:
            break;
        case Server::FremdSigniert:
            server.Datei("KorvVersion.sig", fremd.signatureFile(versionsDatei));
            break;
        case Server::FalscheSumme:
            server.VersionSigniert("5.2.0.0\n" + Sha("anderes Programm") + "  Korvantis\n");
            break;
        case Server::Http:
            server.VersionSigniert(versionsDatei);
            ort.Server = http->baseUrl();
            break;
        case Server::UmleitungAufHttp:
            server.VersionSigniert(versionsDatei);
            server.Datei("Korvantis.umleitung", http->url("/downloads/Korvantis").toUtf8());
            break;
        }
        ui::ScriptedDialogs dialoge;
        if (fall.dialoge.contains("?"))
            dialoge.answer(DialogButton::Yes);
        auto f = Laufen();
        const QStringList gezeigt = Texte(dialoge);
        ASSERT_EQ(gezeigt.size(), fall.dialoge.size()) << gezeigt.join("\n|").toStdString();
        for (int i = 0; i < gezeigt.size(); ++i) {
            if (fall.dialoge[i] == "?") {
                EXPECT_TRUE(gezeigt[i].startsWith("Es steht eine neuere Korvantis Programmversion (")) << gezeigt[i].toStdString();
            } else {
                EXPECT_EQ(gezeigt[i], fall.dialoge[i]);
            }
        }
        EXPECT_EQ(dialoge.unforeseen(), 0);

        EXPECT_EQ(Gestartet(), QByteArray("alt"));
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), Stub("alt"));
        EXPECT_TRUE(QFileInfo(Lokal("Korvantis")).isExecutable());
        // Nothing refused, half-loaded or unsigned stays behind.
        QStringList erwartet{"Korvantis", "gestartet"};
        if (fall.infoDatei)
            erwartet << "KorvVersMan";
        if (fall.server == Server::FalscheSumme || fall.server == Server::UmleitungAufHttp)
            erwartet << "KorvVersion";
        erwartet.sort();
        EXPECT_EQ(QDir(prog.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), erwartet);
    }
}

} // namespace
} // namespace korv::test
