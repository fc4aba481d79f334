// New keys of concurrent saves: eight workstations saving new contacts in a tight loop over the
// server get no refusal and no key twice; rows that an import writes with "largest + 1" meanwhile,
// between two saves or between drawing a key and writing the row, move the next key past them.
#include "controls/tests/bind_fixture.h"

#include "database/datenfenster/NeueSchluessel.h"
#include "tests/support/Arbeitsplaetze.h"

using namespace korv;
using namespace korv::test;

namespace {

const QStringList Tabellen{"KONTAKTE", "KONTAKTAUFNAHME", "CONFIGLASTCHANGE", "ARTIKEL", "PSFELD", "BILDER",
                           "MITARBEITER", "EINSATZSTELLEN"};

TEST(GleichzeitigeSchluessel, AchtArbeitsplaetzeSpeichernOhneAblehnungUndOhneDoppelte)
{
    if (!TestDatabase::serverAvailable())
        GTEST_SKIP() << "kein Firebird-Server für Client/Server-Tests eingerichtet";
    FeldRecordsErzeugen();
    TestDatabase db(TestDatabase::Mode::Server);
    TabellenAnlegen(db, Tabellen);
    // One stored contact, as an older program would have numbered it.
    db.exec("INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (17, 'Bestand')");

    constexpr int Plaetze = 8;
    constexpr int JePlatz = 40;
    Arbeitsplaetze P;
    for (int i = 0; i < Plaetze; ++i)
        P.Starten(QStringLiteral(KORV_TESTKIND), {"kontakte", db.params().database, db.params().password,
                                                  QString::number(JePlatz), "Platz" + QString::number(i)});
    // All windows open before the first save, then all start at once.
    ASSERT_TRUE(P.AlleBereit());
    P.Los();
    int Gespeichert = 0;
    QStringList Meldungen;
    for (const QStringList& Antworten : P.Beenden())
        for (const QString& z : Antworten) {
            if (z.startsWith("GESPEICHERT "))
                Gespeichert += z.mid(12).toInt();
            else if (z.startsWith("MELDUNG ") || z.startsWith("FEHLER "))
                Meldungen << z;
        }
    EXPECT_EQ(Gespeichert, Plaetze * JePlatz);
    EXPECT_TRUE(Meldungen.isEmpty()) << Meldungen.join("\n").toStdString();
    EXPECT_EQ(queryRows(db.connection(), "SELECT COUNT(*), COUNT(DISTINCT \"KT_ID\"), COUNT(DISTINCT \"KT_Name\"), "
                                         "MIN(\"KT_ID\") FROM KONTAKTE"),
              QStringList{QStringLiteral("%1|%1|%1|17").arg(Plaetze * JePlatz + 1)});
}

class ImportDazwischen : public BindTest, public ::testing::WithParamInterface<TestDatabase::Mode> {
protected:
    TestDatabase::Mode Modus() const override { return GetParam(); }

    void SetUp() override
    {
        BindTest::SetUp();
        if (!db_)
            return;
        import_.setParams(db_->params());
        import_.open();
    }

    // An import of an older program: n rows, each numbered "largest + 1" when it is written.
    void Importieren(int n)
    {
        for (int i = 0; i < n; ++i)
            import_.execute("INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") SELECT COALESCE(MAX(\"KT_ID\"), 0) + 1, "
                            "'Import' FROM KONTAKTE");
    }

    int Speichern(KontaktFenster& f, const QString& Name)
    {
        f.A_Neu->trigger();
        KontaktFenster::Tippen(f.E_Name, Name);
        f.Bearbeitet(f.E_Name);
        f.A_Neu->trigger();
        EXPECT_EQ(f.A_Neu->text(), "Neu") << Name.toStdString();
        return f.L_ID->text().toInt();
    }

    data::Connection import_;
};

TEST_P(ImportDazwischen, SchluesselZiehtAnImportiertenZeilenVorbei)
{
    KontaktFenster f(&conn());
    f.Oeffnen();
    EXPECT_EQ(Speichern(f, "Erster"), 1);

    // Between two saves: the sequence is behind the rows, the next key passes them.
    Importieren(3); // 2, 3, 4
    EXPECT_EQ(Speichern(f, "Zweiter"), 5);

    // Between drawing the key and writing the row: the drawn key is taken, the save draws again.
    int Aufrufe = 0;
    NachSchluesselVergabeHook = [&] {
        if (Aufrufe++ == 0)
            Importieren(2); // 6, 7
    };
    EXPECT_EQ(Speichern(f, "Dritter"), 8);
    NachSchluesselVergabeHook = nullptr;
    EXPECT_EQ(Aufrufe, 2);

    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
    EXPECT_EQ(rows("SELECT \"KT_ID\", \"KT_Name\" FROM KONTAKTE ORDER BY 1"),
              (QStringList{"1|Erster", "2|Import", "3|Import", "4|Import", "5|Zweiter", "6|Import", "7|Import",
                           "8|Dritter"}));
    // A key once drawn is not drawn again, even when its row was removed.
    exec({"DELETE FROM KONTAKTE WHERE \"KT_ID\" = 8"});
    EXPECT_EQ(NeuenSchluesselZiehen("KONTAKTE", "KT_ID"), 9);
}

INSTANTIATE_TEST_SUITE_P(Modes, ImportDazwischen,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         [](const auto& i) { return std::string(modeName(i.param)); });

TEST(SchluesselSequenz, NameNurAusErlaubtenZeichenUndHoechstens31Lang)
{
    EXPECT_EQ(SchluesselSequenzName("KONTAKTE"), QStringLiteral("SCHL_KONTAKTE"));
    EXPECT_EQ(SchluesselSequenzName("MIETPREISLINIENAUFPREISORT"), QStringLiteral("SCHL_MIETPREISLINIENAUFPREISORT"));
    EXPECT_EQ(SchluesselSequenzName("MIETPREISLINIENAUFPREISORTX"), QString());
    EXPECT_EQ(SchluesselSequenzName("A\"; DROP TABLE X"), QString());
    EXPECT_EQ(SchluesselSequenzName(""), QString());
}

} // namespace
