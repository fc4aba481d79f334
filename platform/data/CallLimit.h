// A time limit for the engine calls of one stretch of work (a step of the start, closing the
// connection): on a damaged page the embedded engine may never come back from a call, and the
// program would hang for ever. When the limit passes, the connection's running call is cancelled,
// so that it comes back with an error; when it has still not come back a grace period later, the
// process cannot go on in order and the hang handler runs on the watchdog's own thread (it ends
// the process).
#pragma once

#include <functional>

namespace korv::data {

class Connection;

class CallLimit {
public:
    // Armed until the object goes. `connection` (may be null or closed) is the one whose running
    // call is cancelled; `cancel` false for work that ends the attachment (a detach), which is
    // not cancelled but only watched.
    CallLimit(Connection* connection, int limitMs, bool cancel = true);
    ~CallLimit();
    CallLimit(const CallLimit&) = delete;
    CallLimit& operator=(const CallLimit&) = delete;

    // The limit passed while it was armed (the call was cancelled or is still running).
    bool expired() const;
    int limitMs() const { return limitMs_; }

    // Runs on the watchdog's thread when a call has not come back `graceMs` after its limit and
    // the cancel; gets the limit in milliseconds. It must not return (the caller's thread is
    // still inside the engine). Without a handler nothing more happens.
    static void setHangHandler(std::function<void(int limitMs)> handler, int graceMs = 3000);

    // While the user is asked something, no time runs against a limit: the call that waits for
    // the answer is not the engine's. Pauses nest.
    static void pause();
    static void resume();

private:
    int limitMs_;
    unsigned long long id_ = 0;
};

} // namespace korv::data
