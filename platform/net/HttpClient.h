// Synchronous HTTP(S) requests over libcurl: HEAD for a file's date and size, GET into memory or
// into a file, each under the transfer guard (progress, cancel, stall and total limits, size
// limit), with German error texts.
#pragma once

#include "platform/net/TransferGuard.h"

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
    // The guard's limits of each request: the wait while nothing arrives, the whole request, and
    // the size of an answer (so a wrong server cannot fill the memory or the disk).
    TransferLimits limits;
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
using Progress = TransferProgress;

// Takes one piece of an answer's body as it arrives; returning false stops the transfer (an
// HttpError of Kind::File).
using Receiver = std::function<bool(const char* data, qsizetype size)>;

class HttpError : public std::runtime_error {
public:
    // Connect: the server cannot be reached; Timeout: no connection within its time; Tls: the
    // secure connection failed (a certificate not trusted); Stalled: nothing arrived for the
    // stall time; TimeLimit: the whole request took longer than allowed; BadUrl: an address, or
    // a redirect to one, that is not allowed.
    enum class Kind { Connect, Timeout, Tls, Stalled, TimeLimit, HttpStatus, TooLarge, Cancelled, File, BadUrl, Other };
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
