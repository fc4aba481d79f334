// The schema upgrade against real databases: an empty database gets the whole schema, a database
// of an earlier layout keeps every row, a newer database is refused untouched, a rebuild that
// fails leaves its table whole, and a second run changes nothing.
#include "database/tests/schema_fixture.h"

#include "core/Log.h"

#include <QDir>
#include <QFile>

using namespace korv;
using korv::test::SchemaTest;
using ui::DialogButton;
using ui::ScriptedDialogs;

namespace {

// Turns a dictionary record into the text that columns() reports for a real column, so that both
// sides compare as plain strings. The text is the type number, the length in brackets and "NN" for
// a key field: a VARCHAR of 50 outside the key ends in "(50)", an integer key ends in "(0)NN".
QString ErwarteterTyp(const TFeldRec& f)
{
    using data::ColumnType;
    // A data type without a case below, such as Tdatentyp::m, stays Unknown. Its expected text
    // then differs from that of a column reported with a known type.
    ColumnType t = ColumnType::Unknown;
    switch (f.Datentyp) {
    case Tdatentyp::s: t = ColumnType::VarChar; break;
    case Tdatentyp::b: t = ColumnType::Boolean; break;
    case Tdatentyp::si: t = ColumnType::SmallInt; break;
    case Tdatentyp::i: t = ColumnType::Integer; break;
    case Tdatentyp::li: t = ColumnType::BigInt; break;
    // Dates share the floating-point column with real numbers; the type check at the end of this
    // file likewise takes ftFloat for dt and refuses ftDate.
    case Tdatentyp::dt:
    case Tdatentyp::r: t = ColumnType::Double; break;
    case Tdatentyp::bl: t = ColumnType::Blob; break;
    default: break;
    }
    // The length counts for strings alone. Other types are given 0 here whatever their record
    // holds, because a length has no meaning for their columns.
    return QStringLiteral("%1(%2)%3").arg(int(t)).arg(f.Datentyp == Tdatentyp::s ? f.Feldlaenge : 0).arg(f.PrimaryKey ? "NN" : "");
}

// Reads the whole log file at once, so a test can search it for a message or print its end when an
// expectation fails.
QString HeutigesLogSchemaUpgrade()
{
    QFile f(LogDateiName());
    // A log that cannot be opened gives an empty text. A test that looks for a message in it then
    // fails at its own expectation.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST_F(SchemaTest, LeereDatenbankErhaeltDasGanzeSchemaUndDieVersion)
{
    // Must exist before upgrade() runs, because it takes the place of the user and records each
    // dialog for the checks below.
    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());

    // Nothing to copy and nothing to ask: one message says that the database was set up.
    ASSERT_EQ(dialoge.asked().size(), 1);
    EXPECT_EQ(dialoge.asked()[0].text, QStringLiteral("Die Datenbank war leer und wurde neu eingerichtet."));
    EXPECT_EQ(dialoge.asked()[0].kind, ui::DialogKind::Information);
    EXPECT_EQ(kopien_, 0);

    const QStringList tabellen = DefinierteTabellenSammeln();
    ASSERT_EQ(tabellen.size(), 68);
    // The qualified name is needed: the local list tabellen hides the fixture's method of the same
    // name.
    QStringList vorhanden = SchemaTest::tabellen();
    // The database lists its tables in an order of its own, so both lists are sorted and only the
    // names count.
    vorhanden.sort();
    QStringList erwartet = tabellen;
    erwartet.sort();
    EXPECT_EQ(vorhanden, erwartet);

    // Summed from the columns found in the database, not from the dictionary, so the total below
    // is an independent check of what was created.
    int spalten = 0;
    for (const QString& t : tabellen) {
        const auto ist = columns(t);
        spalten += ist.size();
        // Collected in dictionary order, which is also the order the primary key must have in the
        // database.
        QStringList keys;
        QStringList felder;
        // FeldRecs counts from 1, so the last record is at FeldRecAnzahl itself.
        for (int i = 1; i <= FeldRecAnzahl; ++i) {
            const TFeldRec& f = FeldRecs[i];
            if (f.Tabelle != t)
                continue;
            // A column missing from the database yields an empty text here, which never equals an
            // expected one, so the failure names the table and the field.
            EXPECT_EQ(ist.value(f.FeldName), ErwarteterTyp(f)) << t.toStdString() << "." << f.FeldName.toStdString();
            if (f.PrimaryKey)
                keys << f.FeldName;
            felder << f.FeldName;
        }
        // The loop above sees only fields the dictionary knows; comparing the counts also catches
        // a column in the database that nobody defined.
        EXPECT_EQ(ist.size(), felder.size()) << t.toStdString();
        EXPECT_EQ(data::primaryKeyFields(conn(), t), keys) << t.toStdString();
    }
    EXPECT_EQ(spalten, 964);
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
}

TEST_F(SchemaTest, ZweiterLaufAendertNichts)
{
    {
        ScriptedDialogs dialoge;
        upgrade();
    }
    // Gives the later runs a row to lose. An empty table could be rebuilt without any difference
    // in its contents.
    exec({"INSERT INTO FELGEN (\"FLG_ID\", \"FLG_Nennmass\", \"FLG_Hersteller\") VALUES (1, 622, 'Felgenwerk')"});
    // A table that is dropped and created again gets another id. Equal ids before and after
    // therefore show that no table was rebuilt, even where its columns and rows look the same.
    const auto ids = relationIds();
    const QStringList felgen = rows("SELECT * FROM FELGEN");

    // Equal versions: the answer names the version and nothing happens.
    {
        ScriptedDialogs dialoge;
        EXPECT_EQ(upgrade(), QStringLiteral("Datenbank und Programm haben die gleiche Version 2.0.0.0."));
        EXPECT_TRUE(dialoge.asked().isEmpty());
        EXPECT_EQ(kopien_, 0);
    }
    // Asked, the user says No: the same.
    {
        ScriptedDialogs dialoge;
        // The second argument of upgrade() makes it ask although the versions are equal. No leads
        // to the same answer text as the unasked run above.
        dialoge.answer(DialogButton::No);
        EXPECT_EQ(upgrade(DBupdateModusBenutzer, true), QStringLiteral("Datenbank und Programm haben die gleiche Version 2.0.0.0."));
        EXPECT_EQ(kopien_, 0);
    }
    // Forced run: the database is copied first; every table is checked and none is rebuilt or changed.
    {
        ScriptedDialogs dialoge;
        // The answers are used in the order given: Yes starts the run, Ok closes the dialog that
        // follows.
        dialoge.answer(DialogButton::Yes).answer(DialogButton::Ok);
        upgrade(DBupdateModusBenutzer, true);
        // The count was still 0 after the two blocks above, so this one copy belongs to the forced
        // run.
        EXPECT_EQ(kopien_, 1);
        EXPECT_EQ(dialoge.unforeseen(), 0);
    }
    EXPECT_EQ(relationIds(), ids);
    EXPECT_EQ(rows("SELECT * FROM FELGEN"), felgen);
}

TEST_F(SchemaTest, FruehereStrukturBehaeltJedeZeile)
{
    // The dictionary's tables, but five in an earlier layout.
    for (const QString& t : DefinierteTabellenSammeln())
        if (t != "AUFTRAG" && t != "BENUTZERRECHTE" && t != "FELGEN" && t != "ENTFERNUNG")
            exec({TabelleErzeugenSQL(t, t)});
    setDbVersion("1.99.99.99");
    exec({
        // Renamed table, with a column the dictionary no longer knows.
        "CREATE TABLE WSAUFTRAG (\"WSA_ID\" INTEGER NOT NULL, \"WSA_Zustand\" VARCHAR(50), \"WSA_Prio\" VARCHAR(30), "
        "\"WSA_Alt\" VARCHAR(10), PRIMARY KEY (\"WSA_ID\"))",
        "INSERT INTO WSAUFTRAG VALUES (1, 'offen', 'A', 'weg')",
        "INSERT INTO WSAUFTRAG VALUES (2, 'O''Neill €', NULL, NULL)",
        "INSERT INTO WSAUFTRAG VALUES (3, 'Größe ß', 'C', 'x')",
        // Old field name in a key.
        "CREATE TABLE BENUTZERRECHTE (\"USR_User\" VARCHAR(30) NOT NULL, \"USR_Thema\" VARCHAR(50) NOT NULL, "
        "\"USR_Sehen\" BOOLEAN, PRIMARY KEY (\"USR_User\", \"USR_Thema\"))",
        "INSERT INTO BENUTZERRECHTE VALUES ('anna', 'Aufträge', TRUE)",
        "INSERT INTO BENUTZERRECHTE VALUES ('anna', 'Kontakte', FALSE)",
        // Columns of other types and lengths holding rows, and a missing field.
        "CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL, \"FLG_Nennmass\" VARCHAR(10), \"FLG_Hersteller\" VARCHAR(12), "
        "\"FLG_Modell\" INTEGER, PRIMARY KEY (\"FLG_ID\"))",
        "INSERT INTO FELGEN VALUES (1, '622', 'Felgenwerk', 317)",
        "INSERT INTO FELGEN VALUES (2, ' 559 ', NULL, NULL)",
        // A key field is missing from a table with rows.
        "CREATE TABLE ENTFERNUNG (\"EFG_Einsatzstelle_IDvon\" INTEGER NOT NULL, \"EFG_Einsatzstelle_km\" DOUBLE PRECISION, "
        "PRIMARY KEY (\"EFG_Einsatzstelle_IDvon\"))",
        "INSERT INTO ENTFERNUNG VALUES (7, 12.5)",
        "INSERT INTO ENTFERNUNG VALUES (8, 3.25)",
    });

    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    // The version is stored only after a run without failures, so on a mismatch the end of the log
    // is printed to show which step failed.
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0")) << HeutigesLogSchemaUpgrade().right(3000).toStdString();

    const QStringList tabellen = data::tableNames(conn());
    EXPECT_FALSE(tabellen.contains("WSAUFTRAG"));
    // Rebuilds go through holding tables named TEMP_ plus the table name; after a complete run
    // none may remain.
    for (const QString& t : tabellen)
        EXPECT_FALSE(t.startsWith("TEMP_")) << t.toStdString();

    // The rows carry a quote, a euro sign, umlauts and NULLs, so a copy that damages quoting,
    // encoding or empty values shows up here.
    EXPECT_EQ(rows("SELECT \"WSA_ID\", \"WSA_Zustand\", \"WSA_Prio\" FROM AUFTRAG ORDER BY 1"),
              QStringList({"1|offen|A", "2|O'Neill €|NULL", "3|Größe ß|C"}));
    EXPECT_FALSE(columns("AUFTRAG").contains("WSA_Alt"));
    // Three of the old table's four columns live on and WSA_Alt is dropped, so the upgrade has
    // added 58 columns to reach 61.
    EXPECT_EQ(columns("AUFTRAG").size(), 61);

    // Sorted by the second column because both rows belong to the same user. The old USR_Thema
    // values must turn up under USR_Bereich.
    EXPECT_EQ(rows("SELECT \"USR_User\", \"USR_Bereich\", \"USR_Sehen\" FROM BENUTZERRECHTE ORDER BY 2"),
              QStringList({"anna|Aufträge|true", "anna|Kontakte|false"}));
    EXPECT_FALSE(columns("BENUTZERRECHTE").contains("USR_Thema"));
    EXPECT_EQ(data::primaryKeyFields(conn(), "BENUTZERRECHTE"), QStringList({"USR_User", "USR_Bereich"}));

    // Values are converted on the way: the text '622' becomes a number, ' 559 ' loses its blanks,
    // and the number 317 becomes text. FLG_Durchmesser did not exist before and is NULL in both
    // rows.
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\", \"FLG_Hersteller\", \"FLG_Modell\", \"FLG_Durchmesser\" FROM FELGEN ORDER BY 1"),
              QStringList({"1|622|Felgenwerk|317|NULL", "2|559|NULL|NULL|NULL"}));
    // The text ends in "(0)" without "NN", as the column is a SMALLINT outside the key.
    EXPECT_EQ(columns("FELGEN").value("FLG_Nennmass"), QString("%1(0)").arg(int(data::ColumnType::SmallInt)));
    EXPECT_EQ(columns("FELGEN").value("FLG_Modell"), QString("%1(50)").arg(int(data::ColumnType::VarChar)));

    // The key added to rows that had none gets 1 in every row.
    EXPECT_EQ(rows("SELECT \"EFG_Einsatzstelle_IDvon\", \"EFG_Einsatzstelle_IDbis\", \"EFG_Einsatzstelle_km\" FROM ENTFERNUNG ORDER BY 1"),
              QStringList({"7|1|12.5", "8|1|3.25"}));
    EXPECT_EQ(data::primaryKeyFields(conn(), "ENTFERNUNG"),
              QStringList({"EFG_Einsatzstelle_IDvon", "EFG_Einsatzstelle_IDbis"}));

    // Upgraded once, the database now passes unchanged.
    const auto ids = relationIds();
    ScriptedDialogs zweiter;
    zweiter.answer(DialogButton::Yes).answer(DialogButton::Ok);
    // Has to be forced: the versions are equal by now, and an ordinary run would stop at that
    // without looking at the tables.
    upgrade(DBupdateModusBenutzer, true);
    EXPECT_EQ(relationIds(), ids);
}

