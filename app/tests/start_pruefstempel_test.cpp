// The verdict stamp of the damage check, over a series of starts of the program as a process on
// one database: a clean close stamps the file (readable by its owner only) and the next start opens
// it without the check; a changed file, a full check older than seven days and an unclean close
// each make the next start check it again, and a file damaged since the last clean close still
// ends the start with the damage message and is not stamped.
#include "app/tests/programm_fixture.h"

#include "tests/support/Seitenschaden.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <sys/stat.h>

namespace korv::test {
namespace {

class StartPruefstempel : public ProgrammTest {
protected:
    struct Lauf {
        bool beendet = false;
        int code = -1;
        QString fehlerkanal;
        QString log;
        bool geprueft() const { return log.contains(QStringLiteral("Datenbank-Datei geprüft: ")); }
        bool ohnePruefung() const { return log.contains(QStringLiteral("unverändert seit dem letzten Beenden, keine Prüfung")); }
    };

    QString Stempel() const { return ordner() + QStringLiteral("/lokal/Datenbankpruefung.txt"); }

    QString Log() const { return LogLesen(ordner()); }

    // One start to the cockpit and its end, as the start-up benchmark makes it; the log of this
    // start alone.
    Lauf Starten()
    {
        QDir(ordner() + QStringLiteral("/lokal/Log")).removeRecursively();
        auto p = Programm(ordner(), 8000);
        p->start();
        Lauf l;
        l.beendet = p->waitForFinished(120000);
        if (!l.beendet) {
            p->kill();
            p->waitForFinished(-1);
        }
        l.code = p->exitCode();
        l.fehlerkanal = QString::fromUtf8(p->readAllStandardError());
        l.log = Log();
        return l;
    }

    // A start whose message loop runs, killed there: the program ends without closing anything.
    void UnsauberBeenden()
    {
        QDir(ordner() + QStringLiteral("/lokal/Log")).removeRecursively();
        auto p = Programm(ordner(), 8000, QString());
        p->start();
        ASSERT_TRUE(p->waitForStarted(10000));
        QElapsedTimer uhr;
        uhr.start();
        while (!Log().contains(QStringLiteral("Direkt Vor Application.run")) && uhr.elapsed() < 120000
               && p->state() == QProcess::Running)
            QThread::msleep(50);
        EXPECT_EQ(p->state(), QProcess::Running) << "vor der Nachrichtenschleife beendet";
        p->kill();
        p->waitForFinished(-1);
    }

    void StempelZeileSetzen(const QString& Schluessel, const QString& Wert)
    {
        QFile f(Stempel());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        f.close();
        bool gesetzt = false;
        for (QString& z : zeilen)
            if (z.startsWith(Schluessel + u'=')) {
                z = Schluessel + u'=' + Wert;
                gesetzt = true;
            }
        ASSERT_TRUE(gesetzt) << Schluessel.toStdString();
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(zeilen.join(u'\n').toUtf8());
    }
};

TEST_F(StartPruefstempel, NurEinSauberGeschlossenerUnveraenderterGepruefterStandEntfaelltDiePruefung)
{
    SchemaDesProgramms();
    ASSERT_FALSE(QFileInfo::exists(Stempel()));

    // Without a stamp the file is checked; the clean close stamps it for its owner only.
    Lauf l = Starten();
    ASSERT_TRUE(l.beendet);
    EXPECT_EQ(l.code, 0) << l.fehlerkanal.toStdString();
    EXPECT_TRUE(l.geprueft()) << l.log.right(3000).toStdString();
    ASSERT_TRUE(QFileInfo::exists(Stempel()));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(Stempel()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600);

    // Unchanged since: opened at once, and stamped again.
    l = Starten();
    EXPECT_EQ(l.code, 0) << l.fehlerkanal.toStdString();
    EXPECT_FALSE(l.geprueft());
    EXPECT_TRUE(l.ohnePruefung()) << l.log.right(3000).toStdString();
    ASSERT_TRUE(QFileInfo::exists(Stempel()));

    // Each of these makes the next start check the file; each checked start ends cleanly and
    // stamps it anew, and the start after it goes without the check again.
    const std::vector<std::pair<const char*, std::function<void()>>> faelle = {
        {"Datei verändert",
         [&] {
             QFile f(datenbank());
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QFileInfo(f).lastModified().addSecs(60), QFileDevice::FileModificationTime));
         }},
        {"letzte volle Prüfung vor acht Tagen",
         [&] {
             StempelZeileSetzen(QStringLiteral("LetztePruefung"),
                                QDateTime::currentDateTimeUtc().addDays(-8).toString(Qt::ISODateWithMs));
         }},
        {"unsauber beendet", [&] { UnsauberBeenden(); }},
    };
    for (const auto& [fall, vorher] : faelle) {
        SCOPED_TRACE(fall);
        vorher();
        l = Starten();
        EXPECT_EQ(l.code, 0) << l.fehlerkanal.toStdString();
        EXPECT_TRUE(l.geprueft()) << l.log.right(3000).toStdString();
        EXPECT_FALSE(l.ohnePruefung());
        l = Starten();
        EXPECT_FALSE(l.geprueft());
        EXPECT_TRUE(l.ohnePruefung());
    }

    // A page of the settings damaged since the last clean close: the check finds it, the start
    // ends with the message, and nothing is stamped.
    {
        data::Connection c;
        data::ConnectionParams p;
        p.database = datenbank();
        c.setParams(p);
        c.open();
        const quint16 nummer = quint16(
            c.selectValue(QStringLiteral("SELECT RDB$RELATION_ID FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'CONFIGALL'")).toInt());
        c.close();
        QByteArray inhalt = DateiLesen(datenbank());
        const auto seiten = SeitenDerTabellen(inhalt);
        const auto daten = std::find_if(seiten.at(nummer).begin(), seiten.at(nummer).end(),
                                        [](const Seite& s) { return s.typ == Daten; });
        ASSERT_NE(daten, seiten.at(nummer).end());
        SeiteUeberschreiben(inhalt, daten->nr, true);
        ASSERT_TRUE(DateiSchreiben(datenbank(), inhalt));
    }
    l = Starten();
    ASSERT_TRUE(l.beendet);
    EXPECT_NE(l.code, 0);
    EXPECT_TRUE(l.fehlerkanal.contains(QStringLiteral("ist beschädigt und kann nicht geöffnet werden."))) << l.fehlerkanal.toStdString();
    EXPECT_TRUE(l.log.contains(QStringLiteral("Datenbank-Datei geprüft: beschädigt"))) << l.log.right(3000).toStdString();
    QFile stempel(Stempel());
    if (stempel.open(QIODevice::ReadOnly)) {
        EXPECT_FALSE(stempel.readAll().contains("KopfHash=")) << "als gesund gestempelt";
    }
}

} // namespace
} // namespace korv::test
