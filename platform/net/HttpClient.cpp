/*
 * Runs each HTTP request as one short-lived libcurl handle. A public method builds a Request,
 * which checks the address and sets the options, then points a Sink at the place for the body and
 * calls perform. While libcurl runs, writeBody passes each piece to the transfer guard first and
 * then to the sink's target. A result other than CURLE_OK goes through fail, which turns it into
 * an HttpError, so code after perform runs only for a complete answer.
 */
#include "platform/net/HttpClient.h"

#include "platform/net/CurlEasy.h"

#include <QFile>
#include <QSaveFile>
#include <QTimeZone>
#include <QUrl>

#include <curl/curl.h>

#include <memory>

namespace korv::net {

HttpError::HttpError(Kind kind, const QString& message, int httpStatus)
    : std::runtime_error(message.toStdString())
    , kind_(kind)
    , message_(message)
    , httpStatus_(httpStatus)
{
}

namespace {

using Easy = CurlEasy;
using HeaderList = CurlList;

// Where the body goes while it arrives, and why a transfer was stopped from our side.
struct Sink {
    // The pointers are borrowed, and their targets must live until perform returns. The client's
    // methods set one of memory, file and receiver, or none for a HEAD request, which brings no
    // body.
    QByteArray* memory = nullptr;
    QSaveFile* file = nullptr;
    const Receiver* receiver = nullptr;
    // Set by perform for the length of the transfer only, because the guard is a local variable
    // there.
    TransferGuard* guard = nullptr;
    // Tells a refusal by the file or the receiver from other write errors, since libcurl reports
    // the same code for them.
    bool writeFailed = false;
};

// libcurl's write callback: a return value other than the number of bytes offered ends the
// transfer with an error. It therefore returns 0 to stop, after the reason was noted in the guard
// or in writeFailed.
size_t writeBody(char* data, size_t size, size_t count, void* user)
{
    auto* sink = static_cast<Sink*>(user);
    const size_t n = size * count;
    // The size limit comes before the targets, so the piece that passes the limit is not stored or
    // handed on.
    if (sink->guard && !sink->guard->accept(qint64(n)))
        return 0;
    if (sink->memory)
        sink->memory->append(data, qsizetype(n));
    if (sink->file && sink->file->write(data, qint64(n)) != qint64(n)) {
        sink->writeFailed = true;
        return 0;
    }
    if (sink->receiver && !(*sink->receiver)(data, qsizetype(n))) {
        sink->writeFailed = true;
        return 0;
    }
    return n;
}

void checkUrl(const QString& url, bool httpsOnly)
{
    const QUrl u(url, QUrl::StrictMode);
    const QString scheme = u.scheme().toLower();
    if (httpsOnly && u.isValid() && !u.host().isEmpty() && scheme == u"http")
        throw HttpError(HttpError::Kind::BadUrl,
                        QStringLiteral("Die Adresse \"%1\" ist keine https-Adresse; hier ist nur eine sichere "
                                       "Verbindung (https) erlaubt.")
                            .arg(url));
    if (!u.isValid() || u.host().isEmpty() || (scheme != u"http" && scheme != u"https"))
        throw HttpError(HttpError::Kind::BadUrl,
                        QStringLiteral("Die Adresse \"%1\" ist keine gültige http- oder https-Adresse.").arg(url));
}

// One request from its options to its result. The handle stays open after perform, so that the
// status and header values can still be read from it.
class Request {
public:
    Request(const HttpOptions& o, const QString& url)
        : url_(url)
        , utf8Url_(url.toUtf8())
        , httpsOnly_(o.httpsOnly)
        , limits_(o.limits)
    {
        // Comes before any libcurl work, so a bad address throws without a handle or a connection
        // being made.
        checkUrl(url, o.httpsOnly);
        curlGlobalInit();
        easy_.reset(curl_easy_init());
        if (!easy_)
            throw HttpError(HttpError::Kind::Other, QStringLiteral("Der HTTP-Client konnte nicht angelegt werden."));
        CURL* c = easy_.get();
        // An empty buffer lets fail see that libcurl left no text of its own and use the general
        // text of the code instead. libcurl keeps the pointer to this buffer, so it has to live as
        // long as the handle is used.
        errorText_[0] = 0;
        curl_easy_setopt(c, CURLOPT_URL, utf8Url_.constData());
        curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText_);
        // Keeps libcurl from using signals for its timeouts, which would disturb a program with
        // several threads.
        curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
        const char* protocols = o.httpsOnly ? "https" : "http,https";
        curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, protocols);
        // Redirects are followed by libcurl itself and never pass checkUrl, so the allowed schemes
        // must be set for them as well.
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        // A sixth redirect ends the request; its code has no case in fail and becomes Kind::Other.
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
        if (!o.caFile.isEmpty()) {
            caFile_ = QFile::encodeName(o.caFile);
            curl_easy_setopt(c, CURLOPT_CAINFO, caFile_.constData());
            // Without this, a certificate directory built into libcurl could still be consulted
            // beside the given file.
            curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
        }
        // Makes a status of 400 or above a failed transfer, so an error page does not reach the
        // sink as if it were the file.
        curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
        // For libcurl 0 means its own default wait, not no wait, so 0 and negative values are
        // raised to 1 ms.
        curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, o.connectTimeoutMs)));
        if (!o.userAgent.isEmpty()) {
            userAgent_ = o.userAgent.toUtf8();
            curl_easy_setopt(c, CURLOPT_USERAGENT, userAgent_.constData());
        }
        for (const QString& h : o.headers) {
            // Append returns the head of the list, or null on failure, which leaves the old list
            // intact. The old pointer is released before the reset because both are the same list
            // once it has an entry; a plain reset would free the list it is meant to keep.
            curl_slist* l = curl_slist_append(headers_.get(), h.toUtf8().constData());
            if (l) {
                (void)headers_.release();
                headers_.reset(l);
            }
        }
        if (headers_)
            curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers_.get());
    }

    CURL* handle() const { return easy_.get(); }

    // Runs the transfer and returns only on success. The progress may be null; the limits apply
    // all the same.
    void perform(Sink& sink, const Progress* progress)
    {
        CURL* c = easy_.get();
        TransferGuard guard(limits_, progress);
        sink.guard = &guard;
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
        // Attaching starts the guard's clocks, so it stands directly before the transfer.
        guard.attach(c);
        const CURLcode rc = curl_easy_perform(c);
        sink.guard = nullptr;
        if (rc != CURLE_OK)
            fail(rc, sink, guard);
    }

    // The code of the last response received, thus the one after redirects; 0 when no response
    // came.
    int status() const
    {
        long code = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
        return int(code);
    }

