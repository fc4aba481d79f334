// The working-time planning's list reports on a real database's company block: every row in
// order, the sums with the wage per hour of the sums, "Seite x von y" on every page, and the
// employee in each row for several employees, once in the page header for one.
#include "database/queries/Arbeitszeitreport.h"
#include "database/tests/belegdruck_fixture.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class ArbeitszeitReportTest : public BelegdruckTest {
protected:
    // 90 rows of two hours at 15,00: enough for more than one page.
    static QList<TArbeitszeitReportZeile> Zeilen(bool ZweiMitarbeiter)
    {
        QList<TArbeitszeitReportZeile> l;
        for (int i = 1; i <= 90; ++i) {
            const bool Zweiter = ZweiMitarbeiter && i % 2 == 0;
            l << TArbeitszeitReportZeile{Zweiter ? u"Tom"_s : u"Eva"_s, Zweiter ? u"Evers"_s : u"Kranz"_s,
                                         u"Mo %1.03.2026"_s.arg(i % 28 + 1, 2, 10, QChar(u'0')), u"08:00"_s,
                                         u"Mo %1.03.2026"_s.arg(i % 28 + 1, 2, 10, QChar(u'0')), u"10:00"_s,
                                         30, 2, 120, 15, i == 1 ? u"1,00h x 12,00\r\n1,00h x 18,00"_s : QString()};
        }
        return l;
    }
};

TEST_F(ArbeitszeitReportTest, SeitenZeilenUndSummen)
{
    for (const bool EinMitarbeiter : {false, true}) {
        SCOPED_TRACE(EinMitarbeiter);
        TArbeitszeitReport r;
        r.Vorbereiten(Zeilen(!EinMitarbeiter), EinMitarbeiter, TSuchFilter{});
        report::ReportRenderer Renderer(r.Report());
        const int Seiten = Renderer.prepare();
        ASSERT_GE(Seiten, 2);
        const QString Text = ReportText(r.Report());
        const QStringList Seitentexte = Text.split(u'\f');
        ASSERT_EQ(Seitentexte.size(), Seiten);
        for (int s = 1; s <= Seiten; ++s) {
            EXPECT_TRUE(Seitentexte[s - 1].contains(u"Seite %1 von %2"_s.arg(s).arg(Seiten)))
                << Seitentexte[s - 1].toStdString();
            EXPECT_TRUE(Seitentexte[s - 1].contains(u"Druckzeitpunkt:"_s));
            EXPECT_TRUE(Seitentexte[s - 1].contains(u"Lohn h Minuten Lohn/h Berechnung"_s));
            EXPECT_EQ(Seitentexte[s - 1].count(u"Eva Kranz"_s) == 1, EinMitarbeiter);
        }
        EXPECT_EQ(Text.count(u"Arbeitszeit und Lohn"_s), 1);
        EXPECT_TRUE(Text.contains(u"Filter:"_s));
        EXPECT_EQ(Text.count(u"08:00 - Mo"_s), 90);
        EXPECT_TRUE(Text.contains(u"30,00 2,00 120 15,00 1,00h x 12,00"_s)) << Text.toStdString();
        EXPECT_TRUE(Text.contains(u"Summen: 2.700,00 180,00 10800 15,00"_s) || Text.contains(u"Summen: 2700,00 180,00 10800 15,00"_s))
            << Text.toStdString();
        EXPECT_EQ(Text.contains(u"Tom Evers"_s), !EinMitarbeiter);
    }
}

} // namespace
} // namespace korv::test
