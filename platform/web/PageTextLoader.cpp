#include "platform/web/PageTextLoader.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestInfo>

#include <atomic>

namespace korv::web {

namespace {

class HostFilter : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        if (host.isEmpty())
            return;
        const QUrl u = info.requestUrl();
        // Pages of the browser's own (an error page) have no host and reach nothing.
        if (u.host().compare(host, Qt::CaseInsensitive) != 0 && !u.host().isEmpty()) {
            info.block(true);
            ++refused;
        }
    }
    QString host;
    std::atomic<int> refused{0};
};

} // namespace

struct PageTextLoader::Impl {
    HostFilter filter;
    // No storage name: nothing of a visit (cookies, cache) is written to disk.
    QWebEngineProfile profile;
    QWebEnginePage page{&profile};
    Impl() { profile.setUrlRequestInterceptor(&filter); }
    ~Impl() { profile.setUrlRequestInterceptor(nullptr); }
};

PageTextLoader::PageTextLoader() : d_(std::make_unique<Impl>()) {}

PageTextLoader::~PageTextLoader() = default;

int PageTextLoader::refusedRequests() const
{
    return d_->filter.refused;
}

PageTextResult PageTextLoader::load(const QUrl& url, const std::function<bool(const QString&)>& done,
                                    const std::function<bool(std::chrono::milliseconds)>& step,
                                    const PageTextOptions& options)
{
    PageTextResult result;
    d_->filter.host = options.onlyPageHost ? url.host() : QString();
    QEventLoop loop;
    bool loaded = false, reading = false;
    // Answers of a page script may arrive after this call has returned; they then find it gone.
    auto alive = std::make_shared<bool>(true);
    const auto finish = [&](PageTextOutcome o) {
        result.outcome = o;
        loop.quit();
    };
    const QMetaObject::Connection c =
        QObject::connect(&d_->page, &QWebEnginePage::loadFinished, &loop, [&](bool ok) {
            if (!ok)
                finish(PageTextOutcome::LoadFailed);
            loaded = ok;
        });
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.setInterval(options.interval);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const std::chrono::milliseconds elapsed{clock.elapsed()};
        if (step && !step(elapsed))
            return finish(PageTextOutcome::Cancelled);
        if (elapsed >= options.limit)
            return finish(PageTextOutcome::TimedOut);
        if (!loaded || reading)
            return;
        reading = true;
        d_->page.runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                               [&, alive](const QVariant& v) {
                                   if (!*alive)
                                       return;
                                   reading = false;
                                   result.text = v.toString();
                                   if (done && done(result.text))
                                       finish(PageTextOutcome::Complete);
                               });
    });
    tick.start();
    d_->page.load(url);
    loop.exec();
    *alive = false;
    tick.stop();
    QObject::disconnect(c);
    // The page stops loading and its scripts end before the next load.
    d_->page.triggerAction(QWebEnginePage::Stop);
    d_->page.setHtml(QString());
    return result;
}

} // namespace korv::web
