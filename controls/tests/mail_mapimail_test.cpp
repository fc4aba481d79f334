/*
 * Hands mails written as key=value strings to MailPerMapiSenden and checks what reaches the mail
 * program, which code comes back and what happens to dialogs and windows meanwhile. MailCapture
 * plays the mail program: it records the arguments and ends with a chosen exit code, so it is
 * created before the call. MapiFehlertext turns a code into its text, which the last test checks
 * on its own.
 */
#include "controls/FensterDienste.h"
#include "core/MapiMail.h"
#include "platform/mail/tests/mail_capture.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using korv::test::MailCapture;

namespace {

// Returns the path so that the call can be nested in an attachment line. A failed open is not
// reported here: the path then names no file, and the send would end with the code for a missing
// attachment.
QString writeFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("Inhalt");
    return path;
}

std::string str(const QString& s) { return s.toStdString(); }

// The program's window services, which lock the windows while the mail program has a mail.
struct FensterDiensteEingesetzt {
    korv::FensterDienste Dienste;
    FensterDiensteEingesetzt() { korv::ShellDiensteSetzen(&Dienste); }
    // This body runs before the member Dienste is destroyed, so the registered pointer is
    // withdrawn while its object still lives.
    ~FensterDiensteEingesetzt() { korv::ShellDiensteSetzen(nullptr); }
};

} // namespace

TEST(MailPerMapiSenden, DescriptionBecomesTheHandOff)
{
    MailCapture capture;
    const QString a0 = writeFile(capture.filePath(QStringLiteral("Rechnung.pdf")));
    const QString a2 = writeFile(capture.filePath(QStringLiteral("nicht dabei.pdf")));
    // Keys match in either case (TO1, to2), and only the first = separates key from value: the
    // subject keeps its own " = fertig".
    const QStringList beschreibung{
        QStringLiteral("TO1=erste@example.org"),
        QStringLiteral("to2=zweite@example.org"),
        QStringLiteral("subject=Auftrag Nr. 4711 = fertig"),
        QStringLiteral("body=Zeile 1\r\nZeile 2 mit Ä"),
        QStringLiteral("attachment0=") + a0,
        QStringLiteral("attachment2=") + a2, // after the gap at 1: not attached
    };
    ASSERT_EQ(korv::MailPerMapiSenden(nullptr, beschreibung), 0);
    // The order counts too: subject, body, attachments, then recipients, although the description
    // begins with the recipients. Each recipient gets its own --to, and the body stays one
    // argument with its line break unchanged.
    const QStringList expected{
        QStringLiteral("--utf8"),   QStringLiteral("--subject"), QStringLiteral("Auftrag Nr. 4711 = fertig"),
        QStringLiteral("--body"),   QStringLiteral("Zeile 1\r\nZeile 2 mit Ä"),
        QStringLiteral("--attach"), a0,
        QStringLiteral("--to"),     QStringLiteral("erste@example.org"),
        QStringLiteral("--to"),     QStringLiteral("zweite@example.org"),
    };
    EXPECT_EQ(capture.arguments(), expected);
}

TEST(MailPerMapiSenden, WithoutRecipientsSubjectOrBody)
{
    MailCapture capture;
    // A key with an empty value adds no option, so --utf8 stands alone. A mail without recipients
    // still gives code 0.
    const QStringList beschreibung{QStringLiteral("subject="), QStringLiteral("body=")};
    ASSERT_EQ(korv::MailPerMapiSenden(nullptr, beschreibung), 0);
    EXPECT_EQ(capture.arguments(), QStringList{QStringLiteral("--utf8")});
}

