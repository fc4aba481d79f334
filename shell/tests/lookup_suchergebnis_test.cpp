// The result list worked through its buttons, keys and grid: what each hands back, the tip for a
// lookup that found nothing, its size and place next to the calling control, and the layout that
// each lookup keeps for itself.
#include "shell/tests/lookup_fixture.h"
#include "controls/FensterRegister.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

const QString KontaktSql = uR"(SELECT "KT_ID", "KT_Name" FROM "KONTAKTE" ORDER BY "KT_ID")"_s;

class SuchergebnisTest : public LookupTest {
protected:
    // Opens the dialog on the statement as the lookup routines do, anchored at the control.
    int Oeffnen(const QString& Sql, const QString& Feld, QWidget* Anker, const QString& Layout = {})
    {
        TFsuchergebnis* D = TFsuchergebnis::Erzeugen(false);
        D->Lookup_Edit = Anker;
        D->Ziel_Edit = edit;
        D->Lookup_Feld = Feld;
        D->LookupLayoutName = Layout;
        D->FDQsuchergebnis->setSql(Sql);
        D->AbfrageOeffnen();
        D->Set_OptimaleFensterposition(Anker);
        return D->Zeigen();
    }
};

TEST_F(SuchergebnisTest, ButtonsAndKeysGiveTheirResult)
{
    struct Fall {
        const char* Name;
        std::function<void(QDialog*)> Tun;
        int Code;
        QString EditText;
        bool ErgebnisNull;
    };
    const QList<Fall> Faelle = {
        {"OK", [](QDialog* d) { ZeileKlicken(d, 2); Knopf(d, "BallesUebernehmen"); }, 2, u"3"_s, false},
        {"Enter", [](QDialog* d) { ZeileKlicken(d, 2); QTest::keyClick(Grid(d), Qt::Key_Return); }, 2, u"3"_s, false},
        {"Enter on a button", [](QDialog* d) { ZeileKlicken(d, 1); QTest::keyClick(Teil<QPushButton>(d, "B_Leer"), Qt::Key_Enter); }, 2, u"2"_s, false},
        {"Doppelklick",
         [](QDialog* d) {
             TDBGrid_plus* g = Grid(d);
             ZeileKlicken(d, 4);
             QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(4, 0)).center());
         },
         2, u"5"_s, false},
        {"0", [](QDialog* d) { ZeileKlicken(d, 2); Knopf(d, "B_Leer"); }, 1, QString(), false},
        {"Abbrechen", [](QDialog* d) { ZeileKlicken(d, 2); Knopf(d, "Babbrechen"); }, 0, u"vorher"_s, true},
        {"Esc", [](QDialog* d) { QTest::keyClick(Grid(d), Qt::Key_Escape); }, 0, u"vorher"_s, true},
        {"Schliessfeld", [](QDialog* d) { d->close(); }, 0, u"vorher"_s, true},
        {"Enter ohne OK",
         [](QDialog* d) {
             Teil<QPushButton>(d, "BallesUebernehmen")->setEnabled(false);
             QTest::keyClick(Grid(d), Qt::Key_Return);
         },
         0, u"vorher"_s, true},
    };
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(f.Name);
        edit->setText(u"vorher"_s);
        Bedienen(f.Tun);
        EXPECT_EQ(Oeffnen(KontaktSql, u"KT_ID"_s, edit), f.Code);
        EXPECT_EQ(edit->text(), f.EditText);
        EXPECT_EQ(IstSQLNull(LookupStand.LookupErgebnis), f.ErgebnisNull);
        EXPECT_EQ(LookupStand.ErgebnisDatensatzVorhanden, f.Code == 2);
        if (f.Code == 2) {
            EXPECT_EQ(LookupStand.LookupErgebnis.toString(), f.EditText);
            EXPECT_EQ(LookupStand.LookupErgebnisDatensatz.Wert(u"KT_NAME"_s).toString(), Name(f.EditText.toInt()));
            EXPECT_TRUE(LookupStand.AlleUebernehmen);
        }
        EXPECT_EQ(FensterRegister::Offen<TFsuchergebnis>(), nullptr);
    }
    EXPECT_EQ(schritteGelaufen, Faelle.size());
    EXPECT_TRUE(Meldungen().isEmpty());
}

TEST_F(SuchergebnisTest, OnlyTheCustomerSearchOffersTakingEmptyFieldsOnly)
{
    Bedienen([](QDialog* d) {
        EXPECT_FALSE(Teil<QPushButton>(d, "BbisherLeereUebernehmen")->isVisible());
        Knopf(d, "Babbrechen");
    });
    Oeffnen(KontaktSql, u"KT_ID"_s, edit);

    // With the second button a row is taken, but not "all".
    TFsuchergebnis* D = TFsuchergebnis::Erzeugen(true);
    D->FDQsuchergebnis->setSql(KontaktSql);
    D->AbfrageOeffnen();
    Bedienen([](QDialog* d) {
        EXPECT_EQ(Teil<QPushButton>(d, "BbisherLeereUebernehmen")->text(), u"Nur bisher Leere übernehmen"_s);
        ZeileKlicken(d, 6);
        Knopf(d, "BbisherLeereUebernehmen");
    });
    EXPECT_EQ(D->Zeigen(), 2);
    EXPECT_FALSE(LookupStand.AlleUebernehmen);
    EXPECT_EQ(LookupStand.LookupErgebnisDatensatz.Wert(u"KT_ID"_s).toInt(), 7);
    EXPECT_EQ(schritteGelaufen, 2);
}

