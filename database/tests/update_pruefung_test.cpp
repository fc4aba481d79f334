// The update check against a small https server on loopback that serves "/downloads/" with a
// certificate made for the test: nothing is asked while the version manager is there, a version
// file counts only with a valid signature by the key the check was given, an equal version stays
// silent, newer files are offered and kept only when their SHA-256 sums match, and an unreachable
// server, a plain http address and a server with a foreign certificate are reported.
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "core/tests/DownloadTestServer.h"
#include "database/connection/UpdatePruefung.h"
#include "platform/net/tests/HttpTestServer.h"
#include "platform/dialog/DialogService.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

using korv::test::HttpTestServer;
using korv::ui::DialogButton;

namespace korv {
namespace {

const QDateTime Alt(QDate(2026, 1, 1), QTime(12, 0, 0));
const QDateTime Neu(QDate(2026, 6, 1), QTime(10, 0, 0));
const QDateTime Aelter(QDate(2025, 6, 1), QTime(10, 0, 0));

using test::Inhalt;
using test::TestKeyPair;
using test::Schreiben;
using test::Sha;

class UpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesLog_ = DatenOrdnerLokal;
        DatenOrdnerLokal = log.path();
        ASSERT_TRUE(QDir(root.path()).mkpath("downloads"));
        ort.ProgrammOrdner = prog.path();
        ort.ProgrammDatei = prog.filePath("Korvantis");
        ort.Version = "1.0.0.0";
        Schreiben(ort.ProgrammDatei, "altes Programm", Alt);
        Schreiben(Server("Korvantis"), "neues Programm", Neu);
        Schreiben(Server("KorvHelp.chm"), "neue Hilfe", Neu);
    }
    void TearDown() override { DatenOrdnerLokal = altesLog_; }

    QString Server(const QString& name) const { return root.filePath("downloads/" + name); }
    QString Lokal(const QString& name) const { return prog.filePath(name); }

    void Starten()
    {
        ASSERT_TRUE(HttpTestServer::makeCertificate(zert.path(), zertifikat, zertSchluessel)) << "openssl fehlt";
        server = HttpTestServer::httpsFileServer(root.path(), zertifikat, zertSchluessel);
        ASSERT_TRUE(server->isRunning()) << "python3 http.server mit ssl lässt sich nicht starten";
        ort.Server = server->baseUrl();
        ort.Vertrauen.Zertifikate = zertifikat;
        ort.Vertrauen.OeffentlicherSchluessel = schluessel.publicKey;
    }
    // The version file on the server, signed by the test's key.
    void VersionSigniert(const QByteArray& inhalt)
    {
        Schreiben(Server("KorvVersion"), inhalt);
        Schreiben(Server("KorvVersion.sig"), schluessel.signatureFile(inhalt));
    }

    test::TempDir log;
    test::TempDir root;
    test::TempDir prog;
    test::TempDir zert;
    QString zertifikat;
    QString zertSchluessel;
    TestKeyPair schluessel;
    std::unique_ptr<HttpTestServer> server;
    TUpdateOrt ort;
    QString altesLog_;
};

