// The daily-business window's lists, typed amounts, purchase-price panel and call notes, worked
// through its menu, keys and controls.
#include "documents/tests/tagesgeschaeft_fixture.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace korv::test {
namespace {

// Fills the tables with three employees and five cases, opens the window and works it by clicks
// and keys, checking both what the controls show and what is stored. The base set-up has to run
// first, because it empties the cases and settings that the rows here build on. The tests pick
// their cases by key from the same five rows: 1, 3 and 4 are open, 2 and 5 are finished. Each test
// ends by expecting no message, so an unforeseen one fails it even where the values are right.
class TagesgeschaeftListen : public TagesgeschaeftFensterTest {
protected:
    void SetUp() override
    {
        TagesgeschaeftFensterTest::SetUp();
        // AN is active and has the key F5, BE is active without a key, CA is inactive. All three
        // contacts are active, so CA can be missing from a box only because of the employee row.
        db().exec(QStringList{
            u"DELETE FROM MITARBEITER"_s, u"DELETE FROM KONTAKTE"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (21, 'Anna', FALSE))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (22, 'Bert', FALSE))"_s,
            uR"(INSERT INTO KONTAKTE ("KT_ID", "KT_Name", "KT_inaktiv") VALUES (23, 'Carl', FALSE))"_s,
            uR"(INSERT INTO MITARBEITER ("MAB_Kurzname", "MAB_Kurzwahl", "MAB_Kontakt_ID", "MAB_inaktiv") VALUES ('AN', 'F5', 21, FALSE))"_s,
            uR"(INSERT INTO MITARBEITER ("MAB_Kurzname", "MAB_Kontakt_ID", "MAB_inaktiv") VALUES ('BE', 22, FALSE))"_s,
            uR"(INSERT INTO MITARBEITER ("MAB_Kurzname", "MAB_Kontakt_ID", "MAB_inaktiv") VALUES ('CA', 23, TRUE))"_s});
        // Zustaendig brings its own SQL quotes so that NULL can stand there as a real null;
        // Zustand is bare and gets its quotes in the loop.
        const struct {
            int ID;
            const char* Zustaendig;
            const char* Zustand;
        } Faelle[] = {{1, "'AN'", "angelegt"}, {2, "'AN'", "ERLEDIGT"}, {3, "'BE'", "angelegt"},
                      {4, "NULL", "angelegt"}, {5, "NULL", "ERLEDIGT"}};
        for (const auto& c : Faelle)
            Fall(c.ID, {{u"TG_Typ"_s, u"'Bestellung'"_s},
                        {u"TG_Zustand"_s, u"'%1'"_s.arg(QLatin1String(c.Zustand))},
                        {u"TG_MitarbeiterZustaendig"_s, QLatin1String(c.Zustaendig)},
                        {u"TG_Prio"_s, u"'normal'"_s},
                        {u"TG_USt_ProzentZahl"_s, u"19"_s}});
    }
    void TearDown() override
    {
        // The base class clears the cases and settings but not these two tables, so they are
        // emptied here.
        db().exec(QStringList{u"DELETE FROM MITARBEITER"_s, u"DELETE FROM KONTAKTE"_s});
        TagesgeschaeftFensterTest::TearDown();
    }
};

