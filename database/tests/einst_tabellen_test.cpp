// The settings tables: single rows of both tables in every value type, the bulk readers, the
// start-up effects and the settings seam of the core.
#include "core/Benutzerrechte.h"
#include "core/Programm.h"
#include "core/FirmenDaten.h"
#include "core/MapiMail.h"
#include "core/SupportMail.h"
#include "database/settings/Einstellungen.h"
#include "database/settings/EinstellungsSchluessel.h"
#include "database/settings/PrioFarben.h"
#include "database/sql/SQLWerte.h"
#include "database/tests/einst_fixture.h"

#include <optional>

using namespace korv;
using korv::test::EinstellungsTest;

namespace {

// One case of the value table. Written and read values are held apart because the store converts:
// a check box's 0 comes back as false, the text " 17 " as the number 17 and "19,99" as 19.99. The
// column name lets the test prove that the value went nowhere else.
struct Wertfall {
    const char* name;
    Tdatentyp typ;
    QVariant geschrieben;
    QVariant gelesen;   // what the row reads back as
    const char* spalte; // the only column that holds it
};

} // namespace

// Each case is written under a key of its own, "Test_" plus its name, then read back and looked up
// column by column. The checks after the loop build on the rows the loop leaves behind, so
// renaming or dropping a case such as money_text or true breaks them.
TEST_F(EinstellungsTest, GlobalRowsKeepEveryValueTypeInItsOwnColumn)
{
    // The money cases fix how text is understood. With a comma present the point only groups
    // digits, so "1.234,56" is 1234.56; without a comma the point is the decimal mark, so "12.30"
    // is 12.3. Money shares the integer column with plain integers, so a reader must pass the
    // right type to get the right amount.
    const Wertfall faelle[] = {
        {"text", Tdatentyp::s, QStringLiteral("O'Neill & Söhne, Größe €"), QStringLiteral("O'Neill & Söhne, Größe €"), "CA_Wert_S"},
        {"lines", Tdatentyp::s, QStringLiteral("a\r\nb"), QStringLiteral("a\r\nb"), "CA_Wert_S"},
        {"true", Tdatentyp::b, true, true, "CA_Wert_B"},
        {"false_from_check_box", Tdatentyp::b, 0, false, "CA_Wert_B"},
        {"int", Tdatentyp::i, -42, -42, "CA_Wert_I"},
        {"int_text", Tdatentyp::i, QStringLiteral(" 17 "), 17, "CA_Wert_I"},
        {"money_text", Tdatentyp::r, QStringLiteral("19,99"), 19.99, "CA_Wert_I"},
        {"money_half", Tdatentyp::r, QStringLiteral("65,50"), 65.5, "CA_Wert_I"},
        {"money_point", Tdatentyp::r, QStringLiteral("12.30"), 12.3, "CA_Wert_I"},
        {"money_number", Tdatentyp::r, 0.29, 0.29, "CA_Wert_I"},
        {"money_thousands", Tdatentyp::r, QStringLiteral("1.234,56"), 1234.56, "CA_Wert_I"},
    };
    for (const Wertfall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString key = QStringLiteral("Test_") + QLatin1String(f.name);
        ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), key, f.geschrieben, f.typ, false));
        QVariant wert;
        ASSERT_TRUE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), key, wert, f.typ));
        // Money makes a detour through whole hundredths and back to a double, so it is compared
        // with the tolerance of EXPECT_DOUBLE_EQ. The other types must come back exactly.
        if (f.typ == Tdatentyp::r) {
            EXPECT_DOUBLE_EQ(wert.toDouble(), f.gelesen.toDouble());
        } else {
            EXPECT_EQ(wert, f.gelesen);
        }
        // The two columns that do not belong to the type must be NULL, not 0 or an empty text. For
        // money_text, for instance, CA_Wert_S and CA_Wert_B stay NULL while CA_Wert_I holds the
        // hundredths.
        for (const char* spalte : {"CA_Wert_S", "CA_Wert_B", "CA_Wert_I"})
            if (QLatin1String(spalte) != QLatin1String(f.spalte)) {
                EXPECT_TRUE(CA(QLatin1String(spalte), key).isNull()) << spalte;
            }
    }
    // Money in hundredths: 19,99 stays 1999, not 1998.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Test_money_text")).toInt(), 1999);

    // A second write updates the one row and leaves the other columns alone.
    db_->exec(QStringLiteral("UPDATE CONFIGALL SET \"CA_Wert_S\"='bleibt' WHERE \"CA_Key\"='Test_true'"));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Test_true"), false, Tdatentyp::b, false));
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Test_true")).toString(), QStringLiteral("bleibt"));
    // Eleven cases make eleven rows, and the repeated write of Test_true must not add a twelfth.
    // The count works because SetUp creates a fresh database for every test.
    EXPECT_EQ(Zeilen(QStringLiteral("CONFIGALL")), int(std::size(faelle)));

    // The variable starts with 5 to show that a miss in the global table overwrites it with an SQL
    // null. The reader of the user rows behaves differently: on a miss it leaves the caller's
    // value as it was.
    QVariant wert = 5;
    EXPECT_FALSE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Test_fehlt"), wert, Tdatentyp::s));
    EXPECT_TRUE(IstSQLNull(wert));
    // The table matches the stored spelling exactly.
    EXPECT_FALSE(SQL_Lesen_ConfigAll(QStringLiteral("basis"), QStringLiteral("Test_int"), wert, Tdatentyp::i));
}

