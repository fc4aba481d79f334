// The guard every transfer of the HTTP and FTP clients runs under: it reports the progress, lets
// the caller cancel, ends a transfer on which nothing has moved for the stall time or that runs
// past its total limit, and refuses a file larger than allowed, before it is fetched where the
// server announces the size. Each stop is told apart, so that the message names its real cause.
#pragma once

#include <curl/curl.h>

#include <QElapsedTimer>
#include <QString>

#include <functional>

namespace korv::net {

struct TransferLimits {
    // The program's wait for a transfer on which nothing moves any more.
    static constexpr int defaultStallMs = 30000;

    // Nothing received (or, uploading, sent) for this long ends the transfer; 0: no such limit.
    int stallMs = defaultStallMs;
    // The whole transfer, connecting included; 0: no limit.
    int totalMs = 0;
    // The largest file accepted; 0: no limit. Checked before the transfer where the server
    // announces the size (an HTTP Content-Length, the FTP SIZE answer), else as the bytes come.
    qint64 maxBytes = 0;
};

// Bytes moved so far and the announced total (0 when unknown); returning false cancels.
using TransferProgress = std::function<bool(qint64 done, qint64 total)>;

enum class TransferStop {
    None,      // the transfer was not stopped by the guard
    Cancelled, // the caller's progress said stop
    Stalled,   // nothing moved for the stall time
    TimeLimit, // the total limit was reached
    TooLarge,  // larger than maxBytes (announced or arrived)
};

class TransferGuard {
public:
    enum class Direction { Download, Upload };

    // The progress may be null or empty. The guard must outlive the transfer it is attached to.
    TransferGuard(const TransferLimits& limits, const TransferProgress* progress,
                  Direction direction = Direction::Download);
    TransferGuard(const TransferGuard&) = delete;
    TransferGuard& operator=(const TransferGuard&) = delete;

    // Sets the handle's progress callback and size limit and starts the clocks; just before
    // curl_easy_perform.
    void attach(CURL* handle);
    // For the write callback: counts the bytes handed over; false (and TooLarge) when they pass
    // the size limit.
    bool accept(qint64 bytes);

    // Why the guard stopped the transfer that ended with `result`: None when it did not.
    TransferStop stop(CURLcode result) const;
    const TransferLimits& limits() const { return limits_; }

    // The user's text for a stop. `what` names the transfer as the subject of a sentence
    // ("Das Laden von \"…\""), `server` the host.
    QString message(TransferStop stop, const QString& what, const QString& server) const;

private:
    static int onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow);
    int progressed(qint64 total, qint64 now);

    TransferLimits limits_;
    const TransferProgress* progress_;
    Direction direction_;
    QElapsedTimer clock_;
    qint64 lastMovedMs_ = 0;
    qint64 lastBytes_ = 0;
    bool calledBack_ = false;
    qint64 accepted_ = 0;
    TransferStop stop_ = TransferStop::None;
};

// "30 Sekunden", "5 Minuten": a time limit as the user reads it.
QString durationText(int ms);
// "1,50 MB": a size as the user reads it.
QString sizeText(qint64 bytes);

} // namespace korv::net
