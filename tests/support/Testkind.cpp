/*
 * Runs one kind of work per process: KindStarten looks up the first argument in the caller's
 * table, and the work answers line by line on stdout through the functions below.
 */
#include "tests/support/Testkind.h"

#include "platform/data/IcuSearch.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace korv::test {

int KindStarten(int argc, char** argv, const QHash<QString, TKindArbeit>& Arten)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    data::limitIcuSearch();
    QApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    if (a.isEmpty())
        return 2;
    // takeFirst also takes the kind out of a, so the work gets just its own arguments.
    const auto Arbeit = Arten.constFind(a.takeFirst());
    if (Arbeit == Arten.cend())
        return 2;
    try {
        return (*Arbeit)(a);
    } catch (const std::exception& e) {
        KindAusgeben(QStringLiteral("FEHLER ") + QString::fromUtf8(e.what()));
        return 1;
    }
}

void KindAusgeben(const QString& Zeile)
{
    std::fputs((Zeile + QLatin1Char('\n')).toUtf8().constData(), stdout);
    // Into a pipe stdout is buffered in blocks; without the flush a waiting test would not see the
    // line.
    std::fflush(stdout);
}

void KindMeldungenAusgeben(const QStringList& Meldungen)
{
    // The text "a\r\nb" is answered as "MELDUNG a b".
    for (const QString& m : Meldungen)
        KindAusgeben(QStringLiteral("MELDUNG ") + QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}

void KindAufStartWarten()
{
    KindAusgeben(QStringLiteral("BEREIT"));
    std::string Zeile;
    std::getline(std::cin, Zeile);
}

} // namespace korv::test
