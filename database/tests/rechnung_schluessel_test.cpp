// Invoice numbers of concurrent saves: two workstations saving 200 new debtor invoices each at
// the same moment over the server, through the engine's save of a new record, get no refusal,
// no invoice number twice, and own invoice numbers drawn in the save that follow each other.
#include "core/Datenfelder.h"
#include "database/tests/query_rows.h"
#include "database/tests/sql_testschema.h"
#include "tests/support/Arbeitsplaetze.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

TEST(RechnungSchluessel, ZweiArbeitsplaetzeSpeichernOhneAblehnungUndOhneDoppelteNummer)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    FeldRecordsErzeugen();
    TestDatabase db(TestDatabase::Mode::Server);
    TabellenAnlegen(db, {u"DEBRECHHEAD"_s, u"CONFIGLASTCHANGE"_s});
    // An invoice an older program numbered "largest + 1".
    db.exec(u"INSERT INTO DEBRECHHEAD (\"DRH_ID\", \"DRH_Zustand\", \"DRH_Rechnungsdatum\") VALUES (41, 'angelegt', 46000)"_s);

    constexpr int JePlatz = 200;
    Arbeitsplaetze P;
    for (int i = 0; i < 2; ++i)
        P.Starten(QStringLiteral(KORV_TESTKIND), {u"rechnungen"_s, db.params().database, db.params().password,
                                                  QString::number(JePlatz), u"Platz%1"_s.arg(i)});
    // Both ready before the first save, then both start at once.
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    int Gespeichert = 0;
    QStringList Meldungen;
    for (const QStringList& Antworten : P.Beenden())
        for (const QString& z : Antworten) {
            if (z.startsWith(u"GESPEICHERT "_s))
                Gespeichert += z.mid(12).toInt();
            else
                Meldungen << z;
        }
    EXPECT_EQ(Gespeichert, 2 * JePlatz);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join(u'\n').toStdString();
    EXPECT_EQ(queryRows(db.connection(),
                        u"SELECT COUNT(*), COUNT(DISTINCT \"DRH_ID\"), COUNT(DISTINCT \"DRH_EigeneRgNr\"), "
                        u"COUNT(DISTINCT \"DRH_Kunde_Name2\"), MIN(\"DRH_ID\") FROM DEBRECHHEAD"_s),
              QStringList{u"%1|%1|%2|%2|41"_s.arg(2 * JePlatz + 1).arg(2 * JePlatz)});
    // Every new invoice is numbered beyond the old one.
    EXPECT_EQ(queryRows(db.connection(), u"SELECT COUNT(*) FROM DEBRECHHEAD WHERE \"DRH_ID\" > 41"_s),
              QStringList{QString::number(2 * JePlatz)});
    // The own numbers, drawn as each invoice was saved, follow each other from the year's first.
    const QString Jahr = QString::number(QDate::currentDate().year()) + u"-"_s;
    QList<int> Nummern;
    for (const QString& n : queryRows(db.connection(), u"SELECT \"DRH_EigeneRgNr\" FROM DEBRECHHEAD WHERE \"DRH_ID\" > 41"_s)) {
        EXPECT_TRUE(n.startsWith(Jahr)) << n.toStdString();
        Nummern << n.mid(Jahr.size()).toInt();
    }
    std::sort(Nummern.begin(), Nummern.end());
    QList<int> Erwartet;
    for (int n = 1; n <= 2 * JePlatz; ++n)
        Erwartet << n;
    EXPECT_EQ(Nummern, Erwartet);
}

} // namespace
} // namespace korv::test
