/*
 * Runs several processes side by side and brings them to a common start through their standard
 * input and output. The calls go Starten for each, then AlleBereit, Los and Beenden. Prozesse_ and
 * Reste_ share their indexes, so output read too early in AlleBereit is kept for the right process
 * until Beenden.
 */
#include "tests/support/Arbeitsplaetze.h"

#include <gtest/gtest.h>

namespace korv::test {

void Arbeitsplaetze::Starten(const QString& Programm, const QStringList& Argumente)
{
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start(Programm, Argumente);
    Prozesse_.push_back(std::move(p));
    Reste_.emplace_back();
}

bool Arbeitsplaetze::AlleBereit(int WartenMs)
{
    for (size_t i = 0; i < Prozesse_.size(); ++i) {
        QProcess* p = Prozesse_[i].get();
        if (!p->waitForStarted(30000)) {
            ADD_FAILURE() << "nicht gestartet: " << p->program().toStdString();
            return false;
        }
        QByteArray Ausgabe;
        // Output may come in pieces. WartenMs limits the silence before each piece, not the whole
        // wait.
        while (!Ausgabe.contains("BEREIT\n") && p->state() == QProcess::Running && p->waitForReadyRead(WartenMs))
            Ausgabe += p->readAllStandardOutput();
        Ausgabe += p->readAllStandardOutput();
        if (!Ausgabe.contains("BEREIT\n")) {
            ADD_FAILURE() << "nicht bereit: " << Ausgabe.toStdString();
            return false;
        }
        // The 7 is the length of "BEREIT\n": from "BEREIT\nA\n" the rest "A\n" is kept.
        Reste_[i] = Ausgabe.mid(Ausgabe.indexOf("BEREIT\n") + 7);
    }
    return true;
}

void Arbeitsplaetze::Los()
{
    for (auto& p : Prozesse_)
        p->write("los\n");
    for (auto& p : Prozesse_)
        p->waitForBytesWritten(10000);
}

QList<QStringList> Arbeitsplaetze::Beenden(int WartenMs)
{
    QList<QStringList> Antworten;
    for (size_t i = 0; i < Prozesse_.size(); ++i) {
        QProcess* p = Prozesse_[i].get();
        EXPECT_TRUE(p->waitForFinished(WartenMs)) << p->program().toStdString();
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        // Joined as bytes before decoding, so a line or character split between two reads is whole
        // again.
        const QByteArray Ausgabe = Reste_[i] + p->readAllStandardOutput();
        QStringList Zeilen;
        for (const QString& z : QString::fromUtf8(Ausgabe).split(QLatin1Char('\n')))
            if (!z.isEmpty())
                Zeilen << z;
        Antworten << Zeilen;
    }
    return Antworten;
}

} // namespace korv::test
