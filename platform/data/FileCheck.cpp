#include "platform/data/FileCheck.h"

#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"

#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <iberror.h>
#include <sys/resource.h>

namespace korv::data {

namespace {

// Codes by which the engine says that pages or structures of the file are broken.
bool isDamage(Firebird::IStatus* status, const QString& sqlState)
{
    for (const long code : {isc_bad_db_format, isc_db_corrupt, isc_bug_check, isc_page_type_err, isc_io_read_err})
        if (statusContains(status, code))
            return true;
    // Class XX: internal error and data corrupted.
    return sqlState.startsWith(QStringLiteral("XX"));
}

void print(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

class Dpb {
public:
    Dpb(Status& st, FbClient& client)
        : st_(st)
        , b_(client.util()->getXpbBuilder(&st, Firebird::IXpbBuilder::DPB, nullptr, 0))
    {
    }
    ~Dpb() { b_->dispose(); }
    Dpb(const Dpb&) = delete;
    Dpb& operator=(const Dpb&) = delete;
    void text(unsigned char tag, const char* value) { b_->insertString(&st_, tag, value); }
    unsigned length() { return b_->getBufferLength(&st_); }
    const unsigned char* data() { return b_->getBuffer(&st_); }

private:
    Status& st_;
    Firebird::IXpbBuilder* b_;
};

} // namespace

int runFileCheck(const QString& programFolder, const QString& database)
{
    try {
        FbClient& client = FbClient::instance(programFolder);
        try {
            Status st;
            Dpb dpb(st, client);
            dpb.text(isc_dpb_user_name, "SYSDBA");
            dpb.text(isc_dpb_lc_ctype, "UTF8");
            dpb.text(isc_dpb_config, "Providers=Engine12");
            const QByteArray path = database.toUtf8();
            FbRef<Firebird::IAttachment> att(
                client.provider()->attachDatabase(&st, path.constData(), dpb.length(), dpb.data()));
            static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_read_committed,
                                                isc_tpb_rec_version, isc_tpb_nowait};
            FbRef<Firebird::ITransaction> tra(att->startTransaction(&st, sizeof tpb, tpb));
            // Reading the tables' descriptions walks the page inventory and the system tables,
            // which every later statement of the program relies on.
            static const char sql[] =
                "EXECUTE BLOCK AS DECLARE N INTEGER; BEGIN "
                "SELECT COUNT(*) FROM RDB$RELATIONS INTO :N; "
                "SELECT COUNT(*) FROM RDB$RELATION_FIELDS INTO :N; "
                "SELECT COUNT(*) FROM RDB$INDICES INTO :N; "
                "SELECT COUNT(*) FROM RDB$GENERATORS INTO :N; END";
            att->execute(&st, tra.get(), 0, sql, 3, nullptr, nullptr, nullptr, nullptr);
            tra->commit(&st);
            tra.take();
            att->detach(&st);
            att.take();
            return FileCheckExitOk;
        } catch (const Firebird::FbException& e) {
            Firebird::IStatus* status = e.getStatus();
            print(client.formatStatus(status));
            if (statusContains(status, isc_already_opened))
                return FileCheckExitHeld;
            return isDamage(status, client.sqlState(status)) ? FileCheckExitDamaged : FileCheckExitNotOpened;
        }
    } catch (const DbError& e) {
        print(e.message());
        return FileCheckExitNotOpened;
    }
}

FileCheckResult checkFileInChild(const QString& checker, const QString& programFolder, const QString& database,
                                 int timeoutMs, const std::function<void()>& whileWaiting)
{
    FileCheckResult result;
    QProcess process;
    process.setProgram(checker);
    process.setArguments({programFolder, database});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    // An engine that crashes there must not leave a core file of its memory behind.
    process.setChildProcessModifier([] {
        const rlimit none {0, 0};
        ::setrlimit(RLIMIT_CORE, &none);
    });
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(10000)) {
        result.verdict = FileCheckVerdict::NoChecker;
        result.detail = process.errorString();
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    while (!process.waitForFinished(100)) {
        if (process.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() >= timeoutMs) {
            // An engine caught in a loop does not answer a polite request to end.
            process.kill();
            process.waitForFinished(-1);
            result.verdict = FileCheckVerdict::Damaged;
            result.timedOut = true;
            result.detail = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
            return result;
        }
        if (whileWaiting)
            whileWaiting();
    }
    result.detail = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() == QProcess::CrashExit) {
        result.verdict = FileCheckVerdict::Damaged;
        result.crashed = true;
        return result;
    }
    switch (process.exitCode()) {
    case FileCheckExitOk:
        result.verdict = FileCheckVerdict::Ok;
        break;
    case FileCheckExitDamaged:
        result.verdict = FileCheckVerdict::Damaged;
        break;
    case FileCheckExitHeld:
        result.verdict = FileCheckVerdict::HeldElsewhere;
        break;
    default:
        result.verdict = FileCheckVerdict::NotOpened;
        break;
    }
    return result;
}

} // namespace korv::data