TEST_F(UpdateTest, VersionManagerPresentMeansNoNetworkAccess)
{
    Schreiben(Lokal("KorvantisVersionsManager"), "vm");
    // Any request to this server would hang until its time-out.
    auto stumm = HttpTestServer::silentServer();
    ASSERT_TRUE(stumm->isRunning());
    ort.Server = stumm->baseUrl();
    ui::ScriptedDialogs dialoge;
    QElapsedTimer uhr;
    uhr.start();
    bool geladen = true;
    NeueVersionPruefenUndLaden(geladen, ort);
    EXPECT_FALSE(geladen);
    EXPECT_LT(uhr.elapsed(), 1000);
    EXPECT_TRUE(dialoge.asked().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
}

TEST_F(UpdateTest, UnreachableServerIsReportedAndTheStartGoesOn)
{
    Schreiben(Lokal("KorvVersion"), "9.9.9.9\n"); // an old copy does not count
    ort.Server = QStringLiteral("https://127.0.0.1:%1").arg(HttpTestServer::closedPort());
    ui::ScriptedDialogs dialoge;
    bool geladen = true;
    NeueVersionPruefenUndLaden(geladen, ort);
    EXPECT_FALSE(geladen);
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(dialoge.asked().first().text, "Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server eine "
                                            "neuere Programmversion erhältlich ist.");
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
    EXPECT_EQ(Inhalt(Lokal("Korvantis")), QByteArray("altes Programm"));
}

TEST_F(UpdateTest, OffersDownloadsAndKeepsOnlyCheckedFiles)
{
    const QByteArray summeProgramm = Sha("neues Programm") + "  Korvantis\n";
    const QByteArray summeHilfe = Sha("neue Hilfe") + " *KorvHelp.chm\n";
    const QByteArray falsch = QByteArray(64, 'a');
    struct Fall {
        const char* name;
        QByteArray versionsDatei;
        QDateTime serverProgrammZeit;
        bool hilfeLokal;
        std::optional<DialogButton> antwort; // the offer is expected, with this answer
        bool programmAngeboten;
        bool hilfeAngeboten;
        bool geladen;
        std::optional<QByteArray> download;
        std::optional<QByteArray> hilfe;
        QStringList bericht; // lines of the final message, in order
    };
    using B = std::optional<QByteArray>;
    const QString erfolgProgramm = "Die neue Korvantis Programmversion wurde erfolgreich heruntergeladen.";
    const QString fehlProgramm = "Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.";
    const QString erfolgHilfe = "Die neue Hilfedatei wurde erfolgreich heruntergeladen.";
    const QString fehlHilfe = "Die neue Hilfedatei konnte nicht heruntergeladen werden.";
    const Fall faelle[] = {
        {"gleiche Version", "1.0.0.0\n" + summeProgramm, Neu, true, {}, false, false, false, B(), B("alte Hilfe"), {}},
        {"ältere Version", "0.9.9.9\r\n", Neu, true, {}, false, false, false, B(), B("alte Hilfe"), {}},
        {"neuer, Summen passen", "1.0.0.1\r\n" + summeProgramm + summeHilfe, Neu, true, DialogButton::Yes, true, true, true,
         B("neues Programm"), B("neue Hilfe"), {erfolgHilfe, erfolgProgramm}},
        {"neuer, Summen falsch", "1.0.0.1\n" + falsch + "  Korvantis\n" + falsch + "  KorvHelp.chm\n", Neu, true,
         DialogButton::Yes, true, true, false, B(), B("alte Hilfe"),
         {"Die heruntergeladene Datei Korvantis stimmt nicht mit der Prüfsumme des Korvantis-Servers überein und wurde "
          "verworfen.",
          "Die heruntergeladene Datei KorvHelp.chm stimmt nicht mit der Prüfsumme des Korvantis-Servers überein und "
          "wurde verworfen.",
          fehlHilfe, fehlProgramm}},
        {"Programm ohne Summe", "1.0.0.1\n" + summeHilfe, Neu, true, DialogButton::Yes, true, true, false, B(),
         B("neue Hilfe"),
         {"Für die Datei Korvantis nennt der Korvantis-Server keine Prüfsumme; sie wurde deshalb nicht "
          "heruntergeladen.",
          erfolgHilfe, fehlProgramm}},
        {"Programm auf dem Server nicht neuer", "1.0.0.1\n" + summeProgramm + summeHilfe, Aelter, true, DialogButton::Yes, false, true,
         false, B(), B("neue Hilfe"), {erfolgHilfe}},
        {"Hilfe fehlt lokal", "2.0.0.0\n" + summeHilfe, Aelter, false, DialogButton::Yes, false, true, false, B(),
         B("neue Hilfe"), {erfolgHilfe}},
        {"Hilfe ohne Summe", "1.0.0.1\n" + summeProgramm, Neu, true, DialogButton::Yes, true, true, true,
         B("neues Programm"), B("alte Hilfe"),
         {"Für die Datei KorvHelp.chm nennt der Korvantis-Server keine Prüfsumme; sie wurde deshalb nicht "
          "heruntergeladen.",
          fehlHilfe, erfolgProgramm}},
        {"abgelehnt", "1.0.0.1\n" + summeProgramm + summeHilfe, Neu, true, DialogButton::No, true, true, false, B(),
         B("alte Hilfe"), {}},
    };
    Starten();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* n : {"KorvHelp.chm", "KorvHelp.chm.temp", "Korvantis_Download", "Korvantis_Download.temp", "KorvVersion"})
            QFile::remove(Lokal(n));
        if (f.hilfeLokal)
            Schreiben(Lokal("KorvHelp.chm"), "alte Hilfe", Alt);
        VersionSigniert(f.versionsDatei);
        Schreiben(Server("Korvantis"), "neues Programm", f.serverProgrammZeit);

        ui::ScriptedDialogs dialoge;
        if (f.antwort)
            dialoge.answer(*f.antwort);
        bool geladen = !f.geladen;
        NeueVersionPruefenUndLaden(geladen, ort);

        EXPECT_EQ(geladen, f.geladen);
        EXPECT_EQ(dialoge.unforeseen(), 0);
        EXPECT_EQ(dialoge.pending(), 0);
        EXPECT_EQ(Inhalt(Lokal("KorvVersion")), B(f.versionsDatei));
        EXPECT_EQ(Inhalt(Lokal("Korvantis_Download")), f.download);
        EXPECT_EQ(Inhalt(Lokal("KorvHelp.chm")), f.hilfe);
        EXPECT_FALSE(QFileInfo::exists(Lokal("KorvHelp.chm.temp")));
        EXPECT_EQ(Inhalt(Lokal("Korvantis")), B("altes Programm"));
        if (f.download) {
            EXPECT_TRUE(QFileInfo(Lokal("Korvantis_Download")).isExecutable());
        }
        const int erwartet = (f.antwort ? 1 : 0) + (f.bericht.isEmpty() ? 0 : 1);
        ASSERT_EQ(dialoge.asked().size(), erwartet);
        if (f.antwort) {
            const QString frage = dialoge.asked().first().text;
            EXPECT_EQ(frage.contains("Es steht eine neuere Korvantis Programmversion ("), f.programmAngeboten);
            EXPECT_EQ(frage.contains("Es steht eine neuere Korvantis Hilfe (01.06.2026 10:00:00) zum Download bereit.\r\n"),
                      f.hilfeAngeboten)
                << frage.toStdString();
            EXPECT_TRUE(frage.endsWith("\r\nMöchten Sie die Datei(en) nun downloaden?\r\nBis zum Ende des Downloads "
                                       "deaktivieren Sie bitte Ihren Virenscanner\r\noder fügen Sie dort als Ausnahme die "
                                       "URL \"" + server->url("/downloads/Korvantis") + "\" hinzu."))
                << frage.toStdString();
        }
        if (!f.bericht.isEmpty()) {
            const QString text = dialoge.asked().last().text;
            qsizetype pos = 0;
            for (const QString& zeile : f.bericht) {
                const qsizetype p = text.indexOf(zeile + "\r\n", pos);
                EXPECT_GE(p, pos) << zeile.toStdString() << "\n in \n" << text.toStdString();
                if (p >= 0)
                    pos = p;
            }
            if (f.geladen) {
                EXPECT_TRUE(text.contains("- Löschen Sie die Datei Korvantis im Ordner " + prog.path() + "\r\n"
                                          "- Ändern Sie (im gleichen Ordner) den Dateinamen von Korvantis_Download in "
                                          "Korvantis\r\n- Starten Sie Korvantis\r\n\r\nKorvantis wird nun beendet"));
            }
        }
    }
}

