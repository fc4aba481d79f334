// Row clicks of a data grid: the guard against repeated clicks (with a clock of the test's own),
// one click after the wheel has stopped, a click after the arrow keys, the block while a new
// record is entered; and the column layout kept per user and workstation.
#include "core/Programmwerte.h"
#include "core/Programm.h"
#include "controls/business/ZuweisungControls.h"
#include "controls/FensterDienste.h"
#include "core/ShellDienste.h"
#include "database/business/Zeitraeume.h"
#include "controls/binding/FensterZustand.h"
#include "controls/GridListen.h"
#include "database/settings/Zustandsfarben.h"
#include "database/tests/query_rows.h"
#include "shell/tests/dbgrid_fixture.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTimer>
#include <QWheelEvent>

using namespace korv;
using namespace korv::test;

namespace {

constexpr double Sekunde = 1.0 / 86400.0;

// The window's cell-click handler as every data window writes it: it asks the guard first.
struct KlickHandler {
    QList<int> Gezaehlt; // rows whose click counted
    QWidget* Seite = nullptr;
    bool ImmerKlicken = false;
    void verbinden(TDBGrid_plus& g)
    {
        QObject::connect(&g, &TDBGrid_plus::ZellKlick, [this, &g](int) {
            if (!g.CellClickUnnoetig(Seite, ImmerKlicken))
                Gezaehlt << g.FDQ()->recNo();
        });
    }
};

void Rad(TDBGrid_plus& g, int Schritte)
{
    const QPoint p = g.viewport()->rect().center();
    QWheelEvent e(p, g.viewport()->mapToGlobal(p), QPoint(), QPoint(0, -120 * Schritte), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(g.viewport(), &e);
}

} // namespace

TEST_F(DBGridTest, KlickWaechterMitUhr)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    double Jetzt = 46000.5;
    g.SetUhr([&Jetzt] { return Jetzt; });
    KlickHandler h;
    h.verbinden(g);
    const struct {
        const char* fall;
        double sekundenSpaeter;
        int zeile;
        bool immer;
        bool durchlauf;
        bool verhindern;
        bool zaehlt;
    } faelle[] = {
        {"erster Klick", 0, 5, false, false, false, true},
        {"gleiche Zeile nach 1,9 s", 1.9, 5, false, false, false, false},
        {"gleiche Zeile 2,05 s nach dem letzten", 2.05, 5, false, false, false, true},
        {"gleiche Zeile, ImmerKlicken", 0.1, 5, true, false, false, true},
        {"andere Zeile sofort", 0.1, 6, false, false, false, true},
        {"Zeilendurchlauf", 3, 7, false, true, false, false},
        {"Durchlauf, ImmerKlicken", 0.1, 8, true, true, false, true},
        {"CellclickVerhindern", 3, 9, false, false, true, false},
        {"danach dieselbe Zeile nach 2,5 s", 2.5, 9, false, false, false, true},
    };
    int Erwartet = 0;
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.fall);
        Jetzt += c.sekundenSpaeter * Sekunde;
        h.ImmerKlicken = c.immer;
        Programm().ZeilenDurchlaufAktiv = c.durchlauf;
        g.Zustand().CellclickVerhindern = c.verhindern;
        ZeileKlicken(g, c.zeile - 1);
        Programm().ZeilenDurchlaufAktiv = false;
        g.Zustand().CellclickVerhindern = false;
        EXPECT_EQ(f->q->recNo(), c.zeile);
        if (c.zaehlt)
            ++Erwartet;
        ASSERT_EQ(h.Gezaehlt.size(), Erwartet);
        if (c.zaehlt) {
            EXPECT_EQ(h.Gezaehlt.last(), c.zeile);
        }
        // Every click is remembered, counted or not.
        EXPECT_EQ(g.Zustand().ZuletztGeklickteZeile, c.zeile);
        EXPECT_DOUBLE_EQ(g.Zustand().ZuletztGeklickteZeit, Jetzt);
    }
    // A hidden grid takes no click.
    Jetzt += 5 * Sekunde;
    g.hide();
    EXPECT_TRUE(g.CellClickUnnoetig(nullptr, false));
    EXPECT_FALSE(g.CellClickUnnoetig(nullptr, true));
}

