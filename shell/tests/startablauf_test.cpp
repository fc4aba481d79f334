// The start-up as a whole on real databases: the splash steps, a new database becoming the whole
// schema, the frame's title, the cockpit's tree, the version manager's information file, and the
// ways the start-up ends with its message and a non-zero exit code.
#include "shell/tests/start_fixture.h"

#include "core/Benutzer.h"
#include "core/Datenfelder.h"
#include "core/Fenster.h"
#include "core/Log.h"
#include "core/Versionen.h"
#include "database/DBupdate.h"
#include "shell/Cockpit.h"
#include "shell/Startbild.h"

#include <QToolButton>
#include <QTreeWidget>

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

class Startablauf : public StartTest {};

TEST_F(Startablauf, NeueDatenbankWirdBeimErstenStartZumGanzenSchema)
{
    Ini(ordner());
    LeereDatenbank();

    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    EXPECT_TRUE(InReihenfolge(StartbildProtokoll,
                              {"Initialisierung", "Controlbar...", "DB-Verbindung...", "Info...", "DB-Library...",
                               "Feldrecords erzeugen", "Prog-Func-Records erzeugen", "Glob-Conf-Records erzeugen",
                               "Tool-Buttons lesen", "Globale Einstellungen lesen", "Benutzer-Einstellungen User",
                               "Cockpit..."}))
        << StartbildProtokoll.join("|").toStdString();
    EXPECT_FALSE(FStartbild) << "der Startbildschirm bleibt nach dem Cockpit nicht stehen";
    EXPECT_TRUE(DatenbankOhneSchema);
    ASSERT_TRUE(Frahmen);
    ASSERT_TRUE(Fcockpit);

    // The first display creates the schema.
    RahmenZeigen();
    EXPECT_FALSE(DatenbankOhneSchema);
    for (const char* t : {"CONFIGALL", "CONFIGUSER", "BENUTZERRECHTE", "MITARBEITER", "MIETHEAD"})
        EXPECT_TRUE(TabelleExistiert(QString::fromLatin1(t))) << t;
    EXPECT_EQ(DBVersionLesen(), ProgrammVersion());
    EXPECT_EQ(RahmenExitCode, 0);
    EXPECT_EQ(Frahmen->windowTitle(), QStringLiteral("Korvantis - "));

    // The cockpit shows every chapter and the topics a user without restricting rights sees.
    ASSERT_TRUE(Fcockpit->isVisible());
    QStringList kapitel;
    for (int i = 0; i < Fcockpit->TV->topLevelItemCount(); ++i)
        kapitel << Fcockpit->TV->topLevelItem(i)->text(0);
    EXPECT_EQ(kapitel, QStringList({"System", "Einstellungen", "Auftragswesen", "Stammdaten", "Vermietung",
                                    "Verwaltung", "Werkstatt"}));
    EXPECT_EQ(Kinder(Fcockpit->TV->topLevelItem(1)),
              QStringList({"Globale Einstellungen", "Benutzer-Einstellungen", "Benutzer-Rechte"}));
    EXPECT_EQ(Kinder(Fcockpit->TV->topLevelItem(0)),
              QStringList({"Datenbank aktualisieren", "Datenbank-Integrität", "Datenbank sichern",
                           "Datenbank mit Backup wiederherstellen", "Hilfe", "Version", "Versions-Änderungen",
                           "Log-Datei an Support"}));
    // A new user's first start: the rental order is the window reopened.
    EXPECT_EQ(Fcockpit->ZuletztListe(), QStringList{"Mietauftrag (Vermietung)"});

    // Without stored buttons the frame shows the default ones.
    QStringList buttons;
    for (QToolButton* b : Frahmen->ToolButtons())
        buttons << b->text();
    EXPECT_EQ(buttons, QStringList({"Tagesgeschäft", "Aufträge", "Mietauftrag", "Globale Einstellungen", "Cockpit"}));

    // The version manager's information file: two empty lines, no shop name yet, the version.
    auto infoDatei = [&] {
        QFile f(dir.filePath(KorvVersManDatei));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    };
    EXPECT_EQ(infoDatei(), QByteArray("\r\n\r\n\r\n") + ProgrammVersion().toLatin1() + "\r\n");

    // The next start with the shop's name stored: the title and the information file take it.
    start.Freigeben();
    DatConnGlobaleZuruecksetzen();
    Ausfuehren({GlobaleEinstellung(QStringLiteral("Firma_Name1"), QStringLiteral("Zweiradwerkstatt Sonnenschein und Söhne"))});
    dialoge->clear();
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    EXPECT_FALSE(DatenbankOhneSchema);
    RahmenZeigen();
    EXPECT_EQ(Frahmen->windowTitle(), QStringLiteral("Korvantis - Zweiradwerkstatt "));
    EXPECT_EQ(infoDatei(), QByteArray("\r\n\r\nZweiradwerkstatt \r\n") + ProgrammVersion().toLatin1() + "\r\n");
    EXPECT_FALSE(Meldungen().join("|").contains(QStringLiteral("aktualisiert"))) << "no second upgrade";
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
        EXPECT_FALSE(Fcockpit);
        EXPECT_FALSE(QDir(ordner() + QStringLiteral("/fehlt")).exists());
        EXPECT_FALSE(QFile::exists(dir.filePath(KorvVersManDatei)));
    }
}

TEST_F(Startablauf, DatenbankDieNichtGeoeffnetWerdenKannEndetNachDenGrunddaten)
{
    Ini(ordner());
    // No database file: the connection fails after the set-up.
    EXPECT_EQ(start.Starten(*qApp, Verbindung()), StartKeineVerbindung);
    EXPECT_EQ(StartbildProtokoll.last(), QStringLiteral("Glob-Conf-Records erzeugen"));
    EXPECT_FALSE(Meldungen().isEmpty());
    EXPECT_FALSE(Fcockpit);
}

TEST_F(Startablauf, DatenbankNeuerAlsDasProgrammBeendetOhneRueckfrage)
{
    Ini(ordner());
    LeereDatenbank();
    // A database already used by a newer program version.
    SchemaAnlegen();
    Ausfuehren({QStringLiteral(R"(UPDATE "CONFIGALL" SET "CA_Wert_S" = '99.0.0.0' WHERE "CA_Key" = 'DB-Version')")});
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    dialoge->clear();
    RahmenZeigen();
    EXPECT_EQ(RahmenExitCode, StartDatenbankNeuer);
    const QStringList m = Meldungen();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(std::any_of(m.begin(), m.end(), [](const QString& t) {
        return t.startsWith(QStringLiteral("Das Programm muss deshalb nun beendet werden."));
    })) << m.join("|").toStdString();
    EXPECT_FALSE(m.join("|").contains(QStringLiteral("wirklich beenden?"))) << "no exit question";
    EXPECT_FALSE(Frahmen && Frahmen->isVisible());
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
