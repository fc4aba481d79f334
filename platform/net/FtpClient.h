// Synchronous FTP over libcurl for the exchange of partner files: log in, list the names of the
// login's folder, put, get and delete files there, each under the transfer guard (progress,
// cancel, stall and total limits, size limit). TLS is used whenever the server offers it; a
// server without TLS is refused unless plain FTP is allowed for it.
#pragma once

#include "platform/net/TransferGuard.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>

namespace korv::net {

struct FtpOptions {
    // Host name, optionally with ":port" (21 when none).
    QString host;
    QString user;
    QString password;
    // Plain FTP (user, password and files readable on the way) only when the server offers no TLS
    // and this allows it.
    bool plainAllowed = false;
    int connectTimeoutMs = 10000;
    // Longest wait for the server's answer to a command.
    int readTimeoutMs = 10000;
    // The guard's limits of each operation: the wait while no data moves, the whole operation,
    // and the size of a file fetched.
    TransferLimits limits;
    // Called during every operation given no progress of its own (connecting, listing and
    // deleting included), so that a caller can keep its windows answering and cancel at any step;
    // false cancels.
    TransferProgress progress;
    // Certificates (PEM) to trust instead of the system's; empty: the system's.
    QString caFile;
};

// Bytes moved so far and the total when known (0 otherwise); false cancels.
using FtpProgress = TransferProgress;

class FtpError : public std::runtime_error {
public:
    // Cancelled, Stalled, TimeLimit, TooLarge: stopped by the transfer guard.
    enum class Kind { Connect, Login, TlsMissing, Transfer, File, BadName, Cancelled, Stalled, TimeLimit, TooLarge, Other };
    FtpError(Kind kind, const QString& message);
    Kind kind() const { return kind_; }
    // The German text for the user; it never holds the password.
    const QString& message() const { return message_; }

private:
    Kind kind_;
    QString message_;
};

// One client per series of operations on one server; the connection is kept between them.
class FtpClient {
public:
    explicit FtpClient(FtpOptions options);
    ~FtpClient();
    FtpClient(const FtpClient&) = delete;
    FtpClient& operator=(const FtpClient&) = delete;

    // Connects and logs in. Throws FtpError.
    void connect();
    // Whether the connection is encrypted (known after connect()).
    bool secure() const { return secure_; }

    // The names in the login's folder, as the server lists them. Throws FtpError.
    QStringList list();
    // Puts the local file under the name. Throws FtpError.
    void upload(const QString& localFile, const QString& remoteName, const FtpProgress& progress = {});
    // Gets the file into the local path; an existing local file is neither overwritten nor
    // resumed, and a failed transfer leaves no file behind. Throws FtpError.
    void download(const QString& remoteName, const QString& localFile, const FtpProgress& progress = {});
    // Deletes the file on the server. Throws FtpError.
    void remove(const QString& remoteName);

    // Whether a name from a server may become a local file name in a folder: not empty, not "." or
    // "..", no path separator, no wildcard, no control character.
    static bool safeFileName(const QString& name);

private:
    struct Handle;
    void prepare(const QString& path, const FtpProgress* progress = nullptr,
                 TransferGuard::Direction direction = TransferGuard::Direction::Download);
    void perform(const QString& what);
    FtpOptions options_;
    std::unique_ptr<Handle> handle_;
    bool secure_ = false;
    bool connected_ = false;
};

} // namespace korv::net
