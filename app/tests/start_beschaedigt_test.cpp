// The program started as a process on a damaged database: in a copy of a filled database one page
// of a table the start reads is overwritten, either whole or all but its header, and the program
// is started on it. Every start ends within its limit with the message of a damaged database and
// a non-zero exit code; none crashes and none hangs, and the checking program it runs first never
// calls the file healthy. Every page of the settings and rights tables is hit, and of the system
// tables that describe the schema every kind of page.
#include "app/tests/programm_fixture.h"

#include "platform/data/Statement.h"
#include "tests/support/GefuellteEinstellungen.h"
#include "tests/support/Seitenschaden.h"

#include <QElapsedTimer>
#include <QProcess>

#include <deque>
#include <map>
#include <set>

namespace korv::test {
namespace {

struct Fall {
    QString tabelle;
    Seite seite;
    bool ganz; // the whole page, else all but its header
    QString name() const
    {
        return QStringLiteral("%1 Seite %2 (Typ %3, Ebene %4, %5)")
            .arg(tabelle)
            .arg(seite.nr)
            .arg(seite.typ)
            .arg(seite.ebene)
            .arg(ganz ? QStringLiteral("ganz") : QStringLiteral("Inhalt"));
    }
};

struct Ergebnis {
    bool beendet = false;
    QProcess::ExitStatus status = QProcess::NormalExit;
    int code = 0;
    QString fehlerkanal;
    qint64 ms = 0;
};

class StartBeschaedigt : public ProgrammTest {
protected:
    // Every start may take its check's limit and the time to say so; beyond twice that and
    // a minute for a loaded machine it hangs.
    static constexpr int Grenze = 8000;
    static constexpr int Hoechstens = 2 * Grenze + 60000;

    // The filled database of the program's version, made once per build of the test program:
    // every case damages a copy of the same file, so the cases' pages are the same in every run.
    static QString GefuellteVorlage()
    {
        static const QString datei = DatenbankVorlage(QStringLiteral("start-gefuellt"), [](data::Connection& c) {
            SQLDatenbankSetzen(&c);
            FeldRecordsErzeugen();
            const bool schema = SchemaAngleichen();
            SQLDatenbankSetzen(nullptr);
            if (!schema)
                return false;
            // The program's own version (not the test's), so that a start finds nothing to upgrade.
            c.execute(GlobaleEinstellung(QStringLiteral("DB-Version"), DateiVersion(QStringLiteral(KORV_PROGRAMM))));
            // Each page is one start: a small shop still has every kind of page, and several of each.
            for (const QString& sql : GefuellteEinstellungen({.Einstellungen = 120, .Benutzer = 3, .Rechner = 1}))
                c.execute(sql);
            return true;
        });
        return datei;
    }

    void GefuellteDatenbank()
    {
        const QString vorlage = GefuellteVorlage();
        ASSERT_FALSE(vorlage.isEmpty());
        ASSERT_TRUE(VorlageKopieren(vorlage, datenbank()));
        QFile f(datenbank());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        gefuellt = f.readAll();
    }

    // The numbers of the tables by name, and the pointer and index root pages each has by the
    // database's own list of pages: the walk of the file must find the same.
    void TabellenLesen()
    {
        data::Connection c;
        data::ConnectionParams p;
        p.database = datenbank();
        c.setParams(p);
        c.open();
        data::Statement s(c, QStringLiteral("SELECT TRIM(RDB$RELATION_NAME), RDB$RELATION_ID FROM RDB$RELATIONS"));
        s.openCursor();
        while (s.fetch())
            nummer[s.value(0).toString()] = quint16(s.value(1).toInt());
        s.closeCursor();
        data::Statement pg(c, QStringLiteral("SELECT RDB$RELATION_ID, RDB$PAGE_NUMBER, RDB$PAGE_TYPE FROM RDB$PAGES "
                                             "WHERE RDB$PAGE_TYPE IN (4, 6)"));
        pg.openCursor();
        while (pg.fetch())
            gelistet[quint16(pg.value(0).toInt())].insert(pg.value(1).toLongLong());
        pg.closeCursor();
    }

