/*
 * Checks how a right is decided from the rights list, what follows a refusal, and what happens
 * when the settings cannot be read. The tests fill the list in the program's global state and call
 * Benutzerrechte_OK with a topic, a letter and a flag for a silent check; result, recorded dialogs
 * and log then show how the decision was made. Without the flag a refusal leads to the
 * administrator password, which can still grant the right for that one call. The list of approved
 * users is a check of its own that depends on a setting and not on the rights list.
 */
#include "core/tests/rechte_fixture.h"
#include "core/Programm.h"

#include "core/Benutzer.h"

#include <stdexcept>

using namespace korv;
using korv::test::Recht;
using korv::ui::DialogButton;

namespace {

class RechtePruefung : public korv::test::RechteTest {};

// leer is an invalid variant: a row that says nothing about a right, which is different from nein.
const QVariant ja(true);
const QVariant nein(false);
const QVariant leer;

} // namespace

// A value for the topic beats the row for all areas, wherever the two stand in the list. Without a
// row for the topic, all areas decides, and if nothing is found the right is granted. So with "a"
// refused for all areas, "Artikel" is refused, while "Kontakte" with its own ja is allowed.
TEST_F(RechtePruefung, TopicAndAllAreasTable)
{
    struct Case {
        const char* name;
        QList<TUserRights> liste;
        const char* thema;
        char recht;
        bool erlaubt;
    };
    const QString alle = AlleBereiche;
    // Of two rows for the same topic the later one wins, but only if it has a value for the
    // letter. The letter rows hold a single nein among ja, so reading the wrong column would
    // return true. An unknown letter finds nothing and is granted even where every right is nein.
    // Of the stored forms tried here -1, 1 and a trimmed, case-free "true" grant the right; a text
    // such as "ja" counts as false.
    const Case cases[] = {
        {"no rows at all", {}, "Artikel", 'a', true},
        {"rows, none for topic or all areas", {Recht("Kontakte", nein, nein, nein, nein, nein)}, "Artikel", 's', true},
        {"empty value for the letter", {Recht("Artikel", leer, nein)}, "Artikel", 's', true},
        {"all areas denies", {Recht(alle, ja, ja, nein)}, "Artikel", 'a', false},
        {"topic beats all areas", {Recht(alle, ja, ja, nein), Recht("Kontakte", ja, ja, ja)}, "Kontakte", 'a', true},
        {"topic beats all areas, order reversed", {Recht("Kontakte", ja, ja, ja), Recht(alle, ja, ja, nein)},
         "Kontakte", 'a', true},
        {"topic denies though all areas allow", {Recht(alle, ja, ja, ja), Recht("Kontakte", ja, ja, nein)},
         "Kontakte", 'a', false},
        {"topic compared trimmed and case-free", {Recht("  kONTAKTE ", nein)}, "Kontakte", 's', false},
        {"later of two rows decides", {Recht("Kontakte", nein), Recht(" KONTAKTE", ja)}, "Kontakte", 's', true},
        {"later row without value keeps earlier", {Recht("Kontakte", nein), Recht("kontakte", leer)}, "Kontakte", 's',
         false},
        {"letter s is Sehen", {Recht("X", nein, ja, ja, ja, ja)}, "X", 's', false},
        {"letter n is NeuAnlegen", {Recht("X", ja, nein, ja, ja, ja)}, "X", 'n', false},
        {"letter a is Aendern", {Recht("X", ja, ja, nein, ja, ja)}, "X", 'a', false},
        {"letter b is Buchen", {Recht("X", ja, ja, ja, nein, ja)}, "X", 'b', false},
        {"letter l is Loeschen", {Recht("X", ja, ja, ja, ja, nein)}, "X", 'l', false},
        {"unknown letter finds nothing", {Recht("X", nein, nein, nein, nein, nein)}, "X", 'x', true},
        {"stored -1 is true", {Recht(alle, QVariant(QStringLiteral("-1")))}, "X", 's', true},
        {"stored 1 is true", {Recht(alle, QVariant(1))}, "X", 's', true},
        {"stored TRUE is true", {Recht(alle, QVariant(QStringLiteral(" TRUE ")))}, "X", 's', true},
        {"stored ja is not true", {Recht(alle, QVariant(QStringLiteral("ja")))}, "X", 's', false},
        {"stored 0 is false", {Recht(alle, QVariant(0))}, "X", 's', false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole list, so no row of an earlier case can take part in the decision.
        Programm().Rechte.UserRightsListe = c.liste;
        EXPECT_EQ(Benutzerrechte_OK(QString::fromUtf8(c.thema), QChar(c.recht), true), c.erlaubt);
    }
    // The dialogs are not cleared inside the loop, so this one check covers all cases, the refused
    // ones included.
    EXPECT_TRUE(dialogs.asked().isEmpty()) << "silent checks ask nothing";
}

TEST_F(RechtePruefung, RefusedRightOffersThePassword)
{
    // Only "a" is refused, and for all areas, so the topic "Artikel" is caught without a row of
    // its own.
    Programm().Rechte.UserRightsListe = {Recht(AlleBereiche, ja, ja, nein)};
    const QString frage = QStringLiteral(
        "Sie haben keine ausreichenden Rechte für diese Funktion. Bitte wenden Sie sich an Ihren Administrator um die "
        "erforderlichen Rechte zu erhalten.\r\n\r\nMit dem Administrator-Passwort können Sie die Funktion trotzdem "
        "durchführen. Möchten Sie das Passwort jetzt eingeben?\r\n(Hinweis: Eingabe wird evtl. mehrmals nötig sein!)");

    // Cancel: refused, nothing more asked.
    dialogs.answer(DialogButton::Cancel);
    EXPECT_FALSE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'a', false));
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].text.toStdString(), frage.toStdString());
    EXPECT_EQ(dialogs.asked()[0].buttons, DialogButton::Yes | DialogButton::Cancel);
    // Cancel is the default, so confirming without reading does not lead on to the password entry.
    EXPECT_EQ(dialogs.asked()[0].defaultButton, DialogButton::Cancel);

    // Yes and the right password: this once allowed, masked entry.
    dialogs.clear();
    // The answers are given in the order of the dialogs: the button for the question, then the
    // text for the password entry.
    dialogs.answer(DialogButton::Yes).answerText(QStringLiteral("qW_71"));
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'a', false));
    ASSERT_EQ(dialogs.asked().size(), 2);
    EXPECT_EQ(dialogs.asked()[1].kind, ui::DialogKind::Password);
    EXPECT_EQ(dialogs.asked()[1].caption.toStdString(), "Bitte geben Sie das bisherige Administrator-Passwort ein.");

    // Not remembered: the next check asks again; a wrong password refuses.
    dialogs.clear();
    dialogs.answer(DialogButton::Yes).answerText(QStringLiteral("QW_71"));
    EXPECT_FALSE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'a', false));
    // Question, password entry and the message of the password check. The entry differs from the
    // right one in the case of a letter only.
    ASSERT_EQ(dialogs.asked().size(), 3);
    EXPECT_EQ(dialogs.asked()[2].text.toStdString(), "Das Passwort ist leider falsch.");

    // The hint on the global settings while the password was never shown.
    dialogs.clear();
    // The hint needs a stored "false"; the checks above ran without the setting and got the
    // question without it.
    Setzen(SchluesselAdminPasswortGezeigt, QStringLiteral("false"));
    dialogs.answer(DialogButton::Cancel);
    EXPECT_FALSE(Benutzerrechte_OK(QStringLiteral("Artikel"), u'a', false));
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].text.toStdString(),
              (frage + QStringLiteral("\r\n\r\nIn \"Fenster: Globale Einstellungen\" können Sie sich das "
                                      "Administrator-Passwort anzeigen lassen."))
                  .toStdString());
}

