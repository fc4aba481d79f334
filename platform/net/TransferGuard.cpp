/*
 * Watches one libcurl transfer through two callbacks: progressed checks size, cancel and times,
 * and accept counts the bytes of the body. Whichever ends the transfer notes the reason in stop_
 * and makes libcurl abort. Afterwards stop joins that reason with libcurl's result code, and
 * message puts it into words. attach must come first, because it resets this state and starts the
 * clock that the time checks read.
 */
#include "platform/net/TransferGuard.h"

namespace korv::net {

TransferGuard::TransferGuard(const TransferLimits& limits, const TransferProgress* progress, Direction direction)
    : limits_(limits)
    , progress_(progress)
    , direction_(direction)
{
}

void TransferGuard::attach(CURL* handle)
{
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, &TransferGuard::onProgress);
    // libcurl keeps this bare pointer, so the guard must stay at its address during the transfer.
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, this);
    // The announced size is refused before the first byte of the body is read.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE,
                     curl_off_t(direction_ == Direction::Download && limits_.maxBytes > 0 ? limits_.maxBytes : 0));
    // libcurl calls back at least about once a second, also while nothing moves; its own limit
    // only stands behind ours, a little later, for a callback that never comes.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, long(limits_.totalMs > 0 ? limits_.totalMs + 3000 : 0));
    stop_ = TransferStop::None;
    accepted_ = 0;
    lastBytes_ = 0;
    // Standstill is counted from here, so time without data while connecting belongs to it.
    lastMovedMs_ = 0;
    calledBack_ = false;
    clock_.start();
}

// Catches what no announced size could: with maxBytes 1000, pieces of 600 and 400 pass, and one
// byte more is refused.
bool TransferGuard::accept(qint64 bytes)
{
    accepted_ += bytes;
    if (direction_ == Direction::Download && limits_.maxBytes > 0 && accepted_ > limits_.maxBytes) {
        stop_ = TransferStop::TooLarge;
        return false;
    }
    return true;
}

int TransferGuard::onProgress(void* user, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
{
    auto* guard = static_cast<TransferGuard*>(user);
    return guard->direction_ == Direction::Upload ? guard->progressed(qint64(ulTotal), qint64(ulNow))
                                                  : guard->progressed(qint64(dlTotal), qint64(dlNow));
}

// Returns 0 to go on; 1 makes libcurl abort the transfer. The first check that applies decides the
// reason, so a cancel wins over a time limit reached in the same call.
int TransferGuard::progressed(qint64 total, qint64 now)
{
    const qint64 elapsed = clock_.elapsed();
    calledBack_ = true;
    // A change in either direction counts as movement, also a counter that starts again from 0.
    if (now != lastBytes_) {
        lastBytes_ = now;
        lastMovedMs_ = elapsed;
    }
    // An unknown total arrives as 0 and passes; accept then does the counting.
    if (direction_ == Direction::Download && limits_.maxBytes > 0 && total > limits_.maxBytes) {
        stop_ = TransferStop::TooLarge;
        return 1;
    }
    if (progress_ && *progress_ && !(*progress_)(now, total)) {
        stop_ = TransferStop::Cancelled;
        return 1;
    }
    // Asked after the caller's turn: the time a question of the caller took is the caller's.
    const qint64 after = clock_.elapsed();
    // Uses the later reading, so a limit that ran out during the progress call ends the transfer
    // at once. The stall check uses the earlier one: with stallMs 30000 and the last movement at
    // 5000, it stops at the first call from 35000 on.
    if (limits_.totalMs > 0 && after >= limits_.totalMs) {
        stop_ = TransferStop::TimeLimit;
        return 1;
    }
    if (limits_.stallMs > 0 && elapsed - lastMovedMs_ >= limits_.stallMs) {
        stop_ = TransferStop::Stalled;
        return 1;
    }
    return 0;
}

TransferStop TransferGuard::stop(CURLcode result) const
{
    // The guard's own reason comes first, since the result code then only says that a callback
    // aborted.
    if (stop_ != TransferStop::None)
        return stop_;
    switch (result) {
    // Here libcurl refused the announced size itself, without the guard's callbacks having noted
    // anything.
    case CURLE_FILESIZE_EXCEEDED:
        return TransferStop::TooLarge;
    case CURLE_OPERATION_TIMEDOUT: {
        // libcurl's own limit behind ours; a connection that could not be made is not ours.
        const qint64 elapsed = clock_.elapsed();
        // With totalMs 60000, a connection given up after 10000 ms is not a time limit of the
        // guard, and the client reports it as its own timeout.
        if (limits_.totalMs > 0 && elapsed >= limits_.totalMs)
            return TransferStop::TimeLimit;
        if (limits_.stallMs > 0 && calledBack_ && elapsed - lastMovedMs_ >= limits_.stallMs)
            return TransferStop::Stalled;
        return TransferStop::None;
    }
    default:
        return TransferStop::None;
    }
}

QString TransferGuard::message(TransferStop stop, const QString& what, const QString& server) const
{
    switch (stop) {
    case TransferStop::None:
        break;
    case TransferStop::Cancelled:
        return QStringLiteral("%1 wurde abgebrochen.").arg(what);
    case TransferStop::Stalled:
        // The arguments are filled in together, so a "%20" within an address is not taken for a
        // placeholder.
        return QStringLiteral("%1 wurde abgebrochen: vom Server \"%2\" ist %3 lang nichts angekommen.")
            .arg(what, server, durationText(limits_.stallMs));
    case TransferStop::TimeLimit:
        return QStringLiteral("%1 wurde abgebrochen: es hat länger als die erlaubten %2 gedauert.")
            .arg(what, durationText(limits_.totalMs));
    case TransferStop::TooLarge:
        return QStringLiteral("%1 wurde abgelehnt: die Datei ist größer als erlaubt (höchstens %2).")
            .arg(what, sizeText(limits_.maxBytes));
    }
    return {};
}

QString durationText(int ms)
{
    // Rounds up, so 1 ms reads as one second. Minutes appear only for whole ones from two up:
    // 120000 gives "2 Minuten", 90000 gives "90 Sekunden".
    const int seconds = (ms + 999) / 1000;
    if (seconds >= 120 && seconds % 60 == 0)
        return QStringLiteral("%1 Minuten").arg(seconds / 60);
    return seconds == 1 ? QStringLiteral("1 Sekunde") : QStringLiteral("%1 Sekunden").arg(seconds);
}

QString sizeText(qint64 bytes)
{
    // As the programs write sizes elsewhere: in steps of 1024, two decimals after a comma.
    const char* const units[] = {"KB", "MB", "GB", "TB"};
    if (bytes < 1024)
        return QStringLiteral("%1 Byte").arg(bytes);
    double value = double(bytes) / 1024;
    int unit = 0;
    // The bound keeps the index within the four units, so anything larger stays in TB. For
    // example, 1572864 is divided to 1536 and then 1.5, which gives "1,50 MB".
    while (value >= 1024 && unit < 3) {
        value /= 1024;
        ++unit;
    }
    return QString::number(value, 'f', 2).replace(u'.', u',') + u' ' + QLatin1String(units[unit]);
}

} // namespace korv::net
