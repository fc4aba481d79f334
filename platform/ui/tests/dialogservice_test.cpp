// The dialog service: scripted answers, the record of questions, German captions.
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace korv::ui;

TEST(DialogService, ButtonCaptionsAreGerman)
{
    EXPECT_EQ(buttonCaption(DialogButton::Ok), "OK");
    EXPECT_EQ(buttonCaption(DialogButton::Yes), "Ja");
    EXPECT_EQ(buttonCaption(DialogButton::No), "Nein");
    EXPECT_EQ(buttonCaption(DialogButton::Cancel), "Abbrechen");
}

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
    EXPECT_EQ(DialogService::chooseFolder("Bitte Ordner für Dokumente wählen", "/home"),
              "/tmp/ordner");
    EXPECT_EQ(DialogService::chooseOpenFile("Datei", "/tmp", "Text (*.txt)"), "");

    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.unforeseen(), 0);
    const auto& q = script.asked();
    ASSERT_EQ(q.size(), 7);

    struct Row {
        DialogKind kind;
        QString caption;
        QString text;
        DialogButtons buttons;
        QString value;
    };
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
        EXPECT_TRUE(q[i].answeredByScript);
    }
    EXPECT_EQ(q[6].filter, "Text (*.txt)");
}

TEST(DialogService, UnforeseenQuestionsTakeTheEscapeAnswer)
{
    ScriptedDialogs script;
    EXPECT_EQ(DialogService::ask("a", DialogButton::Yes | DialogButton::No), DialogButton::No);
    EXPECT_EQ(DialogService::ask("b", DialogButton::Yes | DialogButton::Cancel),
              DialogButton::Cancel);
    EXPECT_EQ(DialogService::ask("c", DialogButton::Ok, DialogKind::Confirmation),
              DialogButton::Ok);
    EXPECT_EQ(DialogService::input("x", "y", "vorgabe"), std::nullopt);
    EXPECT_EQ(DialogService::chooseSaveFile("z", "Bildname.jpg"), "");
    EXPECT_EQ(script.unforeseen(), 5);
    EXPECT_EQ(script.asked().size(), 5);
    EXPECT_FALSE(script.asked()[0].answeredByScript);
}

TEST(DialogService, AnswerThatDoesNotFitIsAScriptFault)
{
    ScriptedDialogs script;
    script.answer(DialogButton::Cancel);
    EXPECT_THROW(DialogService::confirm("Ja oder Nein?"), std::logic_error);
}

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
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    EXPECT_FALSE(DialogService::confirm("Niemand da?"));
    EXPECT_EQ(DialogService::password("p", "q"), std::nullopt);
}

TEST(DialogService, GermanTranslationsLoad)
{
    EXPECT_TRUE(loadGermanTranslations(QCoreApplication::instance()));
    // Qt's own texts now speak German.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), "&Ja");
    EXPECT_FALSE(loadGermanTranslations(nullptr));
}
