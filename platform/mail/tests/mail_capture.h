// Test helper: a stand-in mail command that records every argument it receives, so tests can
// check exactly what the mail program would have been handed. Exit code and an optional error
// text are chosen per test.
#pragma once

#include "platform/mail/MailHandOff.h"
#include "tests/support/TempDir.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

namespace korv::test {

// The value after the option `name` ("--to", "--subject", "--body") in the arguments a mail
// command was handed; empty when the option is missing or last.
inline QString MailOption(const QStringList& arguments, const QString& name)
{
    const qsizetype i = arguments.indexOf(name);
    return i >= 0 && i + 1 < arguments.size() ? arguments[i + 1] : QString();
}

class MailCapture {
public:
    // delay: seconds the command takes before it ends (as a mail program that keeps it waiting).
    explicit MailCapture(int exitCode = 0, const QByteArray& errorText = {}, const QByteArray& delay = {})
    {
        script_ = dir_.filePath(QStringLiteral("mail command.sh"));
        record_ = dir_.filePath(QStringLiteral("arguments.bin"));
        QFile file(script_);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("#!/bin/sh\n"
                       ": > \"$0.args\"\n"
                       "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$0.args\"; done\n");
            if (!delay.isEmpty())
                file.write("sleep " + delay + "\n");
            if (!errorText.isEmpty())
                file.write("printf '%s\\n' '" + errorText + "' >&2\n");
            file.write("exit " + QByteArray::number(exitCode) + "\n");
        }
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        record_ = script_ + QStringLiteral(".args");
        // The blank in the script's path shows that the command is quoted, not split apart.
        previous_ = qgetenv(korv::mail::CommandVariable);
        hadPrevious_ = qEnvironmentVariableIsSet(korv::mail::CommandVariable);
        qputenv(korv::mail::CommandVariable, "\"" + script_.toUtf8() + "\"");
    }
    ~MailCapture()
    {
        if (hadPrevious_)
            qputenv(korv::mail::CommandVariable, previous_);
        else
            qunsetenv(korv::mail::CommandVariable);
    }
    MailCapture(const MailCapture&) = delete;
    MailCapture& operator=(const MailCapture&) = delete;

    bool called() const { return QFile::exists(record_); }

    // The arguments of the last call, decoded as UTF-8.
    QStringList arguments() const
    {
        QFile file(record_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList result;
        const QList<QByteArray> parts = file.readAll().split('\0');
        for (qsizetype i = 0; i + 1 < parts.size(); ++i)
            result << QString::fromUtf8(parts[i]);
        return result;
    }

    QString dir() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    TempDir dir_;
    QString script_;
    QString record_;
    QByteArray previous_;
    bool hadPrevious_ = false;
};

} // namespace korv::test
