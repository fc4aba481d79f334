// Loads the Firebird client library at run time (the copy in the program folder first, else the
// system's) and hands out its master interface; also turns Firebird errors into DbError.
#pragma once

#include "platform/data/DbError.h"

#include <QString>
#include <firebird/Interface.h>

namespace korv::data {

class FbClient {
public:
    // The loaded client; on first use it loads from `programFolder` (empty: the folder of the
    // running program). Throws DbError when no client library can be loaded.
    static FbClient& instance(const QString& programFolder = {});
    // True once a client library has been loaded.
    static bool isLoaded();

    Firebird::IMaster* master() const { return master_; }
    Firebird::IUtil* util() const { return util_; }
    Firebird::IProvider* provider() const { return provider_; }
    // The file that was loaded.
    QString libraryPath() const { return path_; }
    // The client's version as major << 8 | minor (0x0300 for 3.0).
    unsigned clientVersion() const;

    // Firebird's formatted message and SQLSTATE of a status.
    QString formatStatus(Firebird::IStatus* status) const;
    QString sqlState(Firebird::IStatus* status) const;

    FbClient(const FbClient&) = delete;
    FbClient& operator=(const FbClient&) = delete;
    ~FbClient();

private:
    explicit FbClient(const QString& programFolder);
    void* handle_ = nullptr;
    QString path_;
    Firebird::IMaster* master_ = nullptr;
    Firebird::IUtil* util_ = nullptr;
    Firebird::IProvider* provider_ = nullptr;
    using SqlStateFn = void (*)(char*, const ISC_STATUS*);
    SqlStateFn sqlStateFn_ = nullptr;
};

// True when the status names the error code anywhere in its chain (the telling code often
// follows a general one, as "lock" I/O error, then "already opened").
bool statusContains(Firebird::IStatus* status, long code);

// True when the engine's error says that pages or structures of the database file are broken.
bool isDamageStatus(Firebird::IStatus* status, const QString& sqlState);

// True once any error of this process's database calls said that the file may be damaged: such a
// file was not closed as healthy, whatever the close itself reported.
bool damageReported();
// Notes a finding of damage made elsewhere (a check of the file in another process).
void noteDamage();

// The explanation of a write of the database that met a full disk.
QString diskFullText();

// True for the error of an embedded engine that finds the file held open by another engine
// instance (a server on this computer).
bool isHeldByOtherEngine(const DbError& e);

// True for a write that met a row another transaction had changed or locked (an update or lock
// conflict, a deadlock): the engine answers once the other transaction ended, so a new try of the
// write in a fresh statement sees what it committed.
bool isConcurrentChange(const DbError& e);

// The DbError for a caught Firebird exception. `context` is the German text used when the
// error is not one of the kinds this layer explains itself.
DbError toDbError(const Firebird::FbException& e, const QString& context);

// Status wrapper of our calls: throws FbException on every error, and disposes itself.
class Status : public Firebird::ThrowStatusWrapper {
public:
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

} // namespace korv::data
