// The refresh timer on a real data window: two workstations on one database through the server;
// a change saved on the other one appears in this one's window after a tick, which keeps the
// row the user was on and shows it again in the controls.
#include "shell/tests/suche_testfenster.h"

#include "core/Benutzer.h"
#include "core/Datenfelder.h"
#include "core/Datum.h"
#include "database/datenfenster/DatenfensterZustand.h"
#include "database/connection/DatConn.h"
#include "database/schema/DBupdate.h"
#include "database/sql/SQLAbfragen.h"
#include "platform/data/Connection.h"
#include "platform/data/Dataset.h"
#include "platform/ui/DialogService.h"
#include "shell/Aktualisierungstimer.h"
#include "shell/Rahmen.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestDatabase.h"

#include <QDateTime>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Workstation A writes through the test's own connection; B is this program with its window.
class FensterZweiArbeitsplaetze : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!TestDatabase::serverAvailable())
            GTEST_SKIP() << "KORVANTIS_TEST_SERVER nicht gesetzt";
        dialoge = std::make_unique<ui::ScriptedDialogs>();
        a = std::make_unique<TestDatabase>(TestDatabase::Mode::Server);
        DatConnGlobaleZuruecksetzen();
        DatConnStart s;
        s.ProgrammPfad = programmOrdner.filePath(u"Werkzeug"_s); // not the main program: no set-up
        rahmen = new TFrahmen();
        DatConnErzeugen(s);
        ASSERT_TRUE(FDatConn);
        FDatConn->FDConn->setParams(a->params());
        FDatConn->FDConn->open();
        SQLDatenbankSetzen(FDatConn->FDConn);
        FeldRecordsErzeugen();
        for (const char* t : {"CONFIGALL", "CONFIGUSER", "CONFIGLASTCHANGE", "AUFTRAG", "AUFTRAGARBEITEN"})
            ASSERT_TRUE(TabelleNeuErzeugen(QString::fromLatin1(t)));
        a->exec({uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand") VALUES (1, 'Bremsen', 'offen'))"_s,
                 uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand") VALUES (2, 'Rad', 'offen'))"_s,
                 uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand") VALUES (3, 'Kette', 'offen'))"_s});
        VerbindungsDaten.DBServerName = u"localhost"_s;
        VerbindungsDaten.EinPlatzSystem = false;
    }
    void TearDown() override
    {
        delete fenster.data();
        delete rahmen.data();
        if (dialoge) {
            EXPECT_EQ(dialoge->unforeseen(), 0);
            EXPECT_TRUE(dialoge->asked().isEmpty()) << dialoge->asked().value(0).text.toStdString();
        }
        SQLDatenbankSetzen(nullptr);
        DatConnFreigeben();
        DatConnGlobaleZuruecksetzen();
        a.reset();
        dialoge.reset();
    }

    static double Jetzt() { return DatumZeitZuZeitwert(QDateTime::currentDateTime()); }
    void Aenderungsmarke(const QString& arbeitsplatz, double zeit)
    {
        a->exec(QStringLiteral(R"(UPDATE OR INSERT INTO "CONFIGLASTCHANGE" ("CLC_Fenster", "CLC_Arbeitsplatz", "CLC_TimeStamp") VALUES ('F_Auftrag', '%1', %2) MATCHING ("CLC_Fenster"))")
                    .arg(arbeitsplatz)
                    .arg(zeit, 0, 'g', 17));
    }
    QList<int> IDs() const
    {
        data::Dataset* q = fenster->Kopf().FDQ;
        const int aktuell = q->recNo();
        q->fetchAll();
        QList<int> ids;
        const int feld = q->fieldByName(u"WSA_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            ids << q->value(r, feld).toInt();
        q->moveTo(aktuell);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    int AktuelleID() const { return fenster->Kopf().FDQ->fieldByName(u"WSA_ID"_s)->value().toInt(); }
    // A click on the grid row that holds the key.
    void ZeileKlicken(int ID)
    {
        data::Dataset* q = fenster->Kopf().FDQ;
        const int feld = q->fieldByName(u"WSA_ID"_s)->index();
        for (int r = 0; r < q->recordCount(); ++r)
            if (q->value(r, feld).toInt() == ID) {
                auto* g = fenster->ui.DBG_Auftrag;
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, 1)).center());
                return;
            }
        FAIL() << "keine Zeile " << ID;
    }
    const TDatenfensterZustand& Zustand() const { return fenster->Kern().Zustand; }

    TempDir programmOrdner;
    std::unique_ptr<TestDatabase> a;
    std::unique_ptr<ui::ScriptedDialogs> dialoge;
    QPointer<TFrahmen> rahmen;
    QPointer<TF_Suchfenster> fenster;
};