// Three good values are stored first, then overwritten with bad ones. A refused write must return
// false, give its reason through the error text instead of a dialog, and leave both the table row
// and the value held in memory as they were.
TEST_F(EinstellungsTest, BadValuesAreRefusedAndTheStoredOneStays)
{
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_WSA_StundensatzBetrag"),
                                     QStringLiteral("48,50"), Tdatentyp::r, true));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Firma_Name1"), QStringLiteral("Radhaus"),
                                     Tdatentyp::s, true));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_km_PauschaleCent"), 30,
                                     Tdatentyp::i, true));
    // Each case names a fragment of the expected reason, so a write refused for the wrong cause
    // fails too. "3,5" is a number but no whole one, which is why it is refused for the integer
    // setting although a money setting takes "48,50". The last text is short enough and fails on
    // its single character beyond the umlauts and the euro sign that the table does store.
    struct Fall {
        const char* key;
        Tdatentyp typ;
        QVariant wert;
        const char* grund;
    } faelle[] = {
        {"Basis_WSA_StundensatzBetrag", Tdatentyp::r, QStringLiteral("achtundvierzig"), "keine Zahl"},
        {"Basis_km_PauschaleCent", Tdatentyp::i, QStringLiteral("3,5"), "keine ganze Zahl"},
        {"Firma_Name1", Tdatentyp::s, QString(3001, u'x'), "zu lang"},
        {"Firma_Name1", Tdatentyp::s, QStringLiteral("Rad \U0001F6B2"), "transliterate"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        QString fehler;
        EXPECT_FALSE(SQL_update_ConfigAll(QStringLiteral("Basis"), QLatin1String(f.key), f.wert, f.typ, true, &fehler));
        EXPECT_TRUE(fehler.contains(QLatin1String(f.grund))) << fehler.toStdString();
    }
    // 48,50 was stored as 4850 hundredths and must still stand there after the refused
    // "achtundvierzig". A write that emptied the column before checking the value would show here
    // as 0.
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Basis_WSA_StundensatzBetrag")).toInt(), 4850);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_I"), QStringLiteral("Basis_km_PauschaleCent")).toInt(), 30);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Firma_Name1")).toString(), QStringLiteral("Radhaus"));
    QVariant w;
    // EinstellungLesen answers from the bindings in memory, not from the table. No bulk read has
    // run in this test, so "Radhaus" can only have come there through the successful write, and
    // the two refused writes must not have replaced it.
    EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Firma_Name1"), w);
    EXPECT_EQ(w.toString(), QStringLiteral("Radhaus"));
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

// A user row is found by user, computer and key together. The two rows inserted by hand each
// differ from the running user in just one of the first two parts, so a lookup that forgot either
// part would return 999 or "Fremd".
TEST_F(EinstellungsTest, UserRowsBelongToOneUserOnOneComputer)
{
    // Another workstation of the same user, and another user here.
    db_->exec(QStringLiteral("INSERT INTO CONFIGUSER (\"CU_User\",\"CU_Computer\",\"CU_Key\",\"CU_Wert_I\") "
                             "VALUES ('%1','ANDERER-PC','User_AnzahlDSproAbruf',999)").arg(ich_));
    db_->exec(QStringLiteral("INSERT INTO CONFIGUSER (\"CU_User\",\"CU_Computer\",\"CU_Key\",\"CU_Wert_S\") "
                             "VALUES ('jemand','%1','User_TG_MailSchriftart','Fremd')").arg(hier_));
    // On a miss the reader of the user rows leaves the variable untouched, so a caller can put its
    // default there beforehand. Callers would lose that default if the reader cleared the value as
    // the one for global rows does.
    QVariant w = QStringLiteral("unverändert");
    EXPECT_FALSE(SQL_Lesen_UserConfig(QStringLiteral("User_AnzahlDSproAbruf"), w, Tdatentyp::i));
    EXPECT_EQ(w.toString(), QStringLiteral("unverändert"));

    struct Fall {
        const char* key;
        Tdatentyp typ;
        QVariant wert;
        QVariant gelesen;
    } faelle[] = {
        {"User_AnzahlDSproAbruf", Tdatentyp::i, 120, 120},
        {"User_TG_MailSchriftart", Tdatentyp::s, QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans")},
        {"User_TG_EK_sichtbar", Tdatentyp::b, 1, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(SQL_update_UserConfig(QLatin1String(f.key), f.wert, f.typ));
        ASSERT_TRUE(SQL_update_UserConfig(QLatin1String(f.key), f.wert, f.typ)); // an update, no second row
        QVariant gelesen;
        ASSERT_TRUE(SQL_Lesen_UserConfig(QLatin1String(f.key), gelesen, f.typ));
        EXPECT_EQ(gelesen, f.gelesen);
    }
    // Two foreign rows plus one row for each of the three keys make five. Were the second write of
    // a key an insert, the count would be eight.
    EXPECT_EQ(Zeilen(QStringLiteral("CONFIGUSER")), 5);
    EXPECT_EQ(Zelle(QStringLiteral("SELECT \"CU_Wert_I\" FROM CONFIGUSER WHERE \"CU_Computer\"='ANDERER-PC'")).toInt(), 999);

    // The bulk read carries the user rows into the bindings. The following checks ask the bindings
    // for 120 and "DejaVu Sans", which shows that the foreign rows with the same keys were not
    // taken over or read last.
    AlleConfigsLesen(true);
    EXPECT_EQ(EinstellungInt(QStringLiteral("User_AnzahlDSproAbruf"), false, BereichAktuellerBenutzer), 120);
    QVariant schrift;
    EinstellungLesen(BereichAktuellerBenutzer, QStringLiteral("User_TG_MailSchriftart"), schrift);
    EXPECT_EQ(schrift.toString(), QStringLiteral("DejaVu Sans"));

    ASSERT_TRUE(SQL_Delete_UserConfig(QStringLiteral("User_AnzahlDSproAbruf")));
    // The same user's row for this key on ANDERER-PC still exists. The deletion must neither
    // remove it nor let it step in for the deleted one, hence false here and four rows left.
    EXPECT_FALSE(SQL_Lesen_UserConfig(QStringLiteral("User_AnzahlDSproAbruf"), w, Tdatentyp::i));
    EXPECT_EQ(Zeilen(QStringLiteral("CONFIGUSER")), 4);
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

// A window's opening reads its layout in one go: every answer is the one a single reading gives
// (other users' and workstations' rows included), a write or a deletion meanwhile is seen at once,
// and once the scope ends the table is asked again.
TEST_F(EinstellungsTest, UserRowsReadInOneGoAnswerAsSingleReadings)
{
    db_->exec(QStringLiteral("INSERT INTO CONFIGUSER (\"CU_User\",\"CU_Computer\",\"CU_Key\",\"CU_Wert_I\") "
                             "VALUES ('%1','ANDERER-PC','G_Fremd',999)").arg(ich_));
    db_->exec(QStringLiteral("INSERT INTO CONFIGUSER (\"CU_User\",\"CU_Computer\",\"CU_Key\",\"CU_Wert_S\") "
                             "VALUES ('jemand','%1','G_Fremd','Fremd')").arg(hier_));
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("F_top"), 120, Tdatentyp::i));
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("G_DBG_Liste"), QStringLiteral("KT_Name=80;O'Neill=-1;"), Tdatentyp::s));
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("SortStandard_FDQ"), true, Tdatentyp::b));

    // The questions mix hits with near misses: F_top holds an integer and is also asked for as
    // text, G_Fremd exists only for another user or computer, and f_top differs from the stored
    // key in case. These are the places where a lookup in memory could easily differ from the one
    // in SQL.
    const struct {
        const char* key;
        Tdatentyp typ;
    } fragen[] = {{"F_top", Tdatentyp::i},       {"F_top", Tdatentyp::s},
                  {"G_DBG_Liste", Tdatentyp::s}, {"SortStandard_FDQ", Tdatentyp::b},
                  {"G_Fremd", Tdatentyp::i},     {"G_Fremd", Tdatentyp::s},
                  {"f_top", Tdatentyp::i}};
    struct Antwort {
        bool gefunden;
        QVariant wert;
    };
    // The answers of the single readings serve as the reference, so the test states no expected
    // values of its own. They must be collected before the scope opens, otherwise both sides would
    // come from the same source.
    QList<Antwort> einzeln;
    for (const auto& f : fragen) {
        QVariant w;
        const bool g = SQL_Lesen_UserConfig(QLatin1String(f.key), w, f.typ);
        einzeln.append({g, w});
    }
    {
        // The object works through its lifetime, so it needs a name: an unnamed temporary would
        // end at the semicolon, and the loop would compare single readings with single readings.
        const TUserConfigLesung Lesung;
        for (qsizetype i = 0; i < einzeln.size(); ++i) {
            SCOPED_TRACE(fragen[i].key);
            QVariant w;
            EXPECT_EQ(SQL_Lesen_UserConfig(QLatin1String(fragen[i].key), w, fragen[i].typ), einzeln[i].gefunden);
            EXPECT_EQ(w, einzeln[i].wert);
            // Whether the value is an SQL null is compared separately, so that a null from one way
            // of reading cannot pass for an ordinary empty value from the other.
            EXPECT_EQ(IstSQLNull(w), IstSQLNull(einzeln[i].wert));
        }
        // F_top has just been answered with 120 inside this scope. The write must therefore also
        // reach what the scope remembers, or the next reading would still give 120 instead of 7.
        ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("F_top"), 7, Tdatentyp::i));
        QVariant w;
        ASSERT_TRUE(SQL_Lesen_UserConfig(QStringLiteral("F_top"), w, Tdatentyp::i));
        EXPECT_EQ(w.toInt(), 7);
        ASSERT_TRUE(SQL_Delete_UserConfig(QStringLiteral("G_DBG_Liste")));
        EXPECT_FALSE(SQL_Lesen_UserConfig(QStringLiteral("G_DBG_Liste"), w, Tdatentyp::s));
    }
    // This change goes past the settings routines, so nothing tells them about it. The scope
    // opened next must fetch the rows anew: 9 is right, while 7 would mean that the rows of the
    // first scope had outlived it.
    db_->exec(QStringLiteral("UPDATE CONFIGUSER SET \"CU_Wert_I\" = 9 WHERE \"CU_Key\" = 'F_top' AND \"CU_User\" = '%1' "
                             "AND \"CU_Computer\" = '%2'").arg(ich_, hier_));
    {
        const TUserConfigLesung Lesung;
        QVariant w;
        ASSERT_TRUE(SQL_Lesen_UserConfig(QStringLiteral("F_top"), w, Tdatentyp::i));
        EXPECT_EQ(w.toInt(), 9);
    }
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

