/*
 * Builds the text of .desktop entries, reads Exec values back into arguments, and installs entries
 * through the xdg helpers. An Exec line has two layers: each argument is quoted first, then the
 * joined line is escaped as a string value; parsing undoes them in the reverse order, so a change
 * to one side needs its counterpart. Both install functions share one path that writes a temporary
 * file and waits for the helper.
 */
#include "platform/os/DesktopEntry.h"

#include "platform/os/Command.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace korv::os {

namespace {

// Characters that make an Exec argument need quotes.
bool needsQuotes(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Without quotes an empty argument would vanish between the blanks of the line.
    if (argument.isEmpty())
        return true;
    for (QChar c : argument)
        if (reserved.contains(c))
            return true;
    return false;
}

QString install(const QString& helper, QStringList arguments, const DesktopEntry& entry, const QString& fileName)
{
    // A slash would lead out of the temporary folder made below.
    if (!fileName.endsWith(QLatin1String(".desktop")) || fileName.contains(u'/'))
        return QStringLiteral("Ungültiger Dateiname: ") + fileName;
    // Deleted with its content when this function returns, so the helper must be done with the
    // file by then; runCommand waits for its end.
    QTemporaryDir folder;
    if (!folder.isValid())
        return folder.errorString();
    const QString path = folder.filePath(fileName);
    QFile file(path);
    // The flush brings out errors that a buffered write has not met yet, before the helper sees
    // the file.
    if (!file.open(QIODevice::WriteOnly) || file.write(desktopEntryText(entry).toUtf8()) < 0 || !file.flush()) {
        return file.errorString();
    }
    file.close();
    arguments << path;
    const CommandResult r = runCommand(helper, arguments, 60000);
    if (!r.started)
        return helper + QStringLiteral(" fehlt (Paket xdg-utils)");
    if (!r.succeeded()) {
        const QString reason = QString::fromLocal8Bit(r.errors).trimmed();
        // The helper's own words come first; a helper that fails silently, or is killed at the
        // time limit without a message, is reported with its exit code, -1 for the latter.
        return reason.isEmpty() ? helper + QStringLiteral(" endete mit Fehler ") + QString::number(r.exitCode) : reason;
    }
    return {};
}

} // namespace

QString escapeDesktopString(const QString& value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out;
}

QString quoteExecArgument(const QString& argument)
{
    QString a = argument;
    // A single percent sign would start a field code. Doubling it needs no quotes: 5% becomes 5%%.
    a.replace(u'%', QLatin1String("%%"));
    if (!needsQuotes(argument))
        return a;
    QString quoted = QStringLiteral("\"");
    for (QChar c : a) {
        // These four stay special inside quotes. The argument a $b becomes "a \$b", and the string
        // escape later doubles that backslash; a backslash in an argument thus ends up as four in
        // the file.
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

std::optional<QString> unescapeDesktopString(const QString& value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c != u'\\') {
            unescaped += c;
            continue;
        }
        // Steps onto the character after the backslash; a value that ends in a lone backslash is
        // refused.
        if (++i >= value.size())
            return std::nullopt;
        switch (value[i].unicode()) {
        // Read here although escapeDesktopString writes blanks as they are.
        case 's': unescaped += u' '; break;
        case 'n': unescaped += u'\n'; break;
        case 't': unescaped += u'\t'; break;
        case 'r': unescaped += u'\r'; break;
        case '\\': unescaped += u'\\'; break;
        default: return std::nullopt;
        }
    }
    return unescaped;
}

QStringList parseExecValue(const QString& value)
{
    // First the escapes of a string value, then the quoting of the arguments.
    const std::optional<QString> string = unescapeDesktopString(value);
    // An empty list also results from an empty or blank value, so callers cannot tell that from a
    // malformed one.
    if (!string)
        return {};
    const QString& unescaped = *string;
    QStringList arguments;
    QString current;
    bool inQuotes = false;
    // Kept apart from current being empty: "" yields an empty argument, while several blanks in a
    // row yield none.
    bool inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (inQuotes) {
            if (c == u'\\') {
                if (++i >= unescaped.size())
                    return {};
                current += unescaped[i];
            } else if (c == u'"') {
                // The closing quote does not end the argument, only a blank or the end of the
                // value does: "a b"c is read as the one argument a bc.
                inQuotes = false;
            } else {
                current += c;
            }
        } else if (c == u' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == u'"') {
            inQuotes = true;
            inArgument = true;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inQuotes)
        return {};
    if (inArgument)
        arguments << current;
    // Field codes are expanded after the quotes are gone; the entries written here hold none but
    // the literal "%%".
    for (QString& a : arguments) {
        QString literal;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a[i] != u'%') {
                literal += a[i];
            } else if (i + 1 < a.size() && a[i + 1] == u'%') {
                literal += u'%';
                ++i;
            } else {
                // A field code such as %f, or a lone percent sign at the end, makes the whole
                // value count as malformed.
                return {};
            }
        }
        a = literal;
    }
    return arguments;
}

QString desktopEntryText(const DesktopEntry& entry)
{
    QStringList exec{quoteExecArgument(entry.program)};
    for (const QString& a : entry.arguments)
        exec << quoteExecArgument(a);
    QString text = QStringLiteral("[Desktop Entry]\n"
                                  "Type=Application\n"
                                  "Version=1.0\n");
    text += QStringLiteral("Name=") + escapeDesktopString(entry.name) + u'\n';
    if (!entry.comment.isEmpty())
        text += QStringLiteral("Comment=") + escapeDesktopString(entry.comment) + u'\n';
    // Escaping comes after quoting and joining, so that it also covers the backslashes the quoting
    // added.
    text += QStringLiteral("Exec=") + escapeDesktopString(exec.join(u' ')) + u'\n';
    if (!entry.workingFolder.isEmpty())
        text += QStringLiteral("Path=") + escapeDesktopString(entry.workingFolder) + u'\n';
    text += QStringLiteral("Terminal=false\n");
    if (!entry.categories.isEmpty())
        text += QStringLiteral("Categories=") + entry.categories.join(u';') + QStringLiteral(";\n");
    return text;
}

QString installDesktopIcon(const DesktopEntry& entry, const QString& fileName)
{
    // The option turns off the helper's demand for a vendor prefix in the file name.
    return install(QStringLiteral("xdg-desktop-icon"), {QStringLiteral("install"), QStringLiteral("--novendor")}, entry,
                   fileName);
}

QString installMenuEntry(const DesktopEntry& entry, const QString& fileName, MenuScope scope)
{
    // The mode is always named: the helper would otherwise choose the system's menu for root.
    const QString mode = scope == MenuScope::AllUsers ? QStringLiteral("system") : QStringLiteral("user");
    return install(QStringLiteral("xdg-desktop-menu"),
                   {QStringLiteral("install"), QStringLiteral("--novendor"), QStringLiteral("--mode"), mode}, entry,
                   fileName);
}

} // namespace korv::os