TEST_F(DBGridTest, KlickNurAufDerSichtbarenSeite)
{
    QTabWidget Seiten;
    auto* Kopf = new QWidget;
    auto* Zeilen = new QWidget;
    Seiten.addTab(Kopf, QStringLiteral("Kopf"));
    Seiten.addTab(Zeilen, QStringLiteral("Zeilen"));
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    double Jetzt = 46000.5;
    g.SetUhr([&Jetzt] { return Jetzt; });
    EXPECT_FALSE(g.CellClickUnnoetig(Kopf, false));
    Jetzt += 3 * Sekunde;
    EXPECT_TRUE(g.CellClickUnnoetig(Zeilen, false));
    Jetzt += 3 * Sekunde;
    // Even a click that must count is ignored from a page that is not shown.
    EXPECT_TRUE(g.CellClickUnnoetig(Zeilen, true));
    Seiten.setCurrentWidget(Zeilen);
    EXPECT_FALSE(g.CellClickUnnoetig(Zeilen, true));
}

TEST_F(DBGridTest, RadKlicktEinmalNachDemLetztenSchritt)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    KlickHandler h;
    h.verbinden(g);
    ZeileKlicken(g, 9);
    ASSERT_EQ(h.Gezaehlt, QList<int>{10});
    QSignalSpy Klicks(&g, &TDBGrid_plus::ZellKlick);
    Rad(g, 1);
    Rad(g, 1);
    Rad(g, 1);
    // Each step moved the row, none clicked it.
    EXPECT_EQ(f->q->recNo(), 13);
    EXPECT_EQ(g.currentIndex().row(), 12);
    EXPECT_EQ(Klicks.count(), 0);
    ASSERT_NE(g.NachScroll_Timer(), nullptr);
    EXPECT_EQ(g.NachScroll_Timer()->interval(), 250);
    EXPECT_TRUE(g.NachScroll_Timer()->isActive());
    ASSERT_TRUE(Klicks.wait(5000));
    EXPECT_EQ(Klicks.count(), 1);
    EXPECT_EQ(Klicks.at(0).at(0).toInt(), 0);
    EXPECT_FALSE(g.NachScroll_Timer()->isActive());
    EXPECT_EQ(h.Gezaehlt, (QList<int>{10, 13}));

    // Back up past the first row: it stops at row 1.
    Rad(g, -20);
    EXPECT_EQ(f->q->recNo(), 1);
    ASSERT_TRUE(Klicks.wait(5000));
    EXPECT_EQ(h.Gezaehlt, (QList<int>{10, 13, 1}));

    // While a new record is entered the guard stays up through the wheel, and the late click is
    // refused by it.
    g.Zustand().DS_NeuAnlegen_ImGang = true;
    g.Zustand().CellclickVerhindern = true;
    Rad(g, 2);
    EXPECT_TRUE(g.Zustand().CellclickVerhindern);
    ASSERT_TRUE(Klicks.wait(5000));
    EXPECT_EQ(h.Gezaehlt, (QList<int>{10, 13, 1}));
}

TEST_F(DBGridTest, PfeiltastenKlickenDieNeueZeile)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    double Jetzt = 46000.5;
    g.SetUhr([&Jetzt] { return Jetzt; });
    KlickHandler h;
    h.verbinden(g);
    QSignalSpy Klicks(&g, &TDBGrid_plus::ZellKlick);
    ZeileKlicken(g, 4);
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Up);
    QTest::keyClick(&g, Qt::Key_Right); // no row change, no click
    EXPECT_EQ(f->q->recNo(), 6);
    ASSERT_EQ(Klicks.count(), 4);
    EXPECT_EQ(Klicks.at(1).at(0).toInt(), -1);
    // Each row differs from the one clicked just before, so every click counts, at the same moment.
    EXPECT_EQ(h.Gezaehlt, (QList<int>{5, 6, 7, 6}));
    // The shared routine that loads the current row clicks through the same signal, first column.
    GridZellKlick(&g);
    ASSERT_EQ(Klicks.count(), 5);
    EXPECT_EQ(Klicks.last().at(0).toInt(), 0);
    EXPECT_EQ(h.Gezaehlt.size(), 4); // same row, same moment: ignored
}