// A settings window's opening reads its area's global rows in one go: every answer is the one a
// single reading gives (other areas, keys differing in case or by trailing blanks, every type
// included), a write or a deletion meanwhile is seen at once, a question about another area is
// asked of the table, and once the scope ends the table is asked again.
TEST_F(EinstellungsTest, GlobalRowsOfAnAreaReadInOneGoAnswerAsSingleReadings)
{
    // Four keys of the area Basis cover the four value types. B_Text exists in the area Andere as
    // well, with another text, so an answer that ignored the area would be noticed.
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Zahl"), 42, Tdatentyp::i, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Satz"), 12.5, Tdatentyp::r, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Text"), QStringLiteral("O'Neill"), Tdatentyp::s, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Flag"), true, Tdatentyp::b, false));
    ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Andere"), QStringLiteral("B_Text"), QStringLiteral("anders"), Tdatentyp::s, false));

    // The order matters, because two checks further down pick answers by position: 0 is
    // Basis/B_Zahl and 8 is Andere/B_Text. New questions belong at the end. For the spellings with
    // trailing blanks the list states no expected result; whatever the table's own comparison
    // answers is the measure.
    const struct {
        const char* bereich;
        const char* key;
        Tdatentyp typ;
    } fragen[] = {{"Basis", "B_Zahl", Tdatentyp::i},  {"Basis", "B_Zahl", Tdatentyp::s},
                  {"Basis", "B_Satz", Tdatentyp::r},  {"Basis", "B_Text", Tdatentyp::s},
                  {"Basis", "B_Flag", Tdatentyp::b},  {"Basis", "b_text", Tdatentyp::s},
                  {"Basis", "B_Text  ", Tdatentyp::s}, {"Basis", "B_Fehlt", Tdatentyp::s},
                  {"Andere", "B_Text", Tdatentyp::s}, {"Basis ", "B_Flag", Tdatentyp::b}};
    struct Antwort {
        bool gefunden;
        QVariant wert;
    };
    QList<Antwort> einzeln;
    for (const auto& f : fragen) {
        QVariant w;
        const bool g = SQL_Lesen_ConfigAll(QLatin1String(f.bereich), QLatin1String(f.key), w, f.typ);
        einzeln.append({g, w});
    }
    // These two checks protect the comparison itself. If the single readings found nothing at all,
    // empty answers would agree with empty answers and the loop below would prove nothing.
    EXPECT_TRUE(einzeln[0].gefunden);
    EXPECT_EQ(einzeln[8].wert.toString(), QStringLiteral("anders"));
    {
        // The scope covers the one area it is given. The loop still asks about Andere and about
        // "Basis " with a blank, and those must not be answered with "not found" merely because
        // the remembered rows do not contain them.
        const TConfigAllLesung Lesung(QStringLiteral("Basis"));
        for (qsizetype i = 0; i < einzeln.size(); ++i) {
            SCOPED_TRACE(std::string(fragen[i].bereich) + "/" + fragen[i].key);
            QVariant w;
            EXPECT_EQ(SQL_Lesen_ConfigAll(QLatin1String(fragen[i].bereich), QLatin1String(fragen[i].key), w, fragen[i].typ),
                      einzeln[i].gefunden);
            EXPECT_EQ(w, einzeln[i].wert);
            EXPECT_EQ(IstSQLNull(w), IstSQLNull(einzeln[i].wert));
        }
        // B_Zahl was 42 when the scope was opened and has been answered in the loop. Reading 7
        // straight after the write, and nothing after the deletion of B_Text, shows that
        // remembered rows do not hide changes made through the routines.
        ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Zahl"), 7, Tdatentyp::i, false));
        QVariant w;
        ASSERT_TRUE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Zahl"), w, Tdatentyp::i));
        EXPECT_EQ(w.toInt(), 7);
        ASSERT_TRUE(SQL_Delete_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Text")));
        EXPECT_FALSE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Text"), w, Tdatentyp::s));
    }
    // The direct statement changes the row without the routines knowing. The new scope has to
    // answer 9; an answer of 7 would come from rows kept beyond the end of the first scope.
    db_->exec(QStringLiteral("UPDATE CONFIGALL SET \"CA_Wert_I\" = 9 WHERE \"CA_Key\" = 'B_Zahl' AND \"CA_Bereich\" = 'Basis'"));
    {
        const TConfigAllLesung Lesung(QStringLiteral("Basis"));
        QVariant w;
        ASSERT_TRUE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("B_Zahl"), w, Tdatentyp::i));
        EXPECT_EQ(w.toInt(), 9);
    }
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

