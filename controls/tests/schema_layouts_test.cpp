// Window, grid, string-grid and tool-bar layouts stored in CONFIGUSER and restored on real
// widgets: positions kept on the screen, column order and widths, sort orders that fall back to
// the key, rows per fetch within their bounds, spacers of the tool bar.
#include "database/tests/schema_fixture.h"

#include "core/ProgFuncs.h"
#include "database/settings/EinstellLib.h"
#include "database/settings/Einstellungen.h"
#include "controls/fenster/Layouts.h"
#include "platform/data/Dataset.h"
#include "platform/data/DatasetModel.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolBar>

using namespace korv;

namespace {

// Tests write layout values to CONFIGUSER, either directly or through the WriteUserConfig
// functions, and restore them on newly built widgets. The keys are formed from object names, so a
// second widget with the same name reads what the first one stored.
class Layouts : public korv::test::SchemaTest {
protected:
    void SetUp() override
    {
        SchemaTest::SetUp();
        exec({TabelleErzeugenSQL("CONFIGUSER", "CONFIGUSER"), TabelleErzeugenSQL("FELGEN", "FELGEN")});
        GlobConfRecordsErzeugen();
    }
    void TearDown() override
    {
        // The fetch size test changes User_AnzahlDSproAbruf through EinRecWertSetzen; the records
        // are built again here, before the base class tears down.
        GlobConfRecordsErzeugen();
        SchemaTest::TearDown();
    }

    // Returns "(fehlt)" when nothing can be read, so that a missing value is told apart from a
    // stored empty text.
    QString text(const QString& key)
    {
        QVariant v;
        return LayoutWertLesen(key, v, Tdatentyp::s) ? v.toString() : QStringLiteral("(fehlt)");
    }

    // A grid "DBG_FELGEN" over the query "FDQ_Felgen" with three columns.
    struct Grid {
        // The order of these members matters: they are destroyed in reverse, so the view goes
        // before its model and the model before the dataset it reads from.
        data::Dataset q;
        data::DatasetModel m;
        QTableView v;
        explicit Grid(data::Connection& c)
            : q(&c)
        {
            // Both names end up in keys: the query name in "Sort_FDQ_Felgen", the grid name in
            // "G_DBG_FELGEN". Renaming either breaks the tests that write these keys literally.
            q.setObjectName("FDQ_Felgen");
            q.setSql("SELECT \"FLG_ID\", \"FLG_Hersteller\", \"FLG_Modell\" FROM FELGEN");
            q.open();
            m.setDataset(&q);
            v.setObjectName("DBG_FELGEN");
            v.setModel(&m);
        }
        // Field names in the order shown, with their widths (-1: hidden).
        QString anordnung()
        {
            QString s;
            QHeaderView* h = v.horizontalHeader();
            // p is the position on screen and logicalIndex turns it into the column of the model,
            // which is what fieldAt and sectionSize expect.
            for (int p = 0; p < h->count(); ++p) {
                const int c = h->logicalIndex(p);
                s += m.fieldAt(c)->fieldName() + "=" + QString::number(h->isSectionHidden(c) ? -1 : h->sectionSize(c)) + ";";
            }
            return s;
        }
    };
};

} // namespace