TEST_F(SchemaTest, NeuereDatenbankWirdUnberuehrtAbgelehnt)
{
    // FLG_Neu is a column this program does not know. An upgrade that went ahead would drop it as
    // it drops WSA_Alt in the test above, so its survival shows that the table was left alone.
    exec({TabelleErzeugenSQL("CONFIGALL", "CONFIGALL"),
          "CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL PRIMARY KEY, \"FLG_Neu\" VARCHAR(5))",
          "INSERT INTO FELGEN VALUES (1, 'neu')"});
    setDbVersion("2.0.1.0");
    const auto ids = relationIds();

    ScriptedDialogs dialoge;
    // The refusal is told apart from a finished run by this return value, leading blank included;
    // a run that was carried out returns an empty text.
    EXPECT_EQ(upgrade(), QStringLiteral(" -1"));
    ASSERT_EQ(dialoge.asked().size(), 1);
    // Cancel is the one button offered, so the user has no way to go on against a newer database.
    EXPECT_EQ(dialoge.asked()[0].buttons, ui::DialogButtons(DialogButton::Cancel));
    EXPECT_TRUE(dialoge.asked()[0].text.startsWith(
        QStringLiteral("Die Datenbank-Version 2.0.1.0 ist neuer als die verwendete Programm-Version 2.0.0.0.\r\n\r\n")));
    EXPECT_EQ(kopien_, 0);
    EXPECT_EQ(relationIds(), ids);
    EXPECT_EQ(rows("SELECT * FROM FELGEN"), QStringList({"1|neu"}));
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.1.0"));
}