// An earlier download is kept aside as ".temp" while a new one is loaded, and stays there.
TEST_F(UpdateTest, EarlierDownloadIsKeptAside)
{
    Schreiben(Lokal("Korvantis_Download"), "vorheriger Download");
    Starten();
    VersionSigniert("1.0.0.1\n" + Sha("neues Programm") + "  Korvantis\n");
    ui::ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Yes);
    bool geladen = false;
    NeueVersionPruefenUndLaden(geladen, ort);
    EXPECT_TRUE(geladen);
    EXPECT_EQ(Inhalt(Lokal("Korvantis_Download")), QByteArray("neues Programm"));
    EXPECT_EQ(Inhalt(Lokal("Korvantis_Download.temp")), QByteArray("vorheriger Download"));
}

// Without an address of its own the check takes the setting; an address that is no plain https
// server is reported clearly and nothing is asked of any server, a plain http one included.
TEST_F(UpdateTest, ServerAddressFromTheSetting)
{
    Starten();
    VersionSigniert("1.0.0.0\n");
    auto http = HttpTestServer::fileServer(root.path());
    ASSERT_TRUE(http->isRunning());
    EinstellungenImSpeicher einstellungen;
    EinstellungsZugriff::InstanzSetzen(&einstellungen);
    ort.Server.clear();
    const QString keinHttps = "\" (Einstellung \"Basis_DownloadServer\") ist keine https-Adresse. "
                              "Programmaktualisierungen werden nur über eine sichere Verbindung (https://) geladen; es "
                              "wurde nicht nach einer neueren Programmversion gesucht.";
    const QString ungueltig = "\" (Einstellung \"Basis_DownloadServer\") ist keine gültige Angabe aus https:// und "
                              "dem Servernamen. Es wurde nicht nach einer neueren Programmversion gesucht.";
    struct Fall {
        const char* name;
        QString wert;
        QString meldung; // empty: valid
    };
    const Fall faelle[] = {
        {"Server mit Schrägstrich", server->baseUrl() + "/", {}},
        {"http", http->baseUrl(), keinHttps},
        {"HTTP groß", http->baseUrl().replace("http", "HTTP"), keinHttps},
        {"ftp", QStringLiteral("ftp://127.0.0.1:%1").arg(server->port()), ungueltig},
        {"ohne Schema", QStringLiteral("127.0.0.1:%1").arg(server->port()), ungueltig},
        {"mit Pfad", server->baseUrl() + "/downloads", ungueltig},
        {"mit Anmeldung", QStringLiteral("https://ich:geheim@127.0.0.1:%1").arg(server->port()), ungueltig},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(Lokal("KorvVersion"));
        einstellungen.Schreiben(BereichBasis, SchluesselDownloadServer, f.wert);
        ui::ScriptedDialogs dialoge;
        bool geladen = true;
        NeueVersionPruefenUndLaden(geladen, ort);
        EXPECT_FALSE(geladen);
        EXPECT_EQ(QFileInfo::exists(Lokal("KorvVersion")), f.meldung.isEmpty());
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(dialoge.asked().isEmpty());
        } else {
            ASSERT_EQ(dialoge.asked().size(), 1);
            EXPECT_EQ(dialoge.asked().first().text, "Die Adresse des Korvantis-Servers \"" + f.wert + f.meldung);
        }
    }
    EinstellungsZugriff::InstanzSetzen(nullptr);
}

