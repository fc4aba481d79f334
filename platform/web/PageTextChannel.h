// What the page loader and its page reader process say to each other through the reader's
// standard input and output. The loader sends one command a line; the reader answers with a
// header line and, for a text, exactly as many bytes as the header names, so a page's text may
// hold any character, line breaks included.
//
//   loader → reader   load <0|1: only the page's host> <address, percent-encoded>
//                     read
//                     stop
//   reader → loader   loaded <0|1> <refused requests so far>
//                     text <refused requests so far> <bytes>\n<the body's text, UTF-8>
//                     stopped <refused requests so far>
#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

namespace korv::web::channel {

struct Command {
    enum Kind { Load, Read, Stop, Invalid };
    Kind kind = Invalid;
    QUrl url;
    bool onlyPageHost = false;
};

struct Reply {
    enum Kind { Loaded, Text, Stopped, Invalid };
    Kind kind = Invalid;
    bool ok = false;
    int refused = 0;
    QString text;
};

// The longest text a reply may carry; a longer header is taken for a broken reader.
inline constexpr qsizetype maxTextBytes = 64 * 1024 * 1024;

QByteArray loadCommand(const QUrl& url, bool onlyPageHost);
QByteArray readCommand();
QByteArray stopCommand();

QByteArray loadedReply(bool ok, int refused);
QByteArray textReply(const QString& text, int refused);
QByteArray stoppedReply(int refused);

// Takes the first whole command or reply off the front of what has arrived; none while it is
// incomplete. Anything that is not a well-formed message comes back as Invalid (and is taken off
// up to its line's end, or whole where no line ends).
std::optional<Command> takeCommand(QByteArray& buffer);
std::optional<Reply> takeReply(QByteArray& buffer);

} // namespace korv::web::channel
