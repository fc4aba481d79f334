// The program started as a process on databases the earlier program generation left, as a shop
// coming from it starts it: the start reads what it needs before the upgrade in whatever layout it
// finds, copies and upgrades the database, and only then reads the settings. Every row and setting
// is kept, the whole schema is made, and nothing is shown but what an upgrade says. A start whose
// upgrade is declined ends with its message and leaves the database as it was.
#include "app/tests/programm_fixture.h"

#include "database/settings/Einstellungen.h"
#include "shell/tests/frueherer_aufbau.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace korv::test {
namespace {

const QString Hinweis = QStringLiteral("Ihre Datenbank wird jetzt aktualisiert. (Prüfung bei Programmstart)");
const QString KopieHinweis = QStringLiteral("Zunächst wird eine Kopie der bisherigen Datenbank angelegt.");
const QString Erfolg = QStringLiteral("Das Update der Datenbank war erfolgreich.");

struct Lauf {
    int code = -1;
    QString fehlerkanal;
    // The first line of every message and question shown, in order (nobody sees the window here,
    // so each lands on the error channel).
    QStringList gezeigt;
    QString log;
};

class StartFruehererAufbau : public ProgrammTest {
protected:
    // A database folder of its own with the whole schema, changed by the layout's statements.
    QString Anlegen(const QString& name, const FruehererAufbau& aufbau, const FruehererAufbauWerte& werte)
    {
        const QString fall = ordner() + u'/' + name;
        QDir().mkpath(fall);
        const QString vorlage = SchemaVorlage();
        EXPECT_FALSE(vorlage.isEmpty());
        EXPECT_TRUE(VorlageKopieren(vorlage, fall + QStringLiteral("/Korvantis.fdb")));
        data::Connection c;
        c.setParams(Parameter(fall));
        c.open();
        for (const QString& s : aufbau.Anweisungen(werte))
            c.execute(s);
        return fall;
    }

    static data::ConnectionParams Parameter(const QString& fall)
    {
        data::ConnectionParams p;
        p.database = fall + QStringLiteral("/Korvantis.fdb");
        return p;
    }

    Lauf Starten(const QString& fall)
    {
        Lauf l;
        auto p = Programm(fall);
        p->start();
        EXPECT_TRUE(p->waitForStarted(10000));
        EXPECT_TRUE(p->waitForFinished(180000)) << "Start endet nicht";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        l.code = p->exitCode();
        l.fehlerkanal = QString::fromUtf8(p->readAllStandardError());
        for (const QString& zeile : l.fehlerkanal.split(u'\n')) {
            for (const QString& vorn : {QStringLiteral("Meldung ohne Benutzer: "), QStringLiteral("Dialog ohne Benutzer ")}) {
                if (zeile.startsWith(vorn))
                    l.gezeigt << zeile.mid(vorn.size()).trimmed();
            }
        }
        QDir logs(fall + QStringLiteral("/lokal/Log"));
        for (const QString& datei : logs.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
            QFile f(logs.filePath(datei));
            if (f.open(QIODevice::ReadOnly))
                l.log += QString::fromUtf8(f.readAll());
        }
        return l;
    }

    // The error lines of the program's log ("# ", with or without time) and any trace of a
    // statement that the engine refused for a column it does not know; but for the upgrade's own
    // report of each column whose type it converts, which its rules write as an error line.
    static QStringList Fehlerzeilen(const QString& log)
    {
        static const QRegularExpression fehler(QStringLiteral(R"(^GLL: \d+  LBL: \d+   (\S+ \S+  \([^)]*\) )?# )"));
        QStringList l;
        for (const QString& z : log.split(QStringLiteral("\r\n"))) {
            if (z.contains(QStringLiteral("Typ/Länge passen nicht zusammen")))
                continue;
            if (fehler.match(z).hasMatch() || z.contains(QStringLiteral("Column unknown")))
                l << z;
        }
        return l;
    }

