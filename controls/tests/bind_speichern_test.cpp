// Saving through the bound window: new keys as largest value plus one, audit stamps, required
// values refused by their caption, a refused row that keeps the typed values, a key taken by
// another workstation between reading and writing, and the change mark.
#include "controls/tests/bind_fixture.h"

#include "core/Benutzer.h"

using namespace korv;
using namespace korv::test;

namespace {

class Speichern : public BindTest {
protected:
    // Starts a new record, types the name and saves.
    static void NeuMitName(KontaktFenster& f, const QString& Name)
    {
        // The same action starts and saves: the first trigger opens a new record, and the second
        // one below writes it. Called while a record is already being entered, the first trigger
        // would save instead, so the window must be idle.
        f.A_Neu->trigger();
        KontaktFenster::Tippen(f.E_Name, Name);
        f.Bearbeitet(f.E_Name);
        f.A_Neu->trigger();
    }
};

TEST_F(Speichern, NewContactGetsLargestKeyPlusOneAndCreatedStamps)
{
    // The key is one more than the largest, not the first gap: with 3, 5 and 7 stored the next is
    // 8, although 4 and 6 are free. An empty table starts at 1.
    const struct {
        QStringList Vorhanden;
        int Erwartet;
    } Faelle[] = {
        {{}, 1},
        {{"3", "5", "7"}, 8},
    };
    for (const auto& c : Faelle) {
        // All cases share one database, so rows from the previous case would raise the expected
        // key.
        exec({"DELETE FROM KONTAKTE"});
        for (const QString& id : c.Vorhanden)
            exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (" + id + ", 'X" + id + "')"});
        KontaktFenster f(&conn());
        f.Oeffnen();
        NeuMitName(f, "Vogel");
        EXPECT_EQ(f.A_Neu->text(), "Neu");
        EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
        // The stamp is compared exactly, which needs a fixed clock: .5625 of a day is 13.5 hours,
        // so 13:30.
        EXPECT_EQ(rows("SELECT \"KT_Name\", \"KT_created_User\", \"KT_created_DT\" FROM KONTAKTE "
                       "WHERE \"KT_ID\" = " + QString::number(c.Erwartet)),
                  QStringList{"Vogel|Werkstatt1|46003.5625"});
        EXPECT_EQ(f.L_ID->text(), QString::number(c.Erwartet));
        // A successful save clears the change marks; if they stayed, the window would go on
        // reporting unsaved input.
        EXPECT_FALSE(FeldGeaendert(f.Recs, "KT_Name"));
        EXPECT_FALSE(AenderungVorhanden(f.Recs, AQ_Neu, "KONTAKTE"));
    }
}

TEST_F(Speichern, MissingRequiredValueIsRefusedByItsCaptionAndKeepsTheInput)
{
    KontaktFenster f(&conn());
    f.Oeffnen();
    f.A_Neu->trigger();
    KontaktFenster::Tippen(f.LE_Vorname, "Erika");
    f.Bearbeitet(f.LE_Vorname);
    f.A_Neu->trigger();

    // The count is asserted before first() is used, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(meldungen().size(), 1);
    // The message names the field by its caption 'Name' and not by its column KT_Name. The final
    // line break and space belong to the text and are compared too.
    EXPECT_EQ(meldungen().first(), "Es fehlen notwendige Angaben:\r\nName\r\n ");
    EXPECT_EQ(f.A_Neu->text(), "Speichern");
    EXPECT_EQ(f.LE_Vorname->text(), "Erika");
    EXPECT_EQ(f.Wert("KT_Vorname"), QVariant("Erika"));
    EXPECT_TRUE(FeldGeaendert(f.Recs, "KT_Vorname"));
    // The key numbered for the attempt is not left behind.
    EXPECT_TRUE(f.Wert("KT_ID").isNull() || !f.Wert("KT_ID").isValid());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM KONTAKTE"), QStringList{"0"});
    // The change mark must not be written for a refused save, since no data changed that others
    // would have to reload.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM CONFIGLASTCHANGE"), QStringList{"0"});
}

TEST_F(Speichern, RefusedNewRowShowsWhyAndKeepsTheTypedValues)
{
    // Each case fails for another reason: a character that WIN1250 cannot hold, text that is no
    // number, and a number beyond the INTEGER limit of 2147483647. The expected reason is just a
    // part of the message.
    const struct {
        const char* Fall;
        QString Name;
        QString KontaktAb;
        QString Grund;
    } Faelle[] = {
        {"Zeichen ausserhalb WIN1250", QStringLiteral("Rad \U0001F6B2 Vogel"), "5", "nicht im Zeichensatz"},
        {"Text in Zahlenfeld", "Vogel", "12x", "keine gültige Ganzzahl"},
        {"Zahl zu gross fuer INTEGER", "Vogel", "99999999999", "keine gültige Ganzzahl"},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Fall);
        // The old dialogs are destroyed before the new ones are built; a plain assignment would do
        // it in the reverse order. New dialogs start without messages, so the count of one below
        // holds for each case.
        dialoge_.reset();
        dialoge_ = std::make_unique<ui::ScriptedDialogs>();
        KontaktFenster f(&conn());
        f.Oeffnen();
        f.A_Neu->trigger();
        KontaktFenster::Tippen(f.E_Name, c.Name);
        f.Bearbeitet(f.E_Name);
        KontaktFenster::Tippen(f.E_KontaktAb, c.KontaktAb);
        f.Bearbeitet(f.E_KontaktAb);
        f.A_Neu->trigger();

        ASSERT_EQ(meldungen().size(), 1);
        EXPECT_TRUE(meldungen().first().startsWith("Der Datensatz kann nicht angelegt werden.\r\n("))
            << meldungen().first().toStdString();
        EXPECT_TRUE(meldungen().first().contains(c.Grund)) << meldungen().first().toStdString();
        EXPECT_EQ(f.A_Neu->text(), "Speichern");
        EXPECT_EQ(f.E_Name->text(), c.Name);
        EXPECT_EQ(f.E_KontaktAb->text(), c.KontaktAb);
        // The name is kept in the record even when it is the other field that was refused, so one
        // bad value does not cost the user the rest.
        EXPECT_EQ(f.Wert("KT_Name"), QVariant(c.Name));
        EXPECT_TRUE(FeldGeaendert(f.Recs, "KT_KontaktAb"));
        EXPECT_EQ(rows("SELECT COUNT(*) FROM KONTAKTE"), QStringList{"0"});
        EXPECT_EQ(rows("SELECT COUNT(*) FROM CONFIGLASTCHANGE"), QStringList{"0"});

        // Corrected, the same window saves.
        KontaktFenster::Tippen(f.E_Name, "Vogel");
        f.Bearbeitet(f.E_Name);
        KontaktFenster::Tippen(f.E_KontaktAb, "5");
        f.Bearbeitet(f.E_KontaktAb);
        f.A_Neu->trigger();
        EXPECT_EQ(f.A_Neu->text(), "Neu");
        // Keys drawn for refused tries are not drawn again: the row has the key the window shows.
        EXPECT_EQ(rows("SELECT \"KT_ID\", \"KT_Name\", \"KT_KontaktAb\" FROM KONTAKTE"),
                  QStringList{f.L_ID->text() + "|Vogel|5"});
        // Both tables are emptied because the next case again expects zero rows in each after its
        // refusal.
        exec({"DELETE FROM KONTAKTE", "DELETE FROM CONFIGLASTCHANGE"});
    }
}

