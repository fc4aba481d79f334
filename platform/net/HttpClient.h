// Synchronous HTTP(S) requests over libcurl: HEAD for a file's date and size, GET into memory or
// into a file, with a progress callback, time-outs and German error texts.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

namespace korv::net {

struct HttpOptions {
    // Longest wait for the connection to the server.
    int connectTimeoutMs = 10000;
    // Longest wait without any data arriving while an answer is read.
    int readTimeoutMs = 5000;
    // Limit for the whole request; 0: none.
    int totalTimeoutMs = 0;
    // Answers larger than this are refused (0: no limit), so a wrong server cannot fill the memory
    // or the disk.
    qint64 maxBytes = 0;
    QString userAgent;
    // Extra request headers, "Name: value" each.
    QStringList headers;
    // Only https, also after redirects: a plain http address, or a redirect to one, is refused.
    bool httpsOnly = false;
    // Certificates (PEM) to trust instead of the system's; empty: the system's.
    QString caFile;
};

// What a HEAD request tells about a file.
struct HttpFileInfo {
    int status = 0;
    // -1 when the server names no length.
    qint64 contentLength = -1;
    // Invalid when the server names no modification time; in UTC otherwise.
    QDateTime lastModified;
};

// Called while an answer arrives: bytes received so far and the announced total (0 when
// unknown). Returning false cancels the request.
using Progress = std::function<bool(qint64 received, qint64 total)>;

// Takes one piece of an answer's body as it arrives; returning false stops the transfer (an
// HttpError of Kind::File).
using Receiver = std::function<bool(const char* data, qsizetype size)>;

class HttpError : public std::runtime_error {
public:
    enum class Kind { Connect, Timeout, HttpStatus, TooLarge, Cancelled, File, BadUrl, Other };
    HttpError(Kind kind, const QString& message, int httpStatus = 0);
    Kind kind() const { return kind_; }
    // The German text for the user.
    const QString& message() const { return message_; }
    // The server's status code for Kind::HttpStatus, else 0.
    int httpStatus() const { return httpStatus_; }

private:
    Kind kind_;
    QString message_;
    int httpStatus_;
};

// One client per series of requests; only "http" and "https" URLs are accepted (only "https" with
// httpsOnly), also after redirects, and HTTPS certificates are always verified.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});

    const HttpOptions& options() const { return options_; }

    // Throws HttpError; a status of 400 or above is an error.
    HttpFileInfo head(const QString& url);
    // The whole body; throws HttpError (nothing partial is returned).
    QByteArray get(const QString& url, const Progress& progress = {});
    // Writes the body to the file through a temporary file that replaces it only when the whole
    // answer arrived; on failure the file is as before. Throws HttpError.
    void getToFile(const QString& url, const QString& file, const Progress& progress = {});
    // Hands the body to `receive` piece by piece, so that an answer of any size needs no more
    // memory than one piece. Throws HttpError; what was received before a failure stays received.
    void get(const QString& url, const Receiver& receive, const Progress& progress = {});

private:
    HttpOptions options_;
};

} // namespace korv::net