TEST_F(TagesgeschaeftListen, MitarbeiterUndOhneZustaendigen)
{
    TFTagesgeschaeft* f = Oeffnen();
    // Cases 2 and 5 are ERLEDIGT and are left out of the list as it opens.
    EXPECT_EQ(Liste(f), (QList<qint64>{1, 3, 4}));
    // Both employee boxes offer the active employees.
    for (QComboBox* Box : {f->ui.Cob_Zustaendig, f->ui.CoB_Ansprechpartner}) {
        QStringList Mitarbeiter;
        for (int i = 0; i < Box->count(); ++i)
            Mitarbeiter << Box->itemText(i);
        // Sorted because the order in the box is not part of the check. The comparison is exact,
        // so CA or an empty entry would fail it.
        Mitarbeiter.sort();
        EXPECT_EQ(Mitarbeiter, (QStringList{u"AN"_s, u"BE"_s})) << Box->objectName().toStdString();
    }

    // The entry's name ends in the key, while its caption carries the short name of the employee
    // who has that key in MAB_Kurzwahl.
    QAction* F5 = f->MenueEintrag(u"VorfälleF5"_s);
    ASSERT_NE(F5, nullptr);
    EXPECT_EQ(F5->text(), u"Vorfälle für AN"_s);
    f->ui.DBG_Tagesgeschaeft->setFocus();
    QTest::keyClick(f->ui.DBG_Tagesgeschaeft, Qt::Key_F5);
    // Case 2 belongs to AN as well, but it is finished and stays out.
    EXPECT_EQ(Liste(f), QList<qint64>{1});
    EXPECT_EQ(f->ui.L_Treffer->text(), u"1"_s);
    f->MenueEintrag(u"VorfaelleohneZustaendigen1"_s)->trigger();
    // This filter replaces the one set by F5 instead of narrowing it: case 4 has nobody
    // responsible and could not pass both. Case 5 is left out as finished.
    EXPECT_EQ(Liste(f), QList<qint64>{4});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Typed amounts: 3 × 10,00 with 2,00 surcharge, per unit or once, less 5,00 deposit.
TEST_F(TagesgeschaeftListen, GetippteBetraege)
{
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"4"_s);
    Klicken(f->ui.Baendern);
    ASSERT_EQ(f->Kopf().AQ, AQ_Aendern);
    for (const auto& [Edit, Text] : {std::pair{f->ui.E_Art_Menge, u"3"_s}, {f->ui.E_Art_Brutto_1Einheit, u"10"_s},
                                     {f->ui.E_Art_Brutto_Aufpreis, u"2"_s}, {f->ui.E_VK_Anzahlung, u"5"_s}}) {
        // Tab leaves the field after typing, so each entry is completed as a user would complete
        // it before the next one begins.
        Tippen(Edit, Text);
        QTest::keyClick(Edit, Qt::Key_Tab);
    }
    // No surcharge type has been chosen yet, and the surcharge counts per unit: 3 × (10,00 + 2,00)
    // = 36,00, less 5,00 leaves 31,00.
    EXPECT_EQ(f->ui.E_Art_Brutto_Total->text(), u"36,00 €"_s);
    EXPECT_EQ(f->ui.E_VK_Zahlbetrag->text(), u"31,00 €"_s);
    Auswaehlen(f->ui.CoB_AufpreisTyp, u"Gesamtmenge"_s);
    // Now the surcharge counts once: 3 × 10,00 + 2,00 = 32,00, less 5,00 leaves 27,00.
    EXPECT_EQ(f->ui.E_Art_Brutto_Total->text(), u"32,00 €"_s);
    EXPECT_EQ(f->ui.E_VK_Zahlbetrag->text(), u"27,00 €"_s);
    // The button that began the editing also ends it and saves. The price is stored as typed, 10,
    // with the surcharge and its type in their own columns.
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_Menge", "TG_VK1_Grund", "TG_Aufpreis", "TG_AufpreisTyp", "TG_Anzahlung" FROM TAGESGESCHAEFT WHERE "TG_ID" = 4)"_s),
              QStringList{u"3|10|2|Gesamtmenge|5"_s});
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The purchase-price panel follows the user's options; its button toggles it.
TEST_F(TagesgeschaeftListen, EinkaufspreiseNachOptionen)
{
    // NachKlick is checked only where KnopfDa is true. In the case "verborgen" both options are
    // set, which shows that hiding wins over showing and takes the button away too.
    const struct {
        const char* Name;
        QStringList Optionen;
        bool AmStart, KnopfDa, NachKlick, NachAbbruch;
    } Faelle[] = {
        {"keine", {}, false, true, true, true},
        {"sichtbar", {u"User_TG_EK_sichtbar"_s}, true, true, false, false},
        {"verborgen", {u"User_TG_EKsVerbergen"_s, u"User_TG_EK_sichtbar"_s}, false, false, false, false},
        // The first row shown at the start is outside editing already.
        {"nur beim Bearbeiten", {u"User_TG_EK_sichtbar"_s, u"User_TG_EKsNurImBearbeitungsModusSichtbar"_s},
         false, true, true, false},
    };
    for (const auto& c : Faelle) {
        SCOPED_TRACE(c.Name);
        // Fresh settings records for each case, so that the options of the case before do not
        // carry over. The options must be set before the window opens, since its state at the
        // start is checked.
        GlobConfRecordsErzeugen();
        for (const QString& o : c.Optionen)
            EinRecWertSetzen(BereichAktuellerBenutzer, o, true);
        TFTagesgeschaeft* f = Oeffnen();
        EXPECT_EQ(f->ui.P_EK->isVisible(), c.AmStart);
        // The deposit receipt field and the panel take turns: one is visible at the start exactly
        // when the other is not.
        EXPECT_EQ(f->ui.E_VK_Anzahlungsbeleg->isVisible(), !c.AmStart);
        EXPECT_EQ(f->ui.B_EK_zeigen->isVisible(), c.KnopfDa);
        if (c.KnopfDa) {
            Klicken(f->ui.B_EK_zeigen);
            EXPECT_EQ(f->ui.P_EK->isVisible(), c.NachKlick);
            EXPECT_EQ(f->ui.B_EK_zeigen->font().bold(), c.NachKlick);
        }
        // Going into editing and out again leaves the panel as the click left it, except in the
        // last case, where leaving the editing mode hides the panel that the click had shown.
        Klicken(f->ui.Baendern);
        Klicken(f->ui.Babbrechen);
        EXPECT_EQ(f->ui.P_EK->isVisible(), c.NachAbbruch);
        // The window must be gone before the next round, which is to open a new one under its own
        // options.
        delete f;
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// "Kunde nicht erreicht." and the customer told are noted with their moment in the internal text.
TEST_F(TagesgeschaeftListen, Anrufnotizen)
{
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"3"_s);
    const QString Tag = QDate::currentDate().toString(u"dd.MM.yyyy"_s);
    Klicken(f->ui.BBAnrufErfolglos);
    // Nobody pressed the edit button here: noting the call puts the case into editing by itself.
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_TRUE(f->ui.M_Info_Intern->toPlainText().startsWith(u"Kunde nicht erreicht."_s + Tag))
        << f->ui.M_Info_Intern->toPlainText().toStdString();
    f->ui.CB_TG_KundeWeissBescheid->setFocus();
    // The space key ticks the box as a user does, and that adds the second note.
    QTest::keyClick(f->ui.CB_TG_KundeWeissBescheid, Qt::Key_Space);
    EXPECT_TRUE(f->ui.CB_TG_KundeWeissBescheid->isChecked());
    const QStringList Notiz = f->ui.M_Info_Intern->toPlainText().split(u'\n');
    // The second note goes on a line of its own below the first, which is kept.
    ASSERT_EQ(Notiz.size(), 2);
    EXPECT_TRUE(Notiz[1].startsWith(u"Kunde über Abholbereitschaft informiert."_s + Tag)) << Notiz[1].toStdString();
    Klicken(f->ui.Baendern);
    EXPECT_TRUE(Zeilen(uR"(SELECT "TG_TextIntern" FROM TAGESGESCHAEFT WHERE "TG_ID" = 3)"_s).first().contains(u"Kunde nicht erreicht."_s));
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_KundeWeissBescheid" FROM TAGESGESCHAEFT WHERE "TG_ID" = 3)"_s).first(), u"true"_s);
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// Entering the empty deadline takes today; "x" takes day and time away again.
TEST_F(TagesgeschaeftListen, DeadlineSetzenUndEntfernen)
{
    TFTagesgeschaeft* f = Oeffnen();
    ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, u"3"_s);
    EXPECT_EQ(f->ui.DTPdeadline->shownText(), u"?"_s);
    Klicken(f->ui.Baendern);
    // The click lands near the left edge at half height, in the field itself. Closing the popup
    // afterwards keeps an open calendar from catching the clicks that follow.
    QTest::mouseClick(f->ui.DTPdeadline, Qt::LeftButton, {}, QPoint(8, f->ui.DTPdeadline->height() / 2));
    f->ui.DTPdeadline->hidePopup();
    // Days are counted from 30 December 1899, so 1 January 2000 is 36526. The cast below drops any
    // time of day from the value.
    const int Heute = static_cast<int>(QDate(1899, 12, 30).daysTo(QDate::currentDate()));
    EXPECT_EQ(static_cast<int>(f->ui.DTPdeadline->value()), Heute);
    EXPECT_EQ(f->ui.DTPdeadline->format(), u"ddd dd.MM.yyyy"_s);
    Auswaehlen(f->ui.CoBdeadlineUhrzeit, u"21:30"_s);
    Klicken(f->ui.Baendern);
    EXPECT_EQ(Zeilen(uR"(SELECT "TG_ErledigenBis_DT", "TG_ErledigenBis_Zeit" FROM TAGESGESCHAEFT WHERE "TG_ID" = 3)"_s),
              QStringList{u"%1|21:30"_s.arg(Heute)});

    // As with the call notes, this button starts the editing itself; the second press of the edit
    // button then saves.
    Klicken(f->ui.BzieldatumWeg);
    EXPECT_EQ(f->Kopf().AQ, AQ_Aendern);
    EXPECT_EQ(f->ui.DTPdeadline->shownText(), u"?"_s);
    Klicken(f->ui.Baendern);
    // Joining with || gives NULL as soon as one side is NULL, hence the COALESCE on both. A day of
    // 0 or 1 is accepted as empty, but the time has to be empty in either case.
    const QString Gespeichert =
        Zeilen(uR"(SELECT COALESCE("TG_ErledigenBis_DT", 0) || '|' || COALESCE("TG_ErledigenBis_Zeit", '') FROM TAGESGESCHAEFT WHERE "TG_ID" = 3)"_s)
            .first();
    EXPECT_TRUE(Gespeichert == u"0|"_s || Gespeichert == u"1|"_s) << Gespeichert.toStdString();
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

