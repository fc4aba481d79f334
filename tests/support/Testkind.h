// The start-up of the helper programs that tests run as processes of their own (several
// workstations at once, a process killed at a chosen step): each names its kinds of work, reads
// the kind from its first argument and answers on stdout line by line.
//
//   int main(int argc, char** argv)
//   {
//       return korv::test::KindStarten(argc, argv, {{u"kontakte"_s, Kontakte}});
//   }
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace korv::test {

// One kind of work: its arguments (those after the kind), its exit code (2: arguments wrong).
using TKindArbeit = std::function<int(const QStringList&)>;

// Starts the Qt application on the offscreen platform (unless another is set), the engine's ICU
// search limited, and runs the work the first argument names. Exit code 2 for no or an unknown
// kind; an exception is answered "FEHLER <text>" and exit code 1.
int KindStarten(int argc, char** argv, const QHash<QString, TKindArbeit>& Arten);

// Writes one line of the answer and flushes it, so the test reads it while the process works on.
void KindAusgeben(const QString& Zeile);

// Answers each message as one line "MELDUNG <text>", its line breaks made spaces.
void KindMeldungenAusgeben(const QStringList& Meldungen);

// Waits for a line on stdin: the test's sign to start, after the process said "BEREIT".
void KindAufStartWarten();

} // namespace korv::test
