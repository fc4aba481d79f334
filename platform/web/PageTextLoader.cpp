/*
 * Carries out a load as a conversation with a child process, inside a local event loop. Once the
 * reader is running and has the address, a timer asks for the text at each tick, one request at a
 * time, after the page has loaded. The first of accepted text, time limit, cancellation or failure
 * settles the outcome. Each load that got its reader running closes with stop(), which reads
 * leftover answers from the same buffer, so that the next load does not take them for its own.
 */
#include "platform/web/PageTextLoader.h"

#include "platform/web/PageTextChannel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace korv::web {

namespace {

const QString readerName = QStringLiteral("KorvantisSeitenleser");

// How long a page reader may take to answer "stop" before it is taken for hung and ended.
constexpr int stopAnswerMs = 5000;

} // namespace

QString pageReaderProgram()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(readerName);
    if (QFileInfo(beside).isExecutable())
        return beside;
#ifdef KORV_PROGRAMMORDNER
    const QString built = QDir(QStringLiteral(KORV_PROGRAMMORDNER)).filePath(readerName);
    if (QFileInfo(built).isExecutable())
        return built;
#endif
    // Returned even though nothing executable was found, so that the failed start names the place
    // where the reader is expected.
    return beside;
}

struct PageTextLoader::Impl {
    QString program;
    QProcess reader;
    QByteArray received;
    // The reader's own running total, overwritten by its replies and not added up here.
    int refused = 0;

    // Starts the reader unless it runs; the reason when it cannot.
    QString start()
    {
        if (reader.state() == QProcess::Running)
            return {};
        // Half a message from a reader that ended would otherwise be read as the beginning of the
        // new one's first answer.
        received.clear();
        // The reader never shows a window, so it needs no display; its warnings reach ours.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        reader.setProcessEnvironment(env);
        // Only the error output is passed on; standard output stays apart as the channel, so a
        // warning cannot get between the messages.
        reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader.start(program, {});
        if (!reader.waitForStarted())
            return QStringLiteral("the page reader %1 could not be started: %2").arg(program, reader.errorString());
        return {};
    }

    void end()
    {
        reader.kill();
        // Waiting lets the process be seen as ended, so the next start() launches a new one.
        reader.waitForFinished();
    }

    bool send(const QByteArray& command) { return reader.write(command) == command.size(); }

    // Stops the page and waits for the reader to say so; a reader that does not answer in time
    // is ended and started afresh at the next load.
    void stop()
    {
        if (reader.state() != QProcess::Running)
            return;
        if (!send(channel::stopCommand()))
            return end();
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < stopAnswerMs) {
            // Looks at what has already arrived before waiting, since the answer may be in the
            // buffer and the wait only reports new data. Late "loaded" and "text" replies are
            // passed over here, keeping just their count.
            while (const std::optional<channel::Reply> r = channel::takeReply(received)) {
                if (r->kind == channel::Reply::Invalid)
                    return end();
                refused = r->refused;
                if (r->kind == channel::Reply::Stopped)
                    return;
            }
            if (!reader.waitForReadyRead(static_cast<int>(stopAnswerMs - clock.elapsed())))
                break;
            received += reader.readAllStandardOutput();
        }
        end();
    }
};

PageTextLoader::PageTextLoader(const QString& readerProgram) : d_(std::make_unique<Impl>())
{
    d_->program = readerProgram.isEmpty() ? pageReaderProgram() : readerProgram;
}

PageTextLoader::~PageTextLoader()
{
    if (d_->reader.state() != QProcess::NotRunning) {
        // Without its input the reader ends by itself; one that does not is ended.
        d_->reader.closeWriteChannel();
        if (!d_->reader.waitForFinished(stopAnswerMs))
            d_->end();
    }
}

int PageTextLoader::refusedRequests() const
{
    return d_->refused;
}

PageTextResult PageTextLoader::load(const QUrl& url, const std::function<bool(const QString&)>& done,
                                    const std::function<bool(std::chrono::milliseconds)>& step,
                                    const PageTextOptions& options)
{
    PageTextResult result;
    QElapsedTimer clock;
    clock.start();
    result.readerFault = d_->start();
    if (!result.readerFault.isEmpty())
        return result;
    QEventLoop loop;
    bool loaded = false, reading = false, finished = false;
    // The first outcome wins; later calls change nothing.
    const auto finish = [&](PageTextOutcome o) {
        if (finished)
            return;
        finished = true;
        result.outcome = o;
        loop.quit();
    };
    const auto readerEnded = [&] {
        result.readerFault = QStringLiteral("the page reader ended during the load");
        finish(PageTextOutcome::LoadFailed);
    };
    const QMetaObject::Connection answers =
        QObject::connect(&d_->reader, &QProcess::readyReadStandardOutput, &loop, [&] {
            d_->received += d_->reader.readAllStandardOutput();
            // One arrival may hold several messages. Once the outcome is settled the rest stays in
            // the buffer for stop().
            while (!finished) {
                const std::optional<channel::Reply> r = channel::takeReply(d_->received);
                if (!r)
                    break;
                d_->refused = r->refused;
                switch (r->kind) {
                case channel::Reply::Loaded:
                    loaded = r->ok;
                    if (!r->ok)
                        finish(PageTextOutcome::LoadFailed);
                    break;
                case channel::Reply::Text:
                    reading = false;
                    // Kept even if done() refuses it, so a load that times out still returns the
                    // last text read.
                    result.text = r->text;
                    if (done && done(result.text))
                        finish(PageTextOutcome::Complete);
                    break;
                case channel::Reply::Stopped:
                    break;
                case channel::Reply::Invalid:
                    // Ending the process also emits finished, so readerEnded can run twice here;
                    // finish() lets only the first call count.
                    d_->end();
                    readerEnded();
                    break;
                }
            }
        });
    const QMetaObject::Connection ended =
        QObject::connect(&d_->reader, &QProcess::finished, &loop, [&] { readerEnded(); });
    QTimer tick;
    tick.setInterval(options.interval);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        const std::chrono::milliseconds elapsed{clock.elapsed()};
        // Asked before the limit is checked, so a cancellation wins when both fall on the same
        // tick.
        if (step && !step(elapsed))
            return finish(PageTextOutcome::Cancelled);
        if (elapsed >= options.limit)
            return finish(PageTextOutcome::TimedOut);
        // No new request goes out while one is unanswered, so a slow page does not pile up texts.
        // If sending fails, reading stays false and the next tick tries again.
        if (!loaded || reading)
            return;
        reading = d_->send(channel::readCommand());
    });
    tick.start();
    // Quitting a loop that does not run yet has no effect, so after a failed send the loop must
    // not be entered.
    if (d_->send(channel::loadCommand(url, options.onlyPageHost)))
        loop.exec();
    else
        readerEnded();
    tick.stop();
    // Both go before stop(), which waits on the same process: its signals would otherwise let the
    // handlers above take the answers stop() looks for, or enter a fault into a finished result.
    QObject::disconnect(answers);
    QObject::disconnect(ended);
    // The page stops loading and its scripts end before the next load; answers still on their
    // way are read past up to the reader's "stopped".
    d_->stop();
    return result;
}

} // namespace korv::web
