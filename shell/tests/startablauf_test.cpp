// The start-up as a whole on real databases: the splash steps, a new database becoming the whole
// schema, the frame's title, the cockpit's tree, the version manager's information file, and the
// ways the start-up ends with its message and a non-zero exit code.
#include "shell/tests/start_fixture.h"
#include "core/Programm.h"
#include "controls/FensterRegister.h"

#include "core/Benutzer.h"
#include "core/Datenfelder.h"
#include "controls/Fenster.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "database/schema/DBupdate.h"
#include "shell/BeendenSignale.h"
#include "shell/Cockpit.h"
#include "shell/ShellEinstellungen.h"
#include "shell/Startbild.h"
#include "shell/VersionsAenderungen.h"

#include <QToolButton>
#include <QTreeWidget>

#include <csignal>

namespace korv::test {
namespace {

QStringList Kinder(const QTreeWidgetItem* k)
{
    QStringList l;
    for (int i = 0; i < k->childCount(); ++i)
        l << k->child(i)->text(0);
    return l;
}

// The texts of `teil` appear in `ganz` in the same order (other texts may lie between).
bool InReihenfolge(const QStringList& ganz, const QStringList& teil)
{
    int i = 0;
    for (const QString& t : ganz) {
        if (i < teil.size() && t == teil.at(i))
            ++i;
    }
    return i == teil.size();
}

// The one message a new database's set-up may show: that it was set up.
const QString NeuEingerichtet = QStringLiteral("Die Datenbank war leer und wurde neu eingerichtet.");

class Startablauf : public StartTest {};

TEST_F(Startablauf, NeueDatenbankWirdBeimErstenStartZumGanzenSchema)
{
    Ini(ordner());
    LeereDatenbank();

    // The start makes the schema before it reads anything of the database.
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    EXPECT_TRUE(InReihenfolge(Programm().Start.StartbildProtokoll,
                              {"Initialisierung", "Controlbar...", "DB-Verbindung...", "Info...", "DB-Library...",
                               "Feldrecords erzeugen", "Prog-Func-Records erzeugen", "Glob-Conf-Records erzeugen",
                               "Datenbank prüfen...", "Tool-Buttons lesen", "Globale Einstellungen lesen",
                               "Benutzer-Einstellungen User", "Cockpit..."}))
        << Programm().Start.StartbildProtokoll.join("|").toStdString();
    EXPECT_FALSE(FensterRegister::Offen<TFStartbild>()) << "der Startbildschirm bleibt nach dem Cockpit nicht stehen";
    EXPECT_FALSE(Programm().Start.DatenbankOhneSchema);
    ASSERT_TRUE(FensterRegister::Offen<TFrahmen>());
    ASSERT_TRUE(FensterRegister::Offen<TFcockpit>());
    RahmenZeigen();
    // A new database starts without any error, without a copy of nothing and without speaking of
    // an upgrade: the rights are read once the schema exists, the default recent entry's window is
    // not part of the program and is passed over silently. Every dialog of the start is this one.
    const QList<ui::DialogQuestion>& ersterStart = dialoge->asked();
    ASSERT_EQ(ersterStart.size(), 1) << Meldungen().join("|").toStdString();
    EXPECT_EQ(ersterStart.first().kind, ui::DialogKind::Information);
    EXPECT_EQ(ersterStart.first().text, NeuEingerichtet);
    for (const char* t : {"CONFIGALL", "CONFIGUSER", "BENUTZERRECHTE", "MITARBEITER", "MIETHEAD"})
        EXPECT_TRUE(TabelleExistiert(QString::fromLatin1(t))) << t;
    EXPECT_EQ(DBVersionLesen(), ProgrammVersion());
    EXPECT_EQ(FensterRegister::Offen<TFrahmen>()->windowTitle(), QStringLiteral("Korvantis - "));

    // The cockpit shows every chapter and the topics a user without restricting rights sees.
    ASSERT_TRUE(FensterRegister::Offen<TFcockpit>()->isVisible());
    QStringList kapitel;
    for (int i = 0; i < FensterRegister::Offen<TFcockpit>()->TV->topLevelItemCount(); ++i)
        kapitel << FensterRegister::Offen<TFcockpit>()->TV->topLevelItem(i)->text(0);
    EXPECT_EQ(kapitel, QStringList({"System", "Einstellungen", "Auftragswesen", "Stammdaten", "Vermietung",
                                    "Verwaltung", "Werkstatt"}));
    EXPECT_EQ(Kinder(FensterRegister::Offen<TFcockpit>()->TV->topLevelItem(1)),
              QStringList({"Globale Einstellungen", "Benutzer-Einstellungen", "Benutzer-Rechte"}));
    EXPECT_EQ(Kinder(FensterRegister::Offen<TFcockpit>()->TV->topLevelItem(0)),
              QStringList({"Datenbank aktualisieren", "Datenbank-Integrität", "Datenbank sichern",
                           "Datenbank mit Backup wiederherstellen", "Hilfe", "Version", "Versions-Änderungen",
                           "Log-Datei an Support"}));
    // A new user's first start: the rental order is the window reopened.
    EXPECT_EQ(FensterRegister::Offen<TFcockpit>()->ZuletztListe(), QStringList{"Mietauftrag (Vermietung)"});

    // Without stored buttons the frame shows the default ones.
    QStringList buttons;
    for (QToolButton* b : FensterRegister::Offen<TFrahmen>()->ToolButtons())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen", "Cockpit"}));

    // The version manager's information file: two empty lines, no shop name yet, the version.
    auto infoDatei = [&] {
        QFile f(dir.filePath(KorvVersManDatei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    };
    EXPECT_EQ(infoDatei(), QByteArray("\r\n\r\n\r\n") + ProgrammVersion().toLatin1() + "\r\n");

    // The notes of this version count as seen from the first start on.
    EXPECT_EQ(ShellUserConfigLesen(SchluesselVersionsAenderungenGezeigt, Tdatentyp::s).value_or(QVariant()).toString(),
              ProgrammVersion());

    // The next start with the shop's name stored: the title and the information file take it;
    // no version notes pop up and nothing else is said.
    FensterRegister::Offen<TFcockpit>()->close();
    start.Freigeben();
    DatConnGlobaleZuruecksetzen();
    Ausfuehren({GlobaleEinstellung(QStringLiteral("Firma_Name1"), QStringLiteral("Zweiradwerkstatt Sonnenschein und Söhne"))});
    dialoge->clear();
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    EXPECT_FALSE(Programm().Start.DatenbankOhneSchema);
    RahmenZeigen();
    EXPECT_EQ(FensterRegister::Offen<TFrahmen>()->windowTitle(), QStringLiteral("Korvantis - Zweiradwerkstatt "));
    // No display name of the application is set: the window system would append it to the
    // title, which already begins with "Korvantis". Unset, the display name follows the name.
    QCoreApplication::setApplicationName(QStringLiteral("Namensprobe"));
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QStringLiteral("Namensprobe"));
    QCoreApplication::setApplicationName(QStringLiteral("Korvantis"));
    EXPECT_EQ(infoDatei(), QByteArray("\r\n\r\nZweiradwerkstatt \r\n") + ProgrammVersion().toLatin1() + "\r\n");
    EXPECT_FALSE(FensterRegister::Offen<TF_VersionsAenderungen>()) << "no version notes on the second start";
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join("|").toStdString();
    delete FensterRegister::Offen<TF_VersionsAenderungen>();
}

// A question during the start is in front: the splash, which stays on top of everything, is
// hidden while it is open, and back afterwards.
TEST_F(Startablauf, StartbildTrittBeiFragenZurueck)
{
    Ini(ordner() + QStringLiteral("/fehlt"));
    QList<bool> startbildSichtbar;
    int mitStartbild = 0;
    dialoge->whileAsked = [&](const ui::DialogQuestion&) {
        mitStartbild += FensterRegister::Offen<TFStartbild>() ? 1 : 0;
        startbildSichtbar << (FensterRegister::Offen<TFStartbild>() && FensterRegister::Offen<TFStartbild>()->isVisible());
    };
    dialoge->answer(ui::DialogButton::No); // do not create the missing folder
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), StartIniDatenUnzureichend);
    EXPECT_GE(mitStartbild, 2) << Meldungen().join("|").toStdString();
    EXPECT_FALSE(startbildSichtbar.contains(true));
    ASSERT_TRUE(FensterRegister::Offen<TFStartbild>());
    EXPECT_TRUE(FensterRegister::Offen<TFStartbild>()->isVisible()) << "the splash comes back after the question";
    EXPECT_FALSE(FensterRegister::Offen<TFStartbild>()->testAttribute(Qt::WA_TranslucentBackground)) << "no black box without a compositor";
}

// A stop signal while the start waits for an answer ends the start in order: the open question
// takes its answer, no further question is put, and the code is 128 + the signal.
TEST_F(Startablauf, StopSignalWaehrendEinerFrageBeendetDenStart)
{
    Ini(ordner());
    LeereDatenbank();
    SchemaAnlegen();
    Ausfuehren({GlobaleEinstellung(SchluesselUserGenehmigt, QStringLiteral("jemand"))});
    dialoge->whileAsked = [](const ui::DialogQuestion& q) {
        if (q.text.contains(QStringLiteral("nicht genehmigt worden"))) {
            ::raise(SIGTERM);
            // The signal reaches the program through its event loop.
            for (int i = 0; i < 100 && BeendenSignal() == 0; ++i)
                QApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    };
    dialoge->answer(ui::DialogButton::Yes);
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), 128 + SIGTERM);
    EXPECT_EQ(BeendenSignal(), SIGTERM);
    const QList<ui::DialogQuestion>& gefragt = dialoge->asked();
    ASSERT_EQ(gefragt.size(), 2);
    EXPECT_EQ(gefragt[1].kind, ui::DialogKind::Password);
    EXPECT_FALSE(gefragt[1].answeredByScript) << "asked after the signal: answered at once, not shown";
    QFile log(LogDateiName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_FALSE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Passwort falsch")));
}

TEST_F(Startablauf, InformationsdateiNimmtDenGespeichertenFirmennamenUndWirdErsetzt)
{
    struct Fall {
        QString name;
        QByteArray zeile3;
    };
    const std::vector<Fall> faelle = {
        {QStringLiteral("Radhaus Müller"), QByteArray("Radhaus M\xfcller")},
        {QStringLiteral("Zweiradwerkstatt Sonnenschein und Söhne"), QByteArray("Zweiradwerkstatt ")},
        {QStringLiteral(""), QByteArray()},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name.toStdString());
        EXPECT_TRUE(KorvVersManSchreiben(ordner(), fall.name, QStringLiteral("6.0.0.1")));
        QFile f(dir.filePath(KorvVersManDatei));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n") + fall.zeile3 + "\r\n6.0.0.1\r\n");
    }
    // A folder that cannot be written: false, nothing thrown.
    EXPECT_FALSE(KorvVersManSchreiben(QStringLiteral("/proc/korvantis-gibt-es-nicht"), QStringLiteral("x"),
                                      QStringLiteral("1.0.0.0")));
}