TEST_F(SchemaTest, VersionenWerdenTeilFuerTeilVerglichen)
{
    // One comparison: 2 means the program is newer, 1 the database, 0 that both are equal.
    struct Fall {
        const char* Programm;
        const char* Datenbank; // nullptr: no CONFIGALL at all
        int Erwartet;
    };
    const Fall faelle[] = {
        {"2.0.0.0", "1.99.99.99", 2},
        {"1.100.0.0", "2.0.0.0", 1}, // a part of 100 does not spill into the next
        {"2.0.0.0", "2.0.0.0", 0},
        {"2.0.0.0", " 2.0.0 ", 0},
        {"2.0.0.10", "2.0.0.9", 2},
        {"2.0.0.0", "", 2},       // no stored version
        {"2.0.0.0", nullptr, 2},  // no settings table
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.Programm) + " / " + (f.Datenbank ? f.Datenbank : "(keine Tabelle)"));
        // Removes the table left by the previous case, so no stored version carries over into this
        // one.
        if (TabelleExistiert("CONFIGALL"))
            exec({"DROP TABLE CONFIGALL"});
        if (f.Datenbank) {
            exec({TabelleErzeugenSQL("CONFIGALL", "CONFIGALL")});
            // An empty text leaves CONFIGALL without a version entry, which is a different case
            // from having no table at all.
            if (*f.Datenbank)
                setDbVersion(f.Datenbank);
        }
        // The fixture's stand for the program version; it has to be set before the comparison
        // reads it.
        programmVersion_ = f.Programm;
        QString p, d;
        EXPECT_EQ(DBVersionenVergleichen(p, d), f.Erwartet);
    }
}

