/*
 * Lists, uploads, downloads and deletes files on one FTP server through a single libcurl handle,
 * whose connection is reused between operations. Each operation calls prepare, which clears what
 * the previous one left and sets the common options, then adds its own options and calls perform,
 * which turns a failure into an FtpError. Operation-specific settings must therefore come after
 * prepare. connect decides between TLS and plain FTP and records the result in connected_ and
 * secure_, which prepare reads for later operations.
 */
#include "platform/net/FtpClient.h"

#include "platform/net/CurlEasy.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace korv::net {

FtpError::FtpError(Kind kind, const QString& message)
    : std::runtime_error(message.toStdString())
    , kind_(kind)
    , message_(message)
{
}

namespace {

// Where a transfer's bytes come from or go to, and whether the local file failed.
struct Transfer {
    // The targets are not owned. They point to locals of the running operation and are set after
    // prepare, which empties this struct.
    QByteArray* memory = nullptr;
    QSaveFile* out = nullptr;
    QFile* in = nullptr;
    TransferGuard* guard = nullptr;
    // Lets perform tell a failed local file from a network error, since libcurl sees only an
    // aborted callback in both cases.
    bool fileFailed = false;
};

// libcurl aborts the transfer when the returned count differs from the one it passed in, so 0
// serves as the stop signal. The guard is asked first, so bytes it refuses reach neither the
// memory nor the file.
size_t receive(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->guard && !t->guard->accept(qint64(n)))
        return 0;
    if (t->memory)
        t->memory->append(data, qsizetype(n));
    if (t->out && t->out->write(data, qint64(n)) != qint64(n)) {
        t->fileFailed = true;
        return 0;
    }
    return n;
}

size_t send(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    // A read of 0 bytes tells libcurl that the upload is complete; an error is negative and has to
    // be turned into an abort, or it would become a huge count in the cast.
    const qint64 n = t->in->read(data, qint64(size * count));
    if (n < 0) {
        t->fileFailed = true;
        return CURL_READFUNC_ABORT;
    }
    return size_t(n);
}

// The name becomes part of a URL that libcurl decodes again: "Rad 5%.txt" is sent as
// "Rad%205%25.txt", so a percent sign in the name survives.
QByteArray encodedName(const QString& name)
{
    return QUrl::toPercentEncoding(name);
}

} // namespace

// libcurl keeps plain pointers to the error text, the quote list and the transfer, so these must
// stay at a fixed address while the handle refers to them.
struct FtpClient::Handle {
    CurlEasy easy;
    CurlList quote;
    QByteArray url, user, password, caFile;
    char errorText[CURL_ERROR_SIZE] = {};
    Transfer transfer;
    std::unique_ptr<TransferGuard> guard;
};

// Creates the handle and converts the login data once; no connection is opened here.
FtpClient::FtpClient(FtpOptions options)
    : options_(std::move(options))
    , handle_(std::make_unique<Handle>())
{
    curlGlobalInit();
    handle_->easy.reset(curl_easy_init());
    if (!handle_->easy)
        throw FtpError(FtpError::Kind::Other, QStringLiteral("Der FTP-Client konnte nicht angelegt werden."));
    handle_->user = options_.user.toUtf8();
    handle_->password = options_.password.toUtf8();
    handle_->caFile = QFile::encodeName(options_.caFile);
}

FtpClient::~FtpClient() = default;

// Names go into a URL or straight into a DELE command, so a line break would end that command and
// a slash would lead into another folder. "a\r\nb" fails on 0x0D, which is below 0x20;
// "Übergabe.pdf" passes, as Ü is 0xDC and lies above the refused range 0x80 to 0x9F.
bool FtpClient::safeFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == u'/' || u == u'\\' || u == u'*'
            || u == u'?' || u == u':' || u == u'"' || u == u'<' || u == u'>' || u == u'|';
    });
}

