// The database template of the tests: made once however many ask for it at the same time, never
// left half-made, and every copy a database of its own.
#include "database/tests/query_rows.h"
#include "tests/support/DatenbankVorlage.h"
#include "tests/support/TestDatabase.h"

#include <QDir>
#include <QFile>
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

} // namespace
} // namespace korv::test