TEST_F(FensterZweiArbeitsplaetze, AenderungDesAnderenErscheintUndDasFensterBleibtAufSeinerZeile)
{
    fenster = new TF_Suchfenster();
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster));
    // B's user searches the open orders (criteria entry, then the search) and clicks order 2.
    QTest::mouseClick(fenster->ui.Bsuchen, Qt::LeftButton);
    QTest::mouseClick(fenster->ui.Bsuchen, Qt::LeftButton);
    ASSERT_FALSE(Zustand().LetzteSucheSQL.isEmpty());
    ASSERT_EQ(IDs(), (QList<int>{1, 2, 3}));
    ZeileKlicken(2);
    ASSERT_EQ(fenster->ui.E_Aufgabe->text(), u"Rad"_s);
    const double gesucht = Zustand().LetzterDTsuchenOrEdit;
    QTest::qWait(5);

    // A mark of this workstation itself never triggers.
    a->exec(uR"(UPDATE AUFTRAG SET "WSA_Aufgabe" = 'Rad (eigene)' WHERE "WSA_ID" = 2)"_s);
    Aenderungsmarke(ArbeitsplatzName(0), Jetzt());
    Ti_FDQaktualisierenTimer();
    EXPECT_DOUBLE_EQ(Zustand().LetzterDTsuchenOrEdit, gesucht);
    EXPECT_EQ(fenster->ui.E_Aufgabe->text(), u"Rad"_s);

    // Workstation A changes order 2 and adds order 0 in front of it: after a tick B lists the
    // new order and still stands on order 2, its controls showing A's text.
    a->exec({uR"(UPDATE AUFTRAG SET "WSA_Aufgabe" = 'Rad und Licht' WHERE "WSA_ID" = 2)"_s,
             uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand") VALUES (0, 'Sattel', 'offen'))"_s});
    const double marke = Jetzt();
    Aenderungsmarke(u"ANDERER-PC"_s, marke);
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(IDs(), (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(AktuelleID(), 2);
    EXPECT_EQ(fenster->ui.E_Aufgabe->text(), u"Rad und Licht"_s);
    EXPECT_EQ(fenster->ui.DBG_Auftrag->currentIndex().row() + 1, fenster->Kopf().FDQ->recNo());
    const double aufgefrischt = Zustand().LetzterDTsuchenOrEdit;
    EXPECT_GE(aufgefrischt, marke);

    // The same mark triggers once: the next tick leaves the list alone.
    a->exec(uR"(INSERT INTO AUFTRAG ("WSA_ID", "WSA_Aufgabe", "WSA_Zustand") VALUES (4, 'Licht', 'offen'))"_s);
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(IDs(), (QList<int>{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(Zustand().LetzterDTsuchenOrEdit, aufgefrischt);

    // A row the other workstation deleted: the window goes to the first row of the list.
    QTest::qWait(5);
    a->exec(uR"(DELETE FROM AUFTRAG WHERE "WSA_ID" = 2)"_s);
    Aenderungsmarke(u"ANDERER-PC"_s, Jetzt());
    Ti_FDQaktualisierenTimer();
    EXPECT_EQ(IDs(), (QList<int>{0, 1, 3, 4}));
    EXPECT_EQ(fenster->Kopf().FDQ->recNo(), 1);
    EXPECT_EQ(fenster->ui.E_Aufgabe->text(),
              fenster->Kopf().FDQ->fieldByName(u"WSA_Aufgabe"_s)->asString());
}

} // namespace
} // namespace korv::test