// The contact button names what it will do with the shown case's customer.
TEST_F(TagesgeschaeftListen, KontaktknopfNachKunde)
{
    // The customer is written before the window opens, so that it loads the case with him. Case 3
    // has none.
    db().exec(uR"(UPDATE TAGESGESCHAEFT SET "TG_Kunde_ID" = 21, "TG_Kunde_Name" = 'Anna' WHERE "TG_ID" = 1)"_s);
    TFTagesgeschaeft* f = Oeffnen();
    // Case 1 comes twice to show that the caption also changes back when the user returns to a
    // case with a customer.
    const struct {
        QString ID, Knopf;
    } Faelle[] = {{u"1"_s, u" Kontakt aktualisieren"_s}, {u"3"_s, u"Kontakt eintragen"_s}, {u"1"_s, u" Kontakt aktualisieren"_s}};
    for (const auto& c : Faelle) {
        ZeileKlicken(f, u"TAGESGESCHAEFT"_s, u"TG_ID"_s, c.ID);
        EXPECT_EQ(f->ui.BkundeEintragen->text(), c.Knopf) << c.ID.toStdString();
    }
    EXPECT_TRUE(Meldungen().isEmpty()) << Meldungen().join(u"\n"_s).toStdString();
}

} // namespace
} // namespace korv::test
