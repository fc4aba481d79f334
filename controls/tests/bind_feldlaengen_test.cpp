// The developer check of a window's text-field lengths: dictionary, query field and control.
#include "controls/tests/bind_fixture.h"

#include "controls/binding/Feldlaengen.h"

using namespace korv;
using namespace korv::test;

namespace {

class Feldlaengen : public BindTest {
protected:
    // Runs even when an ASSERT ends the test early, so developer mode does not carry over into
    // later tests of the same process.
    void TearDown() override
    {
        qunsetenv("KORVANTIS_ENTWICKLER");
        BindTest::TearDown();
    }
};

TEST_F(Feldlaengen, MismatchedAndUnboundFieldsAreListedOnlyInDeveloperMode)
{
    QWidget w;
    auto* q = new data::Dataset(&conn(), &w);
    q->setObjectName("FDQ_Kontakte");
    // KT_Vorname is left unbound and is reported with Ctrl:-1, and Fremd is unknown to the
    // dictionary. KT_created_User is unbound too but is not reported.
    q->setSql("SELECT \"KT_ID\", \"KT_Name\", \"KT_Ort\", \"KT_created_User\", \"KT_Vorname\", "
              "'x' AS \"Fremd\" FROM KONTAKTE");
    q->open();
    auto* E_Name = new QLineEdit(&w);
    E_Name->setObjectName("E_Name");
    auto* E_Ort = new QLineEdit(&w);
    E_Ort->setObjectName("E_Ort");
    TDatContRecArray Recs{TDatControlRec{}};
    int n = 0;
    DatControlRecHinzufuegen(n, Recs, q, E_Name, "KT_Name");
    DatControlRecHinzufuegen(n, Recs, q, E_Ort, "KT_Ort");
    // Must follow the binding, which sets the control's length from the dictionary and would
    // overwrite the 30.
    E_Ort->setMaxLength(30); // designed shorter than the field

    // Without the environment variable the check stays silent although differences exist.
    FeldlaengenVergleichen(&w, Recs);
    EXPECT_TRUE(meldungen().isEmpty());

    qputenv("KORVANTIS_ENTWICKLER", "1");
    FeldlaengenVergleichen(&w, Recs);
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(meldungen().last(),
              "Es gibt 3 Differenzen in den Feldlängen:\r\n"
              "FDQ_Kontakte.KT_Ort   Def:50  FDQ:50  Ctrl:30\r\n"
              "FDQ_Kontakte.KT_Vorname   Def:50  FDQ:50  Ctrl:-1\r\n"
              "Für Feld FDQ_Kontakte.Fremd konnte kein Feldrec gefunden werden.\r\n");

    // Matching lengths everywhere: no difference.
    E_Ort->setMaxLength(50);
    q->close();
    // Drops the two fields that were reported; KT_LastChange_User has no control either, yet
    // counts as no difference.
    q->setSql("SELECT \"KT_ID\", \"KT_Name\", \"KT_Ort\", \"KT_LastChange_User\" FROM KONTAKTE");
    q->open();
    FeldlaengenVergleichen(&w, Recs);
    EXPECT_EQ(meldungen().last(),
              "Es gibt keine Differenzen zwischen den definierten Feldlängen und den im FDQ (den "
              "FDQs) eingetragenen Feldlängen.");
}

} // namespace
