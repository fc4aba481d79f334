// Hands a composed mail to the user's mail program, which shows it for review and sends it; the
// program itself sends no mail. The command is xdg-email or a replacement with the same arguments.
#pragma once

#include <QString>
#include <QStringList>

namespace korv::mail {

struct Message {
    QStringList recipients;
    QString subject;
    QString body;
    QStringList attachments; // full paths of the files to attach
};

enum class Outcome {
    HandedOff,            // the mail program took the mail
    CommandNotStarted,    // the command is missing or cannot be run
    AttachmentMissing,    // an attachment does not exist (checked before the hand-off)
    AttachmentUnreadable, // an attachment exists but cannot be read
    CommandFailed,        // the command ran and reported a failure through its exit code
};

struct Result {
    Outcome outcome = Outcome::HandedOff;
    int exitCode = 0; // the command's exit code when it ran
    QString detail;   // the attachment or command concerned, or the command's error output
};

// Names a replacement for xdg-email (a program, optionally with its own leading arguments).
inline constexpr const char* CommandVariable = "KORVANTIS_MAIL_COMMAND";

// xdg-email's documented exit codes; a replacement command is expected to use the same.
inline constexpr int ExitSyntaxError = 1;
inline constexpr int ExitFileMissing = 2;
inline constexpr int ExitToolMissing = 3;
inline constexpr int ExitActionFailed = 4;
inline constexpr int ExitNoPermission = 5;

// The command line to run: the environment variable first, then the configured command, else
// xdg-email. The text is split into words like a command line, but no shell ever sees it.
QStringList mailCommand(const QString& configuredCommand = {});

// The arguments after the command: "--utf8", then subject, body, attachments and recipients each
// as the value of its option, so that no text of the mail can be read as an option.
QStringList handOffArguments(const Message& message);

// Checks the attachments, runs the command with the arguments above and waits for it to end
// (events keep being processed meanwhile).
Result handOff(const Message& message, const QString& configuredCommand = {});

} // namespace korv::mail
