/*
 * Checks how rows of the table BENUTZERRECHTE turn into the rights list in memory and how
 * questions about a right are answered from it. A test writes rows, lets BenutzerrechteLesen load
 * them into the global Programm().Rechte, and then asks Benutzerrechte_OK. The fixture hands its
 * own database and settings to the global access points before each test and withdraws them
 * afterwards. Dialogs are answered from a script and recorded, so a test can also tell whether the
 * user was asked.
 */
#include "core/Benutzer.h"
#include "core/Programm.h"
#include "core/Benutzerrechte.h"
#include "core/EinstellungsZugriff.h"
#include "core/Log.h"
#include "database/business/BenutzerrechteLesen.h"
#include "database/sql/SQLAbfragen.h"
#include "database/tests/sql_testschema.h"
#include "platform/dialog/DialogService.h"

#include <gtest/gtest.h>

using namespace korv;

namespace {

class RechteLesen : public ::testing::Test {
protected:
    void SetUp() override
    {
        FeldRecordsErzeugen();
        db_ = std::make_unique<test::TestDatabase>();
        test::TabellenAnlegen(*db_, {QStringLiteral("BENUTZERRECHTE")});
        SQLDatenbankSetzen(&db_->connection());
        EinstellungsZugriff::InstanzSetzen(&einstellungen_);
        DatenOrdnerLokal = log_.path();
        // The rights are global to the process, so list and flag start from a known state whatever
        // ran before.
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
    }
    void TearDown() override
    {
        // The global pointers are withdrawn before the database goes, since they would otherwise
        // point to a destroyed connection.
        SQLDatenbankSetzen(nullptr);
        EinstellungsZugriff::InstanzSetzen(nullptr);
        Programm().Rechte.UserRightsListe.clear();
        Programm().Rechte.BenutzerrechteUnbekannt = false;
        db_.reset();
    }

    // One row; rights given as "t", "f" or "-" (null) in the order s, n, a, b, l.
    void Zeile(const QString& user, const QString& bereich, const char* rechte)
    {
        QStringList werte;
        // Reads exactly five characters, so a shorter string must not be passed. The words go into
        // the statement unquoted, as SQL literals.
        for (int i = 0; i < 5; ++i)
            werte << (rechte[i] == 't' ? QStringLiteral("TRUE") : rechte[i] == 'f' ? QStringLiteral("FALSE") : QStringLiteral("NULL"));
        db_->exec(QStringLiteral("INSERT INTO BENUTZERRECHTE (\"USR_User\", \"USR_Bereich\", \"USR_Sehen\", "
                                 "\"USR_NeuAnlegen\", \"USR_Aendern\", \"USR_Buchen\", \"USR_Loeschen\") "
                                 "VALUES ('%1', '%2', %3)")
                      .arg(user, bereich, werte.join(QStringLiteral(", "))));
    }

    std::unique_ptr<test::TestDatabase> db_;
    EinstellungenImSpeicher einstellungen_;
    test::TempDir log_;
    ui::ScriptedDialogs dialogs_;
    const QString ich_ = WindowsUserName(30);
};

} // namespace

// The two rows of the current user are found although one name is in lower and the other in upper
// case. A name that only begins with the user's does not match, which leaves two rows out of four.
TEST_F(RechteLesen, CurrentUsersRowsDecide)
{
    Zeile(ich_.toLower(), AlleBereiche, "tttft");
    Zeile(ich_.toUpper(), QStringLiteral("Kontakte"), "ttt--");
    Zeile(ich_ + QStringLiteral("x"), QStringLiteral("Artikel"), "fffff");
    Zeile(QStringLiteral("jemand"), QStringLiteral("Artikel"), "fffff");
    BenutzerrechteLesen();

    ASSERT_EQ(Programm().Rechte.UserRightsListe.size(), 2);
    EXPECT_TRUE(dialogs_.asked().isEmpty());

    struct Case {
        const char* thema;
        char recht;
        bool erlaubt;
    };
    // In the order s, n, a, b, l, "tttft" refuses only b. "Kontakte" has null for b and l, so both
    // come from that row: b is refused, l allowed.
    const Case cases[] = {
        {"Kontakte", 'a', true},  // the topic's row beats "Alle Bereiche"
        {"Kontakte", 'b', false}, // no value there: "Alle Bereiche" decides
        {"Artikel", 'b', false},  // rows of other users do not count
        {"Artikel", 'a', true},   {"Artikel", 's', true}, {" kontakte ", 'l', true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Benutzerrechte_OK(QString::fromUtf8(c.thema), QChar(c.recht), true), c.erlaubt)
            << c.thema << " " << c.recht;
}

// An empty list after a successful read means no restrictions. The flag BenutzerrechteUnbekannt
// stays false, which tells this case from a failed read.
TEST_F(RechteLesen, NoRowsAllowsEverything)
{
    Zeile(QStringLiteral("jemand"), AlleBereiche, "fffff");
    BenutzerrechteLesen();
    EXPECT_TRUE(Programm().Rechte.UserRightsListe.isEmpty());
    EXPECT_FALSE(Programm().Rechte.BenutzerrechteUnbekannt);
    for (QChar r : {u's', u'n', u'a', u'b', u'l'})
        EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), r, false));
    EXPECT_TRUE(dialogs_.asked().isEmpty());
}

TEST_F(RechteLesen, FailedReadKeepsTheListOrRefuses)
{
    Zeile(ich_, AlleBereiche, "ttttt");
    BenutzerrechteLesen();
    ASSERT_EQ(Programm().Rechte.UserRightsListe.size(), 1);

    // Without the table the next read must fail, while the list from the first read is still in
    // memory.
    db_->exec(QStringLiteral("DROP TABLE BENUTZERRECHTE"));
    BenutzerrechteLesen();
    EXPECT_EQ(Programm().Rechte.UserRightsListe.size(), 1) << "the previous list stays";
    EXPECT_FALSE(Programm().Rechte.BenutzerrechteUnbekannt);
    ASSERT_EQ(dialogs_.asked().size(), 1);
    EXPECT_TRUE(dialogs_.asked()[0].text.startsWith(QStringLiteral("Die Benutzerrechte können nicht gelesen werden.")));
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'l', true));

    // Without any list held, unknown rights refuse: silent checks, and the question otherwise.
    Programm().Rechte.UserRightsListe.clear();
    dialogs_.clear();
    BenutzerrechteLesen();
    EXPECT_TRUE(Programm().Rechte.BenutzerrechteUnbekannt);
    // With true as the last argument the check refuses without asking; with false it may ask, and
    // the scripted Yes and password below then lead to permission.
    EXPECT_FALSE(Benutzerrechte_OK(QStringLiteral("Artikel"), u's', true));
    dialogs_.clear();
    dialogs_.answer(ui::DialogButton::Yes).answerText(StandardAdminPasswort);
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), u's', false)) << "the administrator password still helps";
}
