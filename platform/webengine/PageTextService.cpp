#include "platform/webengine/PageTextService.h"

#include "platform/web/PageTextChannel.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include <atomic>
#include <cerrno>

#include <unistd.h>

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
    // Written between loads only, while no request of a page is under way.
    QString host;
    std::atomic<int> refused{0};
};

// Writes all of the bytes to standard output; false when the loader is gone.
bool answer(const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + written, size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

} // namespace

struct PageTextService::Impl {
    HostFilter filter;
    // No storage name: nothing of a visit (cookies, cache) is written to disk.
    QWebEngineProfile profile;
    std::unique_ptr<QWebEnginePage> page;
    // Counts the loads; an answer of a page script carries the load it was asked in.
    quint64 load = 0;
    bool loading = false;
    QSocketNotifier input{STDIN_FILENO, QSocketNotifier::Read};
    QByteArray received;

    Impl() { profile.setUrlRequestInterceptor(&filter); }
    ~Impl()
    {
        page.reset();
        profile.setUrlRequestInterceptor(nullptr);
    }

    void reply(const QByteArray& bytes)
    {
        if (!answer(bytes))
            QCoreApplication::quit();
    }

    void start(const QUrl& url, bool onlyPageHost)
    {
        page.reset();
        filter.host = onlyPageHost ? url.host() : QString();
        page = std::make_unique<QWebEnginePage>(&profile);
        ++load;
        loading = true;
        QObject::connect(page.get(), &QWebEnginePage::loadFinished, page.get(), [this](bool ok) {
            // Only the first end counts: a script of the page may navigate it again.
            if (!loading)
                return;
            loading = false;
            reply(channel::loadedReply(ok, filter.refused));
        });
        page->load(url);
    }

    void readText()
    {
        if (!page)
            return reply(channel::textReply(QString(), filter.refused));
        const quint64 askedIn = load;
        page->runJavaScript(QStringLiteral("document.body ? document.body.innerText : ''"),
                            [this, askedIn](const QVariant& v) {
                                if (askedIn == load)
                                    reply(channel::textReply(v.toString(), filter.refused));
                            });
    }

    void stop()
    {
        // The page's loads and scripts end with it; a script answer still under way finds
        // another load counted and is dropped.
        page.reset();
        ++load;
        loading = false;
        reply(channel::stoppedReply(filter.refused));
    }

    void readInput()
    {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            return;
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        received.append(buffer, n);
        while (const std::optional<channel::Command> c = channel::takeCommand(received)) {
            switch (c->kind) {
            case channel::Command::Load:
                start(c->url, c->onlyPageHost);
                break;
            case channel::Command::Read:
                readText();
                break;
            case channel::Command::Stop:
                stop();
                break;
            case channel::Command::Invalid:
                // Only the loader writes here; anything else means it is not the loader.
                input.setEnabled(false);
                QCoreApplication::quit();
                return;
            }
        }
    }
};

PageTextService::PageTextService() : d_(std::make_unique<Impl>())
{
    connect(&d_->input, &QSocketNotifier::activated, this, [this] { d_->readInput(); });
}

PageTextService::~PageTextService() = default;

} // namespace korv::web