// No row is written in this test, so every value comes from the key table that SetUp builds. It
// first checks defaults, types and the mapping from controls to keys, and at the end empties the
// list to see what the lookups do without it. That part has to stay last.
TEST_F(EinstellungsTest, DefaultsOfTheKeyTable)
{
    // The exact size is checked, so adding or removing a binding requires this number to be
    // adjusted.
    EXPECT_EQ(GlobConfRec.size(), 541 + 4);
    // This key is put together at run time from the computer's name, so the expected text has to
    // be built with the same function and cannot be written out.
    EXPECT_EQ(GlobConfRec.first().Key, QStringLiteral("User_FormRandUnsichtbar_") + ArbeitsplatzName(0));
    EXPECT_EQ(GlobConfRec.first().Bereich, BereichAktuellerBenutzer);

    // The area alone does not decide where a setting is kept: User_Cockpit_Rechts lies in the area
    // of the current user, yet its binding is not user-dependent. The first case is written with
    // other case and extra blanks on purpose, since the lookup ignores both.
    struct Fall {
        const char* bereich;
        const char* key;
        QVariant standard; // invalid: no value
        bool user;
        Tdatentyp typ;
    } faelle[] = {
        {"  BASIS ", " basis_fdqaktualisierensekunden  ", QStringLiteral("60"), false, Tdatentyp::s},
        {"Basis", "Basis_MIA_KautionText", QStringLiteral("Kaution"), false, Tdatentyp::s},
        {"Basis", "Basis_ZustandGEBUCHTnichtAnbieten", true, false, Tdatentyp::b},
        {"Basis", "Basis_Laender_Beliebig", false, false, Tdatentyp::b},
        {"Basis", "Basis_km_PauschaleCent", 0, false, Tdatentyp::i},
        {"Basis", "Basis_WSA_StundensatzBetrag", {}, false, Tdatentyp::r},
        {"Basis", "Basis_Verleih_koop3_OrdnerServer", {}, false, Tdatentyp::s},
        {"Basis", "Firma_UST_Bezeichnung ", {}, false, Tdatentyp::s},
        {"Basis", "Basis_AdminPasswortStandard", QStringLiteral("qW_71"), false, Tdatentyp::s},
        {"Basis", "Basis_AdminPasswortZweites", QStringLiteral("pL_58_pL"), false, Tdatentyp::s},
        {"Basis", "Basis_SupportEmailAdresse", QStringLiteral("support@korvantis.de"), false, Tdatentyp::s},
        {"Basis", "Basis_DownloadServer", QStringLiteral("https://download.korvantis.de"), false, Tdatentyp::s},
        {"Aktueller Benutzer", "User_AnzahlDSproAbruf", 60, true, Tdatentyp::i},
        {"Aktueller Benutzer", "User_GlobalLogLevel", 3, true, Tdatentyp::i},
        {"Aktueller Benutzer", "User_Cockpit_Rechts", false, false, Tdatentyp::b},
        {"Aktueller Benutzer", "User_ART_EKsVerbergen", {}, false, Tdatentyp::b},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key);
        const int i = EinRecIndex(QLatin1String(f.bereich), QLatin1String(f.key));
        ASSERT_GE(i, 0);
        EXPECT_EQ(GlobConfRec[i].UserAbhaengig, f.user);
        EXPECT_EQ(GlobConfRec[i].WertTyp, f.typ);
        QVariant w = QStringLiteral("vorher");
        // The return value tells whether there is a value at all. A default of false or 0 counts
        // as one and gives true; an invalid default gives false.
        EXPECT_EQ(EinstellungLesen(QLatin1String(f.bereich), QLatin1String(f.key), w), f.standard.isValid());
        if (f.standard.isValid()) {
            EXPECT_EQ(w, f.standard);
        }
    }
    // An empty Boolean default leaves the caller's default; false is a value.
    EXPECT_TRUE(EinstellungBool(QStringLiteral("User_ART_EKsVerbergen"), true, BereichAktuellerBenutzer));
    EXPECT_FALSE(EinstellungBool(QStringLiteral("User_Cockpit_Rechts"), true, BereichAktuellerBenutzer));
    // The second argument chooses the result when the setting has no value: -1 with true, 0 with
    // false. A caller for whom 0 is a legitimate setting needs true to tell the two apart.
    EXPECT_EQ(EinstellungInt(QStringLiteral("Basis_TelNr_Bloecke"), true, QStringLiteral("Basis")), -1);
    EXPECT_EQ(EinstellungInt(QStringLiteral("Basis_TelNr_Bloecke"), false, QStringLiteral("Basis")), 0);
    // The 7 is checked again further down. A key without a binding must return false and leave the
    // caller's variable alone.
    QVariant w = 7;
    EXPECT_FALSE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Gibt_es_nicht"), w));
    // The cooperation areas' FTP passwords belong to the workstation's settings file only.
    for (const char* k : {"Basis_Verleih_Koop1_Passwort", "Basis_Verleih_koop2_Passwort", "Basis_Verleih_koop3_Passwort",
                          "Basis_Verleih_koop4_Passwort"})
        EXPECT_LT(EinRecIndex(QStringLiteral("Basis"), QLatin1String(k)), 0) << k;
    EXPECT_EQ(w.toInt(), 7);

    // Lengths of list settings: a number, a field of the dictionary, or none.
    EXPECT_EQ(EinRecLaengeZuControl(QStringLiteral("LB_Mitarbeiter_Eigenschaften")), 30);
    // The length of this list comes from the dictionary field KT_Land, so it follows a change of
    // the field. The control's name is matched without regard to case.
    EXPECT_EQ(EinRecLaengeZuControl(QStringLiteral("lb_land")), FeldRecZuFeld(QStringLiteral("KT_Land")).Feldlaenge);
    // The comparison above would also hold if both sides were 0, so this line demands a real
    // length.
    EXPECT_GT(EinRecLaengeZuControl(QStringLiteral("LB_Land")), 0);
    EXPECT_EQ(EinRecLaengeZuControl(QStringLiteral("LB_UserGenehmigt")), 0);

    QString key;
    // The type starts as x, which is not the type expected below, so the check for r proves that
    // the lookup has set it.
    Tdatentyp typ = Tdatentyp::x;
    ASSERT_TRUE(EinRecKeyZuControl(QStringLiteral("Basis"), QStringLiteral(" e_wsa_stundensatz "), key, typ));
    EXPECT_EQ(key, QStringLiteral("Basis_WSA_StundensatzBetrag"));
    EXPECT_EQ(typ, Tdatentyp::r);
    // An unknown control yields the integer type and no error. A caller cannot tell this answer
    // from that of a real integer setting; EinRecKeyZuControl reports the difference through its
    // return value.
    EXPECT_EQ(EinRecWertTypZuControl(QStringLiteral("Basis"), QStringLiteral("KeinControl")), Tdatentyp::i);
    EXPECT_TRUE(EinRecUserAbhaengigZuControl(BereichAktuellerBenutzer, QStringLiteral("CoBLogLevel")));
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    // Without the list every lookup answers "none"; only the key lookup of a control says why.
    GlobConfRec.clear();
    EXPECT_FALSE(EinRecKeyZuControl(QStringLiteral("Basis"), QStringLiteral("E_WSA_Stundensatz"), key, typ));
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_EQ(dialoge_.asked().first().text,
              QStringLiteral("Es wurden keine aktuellen Konfigurations-Einstellungen gefunden. (GlobConfRec leer)"));
    EXPECT_FALSE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_MIA_KautionText"), w));
    EXPECT_EQ(EinRecIndex(QStringLiteral("Basis"), QStringLiteral("Basis_MIA_KautionText")), -1);
    EXPECT_EQ(EinRecWertTypZuControl(QStringLiteral("Basis"), QStringLiteral("E_WSA_Stundensatz")), Tdatentyp::i);
    // Setting a value without a matching binding does nothing: it neither creates an entry nor
    // fails, so the list stays empty.
    EinRecWertSetzen(QStringLiteral("Basis"), QStringLiteral("Basis_MIA_KautionText"), QStringLiteral("x"));
    EXPECT_TRUE(GlobConfRec.isEmpty());
}

