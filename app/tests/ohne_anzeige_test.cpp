// The version manager and the setup started where no display is: each says so on its error
// channel and ends with its exit code, before it asks or starts anything, whether no display is
// named at all or the platform has no screen. Nothing is answered for the user.
#include "platform/ui/DialogService.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <unistd.h>

namespace korv::test {
namespace {

// A program folder of the test's own with the program in it and a main program that would
// note its start.
class OhneAnzeige : public ::testing::Test {
protected:
    void Programm(const QString& Quelle, const QString& Name)
    {
        const QString ziel = ordner.filePath(Name);
        if (::link(QFile::encodeName(Quelle).constData(), QFile::encodeName(ziel).constData()) != 0) {
            ASSERT_TRUE(QFile::copy(Quelle, ziel));
        }
        QFile stub(ordner.filePath(QStringLiteral("Korvantis")));
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\ntouch \"$(dirname \"$0\")/gestartet\"\n");
        stub.close();
        ASSERT_TRUE(stub.setPermissions(stub.permissions() | QFile::ExeOwner));
        QFile info(ordner.filePath(QStringLiteral("KorvVersMan")));
        ASSERT_TRUE(info.open(QIODevice::WriteOnly));
        info.write("\r\n\r\nTest\r\n1.0.0.0\r\n");
    }

    TempDir ordner;
    TempDir zustand;
};

TEST_F(OhneAnzeige, SagtEsUndEndetOhneZuFragen)
{
    struct Fall {
        const char* name;
        QString plattform; // empty: none named
    };
    const Fall faelle[] = {{"keine Anzeige", QString()}, {"Anzeige ohne Bildschirm", QStringLiteral("offscreen")}};
    struct Prog {
        const char* quelle;
        QString name;
    };
    const Prog programme[] = {{KORV_VERSIONSMANAGER, QStringLiteral("KorvantisVersionsManager")},
                              {KORV_SETUP, QStringLiteral("Setup")}};
    for (const Prog& p : programme) {
        Programm(QString::fromLocal8Bit(p.quelle), p.name);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(p.name.toStdString() + ": " + f.name);
            QProcess prozess;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QString::fromLatin1(v));
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), zustand.path());
            env.insert(QStringLiteral("XDG_STATE_HOME"), zustand.path());
            if (!f.plattform.isEmpty())
                env.insert(QStringLiteral("QT_QPA_PLATFORM"), f.plattform);
            prozess.setProcessEnvironment(env);
            prozess.start(ordner.filePath(p.name), {});
            ASSERT_TRUE(prozess.waitForFinished(30000));
            const QString fehlerkanal = QString::fromUtf8(prozess.readAllStandardError());
            EXPECT_EQ(prozess.exitStatus(), QProcess::NormalExit) << fehlerkanal.toStdString();
            EXPECT_EQ(prozess.exitCode(), ui::ExitNoDisplay) << fehlerkanal.toStdString();
            EXPECT_TRUE(fehlerkanal.startsWith(p.name + QStringLiteral(": ")));
            EXPECT_TRUE(fehlerkanal.contains(QStringLiteral("weder Meldungen zeigen noch Fragen stellen")))
                << fehlerkanal.toStdString();
            EXPECT_FALSE(fehlerkanal.contains(QStringLiteral("ohne Benutzer"))) << fehlerkanal.toStdString();
            EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("gestartet"))));
            EXPECT_FALSE(QFileInfo::exists(ordner.filePath(QStringLiteral("KorvVersion"))));
        }
    }
}

} // namespace
} // namespace korv::test
