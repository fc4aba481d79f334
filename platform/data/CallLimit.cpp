#include "platform/data/CallLimit.h"

#include "platform/data/Connection.h"
#include "platform/data/FbClient.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace korv::data {

namespace {

using Clock = std::chrono::steady_clock;

struct Armed {
    unsigned long long id;
    Clock::time_point deadline;
    Firebird::IAttachment* attachment; // cancelled when the deadline passes; null: only watched
    int limitMs;
    bool expired = false;
    bool handled = false; // the hang handler ran for it
};

// One watchdog thread for the process, made on first use and never ended: it may have to act
// while every other thread of the program is inside the engine.
class Watchdog {
public:
    static Watchdog& instance()
    {
        static Watchdog* w = new Watchdog;
        return *w;
    }

    unsigned long long arm(Firebird::IAttachment* attachment, int limitMs)
    {
        std::lock_guard lock(mutex_);
        const unsigned long long id = ++lastId_;
        armed_.push_back({id, Clock::now() + std::chrono::milliseconds(limitMs), attachment, limitMs});
        if (!thread_.joinable())
            thread_ = std::thread([this] { run(); });
        wake_.notify_all();
        return id;
    }

    void disarm(unsigned long long id)
    {
        std::lock_guard lock(mutex_);
        std::erase_if(armed_, [id](const Armed& a) { return a.id == id; });
        wake_.notify_all();
    }

    bool expired(unsigned long long id)
    {
        std::lock_guard lock(mutex_);
        for (const Armed& a : armed_)
            if (a.id == id)
                return a.expired;
        return false;
    }

    void pause()
    {
        std::lock_guard lock(mutex_);
        if (paused_++ == 0)
            pausedSince_ = Clock::now();
    }

    void resume()
    {
        std::lock_guard lock(mutex_);
        if (paused_ == 0 || --paused_ > 0)
            return;
        const auto pausedFor = Clock::now() - pausedSince_;
        for (Armed& a : armed_)
            a.deadline += pausedFor;
        wake_.notify_all();
    }

    void setHangHandler(std::function<void(int)> handler, int graceMs)
    {
        std::lock_guard lock(mutex_);
        handler_ = std::move(handler);
        graceMs_ = graceMs;
    }

private:
    Watchdog() = default;

    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            // The newest limit is the one of the work now running.
            if (armed_.empty() || armed_.back().handled || paused_ > 0) {
                wake_.wait(lock);
                continue;
            }
            Armed& a = armed_.back();
            const auto until = a.expired ? a.deadline + std::chrono::milliseconds(graceMs_) : a.deadline;
            if (Clock::now() < until) {
                wake_.wait_until(lock, until);
                continue;
            }
            if (!a.expired) {
                a.expired = true;
                if (a.attachment) {
                    // Cancelling is meant to be called from another thread while the call runs;
                    // the lock keeps the attachment from being released meanwhile.
                    try {
                        Status st;
                        a.attachment->cancelOperation(&st, fb_cancel_raise);
                    } catch (const Firebird::FbException&) {
                        // Nothing was running any more, or the engine does not take the cancel.
                    }
                }
                continue;
            }
            a.handled = true;
            const std::function<void(int)> handler = handler_;
            const int limitMs = a.limitMs;
            lock.unlock();
            if (handler)
                handler(limitMs);
            lock.lock();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Armed> armed_;
    unsigned long long lastId_ = 0;
    std::thread thread_;
    std::function<void(int)> handler_;
    int graceMs_ = 3000;
    int paused_ = 0;
    Clock::time_point pausedSince_;
};

} // namespace

CallLimit::CallLimit(Connection* connection, int limitMs, bool cancel)
    : limitMs_(limitMs)
{
    Firebird::IAttachment* attachment = nullptr;
    if (cancel && connection && connection->isConnected())
        attachment = connection->attachment();
    id_ = Watchdog::instance().arm(attachment, limitMs);
}

CallLimit::~CallLimit()
{
    Watchdog::instance().disarm(id_);
}

bool CallLimit::expired() const
{
    return Watchdog::instance().expired(id_);
}

void CallLimit::pause()
{
    Watchdog::instance().pause();
}

void CallLimit::resume()
{
    Watchdog::instance().resume();
}

void CallLimit::setHangHandler(std::function<void(int limitMs)> handler, int graceMs)
{
    Watchdog::instance().setHangHandler(std::move(handler), graceMs);
}

} // namespace korv::data
