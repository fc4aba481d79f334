/*
 * Starts, ends and links write transactions. A Transaction registers itself as its connection's
 * active one, and Scope looks there to decide between joining it and starting its own. Each way of
 * ending clears the link on both sides, so neither object keeps a pointer to the other.
 */
#include "platform/data/Transaction.h"

#include "platform/data/Connection.h"
#include "platform/data/DbError.h"
#include "platform/data/FbClient.h"

namespace korv::data {

Firebird::ITransaction* Transaction::startWrite(Firebird::IAttachment* attachment)
{
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                        isc_tpb_rec_version, isc_tpb_wait};
    Status st;
    return attachment->startTransaction(&st, sizeof tpb, tpb);
}

Transaction::Transaction(Connection& connection)
    : connection_(&connection)
{
    if (connection.active_)
        throw DbError(QStringLiteral("Es ist schon eine Transaktion offen; Transaktionen lassen sich nicht schachteln."));
    try {
        tx_.reset(startWrite(connection.attachment()));
    } catch (const Firebird::FbException& e) {
        connection_ = nullptr;
        throw connection.report(toDbError(e, QStringLiteral("Die Transaktion kann nicht begonnen werden.")));
    }
    // Registered only after the start succeeded, so a failed start leaves the connection free for
    // another try.
    connection.active_ = this;
}

Transaction::~Transaction()
{
    if (tx_) {
        try {
            rollback();
        } catch (...) {
            // A destructor must not throw; the engine rolls back a lost transaction itself.
        }
    }
    unlink();
}

void Transaction::unlink()
{
    if (connection_ && connection_->active_ == this)
        connection_->active_ = nullptr;
    connection_ = nullptr;
}

void Transaction::detachFromConnection()
{
    // The attachment is about to go: its transaction handle dies with it either way.
    if (tx_) {
        try {
            Status st;
            tx_->rollback(&st);
            tx_.take();
        } catch (const Firebird::FbException&) {
            tx_.reset();
        }
    }
    unlink();
}

void Transaction::commit()
{
    if (!tx_ || !connection_)
        throw DbError(QStringLiteral("Die Transaktion ist nicht mehr offen."));
    try {
        Status st;
        // A successful commit releases the interface, so take() only drops the pointer. A failed
        // one leaves tx_ and the link in place, and the caller or the destructor can still roll
        // back.
        tx_->commit(&st);
        tx_.take();
    } catch (const Firebird::FbException& e) {
        throw connection_->report(toDbError(e, QStringLiteral("Die Änderungen konnten nicht gespeichert werden.")));
    }
    unlink();
}

void Transaction::rollback()
{
    if (!tx_)
        return;
    Connection* connection = connection_;
    // Unlinked first, so the connection accepts a new transaction even when the rollback fails;
    // the local copy is needed because unlink() clears connection_.
    unlink();
    try {
        Status st;
        tx_->rollback(&st);
        tx_.take();
    } catch (const Firebird::FbException& e) {
        tx_.reset();
        const DbError error = toDbError(e, QStringLiteral("Die Transaktion konnte nicht zurückgesetzt werden."));
        throw connection ? connection->report(error) : error;
    }
}

Transaction::Scope::Scope(Connection& connection)
    : explicit_(connection.activeTransaction())
{
    if (!explicit_)
        own_.reset(startWrite(connection.attachment()));
}

Transaction::Scope::~Scope()
{
    if (own_) {
        try {
            Status st;
            own_->rollback(&st);
            own_.take();
        } catch (...) {
        }
    }
}

Firebird::ITransaction* Transaction::Scope::handle() const
{
    return explicit_ ? explicit_->handle() : own_.get();
}

void Transaction::Scope::commit()
{
    if (!own_)
        return;
    Status st;
    // If this throws, own_ is still set and the destructor rolls back.
    own_->commit(&st);
    own_.take();
}

} // namespace korv::data