// Set-ups that cannot go on end with their own message, then "Nicht ausreichende Ini-Daten",
// and a non-zero code; the database is not touched.
TEST_F(Startablauf, UnzureichendeEinrichtungEndetMitMeldungUndFehlercode)
{
    struct Fall {
        const char* name;
        bool ohneClientBibliothek;
        bool ordnerFehlt;
    };
    const std::vector<Fall> faelle = {
        {"Client-Bibliothek fehlt", true, false},
        {"Datenbank-Ordner fehlt", false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        start.Freigeben();
        DatConnGlobaleZuruecksetzen();
        dialoge->clear();
        const QString dbOrdner = f.ordnerFehlt ? ordner() + QStringLiteral("/fehlt") : ordner();
        Ini(dbOrdner);
        DatConnStart s = Verbindung();
        if (f.ohneClientBibliothek)
            s.SystemClientBibliothek = QString();
        dialoge->answer(ui::DialogButton::No); // do not create the missing folder
        EXPECT_EQ(start.Starten(*qApp, s), StartIniDatenUnzureichend);
        const QStringList m = Meldungen();
        ASSERT_GE(m.size(), 2) << m.join("|").toStdString();
        EXPECT_EQ(m.last(), QStringLiteral("Nicht ausreichende Ini-Daten"));
        EXPECT_FALSE(FensterRegister::Offen<TFcockpit>());
        EXPECT_FALSE(QDir(ordner() + QStringLiteral("/fehlt")).exists());
        EXPECT_FALSE(QFile::exists(dir.filePath(KorvVersManDatei)));
    }
}

TEST_F(Startablauf, DatenbankDieNichtGeoeffnetWerdenKannEndetNachDenGrunddaten)
{
    Ini(ordner());
    // No database file: the connection fails after the set-up.
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), StartKeineVerbindung);
    EXPECT_EQ(Programm().Start.StartbildProtokoll.last(), QStringLiteral("Glob-Conf-Records erzeugen"));
    EXPECT_FALSE(Meldungen().isEmpty());
    EXPECT_FALSE(FensterRegister::Offen<TFcockpit>());
}

