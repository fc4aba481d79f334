// Conversions of earlier field layouts: values read from an old column before the upgrade drops
// it arrive in their new field afterwards; entries without a row create it, empty ones write
// nothing, and nothing is written into a database newer than the program.
#include "database/tests/schema_fixture.h"

#include "database/schema/Konvertierung.h"

#include <QFile>

using namespace korv;
using korv::test::SchemaTest;
using ui::ScriptedDialogs;

namespace {

// GoogleTest builds a new fixture object for each test, so both lists start empty and nothing a
// test collects reaches the next one.
class Konvertierung : public SchemaTest {
protected:
    QList<TKonvertierung> Konvertierungen;
    TDBwerteAusFrueherenVersionen DBwerteAusFrueherenVersionen;

    // Rim sizes kept as text in an old column FLG_AltesMass, now the whole number FLG_Nennmass.
    static bool AltesMassUmwandeln(QList<T_DBwerteAusFrueherenVersionen>& Liste)
    {
        data::Connection& c = *SQLVerbindung();
        bool gefunden = false;
        for (const auto& col : data::tableColumns(c, "FELGEN"))
            gefunden = gefunden || col.name == "FLG_AltesMass";
        // On a database without the old column the SELECT below would fail, so the conversion
        // reports false and leaves the list untouched.
        if (!gefunden)
            return false;
        data::Statement s(c, "SELECT \"FLG_ID\", \"FLG_AltesMass\" FROM FELGEN ORDER BY 1");
        s.openCursor();
        // '622 mm' loses its unit and then the blank, and becomes 622; '559mm' becomes 559. Text
        // that is still no number after that, or a NULL, gives 0, because toInt reports failure
        // only through its optional flag.
        while (s.fetch())
            Liste.append({s.value(0).toInt(), "FLG_ID", "FLG_Nennmass",
                          s.value(1).toString().remove(u"mm"_qs).trimmed().toInt()});
        return true;
    }
};

} // namespace

TEST_F(Konvertierung, OhneKonvertierungWirdNurProtokolliert)
{
    for (const QString& t : DefinierteTabellenSammeln())
        exec({TabelleErzeugenSQL(t, t)});
    exec({"INSERT INTO FELGEN (\"FLG_ID\") VALUES (1)"});
    // Key 1 matches the row just inserted, so a leftover entry that survived the start would show
    // up as 999 in the query below.
    DBwerteAusFrueherenVersionen.append({1, "FLG_ID", "FLG_Nennmass", 999}); // emptied first
    ScriptedDialogs dialoge;
    QString ergebnis;
    DatenbankBeimStartPruefen(ergebnis, Konvertierungen, &DBwerteAusFrueherenVersionen);
    EXPECT_TRUE(DBwerteAusFrueherenVersionen.isEmpty());
    EXPECT_EQ(rows("SELECT \"FLG_Nennmass\" FROM FELGEN"), QStringList({"NULL"}));
    QFile log(LogDateiName());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains("DatenAusFrueherenFeldernUmwandeln 1"));
    EXPECT_TRUE(text.contains("DatenAusFrueherenFeldernUmwandeln 2"));
    // indexOf gives -1 for a missing text, which would make this comparison pass for the left
    // side; the contains check above rules that out.
    EXPECT_LT(text.indexOf("DatenAusFrueherenFeldernUmwandeln 2"), text.indexOf("Firebird Definition Tabellennamen eintragen"));
}