private:
    // Finds the cause in the order guard, sink, libcurl code. A stop from our side reaches libcurl
    // only as an aborted callback or a write error, so reading the code first would hide the real
    // reason.
    [[noreturn]] void fail(CURLcode rc, const Sink& sink, const TransferGuard& guard) const
    {
        using K = HttpError::Kind;
        const QString detail = errorText_[0] ? QString::fromUtf8(errorText_).trimmed()
                                             : QString::fromUtf8(curl_easy_strerror(rc));
        const QString host = QUrl(url_).host();
        const QString what = QStringLiteral("Das Laden von \"%1\"").arg(url_);
        // Also sorts timeouts: None for CURLE_OPERATION_TIMEDOUT means neither the total nor the
        // stall limit was reached, and the switch below reports Kind::Timeout.
        switch (guard.stop(rc)) {
        case TransferStop::None:
            break;
        case TransferStop::TooLarge:
            throw HttpError(K::TooLarge, guard.message(TransferStop::TooLarge, what, host));
        case TransferStop::Cancelled:
            throw HttpError(K::Cancelled, guard.message(TransferStop::Cancelled, what, host));
        case TransferStop::Stalled:
            throw HttpError(K::Stalled, guard.message(TransferStop::Stalled, what, host));
        case TransferStop::TimeLimit:
            throw HttpError(K::TimeLimit, guard.message(TransferStop::TimeLimit, what, host));
        }
        if (sink.writeFailed)
            throw HttpError(K::File, QStringLiteral("Die Datei \"%1\" konnte nicht gespeichert werden.").arg(url_));
        switch (rc) {
        case CURLE_HTTP_RETURNED_ERROR: {
            const int code = status();
            if (code == 404)
                throw HttpError(K::HttpStatus, QStringLiteral("Die Datei \"%1\" gibt es auf dem Server nicht (HTTP 404).").arg(url_), code);
            throw HttpError(K::HttpStatus, QStringLiteral("Der Server meldet für \"%1\" den Fehler HTTP %2.").arg(url_).arg(code), code);
        }
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            throw HttpError(K::Connect, QStringLiteral("Der Server \"%1\" ist nicht erreichbar (%2).").arg(host, detail));
        case CURLE_OPERATION_TIMEDOUT:
            throw HttpError(K::Timeout, QStringLiteral("Der Server \"%1\" hat nicht rechtzeitig geantwortet (%2).").arg(host, detail));
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CERTPROBLEM:
            throw HttpError(K::Tls, QStringLiteral("Die sichere Verbindung zum Server \"%1\" ist misslungen (%2).").arg(host, detail));
        case CURLE_UNSUPPORTED_PROTOCOL:
            // The address itself was checked before; only a redirect can lead here.
            throw HttpError(K::BadUrl, QStringLiteral("Der Server leitet \"%1\" auf eine nicht erlaubte Adresse um "
                                                      "(%2).").arg(url_, httpsOnly_ ? QStringLiteral("nur https ist erlaubt") : detail));
        case CURLE_URL_MALFORMAT:
            throw HttpError(K::BadUrl, QStringLiteral("Die Adresse \"%1\" ist keine gültige http- oder https-Adresse.").arg(url_));
        default:
            throw HttpError(K::Other, QStringLiteral("Die Anfrage an \"%1\" ist misslungen (%2).").arg(url_, detail));
        }
    }

    QString url_;
    QByteArray utf8Url_;
    bool httpsOnly_;
    TransferLimits limits_;
    QByteArray userAgent_;
    QByteArray caFile_;
    Easy easy_;
    HeaderList headers_;
    char errorText_[CURL_ERROR_SIZE];
};

} // namespace

HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options))
{
}

// Sends no progress, so the caller cannot cancel it; the time limits of the options still hold.
HttpFileInfo HttpClient::head(const QString& url)
{
    Request r(options_, url);
    curl_easy_setopt(r.handle(), CURLOPT_NOBODY, 1L);
    // libcurl reads the modification time from the answer only when asked to beforehand.
    curl_easy_setopt(r.handle(), CURLOPT_FILETIME, 1L);
    Sink sink;
    r.perform(sink, nullptr);
    HttpFileInfo info;
    info.status = r.status();
    curl_off_t length = -1;
    // libcurl gives -1 for a length the server did not name, and the field then keeps its own -1.
    // A length of 0 is a real value and is taken over.
    if (curl_easy_getinfo(r.handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
        info.contentLength = qint64(length);
    curl_off_t time = -1;
    // Here too -1 means unknown, which leaves lastModified invalid.
    if (curl_easy_getinfo(r.handle(), CURLINFO_FILETIME_T, &time) == CURLE_OK && time >= 0)
        info.lastModified = QDateTime::fromSecsSinceEpoch(qint64(time), Qt::UTC);
    return info;
}

// Collects the body in a local array; an exception from perform drops it together with what had
// arrived.
QByteArray HttpClient::get(const QString& url, const Progress& progress)
{
    Request r(options_, url);
    QByteArray body;
    Sink sink;
    sink.memory = &body;
    r.perform(sink, &progress);
    return body;
}

void HttpClient::getToFile(const QString& url, const QString& file, const Progress& progress)
{
    // Built before the file is opened, so a refused address leaves the disk untouched.
    Request r(options_, url);
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        throw HttpError(HttpError::Kind::File,
                        QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(file, out.errorString()));
    Sink sink;
    sink.file = &out;
    r.perform(sink, &progress); // on an exception the QSaveFile discards its temporary file
    // Only the commit puts the temporary file in the place of the target, and it fails if an
    // earlier write did.
    if (!out.commit())
        throw HttpError(HttpError::Kind::File,
                        QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(file, out.errorString()));
}

// The receiver is called on this thread, from within perform. It is held by pointer, which is
// enough because the call returns only after the transfer.
void HttpClient::get(const QString& url, const Receiver& receive, const Progress& progress)
{
    Request r(options_, url);
    Sink sink;
    sink.receiver = &receive;
    r.perform(sink, &progress);
}

} // namespace korv::net