// The path must already be percent-encoded; an empty one means the login folder. A missing or
// empty progress callback falls back to the one in the options.
void FtpClient::prepare(const QString& path, const FtpProgress* progress, TransferGuard::Direction direction)
{
    Handle& h = *handle_;
    CURL* c = h.easy.get();
    // A reset keeps the open connection; only the options go.
    curl_easy_reset(c);
    // Freed only after the reset, when the handle no longer refers to the list.
    h.quote.reset();
    h.guard = std::make_unique<TransferGuard>(options_.limits, progress && *progress ? progress : &options_.progress,
                                              direction);
    h.transfer = Transfer{};
    h.transfer.guard = h.guard.get();
    // An empty text tells perform that libcurl wrote no detail of its own.
    h.errorText[0] = 0;
    // Colons and brackets stay unencoded, so a host may carry a port or be an IPv6 address, as in
    // "[::1]:2121".
    h.url = "ftp://" + QUrl::toPercentEncoding(options_.host, ":[]") + "/" + path.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, h.url.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, h.errorText);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERNAME, h.user.constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, h.password.constData());
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    // No change of folder is sent; the name goes with the transfer command itself, relative to the
    // login folder, as it does for the DELE in remove.
    curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    // Until a connection showed that the server offers no TLS, it is asked for.
    curl_easy_setopt(c, CURLOPT_USE_SSL, long(connected_ && !secure_ ? CURLUSESSL_NONE : CURLUSESSL_ALL));
    curl_easy_setopt(c, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    // With a CA file given, the default certificate folder is switched off, so that only the
    // authorities in that file count.
    if (!h.caFile.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, h.caFile.constData());
        curl_easy_setopt(c, CURLOPT_CAPATH, nullptr);
    }
    // At least 1, because 0 would select libcurl's own default limit.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, long(std::max(1, options_.connectTimeoutMs)));
    // This option takes whole seconds, so the limit is rounded up: 1500 ms gives 2, and 0 gives 1.
    const long seconds = long(std::max(1.0, std::ceil(options_.readTimeoutMs / 1000.0)));
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, seconds);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &h.transfer);
}

// Looks for the cause in a fixed order: a stop by the guard, then the local file, then libcurl's
// code. The first two end the transfer from inside a callback, so the code alone would give only a
// general abort.
void FtpClient::perform(const QString& what)
{
    Handle& h = *handle_;
    h.guard->attach(h.easy.get());
    const CURLcode rc = curl_easy_perform(h.easy.get());
    if (rc == CURLE_OK)
        return;
    using K = FtpError::Kind;
    const QString host = options_.host;
    QString detail = h.errorText[0] ? QString::fromUtf8(h.errorText).trimmed() : QString::fromUtf8(curl_easy_strerror(rc));
    // libcurl's text may quote the URL, never the password (it is passed apart from the URL).
    const TransferStop stop = h.guard->stop(rc);
    switch (stop) {
    case TransferStop::None:
        break;
    case TransferStop::Cancelled:
        throw FtpError(K::Cancelled, h.guard->message(stop, what, host));
    case TransferStop::Stalled:
        throw FtpError(K::Stalled, h.guard->message(stop, what, host));
    case TransferStop::TimeLimit:
        throw FtpError(K::TimeLimit, h.guard->message(stop, what, host));
    case TransferStop::TooLarge:
        throw FtpError(K::TooLarge, h.guard->message(stop, what, host));
    }
    if (h.transfer.fileFailed)
        throw FtpError(K::File, QStringLiteral("%1: die lokale Datei konnte nicht gelesen oder geschrieben werden.").arg(what));
    switch (rc) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_WEIRD_SERVER_REPLY:
        throw FtpError(K::Connect, QStringLiteral("Der FTP-Server \"%1\" ist nicht erreichbar (%2).").arg(host, detail));
    case CURLE_USE_SSL_FAILED:
        throw FtpError(K::TlsMissing, QStringLiteral("Der FTP-Server \"%1\" bietet keine verschlüsselte Verbindung (TLS) "
                                                     "an; unverschlüsselt wird nur übertragen, wo es für den Server "
                                                     "erlaubt ist.").arg(host));
    case CURLE_LOGIN_DENIED:
        throw FtpError(K::Login, QStringLiteral("Der FTP-Server \"%1\" hat die Anmeldung abgelehnt.").arg(host));
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
        throw FtpError(K::Connect, QStringLiteral("Die sichere Verbindung zum FTP-Server \"%1\" ist misslungen (%2).").arg(host, detail));
    default:
        throw FtpError(K::Transfer, QStringLiteral("%1 ist misslungen (%2).").arg(what, detail));
    }
}

