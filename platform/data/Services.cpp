#include "platform/data/Services.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"
#include "platform/data/FbRef.h"

#include <QFile>
#include <QFileInfo>

namespace korv::data {

namespace {
class Builder {
public:
    Builder(Status& st, unsigned kind)
        : st_(st)
        , b_(FbClient::instance().util()->getXpbBuilder(&st, kind, nullptr, 0))
    {
    }
    ~Builder() { b_->dispose(); }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;
    void tag(unsigned char t) { b_->insertTag(&st_, t); }
    void text(unsigned char t, const QString& v) { b_->insertString(&st_, t, v.toUtf8().constData()); }
    void number(unsigned char t, int v) { b_->insertInt(&st_, t, v); }
    unsigned length() { return b_->getBufferLength(&st_); }
    const unsigned char* data() { return b_->getBuffer(&st_); }

private:
    Status& st_;
    Firebird::IXpbBuilder* b_;
};

FbRef<Firebird::IService> attach(Status& st, const ServiceParams& p)
{
    Builder spb(st, Firebird::IXpbBuilder::SPB_ATTACH);
    spb.text(isc_spb_user_name, p.user.isEmpty() ? QStringLiteral("SYSDBA") : p.user);
    if (!p.password.isEmpty())
        spb.text(isc_spb_password, p.password);
    spb.text(isc_spb_config, p.host.trimmed().isEmpty() ? QStringLiteral("Providers=Engine12")
                                                        : QStringLiteral("Providers=Remote"));
    const QString name = p.host.trimmed().isEmpty() ? QStringLiteral("service_mgr")
                                                    : p.host.trimmed() + QStringLiteral(":service_mgr");
    return FbRef<Firebird::IService>(
        FbClient::instance().provider()->attachServiceManager(&st, name.toUtf8().constData(), spb.length(), spb.data()));
}

// Reads the service's output line by line until it ends; an error of the service arrives as
// the exception of a query.
void drain(Status& st, Firebird::IService* svc, const ServiceOutput& output)
{
    const unsigned char items[] = {isc_info_svc_line};
    std::vector<unsigned char> buffer(16384);
    for (;;) {
        svc->query(&st, 0, nullptr, sizeof items, items, static_cast<unsigned>(buffer.size()), buffer.data());
        const unsigned char* p = buffer.data();
        bool gotLine = false;
        while (p < buffer.data() + buffer.size() && *p != isc_info_end) {
            const unsigned char item = *p++;
            if (item == isc_info_svc_line) {
                const unsigned len = static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8);
                p += 2;
                if (len > 0) {
                    gotLine = true;
                    if (output)
                        output(QString::fromUtf8(reinterpret_cast<const char*>(p), static_cast<qsizetype>(len)));
                }
                p += len;
            } else if (item == isc_info_truncated || item == isc_info_data_not_ready) {
                gotLine = true;
            } else {
                break;
            }
        }
        if (!gotLine)
            return;
    }
}

void detach(Status& st, FbRef<Firebird::IService>& svc)
{
    try {
        svc->detach(&st);
        svc.take();
    } catch (const Firebird::FbException&) {
        svc.reset();
    }
}
} // namespace

void backupDatabase(const ServiceParams& params, const QString& database, const QString& backupFile,
                    const ServiceOutput& output)
{
    try {
        Status st;
        FbRef<Firebird::IService> svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_backup);
        start.text(isc_spb_dbname, database);
        start.text(isc_spb_bkp_file, backupFile);
        start.tag(isc_spb_verbose);
        svc->start(&st, start.length(), start.data());
        drain(st, svc.get(), output);
        detach(st, svc);
    } catch (const Firebird::FbException& e) {
        throw toDbError(e, QStringLiteral("Die Datensicherung von %1 nach %2 ist misslungen.").arg(database, backupFile));
    }
}

void restoreDatabase(const ServiceParams& params, const QString& backupFile, const QString& database,
                     const ServiceOutput& output)
{
    const bool local = params.host.trimmed().isEmpty();
    if (local && QFileInfo::exists(database))
        throw DbError(QStringLiteral("Die Ziel-Datenbank %1 gibt es schon; sie wird nicht überschrieben.").arg(database));
    auto removeLeftover = [&] {
        if (local)
            QFile::remove(database);
    };
    try {
        Status st;
        FbRef<Firebird::IService> svc = attach(st, params);
        Builder start(st, Firebird::IXpbBuilder::SPB_START);
        start.tag(isc_action_svc_restore);
        start.text(isc_spb_bkp_file, backupFile);
        start.text(isc_spb_dbname, database);
        start.number(isc_spb_options, isc_spb_res_create);
        start.tag(isc_spb_verbose);
        svc->start(&st, start.length(), start.data());
        drain(st, svc.get(), output);
        detach(st, svc);
    } catch (const Firebird::FbException& e) {
        DbError err = toDbError(e, QStringLiteral("Die Wiederherstellung aus %1 ist misslungen.").arg(backupFile));
        removeLeftover();
        throw err;
    }
    // The end of the service output proves nothing: a restore that stopped half-way (a damaged
    // backup) may end without an error and leave the new database shut down. It counts only
    // when the new database opens and is online.
    Connection check;
    ConnectionParams cp;
    cp.database = local ? database : params.host.trimmed() + ":" + database;
    cp.user = params.user;
    cp.password = params.password;
    check.setParams(cp);
    try {
        check.open();
    } catch (const DbError& e) {
        removeLeftover();
        throw DbError(QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: die neue Datenbank lässt sich nicht "
                                     "öffnen.").arg(backupFile),
                      e.firebirdMessage(), e.sqlState(), e.gdsCode());
    }
    int shutdownMode = -1;
    try {
        shutdownMode = check.selectValue(QStringLiteral("SELECT MON$SHUTDOWN_MODE FROM MON$DATABASE")).toInt();
    } catch (const DbError&) {
    }
    if (shutdownMode != 0) {
        try {
            check.dropDatabase();
        } catch (const DbError&) {
            check.close();
            removeLeftover();
        }
        throw DbError(QStringLiteral("Die Wiederherstellung aus %1 ist misslungen: die Datensicherung ist unvollständig "
                                     "oder beschädigt. Es wurde keine neue Datenbank angelegt.").arg(backupFile));
    }
    check.close();
}

} // namespace korv::data
