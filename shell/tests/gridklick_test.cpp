// The grid click of a data window clicked as its user clicks: the row in the controls, the other
// grids following a head row, a line row selecting its head (among the shown heads or queried
// anew), the guard against the clicks the program causes itself; and the head table told from the
// dictionary's keys.
#include "shell/tests/tastatur_fixture.h"

#include "database/datenfenster/Nachbartabellen.h"
#include "database/sql/SQLeditor.h"
#include "shell/datenfenster/GridKlick.h"

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

class GridKlickTest : public TastenfensterTest {
protected:
    // The grid's query set by hand, as a search would leave it.
    static void AbfrageSetzen(TDBGrid_plus* g, const QString& Tabelle, const QString& Feld, int Wert,
                              const QString& Sortierung)
    {
        TSQL_Select s;
        s.AddTable(Tabelle);
        s.AddWhere(Feld, Wert, u"="_s);
        s.AddSort(Sortierung);
        s.SQLausgeben(g->FDQ());
        g->FDQ()->close();
        g->FDQ()->open();
    }
};

TEST_F(GridKlickTest, KopfklickZeigtZeileUndDieZeilengridsFolgen)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    EXPECT_EQ(f->E_Name->text(), u"Meier"_s);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 2);
    EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), 1);
    // The line list's first row is shown in its controls.
    EXPECT_EQ(f->E_Kurztext->text(), Wert(f->DBG_Dialog, "DLG_Kurztext").toString());
    EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), 1);
    EXPECT_EQ(f->E_KTA_Text1->text(), u"Rückruf"_s);

    ZeileKlicken(f->DBG_Kontakte, 1);
    EXPECT_EQ(f->E_Name->text(), u"Schulz"_s);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 1);
    EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), 2);
    EXPECT_EQ(f->E_Kurztext->text(), u"Besuch"_s);
    // No follow-up for this contact: the list and its controls are empty.
    EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), 0);
    EXPECT_EQ(f->E_KTA_Text1->text(), QString());
    // A contact without any line: both line lists empty.
    ZeileKlicken(f->DBG_Kontakte, 5);
    EXPECT_EQ(Zeilen(f->DBG_Dialog), 0);
    EXPECT_EQ(f->E_Kurztext->text(), QString());
    EXPECT_EQ(Meldungen(), QStringList());
}

TEST_F(GridKlickTest, ZeilenklickWaehltDenAngezeigtenKopf)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 1); // Schulz
    const int kopfZeilen = Zeilen(f->DBG_Kontakte);
    ASSERT_GT(kopfZeilen, 2);
    // The lines of Meier in the line list while Schulz is the head shown.
    AbfrageSetzen(f->DBG_Dialog, u"DIALOG"_s, u"DLG_Kontakt_ID"_s, 1, u"DLG_Zeile"_s);
    f->PC->setCurrentWidget(f->TS_Dialog);
    ZeileKlicken(f->DBG_Dialog, 1);
    EXPECT_EQ(f->E_Kurztext->text(), u"Brief"_s);
    // The head is found among the shown heads: the list stays, its row moves to Meier.
    EXPECT_EQ(Zeilen(f->DBG_Kontakte), kopfZeilen);
    EXPECT_EQ(Wert(f->DBG_Kontakte, "KT_ID").toInt(), 1);
    EXPECT_EQ(f->DBG_Kontakte->currentIndex().row(), 0);
    EXPECT_EQ(f->E_Name->text(), u"Meier"_s);
    // The other line list follows the head.
    EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), 1);
    EXPECT_EQ(f->E_KTA_Text1->text(), u"Rückruf"_s);
}

