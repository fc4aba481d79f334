/*
 * Builds the messages as bytes and takes them back out of a buffer that grows as the pipe
 * delivers. The functions keep no state of their own: what is unfinished stays in the caller's
 * buffer, so the caller appends what arrives and takes messages until it gets none. A message
 * starts out as Invalid and is filled only once all its fields have passed their checks, so no
 * half-read one comes back.
 */
#include "platform/web/PageTextChannel.h"

#include <QList>

namespace korv::web::channel {

namespace {

// A header line is short; a buffer without a line end after this many bytes is no header.
constexpr qsizetype maxHeaderBytes = 64 * 1024;

// The first line of the buffer without its end; none while no line has ended. A buffer that grew
// past any header without a line end gives an empty line, which no message matches.
std::optional<QByteArray> takeLine(QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        // Exactly 65536 bytes without a line end still wait for more; one byte further and the
        // whole buffer goes, as there is no line end to resume at.
        if (buffer.size() <= maxHeaderBytes)
            return std::nullopt;
        buffer.clear();
        return QByteArray();
    }
    QByteArray line = buffer.left(end);
    buffer.remove(0, end + 1);
    return line;
}

// An overflowing number fails in toInt, but a leading plus would pass it, hence the check of its
// own: "3" is taken, "+3" is not.
std::optional<int> number(const QByteArray& word, int highest)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    if (!ok || n < 0 || n > highest || word.startsWith('+'))
        return std::nullopt;
    return n;
}

std::optional<bool> flag(const QByteArray& word)
{
    if (word == "0")
        return false;
    if (word == "1")
        return true;
    return std::nullopt;
}

} // namespace

QByteArray loadCommand(const QUrl& url, bool onlyPageHost)
{
    // The encoding leaves no blank or line break in the address, so the command stays one line of
    // three words.
    return "load " + QByteArray(onlyPageHost ? "1 " : "0 ") + url.toEncoded() + '\n';
}

QByteArray readCommand()
{
    return "read\n";
}

QByteArray stopCommand()
{
    return "stop\n";
}

QByteArray loadedReply(bool ok, int refused)
{
    return "loaded " + QByteArray(ok ? "1 " : "0 ") + QByteArray::number(refused) + '\n';
}

QByteArray textReply(const QString& text, int refused)
{
    const QByteArray bytes = text.toUtf8();
    // The length counts UTF-8 bytes, not characters: "Straße" has 6 characters and is sent as 7
    // bytes.
    return "text " + QByteArray::number(refused) + ' ' + QByteArray::number(bytes.size()) + '\n' + bytes;
}

QByteArray stoppedReply(int refused)
{
    return "stopped " + QByteArray::number(refused) + '\n';
}

std::optional<Command> takeCommand(QByteArray& buffer)
{
    const std::optional<QByteArray> line = takeLine(buffer);
    if (!line)
        return std::nullopt;
    Command c;
    if (*line == "read")
        c.kind = Command::Read;
    else if (*line == "stop")
        c.kind = Command::Stop;
    else if (line->startsWith("load ")) {
        const QList<QByteArray> words = line->split(' ');
        const std::optional<bool> onlyHost = words.size() == 3 ? flag(words[1]) : std::nullopt;
        const QUrl url = words.size() == 3 ? QUrl::fromEncoded(words[2], QUrl::StrictMode) : QUrl();
        if (onlyHost && url.isValid() && !url.isEmpty()) {
            c.kind = Command::Load;
            c.url = url;
            c.onlyPageHost = *onlyHost;
        }
    }
    return c;
}

std::optional<Reply> takeReply(QByteArray& buffer)
{
    const qsizetype end = buffer.indexOf('\n');
    // A text's header is complete only together with its bytes: look before taking it off.
    if (end >= 0 && buffer.startsWith("text ")) {
        const QList<QByteArray> words = buffer.left(end).split(' ');
        const std::optional<int> refused = words.size() == 3 ? number(words[1], INT_MAX) : std::nullopt;
        const std::optional<int> length = words.size() == 3 ? number(words[2], maxTextBytes) : std::nullopt;
        if (!refused || !length) {
            // Without a usable length nobody knows where the text ends, so only the header line is
            // dropped.
            buffer.remove(0, end + 1);
            return Reply{};
        }
        // The header stays in the buffer and is read again next time. For "text 0 5\nabc", end is
        // 8 and the size 12, so 3 of 5 bytes are there.
        if (buffer.size() - end - 1 < *length)
            return std::nullopt;
        Reply r{Reply::Text, true, *refused, QString::fromUtf8(buffer.constData() + end + 1, *length)};
        buffer.remove(0, end + 1 + *length);
        return r;
    }
    const std::optional<QByteArray> line = takeLine(buffer);
    if (!line)
        return std::nullopt;
    const QList<QByteArray> words = line->split(' ');
    Reply r;
    if (words.size() == 3 && words[0] == "loaded") {
        const std::optional<bool> ok = flag(words[1]);
        const std::optional<int> refused = number(words[2], INT_MAX);
        if (ok && refused)
            r = {Reply::Loaded, *ok, *refused, {}};
    } else if (words.size() == 2 && words[0] == "stopped") {
        if (const std::optional<int> refused = number(words[1], INT_MAX))
            r = {Reply::Stopped, true, *refused, {}};
    }
    return r;
}

} // namespace korv::web::channel