// One bulk read has to fill several places at once: the bindings, the company data, the
// administrator's password hash, the support address and the number and date format. The second
// half goes through the interface by which the core reads and writes settings.
TEST_F(EinstellungsTest, GlobalReadFillsBindingsCompanyAndTheGermanFormat)
{
    // The process is first switched to the American format. Without this step a decimal comma
    // after the bulk read might simply have been there before.
    ProzessFormatSetzen(FormatAusLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    ASSERT_EQ(Programm().Formate.ProzessFormat.Dezimaltrenner, QLatin1Char('.'));
    const QString hash = PasswortHashBilden(QStringLiteral("geheim"));
    // The rows are inserted directly, so their spelling is stored as given. ' basis' with
    // 'FIRMA_ORT ' must still find its binding, because the bulk read compares without case and
    // outer blanks. 6550 is money in hundredths and becomes 65.5. The two Ohne_Bindung rows have
    // no binding and must not disturb the read.
    db_->exec({
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','Firma_Name1','Radhaus Nord')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES (' basis','FIRMA_ORT ','Kiel')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_I\") VALUES ('Basis','Basis_WSA_StundensatzBetrag',6550)"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_B\") VALUES ('Basis','Basis_AutoFehlerLogMail',FALSE)"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_I\") VALUES ('Basis','Layout_TG_Kopf_oben_Hoehe',35)"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','Basis_AdminPasswort','%1')").arg(hash),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','Basis_SupportEmailAdresse','hilfe@example.org')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','Ohne_Bindung','x')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_I\") VALUES ('Basis','Ohne_Bindung_Zahl',12)"),
    });
    GlobaleConfigsLesen();

    EXPECT_EQ(Programm().Formate.ProzessFormat.Dezimaltrenner, QLatin1Char(','));
    EXPECT_EQ(ProzessFloatZuText(65.5), QStringLiteral("65,5"));
    EXPECT_EQ(Programm().Formate.ProzessFormat.KurzesDatumsformat, DeutschesFormat().KurzesDatumsformat);
    // The month names are counted from 1, so index 3 is March. Code that takes the index from a
    // list counted from 0 would be off by one month.
    EXPECT_EQ(Programm().Formate.ProzessFormat.LangeMonatsNamen[3], QStringLiteral("März"));
    EXPECT_EQ(Programm().FirmenDaten.Firma_Name1, QStringLiteral("Radhaus Nord"));
    EXPECT_EQ(Programm().FirmenDaten.Firma_Ort, QStringLiteral("Kiel"));
    EXPECT_TRUE(Programm().FirmenDaten.Firma_Name2.isEmpty());
    QVariant w;
    ASSERT_TRUE(EinstellungLesen(QStringLiteral("Basis"), QStringLiteral("Basis_WSA_StundensatzBetrag"), w));
    EXPECT_DOUBLE_EQ(w.toDouble(), 65.5);
    EXPECT_FALSE(EinstellungBool(QStringLiteral("Basis_AutoFehlerLogMail"), true, QStringLiteral("Basis")));
    EXPECT_EQ(EinstellungInt(QStringLiteral("Layout_TG_Kopf_oben_Hoehe"), true, QStringLiteral("Basis")), 35);
    EXPECT_EQ(Programm().Rechte.AdminPasswort, hash);
    EXPECT_EQ(Programm().SupportEmailAdresse, QStringLiteral("hilfe@example.org"));
    // The address lives in the program-wide state and TearDown does not reset it, so it is put
    // back here by hand. Otherwise the example address would stay for later tests in the same
    // process.
    Programm().SupportEmailAdresse = QStringLiteral("support@korvantis.de");

    // The core reads the same through its seam: the stored hash as it is, flags and numbers as text.
    EinstellungsZugriff& z = EinstellungsZugriff::Instanz();
    EXPECT_EQ(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Basis_AdminPasswort")), hash);
    EXPECT_EQ(z.Lesen(QStringLiteral("basis"), QStringLiteral("Basis_AutoFehlerLogMail")), QStringLiteral("false"));
    EXPECT_EQ(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Layout_TG_Kopf_oben_Hoehe")), QStringLiteral("35"));
    // Rows without a binding can be read through the interface too, the number being turned into
    // the text "12". So the interface is not limited to the keys known to the key table.
    EXPECT_EQ(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Ohne_Bindung")), QStringLiteral("x"));
    EXPECT_EQ(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Ohne_Bindung_Zahl")), QStringLiteral("12"));
    EXPECT_FALSE(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Gibt_es_nicht")).has_value());
    // This setting has neither a row nor a default, and the answer is "no value" rather than an
    // empty text. For the list of approved users that difference counts, as an empty list admits
    // nobody.
    EXPECT_FALSE(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Basis_UserGenehmigt")).has_value());
    // No row was inserted for this setting, so the answer is the default of the key table.
    EXPECT_EQ(EingebautesPasswortLesen(EingebautesPasswort::Standard), QStringLiteral("qW_71"));

    // A write through the seam reaches table and binding at once.
    const QString neu = PasswortHashBilden(QStringLiteral("neu"));
    z.Schreiben(QStringLiteral("Basis"), QStringLiteral("Basis_AdminPasswort"), neu);
    EXPECT_EQ(CA(QStringLiteral("CA_Wert_S"), QStringLiteral("Basis_AdminPasswort")).toString(), neu);
    EXPECT_EQ(z.Lesen(QStringLiteral("Basis"), QStringLiteral("Basis_AdminPasswort")), neu);
    EXPECT_TRUE(AdminPasswortPruefen(QStringLiteral("neu"), QStringLiteral("admin")));
    // A refused write is reported through the interface as an exception, while
    // SQL_update_ConfigAll returns false for the same kind of bad value. Callers of the interface
    // must be ready to catch it.
    EXPECT_THROW(z.Schreiben(QStringLiteral("Basis"), QStringLiteral("Basis_km_PauschaleCent"), QStringLiteral("viel")),
                 std::runtime_error);
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

// If the global table cannot be read, the program goes on with the defaults of the key table. The
// bulk read shows one message, and the single routines answer false instead of throwing.
TEST_F(EinstellungsTest, UnreadableTableKeepsDefaultsWithTheMessage)
{
    db_->exec(QStringLiteral("DROP TABLE CONFIGALL"));
    GlobaleConfigsLesen();
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_TRUE(dialoge_.asked().first().text.startsWith(MeldungKonfigLesenFehler));
    // The 60 is the default from the key table, which shows that the failed read did not empty the
    // bindings.
    EXPECT_EQ(EinstellungInt(QStringLiteral("User_AnzahlDSproAbruf"), false, BereichAktuellerBenutzer), 60);
    QVariant w;
    EXPECT_FALSE(SQL_Lesen_ConfigAll(QStringLiteral("Basis"), QStringLiteral("DB-Version"), w, Tdatentyp::s));
    EXPECT_FALSE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("DB-Version"), QStringLiteral("1"),
                                      Tdatentyp::s, false));
}

// The test walks through four states in order, each building on the rows of the one before: no
// user rows, rows without a log level, a low level that is questioned, and a level taken over
// after a save.
TEST_F(EinstellungsTest, UserReadSetsLogLevelAndFrameFlags)
{
    // No row at all: nothing changes, nothing is asked.
    AlleConfigsLesen(false);
    // SetUp has set the level to 0. The key table's default of 3 is not applied as long as the
    // user has no row at all; it takes effect in the next step, once some other row of the user
    // exists.
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 0);
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    // Rows without the level: the binding's 3. A global row of the user area counts for all users.
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("User_TG_MailSchriftart"), QStringLiteral("Arial"), Tdatentyp::s));
    // These two settings carry the area of the current user but are stored in the global table, so
    // the read of the global rows has to run before their effect can be checked.
    ASSERT_TRUE(SQL_update_ConfigAll(BereichAktuellerBenutzer, QStringLiteral("User_Cockpit_Rechts"), true, Tdatentyp::b, false));
    ASSERT_TRUE(SQL_update_ConfigAll(BereichAktuellerBenutzer, QStringLiteral("User_Controlbar_DarfVerdecktWerden"), 1,
                                     Tdatentyp::b, false));
    GlobaleConfigsLesen();
    AlleConfigsLesen(false);
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 3);
    EXPECT_TRUE(Programm().Anzeige.CockpitRechts);
    EXPECT_TRUE(Programm().Anzeige.ControlbarDarfVerdecktWerden);
    EXPECT_FALSE(Programm().Anzeige.CockpitDarfVerdecktWerden);
    EXPECT_TRUE(dialoge_.asked().isEmpty());

    // A low level is questioned; Yes stores 2.
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("User_GlobalLogLevel"), 1, Tdatentyp::i));
    // The answer has to be lined up before the read, because the question is asked and answered
    // within the call.
    dialoge_.answer(ui::DialogButton::Yes);
    AlleConfigsLesen(false);
    ASSERT_EQ(dialoge_.asked().size(), 1);
    EXPECT_TRUE(dialoge_.asked().first().text.contains(QStringLiteral("(niedrigen) Wert 1 eingestellt")));
    // Yes has to work in two places: the running program uses 2 at once, and the row is raised
    // from 1 to 2, so the next start has no reason to ask again.
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 2);
    QVariant w;
    ASSERT_TRUE(SQL_Lesen_UserConfig(QStringLiteral("User_GlobalLogLevel"), w, Tdatentyp::i));
    EXPECT_EQ(w.toInt(), 2);

    // After a save of the user window no question: the level is applied.
    ASSERT_TRUE(SQL_update_UserConfig(QStringLiteral("User_GlobalLogLevel"), 0, Tdatentyp::i));
    // The question from the previous step is still recorded. Without clearing it, the check for an
    // empty list at the end would fail although nothing new was asked.
    dialoge_.clear();
    // With true the stored level is applied without a question, even 0, which is lower than the 1
    // that was questioned above.
    AlleConfigsLesen(true);
    EXPECT_EQ(Programm().Log.GlobalLogLevel, 0);
    EXPECT_TRUE(dialoge_.asked().isEmpty());
}