// Logs in without transferring a file. Only a server without TLS, with plainAllowed set, leads to
// a second attempt; a rejected certificate or login is passed on and does not fall back to plain
// FTP.
void FtpClient::connect()
{
    const QString what = QStringLiteral("Die Anmeldung am FTP-Server \"%1\"").arg(options_.host);
    connected_ = false;
    secure_ = true;
    prepare({});
    curl_easy_setopt(handle_->easy.get(), CURLOPT_NOBODY, 1L);
    try {
        perform(what);
    } catch (const FtpError& e) {
        if (e.kind() != FtpError::Kind::TlsMissing || !options_.plainAllowed)
            throw;
        // The server offers no TLS and plain FTP is allowed for it.
        connected_ = true;
        // Both flags must be set before the next prepare, which drops the demand for TLS only for
        // this combination.
        secure_ = false;
        prepare({});
        curl_easy_setopt(handle_->easy.get(), CURLOPT_NOBODY, 1L);
        perform(what);
    }
    connected_ = true;
}

// Asks for bare names, one per line. "a.txt\r\nb.txt\r\n" splits into three pieces, of which the
// last is empty and dropped, leaving two names without their "\r".
QStringList FtpClient::list()
{
    prepare({});
    QByteArray names;
    handle_->transfer.memory = &names;
    curl_easy_setopt(handle_->easy.get(), CURLOPT_DIRLISTONLY, 1L);
    perform(QStringLiteral("Das Auflisten der Dateien auf \"%1\"").arg(options_.host));
    QStringList out;
    for (const QByteArray& line : names.split('\n')) {
        QByteArray n = line;
        if (n.endsWith('\r'))
            n.chop(1);
        if (!n.isEmpty())
            out << QString::fromUtf8(n);
    }
    return out;
}

// The name and the local file are checked before prepare, so a bad one fails without contacting
// the server.
void FtpClient::upload(const QString& localFile, const QString& remoteName, const FtpProgress& progress)
{
    const QString what = QStringLiteral("Das Hochladen von \"%1\"").arg(remoteName);
    if (!safeFileName(remoteName))
        throw FtpError(FtpError::Kind::BadName, QStringLiteral("%1: der Dateiname ist nicht erlaubt.").arg(what));
    QFile in(localFile);
    if (!in.open(QIODevice::ReadOnly))
        throw FtpError(FtpError::Kind::File, QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden (%2).").arg(localFile, in.errorString()));
    prepare(QString::fromLatin1(encodedName(remoteName)), &progress, TransferGuard::Direction::Upload);
    CURL* c = handle_->easy.get();
    handle_->transfer.in = &in;
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, send);
    curl_easy_setopt(c, CURLOPT_READDATA, &handle_->transfer);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(in.size()));
    perform(what);
}

// The bytes go to a temporary file that takes the final name only on commit, so a broken transfer
// leaves no partial file under localFile. commit would replace an existing file, hence the check
// up front.
void FtpClient::download(const QString& remoteName, const QString& localFile, const FtpProgress& progress)
{
    const QString what = QStringLiteral("Das Herunterladen von \"%1\"").arg(remoteName);
    if (!safeFileName(remoteName))
        throw FtpError(FtpError::Kind::BadName, QStringLiteral("%1: der Dateiname ist nicht erlaubt.").arg(what));
    if (QFileInfo::exists(localFile))
        throw FtpError(FtpError::Kind::File, QStringLiteral("Die Datei \"%1\" gibt es schon; sie wird nicht überschrieben.").arg(localFile));
    QSaveFile out(localFile);
    if (!out.open(QIODevice::WriteOnly))
        throw FtpError(FtpError::Kind::File, QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(localFile, out.errorString()));
    prepare(QString::fromLatin1(encodedName(remoteName)), &progress);
    handle_->transfer.out = &out;
    perform(what); // on an exception the QSaveFile discards its temporary file
    if (!out.commit())
        throw FtpError(FtpError::Kind::File, QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden (%2).").arg(localFile, out.errorString()));
}

void FtpClient::remove(const QString& remoteName)
{
    const QString what = QStringLiteral("Das Löschen von \"%1\" auf dem Server").arg(remoteName);
    if (!safeFileName(remoteName))
        throw FtpError(FtpError::Kind::BadName, QStringLiteral("%1: der Dateiname ist nicht erlaubt.").arg(what));
    prepare({});
    // The command is sent as it stands, without URL decoding, so the name is not percent-encoded
    // here.
    const QByteArray command = "DELE " + remoteName.toUtf8();
    // libcurl does not copy the list, so the handle owns it until the next prepare.
    handle_->quote.reset(curl_slist_append(nullptr, command.constData()));
    CURL* c = handle_->easy.get();
    curl_easy_setopt(c, CURLOPT_QUOTE, handle_->quote.get());
    // Without a body there is no listing after the command; a refused DELE ends in perform's
    // general transfer error.
    curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    perform(what);
}

} // namespace korv::net
