// A table rebuild killed at every step: a separate process runs the upgrade on a copy of one
// prepared database and kills itself (SIGKILL) before each committing step of a rename and of a
// rebuild and within each (a copy in the middle of its statement, every step in its commit, a
// drop also as its commit begins); the next start must finish the upgrade with every row.
#include "database/tests/schema_fixture.h"
#include "database/tests/schema_vorlage.h"

#include "tests/support/TempDir.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

using namespace korv;
using namespace korv::test;

namespace {

// A database of the whole schema (indexes and search texts included, made once per build of the
// test program) in which only the two tables the upgrade is to convert stand as an older version
// left them: the rebuilt table's rows FLG_ID 1..n, FLG_Modell "M" + ID, in a layout with a column
// the dictionary does not know, so that the table must be rebuilt; and the old name of a renamed
// table with rows of its own. Every other table is already in line, so each run of the upgrade
// (dozens per test) spends its time on those two and not on making the rest of the schema.
struct Vorlage {
    int Zeilen = 0;
    int Umbenannt = 0;
    std::unique_ptr<TestDatabase> db;
};

void VorlageAnlegen(Vorlage& v, int Zeilen, int Umbenannt)
{
    v.Zeilen = Zeilen;
    v.Umbenannt = Umbenannt;
    v.db = SchemaDatenbank(TestDatabase::Mode::Embedded, QStringLiteral("vorlage.fdb"));
    v.db->exec({"DROP TABLE FELGEN", "DROP TABLE AUFTRAG"});
    QStringList sql;
    sql << "CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL, \"FLG_Modell\" VARCHAR(50), \"FLG_Alt\" VARCHAR(10), "
           "PRIMARY KEY (\"FLG_ID\"))"
        << QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
                          "INSERT INTO FELGEN VALUES (:i, 'M' || :i, 'alt'); i = i + 1; END END")
               .arg(Zeilen)
        << "CREATE TABLE WSAUFTRAG (\"WSA_ID\" INTEGER NOT NULL, \"WSA_Zustand\" VARCHAR(50), PRIMARY KEY (\"WSA_ID\"))"
        << QStringLiteral("EXECUTE BLOCK AS DECLARE i INTEGER = 1; BEGIN WHILE (i <= %1) DO BEGIN "
                          "INSERT INTO WSAUFTRAG VALUES (:i, 'Z' || :i); i = i + 1; END END")
               .arg(Umbenannt);
    v.db->exec(sql);
    v.db->connection().close();
}

// Where the process is to kill itself: Nach microseconds after the mark Marke ("beginn" or
// "commit") of step Schritt; never when Schritt < 0.
struct Abbruch {
    int Schritt = -1;
    QString Marke = QStringLiteral("beginn");
    qint64 NachUs = 0;
};

struct Lauf {
    bool Getoetet = false;
    QString Vorgefunden;    // the tables as the process found them
    QStringList Schritte;   // "name tabelle" in order
    QStringList Staende;    // the tables where each step began
    QList<qint64> Beginn;   // microseconds since the start, per step
    QList<qint64> Commit;   // where the step's commit began; -1 when it has none or was not reached
    QList<qint64> Fertig;   // where the step ended; -1 when it was not reached
    QString LetzteMarke;    // the last mark written: "SCHRITT <nr>", "COMMIT <nr>" or "FERTIG <nr>"
    qint64 EndeUs = -1;
    QString Ausgabe;
    bool Haengt = false;    // did not end within the limit: killed, the failure tells where it stood
};

// How long one run of the upgrade may take. An undisturbed run of the largest template lasts a few
// seconds; a run that has not ended by then hangs, and waiting on only hides where.
constexpr int HaengtNachMs = 120000;

// Every thread's stack of a process that hangs, as the debugger sees it.
QString Stapel(qint64 Pid)
{
    QProcess gdb;
    gdb.setProcessChannelMode(QProcess::MergedChannels);
    gdb.start(QStringLiteral("gdb"), {QStringLiteral("-p"), QString::number(Pid), QStringLiteral("-batch"),
                                      QStringLiteral("-ex"), QStringLiteral("thread apply all bt")});
    if (!gdb.waitForStarted(30000))
        return QStringLiteral("(gdb startet nicht: %1)").arg(gdb.errorString());
    if (!gdb.waitForFinished(60000)) {
        gdb.kill();
        gdb.waitForFinished(10000);
        return QStringLiteral("(gdb endet nicht)\n") + QString::fromUtf8(gdb.readAll());
    }
    return QString::fromUtf8(gdb.readAll());
}

