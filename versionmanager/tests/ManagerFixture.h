// The version manager's test bench: a temporary program folder with a main program stub that
// notes its start, the download server on loopback over https with the test's certificate and
// key pair, the run through the real window, and what the run left in its log.
#pragma once

#include "core/Log.h"
#include "core/tests/DownloadTestServer.h"
#include "platform/ui/DialogService.h"
#include "versionmanager/F_Manager.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStringList>
#include <QThread>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace korv::test {

// The line a failed download of the program ends its message with.
inline const QString NichtGeladen = QStringLiteral("Die neue Korvantis Programmversion konnte nicht heruntergeladen werden.\r\n");

// Points in time before today, so that no date counts as "of today" unless a test wants it.
inline QDateTime VorTagen(int Tage)
{
    return QDateTime(QDate::currentDate().addDays(-Tage), QTime(10, 0, 0));
}

// A main program that notes its start in the file "gestartet" beside it: the text says which
// one ran. Anything after "exit" is never read, so padding can make it as large as wanted.
inline QByteArray Stub(const QByteArray& Name, qsizetype Groesse = 0)
{
    QByteArray s = "#!/bin/sh\nd=$(dirname \"$0\")\necho " + Name + " > \"$d/gestartet.tmp\" && mv \"$d/gestartet.tmp\" "
                   "\"$d/gestartet\"\nexit 0\n";
    while (s.size() < Groesse)
        s += "# " + QByteArray(77, 'x') + '\n';
    return s;
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        altesLog_ = DatenOrdnerLokal;
        DatenOrdnerLokal = log.path();
        ASSERT_TRUE(server.Starten());
        ort.ProgrammOrdner = prog.path();
        ort.Server = server.Basis();
        ort.Vertrauen = {server.Zertifikat, server.Schluessel.publicKey};
    }
    void TearDown() override { DatenOrdnerLokal = altesLog_; }

    QString Lokal(const QString& Name) const { return prog.filePath(Name); }

    // The main program of the folder, executable, with the given date.
    void ProgrammAnlegen(const QByteArray& Inhalt, const QDateTime& Zeit) const
    {
        Schreiben(Lokal("Korvantis"), Inhalt, Zeit);
        ASSERT_TRUE(QFile::setPermissions(Lokal("Korvantis"), QFile::permissions(Lokal("Korvantis")) | QFile::ExeOwner));
    }
    // The information file as the main program writes it: two empty lines, the shop, the version.
    void InfoDatei(const QByteArray& Version) const
    {
        Schreiben(Lokal("KorvVersMan"), "\r\n\r\nRadwerk Test\r\n" + Version + "\r\n");
    }
    // The version file on the server, its sums of the server's files named, signed.
    void VersionAufServer(const QByteArray& Version, const QStringList& Dateien) const
    {
        QByteArray Text = Version + "\n";
        for (const QString& d : Dateien)
            Text += Sha(*Inhalt(server.Pfad(d))) + "  " + d.toUtf8() + "\n";
        server.VersionSigniert(Text);
    }

    // Runs the version manager's window until its run is over; what the status field showed is
    // kept in `status`.
    std::unique_ptr<TF_Manager> Laufen()
    {
        auto f = std::make_unique<TF_Manager>(ort);
        status.clear();
        QObject::connect(f->E_Status, &QLineEdit::textChanged, [this](const QString& t) { status << t; });
        QSignalSpy fertig(f.get(), &TF_Manager::LaufBeendet);
        f->show();
        EXPECT_TRUE(fertig.wait(60000)) << "der Lauf endet nicht";
        return f;
    }

    // The text the started stub left; none when nothing started within the time.
    std::optional<QByteArray> Gestartet(int Ms = 20000) const
    {
        QElapsedTimer uhr;
        uhr.start();
        while (!QFileInfo::exists(Lokal("gestartet")) && uhr.elapsed() < Ms)
            QThread::msleep(5);
        auto t = Inhalt(Lokal("gestartet"));
        if (t)
            *t = t->trimmed();
        return t;
    }

    // Today's log of the run.
    QString LogText() const { return QString::fromUtf8(Inhalt(LogDateiName()).value_or(QByteArray())); }

    QStringList Texte(const ui::ScriptedDialogs& d) const
    {
        QStringList t;
        for (const auto& q : d.asked())
            t << q.text;
        return t;
    }

    test::TempDir log;
    test::TempDir prog;
    DownloadTestServer server;
    TManagerOrt ort;
    QStringList status;
    QString altesLog_;
};

} // namespace korv::test
