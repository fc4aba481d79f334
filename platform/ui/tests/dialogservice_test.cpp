// The dialog service: scripted answers, the record of questions, German captions.
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <stdexcept>

using namespace korv::ui;

// The tests with real dialogs below find their buttons by comparing these whole captions, so a
// changed caption has to be changed there too.
TEST(DialogService, ButtonCaptionsAreGerman)
{
    EXPECT_EQ(buttonCaption(DialogButton::Ok), "OK");
    EXPECT_EQ(buttonCaption(DialogButton::Yes), "Ja");
    EXPECT_EQ(buttonCaption(DialogButton::No), "Nein");
    EXPECT_EQ(buttonCaption(DialogButton::Cancel), "Abbrechen");
    EXPECT_EQ(buttonCaption(DialogButton::YesToAll), "Ja, alle");
}

// Six answers serve seven calls, because the information takes none. The order of the queue is the
// order of the questions: a call inserted between them would shift every later answer.
TEST(DialogService, ScriptAnswersQuestionsInOrderAndRecordsThem)
{
    ScriptedDialogs script;
    script.answer(DialogButton::No)
        .answer(DialogButton::Cancel)
        .answerText("Hallo")
        .answerText("geheim")
        .answerText("/tmp/ordner")
        .answer(DialogAnswer::cancelled());

    DialogService::information("Erledigt.");  // takes no answer from the queue
    EXPECT_FALSE(DialogService::confirm("Wirklich löschen?", "Löschen"));
    EXPECT_EQ(DialogService::ask("Speichern?",
                                 DialogButton::Yes | DialogButton::No | DialogButton::Cancel),
              DialogButton::Cancel);
    EXPECT_EQ(DialogService::input("Titel", "Name:", "vorgabe"), std::optional<QString>("Hallo"));
    EXPECT_EQ(DialogService::password("Passwort", "Bitte eingeben:"),
              std::optional<QString>("geheim"));
    // Paths come back as plain strings, so a cancelled choice is the empty text, while a cancelled
    // input or password is an empty optional.
    EXPECT_EQ(DialogService::chooseFolder("Bitte Ordner für Dokumente wählen", "/home"),
              "/tmp/ordner");
    EXPECT_EQ(DialogService::chooseOpenFile("Datei", "/tmp", "Text (*.txt)"), "");

    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.unforeseen(), 0);
    const auto& q = script.asked();
    // The loop below reads seven entries by index, so a wrong size has to stop the test here.
    ASSERT_EQ(q.size(), 7);

    struct Row {
        DialogKind kind;
        QString caption;
        QString text;
        DialogButtons buttons;
        QString value;
    };
    // The folder and file questions record their title as the text, leave the caption empty and
    // keep the starting folder as the value. The question asked without a kind is recorded as a
    // confirmation.
    const Row expected[] = {
        {DialogKind::Information, "", "Erledigt.", DialogButton::Ok, ""},
        {DialogKind::Confirmation, "Löschen", "Wirklich löschen?",
         DialogButton::Yes | DialogButton::No, ""},
        {DialogKind::Confirmation, "", "Speichern?",
         DialogButton::Yes | DialogButton::No | DialogButton::Cancel, ""},
        {DialogKind::Input, "Titel", "Name:", DialogButton::Ok | DialogButton::Cancel, "vorgabe"},
        {DialogKind::Password, "Passwort", "Bitte eingeben:",
         DialogButton::Ok | DialogButton::Cancel, ""},
        {DialogKind::Folder, "", "Bitte Ordner für Dokumente wählen",
         DialogButton::Ok | DialogButton::Cancel, "/home"},
        {DialogKind::OpenFile, "", "Datei", DialogButton::Ok | DialogButton::Cancel, "/tmp"},
    };
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q[i].kind, expected[i].kind);
        EXPECT_EQ(q[i].caption, expected[i].caption);
        EXPECT_EQ(q[i].text, expected[i].text);
        EXPECT_EQ(q[i].buttons, expected[i].buttons);
        EXPECT_EQ(q[i].value, expected[i].value);
        // This holds for the information too, although it took nothing from the queue.
        EXPECT_TRUE(q[i].answeredByScript);
    }
    EXPECT_EQ(q[6].filter, "Text (*.txt)");
}

