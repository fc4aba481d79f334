// Loads a web page the way a browser does (its scripts run) without ever showing it, and reads
// the text of its body until the caller finds what it waits for, the time limit passes or the
// caller cancels. Synchronous on the user-interface thread: the wait keeps the windows alive.
//
// The browser engine runs in a page reader process of its own (KorvantisSeitenleser beside the
// program), started at the first load and kept for the loader's life: the program itself neither
// loads the engine's libraries at every start nor goes down with the engine.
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
    // Why the page reader could not serve the load (it is missing or ended); empty otherwise.
    QString readerFault;
};

struct PageTextOptions {
    std::chrono::milliseconds limit{200000};
    // How often the body's text is read after the page has loaded, and the caller's step asked.
    std::chrono::milliseconds interval{500};
    // Refuse every request to a host other than the page's own (its pictures, scripts and data
    // included), so that nothing beyond that host is contacted.
    bool onlyPageHost = false;
};

// The page reader program: beside the running program, else in the folder the build puts its
// programs in (the tests' programs live elsewhere).
QString pageReaderProgram();

class PageTextLoader {
public:
    // The page reader to start; the default is pageReaderProgram().
    explicit PageTextLoader(const QString& readerProgram = {});
    ~PageTextLoader();
    PageTextLoader(const PageTextLoader&) = delete;
    PageTextLoader& operator=(const PageTextLoader&) = delete;

    // done(text) says whether the text holds what is waited for; step(elapsed) is asked at each
    // interval and cancels the load by answering false (either may be empty).
    PageTextResult load(const QUrl& url, const std::function<bool(const QString&)>& done,
                        const std::function<bool(std::chrono::milliseconds)>& step,
                        const PageTextOptions& options = {});

    // Requests refused because they went to another host, counted by the loader's page reader
    // since it started (a reader started afresh after a failure counts from zero).
    int refusedRequests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace korv::web
