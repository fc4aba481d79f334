/*
 * Checks the administrator password against the forms its setting can hold: missing or blank, a
 * hash, and an older form with shifted letters that is replaced by a hash at the first right
 * entry. The tests store a value, run the check through Pruefen and then look at the result, the
 * message and what the settings hold afterwards. A second password works beside the main one, and
 * both built-in passwords can be replaced through settings. The last test searches the log for the
 * passwords and stored forms it used.
 */
#include "core/TextReparatur.h"
#include "core/Programm.h"
#include "core/tests/rechte_fixture.h"

using namespace korv;

namespace {

class AdminPasswortTest : public korv::test::RechteTest {
protected:
    // The password checked, and whether the "wrong password" message came.
    bool Pruefen(const QString& passwort, const QString& user, bool& meldung)
    {
        dialogs.clear();
        const bool ok = AdminPasswortPruefen(passwort, user);
        // The size is tested first because first() must not be called on an empty list.
        meldung = dialogs.asked().size() == 1
                  && dialogs.asked().first().text == QStringLiteral("Das Passwort ist leider falsch.");
        // Runs with every call, so each test also proves that success shows nothing and a refusal
        // shows exactly one box, even where it ignores meldung.
        EXPECT_EQ(dialogs.asked().size(), ok ? 0 : 1);
        return ok;
    }
};

} // namespace

TEST_F(AdminPasswortTest, DefaultAndSecondPassword)
{
    struct Case {
        const char* name;
        const char* passwort;
        const char* user;
        bool ok;
    };
    // The user name is compared trimmed and without regard to case, the password exactly: one
    // letter in the wrong case or a leading blank is enough to refuse it. The right password does
    // not help a user other than admin.
    const Case cases[] = {
        {"default, admin", "qW_71", "admin", true},
        {"default, ADMIN with blanks", "qW_71", " ADMIN ", true},
        {"default, Admin", "qW_71", "Admin", true},
        {"second password", "pL_58_pL", "admin", true},
        {"other user with right password", "qW_71", "Administrator", false},
        {"empty user", "qW_71", "", false},
        {"case differs", "qw_71", "admin", false},
        {"not trimmed", " qW_71", "admin", false},
        {"empty password", "", "admin", false},
    };
    // The first round runs without the setting, the second with three blanks in it; both have to
    // leave the default password in force.
    for (const bool blank : {false, true}) {
        einstellungen.Entfernen(BereichBasis, SchluesselAdminPasswort);
        if (blank)
            Setzen(SchluesselAdminPasswort, QStringLiteral("   "));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (blank ? " (setting blank)" : " (setting missing)"));
            bool meldung = false;
            EXPECT_EQ(Pruefen(QString::fromUtf8(c.passwort), QString::fromUtf8(c.user), meldung), c.ok);
            EXPECT_EQ(meldung, !c.ok);
        }
    }
    // A leading "$" is taken as the mark of a stored hash, so this fails if a successful check had
    // written the default back.
    EXPECT_FALSE(Wert(SchluesselAdminPasswort).value_or(QString()).startsWith(QLatin1Char('$')))
        << "the default is never stored";
}

TEST_F(AdminPasswortTest, HashedPasswordReplacesTheDefault)
{
    // A stored hash switches off the default password but not the second one, which the checks
    // below show side by side.
    Setzen(SchluesselAdminPasswort, PasswortHashBilden(QStringLiteral("Werkstatt_2026")));
    bool meldung = false;
    EXPECT_TRUE(Pruefen(QStringLiteral("Werkstatt_2026"), QStringLiteral("admin"), meldung));
    EXPECT_FALSE(Pruefen(QStringLiteral("werkstatt_2026"), QStringLiteral("admin"), meldung));
    EXPECT_FALSE(Pruefen(QStringLiteral("qW_71"), QStringLiteral("admin"), meldung)) << "default no longer valid";
    EXPECT_TRUE(Pruefen(QStringLiteral("pL_58_pL"), QStringLiteral("admin"), meldung));
    // The copy in the program's global state has to hold the hash too, never the password as
    // typed.
    EXPECT_TRUE(IstPasswortHash(Programm().Rechte.AdminPasswort));
}