TEST_F(GridKlickTest, ZeilenklickOhneAngezeigtenKopfFragtDenKopfAb)
{
    TF_Tastenfenster* f = Oeffnen();
    // A search left only Schulz in the head list; the line list shows Meier's lines.
    AbfrageSetzen(f->DBG_Kontakte, u"KONTAKTE"_s, u"KT_ID"_s, 2, u"KT_ID"_s);
    ZeileKlicken(f->DBG_Kontakte, 0);
    ASSERT_EQ(f->E_Name->text(), u"Schulz"_s);
    AbfrageSetzen(f->DBG_Dialog, u"DIALOG"_s, u"DLG_Kontakt_ID"_s, 1, u"DLG_Zeile"_s);
    f->PC->setCurrentWidget(f->TS_Dialog);
    ZeileKlicken(f->DBG_Dialog, 0);
    ASSERT_EQ(Zeilen(f->DBG_Kontakte), 1);
    EXPECT_EQ(Wert(f->DBG_Kontakte, "KT_ID").toInt(), 1);
    EXPECT_EQ(f->E_Name->text(), u"Meier"_s);
    EXPECT_EQ(f->E_Kurztext->text(), u"Anruf"_s);
    EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), 1);
    EXPECT_EQ(Meldungen(), QStringList());
}

// The line grids follow the head row also where the program shows it (the head grid without the
// focus, the guard set). A line row's click that the program causes shows its row but selects no
// head and refreshes nothing; the next user click refreshes again.
TEST_F(GridKlickTest, KlickDesProgrammsAufEineZeileAktualisiertKeineNachbarn)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 2);
    EXPECT_TRUE(f->Kern().GridKlickSperre);

    Fokussieren(f->E_Vorname);
    f->DBG_Kontakte->FDQ()->moveTo(2);
    emit f->DBG_Kontakte->ZellKlick(1);
    EXPECT_EQ(f->E_Name->text(), u"Schulz"_s);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 1);
    EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), 2);
    EXPECT_EQ(f->E_Kurztext->text(), u"Besuch"_s);

    // Focused, the guard still set: the head row's lines are shown again all the same.
    Fokussieren(f->DBG_Kontakte);
    EXPECT_TRUE(f->Kern().GridKlickSperre);
    Action_GridClick(f, f->Kern().FormRecArr, f->DBG_Kontakte, f->Kopf().AQ, true);
    EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), 2);

    // Meier's lines listed while Schulz is the head shown; the program clicks one of them.
    AbfrageSetzen(f->DBG_Dialog, u"DIALOG"_s, u"DLG_Kontakt_ID"_s, 1, u"DLG_Zeile"_s);
    f->PC->setCurrentWidget(f->TS_Dialog);
    Fokussieren(f->E_Kurztext);
    f->DBG_Dialog->FDQ()->moveTo(2);
    emit f->DBG_Dialog->ZellKlick(1);
    EXPECT_EQ(f->E_Kurztext->text(), u"Brief"_s);
    EXPECT_EQ(Wert(f->DBG_Kontakte, "KT_ID").toInt(), 2);
    EXPECT_EQ(f->E_Name->text(), u"Schulz"_s);
    // Focused, but the guard set: as the clicks that the refresh itself causes.
    Fokussieren(f->DBG_Dialog);
    Action_GridClick(f, f->Kern().FormRecArr, f->DBG_Dialog, f->Dialog().AQ, true);
    EXPECT_EQ(Wert(f->DBG_Kontakte, "KT_ID").toInt(), 2);

    f->PC->setCurrentWidget(f->TS_Kontakt);
    ZeileKlicken(f->DBG_Kontakte, 1);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 1);
    EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), 2);
    EXPECT_EQ(Meldungen(), QStringList());
}