    // Every page of `tabelle`, or of every kind of page (and index level) the first and the last
    // (data pages: of those that hold rows of their own).
    std::vector<Fall> Faelle(const QString& tabelle, bool jedeSeite)
    {
        std::vector<Fall> faelle;
        const auto alle = SeitenDerTabellen(gefuellt);
        const quint16 nr = nummer.value(tabelle, 0xffff);
        EXPECT_NE(nr, 0xffff) << tabelle.toStdString();
        const auto it = alle.find(nr);
        if (it == alle.end()) {
            ADD_FAILURE() << "keine Seiten: " << tabelle.toStdString();
            return faelle;
        }
        std::set<qint64> zeigerUndWurzel;
        std::map<std::pair<quint8, int>, std::vector<Seite>> nachArt;
        for (const Seite& s : it->second) {
            if (s.typ == Zeiger || s.typ == Indexwurzel)
                zeigerUndWurzel.insert(s.nr);
            // Of the system tables the pages every read meets: a page of parts only may hold
            // nothing but blobs of rows long replaced, which no read asks for.
            if (!jedeSeite && s.zweitrangig)
                continue;
            nachArt[{s.typ, s.ebene}].push_back(s);
        }
        EXPECT_EQ(zeigerUndWurzel, gelistet.value(nr)) << tabelle.toStdString();
        // Each table here has pointer, data, index root and index pages.
        for (quint8 typ : {Zeiger, Daten, Indexwurzel, Indexbaum})
            EXPECT_TRUE(nachArt.count({typ, 0})) << tabelle.toStdString() << " Typ " << int(typ);
        std::vector<Seite> gewaehlt;
        for (const auto& [art, seiten] : nachArt) {
            if (jedeSeite) {
                gewaehlt.insert(gewaehlt.end(), seiten.begin(), seiten.end());
            } else {
                gewaehlt.push_back(seiten.front());
                if (seiten.size() > 1)
                    gewaehlt.push_back(seiten.back());
            }
        }
        for (const Seite& s : gewaehlt)
            for (bool ganz : {true, false})
                faelle.push_back({tabelle, s, ganz});
        return faelle;
    }

    QByteArray Beschaedigt(const Fall& f) const
    {
        QByteArray d = gefuellt;
        SeiteUeberschreiben(d, f.seite.nr, f.ganz);
        return d;
    }

    // A database folder with the database for one case; its path.
    QString DatenbankOrdner(const QString& name, const QByteArray& inhalt) const
    {
        const QString fall = ordner() + u'/' + name;
        QDir().mkpath(fall);
        QFile db(fall + QStringLiteral("/Korvantis.fdb"));
        if (!db.open(QIODevice::WriteOnly) || db.write(inhalt) != inhalt.size())
            ADD_FAILURE() << "Datenbank nicht geschrieben: " << fall.toStdString();
        return fall;
    }

    // A database folder with the database and the program's process for one start, not yet started.
    std::unique_ptr<QProcess> Vorbereiten(const QString& name, const QByteArray& inhalt)
    {
        return Programm(DatenbankOrdner(name, inhalt), Grenze);
    }

    // Runs the starts, two at a time (the machine may have only two cores, and each start runs
    // its checker beside it).
    std::vector<Ergebnis> Starten(std::vector<std::unique_ptr<QProcess>> prozesse)
    {
        std::vector<Ergebnis> ergebnisse(prozesse.size());
        std::vector<QElapsedTimer> uhren(prozesse.size());
        std::deque<size_t> wartend;
        for (size_t i = 0; i < prozesse.size(); ++i)
            wartend.push_back(i);
        std::vector<size_t> laufend;
        while (!wartend.empty() || !laufend.empty()) {
            while (laufend.size() < 2 && !wartend.empty()) {
                const size_t i = wartend.front();
                wartend.pop_front();
                uhren[i].start();
                prozesse[i]->start();
                laufend.push_back(i);
            }
            for (auto it = laufend.begin(); it != laufend.end();) {
                QProcess& p = *prozesse[*it];
                Ergebnis& e = ergebnisse[*it];
                const bool fertig = p.waitForFinished(20) || p.state() == QProcess::NotRunning;
                if (!fertig && uhren[*it].elapsed() < Hoechstens) {
                    e.fehlerkanal += QString::fromUtf8(p.readAllStandardError());
                    ++it;
                    continue;
                }
                e.beendet = fertig;
                if (!fertig) {
                    p.kill();
                    p.waitForFinished(-1);
                }
                e.status = p.exitStatus();
                e.code = p.exitCode();
                e.ms = uhren[*it].elapsed();
                e.fehlerkanal += QString::fromUtf8(p.readAllStandardError());
                it = laufend.erase(it);
            }
        }
        return ergebnisse;
    }