TEST_F(SchemaTest, AbgebrochenerHinweisBeruehrtNichts)
{
    ScriptedDialogs dialoge;
    dialoge.answer(DialogButton::Cancel);
    // The empty return value is the same as after a successful run, so only the missing copy and
    // the empty table list below show that nothing was done.
    EXPECT_EQ(upgrade(DBupdateModusFunktionsAufruf), QString());
    EXPECT_EQ(kopien_, 0);
    EXPECT_TRUE(data::tableNames(conn()).isEmpty());
}

TEST_F(SchemaTest, FehlgeschlagenerUmbauLaesstTabelleUndZeilenStehen)
{
    for (const QString& t : DefinierteTabellenSammeln())
        if (t != "FELGEN" && t != "UMSATZSTEUER")
            exec({TabelleErzeugenSQL(t, t)});
    // No version is stored in this database. That counts as older than the program, so the upgrade
    // starts without setDbVersion().
    exec({
        // "Rad" cannot become a SMALLINT.
        "CREATE TABLE FELGEN (\"FLG_ID\" INTEGER NOT NULL, \"FLG_Nennmass\" VARCHAR(10), \"FLG_Extra\" INTEGER, "
        "PRIMARY KEY (\"FLG_ID\"))",
        "INSERT INTO FELGEN VALUES (1, '622', 5)",
        "INSERT INTO FELGEN VALUES (2, 'Rad', 6)",
        // A text longer than its new column.
        "CREATE TABLE UMSATZSTEUER (\"UST_Bezeichnung\" VARCHAR(60) NOT NULL, \"UST_Datum_Ab\" INTEGER NOT NULL, "
        "PRIMARY KEY (\"UST_Bezeichnung\", \"UST_Datum_Ab\"))",
        "INSERT INTO UMSATZSTEUER VALUES ('Ein Steuersatz mit einer Bezeichnung über dreißig Zeichen', 1)",
        "INSERT INTO UMSATZSTEUER VALUES ('voll', 1)",
    });
    const auto vorher = relationIds();

    ScriptedDialogs dialoge;
    // A failed run also returns an empty text; the failure shows in the last dialog and in the
    // version that was not stored.
    EXPECT_EQ(upgrade(), QString());
    // The failure message names the log folder and recommends a second run; no version is stored.
    ASSERT_FALSE(dialoge.asked().isEmpty());
    EXPECT_TRUE(dialoge.asked().last().text.startsWith(
        QStringLiteral("Das Update der Datenbank konnte leider nicht vollständig durchgeführt werden.Weitere Informationen")));
    EXPECT_TRUE(dialoge.asked().last().text.contains(LogOrdner()));
    // Without a stored version the next start still sees an older database and tries again, which
    // the second half of this test relies on.
    EXPECT_EQ(DBVersionLesen(), QString());

    // Both tables exactly as they were: same table, same columns, every row.
    EXPECT_EQ(relationIds().value("FELGEN"), vorher.value("FELGEN"));
    // The same id means that the original was never dropped, not merely filled again with the same
    // rows.
    EXPECT_EQ(relationIds().value("UMSATZSTEUER"), vorher.value("UMSATZSTEUER"));
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\", \"FLG_Extra\" FROM FELGEN ORDER BY 1"),
              QStringList({"1|622|5", "2|Rad|6"}));
    EXPECT_EQ(rows("SELECT \"UST_Bezeichnung\" FROM UMSATZSTEUER ORDER BY 1"),
              QStringList({"Ein Steuersatz mit einer Bezeichnung über dreißig Zeichen", "voll"}));
    for (const QString& t : data::tableNames(conn()))
        EXPECT_FALSE(t.startsWith("TEMP_")) << t.toStdString();
    const QString log = HeutigesLogSchemaUpgrade();
    // The rows are copied into TEMP_FELGEN first. The copy breaks off there, on 'Rad', while the
    // original table still stands.
    EXPECT_TRUE(log.contains("# Insert hat nicht funktioniert(2): insert into \"TEMP_FELGEN\""));
    EXPECT_TRUE(log.contains("Typen passen nicht zusammen: Existierend:ftString  Definiert:Smallint")
                || log.contains("Typ/Länge passen nicht zusammen"));

    // Once the value is mended, the next run carries the table over.
    exec({"UPDATE FELGEN SET \"FLG_Nennmass\" = '559' WHERE \"FLG_ID\" = 2",
          "UPDATE UMSATZSTEUER SET \"UST_Bezeichnung\" = 'ermäßigt' WHERE \"UST_Bezeichnung\" STARTING WITH 'Ein'"});
    // A fresh script for the second run, so its dialogs do not mix with those recorded for the
    // failed one.
    ScriptedDialogs zweiter;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(DBVersionLesen(), QStringLiteral("2.0.0.0"));
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Nennmass\" FROM FELGEN ORDER BY 1"), QStringList({"1|622", "2|559"}));
    EXPECT_EQ(rows("SELECT \"UST_Bezeichnung\" FROM UMSATZSTEUER ORDER BY 1"), QStringList({"ermäßigt", "voll"}));
}