// The lines of the head row the window shows by itself, before any click and whatever has the
// focus: its first display, a row shown by its key, a quick search's first hit.
TEST_F(GridKlickTest, DieZeilengridsFolgenDemKopfOhneKlick)
{
    // Every contact has lines: whichever row the window shows first, its lines are not empty.
    db().exec(uR"(INSERT INTO DIALOG ("DLG_Kontakt_ID", "DLG_Zeile", "DLG_Kurztext", "DLG_KommMittel")
        SELECT "KT_ID", 1, 'Notiz ' || "KT_ID", 'Post' FROM KONTAKTE WHERE "KT_ID" > 2)"_s);
    TF_Tastenfenster* f = TF_Tastenfenster::Fensterzeigen(false);
    const auto LinienDesKopfs = [&](const char* Fall) {
        SCOPED_TRACE(Fall);
        const int Kopf = Wert(f->DBG_Kontakte, "KT_ID").toInt();
        ASSERT_GT(Kopf, 0);
        const int Erwartet = Kopf == 1 ? 2 : 1;
        ASSERT_EQ(Zeilen(f->DBG_Dialog), Erwartet) << Kopf;
        EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), Kopf);
        EXPECT_EQ(f->E_Kurztext->text(), Wert(f->DBG_Dialog, "DLG_Kurztext").toString());
        EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), Kopf == 1 ? 1 : 0);
        EXPECT_EQ(f->E_KTA_Text1->text(), Kopf == 1 ? u"Rückruf"_s : QString());
    };
    LinienDesKopfs("erste Anzeige");

    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    Fokussieren(f->E_Vorname);
    ASSERT_TRUE(f->DatensatzMitIdZeigen(u"2"_s));
    EXPECT_EQ(f->E_Name->text(), u"Schulz"_s);
    LinienDesKopfs("nach Schlüssel gezeigt");
    ASSERT_TRUE(f->DatensatzMitIdZeigen(u"1"_s));
    LinienDesKopfs("nach Schlüssel gezeigt, mit Kontaktaufnahme");

    Fokussieren(f->Eschnellsuche);
    QTest::keyClicks(f->Eschnellsuche, u"Kunde 9"_s);
    QTest::mouseClick(f->Bsuchen, Qt::LeftButton);
    EXPECT_EQ(f->E_Name->text(), u"Kunde 9"_s);
    LinienDesKopfs("Schnellsuche");
    EXPECT_EQ(f->E_Kurztext->text(), u"Notiz 9"_s);
    EXPECT_EQ(Meldungen(), QStringList());
}

// Every search shows the lines of the head row it found, whether its criteria were typed into
// the controls or into the quick-search field, and whatever the window showed before; a search
// without hits leaves no line of the head shown before it.
TEST_F(GridKlickTest, NachJederSucheZeigenDieZeilengridsDieZeilenDesGefundenenKopfs)
{
    const struct {
        const char* Fall;
        bool Schnellsuche;
        const char* Text;
        int Kopf; // 0: no hit
        int Dialogzeilen;
        const char* Kurztext;
        const char* Kontaktaufnahme;
    } faelle[] = {
        {"Kriterien: Schulz nach Meier", false, "Schulz", 2, 1, "Besuch", ""},
        {"Kriterien ohne Treffer nach Schulz", false, "Niemand", 0, 0, "", ""},
        {"Kriterien: Meier in der leeren Liste", false, "Meier", 1, 2, "Anruf", "Rückruf"},
        {"Schnellsuche ohne Treffer nach Meier", true, "Niemand", 0, 0, "", ""},
        {"Schnellsuche: Meier in der leeren Liste", true, "Meier", 1, 2, "Anruf", "Rückruf"},
        {"Schnellsuche: Schulz nach Meier", true, "Schulz", 2, 1, "Besuch", ""},
        {"Kriterien: Meier nach Schulz", false, "Meier", 1, 2, "Anruf", "Rückruf"},
    };
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    ASSERT_EQ(Zeilen(f->DBG_Dialog), 2);
    ASSERT_EQ(Zeilen(f->DBG_Kontaktaufnahme), 1);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Fall);
        if (fall.Schnellsuche) {
            Fokussieren(f->Eschnellsuche);
            QTest::keyClicks(f->Eschnellsuche, QString::fromUtf8(fall.Text));
            QTest::mouseClick(f->Bsuchen, Qt::LeftButton);
        } else {
            QTest::mouseClick(f->Bsuchen, Qt::LeftButton);
            ASSERT_EQ(f->Kopf().AQ, AQ_Suchen);
            Fokussieren(f->E_Name);
            QTest::keyClicks(f->E_Name, QString::fromUtf8(fall.Text));
            QTest::mouseClick(f->Bsuchen, Qt::LeftButton);
        }
        ASSERT_EQ(f->Kopf().AQ, AQ_ohneZiel);
        ASSERT_EQ(Zeilen(f->DBG_Kontakte), fall.Kopf ? 1 : 0);
        if (fall.Kopf) {
            EXPECT_EQ(Wert(f->DBG_Kontakte, "KT_ID").toInt(), fall.Kopf);
            EXPECT_EQ(f->E_Name->text(), QString::fromUtf8(fall.Text));
        } else {
            EXPECT_EQ(f->E_Name->text(), QString());
        }
        ASSERT_EQ(Zeilen(f->DBG_Dialog), fall.Dialogzeilen);
        if (fall.Dialogzeilen) {
            EXPECT_EQ(Wert(f->DBG_Dialog, "DLG_Kontakt_ID").toInt(), fall.Kopf);
        }
        EXPECT_EQ(f->E_Kurztext->text(), QString::fromUtf8(fall.Kurztext));
        EXPECT_EQ(Zeilen(f->DBG_Kontaktaufnahme), *fall.Kontaktaufnahme ? 1 : 0);
        EXPECT_EQ(f->E_KTA_Text1->text(), QString::fromUtf8(fall.Kontaktaufnahme));
    }
    EXPECT_EQ(Meldungen(), QStringList());
}