TEST_F(Speichern, RefusedChangeKeepsTheInputAndTheStoredRow)
{
    // The row starts without a change stamp, so the NULL found after the refusal shows that the
    // stamp was not written on its own.
    exec({"INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\", \"KT_Ort\") VALUES (4, 'Vogel', 'Jena')"});
    KontaktFenster f(&conn());
    f.Oeffnen();
    f.A_Aendern->trigger();
    KontaktFenster::Tippen(f.BE_Ort, QStringLiteral("Jena \U0001F6B2"));
    f.Bearbeitet(f.BE_Ort);
    f.A_Aendern->trigger();

    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_EQ(f.A_Aendern->text(), "Speichern");
    EXPECT_EQ(f.BE_Ort->text(), QStringLiteral("Jena \U0001F6B2"));
    EXPECT_TRUE(FeldGeaendert(f.Recs, "KT_Ort"));
    // The window and the dataset part ways here: the dataset is back in browse state with the
    // stored 'Jena', while the control and the record keep what was typed and the action still
    // says 'Speichern'.
    EXPECT_EQ(f.FDQ->state(), data::Dataset::State::Browse);
    EXPECT_EQ(f.FDQ->fieldByName("KT_Ort")->asString(), "Jena");
    EXPECT_EQ(rows("SELECT \"KT_Ort\", \"KT_LastChange_User\" FROM KONTAKTE"), QStringList{"Jena|NULL"});

    // No new start of the edit is needed, because the window is still in it; one more trigger
    // saves the corrected value.
    KontaktFenster::Tippen(f.BE_Ort, "Gera");
    f.Bearbeitet(f.BE_Ort);
    f.M_Info->setPlainText(QString());
    f.Bearbeitet(f.M_Info);
    f.A_Aendern->trigger();
    EXPECT_EQ(f.A_Aendern->text(), "Ändern");
    // An emptied control clears its field.
    EXPECT_EQ(rows("SELECT \"KT_Ort\", \"KT_Info\", \"KT_LastChange_User\", \"KT_LastChange_DT\" "
                   "FROM KONTAKTE"),
              QStringList{"Gera|NULL|Werkstatt1|46003.5625"});
}