TEST_F(SchemaTest, ZeilenInDerHaltetabelleKommenZurueck)
{
    // Every table already has the dictionary's layout, so what the upgrade changes here comes from
    // the holding tables alone.
    for (const QString& t : DefinierteTabellenSammeln())
        exec({TabelleErzeugenSQL(t, t)});
    // An interrupted earlier rebuild: the table made anew but empty, its rows in the holding table.
    exec({TabelleErzeugenSQL("TEMP_FELGEN", "FELGEN"),
          "INSERT INTO TEMP_FELGEN (\"FLG_ID\", \"FLG_Modell\") VALUES (1, 'Open Pro')",
          "INSERT INTO TEMP_FELGEN (\"FLG_ID\", \"FLG_Modell\") VALUES (2, 'XM 317')",
          // A holding table beside a table that has rows of its own is left alone.
          TabelleErzeugenSQL("TEMP_BILDER", "BILDER"),
          "INSERT INTO TEMP_BILDER (\"BLD_ID\") VALUES (9)",
          "INSERT INTO BILDER (\"BLD_ID\") VALUES (1)"});
    // Stops the test early if the key column is not named as the inserts above assume.
    ASSERT_TRUE(columns("BILDER").contains("BLD_ID"));

    ScriptedDialogs dialoge;
    EXPECT_EQ(upgrade(), QString());
    EXPECT_EQ(rows("SELECT \"FLG_ID\", \"FLG_Modell\" FROM FELGEN ORDER BY 1"), QStringList({"1|Open Pro", "2|XM 317"}));
    // The holding table goes once its rows are back; left in place, it would look like another
    // interrupted rebuild.
    EXPECT_FALSE(TabelleExistiert("TEMP_FELGEN"));
    // Both tables keep their own row, 9 here and 1 in BILDER: rows are not merged when the real
    // table already has some.
    EXPECT_EQ(rows("SELECT \"BLD_ID\" FROM TEMP_BILDER"), QStringList({"9"}));
    EXPECT_EQ(rows("SELECT \"BLD_ID\" FROM BILDER"), QStringList({"1"}));
}