// Runs the upgrade in its own process, which kills itself where Wo says. A process that does not
// end within the limit fails the test with what it wrote so far and every thread's stack, and is
// killed; Wer names the run in that failure (the killing run or the next start, and its moment).
Lauf Umbauen(const QString& Datei, const Abbruch& Wo = {}, const QString& Wer = {})
{
    Lauf l;
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The killed engine keeps its lock files apart from those of every other embedded engine on
    // the machine: a process killed while it holds a shared lock must not stop the others. Only
    // one process at a time opens the database, so a folder of its own is safe.
    QProcessEnvironment Umgebung = QProcessEnvironment::systemEnvironment();
    const QString Sperren = QFileInfo(Datei).absolutePath() + QStringLiteral("/fbsperren");
    QDir().mkpath(Sperren);
    Umgebung.insert(QStringLiteral("FIREBIRD_LOCK"), Sperren);
    p.setProcessEnvironment(Umgebung);
    QStringList Argumente{QStringLiteral("umbau"), Datei};
    if (Wo.Schritt >= 0)
        Argumente << QString::number(Wo.Schritt) << Wo.Marke << QString::number(Wo.NachUs);
    p.start(QStringLiteral(KORV_TESTKIND), Argumente);
    EXPECT_TRUE(p.waitForStarted(30000));
    if (!p.waitForFinished(HaengtNachMs) && p.state() != QProcess::NotRunning) {
        l.Haengt = true;
        const QString Stapelspur = Stapel(p.processId());
        // Which files the process has mapped besides its libraries (the engine's shared memory),
        // to tell a wait on one of them (an address in the stacks) from one of the process itself.
        QString Abbildungen;
        QFile Maps(QStringLiteral("/proc/%1/maps").arg(p.processId()));
        if (Maps.open(QIODevice::ReadOnly))
            for (const QString& z : QString::fromUtf8(Maps.readAll()).split(u'\n'))
                if (z.contains(u'/') && !z.contains(QStringLiteral(".so")))
                    Abbildungen += z + u'\n';
        QDir LockOrdner(Sperren);
        for (const QFileInfo& f : LockOrdner.entryInfoList(QDir::Files))
            Abbildungen += QStringLiteral("%1 %2 Bytes\n").arg(f.fileName()).arg(f.size());
        p.kill();
        p.waitForFinished(30000);
        const QString Bisher = QString::fromUtf8(p.readAllStandardOutput());
        ADD_FAILURE() << "Hängt nach " << HaengtNachMs / 1000 << " s: "
                      << (Wer.isEmpty() ? QStringLiteral("Umbau") : Wer).toStdString() << " ("
                      << (Wo.Schritt >= 0 ? QStringLiteral("tötet sich bei Schritt %1, Marke %2, %3 µs danach")
                                                .arg(Wo.Schritt)
                                                .arg(Wo.Marke)
                                                .arg(Wo.NachUs)
                                          : QStringLiteral("nächster Start"))
                                 .toStdString()
                      << ", Datei " << Datei.toStdString() << ")\nAusgabe bis dahin:\n"
                      << Bisher.toStdString() << "\nStapel jedes Fadens:\n"
                      << Stapelspur.toStdString() << "\nSperrdateien im Speicher des Prozesses:\n"
                      << Abbildungen.toStdString();
        l.Ausgabe = Bisher;
        return l;
    }
    l.Ausgabe = QString::fromUtf8(p.readAllStandardOutput());
    l.Getoetet = p.exitStatus() == QProcess::CrashExit;
    bool Angefangen = false;
    for (const QString& z : l.Ausgabe.split(u'\n')) {
        const QStringList t = z.split(u' ');
        const int Nr = t.value(1).toInt();
        if (t.value(0) == "STAND") {
            if (Angefangen)
                l.Staende << z.mid(6);
            else
                l.Vorgefunden = z.mid(6);
            Angefangen = true;
        } else if (t.value(0) == "SCHRITT") {
            l.Schritte << t.value(3) + u' ' + t.value(4);
            l.Beginn << t.value(2).toLongLong();
            l.Commit << -1;
            l.Fertig << -1;
            l.LetzteMarke = z.section(u' ', 0, 1);
        } else if (t.value(0) == "COMMIT" && Nr < l.Commit.size()) {
            if (l.Commit[Nr] < 0)
                l.Commit[Nr] = t.value(2).toLongLong();
            l.LetzteMarke = z.section(u' ', 0, 1);
        } else if (t.value(0) == "FERTIG" && Nr < l.Fertig.size()) {
            l.Fertig[Nr] = t.value(2).toLongLong();
            l.LetzteMarke = z.section(u' ', 0, 1);
        } else if (t.value(0) == "ENDE") {
            l.EndeUs = t.value(2).toLongLong();
        }
    }
    return l;
}