// Typed input of a record being changed is never overwritten by a click.
TEST_F(GridKlickTest, KlickUeberschreibtKeineEingabe)
{
    TF_Tastenfenster* f = Oeffnen();
    ZeileKlicken(f->DBG_Kontakte, 0);
    Fokussieren(f->E_Vorname);
    QTest::keyClicks(f->E_Vorname, u"Hanna"_s);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    Action_GridClick(f, f->Kern().FormRecArr, f->DBG_Kontakte, f->Kopf().AQ, true);
    EXPECT_EQ(f->E_Vorname->text(), u"Hanna"_s);
    EXPECT_EQ(Zeilen(f->DBG_Dialog), 2);
}

TEST(Nachbartabellen, KopfNachDenSchluesselnDesWoerterbuchs)
{
    FeldRecordsErzeugen();
    const struct {
        QStringList tabellen;
        int kopf;
    } faelle[] = {
        // A contact refers to a contact (its employer): no line table for that.
        {{u"KONTAKTE"_s, u"DIALOG"_s, u"KONTAKTAUFNAHME"_s}, 0},
        {{u"DIALOG"_s, u"KONTAKTE"_s}, 1},
        {{u"kontakte"_s}, 0},
        // Alone, a line table is its own head: the key it names is no key of the window.
        {{u"DIALOG"_s}, 0},
        {{u"DIALOG"_s, u"KONTAKTAUFNAHME"_s}, 1},
        {{}, -1},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.tabellen.join(u',').toStdString());
        EXPECT_EQ(KopfTabelleIndex(c.tabellen), c.kopf);
    }
}

TEST_F(GridKlickTest, ZeileSuchenNachWertenAlsText)
{
    data::Dataset q(&db().connection());
    q.setFetchBlockSize(1);
    q.setSql(uR"(SELECT * FROM DIALOG ORDER BY "DLG_Kontakt_ID", "DLG_Zeile")"_s);
    q.open();
    // A row among those fetched needs no further block.
    EXPECT_TRUE(ZeileSuchen(q, {u"DLG_Kontakt_ID"_s}, {qint64(1)}));
    EXPECT_EQ(q.recNo(), 1);
    EXPECT_FALSE(q.allFetched());
    // Fields by name without case, values compared as texts; the last row is fetched for it.
    EXPECT_TRUE(ZeileSuchen(q, {u"DLG_Kontakt_ID"_s, u"dlg_zeile"_s}, {2, u"1"_s}));
    EXPECT_EQ(q.fieldByName(u"DLG_Kurztext"_s)->value().toString(), u"Besuch"_s);
    // A key is no prefix: 1 does not find 12, and nothing found leaves the row.
    q.moveTo(2);
    EXPECT_FALSE(ZeileSuchen(q, {u"DLG_Kontakt_ID"_s}, {12}));
    EXPECT_FALSE(ZeileSuchen(q, {u"KEIN_FELD"_s}, {1}));
    EXPECT_FALSE(ZeileSuchen(q, {u"DLG_Kontakt_ID"_s}, {}));
    EXPECT_EQ(q.recNo(), 2);
}

} // namespace
} // namespace korv::test
