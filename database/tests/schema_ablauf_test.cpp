// The upgrade's run as the main frame sees it (windows closed, backup result, progress, success),
// a renamed table whose new table already exists, and the upgrade over the Firebird server.
#include "database/tests/schema_fixture.h"

#include "core/ShellDienste.h"

#include <QWidget>

using namespace korv;
using korv::test::SchemaTest;
using korv::test::TestDatabase;
using ui::DialogButton;
using ui::ScriptedDialogs;

namespace {

// The main frame's services, recorded.
class AufgezeichneterRahmen : public ShellDienste {
public:
    QWidget* Rahmen() const override { return const_cast<QWidget*>(&fenster); }
    void StatusbarTextSetzen(const QString& Text, int Panel) override
    {
        if (Panel == 3)
            panel3 << Text;
    }
    void FortschrittStarten(int Maximum, int Schritt, bool MitAbbrechen) override
    {
        log << QStringLiteral("Start %1 %2 %3").arg(Maximum).arg(Schritt).arg(MitAbbrechen);
    }
    void FortschrittSchritt(int, const QString&) override { ++schritte; }
    void FortschrittBeenden() override { log << QStringLiteral("Ende"); }
    void OffeneFensterSchliessen(bool MitCockpit) override
    {
        log << QStringLiteral("Fenster schließen %1").arg(MitCockpit);
    }
    void UpdateErfolgMelden(bool Erfolg) override { log << QStringLiteral("Erfolg %1").arg(Erfolg); }

    QWidget fenster;
    QStringList log;
    QStringList panel3;
    int schritte = 0;
};

class SchemaServer : public SchemaTest {
protected:
    TestDatabase::Mode modus() const override { return TestDatabase::Mode::Server; }
};

} // namespace

TEST_F(SchemaTest, DerRahmenSiehtDenAblauf)
{
    // A database that already holds a table: it is copied before the upgrade (an empty one
    // would simply be set up).
    ASSERT_TRUE(TabelleNeuErzeugen(QStringLiteral("FELGEN")));
    AufgezeichneterRahmen rahmen;
    ShellDiensteSetzen(&rahmen);
    ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Ok);
    EXPECT_EQ(upgrade(DBupdateModusBenutzer), QString());
    ShellDiensteSetzen(nullptr);

    EXPECT_EQ(rahmen.log, QStringList({"Fenster schließen 0", "Start 68 1 0", "Erfolg 1", "Ende"}));
    // One step after the missing tables, one per table in the field check.
    EXPECT_EQ(rahmen.schritte, 1 + 68);
    ASSERT_FALSE(rahmen.panel3.isEmpty());
    EXPECT_EQ(rahmen.panel3.first(), QStringLiteral("DB Kopie erstellt"));
    EXPECT_TRUE(rahmen.panel3.contains("ARTIKELGRUPPEN"));
    EXPECT_EQ(dialoge.asked().first().buttons, DialogButton::Ok | DialogButton::Cancel);
}

TEST_F(SchemaTest, UmbenannteTabelleNebenSchonVorhandenerNeuer)
{
    for (const QString& t : DefinierteTabellenSammeln())
        exec({TabelleErzeugenSQL(t, t)});
    // Settings of the earlier table under their earlier field names, and one already moved.
    exec({"CREATE TABLE CONFIGAUTO (\"User\" VARCHAR(30) NOT NULL, \"Computer\" VARCHAR(30) NOT NULL, "
          "\"Key\" VARCHAR(50) NOT NULL, \"Wert_I\" INTEGER, \"Wert_S\" VARCHAR(800), \"LastChange_DT\" DOUBLE PRECISION, "
          "PRIMARY KEY (\"User\", \"Computer\", \"Key\"))",
          "INSERT INTO CONFIGAUTO VALUES ('anna', 'kasse', 'F_Kontakte_top', 12, NULL, 46000.5)",
          "INSERT INTO CONFIGAUTO VALUES ('anna', 'kasse', 'G_DBG_KONTAKTE', NULL, 'KT_Name=120;', NULL)",
          "INSERT INTO CONFIGUSER (\"CU_User\", \"CU_Computer\", \"CU_Key\", \"CU_Wert_I\") VALUES ('ben', 'werkstatt', 'x', 1)"});

    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_FALSE(TabelleExistiert("CONFIGAUTO"));
    EXPECT_EQ(rows("SELECT \"CU_User\", \"CU_Computer\", \"CU_Key\", \"CU_Wert_I\", \"CU_Wert_S\", \"CU_LastChange_DT\" "
                   "FROM CONFIGUSER ORDER BY 1, 3"),
              QStringList({"anna|kasse|F_Kontakte_top|12|NULL|46000.5", "anna|kasse|G_DBG_KONTAKTE|NULL|KT_Name=120;|NULL",
                           "ben|werkstatt|x|1|NULL|NULL"}));
}

TEST_F(SchemaServer, UpdateUeberDenServer)
{
    exec({"CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL PRIMARY KEY, \"FLG_Nennmass\" VARCHAR(10))",
          "INSERT INTO FELGEN VALUES (1, '622')", "INSERT INTO FELGEN VALUES (2, 'Rad')"});
    {
        ScriptedDialogs dialoge;
        EXPECT_EQ(upgrade(), QString());
    }
    // Every other table is there; the one that cannot be converted keeps its rows and its
    // column type (its missing fields were added before the rebuild was tried).
    EXPECT_EQ(tabellen().size(), 68);
    EXPECT_EQ(columns("FELGEN").value("FLG_Nennmass"), QString("%1(10)").arg(int(data::ColumnType::VarChar)));
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\" FROM FELGEN ORDER BY 1"), QStringList({"1|622", "2|Rad"}));
    EXPECT_EQ(DBVersionLesen(), QString());

    exec({"UPDATE FELGEN SET \"FLG_Nennmass\" = '559' WHERE \"FLG_ID\" = 2"});
    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\" FROM FELGEN ORDER BY 1"), QStringList({"1|622", "2|559"}));
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
}