TEST_F(EinstellungsTest, ListOfApprovedUsersAndDeletion)
{
    // A missing row and an empty one mean opposite things: without a row every user is accepted,
    // with an empty list none. Entries are separated by CR LF or a plain LF and compared as a
    // whole without regard to case, so "bernd" matches BERND, while "bern" is not accepted as the
    // beginning of bernd and the blank in " bernd" is not trimmed away.
    struct Fall {
        const char* gespeichert; // nullptr: no row
        const char* user;
        bool erwartet;
    } faelle[] = {
        {nullptr, "wer", true},
        {"", "wer", false},
        {"anna\r\nBERND\r\ncarla", "bernd", true},
        {"anna\r\nbernd", " bernd", false},
        {"anna\nbernd", "bern", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert ? f.gespeichert : "(keine Zeile)");
        // Each pass starts without the row. In the first pass there is nothing to delete, and the
        // call must return true all the same: deleting a missing row counts as success.
        EXPECT_TRUE(SQL_Delete_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_UserGenehmigt")));
        if (f.gespeichert) {
            ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Basis_UserGenehmigt"),
                                             QString::fromUtf8(f.gespeichert), Tdatentyp::s, false));
        }
        EXPECT_EQ(ConfigAllListeEnthaelt(QStringLiteral("Basis_UserGenehmigt"), QLatin1String(f.user)), f.erwartet);
    }
}