TEST_F(Konvertierung, AlteWerteKommenNachDemUpdateInsNeueFeld)
{
    // Every other table is created in its current layout, leaving FELGEN as the one table the
    // upgrade has to change.
    for (const QString& t : DefinierteTabellenSammeln())
        if (t != "FELGEN")
            exec({TabelleErzeugenSQL(t, t)});
    // The old layout lacks FLG_Nennmass altogether, so the value has no place to go until the
    // upgrade has added that column.
    exec({"CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL PRIMARY KEY, \"FLG_AltesMass\" VARCHAR(20), "
          "\"FLG_Hersteller\" VARCHAR(30))",
          "INSERT INTO FELGEN VALUES (1, '622 mm', 'Felgenwerk')",
          "INSERT INTO FELGEN VALUES (2, '559mm', 'RL')"});
    Konvertierungen.append(&Konvertierung::AltesMassUmwandeln);

    ScriptedDialogs dialoge;
    QString ergebnis;
    DatenbankBeimStartPruefen(ergebnis, Konvertierungen, &DBwerteAusFrueherenVersionen);
    EXPECT_EQ(ergebnis, QString());
    EXPECT_EQ(DBwerteAusFrueherenVersionen.size(), 2);
    // With the source column gone and the sizes present below, the values must have been read
    // before the drop and written after it.
    EXPECT_FALSE(columns("FELGEN").contains("FLG_AltesMass"));
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\", \"FLG_Hersteller\" FROM FELGEN ORDER BY 1"),
              QStringList({"1|622|Felgenwerk", "2|559|RL"}));
}

TEST_F(Konvertierung, EintraegeOhneZeileOderOhneWert)
{
    exec({TabelleErzeugenSQL("FELGEN", "FELGEN"), "INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Modell\") VALUES (1, 'alt')"});
    // Each entry gives key value, key field, target field and new value. The apostrophe in the
    // first value has to reach the table unchanged.
    DBwerteAusFrueherenVersionen = {
        {1, "FLG_ID", "FLG_Modell", QStringLiteral("O'Neill Pro")}, // row exists: updated
        {5, "FLG_ID", "FLG_Modell", QStringLiteral("neu")},         // no row: created
        {1, "FLG_ID", "FLG_Hersteller", QVariant()},                // Null: nothing
        {6, "FLG_ID", "FLG_Modell", QString()},                     // empty: nothing
        {7, "FLG_ID", "FLG_Unbekannt", QStringLiteral("x")},        // unknown field: shown, the rest goes on
        {8, "FLG_ID", "FLG_Modell", QStringLiteral("letzter")},
    };
    ScriptedDialogs dialoge;
    // The entry for the unknown field makes the result false, yet entry 8 behind it is still
    // written: false means that something failed, not that the run stopped there.
    EXPECT_FALSE(DatenAusFrueherenFeldernSchreiben(DBwerteAusFrueherenVersionen));
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Modell\", \"FLG_Hersteller\" FROM FELGEN ORDER BY 1"),
              QStringList({"1|O'Neill Pro|NULL", "5|neu|NULL", "8|letzter|NULL"}));
    // The one dialog belongs to the unknown field; the Null and the empty value are passed over
    // silently.
    EXPECT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(DBwerteAusFrueherenVersionen.size(), 6); // the list is kept
}

TEST_F(Konvertierung, NeuereDatenbankBekommtKeineWerte)
{
    exec({TabelleErzeugenSQL("CONFIGALL", "CONFIGALL"), TabelleErzeugenSQL("FELGEN", "FELGEN"),
          "INSERT INTO FELGEN (\"FLG_ID\") VALUES (1)"});
    // The version is kept in CONFIGALL, so that table has to exist before this call.
    setDbVersion("9.0.0.0");
    // The entry targets row 1, which exists, so a NULL at the end shows that writing was withheld
    // and not that the row was missing.
    Konvertierungen.append([](QList<T_DBwerteAusFrueherenVersionen>& l) {
        l.append({1, "FLG_ID", "FLG_Modell", QStringLiteral("x")});
        return true;
    });
    ScriptedDialogs dialoge;
    QString ergebnis;
    DatenbankBeimStartPruefen(ergebnis, Konvertierungen, &DBwerteAusFrueherenVersionen);
    EXPECT_EQ(ergebnis, QStringLiteral(" -1"));
    EXPECT_EQ(rows("SELECT \"FLG_Modell\" FROM FELGEN"), QStringList({"NULL"}));
}
