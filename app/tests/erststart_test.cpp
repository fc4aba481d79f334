// The first start of the program on a new, empty database, as a shop's first user starts it: the
// tables are made during the start, and the window the cockpit opens first (the rental order for
// a user without history) must find them.
#include "app/tests/programm_fixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <utility>
#include <vector>

namespace korv::test {
namespace {

class Erststart : public ProgrammTest {};

TEST_F(Erststart, ZuletztGewaehltesFensterOeffnetErstMitDenTabellen)
{
    LeereDatenbank();
    // What each start said; the first one makes the tables and says so, the second finds them.
    const std::vector<std::pair<const char*, QStringList>> laeufe = {
        {"erster Start", {QStringLiteral("Die Datenbank war leer und wurde neu eingerichtet.")}},
        {"zweiter Start", {}},
    };
    for (const auto& [lauf, erwartet] : laeufe) {
        SCOPED_TRACE(lauf);
        auto p = Programm(ordner());
        p->start();
        ASSERT_TRUE(p->waitForStarted(10000));
        ASSERT_TRUE(p->waitForFinished(120000)) << "Start endet nicht";
        const QString fehlerkanal = QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << fehlerkanal.toStdString();
        // Where nobody sees the window, every message and dialog lands on the error channel.
        QStringList gezeigt;
        for (const QString& zeile : fehlerkanal.split(u'\n')) {
            for (const QString& vorn : {QStringLiteral("Meldung ohne Benutzer: "), QStringLiteral("Dialog ohne Benutzer ")}) {
                if (zeile.startsWith(vorn))
                    gezeigt << zeile.mid(vorn.size());
            }
        }
        EXPECT_EQ(gezeigt, erwartet) << fehlerkanal.toStdString();
        EXPECT_FALSE(fehlerkanal.contains(QStringLiteral("fehlerhaft"))) << fehlerkanal.toStdString();
    }
    // The rental order window did open, on the tables of the first start.
    QString log;
    QDir ordnerLog(ordner() + QStringLiteral("/lokal/Log"));
    for (const QString& datei : ordnerLog.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QFile f(ordnerLog.filePath(datei));
        if (f.open(QIODevice::ReadOnly))
            log += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Form: Fmiethead"))) << log.right(3000).toStdString();
}

} // namespace
} // namespace korv::test