// The script is left empty, so each question falls back to its escape answer: Cancel where it is
// offered, No for Yes and No, and Ok where that is the only button.
TEST(DialogService, UnforeseenQuestionsTakeTheEscapeAnswer)
{
    ScriptedDialogs script;
    EXPECT_EQ(DialogService::ask("a", DialogButton::Yes | DialogButton::No), DialogButton::No);
    EXPECT_EQ(DialogService::ask("b", DialogButton::Yes | DialogButton::Cancel),
              DialogButton::Cancel);
    EXPECT_EQ(DialogService::ask("c", DialogButton::Ok, DialogKind::Confirmation),
              DialogButton::Ok);
    // The default text "vorgabe" is not taken as an answer; an unforeseen input counts as
    // cancelled.
    EXPECT_EQ(DialogService::input("x", "y", "vorgabe"), std::nullopt);
    EXPECT_EQ(DialogService::chooseSaveFile("z", "Bildname.jpg"), "");
    EXPECT_EQ(script.unforeseen(), 5);
    EXPECT_EQ(script.asked().size(), 5);
    EXPECT_FALSE(script.asked()[0].answeredByScript);
}

TEST(DialogService, AnswerThatDoesNotFitIsAScriptFault)
{
    ScriptedDialogs script;
    // confirm offers only Yes and No, so Cancel cannot answer it. The script throws instead of
    // falling back to No, which would hide the mistake in the test.
    script.answer(DialogButton::Cancel);
    EXPECT_THROW(DialogService::confirm("Ja oder Nein?"), std::logic_error);
}

// The inner script takes over while it lives, and the end of its block brings the outer one back.
// The outer record then holds only the warning, which shows that "innen" was not recorded twice.
TEST(DialogService, NestedScriptsRestoreTheOuterOne)
{
    ScriptedDialogs outer;
    {
        ScriptedDialogs inner;
        inner.answer(DialogButton::Yes);
        EXPECT_TRUE(DialogService::confirm("innen"));
        EXPECT_EQ(inner.asked().size(), 1);
    }
    DialogService::warning("außen");
    ASSERT_EQ(outer.asked().size(), 1);
    EXPECT_EQ(outer.asked()[0].text, "außen");
    EXPECT_EQ(outer.asked()[0].kind, DialogKind::Warning);
}

TEST(DialogService, WithoutScriptTheOffscreenPlatformNeverWaits)
{
    // What follows holds for the offscreen platform without a script; on a real display the
    // question could wait for a user, so the test stops here first.
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_FALSE(DialogService::confirm("Niemand da?"));
    EXPECT_EQ(DialogService::password("p", "q"), std::nullopt);
}