TEST_F(Layouts, FensterPositionUndZusatzwerte)
{
    QWidget f;
    f.setObjectName("F_Kontakte");
    f.setGeometry(100, 120, 640, 480);
    // Each suffix is added to the object name as it stands, blank included. The text goes to
    // CU_Wert_S under "F_Kontakte Zuletzt", the number to CU_Wert_I under "F_Kontakte_Register".
    WriteUserConfig(&f, " Zuletzt", "Kontakte;Aufträge;", "_Register", 3);
    f.setGeometry(110, 130, 650, 490);
    WriteUserConfig(&f, {}, {}, {}, 0); // written again: the rows are updated, not doubled

    // Five rows hold the second geometry and the window state. The two extra rows survive the
    // second call, which passed no suffixes.
    EXPECT_EQ(rows(QStringLiteral("SELECT \"CU_Key\", \"CU_Wert_I\", \"CU_Wert_S\" FROM CONFIGUSER ORDER BY 1")),
              QStringList({"F_Kontakte Zuletzt|NULL|Kontakte;Aufträge;", "F_Kontakte_Register|3|NULL",
                           "F_Kontakte_height|490|NULL", "F_Kontakte_left|110|NULL", "F_Kontakte_top|130|NULL",
                           "F_Kontakte_width|650|NULL", "F_Kontakte_windowstate|0|NULL"}));
    EXPECT_EQ(rows("SELECT DISTINCT \"CU_User\", \"CU_Computer\" FROM CONFIGUSER"),
              QStringList({EinstellungsBenutzer() + "|" + EinstellungsComputer()}));

    QWidget g;
    g.setObjectName("F_Kontakte");
    auto* seiten = new QTabWidget(&g);
    seiten->addTab(new QWidget, "a");
    seiten->addTab(new QWidget, "b");
    // Page 1 is selected beforehand so that the expected page 0 proves that reading changed it.
    seiten->setCurrentIndex(1);
    EXPECT_TRUE(ReadUserConfig(&g));
    EXPECT_EQ(g.geometry(), QRect(110, 130, 650, 490));
    EXPECT_EQ(seiten->currentIndex(), 0);

    // Another name given by the caller (a report preview) keeps its own rows.
    WriteUserConfig(&f, {}, {}, {}, 0, "Vorschau_Auftrag");
    QVariant top;
    ASSERT_TRUE(LayoutWertLesen("Vorschau_Auftrag_top", top, Tdatentyp::i));
    EXPECT_EQ(top.toInt(), 130);
}

TEST_F(Layouts, FensterBleibtAufDemBildschirm)
{
    const QRect arbeit = QGuiApplication::primaryScreen()->availableGeometry();
    // The expected position holds for a single screen only; with a second one to the left, -1600
    // could be a visible place.
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    LayoutWertSchreiben("F_Weit_top", 5000, Tdatentyp::i);
    LayoutWertSchreiben("F_Weit_left", -1600, Tdatentyp::i);
    LayoutWertSchreiben("F_Weit_height", 300, Tdatentyp::i);
    LayoutWertSchreiben("F_Weit_windowstate", 2, Tdatentyp::i);
    QWidget f;
    f.setObjectName("F_Weit");
    f.resize(400, 100);
    ReadUserConfig(&f);
    // The top is limited so that 20 pixels remain in view: with a working area 600 high, 5000
    // becomes 580.
    EXPECT_EQ(f.geometry().top(), arbeit.height() - 20);
    EXPECT_EQ(f.geometry().left(), 0);
    EXPECT_EQ(f.geometry().height(), 300);
    EXPECT_EQ(f.geometry().width(), 400); // no stored width: unchanged
    // windowState is a set of flags, so the stored 2 is checked by testing the maximized bit.
    EXPECT_TRUE(f.windowState() & Qt::WindowMaximized);
}

TEST_F(Layouts, GridSpaltenReihenfolgeUndBreiten)
{
    struct Fall {
        QString gespeichert;
        QString erwartet;
    };
    // In the second case FLG_Modell is the third item and therefore goes to position 2, where it
    // already was, so the order does not change. In the third case the item without "=" uses up no
    // position and FLG_Modell moves to the front. A width of 0 is reported as 0, not -1, because
    // the column is not flagged as hidden.
    const Fall faelle[] = {
        // Shown first with its width, the key hidden by width 0, the wide column narrowed to 300.
        {"FLG_Modell=120;FLG_ID=0;FLG_Hersteller=500;", "FLG_Modell=120;FLG_ID=0;FLG_Hersteller=300;"},
        // The last item without ";" is lost; an unknown field and an unreadable width use up
        // their positions; -1 keeps the width. A column without a stored width is made wide
        // enough for its whole title ("%1": a long title is wider than 100).
        {"FLG_Gibts=50;FLG_Hersteller=x;FLG_Modell=-1;FLG_ID=70", "FLG_ID=100;FLG_Hersteller=%1;FLG_Modell=100;"},
        {"ohne Gleichheitszeichen;FLG_Modell=80;", "FLG_Modell=80;FLG_ID=100;FLG_Hersteller=%1;"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.gespeichert.toStdString());
        Grid g(conn());
        g.v.horizontalHeader()->setDefaultSectionSize(100);
        // With every column at 100, a width that was not applied can be recognised in the result.
        for (int i = 0; i < 3; ++i)
            g.v.horizontalHeader()->resizeSection(i, 100);
        g.m.fieldAt(1)->setDisplayLabel(QStringLiteral("Hersteller des Laufrads"));
        // Measured after the label is set, since the hint depends on the title. It varies with the
        // font, which is why the expected texts carry "%1" instead of a number.
        const int Titelbreite = g.v.horizontalHeader()->sectionSizeHint(1);
        ASSERT_GT(Titelbreite, 100);
        LayoutWertSchreiben("G_DBG_FELGEN", c.gespeichert, Tdatentyp::s);
        ReadUserConfig_DBGrid(&g.v);
        EXPECT_EQ(g.anordnung(), c.erwartet.contains(QStringLiteral("%1")) ? c.erwartet.arg(Titelbreite) : c.erwartet);
    }

    // Written back in the order shown; a hidden column is written with -1.
    Grid g(conn());
    // moveSection takes screen positions, while the next two calls take model columns: column 2 is
    // FLG_Modell, now shown first, and column 0 is FLG_ID.
    g.v.horizontalHeader()->moveSection(2, 0);
    g.v.horizontalHeader()->resizeSection(2, 77);
    g.v.horizontalHeader()->setSectionHidden(0, true);
    WriteUserConfig_DBGrid(&g.v);
    EXPECT_EQ(text("G_DBG_FELGEN"), QStringLiteral("FLG_Modell=77;FLG_ID=-1;FLG_Hersteller=%1;")
                                        .arg(g.v.horizontalHeader()->sectionSize(1)));
    // A name given by the caller replaces the grid's own in the key, which becomes "G_Suche_" plus
    // that name.
    WriteUserConfig_DBGrid(&g.v, "Felgenwahl");
    EXPECT_TRUE(text("G_Suche_Felgenwahl").startsWith("FLG_Modell=77;"));
}