TEST_F(AdminPasswortTest, OldFormAcceptedOnceThenStoredAsHash)
{
    // Builds the old stored form. The assertion makes sure that it differs from the plain
    // password; otherwise the check that the stored form itself is refused would mean nothing.
    const QString alt = BuchstabenVerschieben(QStringLiteral("Rad_Laden7"), false, 1);
    ASSERT_NE(alt, QStringLiteral("Rad_Laden7"));

    // A wrong password leaves the old value as it is.
    Setzen(SchluesselAdminPasswort, alt);
    bool meldung = false;
    EXPECT_FALSE(Pruefen(QStringLiteral("Rad_laden7"), QStringLiteral("admin"), meldung));
    EXPECT_FALSE(Pruefen(alt, QStringLiteral("admin"), meldung)) << "the stored form itself is no password";
    EXPECT_EQ(Wert(SchluesselAdminPasswort), alt);

    // The right one is accepted and the setting now holds its hash, nothing readable.
    EXPECT_TRUE(Pruefen(QStringLiteral("Rad_Laden7"), QStringLiteral("admin"), meldung));
    // Read back from the settings and compared below with the copy in Programm().Rechte, since the
    // conversion has to update both places.
    const QString neu = Wert(SchluesselAdminPasswort).value_or(QString());
    EXPECT_TRUE(IstPasswortHash(neu)) << neu.toStdString();
    EXPECT_FALSE(neu.contains(QStringLiteral("Rad_Laden7")));
    EXPECT_FALSE(neu.contains(alt));
    EXPECT_EQ(Programm().Rechte.AdminPasswort, neu);

    // From now on the hash answers.
    EXPECT_TRUE(Pruefen(QStringLiteral("Rad_Laden7"), QStringLiteral(" Admin"), meldung));
    EXPECT_FALSE(Pruefen(QStringLiteral("Rad_Laden"), QStringLiteral("admin"), meldung));
    // Neither the right nor the wrong entry after the conversion may change the stored hash.
    EXPECT_EQ(Wert(SchluesselAdminPasswort), neu) << "converted only once";

    // A wrong user name converts nothing.
    Setzen(SchluesselAdminPasswort, alt);
    // The old form is in place again and the password is right, so the user name alone can be what
    // stops the conversion.
    EXPECT_FALSE(Pruefen(QStringLiteral("Rad_Laden7"), QStringLiteral("chef"), meldung));
    EXPECT_EQ(Wert(SchluesselAdminPasswort), alt);
}

TEST_F(AdminPasswortTest, BuiltInPasswordsComeFromSettings)
{
    // One password is stored as a hash and the other in plain form; both have to be accepted.
    // SchluesselAdminPasswort itself stays unset, because a value there would put the standard
    // password out of force.
    Setzen(SchluesselAdminPasswortZweites, PasswortHashBilden(QStringLiteral("Notfall_99")));
    Setzen(SchluesselAdminPasswortStandard, QStringLiteral("Start_11"));
    bool meldung = false;
    EXPECT_FALSE(Pruefen(QStringLiteral("pL_58_pL"), QStringLiteral("admin"), meldung));
    EXPECT_FALSE(Pruefen(QStringLiteral("qW_71"), QStringLiteral("admin"), meldung));
    EXPECT_TRUE(Pruefen(QStringLiteral("Notfall_99"), QStringLiteral("admin"), meldung));
    EXPECT_TRUE(Pruefen(QStringLiteral("Start_11"), QStringLiteral("admin"), meldung));
}

TEST_F(AdminPasswortTest, NoPasswordInTheLog)
{
    const QString alt = BuchstabenVerschieben(QStringLiteral("Geheim_42"), false, 1);
    Setzen(SchluesselAdminPasswort, alt);
    Programm().Rechte.UserRightsListe = {korv::test::Recht(AlleBereiche, QVariant(false))};

    bool meldung = false;
    // A wrong password, a wrong user and a conversion take different ways through the check, and
    // none of them may write a secret.
    Pruefen(QStringLiteral("Falsch_13"), QStringLiteral("admin"), meldung);
    Pruefen(QStringLiteral("Falsch_13"), QStringLiteral("jemand"), meldung);
    Pruefen(QStringLiteral("Geheim_42"), QStringLiteral("admin"), meldung); // converts to the hash
    dialogs.clear();
    dialogs.answer(ui::DialogButton::Yes).answerText(QStringLiteral("Geheim_42"));
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'l', false));
    dialogs.answer(ui::DialogButton::Yes).answerText(QStringLiteral("pL_58_pL"));
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'l', false));

    const QString log = LogInhalt();
    // In an empty log the search below would find nothing and so prove nothing.
    ASSERT_FALSE(log.isEmpty()) << "the checks were logged";
    // The setting is read only now, after the conversion, so the list holds the old form as well
    // as the new hash.
    for (const QString& geheim : {QStringLiteral("Geheim_42"), QStringLiteral("Falsch_13"), QStringLiteral("pL_58_pL"),
                                  QStringLiteral("qW_71"), alt, Wert(SchluesselAdminPasswort).value_or(QString())})
        EXPECT_FALSE(log.contains(geheim)) << geheim.toStdString();
}