TEST_F(DBGridTest, NeuerDatensatzSperrtZeilenklicks)
{
    auto f = FensterOeffnen();
    TDBGrid_plus& g = *f->g;
    // Reading the layout hooks the row-change check to the grid's query.
    ReadUserConfig_DBGrid(&g);
    KlickHandler h;
    h.verbinden(g);
    ZeileKlicken(g, 2);
    EXPECT_FALSE(g.Zustand().CellclickVerhindern);
    g.Zustand().DS_NeuAnlegen_ImGang = true;
    ZeileKlicken(g, 5);
    EXPECT_TRUE(g.Zustand().CellclickVerhindern);
    EXPECT_EQ(h.Gezaehlt, QList<int>{3});
    // While the query holds an unfinished row, the grid does not move away from it.
    g.Zustand().DS_NeuAnlegen_ImGang = false;
    g.Zustand().CellclickVerhindern = false;
    f->q->edit();
    f->q->fieldByName("KT_Name")->setValue(QStringLiteral("Unfertig"));
    ZeileKlicken(g, 20);
    QTRY_COMPARE(g.currentIndex().row(), 5);
    EXPECT_EQ(f->q->state(), data::Dataset::State::Edit);
    f->q->cancel();
}

// A bulk assignment walks the shown rows: a user's click on a row meanwhile neither loads that
// row nor moves the walk, and afterwards the grid ignores clicks exactly as before the run (a new
// record still being entered keeps its block; otherwise the reloaded current row is clicked).
TEST_F(DBGridTest, SammelzuweisungSperrtZeilenklicks)
{
    struct Fortschritt : FensterDienste {
        std::function<void()> Schritt;
        void FortschrittSchritt(int, const QString&) override
        {
            if (Schritt)
                Schritt();
        }
    } shell;
    ShellDiensteSetzen(&shell);
    for (const bool Vorher : {false, true}) {
        SCOPED_TRACE(Vorher ? "gesperrt" : "frei");
        db().exec(QStringLiteral(R"(UPDATE "KONTAKTE" SET "KT_Adresse1" = NULL)"));
        db().exec(QStringLiteral(R"(UPDATE "KONTAKTE" SET "KT_Adresse1" = 'Hauptstr. 1' WHERE "KT_ID" = 1)"));
        auto f = FensterOeffnen(QStringLiteral(
            R"(SELECT "KT_ID", "KT_Name", "KT_Adresse1" FROM "KONTAKTE" WHERE "KT_ID" <= 5 ORDER BY "KT_ID")"));
        TDBGrid_plus& g = *f->g;
        double Jetzt = 46000.5;
        g.SetUhr([&Jetzt] { return Jetzt += 10 * Sekunde; });
        KlickHandler h;
        h.verbinden(g);
        g.Zustand().CellclickVerhindern = Vorher;
        int Schritte = 0;
        shell.Schritt = [&] {
            ++Schritte;
            EXPECT_TRUE(g.Zustand().CellclickVerhindern);
            const int Zeile = f->q->recNo();
            ZeileKlicken(g, 3);
            QCoreApplication::processEvents();
            EXPECT_EQ(f->q->recNo(), Zeile);
        };
        dialoge->answer(ui::DialogButton::Yes);
        WertAnAlleDatensaetzeZuweisen(&f->w, f->q, true, QStringLiteral("KT_Adresse1"));
        shell.Schritt = nullptr;
        EXPECT_EQ(Schritte, 5);
        EXPECT_EQ(g.Zustand().CellclickVerhindern, Vorher);
        EXPECT_TRUE(g.isEnabled());
        // Only the run's own reload of the first row, and only when clicks counted before.
        EXPECT_EQ(h.Gezaehlt, Vorher ? QList<int>{} : QList<int>{1});
        EXPECT_EQ(queryRows(db().connection(), QStringLiteral(
                      R"(SELECT "KT_Adresse1" FROM "KONTAKTE" WHERE "KT_ID" <= 6 ORDER BY "KT_ID")")),
                  (QStringList{QStringLiteral("Hauptstr. 1"), QStringLiteral("Hauptstr. 1"),
                               QStringLiteral("Hauptstr. 1"), QStringLiteral("Hauptstr. 1"),
                               QStringLiteral("Hauptstr. 1"), QStringLiteral("NULL")}));
        EXPECT_EQ(Meldungen(),
                  (QStringList{QStringLiteral("Möchten Sie die Zuweisung des Wertes \"Hauptstr. 1\" an alle angezeigten "
                                              "Datensätze in der Spalte \"Adresse 1\"\r\n(auch, wenn dort bereits Werte "
                                              "eingetragen sind.)\r\njetzt durchführen?"),
                               QStringLiteral("Bei 1 Datensätzen war der Wert bereits vorhanden.\r\n"
                                              "Bei 4 Datensätzen wurde der neue Wert eingetragen.")}));
        dialoge->clear();
    }
    ShellDiensteSetzen(nullptr);
    db().exec(QStringLiteral(R"(UPDATE "KONTAKTE" SET "KT_Adresse1" = NULL)"));
}