TEST_F(Startablauf, DatenbankNeuerAlsDasProgrammBeendetOhneRueckfrage)
{
    Ini(ordner());
    LeereDatenbank();
    // A database already used by a newer program version.
    SchemaAnlegen();
    Ausfuehren({QStringLiteral(R"(UPDATE "CONFIGALL" SET "CA_Wert_S" = '99.0.0.0' WHERE "CA_Key" = 'DB-Version')")});
    // The start ends before any window shows the database.
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), StartDatenbankNeuer);
    EXPECT_FALSE(FensterRegister::Offen<TFcockpit>());
    const QStringList m = Meldungen();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Das Programm muss deshalb nun beendet werden."));
    })) << m.join("|").toStdString();
    EXPECT_FALSE(m.join("|").contains(QStringLiteral("wirklich beenden?"))) << "no exit question";
    EXPECT_FALSE(FensterRegister::Offen<TFrahmen>() && FensterRegister::Offen<TFrahmen>()->isVisible());
    // The newer database was left as it was.
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("99.0.0.0"));
}

TEST_F(Startablauf, NichtGenehmigterBenutzerBrauchtDasAdministratorPasswort)
{
    Ini(ordner());
    LeereDatenbank();
    SchemaAnlegen();
    struct Fall {
        const char* name;
        std::optional<QString> genehmigt; // "Basis_UserGenehmigt"
        std::vector<ui::DialogAnswer> antworten;
        int code;
        QString logZeile;
    };
    const std::vector<Fall> faelle = {
        {"ohne Einstellung", std::nullopt, {}, StartOk, {}},
        {"genehmigt (andere Schreibweise)", WindowsUserName(0).toUpper() + QStringLiteral("\r\nandere"), {}, StartOk, {}},
        {"abgelehnt", QStringLiteral("jemand\r\nanders"), {ui::DialogAnswer::pressed(ui::DialogButton::Cancel)},
         StartNichtGenehmigt, QStringLiteral("User nicht genehmigt")},
        {"falsches Passwort", QStringLiteral("jemand"),
         {ui::DialogAnswer::pressed(ui::DialogButton::Yes), ui::DialogAnswer::entered(QStringLiteral("falsch"))},
         StartNichtGenehmigt, QStringLiteral("Passwort falsch")},
        {"richtiges Passwort", QStringLiteral("jemand"),
         {ui::DialogAnswer::pressed(ui::DialogButton::Yes), ui::DialogAnswer::entered(StandardAdminPasswort)}, StartOk,
         {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        start.Freigeben();
        DatConnGlobaleZuruecksetzen();
        dialoge->clear();
        Ausfuehren({QStringLiteral(R"(DELETE FROM "CONFIGALL" WHERE "CA_Key" = 'Basis_UserGenehmigt')")});
        if (f.genehmigt)
            Ausfuehren({GlobaleEinstellung(SchluesselUserGenehmigt, *f.genehmigt)});
        for (const auto& a : f.antworten)
            dialoge->answer(a);
        EXPECT_EQ(start.Starten(*qApp, Verbindung()), f.code) << Meldungen().join("|").toStdString();
        const QList<ui::DialogQuestion>& gefragt = dialoge->asked();
        const bool gefragtWorden = std::any_of(gefragt.begin(), gefragt.end(), [](const auto& q) {
            return q.text.contains(QStringLiteral("ist (\"Globale Einstellungen\") nicht genehmigt worden"));
        });
        EXPECT_EQ(gefragtWorden, !f.antworten.empty());
        for (const auto& q : gefragt) {
            if (q.kind == ui::DialogKind::Password || q.kind == ui::DialogKind::Input) {
                EXPECT_EQ(q.kind, ui::DialogKind::Password) << "das Passwort wird verdeckt eingegeben";
            }
        }
        if (!f.logZeile.isEmpty()) {
            QFile log(LogDateiName());
            ASSERT_TRUE(log.open(QIODevice::ReadOnly));
            EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(f.logZeile));
        }
    }
}

} // namespace
} // namespace korv::test