// Two workstations on one database: embedded (two connections in one process) and through the
// server on loopback.
class ZweiArbeitsplaetze : public Speichern,
                           public ::testing::WithParamInterface<TestDatabase::Mode> {
protected:
    // The parameter chooses how the database is run, so each test of this class runs once per mode
    // listed in the instantiation below.
    TestDatabase::Mode Modus() const override { return GetParam(); }
};

TEST_P(ZweiArbeitsplaetze, KeyTakenByAnotherWorkstationBetweenReadAndWriteIsNumberedAgain)
{
    // The other workstation is a second connection with the same parameters, so it works on the
    // same database in its own transactions.
    data::Connection zweiter;
    zweiter.setParams(db_->params());
    zweiter.open();
    int Aufrufe = 0;
    // The hook runs between drawing the key and writing the row. With an empty table the window
    // draws 1, the hook stores a row with 1, the write fails on the duplicate, and the second try
    // draws 2. The counter keeps the hook from interfering again. It refers to local variables, so
    // it is valid only during this test.
    NachSchluesselVergabeHook = [&] {
        // The other workstation saves its new contact with the same largest-plus-one key.
        if (Aufrufe++ == 0)
            zweiter.execute("INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES (1, 'Anderer Platz')");
    };
    KontaktFenster f(&conn());
    f.Oeffnen();
    NeuMitName(f, "Vogel");

    // The collision is settled without a word to the user: no message appears and the action
    // returns to 'Neu'.
    EXPECT_TRUE(meldungen().isEmpty()) << meldungen().join("\n").toStdString();
    EXPECT_EQ(f.A_Neu->text(), "Neu");
    EXPECT_EQ(rows("SELECT \"KT_ID\", \"KT_Name\" FROM KONTAKTE ORDER BY 1"),
              (QStringList{"1|Anderer Platz", "2|Vogel"}));
}

TEST_P(ZweiArbeitsplaetze, KeyTakenAgainAndAgainIsAClearRefusalThatKeepsTheInput)
{
    data::Connection zweiter;
    zweiter.setParams(db_->params());
    zweiter.open();
    // The counter rises in step with the largest key: the window draws 1 and the hook takes 1, it
    // draws 2 and the hook takes 2, and so on. No try can succeed, so the save must give up at
    // some point instead of looping forever.
    int Naechste = 1;
    NachSchluesselVergabeHook = [&] {
        zweiter.execute("INSERT INTO KONTAKTE (\"KT_ID\", \"KT_Name\") VALUES ("
                        + QString::number(Naechste++) + ", 'Anderer Platz')");
    };
    KontaktFenster f(&conn());
    f.Oeffnen();
    NeuMitName(f, "Vogel");

    // However many tries were made, the user gets a single message at the end.
    ASSERT_EQ(meldungen().size(), 1);
    EXPECT_TRUE(meldungen().first().startsWith("Der Datensatz kann nicht angelegt werden."));
    EXPECT_TRUE(meldungen().first().contains("Schlüssel ist schon vorhanden"));
    EXPECT_EQ(f.A_Neu->text(), "Speichern");
    EXPECT_EQ(f.E_Name->text(), "Vogel");
    // The total would include the rows of the other workstation, so only the refused name is
    // counted.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM KONTAKTE WHERE \"KT_Name\" = 'Vogel'"), QStringList{"0"});
}

// The last argument names each run after its mode; GoogleTest needs these names to be unique and
// free of special characters.
INSTANTIATE_TEST_SUITE_P(Modes, ZweiArbeitsplaetze,
                         ::testing::Values(TestDatabase::Mode::Embedded, TestDatabase::Mode::Server),
                         [](const auto& i) { return std::string(modeName(i.param)); });