TEST_F(DBGridTest, LetzteSucheLiegtBeimFenster)
{
    auto f = FensterOeffnen();
    EXPECT_TRUE(f->g->LetzteSucheSQL().isEmpty());
    f->g->SetLetzteSucheSQL(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    f->g->SetLetzterDTsuchenOrEdit(46000.25);
    const TDatenfensterZustand* z = DatenfensterZustandVon(&f->w);
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->LetzteSucheSQL, QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    EXPECT_DOUBLE_EQ(z->LetzterDTsuchenOrEdit, 46000.25);
    // A second grid of the same window reads the same values.
    TDBGrid_plus Zweites(&f->w);
    EXPECT_EQ(Zweites.LetzteSucheSQL(), QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
}

TEST_F(DBGridTest, SpaltenlayoutGespeichertUndGelesen)
{
    {
        auto f = FensterOeffnen();
        TDBGrid_plus& g = *f->g;
        g.SpaltenbreiteSetzen(g.ColIndex("KT_Name"), 140);
        g.SpaltenpositionSetzen(g.ColIndex("KT_Ort"), 0);
        g.Spaltenbreite0("KT_PLZ", true);
        WriteUserConfig_DBGrid(&g);
    }
    EXPECT_EQ(Text("G_DBG_Kontakte"), QStringLiteral("KT_Ort=100;KT_ID=100;KT_Name=140;KT_Vorname=100;KT_PLZ=0;"));
    auto Anordnung = [](TDBGrid_plus& g) {
        QStringList t;
        QHeaderView* h = g.horizontalHeader();
        for (int p = 0; p < h->count(); ++p) {
            const int c = h->logicalIndex(p);
            t << g.Modell()->fieldAt(c)->fieldName() + u'=' + QString::number(g.Spaltenbreite(c));
        }
        return t.join(u';');
    };
    {
        auto f = FensterOeffnen();
        ReadUserConfig_DBGrid(f->g);
        EXPECT_EQ(Anordnung(*f->g), QStringLiteral("KT_Ort=100;KT_ID=100;KT_Name=140;KT_Vorname=100;KT_PLZ=0"));
    }
    // A layout of an older version: it knew a column that is gone and not KT_Vorname and
    // KT_EMail, which came later. The gone one is passed over, the new ones are shown.
    LayoutWertSchreiben("G_DBG_Kontakte", QStringLiteral("KT_Telex=60;KT_Name=150;KT_ID=0;KT_Ort=90;"), Tdatentyp::s);
    {
        auto f = FensterOeffnen(QStringLiteral(
            R"(SELECT "KT_ID", "KT_Name", "KT_Vorname", "KT_Ort", "KT_EMail" FROM "KONTAKTE" ORDER BY "KT_ID")"));
        ReadUserConfig_DBGrid(f->g);
        const QString a = Anordnung(*f->g);
        EXPECT_TRUE(a.contains(QStringLiteral("KT_Vorname=100"))) << a.toStdString();
        EXPECT_TRUE(a.contains(QStringLiteral("KT_EMail=100"))) << a.toStdString();
        // The known columns keep their stored order and widths.
        EXPECT_LT(a.indexOf(QStringLiteral("KT_Name=150")), a.indexOf(QStringLiteral("KT_ID=0")));
        EXPECT_LT(a.indexOf(QStringLiteral("KT_ID=0")), a.indexOf(QStringLiteral("KT_Ort=90")));
        EXPECT_FALSE(a.contains(QStringLiteral("KT_Telex")));
        // Written back, the layout holds the columns of today.
        WriteUserConfig_DBGrid(f->g);
        const QString neu = Text("G_DBG_Kontakte");
        EXPECT_FALSE(neu.contains(QStringLiteral("KT_Telex")));
        EXPECT_TRUE(neu.contains(QStringLiteral("KT_EMail=100;")));
    }
}

TEST_F(DBGridTest, ZellfarbenNachPrioritaet)
{
    // A priority rule whose alert has passed for rows due yesterday.
    Zustandsfarben().PrioFarbenListe = {{QStringLiteral("hoch"), false, u'T', 0, 255, 65535}};
    const qint64 Heute = QDate(1899, 12, 30).daysTo(QDate::currentDate());
    const QString Zeile = QStringLiteral(R"(INSERT INTO "TAGESGESCHAEFT" ("TG_ID", "TG_Prio", "TG_ErledigenBis_DT") VALUES (%1, '%2', %3))");
    db().exec(QStringList{Zeile.arg(1).arg(QStringLiteral("hoch")).arg(Heute - 1),
                          Zeile.arg(2).arg(QStringLiteral("niedrig")).arg(Heute - 1),
                          Zeile.arg(3).arg(QStringLiteral("hoch")).arg(Heute + 30)});
    auto f = FensterOeffnen(QStringLiteral(
        R"(SELECT "TG_ID", "TG_Prio", "TG_ErledigenBis_DT" FROM "TAGESGESCHAEFT" ORDER BY "TG_ID")"));
    TDBGrid_plus& g = *f->g;
    g.ZustandsfarbenVerwenden(TFarbListe::Tagesgeschaeft, 0);
    ZeileKlicken(g, 2);
    QSignalSpy Bewegt(f->q, &data::Dataset::afterScroll);
    int s = 0, h = 0;
    ASSERT_TRUE(g.ZellfarbeErmitteln(0, 1, s, h));
    EXPECT_EQ(s, 255);
    EXPECT_EQ(h, 65535);
    EXPECT_FALSE(g.ZellfarbeErmitteln(1, 1, s, h));
    EXPECT_FALSE(g.ZellfarbeErmitteln(2, 1, s, h));
    // The painted rows are read without moving the query for its listeners.
    EXPECT_EQ(f->q->recNo(), 3);
    EXPECT_EQ(Bewegt.count(), 0);
    // Drawn so: the first row's cell shows the rule's background.
    const QImage Bild = g.viewport()->grab().toImage();
    const QRect r = g.visualRect(g.model()->index(0, 1));
    EXPECT_EQ(QColor(Bild.pixel(r.left() + 2, r.bottom() - 2)), FarbeAlsQColor(65535));
    Zustandsfarben().PrioFarbenListe.clear();
    db().exec(QStringLiteral(R"(DELETE FROM "TAGESGESCHAEFT")"));
}