// Only a version file signed by the key the check trusts counts: anything else is reported, its
// local copy deleted, and nothing is offered or loaded.
TEST_F(UpdateTest, VersionFileCountsOnlyWithAValidSignature)
{
    Starten();
    const QByteArray datei = "1.0.0.1\n" + Sha("neues Programm") + "  Korvantis\n" + Sha("neue Hilfe") + "  KorvHelp.chm\n";
    const TestKeyPair fremd;
    const QString ohne = "Die Versionsdatei des Korvantis-Servers trägt keine Signatur. Aus Sicherheitsgründen wird "
                         "keine neuere Programmversion angeboten.";
    const QString falsch = "Die Signatur der Versionsdatei des Korvantis-Servers ist ungültig: die Datei stammt nicht "
                           "unverändert vom Hersteller. Aus Sicherheitsgründen wird keine neuere Programmversion "
                           "angeboten.";
    QByteArray hex = schluessel.signatureFile(datei).trimmed();
    hex = QByteArray::fromBase64(hex).toHex();
    struct Fall {
        const char* name;
        QByteArray versionsDatei;
        std::optional<QByteArray> signatur; // none: no signature file on the server
        bool eingebauterSchluessel;
        QString meldung; // empty: accepted, the offer is asked
    };
    const Fall faelle[] = {
        {"gültig", datei, schluessel.signatureFile(datei), false, {}},
        {"ohne Signatur", datei, std::nullopt, false, ohne},
        {"leere Signatur", datei, QByteArray("\n"), false, ohne},
        {"fremder Schlüssel", datei, fremd.signatureFile(datei), false, falsch},
        {"nach dem Signieren geändert", "2.0.0.0\n" + datei.mid(8), schluessel.signatureFile(datei), false, falsch},
        {"Zeile angehängt", datei + Sha("anderes") + "  Korvantis\n", schluessel.signatureFile(datei), false, falsch},
        {"Signatur als Hex", datei, hex, false, falsch},
        {"Signatur kein Base64", datei, QByteArray("das ist keine Signatur\n"), false, falsch},
        {"eingebauter Schlüssel", datei, schluessel.signatureFile(datei), true, falsch},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const char* n : {"KorvHelp.chm", "Korvantis_Download", "KorvVersion"})
            QFile::remove(Lokal(n));
        Schreiben(Server("KorvVersion"), f.versionsDatei);
        QFile::remove(Server("KorvVersion.sig"));
        if (f.signatur)
            Schreiben(Server("KorvVersion.sig"), *f.signatur);
        TUpdateOrt o = ort;
        if (f.eingebauterSchluessel)
            o.Vertrauen.OeffentlicherSchluessel.clear();
        ui::ScriptedDialogs dialoge;
        if (f.meldung.isEmpty())
            dialoge.answer(DialogButton::No);
        bool geladen = true;
        NeueVersionPruefenUndLaden(geladen, o);
        EXPECT_FALSE(geladen);
        EXPECT_EQ(dialoge.unforeseen(), 0);
        EXPECT_EQ(dialoge.pending(), 0);
        ASSERT_EQ(dialoge.asked().size(), 1);
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(dialoge.asked().first().text.startsWith(
                "Es steht eine neuere Korvantis Programmversion (1.0.0.1) zum Download bereit.\r\n"));
            EXPECT_EQ(Inhalt(Lokal("KorvVersion")), std::optional<QByteArray>(f.versionsDatei));
        } else {
            EXPECT_EQ(dialoge.asked().first().text, f.meldung);
            EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
        }
        EXPECT_FALSE(QFileInfo::exists(Lokal("Korvantis_Download")));
        EXPECT_FALSE(QFileInfo::exists(Lokal("KorvHelp.chm")));
    }
}

// Someone answering in the server's place (a certificate the program does not trust) gets no
// request past the handshake; the user hears that the check could not be made, and why.
TEST_F(UpdateTest, ServerWithAnUntrustedCertificateIsNotAsked)
{
    Starten();
    VersionSigniert("1.0.0.1\n" + Sha("neues Programm") + "  Korvantis\n");
    test::TempDir fremd;
    QString fremdesZertifikat, fremderSchluessel;
    ASSERT_TRUE(HttpTestServer::makeCertificate(fremd.path(), fremdesZertifikat, fremderSchluessel));
    ort.Vertrauen.Zertifikate = fremdesZertifikat;
    ui::ScriptedDialogs dialoge;
    bool geladen = true;
    NeueVersionPruefenUndLaden(geladen, ort);
    EXPECT_FALSE(geladen);
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_TRUE(dialoge.asked().first().text.startsWith("Es konnte nicht ermittelt werden, ob auf dem Korvantis-Server "
                                                        "eine neuere Programmversion erhältlich ist.\r\nDie sichere "
                                                        "Verbindung zum Server \"127.0.0.1\" ist misslungen ("))
        << dialoge.asked().first().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(Lokal("KorvVersion")));
}

} // namespace
} // namespace korv