TEST_F(Layouts, SortierungUndZeilenProAbruf)
{
    // auf lists all sort fields in order, ab those among them that sort descending. Both are
    // separated by semicolons.
    struct Fall {
        QString auf, ab;
        QString erwartetAuf, erwartetAb;
    };
    // One bad entry discards the whole order, not just the field concerned: in the second case
    // FLG_Hersteller exists, yet the result is the key alone with no descending field.
    const Fall faelle[] = {
        {"FLG_Hersteller;FLG_Modell", "FLG_Modell", "FLG_Hersteller;FLG_Modell", "FLG_Modell"},
        {"FLG_Hersteller;FLG_Gibtsnicht", "FLG_Hersteller", "FLG_ID", ""},         // unknown field
        {"FLG_ID;FLG_Hersteller;FLG_Modell;FLG_Nennmass", "", "FLG_ID", ""},        // four fields
        {"", "FLG_Modell", "FLG_ID", ""},                                           // only descending
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.auf.toStdString());
        Grid g(conn());
        LayoutWertSchreiben("Sort_FDQ_Felgen", c.auf, Tdatentyp::s);
        LayoutWertSchreiben("Sort_Desc_FDQ_Felgen", c.ab, Tdatentyp::s);
        // With this flag the same order must also appear as the index "Standard", while "Aktuell"
        // stays the active one.
        LayoutWertSchreiben("SortStandard_FDQ_Felgen", true, Tdatentyp::b);
        ReadUserConfig_DBGrid(&g.v);
        const data::DatasetIndex* a = g.q.findIndex("Aktuell");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->fields, c.erwartetAuf);
        EXPECT_EQ(a->descFields, c.erwartetAb);
        EXPECT_EQ(g.q.indexName(), QStringLiteral("Aktuell"));
        const data::DatasetIndex* s = g.q.findIndex("Standard");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->fields, c.erwartetAuf);
    }

    // The standard order is written back with its flag.
    {
        Grid g(conn());
        // The last case above stored an empty Sort_FDQ_Felgen, so the FLG_Modell read below comes
        // from this index.
        g.q.addIndex({"Standard", "FLG_Modell", "FLG_Modell"});
        WriteUserConfig_DBGrid(&g.v);
        EXPECT_EQ(text("Sort_FDQ_Felgen"), QStringLiteral("FLG_Modell"));
        EXPECT_EQ(text("Sort_Desc_FDQ_Felgen"), QStringLiteral("FLG_Modell"));
    }

    // A missing or empty setting gives 60 rows. Other values are held between 10 and 1000: 5 is
    // raised to 10, 250 stays and 5000 is cut to 1000.
    const struct {
        const char* wert;
        int bloecke;
    } abrufe[] = {{nullptr, 60}, {"", 60}, {"5", 10}, {"250", 250}, {"5000", 1000}};
    for (const auto& a : abrufe) {
        // A null pointer becomes an invalid QVariant, which keeps "no value" distinct from an
        // empty text.
        EinRecWertSetzen(BereichAktuellerBenutzer, "User_AnzahlDSproAbruf", a.wert ? QVariant(QString(a.wert)) : QVariant());
        Grid g(conn());
        ReadUserConfig_DBGrid(&g.v);
        EXPECT_EQ(g.q.fetchBlockSize(), a.bloecke) << (a.wert ? a.wert : "(fehlt)");
    }
}

