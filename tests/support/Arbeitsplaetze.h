// Several workstations of a test as processes of their own (the helper programs of Testkind.h),
// made to meet: each started and waited for until it said "BEREIT", then all told to go on at
// once, and their answers collected.
//
//   test::Arbeitsplaetze P;
//   for (int i = 0; i < 2; ++i)
//       P.Starten(KORV_TESTKIND, {u"rechnungen"_s, ...});
//   ASSERT_TRUE(P.AlleBereit());
//   P.Los();
//   const QList<QStringList> Antworten = P.Beenden();
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace korv::test {

class Arbeitsplaetze {
public:
    // One more workstation: the program with its arguments; its errors go to the test's.
    void Starten(const QString& Programm, const QStringList& Argumente);
    // Waits until each has said "BEREIT"; false, with what it said instead as a test failure, when
    // one ended or fell silent before.
    bool AlleBereit(int WartenMs = 60000);
    // Tells all to go on: the line is written out to each before any is waited for, since a
    // process's input otherwise stays in its buffer until that process is waited for.
    void Los();
    // Waits until each has ended (a failure for one that did not, or not with exit code 0) and
    // gives the lines each answered after "BEREIT", in the order they were started.
    QList<QStringList> Beenden(int WartenMs = 240000);

private:
    std::vector<std::unique_ptr<QProcess>> Prozesse_;
    // What each answered after "BEREIT" while it was waited for.
    std::vector<QByteArray> Reste_;
};

} // namespace korv::test