TEST_F(EinstellungsTest, TypeNames)
{
    EXPECT_EQ(DatentypName(Tdatentyp::li), QStringLiteral("Long-Integer"));
    EXPECT_EQ(DatentypName(Tdatentyp::x), QStringLiteral("unbekannt"));
    QString t;
    FeldTypName(0, t);
    EXPECT_EQ(t, QStringLiteral("ftUnknown"));
    FeldTypName(51, t);
    EXPECT_EQ(t, QStringLiteral("ftSingle"));
    // 51 is the last number that has a name here. A number beyond it still gives a text, with the
    // number in it, so the function does not read past the end of its table.
    FeldTypName(52, t);
    EXPECT_EQ(t, QStringLiteral("unbekannt. (Nr:52)"));
}

// The bulk reads find the binding of each row through one index instead of one pass per row: it
// must name the same binding as EinRecIndex for every spelling, also where case-free equality
// pairs a plain letter with another one (the Kelvin sign folds to "k").
TEST_F(EinstellungsTest, BulkLookupFindsTheBindingOfTheSingleLookup)
{
    // Five bindings with awkward spellings are added to the regular ones. The pairs matter through
    // their order: the key with the Kelvin sign stands before test_kasse, and Test_Doppelt before
    // its twin in other case and with another type, so the first one added has to win each time.
    EinRecHinzufuegen(QStringLiteral("Basis"), QString(), QStringLiteral("Test_Größe"), QString(), Tdatentyp::s, false, QString());
    EinRecHinzufuegen(QStringLiteral("Basis"), QString(), QStringLiteral("Test_\u212Aasse"), QString(), Tdatentyp::s, false, QString());
    EinRecHinzufuegen(QStringLiteral("Basis"), QString(), QStringLiteral("test_kasse"), QString(), Tdatentyp::s, false, QString());
    EinRecHinzufuegen(QStringLiteral("Basis"), QString(), QStringLiteral("Test_Doppelt"), QString(), Tdatentyp::s, false, QString());
    EinRecHinzufuegen(QStringLiteral("basis "), QString(), QStringLiteral("TEST_DOPPELT"), QString(), Tdatentyp::i, false, QString());
    // The texts are char16_t because the Kelvin sign does not fit into Latin-1, which the other
    // tables of cases use for their keys.
    const struct {
        const char16_t* bereich;
        const char16_t* key;
    } faelle[] = {
        {u"Basis", u"Firma_Name1"},
        {u" BASIS\t", u"firma_name1 "},
        {u"Aktueller Benutzer", u"User_GlobalLogLevel"},
        {u"aktueller benutzer", u"USER_GLOBALLOGLEVEL"},
        {u"Basis", u"User_GlobalLogLevel"}, // the key of another area
        {u"Basis", u"Gibt_es_nicht"},
        {u"", u""},
        {u"Basis", u"test_größe"},
        {u"Basis", u"TEST_GRÖSSE"}, // "ß" is no "SS"
        {u"Basis", u"test_kasse"},  // the Kelvin sign's binding comes first
        {u"Basis", u"Test_\u212Aasse"},
        {u"Basis", u"test_doppelt"}, // the first of two bindings
        {u"Andere", u"Test_Doppelt"},
    };
    // The index is built after the five bindings have been added, so that they are part of it.
    const TEinRecSuche suche;
    for (const auto& f : faelle) {
        const QString bereich = QString::fromUtf16(f.bereich);
        const QString key = QString::fromUtf16(f.key);
        SCOPED_TRACE((bereich + QLatin1Char('/') + key).toStdString());
        // EinRecIndex is the measure, also for the misses, where both must give the same answer. A
        // difference would mean that a bulk read puts a row's value into another binding than the
        // one a single lookup reads.
        EXPECT_EQ(suche.Index(bereich, key), EinRecIndex(bereich, key));
    }
    // Two lookups that both find nothing would agree as well, so one real hit is demanded. The
    // next check then shows that both spellings lead to the same binding, although two separate
    // ones were added.
    EXPECT_GE(suche.Index(QStringLiteral("Basis"), QStringLiteral("test_kasse")), 0);
    EXPECT_EQ(suche.Index(QStringLiteral("Basis"), QStringLiteral("test_kasse")),
              suche.Index(QStringLiteral("basis"), QStringLiteral("Test_\u212Aasse")));
}