TEST_F(Layouts, StringGridBreitenUndLangeWerte)
{
    QTableWidget sg(2, 4);
    sg.setObjectName("SG_PrioFarben");
    sg.horizontalHeader()->setDefaultSectionSize(64);
    // The key is "SG_" plus the object name, hence the doubled prefix. The 0 and the empty item
    // both fall back to the default width 64, and the fifth value has no column and is ignored.
    LayoutWertSchreiben("SG_SG_PrioFarben", "50;0;;80;99;", Tdatentyp::s);
    for (int c = 0; c < 4; ++c)
        sg.setColumnWidth(c, 10);
    ReadUserConfig_StringGrid(&sg);
    EXPECT_EQ(sg.columnWidth(0), 50);
    EXPECT_EQ(sg.columnWidth(1), 64);
    EXPECT_EQ(sg.columnWidth(2), 64);
    EXPECT_EQ(sg.columnWidth(3), 80);
    WriteUserConfig_StringGrid(&sg);
    EXPECT_EQ(text("SG_SG_PrioFarben"), QStringLiteral("50;64;64;80;"));

    EXPECT_EQ(LayoutTextKuerzen(QString(800, 'a')).size(), 800);
    // The limit is 800 characters, but a longer text is cut to 799, not to 800.
    EXPECT_EQ(LayoutTextKuerzen(QString(801, 'a')).size(), 799);
}

TEST_F(Layouts, WerkzeugleisteMitAbstandhaltern)
{
    // The button texts are compared with the program function records, so these must exist before
    // a bar is read.
    ProgFuncRecordsErzeugen();
    QWidget rahmen;
    rahmen.setObjectName("Frahmen");
    auto* leiste = new QToolBar(&rahmen);
    // The property "tag" identifies a button in the stored layout. Separators get none here; they
    // are written as -1, -2 in the order they occur.
    auto knopf = [&](QToolBar* l, int tag) {
        QAction* a = l->addAction(QString::number(tag));
        a->setProperty("tag", tag);
    };
    knopf(leiste, 12);
    leiste->addSeparator();
    knopf(leiste, 31);
    leiste->addSeparator();
    rahmen.show();
    WriteUserConfig_ToolBar(leiste, &rahmen);
    const QString wert = text("T_Frahmen");
    QStringList tags;
    // Only the tag before "=" is compared; the value behind it is left open.
    for (const QString& e : wert.split(';', Qt::SkipEmptyParts))
        tags << e.section('=', 0, 0);
    EXPECT_EQ(tags, QStringList({"12", "-1", "31", "-2"})) << wert.toStdString();

    // Read into an empty bar: the buttons in the stored order; a stored tag already there and
    // unreadable items are skipped.
    LayoutWertSchreiben("T_Frahmen", wert + "x=5;7=abc;31=0;", Tdatentyp::s);
    // The key comes from the frame, not from the bar, so a second bar in the same frame reads the
    // layout of the first.
    auto* neu = new QToolBar(&rahmen);
    ReadUserConfig_ToolBar(neu, &rahmen);
    QList<int> gelesen;
    for (QAction* a : neu->actions())
        gelesen << a->property("tag").toInt();
    EXPECT_EQ(gelesen, QList<int>({12, -1, 31, -2}));
    QString kapitel, thema, ballhint;
    ProgFunc_ZuBildindex(12, kapitel, thema, ballhint);
    EXPECT_EQ(neu->actions()[0]->text(), thema) << "the topic alone, not chapter|topic";
    EXPECT_TRUE(neu->actions()[0]->isEnabled());
    // A spacer is restored as a disabled action without text, so it takes up room but cannot be
    // triggered.
    EXPECT_FALSE(neu->actions()[1]->isEnabled());
    EXPECT_TRUE(neu->actions()[1]->text().isEmpty());
}
