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
    const QString firma = QStringLiteral("Zweiradwerkstatt Sonnenschein und Söhne");
    FirmenDaten.Firma_Name1 = firma;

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
    QString prog = ProgrammVersion(), db = DBVersionLesen();
    EXPECT_EQ(db, prog);
    EXPECT_EQ(RahmenExitCode, 0);

    // Title: cut back to the last blank within 36 characters.
    EXPECT_EQ(Frahmen->windowTitle(), QStringLiteral("Korvantis - Zweiradwerkstatt "));
    EXPECT_EQ(Frahmen->windowTitle(), RahmenTitel(firma));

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

    // The version manager's information file: two empty lines, the title's shop name, the version.
    QFile f(dir.filePath(KorvVersManDatei));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n\r\n\r\n") + ProgrammVersion().toLatin1() + "\r\n")
        << "before the first start the database holds no shop name";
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
    {
        // A database already used by a newer program version.
        data::Connection c;
        data::ConnectionParams p;
        p.database = datenbank();
        c.setParams(p);
        c.open();
        SQLDatenbankSetzen(&c);
        FeldRecordsErzeugen();
        ASSERT_TRUE(TabelleNeuErzeugen(QStringLiteral("CONFIGALL")));
        ASSERT_TRUE(DBVersionSchreiben(QStringLiteral("99.0.0.0")));
        SQLDatenbankSetzen(nullptr);
    }
    ASSERT_EQ(start.Starten(*qApp, Verbindung()), StartOk) << Meldungen().join("|").toStdString();
    dialoge->clear();
    RahmenZeigen();
    EXPECT_EQ(RahmenExitCode, StartDatenbankNeuer);
    const QStringList m = Meldungen();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_TRUE(m.last().startsWith(QStringLiteral("Das Programm muss deshalb nun beendet werden.")))
        << m.join("|").toStdString();
    EXPECT_FALSE(m.join("|").contains(QStringLiteral("wirklich beenden?"))) << "no exit question";
    EXPECT_FALSE(Frahmen && Frahmen->isVisible());
    // Nothing of the newer database was changed.
    EXPECT_FALSE(TabelleExistiert(QStringLiteral("MITARBEITER")));
}

TEST_F(Startablauf, NichtGenehmigterBenutzerBrauchtDasAdministratorPasswort)
{
    Ini(ordner());
    LeereDatenbank();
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
        einstellungen.Leeren();
        if (f.genehmigt)
            einstellungen.Schreiben(BereichBasis, SchluesselUserGenehmigt, *f.genehmigt);
        for (const auto& a : f.antworten)
            dialoge->answer(a);
        EXPECT_EQ(start.Starten(*qApp, Verbindung()), f.code);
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