TEST(DialogService, WindowsThatStepAsideAreHiddenWhileAQuestionIsOpen)
{
    QWidget oben(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    // This window is never shown. It checks that the end of a question restores the earlier state
    // and does not simply show every registered window.
    QWidget verborgen(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    oben.show();
    DialogService::stepAsideWhileAsking(&oben);
    DialogService::stepAsideWhileAsking(&verborgen);
    DialogService::stepAsideWhileAsking(&oben); // twice counts once
    ScriptedDialogs s;
    QList<bool> sichtbar;
    // Called while each question is open, this notes both windows. Two calls to the service and
    // two windows give the four values compared below, so the information must hide them as well.
    s.whileAsked = [&](const DialogQuestion&) { sichtbar << oben.isVisible() << verborgen.isVisible(); };
    s.answer(DialogButton::Yes);
    EXPECT_EQ(DialogService::ask("Weiter?", DialogButton::Yes | DialogButton::No), DialogButton::Yes);
    DialogService::information("Hinweis");
    EXPECT_EQ(sichtbar, QList<bool>({false, false, false, false}));
    EXPECT_TRUE(oben.isVisible()) << "shown again once the question is answered";
    EXPECT_FALSE(verborgen.isVisible()) << "a window that was hidden stays hidden";
}

// While ending is set, questions are still recorded but bypass the queue. The Yes put in at the
// start therefore survives three questions and answers the fourth, once ending is switched off.
TEST(DialogService, AtTheEndQuestionsTakeTheirEscapeAnswerAtOnce)
{
    ScriptedDialogs s;
    s.answer(DialogButton::Yes);
    DialogService::setEnding(true);
    EXPECT_EQ(DialogService::ask("Beenden?", DialogButton::Yes | DialogButton::No), DialogButton::No);
    EXPECT_EQ(DialogService::ask("Sichern?", DialogButton::Yes | DialogButton::Cancel), DialogButton::Cancel);
    EXPECT_EQ(DialogService::password("Passwort", "?"), std::nullopt);
    // The setting is static and outlasts this test; left on, it would give the later tests escape
    // answers instead of their scripted ones.
    DialogService::setEnding(false);
    EXPECT_EQ(s.pending(), 1) << "the script's answer was not used up";
    ASSERT_EQ(s.asked().size(), 3);
    for (const DialogQuestion& q : s.asked())
        EXPECT_FALSE(q.answeredByScript);
    EXPECT_EQ(DialogService::ask("Jetzt?", DialogButton::Yes | DialogButton::No), DialogButton::Yes);
}

TEST(DialogService, GermanTranslationsLoad)
{
    EXPECT_TRUE(loadGermanTranslations(QCoreApplication::instance()));
    // Qt's own texts now speak German.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    // Without an application there is nothing to install translations in, so the call has to
    // report failure.
    EXPECT_FALSE(loadGermanTranslations(nullptr));
}

namespace {

// Drives the next modal dialog through its widgets once it is shown.
class EchterDialog : public ::testing::Test {
protected:
    void SetUp() override { DialogService::setRealDialogsWhenHeadless(true); }
    // The switch applies to the whole process, so it is turned back after each test; otherwise a
    // question in a later test could open a dialog that nobody closes.
    void TearDown() override { DialogService::setRealDialogsWhenHeadless(false); }

    // Has to be called before the question: a real dialog blocks the caller in its own event loop,
    // and the timer fires inside that loop. For the same reason the callbacks may hold the test's
    // local variables by reference.
    void Bedienen(std::function<void(QWidget*)> was)
    {
        QTimer::singleShot(0, [this, was] { Warten(was, 0); });
    }

private:
    // Looks for the modal dialog every 10 ms, up to 200 more times, so it waits about two seconds
    // before it fails. The callback is copied into each timer because the parameter is gone by the
    // time the timer fires.
    void Warten(std::function<void(QWidget*)> was, int versuch)
    {
        QWidget* d = QApplication::activeModalWidget();
        if (!d && versuch < 200) {
            QTimer::singleShot(10, [this, was, versuch] { Warten(was, versuch + 1); });
            return;
        }
        // The assertion leaves this function, so the callback never gets a null dialog.
        ASSERT_NE(d, nullptr);
        was(d);
    }
};

QStringList Knoepfe(QWidget* d)
{
    QStringList l;
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible())
            l << b->text();
    // The order of buttons in a message box depends on the platform's style; sorting makes the
    // lists comparable.
    l.sort();
    return l;
}

// Compares the whole text, so "Ja" does not find "Ja, alle". Hidden buttons are searched too, and
// null means that no button has this caption.
QAbstractButton* Knopf(QWidget* d, const QString& text)
{
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

TEST_F(EchterDialog, MessageBoxShowsGermanButtonsAndReturnsTheClick)
{
    QStringList gesehen;
    QString titel, text;
    Bedienen([&](QWidget* d) {
        // Everything to be checked is copied before the click, because the click closes the dialog
        // and lets ask return.
        gesehen = Knoepfe(d);
        titel = d->windowTitle();
        text = static_cast<QMessageBox*>(d)->text();
        Knopf(d, "Nein")->click();
    });
    EXPECT_EQ(DialogService::ask("Erste Zeile\r\nZweite Zeile",
                                 DialogButton::Yes | DialogButton::No | DialogButton::Cancel),
              DialogButton::No);
    EXPECT_EQ(gesehen, QStringList({"Abbrechen", "Ja", "Nein"}));
    // No caption was passed to ask, so the dialog takes the title of a confirmation.
    EXPECT_EQ(titel, "Bestätigung");
    // The Windows line end in the question reaches the box as a single line feed.
    EXPECT_EQ(text, "Erste Zeile\nZweite Zeile");

    // Escape answers with the escape button.
    Bedienen([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    EXPECT_EQ(DialogService::ask("?", DialogButton::Yes | DialogButton::Cancel), DialogButton::Cancel);
}

TEST_F(EchterDialog, YesToAllIsAButtonOfItsOwnAndNoIsTheDefault)
{
    QStringList gesehen;
    QString vorgabe;
    Bedienen([&](QWidget* d) {
        gesehen = Knoepfe(d);
        // Without a default button the text stays empty and the comparison with "Nein" below
        // fails.
        if (auto* b = static_cast<QMessageBox*>(d)->defaultButton())
            vorgabe = b->text();
        Knopf(d, "Ja, alle")->click();
    });
    // No is passed as the default, so pressing Enter without thought would not replace the file.
    EXPECT_EQ(DialogService::ask("Soll die vorhandene Datei ersetzt werden?",
                                 DialogButton::Yes | DialogButton::No | DialogButton::YesToAll,
                                 DialogKind::Confirmation, {}, DialogButton::No),
              DialogButton::YesToAll);
    EXPECT_EQ(gesehen, QStringList({"Ja", "Ja, alle", "Nein"}));
    EXPECT_EQ(vorgabe, "Nein");
}

TEST_F(EchterDialog, PasswordEntryIsMasked)
{
    bool maskiert = false;
    Bedienen([&](QWidget* d) {
        auto* e = d->findChild<QLineEdit*>();
        // The mode is noted here and checked after the dialog has closed; if the callback never
        // ran, maskiert would still be false.
        maskiert = e->echoMode() == QLineEdit::Password;
        e->setText("Geheim_1");
        Knopf(d, "OK")->click();
    });
    EXPECT_EQ(DialogService::password("Passwort", "Bitte eingeben:"), std::optional<QString>("Geheim_1"));
    EXPECT_TRUE(maskiert);

    Bedienen([&](QWidget* d) {
        // Neither the typed "egal" nor the default "Vorgabe" may come back once the dialog is
        // cancelled.
        d->findChild<QLineEdit*>()->setText("egal");
        Knopf(d, "Abbrechen")->click();
    });
    EXPECT_EQ(DialogService::input("Titel", "Name:", "Vorgabe"), std::nullopt);
}

// A script lets the question it marks show its real dialog; the questions around it stay
// scripted, and all are recorded in order.
TEST_F(EchterDialog, AScriptLetsOneQuestionShowItsRealDialog)
{
    ScriptedDialogs script;
    // showReal takes a place in the queue like an answer. "Erste" uses up the Yes, the information
    // takes nothing, "Zweite" meets the mark and "Dritte" gets the Cancel.
    script.answer(DialogButton::Yes).showReal().answer(DialogButton::Cancel);
    QString gesehen;
    // Prepared before the first question, although only the second opens a dialog: the scripted
    // ones have no modal window for the callback to find.
    Bedienen([&](QWidget* d) {
        gesehen = static_cast<QMessageBox*>(d)->text();
        Knopf(d, "Nein")->click();
    });
    EXPECT_EQ(DialogService::ask("Erste", DialogButton::Yes | DialogButton::No), DialogButton::Yes);
    DialogService::information("Nur eine Meldung.");
    EXPECT_EQ(DialogService::ask("Zweite", DialogButton::Yes | DialogButton::No), DialogButton::No);
    EXPECT_EQ(DialogService::ask("Dritte", DialogButton::Ok | DialogButton::Cancel), DialogButton::Cancel);
    EXPECT_EQ(gesehen, "Zweite");
    QStringList gefragt;
    // A question shown for real is recorded as not answered by the script, yet it does not count
    // as unforeseen, as the last check of this block shows.
    for (const DialogQuestion& q : script.asked())
        gefragt << q.text + (q.answeredByScript ? "" : " (gezeigt)");
    EXPECT_EQ(gefragt, QStringList({"Erste", "Nur eine Meldung.", "Zweite (gezeigt)", "Dritte"}));
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.unforeseen(), 0);

    // Where nobody could answer, the marked question takes its escape answer.
    DialogService::setRealDialogsWhenHeadless(false);
    script.showReal();
    EXPECT_EQ(DialogService::ask("Vierte", DialogButton::Yes | DialogButton::No), DialogButton::No);
}

// Whether a program can reach a display before it makes its application: by the platform that
// Qt would take and the environment it finds.
TEST(DialogService, DisplayReachableByPlatformAndEnvironment)
{
    // An empty platform stands for no choice made, and env is the whole environment the case may
    // see. reasonPart is used only where the display is not reachable.
    struct Case {
        const char* name;
        QString platform;
        QMap<QString, QString> env;
        bool reachable;
        QString reasonPart;
    };
    const QString noDisplay = QStringLiteral("weder DISPLAY noch WAYLAND_DISPLAY");
    // A DISPLAY of blanks counts as missing, and a Wayland display does not help xcb. Options
    // after the colon are ignored, and in a list such as "wayland;xcb" one platform with its
    // variable set is enough. The offscreen platform fails even with DISPLAY set, while linuxfb
    // needs neither variable.
    const Case cases[] = {
        {"default with X", {}, {{"DISPLAY", ":11"}}, true, {}},
        {"default with Wayland", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, true, {}},
        {"default without any", {}, {}, false, noDisplay},
        {"default, blank DISPLAY", {}, {{"DISPLAY", "  "}}, false, noDisplay},
        {"xcb without DISPLAY", QStringLiteral("xcb"), {{"WAYLAND_DISPLAY", "wayland-1"}}, false, noDisplay},
        {"xcb with options", QStringLiteral("xcb:nomitshm"), {{"DISPLAY", ":0"}}, true, {}},
        {"wayland then xcb", QStringLiteral("wayland;xcb"), {{"DISPLAY", ":0"}}, true, {}},
        {"offscreen", QStringLiteral("offscreen"), {{"DISPLAY", ":0"}}, false, QStringLiteral("\"offscreen\" hat keinen Bildschirm")},
        {"minimal", QStringLiteral("minimal"), {}, false, QStringLiteral("\"minimal\" hat keinen Bildschirm")},
        {"framebuffer", QStringLiteral("linuxfb"), {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString reason;
        // The environment is passed as a function, so the cases neither read nor change that of
        // the test process. A variable missing from the map comes back as an empty string.
        const bool reachable = displayReachable(
            c.platform, [&](const char* name) { return c.env.value(QString::fromLatin1(name)); }, reason);
        EXPECT_EQ(reachable, c.reachable);
        if (!c.reachable) {
            EXPECT_TRUE(reason.contains(c.reasonPart)) << reason.toStdString();
            EXPECT_TRUE(reason.endsWith(QStringLiteral("weder Meldungen zeigen noch Fragen stellen."))) << reason.toStdString();
        }
    }
}

// Run as a child of the test below: a program that needs its user, with nobody to see a question.
TEST(DialogServiceKind, FrageOhneBenutzer)
{
    // In an ordinary run of all tests the variable is unset and this one is skipped; run in the
    // test process itself, it would end all the tests with it.
    if (qEnvironmentVariableIsEmpty("KORV_FRAGE_OHNE_BENUTZER"))
        GTEST_SKIP() << "nur als Kindprozess";
    setDialogPresenter(nullptr);
    DialogService::setEndWhenNobodyAnswers(ExitNoDisplay);
    // The process is expected to end inside confirm. The line printed after it is the evidence
    // that the question was answered after all, and the parent looks for it.
    const bool ja = DialogService::confirm(QStringLiteral("Alles löschen?"));
    std::fputs(ja ? "beantwortet: Ja\n" : "beantwortet: Nein\n", stdout);
}

// Where a program needs its user and nobody can see a question, it is not answered: the program
// says so and ends with its exit code.
TEST(DialogService, AProgramThatNeedsItsUserEndsInsteadOfAnswering)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("KORV_FRAGE_OHNE_BENUTZER"), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    // Starts this same test program again. The filter selects only the suite DialogServiceKind, so
    // the child does not run this test and start children of its own.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DialogServiceKind.*")});
    ASSERT_TRUE(child.waitForFinished(30000));
    // The exit code means something only if the child ended by itself, so a crash is ruled out
    // first.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), ExitNoDisplay);
    EXPECT_FALSE(child.readAllStandardOutput().contains("beantwortet"));
    // The question has to appear on the error output, so that whoever started the program can see
    // what it would have asked.
    EXPECT_TRUE(QString::fromUtf8(child.readAllStandardError()).contains(QStringLiteral("Alles löschen?")));
}
