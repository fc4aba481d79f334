/*
 * Runs handOff against the recording shell script of MailCapture and compares the recorded
 * arguments, the outcome, the exit code and the detail text with what the mail should give. The
 * command reaches handOff through an environment variable that belongs to the whole process:
 * MailCapture sets it for its lifetime, while the last two tests set and clear it themselves. The
 * tests therefore must not run at the same time within one process.
 */
#include "platform/mail/MailHandOff.h"
#include "platform/mail/tests/mail_capture.h"

#include <QFile>
#include <gtest/gtest.h>

using korv::mail::Message;
using korv::mail::Outcome;
using korv::test::MailCapture;

namespace {

QString writeFile(const QString& path, const QByteArray& content = "x")
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

TEST(MailHandOff, CommandReceivesExactlyTheMail)
{
    MailCapture capture;
    const QString first = writeFile(capture.filePath(QStringLiteral("Auftrag 17.pdf")));
    // The leading dash is in the file name only; the argument is the absolute path, so it starts
    // with the folder.
    const QString second = writeFile(capture.filePath(QStringLiteral("-beginnt mit Strich.txt")));

    Message mail;
    // The second recipient looks like an option and must still arrive as the value of its own
    // "--to".
    mail.recipients = {QStringLiteral("kunde@example.org"), QStringLiteral("--attach")};
    mail.subject = QStringLiteral("Ihr Rad: Übergabe am 3. März – 12 €");
    // Line breaks, quotes, $HOME and backticks must arrive unchanged, which holds only while no
    // shell expands the text on the way.
    mail.body = QStringLiteral("Guten Tag,\r\n\r\n'quoted' $HOME `id` \"x\"\r\nGrüße");
    mail.attachments = {first, second};

    const auto result = korv::mail::handOff(mail);
    ASSERT_EQ(result.outcome, Outcome::HandedOff) << result.detail.toStdString();
    const QStringList expected{
        QStringLiteral("--utf8"),   QStringLiteral("--subject"), mail.subject,
        QStringLiteral("--body"),   mail.body,                   QStringLiteral("--attach"),
        first,                      QStringLiteral("--attach"),  second,
        QStringLiteral("--to"),     QStringLiteral("kunde@example.org"),
        QStringLiteral("--to"),     QStringLiteral("--attach"),
    };
    EXPECT_EQ(capture.arguments(), expected);
}

TEST(MailHandOff, EmptyPartsAreLeftOut)
{
    MailCapture capture;
    const auto result = korv::mail::handOff(Message{});
    ASSERT_EQ(result.outcome, Outcome::HandedOff);
    EXPECT_EQ(capture.arguments(), QStringList{QStringLiteral("--utf8")});
}

TEST(MailHandOff, RefusedOrFailedHandOffs)
{
    struct Case {
        const char* name;
        int exitCode;
        bool missingAttachment;
        Outcome outcome;
        bool commandCalled;
    };
    const Case cases[] = {
        {"attachment missing", 0, true, Outcome::AttachmentMissing, false},
        {"mail program fails", korv::mail::ExitActionFailed, false, Outcome::CommandFailed, true},
        {"no mail program found", korv::mail::ExitToolMissing, false, Outcome::CommandFailed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case brings a new folder, so called() cannot see the record of
        // the case before.
        MailCapture capture(c.exitCode, "kein Mailprogramm");
        Message mail;
        mail.recipients = {QStringLiteral("a@example.org")};
        mail.attachments = {c.missingAttachment ? capture.filePath(QStringLiteral("fehlt.txt"))
                                                : writeFile(capture.filePath(QStringLiteral("da.txt")))};
        const auto result = korv::mail::handOff(mail);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(capture.called(), c.commandCalled);
        if (c.outcome == Outcome::CommandFailed) {
            EXPECT_EQ(result.exitCode, c.exitCode);
            EXPECT_EQ(result.detail.toStdString(), "kein Mailprogramm");
        } else {
            // Only the missing attachment gets here, and its detail is the path as it was given in
            // the mail.
            EXPECT_EQ(result.detail.toStdString(), mail.attachments.first().toStdString());
        }
    }
}

TEST(MailHandOff, CommandThatCannotStart)
{
    korv::test::TempDir dir;
    qputenv(korv::mail::CommandVariable, dir.filePath(QStringLiteral("gibt-es-nicht")).toUtf8());
    const auto result = korv::mail::handOff(Message{});
    qunsetenv(korv::mail::CommandVariable);
    EXPECT_EQ(result.outcome, Outcome::CommandNotStarted);
}

TEST(MailHandOff, CommandChoice)
{
    // A variable set in the surrounding environment would win over both choices checked next.
    qunsetenv(korv::mail::CommandVariable);
    EXPECT_EQ(korv::mail::mailCommand(), QStringList{QStringLiteral("xdg-email")});
    // The outer blanks are trimmed and the quotes removed, but the blank inside them stays, so two
    // words remain.
    EXPECT_EQ(korv::mail::mailCommand(QStringLiteral("  \"/opt/mein mail\" --neu ")),
              (QStringList{QStringLiteral("/opt/mein mail"), QStringLiteral("--neu")}));
    qputenv(korv::mail::CommandVariable, "/usr/bin/andere");
    EXPECT_EQ(korv::mail::mailCommand(QStringLiteral("/opt/mail")), QStringList{QStringLiteral("/usr/bin/andere")});
    qunsetenv(korv::mail::CommandVariable);
}