TEST_F(SchemaTest, AnweisungenUndTypPruefung)
{
    // Empties the dictionary, so that the few fields below are its whole content and the
    // statements can be compared word for word.
    DatenfelderLeeren();
    TFeldRecErzeuger e;
    int Naechster = 1;
    auto feld = [&](int slot, const char* t, const char* f, Tdatentyp typ, int laenge, bool key) {
        // Ties the slot written in each call to the real position, counted from 1. A failed ASSERT
        // leaves only the lambda, so the field is not added and the count checked afterwards is
        // wrong too.
        ASSERT_EQ(slot, Naechster++);
        e.TabelleSetzen(QString::fromLatin1(t));
        e.FeldRecHinzufuegen({.FeldName = QString::fromLatin1(f), .Datentyp = typ, .Feldlaenge = laenge, .PrimaryKey = key});
    };
    feld(1, "X", "A", Tdatentyp::i, 0, true);
    feld(2, "X", "B", Tdatentyp::s, 50, false);
    feld(3, "Y", "A", Tdatentyp::i, 0, true);
    feld(4, "Y", "B", Tdatentyp::i, 0, true);
    feld(5, "Y", "C", Tdatentyp::r, 0, false);
    // Placed after Y's fields on purpose: the fields of one table need not lie together, and
    // CREATE TABLE for X must still list A, B and F.
    feld(6, "X", "F", Tdatentyp::s, 50, false);
    feld(7, "Z", "C", Tdatentyp::r, 0, false);
    ASSERT_EQ(FeldRecAnzahl, 7);
    EXPECT_EQ(TabelleErzeugenSQL("X", {}),
              QStringLiteral("CREATE TABLE \"X\" ( \"A\" INTEGER NOT NULL , \"B\" VARCHAR (50), \"F\" VARCHAR (50),  PRIMARY KEY ( \"A\" ) );"));
    EXPECT_EQ(TabelleErzeugenSQL("Y", {}),
              QStringLiteral("CREATE TABLE \"Y\" ( \"A\" INTEGER NOT NULL , \"B\" INTEGER NOT NULL , \"C\" DOUBLE PRECISION,  PRIMARY KEY ( \"A\", \"B\" ) );"));
    // The first argument names the table to create, the second the dictionary table whose fields
    // it gets. This is how a holding table receives the layout of its original.
    EXPECT_EQ(TabelleErzeugenSQL("TEMP_X", "X"),
              QStringLiteral("CREATE TABLE \"TEMP_X\" ( \"A\" INTEGER NOT NULL , \"B\" VARCHAR (50), \"F\" VARCHAR (50),  PRIMARY KEY ( \"A\" ) );"));
    EXPECT_EQ(TabelleErzeugenSQL("Z", {}), QString()); // no key: refused
    EXPECT_EQ(FeldHinzufuegenSQL("X", FeldRecs[6]), QStringLiteral("ALTER TABLE X ADD \"F\" VARCHAR(50);"));
    // X appears once, at the place of its first field, although its fields lie in two separate
    // groups.
    EXPECT_EQ(DefinierteTabellenSammeln(), QStringList({"X", "Y", "Z"}));
    EXPECT_EQ(FeldRecIndex("X", "F"), 6);
    // Table names are compared with regard to case; -1 means that no such field was found.
    EXPECT_EQ(FeldRecIndex("x", "F"), -1);

    // Field type names by ordinal: 1 ftString, 2 ftSmallint, 5 ftBoolean, 6 ftFloat, 9 ftDate,
    // 11 ftDateTime, 15 ftBlob, 16 ftMemo, 23 ftFixedChar, 25 ftLargeint.
    struct Fall {
        int typ;
        Tdatentyp def;
        // groesse is the length found in the database, laenge the one the dictionary asks for.
        int groesse, laenge;
        const char* meldung; // nullptr: matches
    };
    // Strings must agree in length, so 30 against 50 is reported with both numbers, but a defined
    // length of 0 accepts even 40000. Numbers must agree in type: ftSmallint is refused for
    // Integer although each of its values would fit.
    const Fall faelle[] = {
        {1, Tdatentyp::s, 50, 50, nullptr},
        {23, Tdatentyp::s, 50, 50, nullptr},
        {1, Tdatentyp::s, 40000, 0, nullptr},
        {1, Tdatentyp::s, 30, 50, "Typ/Länge passen nicht zusammen: Existierend:ftString/30  Definiert:String/50"},
        {3, Tdatentyp::s, 0, 50, "Typ/Länge passen nicht zusammen: Existierend:ftInteger/0  Definiert:String/50"},
        {5, Tdatentyp::b, 0, 0, nullptr},
        {3, Tdatentyp::b, 0, 0, "Typen passen nicht zusammen: Existierend:ftInteger  Definiert:Boolean"},
        {25, Tdatentyp::li, 0, 0, nullptr},
        {2, Tdatentyp::i, 0, 0, "Typen passen nicht zusammen: Existierend:ftSmallint  Definiert:Integer"},
        {6, Tdatentyp::dt, 0, 0, nullptr},
        {6, Tdatentyp::r, 0, 0, nullptr},
        {11, Tdatentyp::i, 0, 0, "Typen passen nicht zusammen: Existierend (darf es gar nicht geben):ftDateTime  Definiert:Integer"},
        {9, Tdatentyp::dt, 0, 0, "Typen passen nicht zusammen: Existierend:ftDate  Definiert:DateTime"},
        {16, Tdatentyp::m, 0, 0, nullptr},
        {15, Tdatentyp::bl, 0, 0, nullptr},
        {1, Tdatentyp::bl, 10, 0, nullptr},
    };
    for (const Fall& c : faelle) {
        // Starts with a text of its own, so that a match also proves that FeldtypPruefen() clears
        // the message and does not leave the old one.
        QString meldung = "vorher";
        const bool ok = FeldtypPruefen("T", "F", c.typ, c.def, c.groesse, c.laenge, meldung);
        EXPECT_EQ(ok, c.meldung == nullptr) << c.typ << " " << int(c.def);
        EXPECT_EQ(meldung, c.meldung ? QString::fromUtf8(c.meldung) : QString()) << c.typ << " " << int(c.def);
    }
    EXPECT_EQ(FeldtypName(0), QStringLiteral("ftUnknown"));
    EXPECT_EQ(FeldtypName(51), QStringLiteral("ftSingle"));
    // 51 is the last ordinal with a name; the one after it gives an empty text.
    EXPECT_EQ(FeldtypName(52), QString());
}
