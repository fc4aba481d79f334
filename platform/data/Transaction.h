// An explicit write transaction for a step that writes several rows which only make sense
// together: while it lives, every statement of its connection runs in it. Destroyed without
// commit() it rolls back, so an exception leaves nothing half written.
//
// A transaction may outlive its connection (an object that holds one is freed after the
// connection): closing the connection rolls it back and detaches it, and once committed or rolled
// back it no longer refers to the connection at all.
#pragma once

#include "platform/data/FbRef.h"

#include <firebird/Interface.h>

namespace korv::data {

class Connection;

class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    void rollback();
    bool isActive() const { return tx_.get() != nullptr; }
    // The connection while the transaction is open on it; nullptr once it ended or was detached.
    Connection* connection() const { return connection_; }
    Firebird::ITransaction* handle() const { return tx_.get(); }

    // A write transaction for one statement: the explicit one when open, else a new one that
    // commit() commits (and the destructor rolls back when commit() was not reached).
    class Scope {
    public:
        explicit Scope(Connection& connection);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Firebird::ITransaction* handle() const;
        void commit();

    private:
        Transaction* explicit_ = nullptr;
        FbRef<Firebird::ITransaction> own_;
    };

    // Starts a write transaction (read committed, waiting for locks).
    static Firebird::ITransaction* startWrite(Firebird::IAttachment* attachment);

private:
    friend class Connection;
    // Called by the connection while it closes: undo the open work, forget the connection.
    void detachFromConnection();
    // Ends the link in both directions after commit, rollback or detaching.
    void unlink();

    Connection* connection_;
    FbRef<Firebird::ITransaction> tx_;
};

} // namespace korv::data