TEST(MailPerMapiSenden, FailuresGiveTheirCodeAndText)
{
    struct Case {
        const char* name;
        // exitCode is what the mail program ends with, code is what the caller gets: 2 becomes
        // MAPI_E_ATTACHMENT_NOT_FOUND, the same result as a file missing from the start.
        int exitCode;
        bool missingAttachment;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {"missing attachment", 0, true, korv::MAPI_E_ATTACHMENT_NOT_FOUND, "The specified attachment was not found!"},
        {"mail program fails", 4, false, korv::MAPI_E_FAILURE, "One or more unspecified errors occurred!"},
        {"file gone at the program", 2, false, korv::MAPI_E_ATTACHMENT_NOT_FOUND,
         "The specified attachment was not found!"},
        {"unreadable at the program", 5, false, korv::MAPI_E_ATTACHMENT_OPEN_FAILURE,
         "The specified attachment could not be open!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MailCapture capture(c.exitCode);
        korv::ui::ScriptedDialogs dialogs;
        const QString anhang = c.missingAttachment ? capture.filePath(QStringLiteral("weg.pdf"))
                                                   : writeFile(capture.filePath(QStringLiteral("da.pdf")));
        const int code = korv::MailPerMapiSenden(
            nullptr, {QStringLiteral("to1=a@example.org"), QStringLiteral("attachment0=") + anhang});
        EXPECT_EQ(code, c.code);
        // A missing file is noticed before the hand-off, so the mail program is not started. In
        // the other three cases it ran, and its exit code decided the result.
        EXPECT_EQ(capture.called(), !c.missingAttachment);
        QString text;
        korv::MapiFehlertext(code, text);
        EXPECT_EQ(str(text), c.text);
        // These failures come back as a code alone, unlike the missing mail program in the next
        // test, which also brings up a message.
        EXPECT_TRUE(dialogs.asked().isEmpty());
    }
}

TEST(MailPerMapiSenden, NoMailProgramIsReportedAndNeverSuccess)
{
    FensterDiensteEingesetzt dienste;
    korv::test::TempDir dir;
    // Nothing was created under this name in the new folder, so there is no program to start.
    qputenv(korv::mail::CommandVariable, dir.filePath(QStringLiteral("kein-mailprogramm")).toUtf8());
    QWidget fenster;
    fenster.show();
    korv::ui::ScriptedDialogs dialogs;
    const int code = korv::MailPerMapiSenden(&fenster, {QStringLiteral("to1=a@example.org")});
    // Removed before the checks, because a failing ASSERT_EQ leaves the test at once and later
    // tests would inherit the unusable command.
    qunsetenv(korv::mail::CommandVariable);

    EXPECT_EQ(code, korv::MAPI_E_LOGIN_FAILURE);
    ASSERT_EQ(dialogs.asked().size(), 1);
    EXPECT_EQ(str(dialogs.asked().first().text), "Fehler beim Versenden der E-Mail");
    EXPECT_TRUE(fenster.isEnabled()); // enabled again after the hand-off
}

TEST(MailPerMapiSenden, WindowsDisabledWhileTheMailProgramHasTheMail)
{
    FensterDiensteEingesetzt dienste;
    MailCapture capture(0, {}, "0.5");
    QWidget fenster;
    QWidget schonGesperrt;
    schonGesperrt.setEnabled(false);
    fenster.show();
    bool waehrendGesperrt = false;
    bool waehrendBeide = false;
    // The test runs no event loop itself, so the timer fires in time only if MailPerMapiSenden
    // handles events while it waits. If it does not, both flags stay false and the checks fail.
    QTimer::singleShot(100, [&] {
        waehrendGesperrt = !fenster.isEnabled();
        waehrendBeide = !schonGesperrt.isEnabled();
    });
    EXPECT_EQ(korv::MailPerMapiSenden(&fenster, {QStringLiteral("to1=a@example.org")}), 0);
    EXPECT_TRUE(waehrendGesperrt);
    EXPECT_TRUE(waehrendBeide);
    EXPECT_TRUE(fenster.isEnabled());
    EXPECT_FALSE(schonGesperrt.isEnabled()) << "a window disabled before stays disabled";
}

TEST(MapiFehlertext, KnownCodesOnly)
{
    const std::pair<int, const char*> mitText[] = {
        {1, "The user canceled one of the dialog boxes!"},
        {3, "There was no default logon, and the user failed to log on successfully when the logon dialog box was "
            "displayed!"},
        {5, "There was insufficient memory to proceed!"},
        {9, "There were too many file attachments!"},
        {10, "There were too many recipients!"},
        {12, "The specified attachment could not be open!"},
        {14, "A recipient did not appear in the address list!"},
        {15, "The type of a recipient was not MAPI_TO, MAPI_CC, or MAPI_BCC!"},
        {18, "The text in the message was too large to sent!"},
        {21, "A recipient matched more than one of the recipient descriptor structures and MAPI_DIALOG was not set!"},
    };
    for (const auto& [code, erwartet] : mitText) {
        QString text;
        korv::MapiFehlertext(code, text);
        EXPECT_EQ(str(text), erwartet) << code;
    }
    // A code without a text leaves the passed string as it was, so a caller that reuses a string
    // would still see the earlier message.
    for (int code : {0, 4, 6, 13, 22, -1}) {
        QString text = QStringLiteral("unverändert");
        korv::MapiFehlertext(code, text);
        EXPECT_EQ(str(text), "unverändert") << code;
    }
}