// The error lines of the upgrade's log beside the database, for a failure's message.
QString FehlerZeilen(const QString& Datei)
{
    QString r;
    QDirIterator it(QFileInfo(Datei).absolutePath(), {"*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
        {
            bool Fehlerzeile = false;
            for (const QString& z : QString::fromUtf8(f.readAll()).split(u'\n')) {
                if (z.startsWith("GLL:"))
                    Fehlerzeile = z.contains("# ");
                if (Fehlerzeile)
                    r += z + u'\n';
            }
        }
    }
    return r;
}

bool OhneZeigerseiten(data::Connection& c, const QString& Tabelle)
{
    return queryRows(c, "SELECT COUNT(*) FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
                        "WHERE P.RDB$PAGE_TYPE = 4 AND R.RDB$RELATION_NAME = '" + Tabelle + "'")
           == QStringList{"0"};
}

// The rows of FELGEN as the template made them, in the table given.
void FelgenPruefen(data::Connection& c, const QString& Tabelle, qint64 n)
{
    EXPECT_EQ(queryRows(c, "SELECT COUNT(*), SUM(CAST(\"FLG_ID\" AS BIGINT)), "
                           "SUM(IIF(\"FLG_Modell\" = 'M' || \"FLG_ID\", 1, 0)) FROM " + Tabelle),
              QStringList{QStringLiteral("%1|%2|%1").arg(n).arg(n * (n + 1) / 2)});
}

// The next start on the database the killed process left, again in a process of its own (an
// engine that meets a damaged page may stop working in that process): the upgrade finishes
// without anything to tell, and every row is there, in the dictionary's layout; no holding or old
// table is left but the remnant of a drop killed while it committed, which holds nothing. A kill
// while a CREATE TABLE commits leaves pages of a table never created, which the next start steps
// past.
//
// One moment cannot be finished: a kill while the drop of the old table commits leaves it named
// but without its pages, and the engine refuses to touch it again. Then every row must be in the
// holding table and the user is told so and sent to the copy made before the update.
// Vorgefunden: the tables as the start found them, before it touched anything.
void NaechsterStartPruefen(const QString& Datei, const Vorlage& v, const std::string& Moment, bool AbbruchImLoeschen,
                           QString* Vorgefunden = nullptr)
{
    SCOPED_TRACE(Moment);
    const Lauf l = Umbauen(Datei, {}, QStringLiteral("nächster Start, ") + QString::fromStdString(Moment));
    ASSERT_FALSE(l.Haengt);
    if (Vorgefunden)
        *Vorgefunden = l.Vorgefunden;
    ASSERT_FALSE(l.Getoetet) << l.Ausgabe.toStdString();
    const bool Unvollendbar = l.Ausgabe.contains(
        "HINWEIS Die Tabelle FELGEN wurde bei einem abgebrochenen Umbau nur teilweise gelöscht und kann weder gelesen "
        "noch entfernt werden. Alle ihre Datensätze liegen vollständig in der Hilfstabelle TEMP_FELGEN. Bitte stellen "
        "Sie die Datenbank aus der vor dem Update angelegten Kopie wieder her.");
    data::Connection c;
    data::ConnectionParams p;
    p.database = Datei;
    c.setParams(p);
    c.open();
    if (Unvollendbar) {
        EXPECT_TRUE(AbbruchImLoeschen) << l.Ausgabe.toStdString();
        EXPECT_TRUE(l.Ausgabe.contains("ENDE 0 "));
        EXPECT_TRUE(OhneZeigerseiten(c, "FELGEN"));
        FelgenPruefen(c, "TEMP_FELGEN", v.Zeilen);
        c.close();
        return;
    }
    EXPECT_TRUE(l.Ausgabe.contains("ENDE 1 ")) << l.Ausgabe.toStdString() << FehlerZeilen(Datei).toStdString();
    EXPECT_FALSE(l.Ausgabe.contains("HINWEIS")) << l.Ausgabe.toStdString();

    FelgenPruefen(c, "FELGEN", v.Zeilen);
    EXPECT_EQ(queryRows(c, "SELECT COUNT(*), SUM(IIF(\"WSA_Zustand\" = 'Z' || \"WSA_ID\", 1, 0)) FROM AUFTRAG"),
              QStringList{QStringLiteral("%1|%1").arg(v.Umbenannt)});
    for (const QString& t : data::tableNames(c))
        if (t.startsWith("TEMP_") || t == "WSAUFTRAG") {
            EXPECT_TRUE(AbbruchImLoeschen) << t.toStdString();
            EXPECT_TRUE(OhneZeigerseiten(c, t)) << t.toStdString();
        }
    bool AltDa = false;
    for (const auto& s : data::tableColumns(c, "FELGEN"))
        AltDa = AltDa || s.name == "FLG_Alt";
    EXPECT_FALSE(AltDa);
    c.close();
}

class UmbauAbbruch : public ::testing::Test {
protected:
    void SetUp() override { FeldRecordsErzeugen(); }
    void TearDown() override { SQLDatenbankSetzen(nullptr); }

    // Every step killed before it runs and within its commit, as the commit, with every other page
    // of it written, is about to record the transaction as committed; a drop also as its
    // statement has run and its commit begins; a copy in the middle of its statement, timed from
    // an undisturbed run. A kill at a mark must land there: the last mark written is the one of
    // that step, and the next start finds the tables as they were where the step began, its
    // commit not come through. A timed kill may fall later on a busy machine; the next start
    // must cope wherever it fell.
    // Nur: the steps to kill (all when empty). Genau: every step killed within its commit and a
    // drop also as its commit begins (else only the drops, within their commits).
    void JedenSchrittAbbrechen(const Vorlage& v, bool AuchVorher, bool Genau, const QStringList& Nur = {})
    {
        TempDir d;
        ASSERT_TRUE(QDir().mkpath(d.path() + "/ungestoert"));
        const QString Ungestoert = d.path() + "/ungestoert/k.fdb";
        ASSERT_TRUE(QFile::copy(v.db->filePath(), Ungestoert));
        const Lauf Muster = Umbauen(Ungestoert, {}, QStringLiteral("ungestörter Lauf"));
        ASSERT_FALSE(Muster.Haengt);
        ASSERT_FALSE(Muster.Getoetet) << Muster.Ausgabe.toStdString();
        ASSERT_GE(Muster.EndeUs, 0) << Muster.Ausgabe.toStdString();
        // Rename: new table, rows over, old table dropped; rebuild: six steps.
        ASSERT_EQ(Muster.Schritte,
                  (QStringList{"Neue_Tabelle_anlegen AUFTRAG", "Zeilen_übernehmen AUFTRAG", "Alte_Tabelle_löschen WSAUFTRAG",
                               "Haltetabelle_anlegen TEMP_FELGEN", "Kopie_in_die_Haltetabelle TEMP_FELGEN",
                               "Tabelle_löschen FELGEN", "Tabelle_neu_anlegen FELGEN", "Zeilen_zurückkopieren FELGEN",
                               "Haltetabelle_löschen TEMP_FELGEN"}))
            << Muster.Ausgabe.toStdString();
        ASSERT_EQ(Muster.Staende.size(), Muster.Schritte.size());
        ASSERT_FALSE(Muster.Fertig.contains(-1)) << Muster.Ausgabe.toStdString();
        NaechsterStartPruefen(Ungestoert, v, "ungestört", false);

        struct Moment {
            std::string Name;
            Abbruch Wo;
            bool Genau = false; // at the mark itself
        };
        for (int s = 0; s < Muster.Schritte.size(); ++s) {
            if (!Nur.isEmpty() && !Nur.contains(Muster.Schritte[s]))
                continue;
            const QString& Name = Muster.Schritte[s];
            ASSERT_GE(Muster.Commit[s], 0) << Name.toStdString();
            const bool Loeschen = Name.contains("löschen");
            QList<Moment> Momente;
            if (AuchVorher)
                Momente << Moment{"vor", {s, QStringLiteral("beginn"), 0}, true};
            if (Loeschen && Genau)
                Momente << Moment{"am Commit von", {s, QStringLiteral("commit"), 0}, true};
            if (Loeschen || Genau)
                Momente << Moment{"vor dem Festschreiben von", {s, QStringLiteral("festschreiben"), 0}, true};
            if (!Loeschen && !Name.contains("anlegen"))
                Momente << Moment{"in der Mitte von", {s, QStringLiteral("beginn"), (Muster.Commit[s] - Muster.Beginn[s]) / 2}};
            for (int m = 0; m < Momente.size(); ++m) {
                const Abbruch& Wo = Momente[m].Wo;
                // A folder per run: the run's log lies beside its database.
                const QString Ordner = d.path() + QStringLiteral("/lauf_%1_%2").arg(s).arg(m);
                ASSERT_TRUE(QDir().mkpath(Ordner));
                const QString Datei = Ordner + QStringLiteral("/k.fdb");
                ASSERT_TRUE(QFile::copy(v.db->filePath(), Datei));
                const Lauf l = Umbauen(Datei, Wo,
                                       QStringLiteral("tötender Lauf, %1 %2").arg(QString::fromStdString(Momente[m].Name), Name));
                ASSERT_FALSE(l.Haengt);
                // The step the kill fell into is the one of the last mark written.
                const int Getroffen = l.LetzteMarke.section(u' ', 1).toInt();
                const std::string Moment = Momente[m].Name + " " + Name.toStdString() + " ("
                                           + std::to_string(Wo.NachUs) + " µs nach " + Wo.Marke.toStdString()
                                           + ", letzte Marke: " + l.LetzteMarke.toStdString() + ")";
                SCOPED_TRACE(Moment);
                if (Momente[m].Genau) {
                    ASSERT_TRUE(l.Getoetet) << l.Ausgabe.toStdString();
                }
                QString Vorgefunden;
                NaechsterStartPruefen(Datei, v, Moment, Muster.Schritte.value(Getroffen).contains("löschen"), &Vorgefunden);
                if (Momente[m].Genau) {
                    EXPECT_EQ(l.LetzteMarke, (Wo.Marke == "beginn" ? QStringLiteral("SCHRITT %1") : QStringLiteral("COMMIT %1")).arg(s));
                    EXPECT_EQ(Vorgefunden, Muster.Staende[s]);
                }
                QFile::remove(Datei);
            }
        }
    }
};

// Many rows on the move: in the middle of the two copies, and the two drops that follow them in
// their commits (the small table below is killed at every moment). Thirty thousand rows make each copy last long
// enough for its kill to land inside it, and the next start runs the copy or the table's drop
// again, just as with a hundred thousand; more rows only make every run longer.
TEST_F(UmbauAbbruch, DreissigtausendZeilenUeberlebenDieAbbruecheBeimKopierenUndLoeschen)
{
    Vorlage v;
    VorlageAnlegen(v, 30000, 1000);
    JedenSchrittAbbrechen(v, false, false,
                          {"Kopie_in_die_Haltetabelle TEMP_FELGEN", "Tabelle_löschen FELGEN",
                           "Zeilen_zurückkopieren FELGEN", "Haltetabelle_löschen TEMP_FELGEN"});
}

// A small table killed before every step, within each and as each drop's commit begins.
TEST_F(UmbauAbbruch, KleineTabelleUeberlebtJedenAbbruch)
{
    Vorlage v;
    VorlageAnlegen(v, 3000, 200);
    JedenSchrittAbbrechen(v, true, true);
}

// A kill while the drop of the holding table commits, its pages freed but the commit not yet
// recorded, leaves the holding table named but without its pages: a remnant the engine can
// neither read nor drop, which stays. It must not stop a later rebuild of the table, which goes
// through another holding table then, on that start and on every later one.
TEST_F(UmbauAbbruch, RestDerHaltetabelleHaeltEinenSpaeterenUmbauNichtAuf)
{
    Vorlage v;
    VorlageAnlegen(v, 300, 20);
    TempDir d;
    const QString Datei = d.path() + "/k.fdb";
    ASSERT_TRUE(QFile::copy(v.db->filePath(), Datei));
    const Lauf Abgebrochen = Umbauen(Datei, {8, QStringLiteral("festschreiben"), 0}, QStringLiteral("tötender Lauf"));
    ASSERT_FALSE(Abgebrochen.Haengt);
    ASSERT_EQ(Abgebrochen.Schritte.value(8), "Haltetabelle_löschen TEMP_FELGEN") << Abgebrochen.Ausgabe.toStdString();
    ASSERT_TRUE(Abgebrochen.Getoetet);
    NaechsterStartPruefen(Datei, v, "Start nach dem Abbruch", true);

    const auto Verbinden = [](data::Connection& c, const QString& Datei) {
        data::ConnectionParams p;
        p.database = Datei;
        c.setParams(p);
        c.open();
    };
    // The remnant; and FELGEN gets a column the dictionary does not know, so that the next start
    // rebuilds it.
    {
        data::Connection c;
        Verbinden(c, Datei);
        ASSERT_TRUE(data::tableNames(c).contains("TEMP_FELGEN"));
        ASSERT_TRUE(OhneZeigerseiten(c, "TEMP_FELGEN"));
        c.execute("ALTER TABLE FELGEN ADD \"FLG_Alt\" VARCHAR(10)");
        c.close();
    }
    for (const bool Umbau : {true, false}) {
        SCOPED_TRACE(Umbau ? "Umbau" : "Start danach");
        const Lauf l = Umbauen(Datei, {}, QString::fromUtf8(Umbau ? "Umbau" : "Start danach"));
        ASSERT_FALSE(l.Haengt);
        ASSERT_FALSE(l.Getoetet) << l.Ausgabe.toStdString();
        EXPECT_TRUE(l.Ausgabe.contains("ENDE 1 ")) << l.Ausgabe.toStdString() << FehlerZeilen(Datei).toStdString();
        EXPECT_FALSE(l.Ausgabe.contains("HINWEIS")) << l.Ausgabe.toStdString();
        const QStringList Schritte = Umbau ? QStringList{"Haltetabelle_anlegen TEMP_2_FELGEN",
                                                         "Kopie_in_die_Haltetabelle TEMP_2_FELGEN", "Tabelle_löschen FELGEN",
                                                         "Tabelle_neu_anlegen FELGEN", "Zeilen_zurückkopieren FELGEN",
                                                         "Haltetabelle_löschen TEMP_2_FELGEN"}
                                           : QStringList{};
        EXPECT_EQ(l.Schritte, Schritte);
        data::Connection c;
        Verbinden(c, Datei);
        FelgenPruefen(c, "FELGEN", v.Zeilen);
        bool AltDa = false;
        for (const auto& f : data::tableColumns(c, "FELGEN"))
            AltDa = AltDa || f.name == "FLG_Alt";
        EXPECT_FALSE(AltDa);
        QStringList Hilfstabellen;
        for (const QString& t : data::tableNames(c))
            if (t.startsWith("TEMP_"))
                Hilfstabellen << t;
        EXPECT_EQ(Hilfstabellen, QStringList{"TEMP_FELGEN"});
        EXPECT_TRUE(OhneZeigerseiten(c, "TEMP_FELGEN"));
        c.close();
    }
}

} // namespace
