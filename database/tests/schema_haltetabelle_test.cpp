// Holding tables that an interrupted rebuild left behind: one whose pages cannot be read (a full
// disk or a kill while it was written) does not stop the upgrade of the other tables, the table
// keeps its rows, and the user is told in German what happened and what to do; one that holds
// rows beside a table with rows of its own is kept with the table.
#include "database/tests/schema_fixture.h"

#include <QFile>

using namespace korv;
using korv::test::SchemaTest;
using ui::ScriptedDialogs;

namespace {

class Haltetabelle : public SchemaTest {
protected:
    // All tables as the dictionary defines them but FELGEN, which has a column too many and
    // rows, and BILDER, which is missing; TEMP_FELGEN holds rows and carries the mark given.
    void Anlegen(const QString& Marke, bool FelgenLeer)
    {
        QStringList sql;
        for (const QString& t : DefinierteTabellenSammeln())
            if (t != "FELGEN" && t != "BILDER")
                sql << TabelleErzeugenSQL(t, t);
        sql << "CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL, \"FLG_Modell\" VARCHAR(50), \"FLG_Alt\" VARCHAR(10), "
               "PRIMARY KEY (\"FLG_ID\"))";
        if (!FelgenLeer)
            sql << "INSERT INTO FELGEN VALUES (1, 'Open Pro', 'x')" << "INSERT INTO FELGEN VALUES (2, 'XM 317', NULL)";
        sql << TabelleErzeugenSQL("TEMP_FELGEN", "FELGEN")
            << "INSERT INTO TEMP_FELGEN (\"FLG_ID\", \"FLG_Modell\") VALUES (1, 'Open Pro')";
        if (!Marke.isEmpty())
            sql << "COMMENT ON TABLE TEMP_FELGEN IS '" + Marke + "'";
        exec(sql);
        setDbVersion("1.0.0.0");
    }

    // Overwrites the pointer page of a table with zeros, as a write that never reached the disk
    // leaves it: the engine then refuses to read the table ("wrong page type") or to drop it.
    void ZeigerseiteZerstoeren(const QString& Tabelle)
    {
        const QStringList Seite = rows("SELECT P.RDB$PAGE_NUMBER, (SELECT MON$PAGE_SIZE FROM MON$DATABASE) "
                                       "FROM RDB$PAGES P JOIN RDB$RELATIONS R ON R.RDB$RELATION_ID = P.RDB$RELATION_ID "
                                       "WHERE R.RDB$RELATION_NAME = '" + Tabelle + "' AND P.RDB$PAGE_TYPE = 4");
        ASSERT_EQ(Seite.size(), 1);
        const qint64 Nr = Seite[0].section(u'|', 0, 0).toLongLong();
        const qint64 Groesse = Seite[0].section(u'|', 1).toLongLong();
        SQLDatenbankSetzen(nullptr);
        conn().close();
        QFile f(db_->filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(Nr * Groesse));
        ASSERT_EQ(f.write(QByteArray(Groesse, '\0')), Groesse);
        f.close();
        conn().open();
        SQLDatenbankSetzen(&conn());
    }

    static bool SiehtNachEngineAus(const QString& Text)
    {
        for (const char* w : {"page", "corrupt", "consistency", "SQLSTATE", "pointer"})
            if (Text.contains(QString::fromLatin1(w), Qt::CaseInsensitive))
                return true;
        return false;
    }
};

TEST_F(Haltetabelle, UnlesbareHaltetabelleHaeltDieAnderenTabellenNichtAuf)
{
    const struct {
        const char* Fall;
        const char* Marke;
        bool FelgenLeer;
        const char* Erwartet; // what the user is told beyond the first sentence
        QStringList FelgenDanach;
    } Faelle[] = {
        // The copy into the holding table never committed: the table itself holds the rows.
        {"Kopie nicht abgeschlossen", "", false,
         "Die Datensätze der Tabelle FELGEN sind davon nicht betroffen und bleiben erhalten. Weil die Hilfstabelle "
         "nicht entfernt werden kann, wird die Tabelle FELGEN nicht umgebaut. Bitte führen Sie die "
         "Datenbank-Integritätsprüfung durch.",
         {"1|Open Pro", "2|XM 317"}},
        // The table was already made anew: its rows are only in the damaged holding table.
        {"Tabelle schon neu", "Umbau: Tabelle neu angelegt", true,
         "Die Datensätze der Tabelle FELGEN sind nur in dieser Hilfstabelle gespeichert. Bitte stellen Sie die "
         "Datenbank aus der vor dem Update angelegten Kopie wieder her.",
         {}},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        TearDown();
        SetUp();
        Anlegen(QString::fromUtf8(c.Marke), c.FelgenLeer);
        ZeigerseiteZerstoeren("TEMP_FELGEN");

        ScriptedDialogs dialoge;
        EXPECT_EQ(upgrade(), QString());

        // The notice, the backup notice, what happened to the holding table, the failure.
        ASSERT_EQ(dialoge.asked().size(), 4);
        const QString Was = dialoge.asked()[2].text;
        EXPECT_EQ(dialoge.asked()[2].kind, ui::DialogKind::Warning);
        EXPECT_EQ(Was, QStringLiteral("Die Hilfstabelle TEMP_FELGEN eines früheren, nicht abgeschlossenen Umbaus der "
                                      "Tabelle FELGEN kann nicht gelesen werden (die Datenbankdatei ist an dieser Stelle "
                                      "beschädigt, z.B. weil der Datenträger voll war oder das Programm abgebrochen "
                                      "wurde). ")
                           + QString::fromUtf8(c.Erwartet));
        EXPECT_TRUE(dialoge.asked()[3].text.startsWith(
            QStringLiteral("Das Update der Datenbank konnte leider nicht vollständig durchgeführt werden.")));
        for (const auto& q : dialoge.asked())
            EXPECT_FALSE(SiehtNachEngineAus(q.text)) << q.text.toStdString();

        // The table keeps what it had; the run went on with the other tables; no version.
        EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Modell\" FROM FELGEN ORDER BY 1"), c.FelgenDanach);
        EXPECT_TRUE(TabelleExistiert("BILDER"));
        EXPECT_EQ(DBVersionLesen(), QStringLiteral("1.0.0.0"));

