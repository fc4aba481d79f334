// A database of the earlier layout, whose add-on quantities of rental lines held 50 characters,
// keeps its lines when the schema is brought up to date, and then takes the entries of many lines.
#include "database/tests/schema_fixture.h"

using namespace korv;
using korv::test::SchemaTest;

TEST_F(SchemaTest, ZusatzMengenWerdenBreiterUndBehaltenIhreZeilen)
{
    for (const QString& t : DefinierteTabellenSammeln())
        if (t != "MIETLINE")
            exec({TabelleErzeugenSQL(t, t)});
    setDbVersion("1.99.99.99");
    exec({
        "CREATE TABLE MIETLINE (\"MIL_Head_ID\" INTEGER NOT NULL, \"MIL_Zeile\" INTEGER NOT NULL, "
        "\"MIL_Objekt_ID\" INTEGER, \"MIL_ZusatzObjektMengen\" VARCHAR(50), \"MIL_Anzahl\" INTEGER, "
        "PRIMARY KEY (\"MIL_Head_ID\", \"MIL_Zeile\"))",
        "INSERT INTO MIETLINE VALUES (1, 2, 11, NULL, 3)",
        "INSERT INTO MIETLINE VALUES (1, 3, 20, '2=3;', 3)",
    });
    ui::ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(columns("MIETLINE").value("MIL_ZusatzObjektMengen"),
              QString("%1(4000)").arg(int(data::ColumnType::VarChar)));
    EXPECT_EQ(rows("SELECT \"MIL_Zeile\", \"MIL_Objekt_ID\", \"MIL_ZusatzObjektMengen\", \"MIL_Anzahl\" FROM MIETLINE "
                   "ORDER BY 1"),
              QStringList({"2|11|NULL|3", "3|20|2=3;|3"}));
    QString Viele;
    for (int z = 100; z < 400; ++z)
        Viele += QString::number(z) + "=1;";
    exec({QStringLiteral("UPDATE MIETLINE SET \"MIL_ZusatzObjektMengen\" = '%1' WHERE \"MIL_Zeile\" = 3").arg(Viele)});
    EXPECT_EQ(rows("SELECT CHAR_LENGTH(\"MIL_ZusatzObjektMengen\") FROM MIETLINE WHERE \"MIL_Zeile\" = 3"),
              QStringList({QString::number(Viele.size())}));
}