    FruehererAufbauWerte Werte(const QString& fall) const
    {
        return {fall + QStringLiteral("/sicherung"), EinstellungsBenutzer(), EinstellungsComputer()};
    }
};

TEST_F(StartFruehererAufbau, JederFruehereAufbauWirdOhneZeilenverlustAktualisiert)
{
    FeldRecordsErzeugen();
    const QString programmVersion = DateiVersion(QStringLiteral(KORV_PROGRAMM));
    for (const FruehererAufbau& aufbau : {EinstellungenUndWerkstattDerFruherenGeneration(), KurzeSpaltenUndFruehereFeldnamen()}) {
        SCOPED_TRACE(aufbau.name);
        const QString name = QString::fromUtf8(aufbau.name).replace(u' ', u'_');
        const QString fall = ordner() + u'/' + name;
        const FruehererAufbauWerte werte = Werte(fall);
        ASSERT_EQ(Anlegen(name, aufbau, werte), fall);

        const Lauf l = Starten(fall);
        EXPECT_EQ(l.code, 0) << l.fehlerkanal.toStdString();
        // What an upgrade says, and nothing else: no error, no question.
        EXPECT_EQ(l.gezeigt.join(u'\n').toStdString(), QStringList({Hinweis, KopieHinweis, Erfolg}).join(u'\n').toStdString())
            << l.fehlerkanal.toStdString();
        const QStringList fehler = Fehlerzeilen(l.log);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();

        // The copy was made first, into the folder the settings of the earlier layout name.
        const QStringList kopien = QDir(werte.sicherungsordner).entryList({QStringLiteral("Korvantis_Backup_*")}, QDir::Files);
        ASSERT_EQ(kopien.size(), 1);
        // The shop's name was read before the upgrade, from the earlier layout.
        QFile info(programmOrdner + u'/' + KorvVersManDatei);
        ASSERT_TRUE(info.open(QIODevice::ReadOnly));
        EXPECT_EQ(info.readAll().split('\n').value(2), aufbau.firmenname.toLatin1() + '\r');

        data::Connection c;
        c.setParams(Parameter(fall));
        c.open();
        for (const auto& [sql, zeilen] : aufbau.erwartet)
            EXPECT_EQ(queryRows(c, sql).join(u'\n').toStdString(), aufbau.Erwartet(zeilen, werte).join(u'\n').toStdString())
                << sql.toStdString();
        EXPECT_EQ(SchemaAbweichungen(c).join(u'\n').toStdString(), "");
        for (const QString& t : aufbau.alteTabellen)
            EXPECT_FALSE(data::tableExists(c, t)) << t.toStdString();
        EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "CA_Wert_S" FROM CONFIGALL WHERE "CA_Key" = 'DB-Version')")),
                  QStringList{programmVersion});
        // The copy recorded itself in the table as it found it, and the upgrade carried that over.
        EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "CA_Wert_S" FROM CONFIGALL WHERE "CA_Key" = 'Basis_LetzteSicherung_Extern_Datei')")),
                  QStringList{werte.sicherungsordner + u'/' + kopien.first()});
    }
}

// The copy before the upgrade cannot be made (its folder cannot be created) and the question
// whether to upgrade without it gets its default, "Nein": the start ends with the message, and
// the database is left in its earlier layout with every row, not read in the program's layout.
TEST_F(StartFruehererAufbau, AbgelehntesUpdateBeendetDenStartMitMeldung)
{
    FeldRecordsErzeugen();
    const FruehererAufbau aufbau = EinstellungenUndWerkstattDerFruherenGeneration();
    const QString fall = ordner() + QStringLiteral("/abgelehnt");
    QDir().mkpath(fall);
    // A file where the backup folder's parent should be.
    QFile im(fall + QStringLiteral("/datei"));
    ASSERT_TRUE(im.open(QIODevice::WriteOnly));
    im.close();
    FruehererAufbauWerte werte = Werte(fall);
    werte.sicherungsordner = fall + QStringLiteral("/datei/sicherung");
    ASSERT_EQ(Anlegen(QStringLiteral("abgelehnt"), aufbau, werte), fall);

    const Lauf l = Starten(fall);
    EXPECT_EQ(l.code, StartDatenbankNichtAktualisiert) << l.fehlerkanal.toStdString();
    ASSERT_EQ(l.gezeigt.size(), 5) << l.fehlerkanal.toStdString();
    EXPECT_EQ(l.gezeigt[0], Hinweis);
    EXPECT_EQ(l.gezeigt[1], KopieHinweis);
    EXPECT_EQ(l.gezeigt[2], QStringLiteral("Der Ordner  %1  konnte nicht erstellt werden.").arg(werte.sicherungsordner));
    EXPECT_EQ(l.gezeigt[3], QStringLiteral("beantwortet mit \"Nein\": Die Kopie der Datenbank konnte nicht angelegt werden."));
    EXPECT_EQ(l.gezeigt[4], MeldungDatenbankNichtAktualisiert.section(QStringLiteral("\r\n"), 0, 0));
    EXPECT_FALSE(l.log.contains(QStringLiteral("Column unknown"))) << l.log.right(4000).toStdString();

    data::Connection c;
    c.setParams(Parameter(fall));
    c.open();
    EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "WSA_ID", "WSA_Zustand", "WSA_Prio" FROM WSAUFTRAG ORDER BY 1)")),
              QStringList({"1|offen|A", "2|O'Neill €|NULL", "3|Größe ß|C"}));
    EXPECT_FALSE(data::tableExists(c, QStringLiteral("AUFTRAG")));
    EXPECT_EQ(queryRows(c, QStringLiteral(R"(SELECT "Wert_S" FROM CONFIGALL WHERE "Key" = 'DB-Version')")),
              QStringList{"0.9.0.0"});
}

} // namespace
} // namespace korv::test