        // The next start says the same again and still touches nothing of the table.
        ScriptedDialogs zweiter;
        upgrade();
        ASSERT_EQ(zweiter.asked().size(), 4);
        EXPECT_EQ(zweiter.asked()[2].text, Was);
        EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Modell\" FROM FELGEN ORDER BY 1"), c.FelgenDanach);
    }
}

TEST_F(Haltetabelle, ZeilenAufBeidenSeitenBleibenBeideErhalten)
{
    // The table was made anew and rows were saved into it after the copy back had failed: neither
    // the new rows nor the old ones in the holding table may go.
    Anlegen("Umbau: Tabelle neu angelegt", true);
    exec({"ALTER TABLE FELGEN DROP \"FLG_Alt\"", "INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Modell\") VALUES (7, 'neu')"});

    ScriptedDialogs dialoge;
    upgrade();
    ASSERT_EQ(dialoge.asked().size(), 4);
    EXPECT_EQ(dialoge.asked()[2].text,
              QStringLiteral("Die Tabelle FELGEN enthält neue Datensätze, während ihre früheren Datensätze noch in der "
                             "Hilfstabelle TEMP_FELGEN liegen. Beide Tabellen bleiben unverändert erhalten."));
    EXPECT_EQ(rows("SELECT \"FLG_ID\" FROM FELGEN"), QStringList{"7"});
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Modell\" FROM TEMP_FELGEN"), QStringList{"1|Open Pro"});
}

// The names of a table's holding tables: the first free of "TEMP_" + T, "TEMP_2_" + T, … past the
// remnants the engine cannot drop; the holding tables of other tables, whose names may end in T,
// are never T's.
TEST(HaltetabellenNamen, ErsterFreierNameUndZugehoerigkeit)
{
    const struct {
        QStringList Reste;
        QString Erwartet;
    } Namen[] = {
        {{}, "TEMP_FELGEN"},
        {{"TEMP_FELGEN"}, "TEMP_2_FELGEN"},
        {{"TEMP_FELGEN", "TEMP_2_FELGEN"}, "TEMP_3_FELGEN"},
        {{"TEMP_2_FELGEN"}, "TEMP_FELGEN"},
        {{"TEMP_SUCHE_FELGEN", "TEMP_NABEN"}, "TEMP_FELGEN"},
    };
    for (const auto& n : Namen)
        EXPECT_EQ(HaltetabellenName("FELGEN", n.Reste), n.Erwartet) << n.Reste.join(u' ').toStdString();

    const struct {
        const char* Name;
        const char* Tabelle;
        bool Erwartet;
    } Zugehoerig[] = {
        {"TEMP_FELGEN", "FELGEN", true},
        {"TEMP_2_FELGEN", "FELGEN", true},
        {"TEMP_12_FELGEN", "FELGEN", true},
        {"TEMP_SUCHE_FELGEN", "FELGEN", false},
        {"TEMP_SUCHE_FELGEN", "SUCHE_FELGEN", true},
        {"TEMP_FELGEN", "SUCHE_FELGEN", false},
        {"TEMP__FELGEN", "FELGEN", false},
        {"TEMP_2FELGEN", "FELGEN", false},
        {"TEMP_FELGEN2", "FELGEN", false},
        {"XTEMP_FELGEN", "FELGEN", false},
        {"FELGEN", "FELGEN", false},
    };
    for (const auto& z : Zugehoerig)
        EXPECT_EQ(IstHaltetabelle(z.Name, z.Tabelle), z.Erwartet) << z.Name << " " << z.Tabelle;
}

} // namespace