TEST_F(RechtePruefung, LogsBothLookups)
{
    // Both lookups are logged although the topic alone decides. The log writes true as -1 and
    // false as 0: all areas was found (-1) and refuses (0), while the topic was found and allows
    // (-1 both times).
    Programm().Rechte.UserRightsListe = {Recht(AlleBereiche, ja, ja, nein), Recht("Kontakte", ja, ja, ja)};
    EXPECT_TRUE(Benutzerrechte_OK(QStringLiteral("Kontakte"), u'a', true));
    const QString log = LogInhalt();
    EXPECT_TRUE(log.contains(QStringLiteral("Einstellungen Erlaubt_AlleBereiche: 0  RechtGefunden_AlleBereiche: -1")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Einstellungen Erlaubt_Speziell: -1  RechtGefunden_Speziell: -1")));
}

namespace {

// Settings that cannot be read, as when the database has gone away.
class KaputteEinstellungen : public EinstellungsZugriff {
public:
    std::optional<QString> Lesen(const QString&, const QString&) const override
    {
        // The test below looks for this text in the dialog and in the log, so a change here has to
        // be made there too.
        throw std::runtime_error("Verbindung zur Datenbank verloren");
    }
    void Schreiben(const QString&, const QString&, const QString&) override
    {
        throw std::runtime_error("Verbindung zur Datenbank verloren");
    }
};

} // namespace

TEST_F(RechtePruefung, AnErrorRefusesWithItsMessage)
{
    KaputteEinstellungen kaputt;
    // Takes the place of the in-memory settings installed by the fixture, whose TearDown clears
    // the pointer again.
    EinstellungsZugriff::InstanzSetzen(&kaputt);
    // Every right the check asks for is allowed here, so a refusal can come from the error alone.
    Programm().Rechte.UserRightsListe = {Recht(AlleBereiche, ja, ja, ja)};

    EXPECT_FALSE(Benutzerrechte_OK(QStringLiteral("Artikel"), u's', true));
    // The silent flag holds back questions but not the report of an error.
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(dialogs.asked()[0].kind, ui::DialogKind::Error);
    EXPECT_TRUE(dialogs.asked()[0].text.endsWith(QStringLiteral("Fehlermeldung: Verbindung zur Datenbank verloren")));
    EXPECT_TRUE(LogInhalt().contains(QStringLiteral("Benutzerrechte_OK Exception: \r\nVerbindung zur Datenbank verloren")));

    dialogs.clear();
    // A missing setting would approve everyone, so a failed read must not be treated as a missing
    // one.
    EXPECT_FALSE(BenutzerGenehmigt());
    EXPECT_EQ(dialogs.asked().size(), 1);

    dialogs.clear();
    // This password is accepted while the settings can be read, so here too it is the error that
    // refuses.
    EXPECT_FALSE(AdminPasswortPruefen(QStringLiteral("pL_58_pL"), QStringLiteral("admin")));
    EXPECT_EQ(dialogs.asked().size(), 1);
}

TEST_F(RechtePruefung, ApprovedUsers)
{
    // Read at run time because the name depends on the account that runs the test.
    const QString ich = WindowsUserName(0);
    struct Case {
        const char* name;
        // Missing and empty are opposites here: without the setting everyone is approved, with an
        // empty list nobody is, hence the optional.
        std::optional<QString> liste;
        bool genehmigt;
    };
    // The list holds one name per line, split at CR LF as well as at LF alone. Case is ignored but
    // blanks count, so a name with a leading blank does not match.
    const Case cases[] = {
        {"no setting: everyone", std::nullopt, true},
        {"empty list: nobody", QString(), false},
        {"listed among others", QStringLiteral("jemand\r\n") + ich + QStringLiteral("\r\nandere"), true},
        {"listed in other case", QStringLiteral("x\n") + ich.toUpper(), true},
        {"not listed", QStringLiteral("jemand\r\nandere"), false},
        {"not trimmed", QStringLiteral(" ") + ich, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the value of the case before, so a case without a list finds the setting missing
        // wherever it stands in the table.
        einstellungen.Entfernen(BereichBasis, SchluesselUserGenehmigt);
        if (c.liste)
            Setzen(SchluesselUserGenehmigt, *c.liste);
        EXPECT_EQ(BenutzerGenehmigt(), c.genehmigt);
    }
}
