/*
 * Turns a composed mail into one run of an external command and reports how that run ended.
 * handOff checks the attachments first, so a bad path stops the mail before a process is started;
 * it then takes the first word of mailCommand as the program and puts handOffArguments behind the
 * remaining words. The wait is a local event loop ended by the process's signals, and the exit
 * status is read afterwards. No state is kept between calls.
 */
#include "platform/mail/MailHandOff.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>

namespace korv::mail {

// A blank environment value or setting counts as not set. Double quotes keep a path with blanks
// together: "/opt/mein mail" --neu gives two words.
QStringList mailCommand(const QString& configuredCommand)
{
    const QString fromEnvironment = qEnvironmentVariable(CommandVariable).trimmed();
    if (!fromEnvironment.isEmpty())
        return QProcess::splitCommand(fromEnvironment);
    if (!configuredCommand.trimmed().isEmpty())
        return QProcess::splitCommand(configuredCommand.trimmed());
    return {QStringLiteral("xdg-email")};
}

QStringList handOffArguments(const Message& message)
{
    QStringList args{QStringLiteral("--utf8")};
    // xdg-email refuses an option with an empty value, so empty parts are left out.
    if (!message.subject.isEmpty())
        args << QStringLiteral("--subject") << message.subject;
    if (!message.body.isEmpty())
        args << QStringLiteral("--body") << message.body;
    for (const QString& path : message.attachments)
        args << QStringLiteral("--attach") << QFileInfo(path).absoluteFilePath();
    for (const QString& address : message.recipients) {
        if (!address.trimmed().isEmpty())
            args << QStringLiteral("--to") << address.trimmed();
    }
    return args;
}

Result handOff(const Message& message, const QString& configuredCommand)
{
    for (const QString& path : message.attachments) {
        const QFileInfo info(path);
        // A folder is reported as missing too, because only files pass.
        if (path.trimmed().isEmpty() || !info.exists() || !info.isFile())
            return {Outcome::AttachmentMissing, 0, path};
        if (!info.isReadable())
            return {Outcome::AttachmentUnreadable, 0, path};
    }

    QStringList command = mailCommand(configuredCommand);
    if (command.isEmpty())
        return {Outcome::CommandNotStarted, 0, QString()};
    const QString program = command.takeFirst();

    QProcess process;
    process.setProgram(program);
    process.setArguments(command + handOffArguments(message));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardInputFile(QProcess::nullDevice());

    // A nested loop rather than waitForFinished: the mail program may keep the command running
    // while its compose window is open, and our windows must still repaint meanwhile.
    QEventLoop loop;
    // start() can report a failure before it returns. The quit() would then come before exec() and
    // be lost, so this flag keeps the loop from being entered with no signal left to end it.
    bool startFailed = false;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            startFailed = true;
            loop.quit();
        }
    });
    process.start();
    if (!startFailed && process.state() != QProcess::NotRunning)
        loop.exec();
    if (process.error() == QProcess::FailedToStart)
        startFailed = true;

    if (startFailed)
        return {Outcome::CommandNotStarted, 0, program};
    // The exit code has a meaning only after a normal exit, so a crash is reported as -1.
    if (process.exitStatus() != QProcess::NormalExit)
        return {Outcome::CommandFailed, -1, program};
    const int code = process.exitCode();
    if (code == 0)
        return {Outcome::HandedOff, 0, QString()};
    const QString errorText = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return {Outcome::CommandFailed, code, errorText.isEmpty() ? program : errorText};
}

} // namespace korv::mail