    void AlleBeschaedigtenStartsEnden(const std::vector<Fall>& faelle)
    {
        ASSERT_FALSE(faelle.empty());
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (size_t i = 0; i < faelle.size(); ++i)
            prozesse.push_back(Vorbereiten(QStringLiteral("fall%1").arg(i), Beschaedigt(faelle[i])));
        const std::vector<Ergebnis> ergebnisse = Starten(std::move(prozesse));
        bool gezeigt = false;
        for (size_t i = 0; i < faelle.size(); ++i) {
            const Ergebnis& e = ergebnisse[i];
            SCOPED_TRACE(faelle[i].name().toStdString());
            EXPECT_TRUE(e.beendet) << "hängt nach " << e.ms << " ms";
            EXPECT_EQ(e.status, QProcess::NormalExit) << "abgestürzt";
            EXPECT_NE(e.code, 0);
            // The message a user would have seen; nobody sees the window here, so it is on the
            // error channel.
            EXPECT_TRUE(e.fehlerkanal.contains(QStringLiteral("ist beschädigt und kann nicht geöffnet werden."))
                        || e.fehlerkanal.contains(QStringLiteral("Es konnte nicht mit der in der")))
                << e.fehlerkanal.toStdString();
            EXPECT_LT(e.ms, Hoechstens);
            // The checking program never called the page healthy: the program never opened a
            // damaged page with its own engine on the checker's word. (Reading the tables inside
            // the engine instead of row by row must not let any of these pages through.) Its
            // verdict is in the program's log of this start.
            const QString log = LogDesFalls(QStringLiteral("fall%1").arg(i));
            EXPECT_FALSE(log.contains(QStringLiteral("Datenbank-Datei geprüft: in Ordnung"))) << log.toStdString();
            EXPECT_TRUE(log.contains(QStringLiteral("Datenbank-Datei geprüft: beschädigt"))
                        || log.contains(QStringLiteral("Datenbank-Datei geprüft: nicht geöffnet"))
                        || log.contains(QStringLiteral("Datenbank-Datei geprüft: von einem Server geöffnet")))
                << "kein Urteil des Prüfprogramms im Log";
            if (::testing::Test::HasFailure() && !gezeigt) {
                // The program's log of the first failing start shows how far it came.
                gezeigt = true;
                ADD_FAILURE() << "Log: " << LogDesFalls(QStringLiteral("fall%1").arg(i)).toStdString();
            }
        }
    }

    QString LogDesFalls(const QString& name) const { return LogLesen(ordner() + u'/' + name); }

    QByteArray gefuellt;
    QHash<QString, quint16> nummer;
    QHash<quint16, std::set<qint64>> gelistet;
};

// The undamaged copy starts to the cockpit: the damage found below is the pages', not the test's.
TEST_F(StartBeschaedigt, GesundeKopieStartetBisZumCockpit)
{
    GefuellteDatenbank();
    std::vector<std::unique_ptr<QProcess>> p;
    p.push_back(Vorbereiten(QStringLiteral("gesund"), gefuellt));
    const Ergebnis e = Starten(std::move(p)).front();
    EXPECT_TRUE(e.beendet);
    EXPECT_EQ(e.status, QProcess::NormalExit);
    EXPECT_EQ(e.code, 0) << e.fehlerkanal.toStdString();
    EXPECT_FALSE(e.fehlerkanal.contains(QStringLiteral("Meldung ohne Benutzer"))) << e.fehlerkanal.toStdString();
    // The checker's verdict is where the damaged starts below look for it.
    EXPECT_TRUE(LogDesFalls(QStringLiteral("gesund")).contains(QStringLiteral("Datenbank-Datei geprüft: in Ordnung")));
}

// The blobs of the tables that describe the schema (the compiled forms of defaults, checks and
// computed columns, descriptions) lie on pages of their own: the start may not need them, but a
// window that later names a column does. Each page of such blobs, damaged in its content, ends the
// start with the message.
TEST_F(StartBeschaedigt, BlobSeiteEinerSystemtabelleEndetDenStartMitMeldung)
{
    GefuellteDatenbank();
    TabellenLesen();
    std::vector<Fall> faelle;
    data::Connection c;
    data::ConnectionParams p;
    p.database = datenbank();
    c.setParams(p);
    c.open();
    const auto alle = SeitenDerTabellen(gefuellt);
    for (const QString& tabelle : {QStringLiteral("RDB$RELATIONS"), QStringLiteral("RDB$FIELDS")}) {
        const std::set<qint64> blobs = BlobSeiten(c, gefuellt, tabelle);
        EXPECT_FALSE(blobs.empty()) << tabelle.toStdString();
        // Those without a row of the table's own: a row's page is read anyway.
        for (const Seite& s : alle.at(nummer.value(tabelle)))
            if (s.typ == Daten && s.zweitrangig && blobs.count(s.nr))
                faelle.push_back({tabelle, s, false});
    }
    c.close();
    AlleBeschaedigtenStartsEnden(faelle);
}

class StartBeschaedigtTabelle : public StartBeschaedigt, public ::testing::WithParamInterface<const char*> {};

TEST_P(StartBeschaedigtTabelle, JedeSeiteEndetDenStartMitMeldung)
{
    GefuellteDatenbank();
    TabellenLesen();
    const QString tabelle = QString::fromLatin1(GetParam());
    // The settings and rights tables page by page, the system tables by kind of page.
    AlleBeschaedigtenStartsEnden(Faelle(tabelle, !tabelle.startsWith(QStringLiteral("RDB$"))));
}

INSTANTIATE_TEST_SUITE_P(Tabellen, StartBeschaedigtTabelle,
                         ::testing::Values("CONFIGALL", "CONFIGUSER", "BENUTZERRECHTE", "RDB$RELATIONS",
                                           "RDB$RELATION_FIELDS", "RDB$FIELDS", "RDB$INDICES", "RDB$INDEX_SEGMENTS"),
                         [](const auto& info) {
                             QString n = QString::fromLatin1(info.param);
                             return n.remove(u'$').toStdString();
                         });

} // namespace
} // namespace korv::test
