// The database template of the tests: made once however many ask for it at the same time, never
// left half-made, every copy a database of its own; two builds of one program at once take no
// template from each other, and a template removed while a program runs is made again.
#include "database/tests/query_rows.h"
#include "tests/support/DatenbankVorlage.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QUuid>

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// A name no earlier run used: a template found from a run before would not be made again.
QString NeuerName()
{
    return u"probe-"_s + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

QStringList DateienDesNamens(const QString& Name)
{
    return QDir(QDir::tempPath() + u"/korv-vorlagen"_s).entryList({Name + u"*"_s}, QDir::Files);
}

TEST(DatenbankVorlage, GleichzeitigGefragtWirdSieEinmalGemacht)
{
    const QString Name = NeuerName();
    std::atomic<int> Gemacht{0};
    const auto Aufbauen = [&](data::Connection& c) {
        ++Gemacht;
        c.execute(u"CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(20))"_s);
        c.execute(u"INSERT INTO T VALUES (1, 'Vorlage')"_s);
        return true;
    };
    std::vector<QString> Pfade(4);
    std::vector<std::thread> Faeden;
    for (QString& p : Pfade)
        Faeden.emplace_back([&p, &Name, &Aufbauen] { p = DatenbankVorlage(Name, Aufbauen); });
    for (std::thread& t : Faeden)
        t.join();
    EXPECT_EQ(Gemacht, 1);
    ASSERT_FALSE(Pfade[0].isEmpty());
    for (const QString& p : Pfade)
        EXPECT_EQ(p, Pfade[0]);
    // Only the finished file and its lock are left.
    EXPECT_EQ(DateienDesNamens(Name).size(), 2) << DateienDesNamens(Name).join(u' ').toStdString();

    // Each copy starts with the template's rows and changes only itself.
    {
        TestDatabase a(TestDatabase::Mode::Embedded, u"a.fdb"_s, Pfade[0]);
        TestDatabase b(TestDatabase::Mode::Embedded, u"b.fdb"_s, Pfade[0]);
        a.exec(u"UPDATE T SET NAME = 'geändert'"_s);
        EXPECT_EQ(queryRows(a.connection(), u"SELECT NAME FROM T"_s), QStringList{u"geändert"_s});
        EXPECT_EQ(queryRows(b.connection(), u"SELECT NAME FROM T"_s), QStringList{u"Vorlage"_s});
    }
    TestDatabase c(TestDatabase::Mode::Embedded, u"c.fdb"_s, Pfade[0]);
    EXPECT_EQ(queryRows(c.connection(), u"SELECT NAME FROM T"_s), QStringList{u"Vorlage"_s});
    // A copy commits without waiting for the disk.
    EXPECT_EQ(queryRows(c.connection(), u"SELECT MON$FORCED_WRITES FROM MON$DATABASE"_s), QStringList{u"0"_s});
    for (const QString& d : DateienDesNamens(Name))
        QFile::remove(QDir::tempPath() + u"/korv-vorlagen/"_s + d);
}

TEST(DatenbankVorlage, EinMisslungenerAufbauHinterlaesstNichts)
{
    const struct {
        const char* fall;
        std::function<bool(data::Connection&)> aufbauen;
    } faelle[] = {
        {"meldet Fehlschlag", [](data::Connection& c) {
             c.execute(u"CREATE TABLE T (ID INTEGER)"_s);
             return false;
         }},
        {"wirft", [](data::Connection& c) {
             c.execute(u"CREATE TABLE T (ID INTEGER)"_s);
             c.execute(u"INSERT INTO KEINE_TABELLE VALUES (1)"_s);
             return true;
         }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString Name = NeuerName();
        EXPECT_EQ(DatenbankVorlage(Name, f.aufbauen), QString());
        EXPECT_EQ(DateienDesNamens(Name).filter(u".fdb"_s), QStringList());
        // A later request builds anew and succeeds.
        int Gemacht = 0;
        const QString Datei = DatenbankVorlage(Name, [&](data::Connection&) { return ++Gemacht > 0; });
        EXPECT_EQ(Gemacht, 1);
        EXPECT_TRUE(QFile::exists(Datei));
        for (const QString& d : DateienDesNamens(Name))
            QFile::remove(QDir::tempPath() + u"/korv-vorlagen/"_s + d);
    }
}

// A template removed while the program runs: a copy asked for still comes from it, and the next
// ask makes it again.
TEST(DatenbankVorlage, EineVerschwundeneVorlageWirdNeuGemacht)
{
    const QString Name = NeuerName();
    int Gemacht = 0;
    const auto Aufbauen = [&](data::Connection& c) {
        ++Gemacht;
        c.execute(u"CREATE TABLE T (NAME VARCHAR(20))"_s);
        c.execute(u"INSERT INTO T VALUES ('Vorlage')"_s);
        return true;
    };
    const QString Datei = DatenbankVorlage(Name, Aufbauen);
    ASSERT_TRUE(QFile::remove(Datei));
    {
        TestDatabase a(TestDatabase::Mode::Embedded, u"a.fdb"_s, Datei);
        EXPECT_EQ(queryRows(a.connection(), u"SELECT NAME FROM T"_s), QStringList{u"Vorlage"_s});
    }
    EXPECT_EQ(DatenbankVorlage(Name, Aufbauen), Datei);
    EXPECT_EQ(Gemacht, 2);
    EXPECT_TRUE(QFile::exists(Datei));
    TestDatabase b(TestDatabase::Mode::Embedded, u"b.fdb"_s, Datei);
    EXPECT_EQ(queryRows(b.connection(), u"SELECT NAME FROM T"_s), QStringList{u"Vorlage"_s});
    for (const QString& d : DateienDesNamens(Name))
        QFile::remove(QDir::tempPath() + u"/korv-vorlagen/"_s + d);
}

// A helper process asking for the template as a program of the build `Stempel` does.
class VorlagenKind {
public:
    VorlagenKind(const QString& Name, const QString& Stempel)
    {
        p_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p_.start(QStringLiteral(KORV_TESTKIND), {u"vorlage"_s, Name, Stempel});
    }
    ~VorlagenKind()
    {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    // Reads the answer until it holds the line; false when the process ended without it.
    bool Bis(const QByteArray& Zeile)
    {
        while (!Ausgabe.contains(Zeile + '\n') && p_.state() != QProcess::NotRunning && p_.waitForReadyRead(60000))
            Ausgabe += p_.readAllStandardOutput();
        Ausgabe += p_.readAllStandardOutput();
        return Ausgabe.contains(Zeile + '\n');
    }
    QString Datei() const
    {
        for (const QByteArray& z : Ausgabe.split('\n'))
            if (z.startsWith("VORLAGE "))
                return QString::fromUtf8(z.mid(8));
        return {};
    }
    bool Gebaut() const { return Ausgabe.contains("GEBAUT\n"); }
    // Lets it copy the template and end; its rows of T.
    QStringList Beenden()
    {
        p_.write("\n");
        p_.closeWriteChannel();
        EXPECT_TRUE(p_.waitForFinished(60000));
        Ausgabe += p_.readAllStandardOutput();
        EXPECT_EQ(p_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p_.exitCode(), 0) << Ausgabe.toStdString();
        QStringList Zeilen;
        for (const QByteArray& z : Ausgabe.split('\n'))
            if (z.startsWith("ZEILE "))
                Zeilen << QString::fromUtf8(z.mid(6));
        return Zeilen;
    }
    QByteArray Ausgabe;

private:
    QProcess p_;
};

// Two builds of one program at once (copied build trees share the program's path): each makes
// and uses its own template, and the one made later removes none the other still uses. Once no
// process uses them, a third build's runs remove the old ones; two runs of that build at once
// make its template once and both copy it.
TEST(DatenbankVorlage, ZweiBuildsZugleichNehmenSichKeineVorlageWeg)
{
    const QString Name = NeuerName();
    VorlagenKind A(Name, u"a"_s);
    ASSERT_TRUE(A.Bis("BEREIT")) << A.Ausgabe.toStdString();
    EXPECT_TRUE(A.Gebaut());
    const QString DateiA = A.Datei();
    ASSERT_TRUE(QFile::exists(DateiA)) << DateiA.toStdString();
    QString DateiB;
    {
        VorlagenKind B(Name, u"b"_s);
        ASSERT_TRUE(B.Bis("BEREIT")) << B.Ausgabe.toStdString();
        EXPECT_TRUE(B.Gebaut());
        DateiB = B.Datei();
        EXPECT_NE(DateiB, DateiA);
        EXPECT_TRUE(QFile::exists(DateiA));
        EXPECT_EQ(B.Beenden(), QStringList{u"Vorlage"_s});
    }
    // B has ended while A still runs: A's template is there and copies.
    ASSERT_TRUE(QFile::exists(DateiA));
    EXPECT_EQ(A.Beenden(), QStringList{u"Vorlage"_s});

    VorlagenKind C1(Name, u"c"_s);
    VorlagenKind C2(Name, u"c"_s);
    ASSERT_TRUE(C1.Bis("BEREIT")) << C1.Ausgabe.toStdString();
    ASSERT_TRUE(C2.Bis("BEREIT")) << C2.Ausgabe.toStdString();
    EXPECT_EQ(int(C1.Gebaut()) + int(C2.Gebaut()), 1);
    EXPECT_EQ(C1.Datei(), C2.Datei());
    EXPECT_FALSE(QFile::exists(DateiA));
    EXPECT_FALSE(QFile::exists(DateiB));
    EXPECT_EQ(DateienDesNamens(Name),
              (QStringList{QFileInfo(C1.Datei()).fileName(), QFileInfo(C1.Datei()).fileName().replace(u"c.fdb"_s, u"lock"_s)}));
    EXPECT_EQ(C1.Beenden(), QStringList{u"Vorlage"_s});
    EXPECT_EQ(C2.Beenden(), QStringList{u"Vorlage"_s});
    for (const QString& d : DateienDesNamens(Name))
        QFile::remove(QDir::tempPath() + u"/korv-vorlagen/"_s + d);
}

} // namespace
} // namespace korv::test