// A supplier lookup that finds nothing explains why; reading the tip and then cancelling is no
// take-over (the caller must not see a row where none was taken).
TEST_F(SuchergebnisTest, EmptySupplierLookupShowsTheTipThenHelp)
{
    const QString Sql = uR"(SELECT "LFT_Kontakt_ID", "LFT_Kurzname" FROM "LIEFERANT" WHERE "LFT_Kontakt_ID" < 0)"_s;
    struct Fall {
        const char* Name;
        bool HilfeOeffnen;
    };
    for (const Fall& f : {Fall{"dann Abbrechen", false}, Fall{"dann Hilfe", true}}) {
        SCOPED_TRACE(f.Name);
        dialoge->clear();
        hilfe.clear();
        edit->setText(u"vorher"_s);
        Bedienen([f](QDialog* d) {
            auto* b = Teil<QPushButton>(d, "BbisherLeereUebernehmen");
            EXPECT_TRUE(b->isVisible());
            EXPECT_EQ(b->text(), u"Warum kein Ergebnis?"_s);
            EXPECT_EQ(d->height(), 200); // 65 for no row, raised to the minimum
            Knopf(d, "BallesUebernehmen"); // "OK" takes the tip's branch too
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(b->text(), u"Hilfe"_s);
            Knopf(d, f.HilfeOeffnen ? "BbisherLeereUebernehmen" : "Babbrechen");
        });
        EXPECT_EQ(Oeffnen(Sql, u"LFT_Kurzname"_s, edit), 0);
        EXPECT_EQ(edit->text(), u"vorher"_s);
        EXPECT_EQ(Meldungen(), QStringList{TFsuchergebnis::HilfeTabelle().first().Tipp});
        EXPECT_EQ(hilfe, f.HilfeOeffnen ? QList<int>{410} : QList<int>{});
    }
}

TEST_F(SuchergebnisTest, NearTheBottomTheDialogOpensAboveTheControl)
{
    const QRect A = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(A.height(), 400);
    // The window with the edits stands at the bottom of the work area.
    fenster->move(A.x() + 40, A.y() + A.height() - fenster->height() - 5);
    QTest::qWait(20);
    const QPoint P = edit->mapToGlobal(QPoint(0, 0));
    ASSERT_LT(A.y() + A.height(), P.y() + edit->height() + 10 + 200);

    Bedienen([&](QDialog* d) {
        const QRect g = d->frameGeometry();
        EXPECT_EQ(d->height(), 200); // six rows give 180, raised to the minimum
        EXPECT_EQ(g.y() + g.height(), P.y() - 10);
        EXPECT_EQ(g.x(), P.x());
        EXPECT_TRUE(A.contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height();
        Knopf(d, "Babbrechen");
    });
    Oeffnen(uR"(SELECT "KT_ID", "KT_Name" FROM "KONTAKTE" WHERE "KT_ID" <= 5)"_s, u"KT_ID"_s, edit);

    // Thirty rows would need 755 pixels: cut to 500, below the control near the top.
    fenster->move(A.x() + 10, A.y() + 10);
    QTest::qWait(20);
    const QPoint Q = ziel->mapToGlobal(QPoint(0, 0));
    ASSERT_GE(A.y() + A.height(), Q.y() + ziel->height() + 10 + 500);
    Bedienen([&](QDialog* d) {
        const QRect g = d->frameGeometry();
        EXPECT_EQ(d->height(), 500);
        EXPECT_EQ(g.y(), Q.y() + ziel->height() + 10);
        EXPECT_TRUE(A.contains(g));
        Knopf(d, "Babbrechen");
    });
    Oeffnen(KontaktSql, u"KT_ID"_s, ziel);

    // A control at the far right: the dialog is kept inside the work area.
    fenster->move(A.x() + A.width() - fenster->width(), A.y() + 10);
    QTest::qWait(20);
    Bedienen([&](QDialog* d) {
        EXPECT_TRUE(A.contains(d->frameGeometry()));
        Knopf(d, "Babbrechen");
    });
    Oeffnen(KontaktSql, u"KT_ID"_s, ziel);
    EXPECT_EQ(schritteGelaufen, 3);
}

TEST_F(SuchergebnisTest, EachLookupKeepsItsOwnGridLayout)
{
    auto Breite = [this](const QString& Layout, int Neu) {
        int Vorher = -1;
        Bedienen([&](QDialog* d) {
            Vorher = Grid(d)->columnWidth(1);
            if (Neu > 0)
                Grid(d)->setColumnWidth(1, Neu);
            Knopf(d, "Babbrechen");
        });
        Oeffnen(KontaktSql, u"KT_ID"_s, edit, Layout);
        return Vorher;
    };
    const int Standard = Breite(u"Lookup_KT_ID"_s, 0);
    ASSERT_NE(Standard, 237);
    Breite(u"Lookup_KT_ID"_s, 237);
    // Another lookup neither takes nor changes that layout.
    EXPECT_EQ(Breite(u"Lookup_KT_Name"_s, 111), Standard);
    EXPECT_EQ(Breite(u"Lookup_KT_ID"_s, 0), 237);
    EXPECT_EQ(Breite(u"Lookup_KT_Name"_s, 0), 111);
    EXPECT_EQ(schritteGelaufen, 5);
}

} // namespace
} // namespace korv::test
