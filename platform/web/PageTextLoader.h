// Loads a web page the way a browser does (its scripts run) without ever showing it, and reads
// the text of its body until the caller finds what it waits for, the time limit passes or the
// caller cancels. Synchronous on the user-interface thread: the wait keeps the windows alive.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

namespace korv::web {

enum class PageTextOutcome { Complete, TimedOut, Cancelled, LoadFailed };

struct PageTextResult {
    PageTextOutcome outcome = PageTextOutcome::LoadFailed;
    QString text; // the body's text as last read (empty when the page never loaded)
};

struct PageTextOptions {
    std::chrono::milliseconds limit{200000};
    // How often the body's text is read after the page has loaded, and the caller's step asked.
    std::chrono::milliseconds interval{500};
    // Refuse every request to a host other than the page's own (its pictures, scripts and data
    // included), so that nothing beyond that host is contacted.
    bool onlyPageHost = false;
};

class PageTextLoader {
public:
    PageTextLoader();
    ~PageTextLoader();
    PageTextLoader(const PageTextLoader&) = delete;
    PageTextLoader& operator=(const PageTextLoader&) = delete;

    // done(text) says whether the text holds what is waited for; step(elapsed) is asked at each
    // interval and cancels the load by answering false (either may be empty).
    PageTextResult load(const QUrl& url, const std::function<bool(const QString&)>& done,
                        const std::function<bool(std::chrono::milliseconds)>& step,
                        const PageTextOptions& options = {});

    // Requests refused because they went to another host, over this loader's life.
    int refusedRequests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace korv::web