// Inside one reading of the global settings the priority rules come from the rows the bulk read
// met, without a statement of their own: a row changed behind the program's back after the bulk
// read is not seen then. A write through the settings routines, or no reading scope, reads the
// table again.
TEST_F(EinstellungsTest, PriorityRulesComeFromTheBulkReadInsideOneReading)
{
    // Of these seven rows three give a rule. Case in the key and trailing blanks after the area do
    // no harm, but an area written 'basis' does not count, nor does another area, an empty text or
    // a NULL. The rules are ordered by their number: 1, 2, 10. Sorting the keys as text would put
    // 10 before 2.
    db_->exec({
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','PrioFarben2','zwei\r\nja\r\n3\r\nTage\r\n1\r\n2\r\n')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','prioFARBEN10','zehn\r\nnein\r\n1\r\nStunden\r\n0\r\n0\r\n')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis  ','PrioFarben1','eins')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Basis','PrioFarben3','')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\") VALUES ('Basis','PrioFarben4')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('basis','PrioFarben5','klein')"),
        QStringLiteral("INSERT INTO CONFIGALL (\"CA_Bereich\",\"CA_Key\",\"CA_Wert_S\") VALUES ('Andere','PrioFarben6','fremd')"),
    });
    const auto Texte = [] {
        QStringList t;
        for (const TPrioFarben& r : std::as_const(Zustandsfarben().PrioFarbenListe))
            t << r.Text;
        return t;
    };
    const QStringList gespeichert{QStringLiteral("eins"), QStringLiteral("zwei"), QStringLiteral("zehn")};

    // Without a reading scope: the table, as it stands.
    GlobaleConfigsLesen();
    PrioFarbenLesen();
    EXPECT_EQ(Texte(), gespeichert);

    // The change goes directly to the table, past the settings routines, so whoever still works
    // with the remembered rows keeps seeing "zwei".
    const auto Aendern = [this] {
        db_->exec(QStringLiteral("UPDATE CONFIGALL SET \"CA_Wert_S\"='neu' WHERE \"CA_Key\"='PrioFarben2'"));
    };
    const QStringList geaendert{QStringLiteral("eins"), QStringLiteral("neu"), QStringLiteral("zehn")};
    const struct {
        const char* name;
        bool scope;
        bool schreiben; // a global setting written through the routines after the bulk read
        QStringList erwartet;
    } faelle[] = {
        {"one_reading", true, false, gespeichert},
        {"written_meanwhile", true, true, geaendert},
        {"no_reading", false, false, geaendert},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The previous pass has left 'neu' in the table, so the stored rule is restored first.
        // Otherwise the old and the new state could not be told apart.
        db_->exec(QStringLiteral("UPDATE CONFIGALL SET \"CA_Wert_S\"='zwei\r\nja\r\n3\r\nTage\r\n1\r\n2\r\n' WHERE \"CA_Key\"='PrioFarben2'"));
        // The optional allows the scope to be opened for some cases only and still last over both
        // reads. An object declared inside the if would end there, before the bulk read. At the
        // end of each pass it is destroyed, so no scope reaches into the next case.
        std::optional<TGlobaleEinstellungenLesung> lesung;
        if (f.scope)
            lesung.emplace();
        GlobaleConfigsLesen();
        Aendern();
        if (f.schreiben) {
            // The key written has nothing to do with the priority rules. One write through the
            // routines is enough to give up the remembered rows, and the rules then come from the
            // table with "neu".
            ASSERT_TRUE(SQL_update_ConfigAll(QStringLiteral("Basis"), QStringLiteral("Test_Andere"), QStringLiteral("x"),
                                             Tdatentyp::s, false));
        }
        PrioFarbenLesen();
        EXPECT_EQ(Texte(), f.erwartet);
    }
    // The rules taken from the bulk read are those the table gives.
    {
        db_->exec(QStringLiteral("UPDATE CONFIGALL SET \"CA_Wert_S\"='zwei\r\nja\r\n3\r\nTage\r\n1\r\n2\r\n' WHERE \"CA_Key\"='PrioFarben2'"));
        const TGlobaleEinstellungenLesung lesung;
        GlobaleConfigsLesen();
        PrioFarbenLesen();
        ASSERT_EQ(Texte(), gespeichert);
        // Entry 1 is the rule "zwei". Its text holds one field per line: the name, "ja" for
        // AufwandBeachten, the amount 3, the unit "Tage", of which the first letter T is kept,
        // then 1 for Schrift and 2 for Hintergrund. "Stunden" in the third rule becomes S in the
        // same way.
        const TPrioFarben& r = Zustandsfarben().PrioFarbenListe[1];
        EXPECT_TRUE(r.AufwandBeachten);
        EXPECT_EQ(r.Zeitmenge, 3);
        EXPECT_EQ(r.Zeiteinheit, QLatin1Char('T'));
        EXPECT_EQ(r.Schrift, 1);
        EXPECT_EQ(r.Hintergrund, 2);
        EXPECT_EQ(Zustandsfarben().PrioFarbenListe[2].Zeiteinheit, QLatin1Char('S'));
    }
    // A bulk read that failed leaves the rules to their own statement, with its message.
    {
        // The scope is opened while the table still exists, and the table is dropped before the
        // bulk read. So the scope has no rows to offer, and a failed read must not be mistaken for
        // one that found no rules.
        const TGlobaleEinstellungenLesung lesung;
        db_->exec(QStringLiteral("DROP TABLE CONFIGALL"));
        GlobaleConfigsLesen();
        PrioFarbenLesen();
        // The block before has left three rules in the list. They must be gone, so a failed read
        // does not keep the old ones.
        EXPECT_TRUE(Zustandsfarben().PrioFarbenListe.isEmpty());
        // One message comes from the bulk read and one from the rules' own statement. If the rules
        // relied on the failed bulk read, the second would be missing.
        ASSERT_EQ(dialoge_.asked().size(), 2);
        EXPECT_TRUE(dialoge_.asked()[1].text.startsWith(MeldungKonfigLesenFehler));
    }
}