TEST_F(Speichern, ChangeMarkIsInsertedOnceAndThenUpdated)
{
    KontaktFenster f(&conn());
    f.Oeffnen();
    NeuMitName(f, "Vogel");
    // The name is taken from the same function at run time, so the expectation does not depend on
    // the machine.
    const QString Platz = ArbeitsplatzName(0);
    EXPECT_EQ(rows("SELECT \"CLC_Fenster\", \"CLC_Arbeitsplatz\", \"CLC_TimeStamp\" FROM CONFIGLASTCHANGE"),
              QStringList{"FKontakte|" + Platz + "|46003.5625"});

    // The clock moves to 06:00 of the next day, so the second save can be recognised by its stamp.
    // One row with 46004.25 means the mark was updated and not added.
    SQLUmgebung.Jetzt = [] { return 46004.25; };
    f.A_Aendern->trigger();
    KontaktFenster::Tippen(f.E_Name, "Vogelsang");
    f.Bearbeitet(f.E_Name);
    f.A_Aendern->trigger();
    EXPECT_EQ(rows("SELECT \"CLC_Fenster\", \"CLC_TimeStamp\" FROM CONFIGLASTCHANGE"),
              QStringList{"FKontakte|46004.25"});

    // A window whose name holds another's gets its own row.
    LastChangeEintragen("FKont", "Kasse");
    // Repeating the same pair must leave one row. 'FKont' is also the beginning of 'FKontakte', so
    // a search by part of the name would hit the wrong window's mark.
    LastChangeEintragen("FKont", "Kasse");
    EXPECT_EQ(rows("SELECT \"CLC_Fenster\", \"CLC_Arbeitsplatz\" FROM CONFIGLASTCHANGE ORDER BY 1"),
              (QStringList{"FKont|Kasse", "FKontakte|" + Platz}));
}

TEST_F(Speichern, LineKeyIsNumberedWithinItsHead)
{
    exec({"INSERT INTO KONTAKTAUFNAHME (\"KTA_KTID\", \"KTA_Zeile\") VALUES (4711, 1)",
          "INSERT INTO KONTAKTAUFNAHME (\"KTA_KTID\", \"KTA_Zeile\") VALUES (4711, 2)",
          "INSERT INTO KONTAKTAUFNAHME (\"KTA_KTID\", \"KTA_Zeile\") VALUES (12, 9)"});
    // Index 0 of the array is not one of the named fields: KTA_KTID is at 1 and KTA_Zeile at 2.
    TDatContRecArray r = Bindungen({"KTA_KTID", "KTA_Zeile", "KTA_Text1"});
    r[1].Wert = 4711;
    PrimKeyWerteVergeben(r, "KONTAKTAUFNAHME");
    EXPECT_EQ(r[2].Wert, QVariant(3));

    r[1].Wert = 99;
    // The line number from the first call is removed so that the new head is numbered from
    // nothing; head 99 has no lines and starts at 1.
    r[2].Wert = QVariant();
    PrimKeyWerteVergeben(r, "KONTAKTAUFNAHME");
    EXPECT_EQ(r[2].Wert, QVariant(1));
}

TEST_F(Speichern, OneValueWritesUpdateOrInsertAndNeverClear)
{
    // An empty value is refused and reported as false, so this function cannot wipe a field by
    // accident. The rows read below confirm that no further row came from it.
    EXPECT_FALSE(SQL_update_1Wert_1Key("CLC_Arbeitsplatz", QString(), "CLC_Fenster", "F1"));
    // The table is empty, so this call inserts F1; the next finds the key and updates it to
    // 'Lager'. The call for F2 inserts again, with an apostrophe that must arrive unchanged.
    EXPECT_TRUE(SQL_update_1Wert_1Key("CLC_Arbeitsplatz", "Kasse", "CLC_Fenster", "F1"));
    EXPECT_TRUE(SQL_update_1Wert_1Key("CLC_Arbeitsplatz", "Lager", "CLC_Fenster", "F1"));
    EXPECT_TRUE(SQL_update_1Wert_1Key("CLC_Arbeitsplatz", "O'Neill", "CLC_Fenster", "F2"));
    EXPECT_EQ(rows("SELECT \"CLC_Fenster\", \"CLC_Arbeitsplatz\" FROM CONFIGLASTCHANGE ORDER BY 1"),
              (QStringList{"F1|Lager", "F2|O'Neill"}));
    // Clearing a field is a call of its own that names the field and the key of the row.
    FeldWertLoeschen("CLC_TimeStamp", "CLC_Fenster", "F1");
    // KONTAKTE is empty here, and the largest value is then 0 and not null, which fits a first key
    // of 1.
    EXPECT_EQ(MaxWert_AusTabellenFeld("KT_ID", {}, {}, {}, {}), 0);
}

} // namespace
