// The indexes and search texts that the schema upgrade derives from the dictionary: the set the
// database holds is the one the dictionary asks for, an older database gets them with its rows'
// texts, a rebuilt table gets them back, and a second run leaves them alone.
#include "core/Datenfelder.h"
#include "database/schema/DBupdate.h"
#include "database/schema/Indizes.h"
#include "database/sql/Datenfeldabfragen.h"
#include "database/sql/Indexdefinitionen.h"
#include "database/sql/SQLWerte.h"
#include "database/sql/Suchtext.h"
#include "database/tests/schema_fixture.h"

#include <QSet>

using namespace korv;
using korv::test::SchemaTest;
using korv::ui::DialogButton;
using korv::ui::ScriptedDialogs;
using namespace Qt::StringLiterals;

namespace {

class SchemaIndizesTest : public SchemaTest {
protected:
    // "name|table|field" of every index of ours (one field each, none for one on an expression)
    // and of every index the first field of which a lookup by that field can use (keys included),
    // by field.
    QStringList unsereIndizes()
    {
        QStringList r = rows(QStringLiteral(
            "SELECT TRIM(i.RDB$INDEX_NAME), TRIM(i.RDB$RELATION_NAME), COALESCE(TRIM(s.RDB$FIELD_NAME), '') "
            "FROM RDB$INDICES i LEFT JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
            "WHERE i.RDB$INDEX_NAME STARTING WITH 'IX_' AND COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0"));
        r.sort();
        return r;
    }
    QSet<QString> fuehrendeFelder()
    {
        QSet<QString> f;
        for (const QString& r : rows(QStringLiteral(
                 "SELECT TRIM(i.RDB$RELATION_NAME) || '.' || TRIM(s.RDB$FIELD_NAME) FROM RDB$INDICES i "
                 "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                 "WHERE s.RDB$FIELD_POSITION = 0 AND COALESCE(i.RDB$SYSTEM_FLAG, 0) = 0")))
            f.insert(r);
        return f;
    }
    QStringList erwarteteIndizes()
    {
        QStringList r;
        for (const IndexDefinition& i : DefinierteIndizes())
            r << i.Name + u'|' + i.Tabelle + u'|' + i.Feld;
        r.sort();
        return r;
    }
    QStringList texte(const QString& tabelle)
    {
        return rows(QStringLiteral("SELECT \"SCHLUESSEL1\", \"SUCHTEXT\" FROM %1 ORDER BY 1")
                        .arg(SQLBezeichner(SuchtextTabelle(tabelle))));
    }
};

} // namespace

TEST_F(SchemaIndizesTest, DieDatenbankHaeltDieIndizesDesDatenwoerterbuchs)
{
    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(unsereIndizes(), erwarteteIndizes());

    // Every reference to another row can be followed through an index: its own, or its table's key
    // that it leads.
    const QSet<QString> fuehrend = fuehrendeFelder();
    for (int n = 1; n <= FeldRecAnzahl; ++n) {
        const TFeldRec& f = FeldRecs[n];
        if (!f.ForeignKeyTo.isEmpty()) {
            EXPECT_TRUE(fuehrend.contains(f.Tabelle + u'.' + f.FeldName)) << f.FeldName.toStdString();
        }
    }
    // The fields the standard lists limit and sort by.
    for (const char* feld : {"KT_created_DT", "WSA_Zustand", "WSA_ErledigenBis_DT", "TG_ErledigenBis_DT", "DRH_Zustand",
                             "ART_BarcodeEAN13", "ART_EigeneNr", "DRH_EigeneRgNr", "DRH_Rechnungsdatum",
                             "MIH_Start_Datum_Zahl", "ANG_Kunde_ID", "WSAM_ArtikelID", "MIL_Objekt_ID"}) {
        const QString f = QString::fromLatin1(feld);
        EXPECT_TRUE(fuehrend.contains(TabelleZuFeld(f) + u'.' + f)) << feld;
        EXPECT_TRUE(FeldHatIndex(f)) << feld;
    }
    // The refuelling moment is searched both ways from a point: an ascending and a descending index.
    EXPECT_EQ(rows(QStringLiteral("SELECT TRIM(i.RDB$INDEX_NAME), COALESCE(i.RDB$INDEX_TYPE, 0) FROM RDB$INDICES i "
                                  "JOIN RDB$INDEX_SEGMENTS s ON s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
                                  "WHERE s.RDB$FIELD_NAME = 'FZGT_ZeitPunkt' ORDER BY 2")),
              (QStringList{IndexName(u"FZGT_ZeitPunkt"_s) + u"|0"_s, IndexName(u"FZGT_ZeitPunkt_AB"_s) + u"|1"_s}));
    // A line's head leads the line's key: no second index for it.
    EXPECT_FALSE(erwarteteIndizes().join(u' ').contains(u"|DLG_Kontakt_ID"_s));
    EXPECT_TRUE(FeldHatIndex(u"DLG_Kontakt_ID"_s));
    EXPECT_FALSE(FeldHatIndex(u"KT_Name"_s));

    // Every table that keeps a search text has its text table beside it, and nothing else is there.
    QStringList erwartet = DefinierteTabellenSammeln();
    for (const QString& t : DefinierteTabellenSammeln())
        if (HatSuchtext(t))
            erwartet << SuchtextTabelle(t);
    erwartet.sort();
    QStringList vorhanden = data::tableNames(conn());
    vorhanden.sort();
    EXPECT_EQ(vorhanden, erwartet);
    EXPECT_TRUE(HatSuchtext(u"KONTAKTE"_s));
    EXPECT_FALSE(HatSuchtext(u"CONFIGALL"_s));
}

TEST_F(SchemaIndizesTest, AeltereDatenbankErhaeltIndizesUndDieTexteIhrerZeilen)
{
    // The tables as an earlier version made them: keys only; one of them, with rows, in a layout
    // that makes the upgrade rebuild it.
    for (const QString& t : DefinierteTabellenSammeln())
        if (t != u"KONTAKTE"_s)
            exec({TabelleErzeugenSQL(t, t)});
    setDbVersion(u"1.99.99.99"_s);
    exec({u"CREATE TABLE KONTAKTE (\"KT_ID\" INTEGER NOT NULL PRIMARY KEY, \"KT_Name\" VARCHAR(20), "
          "\"KT_Ort\" VARCHAR(120), \"KT_created_DT\" DOUBLE PRECISION)"_s,
          u"INSERT INTO KONTAKTE VALUES (1, 'Rad Meier', 'Görlitz', 46000)"_s,
          u"INSERT INTO KONTAKTE VALUES (2, 'STRAßE', NULL, 46001)"_s,
          u"INSERT INTO ARTIKEL (\"ART_ID\", \"ART_Bezeichnung1\", \"ART_BarcodeEAN13\") VALUES (7, 'Kette', 4006381333931)"_s});
    ASSERT_TRUE(unsereIndizes().isEmpty());

    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(DBVersionLesen(), u"2.0.0.0"_s);
    EXPECT_EQ(unsereIndizes(), erwarteteIndizes());

    // The rows already there have their texts: every searchable field, lower-cased, in order.
    const QStringList kontakte = texte(u"KONTAKTE"_s);
    ASSERT_EQ(kontakte.size(), 2);
    EXPECT_TRUE(kontakte[0].startsWith(u"1|"_s));
    EXPECT_TRUE(kontakte[0].contains(u"rad meier"_s)) << kontakte[0].toStdString();
    EXPECT_TRUE(kontakte[0].contains(u"görlitz"_s)) << kontakte[0].toStdString();
    EXPECT_TRUE(kontakte[1].contains(u"straße"_s)) << kontakte[1].toStdString();
    const QStringList artikel = texte(u"ARTIKEL"_s);
    ASSERT_EQ(artikel.size(), 1);
    EXPECT_TRUE(artikel[0].contains(u" kette "_s) && artikel[0].contains(u"4006381333931"_s)) << artikel[0].toStdString();

    // The rebuilt table's trigger keeps the texts from now on.
    exec({u"UPDATE KONTAKTE SET \"KT_Name\" = 'Zweirad Huber' WHERE \"KT_ID\" = 1"_s});
    EXPECT_TRUE(texte(u"KONTAKTE"_s)[0].contains(u"zweirad huber"_s));

    // A second run finds everything in line: no table, text table or index is made anew.
    const auto ids = relationIds();
    const QStringList indizes = unsereIndizes();
    ScriptedDialogs zweiter;
    zweiter.answer(DialogButton::Yes).answer(DialogButton::Ok);
    upgrade(DBupdateModusBenutzer, true);
    EXPECT_EQ(relationIds(), ids);
    EXPECT_EQ(unsereIndizes(), indizes);
}

TEST_F(SchemaIndizesTest, FehlenderTriggerOderVeralteteTextTabelleWerdenErneuert)
{
    {
        ScriptedDialogs dialoge;
        upgrade();
    }
    exec({u"INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Hersteller\") VALUES (1, 'Felgenwerk')"_s});
    // A trigger that was lost while rows were written, and a text table of an older layout.
    exec({u"DROP TRIGGER "_s + SQLBezeichner(SuchtextTrigger(u"FELGEN"_s)),
          u"INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Hersteller\") VALUES (2, 'Speichenhof')"_s,
          u"DROP TRIGGER "_s + SQLBezeichner(SuchtextTrigger(u"NABEN"_s)),
          u"DROP TABLE "_s + SQLBezeichner(SuchtextTabelle(u"NABEN"_s)),
          u"CREATE TABLE "_s + SQLBezeichner(SuchtextTabelle(u"NABEN"_s))
              + u" (\"SCHLUESSEL1\" INTEGER NOT NULL PRIMARY KEY, \"SUCHTEXT\" VARCHAR(10))"_s,
          u"DROP INDEX "_s + SQLBezeichner(IndexName(u"KT_created_DT"_s))});
    ASSERT_EQ(texte(u"FELGEN"_s).size(), 1);

    EXPECT_TRUE(SchemaAngleichen());
    const QStringList felgen = texte(u"FELGEN"_s);
    ASSERT_EQ(felgen.size(), 2);
    EXPECT_TRUE(felgen[1].contains(u"speichenhof"_s)) << felgen[1].toStdString();
    EXPECT_EQ(unsereIndizes(), erwarteteIndizes());
    exec({u"INSERT INTO NABEN (\"NAB_ID\", \"NAB_Hersteller\") VALUES (5, 'Nabenwerk')"_s});
    EXPECT_EQ(texte(u"NABEN"_s).size(), 1);
}

TEST_F(SchemaIndizesTest, GleicheVersionErhaeltFehlendeIndizesBeimStart)
{
    // A database of this version made before its indexes and texts: the start adds them, without
    // the copy and the questions of an upgrade.
    {
        ScriptedDialogs dialoge;
        upgrade();
    }
    exec({u"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (3, 'Speichenhof')"_s,
          u"DROP INDEX "_s + SQLBezeichner(IndexName(u"KT_created_DT"_s)),
          u"DROP TRIGGER "_s + SQLBezeichner(SuchtextTrigger(u"KONTAKTE"_s)),
          u"DELETE FROM "_s + SQLBezeichner(SuchtextTabelle(u"KONTAKTE"_s))});
    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), u"Datenbank und Programm haben die gleiche Version 2.0.0.0."_s);
    EXPECT_TRUE(dialoge.asked().isEmpty());
    EXPECT_EQ(kopien_, 0);
    EXPECT_EQ(unsereIndizes(), erwarteteIndizes());
    ASSERT_EQ(texte(u"KONTAKTE"_s).size(), 1);
    EXPECT_TRUE(texte(u"KONTAKTE"_s)[0].contains(u"speichenhof"_s));
}
